// A new user's tracing, copying and console output in the IDE on the board stand-in, over the
// whole build: "Enable Tracing" is found on the Debugger page of Project Options and ticked with
// the mouse; then Run > Trace On and Window > Trace can be used: the trace window lists the
// statements run to the breakpoint with their file, line and registers, Save writes them, and
// Trace Off stops new lines. The buffer's smallest and largest sizes trace alike; a program
// stopped while it traces and a board that goes away under an open trace window leave the rows
// that were there, said once, and the IDE usable. Edit > Copy copies the selection of whichever
// debug window is active. The console shows a block of output up to its first NUL.
#include "BoardSession.h"
#include "XServerWaits.h"
#include "DrivenDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controls/ColorConsoleView.h"
#include "controls/QBSpinEdit.h"
#include "debug/frmKXAddWatch.h"
#include "debug/frmKXDisassembly.h"
#include "debug/frmKXDumpAtAddress.h"
#include "debug/frmKXMemoryDump.h"
#include "debug/frmKXRegisters.h"
#include "debug/frmKXStack.h"
#include "debug/frmKXStdio.h"
#include "debug/frmKXTrace.h"
#include "debug/frmKXWatches.h"
#include "debug/guiDebugWindows.h"
#include "editor/frmKXEditor.h"
#include "link/DB_BP.h"
#include "link/TC.h"
#include "link/guiTrace.h"
#include "options/frmKXEnvOptions.h"

namespace {

constexpr uint32_t kComPort = 21;

// The loop program a user debugged: output, a struct and an array; the breakpoint goes on line 13.
constexpr const char *kProgram = "struct point { int x; int y; };\n"     // 1
                                 "struct point pt;\n"                      // 2
                                 "int arr[4];\n"                           // 3
                                 "int total;\n"                            // 4
                                 "\n"                                      // 5
                                 "main()\n"                                // 6
                                 "{\n"                                     // 7
                                 "    int i;\n"                            // 8
                                 "    printf(\"start\\n\");\n"             // 9
                                 "    pt.x = 3;\n"                         // 10
                                 "    for (i = 0; i < 4; i++) {\n"         // 11
                                 "        arr[i] = i * 2;\n"               // 12
                                 "        total = total + arr[i];\n"       // 13
                                 "    }\n"                                 // 14
                                 "    printf(\"ab%cde\\n\", 0);\n"         // 15
                                 "    for (;;) {\n"                        // 16
                                 "        total = total + 1;\n"            // 17
                                 "    }\n"                                 // 18
                                 "}\n";                                    // 19

class TracingSession : public BoardSession {
protected:
    TracingSession() : BoardSession(kComPort) {}
    void SetUp() override
    {
        BoardSession::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
        set_options_shell(&m_shell);
        // The Communications page shows the link the session uses, as a project that names
        // the board's port would: OK on the dialog keeps it.
        TIdePreferences &p = IdePreferences();
        p.use_tcpip = false;
        p.serial_port = "COM" + std::to_string(kComPort);
    }
    void TearDown() override
    {
        if (frmTrace)
            delete frmTrace->Host();
        BoardSession::TearDown();
        remove_stdio_unit();
        set_options_shell(nullptr);
        IdePreferences().enable_tracing = false;
    }

    // Project Options from the Options menu: the Debugger page, "Enable Tracing" clicked with
    // the mouse, the buffer size set when asked for, OK. The dialog's controls as they were
    // shown come back through `seen`.
    struct SeenOnThePage {
        bool tracing_shown = false;
        bool size_shown = false;
        std::string entries;
    };
    SeenOnThePage EnableTracing(int buffer_megabytes = 0)
    {
        SeenOnThePage seen;
        m_shell.drive = [&](QDialog &dialog) {
            auto *options = qobject_cast<TfrmEnvOptions *>(&dialog);
            ASSERT_NE(options, nullptr) << dialog.windowTitle().toStdString();
            options->pcEnvOptions->setCurrentWidget(options->tsDebugger);
            QTest::qWait(20);
            seen.tracing_shown = options->chkEnableTrace->isVisible();
            seen.size_shown = options->cseTraceBufSize->isVisible();
            if (!seen.tracing_shown)
                return;
            if (!options->chkEnableTrace->isChecked())
                QTest::mouseClick(options->chkEnableTrace, Qt::LeftButton, {},
                                  QPoint(8, options->chkEnableTrace->height() / 2));
            if (buffer_megabytes)
                options->cseTraceBufSize->SetValue(buffer_megabytes);
            seen.entries = options->lblTraceEntriesCount->text().toStdString();
            if (!m_options_shot.isEmpty()) {
                QTest::qWait(100);
                EXPECT_TRUE(options->grab().save(m_options_shot, "PNG"));
            }
            QTest::mouseClick(options->btnOK, Qt::LeftButton);
        };
        Press(Main().actProjectOptions);
        m_shell.drive = nullptr;
        return seen;
    }

