// Every option of Project Options does what its caption says, seen as a user sees it: each row
// sets one field the way the user does (its page, and the Advanced Compiler Options dialog behind
// "&Advanced..."), presses OK, then uses the IDE on the board stand-in (F5, F9, F2, F7, the watch
// and trace commands) and reads what the IDE shows (the console, the boxes, the messages window,
// the Information window, the status bar, the files beside the source, the trace window, the
// communication trace) or what the board was told (the kernel's answer to "Getting enabled
// options", the kernel's build record in its memory, its watch table, the line speeds, the line's
// stop bits and the link its frames came on, the chips its CPU fetched code from, its flash). The
// communication trace's switches are keys of the settings store, and the project keys without a
// field are written into the project file, which is loaded again. Both settings of a row are used
// in one session; what each shows is given, and the two must differ.
#include "../debug/BoardSession.h"
#include "../debug/DrivenDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <Qsci/qsciscintilla.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include "IniFile.h"
#include "controls/QBSpinEdit.h"
#include "core/CC_ADDR.h"
#include "core/guiExceptions.h"
#include "debug/frmKXStdio.h"
#include "debug/frmKXTrace.h"
#include "debug/frmKXWatches.h"
#include "debugger/TcTrace.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_STATS.h"
#include "link/DB_BP.h"
#include "link/DB_GO.h"
#include "link/TC.h"
#include "link/guiTrace.h"
#include "options/frmKXAdvCompilerOpt.h"
#include "options/frmKXEnvOptions.h"
#include "options/frmKXTargetless.h"
#include "options/guiOptionsHost.h"
#include "settings/guiProjects.h"
#include "shell/frmKXInfo.h"
#include "shell/frmKXMessages.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kComPort = 27;
// A port number no device is given for.
constexpr uint32_t kAbsentComPort = 28;

// ---- the programs ------------------------------------------------------------------------------

// An index past the array's end, then a line.
constexpr const char *kIndexPastTheEnd = "int a[4];\n"
                                         "int idx;\n"
                                         "main()\n"
                                         "{\n"
                                         "    idx = 5;\n"
                                         "    a[idx] = 1;\n"
                                         "    printf(\"ran on\\nEND\\n\");\n"
                                         "    for (;;) ;\n"
                                         "}\n";
// A store through a wild pointer, then a line.
constexpr const char *kWildStore = "main()\n"
                                   "{\n"
                                   "    auto char *p;\n"
                                   "    p = (char *)0x1000;\n"
                                   "    *p = 5;\n"
                                   "    printf(\"ran on\\nEND\\n\");\n"
                                   "    for (;;) ;\n"
                                   "}\n";
// A call with more arguments than its prototype has, a cast that loses digits, a pointer of
// another type, a built-in port read.
constexpr const char *kChecked = "int a[4];\n"
                                 "char small;\n"
                                 "int *ip;\n"
                                 "char *cp;\n"
                                 "int take(int x);\n"
                                 "main()\n"
                                 "{\n"
                                 "    small = (char)300;\n"
                                 "    ip = cp;\n"
                                 "    a[0] = take(1, 2) & RdPortI(0x10) & 0;\n"
                                 "    printf(\"END\\n\");\n"
                                 "    for (;;) ;\n"
                                 "}\n"
                                 "int take(int x) { return x; }\n";
constexpr const char *kFiveErrors = "main()\n{\n    a1 = 1;\n    a2 = 1;\n    a3 = 1;\n"
                                    "    a4 = 1;\n    a5 = 1;\n}\n";
constexpr const char *kFourDemotions = "char c1;\nchar c2;\nchar c3;\nchar c4;\nmain()\n{\n"
                                       "    c1 = (char)301;\n    c2 = (char)302;\n"
                                       "    c3 = (char)303;\n    c4 = (char)304;\n"
                                       "    printf(\"END\\n\");\n    for (;;) ;\n}\n";
// Frames, structure copies and long arithmetic: the size flag calls runtime routines where
// speed has inline sequences.
constexpr const char *kSizeProgram = "struct S { int a[6]; long l; };\n"
                                     "struct S g;\n"
                                     "long mix(int n)\n"
                                     "{\n"
                                     "    auto struct S s;\n"
                                     "    auto int i;\n"
                                     "    auto long t;\n"
                                     "    t = 0;\n"
                                     "    for (i = 0; i < 6; ++i)\n"
                                     "        s.a[i] = n * i + 3;\n"
                                     "    s.l = (long)n * 1000;\n"
                                     "    g = s;\n"
                                     "    for (i = 0; i < 6; ++i)\n"
                                     "        t += g.a[i];\n"
                                     "    return t + g.l;\n"
                                     "}\n"
                                     "main()\n"
                                     "{\n"
                                     "    auto int k;\n"
                                     "    auto long sum;\n"
                                     "    sum = 0;\n"
                                     "    for (k = 1; k < 20; ++k)\n"
                                     "        sum += mix(k);\n"
                                     "    printf(\"%ld\\nEND\\n\", sum);\n"
                                     "    for (;;) ;\n"
                                     "}\n";
// What the memory setting and the watch restriction give the program as macros, and whether it
// was compiled with the spaces apart.
constexpr const char *kMacros = "main()\n"
                                "{\n"
                                "#ifdef _RAM_\n"
                                "    printf(\"ram\\n\");\n"
                                "#endif\n"
                                "#ifdef _FAST_RAM_\n"
                                "    printf(\"fast ram\\n\");\n"
                                "#endif\n"
                                "#ifdef _FLASH_\n"
                                "    printf(\"flash\\n\");\n"
                                "#endif\n"
                                "#if _RESTRICT_WATCHCODE_\n"
                                "    printf(\"restricted watches\\n\");\n"
                                "#endif\n"
                                "    printf(\"apart %d\\nEND\\n\", __SEPARATE_INST_DATA__);\n"
                                "    for (;;) ;\n"
                                "}\n";
// One trivial and one serious warning of the program's own.
constexpr const char *kTwoKindsOfWarning = "#warnt \"a trivial note\"\n"
                                           "#warns \"a serious note\"\n"
                                           "int main()\n{\n    return 0;\n}\n";
// Calls a function of the project's own library.
constexpr const char *kUsesMine = "#use \"MINE.LIB\"\n"
                                  "main()\n"
                                  "{\n"
                                  "    printf(\"mine %d\\nEND\\n\", mine_value());\n"
                                  "    for (;;) ;\n"
                                  "}\n";
// Prints the project's macro.
constexpr const char *kPrintsLevel = "main()\n"
                                     "{\n"
                                     "    printf(\"level %d\\nEND\\n\", KX_LEVEL);\n"
                                     "    for (;;) ;\n"
                                     "}\n";
// The program of the editor in front, and the project's default source.
constexpr const char *kEditorProgram =
    "main()\n{\n    printf(\"editor\\nEND\\n\");\n    for (;;) ;\n}\n";
constexpr const char *kDefaultProgram =
    "main()\n{\n    printf(\"default\\nEND\\n\");\n    for (;;) ;\n}\n";
// Ends after a few statements.
constexpr const char *kEnds = "int total;\n"
                              "main()\n"
                              "{\n"
                              "    total = 1;\n"
                              "    total = total + 2;\n"
                              "}\n";
