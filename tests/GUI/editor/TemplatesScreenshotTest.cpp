// The code templates and the function description on a real X server (Xvfb), as a new user meets
// them: the shipped templates listed at a caret near the screen's bottom edge, the Code
// Templates page with its popup, and the description of printf. Each picture is kept in
// build/screenshots/ and checked for what it must show. Without Xvfb they are skipped.
#include "CommandTestSupport.h"
#include "XServerWaits.h"
#include "OptionsDoubles.h"

#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <Qsci/qsciscintilla.h>

#include <filesystem>

#include "editor/CodeTemplateList.h"
#include "editor/KorvexLexer.h"
#include "editor/MemoOptions.h"
#include "editor/frmKXEditor.h"
#include "editor/frmKXFunctionDesc.h"
#include "linker/LB_CAT.h"
#include "options/frmKXEditProperties.h"
#include "settings/guiKXPreferences.h"
#include "shell/guiHosts.h"
#include "shell/kxwStartup.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *kSource =
    "/* Blink the LED for ever. */\n"
    "main()\n"
    "{\n"
    "   int i;\n"
    "   for (;;) {\n"
    "      i = i + 1;\n"
    "   }\n"
    "}\n";

const std::string kResources = std::string(KX_TEST_DATA) + "/../../TARGET/";

class TemplatesScreenshotChild : public GuiTest {
protected:
    // The IDE started on main.c with the shipped templates in its program directory, the
    // editor maximised.
    TfrmMainWindow *Start()
    {
        reset_memo_options();
        fs::copy_file(kResources + "resources/kxwd.ctx", m_dir / "kxwd.ctx",
                      fs::copy_options::overwrite_existing);
        fs::remove(TTemplatesSource::DefaultPath());
        IdePreferences().window_state = TWindowState::Normal;
        IdePreferences().width = 1000;
        IdePreferences().height = 740;
        Write("main.c", kSource);
        TfrmMainWindow *main = StartIde({"kxw", "main.c"}, Path("kxw"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main, GuiTest::kEventWaitMs));
        // The source named on the command line is read once the window is up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return main->Editors().size() == 1u; }, 60000))
            << "the source opens";
        main->Editors()[0]->showMaximized();
        return main;
    }
    static void Shoot(TfrmMainWindow *main)
    {
        const QImage shot = x_screen_drawn(main->screen());
        ASSERT_TRUE(shot.save(qEnvironmentVariable("KX_SCREENSHOT"), "PNG"));
    }
    void TearDown() override
    {
        TemplatesSource().CodeTemplates = {};
        fs::remove(TTemplatesSource::DefaultPath());
        reset_memo_options();
        GuiTest::TearDown();
    }
};

// The caret on the last line the screen shows, far right: the list opens above the line and
// whole.
TEST_F(TemplatesScreenshotChild, DISABLED_InsertListAtTheBottomEdge)
{
    if (qEnvironmentVariableIsEmpty("KX_SCREENSHOT"))
        GTEST_SKIP() << "runs as the child of TemplatesUnderX only";
    TfrmMainWindow *main = Start();
    TfrmEdit *editor = main->Editors()[0];
    QsciScintilla *memo = editor->Editor();
    std::string text = kSource;
    for (int i = 0; i < 60; ++i)
        text += "\n";
    text += std::string(90, ' ') + "x\n";
    memo->setText(QString::fromStdString(text));
    QTest::qWait(100);
    const int bottom = memo->firstVisibleLine() + memo->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN) - 1;
    memo->setCursorPosition(bottom, 90);
    editor->actShowCodeTemplates->trigger();
    TCodeTemplateList *list = memo->findChild<TCodeTemplateList *>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(main->screen()->availableGeometry().contains(list->frameGeometry()));
    Shoot(main);
    list->Dismiss();
    main->close();
}

