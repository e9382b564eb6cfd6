// The debug session under quick hands, in the IDE on the board stand-in over the pseudo-terminal
// and loopback TCP: sequences of the debug keys (F5, F4, F9, F8, F7, F2, Ctrl+Q, Ctrl+U and a
// switch to another window), Trace On and Off, and the user's moves, minimizes and closes of the
// debug windows and Window menu choices, 0 to 300 ms apart where the focus is, as real keys
// arrive: also while a command still waits for the board's answer and while F5 loads the
// program. At every stop the keys meet, the watches show the board's memory. After each
// sequence: at most one window of each kind, the windows the user left up still up and showing
// the board's memory at the stop, no box, no execution mark in edit mode, the watches and the
// breakpoints as the board holds them, and F5 from edit mode gives a working session. The
// sequences found by hand are fixed rows; random ones come from seeds (a few in CI, any number
// by `./kx keyseq`).
#include "BoardSession.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/CC_ADDR.h"
#include "core/CC_STAB.h"
#include "debug/frmKXDisassembly.h"
#include "debug/frmKXEvalExpression.h"
#include "debug/frmKXMemoryDump.h"
#include "debug/frmKXRegisters.h"
#include "debug/frmKXStack.h"
#include "debug/frmKXStdio.h"
#include "debug/frmKXTrace.h"
#include "debug/frmKXWatches.h"
#include "editor/MemoSourceTag.h"
#include "link/DB_BP.h"
#include "link/DB_GO.h"
#include "link/TC.h"
#include "link/cWatchList.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kComPort = 25;

enum class Key {
    F5, F4, F9, F8, F7, F2, CtrlQ, CtrlU, Switch,
    // The Run menu's choices.
    TraceOn, TraceOff,
    // The user's hands on a debug window (the one the press names): its title bar dragged, its
    // minimize or close button, its Window menu choice.
    Move, Minimize, Close, WindowMenu
};
constexpr std::array<Key, 15> kKeys = {
    Key::F5,      Key::F4,       Key::F9,   Key::F8,       Key::F7,
    Key::F2,      Key::CtrlQ,    Key::CtrlU, Key::Switch,  Key::TraceOn,
    Key::TraceOff, Key::Move,    Key::Minimize, Key::Close, Key::WindowMenu};

bool is_window_action(Key key)
{
    return key == Key::Move || key == Key::Minimize || key == Key::Close ||
           key == Key::WindowMenu;
}

const char *key_name(Key key)
{
    switch (key) {
    case Key::F5: return "F5";
    case Key::F4: return "F4";
    case Key::F9: return "F9";
    case Key::F8: return "F8";
    case Key::F7: return "F7";
    case Key::F2: return "F2";
    case Key::CtrlQ: return "Ctrl+Q";
    case Key::CtrlU: return "Ctrl+U";
    case Key::Switch: return "switch";
    case Key::TraceOn: return "Trace On";
    case Key::TraceOff: return "Trace Off";
    case Key::Move: return "move";
    case Key::Minimize: return "minimize";
    case Key::Close: return "close";
    case Key::WindowMenu: return "Window menu";
    }
    return "";
}

// One key and the time since the one before it; a window action's window (one of the windows
// entering debug mode opens) and the way a move goes.
struct KeyPress {
    Key key;
    int after_ms;
    int window = 0;
    int dx = 0, dy = 0;
};
using Sequence = std::vector<KeyPress>;

std::string describe(const Sequence &sequence)
{
    std::string text;
    for (const KeyPress &p : sequence) {
        text += std::string(text.empty() ? "" : " ") + key_name(p.key);
        if (is_window_action(p.key))
            text += std::string(" ") + debug_window_name(kModeWindows[std::size_t(p.window)]);
        if (p.key == Key::Move)
            text += " by " + std::to_string(p.dx) + "," + std::to_string(p.dy);
        text += " " + std::to_string(p.after_ms) + "ms";
    }
    return text;
}

// A seed's sequence: five keys, each 0 to 300 ms after the one before; the key after an F5
// comes at once half the time, at the first turn of the events inside the compile and load
// that F5 started.
Sequence random_sequence(uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> key(0, int(kKeys.size()) - 1);
    std::uniform_int_distribution<int> delay(0, 300);
    std::bernoulli_distribution in_the_load(0.5);
    std::uniform_int_distribution<int> window(0, int(kModeWindows.size()) - 1);
    std::uniform_int_distribution<int> offset(-120, 120);
    Sequence sequence;
    for (int i = 0; i < 5; ++i) {
        const Key pressed = kKeys[std::size_t(key(random))];
        int after_ms = delay(random);
        if (!sequence.empty() && sequence.back().key == Key::F5 && in_the_load(random))
            after_ms = 0;
        KeyPress press{pressed, after_ms};
        if (is_window_action(pressed))
            press.window = window(random);
        if (pressed == Key::Move) {
            press.dx = offset(random);
            press.dy = offset(random);
        }
        sequence.push_back(press);
    }
    return sequence;
}

class QuickKeys : public BoardSession {
protected:
    QuickKeys() : BoardSession(kComPort) {}

    // The board's processor: a Vireon 2000 unless the test says otherwise.
    virtual bool OnA3000() const { return false; }
    void ConfigureBoard(vsim::StandInConfig &config) const override
    {
        config.firmware.model = OnA3000() ? vsim::CpuModel::r3000 : vsim::CpuModel::r2000;
    }
    std::string BoardName() const
    {
        return std::string(OverTcp() ? "tcp" : "pty") + (OnA3000() ? " 3000" : " 2000");
    }

