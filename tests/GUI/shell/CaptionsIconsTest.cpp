// What the shell names and shows beside the commands: the image commands' captions follow the
// configuration's ROM count, the workspace's windows show the IDE's picture, the Customize
// palette's separator is a picture, and the link panel shows the link's summary in edit mode
// once a target request has ended, a failed one too.
#include "GuiHarness.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "driver/CC_INIT.h"
#include "editor/frmKXEditor.h"
#include "shell/guiIcons.h"

namespace {

class ShellCaptions : public GuiTest {
protected:
    void TearDown() override
    {
        compiler_config().roms = m_roms;
        GuiTest::TearDown();
    }
    QMenu *CompileMenu()
    {
        for (QAction *action : Main().menuBar()->actions())
            if (action->menu() && action->text() == "&Compile")
                return action->menu();
        return nullptr;
    }
    uint16_t m_roms = compiler_config().roms;
};

TEST_F(ShellCaptions, TheImageCommandsNameTheImageTheCompileWrites)
{
    QMenu *compile = CompileMenu();
    ASSERT_NE(compile, nullptr);
    const auto image_menu = [&]() -> QMenu * {
        for (QAction *action : compile->actions())
            if (action->menu() && action->menu()->actions().contains(Main().actCompileToBinFlash))
                return action->menu();
        return nullptr;
    };
    for (const auto &[roms, extension] : {std::pair{1, "bpf"}, std::pair{2, "bin"}}) {
        SCOPED_TRACE(extension);
        compiler_config().roms = static_cast<uint16_t>(roms);
        emit compile->aboutToShow();
        ASSERT_NE(image_menu(), nullptr);
        EXPECT_EQ(image_menu()->title(), QString("Compile to .&%1 File").arg(extension));
        EXPECT_EQ(Main().actCompileToBinFlash->statusTip(),
                  QString("Compile to .%1 file").arg(extension));
        EXPECT_EQ(Main().actCompileToBinFlashRam->statusTip(),
                  QString("Compile to .%1 file to run in RAM").arg(extension));
    }
}

TEST_F(ShellCaptions, AnEditorWindowShowsTheIdesPicture)
{
    TfrmEdit *editor = Main().OpenFile(Write("pic.c", "int a;\n"));
    ASSERT_NE(editor, nullptr);
    const QImage shown = editor->windowIcon().pixmap(32).toImage();
    ASSERT_FALSE(shown.isNull()) << "a picture, not the toolkit's logo";
    EXPECT_EQ(shown, ide_icon().pixmap(32).toImage());
    EXPECT_EQ(Main().windowIcon().pixmap(32).toImage(), shown);
}

TEST_F(ShellCaptions, ThePalettesSeparatorIsAPicture)
{
    ASSERT_NE(Main().actSeparator, nullptr);
    EXPECT_FALSE(Main().actSeparator->icon().isNull());
    EXPECT_FALSE(Main().actSeparator->icon().pixmap(16).toImage().isNull());
    EXPECT_EQ(Main().actSeparator->text(), "Separator") << "the label beside it says it";
}

// The target link writes each request's description and clears it when the request ends.
TEST_F(ShellCaptions, TheLinkPanelShowsTheSummaryWhenARequestEndsInEditMode)
{
    Main().ShowCommSummary();
    const QString summary = Main().StatusPanel(7)->text();
    ASSERT_FALSE(summary.isEmpty());
    ASSERT_TRUE(Main().IsEditMode());
    TMainWindowHost &host = Main();
    host.SetStatusText("Sending Read Request");
    EXPECT_EQ(Main().StatusPanel(7)->text(), "Sending Read Request");
    host.SetStatusText(""); // the request failed: no board answered
    EXPECT_EQ(Main().StatusPanel(7)->text(), summary);

    Main().SetRunState(1); // stopped in a program: the request's text, then nothing
    host.SetStatusText("Writing registers");
    EXPECT_EQ(Main().StatusPanel(7)->text(), "Writing registers");
    host.SetStatusText("");
    EXPECT_EQ(Main().StatusPanel(7)->text(), "");
    Main().SetRunState(0);
    EXPECT_EQ(Main().StatusPanel(7)->text(), summary);
}

} // namespace
