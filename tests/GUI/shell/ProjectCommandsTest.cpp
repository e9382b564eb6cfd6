// The Project menu's commands on the IDE as a new user starts it: the project files, the
// current project, the title and the status panel follow; an editor that refuses to close
// stops a command before anything changes.
#include "GuiHarness.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "driver/CC_GO.h"
#include "SeamDoubles.h"
#include "settings/guiKXPreferences.h"
#include "settings/guiProjects.h"
#include "controls/QBSpinEdit.h"
#include "shell/kxwStartup.h"
#include "options/frmKXEnvOptions.h"
#include "options/guiOptionsHost.h"
#include "../debug/DrivenDialogs.h"

namespace {

namespace fs = std::filesystem;

class ProjectCommands : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_config = Path("home-config");
        setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
        set_ide_store(nullptr);
        set_settings_registry_path("");
        m_main = StartIde({"kxw"}, Path("kxw"));
        TfrmMainWindow *main = m_main;
        [&] { QTRY_VERIFY(!main->FirstTimeOnly()->isActive()); }();
        m_default = gProject->FileName();
        m_boxes.shown.clear();
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        install_seam_doubles();
        setenv("XDG_CONFIG_HOME", test_config_home().c_str(), 1);
    }
    std::string Panel(int panel) { return m_main->StatusPanel(panel)->text().toStdString(); }
    std::string Title() { return m_main->windowTitle().toStdString(); }
    const std::string &Distribution() { return IdePreferences().distribution; }
    // An editor with unsaved text, whose close the next box answer decides.
    TfrmEdit *ModifiedEditor()
    {
        TfrmEdit *editor = m_main->OpenFile(Write("keep.c", "k\n"));
        Type(editor, "x");
        return editor;
    }
    // A project file written with the factory settings.
    std::string ProjectFile(const std::string &name)
    {
        const std::string path = Path(name);
        EXPECT_TRUE(TKXProject(path).Update());
        return path;
    }
    std::string m_config;
    std::string m_default;
};

TEST_F(ProjectCommands, CreateOnAnExistingFileAsksAndOnlyYesGoesOn)
{
    const std::string file = Write("board.kxp", "not a project\n");
    for (int answer : {kIdNo, kIdCancel}) {
        m_boxes.shown.clear();
        m_boxes.answers = {answer};
        m_dialogs.choices = {{file}};
        m_main->actProjectCreate->trigger();
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].text, file + "Exists. Overwrite?");
        EXPECT_EQ(m_boxes.shown[0].caption, "");
        EXPECT_EQ(m_boxes.shown[0].flags, kMbYesNoCancel | kMbIconExclamation);
        EXPECT_EQ(Read(file), "not a project\n");
        EXPECT_EQ(gProject->FileName(), m_default);
    }
    const FileDialogRequest &asked = m_dialogs.requests.back();
    EXPECT_EQ(asked.kind, FileDialogRequest::Kind::Save) << "a new project file can be named";
    EXPECT_EQ(asked.title, "Create");
    EXPECT_FALSE(asked.must_exist);
    EXPECT_FALSE(asked.multi_select);

    set_compile_mode(0);
    m_boxes.answers = {kIdYes};
    m_dialogs.choices = {{file}};
    m_main->actProjectCreate->trigger();
    EXPECT_EQ(gProject->FileName(), file);
    EXPECT_EQ(IdePreferences().project, file);
    EXPECT_EQ(Read(file), Read(gFactoryProjectPath)) << "written with the factory settings";
    EXPECT_EQ(get_compile_mode(), 1) << "the BIOS is to be loaded again";
    EXPECT_EQ(Panel(0), "board");
    EXPECT_EQ(Title(), "board - " + Distribution());
}

TEST_F(ProjectCommands, CreateNamesANewFile)
{
    m_dialogs.choices = {{Path("fresh.kxp")}};
    m_main->actProjectCreate->trigger();
    EXPECT_TRUE(m_boxes.shown.empty()) << "nothing to overwrite, nothing asked";
    EXPECT_EQ(gProject->FileName(), Path("fresh.kxp"));
    EXPECT_TRUE(fs::is_regular_file(Path("fresh.kxp")));
    EXPECT_EQ(Panel(0), "fresh");
}

