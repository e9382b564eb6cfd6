// frmKXMain, the debug commands: run, stop and the steps, breakpoints, interrupts, polling,
// resetting the program, closing the connection, edit mode, the watch commands, disassembly
// and the memory dump at an address, with each command's enabled state. Every call that talks
// to the target lies between a pause and a resume of polling; the commands that pump messages
// while they run are locked against running twice.
#include "frmKXMain.h"

#include <QAction>
#include <QMenu>

#include <Qsci/qsciscintillabase.h>

#include "core/CC_ADDR.h"
#include "core/SEAM_TARGET.h"
#include "debug/guiDebugger.h"
#include "link/TC.h"
#include "guiHosts.h"
#include "settings/guiKXPreferences.h"
#include "settings/guiProjects.h"

namespace {

// Looked up through GetResString by both Add Watch and Update Watch Window, so their two error
// boxes show the same text under different captions.
constexpr uint32_t kMsgNoWatchSupport = 5166; // "Watch support not enabled on target."
// Milliseconds that actResetProgramExecute sleeps between resetting the target and starting the
// loaded program again.
constexpr uint32_t kResetProgramMs = 500;
// Bytes per dump block. After the fill, the dump address moves on by this times the block count
// that the dump window reports.
constexpr uint32_t kDumpBlock = 128;

// The word at the caret (empty where there is none).
std::string word_at_caret(TfrmEdit *editor)
{
    TKorvexMemo *memo = editor->Editor();
    // Scintilla positions are byte offsets, and they are used below directly as indexes into the
    // editor's Text().
    const long at = memo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // The true argument limits the word to word characters. With the caret in whitespace, both
    // ends come back at the caret itself.
    const long start = memo->SendScintilla(QsciScintillaBase::SCI_WORDSTARTPOSITION, at, true);
    const long end = memo->SendScintilla(QsciScintillaBase::SCI_WORDENDPOSITION, at, true);
    // Equal ends mean the caret is outside any word. The check also keeps end - start from
    // wrapping when it is cast to size_t.
    if (end <= start)
        return {};
    return editor->Text().substr(static_cast<std::size_t>(start),
                                 static_cast<std::size_t>(end - start));
}

// The selected bytes without the line ends that close them; the word at the caret when nothing
// is selected.
std::string watch_expression(TfrmEdit *editor)
{
    // With no editor in front, Add Watch goes on with an empty expression.
    if (!editor)
        return {};
    TKorvexMemo *memo = editor->Editor();
    const long start = memo->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = memo->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    // Scintilla returns a selection's start at or before its end whichever way it was dragged, so
    // an empty selection is the only case that falls back to the word at the caret.
    if (end <= start)
        return word_at_caret(editor);
    std::string text = editor->Text().substr(static_cast<std::size_t>(start),
                                             static_cast<std::size_t>(end - start));
    // Only trailing CR and LF are stripped, so a whole-line selection "x\r\n" becomes "x"; line
    // ends inside the selection stay.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

// Read afresh on each call, so a change in the preferences takes effect at the next command or
// enabled-state check.
bool tracing_on() { return IdePreferences().enable_tracing; }

} // namespace

// ---- the dump request of the debugger ------------------------------------------------------------

void TfrmMainWindow::SetDumpPhysical(uint8_t physical) { m_adapter.dump_physical = physical; }
uint8_t TfrmMainWindow::GetDumpPhysical() const { return m_adapter.dump_physical; }
void TfrmMainWindow::SetDumpXpcOffset(uint8_t xpc_offset) { m_adapter.dump_xpc_offset = xpc_offset; }
uint8_t TfrmMainWindow::GetDumpXpcOffset() const { return m_adapter.dump_xpc_offset; }
// actDumpAtAddressExecute sets the start before and after opening the dump window, then moves it
// past the filled blocks.
void TfrmMainWindow::SetDumpAddress(uint32_t address) { m_adapter.dump_start = address; }
uint32_t TfrmMainWindow::GetDumpAddress() const { return m_adapter.dump_start; }
void TfrmMainWindow::SetDumpDataSpace(uint8_t data_space) { m_adapter.dump_data_space = data_space; }
uint8_t TfrmMainWindow::GetDumpDataSpace() const { return m_adapter.dump_data_space; }

// ---- run, stop and steps -------------------------------------------------------------------------

void TfrmMainWindow::actRunExecute()
{
    TDebuggerOperations &dbg = debugger_operations();
    // From state 0 the program is compiled to the target first, and the run goes ahead only if
    // that leaves the state at 1, the state DebugRule calls stopped. Any other state runs nothing.
    if (m_run_state == 0) {
        // A true result from ConfirmLibraryCompile ends the command before anything is compiled.
        if (ConfirmLibraryCompile())
            return;
        CompileToTarget();
        if (m_run_state != 1)
            return;
    } else if (m_run_state != 1) {
        return;
    }
    // Polling is resumed before the run starts, for both the freshly compiled and the already
    // stopped case.
    ResumePolling();
    dbg.runProgram();
}

void TfrmMainWindow::StartStep(bool source_level, int over)
{
    TDebuggerOperations &dbg = debugger_operations();
    // A second step while one is pending is dropped. The flag is set before the operation starts,
    // so a re-entered command sees it at once.
    if (dbg.StepPending())
        return;
    dbg.SetStepPending(true);
    RunCompileOperation([&] {
        try {
            PausePolling();
            // A non-null assembly interface decides both the instruction-level step kind and the
            // cycle-sum reset after the step.
            const bool disassembly = m_adapter.GetAssemblyInterface(false) != nullptr;
            // Only a machine-level Step Over saves the Registers window's position, and only when
            // that window exists.
            if (!source_level && over == 1 && debug_windows().Exists(DebugWindow::Registers))
                command_dialogs().SaveRegistersPosition();
            // Kind 2 needs a non-source step, an assembly interface and instruction stepping;
            // every other case, including both source steps, uses kind 3.
            const int kind = !source_level && disassembly && dbg.canStepInstructions() ? 2 : 3;
            dbg.startStep(kind, over);
            ResumePolling();
            if (disassembly)
                command_dialogs().ResetCycleSumStatus();
        } catch (...) {
            // A step that never started is not waited for.
            dbg.SetStepPending(false);
            // Rethrown so that the compile operation's error handling still sees the failure after
            // the pending flag is cleared.
            throw;
        }
    });
}

void TfrmMainWindow::actStepOverExecute()
{
    // With tracing on and an assembly interface, F8 becomes a source-level step over; otherwise it
    // is a machine-level one.
    if (tracing_on() && m_adapter.GetAssemblyInterface(false) != nullptr)
        StartStep(true, 1);
    else
        StartStep(false, 1);
}

void TfrmMainWindow::actTraceIntoExecute()
{
    // Unlike Step Over, this tests whether the Disassembly window exists rather than the assembly
    // interface.
    if (tracing_on() && debug_windows().Exists(DebugWindow::Disassembly))
        StartStep(true, 0);
    else
        StartStep(false, 0);
}

// ---- polling, reset, connection, edit mode -------------------------------------------------------

void TfrmMainWindow::actPollTargetExecute()
{
    // The flag flips, and then polling is paused or resumed according to its current state as
    // IsPolling reports it, not according to the new flag value.
    gPollEnabled = !gPollEnabled;
    if (IsPolling())
        PausePolling();
    else
        ResumePolling();
    // Without a project, the choice is only shown on the action and is not written anywhere.
    if (gProject)
        gProject->WritePollTarget();
    // The action is checkable, and its mark is set from the flag so the two agree however the
    // command was triggered.
    actPollTarget->setChecked(gPollEnabled);
}

void TfrmMainWindow::actResetProgramExecute()
{
    TDebuggerOperations &dbg = debugger_operations();
    if (tracing_on())
        dbg.ResetTrace(false);
    // The steps run in a fixed order: trace reset when tracing is on, target reset, a
    // kResetProgramMs pause, restart of the loaded program, then the stopped-state refresh.
    dbg.TcResetTarget();
    dbg.Sleep(kResetProgramMs);
    dbg.startLoadedProgram(false);
    dbg.refreshAfterStop(false);
}

void TfrmMainWindow::actCloseSerialPortExecute()
{
    // Over TCP debugging ends with the link still up: the board stops tracing as at F4.
    m_link_lost = !(m_run_state != 0 && target_operations().GetCommSettings().link_kind);
    // m_link_lost above is computed from the run state before SetDebugMode(0) clears it. The
    // connection is closed whether or not debugging was on.
    if (m_run_state != 0)
        SetDebugMode(0);
    debugger_operations().TcCloseConnection();
}

void TfrmMainWindow::actEditModeExecute()
{
    // gTCState is cleared and polling resumed before debug mode is left.
    gTCState = 0;
    ResumePolling();
    SetDebugMode(0);
}

// ---- watches -------------------------------------------------------------------------------------

void TfrmMainWindow::actAddWatchExecute()
{
    TDebuggerOperations &dbg = debugger_operations();
    TCommandDialogs &dialogs = command_dialogs();
    // Without target watch support, neither the watches window nor the expression is touched.
    if (!dbg.areWatchesEnabled()) {
        ShowAppMessageBox(GetResString(kMsgNoWatchSupport), GetResString(kMsgErrorCaption),
                          kMbOk | kMbIconError);
        return;
    }
    // The expression is read from the active editor before the watches window may be created and
    // shown.
    const std::string expression = watch_expression(ActiveEditorWindow());
    // The watches window is made when first shown, floating or in the workspace as its "Child"
    // setting says: without one the command would do nothing at all.
    TDebugWindows &windows = debug_windows();
    if (!windows.Exists(DebugWindow::Watches))
        windows.Toggle(DebugWindow::Watches);
    GetEditorForFile("", 2);
    PausePolling();
    // Exists is asked again because Toggle is not known to have made the window.
    if (windows.Exists(DebugWindow::Watches)) {
        // At the target's watch limit, nothing is added and the limit message is shown instead.
        // Focus moves to the list only when AddWatch reports success.
        if (dialogs.WatchCount() < dbg.getMaxWatches()) {
            if (dialogs.AddWatch(expression))
                dialogs.FocusWatches();
        } else {
            dialogs.ShowWatchLimitMessage();
        }
    }
    // Polling resumes on every path past the pause, including when the window is still missing.
    ResumePolling();
}

void TfrmMainWindow::DeleteWatches(bool all)
{
    if (!debug_windows().Exists(DebugWindow::Watches))
        return;
    TDebuggerOperations &dbg = debugger_operations();
    if (all)
        command_dialogs().DeleteAllWatches();
    else
        command_dialogs().DeleteSelectedWatch();
    // The remaining watches are run again on the target and the window is redrawn, so the list and
    // the target agree after the delete.
    dbg.TcRunWatches();
    dbg.refreshWatchWindow();
}

void TfrmMainWindow::actUpdateWatchWindowExecute()
{
    // Nothing happens until the watches window has been made; only then can the missing-support
    // box appear.
    if (!debug_windows().Exists(DebugWindow::Watches))
        return;
    TDebuggerOperations &dbg = debugger_operations();
    if (!dbg.areWatchesEnabled()) {
        // This command's box has always been captioned in lower case.
        ShowAppMessageBox(GetResString(kMsgNoWatchSupport), "error", kMbOk | kMbIconError);
        return;
    }
    // The run and the refresh sit between a pause and a resume of polling.
    PausePolling();
    dbg.TcRunWatches();
    dbg.refreshWatchWindow();
    ResumePolling();
    // The refreshed list comes to the front, but the keys stay with the window the user typed
    // in: from an editor the next F2 still toggles a breakpoint at its caret.
    command_dialogs().RaiseWatches();
}

void TfrmMainWindow::actEvaluateExpressionExecute()
{
    TfrmEdit *editor = ActiveEditorWindow();
    // Unlike Add Watch, any selection is ignored: only the word at the caret is offered, or an
    // empty string when there is no editor.
    command_dialogs().EvaluateExpression(editor ? word_at_caret(editor) : std::string());
}

// ---- disassembly and memory dump -----------------------------------------------------------------

void TfrmMainWindow::actDisassembleAtAddressExecute()
{
    uint32_t address = 0;
    // The dialog fills address; disassembly runs only when MoveToAddress returns true.
    if (command_dialogs().MoveToAddress(address))
        debugger_operations().disassembleAtAddress(address);
}

void TfrmMainWindow::actDumpAtAddressExecute()
{
    TCommandDialogs &dialogs = command_dialogs();
    DumpRequest request;
    // A cancelled dialog or a dump to a file ends here; only a dump shown in the window is filled.
    if (!dialogs.DumpAtAddress(request) || request.to_file)
        return;
    // Both addresses are aligned down to 16 bytes. For example, physical 0x12345 becomes 0x12340
    // and offset 0xE00F becomes 0xE000; the physical mask also keeps only the low 20 bits.
    const uint32_t physical = request.physical & 0xFFFF0u;
    // The start keeps its XPC: the lines of an xpc:offset dump are written with it.
    const uint32_t logical = make_addr(request.xpc, static_cast<uint16_t>(request.logical & 0xFFF0u));
    SetDumpAddress(logical);
    const int blocks =
        dialogs.OpenMemoryDump(GetDumpDataSpace(), GetDumpXpcOffset(), GetDumpPhysical());
    // Set again after the window opens, so the fill's lines start from the requested address
    // whatever the opening left there.
    SetDumpAddress(logical);
    dialogs.BeginDumpUpdate();
    debugger_operations().fillMemoryDump(physical, blocks, false);
    // Afterwards the address lies just past the filled bytes: with 3 blocks, the logical start
    // plus 3 * 128 = 384.
    SetDumpAddress(logical + kDumpBlock * static_cast<uint32_t>(blocks));
    dialogs.EndDumpUpdate();
    // The window is shown with the address text as the dialog returned it.
    dialogs.ShowMemoryDump(request.address_text);
}

// ---- enabled states ------------------------------------------------------------------------------

bool TfrmMainWindow::DebugRule(QAction *action) const
{
    TDebuggerOperations &dbg = debugger_operations();
    TDebugWindows &windows = debug_windows();
    // debug covers every non-zero state; stopped is state 1 only.
    const bool debug = m_run_state != 0;
    const bool stopped = m_run_state == 1;
    const bool trace_running = tracing_on() && dbg.TraceRunning();
    auto watches_visible = [&] {
        return windows.Exists(DebugWindow::Watches) && windows.IsShown(DebugWindow::Watches);
    };
    // Run is allowed when stopped with no trace running, or from state 0 when an editor that can
    // be compiled is open.
    if (action == actRun)
        return stopped ? !trace_running : m_run_state == 0 && CompileEditorOpen();
    // Stop is allowed in state 2, or while a trace runs in any state.
    if (action == actStop)
        return m_run_state == 2 || trace_running;
    if (action == actStepOver || action == actTraceInto)
        return stopped && !dbg.StepPending() && !trace_running;
    // The source steps need the Disassembly window to be both made and shown, and they do not look
    // at a running trace.
    if (action == actSourceStepOver || action == actSourceTraceInto)
        return stopped && !dbg.StepPending() && windows.Exists(DebugWindow::Disassembly) &&
               windows.IsShown(DebugWindow::Disassembly);
    if (action == actClearAllBrkPts)
        return debug && dbg.userBreakpointCount() > 0;
    if (action == actRunNoPoll || action == actToggleInterrupts || action == actResetProgram)
        return stopped;
    if (action == actCloseSerialPort)
        return dbg.TcIsConnectionOpen();
    // Go to Execution Point needs the current PC to map to a source line in the breakpoint tables.
    if (action == actGotoExePoint) {
        source_item at;
        return stopped && breakpoint_tables().lookupBreakpointByAddress(gTargetRegisters.PC,
                                                                        SourceTable::Line, at);
    }
    // Deleting one watch needs a selection and a non-empty list; the toolbar button below needs
    // only a shown window.
    if (action == actDeleteWatch)
        return watches_visible() && command_dialogs().HasSelectedWatch() &&
               command_dialogs().WatchCount() > 0;
    if (action == actDeleteWatchButton)
        return watches_visible();
    if (action == actDeleteAllWatches)
        return watches_visible() && command_dialogs().WatchCount() > 0;
    // Breakpoints, polling, edit mode, the other watch commands, disassembly and dump.
    return debug;
}

void TfrmMainWindow::BuildRunCommands(QMenu *run)
{
    // `locked`: the command's own action is off while its operation runs; `runner`: the
    // operation runs under the command runner's error policy.
    enum Mode { Plain = 0, Runner = 1, LockedOnly = 2, Locked = 3 };
    auto add = [&](const QString &caption, const QString &hint, const QKeySequence &shortcut,
                   Mode mode, std::function<void()> execute) {
        QAction *action = run->addAction(caption);
        action->setStatusTip(hint);
        action->setShortcut(shortcut);
        m_command_actions.push_back(action);
        // Each trigger first updates the action's context and checks CommandAllowed, then runs
        // execute according to the mode, all inside guarded.
        const std::function<void()> body = [this, action, mode, execute] {
            guarded([&] {
                UpdateContext(action);
                if (!CommandAllowed(action))
                    return;
                // Mode bits: LockedOnly (2) selects RunLocked, and Runner (1) adds the runner's
                // error policy. Locked (3) is both, and Plain (0) calls execute directly.
                if (mode & LockedOnly)
                    RunLocked(action, execute, (mode & Runner) != 0);
                else if (mode & Runner)
                    RunCompileOperation(execute);
                else
                    execute();
            });
        };
        // The body is also kept per action in m_command_bodies, and each trigger runs it through
        // RunCommand.
        m_command_bodies[action] = body;
        connect(action, &QAction::triggered, this, [this, body] { RunCommand(body); });
        return action;
    };
    // Wraps a call in PausePolling and, when resume is true, ResumePolling. Run w/No Polling
    // passes false, so polling stays paused after the run starts.
    auto with_polling_paused = [this](std::function<void()> call, bool resume) {
        return [this, call, resume] {
            PausePolling();
            call();
            if (resume)
                ResumePolling();
        };
    };
    run->addSeparator();
    actRun = add(tr("&Run"), tr("Run Korvex source file"), Qt::Key_F9, Locked,
                 [this] { actRunExecute(); });
    actRunNoPoll = add(tr("Run w/No &Polling"), tr("Run w/No Polling"), Qt::ALT | Qt::Key_F9,
                       Locked, with_polling_paused([] { debugger_operations().runProgram(); },
                                                   false));
    actStop = add(tr("&Stop"), tr("Stop execution of running program"), Qt::CTRL | Qt::Key_Q,
                  Locked, with_polling_paused([] { debugger_operations().stopProgram(); }, true));
    actStepOver = add(tr("Step &Over"), tr("Step Over"), Qt::Key_F8, Plain,
                      [this] { actStepOverExecute(); });
    actTraceInto = add(tr("&Trace Into"), tr("Trace Into"), Qt::Key_F7, Plain,
                       [this] { actTraceIntoExecute(); });
    actSourceStepOver = add(tr("Source Step O&ver"), tr("Source Step Over"),
                            Qt::ALT | Qt::Key_F8, Plain, [this] { StartStep(true, 1); });
    actSourceTraceInto = add(tr("Source Trace &Into"), tr("Source Trace Into"),
                             Qt::ALT | Qt::Key_F7, Plain, [this] { StartStep(true, 0); });
    run->addSeparator();
    actToggleBreakpoint = add(tr("Toggle &Breakpoint"), tr("Toggle Breakpoint"), Qt::Key_F2,
                              Locked, [this] {
                                  if (TfrmEdit *editor = ActiveEditorWindow())
                                      editor->ToggleBreakpointAtCursor();
                              });
    actToggleHardBrkPt = add(tr("Toggle &Hard Breakpoint"), tr("Toggle Hard Breakpoint"),
                             Qt::ALT | Qt::Key_F2, Locked, [this] {
                                 if (TfrmEdit *editor = ActiveEditorWindow())
                                     editor->ToggleHardBreakpointAtCursor();
                                 // Polling is resumed after the toggle whether or not an editor
                                 // was active.
                                 ResumePolling();
                             });
    actClearAllBrkPts = add(tr("Clear &All Breakpoints"), tr("Clear All Breakpoints"),
                            Qt::CTRL | Qt::Key_A, Locked,
                            [] { debugger_operations().removeAllBreakpoints(); });
    actToggleInterrupts = add(tr("To&ggle Interrupts"), tr("Toggle Interrupts"),
                              Qt::CTRL | Qt::Key_I, Locked,
                              [] { debugger_operations().toggleInterruptPriority(); });
    // LockedOnly: the action is locked while it runs, but without the runner's error policy.
    actPollTarget = add(tr("Po&ll Target"), tr("Poll Target"), Qt::CTRL | Qt::Key_L, LockedOnly,
                        [this] { actPollTargetExecute(); });
    actPollTarget->setCheckable(true);
    actResetProgram = add(tr("R&eset Program"), tr("Reset Program"), Qt::CTRL | Qt::Key_F2,
                          Locked, [this] { actResetProgramExecute(); });
    actCloseSerialPort = add(tr("&Close Connection"), tr("Close Connection to Target"), {},
                             Locked, [this] { actCloseSerialPortExecute(); });
    actEditMode = add(tr("&Edit Mode"), tr("Toggle Edit Mode"), Qt::Key_F4, Plain,
                      [this] { actEditModeExecute(); });
    run->addSeparator();
    // Add Watch runs under the runner's error policy but is not locked.
    actAddWatch = add(tr("&Add Watch..."), tr("Add to Watch list"), Qt::CTRL | Qt::Key_W, Runner,
                      [this] { actAddWatchExecute(); });
    actDeleteWatch = add(tr("&Delete Watch"), tr("Delete item from Watch list"), {}, Locked,
                         [this] { DeleteWatches(false); });
    actDeleteWatchButton = add(tr("Delete Watch"), tr("Delete Watch"), {}, Locked,
                               [this] { DeleteWatches(false); });
    run->removeAction(actDeleteWatchButton); // the watches toolbar's button, not a menu item
    actDeleteAllWatches = add(tr("Delete All &Watches"), tr("Delete all watches"), {}, Locked,
                              [this] { DeleteWatches(true); });
    actUpdateWatchWindow = add(tr("&Update Watch Window"), tr("Update Watch Window"),
                               Qt::CTRL | Qt::Key_U, Locked,
                               [this] { actUpdateWatchWindowExecute(); });
    actEvaluateExpression = add(tr("Evaluate Expression..."), tr("Evaluate expression"), {},
                                Plain, [this] { actEvaluateExpressionExecute(); });
    run->addSeparator();
    actDisassembleAtCursor =
        add(tr("D&isassemble at Cursor"), tr("Disassemble at Cursor"), Qt::CTRL | Qt::Key_F10,
            Locked,
            with_polling_paused(
                [this] {
                    TfrmEdit *editor = ActiveEditorWindow();
                    // Without an editor in front, null is passed to disassembleAtCursor.
                    debugger_operations().disassembleAtCursor(editor ? editor->GetTextEdit()
                                                                     : nullptr);
                },
                true));
    actDisassembleAtAddress = add(tr("Disassemble at Address..."), tr("Disassemble at Address"),
                                  Qt::ALT | Qt::Key_F10, Runner,
                                  [this] { actDisassembleAtAddressExecute(); });
    actDumpAtAddress = add(tr("Du&mp At Address..."), tr("Dump at Address"),
                           Qt::CTRL | Qt::Key_D, Runner, [this] { actDumpAtAddressExecute(); });
    run->addSeparator();
    // Runs under the runner's error policy without a lock; DebugRule enables it only when the PC
    // maps to a source line.
    actGotoExePoint = add(tr("&Go to Execution Point"), tr("Go to Execution Point"), {}, Runner,
                          [] { debugger_operations().showExecutionPoint(); });
}
