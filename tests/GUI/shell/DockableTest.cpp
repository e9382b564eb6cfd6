// The dockable window base: the dock zones, the settings sections, where a window lives and
// what closing does to it, its placement through the settings store (each test its own file),
// and drops on another one.
#include "controls/DialogWidth.h"
#include "GuiHarness.h"
#include "PlacementModel.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "settings/guiEnvironment.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXDockable.h"
#include <unistd.h>

namespace {

struct ZoneCase {
    const char *name;
    int x, y;
    DockAlign align;
    DockRect rect;
};

// One client area of 500 x 400: fifths are 100 wide and 80 high.
const ZoneCase kZones[] = {
    {"Left", 10, 200, DockAlign::Left, {0, 0, 250, 400}},
    {"Top", 250, 10, DockAlign::Top, {0, 0, 500, 200}},
    {"Right", 490, 200, DockAlign::Right, {250, 0, 500, 400}},
    {"Bottom", 250, 390, DockAlign::Bottom, {0, 200, 500, 400}},
    {"Centre", 250, 200, DockAlign::Client, {100, 80, 400, 320}},
    {"LeftWinsTheCorner", 50, 10, DockAlign::Left, {0, 0, 250, 400}},
    {"TopFifthEndsAt80", 250, 80, DockAlign::Client, {100, 80, 400, 320}},
    {"RightStartsAt400", 400, 10, DockAlign::Right, {250, 0, 500, 400}},
    {"NegativeX", -1, 200, DockAlign::None, {}},
    {"NegativeY", 250, -5, DockAlign::None, {}},
    {"BeyondTheRight", 500, 200, DockAlign::None, {}},
};

class DockZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DockZones, OneTableForTheWholeArea)
{
    const ZoneCase &c = GetParam();
    const DockZone zone = dock_zone(500, 400, c.x, c.y);
    EXPECT_EQ(zone.align, c.align);
    EXPECT_EQ(zone.rect, c.rect) << zone.rect.left << "," << zone.rect.top << ","
                                 << zone.rect.right << "," << zone.rect.bottom;
}

INSTANTIATE_TEST_SUITE_P(All, DockZones, ::testing::ValuesIn(kZones),
                         [](const auto &i) { return std::string(i.param.name); });

struct SectionCase {
    const char *name;
    const char *component;
    const char *section;
};

const SectionCase kSectionCases[] = {
    {"Disassembly", "frmDisassembly", "Assembly Window"},
    {"Dump", "frmMemoryDump", "Dump Window"},
    {"SecondDump", "frmMemoryDump2", "Dump Window"},
    {"Stack", "frmStack", "Stack Window"},
    {"Trace", "frmTrace", "Trace Window"},
    {"Stdio", "frmStdio", "Stdio Window"},
    {"Watches", "frmWatches", "Watch Window"},
    {"Messages", "frmMessages", "Message Window"},
    {"Registers", "frmRegisters", "Register Window"},
    {"OthersExactly", "frmWatches2", ""},
    {"CaseCounts", "frmstack", ""},
};

class DockSections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(DockSections, ByComponentName)
{
    EXPECT_EQ(DockStateSection(GetParam().component), GetParam().section);
}

INSTANTIATE_TEST_SUITE_P(All, DockSections, ::testing::ValuesIn(kSectionCases),
                         [](const auto &i) { return std::string(i.param.name); });

// A dockable window with nothing of its own.
class TestWindow : public TfrmDockable {
public:
    TestWindow(TfrmMainWindow *main, const char *name, bool child, bool dockable = true)
        : TfrmDockable(main, QString::fromLatin1(name), child, dockable, kBounds)
    {
    }
    static inline const QRect kBounds{20, 30, 300, 200};
    int columns = 0;
    int ColumnsWidth() const override { return columns; }
    bool many = false; // open more than once, as the memory dumps are
    bool OpensMoreThanOnce() const override { return many; }
};

class Dockable : public GuiTest {
protected:
    // What the settings store holds for a section (nothing stored: all zero).
    static TDockPlacement Stored(const std::string &section)
    {
        TDockPlacement placement;
        ReadDockState(section, placement);
        return placement;
    }
};

TEST_F(Dockable, ChildLivesInTheWorkspaceAndClosingFreesIt)
{
    QPointer<TestWindow> window = new TestWindow(&Main(), "frmWatches", true);
    ASSERT_NE(window->SubWindow(), nullptr);
    EXPECT_TRUE(Main().Workspace()->subWindowList().contains(window->SubWindow()));
    window->ShowWindow();
    window->SubWindow()->setGeometry(60, 70, 250, 150);
    window->CloseWindow();
    Settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(Main().Dockables().empty());
    const TDockPlacement saved = Stored("Watch Window");
    EXPECT_TRUE(saved.child);
    EXPECT_FALSE(saved.visible);
    EXPECT_EQ(QRect(saved.child_left, saved.child_top, saved.child_width, saved.child_height),
              QRect(60, 70, 250, 150));
}

TEST_F(Dockable, FloatingOneIsOnlyHiddenAndComesBackWhereItWas)
{
    QPointer<TestWindow> window = new TestWindow(&Main(), "frmStack", false);
    ASSERT_NE(window->DockWidget(), nullptr);
    EXPECT_TRUE(window->IsFloating());
    window->ShowWindow();
    EXPECT_TRUE(window->IsShown());
    window->Host()->setGeometry(110, 120, 333, 222);
    window->CloseWindow();
    Settle();
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(window->Placement().child);
    window->Host()->setGeometry(0, 0, 100, 100);
    window->ShowWindow();
    EXPECT_EQ(window->Host()->geometry(), QRect(110, 120, 333, 222));
    delete window->Host();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Stored("Stack Window").float_width, 333);
    EXPECT_TRUE(Stored("Stack Window").visible) << "it was up again when it went";
}