// Statements with a function call, for breakpoints, steps and the trace (F2 on line 9).
constexpr const char *kStepProgram = "int total;\n"                   // 1
                                     "int twice(int x)\n"             // 2
                                     "{\n"                            // 3
                                     "    return x + x;\n"            // 4
                                     "}\n"                            // 5
                                     "main()\n"                       // 6
                                     "{\n"                            // 7
                                     "    total = 1;\n"               // 8
                                     "    total = twice(total);\n"    // 9
                                     "    total = total + 7;\n"       // 10
                                     "    printf(\"END\\n\");\n"      // 11
                                     "    for (;;) ;\n"               // 12
                                     "}\n";                           // 13

// ---- the fixture -------------------------------------------------------------------------------

class OptionEffects;

// A row: the field (or key), how each of its two settings is made in the dialogs, what is
// looked at, and what each setting must show ("!text": must not show it).
struct OptionRow {
    const char *name;
    void (*page)(OptionEffects &, TfrmEnvOptions &, int setting);
    void (*advanced)(OptionEffects &, TfrmAdvCompilerOpt &, int setting);
    std::string (*observe)(OptionEffects &, int setting);
    std::array<const char *, 2> shows;
    // Keys of the project file without a field, written there and the file loaded again.
    void (*keys)(OptionEffects &, int setting) = nullptr;
};
void PrintTo(const OptionRow &row, std::ostream *out) { *out << row.name; }

class OptionEffects : public BoardSession, public ::testing::WithParamInterface<OptionRow> {
public:
    OptionEffects() : BoardSession(kComPort) {}

    void SetUp() override
    {
        BoardSession::SetUp();
        // The communication trace goes to a state folder of the test's own: rows running side
        // by side in other processes must not read each other's trace.
        if (const char *state = std::getenv("XDG_STATE_HOME"))
            m_saved_state_home = state;
        m_had_state_home = std::getenv("XDG_STATE_HOME") != nullptr;
        setenv("XDG_STATE_HOME", (m_dir / "state").c_str(), 1);
        UseQuickPollsAndTimeOuts();
        set_options_shell(&m_shell);
        // OK hands the compiler its options and message limits: the next test gets them back.
        m_saved_options = options_compiler().GetCompilerOptions();
        m_saved_limits = split_message_limits(options_compiler().MaxErrorsShown(),
                                              options_compiler().MaxWarningsShown());
        // The project is a file of its own, loaded as the IDE loads one; its Communications
        // page names the board's port.
        m_saved_project = std::move(gProject);
        Write("options.kxp", "");
        gProject = std::make_unique<TKXProject>(Path("options.kxp"));
        TIdePreferences &p = IdePreferences();
        p.use_tcpip = false;
        p.serial_port = "COM" + std::to_string(kComPort);
        p.bios_baud_rate = "115200";
        p.max_baud_rate = "460800";
        p.rtc_indices = p.rtc_pointers = false;
        // The user's own BIOS file is the test's copy: a compile never writes beside the staged
        // one other programs share.
        p.use_bios_file = true;
        p.bios_file_name = (m_dir / "bios" / "Vireonbios.c").string();
        // The project's own libraries list: every library of the program directory's list and
        // one of its own.
        const fs::path resources = fs::path(KX_TOOLS_DIR).parent_path() / "korvex";
        std::string list;
        std::istringstream standard(Read((resources / p.lib_dir_file).string()));
        for (std::string line; std::getline(standard, line);)
            if (!line.empty() && line[0] != '*')
                list += (resources / line).string() + "\n";
        Write("MINE.LIB", "/*** BeginHeader mine_value */\nint mine_value();\n/*** EndHeader */\n"
                          "int mine_value() { return 77; }\n");
        Write("mine.dir", list + Path("MINE.LIB") + "\n");
        // Another BIOS of the project's own, which says so when it is compiled.
        Write("bios/Marked.c", "#warns \"the project's own BIOS\"\n" + Read(p.bios_file_name));
    }
    void TearDown() override
    {
        if (frmTrace)
            delete frmTrace->Host();
        options_compiler().SetCompilerOptions(m_saved_options);
        options_compiler().SetMessageLimits(m_saved_limits);
        BoardSession::TearDown();
        remove_stdio_unit();
        set_options_shell(nullptr);
        gProject = std::move(m_saved_project);
        TIdePreferences &p = IdePreferences();
        p.enable_tracing = false;
        p.tc_logging = false;
        p.use_bios_file = false;
        p.use_default_source_file = false;
        p.compile_to_target = true;
        p.compile_targetless_to_bin = p.compile_to_bin_with_target = false;
        TcCloseTraceFile();
        if (m_had_state_home)
            setenv("XDG_STATE_HOME", m_saved_state_home.c_str(), 1);
        else
            unsetenv("XDG_STATE_HOME");
    }

    // ---- the dialogs ------------------------------------------------------------------------

    // Project Options from the menu (in edit mode): the row's setting made on the pages, and in
    // the Advanced dialog when the row has one, OK on each.
    void SetOption(const OptionRow &row, int setting)
    {
        BackToEditing();
        m_shell.drive = [&](QDialog &dialog) {
            if (auto *advanced = qobject_cast<TfrmAdvCompilerOpt *>(&dialog)) {
                row.advanced(*this, *advanced, setting);
                QTest::mouseClick(advanced->btnOK, Qt::LeftButton);
                EXPECT_FALSE(advanced->isVisible()) << "OK refused: " << BoxesShown();
                return;
            }
            auto *options = qobject_cast<TfrmEnvOptions *>(&dialog);
            ASSERT_NE(options, nullptr) << dialog.windowTitle().toStdString();
            if (row.page)
                row.page(*this, *options, setting);
            if (row.advanced) {
                options->pcEnvOptions->setCurrentWidget(options->tsCompiler);
                QTest::mouseClick(options->btnAdvanced, Qt::LeftButton);
            }
            QTest::mouseClick(options->btnOK, Qt::LeftButton);
            EXPECT_FALSE(options->isVisible()) << "OK refused: " << BoxesShown();
        };
        Press(Main().actProjectOptions);
        m_shell.drive = nullptr;
    }
    // A key of the project file without a field: written into the file, which is loaded again.
    void SetProjectKey(const char *section, const char *key, const std::string &value)
    {
        BackToEditing();
        {
            IniFile ini(Path("options.kxp"));
            ASSERT_TRUE(ini.write_string(section, key, value)) << ini.error();
        }
        ASSERT_TRUE(gProject->CheckWritable());
    }
    // Debugging ended as the user ends it: Stop when the program runs, then Edit Mode.
    void BackToEditing()
    {
        Main().UpdateActions();
        if (Main().RunState() == 2 && Main().actStop->isEnabled()) {
            Main().actStop->trigger();
            UntilStopped();
        }
        Main().UpdateActions();
        if (Main().DebugMode() != 0 && Main().actEditMode->isEnabled())
            Main().actEditMode->trigger();
        Settle();
    }

    // ---- what the IDE shows -----------------------------------------------------------------

