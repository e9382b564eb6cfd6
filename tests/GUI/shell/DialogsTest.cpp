// The status box, the about box and the slot guard.
#include "GuiHarness.h"
#include "XServerWaits.h"
#include "SeamDoubles.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "shell/frmKXAbout.h"
#include "controls/DialogWidth.h"
#include "controls/frmKXMessageBox.h"
#include "core/guiExceptions.h"
#include "shell/guiHosts.h"

namespace {

class StatusBox : public GuiTest {
protected:
    TfrmMessageBox *Form()
    {
        auto *box = dynamic_cast<TQtStatusBox *>(gDialogControl.Box());
        return box ? box->Form() : nullptr;
    }
};

struct CancelKey {
    const char *name;
    Qt::Key key;
};
const CancelKey kCancelKeys[] = {
    {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};

class StatusBoxKeys : public StatusBox, public ::testing::WithParamInterface<CancelKey> {};

// The key cancels wherever the focus is; the next pump throws xUserCancel and the box goes.
TEST_P(StatusBoxKeys, CancelWithoutFocusThenThePumpThrows)
{
    Main();
    gDialogControl.ShowStatusBox(true, "Compiling", "");
    QPointer<TfrmMessageBox> form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The box is drawn and active once shown; the key works without Cancel focused.
    form->btnCancel->clearFocus();
    EXPECT_FALSE(form->btnCancel->hasFocus());
    gDialogControl.PumpStatusBoxMessages(); // nothing pressed yet: no throw
    QTest::keyClick(form.data(), GetParam().key);
    EXPECT_TRUE(form->Cancelled());
    EXPECT_TRUE(form->isVisible()); // only the holder closes it
    EXPECT_THROW(gDialogControl.PumpStatusBoxMessages(), xUserCancel);
    EXPECT_EQ(gDialogControl.Box(), nullptr);
    EXPECT_FALSE(gStatusBoxShown);
    Settle();
    EXPECT_TRUE(form.isNull()); // released through the event loop
}
INSTANTIATE_TEST_SUITE_P(All, StatusBoxKeys, ::testing::ValuesIn(kCancelKeys),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(StatusBox, CancelButtonCancels)
{
    Main();
    gDialogControl.ShowStatusBox(true, "Loading", "");
    ASSERT_NE(Form(), nullptr);
    EXPECT_TRUE(Form()->btnCancel->isVisible());
    QTest::mouseClick(Form()->btnCancel, Qt::LeftButton);
    EXPECT_THROW(gDialogControl.PumpStatusBoxMessages(), xUserCancel);
}

// Cancel asks the link to end a request in progress; when that request failed, its error (not
// the cancel) is what the next pump throws, and the click itself shows nothing.
TEST_F(StatusBox, CancelWhileARequestFailsKeepsItsErrorForThePump)
{
    HeadlessTargetOperations link;
    link.fail = [](const std::string &call) {
        if (call == "TcCheckPendingError")
            throw xTCErr(5033, KX_HERE);
    };
    set_target_operations(&link);
    Main();
    gDialogControl.ShowStatusBox(true, "Loading", "");
    ASSERT_NE(Form(), nullptr);
    QTest::mouseClick(Form()->btnCancel, Qt::LeftButton);
    EXPECT_EQ(link.calls, std::vector<std::string>{"TcCheckPendingError"});
    EXPECT_TRUE(m_boxes.shown.empty());
    try {
        gDialogControl.PumpStatusBoxMessages();
        ADD_FAILURE() << "the pump did not throw";
    } catch (xUserCancel &) {
        ADD_FAILURE() << "the request's error was lost";
    } catch (xTCErr &e) {
        EXPECT_EQ(e.message_id(), 5033u);
    }
    EXPECT_EQ(gDialogControl.Box(), nullptr);
    // The next box starts without it.
    link.fail = nullptr;
    gDialogControl.ShowStatusBox(true, "Loading", "");
    QTest::mouseClick(Form()->btnCancel, Qt::LeftButton);
    EXPECT_THROW(gDialogControl.PumpStatusBoxMessages(), xUserCancel);
    install_seam_doubles();
}

// Application-modal without a nested loop: ShowStatusBox returns at once and the box is what
// Qt blocks the other windows for; a second show reuses the box.
TEST_F(StatusBox, ModalWithoutExecAndReusedOnTheSecondShow)
{
    Main();
    gDialogControl.ShowStatusBox(false, "First", "");
    TfrmMessageBox *form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), form);
    // No minimize or maximize button, and the window system is told so: a window that names
    // none of its buttons is given every function on X, so the box names its close.
    const Qt::WindowFlags flags = form->windowHandle()->flags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->btnCancel->isVisible());
    EXPECT_EQ(form->windowTitle(), "First");
    TStatusBox *box = gDialogControl.Box();
    gDialogControl.ShowStatusBox(true, "Second", "");
    EXPECT_EQ(gDialogControl.Box(), box);
    EXPECT_EQ(Form(), form);
    EXPECT_EQ(form->windowTitle(), "Second");
    gDialogControl.SizeStatusBoxToText("42 lines compiled");
    EXPECT_EQ(form->lblMessage->text(), "42 lines compiled");
    gDialogControl.SetStatusBoxPathText("/very/long/" + std::string(200, 'd') + "/main.c");
    EXPECT_LE(form->lblFileName->fontMetrics().horizontalAdvance(form->lblFileName->text()),
              form->lblPanel->width());
    EXPECT_TRUE(form->lblFileName->text().endsWith("main.c"));
    gDialogControl.CloseStatusBox();
    EXPECT_EQ(gDialogControl.Box(), nullptr);
    Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A download's progress line: the box carries the IDE's caption when the operation names none,
// and the line fits its label whole from the first paint (a line measured to fit exactly must
// not wrap into a second line cut off below the first).
TEST_F(StatusBox, ShowsTheWholeProgressLineUnderTheIdesCaption)
{
    Main().UpdateTitle();
    ASSERT_FALSE(Main().windowTitle().isEmpty());
    gDialogControl.ShowStatusBox(false, "", "");
    TfrmMessageBox *form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), Main().windowTitle());
    // Mapped and drawn before the operation goes on, not at its first pump.
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_TRUE(form->windowHandle()->isExposed());
    for (const char *line : {"Sending Program: 0/3200", "Sending Program: 3200/3200",
                             "Sending Bios: 1024/24576", "x"}) {
        SCOPED_TRACE(line);
        gDialogControl.SizeStatusBoxToText(line);
        QLabel *label = form->lblMessage;
        EXPECT_EQ(label->text(), line);
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << "the line wraps in a " << label->width() << " x " << label->height() << " label";
        EXPECT_TRUE(form->lblPanel->rect().contains(label->geometry()));
    }
    gDialogControl.CloseStatusBox();
}