    void SetUp() override
    {
        BoardSession::SetUp();
        UseQuickPollsAndTimeOuts();
        // Trace On and Off are among the keys.
        IdePreferences().enable_tracing = true;
    }
    void TearDown() override
    {
        BoardSession::TearDown();
        remove_stdio_unit();
        IdePreferences().enable_tracing = false;
    }

    // The program loaded and stopped at main, the Registers and Watch windows up with two
    // watches, a breakpoint on line 11.
    void StartTheSession()
    {
        if (!fs::exists(Path("loop.c")))
            Write("loop.c", kRoundsLoop);
        m_editor = Main().OpenFile(Path("loop.c"));
        ASSERT_NE(m_editor, nullptr);
        FocusTheEditor();
        Press(Main().actCompile);
        ASSERT_TRUE(UntilStopped()) << BoxesShown();
        ASSERT_EQ(BoxesShown(), "");
        for (QAction *toggle : {Main().actToggleReg, Main().actToggleWatch})
            if (!toggle->isChecked())
                Press(toggle);
        ASSERT_TRUE(Shown(DebugWindow::Watches));
        ASSERT_TRUE(frmWatches->AddWatch("total", ""));
        ASSERT_TRUE(frmWatches->AddWatch("rounds + 1", ""));
        ToggleBreakpointOn(11);
        Press(Main().actUpdateWatchWindow);
        ASSERT_EQ(BoxesShown(), "");
        m_user_windows = ShownWindows();
    }

    // The editor in front with the keys, as after a click into it (a sequence that failed
    // before does not keep the next one from starting).
    void FocusTheEditor()
    {
        Main().activateWindow();
        (void)QTest::qWaitForWindowActive(&Main());
        Main().Workspace()->setActiveSubWindow(m_editor);
        (void)QTest::qWaitFor([&] {
            m_editor->Editor()->setFocus();
            return m_editor->Editor()->hasFocus();
        });
    }

    void ToggleBreakpointOn(int line)
    {
        FocusTheEditor();
        ToggleBreakpointAtLine(m_editor, line);
    }

    // The key as the user presses it, where the focus is (the main window when nothing of it
    // has the focus); a switch brings the next window of the workspace to the front with the
    // focus in it, as a click into it does.
    void Deliver(Key key) { Deliver(KeyPress{key, 0}); }
    void Deliver(const KeyPress &press)
    {
        const Key key = press.key;
        // A box is up (modal, until the user answers it): the key goes to the box.
        if (m_box_up)
            return;
        if (key == Key::TraceOn || key == Key::TraceOff) {
            // Chosen from the Run menu, as the menu shows it when it opens.
            QAction *action = key == Key::TraceOn ? Main().actTraceOn : Main().actTraceOff;
            action->setEnabled(key == Key::TraceOn ? Main().actTraceOnUpdate()
                                                   : Main().actTraceOffUpdate());
            action->trigger();
            return;
        }
        if (is_window_action(key)) {
            ActOnWindow(press);
            return;
        }
        if (key == Key::Switch) {
            QMdiArea *area = Main().Workspace();
            area->activateNextSubWindow();
            if (QMdiSubWindow *sub = area->activeSubWindow())
                if (QWidget *inside = sub->widget()) {
                    QWidget *control = inside;
                    for (QWidget *child : inside->findChildren<QWidget *>())
                        if (child->isVisible() && child->focusPolicy() != Qt::NoFocus) {
                            control = child;
                            break;
                        }
                    control->setFocus();
                }
            return;
        }
        static const std::map<Key, std::pair<Qt::Key, Qt::KeyboardModifiers>> codes = {
            {Key::F5, {Qt::Key_F5, Qt::NoModifier}},    {Key::F4, {Qt::Key_F4, Qt::NoModifier}},
            {Key::F9, {Qt::Key_F9, Qt::NoModifier}},    {Key::F8, {Qt::Key_F8, Qt::NoModifier}},
            {Key::F7, {Qt::Key_F7, Qt::NoModifier}},    {Key::F2, {Qt::Key_F2, Qt::NoModifier}},
            {Key::CtrlQ, {Qt::Key_Q, Qt::ControlModifier}},
            {Key::CtrlU, {Qt::Key_U, Qt::ControlModifier}}};
        const auto &[code, modifiers] = codes.at(key);
        // A modal window up (the status box a compile and load show) takes the keys, as the
        // window system gives them to it.
        QWidget *focus = QApplication::focusWidget();
        if (QWidget *modal = QApplication::activeModalWidget())
            focus = modal->focusWidget() ? modal->focusWidget() : modal;
        else if (!focus || focus->window() != &Main())
            focus = &Main();
        QTest::keyClick(focus, code, modifiers);
    }

    // The user's hands on a debug window that is up (nothing when it is not); a Window menu
    // choice as the menu offers it.
    void ActOnWindow(const KeyPress &press)
    {
        const DebugWindow window = kModeWindows[std::size_t(press.window)];
        if (press.key == Key::WindowMenu) {
            static const std::map<DebugWindow, QAction *TfrmMainWindow::*> toggles = {
                {DebugWindow::Disassembly, &TfrmMainWindow::actToggleAsm},
                {DebugWindow::Stack, &TfrmMainWindow::actToggleStack},
                {DebugWindow::Registers, &TfrmMainWindow::actToggleReg},
                {DebugWindow::Stdio, &TfrmMainWindow::actToggleStdio},
                {DebugWindow::Watches, &TfrmMainWindow::actToggleWatch}};
            Main().UpdateActions();
            (Main().*toggles.at(window))->trigger();
            return;
        }
        TfrmDockable *form = debug_windows().Window(window);
        if (!form || !form->IsShown() || !form->Host())
            return;
        QWidget *host = form->Host();
        switch (press.key) {
        case Key::Move:
            if (!form->IsMinimized())
                host->move(host->pos() + QPoint(press.dx, press.dy));
            break;
        case Key::Minimize:
            host->showMinimized();
            break;
        case Key::Close:
            host->close(); // the title bar's close
            break;
        default:
            break;
        }
    }

