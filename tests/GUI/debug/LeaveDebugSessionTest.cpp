// Leaving debug mode and coming back, in the IDE on the board stand-in under X with a window
// manager, over the pseudo-terminal and loopback TCP: F5 after any way out of debug mode (F4,
// Project Close, Close Connection, Ctrl+Y, a lost link), the program running or stopped, traced
// or not, loads at the first try; the debug windows show the board's values at the stops after a
// load whatever state (minimized, closed, shown) they were in at the load; leaving debug mode
// keeps the editor the user had in front, and so does every change of a debug window (opened,
// minimized, restored, closed by its title bar or by the Window menu): F5 compiles that editor.
#include "BoardSession.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "debug/frmKXDisassembly.h"
#include "debug/frmKXRegisters.h"
#include "debug/frmKXStack.h"
#include "debug/frmKXWatches.h"
#include "link/DB_BP.h"
#include "settings/guiProjects.h"
#include "shell/frmKXDockable.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kComPort = 31;

// kRoundsLoop under another name, with a global of its own: the program of the second editor.
constexpr const char *kOtherLoop = "int other;\n"                 // 1
                                   "main()\n"                     // 2
                                   "{\n"                          // 3
                                   "    for (;;) {\n"             // 4
                                   "        other = other + 1;\n" // 5
                                   "    }\n"                      // 6
                                   "}\n";                         // 7

class LeaveDebugSession : public BoardSession, public ::testing::WithParamInterface<bool> {
protected:
    LeaveDebugSession() : BoardSession(kComPort) {}
    bool OverTcp() const override { return GetParam(); }
    void SetUp() override
    {
        if (qEnvironmentVariable("KX_SCREENSHOT").isEmpty())
            GTEST_SKIP() << "runs as the child of a test under X only";
        BoardSession::SetUp();
        UseQuickPollsAndTimeOuts();
        m_link = target_operations().GetCommSettings();
        IdePreferences().enable_tracing = true;
        // The default project Project Close opens lives in the test's folder.
        m_default_project = gDefaultProjectPath;
        gDefaultProjectPath = Write("Default.kxp", "");
        Main().setGeometry(Main().screen()->availableGeometry());
    }
    void TearDown() override
    {
        if (!qEnvironmentVariable("KX_SCREENSHOT").isEmpty()) {
            BoardSession::TearDown();
            remove_stdio_unit();
            IdePreferences().enable_tracing = false;
            gDefaultProjectPath = m_default_project;
        }
    }

    // The rounds loop open in an editor in front (opened again after a way out that closed it).
    TfrmEdit *OpenTheLoop()
    {
        const std::string path = Path("loop.c");
        if (!fs::exists(path))
            Write("loop.c", kRoundsLoop);
        m_editor = nullptr;
        for (TfrmEdit *editor : Main().Editors())
            if (editor->FileName() == path)
                m_editor = editor;
        if (!m_editor)
            m_editor = Main().OpenFile(path);
        if (m_editor)
            Main().Workspace()->setActiveSubWindow(m_editor);
        return m_editor;
    }

    // F5 as the running IDE takes its key, from the event loop; true when it stopped at main
    // with no box on the way.
    bool F5LoadsAndStops(std::string &why)
    {
        m_boxes.shown.clear();
        Main().UpdateActions();
        if (!Main().actCompile->isEnabled()) {
            why = "Compile is off";
            return false;
        }
        QTimer::singleShot(0, &Main(), [this] { Main().actCompile->trigger(); });
        const bool stopped = Until([this] {
            return (Main().RunState() == 1 && !Main().CommandsBusy()) || !m_boxes.shown.empty();
        });
        Settle();
        why = BoxesShown();
        if (!stopped)
            why += "not stopped after the load";
        return stopped && why.empty();
    }

    // The stand-in started again and the link's settings back, after a failed case: the next
    // case starts from a board that does not carry this one's fault.
    void Recover()
    {
        if (Main().DebugMode() != 0) {
            try {
                Main().SetDebugMode(0);
            } catch (xErr &) {
            }
        }
        m_board.reset();
        StartBoard();
        UseQuickPollsAndTimeOuts();
        m_link = target_operations().GetCommSettings();
        set_compile_mode(1);
        m_boxes.shown.clear();
    }