// Runs only as the child of the test below, on the X server it started: the first paint of a
// download's progress box over the IDE, and the line whole in the fonts of a real server.
TEST_F(StatusBox, DISABLED_ProgressUnderX)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of StatusBoxScreenshot only";
    Main().UpdateTitle();
    gDialogControl.ShowStatusBox(false, "", "");
    gDialogControl.SizeStatusBoxToText("Sending Program: 0/3200");
    TfrmMessageBox *form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), Main().windowTitle());
    EXPECT_LE(form->lblMessage->heightForWidth(form->lblMessage->width()),
              form->lblMessage->height());
    ASSERT_TRUE(x_screen_drawn(form->screen()).save(out, "PNG"));
    gDialogControl.CloseStatusBox();
}

TEST(StatusBoxScreenshot, ProgressUnderX)
{
    const XScreenshot shot =
        screenshot_under_x("StatusBox.DISABLED_ProgressUnderX", "progress_box.png");
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb is not installed (./kx installs it): no screenshot taken";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
}

// Runs only as the child of the test below, on the X server and window manager it started: the
// status box over the main window, as the window manager frames it. What the window manager lets
// the user do with a window it names on the window (_NET_WM_ALLOWED_ACTIONS): the box can be
// closed (which cancels) but not iconified nor maximized, and it keeps its title bar.
TEST_F(StatusBox, DISABLED_FramedWithoutMinimizeOrMaximizeUnderX)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of StatusBoxUnderX only";
    Main().UpdateTitle();
    ASSERT_TRUE(x_wait_framed(&Main(), kEventWaitMs)) << "the window manager frames the IDE";
    gDialogControl.ShowStatusBox(true, "Compiling", "");
    gDialogControl.SizeStatusBoxToText("42 lines compiled");
    TfrmMessageBox *form = Form();
    ASSERT_NE(form, nullptr);
    const unsigned long box = form->windowHandle()->winId();
    // Framed, mapped and known to Qt with its frame: what follows reads the frame.
    ASSERT_TRUE(x_wait_framed(form, kEventWaitMs)) << "the window manager frames the box";
    // The window manager names the actions once it has framed the box.
    const auto allowed_actions = [](unsigned long window) {
        QString actions;
        EXPECT_TRUE(Until([&] {
            actions = x_window_property(window, "_NET_WM_ALLOWED_ACTIONS");
            return actions.contains("_NET_WM_ACTION_CLOSE");
        }, kEventWaitMs)) << "the box can be closed: " << actions.toStdString();
        return actions;
    };
    const QString actions = allowed_actions(box);
    for (const char *refused : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN"})
        EXPECT_FALSE(actions.contains(refused)) << refused << " in " << actions.toStdString();
    // Framed with a title bar: the frame's top is taller than its sides.
    const QString extents = x_window_property(box, "_NET_FRAME_EXTENTS");
    const QStringList sides = extents.section('=', 1).split(',');
    ASSERT_EQ(sides.size(), 4) << extents.toStdString();
    EXPECT_GT(sides[2].trimmed().toInt(), sides[0].trimmed().toInt() + 8) << extents.toStdString();
    EXPECT_EQ(form->windowTitle(), "Compiling");
    // Still the modal box in front of the main window, with the keyboard (Escape cancels).
    EXPECT_TRUE(QTest::qWaitForWindowActive(form, kEventWaitMs));
    EXPECT_TRUE(Until([&] { return x_stacked_above(box, Main().winId()); }, kEventWaitMs));
    // Qt learns the frame's extents from an event of its own, which comes after the window
    // manager has set them: on a busy machine it may not have come yet.
    EXPECT_TRUE(Until([&] { return form->geometry().top() - form->frameGeometry().top() > 8; },
                      kEventWaitMs));
    const QImage screen = x_screen_drawn(form->screen());
    ASSERT_TRUE(screen.save(out, "PNG"));
    // Nor does the frame draw them: between the centred title and the close button at the
    // right end, the title bar is its plain shading (alike along each row).
    const QRect frame = form->frameGeometry();
    const int title_height = form->geometry().top() - frame.top();
    ASSERT_GT(title_height, 8);
    int drawn = 0;
    for (int y = frame.top() + 3; y < form->geometry().top() - 2; ++y)
        for (int x = frame.right() - 6 * title_height; x < frame.right() - 3 * title_height / 2;
             ++x)
            drawn += screen.pixel(x, y) != screen.pixel(frame.right() - 6 * title_height, y);
    EXPECT_EQ(drawn, 0) << "buttons drawn left of the close button: see " << out.toStdString();
    // The close button at the right end of the title bar cancels, as Cancel does (clicked
    // where the window manager draws it, when xdotool is there to click).
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (!xdotool.isEmpty()) {
        const QPoint close(frame.right() - title_height / 2, frame.top() + title_height / 2);
        QProcess::execute(xdotool, {"mousemove", QString::number(close.x()),
                                    QString::number(close.y()), "click", "1"});
        EXPECT_TRUE(Until([&] { return form->Cancelled(); }, kEventWaitMs));
        EXPECT_TRUE(form->isVisible()) << "only the holder closes the box";
        EXPECT_THROW(gDialogControl.PumpStatusBoxMessages(), xUserCancel);
    }
    gDialogControl.CloseStatusBox();
    Settle();

    // Shown while a window of ours stays on top (the function description), the box is lifted
    // above it, and its frame offers no more than before.
    QWidget on_top(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    on_top.resize(200, 100);
    on_top.show();
    ASSERT_TRUE(x_wait_framed(&on_top, kEventWaitMs));
    gDialogControl.ShowStatusBox(true, "Loading", "");
    form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    const QString lifted = allowed_actions(form->windowHandle()->winId());
    EXPECT_FALSE(lifted.contains("_NET_WM_ACTION_MINIMIZE")) << lifted.toStdString();
    gDialogControl.CloseStatusBox();
}

TEST(StatusBoxUnderX, FramedWithoutMinimizeOrMaximize)
{
    XServerOptions options;
    options.window_manager = true;
    const XScreenshot shot = screenshot_under_x(
        "StatusBox.DISABLED_FramedWithoutMinimizeOrMaximizeUnderX", "status_box_frame.png", options);
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb or a window manager (openbox) is not installed";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
}

class About : public GuiTest {};

TEST_F(About, ProductAndVersionLinesThenBuiltOnRequest)
{
    TfrmAbout about;
    about.show();
    EXPECT_EQ(about.ProductName->text(), "Korvex 8.51");
    EXPECT_EQ(about.Version->text(), "Version  8.51 - English");
    EXPECT_FALSE(about.lblBuilt->isVisible());
    QTest::mouseClick(&about, Qt::RightButton, Qt::ControlModifier);
    EXPECT_FALSE(about.lblBuilt->isVisible());
    QTest::mouseClick(&about, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(about.lblBuilt->isVisible());
    QTest::mouseClick(&about, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(about.lblBuilt->isVisible());
    EXPECT_TRUE(about.lblBuilt->text().startsWith("Built on "));
    EXPECT_TRUE(about.lblBuilt->text().contains(" at "));
}

class Guard : public GuiTest {};

TEST_F(Guard, ErrorsAreShownAndNothingEscapes)
{
    EXPECT_NO_THROW(guarded([] { throw xUserCancel(KX_HERE); }));
    EXPECT_NO_THROW(guarded([] { throw std::runtime_error("boom"); }));
    EXPECT_NO_THROW(guarded([] { throw 42; }));
    ASSERT_EQ(m_boxes.shown.size(), 3u);
    EXPECT_EQ(m_boxes.shown[0].text, "Operation canceled by user.");
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");
    EXPECT_NE(m_boxes.shown[1].text.find("Internal error."), std::string::npos);
    EXPECT_NE(m_boxes.shown[1].text.find("DialogsTest.cpp"), std::string::npos);
    EXPECT_NE(m_boxes.shown[2].text.find("Internal error."), std::string::npos);
}

// The message box as the user meets it: an empty caption shows no title (the window system
// would put the program's name in an empty one), any other stands as given.
TEST_F(Guard, AnEmptyCaptionShowsNoTitle)
{
    for (const std::string caption : {"", "Error"}) {
        QMessageBox box;
        prepare_message_box(box, "Quit without saving changes?", caption,
                            kMbYesNo | kMbIconWarning | kMbDefButton2);
        box.show();
        ASSERT_NE(box.windowHandle(), nullptr);
        const QString title = box.windowHandle()->title();
        if (caption.empty()) {
            EXPECT_FALSE(title.isEmpty());
            EXPECT_TRUE(title.trimmed().isEmpty()) << title.toStdString();
        } else {
            EXPECT_EQ(title.toStdString(), caption);
        }
        EXPECT_EQ(box.text(), "Quit without saving changes?");
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
        box.close();
    }
}

// A short question under a long caption: the box the user gets is as wide as its caption on
// the title bar, also after Qt has sized it to its text as it shows it.
TEST_F(Guard, TheBoxIsAsWideAsItsCaption)
{
    Main();
    struct Case {
        const char *caption;
        const char *text;
    };
    const Case cases[] = {
        {"Macro Define Input Error", "Invalid macro name \"1x\". Continue?"},
        {"Error", "x"},
        {"", "Quit without saving changes?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        TKXMessageBox box;
        prepare_message_box(box, c.text, c.caption, kMbYesNo | kMbIconError);
        box.show();
        Settle();
        EXPECT_GE(box.width(), CaptionWidth(box));
        EXPECT_TRUE(ScreenArea(box).contains(box.frameGeometry()));
        box.close();
    }
}

// The filters of the file dialogs in Qt's form.
TEST(FileDialogFilters, PairsBecomeQtFilters)
{
    QString selected;
    const QString filters = qt_name_filters(GetResString(21), 3, &selected);
    EXPECT_EQ(filters.split(";;").size(), 6);
    EXPECT_EQ(filters.split(";;")[0], "C Source (*.c)");
    EXPECT_EQ(selected, "Source Files (*.c *.lib)");
    EXPECT_EQ(qt_name_filters(GetResString(23, ".kxp", ".kxp"), 1, &selected),
              "Project Files (*.kxp)");
}

} // namespace