    // At a stop the keys meet (the program stopped, no command under way or waiting): the
    // watches shown are the board's. The first that are not are kept for the sequence's check.
    void CheckTheWatchesAtAStop()
    {
        if (!m_stop_failure.empty() || m_box_up || !m_boxes.shown.empty() ||
            Main().RunState() != 1 || Main().CommandsBusy() || Main().QueuedCommands() != 0 ||
            !frmWatches || !frmWatches->IsShown() || frmWatches->Freed())
            return;
        const std::vector<std::string> lines = WatchLines();
        if (lines.size() != 2u)
            return; // the list is being made again (a window just opened)
        // The stop's reports (the registers, then the watches' results) may still be on their
        // way: the watches must come to the board's values while the program stands.
        const auto stands = [&] {
            return Main().RunState() == 1 && !Main().CommandsBusy() &&
                   Main().QueuedCommands() == 0 && frmWatches && frmWatches->IsShown() &&
                   !frmWatches->Freed() && m_boxes.shown.empty();
        };
        Until([&] { return !stands() || WatchLines() == ExpectedRoundsWatchLines(); }, 5000);
        if (!stands() || WatchLines().size() != 2u)
            return;
        if (WatchLines() != ExpectedRoundsWatchLines()) {
            std::string shown;
            for (const std::string &line : WatchLines())
                shown += "[" + line + "]";
            m_stop_failure = "watch lines " + shown + " at a stop inside the sequence, against the "
                             "board's total " + std::to_string(GlobalOnTheBoard("total")) +
                             " and rounds " + std::to_string(GlobalOnTheBoard("rounds")) +
                             " at PC " + BoardPc();
        }
    }

    // The keys at their times, as the window system hands them over: each when its time has
    // come, also while the one before is still at work (waiting for the board in a nested
    // loop of events). Returns once the last key's own work has returned.
    void TypeKeys(const Sequence &sequence)
    {
        QEventLoop loop;
        std::size_t next = 0;
        int running = 0;
        std::function<void()> fire = [&] {
            const KeyPress press = sequence[next];
            ++next;
            if (next < sequence.size())
                QTimer::singleShot(sequence[next].after_ms, &loop, fire);
            ++running;
            CheckTheWatchesAtAStop();
            Deliver(press);
            CheckTheWatchesAtAStop();
            --running;
            if (next == sequence.size() && running == 0)
                loop.quit();
        };
        QTimer::singleShot(sequence.front().after_ms, &loop, fire);
        loop.exec();
    }