    // The program open in its editor (written anew), in front.
    TfrmEdit *Open(const char *program, const std::string &name = "prog.c")
    {
        BackToEditing();
        Write(name, program);
        TfrmEdit *editor = Main().OpenFile(Path(name));
        EXPECT_NE(editor, nullptr);
        if (editor) {
            editor->Editor()->setText(QString::fromLatin1(program));
            (void)editor->Save();
            Main().Workspace()->setActiveSubWindow(editor);
        }
        m_editor = editor;
        return editor;
    }
    // F5 on the program: the boxes it brought, the messages window's lines, and whether the
    // program was loaded and stopped.
    std::string Compile(const char *program)
    {
        if (!Open(program))
            return "no editor";
        m_boxes.shown.clear();
        Press(Main().actCompile);
        // A command still under way (the options' own, on a loaded machine) makes the compile
        // wait for its turn: it has run once none is left.
        Until([this] { return !Main().CommandsBusy() && Main().QueuedCommands() == 0; });
        Settle();
        return BoxesShown() + Messages() + (Main().RunState() == 1 ? "loaded\n" : "not loaded\n");
    }
    // F5 and F9: the lines the program printed up to its END, or the box that stopped it.
    std::string Run(const char *program)
    {
        const std::string compiled = Compile(program);
        if (Main().RunState() != 1)
            return compiled;
        return Go();
    }
    // F9 on the loaded program: the lines it printed up to its END, or the box that stopped it.
    std::string Go()
    {
        Press(Main().actRun);
        Until([this] {
            return Console().find("END") != std::string::npos || !m_boxes.shown.empty();
        });
        return BoxesShown() + Console();
    }
    // The messages window's lines.
    std::string Messages()
    {
        std::string lines;
        if (TfrmMessages *messages = Main().ShowMessagesWindow())
            for (int i = 0; i < messages->lbxMessages->count(); ++i)
                lines += messages->lbxMessages->item(i)->text().toStdString() + "\n";
        return lines;
    }
    // The messages window's lines that hold `text`, counted.
    int MessagesWith(const std::string &text)
    {
        int count = 0;
        std::istringstream in(Messages());
        for (std::string line; std::getline(in, line);)
            count += line.find(text) != std::string::npos;
        return count;
    }
    // The console window's rows up to the first empty one.
    static std::string Console()
    {
        auto *stdio = dynamic_cast<TfrmStdio *>(debug_windows().StdioWindow());
        std::string text;
        for (int row = 0; stdio && row < 50; ++row) {
            std::string line = stdio->Model().RowText(row);
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            if (line.empty())
                break;
            text += line + "\n";
        }
        return text;
    }
    // The board's answer to "Getting enabled options", as the IDE asks for it.
    static std::string KernelAnswer()
    {
        uint8_t options = 0, watches = 0, breakpoints = 0;
        TcGetEnabledOptions(options, watches, breakpoints);
        return "options " + std::to_string(options) + ", watches " + std::to_string(watches) +
               ", breakpoints " + std::to_string(breakpoints);
    }
    // The line speeds the board's frames arrived at, in the order they first came.
    std::string LineSpeeds()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) {
            std::vector<uint32_t> speeds;
            for (const vsim::ReceivedFrame &frame : f.frames())
                if (frame.baud && std::find(speeds.begin(), speeds.end(), frame.baud) ==
                                      speeds.end())
                    speeds.push_back(frame.baud);
            std::string text;
            for (uint32_t speed : speeds)
                text += std::to_string(speed) + " ";
            return text;
        });
    }
    // The links the board's frames came on.
    std::string FrameLinks()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) {
            std::set<std::string> links;
            for (const vsim::ReceivedFrame &frame : f.frames())
                links.insert(frame.link == vsim::LinkKind::serial ? "serial" : "tcp");
            std::string text;
            for (const std::string &link : links)
                text += link + " ";
            return text;
        });
    }
    void ForgetTheBoardsLog()
    {
        m_board->with_firmware([](vsim::BoardFirmware &f) { f.clear_log(); });
    }
    // The stop bits of the line the board sees (its side of the pseudo-terminal).
    std::string StopBits() const
    {
        const int fd =
            ::open(m_board->pty_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return "no line";
        termios t{};
        const bool read = ::tcgetattr(fd, &t) == 0;
        ::close(fd);
        return read ? ((t.c_cflag & CSTOPB) ? "2 stop bits" : "1 stop bit") : "no line";
    }
    // The Information window's texts.
    static TInfoTexts Information()
    {
        return info_texts(compile_statistics(), IdePreferences().enable_watch_expressions,
                          false);
    }
    bool Exists(const std::string &name) const { return fs::exists(m_dir / name); }
    std::string PathOf(const std::string &name) const { return Path(name); }
    bool Debugging() { return Main().DebugMode() != 0; }
    std::size_t BoardBreakpointsNow() { return BoardBreakpoints(); }
    std::string BoxesShown() const { return BoardSession::BoxesShown(); }
    // Window > Watch, then the watches' update.
    void PressWatchUpdate()
    {
        if (!Shown(DebugWindow::Watches))
            Press(Main().actToggleWatch);
        Press(Main().actUpdateWatchWindow);
    }
    bool TraceOnOffered()
    {
        return Main().actTraceOnUpdate();
    }

    // Serial, on the session's port, as the Communications page shows it.
    static void Serial(TfrmEnvOptions &d)
    {
        d.rdbUseSerial->click();
        d.cboSerialPort->setEditText(QStringLiteral("COM%1").arg(kComPort));
    }
    // TCP/IP to the board's loopback port.
    void Tcp(TfrmEnvOptions &d, const char *address, uint16_t port)
    {
        d.rdbUseTCP->click();
        d.edtNetworkAddress->setText(address);
        d.edtControlPort->setText(QString::number(port));
    }
    uint16_t BoardTcpPort() const { return m_board->tcp_port(); }
    // A loopback port nothing listens on.
    static uint16_t ClosedPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        uint16_t port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size) == 0)
            port = ntohs(a.sin_port);
        ::close(fd);
        return port;
    }

    // F2 on a line of the program in front.
    void BreakpointOn(int line)
    {
        Main().Workspace()->setActiveSubWindow(m_editor);
        ToggleBreakpointAtLine(m_editor, line);
    }
    // F7 with the Assembly window open: where the program stopped after the step.
    std::string StepFromMain()
    {
        if (!Shown(DebugWindow::Disassembly))
            Press(Main().actToggleAsm);
        const uint16_t before = ProgramCounter();
        Press(Main().actTraceInto);
        UntilStopped();
        Settle();
        return "stepped " + std::to_string(int(ProgramCounter()) - int(before)) + " bytes";
    }
    uint16_t ProgramCounter()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().pc; });
    }
    // The debug kernel's build record in the board's memory: options, most watches, most
    // breakpoints, watch memory.
    std::string KernelRecordOnTheBoard()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) {
            std::string memory;
            for (uint16_t at = 0; at < 0x2000; ++at)
                memory += char(f.board().read(at, 0));
            const std::size_t at = memory.find("KXDK");
            if (at == std::string::npos || at + 9 > memory.size())
                return std::string("no kernel record");
            const auto byte = [&](std::size_t i) { return int(uint8_t(memory[at + 4 + i])); };
            return "kernel options " + std::to_string(byte(0)) + ", watches " +
                   std::to_string(byte(1)) + ", breakpoints " + std::to_string(byte(2)) +
                   ", watch memory " + std::to_string(byte(3) | byte(4) << 8);
        });
    }
    // Trace On, F9 to the breakpoint on line 11 of the step program, Window > Trace: the trace
    // window's columns, whether it shows the registers, the kinds of its rows, and its function
    // entries and exits in order with the function and line each names.
    std::string TraceToTheEnd()
    {
        Compile(kStepProgram);
        if (Main().RunState() != 1)
            return "not loaded: " + BoxesShown();
        BreakpointOn(11);
        Press(Main().actTraceOn);
        Press(Main().actRun);
        UntilStopped();
        if (!frmTrace || !frmTrace->IsShown())
            Press(Main().actToggleTrace);
        // The entries came before the stop.
        Settle();
        if (!frmTrace)
            return "no trace window";
        frmTrace->DrawPendingRows();
        std::string seen = "columns:";
        for (TfrmTrace::Field field : frmTrace->Sections())
            seen += std::string(" ") + TfrmTrace::SectionTitle(field);
        seen += frmTrace->pnlRegisters->isHidden() ? "; no registers" : "; registers";
        seen += "; " + std::to_string(frmTrace->lbxTrace->count()) + " rows";
        std::set<std::string> actions;
        for (int row = 0; row < frmTrace->lbxTrace->count(); ++row)
            actions.insert(frmTrace->CellText(row, TfrmTrace::Field::Action));
        seen += "; actions:";
        for (const std::string &action : actions)
            seen += " " + action;
        seen += "; calls:";
        for (int row = 0; row < frmTrace->lbxTrace->count(); ++row) {
            const std::string action = frmTrace->CellText(row, TfrmTrace::Field::Action);
            if (action == "Enter" || action == "Exit")
                seen += " " + action + " " + frmTrace->CellText(row, TfrmTrace::Field::Function) +
                        " " + frmTrace->CellText(row, TfrmTrace::Field::LineCol);
        }
        return seen + "\n";
    }
    // Trace On and F9 on the endless loop until the store has taken as many entries as it holds,
    // then a little longer: whether it kept the first ones or started over.
    std::string TraceBeyondTheStore()
    {
        Compile(kRoundsLoop);
        if (Main().RunState() != 1)
            return "not loaded: " + BoxesShown();
        Press(Main().actTraceOn);
        Press(Main().actRun);
        // Full (the count stays at the capacity), or started over (the count fell back).
        const int capacity = trace_buf().Capacity();
        int most = 0;
        const bool past = Until([&] {
            most = std::max(most, trace_buf().Count());
            return trace_buf().Count() == capacity || trace_buf().Count() < most;
        });
        if (!past)
            return "the store never filled: " + std::to_string(trace_buf().Count());
        Press(Main().actStop);
        UntilStopped();
        return trace_buf().Count() == capacity ? "kept the first entries" : "started over";
    }
    // Trace On and F9 on a program that ends: the file the trace was saved to on its end.
    std::string TraceSavedAtTheEnd()
    {
        fs::remove(Path("saved.trace"));
        Compile(kEnds);
        if (Main().RunState() != 1)
            return "not loaded: " + BoxesShown();
        Press(Main().actTraceOn);
        Press(Main().actRun);
        Until([this] { return Exists("saved.trace") || Main().RunState() != 2; });
        Settle();
        if (!Exists("saved.trace"))
            return "not saved";
        return "saved: " + std::to_string(fs::file_size(Path("saved.trace")) > 0);
    }
    // F5, with every text the status bar's last panel showed on the way.
    std::string StatusTextsOfACompile()
    {
        std::set<std::string> texts;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            texts.insert(Main().StatusPanel(7)->text().toStdString());
        });
        watch.start(0);
        const std::string compiled = Compile(kStepProgram);
        watch.stop();
        std::string seen;
        for (const std::string &text : texts)
            seen += text + "\n";
        return seen + compiled;
    }
    // F5 and F9 on a program that prints, with what the board's memory saw: whether the load
    // changed the flash quadrant (root code, constants and xmem code) and which chips the CPU
    // fetched its code from once the program was started.
    std::string RunWhere(const char *program)
    {
        const uint64_t flash_before = FlashQuadrant();
        const std::string compiled = Compile(program);
        if (Main().RunState() != 1)
            return compiled;
        const bool written = FlashQuadrant() != flash_before;
        m_board->with_firmware([](vsim::BoardFirmware &f) { f.board().clear_fetch_counts(); });
        const std::string ran = Go();
        const auto fetches = m_board->with_firmware(
            [](vsim::BoardFirmware &f) { return f.board().fetch_counts(); });
        const bool flash = fetches.flash[0] + fetches.flash[1] > 0;
        const bool ram = fetches.ram[0] + fetches.ram[1] > 0;
        return ran + "ran from " +
               (flash && ram ? "flash and RAM" : flash ? "flash" : ram ? "RAM" : "nowhere") +
               (written ? ", flash written\n" : ", flash kept\n");
    }
    // A digest of the flash chip's quadrant.
    uint64_t FlashQuadrant()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) {
            uint64_t digest = 1469598103934665603ull;
            for (uint32_t a = 0; a < 0x40000; ++a)
                digest = (digest ^ f.board().peek(a)) * 1099511628211ull;
            return digest;
        });
    }
    // F5, F2 on line 10 of the step program and F9 (total is 2), a watch added there and
    // updated: its line, and where its code lies as the Information window gives the watch
    // area and as the board's watch table has it.
    std::string WatchAtABreakpoint()
    {
        Compile(kStepProgram);
        if (Main().RunState() != 1)
            return "not loaded: " + BoxesShown();
        BreakpointOn(10);
        Press(Main().actRun);
        if (!UntilStopped())
            return "no stop: " + BoxesShown();
        if (!Shown(DebugWindow::Watches))
            Press(Main().actToggleWatch);
        if (!frmWatches)
            return "no watch window";
        // The other setting's watch goes first, as the user deletes it.
        if (frmWatches->lbxWatches->count() > 0)
            Press(Main().actDeleteAllWatches);
        const std::string expression = "twice(total) + 1";
        try {
            if (!frmWatches->AddWatch(expression, ""))
                return "watch refused: " + BoxesShown();
        } catch (const xErr &e) {
            char text[kErrBoxTextSize];
            e.GetMessage(text, sizeof text);
            return std::string("watch refused: ") + text;
        }
        Press(Main().actUpdateWatchWindow);
        Settle();
        const std::vector<std::string> lines = WatchLines();
        std::string seen = lines == std::vector<std::string>{IntLine(expression, 5)}
                               ? "right value"
                               : "wrong value";
        seen += "; ";
        const std::vector<uint32_t> table = m_board->with_firmware([](vsim::BoardFirmware &f) {
            std::vector<uint32_t> addresses;
            for (const vsim::Watch &w : f.watches())
                addresses.push_back(w.address);
            return addresses;
        });
        if (table.size() != 1)
            return seen + std::to_string(table.size()) + " watches on the board\n";
        const TInfoTexts info = Information();
        const uint16_t program_end = addr_offset(memory_summary().root_code_end);
        if (table[0] == 0xE2E000u && info.watchBase == "E000" && info.watchTop == "EFFF")
            seen += "watch code in the window's RAM page";
        else if (table[0] == program_end && info.watchBase == Hex4(program_end))
            seen += "watch code in the root code after the program";
        else
            seen += "watch code elsewhere";
        char at[16];
        std::snprintf(at, sizeof at, "%02X:%04X", unsigned(table[0] >> 16),
                      unsigned(table[0] & 0xFFFF));
        seen += std::string(" (Information window ") + info.watchBase + "-" + info.watchTop +
                ", the board runs it at " + at + ")\n";
        for (const std::string &line : lines)
            seen += line + "\n";
        return seen;
    }
    static std::string Hex4(uint16_t value)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%04X", value);
        return text;
    }
    // The communication trace file's contents after F5 (removed first).
    std::string CommunicationTraceOfALoad()
    {
        BackToEditing();
        fs::remove(TcTraceFilePath());
        Compile(kStepProgram);
        BackToEditing();
        ShutdownLink();
        std::ifstream in(TcTraceFilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    DrivenDialogs m_shell;
    TfrmEdit *m_editor = nullptr;
    std::unique_ptr<TKXProject> m_saved_project;
    CompilerOptions m_saved_options;
    MessageLimits m_saved_limits;
    std::string m_saved_state_home;
    bool m_had_state_home = false;
};

// A check box of the page set to the row's setting (0 off, 1 on).
template <QCheckBox *TfrmEnvOptions::*box>
void tick(OptionEffects &, TfrmEnvOptions &d, int setting)
{
    (d.*box)->setChecked(setting != 0);
}
// One of two radio buttons.
template <QRadioButton *TfrmEnvOptions::*first, QRadioButton *TfrmEnvOptions::*second>
void choose(OptionEffects &, TfrmEnvOptions &d, int setting)
{
    (d.*(setting ? second : first))->click();
}
template <QComboBox *TfrmEnvOptions::*box>
void pick(TfrmEnvOptions &d, const char *item)
{
    const int index = (d.*box)->findText(item);
    ASSERT_GE(index, 0) << item;
    (d.*box)->setCurrentIndex(index);
}

// ---- the rows --------------------------------------------------------------------------------

std::string run_index(OptionEffects &t, int) { return t.Run(kIndexPastTheEnd); }
std::string run_wild(OptionEffects &t, int) { return t.Run(kWildStore); }
std::string compile_checked(OptionEffects &t, int) { return t.Compile(kChecked); }
std::string run_where(OptionEffects &t, int) { return "\n" + t.RunWhere(kMacros); }
std::string warnings(OptionEffects &t, int)
{
    t.Compile(kFourDemotions);
    return std::to_string(t.MessagesWith("WARNING")) + " warnings";
}
std::string errors(OptionEffects &t, int)
{
    t.Compile(kFiveErrors);
    return std::to_string(t.MessagesWith("ERROR")) + " errors";
}
bool Main_debugging(OptionEffects &t) { return t.Debugging(); }
// The Advanced dialog keeps the test's own copy of the BIOS (a compile writes beside it).
void own_bios(OptionEffects &t, TfrmAdvCompilerOpt &a)
{
    a.chkUseUserBIOS->setChecked(true);
    a.edtUserBIOSPath->setText(QString::fromStdString(t.PathOf("bios/Vireonbios.c")));
}
std::string compiled_where(OptionEffects &t, int)
{
    fs::remove(t.PathOf("prog.bin"));
    t.Compile(kStepProgram);
    return std::string(Main_debugging(t) ? "debugging" : "editing") +
           (t.Exists("prog.bin") ? ", prog.bin" : ", no prog.bin");
}
std::string line_speeds(OptionEffects &t, int)
{
    t.ForgetTheBoardsLog();
    const std::string compiled = t.Compile(kStepProgram);
    return compiled + "line speeds " + t.LineSpeeds();
}
// Whether the communication trace of a load holds rows of bytes.
std::string hex_rows_logged(OptionEffects &t, int)
{
    const std::string log = t.CommunicationTraceOfALoad();
    static const std::regex row("(^|\n)([0-9a-f]{2} )+\r");
    return std::regex_search(log, row) ? "bytes" : "no bytes";
}
template <QCheckBox *TfrmEnvOptions::*box>
void trace_field(OptionEffects &, TfrmEnvOptions &d, int setting)
{
    d.chkEnableTrace->setChecked(true);
    (d.*box)->setChecked(setting == 0);
}
std::string traced(OptionEffects &t, int) { return t.TraceToTheEnd(); }
std::string kernel_answer(OptionEffects &t, int)
{
    t.Compile(kStepProgram);
    return t.KernelAnswer();
}

const OptionRow kRows[] = {
    // ---- Compiler ----
    {"ArrayIndices", tick<&TfrmEnvOptions::chkrtCheckArrayIndices>, nullptr, run_index,
     {"ran on", "Run Time Error"}},
    {"RunTimePointers", tick<&TfrmEnvOptions::chkrtCheckPointers>, nullptr, run_wild,
     {"ran on", "Run Time Error"}},
    {"PrototypeCheck", tick<&TfrmEnvOptions::chkCheckPrototypes>, nullptr, compile_checked,
     {"!Too many arguments versus prototype", "Too many arguments versus prototype"}},
    {"DemotionCheck", tick<&TfrmEnvOptions::chkCheckDemotions>, nullptr, compile_checked,
     {"!Demotion of value may lose digits", "Demotion of value may lose digits"}},
    {"PointerCheck", tick<&TfrmEnvOptions::chkCheckPointers>, nullptr, compile_checked,
     {"!incompatible types int* and char*", "incompatible types int* and char*"}},
    {"WarningsAllOrNone",
     [](OptionEffects &t, TfrmEnvOptions &d, int setting) {
         d.chkCheckDemotions->setChecked(true);
         choose<&TfrmEnvOptions::rdbAllWarnings, &TfrmEnvOptions::rdbNoWarnings>(t, d, setting);
     },
     nullptr, warnings, {"5 warnings", "0 warnings"}},
    {"WarningsSeriousOnly",
     choose<&TfrmEnvOptions::rdbAllWarnings, &TfrmEnvOptions::rdbSeriousWarnings>, nullptr,
     [](OptionEffects &t, int) {
         t.Compile(kTwoKindsOfWarning);
         return std::to_string(t.MessagesWith("a trivial note")) + " trivial, " +
                std::to_string(t.MessagesWith("a serious note")) + " serious";
     },
     {"1 trivial, 1 serious", "0 trivial, 1 serious"}},
    {"OptimizeForSize",
     choose<&TfrmEnvOptions::rdbOptimizeSpeed, &TfrmEnvOptions::rdbOptimizeSize>, nullptr,
     [](OptionEffects &t, int) {
         const std::string ran = t.Run(kSizeProgram);
         return ran + "code " + t.Information().totalCode;
     },
     {"193192", "193192"}},
    {"MaxErrorsShown",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.cseMaxErrorsShown->setText(setting ? "2" : "10");
     },
     nullptr, errors, {"5 errors", "2 errors"}},
    {"MaxWarningsShown",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkCheckDemotions->setChecked(true);
         d.rdbAllWarnings->click();
         d.cseMaxWarningsShown->setText(setting ? "2" : "10");
     },
     nullptr, warnings, {"5 warnings", "2 warnings"}},

    {"ListFiles", tick<&TfrmEnvOptions::chkListFiles>, nullptr,
     [](OptionEffects &t, int) {
         fs::remove(t.PathOf("prog.lst"));
         t.Compile(kStepProgram);
         return std::string(t.Exists("prog.lst") ? "listing" : "no listing");
     },
     {"no listing", "listing"}},
    {"InlineIo", tick<&TfrmEnvOptions::chkInternalIO>, nullptr,
     [](OptionEffects &t, int) {
         t.Compile(kChecked);
         std::ifstream in(t.PathOf("prog.map"));
         std::stringstream map;
         map << in.rdbuf();
         return std::string(map.str().find(" RdPortI") != std::string::npos ? "RdPortI called"
                                                                             : "RdPortI inline");
     },
     {"RdPortI called", "RdPortI inline"}},
    // Whether the spaces may be apart: the Vireon 2000 of the stand-in has none, and says so once.
    {"SeparateInstructionAndData", tick<&TfrmEnvOptions::cbSeparateID>, nullptr,
     [](OptionEffects &t, int) {
         const std::string ran = t.Run(kMacros);
         return ran + std::to_string(t.MessagesWith("need a Vireon 3000 processor")) +
                " notes\n";
     },
     {"0 notes", "1 notes"}},
    // The memory setting reaches the program as its macro, and the board runs it where the
    // setting says: flash from flash; RAM loaded into RAM and run there, flash left as it was;
    // flash run in RAM loaded into flash, and once started nothing fetched from flash.
    {"BiosMemoryRam",
     choose<&TfrmEnvOptions::rdbRunInFlash, &TfrmEnvOptions::rdbRunInRam>, nullptr, run_where,
     {"\nflash\napart 0\nEND\nran from flash, flash written\n",
      "\nram\napart 0\nEND\nran from RAM, flash kept\n"}},
    {"BiosMemoryFlashRunInRam",
     choose<&TfrmEnvOptions::rdbRunInFlash, &TfrmEnvOptions::rdbFlashToRam>, nullptr, run_where,
     {"\nflash\napart 0\nEND\nran from flash, flash written\n",
      "\nfast ram\napart 0\nEND\nran from RAM, flash written\n"}},
    // Compiled without the debug hooks, the program is left to run: the messages say where.
    {"BiosMemoryRamWithoutDebugging",
     choose<&TfrmEnvOptions::rdbRunInFlash, &TfrmEnvOptions::rdbRunInRam>,
     [](OptionEffects &t, TfrmAdvCompilerOpt &a, int) {
         own_bios(t, a);
         a.chkIncludeRST28->setChecked(false);
     },
     [](OptionEffects &t, int) { return t.Compile(kStepProgram); },
     {"Program successfully compiled to flash.", "Program successfully compiled to RAM."}},
    {"CompileToBinUsingTarget",
     choose<&TfrmEnvOptions::rdbCompileToTarget, &TfrmEnvOptions::rdbCompileToFileUseTarget>,
     nullptr,
     compiled_where, {"debugging, no prog.bin", "editing, prog.bin"}},
    // ---- Advanced Compiler Options ----
    {"IncludeRst28",
     [](OptionEffects &, TfrmEnvOptions &d, int) { d.chkListFiles->setChecked(true); },
     [](OptionEffects &t, TfrmAdvCompilerOpt &a, int setting) {
         own_bios(t, a);
         a.chkIncludeRST28->setChecked(setting == 0);
     },
     [](OptionEffects &t, int) {
         t.Compile(kStepProgram);
         std::ifstream in(t.PathOf("prog.lst"));
         std::stringstream listing;
         listing << in.rdbuf();
         return std::string(listing.str().find("rst    0x28") != std::string::npos ? "hooked"
                                                                                   : "no hooks");
     },
     {"hooked", "no hooks"}},
    {"IncludeBios",
     [](OptionEffects &, TfrmEnvOptions &d, int) { d.rdbCompileToFileUseTarget->click(); },
     [](OptionEffects &t, TfrmAdvCompilerOpt &a, int setting) {
         own_bios(t, a);
         a.chkIncludeBIOS->setChecked(setting == 0);
     },
     [](OptionEffects &t, int) {
         fs::remove(t.PathOf("prog.bin"));
         const std::string compiled = t.Compile(kStepProgram);
         std::error_code error;
         const auto size = fs::file_size(t.PathOf("prog.bin"), error);
         return error ? "no image; the compile gave:\n" + compiled
                      : "image of " + std::to_string(size) + " bytes";
     },
     {"image of", "image of"}},
    {"CompileDefinedTargetToBin",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         // The board of a compile without a target: the first of the Targetless page's list.
         d.tsTargetless->lbBoardType->setCurrentRow(0);
         (setting ? d.rdbCompileToFile : d.rdbCompileToTarget)->click();
     },
     nullptr, compiled_where, {"debugging, no prog.bin", "editing, prog.bin"}},
    {"UserLibraries", nullptr,
     [](OptionEffects &t, TfrmAdvCompilerOpt &a, int setting) {
         own_bios(t, a);
         a.chkUseUserLib->setChecked(setting == 1);
         a.edtUserLibPath->setText(QString::fromStdString(t.PathOf("mine.dir")));
     },
     [](OptionEffects &t, int) { return t.Run(kUsesMine); }, {"!mine 77", "mine 77\n"}},
    {"DefaultSource", nullptr,
     [](OptionEffects &t, TfrmAdvCompilerOpt &a, int setting) {
         own_bios(t, a);
         a.chkDefaultSource->setChecked(setting == 1);
         a.cboDefaultSource->setEditText(QString::fromStdString(t.PathOf("default.c")));
     },
     [](OptionEffects &t, int) {
         t.Open(kDefaultProgram, "default.c");
         return t.Run(kEditorProgram);
     },
     {"editor\n", "default\n"}},
    {"UserBios", nullptr,
     [](OptionEffects &t, TfrmAdvCompilerOpt &a, int setting) {
         own_bios(t, a);
         if (setting)
             a.edtUserBIOSPath->setText(QString::fromStdString(t.PathOf("bios/Marked.c")));
     },
     [](OptionEffects &t, int) { return t.Compile(kStepProgram); },
     {"!the project's own BIOS", "the project's own BIOS"}},
    // Where the watch code goes: unrestricted into the free root code after the program,
    // restricted into the window's RAM page; the watch gives the board's value from either.
    {"RestrictWatches",
     [](OptionEffects &, TfrmEnvOptions &d, int) { d.chkEnableWatches->setChecked(true); },
     [](OptionEffects &t, TfrmAdvCompilerOpt &a, int setting) {
         own_bios(t, a);
         (setting ? a.rdbRestrictWatches : a.rdbAllowAllWatches)->click();
     },
     [](OptionEffects &t, int) { return t.WatchAtABreakpoint(); },
     {"right value; watch code in the root code after the program",
      "right value; watch code in the window's RAM page"}},
    // ---- Debugger ----
    {"EnableBreakpoints", tick<&TfrmEnvOptions::chkEnableBreakpoints>, nullptr,
     [](OptionEffects &t, int) {
         t.Compile(kStepProgram);
         t.BreakpointOn(9);
         return t.BoxesShown() + std::to_string(t.BoardBreakpointsNow()) +
                " breakpoints on the board";
     },
     {"Breakpoint support not enabled on target.\n0 breakpoints", "1 breakpoints"}},
    {"MaxBreakpoints",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkEnableBreakpoints->setChecked(true);
         d.cseMaxBreakpoints->SetValue(setting ? 16 : 32);
     },
     nullptr, kernel_answer, {"breakpoints 32", "breakpoints 16"}},
    {"EnableWatches", tick<&TfrmEnvOptions::chkEnableWatches>, nullptr,
     [](OptionEffects &t, int) {
         t.Compile(kStepProgram);
         t.PressWatchUpdate();
         return t.BoxesShown() + t.KernelAnswer();
     },
     {"Watch support not enabled on target.", "options 7"}},
    {"MaxWatchExpressions",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkEnableWatches->setChecked(true);
         d.cseMaxWatch->SetValue(setting ? 3 : 8);
     },
     nullptr, kernel_answer, {"watches 8", "watches 3"}},
    {"WatchMemory",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkEnableWatches->setChecked(true);
         d.cseWatchMem->SetValue(setting ? 2048 : 512);
     },
     nullptr,
     [](OptionEffects &t, int) {
         t.Compile(kStepProgram);
         return t.KernelRecordOnTheBoard();
     },
     {"watch memory 512", "watch memory 2048"}},
    {"InstructionLevelSteps", tick<&TfrmEnvOptions::chkEnableAsmSingleStep>, nullptr,
     [](OptionEffects &t, int) {
         t.Compile(kStepProgram);
         return t.StepFromMain();
     },
     {"stepped", "stepped"}},
    {"EnableTracing", tick<&TfrmEnvOptions::chkEnableTrace>, nullptr,
     [](OptionEffects &t, int) {
         t.Compile(kStepProgram);
         return std::string(t.TraceOnOffered() ? "Trace On offered" : "no Trace On");
     },
     {"no Trace On", "Trace On offered"}},
    // ---- Communications ----
    {"ConnectionType",
     [](OptionEffects &t, TfrmEnvOptions &d, int setting) {
         if (setting)
             t.Tcp(d, "127.0.0.1", t.BoardTcpPort());
         else
             OptionEffects::Serial(d);
     },
     nullptr,
     [](OptionEffects &t, int) {
         t.ForgetTheBoardsLog();
         const std::string compiled = t.Compile(kStepProgram);
         return compiled + "frames on " + t.FrameLinks();
     },
     {"loaded\nframes on serial ", "loaded\nframes on tcp "}},
    {"NetworkAddress",
     [](OptionEffects &t, TfrmEnvOptions &d, int setting) {
         t.Tcp(d, setting ? "127.0.0.2" : "127.0.0.1", t.BoardTcpPort());
     },
     nullptr, [](OptionEffects &t, int) { return t.Compile(kStepProgram); },
     {"loaded", "not loaded"}},
    {"ControlPort",
     [](OptionEffects &t, TfrmEnvOptions &d, int setting) {
         t.Tcp(d, "127.0.0.1", setting ? OptionEffects::ClosedPort() : t.BoardTcpPort());
     },
     nullptr, [](OptionEffects &t, int) { return t.Compile(kStepProgram); },
     {"loaded", "not loaded"}},
    // The board's name as Discovery found it: the project keeps it beside the address; the link
    // reaches the board by its address and port whatever the name.
    {"ControllerName",
     [](OptionEffects &t, TfrmEnvOptions &d, int setting) {
         t.Tcp(d, "127.0.0.1", t.BoardTcpPort());
         d.edtControllerName->setText(setting ? "bench" : "");
     },
     nullptr,
     [](OptionEffects &t, int) {
         const std::string compiled = t.Compile(kStepProgram);
         return compiled + "project names \"" +
                IniFile(t.PathOf("options.kxp")).read_string(kSectionComm, "TCP Name", "?") +
                "\"";
     },
     {"loaded\nproject names \"\"", "loaded\nproject names \"bench\""}},
    {"SerialPort",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.rdbUseSerial->click();
         const uint32_t port = setting ? kAbsentComPort : kComPort;
         d.cboSerialPort->setEditText(QStringLiteral("COM%1").arg(port));
     },
     nullptr, [](OptionEffects &t, int) { return t.Compile(kStepProgram); },
     {"loaded", "not loaded"}},
    {"DebugBaudRate",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         pick<&TfrmEnvOptions::cboSerialBaud>(d, setting ? "57600" : "115200");
     },
     nullptr, line_speeds, {"115200", "57600"}},
    {"MaxDownloadBaudRate",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         pick<&TfrmEnvOptions::cboMaxBaud>(d, setting ? "230400" : "460800");
     },
     nullptr, line_speeds, {"460800", "230400"}},
    {"DisableBaudNegotiation", tick<&TfrmEnvOptions::cbDisableBaud>, nullptr, line_speeds,
     {"460800", "!460800"}},
    {"StopBits",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         pick<&TfrmEnvOptions::cboSerialStop>(d, setting ? "2" : "1");
     },
     nullptr,
     [](OptionEffects &t, int) {
         const std::string compiled = t.Compile(kStepProgram);
         return compiled + t.StopBits();
     },
     {"loaded\n1 stop bit", "loaded\n2 stop bits"}},
    {"ProcessorVerification", tick<&TfrmEnvOptions::chkDSR>, nullptr,
     [](OptionEffects &t, int) { return t.StatusTextsOfACompile(); },
     {"!cannot be verified through DSR", "cannot be verified through DSR"}},
    // The converter's pause before the pilot stage (the session's is set to half a second): the
    // longest pause between two events of the communication trace of a load.
    {"UsbToSerialConverter",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         link_timings().usb_serial_delay_ms = 500;
         d.chkTcLogging->setChecked(true);
         IdePreferences().tc_log_non_packet_writes = true;
         d.cbUseUSB->setChecked(setting != 0);
     },
     nullptr,
     [](OptionEffects &t, int) {
         const std::string log = t.CommunicationTraceOfALoad();
         static const std::regex stamp("\\((\\d+):(\\d+):(\\d+):(\\d+)\\)");
         long last = -1, longest = 0;
         for (auto it = std::sregex_iterator(log.begin(), log.end(), stamp);
              it != std::sregex_iterator(); ++it) {
             const auto &m = *it;
             const long seconds = (std::stol(m[1]) * 60 + std::stol(m[2])) * 60 + std::stol(m[3]);
             const long at = seconds * 1000 + std::stol(m[4]);
             if (last >= 0)
                 longest = std::max(longest, at - last);
             last = at;
         }
         if (last < 0)
             return std::string("no trace");
         return std::string(longest >= 500 ? "a pause of half a second" : "no pause");
     },
     {"no pause", "a pause of half a second"}},
    {"TcLogging", tick<&TfrmEnvOptions::chkTcLogging>, nullptr,
     [](OptionEffects &t, int) {
         return std::string(t.CommunicationTraceOfALoad().empty() ? "no log" : "logged");
     },
     {"no log", "logged"}},
    // The log's switches are keys of the settings store, the trace's own file their effect.
    {"LogVerbose",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkTcLogging->setChecked(true);
         IdePreferences().tc_log_verbose = setting != 0;
     },
     nullptr,
     [](OptionEffects &t, int) {
         return std::string(t.CommunicationTraceOfALoad().find("Baud rate:") != std::string::npos
                                ? "line settings"
                                : "no line settings");
     },
     {"no line settings", "line settings"}},
    {"LogPacketData",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkTcLogging->setChecked(true);
         TIdePreferences &p = IdePreferences();
         p.tc_log_verbose = p.tc_log_non_packet_reads = p.tc_log_non_packet_writes = false;
         p.tc_log_packet_data = setting != 0;
     },
     nullptr, hex_rows_logged, {"no bytes", "bytes"}},
    {"LogNonPacketWrites",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkTcLogging->setChecked(true);
         TIdePreferences &p = IdePreferences();
         p.tc_log_verbose = p.tc_log_non_packet_reads = p.tc_log_packet_data = false;
         p.tc_log_non_packet_writes = setting != 0;
     },
     nullptr, hex_rows_logged, {"no bytes", "bytes"}},
    {"LogNonPacketReads",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkTcLogging->setChecked(true);
         TIdePreferences &p = IdePreferences();
         p.tc_log_verbose = p.tc_log_non_packet_writes = p.tc_log_packet_data = false;
         p.tc_log_non_packet_reads = setting != 0;
     },
     nullptr, hex_rows_logged, {"no bytes", "bytes"}},
    // ---- Defines ----
    {"Defines",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.DefinesMemo->setText(setting ? "KX_LEVEL=42" : "KX_LEVEL=7");
     },
     nullptr, [](OptionEffects &t, int) { return t.Run(kPrintsLevel); },
     {"level 7\n", "level 42\n"}},
    {"DefinesRefused",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.pcEnvOptions->setCurrentWidget(d.tsEditor);
         d.DefinesMemo->setText(setting ? "KX_LEVEL=3\r\n9BAD=1" : "KX_LEVEL=3");
         // The user leaves the memo (the handler of its losing the focus).
         d.DefinesMemoExit();
     },
     nullptr, [](OptionEffects &t, int) { return t.Run(kPrintsLevel); },
     {"level 3\n", "9BAD is an invalid macro name"}},
    // ---- tracing ----
    {"TraceFunctionName", trace_field<&TfrmEnvOptions::chkTraceInfoFunc>, nullptr, traced,
     {"Function", "!Function"}},
    {"TraceAction", trace_field<&TfrmEnvOptions::chkTraceInfoAction>, nullptr, traced,
     {"Action", "!Action"}},
    {"TraceTimeStamp", trace_field<&TfrmEnvOptions::chkTraceInfoTime>, nullptr, traced,
     {"Time", "!Time"}},
    {"TraceFileName", trace_field<&TfrmEnvOptions::chkTraceInfoFile>, nullptr, traced,
     {"File", "!File"}},
    {"TraceLineColumn", trace_field<&TfrmEnvOptions::chkTraceInfoLineCol>, nullptr, traced,
     {"Line", "!Line"}},
    {"TraceRegisters", trace_field<&TfrmEnvOptions::chkTraceInfoReg>, nullptr, traced,
     {"; registers", "; no registers"}},
    // The stand-in reports the statements it runs and the functions it enters and leaves (twice,
    // entered at its definition, left from its return; main was entered before Trace On): the
    // full level keeps both, the function level only the entries and exits.
    {"TraceLevel",
     [](OptionEffects &t, TfrmEnvOptions &d, int setting) {
         d.chkEnableTrace->setChecked(true);
         choose<&TfrmEnvOptions::rbTraceRST, &TfrmEnvOptions::rbTraceFunc>(t, d, setting);
     },
     nullptr, traced,
     {"6 rows; actions: Enter Execute Exit; calls: Enter twice 2:1 Exit twice 4:5\n",
      "2 rows; actions: Enter Exit; calls: Enter twice 2:1 Exit twice 4:5\n"}},
    // The second size is chosen after the first traced: in edit mode the ended trace run holds
    // nothing back, and the size reaches the store whatever the board said last about its
    // tracing.
    {"TraceBufferSize",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkEnableTrace->setChecked(true);
         d.cseTraceBufSize->SetValue(setting ? 2 : 1);
     },
     nullptr,
     [](OptionEffects &t, int) {
         const std::string traced = t.TraceToTheEnd();
         return traced + "the store holds " + std::to_string(trace_buf().Capacity()) + " entries";
     },
     {"6 rows", "6 rows"}},
    {"TraceBufferWrap",
     [](OptionEffects &, TfrmEnvOptions &d, int setting) {
         d.chkEnableTrace->setChecked(true);
         d.cseTraceBufSize->SetValue(1);
         d.chkTraceBufWrap->setChecked(setting != 0);
     },
     nullptr, [](OptionEffects &t, int) { return t.TraceBeyondTheStore(); },
     {"kept the first entries", "started over"}},
    {"TraceSaveOnTermination",
     [](OptionEffects &t, TfrmEnvOptions &d, int setting) {
         d.chkEnableTrace->setChecked(true);
         d.chkTraceSaveToFile->setChecked(setting != 0);
         if (setting)
             d.cboTraceSaveToFile->setEditText(QString::fromStdString(t.PathOf("saved.trace")));
     },
     nullptr, [](OptionEffects &t, int) { return t.TraceSavedAtTheEnd(); },
     {"not saved", "saved: 1"}},
    // ---- keys without a field ----
    {"DefaultCompileModeKey", nullptr, nullptr, compiled_where,
     {"debugging, no prog.bin", "editing, prog.bin"},
     [](OptionEffects &t, int setting) {
         t.SetProjectKey("Compiler Options", "Default Compile Mode", setting ? "2" : "0");
     }},
    {"TraceInfoRepeatKey", nullptr, nullptr, traced, {"!Repeat", "Repeat"},
     [](OptionEffects &t, int setting) {
         t.SetProjectKey("Debug Options", "Enable Tracing", "1");
         t.SetProjectKey("Debug Options", "Trace Info Repeat", setting ? "1" : "0");
     }},
};