// The stored placement replaces the form's own; showing the child applies it.
TEST_F(Dockable, StoredPlacementIsRestoredWhenShown)
{
    TDockPlacement stored;
    stored.child_left = 40;
    stored.child_top = 50;
    stored.child_width = 320;
    stored.child_height = 180;
    stored.child = true;
    WriteDockState("Register Window", stored);
    auto *window = new TestWindow(&Main(), "frmRegisters", true);
    EXPECT_EQ(window->Placement(), stored);
    window->ShowWindow();
    EXPECT_EQ(window->SubWindow()->geometry(), QRect(40, 50, 320, 180));

    stored.window_state = 2;
    WriteDockState("Trace Window", stored);
    auto *maximized = new TestWindow(&Main(), "frmTrace", true);
    maximized->ShowWindow();
    EXPECT_TRUE(maximized->SubWindow()->isMaximized());
    maximized->CloseWindow();
    Settle();
    // The normal bounds are kept under the maximized state.
    EXPECT_EQ(Stored("Trace Window").window_state, 2);
    EXPECT_EQ(Stored("Trace Window").child_width, 320);
}

// A debug window in the workspace minimizes and restores as an editor does, by its own
// title bar button (the window's showMinimized) and by the Window menu's groups: the show
// events the minimizing raises do not put the saved placement back over the user's choice.
TEST_F(Dockable, AChildMinimizesAndRestoresAsAnEditorDoes)
{
    Main().show();
    Settle();
    auto *window = new TestWindow(&Main(), "frmRegisters", true);
    window->ShowWindow();
    Settle();
    QMdiSubWindow *sub = window->SubWindow();
    ASSERT_NE(sub, nullptr);
    sub->setGeometry(30, 40, 280, 190);
    Settle();
    sub->showMinimized();
    Settle();
    EXPECT_TRUE(sub->isMinimized()) << "its own minimize button";
    EXPECT_TRUE(sub->isVisible()) << "minimized, not hidden";
    sub->showNormal();
    Settle();
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(sub->geometry(), QRect(30, 40, 280, 190)) << "back where the user had it";

    Main().UpdateActions();
    ASSERT_TRUE(Main().actWindowMinimizeAll->isEnabled());
    Main().actWindowMinimizeAll->trigger();
    Settle();
    EXPECT_TRUE(sub->isMinimized()) << "Window > Minimize > All";
    Main().UpdateActions();
    Main().actRestoreAllWindows->trigger();
    Settle();
    EXPECT_FALSE(sub->isMinimized()) << "Window > Restore > All";
    EXPECT_EQ(sub->geometry(), QRect(30, 40, 280, 190));

    // Minimized when it closes, it comes back minimized when the IDE shows it again.
    sub->showMinimized();
    Settle();
    window->SavePosition();
    EXPECT_EQ(window->Placement().window_state, 1);
    window->Host()->hide();
    window->ShowWindow();
    Settle();
    EXPECT_TRUE(sub->isMinimized());
    window->CloseWindow();
    Settle();
}

// Without a stored value the form's own bounds stand.
TEST_F(Dockable, MissingValuesKeepTheFormsBounds)
{
    auto *window = new TestWindow(&Main(), "frmStdio", true);
    EXPECT_EQ(window->Placement().child_left, TestWindow::kBounds.left());
    EXPECT_EQ(window->Placement().float_width, TestWindow::kBounds.width());
    EXPECT_FALSE(window->Placement().visible);
    EXPECT_FALSE(window->IsShown());
}

// "Visible" shows a window only once the main window has been shown.
TEST_F(Dockable, VisibleShowsOnlyAfterTheMainWindowsFirstShow)
{
    TDockPlacement stored;
    stored.child_width = 200;
    stored.child_height = 100;
    stored.visible = true;
    WriteDockState("Watch Window", stored);
    TfrmMainWindow hidden;
    hidden.FormCreate();
    ASSERT_EQ(hidden.Tag(), 0);
    auto *early = new TestWindow(&hidden, "frmWatches", true);
    EXPECT_FALSE(early->IsShown());

    // The main window's first show brings it up.
    hidden.show();
    EXPECT_TRUE(early->IsShown());

    ASSERT_EQ(Main().Tag(), 1);
    auto *late = new TestWindow(&Main(), "frmWatches", true);
    EXPECT_FALSE(late->IsShown()) << "not before the window is whole";
    Settle();
    EXPECT_TRUE(late->IsShown());
    EXPECT_EQ(late->SubWindow()->geometry(), QRect(0, 0, 200, 100));
}

TEST_F(Dockable, MainWindowListsItsLiveWindowsInOrder)
{
    auto *a = new TestWindow(&Main(), "frmStack", true);
    auto *b = new TestWindow(&Main(), "frmTrace", false);
    auto *c = new TestWindow(&Main(), "frmStdio", true);
    EXPECT_EQ(Main().Dockables(), (std::vector<TfrmDockable *>{a, b, c}));
    delete b->Host();
    EXPECT_EQ(Main().Dockables(), (std::vector<TfrmDockable *>{a, c}));
    delete c; // the form alone: its host goes with it
    Settle();
    EXPECT_EQ(Main().Dockables(), (std::vector<TfrmDockable *>{a}));
    EXPECT_EQ(Main().Workspace()->subWindowList().size(), 1);
}