    // F5 on the program; the caret on line 13 and F2.
    void CompileAndSetTheBreakpoint()
    {
        m_editor = Main().OpenFile(Write("prog.c", kProgram));
        ASSERT_NE(m_editor, nullptr);
        Press(Main().actCompile);
        for (const auto &box : m_boxes.shown)
            ADD_FAILURE() << box.caption << ": " << box.text;
        ASSERT_EQ(Main().RunState(), 1) << "loaded and stopped at main";
        Main().Workspace()->setActiveSubWindow(m_editor);
        m_editor->Editor()->setCursorPosition(12, 8);
        Press(Main().actToggleBreakpoint);
        ASSERT_EQ(breakpointList().size(), 1u);
    }

    // F9 to the breakpoint.
    void RunToTheBreakpoint()
    {
        Press(Main().actRun);
        ASSERT_TRUE(UntilStopped());
    }

    // Window > Trace; the window once it has rows.
    TfrmTrace *OpenTheTraceWindow()
    {
        if (!frmTrace || !frmTrace->IsShown())
            Press(Main().actToggleTrace);
        Until([] { return frmTrace && frmTrace->lbxTrace->count() > 0; });
        return frmTrace;
    }
    int TraceRows() const { return frmTrace ? frmTrace->lbxTrace->count() : 0; }

    // Trace On and F9 to the breakpoint, the trace window open with rows; no box on the way.
    void TraceToTheBreakpoint()
    {
        CompileAndSetTheBreakpoint();
        ASSERT_FALSE(HasFailure());
        Press(Main().actTraceOn);
        RunToTheBreakpoint();
        ASSERT_FALSE(HasFailure());
        ASSERT_NE(OpenTheTraceWindow(), nullptr) << "the trace window opened";
        ASSERT_GT(TraceRows(), 0);
        EXPECT_EQ(BoxesShown(), "");
    }

    // Trace On, F9 to the breakpoint, the breakpoint taken away, F9 into the endless loop
    // until new rows come; the rows there were before that run.
    int RunTracedIntoTheEndlessLoop()
    {
        TraceToTheBreakpoint();
        if (HasFailure())
            return 0;
        Main().Workspace()->setActiveSubWindow(m_editor);
        m_editor->Editor()->setCursorPosition(12, 8);
        Press(Main().actToggleBreakpoint); // F2 on the breakpoint's line takes it away
        EXPECT_TRUE(breakpointList().empty());
        const int before = TraceRows();
        Press(Main().actRun);
        Until([&] { return TraceRows() != before; });
        EXPECT_GT(TraceRows(), before) << "the run traces";
        return before;
    }

