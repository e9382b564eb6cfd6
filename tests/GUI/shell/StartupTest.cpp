// Start-up and close of the IDE: the command line, a new user's first run, a main window that
// cannot come up, the splash.
#include "GuiHarness.h"
#include "AnotherUser.h"
#include "HostDoubles.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMdiArea>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QScreen>
#include <QGuiApplication>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

#include <sys/stat.h>

#include "driver/CC_GO.h"
#include "debugger/DB_DA.h"
#include "linker/MAPFILE.h"
#include "driver/Temporaryglobals.h"
#include "settings/guiEnvironment.h"
#include "settings/guiProjects.h"
#include "shell/frmKXSplash.h"
#include "core/guiExceptions.h"
#include "settings/guiKXPreferences.h"
#include "ShownText.h"
#include "shell/guiHosts.h"
#include "shell/kxwStartup.h"

namespace {

namespace fs = std::filesystem;

struct ArgCase {
    const char *name;
    std::vector<std::string> args; // without the program
    std::vector<std::string> files; // made in the current folder first
    bool debug;
    std::string key;
    std::string project; // expected, relative to the current folder ("" none)
    std::string source;
};

const ArgCase kArgs[] = {
    {"DebugSecondIsNoSwitch", {"a.c", "/debug"}, {"a.c"}, false, "8.51\\", "", "a.c"},
    {"DashCValueAndSource", {"-c", "x", "a.c"}, {"a.c"}, false, "8.51x\\", "", "a.c"},
    {"DebugThenBareProject", {"/debug", "proj"}, {"proj.kxp"}, true, "8.51\\", "proj.kxp", ""},
    {"CapitalProjectExtension", {"P.KXP"}, {"P.KXP"}, false, "8.51\\", "P.KXP", ""},
    {"MissingFileIsNothing", {"gone.c"}, {}, false, "8.51\\", "", ""},
    {"SecondFileIgnored", {"a.c", "b.kxp"}, {"a.c", "b.kxp"}, false, "8.51\\", "", "a.c"},
    {"DebugAnyCase", {"/DEBUG", "a.c"}, {"a.c"}, true, "8.51\\", "", "a.c"},
    {"DashCNeedsTwoArguments", {"-c"}, {}, false, "8.51\\", "", ""},
    {"FolderIsNothing", {"src.c"}, {"src.c/"}, false, "8.51\\", "", ""},
    {"RelativeFolderStays", {"sub/m.c"}, {"sub/m.c"}, false, "8.51\\", "", "sub/m.c"},
};

class CommandLineArgs : public GuiTest, public ::testing::WithParamInterface<ArgCase> {};

TEST_P(CommandLineArgs, ClassifiesAsTheStartUpWould)
{
    const ArgCase &c = GetParam();
    for (const std::string &f : c.files) {
        if (f.back() == '/')
            fs::create_directories(Path(f));
        else
            Write(f, "x");
    }
    std::vector<std::string> args{"kxw"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.debug_switch, c.debug);
    EXPECT_FALSE(set_settings_version_key(line.c_value).has_value());
    EXPECT_EQ(SettingsVersionKey, c.key);
    if (line.has_file)
        ClassifyCommandLineFile(line.file);
    auto expected = [&](const std::string &rel) {
        if (rel.empty())
            return std::string();
        return rel.find('/') != std::string::npos ? rel : Path(rel);
    };
    EXPECT_EQ(gCmdLineProject, expected(c.project));
    EXPECT_EQ(gCmdLineSource, expected(c.source));
}

INSTANTIATE_TEST_SUITE_P(All, CommandLineArgs, ::testing::ValuesIn(kArgs),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(CommandLine, DebugMustBeTheWholeWord)
{
    const CommandLine line = ParseCommandLine({"kxw", "/debugging/p.kxp"});
    EXPECT_FALSE(line.debug_switch);
    ASSERT_TRUE(line.has_file);
    EXPECT_EQ(line.file, "/debugging/p.kxp");
}

class StartupFiles : public GuiTest {};

// A name far over the old 260-byte buffers is used whole.
TEST_F(StartupFiles, LongPathIsTakenWhole)
{
    std::string rel;
    for (int i = 0; i < 6; ++i)
        rel += std::string(60, char('a' + i)) + "/";
    rel += "main.c";
    const std::string path = Write(rel, "int x;");
    ASSERT_GT(path.size(), 260u);
    ClassifyCommandLineFile(path);
    EXPECT_EQ(gCmdLineSource, path);
}

// A file named on the command line that its user cannot read is reported as File > Open reports
// it, once, and the IDE comes up without it.
TEST_F(StartupFiles, AnUnreadableFileIsReportedAsFileOpenReportsIt)
{
    const std::string path = Write("locked.c", "int x;");
    fs::permissions(path, fs::perms::none);
    // The user may write the test's folder (the settings store lies in it).
    fs::permissions(m_dir, fs::perms::all);
    TfrmMainWindow *main = nullptr;
    {
        AnotherUser user;
        ASSERT_FALSE(std::ifstream(path)) << "the file must be unreadable for this user";
        main = StartIde({"kxw", path}, Path("kxw"));
        // The file is read once the window is up, as the first tick's first step; the rest of
        // that tick (the project, the compiler) is not this test's.
        main->FirstTimeOnly()->stop();
        main->OpenCommandLineSource();
    }
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->Editors().empty());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].text.find(path), std::string::npos) << m_boxes.shown[0].text;
    EXPECT_NE(m_boxes.shown[0].text.find("It cannot be read: Permission denied"),
              std::string::npos)
        << m_boxes.shown[0].text;
    main->close();
    FinishIde();
    EXPECT_EQ(Read(path), "int x;");
}

