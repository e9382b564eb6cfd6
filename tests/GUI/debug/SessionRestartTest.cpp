// A debug session the user restarts, in the IDE on the board stand-in over the pseudo-terminal
// and loopback TCP: F5 while debugging compiles and loads the program again and keeps what the
// user set up (the watches, evaluated against the new program, the breakpoints and the debug
// windows that were open); F9 and Stop after it are answered without a box. A source opened
// under a relative name loads as under its full name; the debugger options' maximum of
// breakpoints holds when the board's kernel allows more. F5, F9, Stop and F4 pressed in quick
// succession, in every order, bring no box and lose nothing the user set.
#include "BoardSession.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CC_ADDR.h"
#include "core/CC_STAB.h"
#include "core/guiInterface.h"
#include "debug/frmKXStdio.h"
#include "debug/frmKXWatches.h"
#include "debug/guiDebugWindows.h"
#include "driver/CC_STATS.h"
#include "editor/frmKXEditor.h"
#include "link/DB_BP.h"
#include "link/DB_GO.h"
#include "link/TC.h"
#include "link/cWatchList.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXInfo.h"
#include "shell/kxwStartup.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kComPort = 23;

class SessionRestart : public BoardSession, public ::testing::WithParamInterface<bool> {
protected:
    SessionRestart() : BoardSession(kComPort) {}
    bool OverTcp() const override { return GetParam(); }

    void SetUp() override
    {
        BoardSession::SetUp();
        UseQuickPollsAndTimeOuts();
    }
    void TearDown() override
    {
        BoardSession::TearDown();
        remove_stdio_unit();
    }

    // The program open under `name` (as given: full or relative), its editor in front.
    void OpenTheProgram(const std::string &name = {})
    {
        if (!fs::exists(Path("loop.c")))
            Write("loop.c", kRoundsLoop);
        m_editor = Main().OpenFile(name.empty() ? Path("loop.c") : name);
        ASSERT_NE(m_editor, nullptr);
        Main().Workspace()->setActiveSubWindow(m_editor);
    }
    // A command as the running IDE takes its key: from the event loop, so that what the command
    // leaves to the loop (the deletion of a window it closed) waits until the command has ended.
    void PressInTheLoop(QAction *action)
    {
        Main().UpdateActions();
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            action->trigger();
            loop.quit();
        });
        loop.exec();
    }
    // A key whose command is off does nothing.
    void PressIfEnabled(QAction *action)
    {
        Main().UpdateActions();
        if (action->isEnabled())
            PressInTheLoop(action);
    }
    // F5 with the editor in front: compiled, loaded and stopped at main; no box.
    void CompileAndLoad()
    {
        Main().Workspace()->setActiveSubWindow(m_editor);
        PressInTheLoop(Main().actCompile);
        ASSERT_EQ(BoxesShown(), "");
        ASSERT_TRUE(UntilStopped()) << "loaded and stopped at main";
        ASSERT_EQ(BoxesShown(), "");
    }
    // F2 on a line of the program (1-based), its first statement.
    void ToggleBreakpointOn(int line)
    {
        Main().Workspace()->setActiveSubWindow(m_editor);
        ToggleBreakpointAtLine(m_editor, line);
    }
    // The watches window up (by its command when it is not), the expression added.
    void AddWatch(const std::string &expression)
    {
        if (!Shown(DebugWindow::Watches))
            Press(Main().actToggleWatch);
        ASSERT_TRUE(Shown(DebugWindow::Watches));
        ASSERT_FALSE(frmWatches.isNull());
        ASSERT_TRUE(frmWatches->AddWatch(expression, ""));
        ASSERT_EQ(BoxesShown(), "");
    }
    // F9, then Stop once the program runs.
    void RunAndStop()
    {
        Press(Main().actRun);
        ASSERT_TRUE(Until([this] { return Main().RunState() == 2 || !BoxesShown().empty(); }));
        ASSERT_EQ(BoxesShown(), "");
        QTest::qWait(50);
        Press(Main().actStop);
        ASSERT_TRUE(UntilStopped());
        ASSERT_EQ(BoxesShown(), "");
    }
    // Events run as long as a request of the link may wait for its answer, and a little more:
    // a request left unanswered has timed out by then, and its box come.
    void LetTheLinkSettle()
    {
        const TCOptionsType o = target_operations().GetCommSettings();
        const uint32_t timeout = OverTcp() ? o.tcp_response_timeout : o.serial_response_timeout;
        QTest::qWait(int(timeout) + 200);
    }

    static std::string ShownWindows()
    {
        std::string names;
        for (DebugWindow window : kModeWindows)
            if (Shown(window))
                names += std::string(names.empty() ? "" : ", ") + debug_window_name(window);
        return names;
    }

    TfrmEdit *m_editor = nullptr;
};