    DrivenDialogs m_shell;
    TfrmEdit *m_editor = nullptr;
    // Where the Debugger page is pictured as the user ticks tracing (none: not pictured).
    QString m_options_shot;
};

// Project Options shows "Enable Tracing"; ticked, the Run menu's Trace On and Window > Trace
// are offered in debug mode; the trace lists what ran to the breakpoint, Save writes it, and
// after Trace Off another round to the breakpoint adds no line.
TEST_F(TracingSession, IsEnabledInProjectOptionsTracesSavesAndStops)
{
    Main().UpdateActions();
    const SeenOnThePage seen = EnableTracing();
    ASSERT_TRUE(seen.tracing_shown) << "\"Enable Tracing\" is on the Debugger page";
    EXPECT_TRUE(seen.size_shown);
    EXPECT_EQ(seen.entries, group_thousands(uint32_t(trace_buf().Capacity())))
        << "the page shows the capacity of the store tracing was switched on for";
    EXPECT_NE(seen.entries, "0");
    ASSERT_TRUE(IdePreferences().enable_tracing);
    TraceToTheBreakpoint();
    ASSERT_FALSE(HasFailure());

    const int last = TraceRows() - 1;
    EXPECT_EQ(frmTrace->CellText(last, TfrmTrace::Field::Function), "main");
    EXPECT_NE(frmTrace->CellText(last, TfrmTrace::Field::File).find("prog.c"), std::string::npos);
    EXPECT_EQ(frmTrace->CellText(last, TfrmTrace::Field::LineCol).rfind("13:", 0), 0u)
        << frmTrace->CellText(last, TfrmTrace::Field::LineCol);
    frmTrace->lbxTrace->setCurrentRow(last);
    ASSERT_EQ(frmTrace->lbxMainRegisters->count(), 13) << "the entry's registers";
    EXPECT_EQ(frmTrace->lbxMainRegisters->item(11)->text().left(5), "PC : ");

    m_dialogs.choices.push_back({Path("trace.txt")});
    frmTrace->actWriteToFile->trigger();
    const std::string saved = Read(Path("trace.txt"));
    EXPECT_NE(saved.find("prog.c"), std::string::npos) << saved;
    EXPECT_NE(saved.find("main"), std::string::npos) << saved;

    Press(Main().actTraceOff);
    const int rows = TraceRows();
    RunToTheBreakpoint();
    QTest::qWait(50);
    EXPECT_EQ(TraceRows(), rows) << "Trace Off stops new lines";
    EXPECT_EQ(BoxesShown(), "");
}

// The Debugger page as the user sees it in Project Options: `look` reads it, then OK.
void LookAtTheDebuggerPage(DrivenDialogs &shell, std::function<void(TfrmEnvOptions &)> look)
{
    shell.drive = [look = std::move(look)](QDialog &dialog) {
        auto *options = qobject_cast<TfrmEnvOptions *>(&dialog);
        ASSERT_NE(options, nullptr) << dialog.windowTitle().toStdString();
        options->pcEnvOptions->setCurrentWidget(options->tsDebugger);
        look(*options);
        QTest::mouseClick(options->btnOK, Qt::LeftButton);
    };
}

// Two programs: the first traced to its breakpoint, then tracing switched off and another
// program compiled. No row of the first program stays to be read against the second's tables
// (a function and line that never ran), and the caption names the program that ran last.
TEST_F(TracingSession, ACompileWithTracingOffLeavesNoRowOfTheLastProgram)
{
    EnableTracing();
    TraceToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(frmTrace->Host()->windowTitle().toStdString().find("prog.c"), std::string::npos);
    Press(Main().actEditMode);
    ASSERT_EQ(Main().DebugMode(), 0);
    LookAtTheDebuggerPage(m_shell, [](TfrmEnvOptions &options) {
        QTest::mouseClick(options.chkEnableTrace, Qt::LeftButton, {},
                          QPoint(8, options.chkEnableTrace->height() / 2));
    });
    Press(Main().actProjectOptions);
    m_shell.drive = nullptr;
    ASSERT_FALSE(IdePreferences().enable_tracing);

    TfrmEdit *other = Main().OpenFile(Write("other.c", "int count;\n"
                                                       "int bump(int v)\n"
                                                       "{\n"
                                                       "    return v + 1;\n"
                                                       "}\n"
                                                       "main()\n"
                                                       "{\n"
                                                       "    for (;;)\n"
                                                       "        count = bump(count);\n"
                                                       "}\n"));
    ASSERT_NE(other, nullptr);
    Main().Workspace()->setActiveSubWindow(other);
    Press(Main().actCompile);
    ASSERT_EQ(Main().RunState(), 1) << BoxesShown();
    EXPECT_EQ(trace_buf().Count(), 0) << "the first program's entries went with it";
    if (!frmTrace || !frmTrace->IsShown())
        Press(Main().actToggleTrace);
    ASSERT_NE(frmTrace, nullptr);
    frmTrace->DrawPendingRows();
    EXPECT_EQ(TraceRows(), 0);
    for (int row = 0; row < TraceRows(); ++row)
        ADD_FAILURE() << "a row of the last program: "
                      << frmTrace->CellText(row, TfrmTrace::Field::Function) << " "
                      << frmTrace->CellText(row, TfrmTrace::Field::LineCol);
    const std::string caption = frmTrace->Host()->windowTitle().toStdString();
    EXPECT_NE(caption.find("other.c"), std::string::npos) << caption;
    EXPECT_EQ(BoxesShown(), "");
}

// The trace size and the six field boxes are held only while the trace window is up or the
// target traces: closed, the window holds nothing back, and the size chosen then is the
// store's at the next load. A size of 0 is said.
TEST_F(TracingSession, TheTraceFieldsAreOfferedOnceTheTraceWindowIsClosed)
{
    EnableTracing(1);
    TraceToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    const auto fields_enabled = [](TfrmEnvOptions &options) {
        std::string enabled = options.cseTraceBufSize->isEnabled() ? "size" : "";
        for (QCheckBox *box : {options.chkTraceInfoFunc, options.chkTraceInfoAction,
                               options.chkTraceInfoTime, options.chkTraceInfoFile,
                               options.chkTraceInfoLineCol, options.chkTraceInfoReg})
            if (box->isEnabled())
                enabled += " " + box->objectName().toStdString();
        return enabled;
    };
    std::string while_shown;
    LookAtTheDebuggerPage(m_shell, [&](TfrmEnvOptions &options) { while_shown = fields_enabled(options); });
    Press(Main().actProjectOptions);
    EXPECT_EQ(while_shown, "") << "held while the window shows the rows";

    frmTrace->Host()->close(); // the title bar's close
    Press(Main().actEditMode);
    ASSERT_EQ(Main().DebugMode(), 0);
    std::string once_closed;
    LookAtTheDebuggerPage(m_shell, [&](TfrmEnvOptions &options) {
        once_closed = fields_enabled(options);
        options.cseTraceBufSize->SetValue(2);
    });
    Press(Main().actProjectOptions);
    m_shell.drive = nullptr;
    EXPECT_EQ(once_closed, "size chkTraceInfoFunc chkTraceInfoAction chkTraceInfoTime "
                           "chkTraceInfoFile chkTraceInfoLineCol chkTraceInfoReg");
    Main().Workspace()->setActiveSubWindow(m_editor);
    Press(Main().actCompile);
    ASSERT_EQ(Main().RunState(), 1) << BoxesShown();
    EXPECT_EQ(int64_t(trace_buf().BufferSize()), 2 * 1048576 / trace_buf().RecordSize() *
                                                     int64_t(trace_buf().RecordSize()))
        << "the size chosen reached the store";

    Press(Main().actEditMode);
    IdePreferences().trace_buf_size = 0; // as a project file may hold it
    trace_buf().SetTraceOptions();
    EXPECT_NE(BoxesShown().find("A trace buffer of 0 MB cannot be used"), std::string::npos)
        << BoxesShown();
    m_boxes.shown.clear();
    IdePreferences().trace_buf_size = 1;
    trace_buf().SetTraceOptions();
}

// The trace window opened before the first entry (the usual order: Trace On, Window > Trace,
// F9) shows the entries' registers once they come; the Run menu checks one of Trace On and
// Trace Off, the one in force; the window's first place shows all its columns.
TEST_F(TracingSession, AWindowOpenedBeforeTheFirstEntryShowsTheRegisters)
{
    EnableTracing();
    ASSERT_TRUE(IdePreferences().enable_tracing);
    CompileAndSetTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    Press(Main().actTraceOn);
    Press(Main().actToggleTrace);
    ASSERT_FALSE(frmTrace.isNull());
    Settle();
    EXPECT_EQ(TraceRows(), 0);
    // Its columns at its first place, as far as the workspace reaches to the right.
    const int room = Main().Workspace()->viewport()->width() - frmTrace->Host()->x();
    EXPECT_GE(frmTrace->Host()->width(), std::min(frmTrace->ColumnsWidth(), room));
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(OpenTheTraceWindow(), nullptr);
    Settle();
    ASSERT_GT(TraceRows(), 0);
    EXPECT_FALSE(frmTrace->pnlRegisters->isHidden()) << "the register lists are shown";
    EXPECT_EQ(frmTrace->lbxMainRegisters->count(), 13);
    EXPECT_GT(frmTrace->lbxMainRegisters->width(), 0);

    Main().UpdateActions();
    EXPECT_TRUE(Main().actTraceOn->isChecked());
    EXPECT_FALSE(Main().actTraceOff->isChecked());
    Press(Main().actTraceOff);
    Main().UpdateActions();
    EXPECT_FALSE(Main().actTraceOn->isChecked());
    EXPECT_TRUE(Main().actTraceOff->isChecked());
    EXPECT_EQ(BoxesShown(), "");
}

// Runs only as the child of the test below, on the X server it started: the Debugger page with
// tracing ticked, and the trace window stopped at the breakpoint.
class TracingSessionUnderX : public TracingSession {};

TEST_F(TracingSessionUnderX, DISABLED_TraceWindow)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of TracingScreenshot only";
    // The page is kept beside the parent's pictures for a look.
    const std::filesystem::path kept =
        std::filesystem::path(KX_TOOLS_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(kept);
    m_options_shot = QString::fromStdString((kept / "trace_options_page.png").string());
    ASSERT_TRUE(EnableTracing().tracing_shown);
    TraceToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    const QRect screen = Main().screen()->availableGeometry();
    Main().setGeometry(screen);
    frmTrace->Host()->setGeometry(screen.left() + 10, screen.top() + 300, 980, 420);
    frmTrace->lbxTrace->setCurrentRow(TraceRows() - 1);
    frmTrace->BringToFront();
    ASSERT_TRUE(x_screen_drawn(Main().screen()).save(out, "PNG"));
}

// The child of the test below: the trace window after Stop in the traced endless loop.
TEST_F(TracingSessionUnderX, DISABLED_StoppedInTheLoop)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of TracingScreenshot only";
    ASSERT_TRUE(EnableTracing().tracing_shown);
    RunTracedIntoTheEndlessLoop();
    ASSERT_FALSE(HasFailure());
    Press(Main().actStop);
    ASSERT_EQ(BoxesShown(), "");
    ASSERT_EQ(Main().RunState(), 1);
    const QRect screen = Main().screen()->availableGeometry();
    Main().setGeometry(screen);
    frmTrace->Host()->setGeometry(screen.left() + 10, screen.top() + 300, 980, 420);
    frmTrace->BringToFront();
    // The idle pass that updates the commands (QTest's waits never idle).
    Main().UpdateActions();
    ASSERT_TRUE(x_screen_drawn(Main().screen()).save(out, "PNG"));
}