// A FIFO named on the command line (the project's extension completed) would block the start-up
// until something wrote to it: it is named in one box, and neither a project nor a source.
TEST_F(StartupFiles, AFifoIsNamedOnceAndNeitherOpenedNorWaitedFor)
{
    const std::string fifo = Path("pipe.kxp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ClassifyCommandLineFile(Path("pipe"));
    EXPECT_EQ(gCmdLineProject, "");
    EXPECT_EQ(gCmdLineSource, "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].text.find(fifo + " is not an ordinary file"), std::string::npos)
        << m_boxes.shown[0].text;
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

// A name on the command line that opens nothing is named in one box with the reason, and the
// IDE comes up without it: a folder, a missing file (the project's extension completed), a link
// to nothing, links in a loop.
struct RefusedNameCase {
    const char *name;
    std::function<void(const fs::path &dir)> prepare;
    const char *arg;
    const char *completed; // the name the box gives, in the folder
    std::string reason;    // "%s": the folder
};
void PrintTo(const RefusedNameCase &c, std::ostream *out) { *out << c.name; }

const RefusedNameCase kRefusedNames[] = {
    {"Folder", [](const fs::path &d) { fs::create_directory(d / "dir.kxp"); }, "dir.kxp",
     "dir.kxp", "It is a folder."},
    {"MissingSource", [](const fs::path &) {}, "gone.c", "gone.c", "It is missing."},
    {"MissingProjectCompleted", [](const fs::path &) {}, "gone", "gone.kxp", "It is missing."},
    {"DanglingLink", [](const fs::path &d) { fs::create_symlink(d / "nowhere.c", d / "l.c"); },
     "l.c", "l.c", "It is a link to \"%s/nowhere.c\", which is missing."},
    {"LoopingLinks",
     [](const fs::path &d) {
         fs::create_symlink(d / "b.c", d / "a.c");
         fs::create_symlink(d / "a.c", d / "b.c");
     },
     "a.c", "a.c", "It is a link that leads round in a loop."},
};

class RefusedName : public GuiTest, public ::testing::WithParamInterface<RefusedNameCase> {};

TEST_P(RefusedName, IsNamedWithTheReasonAndNothingOpens)
{
    const RefusedNameCase &c = GetParam();
    c.prepare(m_dir);
    gCmdLineProject.clear();
    gCmdLineSource.clear();
    ClassifyCommandLineFile(c.arg);
    EXPECT_EQ(gCmdLineProject, "");
    EXPECT_EQ(gCmdLineSource, "");
    char reason[1024];
    std::snprintf(reason, sizeof reason, c.reason.c_str(), m_dir.c_str());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, cannot_open_text(Path(c.completed), reason));
    EXPECT_EQ(m_boxes.shown[0].flags & kMbIconError, unsigned(kMbIconError));
}

INSTANTIATE_TEST_SUITE_P(All, RefusedName, ::testing::ValuesIn(kRefusedNames),
                         [](const auto &i) { return std::string(i.param.name); });

class Startup : public GuiTest {};

// As a new user: nothing stored yet. The main window comes up; closing it writes the settings
// once and the project once.
TEST_F(Startup, NewUserOpensTheMainWindowAndClosingWritesTheSettingsOnce)
{
    ASSERT_TRUE(fs::is_empty(test_config_home()) || fs::exists(test_config_home()));
    TfrmMainWindow *main = StartIde({"kxw"}, Path("bin/kxw"));
    ASSERT_EQ(main, frmMainWindow);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), "Korvex");
    EXPECT_EQ(main->Tag(), 1);
    EXPECT_EQ(gMainWindowInterface, main->Adapter());
    {
        // The disassembly names a code address by the function a compile recorded there.
        gAddressNameMap[0x2345] = AddressName{0x2345, "recorded_fn"};
        uint16_t length = 0;
        std::string text;
        disassembleOne(0, std::vector<uint8_t>{0xCD, 0x45, 0x23}, length, text);
        gAddressNameMap.erase(0x2345);
        EXPECT_EQ(text, "call   recorded_fn");
    }
    EXPECT_EQ(SettingsVersionKey, "8.51\\");
    EXPECT_EQ(program_directory(), Path("bin") + "/");
    EXPECT_EQ(m_store.loads, 1);
    EXPECT_EQ(m_store.source_extensions, "c;lib;h;hh");
    EXPECT_TRUE(main->FirstTimeOnly()->isActive());
    QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
    EXPECT_TRUE(main->isVisible()); // a good start leaves it open

    main->close();
    EXPECT_FALSE(main->isVisible());
    main->close(); // a second close request writes nothing again
    EXPECT_EQ(m_store.saves, 1);
    EXPECT_EQ(m_store.project_saves, 1);
    EXPECT_EQ(main->Tag(), 0);
    FinishIde();
    EXPECT_EQ(frmMainWindow, nullptr);
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(Startup, ClosingStoresTheWindowPlacement)
{
    IdePreferences().window_state = TWindowState::Normal;
    IdePreferences().left = 40;
    IdePreferences().top = 30;
    IdePreferences().width = 700;
    IdePreferences().height = 500;
    TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
    EXPECT_FALSE(main->isMaximized());
    main->resize(640, 480);
    main->close();
    EXPECT_EQ(IdePreferences().width, 640);
    EXPECT_EQ(IdePreferences().height, 480);
    EXPECT_EQ(IdePreferences().window_state, TWindowState::Normal);
}

// On the program's own store: the settings written when the IDE closes bring the next start's
// window back where it was left.
TEST_F(Startup, RealSettingsStoreKeepsThePlacementBetweenRuns)
{
    set_ide_store(nullptr);
    const std::string registry = Path("config/korvex/registry.kxreg");
    set_settings_registry_path(registry);
    TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
    main->setWindowState(Qt::WindowNoState);
    main->setGeometry(50, 60, 640, 480);
    main->close();
    FinishIde();
    EXPECT_TRUE(fs::exists(registry));
    EXPECT_TRUE(m_boxes.shown.empty());

    reset_preferences_to_defaults();
    EXPECT_EQ(IdePreferences().window_state, TWindowState::Maximized);
    main = StartIde({"kxw"}, Path("kxw"));
    EXPECT_EQ(IdePreferences().window_state, TWindowState::Normal);
    EXPECT_EQ(IdePreferences().width, 640);
    EXPECT_EQ(main->geometry().size(), QSize(640, 480));
    FinishIde();
    set_settings_registry_path("");
}

// A settings store the IDE cannot read or write, through the real start-up and close: the user
// hears of it once, in the main window's box (a store that can neither be read nor set aside, a
// FIFO, a folder, a link to a device, is said there not to be saved, and the close's failed
// save, which writes the toolbars first, says nothing of a toolbar the user never touched), the
// session runs on the defaults, and the file is left as it was (a damaged one is kept aside
// whole).
struct BadStoreCase {
    const char *name;
    std::function<void(const std::string &file)> make;
    std::size_t at_start, at_exit;  // boxes up to the main window's show, and in all at the end
    const char *kept_as;            // where the bytes stay ("": the store's own path)
    bool neither_read_nor_saved = false;  // said so at the start, and only there
};

const BadStoreCase kBadStores[] = {
    {"fifo", [](const std::string &f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, 1, 1, "",
     true},
    {"folder", [](const std::string &f) { fs::create_directories(f + "/x"); }, 1, 1, "", true},
    {"link_to_dev_zero", [](const std::string &f) { fs::create_symlink("/dev/zero", f); }, 1, 1,
     "", true},
    {"empty_file", [](const std::string &f) { std::ofstream(f, std::ios::binary); }, 1, 1,
     ".damaged"},
    {"truncated_in_a_value",
     [](const std::string &f) {
         std::ofstream(f, std::ios::binary) << "KXREG 1\nK \"Software\"\nS \"Na";
     },
     1, 1, ".damaged"},
    {"read_only_folder",
     [](const std::string &f) {
         std::ofstream(f, std::ios::binary) << "KXREG 1\nEND\n";
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read |
                                fs::perms::others_read);
         fs::permissions(fs::path(f).parent_path(), fs::perms::owner_read |
                                                        fs::perms::owner_exec |
                                                        fs::perms::others_read |
                                                        fs::perms::others_exec);
     },
     1, 1, ""},
};

class BadSettingsStore : public GuiTest, public ::testing::WithParamInterface<BadStoreCase> {};

TEST_P(BadSettingsStore, IsReportedOnceAtStartAndOnceAtAFailedSave)
{
    const BadStoreCase &c = GetParam();
    set_ide_store(nullptr);
    // Everything but the store may be written by the user the IDE runs as.
    fs::permissions(m_dir, fs::perms::all);
    fs::create_directories(Path("xdg"));
    fs::permissions(Path("xdg"), fs::perms::all);
    const std::string saved_xdg = test_config_home();
    setenv("XDG_CONFIG_HOME", Path("xdg").c_str(), 1);
    fs::create_directories(Path("config"));
    fs::permissions(Path("config"), fs::perms::all);
    const std::string registry = Path("config/registry.kxreg");
    c.make(registry);
    const auto bytes_of = [](const std::string &file) {
        std::error_code ec;
        return fs::is_regular_file(file, ec) ? std::optional<std::string>(
                                                   std::string(std::istreambuf_iterator<char>(
                                                                   std::ifstream(file).rdbuf()),
                                                               {}))
                                             : std::nullopt;
    };
    const std::optional<std::string> before = bytes_of(registry);
    const fs::file_type type_before = fs::symlink_status(registry).type();
    set_settings_registry_path(registry);
    std::size_t at_start = 0;
    {
        AnotherUser user;
        TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
        EXPECT_TRUE(m_boxes.shown.empty()) << "said before the main window was on the screen";
        // The start-up's box is the main window's, said by its first-show work.
        QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
        at_start = m_boxes.shown.size();
        EXPECT_TRUE(main->isVisible()) << "the session goes on";
        main->close();
        FinishIde();
    }
    setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
    fs::permissions(Path("config"), fs::perms::owner_all);
    std::string shown;
    for (const ScriptedBoxes::Shown &box : m_boxes.shown)
        shown += "[" + box.text + "] ";
    EXPECT_EQ(at_start, c.at_start) << shown;
    EXPECT_EQ(m_boxes.shown.size(), c.at_exit) << shown;
    for (const ScriptedBoxes::Shown &box : m_boxes.shown)
        EXPECT_NE(box.text.find(registry), std::string::npos) << box.text;
    if (c.neither_read_nor_saved && !m_boxes.shown.empty()) {
        EXPECT_NE(m_boxes.shown[0].text.find("start from their defaults and are not saved."),
                  std::string::npos)
            << shown;
    }
    const std::string kept = registry + c.kept_as;
    if (std::string(c.kept_as).empty()) {
        EXPECT_EQ(fs::symlink_status(registry).type(), type_before);
    }
    EXPECT_EQ(bytes_of(kept), before) << kept;
    set_settings_registry_path("");
}

INSTANTIATE_TEST_SUITE_P(All, BadSettingsStore, ::testing::ValuesIn(kBadStores),
                         [](const auto &i) { return std::string(i.param.name); });

// A settings folder the user may not write, the projects in it too: the run says each file it
// could not save once, not once per writer nor again at the close.
TEST_F(Startup, AReadOnlySettingsFolderIsSaidOnceAtExit)
{
    set_ide_store(nullptr);
    fs::permissions(m_dir, fs::perms::all);
    fs::create_directories(Path("xdg/korvex"));
    fs::permissions(Path("xdg"), fs::perms::all);
    fs::permissions(Path("xdg/korvex"), fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
    const std::string saved_xdg = test_config_home();
    setenv("XDG_CONFIG_HOME", Path("xdg").c_str(), 1);
    set_settings_registry_path(Path("xdg/korvex/registry.kxreg"));
    std::size_t at_start = 0;
    {
        AnotherUser user;
        TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
        QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
        at_start = m_boxes.shown.size();
        main->close();
        FinishIde();
    }
    setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
    fs::permissions(Path("xdg/korvex"), fs::perms::owner_all);
    set_settings_registry_path("");
    std::string shown;
    int project = 0, settings = 0;
    int settings_at_exit = 0;
    for (std::size_t i = 0; i < m_boxes.shown.size(); ++i) {
        const std::string &text = m_boxes.shown[i].text;
        shown += "[" + text + "] ";
        const bool settings_box = text.rfind("The settings could not be saved", 0) == 0;
        settings += settings_box ? 1 : 0;
        if (i < at_start)
            continue;
        project += text.rfind("Project changes could not be saved", 0) == 0 ? 1 : 0;
        settings_at_exit += settings_box ? 1 : 0;
    }
    EXPECT_EQ(project, 1) << shown;
    EXPECT_EQ(settings, 1) << shown;
    EXPECT_LE(settings_at_exit, 1) << shown;
}

// The settings folder's name holds a file of the user's: none of the IDE's settings can be kept
// there. The user hears of it once, at the start, with the folder's name; the session runs on
// the defaults, no writer says it again at the close, and the file keeps every byte.
TEST_F(Startup, ASettingsFolderThatIsAFileIsSaidOnce)
{
    set_ide_store(nullptr);
    fs::create_directories(Path("xdg"));
    const std::string folder = Write("xdg/korvex", "the user's file\n");
    const std::string saved_xdg = test_config_home();
    setenv("XDG_CONFIG_HOME", Path("xdg").c_str(), 1);
    set_settings_registry_path(folder + "/registry.kxreg");
    std::size_t at_start = 0;
    {
        TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
        QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
        at_start = m_boxes.shown.size();
        EXPECT_TRUE(main->isVisible()) << "the session goes on";
        main->close();
        FinishIde();
    }
    setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
    set_settings_registry_path("");
    std::string shown;
    for (const ScriptedBoxes::Shown &box : m_boxes.shown)
        shown += "[" + box.text + "] ";
    EXPECT_EQ(at_start, 1u) << shown;
    ASSERT_EQ(m_boxes.shown.size(), 1u) << shown;
    EXPECT_NE(m_boxes.shown[0].text.find(folder), std::string::npos) << shown;
    EXPECT_EQ(Read(folder), "the user's file\n");
}

// The same, with the IDE's own boxes answered as a user answers them, by Return or by Escape,
// and once with a second request to close while the first box is up (Alt+F4 again, the window
// manager's close): one box for the project, one for the settings, however they are answered.
struct ExitAnswerCase {
    const char *name;
    Qt::Key key;
    bool close_again;
};
const ExitAnswerCase kExitAnswers[] = {
    {"return", Qt::Key_Return, false},
    {"escape", Qt::Key_Escape, false},
    {"return_and_closed_again", Qt::Key_Return, true},
    {"escape_and_closed_again", Qt::Key_Escape, true},
};
class ExitAnswer : public Startup, public ::testing::WithParamInterface<ExitAnswerCase> {};

TEST_P(ExitAnswer, EachFailedSaveIsOneBoxHoweverItIsAnswered)
{
    const ExitAnswerCase &c = GetParam();
    set_ide_store(nullptr);
    fs::permissions(m_dir, fs::perms::all);
    fs::create_directories(Path("xdg/korvex"));
    fs::permissions(Path("xdg"), fs::perms::all);
    fs::permissions(Path("xdg/korvex"), fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
    const std::string saved_xdg = test_config_home();
    setenv("XDG_CONFIG_HOME", Path("xdg").c_str(), 1);
    set_settings_registry_path(Path("xdg/korvex/registry.kxreg"));
    std::vector<std::string> at_exit;
    {
        AnotherUser user;
        TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
        QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
        // From here the boxes are real ones, answered by the key as they come up.
        TQtMessageBoxHost qt_boxes;
        set_message_box_host(&qt_boxes);
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            at_exit.push_back(box->text().toStdString());
            if (c.close_again && at_exit.size() == 1)
                main->close();
            QTest::keyClick(box, c.key);
        });
        answer.start();
        main->close();
        answer.stop();
        FinishIde();
        set_message_box_host(&m_boxes);
    }
    setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
    fs::permissions(Path("xdg/korvex"), fs::perms::owner_all);
    set_settings_registry_path("");
    std::string shown;
    int project = 0, settings = 0;
    for (const std::string &text : at_exit) {
        shown += "[" + text + "] ";
        project += text.rfind("Project changes could not be saved", 0) == 0 ? 1 : 0;
        settings += text.rfind("The settings could not be saved", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(project, 1) << shown;
    EXPECT_LE(settings, 1) << shown;
    EXPECT_EQ(at_exit.size(), std::size_t(project + settings)) << shown;
}

INSTANTIATE_TEST_SUITE_P(All, ExitAnswer, ::testing::ValuesIn(kExitAnswers),
                         [](const auto &i) { return std::string(i.param.name); });

// The source named on the command line opens once the main window is up.
TEST_F(Startup, CommandLineSourceOpensInAnEditor)
{
    Write("a.c", "int a;\n");
    TfrmMainWindow *main = StartIde({"kxw", "a.c"}, Path("kxw"));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->Editors().empty()) << "the window first, then the file";
    QTRY_COMPARE_WITH_TIMEOUT(main->Editors().size(), std::size_t(1), 60000);
    EXPECT_EQ(main->Editors()[0]->FileName(), Path("a.c"));
    EXPECT_EQ(main->Editors()[0]->Text(), "int a;\n");
}

// The project reopens its editors after the command line's source has opened: the source the
// user named is still the one in front.
TEST_F(Startup, TheCommandLineSourceIsInFrontOfTheEditorsTheProjectReopens)
{
    const auto open_file = [](int k, const std::string &path) {
        const std::string s = numbered_section("OpenFile", k);
        return "[" + s + "]\r\n" + s + " Path=" + path + "\r\n" + s + " X=" +
               std::to_string(10 * k) + "\r\n" + s + " Y=" + std::to_string(5 * k) + "\r\n" +
               s + " W=300\r\n" + s + " H=200\r\n" + s + " Top Col=0\r\n" + s +
               " Cursor Row=0\r\n";
    };
    Write("named.c", "int named;\n");
    const std::string one = Write("one.c", "int one;\n");
    const std::string two = Write("two.c", "int two;\n");
    IdePreferences().project = Write("p.kxp", "[Open Files]\r\nNumber Open=2\r\n" +
                                                  open_file(1, one) + open_file(2, two));
    TfrmMainWindow *main = StartIde({"kxw", "named.c"}, Path("kxw"));
    QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
    Settle();
    ASSERT_EQ(main->Editors().size(), 3u) << "the project's two and the named one";
    ASSERT_NE(main->ActiveEditorWindow(), nullptr);
    EXPECT_EQ(main->ActiveEditorWindow()->FileName(), Path("named.c"));
    EXPECT_EQ(main->Workspace()->activeSubWindow(), main->ActiveEditorWindow());
}

// Opening the command line's source that throws: one box, and the IDE comes up without it.
TEST_F(Startup, AThrowingCommandLineOpenIsOneBoxAndTheIdeComesUp)
{
    Write("a.c", "x");
    m_store.fail = [](const std::string &call) {
        if (call == "MruFindFile")
            throw xInternal(KX_HERE);
    };
    TfrmMainWindow *main = StartIde({"kxw", "a.c"}, Path("kxw"));
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes.shown.size(), std::size_t(1), 60000);
    m_store.fail = nullptr;
    EXPECT_NE(m_boxes.shown[0].text.find("Internal error."), std::string::npos)
        << m_boxes.shown[0].text;
    EXPECT_TRUE(gStartupErrorText.empty());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->Editors().empty());
    main->close();
    FinishIde();
}