TEST_F(ProjectCommands, OpenThenCloseComesBackToTheDefaultProject)
{
    const std::string file = ProjectFile("work.kxp");
    m_dialogs.choices = {{file}};
    m_main->actProjectOpen->trigger();
    EXPECT_EQ(gProject->FileName(), m_default) << "the project opens on a queued call";
    Settle();
    EXPECT_EQ(gProject->FileName(), file);
    EXPECT_EQ(Panel(0), "work");
    EXPECT_EQ(Title(), "work - " + Distribution());
    EXPECT_EQ(m_main->LastProjectDir(), fs::path(file).parent_path().string());
    const FileDialogRequest &asked = m_dialogs.requests.back();
    EXPECT_EQ(asked.title, "Open");
    EXPECT_TRUE(asked.must_exist);

    m_main->actProjectClose->trigger();
    Settle();
    EXPECT_EQ(gProject->FileName(), m_default);
    EXPECT_EQ(Panel(0), "Default");
    EXPECT_EQ(Title(), Distribution()) << "the default project: the text alone";
}

TEST_F(ProjectCommands, SaveAsRenamesTheProject)
{
    m_dialogs.choices = {{Path("copy.kxp")}};
    m_main->actProjectSaveAs->trigger();
    EXPECT_EQ(gProject->FileName(), Path("copy.kxp"));
    EXPECT_TRUE(fs::is_regular_file(Path("copy.kxp")));
    EXPECT_EQ(Panel(0), "copy");
    EXPECT_EQ(Title(), "copy - " + Distribution());
}

// Save As starts where the project file is; the default project, kept among the settings,
// starts it where the last project was, else in the home folder, with the name alone.
TEST_F(ProjectCommands, SaveAsStartsBesideTheProjectElseTheLastProjectElseHome)
{
    const auto save_as_asks = [&] {
        m_dialogs.choices = {{}}; // Cancel
        m_main->actProjectSaveAs->trigger();
        return m_dialogs.requests.back();
    };
    ASSERT_TRUE(gProject->IsDefaultProject());
    FileDialogRequest asked = save_as_asks();
    EXPECT_EQ(asked.directory, QDir::homePath().toStdString()) << "no project used yet";
    EXPECT_EQ(asked.file_name, fs::path(m_default).filename().string());
    EXPECT_EQ(asked.title, "Save As");

    fs::create_directories(Path("boards/one"));
    const std::string file = ProjectFile("boards/one/work.kxp");
    m_dialogs.choices = {{file}};
    m_main->actProjectOpen->trigger();
    Settle();
    ASSERT_EQ(gProject->FileName(), file);
    asked = save_as_asks();
    EXPECT_EQ(asked.directory, Path("boards/one"));
    EXPECT_EQ(asked.file_name, "work.kxp");

    m_main->actProjectClose->trigger();
    Settle();
    ASSERT_TRUE(gProject->IsDefaultProject());
    asked = save_as_asks();
    EXPECT_EQ(asked.directory, Path("boards/one")) << "where the last project was";
    EXPECT_EQ(gProject->FileName(), m_default) << "Cancel saves nothing";
}

// The chosen file is gone by the time it is opened: the user is told and the default project
// is what title, settings and the next save speak of.
TEST_F(ProjectCommands, AProjectThatCannotBeUsedGivesWayToTheDefault)
{
    const std::string file = ProjectFile("work.kxp");
    m_dialogs.choices = {{file}};
    m_main->actProjectOpen->trigger();
    fs::remove(file);
    Settle();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "The path specified\n" + file + "\nis invalid.");
    EXPECT_EQ(gProject->FileName(), m_default);
    EXPECT_EQ(IdePreferences().project, m_default);
    EXPECT_EQ(Panel(0), "Default");
    EXPECT_EQ(Title(), Distribution());
}