    static bool Shown(DebugWindow window)
    {
        return debug_windows().Exists(window) && debug_windows().IsShown(window);
    }
    static std::string ShownWindows()
    {
        std::string names;
        for (DebugWindow window : kModeWindows)
            if (Shown(window))
                names += std::string(names.empty() ? "" : ", ") + debug_window_name(window);
        return names;
    }
    // The live debug windows of each kind (those closed and waiting for deletion not counted).
    template <class Window>
    int Live() const
    {
        int count = 0;
        for (Window *w : m_main->findChildren<Window *>())
            if (!w->Freed())
                ++count;
        return count;
    }
    std::string WindowsByKind() const
    {
        std::string text;
        const auto add = [&](const char *name, int count) {
            if (count > 1)
                text += std::string(text.empty() ? "" : ", ") + std::to_string(count) + " " + name;
        };
        add("Watch", Live<TfrmWatches>());
        add("Registers", Live<TfrmRegisters>());
        add("Assembly", Live<TfrmDisassembly>());
        add("Stack", Live<TfrmStack>());
        add("Stdio", Live<TfrmStdio>());
        add("Trace", Live<TfrmTrace>());
        return text;
    }
    // The registers window's PC line and the board's PC.
    std::string RegistersPc() const
    {
        TfrmDockable *window = debug_windows().Window(DebugWindow::Registers);
        auto *registers = qobject_cast<TfrmRegisters *>(window);
        if (!registers)
            return "no registers window";
        for (int i = 0; i < registers->lbxMainRegisters->count(); ++i) {
            const QString line = registers->lbxMainRegisters->item(i)->text();
            if (line.startsWith("PC : ")) {
                QString value = line.mid(5).trimmed().toUpper();
                if (value.startsWith("0X"))
                    value = value.mid(2);
                return value.left(4).toStdString();
            }
        }
        return "no PC line";
    }
    std::string BoardPc()
    {
        const uint16_t pc = m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().pc; });
        char text[8];
        std::snprintf(text, sizeof text, "%04X", pc);
        return text;
    }

    // Events run until no command, window operation or link exchange is under way and no key
    // waits for its turn, and a little more (the reports the board sends after its answers):
    // a request left unanswered has timed out by then, and its box come.
    void LetTheLinkSettle()
    {
        Until([&] { return !Main().CommandsBusy() && Main().QueuedCommands() == 0; });
        QTest::qWait(150);
        Until([&] { return !Main().CommandsBusy() && Main().QueuedCommands() == 0; });
    }

    // What must hold after a sequence, checked as the user sees it: first in whatever state the
    // keys left (edit mode: no mark; debugging: no second window of a kind), then at a stop
    // (Ctrl+Q while it runs, F5 from edit mode with the editor in front): the windows the user
    // opened up, the watches showing the board's memory, the board holding the watches and
    // the breakpoints the editor marks. The first thing that does not hold, or "".
    std::string Check(bool link_failure_expected = false)
    {
        LetTheLinkSettle();
        Settle();
        const auto failed = [&](const std::string &what) {
            return what + " (run state " + std::to_string(Main().RunState()) + ", boxes: " +
                   BoxesShown() + ")";
        };
        if (!m_stop_failure.empty())
            return failed(m_stop_failure);
        if (!link_failure_expected && !m_boxes.shown.empty())
            return failed("a box");
        if (const std::string two = WindowsByKind(); !two.empty())
            return failed("more than one window of a kind: " + two);
        if (Main().DebugMode() == 0) {
            for (TfrmEdit *editor : Main().Editors()) {
                if (editor->MarkerState().ExecutionPoint())
                    return failed("an execution mark in edit mode");
                if (!editor->MarkerState().Breakpoints().empty())
                    return failed("a breakpoint mark in edit mode");
            }
            m_boxes.shown.clear();
            FocusTheEditor();
            Deliver(Key::F5);
            if (!UntilStopped())
                return failed("F5 from edit mode did not stop at main");
            LetTheLinkSettle();
        } else if (Main().RunState() == 2) {
            FocusTheEditor();
            Deliver(Key::CtrlQ);
            if (!Until([&] { return Main().RunState() != 2 || !m_boxes.shown.empty(); }))
                return failed("Ctrl+Q did not stop");
            LetTheLinkSettle();
        }
        Settle();
        if (!m_boxes.shown.empty())
            return failed("a box at the stop");
        if (Main().RunState() != 1)
            return failed("not stopped");
        if (m_windows_touched) {
            // The windows the user left up are the ones to keep from here; the Registers and
            // Watch windows closed or minimized by the hands come back by their Window menu
            // choice, and show the board's values as they come.
            for (const auto &[window, toggle] :
                 {std::pair{DebugWindow::Registers, Main().actToggleReg},
                  std::pair{DebugWindow::Watches, Main().actToggleWatch}}) {
                TfrmDockable *form = debug_windows().Window(window);
                if (!form || !form->IsShown() || form->IsMinimized()) {
                    Main().UpdateActions();
                    toggle->trigger();
                    LetTheLinkSettle();
                }
            }
            Settle();
            if (!m_boxes.shown.empty())
                return failed("a box as the windows came back");
            m_user_windows = ShownWindows();
        }
        if (const std::string two = WindowsByKind(); !two.empty())
            return failed("more than one window of a kind at the stop: " + two);
        if (ShownWindows() != m_user_windows)
            return failed("windows up: " + ShownWindows() + ", not " + m_user_windows);
        if (WatchLines() != ExpectedRoundsWatchLines()) {
            std::string lines;
            for (const std::string &line : WatchLines())
                lines += "[" + line + "]";
            return failed("watch lines " + lines + " against the board's total " +
                          std::to_string(GlobalOnTheBoard("total")) + " and rounds " +
                          std::to_string(GlobalOnTheBoard("rounds")) + " at PC " + BoardPc());
        }
        if (RegistersPc() != BoardPc())
            return failed("registers PC " + RegistersPc() + ", board " + BoardPc());
        if (BoardWatches() != 2u)
            return failed("the board holds " + std::to_string(BoardWatches()) + " watches");
        // A breakpoint under the execution point shows as the execution point.
        const std::optional<TTextPosition> here = m_editor->MarkerState().ExecutionPoint();
        std::size_t under_the_point = 0;
        for (const BreakpointRecord &b : breakpointList())
            if (here && here->line + 1 == b.line && here->column + 1 == b.column &&
                m_editor->MarkerState().ShownAt(*here) == TMemoSourceTag::Mark::ExecutionPoint)
                under_the_point = 1;
        std::size_t marked_elsewhere = 0;
        for (const TTextPosition &at : m_editor->MarkerState().Breakpoints())
            if (!here || at != *here)
                ++marked_elsewhere;
        if (breakpointList().size() != BoardBreakpoints() ||
            marked_elsewhere + under_the_point != breakpointList().size()) {
            std::string listed, marked;
            for (const BreakpointRecord &b : breakpointList())
                listed += " " + std::to_string(b.line) + ":" + std::to_string(b.column);
            for (const TTextPosition &at : m_editor->MarkerState().Breakpoints())
                marked += " " + std::to_string(at.line + 1) + ":" + std::to_string(at.column + 1);
            return failed("breakpoints listed" + listed + ", " + std::to_string(BoardBreakpoints()) +
                          " on the board, marked" + marked);
        }
        if (!m_editor->MarkerState().ExecutionPoint() && executionPointShown())
            return failed("no execution mark at the stop");
        return "";
    }

    // Runs the sequence and checks; on a failure the session is brought back (the boxes
    // forgotten, F5 until it stops) so that a long run goes on. The failure, or "".
    std::string RunAndCheck(const Sequence &sequence)
    {
        FocusTheEditor();
        m_stop_failure.clear();
        m_windows_touched = std::any_of(sequence.begin(), sequence.end(),
                                        [](const KeyPress &p) { return is_window_action(p.key); });
        TypeKeys(sequence);
        std::string failure = Check();
        if (!failure.empty()) {
            m_boxes.shown.clear();
            for (int tries = 0; tries < 3 && Main().RunState() != 1; ++tries) {
                if (Main().RunState() == 2)
                    Deliver(Key::CtrlQ);
                else
                    Deliver(Key::F5);
                UntilStopped();
                LetTheLinkSettle();
            }
            m_boxes.shown.clear();
            m_user_windows = ShownWindows();
        }
        return failure;
    }

    TfrmEdit *m_editor = nullptr;
    std::string m_user_windows;
    bool m_box_up = false;
    // What a stop inside the sequence showed against the board ("" while it agreed).
    std::string m_stop_failure;
    // The sequence moved, minimized or closed windows, or chose them from the Window menu.
    bool m_windows_touched = false;
};

