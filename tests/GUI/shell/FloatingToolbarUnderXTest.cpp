// A floating toolbar on a real X server with a window manager (Xvfb and openbox): floated in one
// session or brought back floating by the next one, it stays in front of the main window when
// the user clicks the main window (the window manager takes the click as an activation and a
// raise of the main window); the control bar it left keeps no handle where no toolbar stands.
// The test starts Xvfb and openbox, runs this program again on them with only the child case,
// which checks the windows as the window manager stacks them. Without them it is skipped.
#include "GuiHarness.h"
#include "XServerWaits.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include "settings/guiKXPreferences.h"
#include "shell/kxwStartup.h"

namespace {

constexpr int kEditToolBar = 2;

class FloatingToolbarChild : public GuiTest {
protected:
    // A session's main window: a normal window at the screen's corner.
    static void StoreMainWindowPlace()
    {
        IdePreferences().window_state = TWindowState::Normal;
        IdePreferences().left = 0;
        IdePreferences().top = 0;
        IdePreferences().width = 900;
        IdePreferences().height = 600;
    }
    // The IDE started as the user starts it, its window up on the screen.
    static TfrmMainWindow *Start(const std::string &program)
    {
        TfrmMainWindow *main = StartIde({"kxw"}, program);
        EXPECT_TRUE(x_wait_framed(main, kEventWaitMs))
            << "the window manager frames the main window";
        Settle();
        return main;
    }
    // One click on the main window's caption: the window manager activates and raises it.
    static void ClickTheMainWindow(TfrmMainWindow *main)
    {
        main->raise();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main, kEventWaitMs));
    }
    static void ExpectInFront(QToolBar *toolbar, TfrmMainWindow *main, const char *when)
    {
        // The window manager restacks in its own time: wait for the toolbar in front (one
        // left behind never comes forward by itself).
        EXPECT_TRUE(Until([&] { return x_stacked_above(toolbar->winId(), main->winId()); },
                          kEventWaitMs))
            << "the floating toolbar is behind the main window " << when;
    }
    // The control bar as the screen shows it against the control bar drawn afresh: the pixels
    // that differ (a handle left where a toolbar stood).
    static int StalePixels(TfrmMainWindow *main)
    {
        QWidget *bar = main->ToolBarControl();
        const QPoint at = bar->mapTo(main, QPoint(0, 0));
        const QImage shown = main->screen()
                                 ->grabWindow(main->winId(), at.x(), at.y(), bar->width(),
                                              bar->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != fresh.size())
            return -1;
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differ += shown.pixel(x, y) != fresh.pixel(x, y);
        return differ;
    }
};

TEST_F(FloatingToolbarChild, DISABLED_StaysInFrontAfterARestartAndAClick)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of FloatingToolbarUnderX only";
    StoreMainWindowPlace();

    // The first session: the Edit toolbar floated over the workspace.
    TfrmMainWindow *main = Start(Path("kxw"));
    QToolBar *edit = main->ToolBar(kEditToolBar);
    ASSERT_TRUE(edit && edit->isVisible() && !edit->isWindow());
    EXPECT_EQ(StalePixels(main), 0) << "the bar as drawn before anything floats";
    main->FloatToolBar(edit, main->mapToGlobal(QPoint(320, 260)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit, kEventWaitMs));
    Settle();
    ASSERT_TRUE(edit->isWindow());
    // The bar is drawn again in the event loop's time: a handle left there stays.
    int stale = -1;
    EXPECT_TRUE(Until([&] { return (stale = StalePixels(main)) == 0; }, kEventWaitMs))
        << stale << " pixels: a handle stays drawn where the toolbar stood";
    ExpectInFront(edit, main, "after it was floated");
    // A busy machine's window manager may place the new window later than the wait above.
    const QPoint let_go = main->mapToGlobal(QPoint(320, 260));
    (void)Until([&] { return edit->pos() == let_go; }, kEventWaitMs);
    const QPoint floated_at = edit->pos();
    EXPECT_EQ(floated_at, let_go) << "floated where it was let go";
    ClickTheMainWindow(main);
    ExpectInFront(edit, main, "after a click on the main window (same session)");
    main->close();
    FinishIde();
    Settle();

    // The next session brings it back floating; a click on the main window leaves it in front.
    main = Start(Path("kxw"));
    edit = main->ToolBar(kEditToolBar);
    ASSERT_TRUE(edit && edit->isWindow()) << "the stored layout floats the Edit toolbar";
    ASSERT_TRUE(Until([&] { return edit->isVisible(); }, kEventWaitMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit, kEventWaitMs));
    ExpectInFront(edit, main, "after the restart");
    (void)Until([&] { return edit->pos() == floated_at; }, kEventWaitMs);
    EXPECT_EQ(edit->pos(), floated_at) << "where it floated in the last session";
    EXPECT_TRUE(Until([&] { return (stale = StalePixels(main)) == 0; }, kEventWaitMs))
        << stale << " pixels: a handle drawn where no toolbar stands";
    ClickTheMainWindow(main);
    ExpectInFront(edit, main, "after a click on the main window (restored)");
    ClickTheMainWindow(main);
    ExpectInFront(edit, main, "after a second click");
    const QImage shot = x_screen_drawn(main->screen());
    ASSERT_TRUE(shot.save(out, "PNG"));
    main->close();
}