// A source of many megabytes is loaded by pieces over the window that is already up, the status
// box counting up to 100%, and the editor holds all of it.
TEST_F(Startup, ALargeSourceLoadsOverTheWindowWithItsProgress)
{
    std::string text;
    const std::string line = "int value = 12345; /* a line of a large source file */\n";
    while (text.size() < (9u << 20))
        text += line;
    Write("big.c", text);
    std::vector<std::string> steps;
    bool window_up_at_first_step = false;
    TfrmMainWindow *seen = StartIde({"kxw", "big.c"}, Path("kxw"));
    // The window's own status box, recorded (the file is read from the event loop on).
    gDialogControl.SetBoxFactory([&] {
        auto box = std::make_unique<HeadlessStatusBox>();
        box->on_message = [&](HeadlessStatusBox &b) {
            if (b.message_text.find("big.c") == std::string::npos)
                return;
            if (steps.empty())
                window_up_at_first_step = seen->isVisible();
            if (steps.empty() || steps.back() != b.message_text)
                steps.push_back(b.message_text);
        };
        return box;
    });
    QTRY_COMPARE_WITH_TIMEOUT(seen->Editors().size(), std::size_t(1), 120000);
    gDialogControl.SetBoxFactory(nullptr);
    EXPECT_TRUE(window_up_at_first_step);
    ASSERT_GE(steps.size(), 2u) << "by pieces";
    EXPECT_NE(steps.back().find("big.c: 100%"), std::string::npos) << steps.back();
    EXPECT_EQ(seen->Editors()[0]->Text(), text);
    seen->close();
    FinishIde();
}