class QuickKeysOnLink : public QuickKeys, public ::testing::WithParamInterface<bool> {
protected:
    bool OverTcp() const override { return GetParam(); }
};

// A link and a board's processor.
struct LinkAndBoard {
    const char *name;
    bool tcp;
    bool r3000;
};
void PrintTo(const LinkAndBoard &row, std::ostream *out) { *out << row.name; }
const LinkAndBoard kLinksAndBoards[] = {
    {"Pty2000", false, false}, {"Tcp2000", true, false}, {"Pty3000", false, true}, {"Tcp3000", true, true}};

class QuickKeysOnBoard : public QuickKeys, public ::testing::WithParamInterface<LinkAndBoard> {
protected:
    bool OverTcp() const override { return GetParam().tcp; }
    bool OnA3000() const override { return GetParam().r3000; }
};

struct FixedRow {
    const char *name;
    Sequence keys;
};

// The sequences found by hand, each from a stop with the windows, watches and breakpoint
// set up.
const FixedRow kFixedRows[] = {
    {"F5 F4 F5 F9 Ctrl+Q 150 ms apart",
     {{Key::F5, 0}, {Key::F4, 150}, {Key::F5, 150}, {Key::F9, 150}, {Key::CtrlQ, 150}}},
    {"F5 F9 Ctrl+Q F4 300 ms apart",
     {{Key::F5, 0}, {Key::F9, 300}, {Key::CtrlQ, 300}, {Key::F4, 300}}},
    {"Ctrl+Q F5 Ctrl+Q F5 F8",
     {{Key::CtrlQ, 187}, {Key::F5, 230}, {Key::CtrlQ, 90}, {Key::F5, 163}, {Key::F8, 295}}},
    {"F8 F5 Ctrl+Q F9 Ctrl+Q",
     {{Key::F8, 181}, {Key::F5, 257}, {Key::CtrlQ, 26}, {Key::F9, 29}, {Key::CtrlQ, 133}}},
    {"F5 F5 F8 F7 F5", {{Key::F5, 233}, {Key::F5, 125}, {Key::F8, 180}, {Key::F7, 152}, {Key::F5, 1}}},
    {"F9 Ctrl+Q F5 F4 at once",
     {{Key::F9, 0}, {Key::CtrlQ, 0}, {Key::F5, 0}, {Key::F4, 0}, {Key::F5, 0}}},
    // Found by the random runs over TCP: every key after F5 inside its load, edit mode at the
    // end; the F5 of the check must load without a link error.
    {"F5 Ctrl+U F8 F4 F4 inside the load",
     {{Key::F5, 0}, {Key::CtrlU, 244}, {Key::F8, 124}, {Key::F4, 289}, {Key::F4, 104}}},
    // F9 loads and runs from edit mode, F5 comes during that load: the debug windows stay.
    {"F8 F4 Ctrl+Q F9 F5", {{Key::F8, 0}, {Key::F4, 283}, {Key::CtrlQ, 144}, {Key::F9, 265}, {Key::F5, 145}}},
    {"F8 F4 F9 F4 F9", {{Key::F8, 0}, {Key::F4, 283}, {Key::F9, 144}, {Key::F4, 265}, {Key::F9, 145}}},
    {"F5 F5 F8 F7 F5 150 ms apart",
     {{Key::F5, 0}, {Key::F5, 150}, {Key::F8, 150}, {Key::F7, 150}, {Key::F5, 150}}},
};

// Each of the sequences found by hand, three times over, on both links and both processors:
// every invariant holds after each.
TEST_P(QuickKeysOnBoard, TheSequencesFoundByHandKeepTheSessionWhole)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    for (int round = 0; round < 3; ++round)
        for (const FixedRow &row : kFixedRows) {
            const std::string failure = RunAndCheck(row.keys);
            EXPECT_EQ(failure, "") << row.name << " (" << describe(row.keys) << "), round "
                                   << round;
        }
}

// Random sequences of a few fixed seeds (no seed another run of the command uses by default:
// `./kx keyseq` starts at 1000).
TEST_P(QuickKeysOnBoard, RandomSequencesKeepTheSessionWhole)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        const Sequence keys = random_sequence(seed);
        const std::string failure = RunAndCheck(keys);
        EXPECT_EQ(failure, "") << "seed " << seed << ": " << describe(keys);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, QuickKeysOnBoard, ::testing::ValuesIn(kLinksAndBoards),
                         [](const auto &i) { return std::string(i.param.name); });

// Over either link a compile from a stop or from edit mode finds the BIOS the board still runs:
// the cold loader and the pilot go only to a board that lost them (one reset by its power,
// which forgets the debug tag).
TEST_P(QuickKeysOnLink, TheLoadersGoOnlyToABoardThatNeedsThem)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    // The pilot BIOS the board received since the log was cleared, on either link.
    const auto pilot_sent = [&] {
        return m_board->with_firmware([](vsim::BoardFirmware &f) {
            return !f.loader().pilot_image.empty() || !f.loader().tcp_pilot_image.empty();
        });
    };
    m_board->with_firmware([](vsim::BoardFirmware &f) { f.clear_log(); });
    EXPECT_EQ(RunAndCheck({{Key::F5, 0}}), "") << "F5 from a stop";
    EXPECT_EQ(RunAndCheck({{Key::F4, 0}, {Key::F5, 200}}), "") << "F4, then F5";
    EXPECT_FALSE(pilot_sent()) << "the board kept its BIOS";
    FocusTheEditor();
    Deliver(Key::F4);
    LetTheLinkSettle();
    ASSERT_EQ(Main().DebugMode(), 0);
    m_board->with_firmware([](vsim::BoardFirmware &f) {
        f.power_cycle();
        f.clear_log();
    });
    EXPECT_EQ(Check(), "") << "F5 after a power cycle";
    EXPECT_TRUE(pilot_sent()) << "the board that lost its BIOS got the loaders";
}

