// The editor at a stop, in the IDE on the board stand-in over the pseudo-terminal and loopback
// TCP: when the program stops, the editor of the statement comes to the top and takes the keys,
// whatever window the program's output or the user brought to the front while it ran; F5 and F9
// compile the editor in front whichever window is active. F5, F9, Ctrl+Q and F4 pressed with
// each debug window active bring no box and lose nothing the user set.
#include "BoardSession.h"

#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "debug/frmKXStdio.h"
#include "debug/frmKXTrace.h"
#include "debug/frmKXWatches.h"
#include "debug/guiDebugWindows.h"
#include "editor/frmKXEditor.h"
#include "link/DB_BP.h"
#include "link/DB_GO.h"
#include "link/TC.h"
#include "link/guiTrace.h"
#include "settings/guiKXPreferences.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kComPort = 24;

// Greets once, then goes round for ever; `never` is not called.
constexpr const char *kProgram = "int total;\n"                            // 1
                                 "int rounds;\n"                           // 2
                                 "void never()\n"                          // 3
                                 "{\n"                                     // 4
                                 "    total = -1;\n"                       // 5
                                 "}\n"                                     // 6
                                 "main()\n"                                // 7
                                 "{\n"                                     // 8
                                 "    int i;\n"                            // 9
                                 "    printf(\"hello\\n\");\n"             // 10
                                 "    for (rounds = 0; ; rounds++) {\n"    // 11
                                 "        total = 0;\n"                    // 12
                                 "        for (i = 0; i < 10; i++) {\n"    // 13
                                 "            total = total + i;\n"        // 14
                                 "        }\n"                             // 15
                                 "    }\n"                                 // 16
                                 "}\n";                                    // 17

// Another program, open behind the first: a compile of it would load a program without `never`.
constexpr const char *kOther = "int other;\n"
                               "main()\n"
                               "{\n"
                               "    for (;;) {\n"
                               "        other = other + 1;\n"
                               "    }\n"
                               "}\n";

class EditorAtStop : public BoardSession, public ::testing::WithParamInterface<bool> {
protected:
    EditorAtStop() : BoardSession(kComPort) {}
    bool OverTcp() const override { return GetParam(); }

    void SetUp() override
    {
        BoardSession::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
        // Tracing on (not tracing yet), so that the trace window can be opened.
        IdePreferences().enable_tracing = true;
        trace_buf().SetTraceOptions();
    }
    void TearDown() override
    {
        if (frmTrace)
            delete frmTrace->Host();
        BoardSession::TearDown();
        remove_stdio_unit();
        IdePreferences().enable_tracing = false;
    }

    // The IDE in front; the other program open first, the program over it, its text focused.
    void OpenThePrograms()
    {
        m_other = Main().OpenFile(Write("other.c", kOther));
        ASSERT_NE(m_other, nullptr);
        m_editor = Main().OpenFile(Write("prog.c", kProgram));
        ASSERT_NE(m_editor, nullptr);
        FocusTheEditor();
    }
    void FocusTheEditor() { FocusEditor(m_editor); }
    // The program's editor is the workspace's active window and its text has the keys (on an
    // X server the focus follows the server's activation: it is waited for).
    bool EditorInFrontWithTheFocus()
    {
        return QTest::qWaitFor([&] {
            return Main().ActiveEditorWindow() == m_editor && m_editor->Editor()->hasFocus();
        });
    }
    std::string InFront()
    {
        QMdiSubWindow *current = Main().Workspace()->currentSubWindow();
        QWidget *focus = QApplication::focusWidget();
        return std::string("active: ") +
               (current ? current->windowTitle().toStdString() : std::string("none")) +
               ", focus: " + (focus ? focus->metaObject()->className() : "none") +
               ", run state " + std::to_string(Main().RunState()) +
               (executionPointShown() ? ", execution point in " : ", no execution point, ") +
               gMainWindowInterface->GetCurrentSourceFile().c_str() + ", PC " +
               std::to_string(gTargetRegisters.PC);
    }

