// frmKXMain, debug side: the poll timer and the run state, entering and leaving debug mode,
// the debug windows the debugger asks for, and the trace on and off commands.
#include "frmKXMain.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>

#include "debug/frmKXEvalExpression.h"
#include "debug/guiDebugger.h"
#include "debug/frmKXStdio.h"
#include "debug/frmKXWatches.h"
#include "driver/CC_GO.h"
#include "core/SEAM_TARGET.h"
#include "guiHosts.h"
#include "link/cWatchList.h"
#include "debug/frmKXMemoryDump.h"
#include "link/guiTrace.h"
#include "settings/guiKXPreferences.h"
#include "settings/guiProjects.h"

namespace {

constexpr uint32_t kMsgLinkError = 5033; // "Target communication error."

// The windows that entering debug mode opens and leaving it closes, in that order.
constexpr std::array<DebugWindow, 5> kModeWindows = {
    DebugWindow::Disassembly, DebugWindow::Stack, DebugWindow::Registers, DebugWindow::Stdio,
    DebugWindow::Watches};

// The settings of a window kept in the settings object; none for the memory dump windows,
// whose "Show" is never stored.
DebugWindowSettings *window_settings(TIdePreferences &prefs, DebugWindow window)
{
    switch (window) {
    case DebugWindow::Disassembly:
        return &prefs.assembly;
    case DebugWindow::Stdio:
        return &prefs.stdio;
    case DebugWindow::Registers:
        return &prefs.registers;
    case DebugWindow::Watches:
        return &prefs.watch;
    case DebugWindow::Stack:
        return &prefs.stack;
    case DebugWindow::Trace:
        return &prefs.trace;
    case DebugWindow::MemoryDump:
        return nullptr;
    }
    return nullptr;
}

// The "Show" setting of a window that has one.
bool *show_setting(TIdePreferences &prefs, DebugWindow window)
{
    DebugWindowSettings *settings = window_settings(prefs, window);
    return settings ? &settings->show : nullptr;
}

// Runs one step of a sequence that must go on: an error of ours is kept (the first one) for
// the end, the next step still runs.
class KeepFirstError {
public:
    template <class Step>
    void operator()(Step step)
    {
        try {
            step();
        } catch (xErr &) {
            if (!m_error)
                m_error = std::current_exception();
        }
    }
    void RethrowIfAny()
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    std::exception_ptr m_error;
};

// Closes a window that is up as the user's close does, also one left minimized (whose toggle
// would bring it back instead): the next session makes it again, and a window kept over the load
// would keep what it set up on the board before the reset (the watches' list) and never set it
// up again.
void close_window(TDebugWindows &windows, DebugWindow window)
{
    TfrmDockable *form = windows.Window(window);
    if (form && form->IsMinimized())
        form->CloseWindow();
    else
        windows.Toggle(window);
}

// A program left running over TCP would otherwise go on tracing: the board sends its entries to
// whoever connects next, and the next load's exchanges would meet that stream. A board that
// does not answer changes nothing here: the next load finds out what it holds.
void end_trace_on_the_board(TargetOperations &link)
{
    TIdePreferences &prefs = IdePreferences();
    if (!prefs.enable_tracing && !prefs.tracing)
        return;
    try {
        link.TcClearTraceFlags();
        link.TcSetTraceFlag(6, true);
    } catch (xErr &) {
    }
    prefs.tracing = false;
}

} // namespace

// ---- poll timer and run state ------------------------------------------------------------------

bool TfrmMainWindow::IsPolling() { return m_poll_timer && m_poll_timer->isActive(); }

void TfrmMainWindow::PausePolling()
{
    if (m_poll_timer)
        m_poll_timer->stop();
    SetRunState(m_run_state);
}

void TfrmMainWindow::ResumePolling()
{
    // A window's or the hint's operation that ends while the loss of the link is told would
    // start the polls again, and the next poll would tell the loss a second time.
    if (!gPollEnabled || m_session_lost)
        return;
    m_poll_timer->start();
    SetRunState(m_run_state);
}