class OptionTable : public OptionEffects {};

TEST_P(OptionTable, EachSettingDoesWhatItSays)
{
    const OptionRow &row = GetParam();
    std::array<std::string, 2> seen;
    for (int setting = 0; setting < 2; ++setting) {
        // A key row's dialog is OK without a change: the project file holds what is in force.
        const std::size_t before = BoxesShown().size();
        SetOption(row, setting);
        if (row.keys)
            row.keys(*this, setting);
        if (HasFatalFailure())
            return;
        // What the dialogs said, then what the IDE shows.
        const std::string said = BoxesShown().substr(before);
        m_boxes.shown.clear();
        seen[setting] = (said.empty() ? "" : "dialog: " + said) + row.observe(*this, setting);
        const std::string shows = row.shows[setting];
        if (!shows.empty() && shows[0] == '!')
            EXPECT_EQ(seen[setting].find(shows.substr(1)), std::string::npos)
                << "setting " << setting << ":\n" << seen[setting];
        else
            EXPECT_NE(seen[setting].find(shows), std::string::npos)
                << "setting " << setting << ":\n" << seen[setting];
    }
    EXPECT_NE(seen[0], seen[1]) << seen[0];
}

INSTANTIATE_TEST_SUITE_P(Options, OptionTable, ::testing::ValuesIn(kRows),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
