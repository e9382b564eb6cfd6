// The program's table of debug windows: a window is made by its row the first time it is
// toggled, closed by the next toggle and shown again by the one after; a child window freed by
// its close is made afresh; a row without a maker refuses; the adapter and the stdio window
// come from the window that exists.
#include "GuiHarness.h"

#include <QMdiSubWindow>
#include <QPointer>

#include "debug/guiDebugWindows.h"
#include "shell/frmKXDockable.h"
#include "core/guiExceptions.h"
#include "settings/guiKXPreferences.h"

#include <functional>
#include <initializer_list>

namespace {

// A window of the test's own with an adapter, counting how often it was made.
class TableTestWindow : public TfrmDockable, public TStdioWindow {
public:
    TableTestWindow(TfrmMainWindow *main, bool as_child)
        : TfrmDockable(main, QStringLiteral("frmTableTest"), as_child, false, QRect(0, 0, 80, 60))
    {
        adapter.SetWindow(this);
    }
    void StdioOutput(const char *, int) override {}
    void StdioBeginSession() override {}
    bool StdioInputChar(char &) override { return false; }
    cTextStdio adapter;
};

int g_made = 0;
bool g_as_child = false;
// Runs while a window is made (as the watches window talks to the board then, and the events
// run meanwhile).
std::function<void()> g_while_making;

TfrmDockable *make_test_window(TfrmMainWindow &main)
{
    ++g_made;
    if (g_while_making)
        g_while_making();
    return new TableTestWindow(&main, g_as_child);
}
TGuiInterface *test_adapter(TfrmDockable &window)
{
    return &static_cast<TableTestWindow &>(window).adapter;
}

// Only the stdio row is filled; every other row is not part of this build.
std::array<DebugWindowKind, kDebugWindowCount> test_rows()
{
    std::array<DebugWindowKind, kDebugWindowCount> rows{};
    for (std::size_t i = 0; i < kDebugWindowCount; ++i)
        rows[i] = {kDebugWindows[i], nullptr, nullptr};
    rows[static_cast<std::size_t>(DebugWindow::Stdio)] = {DebugWindow::Stdio, &make_test_window,
                                                           &test_adapter};
    return rows;
}

class DebugWindowsTable : public GuiTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        g_made = 0;
        g_as_child = GetParam();
        g_while_making = nullptr;
    }
    void TearDown() override
    {
        g_while_making = nullptr;
        GuiTest::TearDown();
    }
    std::array<DebugWindowKind, kDebugWindowCount> m_rows = test_rows();
};

TEST_P(DebugWindowsTable, ToggleMakesClosesAndShowsAgain)
{
    ProgramDebugWindows table(m_rows, &Main());
    EXPECT_FALSE(table.Exists(DebugWindow::Stdio));
    EXPECT_EQ(table.Adapter(DebugWindow::Stdio), nullptr);
    EXPECT_EQ(table.StdioWindow(), nullptr);

    table.Toggle(DebugWindow::Stdio);
    ASSERT_TRUE(table.Exists(DebugWindow::Stdio));
    EXPECT_TRUE(table.IsShown(DebugWindow::Stdio));
    auto *window = static_cast<TableTestWindow *>(table.Window(DebugWindow::Stdio));
    EXPECT_EQ(table.Adapter(DebugWindow::Stdio), &window->adapter);
    EXPECT_EQ(table.StdioWindow(), window);
    EXPECT_EQ(g_made, 1);

    table.Toggle(DebugWindow::Stdio);
    Settle();
    EXPECT_FALSE(table.IsShown(DebugWindow::Stdio));
    // A child is freed by its close, a floating window only hidden.
    EXPECT_EQ(table.Exists(DebugWindow::Stdio), !GetParam());

    table.Toggle(DebugWindow::Stdio);
    EXPECT_TRUE(table.IsShown(DebugWindow::Stdio));
    EXPECT_EQ(g_made, GetParam() ? 2 : 1);
}