void TfrmMainWindow::SetRunState(int state)
{
    // A fly-over hint shows a value of the stop: it goes when the program runs on.
    if (m_run_state == 1 && state != 1)
        for (TfrmEdit *editor : Editors())
            editor->HideHint();
    // The program set going from a stop: "Auto Open" opens the stdio window at its next output,
    // whether or not the user closed it at the stop.
    if (state == 2 && m_run_state != 2)
        StdioProgramSetGoing();
    m_run_state = state;
    switch (state) {
    case 0:
        SetStatusPanelText(m_run_state_texts[0], 5);
        ShowCommSummary();
        break;
    case 1:
    case 2:
        gTCState = comm_state_for_run_state(state, IsPolling());
        SetStatusPanelText(m_run_state_texts[state == 1 ? 1 : IsPolling() ? 2 : 3], 5);
        break;
    default:
        break;
    }
}

void TfrmMainWindow::tmrPollTimer()
{
    // A tick that reaches a paused timer counts nothing.
    if (!IsPolling())
        return;
    TargetOperations &link = target_operations();
    bool resume = true;
    try {
        PausePolling();
        const TcLinkError error = link.TcGetLinkError();
        if (error.pending) {
            m_poll_timer->stop();
            tell_link_loss([&] { link.TcShowLinkError(error.kind, error.type, error.subtype); });
            resume = false;
            throw xTCErr(kMsgLinkError, KX_HERE);
        }
        ++m_poll_ticks;
        const TCOptionsType settings = link.GetCommSettings();
        const uint32_t period =
            settings.link_kind ? settings.tcp_poll_period : settings.serial_poll_period;
        // A period shorter than a tick polls on every tick, and the count never passes the
        // ticks of a period (lowered meanwhile, it polls at the next tick).
        const uint32_t ticks_per_poll =
            std::max<uint32_t>(1, period / static_cast<uint32_t>(m_poll_timer->interval()));
        // A tick that comes while a command or another exchange waits for the target (the
        // link runs the events meanwhile) sends nothing: its request would cross theirs.
        if (m_poll_ticks >= ticks_per_poll && !CommandsBusy()) {
            m_poll_ticks = 0;
            m_poll_pending = true;
            if (settings.link_kind)
                link.TcSendDbgPoll();
            else
                link.TcSendSysPoll();
            m_poll_pending = false;
        }
        ResumePolling();
    } catch (xTCErr &e) {
        m_poll_timer->stop();
        reset_compile_mode();
        m_link_lost = true;
        m_poll_pending = false;
        // What was pressed meanwhile was meant for the session the lost link ended.
        m_queued_commands.clear();
        gDialogControl.CloseStatusBox();
        if (resume)
            e.ShowError();
        // The link is gone: each step below may fail on it again, which tells nobody anything
        // new; every step still runs.
        auto quietly = [](auto step) {
            try {
                step();
            } catch (xErr &) {
            }
        };
        if (m_run_state != 0)
            quietly([&] { SetDebugMode(0); });
        quietly([&] { link.TcCheckPendingError(); });
        quietly([&] { link.TcCloseConnection(); });
    } catch (xErr &e) {
        m_poll_pending = false;
        e.ShowError();
    } catch (...) {
        m_poll_pending = false;
        xInternal(KX_HERE).ShowError();
    }
}

bool TfrmMainWindow::EndLostSession()
{
    if (m_debug_mode == 0)
        return false;
    m_session_lost = true;
    m_link_lost = true;
    if (m_poll_timer)
        m_poll_timer->stop();
    m_poll_pending = false;
    m_queued_commands.clear();
    return true;
}

// The code that reported the loss (the poll, a failed command) leaves debug mode itself once
// the box is closed; a handler of the board's messages does not: debug mode is left from the
// event loop, after it and after any command under way.
void TfrmMainWindow::LostSessionTold()
{
    QTimer::singleShot(0, this, [this] { LeaveLostSession(); });
}

void TfrmMainWindow::LeaveLostSession()
{
    if (m_debug_mode == 0 || !m_session_lost)
        return;
    if (CommandsBusy()) {
        QTimer::singleShot(10, this, [this] { LeaveLostSession(); });
        return;
    }
    TargetOperations &link = target_operations();
    auto quietly = [](auto step) {
        try {
            step();
        } catch (xErr &) {
        }
    };
    reset_compile_mode();
    gDialogControl.CloseStatusBox();
    quietly([&] { SetDebugMode(0); });
    quietly([&] { link.TcCheckPendingError(); });
    quietly([&] { link.TcCloseConnection(); });
}

// ---- debug mode ----------------------------------------------------------------------------------