// F5 while debugging with watches set, then F9 and Stop: no box, the watches kept and showing
// the new program's values, the board holding them.
TEST_P(SessionRestart, WatchesSurviveANewLoadAndARunAndStop)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    AddWatch("total");
    AddWatch("rounds + 1");
    ASSERT_FALSE(HasFailure());
    RunAndStop();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(WatchLines(), ExpectedRoundsWatchLines());

    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    RunAndStop();
    ASSERT_FALSE(HasFailure());
    LetTheLinkSettle();
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_NE(Main().DebugMode(), 0) << "still debugging";
    ASSERT_TRUE(Shown(DebugWindow::Watches));
    EXPECT_EQ(WatchLines(), ExpectedRoundsWatchLines());
    EXPECT_EQ(BoardWatches(), 2u);
}

// F5 while debugging keeps the windows the user had open, and one the user closed stays
// closed, as F4 then F5 does: right after the command and at the stop that follows.
TEST_P(SessionRestart, ANewLoadKeepsTheWindowsTheUserHadOpen)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    for (QAction *toggle : {Main().actToggleAsm, Main().actToggleStack, Main().actToggleReg,
                            Main().actToggleStdio, Main().actToggleWatch})
        if (!toggle->isChecked())
            Press(toggle);
    AddWatch("total");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(ShownWindows(), "Assembly, Stack, Registers, Stdio, Watch");
    Press(Main().actToggleStack);
    ASSERT_EQ(ShownWindows(), "Assembly, Registers, Stdio, Watch");

    for (int load = 0; load < 2; ++load) {
        Main().Workspace()->setActiveSubWindow(m_editor);
        PressInTheLoop(Main().actCompile);
        EXPECT_EQ(ShownWindows(), "Assembly, Registers, Stdio, Watch") << "load " << load;
        ASSERT_TRUE(UntilStopped());
        Settle();
        EXPECT_EQ(BoxesShown(), "");
        EXPECT_EQ(ShownWindows(), "Assembly, Registers, Stdio, Watch") << "load " << load;
        EXPECT_EQ(WatchLines().size(), 1u);
    }
}

// Opened under a relative name (as "kxw loop.c" in its folder), the program compiles and loads
// over either link, and the editor names it in full.
TEST_P(SessionRestart, ASourceOpenedUnderARelativeNameLoads)
{
    Write("loop.c", kRoundsLoop);
    const std::string relative = fs::relative(Path("loop.c")).string();
    ASSERT_FALSE(fs::path(relative).is_absolute());
    OpenTheProgram(relative);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(m_editor->FileName(), Path("loop.c"));
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    RunAndStop();
    EXPECT_EQ(BoxesShown(), "");
}