    void Shoot()
    {
        QTest::qWait(200);
        const QPixmap shot = Main().screen()->grabWindow(0);
        EXPECT_TRUE(shot.save(qEnvironmentVariable("KX_SCREENSHOT"), "PNG"));
    }

    TfrmEdit *m_editor = nullptr;
    TCOptionsType m_link;
    std::string m_default_project;
};

// ---- F5 after each way out of debug mode ----------------------------------------------------

enum class WayOut { F4, ProjectClose, CloseConnection, CtrlY, LostLink };

const char *way_name(WayOut way)
{
    switch (way) {
    case WayOut::F4: return "F4";
    case WayOut::ProjectClose: return "Project Close";
    case WayOut::CloseConnection: return "Close Connection";
    case WayOut::CtrlY: return "Ctrl+Y";
    case WayOut::LostLink: return "a lost link";
    }
    return "";
}

class WayOutThenF5 : public LeaveDebugSession {
protected:
    // Leaves debug mode the way given; false (with the reason) when it did not.
    bool Leave(WayOut way, std::string &why)
    {
        switch (way) {
        case WayOut::F4:
            Press(Main().actEditMode);
            break;
        case WayOut::ProjectClose:
            // The project closes with its windows, the default one opens; the user opens the
            // program again, and the project's link is the board's, tracing enabled.
            Press(Main().actProjectClose);
            Until([this] { return Main().Editors().empty() && !Main().CommandsBusy(); });
            Settle();
            target_operations().SetCommSettings(m_link);
            IdePreferences().enable_tracing = true;
            if (!OpenTheLoop()) {
                why = "the program did not open again";
                return false;
            }
            break;
        case WayOut::CloseConnection:
            Press(Main().actCloseSerialPort);
            break;
        case WayOut::CtrlY:
            // The BIOS compiled and loaded again: the board has no program.
            Press(Main().actCompileBIOS);
            Until([this] { return !Main().CommandsBusy(); });
            break;
        case WayOut::LostLink:
            // The board leaves a request unanswered: the poll's time-out ends the session.
            m_board->with_firmware([](vsim::BoardFirmware &f) { f.stay_silent(1); });
            if (!Until([this] { return Main().DebugMode() == 0 && !Main().CommandsBusy(); })) {
                why = "the lost link did not end debugging";
                return false;
            }
            // The box that told of the lost link is answered.
            m_boxes.shown.clear();
            break;
        }
        Until([this] { return !Main().CommandsBusy(); });
        Settle();
        if (way != WayOut::LostLink && !m_boxes.shown.empty()) {
            why = "a box on the way out: " + BoxesShown();
            return false;
        }
        if (Main().DebugMode() != 0) {
            why = "still debugging";
            return false;
        }
        return true;
    }

    // From a stop: Trace On when traced, then F9 into the endless loop (running) or F8 (stopped).
    bool Prepare(bool traced, bool running, std::string &why)
    {
        Main().Workspace()->setActiveSubWindow(m_editor);
        if (traced) {
            Press(Main().actTraceOn);
            Settle();
        }
        if (running) {
            Press(Main().actRun);
            if (!Until([this] { return Main().RunState() == 2; })) {
                why = "not running";
                return false;
            }
            // The traced run is under way when the board traces.
            if (traced && !Until([this] {
                    return m_board->with_firmware(
                        [](vsim::BoardFirmware &f) { return f.tracing(); });
                })) {
                why = "the board does not trace";
                return false;
            }
        } else {
            Press(Main().actStepOver);
            if (!UntilStopped()) {
                why = "not stopped after F8";
                return false;
            }
        }
        Settle();
        if (!m_boxes.shown.empty()) {
            why = "a box: " + BoxesShown();
            return false;
        }
        return true;
    }
};