// Closing the IDE saves every window's placement.
TEST_F(Dockable, MainWindowTakesItsWindowsAlong)
{
    new TestWindow(&Main(), "frmStack", true);
    new TestWindow(&Main(), "frmTrace", false);
    delete m_main;
    m_main = nullptr;
    EXPECT_TRUE(Stored("Stack Window").child);
    EXPECT_EQ(Stored("Trace Window").float_width, TestWindow::kBounds.width());
}

struct LeftOpenCase {
    const char *name;
    bool child;
    bool shown;
    bool closed_by_user; // after it was shown
    bool docked;         // a floating one docked into the main window first
    bool visible;        // "Visible" as stored when the IDE went
};
const LeftOpenCase kLeftOpen[] = {
    {"ChildUp", true, true, false, false, true},
    {"FloatingUp", false, true, false, false, true},
    {"DockedUp", false, true, false, true, true},
    {"ChildClosedByTheUser", true, true, true, false, false},
    {"FloatingClosedByTheUser", false, true, true, false, false},
    {"NeverShown", false, false, false, false, false},
};

class LeftOpen : public Dockable, public ::testing::WithParamInterface<LeftOpenCase> {};

// "Visible" says whether the window was up when the IDE closed; the next start brings an open
// one back at the main window's first show.
TEST_P(LeftOpen, VisibleIsWhetherTheWindowWasUp)
{
    const LeftOpenCase &c = GetParam();
    auto *window = new TestWindow(&Main(), "frmStdio", c.child);
    if (c.shown)
        window->ShowWindow();
    if (c.docked) {
        Main().addDockWidget(Qt::LeftDockWidgetArea, window->DockWidget());
        window->DockWidget()->setFloating(false);
    }
    if (c.closed_by_user)
        window->CloseWindow();
    Settle();
    ASSERT_TRUE(Main().FormCloseQuery());
    delete m_main;
    m_main = nullptr;
    EXPECT_EQ(Stored("Stdio Window").visible, c.visible);

    // The next start: a window made before the main window's first show.
    TfrmMainWindow next;
    next.FormCreate();
    QPointer<TestWindow> again = new TestWindow(&next, "frmStdio", c.child);
    Settle();
    EXPECT_FALSE(again->IsShown());
    next.show();
    Settle();
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again->IsShown(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(All, LeftOpen, ::testing::ValuesIn(kLeftOpen),
                         [](const auto &i) { return std::string(i.param.name); });

struct DropCase {
    const char *name;
    int x, y; // in a site of 500 x 400
    DockAlign align;
};
const DropCase kDrops[] = {
    {"Left", 10, 200, DockAlign::Left},     {"Top", 250, 10, DockAlign::Top},
    {"Right", 490, 200, DockAlign::Right},  {"Bottom", 250, 390, DockAlign::Bottom},
    {"Centre", 250, 200, DockAlign::Client},
};

class DockDrops : public GuiTest, public ::testing::WithParamInterface<DropCase> {};

// A window dropped on another one docks beside it on the zone's side, or in a tab with it.
TEST_P(DockDrops, SplitOrTabbedByZone)
{
    Main().resize(1000, 800);
    auto *site = new TestWindow(&Main(), "frmWatches", false);
    auto *source = new TestWindow(&Main(), "frmStack", false);
    site->ShowWindow();
    source->ShowWindow();
    site->Host()->resize(500, 400);
    const DropCase &c = GetParam();
    ASSERT_TRUE(site->DockOnto(source, c.x * site->width() / 500, c.y * site->height() / 400));
    Settle();
    QDockWidget *s = site->DockWidget();
    QDockWidget *d = source->DockWidget();
    EXPECT_FALSE(s->isFloating());
    EXPECT_FALSE(d->isFloating());
    const QRect sg = s->geometry(), dg = d->geometry();
    switch (c.align) {
    case DockAlign::Left:
        EXPECT_LE(dg.right(), sg.left());
        EXPECT_EQ(dg.top(), sg.top());
        break;
    case DockAlign::Right:
        EXPECT_GE(dg.left(), sg.right());
        EXPECT_EQ(dg.top(), sg.top());
        break;
    case DockAlign::Top:
        EXPECT_LE(dg.bottom(), sg.top());
        break;
    case DockAlign::Bottom:
        EXPECT_GE(dg.top(), sg.bottom());
        break;
    case DockAlign::Client:
        EXPECT_TRUE(Main().tabifiedDockWidgets(s).contains(d));
        break;
    case DockAlign::None:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(All, DockDrops, ::testing::ValuesIn(kDrops),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Dockable, DropsThatCannotDock)
{
    auto *site = new TestWindow(&Main(), "frmWatches", false);
    auto *fixed = new TestWindow(&Main(), "frmStack", false, false);
    auto *child = new TestWindow(&Main(), "frmStdio", true);
    site->ShowWindow();
    EXPECT_FALSE(site->DockOnto(fixed, 10, 200)) << "a window that may not dock";
    EXPECT_FALSE(site->DockOnto(child, 10, 200)) << "an MDI child";
    EXPECT_FALSE(site->DockOnto(site, 10, 200)) << "itself";
    EXPECT_FALSE(site->DockOnto(nullptr, 10, 200));
    EXPECT_TRUE(site->IsFloating());
    DockZone zone;
    EXPECT_FALSE(site->FormDockOver(nullptr, 10, 200, zone));
    EXPECT_EQ(zone.align, DockAlign::None);
}

// Over a zone the rectangle is given on the screen, and both windows save their placement.
TEST_F(Dockable, DockOverGivesTheScreenRectangle)
{
    auto *site = new TestWindow(&Main(), "frmWatches", false);
    auto *source = new TestWindow(&Main(), "frmStack", false);
    site->ShowWindow();
    source->ShowWindow();
    source->Host()->move(77, 88);
    site->Host()->resize(500, 400);
    DockZone zone;
    ASSERT_TRUE(site->FormDockOver(source, site->width() - 1, site->height() / 2, zone));
    EXPECT_EQ(zone.align, DockAlign::Right);
    const QPoint origin = site->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(zone.rect, (DockRect{origin.x() + site->width() / 2, origin.y(),
                                   origin.x() + site->width(), origin.y() + site->height()}));
    EXPECT_EQ(source->Placement().float_left, source->Host()->geometry().left());
    EXPECT_EQ(source->Placement().float_top, source->Host()->geometry().top());
}

// ---- the default layout ------------------------------------------------------------------------

const char *const kLaidOut[] = {"Assembly Window", "Register Window", "Stack Window",
                                "Dump Window",     "Message Window",  "Stdio Window",
                                "Watch Window",    "Trace Window"};

struct AreaCase {
    const char *name;
    QRect area;
};
// A 1280 x 800 screen's workspace under the menus, toolbars and status bar, a laptop's and a
// large one's; the same shifted as a floating layout over the workspace on the screen is; a
// small one.
const AreaCase kAreas[] = {
    {"Workspace1280x800", QRect(0, 0, 1280, 640)},
    {"Workspace1366x768", QRect(0, 0, 1366, 610)},
    {"Workspace2560x1440", QRect(0, 0, 2556, 1300)},
    {"OnTheScreen", QRect(3, 97, 1274, 650)},
    {"Small", QRect(0, 0, 640, 400)},
};

class DefaultLayout : public ::testing::TestWithParam<AreaCase> {};

// Every window has a slot of its own inside the area, none overlaps another and none covers
// the editors' part, which keeps the upper left.
TEST_P(DefaultLayout, SlotsNeitherOverlapNorCoverTheEditors)
{
    const QRect area = GetParam().area;
    const QRect editors = default_editor_area(area);
    EXPECT_EQ(editors.topLeft(), area.topLeft());
    EXPECT_GE(editors.height(), area.height() / 2);
    // The editors keep half the width but give the disassembly beside them its least width
    // (its operands whole), no more than that, and never fall below the messages' width.
    const QRect beside = default_debug_slot("Assembly Window", area);
    const QRect messages = default_debug_slot("Message Window", area);
    EXPECT_LE(editors.width(), area.width() / 2);
    EXPECT_GE(editors.width(), messages.width());
    EXPECT_TRUE(editors.width() == area.width() / 2 || beside.width() <= kDisassemblyLeastWidth)
        << "the editors gave more than the disassembly needs: " << beside.width();
    EXPECT_TRUE(beside.width() >= kDisassemblyLeastWidth || editors.width() == messages.width())
        << "the disassembly is " << beside.width() << " wide, the editors " << editors.width();
    for (std::size_t i = 0; i < std::size(kLaidOut); ++i) {
        const QRect slot = default_debug_slot(kLaidOut[i], area);
        EXPECT_TRUE(area.contains(slot)) << kLaidOut[i];
        EXPECT_GE(slot.width(), area.width() / 8) << kLaidOut[i];
        EXPECT_GE(slot.height(), area.height() / 5) << kLaidOut[i];
        EXPECT_FALSE(slot.intersects(editors)) << kLaidOut[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(slot.intersects(default_debug_slot(kLaidOut[j], area)))
                << kLaidOut[i] << " and " << kLaidOut[j];
    }
    // The disassembly beside the editors, the registers and the stack on the right, the stdio
    // and the watches below.
    const QRect assembly = default_debug_slot("Assembly Window", area);
    EXPECT_EQ(assembly.top(), area.top());
    EXPECT_EQ(assembly.left(), editors.right() + 1);
    EXPECT_EQ(default_debug_slot("Register Window", area).right(), area.right());
    EXPECT_EQ(default_debug_slot("Stack Window", area).right(), area.right());
    EXPECT_GT(default_debug_slot("Stdio Window", area).top(), editors.bottom());
    EXPECT_GT(default_debug_slot("Watch Window", area).top(), editors.bottom());
}

INSTANTIATE_TEST_SUITE_P(All, DefaultLayout, ::testing::ValuesIn(kAreas),
                         [](const auto &i) { return std::string(i.param.name); });

// The main window as large as the screen lets it be (1280 x 800 on a real one).
class DefaultPlacement : public Dockable {
protected:
    QRect Area()
    {
        Main().resize(1280, 800);
        Settle();
        return QRect(QPoint(0, 0), Main().Workspace()->viewport()->size());
    }
};

// A window never placed opens in its slot; once moved, its stored placement wins.
TEST_F(DefaultPlacement, ANewWindowTakesItsSlotAndAMovedOneKeepsItsPlace)
{
    const QRect area = Area();
    auto *registers = new TestWindow(&Main(), "frmRegisters", true);
    registers->ShowWindow();
    EXPECT_EQ(registers->SubWindow()->geometry(), default_debug_slot("Register Window", area));
    registers->SubWindow()->setGeometry(50, 60, 300, 200);
    registers->CloseWindow();
    Settle();

    QPointer<TestWindow> again = new TestWindow(&Main(), "frmRegisters", true);
    again->ShowWindow();
    EXPECT_EQ(again->SubWindow()->geometry(), QRect(50, 60, 300, 200));

    // The same window closed and shown again within the session keeps its place too.
    auto *stack = new TestWindow(&Main(), "frmStack", false);
    stack->ShowWindow();
    const QRect workspace(Main().Workspace()->viewport()->mapToGlobal(QPoint(0, 0)), area.size());
    // A floating window's frame fills its slot: its title bar and borders are no one else's.
    EXPECT_EQ(stack->Host()->frameGeometry(), default_debug_slot("Stack Window", workspace));
    stack->Host()->setGeometry(30, 40, 200, 300);
    stack->CloseWindow();
    stack->ShowWindow();
    EXPECT_EQ(stack->Host()->geometry(), QRect(30, 40, 200, 300));
}

// A window whose columns need more than its slot opens as wide as they need, from its slot's
// left edge to the workspace's right edge at most: it never covers the slot to its left.
TEST_F(DefaultPlacement, AFirstPlacementIsWideEnoughForTheColumns)
{
    const QRect area = Area();
    struct Case {
        const char *name, *section;
        int columns;
    };
    for (const Case c : {Case{"frmWatches", "Watch Window", 560},
                         Case{"frmRegisters", "Register Window", 500},
                         Case{"frmTrace", "Trace Window", 4000}}) {
        SCOPED_TRACE(c.name);
        auto *window = new TestWindow(&Main(), c.name, true);
        window->columns = c.columns;
        window->ShowWindow();
        const QRect slot = default_debug_slot(c.section, area);
        const QRect shown = window->SubWindow()->geometry();
        EXPECT_TRUE(area.contains(shown));
        EXPECT_EQ(shown.top(), slot.top());
        EXPECT_EQ(shown.height(), slot.height());
        EXPECT_EQ(shown.left(), slot.left());
        const int room = area.right() - slot.left() + 1;
        if (c.columns + 20 <= room)
            EXPECT_GE(window->width(), c.columns);
        else
            EXPECT_EQ(shown.right(), area.right()) << "as wide as the workspace lets it be";
        window->CloseWindow();
        Settle();
    }
}

// An editor over the whole workspace (maximized, or larger than its part) moves into the
// editors' part when a debug window takes its slot, its execution line still in view; one
// inside its part stays where it is.
TEST_F(DefaultPlacement, EditorsGoIntoTheirPartWithTheExecutionLineInView)
{
    const QRect area = Area();
    const QRect editors = default_editor_area(area);
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "int v" + std::to_string(i) + ";\n";
    TfrmEdit *big = Main().OpenFile(Write("big.c", text));
    ASSERT_NE(big, nullptr);
    big->showMaximized();
    big->MarkerState().SetMark(TMemoSourceTag::Mark::ExecutionPoint, {150, 0});
    TfrmEdit *small = Main().OpenFile(Write("small.c", "int x;\n"));
    ASSERT_NE(small, nullptr);
    small->showNormal();
    small->setGeometry(10, 10, 200, 150);

    auto *stdio = new TestWindow(&Main(), "frmStdio", true);
    stdio->ShowWindow();
    Settle();
    EXPECT_FALSE(big->isMaximized());
    EXPECT_TRUE(editors.contains(big->geometry()));
    EXPECT_EQ(small->geometry(), QRect(10, 10, 200, 150));
    QsciScintilla *view = big->Editor();
    const auto first = view->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
    const auto shown = view->SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
    EXPECT_LE(first, 150);
    EXPECT_GT(first + shown, 150) << "the execution line is in view";
    EXPECT_FALSE(stdio->SubWindow()->geometry().intersects(big->geometry()));
}

enum class Shown { Kept, MovedIn, Slot };

struct StoredCase {
    const char *name;
    QRect (*stored)(const QRect &area); // the child placement as stored, for the workspace
    Shown shown;                        // as stored, moved wholly in, or in its default slot
};
const StoredCase kStored[] = {
    {"Inside", [](const QRect &) { return QRect(60, 70, 250, 150); }, Shown::Kept},
    {"PartlyPastTheRight",
     [](const QRect &a) { return QRect(a.right() - 150, 100, 400, 200); }, Shown::MovedIn},
    {"PartlyPastTheBottom",
     [](const QRect &a) { return QRect(100, a.bottom() - 60, 300, 200); }, Shown::MovedIn},
    {"PartlyPastTheBottomRightCorner",
     [](const QRect &a) { return QRect(a.right() - 100, a.bottom() - 30, 300, 200); },
     Shown::MovedIn},
    {"PartlyLeftOfIt", [](const QRect &) { return QRect(-150, 100, 300, 200); }, Shown::MovedIn},
    {"OffTheWorkspace", [](const QRect &a) { return QRect(a.right() + 4000, 4000, 300, 200); },
     Shown::Slot},
    {"LeftOfIt", [](const QRect &) { return QRect(-2000, 100, 300, 200); }, Shown::Slot},
    {"AboveIt", [](const QRect &) { return QRect(100, -150, 300, 200); }, Shown::Slot},
    {"ZeroWidth", [](const QRect &) { return QRect(60, 70, 0, 150); }, Shown::Slot},
    {"ZeroHeight", [](const QRect &) { return QRect(60, 70, 250, 0); }, Shown::Slot},
    {"NegativeSize", [](const QRect &) { return QRect(60, 70, -250, -150); }, Shown::Slot},
    {"FromALargerScreen",
     [](const QRect &a) { return QRect(0, 0, a.width() * 2, a.height() + 300); }, Shown::Slot},
};

class StoredPlacement : public DefaultPlacement, public ::testing::WithParamInterface<StoredCase> {};

// A stored placement the workspace cannot show gives way to the default layout; one partly in
// view comes wholly into it, at its size.
TEST_P(StoredPlacement, IsKeptOnlyWhereTheWindowCanBeSeen)
{
    const StoredCase &c = GetParam();
    const QRect area = Area();
    const QRect placed = c.stored(area);
    TDockPlacement stored;
    stored.child = true;
    stored.child_left = placed.left();
    stored.child_top = placed.top();
    stored.child_width = placed.width();
    stored.child_height = placed.height();
    WriteDockState("Watch Window", stored);
    auto *window = new TestWindow(&Main(), "frmWatches", true);
    window->ShowWindow();
    const QRect expected = c.shown == Shown::Kept      ? placed
                           : c.shown == Shown::MovedIn ? QRect(QPoint(std::clamp(placed.left(), 0,
                                                                      area.right() + 1 - placed.width()),
                                                                std::clamp(placed.top(), 0,
                                                                      area.bottom() + 1 - placed.height())),
                                                               placed.size())
                                                       : default_debug_slot("Watch Window", area);
    EXPECT_EQ(window->SubWindow()->geometry(), expected);
    EXPECT_TRUE(area.contains(window->SubWindow()->geometry()));
    window->CloseWindow();
    Settle();
    const TDockPlacement saved = Stored("Watch Window");
    EXPECT_GT(saved.child_width, 0) << "what is stored again can be shown";
    EXPECT_GT(saved.child_height, 0);
}

INSTANTIATE_TEST_SUITE_P(All, StoredPlacement, ::testing::ValuesIn(kStored),
                         [](const auto &i) { return std::string(i.param.name); });

// A floating window stored off every screen comes back over the workspace.
TEST_F(DefaultPlacement, AFloatingWindowOffEveryScreenComesBackOverTheWorkspace)
{
    const QRect area = Area();
    TDockPlacement stored;
    stored.float_left = 9000;
    stored.float_top = 9000;
    stored.float_width = 300;
    stored.float_height = 200;
    WriteDockState("Trace Window", stored);
    auto *window = new TestWindow(&Main(), "frmTrace", false);
    window->ShowWindow();
    const QRect workspace(Main().Workspace()->viewport()->mapToGlobal(QPoint(0, 0)), area.size());
    EXPECT_EQ(window->Host()->frameGeometry(), default_debug_slot("Trace Window", workspace));
}

// ---- where a window of a kind open more than once goes ----------------------------------------

struct PlaceCase {
    const char *name;
    QSize size;
    std::vector<QRect> others;
    QPoint preferred;
    QRect place;
};

// One area of 1000 x 800 at the origin.
const PlaceCase kPlaces[] = {
    {"NothingAroundKeepsThePreferred", {300, 200}, {}, {100, 50}, {100, 50, 300, 200}},
    {"PreferredPastTheEdgesComesWhollyInside", {300, 200}, {}, {900, 750}, {700, 600, 300, 200}},
    {"PreferredBeforeTheEdgesToo", {300, 200}, {}, {-40, -9}, {0, 0, 300, 200}},
    {"LargerThanTheAreaIsCutToIt", {1200, 900}, {}, {10, 10}, {0, 0, 1000, 800}},
    {"BesideTheWindowItWouldCover", {300, 200}, {{0, 0, 600, 800}}, {0, 0}, {600, 0, 300, 200}},
    {"TheOneFreeCorner",
     {300, 200},
     {{0, 0, 1000, 600}, {0, 600, 700, 200}},
     {0, 0},
     {700, 600, 300, 200}},
    // Everything is covered once; where two windows lie over one another it costs twice.
    {"OverOneLayerRatherThanTwo",
     {400, 300},
     {{0, 0, 1000, 800}, {0, 0, 500, 400}},
     {0, 0},
     {0, 400, 400, 300}},
    // No place is free: the least covered is a strip of the narrower window.
    {"AsLittleAsItMust",
     {500, 800},
     {{0, 0, 450, 800}, {450, 0, 550, 800}},
     {0, 0},
     {0, 0, 500, 800}},
    {"OfTwoFreePlacesTheNearer",
     {200, 200},
     {{0, 0, 1000, 300}, {0, 500, 1000, 300}, {200, 300, 600, 200}},
     {900, 400},
     {800, 300, 200, 200}},
};

class LeastCoveringPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LeastCoveringPlace, WhollyInsideAndCoveringLeast)
{
    const PlaceCase &c = GetParam();
    const QRect area(0, 0, 1000, 800);
    const QRect place = least_covering_place(c.size, area, c.others, c.preferred);
    EXPECT_EQ(place, c.place);
    EXPECT_TRUE(area.contains(place));
    EXPECT_LE(covered(place, c.others), least_covered(place.size(), area, c.others, 10));
}

INSTANTIATE_TEST_SUITE_P(All, LeastCoveringPlace, ::testing::ValuesIn(kPlaces),
                         [](const auto &i) { return std::string(i.param.name); });

// Random windows over small areas, every place tried: none covers less than the one chosen.
// KX_PLACE_SEED picks another run of seeds.
TEST(LeastCoveringPlaceRandom, NoPlaceCoversLess)
{
    const char *first = std::getenv("KX_PLACE_SEED");
    const uint32_t seed = first ? uint32_t(std::strtoul(first, nullptr, 10)) : 103;
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 300; ++round) {
        const QRect area(between(-50, 50), between(-50, 50), between(40, 160), between(40, 120));
        std::vector<QRect> others;
        for (int n = between(0, 7); n > 0; --n)
            others.emplace_back(area.left() + between(-30, area.width()),
                                area.top() + between(-30, area.height()), between(1, 120),
                                between(1, 90));
        const QSize size(between(1, area.width() + 20), between(1, area.height() + 20));
        const QPoint preferred(area.left() + between(-60, area.width() + 60),
                               area.top() + between(-60, area.height() + 60));
        const QRect place = least_covering_place(size, area, others, preferred);
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round));
        ASSERT_TRUE(area.contains(place));
        ASSERT_EQ(place.size(), size.boundedTo(area.size()));
        ASSERT_EQ(covered(place, others), least_covered(place.size(), area, others, 1));
    }
}

// ---- the icons of minimized windows ------------------------------------------------------------

struct IconCase {
    const char *name;
    std::vector<QSize> icons;
    std::vector<QRect> shown;
    std::vector<QRect> places;
};

// One area of 600 x 400 at the origin; icons of 150 x 30.
const IconCase kIcons[] = {
    {"AlongTheBottomWhileNothingStandsThere",
     {{150, 30}, {150, 30}},
     {{0, 0, 600, 200}},
     {{0, 370, 150, 30}, {150, 370, 150, 30}}},
    {"AboveTheWindowsAlongTheBottom",
     {{150, 30}, {150, 30}},
     {{0, 300, 350, 100}, {350, 300, 250, 100}},
     {{0, 270, 150, 30}, {150, 270, 150, 30}}},
    // A window minimized left its room in the lower band: the icons stay low in it, the row
    // that is full going on above.
    {"InTheRoomAWindowLeft",
     {{150, 30}, {150, 30}, {150, 30}},
     {{0, 0, 600, 250}, {0, 250, 300, 150}, {480, 250, 120, 150}},
     {{300, 370, 150, 30}, {300, 340, 150, 30}, {300, 310, 150, 30}}},
    {"ARowFullGoesOnAbove",
     {{150, 30}, {150, 30}, {150, 30}, {150, 30}, {150, 30}},
     {{0, 340, 600, 60}},
     {{0, 310, 150, 30}, {150, 310, 150, 30}, {300, 310, 150, 30}, {450, 310, 150, 30},
      {0, 280, 150, 30}}},
    // The windows take the whole area: in a row along the bottom, over no other icon.
    {"NoRoomInARowAlongTheBottom",
     {{150, 30}, {150, 30}},
     {{0, 0, 300, 400}, {300, 0, 300, 400}},
     {{0, 370, 150, 30}, {150, 370, 150, 30}}},
    {"ALargeIconIsCutToTheArea", {{700, 30}}, {}, {{0, 370, 600, 30}}},
};

class IconPlaces : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconPlaces, LowestThenLeftmostOverNoShownWindow)
{
    const IconCase &c = GetParam();
    const std::vector<QRect> places = icon_places(c.icons, QRect(0, 0, 600, 400), c.shown);
    EXPECT_EQ(places, c.places);
}

