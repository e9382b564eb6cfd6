// The Project Options dialog driven as the user drives it: what OK refuses and where the focus
// goes, what OK applies and in which order, what Cancel leaves, and the rules of the
// Communications, Compiler and Debugger pages.
#include "OptionsDoubles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "BoardStandIn.h"
#include "core/CC_ER.h"
#include "driver/CC_GO.h"
#include "driver/Temporaryglobals.h"
#include "settings/guiTCBoards.h"
#include "IniFile.h"
#include "controls/DialogWidth.h"
#include "controls/QBSpinEdit.h"
#include "debugger/TcTrace.h"
#include "link/TcTargetOperations.h"
#include "link/guiCompilerInterface.h"
#include "link/TC.h"
#include "link/TSerialConnection.h"
#include "link/guiTrace.h"
#include "options/frmKXEnvOptions.h"
#include "options/frmKXTargetless.h"
#include "settings/guiEnvironment.h"
#include "ShownText.h"

namespace {

// Fixture for every test in the file. It builds the dialog over the global board parameters and
// the settings base path. It adds two checks: one for where the focus is, one for a call in the
// journal. The preferences, compiler, link, shell, trace and message-box state the tests read come
// from OptionsTest.
class EnvOptions : public OptionsTest {
protected:
    // Held here so a test can reset it and open a fresh dialog. That is how the tests check what
    // the next opening shows, since a new dialog reads the stored values again. TearDown destroys
    // the last one.
    std::unique_ptr<TfrmEnvOptions> dialog;

    // The dialog made and shown as the main window's command shows it.
    TfrmEnvOptions &Open()
    {
        // With no parent the dialog is a top-level window, so its own isVisible tells whether OK
        // or Cancel closed it.
        dialog = std::make_unique<TfrmEnvOptions>(nullptr, &gBoardParameters,
                                                  kSettingsBasePath);
        dialog->show();
        // Cleared after show, so whatever the dialog records while it builds and shows itself is
        // not counted. Tests that expect an empty journal after a refusal or a Cancel see only
        // what those buttons did.
        journal.clear();
        return *dialog;
    }
    void TearDown() override
    {
        // The dialog goes first, while the fixture state it was built over still stands.
        dialog.reset();
        OptionsTest::TearDown();
    }
    // The control that has the dialog's focus, or one of its own parts.
    bool Focused(QWidget *control) const
    {
        // isAncestorOf covers controls made of parts, such as a combo box or spin edit whose inner
        // line holds the focus. With no focus widget at all the answer is false.
        QWidget *focus = dialog->focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }
    bool Journaled(const std::string &call) const
    {
        // Matches the whole recorded text, arguments included, as in "SetMessageLimits 10 3 4 19",
        // so a call with other arguments does not count.
        return std::find(journal.begin(), journal.end(), call) != journal.end();
    }
};

// ---- what OK refuses -------------------------------------------------------------------------------

struct Refusal {
    // The case's name: PrintTo prints it, and the suite uses it as the test's own name.
    const char *name;
    // Puts the bad entry into the opened dialog before OK is clicked.
    void (*enter)(TfrmEnvOptions &);
    // The message-box texts expected, in order. Most cases expect one; LimitsAndPortBoth expects
    // two.
    std::vector<std::string> boxes;
    // Looked up with findChild, so a misspelt name fails the ASSERT rather than quietly failing
    // the focus check.
    const char *focus;  // the control's object name
    // The tab index OK must switch to. The test opens on the Debugger page, so each case proves
    // the switch. In these rows, 0 holds the link entries and 1 the message limits.
    int page;
};
void PrintTo(const Refusal &c, std::ostream *out) { *out << c.name; }

// Chooses TCP/IP by clicking, as a user would, so the click handlers enable the network entries
// before any text goes into them.
void tcp(TfrmEnvOptions &d, const char *address, const char *port)
{
    d.rdbUseTCP->click();
    d.edtNetworkAddress->setText(QString::fromUtf8(address));
    d.edtControlPort->setText(QString::fromUtf8(port));
}

// One row per entry OK must refuse: how it is entered, the boxes expected, and the control and
// page the focus must end on.
const Refusal kRefusals[] = {
    {"EmptyAddress", [](TfrmEnvOptions &d) { tcp(d, "", "4244"); },
     {"Error: Network address not specified"}, "edtNetworkAddress", 0},
    {"EmptyControlPort", [](TfrmEnvOptions &d) { tcp(d, "10.0.0.1", ""); },
     {"Error: Control port not specified"}, "edtControlPort", 0},
    {"ControlPortLetters", [](TfrmEnvOptions &d) { tcp(d, "10.0.0.1", "abc"); },
     {"Error: The control port must be a number from 1 to 65535"}, "edtControlPort", 0},
    {"ControlPortBeyond16Bits", [](TfrmEnvOptions &d) { tcp(d, "10.0.0.1", "70000"); },
     {"Error: The control port must be a number from 1 to 65535"}, "edtControlPort", 0},
    {"AddressLongerThanItsField", [](TfrmEnvOptions &d) { tcp(d, "192.168.100.2001", "4244"); },
     {"Error: The network address is too long: at most 15 characters"}, "edtNetworkAddress", 0},
    {"PastedLineBreak", [](TfrmEnvOptions &d) { tcp(d, "10.0.0.1\n", "4244"); },
     {"Error: The network address may hold no line break or other control character"},
     "edtNetworkAddress", 0},
    // Typed over TCP/IP, then serial chosen: the focus goes where the entry can be reached.
    {"ControllerNameTooLong",
     [](TfrmEnvOptions &d) {
         d.rdbUseTCP->click();
         d.edtControllerName->setText(QString(256, 'n'));
         // Serial is chosen last, which leaves the name entry disabled. The refusal therefore
         // focuses the TCP/IP button, the control the user can act on to reach the entry.
         d.rdbUseSerial->click();
     },
     {"Error: The controller name is too long: at most 255 characters"}, "rdbUseTCP", 0},
    {"ErrorsZero", [](TfrmEnvOptions &d) { d.cseMaxErrorsShown->setText("0"); },
     {"Korvex: Enter Errors from 1 to 100"}, "cseMaxErrorsShown", 1},
    // The warnings are not looked at while the errors are refused.
    {"Errors101AndWarningsOne",
     [](TfrmEnvOptions &d) {
         d.cseMaxErrorsShown->setText("101");
         // A warnings limit of 1 is refused on its own (WarningsOne), yet here only the errors box
         // is expected.
         d.cseMaxWarningsShown->setText("1");
     },
     {"Korvex: Enter Errors from 1 to 100"}, "cseMaxErrorsShown", 1},
    {"ErrorsNoNumber", [](TfrmEnvOptions &d) { d.cseMaxErrorsShown->setText("+"); },
     {"Korvex: Enter Errors from 1 to 100"}, "cseMaxErrorsShown", 1},
    {"WarningsOne", [](TfrmEnvOptions &d) { d.cseMaxWarningsShown->setText("1"); },
     {"Korvex: Enter Warnings from 2 to 100"}, "cseMaxWarningsShown", 1},
    {"WarningsEmpty", [](TfrmEnvOptions &d) { d.cseMaxWarningsShown->setText(""); },
     {"Korvex: Enter Warnings from 2 to 100"}, "cseMaxWarningsShown", 1},
    {"PortLetter", [](TfrmEnvOptions &d) { d.cboSerialPort->setEditText("COMx"); },
     {"Error: Expecting \"COM\"+number or a device path"}, "cboSerialPort", 0},
    {"PortZero", [](TfrmEnvOptions &d) { d.cboSerialPort->setEditText("COM0"); },
     {"Error: Expecting \"COM\"+number or a device path"}, "cboSerialPort", 0},
    {"PortNegative", [](TfrmEnvOptions &d) { d.cboSerialPort->setEditText("COM-1"); },
     {"Error: Expecting \"COM\"+number or a device path"}, "cboSerialPort", 0},
    // The port is tested whether the limits passed or not.
    {"LimitsAndPortBoth",
     [](TfrmEnvOptions &d) {
         // 101 warnings is out of range, and the bare "COM" below has no number.
         d.cseMaxWarningsShown->setText("101");
         // Both boxes are expected, the limits' first, yet the focus ends on the port on page 0:
         // the port check runs after the limits, and its focus is the one left.
         d.cboSerialPort->setEditText("COM");
     },
     {"Korvex: Enter Warnings from 2 to 100", "Error: Expecting \"COM\"+number or a device path"},
     "cboSerialPort", 0},
    {"PortPathMissing", [](TfrmEnvOptions &d) { d.cboSerialPort->setEditText("/dev/ttyKX404"); },
     {"Error: Serial port \"/dev/ttyKX404\" does not exist"}, "cboSerialPort", 0},
    {"PortPathAFolder", [](TfrmEnvOptions &d) { d.cboSerialPort->setEditText(" /dev "); },
     {"Error: Serial port \"/dev\" is a folder, not a serial device"}, "cboSerialPort", 0},
    {"PortPathARegularFile", [](TfrmEnvOptions &d) { d.cboSerialPort->setEditText("/etc/hostname"); },
     {"Error: Serial port \"/etc/hostname\" is an ordinary file, not a serial device"}, "cboSerialPort", 0},
    {"DebugBaudNotAnItem", [](TfrmEnvOptions &d) { d.cboSerialBaud->setCurrentIndex(-1); },
     {"Error: Debug baud rate not specified"}, "cboSerialBaud", 0},
    {"MaxBaudNotAnItem", [](TfrmEnvOptions &d) { d.cboMaxBaud->setCurrentIndex(-1); },
     {"Error: Max download baud rate not specified"}, "cboMaxBaud", 0},
};

// Runs the refusal test once per row of kRefusals.
class EnvOptionsRefusal : public EnvOptions, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EnvOptionsRefusal, KeepsTheDialogOpenAppliesNothingAndFocusesTheEntry)
{
    // The stored page the dialog opens on, here the Debugger page. No row's entry is on it, so
    // every case shows the page moving.
    IdePreferences().env_options_pg = TfrmEnvOptions::kDebugger;
    TfrmEnvOptions &d = Open();
    // Each row's lambda receives the same dialog the test then checks.
    GetParam().enter(d);
    d.btnOK->click();