// A key pressed while a command waits for the board's answer (Ctrl+U running the watches, F9
// arriving inside its exchange): F9 runs once Ctrl+U has its answer, no box, nothing lost; the
// program runs and Ctrl+Q stops it where the windows show the board's memory.
TEST_P(QuickKeysOnLink, AKeyWhileAnExchangeIsPendingRunsAfterIt)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    FocusTheEditor();
    bool pending_when_pressed = false;
    const std::string pc_before = BoardPc();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        // The F9 comes at the first turn of the events: inside Ctrl+U's exchange.
        QTimer::singleShot(0, &Main(), [&] {
            pending_when_pressed = Main().LinkExchangePending();
            Deliver(Key::F9);
        });
        Deliver(Key::CtrlU);
        loop.quit();
    });
    loop.exec();
    LetTheLinkSettle();
    EXPECT_TRUE(pending_when_pressed) << "F9 came while Ctrl+U waited for the board";
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_NE(Main().RunState(), 0);
    EXPECT_NE(BoardPc(), pc_before) << "F9 ran after Ctrl+U (to the breakpoint, or on)";
    EXPECT_EQ(Check(), "");
}

// Keys pressed while F5 loads the program from edit mode, at the first turn of the events
// inside the load (the step and edit-mode commands may still be off then, as edit mode has
// them): each waits for the load and then runs, on both links alike. F8 steps from where the load stopped; F4 goes back to
// edit mode.
TEST_P(QuickKeysOnLink, AKeyPressedDuringALoadRunsAfterIt)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    const auto to_edit_mode = [&] {
        FocusTheEditor();
        Deliver(Key::F4);
        LetTheLinkSettle();
        ASSERT_EQ(Main().DebugMode(), 0);
    };
    // F5 alone: where the load stops.
    to_edit_mode();
    ASSERT_FALSE(HasFailure());
    Deliver(Key::F5);
    ASSERT_TRUE(UntilStopped()) << BoxesShown();
    LetTheLinkSettle();
    const std::string pc_at_load = BoardPc();

    const auto during_the_load = [&](Key key) {
        bool busy_when_pressed = false;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            QTimer::singleShot(0, &Main(), [&] {
                busy_when_pressed = Main().CommandsBusy();
                Deliver(key);
            });
            Deliver(Key::F5);
            loop.quit();
        });
        loop.exec();
        LetTheLinkSettle();
        EXPECT_TRUE(busy_when_pressed) << key_name(key) << " came inside the load";
        EXPECT_EQ(Main().QueuedCommands(), 0u) << key_name(key) << " had its turn";
    };
    for (Key key : {Key::F8, Key::F4}) {
        to_edit_mode();
        if (HasFailure())
            return;
        during_the_load(key);
        EXPECT_EQ(BoxesShown(), "") << key_name(key);
        if (key == Key::F8) {
            ASSERT_TRUE(UntilStopped()) << "F8";
            LetTheLinkSettle();
            EXPECT_NE(BoardPc(), pc_at_load) << "F8 stepped from where the load stopped";
        } else {
            EXPECT_EQ(Main().DebugMode(), 0) << "F4 went back to edit mode";
            for (TfrmEdit *editor : Main().Editors())
                EXPECT_FALSE(editor->MarkerState().ExecutionPoint()) << "no mark in edit mode";
        }
        EXPECT_EQ(Main().QueuedCommands(), 0u);
    }
    EXPECT_EQ(Check(), "");
}

// Ctrl+U with the editor focused brings the refreshed watches to the front and leaves the keys
// in the editor: the next F2 toggles a breakpoint at its caret.
TEST_P(QuickKeysOnLink, CtrlUKeepsTheFocusInTheEditor)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    FocusTheEditor();
    m_editor->Editor()->setCursorPosition(6, 8); // "total = 0;", line 7
    const std::size_t breakpoints = breakpointList().size();
    Deliver(Key::CtrlU);
    LetTheLinkSettle();
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_TRUE(Shown(DebugWindow::Watches));
    EXPECT_TRUE(m_editor->Editor()->hasFocus()) << "the keys stayed in the editor";
    EXPECT_EQ(Main().Workspace()->activeSubWindow(), m_editor);
    Deliver(Key::F2);
    LetTheLinkSettle();
    EXPECT_EQ(breakpointList().size(), breakpoints + 1) << "F2 after Ctrl+U";
    EXPECT_EQ(Check(), "");
}