// The debugger options allow two breakpoints while the board's kernel holds more: the third is
// refused with the box, nothing sent for it; a breakpoint removed makes room again.
TEST_P(SessionRestart, TheOptionsMaximumOfBreakpointsHolds)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(getMaxBreakpoints(), 2) << "the board's kernel holds more than two";
    IdePreferences().max_breakpoints = 2;
    ToggleBreakpointOn(7);
    ToggleBreakpointOn(9);
    ASSERT_EQ(BoxesShown(), "");
    ToggleBreakpointOn(11);
    EXPECT_EQ(BoxesShown(),
              "Error: Cannot add any more breakpoints.\nRemove a breakpoint, or increase the "
              "number of breakpoints\n  supported in the debugger options\n");
    EXPECT_EQ(breakpointList().size(), 2u);
    EXPECT_EQ(BoardBreakpoints(), 2u);
    m_boxes.shown.clear();
    ToggleBreakpointOn(7);
    ToggleBreakpointOn(11);
    EXPECT_EQ(BoxesShown(), "");
    ASSERT_EQ(breakpointList().size(), 2u);
    EXPECT_EQ(breakpointList().back().line, 11);
    EXPECT_EQ(BoardBreakpoints(), 2u);
}

// The BIOS is built with the debugger options, and the board's kernel answers as it was
// built: with breakpoints off F2 sets none and says so, with watches off no watch is taken,
// and the limits are the options'. Turned on again, the next F5 builds the kernel anew.
TEST_P(SessionRestart, TheKernelIsBuiltWithTheDebuggerOptions)
{
    TIdePreferences &p = IdePreferences();
    p.enable_breakpoints = false;
    p.asm_single_step = false;
    p.max_watches = 3;
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(areBreakpointsEnabled());
    EXPECT_FALSE(canStepInstructions());
    EXPECT_TRUE(areWatchesEnabled());
    EXPECT_EQ(getMaxWatches(), 3);
    uint8_t options = 0, watches = 0, breakpoints = 0;
    TcGetEnabledOptions(options, watches, breakpoints);
    EXPECT_EQ(options, 0x04) << "the board's own answer";
    EXPECT_EQ(watches, 3);
    ToggleBreakpointOn(7);
    EXPECT_EQ(BoxesShown(), "Error: Breakpoint support not enabled on target.\n");
    EXPECT_EQ(BoardBreakpoints(), 0u);
    m_boxes.shown.clear();

    p.enable_breakpoints = true;
    p.asm_single_step = true;
    p.enable_watch_expressions = false;
    p.max_breakpoints = 4;
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(areBreakpointsEnabled());
    EXPECT_TRUE(canStepInstructions());
    EXPECT_FALSE(areWatchesEnabled());
    EXPECT_EQ(getMaxBreakpoints(), 4);
    TcGetEnabledOptions(options, watches, breakpoints);
    EXPECT_EQ(options, 0x03);
    EXPECT_EQ(breakpoints, 4);
    ToggleBreakpointOn(7);
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_EQ(BoardBreakpoints(), 1u);
}

// F5, F9, Stop and F4 pressed one right after the other, in every order (a key whose command
// is off does nothing, as on the keyboard), then F5 if debugging ended and Stop if the program
// runs: no box, and the watches, the breakpoint and the open windows all still there, the
// watches showing the board's values.
TEST_P(SessionRestart, QuickKeysInEveryOrderLoseNothing)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Press(Main().actToggleReg);
    AddWatch("total");
    AddWatch("rounds + 1");
    ToggleBreakpointOn(11);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(breakpointList().size(), 1u);
    const std::string windows = ShownWindows();
    ASSERT_EQ(windows, "Registers, Watch");

    std::array<QAction *, 4> keys = {Main().actCompile, Main().actRun, Main().actStop,
                                     Main().actEditMode};
    const auto key_name = [&](QAction *key) {
        return key == Main().actCompile ? "F5" : key == Main().actRun ? "F9"
                                             : key == Main().actStop  ? "Stop"
                                                                      : "F4";
    };
    std::sort(keys.begin(), keys.end());
    int orders = 0;
    do {
        std::string order;
        // F4 leaves debug mode to edit: the breakpoints go with their marks (edited text would
        // leave them on other statements), and the user sets them again.
        bool edited = false;
        for (QAction *key : keys) {
            order += std::string(order.empty() ? "" : ", ") + key_name(key);
            Main().Workspace()->setActiveSubWindow(m_editor);
            Main().UpdateActions();
            edited = edited || (key == Main().actEditMode && key->isEnabled());
            PressIfEnabled(key);
        }
        if (Main().DebugMode() == 0)
            CompileAndLoad();
        ASSERT_TRUE(Until([this] { return Main().RunState() != 0 || !BoxesShown().empty(); }))
            << order;
        if (Main().RunState() == 2)
            PressInTheLoop(Main().actStop);
        ASSERT_TRUE(UntilStopped()) << order;
        LetTheLinkSettle();
        ASSERT_EQ(BoxesShown(), "") << order;
        if (edited && breakpointList().empty())
            ToggleBreakpointOn(11);
        EXPECT_EQ(breakpointList().size(), 1u) << order;
        EXPECT_EQ(BoardBreakpoints(), 1u) << order;
        EXPECT_EQ(ShownWindows(), windows)
            << order << " (debug mode " << Main().DebugMode() << ", run state "
            << Main().RunState() << ")";
        EXPECT_EQ(WatchLines(), ExpectedRoundsWatchLines()) << order;
        EXPECT_EQ(BoardWatches(), 2u) << order;
        ++orders;
    } while (std::next_permutation(keys.begin(), keys.end()) && !HasFailure());
    EXPECT_EQ(orders, 24);
}

