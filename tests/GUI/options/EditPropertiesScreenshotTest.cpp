// The Environment Options on a real X server (Xvfb): a C file open, the font made larger, the
// comments red and the debug-mode background light yellow through the dialog, then the editor
// read-only as debug mode makes it. The picture must show both colours. Without Xvfb it is
// skipped.
#include "OptionsDoubles.h"
#include "XServerWaits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include <Qsci/qsciscintilla.h>

#include "controls/ColorCombo.h"
#include "editor/KorvexLexer.h"
#include "editor/MemoOptions.h"
#include "options/frmKXEditProperties.h"
#include "settings/guiKXPreferences.h"
#include "shell/kxwStartup.h"

namespace {

constexpr const char *kSource =
    "/* A comment the user wants red, and larger. */\n"
    "int count;\n"
    "main()\n"
    "{\n"
    "    /* Count for ever. */\n"
    "    while (1) {\n"
    "        count = count + 1;   // one more\n"
    "    }\n"
    "}\n";

constexpr TColor kRed = 0x0000FF;         // 0x00BBGGRR
constexpr TColor kLightYellow = 0xE0FFFF; // RGB FF FF E0

class EditPropertiesScreenshotChild : public GuiTest {};

TEST_F(EditPropertiesScreenshotChild, DISABLED_CaptureRedCommentsOnLightYellow)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of EditPropertiesUnderX only";
    reset_memo_options();
    IdePreferences().window_state = TWindowState::Normal;
    IdePreferences().width = 900;
    IdePreferences().height = 600;
    Write("main.c", kSource);
    TfrmMainWindow *main = StartIde({"kxw", "main.c"}, Path("kxw"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main, GuiTest::kEventWaitMs));
    // The source named on the command line is read once the window is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->Editors().size() == 1u; }, 60000))
        << "the source opens";
    TfrmEdit *editor = main->Editors()[0];
    editor->showMaximized();

    Journal journal;
    RecordingShell shell(journal);
    shell.modal = [](QDialog &dialog) {
        auto &d = static_cast<TfrmEditProperties &>(dialog);
        d.FontSizeEdit->setEditText("16");
        d.Elements->setCurrentRow(2);
        if (d.chkDefFore->isChecked())
            d.chkDefFore->click();
        d.SyntaxForeColor->ChooseColor(kRed);
        d.ReadOnlyColorEd->ChooseColor(kLightYellow);
        d.accept();
    };
    set_options_shell(&shell);
    main->actEnvOptions->trigger();
    set_options_shell(nullptr);
    EXPECT_EQ(GlobalMemoOptions().FontSize, 16);
    EXPECT_EQ(editor->Editor()->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE,
                                              static_cast<unsigned long>(kStyleComment)),
              16);
    // Debug mode shows the text read-only in its own colour.
    editor->SetReadOnly(true);
    const QImage shot = x_screen_drawn(main->screen());
    ASSERT_TRUE(shot.save(out, "PNG"));
    main->close();
    reset_memo_options();
}

TEST(EditPropertiesUnderX, RedLargerCommentsOnTheDebugModeColour)
{
    const XScreenshot shot = screenshot_under_x(
        "EditPropertiesScreenshotChild.DISABLED_CaptureRedCommentsOnLightYellow",
        "environment_options.png");
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb is not installed (./kx installs it): no screenshot taken";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
    const QImage &image = shot.image;
    // The comments' red strokes, drawn on the light yellow that fills the editor.
    EXPECT_GT(count_pixels(image, qRgb(255, 0, 0)), 100);
    EXPECT_GT(count_pixels(image, qRgb(255, 255, 224)), 100000);
}

} // namespace
