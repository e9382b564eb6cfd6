// The Advanced Compiler Options dialog: opened from the Compiler page, its file checks against
// the program directory, what OK stores and hands to the compiler, and what Cancel leaves.
#include "OptionsDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "options/frmKXAdvCompilerOpt.h"
#include "settings/guiProjects.h"
#include "options/frmKXEnvOptions.h"
#include "settings/guiEnvironment.h"

namespace {

// Holds the dialog under test. SetUp points the program directory at a folder below the current
// one before any dialog is built.
class AdvancedOptions : public OptionsTest {
protected:
    std::unique_ptr<TfrmAdvCompilerOpt> dialog;

    // The program directory is a folder of its own below the current one, so that a name found
    // only in the current folder is told apart.
    void SetUp() override
    {
        OptionsTest::SetUp();
        std::filesystem::create_directories(Path("prog"));
        // The trailing slash matters because the expected compiler paths below are built as
        // Path("prog") + "/" plus a file name.
        set_program_directory(Path("prog") + "/");
    }
    TfrmAdvCompilerOpt &Open()
    {
        // Built with no parent and shown. The journal is then cleared, so later expectations see
        // only what happens after the dialog is up.
        dialog = std::make_unique<TfrmAdvCompilerOpt>(nullptr);
        dialog->show();
        journal.clear();
        return *dialog;
    }
};

// Each pass opens the Environment Options, picks a compile mode, and clicks Advanced. The shell's
// modal hook reads the Include BIOS box while the advanced dialog is up. Compiling to the target
// shows the box checked and disabled even though the stored value is false.
TEST_F(AdvancedOptions, CompilingToTheTargetForcesTheBios)
{
    struct Case {
        const char *name;
        // A pointer to member naming which radio button on the options dialog selects the mode.
        QRadioButton *TfrmEnvOptions::*mode;
        bool include_bios;  // stored
        bool checked, enabled;
    };
    const Case cases[] = {
        {"ToTarget", &TfrmEnvOptions::rdbCompileToTarget, false, true, false},
        {"ToFile", &TfrmEnvOptions::rdbCompileToFile, false, false, true},
        {"ToFileUsingTarget", &TfrmEnvOptions::rdbCompileToFileUseTarget, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IdePreferences().include_bios = c.include_bios;
        TfrmEnvOptions options(nullptr, &gBoardParameters);
        options.show();
        (options.*c.mode)->setChecked(true);
        bool checked = false, enabled = false;
        // Runs in place of the modal loop and captures by reference, so the values are read before
        // the advanced dialog goes away.
        shell.modal = [&](QDialog &shown) {
            auto &advanced = dynamic_cast<TfrmAdvCompilerOpt &>(shown);
            checked = advanced.chkIncludeBIOS->isChecked();
            enabled = advanced.chkIncludeBIOS->isEnabled();
        };
        options.btnAdvanced->click();
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(enabled, c.enabled);
        // Cancel closes the options dialog so the next pass starts from a fresh one.
        options.btnCancel->click();
    }
}

TEST_F(AdvancedOptions, TheSourceListHoldsEachFileOnceSorted)
{
    IdePreferences().default_source_file = "/w/main.c";
    // util.c appears twice and the names are unsorted. The combo must list each name once, sorted,
    // with the stored default source selected.
    shell.open_files = {"/w/util.c", "/w/alpha.c", "/w/util.c", "/w/main.c"};
    TfrmAdvCompilerOpt &d = Open();
    QStringList items;
    for (int i = 0; i < d.cboDefaultSource->count(); ++i)
        items << d.cboDefaultSource->itemText(i);
    EXPECT_EQ(items, (QStringList{"/w/alpha.c", "/w/main.c", "/w/util.c"}));
    EXPECT_EQ(d.cboDefaultSource->currentText(), "/w/main.c");
}

// Opening with nothing checked leaves the BIOS path disabled and read-only. Checking a Use box
// enables its path and browse button. The library button stays disabled because its own box is
// never checked here.
TEST_F(AdvancedOptions, UseBoxesEnableTheirPathsAndButtons)
{
    TfrmAdvCompilerOpt &d = Open();
    EXPECT_FALSE(d.edtUserBIOSPath->isEnabled());
    EXPECT_TRUE(d.edtUserBIOSPath->isReadOnly());
    EXPECT_FALSE(d.btnUserBIOS->isEnabled());
    d.chkUseUserBIOS->setChecked(true);
    EXPECT_TRUE(d.edtUserBIOSPath->isEnabled());
    EXPECT_FALSE(d.edtUserBIOSPath->isReadOnly());
    EXPECT_TRUE(d.btnUserBIOS->isEnabled());
    d.chkDefaultSource->setChecked(true);
    EXPECT_TRUE(d.cboDefaultSource->isEnabled());
    EXPECT_TRUE(d.btnDefaultSource->isEnabled());
    EXPECT_FALSE(d.btnUserLib->isEnabled());
}

// `refusal` is the one message box text expected on OK, or nullptr when OK is accepted. `focus` is
// the object name of the widget that must hold focus after a refusal.
struct FileCheck {
    const char *name;
    bool use_bios;
    const char *bios;
    bool use_lib;
    const char *lib;
    const char *refusal;  // nullptr: accepted
    const char *focus;
};
// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const FileCheck &c, std::ostream *out) { *out << c.name; }
// When both files are missing, only the BIOS message appears, so the BIOS is checked first. Paths
// whose Use box is unchecked are not checked at all.
const FileCheck kFileChecks[] = {
    {"EmptyBios", true, "", false, "", "Error: Invalid User BIOS filename", "edtUserBIOSPath"},
    {"EmptyLib", false, "", true, "", "Error: Invalid Library Directory filename",
     "edtUserLibPath"},
    // The current folder is not the program directory: a file only there is no file.
    {"BiosOnlyInTheCurrentFolder", true, "here.c", false, "",
     "Error: Invalid User BIOS filename", "edtUserBIOSPath"},
    {"BiosFirstThenLib", true, "none.c", true, "none.dir", "Error: Invalid User BIOS filename",
     "edtUserBIOSPath"},
    {"RelativeInTheProgramDirectory", true, "mybios.c", true, "sub/my.dir", nullptr, nullptr},
    {"UnusedPathsAreNotChecked", false, "none.c", false, "none.dir", nullptr, nullptr},
};
class AdvancedFileCheck : public AdvancedOptions,
                          public ::testing::WithParamInterface<FileCheck> {};

TEST_P(AdvancedFileCheck, LooksInTheProgramDirectory)
{
    const FileCheck &c = GetParam();
    // here.c exists only in the current folder. The accepted files exist only under prog, one of
    // them in a subfolder.
    Write("here.c", "");
    Write("prog/mybios.c", "");
    Write("prog/sub/my.dir", "");
    // Recorded to confirm that checking relative names against the program directory does not
    // change the current folder.
    const std::filesystem::path cwd = std::filesystem::current_path();
    TfrmAdvCompilerOpt &d = Open();
    d.chkUseUserBIOS->setChecked(c.use_bios);
    d.edtUserBIOSPath->setText(c.bios);
    d.chkUseUserLib->setChecked(c.use_lib);
    d.edtUserLibPath->setText(c.lib);
    d.btnOK->click();
    EXPECT_EQ(std::filesystem::current_path(), cwd) << "the current folder stays where it was";
    // A refusal shows exactly one box, keeps the dialog open, moves focus to the offending path,
    // and hands nothing on, so the journal stays empty.
    if (c.refusal) {
        EXPECT_EQ(TakeBoxes(), Journal{c.refusal});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.findChild<QWidget *>(c.focus));
        EXPECT_TRUE(journal.empty());
        return;
    }
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(d.isVisible());
}
INSTANTIATE_TEST_SUITE_P(All, AdvancedFileCheck, ::testing::ValuesIn(kFileChecks),
                         [](const auto &i) { return std::string(i.param.name); });

// The preferences keep the names exactly as typed, relative or not. The compiler is given the
// program directory joined to the name. With the library box unchecked, the compiler gets
// prog/Lib.dir while "kept.dir" is still stored.
TEST_F(AdvancedOptions, OkStoresAsTypedAndHandsTheCompilerJoinedPaths)
{
    Write("prog/mybios.c", "");
    TIdePreferences &p = IdePreferences();
    TfrmAdvCompilerOpt &d = Open();
    d.chkUseUserBIOS->setChecked(true);
    d.edtUserBIOSPath->setText("mybios.c");
    d.chkUseUserLib->setChecked(false);
    d.edtUserLibPath->setText("kept.dir");
    d.chkDefaultSource->setChecked(true);
    d.cboDefaultSource->setEditText("/w/main.c");
    d.rdbRestrictWatches->setChecked(true);
    d.chkIncludeBIOS->setChecked(false);
    d.chkIncludeRST28->setChecked(false);
    d.btnOK->click();

    const std::string program = Path("prog") + "/";
    // The order matters here: the BIOS inclusion is written first, then the libraries and BIOS
    // files are set, and the RST setting is written last.
    EXPECT_EQ(journal, (Journal{"WriteIncludeBIOS", "SetLibrariesFile " + program + "Lib.dir",
                                "SetBiosFile " + program + "mybios.c", "WriteIncludeRST"}));
    EXPECT_EQ(p.bios_file_name, "mybios.c");
    EXPECT_TRUE(p.use_bios_file);
    EXPECT_EQ(p.lib_file_name, "kept.dir");
    EXPECT_FALSE(p.use_lib_file);
    EXPECT_EQ(p.default_source_file, "/w/main.c");
    EXPECT_TRUE(p.use_default_source_file);
    EXPECT_TRUE(p.restrict_watch_expressions);
    EXPECT_FALSE(p.include_bios);
    EXPECT_FALSE(p.include_rst28);
    // Unchecked boxes are written to the project as "0".
    EXPECT_EQ(ProjectValue(kSectionIncludeBios, "Include BIOS"), "0");
    EXPECT_EQ(ProjectValue(kSectionIncludeRst, "Include RST"), "0");
}

// With the user BIOS box unchecked, the compiler is given bios/Vireonbios.c under the program
// directory. The stored BIOS name stays untouched.
TEST_F(AdvancedOptions, WithoutItsOwnBiosTheCompilerTakesTheDefaultOne)
{
    IdePreferences().bios_file_name = "/somewhere/else.c";
    TfrmAdvCompilerOpt &d = Open();
    d.btnOK->click();
    EXPECT_EQ(compiler.bios_file, Path("prog") + "/bios/Vireonbios.c");
    EXPECT_EQ(IdePreferences().bios_file_name, "/somewhere/else.c");
}

TEST_F(AdvancedOptions, CancelChangesNothing)
{
    // A whole copy is taken so that the comparison covers every field at once.
    const TIdePreferences before = IdePreferences();
    TfrmAdvCompilerOpt &d = Open();
    d.chkUseUserBIOS->setChecked(true);
    d.edtUserBIOSPath->setText("x.c");
    d.chkIncludeRST28->setChecked(false);
    d.btnCancel->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(IdePreferences(), before);
    // These are the fixture's compiler values from before the dialog opened.
    EXPECT_EQ(compiler.bios_file, "unchanged.c");
    EXPECT_EQ(compiler.libraries_file, "unchanged.dir");
}

TEST_F(AdvancedOptions, BrowsingRemembersTheFolderAndFillsThePath)
{
    TIdePreferences &p = IdePreferences();
    std::filesystem::create_directories(Path("start"));
    p.adv_lib_dir = Path("start");
    TfrmAdvCompilerOpt &d = Open();
    d.chkUseUserLib->setChecked(true);
    // One answer is queued for the file browser. The second click finds no answer queued and acts
    // as a cancelled browse.
    m_dialogs.choices.push_back({"/libs/board.dir"});
    d.btnUserLib->click();
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].title, "Choose a Library Directory file");
    EXPECT_EQ(m_dialogs.requests[0].filter, "Library Directory files (*.dir)|*.dir");
    EXPECT_EQ(m_dialogs.requests[0].directory, Path("start"));
    EXPECT_EQ(d.edtUserLibPath->text(), "/libs/board.dir");
    // The folder remembered is the parent of the chosen file, not the file itself.
    EXPECT_EQ(p.adv_lib_dir, "/libs");
    // A cancelled browser changes nothing.
    d.btnUserLib->click();
    EXPECT_EQ(d.edtUserLibPath->text(), "/libs/board.dir");
    EXPECT_EQ(p.adv_lib_dir, "/libs");
}