// ---- a store whose values are damaged ----------------------------------------------------------

// The store a first session leaves, with every text value and every number replaced (as the
// file writes them; an empty replacement leaves those values as they are).
void damage_store(const std::string &file, const std::string &text, const std::string &number)
{
    std::ifstream in(file, std::ios::binary);
    std::string line, out;
    while (std::getline(in, line)) {
        // S "name" "text" and I "name" 123: the value follows the name's closing quote.
        const bool text_value = !text.empty() && line.rfind("S \"", 0) == 0;
        const bool number_value = !number.empty() && line.rfind("I \"", 0) == 0;
        if (text_value || number_value) {
            std::size_t end_of_name = 3;
            while (line[end_of_name] != '"')
                end_of_name += line[end_of_name] == '\\' ? 2 : 1;
            line = line.substr(0, end_of_name + 1) + " " + (text_value ? text : number);
        }
        out += line + "\n";
    }
    in.close();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << out;
}

struct DamagedStoreCase {
    const char *name;
    const char *text;   // every text value, as written in the file
    const char *number; // every number
};
void PrintTo(const DamagedStoreCase &c, std::ostream *os) { *os << c.name; }

const DamagedStoreCase kDamagedStores[] = {
    {"texts_garbled", "\"\\x01\\x7Fgarbled\\x02 #%&\"", nullptr},
    {"numbers_at_the_lowest", nullptr, "-2147483648"},
    {"numbers_at_the_highest", nullptr, "2147483647"},
    {"both", "\"\\x01\\x7Fgarbled\\x02 #%&\"", "-2147483648"},
};