void TfrmMainWindow::SetEditorsReadOnly(bool read_only)
{
    for (TfrmEdit *editor : Editors())
        editor->SetReadOnly(read_only);
}

void TfrmMainWindow::SetDebugMode(int mode)
{
    TargetOperations &link = target_operations();
    TIdePreferences &prefs = IdePreferences();
    KeepFirstError keep;
    // A new debug session's lost link is its own, told again, whatever ended the one before.
    if (m_debug_mode == 0 && mode != 0)
        forget_link_loss();
    m_debug_mode = mode;
    if (mode == 0) {
        m_adapter.ShowIP(0xFF);
        keep([&] { PausePolling(); });
        keep([&] {
            if (link.GetCommSettings().link_kind) {
                // The board goes on without a reset (its network side stays up) and keeps its
                // BIOS: the next compile asks it for the debug tag and sends the loaders only
                // when it lost them, as over a serial line. Its tracing ends with the session,
                // as a serial board's reset ends it.
                KeepFirstError close;
                if (!m_link_lost)
                    end_trace_on_the_board(link);
                m_link_lost = false;
                close([&] { link.TcCheckPendingError(); });
                close([&] { link.TcCloseConnection(); });
                close.RethrowIfAny();
            } else if (!m_link_lost) {
                try {
                    link.TcResetTarget();
                } catch (xErr &) {
                    // A reset that fails while debugging ends changes nothing.
                }
            } else {
                m_link_lost = false;
            }
        });
        for (TfrmEdit *editor : Editors())
            keep([&] { editor->ClearDebugMarks(); });
        if (m_run_state != 0) {
            // Taken before the windows close: the workspace activates whatever window lies
            // highest as the active one goes, which need not be the editor the user had in
            // front (the one activated last).
            QPointer<TfrmEdit> front_editor;
            const QList<QMdiSubWindow *> activated =
                m_workspace->subWindowList(QMdiArea::ActivationHistoryOrder);
            for (auto it = activated.rbegin(); it != activated.rend() && !front_editor; ++it)
                if (auto *editor = dynamic_cast<TfrmEdit *>(*it); editor && !editor->Closing())
                    front_editor = editor;
            TDebugWindows &windows = debug_windows();
            std::array<bool, kDebugWindowCount> visible{};
            for (DebugWindow window : kModeWindows)
                visible[static_cast<std::size_t>(window)] = windows.IsShown(window);
            // The windows close without retrying a link that may be gone.
            uint32_t retries = 0;
            bool have_retries = false;
            keep([&] {
                retries = link.TcGetRetryCount();
                have_retries = true;
                link.TcSetRetryCount(0);
            });
            // A window that still talks to the board as it closes (the console), and the end
            // of a trace capture, fail on a link that is gone: that repeats what ended the
            // session and is not told again.
            const auto unless_link_gone = [](auto step) {
                try {
                    step();
                } catch (xTCErr &) {
                }
            };
            // Each one closes, minimized or not.
            for (DebugWindow window : kModeWindows)
                if (visible[static_cast<std::size_t>(window)])
                    keep([&] { unless_link_gone([&] { close_window(windows, window); }); });
            if (have_retries)
                keep([&] { link.TcSetRetryCount(retries); });
            // The windows up as debugging ends, however it ends (this is the one way out of
            // debug mode), are what "Open last used windows" opens next time, also after a
            // restart (the settings keep them); with "Open selected" they become the ticked
            // ones.
            for (DebugWindow window : kModeWindows) {
                DebugWindowSettings &settings = *window_settings(prefs, window);
                const bool was_up = visible[static_cast<std::size_t>(window)];
                if (prefs.open_last)
                    settings.last_used = was_up;
                if (prefs.open_selected)
                    settings.show = was_up;
                SetAutoShow(window, settings.show);
            }
            keep([&] { ShowDumpWindows(false); });
            keep([&] { unless_link_gone([&] { m_adapter.SetRunState(0); }); });
            // What they evaluated belongs to the session that ended.
            for (TfrmEvalExpression *evaluate : findChildren<TfrmEvalExpression *>())
                evaluate->close();
            SetEditorsReadOnly(false);
            // A debug window that was the active one has gone: the editor the user had in
            // front takes its place, so that the editor's commands (Find, Compile, Run, Paste)
            // are on without a click into it, and the next compile is of that editor's file.
            if (front_editor && !front_editor->Closing() && ActiveEditorWindow() != front_editor)
                m_workspace->setActiveSubWindow(front_editor);
            if (!ActiveEditorWindow()) {
                const std::vector<TfrmEdit *> editors = EditorsFrontFirst();
                if (!editors.empty())
                    m_workspace->setActiveSubWindow(editors.front());
            }
        }
    } else if (m_run_state == 0) {
        m_window_failures_told.clear();
        m_session_lost = false;
        // The load reset the target: its watch table starts empty, whatever an earlier
        // session left in it.
        forget_target_watches();
        SetEditorsReadOnly(true);
        if (prefs.open_last)
            for (DebugWindow window : kModeWindows)
                SetAutoShow(window, window_settings(prefs, window)->last_used);
        if (prefs.open_selected)
            for (DebugWindow window : kDebugWindows)
                if (const bool *show = show_setting(prefs, window))
                    SetAutoShow(window, *show);
        if (prefs.open_all)
            m_auto_show.fill(true);
        if (prefs.open_none)
            m_auto_show.fill(false);
        TDebugWindows &windows = debug_windows();
        std::array<bool, kDebugWindowCount> up_before{};
        for (DebugWindow window : kModeWindows)
            up_before[static_cast<std::size_t>(window)] =
                windows.Exists(window) && windows.IsShown(window);
        for (DebugWindow window : kModeWindows)
            if (AutoShow(window))
                keep([&] { AutoShowWindow(window, true); });
        keep([&] { ShowDumpWindows(true); });
        // A window up before debugging began asks as one opened now: the new link's data
        // flags start from nothing.
        for (DebugWindow window : kModeWindows)
            if (up_before[static_cast<std::size_t>(window)])
                keep([&] { AskForShownWindowData(window); });
    }
    if (mode == 1 || mode == 2)
        keep([&] { ResumePolling(); });
    else if (mode == 0)
        keep([&] { PausePolling(); });
    m_run_state = mode;
    keep([&] { SetRunState(mode); });
    keep.RethrowIfAny();
}