// The browsers never start in the installation's folder, which is only read: with no folder
// used yet (or one gone since, or the installation's own), they start in the project's folder,
// else in the user's home folder.
TEST_F(AdvancedOptions, BrowsersStartInTheUsersPlacesNotTheInstallation)
{
    namespace fs = std::filesystem;
    fs::create_directories(Path("home"));
    fs::create_directories(Path("project"));
    // HOME is saved so that RestoreHome's destructor can put it back, or unset it if it was
    // absent. This runs at scope end, even when an ASSERT returns early.
    const char *old_home = std::getenv("HOME");
    const std::string kept_home = old_home ? old_home : "";
    ::setenv("HOME", Path("home").c_str(), 1);
    struct RestoreHome {
        std::string home;
        bool had;
        ~RestoreHome()
        {
            if (had)
                ::setenv("HOME", home.c_str(), 1);
            else
                ::unsetenv("HOME");
        }
    } restore{kept_home, old_home != nullptr};
    // Moves the global project out for the test and moves it back on scope exit.
    struct RestoreProject {
        std::unique_ptr<TKXProject> project;
        ~RestoreProject() { gProject = std::move(project); }
    } restore_project{std::move(gProject)};

    struct Case {
        const char *name;
        std::string last_used;
        bool project;
        std::string expected;
    };
    // A last-used folder that is empty, missing, or the program directory itself falls back to the
    // project folder when there is a project, and to HOME when there is not.
    const Case cases[] = {
        {"none_used_no_project", "", false, Path("home")},
        {"installation_folder", Path("prog") + "/", false, Path("home")},
        {"folder_gone", Path("gone"), false, Path("home")},
        {"none_used_with_project", "", true, Path("project") + "/"},
    };
    TfrmAdvCompilerOpt &d = Open();
    d.chkUseUserBIOS->setChecked(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reset on every pass, so only the case that asks for a project has one.
        gProject.reset();
        if (c.project) {
            gProject = std::make_unique<TKXProject>(Path("project/board.kxp"));
            gProject->SetProjectDirectory(Path("project") + "/");
        }
        IdePreferences().adv_bios_dir = c.last_used;
        // Cleared on every pass, so each pass checks exactly the one browse request made by its
        // click.
        m_dialogs.requests.clear();
        d.btnUserBIOS->click();
        ASSERT_EQ(m_dialogs.requests.size(), 1u);
        EXPECT_EQ(m_dialogs.requests[0].directory, c.expected);
    }
}

} // namespace