// Each way out of debug mode, the program traced or not, running or stopped: the F5 after it
// loads and stops at main without a box, and the board traces no more.
TEST_P(WayOutThenF5, DISABLED_LoadsAtTheFirstTry)
{
    const auto way = static_cast<WayOut>(std::stoi(qEnvironmentVariable("KX_WAY_OUT").toStdString()));
    ASSERT_NE(OpenTheLoop(), nullptr);
    std::string why;
    ASSERT_TRUE(F5LoadsAndStops(why)) << why;
    if (way == WayOut::CtrlY && OverTcp()) {
        // Reset Target / Compile BIOS is a serial line's: over TCP it is off.
        Main().UpdateActions();
        EXPECT_FALSE(Main().actCompileBIOS->isEnabled());
        Shoot();
        return;
    }
    for (const bool traced : {false, true})
        for (const bool running : {true, false}) {
            const std::string name = std::string(way_name(way)) + (traced ? ", traced" : "") +
                                     (running ? ", running" : ", stopped");
            bool ok = Prepare(traced, running, why);
            EXPECT_TRUE(ok) << name << ": " << why;
            if (ok) {
                ok = Leave(way, why);
                EXPECT_TRUE(ok) << name << ": " << why;
            }
            if (ok) {
                Main().Workspace()->setActiveSubWindow(m_editor);
                ok = F5LoadsAndStops(why);
                EXPECT_TRUE(ok) << name << ": the F5 after it: " << why;
            }
            if (ok) {
                const bool tracing =
                    m_board->with_firmware([](vsim::BoardFirmware &f) { return f.tracing(); });
                EXPECT_FALSE(tracing) << name << ": the board still traces after the load";
            }
            if (!ok) {
                Recover();
                ASSERT_NE(OpenTheLoop(), nullptr);
                ASSERT_TRUE(F5LoadsAndStops(why)) << name << ", after a new stand-in: " << why;
            }
        }
    Shoot();
}

INSTANTIATE_TEST_SUITE_P(Links, WayOutThenF5, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

// ---- the debug windows at the stops after a load ----------------------------------------------

enum class AtTheLoad { Minimized, Closed, Shown };

const char *state_name(AtTheLoad state)
{
    switch (state) {
    case AtTheLoad::Minimized: return "minimized";
    case AtTheLoad::Closed: return "closed";
    case AtTheLoad::Shown: return "shown";
    }
    return "";
}

struct WindowRow {
    DebugWindow window;
    QAction *TfrmMainWindow::*toggle;
};

const WindowRow kWindowRows[] = {
    {DebugWindow::Watches, &TfrmMainWindow::actToggleWatch},
    {DebugWindow::Registers, &TfrmMainWindow::actToggleReg},
    {DebugWindow::Stack, &TfrmMainWindow::actToggleStack},
    {DebugWindow::Disassembly, &TfrmMainWindow::actToggleAsm},
    {DebugWindow::Stdio, &TfrmMainWindow::actToggleStdio},
};

class WindowsAtTheLoad : public LeaveDebugSession {
protected:
    void SetState(const WindowRow &row, AtTheLoad state)
    {
        QAction *toggle = Main().*row.toggle;
        TfrmDockable *form = debug_windows().Window(row.window);
        const bool up = form && form->IsShown();
        if (state == AtTheLoad::Closed) {
            if (up)
                form->CloseWindow();
        } else {
            if (!up || form->IsMinimized())
                Press(toggle);
            Settle();
            form = debug_windows().Window(row.window);
            ASSERT_NE(form, nullptr);
            if (state == AtTheLoad::Minimized) {
                if (form->SubWindow())
                    form->SubWindow()->showMinimized();
                else
                    form->Host()->showMinimized();
                ASSERT_TRUE(Until([&] { return form->IsMinimized(); }));
            }
        }
        Settle();
    }
    // The window up and not minimized, as the user brings it to look at it.
    void LookAt(const WindowRow &row)
    {
        TfrmDockable *form = debug_windows().Window(row.window);
        if (!form || !form->IsShown() || form->IsMinimized())
            Press(Main().*row.toggle);
        Until([this] { return !Main().CommandsBusy(); });
        Settle();
    }
    // What the window shows against the board, "" when it agrees.
    std::string Disagreement(const WindowRow &row)
    {
        TfrmDockable *form = debug_windows().Window(row.window);
        if (!form || !form->IsShown())
            return "the window is not up";
        switch (row.window) {
        case DebugWindow::Watches:
            if (WatchLines() != ExpectedRoundsWatchLines()) {
                std::string lines;
                for (const std::string &line : WatchLines())
                    lines += "[" + line + "]";
                return "watch lines " + lines;
            }
            return "";
        case DebugWindow::Registers: {
            auto *registers = qobject_cast<TfrmRegisters *>(form);
            const uint16_t pc =
                m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().pc; });
            char want[8];
            std::snprintf(want, sizeof want, "%04X", pc);
            for (int i = 0; registers && i < registers->lbxMainRegisters->count(); ++i) {
                QString line = registers->lbxMainRegisters->item(i)->text();
                if (line.startsWith("PC : ")) {
                    line = line.mid(5).trimmed().toUpper();
                    if (line.startsWith("0X"))
                        line = line.mid(2);
                    return line.left(4).toStdString() == want
                               ? ""
                               : "PC " + line.toStdString() + ", board " + want;
                }
            }
            return "no PC line";
        }
        case DebugWindow::Stack: {
            auto *stack = qobject_cast<TfrmStack *>(form);
            return stack && stack->lbxStack->count() > 0 ? "" : "no stack lines";
        }
        case DebugWindow::Disassembly: {
            auto *code = qobject_cast<TfrmDisassembly *>(form);
            return code && code->LineCount() > 0 ? "" : "no code lines";
        }
        default:
            return "";
        }
    }
};