// The Code Templates page with the grid's popup open on "main".
TEST_F(TemplatesScreenshotChild, DISABLED_CodeTemplatesPopup)
{
    if (qEnvironmentVariableIsEmpty("KX_SCREENSHOT"))
        GTEST_SKIP() << "runs as the child of TemplatesUnderX only";
    TfrmMainWindow *main = Start();
    Journal journal;
    RecordingShell shell(journal);
    shell.modal = [&](QDialog &dialog) {
        auto &d = static_cast<TfrmEditProperties &>(dialog);
        d.EditPropertiesPgCtrl->setCurrentWidget(d.CodeTemplatesPg);
        d.move(120, 60);
        QTest::qWait(100);
        d.TemplateGrid->setCurrentCell(7, 0);
        const QPoint at = d.TemplateGrid->visualItemRect(d.TemplateGrid->item(7, 0)).center();
        emit d.TemplateGrid->customContextMenuRequested(at);
        QTest::qWait(100);
        EXPECT_TRUE(d.CTPopupMenu->isVisible());
        d.CTPopupMenu->setActiveAction(d.actUpdate);
        Shoot(main);
        d.CTPopupMenu->hide();
        d.reject();
    };
    set_options_shell(&shell);
    main->Editors()[0]->actEditorProperties->trigger();
    set_options_shell(nullptr);
    main->close();
}

// Ctrl+H on printf.
TEST_F(TemplatesScreenshotChild, DISABLED_PrintfDescription)
{
    if (qEnvironmentVariableIsEmpty("KX_SCREENSHOT"))
        GTEST_SKIP() << "runs as the child of TemplatesUnderX only";
    Write("lib/STDIO.LIB", Read(kResources + "lib/STDIO.LIB"));
    Write("Lib.dir", "lib/STDIO.LIB\n");
    ASSERT_EQ(load_library_index(m_dir.string(), "Lib.dir", false, false), 0);
    TfrmMainWindow *main = Start();
    TfrmEdit *editor = main->Editors()[0];
    editor->Editor()->setText("main() { printf(\"%d\\n\", 1); }\n");
    editor->Editor()->setCursorPosition(0, 11);
    main->actFunctionLookup->trigger();
    TfrmFunctionDesc *desc = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<TfrmFunctionDesc *>(widget); found && found->isVisible())
            desc = found;
    ASSERT_NE(desc, nullptr);
    desc->setGeometry(200, 120, 460, 420);
    QTest::qWait(100);
    // No breakpoint red anywhere in the text (the error line's maroon is also the strings'
    // text colour, so it is not counted here).
    const QImage text = desc->Memo()->grab().toImage();
    EXPECT_EQ(count_pixels(text, qRgb(255, 0, 0)), 0);
    Shoot(main);
    desc->close();
    main->close();
}

struct ShotRow {
    const char *name;
    const char *child;
    const char *file;
    void (*check)(const QImage &image);
};

const ShotRow kShots[] = {
    {"InsertListAtTheBottomEdge", "DISABLED_InsertListAtTheBottomEdge", "code_templates_list.png",
     [](const QImage &image) { EXPECT_GT(count_pixels(image, qRgb(255, 255, 255)), 10000); }},
    {"CodeTemplatesPopup", "DISABLED_CodeTemplatesPopup", "code_templates_popup.png",
     [](const QImage &image) { EXPECT_GT(count_pixels(image, qRgb(255, 255, 255)), 10000); }},
    {"PrintfDescription", "DISABLED_PrintfDescription", "printf_description.png",
     [](const QImage &image) {
         // The description's text on the read-only background.
         EXPECT_GT(count_pixels(image, colour_of(TMemoEnvOptions().ReadOnlyColor).rgb()), 20000);
     }},
};

class TemplatesUnderX : public ::testing::TestWithParam<ShotRow> {};

TEST_P(TemplatesUnderX, ShowsWhatANewUserSees)
{
    const XScreenshot shot =
        screenshot_under_x(std::string("TemplatesScreenshotChild.") + GetParam().child, GetParam().file);
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb is not installed (./kx installs it): no screenshot taken";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
    GetParam().check(shot.image);
}

INSTANTIATE_TEST_SUITE_P(All, TemplatesUnderX, ::testing::ValuesIn(kShots),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