class DamagedStore : public Startup, public ::testing::WithParamInterface<DamagedStoreCase> {};

// At most one box, the main window's, naming the store; every toolbar docked in the window
// or floating wholly on the screen, no two floating at one place; the project opened is one
// the program names, and the files beside the store are only the store's own.
TEST_P(DamagedStore, IsOneBoxAndTheWindowComesUpOnTheScreen)
{
    const DamagedStoreCase &c = GetParam();
    set_ide_store(nullptr);
    const std::string registry = Path("config/korvex/registry.kxreg");
    set_settings_registry_path(registry);
    {
        TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
        QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
        // One toolbar floats, so that the store holds a floating one too.
        for (QToolBar *bar : main->findChildren<QToolBar *>())
            if (bar->objectName() == "tbEdit") {
                bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
                bar->move(200, 150);
                bar->show();
            }
        main->close();
        FinishIde();
    }
    ASSERT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
    damage_store(registry, c.text ? c.text : "", c.number ? c.number : "");
    std::string damaged;
    {
        std::ifstream in(registry, std::ios::binary);
        damaged.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto project_files = [] {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto &e : fs::directory_iterator(project_folder(), ec))
            names.insert(e.path().filename().string());
        return names;
    };
    const std::set<std::string> files_before = project_files();

    reset_preferences_to_defaults();
    TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
    const std::size_t at_start = m_boxes.shown.size();
    QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
    std::string shown;
    for (const ScriptedBoxes::Shown &box : m_boxes.shown)
        shown += "[" + box.text + "] ";
    EXPECT_LE(m_boxes.shown.size(), 1u) << shown;
    EXPECT_EQ(at_start, 0u) << "said before the main window was on the screen: " << shown;
    for (const ScriptedBoxes::Shown &box : m_boxes.shown)
        EXPECT_NE(box.text.find(registry), std::string::npos) << box.text;

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::set<std::pair<int, int>> floating_at;
    for (QToolBar *bar : main->findChildren<QToolBar *>()) {
        if (!bar->isWindow() || bar->isHidden())
            continue;
        EXPECT_TRUE(screen.contains(bar->frameGeometry())) << bar->objectName().toStdString();
        EXPECT_TRUE(floating_at.insert({bar->x(), bar->y()}).second)
            << bar->objectName().toStdString() << " floats on another toolbar";
    }
    ASSERT_TRUE(gProject);
    EXPECT_EQ(gProject->FileName(), (fs::path(project_folder()) / "Default.kxp").string());
    std::set<std::string> files_after = project_files();
    for (const std::string &name : files_after)
        EXPECT_TRUE(files_before.count(name) || name.find("registry.kxreg") == 0) << name;
    // The store is as it was until the session saves its own values.
    std::string now;
    {
        std::ifstream in(registry, std::ios::binary);
        now.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(now, damaged);
    main->close();
    FinishIde();
    set_settings_registry_path("");
}

INSTANTIATE_TEST_SUITE_P(All, DamagedStore, ::testing::ValuesIn(kDamagedStores),
                         [](const auto &i) { return std::string(i.param.name); });

// A stored project name where something other than a project file stands: refused in one box
// naming it, never opened, and the project named by the program is opened instead.
struct StoredProjectCase {
    const char *name;
    const char *value; // "DefaultProject" or "Project"
    std::function<std::string(const std::string &dir)> make;
    // A link at the name: the start-up refuses it as it refuses the same name on the command
    // line, in its own words.
    bool link = false;
};
void PrintTo(const StoredProjectCase &c, std::ostream *os) { *os << c.name; }

const StoredProjectCase kStoredProjects[] = {
    {"default_dev_zero", "DefaultProject", [](const std::string &) { return std::string("/dev/zero"); }},
    {"default_folder", "DefaultProject",
     [](const std::string &d) {
         fs::create_directories(d + "/a.kxp");
         return d + "/a.kxp";
     }},
    {"default_fifo", "DefaultProject",
     [](const std::string &d) {
         EXPECT_EQ(::mkfifo((d + "/f.kxp").c_str(), 0600), 0);
         return d + "/f.kxp";
     }},
    {"last_dev_zero", "Project", [](const std::string &) { return std::string("/dev/zero"); }},
    {"last_folder", "Project",
     [](const std::string &d) {
         fs::create_directories(d + "/a.kxp");
         return d + "/a.kxp";
     }},
    {"last_fifo", "Project",
     [](const std::string &d) {
         EXPECT_EQ(::mkfifo((d + "/f.kxp").c_str(), 0600), 0);
         return d + "/f.kxp";
     }},
    {"last_link_to_dev_zero", "Project",
     [](const std::string &d) {
         fs::create_symlink("/dev/zero", d + "/zero.kxp");
         return d + "/zero.kxp";
     },
     true},
    {"last_link_to_a_fifo", "Project",
     [](const std::string &d) {
         EXPECT_EQ(::mkfifo((d + "/f").c_str(), 0600), 0);
         fs::create_symlink(d + "/f", d + "/f.kxp");
         return d + "/f.kxp";
     },
     true},
    {"last_link_to_a_folder", "Project",
     [](const std::string &d) {
         fs::create_directories(d + "/a");
         fs::create_symlink(d + "/a", d + "/a.kxp");
         return d + "/a.kxp";
     },
     true},
};

class StoredProject : public Startup, public ::testing::WithParamInterface<StoredProjectCase> {};

TEST_P(StoredProject, ThatIsNoOrdinaryFileIsRefusedOnce)
{
    const StoredProjectCase &c = GetParam();
    set_ide_store(nullptr);
    const std::string registry = Path("config/korvex/registry.kxreg");
    set_settings_registry_path(registry);
    fs::create_directories(Path("odd"));
    const std::string target = c.make(Path("odd"));
    const auto type_before = fs::symlink_status(target).type();
    // The value goes under the key the start-up reads: the version key a plain "kxw" sets,
    // whatever an earlier start-up in this process left.
    ASSERT_FALSE(set_settings_version_key("").has_value());
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(kSectionCompiler), true));
        ASSERT_TRUE(reg.write_string(c.value, target));
        reg.close_key();
        ASSERT_TRUE(reg.save());
    }
    TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
    QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
    std::string shown;
    for (const ScriptedBoxes::Shown &box : m_boxes.shown)
        shown += "[" + box.text + "] ";
    ASSERT_EQ(m_boxes.shown.size(), 1u) << shown;
    if (c.link) {
        EXPECT_EQ(m_boxes.shown[0].text.rfind("The project file " + target + " cannot be read (it is ", 0),
                  0u)
            << shown;
    } else {
        // A long name is shown with its middle left out, its end (the file's own name) kept.
        EXPECT_NE(m_boxes.shown[0].text.find(shown_value(target)), std::string::npos) << shown;
        EXPECT_NE(m_boxes.shown[0].text.find(c.value), std::string::npos) << shown;
    }
    ASSERT_TRUE(gProject);
    EXPECT_EQ(gProject->FileName(), (fs::path(project_folder()) / "Default.kxp").string());
    EXPECT_EQ(fs::symlink_status(target).type(), type_before) << "left as it was";
    main->close();
    FinishIde();
    EXPECT_EQ(m_boxes.shown.size(), 1u) << "not said again at the close";
    set_settings_registry_path("");
}