// Each window minimized, closed or shown at F5: at the stop after the load, after F9 to the
// breakpoint and after Ctrl+U it shows the board's values.
TEST_P(WindowsAtTheLoad, DISABLED_ShowTheBoardsValuesAtEveryStop)
{
    ASSERT_NE(OpenTheLoop(), nullptr);
    std::string why;
    ASSERT_TRUE(F5LoadsAndStops(why)) << why;
    Press(Main().actToggleWatch);
    Settle();
    ASSERT_TRUE(frmWatches);
    if (WatchLines().empty()) {
        ASSERT_TRUE(frmWatches->AddWatch("total", ""));
        ASSERT_TRUE(frmWatches->AddWatch("rounds + 1", ""));
    }
    Main().Workspace()->setActiveSubWindow(m_editor);
    ToggleBreakpointAtLine(m_editor, 9);
    for (const WindowRow &row : kWindowRows)
        for (const AtTheLoad state : {AtTheLoad::Minimized, AtTheLoad::Closed, AtTheLoad::Shown}) {
            const std::string name =
                std::string(debug_window_name(row.window)) + " " + state_name(state) + " at F5";
            SetState(row, state);
            ASSERT_FALSE(HasFatalFailure()) << name;
            Main().Workspace()->setActiveSubWindow(m_editor);
            ASSERT_TRUE(F5LoadsAndStops(why)) << name << ": " << why;
            LookAt(row);
            EXPECT_EQ(Disagreement(row), "") << name << ", at the stop after the load";
            Press(Main().actRun);
            ASSERT_TRUE(UntilStopped()) << name;
            Until([this] { return !Main().CommandsBusy(); });
            Settle();
            EXPECT_EQ(Disagreement(row), "") << name << ", at the breakpoint";
            if (row.window == DebugWindow::Watches) {
                Press(Main().actUpdateWatchWindow);
                Until([this] { return !Main().CommandsBusy(); });
                Settle();
                EXPECT_EQ(Disagreement(row), "") << name << ", after Ctrl+U";
            }
            EXPECT_EQ(BoxesShown(), "") << name;
            m_boxes.shown.clear();
        }
    Shoot();
}