struct ScreenshotCase {
    const char *name;
    const char *child; // the test that draws the picture, on the X server
    const char *kept;  // the picture's name beside the other screenshots
};

const ScreenshotCase kScreenshots[] = {
    {"TraceWindowUnderX", "TracingSessionUnderX.DISABLED_TraceWindow", "trace_window.png"},
    {"StoppedInTheLoopUnderX", "TracingSessionUnderX.DISABLED_StoppedInTheLoop",
     "trace_stopped_in_loop.png"},
};

class TracingScreenshot : public ::testing::TestWithParam<ScreenshotCase> {};

TEST_P(TracingScreenshot, Taken)
{
    const XScreenshot shot = screenshot_under_x(GetParam().child, GetParam().kept);
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb is not installed (./kx installs it): no screenshot taken";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
}

INSTANTIATE_TEST_SUITE_P(All, TracingScreenshot, ::testing::ValuesIn(kScreenshots),
                         [](const auto &info) { return std::string(info.param.name); });

struct BufferCase {
    const char *name;
    int megabytes;
};

const BufferCase kBuffers[] = {{"Smallest", 1}, {"Largest", 64}};

class TracingBuffer : public TracingSession, public ::testing::WithParamInterface<BufferCase> {};

// The page's smallest and largest buffers both take the trace to the breakpoint.
TEST_P(TracingBuffer, TracesToTheBreakpoint)
{
    const SeenOnThePage seen = EnableTracing(GetParam().megabytes);
    ASSERT_TRUE(seen.tracing_shown);
    EXPECT_EQ(IdePreferences().trace_buf_size, GetParam().megabytes);
    EXPECT_EQ(seen.entries, group_thousands(uint32_t(trace_buf().Capacity())))
        << "the page shows the buffer's capacity";
    EXPECT_NE(seen.entries, "0");
    TraceToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(frmTrace->CellText(TraceRows() - 1, TfrmTrace::Field::Function), "main");
}