// The board goes away in the middle of a sequence (the stand-in ends after F9): the keys after
// it meet the lost link; one box says so, debugging ends, the watches are kept; with the board
// back, F5 gives a working session.
TEST_P(QuickKeysOnLink, TheBoardGoneInTheMiddleOfASequenceIsToldOnce)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    FocusTheEditor();
    QEventLoop loop;
    Sequence keys = {{Key::F9, 0}, {Key::F8, 120}, {Key::CtrlQ, 80}, {Key::F7, 60},
                     {Key::CtrlU, 90}, {Key::F9, 40}};
    QTimer::singleShot(60, &Main(), [&] { m_board.reset(); });
    // The keys after the box came go to the box.
    QTimer watch_for_box;
    QObject::connect(&watch_for_box, &QTimer::timeout, [&] { m_box_up = !m_boxes.shown.empty(); });
    watch_for_box.start(1);
    TypeKeys(keys);
    watch_for_box.stop();
    m_box_up = false;
    Until([&] { return Main().DebugMode() == 0; });
    LetTheLinkSettle();
    QTest::qWait(300);
    LetTheLinkSettle();
    ASSERT_EQ(m_boxes.shown.size(), 1u) << BoxesShown();
    EXPECT_EQ(Main().DebugMode(), 0);
    EXPECT_EQ(WindowsByKind(), "");
    for (TfrmEdit *editor : Main().Editors())
        EXPECT_FALSE(editor->MarkerState().ExecutionPoint()) << "no execution mark in edit mode";
    m_boxes.shown.clear();

    StartBoard();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Check(), "") << "F5 with the board back";
    EXPECT_EQ(WatchLines().size(), 2u);
}

// The user closes the Watch window while Ctrl+U refreshes it (the close comes inside the
// command's exchange): the window closes once the command has ended, no box, no second window;
// opened again it shows the watches, and F5 gives a working session.
TEST_P(QuickKeysOnLink, AWindowClosedWhileACommandRefreshesItClosesAfterIt)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    FocusTheEditor();
    bool pending_when_closed = false;
    bool open_right_after = false;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(0, &Main(), [&] {
            pending_when_closed = Main().LinkExchangePending();
            TfrmDockable *watches = debug_windows().Window(DebugWindow::Watches);
            if (watches && watches->Host())
                watches->Host()->close(); // the title bar's close
            open_right_after = Shown(DebugWindow::Watches);
        });
        Deliver(Key::CtrlU);
        loop.quit();
    });
    loop.exec();
    LetTheLinkSettle();
    Settle();
    EXPECT_TRUE(pending_when_closed) << "closed while Ctrl+U waited for the board";
    EXPECT_TRUE(open_right_after) << "the window stays while the command fills it";
    EXPECT_FALSE(Shown(DebugWindow::Watches)) << "closed once the command ended";
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_EQ(WindowsByKind(), "");
    Press(Main().actToggleWatch);
    ASSERT_TRUE(Shown(DebugWindow::Watches));
    EXPECT_EQ(WatchLines().size(), 2u) << "the watches kept";
    m_user_windows = ShownWindows();
    EXPECT_EQ(RunAndCheck({{Key::F5, 0}, {Key::F9, 200}}), "");
}

INSTANTIATE_TEST_SUITE_P(Links, QuickKeysOnLink, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

// A debug window's own action that talks to the board, done while Ctrl+U waits for the
// board's answer (the events run inside that exchange): it goes to the board once Ctrl+U has
// its answer, never crossing it, and then does what it is for; no box.
struct WindowActionRow {
    const char *name;
    // Made ready before Ctrl+U (a line selected, a dialog opened).
    std::function<void(QuickKeys &)> prepare;
    std::function<void(QuickKeys &)> act;
    // The action has reached the board.
    std::function<bool(QuickKeys &)> done;
};

class WindowActions : public QuickKeys, public ::testing::WithParamInterface<WindowActionRow> {
public:
    static TfrmRegisters *Registers()
    {
        return qobject_cast<TfrmRegisters *>(debug_windows().Window(DebugWindow::Registers));
    }
    uint16_t BoardHl()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().hl(); });
    }
    using BoardSession::BoardWatches;
    TfrmMainWindow &TheMain() { return Main(); }
    uint16_t m_hl_before = 0;
    std::unique_ptr<TfrmEvalExpression> m_evaluate;
};

const WindowActionRow kWindowActions[] = {
    {"RegisterIncrement",
     [](QuickKeys &q) {
         auto &t = static_cast<WindowActions &>(q);
         TfrmRegisters *registers = WindowActions::Registers();
         ASSERT_NE(registers, nullptr);
         for (int i = 0; i < registers->lbxMainRegisters->count(); ++i)
             if (registers->lbxMainRegisters->item(i)->text().startsWith("HL : "))
                 registers->lbxMainRegisters->setCurrentRow(i);
         registers->UpdateActions();
         ASSERT_TRUE(registers->actIncrementRegister->isEnabled());
         t.m_hl_before = t.BoardHl();
     },
     [](QuickKeys &) { WindowActions::Registers()->actIncrementRegister->trigger(); },
     [](QuickKeys &q) {
         auto &t = static_cast<WindowActions &>(q);
         return t.BoardHl() == uint16_t(t.m_hl_before + 1);
     }},
    {"WatchDelete",
     [](QuickKeys &) {
         ASSERT_NE(frmWatches, nullptr);
         frmWatches->lbxWatches->setCurrentRow(0);
     },
     // The window's Delete (its menu and key go to the main window's command).
     [](QuickKeys &q) { static_cast<WindowActions &>(q).TheMain().actDeleteWatch->trigger(); },
     [](QuickKeys &q) { return static_cast<WindowActions &>(q).BoardWatches() == 1; }},
    {"EvaluateButton",
     [](QuickKeys &q) {
         auto &t = static_cast<WindowActions &>(q);
         t.m_evaluate = std::make_unique<TfrmEvalExpression>(&t.TheMain(), &t.TheMain());
         t.m_evaluate->show();
         t.m_evaluate->cboExpression->setCurrentText("total");
     },
     [](QuickKeys &q) { static_cast<WindowActions &>(q).m_evaluate->btnOK->click(); },
     [](QuickKeys &q) {
         return static_cast<WindowActions &>(q).m_evaluate->edtResult->text().startsWith("total");
     }},
};