INSTANTIATE_TEST_SUITE_P(Links, WindowsAtTheLoad, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

// ---- the editor in front ----------------------------------------------------------------------

class EditorInFront : public LeaveDebugSession {};

// Two editors, the second in front: F5, F9, a look at the registers, then F4 while the program
// runs (and while it is stopped) keeps that editor in front, and the next F5 loads its program.
TEST_P(EditorInFront, DISABLED_IsKeptByF4)
{
    TfrmEdit *first = OpenTheLoop();
    ASSERT_NE(first, nullptr);
    TfrmEdit *second = Main().OpenFile(Write("other.c", kOtherLoop));
    ASSERT_NE(second, nullptr);
    Main().Workspace()->setActiveSubWindow(second);
    m_editor = second;
    std::string why;
    for (const bool running : {true, false}) {
        const char *when = running ? "running" : "stopped";
        ASSERT_TRUE(F5LoadsAndStops(why)) << when << ": " << why;
        ASSERT_NE(find_symbol("other", false, kGlobalTable), nullptr) << "other.c was loaded";
        if (running) {
            Press(Main().actRun);
            ASSERT_TRUE(Until([this] { return Main().RunState() == 2; }));
        }
        Settle();
        // The user looks at the registers: their window is the active one as F4 comes.
        if (!Shown(DebugWindow::Registers))
            Press(Main().actToggleReg);
        Settle();
        TfrmDockable *registers = debug_windows().Window(DebugWindow::Registers);
        ASSERT_NE(registers, nullptr);
        if (registers->SubWindow())
            Main().Workspace()->setActiveSubWindow(registers->SubWindow());
        Settle();
        Press(Main().actEditMode);
        Until([this] { return !Main().CommandsBusy(); });
        Settle();
        EXPECT_EQ(Main().ActiveEditorWindow(), second)
            << when << ": F4 brought "
            << (Main().ActiveEditorWindow() ? Main().ActiveEditorWindow()->FileName() : "none")
            << " to the front";
        ASSERT_TRUE(F5LoadsAndStops(why)) << when << ": " << why;
        EXPECT_NE(find_symbol("other", false, kGlobalTable), nullptr)
            << when << ": the F5 after F4 loaded another program";
    }
    Shoot();
}

// ---- the editor in front through the debug windows' own changes -------------------------------

// What the user does to a debug window: with its title bar's buttons (the window clicked into
// first, so that it is the active one) or with the Window menu.
enum class WindowStep {
    MinimizeByBox, RestoreByBox, CloseByBox, OpenByMenu, MinimizeByMenu, RestoreByMenu, CloseByMenu,
    CloseAllByMenu
};

const char *step_name(WindowStep step)
{
    switch (step) {
    case WindowStep::MinimizeByBox: return "minimized by its box";
    case WindowStep::RestoreByBox: return "restored by its box";
    case WindowStep::CloseByBox: return "closed by its box";
    case WindowStep::OpenByMenu: return "opened by the Window menu";
    case WindowStep::MinimizeByMenu: return "minimized by Window > Minimize > Debug Windows";
    case WindowStep::RestoreByMenu: return "restored by Window > Restore > Debug Windows";
    case WindowStep::CloseByMenu: return "closed by its Window menu item";
    case WindowStep::CloseAllByMenu: return "closed by Window > Close > Debug Windows";
    }
    return "";
}

constexpr WindowStep kWindowSteps[] = {
    WindowStep::OpenByMenu,    WindowStep::MinimizeByBox,  WindowStep::RestoreByBox,
    WindowStep::CloseByBox,    WindowStep::OpenByMenu,     WindowStep::MinimizeByMenu,
    WindowStep::RestoreByMenu, WindowStep::CloseByMenu,    WindowStep::OpenByMenu,
    WindowStep::MinimizeByBox, WindowStep::OpenByMenu,     WindowStep::CloseAllByMenu,
};

class EditorInFrontOfDebugWindows : public LeaveDebugSession {
protected:
    QMdiSubWindow *SubOf(DebugWindow window)
    {
        TfrmDockable *form = debug_windows().Window(window);
        return form ? form->SubWindow() : nullptr;
    }
    // The user clicks into the window: it is the active one.
    void ClickInto(DebugWindow window)
    {
        QMdiSubWindow *sub = SubOf(window);
        ASSERT_NE(sub, nullptr) << debug_window_name(window) << " is up in the workspace";
        QWidget *inside = sub->widget() ? sub->widget() : sub;
        QTest::mouseClick(inside, Qt::LeftButton, {}, QPoint(inside->width() / 2, inside->height() / 2));
        Settle();
        Main().Workspace()->setActiveSubWindow(sub);
        Settle();
    }
    // The mouse on a button of the window's title bar, as the user clicks it.
    void ClickTitleBarButton(DebugWindow window, QStyle::SubControl control)
    {
        QMdiSubWindow *sub = SubOf(window);
        ASSERT_NE(sub, nullptr);
        QStyleOptionTitleBar bar;
        bar.initFrom(sub);
        bar.subControls = QStyle::SC_All;
        bar.titleBarFlags = sub->windowFlags();
        bar.titleBarState = sub->windowState();
        const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub) + 4;
        bar.rect = QRect(0, 0, sub->width(), height);
        const QRect button = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, control, sub);
        ASSERT_TRUE(button.isValid());
        QMouseEvent move(QEvent::MouseMove, QPointF(button.center()),
                         QPointF(sub->mapToGlobal(button.center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(sub, &move);
        QTest::mousePress(sub, Qt::LeftButton, {}, button.center());
        QTest::mouseRelease(sub, Qt::LeftButton, {}, button.center());
        Settle();
    }
    void Take(const WindowRow &row, WindowStep step)
    {
        switch (step) {
        case WindowStep::MinimizeByBox:
            ClickInto(row.window);
            // As its title bar's minimize button does.
            if (!HasFatalFailure())
                SubOf(row.window)->showMinimized();
            if (!HasFatalFailure()) {
                ASSERT_TRUE(Until([&] { return SubOf(row.window)->isMinimized(); }));
            }
            break;
        case WindowStep::RestoreByBox:
            // As the icon's restore button does.
            ASSERT_NE(SubOf(row.window), nullptr);
            ASSERT_TRUE(SubOf(row.window)->isMinimized());
            SubOf(row.window)->showNormal();
            if (!HasFatalFailure()) {
                ASSERT_TRUE(Until([&] { return !SubOf(row.window)->isMinimized(); }));
            }
            break;
        case WindowStep::CloseByBox:
            ClickInto(row.window);
            if (!HasFatalFailure())
                ClickTitleBarButton(row.window, QStyle::SC_TitleBarCloseButton);
            ASSERT_FALSE(Shown(row.window));
            break;
        case WindowStep::OpenByMenu:
            // Its item opens it, or brings it back from an icon (on a window up it closes it).
            if (!Shown(row.window) || !SubOf(row.window) || SubOf(row.window)->isMinimized())
                Press(Main().*row.toggle);
            // The command waits its turn among the queued ones (the window's filling too).
            ASSERT_TRUE(Until([&] {
                return !Main().CommandsBusy() && Shown(row.window) && SubOf(row.window) &&
                       !SubOf(row.window)->isMinimized();
            }));
            break;
        case WindowStep::MinimizeByMenu:
            ClickInto(row.window);
            if (!HasFatalFailure())
                Press(Main().actMinimizeDebug);
            break;
        case WindowStep::RestoreByMenu:
            Press(Main().actRestoreDebugWindows);
            break;
        case WindowStep::CloseByMenu:
            ClickInto(row.window);
            if (!HasFatalFailure())
                Press(Main().*row.toggle);
            ASSERT_TRUE(Until([&] { return !Main().CommandsBusy() && !Shown(row.window); }));
            break;
        case WindowStep::CloseAllByMenu:
            ClickInto(row.window);
            if (!HasFatalFailure())
                Press(Main().actCloseDebugWindows);
            // The command waits its turn among the queued ones.
            ASSERT_TRUE(Until([&] { return !Main().CommandsBusy() && !Shown(row.window); }));
            break;
        }
        Settle();
    }
    // The editor the workspace shows in front: the top-most of the editors.
    TfrmEdit *TopEditor()
    {
        const std::vector<TfrmEdit *> editors = Main().EditorsFrontFirst();
        return editors.empty() ? nullptr : editors.front();
    }
    static std::string NameOf(const TfrmEdit *editor)
    {
        return editor ? std::filesystem::path(editor->FileName()).filename().string() : "none";
    }
};

// Two editors, either in front: each debug window opened, minimized, restored and closed by its
// title bar's buttons and by the Window menu leaves that editor in front (the top-most of the
// editors, and the one the editor commands act on), and F5 then compiles its file.
TEST_P(EditorInFrontOfDebugWindows, DISABLED_StaysThroughEveryWindowsChanges)
{
    TfrmEdit *loop = OpenTheLoop();
    ASSERT_NE(loop, nullptr);
    TfrmEdit *other = Main().OpenFile(Write("other.c", kOtherLoop));
    ASSERT_NE(other, nullptr);
    std::string why;
    for (TfrmEdit *front : {loop, other}) {
        const std::string in_front = NameOf(front) + " in front";
        Main().Workspace()->setActiveSubWindow(front);
        Settle();
        ASSERT_TRUE(F5LoadsAndStops(why)) << in_front << ": " << why;
        for (const WindowRow &row : kWindowRows) {
            for (const WindowStep step : kWindowSteps) {
                const std::string name = in_front + ", " + debug_window_name(row.window) + " " +
                                         step_name(step);
                Take(row, step);
                ASSERT_FALSE(HasFatalFailure()) << name;
                EXPECT_EQ(NameOf(TopEditor()), NameOf(front)) << name << ": the top-most editor";
                EXPECT_EQ(NameOf(Main().FirstEditor()), NameOf(front)) << name;
                if (Main().ActiveEditorWindow()) {
                    EXPECT_EQ(NameOf(Main().ActiveEditorWindow()), NameOf(front))
                        << name << ": the current editor";
                }
            }
            ASSERT_TRUE(F5LoadsAndStops(why))
                << in_front << ", after " << debug_window_name(row.window) << ": " << why;
            const bool other_loaded = find_symbol("other", false, kGlobalTable) != nullptr;
            EXPECT_EQ(other_loaded, front == other)
                << in_front << ", after " << debug_window_name(row.window) << ": F5 loaded "
                << (other_loaded ? "other.c" : "loop.c");
        }
    }
    EXPECT_EQ(BoxesShown(), "");
    Shoot();
}

INSTANTIATE_TEST_SUITE_P(Links, EditorInFront, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });
INSTANTIATE_TEST_SUITE_P(Links, EditorInFrontOfDebugWindows, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

// ---- the parents, each starting its child on an X server with a window manager ---------------

struct UnderXCase {
    const char *name;
    const char *child;
    int way_out; // KX_WAY_OUT for the child, -1 for none
};

const UnderXCase kUnderX[] = {
    {"F4Pty", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Pty", int(WayOut::F4)},
    {"F4Tcp", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Tcp", int(WayOut::F4)},
    {"ProjectClosePty", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Pty",
     int(WayOut::ProjectClose)},
    {"ProjectCloseTcp", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Tcp",
     int(WayOut::ProjectClose)},
    {"CloseConnectionPty", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Pty",
     int(WayOut::CloseConnection)},
    {"CloseConnectionTcp", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Tcp",
     int(WayOut::CloseConnection)},
    {"CtrlYPty", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Pty", int(WayOut::CtrlY)},
    {"CtrlYTcp", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Tcp", int(WayOut::CtrlY)},
    {"LostLinkPty", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Pty", int(WayOut::LostLink)},
    {"LostLinkTcp", "Links/WayOutThenF5.DISABLED_LoadsAtTheFirstTry/Tcp", int(WayOut::LostLink)},
    {"WindowsPty", "Links/WindowsAtTheLoad.DISABLED_ShowTheBoardsValuesAtEveryStop/Pty", -1},
    {"WindowsTcp", "Links/WindowsAtTheLoad.DISABLED_ShowTheBoardsValuesAtEveryStop/Tcp", -1},
    {"EditorPty", "Links/EditorInFront.DISABLED_IsKeptByF4/Pty", -1},
    {"EditorTcp", "Links/EditorInFront.DISABLED_IsKeptByF4/Tcp", -1},
    {"DebugWindowsPty",
     "Links/EditorInFrontOfDebugWindows.DISABLED_StaysThroughEveryWindowsChanges/Pty", -1},
    {"DebugWindowsTcp",
     "Links/EditorInFrontOfDebugWindows.DISABLED_StaysThroughEveryWindowsChanges/Tcp", -1},
};

class LeaveDebugUnderX : public ::testing::TestWithParam<UnderXCase> {};

TEST_P(LeaveDebugUnderX, HoldsWithAWindowManager)
{
    if (GetParam().way_out >= 0)
        qputenv("KX_WAY_OUT", QByteArray::number(GetParam().way_out));
    XServerOptions options;
    options.screen = QSize(1280, 800);
    options.window_manager = true;
    const XScreenshot shot = screenshot_under_x(
        GetParam().child, std::string("leave_debug_") + GetParam().name + ".png", options);
    qunsetenv("KX_WAY_OUT");
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb or a window manager (openbox) is not installed";
    EXPECT_TRUE(shot.failure.empty()) << shot.failure;
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveDebugUnderX, ::testing::ValuesIn(kUnderX),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