INSTANTIATE_TEST_SUITE_P(All, StoredProject, ::testing::ValuesIn(kStoredProjects),
                         [](const auto &i) { return std::string(i.param.name); });

// The splash reads "Loading..." and, while it exists, status texts land on its line.
TEST_F(Startup, SplashShowsLoadingThenTheStatusTexts)
{
    TfrmSplash splash;
    splash.SetText("Loading...");
    splash.show();
    EXPECT_EQ(splash.lblSplash->text(), "Loading...");
    set_splash_host(&splash);
    gDialogControl.SetSplashMode(true);
    gDialogControl.ShowStatusBox(true, "Compiling", "");
    EXPECT_EQ(gDialogControl.Box(), nullptr); // no status box while the splash is up
    gDialogControl.SetStatusBoxText("Reading kxw.cfg");
    EXPECT_EQ(splash.lblSplash->text(), " Reading kxw.cfg");
    splash.StepIt();
    EXPECT_EQ(splash.pbSplash->value(), 33);
    gDialogControl.SetSplashMode(false);
    set_splash_host(nullptr);
}

TEST_F(Startup, SplashIsGoneAndSplashModeOffOnceStarted)
{
    IdePreferences().show_splash_screen = true;
    StartIde({"kxw"}, Path("kxw"));
    EXPECT_EQ(frmSplash, nullptr);
    EXPECT_FALSE(gDialogControl.SplashMode());
    EXPECT_FALSE(splash_host().IsVisible());
}

} // namespace