// The running program reaches its breakpoint just as F4 ends debugging, and the stop's report
// is read only after debug mode has gone (over TCP under load, while the next load waits for
// the board; "F9, F5, Stop, F4" lost the Registers and Watch windows so). The report is the
// ended session's: the IDE stays in edit mode, the next F5 opens the windows that were up, and
// a load from debug mode after it keeps them.
TEST_P(SessionRestart, AStopReportedAfterDebuggingEndedLosesNoWindow)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Press(Main().actToggleReg);
    AddWatch("total");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(ShownWindows(), "Registers, Watch");
    Press(Main().actRun);
    ASSERT_TRUE(Until([this] { return Main().RunState() == 2 || !BoxesShown().empty(); }));
    PressInTheLoop(Main().actEditMode);
    ASSERT_EQ(Main().DebugMode(), 0);
    ASSERT_EQ(ShownWindows(), "");
    // The stop's report, handed on by the link as it is read.
    gMainWindowInterface->SetRunState(1);
    const int state_after_the_report = Main().RunState();
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Settle();
    EXPECT_EQ(ShownWindows(), "Registers, Watch");
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Settle();
    EXPECT_EQ(ShownWindows(), "Registers, Watch");
    EXPECT_EQ(WatchLines().size(), 1u);
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_EQ(state_after_the_report, 0) << "stopped outside debug mode";
}

// Help > Information after the load: the root data is the program's two ints.
TEST_P(SessionRestart, TheInformationCountsTheProgramsData)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    const TInfoTexts texts = info_texts(compile_statistics(), true, false);
    EXPECT_EQ(texts.totalData, "4 bytes");
    EXPECT_EQ(texts.rootdataSize, "0004");
}

// Debugging ends (Edit Mode from the menu) while a debug window is the active one: the windows
// close and the editor's commands are on at once, without a click into the editor.
TEST_P(SessionRestart, LeavingDebugModeFromADebugWindowLeavesTheEditorsCommandsOn)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    AddWatch("total");
    ASSERT_FALSE(HasFailure());
    QMdiSubWindow *watches = debug_windows().Window(DebugWindow::Watches)->SubWindow();
    ASSERT_NE(watches, nullptr);
    Main().Workspace()->setActiveSubWindow(watches);
    // The Run menu open over the window, as the user picks Edit Mode from it.
    QMenu menu(&Main());
    menu.addAction(Main().actEditMode);
    menu.popup(Main().mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    PressInTheLoop(Main().actEditMode);
    menu.close();
    Settle();
    ASSERT_EQ(Main().DebugMode(), 0);
    Main().UpdateActions();
    for (QAction *command : {Main().actFind, Main().actCompile, Main().actRun})
        EXPECT_TRUE(command->isEnabled()) << command->text().toStdString();
    EXPECT_EQ(Main().ActiveEditorWindow(), m_editor);
}

INSTANTIATE_TEST_SUITE_P(Links, SessionRestart, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

} // namespace