    // The debug window in front, as after a click into it: the workspace's active window, one of
    // its controls focused.
    void ClickInto(DebugWindow which)
    {
        TfrmDockable *window = debug_windows().Window(which);
        ASSERT_NE(window, nullptr) << debug_window_name(which);
        Activate();
        ASSERT_FALSE(HasFailure());
        window->BringToFront();
        QWidget *control = window;
        for (QWidget *child : window->findChildren<QWidget *>())
            if (child->isVisible() && child->focusPolicy() != Qt::NoFocus) {
                control = child;
                break;
            }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            control->setFocus();
            return control->hasFocus();
        })) << debug_window_name(which);
        ASSERT_EQ(Main().ActiveEditorWindow(), nullptr) << debug_window_name(which) << " in front";
        ASSERT_EQ(Main().Workspace()->currentSubWindow(), window->SubWindow());
    }
    // A key as the user presses it where the focus is, taken from the event loop (a window the
    // key closes goes once the command has ended).
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            QTest::keyClick(focus, Qt::Key(key), modifiers);
            loop.quit();
        });
        loop.exec();
    }

    TfrmStdio *Stdio() { return dynamic_cast<TfrmStdio *>(debug_windows().StdioWindow()); }
    bool StdioShows(const std::string &text)
    {
        TfrmStdio *stdio = Stdio();
        if (!stdio)
            return false;
        for (int row = 0; row < stdio->Model().UsedRows(); ++row)
            if (stdio->Model().RowText(row).find(text) != std::string::npos)
                return true;
        return false;
    }
    // F2 on a line of the program (1-based), at its first statement.
    void ToggleBreakpointOn(int line)
    {
        FocusTheEditor();
        ToggleBreakpointAtLine(m_editor, line);
    }
    void Open(DebugWindow window, QAction *toggle)
    {
        if (!Shown(window))
            Press(toggle);
        ASSERT_TRUE(Shown(window)) << debug_window_name(window);
    }
    std::string ShownWindows() const
    {
        std::string names;
        for (DebugWindow window : kDebugWindows)
            if (Shown(window))
                names += std::string(names.empty() ? "" : ", ") + debug_window_name(window);
        return names;
    }
    // The program that stopped is the one in the program's editor: its source is the current
    // debug source, and the stop lies in it.
    bool StoppedInTheProgram()
    {
        return Main().RunState() == 1 && executionPointShown() &&
               fs::path(gMainWindowInterface->GetCurrentSourceFile().c_str()).filename() == "prog.c";
    }

    // After a Stop: when the program stopped on one of its statements, that is shown in the
    // program's editor, in front and focused. A stop in the BIOS (the program waiting there for
    // its output to be taken, say) has no statement to show, and nothing comes to the front.
    void AfterAStop(const std::string &step)
    {
        if (!QTest::qWaitFor([] { return executionPointShown(); }, 1000))
            return;
        EXPECT_TRUE(StoppedInTheProgram()) << step << ": " << InFront();
        EXPECT_TRUE(EditorInFrontWithTheFocus()) << step << ": " << InFront();
    }

    // F5 with the editor focused: loaded and stopped at main; the windows the session needs.
    void LoadWithTheWindows()
    {
        FocusTheEditor();
        ASSERT_FALSE(HasFailure());
        Key(Qt::Key_F5);
        ASSERT_EQ(BoxesShown(), "");
        ASSERT_TRUE(UntilStopped()) << "loaded and stopped at main";
        Open(DebugWindow::Stdio, Main().actToggleStdio);
        Open(DebugWindow::Watches, Main().actToggleWatch);
        ASSERT_FALSE(frmWatches.isNull());
        if (WatchLines().empty()) {
            ASSERT_TRUE(frmWatches->AddWatch("total", ""));
        }
        Open(DebugWindow::Trace, Main().actToggleTrace);
        ASSERT_EQ(BoxesShown(), "");
    }

    TfrmEdit *m_editor = nullptr;
    TfrmEdit *m_other = nullptr;
};

// F9 to a breakpoint with the console, the watches and the trace window open, the program's
// greeting printed: at the stop the editor is the active window and has the focus; a second F9
// from the console stops there again the same way; and F5 with the console in front compiles
// the editor in front, which is loaded and stopped in, the editor in front once more.
TEST_P(EditorAtStop, TheEditorTakesTheFrontAndF5FromTheConsoleCompilesIt)
{
    OpenThePrograms();
    ASSERT_FALSE(HasFailure());
    LoadWithTheWindows();
    ASSERT_FALSE(HasFailure());
    ToggleBreakpointOn(12);
    ASSERT_EQ(breakpointList().size(), 1u);

    ClickInto(DebugWindow::Watches);
    ASSERT_FALSE(HasFailure());
    Key(Qt::Key_F9);
    ASSERT_TRUE(Until([&] { return StdioShows("hello") && Main().RunState() == 1; }))
        << "printed, then stopped at the breakpoint";
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_TRUE(EditorInFrontWithTheFocus()) << InFront();
    int line = -1, column = -1;
    m_editor->Editor()->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 11) << "the caret on the breakpoint's statement";

    for (DebugWindow clicked : {DebugWindow::Stdio, DebugWindow::Trace}) {
        ClickInto(clicked);
        ASSERT_FALSE(HasFailure());
        Key(Qt::Key_F9);
        ASSERT_TRUE(Until([&] { return Main().RunState() == 1 && EditorInFrontWithTheFocus(); }))
            << debug_window_name(clicked) << ": " << InFront();
        EXPECT_EQ(BoxesShown(), "");
    }

    ClickInto(DebugWindow::Stdio);
    ASSERT_FALSE(HasFailure());
    Main().UpdateActions();
    EXPECT_TRUE(Main().actCompile->isEnabled()) << "F5 is offered with the console in front";
    const std::string windows = ShownWindows();
    Key(Qt::Key_F5);
    EXPECT_EQ(BoxesShown(), "");
    ASSERT_TRUE(Until([&] { return StoppedInTheProgram(); })) << "prog.c loaded and stopped in";
    EXPECT_FALSE(StdioShows("hello")) << "the compile cleared the console";
    EXPECT_TRUE(EditorInFrontWithTheFocus()) << InFront();
    EXPECT_EQ(ShownWindows(), windows);
    EXPECT_EQ(WatchLines().size(), 1u);
    EXPECT_EQ(breakpointList().size(), 1u);
}