// Create, Open and Close close every editor (their changes given up here): no "Modified" of an
// editor that is gone stays in the status bar (the project opened then may open its own files
// again, unmodified). Closing one editor of two leaves the panel to the
// one that comes to the front.
TEST_F(ProjectCommands, NoModifiedPanelOutlivesItsEditor)
{
    const std::string other = ProjectFile("other.kxp");
    struct Step {
        const char *name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"Create", [&] { m_dialogs.choices = {{Path("new.kxp")}}; m_main->actProjectCreate->trigger(); }},
        {"Open", [&] { m_dialogs.choices = {{other}}; m_main->actProjectOpen->trigger(); }},
        {"Close", [&] { m_main->actProjectClose->trigger(); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ModifiedEditor();
        ASSERT_EQ(Panel(3), "Modified");
        m_boxes.answers = {kIdNo};
        step.run();
        Settle();
        // The project that opens may open its own files again, unmodified.
        for (TfrmEdit *editor : m_main->Editors())
            ASSERT_FALSE(editor->IsModified()) << editor->FileName();
        EXPECT_EQ(Panel(3), "");
    }

    for (TfrmEdit *editor : m_main->Editors())
        editor->close();
    Settle();
    ASSERT_TRUE(m_main->Editors().empty());
    TfrmEdit *behind = m_main->OpenFile(Write("behind.c", "b\n"));
    Type(behind, "x");
    TfrmEdit *front = m_main->OpenFile(Write("front.c", "f\n"));
    ASSERT_EQ(m_main->ActiveEditorWindow(), front);
    EXPECT_EQ(Panel(3), "");
    front->close();
    Settle();
    ASSERT_EQ(m_main->ActiveEditorWindow(), behind);
    EXPECT_EQ(Panel(3), "Modified") << "the editor in front is modified";
}

// What a new user sets in Project Options is there after a restart of the IDE: tracing and its
// choices as the debugger's limits and the link's choice are.
TEST_F(ProjectCommands, ProjectOptionsComeBackAfterARestart)
{
    DrivenDialogs shell;
    set_options_shell(&shell);
    shell.drive = [](QDialog &dialog) {
        auto *options = qobject_cast<TfrmEnvOptions *>(&dialog);
        ASSERT_NE(options, nullptr);
        options->pcEnvOptions->setCurrentWidget(options->tsDebugger);
        ASSERT_FALSE(options->chkEnableTrace->isChecked()) << "a new user's project traces nothing";
        QTest::mouseClick(options->chkEnableTrace, Qt::LeftButton, {},
                          QPoint(8, options->chkEnableTrace->height() / 2));
        options->cseTraceBufSize->setText("12");
        options->chkTraceBufWrap->setChecked(true);
        options->chkTraceInfoTime->setChecked(false);
        options->rbTraceFunc->setChecked(true);
        options->cseMaxWatch->SetValue(5);
        QTest::mouseClick(options->btnOK, Qt::LeftButton);
    };
    m_main->actProjectOptions->trigger();
    set_options_shell(nullptr);
    ASSERT_TRUE(IdePreferences().enable_tracing);
    EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;

    m_main->close();
    FinishIde();
    m_main = nullptr;
    Settle();
    // The next start knows nothing but what was stored.
    reset_preferences_to_defaults();
    m_main = StartIde({"kxw"}, Path("kxw"));
    TfrmMainWindow *main = m_main;
    [&] { QTRY_VERIFY(!main->FirstTimeOnly()->isActive()); }();
    const TIdePreferences &p = IdePreferences();
    EXPECT_TRUE(p.enable_tracing);
    EXPECT_EQ(p.trace_buf_size, 12);
    EXPECT_TRUE(p.enable_trace_buf_wrap);
    EXPECT_FALSE(p.trace_info_time);
    EXPECT_TRUE(p.trace_info_func);
    EXPECT_FALSE(p.enable_trace_rst);
    EXPECT_TRUE(p.enable_trace_functions);
    EXPECT_EQ(p.max_watches, 5);
    EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
}

// Create, Open and Close each stop at an editor that keeps its text (Cancel).
TEST_F(ProjectCommands, AnEditorThatRefusesToCloseStopsTheCommand)
{
    const std::string other = ProjectFile("other.kxp");
    TfrmEdit *editor = ModifiedEditor();
    struct Step {
        const char *name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"Create", [&] { m_dialogs.choices = {{Path("new.kxp")}}; m_main->actProjectCreate->trigger(); }},
        {"Open", [&] { m_dialogs.choices = {{other}}; m_main->actProjectOpen->trigger(); }},
        {"Close", [&] { m_main->actProjectClose->trigger(); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        m_boxes.answers = {kIdCancel};
        step.run();
        Settle();
        EXPECT_EQ(gProject->FileName(), m_default);
        EXPECT_EQ(IdePreferences().project, m_default);
        ASSERT_EQ(m_main->Editors().size(), 1u);
        EXPECT_TRUE(editor->IsModified());
    }
    EXPECT_FALSE(fs::exists(Path("new.kxp")));
}

} // namespace
