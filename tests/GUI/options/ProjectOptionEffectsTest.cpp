// Every option of Project Options does what its caption says, seen as a user sees it: each row
// sets one field the way the user does (its page, and the Advanced Compiler Options dialog behind
// "&Advanced..."), presses OK, then uses the IDE on the board stand-in (F5, F9, F2, the watch and
// step commands) and reads what the IDE shows (the console, the boxes, the messages window, the
// Information window, the files beside the source, the trace window) or what the board was told
// (the kernel's answer to "Getting enabled options", the line's speed and stop bits, the link a
// frame came on). Both settings of a row are used in one session; what each shows is given, and
// the two must differ.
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

#include <Qsci/qsciscintilla.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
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
#include "debug/frmKXStdio.h"
#include "debug/frmKXTrace.h"
#include "debugger/TcTrace.h"
#include "driver/CC_STATS.h"
#include "link/DB_BP.h"
#include "link/DB_GO.h"
#include "link/TC.h"
#include "options/frmKXAdvCompilerOpt.h"
#include "options/frmKXEnvOptions.h"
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
// Prints the project's macro.
constexpr const char *kPrintsLevel = "main()\n"
                                     "{\n"
                                     "    printf(\"level %d\\nEND\\n\", KX_LEVEL);\n"
                                     "    for (;;) ;\n"
                                     "}\n";
// The program of the editor in front, and the project's default source.
constexpr const char *kEditorProgram = "main()\n{\n    printf(\"editor\\nEND\\n\");\n    for (;;) ;\n}\n";
constexpr const char *kDefaultProgram = "main()\n{\n    printf(\"default\\nEND\\n\");\n    for (;;) ;\n}\n";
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
};
void PrintTo(const OptionRow &row, std::ostream *out) { *out << row.name; }

class OptionEffects : public BoardSession, public ::testing::WithParamInterface<OptionRow> {
public:
    OptionEffects() : BoardSession(kComPort) {}

    void SetUp() override
    {
        BoardSession::SetUp();
        UseQuickPollsAndTimeOuts();
        set_options_shell(&m_shell);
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
    }
    void TearDown() override
    {
        if (frmTrace)
            delete frmTrace->Host();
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
        Settle();
        return BoxesShown() + Messages() + (Main().RunState() == 1 ? "loaded\n" : "not loaded\n");
    }
    // F5 and F9: the lines the program printed up to its END, or the box that stopped it.
    std::string Run(const char *program)
    {
        const std::string compiled = Compile(program);
        if (Main().RunState() != 1)
            return compiled;
        Press(Main().actRun);
        Until([this] { return Console().find("END") != std::string::npos || !m_boxes.shown.empty(); });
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
                if (frame.baud && std::find(speeds.begin(), speeds.end(), frame.baud) == speeds.end())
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
        const int fd = ::open(m_board->pty_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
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

    DrivenDialogs m_shell;
    TfrmEdit *m_editor = nullptr;
    std::unique_ptr<TKXProject> m_saved_project;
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
std::string run_macros(OptionEffects &t, int) { return t.Run(kMacros); }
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
};

class OptionTable : public OptionEffects {};

TEST_P(OptionTable, EachSettingDoesWhatItSays)
{
    const OptionRow &row = GetParam();
    std::array<std::string, 2> seen;
    for (int setting = 0; setting < 2; ++setting) {
        SetOption(row, setting);
        if (HasFatalFailure())
            return;
        m_boxes.shown.clear();
        seen[setting] = row.observe(*this, setting);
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