INSTANTIATE_TEST_SUITE_P(All, IconPlaces, ::testing::ValuesIn(kIcons),
                         [](const auto &i) { return std::string(i.param.name); });

// Random windows over small areas, every place tried for each icon in turn: where one is free
// of the windows and the icons before, the icon takes the lowest free place and of those the
// leftmost; where none is, none covers less and no place covering as little is lower, or as
// low and further left. KX_ICON_SEED picks another run of seeds.
TEST(IconPlacesRandom, NoPlaceIsLowerOrCoversLess)
{
    const char *first = std::getenv("KX_ICON_SEED");
    const uint32_t seed = first ? uint32_t(std::strtoul(first, nullptr, 10)) : 211;
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round));
        const QRect area(between(-20, 20), between(-20, 20), between(20, 90), between(20, 70));
        std::vector<QRect> shown;
        for (int n = between(0, 6); n > 0; --n)
            shown.emplace_back(area.left() + between(-20, area.width()),
                               area.top() + between(-20, area.height()), between(1, 80),
                               between(1, 60));
        std::vector<QSize> icons;
        for (int n = between(1, 5); n > 0; --n)
            icons.emplace_back(between(1, area.width() / 2 + 10), between(1, area.height() / 3));
        const std::vector<QRect> places = icon_places(icons, area, shown);
        ASSERT_EQ(places.size(), icons.size());
        std::vector<QRect> taken = shown;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const QRect place = places[i];
            ASSERT_TRUE(area.contains(place));
            ASSERT_EQ(place.size(), icons[i].boundedTo(area.size()));
            const int64_t cost = covered(place, taken);
            // Every place, the lowest rows first and each from the left: the first that covers
            // as little as the one chosen is that one.
            std::optional<QRect> first_least;
            int64_t least = -1;
            for (int y = area.bottom() - place.height() + 1; y >= area.top(); --y)
                for (int x = area.left(); x + place.width() - 1 <= area.right(); ++x) {
                    const QRect at(QPoint(x, y), place.size());
                    const int64_t c = covered(at, taken);
                    if (least < 0 || c < least) {
                        least = c;
                        first_least = at;
                    }
                }
            ASSERT_EQ(cost, least) << "icon " << i;
            ASSERT_EQ(place, *first_least) << "icon " << i;
            taken.push_back(place);
        }
    }
}