INSTANTIATE_TEST_SUITE_P(All, TracingBuffer, ::testing::ValuesIn(kBuffers),
                         [](const auto &info) { return std::string(info.param.name); });

struct StopCase {
    const char *name;
    bool tcp;
};

const StopCase kStopLinks[] = {{"Pty", false}, {"Tcp", true}};

class TracingStop : public TracingSession, public ::testing::WithParamInterface<StopCase> {
protected:
    bool OverTcp() const override { return GetParam().tcp; }
    void SetUp() override
    {
        TracingSession::SetUp();
        if (!OverTcp())
            return;
        // The Communications page shows the board's loopback address and port, so that OK on
        // Project Options keeps the link the session uses.
        TIdePreferences &p = IdePreferences();
        p.use_tcpip = true;
        p.network_address = "127.0.0.1";
        p.tcp_port = std::to_string(m_board->tcp_port());
    }

};

// Stop while the program runs traced in its endless loop, the board sending trace entries as
// fast as it runs: the answer to Stop is found behind the entries queued before it, so the
// program stops cleanly: no box, still in debug mode, stopped in the loop with the registers
// the board holds, the rows traced kept; F5 compiles and loads the program again.
TEST_P(TracingStop, AProgramStoppedWhileTracingKeepsItsRows)
{
    ASSERT_TRUE(EnableTracing().tracing_shown);
    const int before = RunTracedIntoTheEndlessLoop();
    ASSERT_FALSE(HasFailure());
    Press(Main().actStop);
    EXPECT_EQ(BoxesShown(), "") << "Stop answers: no time-out, no lost link";
    EXPECT_NE(Main().DebugMode(), 0) << "still debugging";
    EXPECT_EQ(Main().RunState(), 1) << "stopped";
    EXPECT_FALSE(m_board->with_firmware([](vsim::BoardFirmware &f) { return f.running(); }));
    ASSERT_NO_THROW(TcReadRegisters()) << "the registers are read after the stop";
    const uint16_t board_pc =
        m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().pc; });
    EXPECT_EQ(uint16_t(gTargetRegisters.PC), board_pc) << "the registers are the board's";
    const int kept = TraceRows();
    EXPECT_GT(kept, before) << "the rows of the run are kept";
    ASSERT_NE(frmTrace, nullptr);
    // The entries sent before the board took the Stop are worked through after its answer;
    // the program stays stopped through them.
    QTest::qWait(150);
    EXPECT_GE(TraceRows(), kept);
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_EQ(Main().RunState(), 1);
    Main().UpdateActions();
    EXPECT_TRUE(Main().actRun->isEnabled()) << "F9 runs again";
    EXPECT_FALSE(Main().actStop->isEnabled());

    // F9 traces on from there; Stop stops it cleanly again.
    const int stopped_rows = TraceRows();
    Press(Main().actRun);
    Until([&] { return TraceRows() != stopped_rows; });
    EXPECT_GT(TraceRows(), stopped_rows) << "the run traces again";
    Press(Main().actStop);
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_EQ(Main().RunState(), 1);
    EXPECT_FALSE(m_board->with_firmware([](vsim::BoardFirmware &f) { return f.running(); }));

    m_boxes.shown.clear();
    Main().Workspace()->setActiveSubWindow(m_editor);
    Press(Main().actCompile);
    EXPECT_EQ(Main().RunState(), 1) << "loaded and stopped at main again";
    EXPECT_EQ(BoxesShown(), "");
}