TEST_P(WindowActions, WaitForTheExchangeUnderWay)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    GetParam().prepare(*this);
    ASSERT_FALSE(HasFailure());
    FocusTheEditor();
    bool pending_when_acted = false;
    bool done_at_once = false;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(0, &Main(), [&] {
            pending_when_acted = Main().LinkExchangePending();
            GetParam().act(*this);
            done_at_once = GetParam().done(*this);
        });
        Deliver(Key::CtrlU);
        loop.quit();
    });
    loop.exec();
    LetTheLinkSettle();
    Settle();
    EXPECT_TRUE(pending_when_acted) << "the action came while Ctrl+U waited for the board";
    EXPECT_FALSE(done_at_once) << "the action crossed Ctrl+U's exchange";
    EXPECT_TRUE(Until([&] { return GetParam().done(*this); })) << "the action was done after it";
    EXPECT_EQ(BoxesShown(), "");
    m_evaluate.reset();
}

INSTANTIATE_TEST_SUITE_P(Table, WindowActions, ::testing::ValuesIn(kWindowActions),
                         [](const auto &i) { return std::string(i.param.name); });

// The user closes the IDE while a command waits for the board and keys wait behind it: the
// keys that waited run nothing against the window that is going (no step, no run), and no
// key pressed afterwards does.
TEST_P(QuickKeysOnLink, KeysWaitingWhenTheMainWindowClosesAreDropped)
{
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    FocusTheEditor();
    const std::string pc_before = BoardPc();
    std::size_t queued_at_close = 0;
    bool closed = false;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(0, &Main(), [&] {
            Deliver(Key::F8);
            Deliver(Key::F9);
        });
        Deliver(Key::CtrlU);
        // Ctrl+U has its answer; F8 and F9 wait for their turn as the close comes.
        queued_at_close = Main().QueuedCommands();
        closed = Main().FormCloseQuery();
        Deliver(Key::F7);
        loop.quit();
    });
    loop.exec();
    LetTheLinkSettle();
    QTest::qWait(200);
    EXPECT_EQ(queued_at_close, 2u) << "F8 and F9 waited behind Ctrl+U";
    EXPECT_TRUE(closed);
    EXPECT_EQ(Main().QueuedCommands(), 0u);
    // Over the pty leaving debug mode resets the board; over TCP its PC stays where it was.
    if (OverTcp()) {
        EXPECT_EQ(BoardPc(), pc_before) << "no step or run after the close was decided";
    }
    EXPECT_EQ(BoxesShown(), "");
}

// `./kx keyseq N [--first SEED] [--link pty|tcp]`: N keys in sequences of five, one seed each
// from SEED (KX_KEYSEQ_KEYS, KX_KEYSEQ_FIRST, KX_KEYSEQ_LINK); every failing sequence is
// printed with its seed, and the counts at the end. Skipped without KX_KEYSEQ_KEYS.
class QuickKeysSeeds : public QuickKeys {
protected:
    bool OverTcp() const override
    {
        const char *link = std::getenv("KX_KEYSEQ_LINK");
        return link && std::string(link) == "tcp";
    }
    // KX_KEYSEQ_BOARD: 2000 (the default) or 3000.
    bool OnA3000() const override
    {
        const char *board = std::getenv("KX_KEYSEQ_BOARD");
        return board && std::string(board) == "3000";
    }
};

TEST_F(QuickKeysSeeds, Run)
{
    const char *keys_text = std::getenv("KX_KEYSEQ_KEYS");
    if (!keys_text)
        GTEST_SKIP() << "KX_KEYSEQ_KEYS not set";
    const uint64_t keys = std::strtoull(keys_text, nullptr, 10);
    const char *first_text = std::getenv("KX_KEYSEQ_FIRST");
    const uint64_t first = first_text ? std::strtoull(first_text, nullptr, 10) : 1000;
    StartTheSession();
    ASSERT_FALSE(HasFailure());
    QElapsedTimer clock;
    clock.start();
    uint64_t sequences = 0, pressed = 0, failures = 0;
    for (uint64_t seed = first; pressed < keys; ++seed) {
        const Sequence sequence = random_sequence(seed);
        const std::string failure = RunAndCheck(sequence);
        ++sequences;
        pressed += sequence.size();
        if (!failure.empty()) {
            ++failures;
            std::printf("keyseq %s seed %llu: %s: %s\n", BoardName().c_str(),
                        static_cast<unsigned long long>(seed), describe(sequence).c_str(),
                        failure.c_str());
            std::fflush(stdout);
        }
        if (sequences % 100 == 0) {
            std::printf("keyseq %s: %llu keys, %llu sequences, %llu failed, %.0f s\n",
                        BoardName().c_str(), static_cast<unsigned long long>(pressed),
                        static_cast<unsigned long long>(sequences),
                        static_cast<unsigned long long>(failures), clock.elapsed() / 1000.0);
            std::fflush(stdout);
        }
    }
    std::printf("keyseq %s: seeds %llu to %llu, %llu keys in %llu sequences, %llu failed, "
                "%.0f s\n",
                BoardName().c_str(), static_cast<unsigned long long>(first),
                static_cast<unsigned long long>(first + sequences - 1),
                static_cast<unsigned long long>(pressed),
                static_cast<unsigned long long>(sequences),
                static_cast<unsigned long long>(failures), clock.elapsed() / 1000.0);
    if (const char *shot = std::getenv("KX_KEYSEQ_SHOT")) {
        Settle();
        QScreen *screen = Main().screen();
        EXPECT_TRUE(screen && screen->grabWindow(0).save(QString::fromLocal8Bit(shot), "PNG"))
            << shot;
    }
    EXPECT_EQ(failures, 0u);
}

} // namespace