// Watches and stdio are up. A first memory dump takes its slot; a second opens wholly in the
// workspace, as wide as its columns, where it covers least of the windows up (not a step beside
// the first); a third the same. Shown again after a hide, a window keeps its place.
TEST_F(DefaultPlacement, ASecondDumpOpensWhereItCoversLeastWhollyInTheWorkspace)
{
    const QRect area = Area();
    for (const char *name : {"frmWatches", "frmStdio"}) {
        auto *window = new TestWindow(&Main(), name, true);
        window->ShowWindow();
    }
    std::vector<TestWindow *> dumps;
    for (int i = 1; i <= 3; ++i) {
        auto *dump = new TestWindow(&Main(), ("frmMemoryDump" + std::to_string(i)).c_str(), true);
        dump->many = true;
        dump->columns = 620;
        std::vector<QRect> others;
        for (QMdiSubWindow *sub : Main().Workspace()->subWindowList())
            if (sub->isVisible())
                others.push_back(sub->geometry());
        dump->ShowWindow();
        Settle();
        const QRect shown = dump->SubWindow()->geometry();
        SCOPED_TRACE(i);
        EXPECT_TRUE(area.contains(shown));
        if (i == 1)
            EXPECT_EQ(shown, default_debug_slot("Dump Window", area));
        else
            EXPECT_GE(dump->width(), 620) << "the columns are not cut";
        EXPECT_LE(covered(shown, others), least_covered(shown.size(), area, others, 4));
        for (TestWindow *before : dumps)
            EXPECT_NE(shown.topLeft(), before->SubWindow()->geometry().topLeft());
        dumps.push_back(dump);
    }
    const QRect second = dumps[1]->SubWindow()->geometry();
    EXPECT_EQ(second.height(), dumps[0]->SubWindow()->geometry().height());
    EXPECT_FALSE(second.intersects(dumps[0]->SubWindow()->geometry()))
        << "the workspace had room beside it";

    dumps[1]->SubWindow()->hide();
    dumps[1]->ShowWindow();
    Settle();
    EXPECT_EQ(dumps[1]->SubWindow()->geometry(), second);
}