// ---- the debug windows the debugger asks for ------------------------------------------------------

void TfrmMainWindow::AutoShowWindow(DebugWindow window, bool force)
{
    const bool wanted = (AutoShow(window) && !IdePreferences().open_none) || force;
    TDebugWindows &windows = debug_windows();
    if (!wanted || (windows.Exists(window) && windows.IsShown(window)))
        return;
    try {
        windows.Toggle(window);
        if (windows.Exists(window) && windows.IsShown(window))
            AskForShownWindowData(window);
    } catch (xUserCancel &) {
        throw;
    } catch (xErr &e) {
        // The operation that asked for the window goes on without it; the same reason is told
        // once a session, not once for each window or each stop.
        const std::string text = e.GetText();
        if (m_window_failures_told.insert(text).second)
            e.ShowError();
    }
}

// A window that opens by itself asks the target for its data as its command does: the stack
// window gets the stack with every stop, and the stack of this one when the program stands.
// The disassembly window's code comes with the stop, or from whoever asked for the window.
void TfrmMainWindow::AskForShownWindowData(DebugWindow window)
{
    if (m_debug_mode == 0)
        return;
    TDebuggerOperations &dbg = debugger_operations();
    switch (window) {
    case DebugWindow::Stack:
        dbg.TcSetSendFlag(0, true);
        if (IsStopped())
            dbg.fillStackView();
        break;
    case DebugWindow::Disassembly:
        dbg.TcSetSendFlag(2, true);
        break;
    default:
        break;
    }
}

TRegisterInterface *TfrmMainWindow::ShowRegistersWindow(bool force)
{
    AutoShowWindow(DebugWindow::Registers, force);
    return dynamic_cast<TRegisterInterface *>(debug_windows().Adapter(DebugWindow::Registers));
}

TAssemblyInterface *TfrmMainWindow::ShowDisassemblyWindow(bool force)
{
    AutoShowWindow(DebugWindow::Disassembly, force);
    return dynamic_cast<TAssemblyInterface *>(
        debug_windows().Adapter(DebugWindow::Disassembly));
}

TStackInterface *TfrmMainWindow::ShowStackWindow(bool force)
{
    AutoShowWindow(DebugWindow::Stack, force);
    return dynamic_cast<TStackInterface *>(debug_windows().Adapter(DebugWindow::Stack));
}