// Run by hand (--gtest_also_run_disabled_tests): how many trace entries a second the IDE takes
// in from the board's endless loop, and how long Stop then takes to answer.
TEST_P(TracingStop, DISABLED_EntriesPerSecond)
{
    ASSERT_TRUE(EnableTracing(64).tracing_shown);
    RunTracedIntoTheEndlessLoop();
    ASSERT_FALSE(HasFailure());
    const auto counted = [] { return trace_buf().Count(); };
    const int first = counted();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const int last = counted();
    clock.restart();
    Press(Main().actStop);
    const double stop_ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%s: %.0f entries/s stored, Stop answered in %.0f ms, boxes: %s\n",
                GetParam().name, double(last - first) / seconds, stop_ms, BoxesShown().c_str());
}

INSTANTIATE_TEST_SUITE_P(All, TracingStop, ::testing::ValuesIn(kStopLinks),
                         [](const auto &info) { return std::string(info.param.name); });

// The board goes away with the trace window open: its rows stay, one box says what happened,
// and the IDE edits again.
TEST_F(TracingSession, ALostLinkLeavesTheTraceWindowWithItsRows)
{
    ASSERT_TRUE(EnableTracing().tracing_shown);
    TraceToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    const int rows = TraceRows();
    const std::string last = frmTrace->CellText(rows - 1, TfrmTrace::Field::LineCol);
    LoseTheBoard();
    EXPECT_EQ(Main().DebugMode(), 0) << "back in edit mode";
    EXPECT_EQ(m_boxes.shown.size(), 1u) << BoxesShown();
    ASSERT_NE(frmTrace, nullptr) << "the trace window stays";
    EXPECT_EQ(TraceRows(), rows);
    EXPECT_EQ(frmTrace->CellText(rows - 1, TfrmTrace::Field::LineCol), last);
    Type(m_editor, "/* kept */");
    EXPECT_NE(m_editor->Text().find("/* kept */"), std::string::npos) << "the editor edits again";
}