    EXPECT_EQ(TakeBoxes(), GetParam().boxes);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.pcEnvOptions->currentIndex(), GetParam().page);
    QWidget *control = d.findChild<QWidget *>(GetParam().focus);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(Focused(control)) << "focus on "
                                  << (d.focusWidget() ? d.focusWidget()->objectName().toStdString()
                                                      : "nothing");
    EXPECT_TRUE(journal.empty()) << journal.front();
    // "COM2" and the serial link are the fixture's starting preferences. A refused OK must leave
    // them as they were.
    EXPECT_EQ(IdePreferences().serial_port, "COM2");
    EXPECT_FALSE(IdePreferences().use_tcpip);
    // None of the three change flags is set, so none of the applying steps ran before the refusal.
    EXPECT_FALSE(d.CommSettingsChanged || d.PortChanged || d.CompileModeChanged);

    // Cancel still closes: nothing was applied on the way.
    d.btnCancel->click();
    // Cancel closes the dialog even after a refusal, and adds nothing to the journal.
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(journal.empty());
}
// Each test takes its row's name, so a failure reads, for example,
// All/EnvOptionsRefusal.KeepsTheDialogOpenAppliesNothingAndFocusesTheEntry/PortZero.
INSTANTIATE_TEST_SUITE_P(All, EnvOptionsRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- what OK takes ----------------------------------------------------------------------------------

struct Accepted {
    const char *name;
    const char *errors;
    const char *warnings;
    const char *port;
    // The text the preferences keep: upper case, with "COM" before a bare number, so "4" becomes
    // "COM4" and "com3" becomes "COM3".
    const char *stored_port;
    // What the compiler is expected to get. That is the errors, the warnings split in two with the
    // smaller half first, and a capacity of errors plus warnings plus 2. For example, 10 and 7
    // give {10, 3, 4, 19}.
    MessageLimits limits;
};
void PrintTo(const Accepted &c, std::ostream *out) { *out << c.name; }
// The rows cover the ends of both ranges. 1 error and 2 warnings give {1, 1, 1, 5}; 100 and 100
// give {100, 50, 50, 202}.
const Accepted kAccepted[] = {
    {"LowestLimits", "1", "2", "COM2", "COM2", {1, 1, 1, 5}},
    {"HighestLimits", "100", "100", "COM2", "COM2", {100, 50, 50, 202}},
    {"OddWarningsSplit", "10", "7", "COM2", "COM2", {10, 3, 4, 19}},
    {"BarePortNumber", "10", "10", "4", "COM4", {10, 5, 5, 22}},
    {"LowerCasePort", "10", "10", "com3", "COM3", {10, 5, 5, 22}},
};
class EnvOptionsAccepts : public EnvOptions, public ::testing::WithParamInterface<Accepted> {};

TEST_P(EnvOptionsAccepts, LimitsAndPort)
{
    const Accepted &c = GetParam();
    TfrmEnvOptions &d = Open();
    d.cseMaxErrorsShown->setText(c.errors);
    d.cseMaxWarningsShown->setText(c.warnings);
    // setEditText types into the combo's line rather than choosing an item, the same way a port
    // the list lacks is entered.
    d.cboSerialPort->setEditText(c.port);
    d.btnOK->click();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(d.isVisible());
    // OK hands the compiler the split limits; MessageLimits compares all four values.
    EXPECT_EQ(compiler.limits, c.limits);
    EXPECT_EQ(IdePreferences().serial_port, c.stored_port);
    // The next opening shows the limits as they were typed.
    dialog.reset();
    // A fresh dialog reads the stored preferences, so this checks what OK kept, not what the old
    // widgets held.
    TfrmEnvOptions &again = Open();
    EXPECT_EQ(again.cseMaxErrorsShown->text(), c.errors);
    EXPECT_EQ(again.cseMaxWarningsShown->text(), c.warnings);
}
INSTANTIATE_TEST_SUITE_P(All, EnvOptionsAccepts, ::testing::ValuesIn(kAccepted),
                         [](const auto &i) { return std::string(i.param.name); });

// A pseudo-terminal stands for a board behind a USB adapter: OK takes its path, the link and
// the project keep it (the COM number stays for the record), the next opening shows it, and
// "COM2" then takes the line back to the numbered port.
TEST_F(EnvOptions, TheSerialPortByDevicePathAndBackToCom2)
{
    // The master side of a pseudo-terminal. Its slave path from ptsname is a real character
    // device, so it passes the device checks OK makes. grantpt and unlockpt must succeed first or
    // the slave cannot be opened. O_NOCTTY keeps it from becoming the test's controlling terminal.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string pty = ::ptsname(master);

    TfrmEnvOptions &d = Open();
    EXPECT_EQ(d.cboSerialPort->currentText(), "COM2");
    d.cboSerialPort->setEditText(QString::fromStdString(pty));
    d.btnOK->click();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.PortChanged);
    EXPECT_TRUE(d.CommSettingsChanged);
    EXPECT_EQ(comm_text(link.settings.serial_device), pty);
    // The path travels in serial_device. com_port keeps the stored 2, and the project writes "2"
    // under "port" beside the path under "port device".
    EXPECT_EQ(link.settings.com_port, 2u) << "the COM number stays for the record";
    EXPECT_EQ(IdePreferences().serial_port, pty);
    EXPECT_EQ(ProjectValue(kSectionComm, "port device"), pty);
    EXPECT_EQ(ProjectValue(kSectionComm, "port"), "2");
    // The connection panel names the path with the debug baud rate.
    EXPECT_EQ(connection_panel_text(link.settings), pty + ": 115200");
    EXPECT_EQ(ProjectValue(kSectionComm, "port list"),
              pty + ",COM1,COM2,COM3,COM4,COM5,COM6,COM7,COM8")
        << "the typed path is kept, the machine's other ports are not";

    dialog.reset();
    TfrmEnvOptions &again = Open();
    EXPECT_EQ(again.cboSerialPort->currentText().toStdString(), pty);
    // Lower case on purpose, so it is upper-cased as in LowerCasePort. Choosing a numbered port
    // then empties the device path in the link and in the project.
    again.cboSerialPort->setEditText("com2");
    again.btnOK->click();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(again.PortChanged);
    EXPECT_EQ(comm_text(link.settings.serial_device), "");
    EXPECT_EQ(link.settings.com_port, 2u);
    EXPECT_EQ(IdePreferences().serial_port, "COM2");
    EXPECT_EQ(ProjectValue(kSectionComm, "port device"), "");
    ::close(master);
}

// While TCP/IP is chosen the serial box is disabled: whatever it holds, OK does not fail on
// it, and the serial port stays as it was.
TEST_F(EnvOptions, TcpIpLeavesTheDisabledSerialBoxUnchecked)
{
    TfrmEnvOptions &d = Open();
    // A path that does not exist, which OK would refuse if serial were chosen (PortPathMissing).
    d.cboSerialPort->setEditText("/dev/ttyKX404");
    tcp(d, "10.0.0.1", "4244");
    d.btnOK->click();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(d.isVisible());
    // link_kind 1 is TCP/IP, as NewLinkSettingsCarryThePage also shows.
    EXPECT_EQ(link.settings.link_kind, 1u);
    EXPECT_EQ(link.settings.com_port, 2u);
    // The typed path reaches neither the link nor the preferences; COM2 stays.
    EXPECT_EQ(comm_text(link.settings.serial_device), "");
    EXPECT_EQ(IdePreferences().serial_port, "COM2");
}