// Dragged back by its handle at its right end, the pointer over the control bar while the
// toolbar's own corner stands over the menus: it docks, by the pointer. A toolbar left floating
// over the menu bar is brought clear of the menus and the control bar at the next start.
TEST_F(FloatingToolbarChild, DISABLED_DocksByThePointerAndStartsClearOfTheMenus)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of FloatingToolbarUnderX only";
    StoreMainWindowPlace();

    TfrmMainWindow *main = Start(Path("kxw"));
    QWidget *bar = main->ToolBarControl();
    QToolBar *edit = main->ToolBar(kEditToolBar);
    ASSERT_TRUE(edit && edit->isVisible() && !edit->isWindow());
    const QPoint let_go = main->mapToGlobal(QPoint(320, 260));
    main->FloatToolBar(edit, let_go);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->pos() == let_go; }, 10000))
        << "placed where it was let go";
    QWidget *grip = main->FloatingGrip(edit);
    ASSERT_NE(grip, nullptr);
    ASSERT_GT(grip->x(), edit->width() / 2) << "the handle is the toolbar's right-hand part";

    // Held by its handle; the pointer goes to the bar's first row, where the corner would
    // stand above the bar, over the menu titles.
    const QPoint held = grip->rect().center();
    const QPoint pointer = bar->mapToGlobal(QPoint(bar->width() / 2, 3));
    const QPoint corner = pointer - grip->mapTo(edit, held);
    ASSERT_FALSE(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()).contains(corner))
        << "the corner is not over the bar";
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, held);
    QTest::mouseMove(grip, grip->mapFromGlobal(pointer));
    QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, grip->mapFromGlobal(pointer));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !edit->isWindow(); }, 10000))
        << "still floating at " << edit->x() << "," << edit->y();
    EXPECT_EQ(edit->parentWidget(), bar);
    EXPECT_EQ(main->FloatingGrip(edit), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }, 10000));
    EXPECT_LT(edit->y(), 26) << "in the row under the pointer, the first";

    // Floated again over the menu titles and left there when the IDE closes.
    const QPoint over_menus = main->menuBar()->mapToGlobal(QPoint(40, 2));
    main->FloatToolBar(edit, over_menus);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->pos() == over_menus; }, 10000));
    ASSERT_TRUE(edit->isWindow()) << "a place given by the program does not dock it";
    main->close();
    FinishIde();
    Settle();

    main = Start(Path("kxw"));
    bar = main->ToolBarControl();
    edit = main->ToolBar(kEditToolBar);
    ASSERT_TRUE(edit && edit->isWindow()) << "the stored layout floats the Edit toolbar";
    const auto clear_of_the_bars = [&] {
        const QRect menus(main->menuBar()->mapToGlobal(QPoint(0, 0)), main->menuBar()->size());
        const QRect buttons(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        const QRect place(edit->pos(), edit->size());
        return edit->isVisible() && !place.intersects(menus) && !place.intersects(buttons);
    };
    EXPECT_TRUE(QTest::qWaitFor(clear_of_the_bars, 10000))
        << "floats at " << edit->x() << "," << edit->y() << " over the menus or the bar";
    EXPECT_EQ(edit->x(), over_menus.x()) << "moved down only";
    ASSERT_TRUE(main->screen()->grabWindow(0).save(out, "PNG"));
    main->close();
}

TEST(FloatingToolbarUnderX, DocksByThePointerAndStartsClearOfTheMenus)
{
    XServerOptions options;
    options.window_manager = true;
    const XScreenshot shot =
        screenshot_under_x("FloatingToolbarChild.DISABLED_DocksByThePointerAndStartsClearOfTheMenus",
                           "floating_toolbar_docked_by_the_pointer.png", options);
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb or a window manager (openbox) is not installed";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
}

TEST(FloatingToolbarUnderX, StaysInFrontOfTheMainWindowAfterARestartAndAClick)
{
    XServerOptions options;
    options.window_manager = true;
    const XScreenshot shot =
        screenshot_under_x("FloatingToolbarChild.DISABLED_StaysInFrontAfterARestartAndAClick",
                           "floating_toolbar_after_a_restart.png", options);
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb or a window manager (openbox) is not installed";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
}

} // namespace