// ---- a layout left on a larger screen ------------------------------------------------------------

// Runs only as the child of the test below, on a screen of 1366 x 768. A session on a screen
// of 1600 x 1000 left its layout: the main window filling that screen, debug windows in the
// slots of its workspace (the registers and the stack at its right edge, the stdio and the
// watches in its lower band), the trace floating at its lower right and a toolbar floating
// near its corner. The next start on the smaller screen shows every one of them wholly.
TEST_F(DefaultPlacement, DISABLED_ALayoutFromALargerScreenComesBackWhole)
{
    if (qEnvironmentVariable("KX_LAPTOP_SCREEN").isEmpty())
        GTEST_SKIP() << "runs as the child of LayoutFromALargerScreen only";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768));
    TIdePreferences &prefs = IdePreferences();
    prefs.window_state = TWindowState::Normal;
    prefs.left = 0;
    prefs.top = 0;
    prefs.width = 1600;
    prefs.height = 1000;
    const QRect large(0, 0, 1596, 880);
    const std::vector<std::pair<const char *, const char *>> children = {
        {"Register Window", "frmRegisters"},
        {"Stack Window", "frmStack"},
        {"Stdio Window", "frmStdio"},
        {"Watch Window", "frmWatches"}};
    for (const auto &[section, name] : children) {
        const QRect slot = default_debug_slot(section, large);
        TDockPlacement stored;
        stored.child = true;
        stored.visible = true;
        stored.child_left = slot.left();
        stored.child_top = slot.top();
        stored.child_width = slot.width();
        stored.child_height = slot.height();
        WriteDockState(section, stored);
    }
    TDockPlacement trace;
    trace.visible = true;
    trace.float_left = 1250;
    trace.float_top = 700;
    trace.float_width = 340;
    trace.float_height = 280;
    WriteDockState("Trace Window", trace);
    ToolbarValues run;
    run.visible = true;
    run.floating = true;
    run.x = 1500;
    run.y = 950;
    ASSERT_TRUE(WriteToolbarValues("", "tbarRun", run, false));

    Main();
    Settle();
    std::vector<TestWindow *> shown;
    for (const auto &[section, name] : children)
        shown.push_back(new TestWindow(&Main(), name, true));
    auto *floating = new TestWindow(&Main(), "frmTrace", false);
    Settle();

    // Here no window system frames the window: the frame it will get (a title bar and
    // borders of a usual size) is on the screen, not only its client area.
    const QRect main_frame = Main().geometry().marginsAdded(WindowFrameMargins(Main()));
    EXPECT_TRUE(screen.contains(main_frame))
        << main_frame.x() << "," << main_frame.y() << " " << main_frame.width() << "x"
        << main_frame.height();
    const QRect area(QPoint(0, 0), Main().Workspace()->viewport()->size());
    ASSERT_FALSE(area.isEmpty());
    for (TestWindow *window : shown) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(window->IsShown());
        EXPECT_TRUE(area.contains(window->SubWindow()->geometry()))
            << window->SubWindow()->x() << "," << window->SubWindow()->y() << " in "
            << area.width() << "x" << area.height();
    }
    EXPECT_TRUE(floating->IsShown());
    EXPECT_TRUE(screen.contains(floating->Host()->frameGeometry()));
    QToolBar *toolbar = Main().ToolBar(4);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isWindow());
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(screen.contains(toolbar->frameGeometry()))
        << toolbar->x() << "," << toolbar->y();
}

// The test above on a laptop's screen of 1366 x 768: the program runs again on such a screen
// (the offscreen platform, sized by its configuration file) with only that case.
TEST(LayoutFromALargerScreen, ComesBackWhollyOnALaptopsScreen)
{
    namespace fs = std::filesystem;
    const fs::path config =
        fs::temp_directory_path() / ("kx_laptop_layout_" + std::to_string(::getpid()) + ".json");
    std::ofstream(config) << R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, )"
                             R"("height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    QProcess child;
    QProcessEnvironment env = child_test_environment();
    env.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config.string()));
    env.insert("KX_LAPTOP_SCREEN", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=*DISABLED_ALayoutFromALargerScreenComesBackWhole"});
    const bool finished = child.waitForFinished(240000);
    const std::string output = child.readAll().toStdString();
    if (!finished)
        child.kill();
    std::error_code ec;
    fs::remove(config, ec);
    ASSERT_TRUE(finished) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

} // namespace