TEST_F(EnvOptions, OkAppliesThePagesInTheirOrder)
{
    TIdePreferences &p = IdePreferences();
    // Tracing is on, so the trace choice below goes out as SendTraceFlags, the first call in the
    // journal.
    p.enable_tracing = true;
    shell.run_state = 1;  // stopped on the target: the trace level goes there at once
    TfrmEnvOptions &d = Open();
    // Checked here, it turns enable_trace_rst off and enable_trace_functions on, as checked below.
    d.rbTraceFunc->setChecked(true);
    d.tsTargetless->lbBoardType->setCurrentRow(23);  // board 0x1200
    d.edtControllerName->setText("bench");
    d.cseMaxWarningsShown->setText("7");
    // The Defines page is current at OK, which is why env_options_pg ends as kDefines.
    d.pcEnvOptions->setCurrentWidget(d.tsEditor);
    d.DefinesMemo->setFocus();
    // Typed through keys, with Return between the lines, so the memo holds a real line break. The
    // project stores that break as one 0xFF.
    QTest::keyClicks(d.DefinesMemo, "A=1");
    QTest::keyClick(d.DefinesMemo, Qt::Key_Return);
    QTest::keyClicks(d.DefinesMemo, "B=2");
    d.btnOK->click();

    EXPECT_FALSE(d.isVisible());
    // The order runs: trace flags, the Targetless page, three link writes, the compiler options
    // and limits, the project's three sections, then the defines. The limits are 10 errors and 7
    // warnings split 3 and 4, so the capacity is 10 + 7 + 2 = 19.
    const Journal expected = {"SendTraceFlags",
                              "WriteTargetless",
                              "SetCommSettings",
                              "SetLoaderBaudRates 2400 57600 115200",
                              "TcSetUsbSerialDelay 0 2000",
                              "SetCompilerOptions",
                              "SetMessageLimits 10 3 4 19",
                              "WriteComm",
                              "WriteCompilerOptions",
                              "WriteDebugOptions",
                              "SetDefines"};
    EXPECT_EQ(journal, expected);
    // The controller name is a link setting, so the link changed. The port and the compile mode
    // did not.
    EXPECT_TRUE(d.CommSettingsChanged);
    EXPECT_FALSE(d.PortChanged);
    EXPECT_FALSE(d.CompileModeChanged);
    EXPECT_FALSE(p.enable_trace_rst);
    EXPECT_TRUE(p.enable_trace_functions);
    EXPECT_EQ(gBoardParameters.boardType, 0x1200u);
    EXPECT_EQ(comm_text(link.settings.controller_name), "bench");
    EXPECT_EQ(p.tcp_name, "bench");
    EXPECT_EQ(p.env_options_pg, TfrmEnvOptions::kDefines);
    // The project file: the two lines with one 0xFF between them, the new controller.
    EXPECT_EQ(ProjectValue(kSectionDefines, "Defines"), "A=1\xFF" "B=2");
    EXPECT_EQ(ProjectValue(kSectionComm, "TCP Name"), "bench");
    EXPECT_EQ(ProjectValue(kSectionTargetless, "Board ID"), "0x1200");
    EXPECT_EQ(ProjectValue(kSectionCompilerOptions, "Max Warnings Shown"), "10")
        << "the project writes the compiler's own limits, which the double keeps";
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(EnvOptions, CancelAfterChangingEveryPageAppliesNothing)
{
    TIdePreferences &p = IdePreferences();
    // Flags that disagree with the compiler: opening corrects them, Cancel or not.
    compiler.options.warning_level = 1;
    compiler.options.rtc_indices = 0;
    compiler.options.rtc_pointers = 1;
    compiler.options.optimize_size = 1;
    // The three type checks match function_prototypes, pointer_checks and type_demotion in that
    // order. After opening they read false, true and false, against the true, false and true set
    // below.
    compiler.options.type_check = {0, 1, 0};
    p.warn_all = true;
    p.rtc_indices = true;
    p.rtc_pointers = false;
    p.optimize_size = false;
    p.function_prototypes = true;
    p.pointer_checks = false;
    p.type_demotion = true;
    // Copies taken before the dialog opens, so the checks compare with the state Cancel must
    // leave.
    const BoardParameters board = gBoardParameters;
    const CompilerOptions options = compiler.options;

    TfrmEnvOptions &d = Open();
    d.edtControllerName->setText("bench");
    d.cboSerialPort->setEditText("COM5");
    d.rdbNoWarnings->setChecked(true);
    d.chkListFiles->setChecked(true);
    d.rdbCompileToFile->setChecked(true);
    d.chkEnableWatches->setChecked(false);
    d.cseMaxBreakpoints->UpClick();
    d.DefinesMemo->setText("X=1");
    d.pcEnvOptions->setCurrentWidget(d.tsTargetless);
    d.tsTargetless->lbBoardType->setCurrentRow(23);
    // Taken after the edits, and after opening corrected the flags. Any difference Cancel then
    // leaves is one Cancel made; only the page may differ.
    TIdePreferences before = p;
    // Every page has been edited by now, the Targetless page last and current.
    d.btnCancel->click();

    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_FALSE(d.CommSettingsChanged || d.PortChanged || d.CompileModeChanged);
    EXPECT_EQ(gBoardParameters, board);
    EXPECT_EQ(compiler.options.warning_level, options.warning_level);
    EXPECT_EQ(ProjectValue(kSectionDefines, "Defines"), "");
    // The Targetless page was current at Cancel, and that page is the one value Cancel keeps.
    before.env_options_pg = TfrmEnvOptions::kTargetless;
    EXPECT_EQ(p, before) << "only the page is remembered";
    // warning_level 1 reads as "serious": opening set warn_serious and cleared warn_all, although
    // warn_all was set true above.
    EXPECT_TRUE(p.warn_serious && !p.warn_all && !p.warn_none);
    EXPECT_FALSE(p.rtc_indices);
    EXPECT_TRUE(p.rtc_pointers);
    EXPECT_TRUE(p.optimize_size);
    EXPECT_FALSE(p.function_prototypes);
    EXPECT_TRUE(p.pointer_checks);
    EXPECT_FALSE(p.type_demotion);
}

TEST_F(EnvOptions, TheFactoryProjectKeepsItsCompilerOptionsButTakesTheDebuggerKeys)
{
    // The project at the factory path, recording into the same journal. It is written whole so the
    // file exists before OK writes any key into it.
    gProject = std::make_unique<RecordingProject>(gFactoryProjectPath, journal);
    gProject->WriteWholeFile();
    TfrmEnvOptions &d = Open();
    d.rdbNoWarnings->setChecked(true);
    d.cseMaxBreakpoints->UpClick();
    d.chkEnableAsmSingleStep->setChecked(false);
    d.btnOK->click();

    const IniFile ini(gFactoryProjectPath);
    // "A" stays although No warnings was chosen: the factory project's compiler options are not
    // rewritten.
    EXPECT_EQ(ini.read_string(kSectionCompilerOptions, "All Serious None", ""), "A");
    // 32 at opening, and one up click doubles it to 64. The debugger keys are written to the
    // factory project.
    EXPECT_EQ(ini.read_string(kSectionDebugOptions, "Max Breakpoints", ""), "64");
    EXPECT_EQ(ini.read_string(kSectionDebugOptions, "Enable Instruction Level Single Step", ""),
              "0");
    EXPECT_EQ(compiler.options.warning_level, 0) << "the compiler takes the choice all the same";
}

TEST_F(EnvOptions, TheCommandResetsTheCompileModeClosesTheConnectionAndRefreshesThePanel)
{
    struct Case {
        const char *name;
        void (*change)(TfrmEnvOptions &);
        // Only the three calls that follow the dialog's close, in order; the rest of the journal
        // is filtered out before comparing.
        Journal after;
    };
    const Case cases[] = {
        {"Nothing", [](TfrmEnvOptions &) {}, {"RefreshConnectionPanel"}},
        {"ControllerName", [](TfrmEnvOptions &d) { d.edtControllerName->setText("x"); },
         {"SetCompileMode 1", "RefreshConnectionPanel"}},
        {"Port", [](TfrmEnvOptions &d) { d.cboSerialPort->setEditText("COM7"); },
         {"SetCompileMode 1", "CloseConnection", "RefreshConnectionPanel"}},
        {"CompileMode", [](TfrmEnvOptions &d) { d.rdbCompileToFileUseTarget->setChecked(true); },
         {"SetCompileMode 1", "RefreshConnectionPanel"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, and an earlier case applied its change. These lines put
        // back the port, the compile mode, the COM number and the controller name each case starts
        // from.
        IdePreferences().serial_port = "COM2";
        IdePreferences().compile_to_target = true;
        IdePreferences().compile_to_bin_with_target = false;
        link.settings.com_port = 2;
        (void)set_comm_text(link.settings.controller_name, "");
        IdePreferences().tcp_name.clear();
        // The shell's modal hook stands for showing the dialog. It gets the dialog the command
        // built, makes the change, clears the journal so only OK's calls remain, and clicks OK.
        shell.modal = [&](QDialog &shown) {
            auto &d = dynamic_cast<TfrmEnvOptions &>(shown);
            c.change(d);
            journal.clear();
            d.btnOK->click();
        };
        // The command itself makes the dialog, shows it through the hook, and acts on its flags
        // afterwards.
        actProjectOptionsExecute(nullptr);
        Journal tail;
        // rfind at position 0 is a prefix test, so "SetCompileMode 1" matches with its argument.
        for (const std::string &call : journal)
            if (call.rfind("SetCompileMode", 0) == 0 || call == "CloseConnection" ||
                call == "RefreshConnectionPanel")
                tail.push_back(call);
        // Every case refreshes the panel. Any change also resets the compile mode, and only a port
        // change also closes the connection.
        EXPECT_EQ(tail, c.after);
    }
}

// ---- the Communications page ------------------------------------------------------------------------

TEST_F(EnvOptions, TheConnectionTypeEnablesItsGroupOnly)
{
    TfrmEnvOptions &d = Open();
    const std::vector<QWidget *> serial = {
        d.gbxBaudRates, d.cboSerialBaud, d.lblSerialBaud, d.cboMaxBaud, d.lblMaxBaud,
        d.cbDisableBaud, d.cboSerialPort, d.lblSerialPort, d.cboSerialStop, d.lblSerialStop,
        d.chkDSR, d.lblVerify, d.cbUseUSB};
    const std::vector<QWidget *> tcp = {d.edtNetworkAddress, d.lblNetworkAddress,
                                        d.edtControllerName, d.lblControllerName,
                                        d.edtControlPort,    d.lblControlPort,
                                        d.btnDiscovery};
    // Reports each control that is wrong by its object name, so one call names every failing
    // widget.
    const auto enabled = [](const std::vector<QWidget *> &controls, bool on) {
        for (QWidget *w : controls)
            EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
    };
    enabled(serial, true);
    enabled(tcp, false);

    // A click, not setChecked, so the radio group's handlers run as they do for a user. Serial
    // loses its check because the two buttons exclude each other.
    d.rdbUseTCP->click();
    enabled(serial, false);
    enabled(tcp, true);
    EXPECT_FALSE(d.rdbUseSerial->isChecked());

    // Serial again: the maximum rate comes back even with the negotiation disabled.
    d.cbDisableBaud->setChecked(true);
    // The negotiation box was checked while TCP/IP was chosen. Choosing serial must still
    // re-enable the maximum rate, and keep the box checked.
    d.rdbUseSerial->click();
    enabled(serial, true);
    enabled(tcp, false);
    EXPECT_TRUE(d.cbDisableBaud->isChecked());
    // Off then on, because setChecked with the state a box already has emits no toggled signal.
    // The second call makes the box's handler run, and it disables the maximum rate and its label.
    d.cbDisableBaud->setChecked(false);
    d.cbDisableBaud->setChecked(true);
    EXPECT_FALSE(d.cboMaxBaud->isEnabled());
    EXPECT_FALSE(d.lblMaxBaud->isEnabled());
}

TEST_F(EnvOptions, VerificationLabelFollowsTheBox)
{
    TfrmEnvOptions &d = Open();
    // The \r\n is part of the label's text as set, not a line break added in layout.
    EXPECT_EQ(d.lblVerify->text(), "Verify the processor.\r\n(Try disabling if you can't get "
                                   "the PC to find the target)");
    d.chkDSR->setChecked(false);
    EXPECT_EQ(d.lblVerify->text(), "Assume a valid target is connected.");
}

TEST_F(EnvOptions, ANewPortGoesToTheTopOfTheStoredList)
{
    TfrmEnvOptions &d = Open();
    // Typed in lower case. It is stored as COM9 and put first in the list, and the same dialog's
    // first item shows it at once. COM1 to COM8 keep their order after it.
    d.cboSerialPort->setEditText("com9");
    d.btnOK->click();
    EXPECT_EQ(IdePreferences().serial_port, "COM9");
    EXPECT_EQ(IdePreferences().serial_port_list, "COM9,COM1,COM2,COM3,COM4,COM5,COM6,COM7,COM8");
    EXPECT_EQ(d.cboSerialPort->itemText(0), "COM9");
    EXPECT_EQ(link.settings.com_port, 9u);
    EXPECT_EQ(ProjectValue(kSectionComm, "port list"),
              "COM9,COM1,COM2,COM3,COM4,COM5,COM6,COM7,COM8");
}

// The machine's serial devices as Linux names them, from a device folder of the test's own:
// the list offers them after the stored ports, and the page says which device the port text
// opens and what keeps it from use, as the user types.
TEST_F(EnvOptions, ThePortListOffersTheMachinesDevicesAndSaysWhatAPortOpens)
{
    // The test's own folder under TempDir, emptied first so nothing left by a run cut short
    // earlier gets listed.
    const std::filesystem::path dev = std::filesystem::path(::testing::TempDir()) / "kx-env-dev";
    std::filesystem::remove_all(dev);
    std::filesystem::create_directories(dev / "serial" / "by-id");
    // A plain file, no device; a line (a pseudo-terminal) under two names.
    std::ofstream(dev / "ttyUSB0") << "";
    // ttyUSB0 is an empty ordinary file, listed by name but not a device. The pty opened next is
    // one line, reached by the two symlinks below.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // Two symlinks to the same slave: both names are listed, each as found, not merged into one.
    std::filesystem::create_symlink(::ptsname(master), dev / "ttyACM0");
    std::filesystem::create_symlink(::ptsname(master), dev / "serial" / "by-id" / "usb-Board-if00");
    // Points the dialog's device search at this folder. Restore sets it back to "" when the test
    // ends, also when an ASSERT returns early.
    SetSerialDeviceFolder(dev.string());
    struct Restore {
        ~Restore() { SetSerialDeviceFolder(""); }
    } restore;
    // COM1 becomes the current port, so the stored list shows without an added entry.
    IdePreferences().serial_port = "COM1";
    TfrmEnvOptions &d = Open();
    const std::string folder = dev.string();
    std::vector<std::string> items;
    for (int i = 0; i < d.cboSerialPort->count(); ++i)
        items.push_back(d.cboSerialPort->itemText(i).toStdString());
    // The stored ports come first, then the folder's devices in the order listed.
    const std::vector<std::string> expected = {
        "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8",
        folder + "/ttyUSB0", folder + "/ttyACM0", folder + "/serial/by-id/usb-Board-if00"};
    EXPECT_EQ(items, expected);

    struct Row {
        std::string typed, said;
    };
    // COMn opens ttyS(n-1) under the folder, so COM1 gives ttyS0 and com3 gives ttyS2. A working
    // device is named alone, and text that is neither a COM number nor a path says nothing.
    const Row rows[] = {
        {"COM1", "Opens " + folder + "/ttyS0, which does not exist"},
        {"com3", "Opens " + folder + "/ttyS2, which does not exist"},
        {folder + "/ttyUSB0", folder + "/ttyUSB0 is an ordinary file, not a serial device"},
        {folder + "/ttyACM0", folder + "/ttyACM0"},
        {"/dev/ttyKX404", "/dev/ttyKX404 does not exist"},
        {"COMx", ""},
    };
    for (const Row &row : rows) {
        // The label follows the text as it changes, with no OK.
        d.cboSerialPort->setEditText(QString::fromStdString(row.typed));
        EXPECT_EQ(d.lblSerialDevice->text().toStdString(), row.said) << row.typed;
    }
    ::close(master);
    std::filesystem::remove_all(dev);
}

// A board stand-in that announces its pty (as kxboard does) is offered in the port list while
// it runs, after the machine's devices; chosen, it is the port, and stays the port shown after
// the stand-in ended; offered ports are not kept in the project's list (a pty has a new name at
// each start of its stand-in), so one that ended is no longer offered.
TEST_F(EnvOptions, ThePortListOffersTheRunningStandInsPtyAndKeepsAChosenOne)
{
    // Reads all the combo's items, so the lambdas below can test membership and order.
    const auto items_of = [](TfrmEnvOptions &d) {
        std::vector<std::string> items;
        for (int i = 0; i < d.cboSerialPort->count(); ++i)
            items.push_back(d.cboSerialPort->itemText(i).toStdString());
        return items;
    };
    const auto offered = [&](TfrmEnvOptions &d, const std::string &port) {
        const std::vector<std::string> items = items_of(d);
        return std::find(items.begin(), items.end(), port) != items.end();
    };
    const auto started = [](bool announce) {
        vsim::StandInConfig config;
        config.tcp = false;
        config.announce = announce;
        auto board = std::make_unique<vsim::BoardStandIn>(config);
        std::string error;
        EXPECT_TRUE(board->start(error)) << error;
        return board;
    };
    IdePreferences().serial_port = "COM1";
    auto kept = started(true);
    auto unannounced = started(false);
    const std::string pty = kept->pty_path();
    ASSERT_FALSE(pty.empty());
    {
        // other lives only in this block, so its end can be seen by the second opening.
        auto other = started(true);
        const std::string other_pty = other->pty_path();
        TfrmEnvOptions &d = Open();
        EXPECT_TRUE(offered(d, pty));
        EXPECT_TRUE(offered(d, other_pty));
        EXPECT_FALSE(offered(d, unannounced->pty_path())) << "a stand-in that does not announce";
        // Announced ptys come after the machine's devices, ordered by path, so the last item is
        // the larger of the two paths.
        EXPECT_EQ(items_of(d).back(), std::max(pty, other_pty)) << "after the machine's devices";
        // Chosen by index, as a user picks from the list, rather than typed.
        d.cboSerialPort->setCurrentIndex(d.cboSerialPort->findText(QString::fromStdString(pty)));
        d.btnOK->click();
        EXPECT_TRUE(TakeBoxes().empty());
        EXPECT_EQ(IdePreferences().serial_port, pty);
        EXPECT_EQ(ProjectValue(kSectionComm, "port device"), pty);
        EXPECT_EQ(ProjectValue(kSectionComm, "port list"),
                  "COM1,COM2,COM3,COM4,COM5,COM6,COM7,COM8")
            << "offered ports are not kept in the list";
        dialog.reset();
        // Stopped before reopening, so the new dialog no longer finds its pty.
        other->stop();
        TfrmEnvOptions &again = Open();
        EXPECT_FALSE(offered(again, other_pty)) << "its stand-in ended";
        EXPECT_TRUE(offered(again, pty));
        dialog.reset();
    }
    // With kept stopped too, its pty is no longer offered, but it stays the stored and shown port.
    kept->stop();
    TfrmEnvOptions &after = Open();
    EXPECT_FALSE(offered(after, pty)) << "its stand-in ended";
    EXPECT_EQ(after.cboSerialPort->currentText().toStdString(), pty)
        << "the chosen port stays the port";
}

// A serial path typed character by character, and one stored in the port list, of hundreds of
// characters: the line under the box names the device with the path's middle left out as the
// boxes quote it (the whole path in its tip), and the dialog never grows past the screen: OK
// and Cancel stay on it. OK still takes the whole path typed.
TEST_F(EnvOptions, ALongSerialPathNeverWidensTheDialogPastTheScreen)
{
    // A stored list entry of over 300 characters, present from the dialog's opening.
    const std::string stored = "/dev/serial/by-path/" + std::string(300, 's') + "-port0";
    IdePreferences().serial_port_list = "COM1,COM2," + stored;
    TfrmEnvOptions &d = Open();
    // Lets pending layout and resizes run, so the widths read are the ones shown.
    QCoreApplication::processEvents();
    // availableGeometry leaves out the parts of the screen the desktop reserves.
    const QRect screen = d.screen()->availableGeometry();
    const auto on_the_screen = [&](const QWidget *widget) {
        return screen.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
    };
    ASSERT_LE(d.width(), screen.width()) << "with a long port in the list";
    // The width with the long stored entry, used as the measure for how far typing may widen the
    // dialog.
    const int width = d.width();
    const std::string path = "/dev/serial/by-id/usb-" + std::string(400, 'x') + "-if00";
    // Prefixes of 1, 30, 59 characters and so on, every 29th length, stand for typing without a
    // step per character. The width is checked after each one.
    for (std::size_t typed = 1; typed <= path.size(); typed += 29) {
        d.cboSerialPort->setEditText(QString::fromStdString(path.substr(0, typed)));
        QCoreApplication::processEvents();
        ASSERT_LE(d.width(), screen.width()) << typed << " characters typed";
    }
    d.cboSerialPort->setEditText(QString::fromStdString(path));
    QCoreApplication::processEvents();
    // shown_value shortens the path as the message boxes quote it, leaving its middle out. The tip
    // below holds the whole path.
    EXPECT_EQ(d.lblSerialDevice->text().toStdString(), shown_value(path) + " does not exist");
    EXPECT_EQ(d.lblSerialDevice->toolTip().toStdString(), path);
    // At most a quarter wider than at the long-list opening: a dialog that opened 600 wide may
    // reach 750.
    EXPECT_LE(d.width(), width + width / 4) << "about as wide as it opened";
    EXPECT_TRUE(on_the_screen(d.btnOK));
    EXPECT_TRUE(on_the_screen(d.btnCancel));
    // A short one needs no tip.
    d.cboSerialPort->setEditText(QStringLiteral("/dev/ttyKX404"));
    // An empty tip, because the short path is shown whole.
    EXPECT_EQ(d.lblSerialDevice->toolTip(), QString());
}

// The tip of a path of 5,000 characters shows it whole, in lines that stay on the screen (a
// path is one word to a tip's wrapping: it stood on one line far past the screen's edge).
TEST_F(EnvOptions, TheTipOfALongPathStaysOnTheScreen)
{
    InstallDialogWidthFilter();
    TfrmEnvOptions &d = Open();
    QCoreApplication::processEvents();
    // 5,000 characters with no space, so the tip's word wrapping alone could not break it.
    const std::string path = "/dev/serial/by-id/usb-" + std::string(5000, 'x') + "-if00";
    d.cboSerialPort->setEditText(QString::fromStdString(path));
    QCoreApplication::processEvents();
    ASSERT_EQ(d.lblSerialDevice->toolTip().toStdString(), path);
    // The hover point inside the label; its global position is where the tip is placed.
    const QPoint inside(2, 2);
    // A tool-tip help event sent straight to the label stands for the mouse resting there, without
    // the hover delay.
    QHelpEvent hover(QEvent::ToolTip, inside, d.lblSerialDevice->mapToGlobal(inside));
    QApplication::sendEvent(d.lblSerialDevice, &hover);
    // qWaitFor processes events and polls until the tip shows or its wait runs out.
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    QWidget *tip = nullptr;
    // Qt's tip is a top-level widget named qtooltip_label; the visible one is the tip just shown.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "qtooltip_label" && w->isVisible())
            tip = w;
    ASSERT_NE(tip, nullptr);
    const QRect screen = d.lblSerialDevice->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(tip->frameGeometry()))
        << "the tip " << tip->frameGeometry().width() << " wide at " << tip->x() << ", the screen "
        << screen.width();
    // At least one line break, so the text wraps on the screen rather than running off its edge.
    EXPECT_GT(QToolTip::text().count('\n'), 0) << "in lines";
    // Removing the line breaks gives the path back, so breaking it into lines added or lost no
    // other character.
    EXPECT_EQ(QToolTip::text().remove('\n').toStdString(), path) << "the whole path";
    QToolTip::hideText();
}

TEST_F(EnvOptions, AStoredPortTheListLacksIsKept)
{
    // COM12 lies outside the list's COM1 to COM8.
    IdePreferences().serial_port = "COM12";
    link.settings.com_port = 12;
    TfrmEnvOptions &d = Open();
    EXPECT_EQ(d.cboSerialPort->currentText(), "COM12");
    d.btnOK->click();
    EXPECT_TRUE(TakeBoxes().empty());
    // The port is shown and taken as stored, so OK sees no port change and shows no box.
    EXPECT_FALSE(d.PortChanged);
}

TEST_F(EnvOptions, ChangeFlagsTellTheLinkSettingsFromThePort)
{
    struct Case {
        const char *name;
        void (*change)(TfrmEnvOptions &);
        // The expected CommSettingsChanged and PortChanged after OK.
        bool comm, port;
    };
    // Each change stays within the link settings. Only the port row changes the port, with index 2
    // being COM3 against the stored COM2.
    const Case cases[] = {
        {"Nothing", [](TfrmEnvOptions &) {}, false, false},
        {"ControllerName", [](TfrmEnvOptions &d) { d.edtControllerName->setText("x"); }, true,
         false},
        {"Port", [](TfrmEnvOptions &d) { d.cboSerialPort->setCurrentIndex(2); }, true, true},
        {"StopBits", [](TfrmEnvOptions &d) { d.cboSerialStop->setCurrentIndex(1); }, true, false},
        {"UsbConverter", [](TfrmEnvOptions &d) { d.cbUseUSB->setChecked(true); }, true, false},
        // The snapshot's port 0 reads as "0": an empty text differs.
        {"EmptyControlPort", [](TfrmEnvOptions &d) { d.edtControlPort->clear(); }, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog for each case; Open also clears the journal, so each case counts only its
        // own OK.
        TfrmEnvOptions &d = Open();
        c.change(d);
        d.btnOK->click();
        EXPECT_EQ(d.CommSettingsChanged, c.comm);
        EXPECT_EQ(d.PortChanged, c.port);
        const auto link_writes = std::count_if(journal.begin(), journal.end(), [](auto &call) {
            return call == "SetCommSettings" || call.rfind("SetLoaderBaudRates", 0) == 0 ||
                   call.rfind("TcSetUsbSerialDelay", 0) == 0;
        });
        // The three link writes go together, all or none, and only when the link settings changed.
        EXPECT_EQ(link_writes, c.comm ? 3 : 0);
    }
}

TEST_F(EnvOptions, NewLinkSettingsCarryThePage)
{
    TfrmEnvOptions &d = Open();
    d.rdbUseTCP->click();
    d.edtNetworkAddress->setText("10.1.2.3");
    d.edtControlPort->setText("4244");
    d.cboSerialBaud->setCurrentIndex(d.cboSerialBaud->findText("57600"));
    // Index 1, the second stop-bits item, reads back as 2 stop bits.
    d.cboSerialStop->setCurrentIndex(1);
    d.cbUseUSB->setChecked(true);
    d.btnOK->click();
    const TCOptionsType &r = link.settings;
    EXPECT_EQ(r.link_kind, 1u);
    EXPECT_EQ(comm_text(r.network_address), "10.1.2.3");
    EXPECT_EQ(r.control_port, 4244);
    EXPECT_EQ(r.baud_rate, 57600u);
    EXPECT_EQ(r.stop_bits, 2u);
    // The loader's third rate follows the chosen debug baud of 57600; the first two keep 2400 and
    // 57600.
    EXPECT_EQ(link.loader_rates, (std::array<uint32_t, 3>{2400, 57600, 57600}));
    EXPECT_EQ(link.usb_serial, 1);
    // With the converter box checked, the link gets usb_serial 1 and a delay of 2000.
    EXPECT_EQ(link.usb_serial_delay, 2000u);
    // The snapshot was taken at opening, so it keeps 115200 while the link has taken 57600.
    EXPECT_EQ(d.Snapshot().baud_rate, 115200u) << "the snapshot is the link's before OK";
}

// In the IDE the target link itself holds the link settings: the dialog reads them from it and
// OK hands it the page, with nothing refused.
TEST_F(EnvOptions, TheTargetLinkTakesThePageInTheIde)
{
    // The target link is loaded with the fixture link's settings and rates before it is installed,
    // so the dialog reads the same starting values as in the other tests.
    SetCommSettings(link.settings);
    SetLoaderBaudRates(2400, 57600, 115200);
    TcSetUsbSerialDelay(false, 2000);
    install_target_link();
    // PutBack puts the journaling link back and clears the USB setting when the test ends, early
    // returns included, so later tests find the link they expect.
    struct PutBack {
        JournalLink &link;
        ~PutBack()
        {
            set_target_operations(&link);
            TcSetUsbSerialDelay(false, 0);
        }
    } put_back{link};

    TfrmEnvOptions &d = Open();
    EXPECT_EQ(d.Snapshot().com_port, 2u) << "read from the link";
    d.rdbUseTCP->click();
    d.edtNetworkAddress->setText("10.1.2.3");
    d.edtControlPort->setText("4244");
    d.cboSerialBaud->setCurrentIndex(d.cboSerialBaud->findText("57600"));
    d.cbUseUSB->setChecked(true);
    d.btnOK->click();

    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    // Read back through the link's own getters rather than the journaling double, to show the
    // target link took the page.
    TCOptionsType r;
    GetCommSettings(r);
    EXPECT_EQ(r.link_kind, 1u);
    EXPECT_EQ(comm_text(r.network_address), "10.1.2.3");
    EXPECT_EQ(r.control_port, 4244);
    EXPECT_EQ(r.baud_rate, 57600u);
    uint32_t cold = 0, bios = 0, debug = 0;
    GetLoaderBaudRates(cold, bios, debug);
    EXPECT_EQ(debug, 57600u);
    bool usb = false;
    uint32_t delay = 0;
    TcGetUsbSerialDelay(usb, delay);
    EXPECT_TRUE(usb);
    EXPECT_EQ(delay, 2000u);
}

TEST_F(EnvOptions, TheTraceFileIsShownWhereLoggingIsSwitchedOn)
{
    TfrmEnvOptions &d = Open();
    EXPECT_FALSE(d.chkTcLogging->isChecked());
    // The label names the folder TcTraceFolder() gives, even while logging is off.
    EXPECT_TRUE(d.lblTcTraceFile->text().contains(QString::fromStdString(TcTraceFolder())));
    d.chkTcLogging->setChecked(true);
    d.btnOK->click();
    EXPECT_TRUE(IdePreferences().tc_logging);
}

// ---- the Debugger page ---------------------------------------------------------------------------

struct Steps {
    // The case's name, printed by PrintTo and used as the test's name.
    const char *name;
    int32_t stored;
    int shown;      // at opening
    int ups, downs; // clicks, ups first
    // The box's value after the clicks, and the value OK stores.
    int after;
};
void PrintTo(const Steps &c, std::ostream *out) { *out << c.name; }
// The box steps by doubling and halving between 2 and 256, staying at the ends. On opening a
// stored value below 2 shows as 2 and one above 256 as 256. A value that is no power of two
// doubles as it is, so 100 goes to 200.
const Steps kSteps[] = {
    {"UpFrom128", 128, 128, 1, 0, 256},
    {"UpStaysAt256", 128, 128, 2, 0, 256},
    {"DownFrom4", 4, 4, 0, 1, 2},
    {"DownStaysAt2", 4, 4, 0, 2, 2},
    {"TwiceUpFrom32", 32, 32, 2, 0, 128},
    {"NegativeStartsAt2", -5, 2, 1, 0, 4},
    {"AboveRangeStartsAt256", 1000, 256, 0, 1, 128},
    {"NoPowerOfTwoDoubles", 100, 100, 1, 0, 200},
};
class BreakpointLimit : public EnvOptions, public ::testing::WithParamInterface<Steps> {};

TEST_P(BreakpointLimit, MovesInPowersOfTwo)
{
    const Steps &c = GetParam();
    IdePreferences().max_breakpoints = c.stored;
    TfrmEnvOptions &d = Open();
    EXPECT_EQ(d.cseMaxBreakpoints->text().toInt(), c.shown);
    // Mouse clicks on the arrow buttons, so the box's own handlers make each step.
    for (int i = 0; i < c.ups; ++i)
        QTest::mouseClick(d.cseMaxBreakpoints->UpButton(), Qt::LeftButton);
    for (int i = 0; i < c.downs; ++i)
        QTest::mouseClick(d.cseMaxBreakpoints->DownButton(), Qt::LeftButton);
    EXPECT_EQ(d.cseMaxBreakpoints->text().toInt(), c.after);
    d.btnOK->click();
    EXPECT_EQ(IdePreferences().max_breakpoints, c.after);
}
INSTANTIATE_TEST_SUITE_P(All, BreakpointLimit, ::testing::ValuesIn(kSteps),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(EnvOptions, TheBreakpointLimitTakesNoTypingAndIsStoredWhenDisabled)
{
    TfrmEnvOptions &d = Open();
    d.cseMaxBreakpoints->setFocus();
    // A typed digit and a backspace are both ignored, so the text stays at its 32.
    QTest::keyClicks(d.cseMaxBreakpoints, "7");
    QTest::keyClick(d.cseMaxBreakpoints, Qt::Key_Backspace);
    EXPECT_EQ(d.cseMaxBreakpoints->text(), "32");
    // One up click takes 32 to 64. That value is stored although the box is disabled before OK.
    d.cseMaxBreakpoints->UpClick();
    d.chkEnableBreakpoints->setChecked(false);
    EXPECT_FALSE(d.cseMaxBreakpoints->isEnabled());
    EXPECT_FALSE(d.lblMaxBreakpoints->isEnabled());
    d.btnOK->click();
    EXPECT_FALSE(IdePreferences().enable_breakpoints);
    EXPECT_EQ(IdePreferences().max_breakpoints, 64);
}

TEST_F(EnvOptions, WatchesOffStoresNoWatchMemoryAndKeepsTheirLimit)
{
    TIdePreferences &p = IdePreferences();
    p.max_watches = 8;
    p.watch_memory = 512;
    TfrmEnvOptions &d = Open();
    // The watch memory entries are hidden from the opening on.
    EXPECT_FALSE(d.cseWatchMem->isVisibleTo(&d));
    EXPECT_FALSE(d.lblWatchMem->isVisibleTo(&d));
    // Set to 12, then watches are switched off. OK keeps the stored 8 and stores the watch memory
    // as 0.
    d.cseMaxWatch->SetValue(12);
    d.chkEnableWatches->setChecked(false);
    EXPECT_FALSE(d.cseMaxWatch->isEnabled());
    d.btnOK->click();
    EXPECT_FALSE(p.enable_watch_expressions);
    EXPECT_EQ(p.watch_memory, 0);
    EXPECT_EQ(p.max_watches, 8);
}

TEST_F(EnvOptions, TheLastTraceFieldCannotBeUnchecked)
{
    IdePreferences().enable_tracing = true;
    TfrmEnvOptions &d = Open();
    // Six boxes, all checked here. The first five are unchecked one by one, leaving
    // chkTraceInfoReg the only one checked.
    QCheckBox *const fields[] = {d.chkTraceInfoFunc, d.chkTraceInfoAction,
                                 d.chkTraceInfoTime, d.chkTraceInfoFile,
                                 d.chkTraceInfoLineCol, d.chkTraceInfoReg};
    for (int i = 0; i < 5; ++i)
        fields[i]->setChecked(false);
    // The last checked box is disabled, so it cannot be unchecked.
    EXPECT_FALSE(d.chkTraceInfoReg->isEnabled());
    EXPECT_FALSE(IdePreferences().trace_info_func) << "each box writes its value at once";
    // With a second box checked, neither is the last, so both are enabled.
    d.chkTraceInfoTime->setChecked(true);
    EXPECT_TRUE(d.chkTraceInfoReg->isEnabled());
    EXPECT_TRUE(d.chkTraceInfoTime->isEnabled());
}

TEST_F(EnvOptions, ABusyTraceKeepsItsSizeAndFields)
{
    struct Case {
        const char *name;
        bool trace_window, tracing;
    };
    // Either a trace window open in the shell or tracing running on the target counts as a busy
    // trace.
    for (const Case &c : {Case{"TraceWindow", true, false}, Case{"TracingOnTarget", false, true}}) {
        SCOPED_TRACE(c.name);
        IdePreferences().enable_tracing = true;
        IdePreferences().tracing = c.tracing;
        shell.trace_window = c.trace_window;
        TfrmEnvOptions &d = Open();
        // The size and field boxes are disabled. Wrapping, the trace kind, saving and the tracing
        // switch itself stay enabled.
        EXPECT_FALSE(d.cseTraceBufSize->isEnabled());
        EXPECT_FALSE(d.lblTraceBufSize->isEnabled());
        EXPECT_FALSE(d.chkTraceInfoFunc->isEnabled());
        EXPECT_FALSE(d.chkTraceInfoReg->isEnabled());
        EXPECT_TRUE(d.chkTraceBufWrap->isEnabled());
        EXPECT_TRUE(d.rbTraceRST->isEnabled());
        EXPECT_TRUE(d.chkTraceSaveToFile->isEnabled());
        EXPECT_TRUE(d.chkEnableTrace->isEnabled());
    }
}

TEST_F(EnvOptions, TracingCanBeSwitchedOnlyInEditMode)
{
    // At run state 2 the switch is disabled; the second opening, at 0, enables it.
    shell.run_state = 2;
    TfrmEnvOptions &d = Open();
    EXPECT_FALSE(d.chkEnableTrace->isEnabled());
    d.btnCancel->click();
    shell.run_state = 0;
    TfrmEnvOptions &again = Open();
    EXPECT_TRUE(again.chkEnableTrace->isEnabled());
}

TEST_F(EnvOptions, TracingValuesAreWrittenAtOnceAndTheStoreAskedOnlyWhenItListens)
{
    TIdePreferences &p = IdePreferences();
    TfrmEnvOptions &d = Open();
    // trace.options_set counts the requests made to the trace store, and none are made while
    // tracing is off.
    EXPECT_EQ(trace.options_set, 0) << "tracing is off: the store would change nothing";
    d.chkEnableTrace->setChecked(true);
    EXPECT_TRUE(p.enable_tracing);
    EXPECT_GT(trace.options_set, 0);
    d.cseTraceBufSize->SetValue(16);
    EXPECT_EQ(p.trace_buf_size, 16);
    d.btnCancel->click();
    EXPECT_TRUE(p.enable_tracing) << "these stay written when the dialog is cancelled";
    EXPECT_EQ(p.trace_buf_size, 16);
}

// ---- the trace buffer's size: one range in the box, the trace store and the project -------------

// One text typed into the Debugger page's size box and written as a project's "Trace Buf Size".
struct TraceSizeCase {
    const char *name;
    const char *text;
    bool usable;      // a size of the range: the box, the store and the project take it
    const char *said; // how the refusals name it
    int32_t read;     // what the project reader uses
};
void PrintTo(const TraceSizeCase &c, std::ostream *out) { *out << c.name; }
// Project values: a number below 1 reads as 1 and one above 64 as 64, and "8MB" reads as 8. Every
// row but the usable ones also expects a box.
const TraceSizeCase kTraceSizes[] = {
    {"Zero", "0", false, "0", 1},
    {"One", "1", true, "1", 1},
    {"SixtyFour", "64", true, "64", 64},
    {"SixtyFive", "65", false, "65", 64},
    {"TwoThousandFortySeven", "2047", false, "2047", 64},
    {"TwoThousandFortyEight", "2048", false, "2048", 64},
    {"Negative", "-5", false, "-5", 1},
    {"NotANumber", "8MB", false, "\"8MB\"", 8},
};
class TraceSize : public EnvOptions, public ::testing::WithParamInterface<TraceSizeCase> {};

TEST_P(TraceSize, OneRangeInTheBoxTheStoreAndTheProject)
{
    const TraceSizeCase &c = GetParam();
    // The same sentence is expected from the dialog's OK and from the store, as in "...of 65 MB
    // cannot be used...". For text that is not a number, the size appears quoted.
    const std::string refused = "Error: A trace buffer of " + std::string(c.said) +
                                " MB cannot be used: choose a size from 1 to 64 MB.";
    TIdePreferences &p = IdePreferences();
    p.enable_tracing = true;
    p.trace_buf_size = 8;

    // The box: its arrows stop at the range's ends; a size typed outside it stays as typed when
    // the focus leaves, is not taken, and OK says why, on the Debugger page, the box focused.
    TfrmEnvOptions &d = Open();
    EXPECT_EQ(d.cseTraceBufSize->MinValue(), 1);
    EXPECT_EQ(d.cseTraceBufSize->MaxValue(), 64);
    // Another page is current, so OK's switch to kDebugger can be seen.
    d.pcEnvOptions->setCurrentIndex(TfrmEnvOptions::kCompiler);
    d.cseTraceBufSize->setText(QString::fromLatin1(c.text));
    // A focus-out sent straight to the box stands for tabbing away, which is when a box would
    // correct its text.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d.cseTraceBufSize, &leave);
    EXPECT_EQ(d.cseTraceBufSize->text().toStdString(), c.text) << "nothing changed without a word";
    // A usable size reaches the preferences at once; otherwise the 8 set before stays.
    EXPECT_EQ(p.trace_buf_size, c.usable ? std::atoi(c.text) : 8);
    d.btnOK->click();
    if (c.usable) {
        EXPECT_TRUE(TakeBoxes().empty());
        EXPECT_FALSE(d.isVisible());
    } else {
        EXPECT_EQ(TakeBoxes(), Journal{refused});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.pcEnvOptions->currentIndex(), TfrmEnvOptions::kDebugger);
        EXPECT_TRUE(Focused(d.cseTraceBufSize));
        d.btnCancel->click();
    }
    dialog.reset();

    // The store: the same range, and for a number outside it the same words.
    if (c.text != std::string("8MB")) {
        // Skipped for "8MB", since atoi reads it as 8, a usable size the store would take. The
        // store checks the size alone here, with tracing false and the size set directly.
        TQBTraceBuf store;
        p.tracing = false;
        p.trace_buf_size = std::atoi(c.text);
        store.SetTraceOptions();
        if (c.usable) {
            EXPECT_TRUE(TakeBoxes().empty());
            // For 64 MB the capacity is 64 × 1048576 bytes divided by one record's size.
            EXPECT_EQ(int64_t(store.Capacity()),
                      int64_t(p.trace_buf_size) * 1048576 / store.RecordSize());
        } else {
            EXPECT_EQ(TakeBoxes(), Journal{refused});
            EXPECT_EQ(store.Capacity(), 0);
        }
    }

    // The project: a size it cannot use is brought into the range and said once.
    const std::string path = Write("sized.kxp", "[Debug Options]\r\nEnable Tracing=1\r\n"
                                                "Trace Buf Size=" + std::string(c.text) + "\r\n");
    // Opening the project file reads its keys into the preferences; CheckWritable must succeed
    // before the value is checked.
    TKXProject project(path);
    ASSERT_TRUE(project.CheckWritable());
    // The size the project reader settled on, brought into 1 to 64.
    EXPECT_EQ(p.trace_buf_size, c.read);
    const std::vector<std::string> said = TakeBoxes();
    if (c.usable) {
        EXPECT_TRUE(said.empty()) << said.front();
    } else {
        // One box naming the text found and the value used. For "65" it says the project holds
        // "65" and uses "64" instead.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("holds \"" + std::string(c.text) + "\" for \"Trace Buf Size\""),
                  std::string::npos)
            << said[0];
        EXPECT_NE(said[0].find("The project uses \"" + std::to_string(c.read) + "\" instead"),
                  std::string::npos)
            << said[0];
    }
}
INSTANTIATE_TEST_SUITE_P(All, TraceSize, ::testing::ValuesIn(kTraceSizes),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(EnvOptions, TheCapacityIsGroupedByThousands)
{
    IdePreferences().enable_tracing = true;
    struct Case {
        // nullopt stands for no capacity to report, which shows as an empty label.
        std::optional<uint32_t> capacity;
        const char *shown;
    };
    // 64246723 shows as 64,246,723; 999 and 0 have no separator.
    for (const Case &c : {Case{64246723u, "64,246,723"}, Case{999u, "999"}, Case{0u, "0"},
                          Case{std::nullopt, ""}}) {
        trace.capacity = c.capacity;
        // Open replaces the held dialog, so each case builds the label anew.
        TfrmEnvOptions &d = Open();
        EXPECT_EQ(d.lblTraceEntriesCount->text(), c.shown);
    }
}

TEST_F(EnvOptions, AMissingTraceStoreIsReportedOnceAndTheValuesStayWritten)
{
    IdePreferences().enable_tracing = true;
    // The trace store reports itself as missing.
    trace.fail = true;
    TfrmEnvOptions &d = Open();
    d.cseTraceBufSize->SetValue(20);
    d.chkTraceInfoAction->setChecked(false);
    // Two changes, but only one box.
    EXPECT_EQ(TakeBoxes(), Journal{"Error: The debugger core is not part of this build."});
    EXPECT_EQ(IdePreferences().trace_buf_size, 20);
    EXPECT_FALSE(IdePreferences().trace_info_action);
    d.btnOK->click();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(EnvOptions, F1OpensThePagesHelpTopic)
{
    TfrmEnvOptions &d = Open();
    // One help topic per page, in page order.
    const uint32_t topics[] = {16780544, 16779264, 16779520, 519, 8};
    for (int page = 0; page < 5; ++page) {
        d.pcEnvOptions->setCurrentIndex(page);
        // An F1 release on the OK button asks for the current page's topic.
        QTest::keyRelease(d.btnOK, Qt::Key_F1);
    }
    EXPECT_EQ(shell.help, std::vector<uint32_t>(std::begin(topics), std::end(topics)));
    shell.help.clear();
    // F1 with Ctrl or Shift, or a plain F2, asks for nothing.
    QTest::keyRelease(d.btnCancel, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyRelease(d.btnHelp, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyRelease(d.btnHelp, Qt::Key_F2);
    EXPECT_TRUE(shell.help.empty());
    // F1 in the memo, then the Help button: both ask for the current page's topic. The loop left
    // that at the last page, which is 8 in the list above.
    QTest::keyRelease(d.DefinesMemo, Qt::Key_F1);
    d.btnHelp->click();
    EXPECT_EQ(shell.help, (std::vector<uint32_t>{8, 8}));
}

TEST_F(EnvOptions, AMinusIsSwallowedByTheLimits)
{
    TfrmEnvOptions &d = Open();
    for (TQBSpinEdit *limit : {d.cseMaxErrorsShown, d.cseMaxWarningsShown}) {
        limit->setFocus();
        // The whole text is selected, as a user replacing it would select it.
        limit->selectAll();
        QTest::keyClick(limit, '-');
        // The minus is swallowed and the selection survives it, since the 5 typed next replaces
        // all of the 10.
        EXPECT_EQ(limit->text(), "10");
        QTest::keyClick(limit, '5');
        EXPECT_EQ(limit->text(), "5");
    }
}

// ---- the Defines page ------------------------------------------------------------------------------

TEST_F(EnvOptions, LeavingInvalidDefinesAsksAndCanKeepTheFocus)
{
    TfrmEnvOptions &d = Open();
    // Qt delivers focus changes as events only in the active window, so leaving the memo could not
    // be seen otherwise.
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.pcEnvOptions->setCurrentWidget(d.tsEditor);
    // A define beginning with a digit, which leaving the memo asks about.
    d.DefinesMemo->setText("9BAD=1");
    d.DefinesMemo->setFocus();
    // The answer is queued before the question is asked.
    m_boxes.answers.push_back(kIdYes);  // correct it now
    // Moving the focus to Help leaves the memo and asks once; with yes the focus goes back to the
    // memo.
    d.btnHelp->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_TRUE(Focused(d.DefinesMemo));
}

} // namespace

namespace {

// ---- the Targetless page ---------------------------------------------------------------------------

TEST_F(EnvOptions, TheTargetlessPageIsAppliedFirstAndItsStoreLast)
{
    TfrmEnvOptions &d = Open();
    TTargetlessPage &page = *d.tsTargetless;
    d.pcEnvOptions->setCurrentWidget(&page);
    // The page opens on the select sheet; the specify sheet is for entering a board of one's own.
    EXPECT_EQ(page.pcSpecify->currentWidget(), page.tsSelect);
    page.pcSpecify->setCurrentWidget(page.tsSpecify);
    // Cleared first, since keyClicks types after whatever the field holds.
    page.ID->clear();
    QTest::keyClicks(page.ID, "0xFF20");
    QTest::keyClicks(page.Name, "Bench board");
    page.RAMSize->setEditText("512");
    // Update stores the board without showing any box.
    page.btnSpecifyUpdate->click();
    ASSERT_EQ(TakeBoxes(), Journal{});
    d.btnOK->click();
    EXPECT_EQ(gBoardParameters.boardType, 0xFF20u);
    EXPECT_EQ(gBoardParameters.ramSize, 512);
    // The store's record for this ID holds the name as "BN=Bench board".
    std::string stored = TTargetlessStore().read("BoardsV2", "0xFF20");
    ASSERT_NE(stored.find("BN=Bench board"), std::string::npos) << stored;

    // A stored board whose size is no number: OK refuses before anything is applied.
    const std::size_t ram = stored.find("512");
    ASSERT_NE(ram, std::string::npos);
    stored.replace(ram, 3, "lots");
    {
        // Scoped to this block, so it is written and saved before the next dialog reads it.
        TTargetlessStore store;
        ASSERT_TRUE(store.write("BoardsV2", "0xFF20", stored));
        ASSERT_TRUE(store.save());
    }
    const BoardParameters board = gBoardParameters;
    TfrmEnvOptions &again = Open();
    // A valid change on another page, to show that none of it is applied.
    again.cseMaxWarningsShown->setText("7");
    again.btnOK->click();
    EXPECT_EQ(TakeBoxes(), Journal{"RAM Size Error: Enter RAM size in KBytes, 128 etc."});
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.pcEnvOptions->currentWidget(), again.tsTargetless);
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_EQ(gBoardParameters, board);
    // The compiler keeps its 10 warnings: the valid limits were not applied either.
    EXPECT_EQ(compiler.max_warnings, 10);
}

// The program's own compiler service: the new limits reach the message list.
TEST_F(EnvOptions, TheCompilerTakesTheLimitsAndTheMessageListItsCapacity)
{
    // With nullptr, no double is set, so options_compiler() below is the program's own service.
    set_options_compiler(nullptr);
    (void)message_list_capacity(100, 10, 10);
    // Errors 20 and warnings 7, split into 3 and 4, give a capacity of 20 + 7 + 2 = 29.
    options_compiler().SetMessageLimits(split_message_limits(20, 7));
    EXPECT_EQ(max_errors_shown(), 20);
    EXPECT_EQ(max_warnings_shown_halves(), (std::pair<int, int>{3, 4}));
    EXPECT_EQ(message_list_capacity(), 29);
    // Set back to 10 and 10 so later tests start from those limits.
    set_max_errors_shown(10);
    set_max_warnings_shown(10);
}

} // namespace