// F9, Ctrl+Q, F5 and F4 pressed with each debug window active, then F9 or F5 from there in edit
// mode: the editor in front is compiled each time, no box comes, and the watch, the breakpoint
// and the windows the user opened are all still there (F4 takes the breakpoints with it, as
// editing does; the user sets it again).
TEST_P(EditorAtStop, KeysPressedWithEachDebugWindowActiveCompileTheEditorAndLoseNothing)
{
    OpenThePrograms();
    ASSERT_FALSE(HasFailure());
    LoadWithTheWindows();
    ASSERT_FALSE(HasFailure());
    Open(DebugWindow::Registers, Main().actToggleReg);
    Open(DebugWindow::Stack, Main().actToggleStack);
    Open(DebugWindow::Disassembly, Main().actToggleAsm);
    ToggleBreakpointOn(5); // never reached: the program runs until it is stopped
    ASSERT_EQ(breakpointList().size(), 1u);
    const std::string windows = ShownWindows();
    ASSERT_EQ(windows, "Assembly, Stdio, Registers, Watch, Stack, Trace");

    const auto nothing_lost = [&](const std::string &step) {
        EXPECT_EQ(BoxesShown(), "") << step;
        EXPECT_EQ(ShownWindows(), windows) << step;
        EXPECT_EQ(WatchLines().size(), 1u) << step;
        EXPECT_EQ(breakpointList().size(), 1u) << step;
    };
    const DebugWindow kWindows[] = {DebugWindow::Stdio,     DebugWindow::Watches,
                                    DebugWindow::Trace,     DebugWindow::Registers,
                                    DebugWindow::Stack,     DebugWindow::Disassembly};
    for (DebugWindow which : kWindows) {
        const std::string name = debug_window_name(which);
        ClickInto(which);
        ASSERT_FALSE(HasFailure()) << name;
        Key(Qt::Key_F9);
        ASSERT_TRUE(Until([&] { return Main().RunState() == 2 || !BoxesShown().empty(); }))
            << name << ": F9 runs";
        nothing_lost(name + ", F9");

        ClickInto(which);
        ASSERT_FALSE(HasFailure()) << name;
        Key(Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(UntilStopped()) << name << ": Ctrl+Q stops";
        AfterAStop(name + ", Ctrl+Q");
        nothing_lost(name + ", Ctrl+Q");

        ClickInto(which);
        ASSERT_FALSE(HasFailure()) << name;
        Key(Qt::Key_F5);
        ASSERT_TRUE(Until([&] { return StoppedInTheProgram() || !BoxesShown().empty(); }))
            << name << ": F5 loads the program in front";
        EXPECT_TRUE(EditorInFrontWithTheFocus()) << name << ", F5: " << InFront();
        nothing_lost(name + ", F5");

        ClickInto(which);
        ASSERT_FALSE(HasFailure()) << name;
        Key(Qt::Key_F4);
        ASSERT_TRUE(Until([&] { return Main().DebugMode() == 0; })) << name << ": F4 edits";
        EXPECT_EQ(BoxesShown(), "") << name << ", F4";

        // In edit mode the trace window stays: F9 from it compiles, loads and runs.
        if (Shown(DebugWindow::Trace)) {
            ClickInto(DebugWindow::Trace);
            ASSERT_FALSE(HasFailure()) << name;
            Key(Qt::Key_F9);
            ASSERT_TRUE(Until([&] { return Main().RunState() == 2 || !BoxesShown().empty(); }))
                << name << ": F9 in edit mode compiles and runs";
            EXPECT_EQ(BoxesShown(), "") << name << ", F9 in edit mode";
            ClickInto(DebugWindow::Trace);
            ASSERT_FALSE(HasFailure()) << name;
            Key(Qt::Key_Q, Qt::ControlModifier);
            ASSERT_TRUE(UntilStopped()) << name;
            AfterAStop(name + ", Ctrl+Q after F9 in edit mode");
        } else {
            FocusTheEditor();
            Key(Qt::Key_F5);
            ASSERT_TRUE(UntilStopped()) << name;
            EXPECT_TRUE(EditorInFrontWithTheFocus()) << name << ", back in debug mode: " << InFront();
        }
        if (breakpointList().empty())
            ToggleBreakpointOn(5);
        nothing_lost(name + ", back in debug mode");
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Links, EditorAtStop, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

} // namespace