// A toggle of the window that comes while the window is being made (the events ran inside its
// making: a stop's report asking for it) makes no second one; the window made is the one the
// table answers with, shown once.
TEST_P(DebugWindowsTable, AToggleWhileTheWindowIsMadeMakesNoSecond)
{
    ProgramDebugWindows table(m_rows, &Main());
    int inner_toggles = 0;
    g_while_making = [&] {
        ++inner_toggles;
        table.Toggle(DebugWindow::Stdio);
    };
    table.Toggle(DebugWindow::Stdio);
    g_while_making = nullptr;
    EXPECT_EQ(inner_toggles, 1);
    EXPECT_EQ(g_made, 1) << "one window made";
    ASSERT_TRUE(table.Exists(DebugWindow::Stdio));
    EXPECT_TRUE(table.IsShown(DebugWindow::Stdio));
    EXPECT_EQ(Main().findChildren<TableTestWindow *>().size(), 1u);
}

TEST_P(DebugWindowsTable, RowsWithoutMakerRefuse)
{
    ProgramDebugWindows table(m_rows, &Main());
    for (DebugWindow window : kDebugWindows) {
        if (window == DebugWindow::Stdio)
            continue;
        try {
            table.Toggle(window);
            ADD_FAILURE() << debug_window_name(window) << " toggled";
        } catch (xErr &error) {
            EXPECT_EQ(error.message_id(), 7159u) << debug_window_name(window);
        }
        EXPECT_FALSE(table.Exists(window));
        EXPECT_FALSE(table.IsShown(window));
        EXPECT_EQ(table.Adapter(window), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(ChildOrFloating, DebugWindowsTable, ::testing::Bool(),
                         [](const auto &i) { return i.param ? "Child" : "Floating"; });

// Each of the program's seven windows, as a child of the workspace and floating: hidden or
// closed by the user (its host's close, as its close button does), its auto-show flag is
// cleared so that nothing brings it back by itself; its own command still opens it.
struct ClosedCase {
    const char *name;
    DebugWindow window;
    bool child;
};
const ClosedCase kClosed[] = {
    {"AssemblyChild", DebugWindow::Disassembly, true},
    {"StdioChild", DebugWindow::Stdio, true},
    {"RegistersChild", DebugWindow::Registers, true},
    {"MemoryDumpChild", DebugWindow::MemoryDump, true},
    {"WatchesChild", DebugWindow::Watches, true},
    {"StackChild", DebugWindow::Stack, true},
    {"TraceChild", DebugWindow::Trace, true},
    {"AssemblyFloating", DebugWindow::Disassembly, false},
    {"StdioFloating", DebugWindow::Stdio, false},
    {"RegistersFloating", DebugWindow::Registers, false},
    {"MemoryDumpFloating", DebugWindow::MemoryDump, false},
    {"WatchesFloating", DebugWindow::Watches, false},
    {"StackFloating", DebugWindow::Stack, false},
    {"TraceFloating", DebugWindow::Trace, false},
};

class ClosedWindow : public GuiTest, public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(ClosedWindow, ClearsItsAutoShowFlag)
{
    const ClosedCase &c = GetParam();
    TIdePreferences &prefs = IdePreferences();
    for (DebugWindowSettings *w : std::initializer_list<DebugWindowSettings *>{
             &prefs.assembly, &prefs.stdio, &prefs.registers, &prefs.memory_dump, &prefs.watch,
             &prefs.stack, &prefs.trace})
        w->child = c.child;
    ProgramDebugWindows table(kProgramDebugWindows, &Main());
    set_debug_windows(&table);
    for (DebugWindow window : kDebugWindows)
        Main().SetAutoShow(window, true);
    table.Toggle(c.window);
    TfrmDockable *form = table.Window(c.window);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsShown());
    EXPECT_EQ(form->IsMdiChild(), c.child);
    ASSERT_TRUE(Main().AutoShow(c.window));

    form->Host()->close();
    Settle();
    EXPECT_FALSE(table.IsShown(c.window));
    EXPECT_FALSE(Main().AutoShow(c.window));
    for (DebugWindow other : kDebugWindows) {
        if (other != c.window) {
            EXPECT_TRUE(Main().AutoShow(other)) << debug_window_name(other) << " keeps its flag";
        }
    }

    table.Toggle(c.window);
    EXPECT_TRUE(table.IsShown(c.window)) << "its own command opens it again";
    set_debug_windows(&m_windows);
}

INSTANTIATE_TEST_SUITE_P(All, ClosedWindow, ::testing::ValuesIn(kClosed),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