TWatchInterface *TfrmMainWindow::ShowWatchesWindow(bool force)
{
    AutoShowWindow(DebugWindow::Watches, force);
    return dynamic_cast<TWatchInterface *>(debug_windows().Adapter(DebugWindow::Watches));
}

// The watches window while it exists: the debugger core refreshes it, the editor's hint and
// the Evaluate dialog evaluate with its list.
TWatchesWindow *TfrmMainWindow::WatchesWindow() { return frmWatches.data(); }

TStdioWindow *TfrmMainWindow::ShowStdioWindow(int flags)
{
    // With the stdio unit installed the debugger core talks to it: it logs, keeps the typed
    // characters and opens the window itself as its options say, also while none is there.
    if (TStdioWindow *unit = installed_stdio_unit())
        return unit;
    AutoShowWindow(DebugWindow::Stdio, (flags & 1) != 0);
    return debug_windows().StdioWindow();
}

// Only the current dump window is shown, and only when there is one.
TDumpInterface *TfrmMainWindow::ShowDumpWindow(bool)
{
    if (TfrmMemoryDump *current = CurrentDumpWindow())
        return current->Adapter();
    TDebugWindows &windows = debug_windows();
    if (windows.Exists(DebugWindow::MemoryDump))
        AutoShowWindow(DebugWindow::MemoryDump, false);
    return dynamic_cast<TDumpInterface *>(windows.Adapter(DebugWindow::MemoryDump));
}

// ---- memory dump windows -------------------------------------------------------------------------

void TfrmMainWindow::AddDumpWindow(TfrmMemoryDump *window)
{
    if (window && std::find(m_dump_windows.begin(), m_dump_windows.end(), window) ==
                      m_dump_windows.end())
        m_dump_windows.emplace_back(window);
}

void TfrmMainWindow::RemoveDumpWindow(TfrmMemoryDump *window)
{
    std::erase_if(m_dump_windows, [window](const QPointer<TfrmMemoryDump> &w) {
        return w.isNull() || w.data() == window;
    });
    if (m_current_dump == window)
        m_current_dump = m_dump_windows.empty() ? nullptr : m_dump_windows.front().data();
}

void TfrmMainWindow::SetCurrentDumpWindow(TfrmMemoryDump *window) { m_current_dump = window; }
TfrmMemoryDump *TfrmMainWindow::CurrentDumpWindow() const { return m_current_dump.data(); }

std::vector<TfrmMemoryDump *> TfrmMainWindow::DumpWindows() const
{
    std::vector<TfrmMemoryDump *> windows;
    for (const QPointer<TfrmMemoryDump> &w : m_dump_windows)
        if (w)
            windows.push_back(w.data());
    return windows;
}

// A window whose rows are being read cannot go before the read is over (its lines are on
// their way): it closes as soon as the read ends, when debugging has not started again.
void TfrmMainWindow::ShowDumpWindows(bool visible)
{
    for (TfrmMemoryDump *window : DumpWindows()) {
        if (visible)
            window->ShowWindow();
        else if (!window->IsMdiChild()) {
            // Where the user left it is where it comes back.
            window->SavePosition();
            window->Host()->hide();
        }
        else if (TfrmMemoryDump::RequestDone())
            window->CloseWindow();
        else
            TfrmMemoryDump::CloseAfterRequest([main = QPointer<TfrmMainWindow>(this)] {
                if (main && main->IsEditMode())
                    main->ShowDumpWindows(false);
            });
    }
    const std::vector<TfrmMemoryDump *> left = DumpWindows();
    m_current_dump = left.empty() ? nullptr : left.front();
}

void TfrmMainWindow::RefreshDumpWindows()
{
    for (TfrmMemoryDump *window : DumpWindows())
        if (window->Updateable())
            window->ReRequest(window->ChangeHighlight());
}

void TfrmMainWindow::ApplyDumpWindowOptions(const DumpWindowSettings &options)
{
    for (TfrmMemoryDump *window : DumpWindows())
        window->ApplyOptions(options);
}

void TfrmMainWindow::SetDumpWindowsTextColor(TColor colour)
{
    for (TfrmMemoryDump *window : DumpWindows())
        window->SetTextColor(colour);
}

void TfrmMainWindow::SetDumpWindowsColor(TColor colour)
{
    for (TfrmMemoryDump *window : DumpWindows())
        window->SetBackgroundColor(colour);
}