// ---- Edit > Copy in every debug window --------------------------------------------------------------

// Selects the first row of the window's first list that has rows.
bool select_first_row(QWidget *window)
{
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || !view->model() || view->model()->rowCount() == 0)
            continue;
        view->setFocus();
        const QModelIndex first = view->model()->index(0, 0);
        view->setCurrentIndex(first);
        view->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
        return true;
    }
    return false;
}

// The window's lists, each with its row count and whether it shows (for a failure's text).
std::string describe_lists(QWidget *window)
{
    std::string text = window->isVisible() ? "a shown window:" : "a hidden window:";
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        text += " " + view->objectName().toStdString() + " (" +
                std::to_string(view->model() ? view->model()->rowCount() : -1) +
                (view->isVisible() ? " rows, shown)" : " rows, hidden)");
    return text;
}

struct CopyCase {
    const char *name;
    DebugWindow window;
    QAction *TfrmMainWindow::*toggle; // the Window menu's command; none for a memory dump
    QAction *(*own_copy)(TfrmDockable &);
};

template <class Form>
QAction *copy_of(TfrmDockable &window)
{
    return static_cast<Form &>(window).actCopy;
}

const CopyCase kCopyWindows[] = {
    {"Stack", DebugWindow::Stack, &TfrmMainWindow::actToggleStack, copy_of<TfrmStack>},
    {"Stdio", DebugWindow::Stdio, &TfrmMainWindow::actToggleStdio, copy_of<TfrmStdio>},
    {"Watches", DebugWindow::Watches, &TfrmMainWindow::actToggleWatch, copy_of<TfrmWatches>},
    {"Registers", DebugWindow::Registers, &TfrmMainWindow::actToggleReg,
     copy_of<TfrmRegisters>},
    {"MemoryDump", DebugWindow::MemoryDump, nullptr, copy_of<TfrmMemoryDump>},
    {"Disassembly", DebugWindow::Disassembly, &TfrmMainWindow::actToggleAsm,
     copy_of<TfrmDisassembly>},
    {"Trace", DebugWindow::Trace, &TfrmMainWindow::actToggleTrace, copy_of<TfrmTrace>},
};