void TfrmMainWindow::SetDumpWindowsFont(const QFont &font)
{
    for (TfrmMemoryDump *window : DumpWindows())
        window->SetDumpFont(font);
}

// ---- trace on and off ----------------------------------------------------------------------------

// The store is made ready for the entries first (a store without a buffer takes its buffer
// now), as it is when no window runs the command.
void TfrmMainWindow::actTraceOnExecute()
{
    TargetOperations &link = target_operations();
    PausePolling();
    trace_buf().EnableTrace(false);
    link.TcClearTraceFlags();
    link.TcSetTraceFlag(7, true);
    ResumePolling();
}

void TfrmMainWindow::actTraceOffExecute()
{
    TargetOperations &link = target_operations();
    PausePolling();
    link.TcClearTraceFlags();
    link.TcSetTraceFlag(6, true);
    ResumePolling();
}

// One of the two is checked: the one last sent to the target, until the target's status byte
// says otherwise (its tracing bit changed since it was last shown).
void TfrmMainWindow::ShowTraceState()
{
    const bool tracing = IdePreferences().tracing;
    if (!m_trace_status_shown || *m_trace_status_shown != tracing ||
        actTraceOn->isChecked() == actTraceOff->isChecked()) {
        m_trace_status_shown = tracing;
        actTraceOn->setChecked(tracing);
        actTraceOff->setChecked(!tracing);
    }
}

// After Trace On or Trace Off: the command sent (`on`), or nothing sent (the state as it was).
void TfrmMainWindow::ShowTraceChoice(std::optional<bool> on)
{
    if (!on) {
        m_trace_status_shown.reset();
        ShowTraceState();
        return;
    }
    m_trace_status_shown = IdePreferences().tracing;
    actTraceOn->setChecked(*on);
    actTraceOff->setChecked(!*on);
}

bool TfrmMainWindow::actTraceOnUpdate() const
{
    const TIdePreferences &prefs = IdePreferences();
    return prefs.enable_tracing && m_run_state != 0 && !prefs.tracing;
}

bool TfrmMainWindow::actToggleTraceUpdate() const
{
    return gTraceBuf && (gTraceBuf->Count() > 0 || (IdePreferences().enable_tracing && m_run_state != 0));
}

bool TfrmMainWindow::actTraceOffUpdate() const
{
    const TIdePreferences &prefs = IdePreferences();
    return prefs.enable_tracing && m_run_state != 0 && prefs.tracing;
}

void TfrmMainWindow::BuildDebugActions(QMenu *window_menu)
{
    window_menu->addSeparator();
    actToggleMessages = window_menu->addAction(tr("Compiler Messa&ges"));
    actToggleMessages->setStatusTip(tr("Warning and error messages"));
    connect(actToggleMessages, &QAction::triggered, this, [this] {
        guarded([&] {
            UpdateContext(actToggleMessages);
            actToggleMessagesExecute();
        });
    });

    BuildCompileMenu();
    QMenu *run = menuBar()->addMenu(tr("&Run"));
    actTraceOn = run->addAction(tr("Trace O&n"));
    actTraceOff = run->addAction(tr("Trace O&ff"));
    for (QAction *action : {actTraceOn, actTraceOff})
        action->setCheckable(true);
    connect(actTraceOn, &QAction::triggered, this, [this] { RunCommand([this] {
        bool sent = false;
        guarded([&] {
            UpdateContext(actTraceOn);
            if (actTraceOnUpdate()) {
                actTraceOnExecute();
                sent = true;
            }
        });
        ShowTraceChoice(sent ? std::optional<bool>(true) : std::nullopt);
    }); });
    connect(actTraceOff, &QAction::triggered, this, [this] { RunCommand([this] {
        bool sent = false;
        guarded([&] {
            UpdateContext(actTraceOff);
            if (actTraceOffUpdate()) {
                actTraceOffExecute();
                sent = true;
            }
        });
        ShowTraceChoice(sent ? std::optional<bool>(false) : std::nullopt);
    }); });
    BuildRunCommands(run);
    connect(run, &QMenu::aboutToShow, this, [this] {
        guarded([&] {
            actTraceOn->setEnabled(actTraceOnUpdate());
            actTraceOff->setEnabled(actTraceOffUpdate());
            ShowTraceState();
            UpdateCommandActions();
        });
    });
}