// Stopped at the breakpoint with every debug window open and a row of each selected: with the
// window active, Edit > Copy is offered and puts on the clipboard what the window's own Copy
// puts there.
TEST_F(TracingSession, EditCopyCopiesTheActiveWindowsSelection)
{
    IdePreferences().registers.show_editable = false; // the history list, which copies
    ASSERT_TRUE(EnableTracing().tracing_shown);
    TraceToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    // A watch, through Ctrl+W's dialog; a dump of `total`, through Ctrl+D's.
    m_shell.drive = [](QDialog &dialog) {
        if (auto *add = qobject_cast<TfrmAddWatch *>(&dialog)) {
            QTest::keyClicks(add->cboWatchExpression->lineEdit(), "total");
            QTest::keyClick(add->cboWatchExpression->lineEdit(), Qt::Key_Return);
        } else if (auto *dump = qobject_cast<TfrmDumpAtAddress *>(&dialog)) {
            if (dump->chkSaveToFile->isChecked())
                dump->chkSaveToFile->click();
            if (dump->chkSaveFlash->isChecked())
                dump->chkSaveFlash->click();
            dump->cboDumpAddress->setEditText("0000");
            dump->btnOK->click();
        }
    };
    Press(Main().actAddWatch);
    Press(Main().actDumpAtAddress);
    m_shell.drive = nullptr;
    EXPECT_EQ(BoxesShown(), "");

    auto &windows = static_cast<ProgramDebugWindows &>(debug_windows());
    for (const CopyCase &c : kCopyWindows) {
        SCOPED_TRACE(c.name);
        if (c.toggle && !windows.IsShown(c.window))
            Press(Main().*c.toggle);
        TfrmDockable *window = c.window == DebugWindow::MemoryDump ? Main().CurrentDumpWindow()
                                                                   : windows.Window(c.window);
        ASSERT_NE(window, nullptr);
        window->BringToFront();
        if (QMdiSubWindow *sub = window->SubWindow())
            Main().Workspace()->setActiveSubWindow(sub);
        if (c.window == DebugWindow::Stdio) {
            auto *stdio = static_cast<TfrmStdio *>(window);
            stdio->console->setFocus();
            stdio->Model().SetSelection({0, 0}, {4, 0});
        } else {
            // After the sessions of other tests in this program the disassembly window may
            // open empty; the user then moves it to the execution point.
            if (auto *code = dynamic_cast<TfrmDisassembly *>(window);
                code && code->lbxDisassembled->model()->rowCount() == 0)
                code->actMoveToExePoint->trigger();
            // A window fills once the board has answered what it asked for.
            ASSERT_TRUE(QTest::qWaitFor([&] { return select_first_row(window); }))
                << "a row to select in " << describe_lists(window);
        }
        QApplication::clipboard()->clear();
        QAction *own = c.own_copy(*window);
        own->setEnabled(true);
        own->trigger();
        const QString expected = QApplication::clipboard()->text();
        ASSERT_FALSE(expected.isEmpty()) << "the window's own Copy";

        QApplication::clipboard()->clear();
        Press(Main().actEditCopy);
        EXPECT_EQ(QApplication::clipboard()->text(), expected);
    }
}

// ---- the console ----------------------------------------------------------------------------------

// A block of output is drawn up to its first NUL: "ab" shows, "de" behind the NUL does not.
TEST_F(TracingSession, TheConsoleShowsABlockUpToItsFirstNul)
{
    m_editor = Main().OpenFile(Write("prog.c", kProgram));
    ASSERT_NE(m_editor, nullptr);
    Press(Main().actCompile);
    ASSERT_EQ(Main().RunState(), 1) << BoxesShown();
    Press(Main().actRun);
    auto row = [](int r) {
        auto *stdio = dynamic_cast<TfrmStdio *>(debug_windows().StdioWindow());
        std::string text = stdio ? stdio->Model().RowText(r) : std::string();
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    };
    Until([&] { return !row(1).empty(); });
    QTest::qWait(100);
    EXPECT_EQ(row(0), "start");
    EXPECT_EQ(row(1), "ab");
    EXPECT_EQ(row(2), "");
}

} // namespace
