// guiDebugger: the built-in refusals, the adapter over the compile-and-load sequence and the
// target link, and the program's own command dialogs.
#include "guiDebugger.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include <chrono>
#include <thread>

#include "driver/CC_FIOZ8.h"
#include "input/CC_GLINE.h"
#include "link/DB_BP.h"
#include "link/DB_GO.h"
#include "debugger/DB_ML.h"
#include "debugger/MsTimer.h"
#include "core/SEAM_TARGET.h"
#include "link/TC.h"
#include "frmKXAddWatch.h"
#include "frmKXEvalExpression.h"
#include "frmKXWatches.h"
#include "frmKXRegisters.h"
#include "frmKXStdio.h"
#include "options/frmKXAdvCompilerOpt.h"
#include "shell/frmKXMain.h"
#include "frmKXDisassembly.h"
#include "frmKXMoveToAddress.h"
#include "guiDebugWindows.h"
#include "link/guiCompilerInterface.h"
#include "core/guiExceptions.h"
#include "core/guiInterface.h"
#include "options/guiOptionsHost.h"
#include "link/guiTrace.h"
#include "frmKXDumpAtAddress.h"
#include "frmKXMemoryDump.h"
#include "core/CC_ADDR.h"

namespace {

// Debugger requests go through one `TDebuggerOperations` pointer. It starts at an implementation
// that refuses link and core calls, and `install_debugger_link` switches it to
// `LinkDebuggerOperations`, which forwards each call to the link's and core's free functions and
// globals. Dialog requests go through one `TCommandDialogs` pointer, whose program version runs
// modal dialogs through `options_shell` and reaches the windows through `frmWatches`, the
// debug-window table and the main window's dump windows. Setting either pointer to null restores
// its default, so neither accessor ever returns a dangling or null object.
constexpr uint32_t kMsgNoTargetLink = 7151;   // "The target link is not part of this build."
constexpr uint32_t kMsgNoDebuggerCore = 7152; // "The debugger core is not part of this build."
constexpr uint32_t kMsgNoDebugWindows = 7159; // "The debug windows are not part of this build."

// Throws `xErr` with the message id and the source position; `[[noreturn]]` lets the overrides
// below that return a value end without a return statement.
[[noreturn]] void missing(uint32_t id) { throw xErr(id, KX_HERE); }
[[noreturn]] void no_debugger_core() { missing(kMsgNoDebuggerCore); }

// Every call refuses: nothing is ever reported as compiled, loaded or started that was not.
class MissingDebuggerOperations : public TDebuggerOperations {
public:
    // Link calls refuse with `kMsgNoTargetLink` and core calls with `kMsgNoDebuggerCore`, so the
    // error names the part that is absent.
    int CompileWithBiosCheck(const std::string &) override { missing(kMsgNoTargetLink); }
    int CompileFile(const std::string &, bool) override { missing(kMsgNoTargetLink); }
    int ResetAndLoadBios() override { missing(kMsgNoTargetLink); }
    void ClearCompileFlags() override { missing(kMsgNoTargetLink); }
    bool CompilingToFile() override { missing(kMsgNoTargetLink); }
    bool FlashWriteMode() override { missing(kMsgNoTargetLink); }
    // Closing does nothing instead of throwing, so abandoning a compile never raises a second
    // error.
    void CloseCompilerSource() override {}
    bool TcIsConnectionOpen() override { missing(kMsgNoTargetLink); }
    bool LinkIsTcp() override { missing(kMsgNoTargetLink); }
    void TcCheckPendingError() override { missing(kMsgNoTargetLink); }
    void TcCloseConnection() override { missing(kMsgNoTargetLink); }
    void TcResetTarget() override { missing(kMsgNoTargetLink); }
    void TcResetTargetWithMode() override { missing(kMsgNoTargetLink); }
    void TcRunWatches() override { missing(kMsgNoTargetLink); }
    void readEnabledOptions() override { no_debugger_core(); }
    bool areWatchesEnabled() override { no_debugger_core(); }
    bool canStepInstructions() override { no_debugger_core(); }
    int getMaxWatches() override { no_debugger_core(); }
    int startLoadedProgram(bool) override { no_debugger_core(); }
    void runProgram() override { no_debugger_core(); }
    void stopProgram() override { no_debugger_core(); }
    void clearTargetBreakpoints() override { no_debugger_core(); }
    void refreshAfterStop(bool) override { no_debugger_core(); }
    void toggleInterruptPriority() override { no_debugger_core(); }
    void removeAllBreakpoints() override { no_debugger_core(); }
    // Queries about state answer "idle" (no breakpoints, no step pending, no trace, no stdio wait)
    // instead of throwing, so code that only checks state keeps working.
    int userBreakpointCount() override { return 0; }
    void startStep(int, int) override { no_debugger_core(); }
    bool StepPending() override { return false; }
    // These setters only change state that nothing here reads, so they are ignored rather than
    // refused.
    void SetStepPending(bool) override {}
    void SetStartAfterLoad(bool) override {}
    bool TraceRunning() override { return false; }
    void ResetTrace(bool) override { no_debugger_core(); }
    void disassembleAtCursor(TEditorInterface *) override { no_debugger_core(); }
    void disassembleAtAddress(uint32_t) override { no_debugger_core(); }
    void fillMemoryDump(uint32_t, int, bool) override { no_debugger_core(); }
    void fillMemoryDumpToFile(uint32_t, int, std::ostream &) override { no_debugger_core(); }
    void TcReadPhysicalMemory(uint32_t, uint32_t, uint8_t *) override { missing(kMsgNoTargetLink); }
    void refreshWatchWindow() override { no_debugger_core(); }
    void showExecutionPoint() override { no_debugger_core(); }
    void TcSetSendFlag(int, bool) override { missing(kMsgNoTargetLink); }
    void fillDisassemblyView() override { missing(kMsgNoTargetLink); }
    void fillStackView() override { missing(kMsgNoTargetLink); }
    void formatRegisterLines() override { missing(kMsgNoTargetLink); }
    void TcReadRegisters() override { missing(kMsgNoTargetLink); }
    void TcWriteRegisters(const TargetRegisterSet &) override { missing(kMsgNoTargetLink); }
    void TcSendStdioCharCount(uint8_t) override { missing(kMsgNoTargetLink); }
    bool isWaitingForStdioChar() override { return false; }
    void Wait(uint32_t) override { missing(kMsgNoTargetLink); }
    void Sleep(uint32_t) override { missing(kMsgNoTargetLink); }
};

// The disassembly window while it exists.
TfrmDisassembly *disassembly_window()
{
    // Null when the table has no disassembly window, or when the adapter's window is not a
    // `TfrmDisassembly`.
    TGuiInterface *adapter = debug_windows().Adapter(DebugWindow::Disassembly);
    return adapter ? dynamic_cast<TfrmDisassembly *>(adapter->Window()) : nullptr;
}

// The refusing operations are the default until `install_debugger_link` points `g_operations` at
// `g_link_operations`.
MissingDebuggerOperations g_missing_operations;
TDebuggerOperations *g_operations = &g_missing_operations;
LinkDebuggerOperations g_link_operations;

// The dialogs over the debug windows that exist; one over a window not built refuses.
class ProgramCommandDialogs : public TCommandDialogs {
public:
    void AdvancedCompilerOptions(QWidget *owner) override
    {
        // The dialog lives on the stack and runs modally through the options shell, so it is gone
        // when this returns.
        TfrmAdvCompilerOpt advanced(owner);
        options_shell().ExecModal(advanced);
    }
    bool AddWatch(const std::string &expression) override
    {
        // Without a watches window, adding a watch refuses with the debug-windows error instead of
        // opening a dialog that has nowhere to show its line.
        if (!frmWatches)
            missing(kMsgNoDebugWindows);
        frmWatches->BringToFront();
        TfrmAddWatch dialog(frmMainWindow);
        // The dialog opens with the caller's expression already in its combo box; true only when
        // the user accepts.
        dialog.cboWatchExpression->setCurrentText(QString::fromStdString(expression));
        return options_shell().ExecModal(dialog) == QDialog::Accepted;
    }
    void EvaluateExpression(const std::string &expression) override
    {
        // Modeless; it frees itself when closed.
        auto *dialog = new TfrmEvalExpression(frmMainWindow, frmMainWindow);
        // `show` returns at once, so several evaluate dialogs can be open together.
        dialog->cboExpression->setCurrentText(QString::fromStdString(expression));
        dialog->show();
    }
    bool MoveToAddress(uint32_t &address) override
    {
        // The dialog receives the caller's address by reference and a local parse result; only
        // acceptance is reported back.
        TAddressParseResult result;
        TfrmMoveToAddress dialog(QApplication::activeWindow(), address, result);
        return options_shell().ExecModal(dialog) == QDialog::Accepted;
    }
    bool DumpAtAddress(DumpRequest &request) override;
    int OpenMemoryDump(uint8_t data_space, uint8_t xpc_offset, uint8_t physical) override;
    void BeginDumpUpdate() override;
    void EndDumpUpdate() override;
    void ShowMemoryDump(const std::string &caption) override;
    // With no watches window: zero watches and no selection; the delete commands below then do
    // nothing.
    int WatchCount() override { return frmWatches ? frmWatches->WatchCount() : 0; }
    bool HasSelectedWatch() override { return frmWatches && frmWatches->HasSelectedWatch(); }
    void DeleteSelectedWatch() override
    {
        if (frmWatches)
            frmWatches->DeleteSelectedWatch();
    }
    void DeleteAllWatches() override
    {
        if (frmWatches)
            frmWatches->DeleteAllWatches(true);
    }
    // The global qualifier calls the free function; without it the call would recurse into this
    // override.
    void ShowWatchLimitMessage() override { ::ShowWatchLimitMessage(); }
    void FocusWatches() override
    {
        if (!frmWatches)
            return;
        frmWatches->BringToFront();
        // Keyboard focus goes to the watch list after the window is raised, unlike `RaiseWatches`,
        // which leaves the focus where it was.
        frmWatches->lbxWatches->setFocus();
    }
    void RaiseWatches() override
    {
        if (frmWatches)
            frmWatches->RaiseWithoutFocus();
    }
    void SaveRegistersPosition() override
    {
        // `qobject_cast` yields null both when the window is absent and when another table is
        // installed, so nothing happens in either case.
        if (auto *registers = qobject_cast<TfrmRegisters *>(window(DebugWindow::Registers)))
            registers->SavePosition();
    }
    void ResetCycleSumStatus() override
    {
        if (TfrmDisassembly *disassembly = disassembly_window())
            disassembly->ResetCycleSumStatus();
    }
    void ClearStdioScreen() override
    {
        if (auto *stdio = qobject_cast<TfrmStdio *>(window(DebugWindow::Stdio)))
            stdio->ClearScreen();
    }

private:
    // The program's window while it exists (none when another table is installed).
    static TfrmDockable *window(DebugWindow which)
    {
        // An installed table of another class fails this cast, and every helper that uses it then
        // sees no window.
        auto *table = dynamic_cast<ProgramDebugWindows *>(&debug_windows());
        return table ? table->Window(which) : nullptr;
    }
};

// Every dump command below starts here, so each refuses with the debug-windows error while no main
// window exists.
TfrmMainWindow &main_window()
{
    if (!frmMainWindow)
        missing(kMsgNoDebugWindows);
    return *frmMainWindow;
}

// The Memory Dump Setup dialog, modally; a file it wrote ends the command.
bool ProgramCommandDialogs::DumpAtAddress(DumpRequest &request)
{
    TfrmMainWindow &main = main_window();
    TfrmDumpAtAddress dialog(&main, &main);
    // A cancelled dialog leaves `request` untouched and returns false.
    if (options_shell().ExecModal(dialog) != QDialog::Accepted)
        return false;
    // The dialog's single address is split into its logical offset and its XPC, and its text is
    // kept as typed.
    request.to_file = dialog.WrittenToFile();
    request.physical = dialog.Physical();
    request.logical = addr_offset(dialog.Address());
    request.xpc = addr_xpc(dialog.Address());
    request.address_text = dialog.GetDumpAddress();
    return true;
}

// The new window is shown at once: its visible rows decide how much is read.
int ProgramCommandDialogs::OpenMemoryDump(uint8_t data_space, uint8_t xpc_offset,
                                          uint8_t physical)
{
    TfrmMainWindow &main = main_window();
    // The window is made current before it is added to the main window's dump windows, then shown
    // before `BlockCountForView`, because the rows it shows decide how many blocks the caller
    // reads.
    auto *window = new TfrmMemoryDump(&main, physical, xpc_offset, data_space);
    main.SetCurrentDumpWindow(window);
    main.AddDumpWindow(window);
    window->ShowWindow();
    window->BringToFront();
    return window->BlockCountForView();
}

void ProgramCommandDialogs::BeginDumpUpdate()
{
    // Painting of the current dump list stops until `EndDumpUpdate`, so the filled lines appear at
    // once; without a current window nothing happens.
    if (TfrmMemoryDump *window = main_window().CurrentDumpWindow())
        window->lbxMemoryDump->setUpdatesEnabled(false);
}

void ProgramCommandDialogs::EndDumpUpdate()
{
    if (TfrmMemoryDump *window = main_window().CurrentDumpWindow())
        window->lbxMemoryDump->setUpdatesEnabled(true);
}

void ProgramCommandDialogs::ShowMemoryDump(const std::string &caption)
{
    TfrmMainWindow &main = main_window();
    TfrmMemoryDump *window = main.CurrentDumpWindow();
    // Without a current dump window the caption has nowhere to go and the call returns quietly.
    if (!window)
        return;
    window->DumpShown(caption);
    // After its caption is set, the window is added again to the main window's dump windows.
    main.AddDumpWindow(window);
}

ProgramCommandDialogs g_program_dialogs;
TCommandDialogs *g_dialogs = &g_program_dialogs;

} // namespace

TDebuggerOperations &debugger_operations() { return *g_operations; }
void set_debugger_operations(TDebuggerOperations *operations)
{
    // Null restores the refusing operations rather than leaving the pointer empty.
    g_operations = operations ? operations : &g_missing_operations;
}
// From this call on, every debugger request reaches the real link and core.
void install_debugger_link() { set_debugger_operations(&g_link_operations); }

TCommandDialogs &command_dialogs() { return *g_dialogs; }
void set_command_dialogs(TCommandDialogs *dialogs)
{
    // Null restores the program's own dialogs.
    g_dialogs = dialogs ? dialogs : &g_program_dialogs;
}

// ---- the adapter over the sequence and the link ---------------------------------------------------

int LinkDebuggerOperations::CompileWithBiosCheck(const std::string &file)
{
    return ::CompileWithBiosCheck(file);
}
int LinkDebuggerOperations::CompileFile(const std::string &file, bool use_attached_target)
{
    return ::CompileFile(file, use_attached_target);
}
int LinkDebuggerOperations::ResetAndLoadBios() { return ::ResetAndLoadBios(); }
void LinkDebuggerOperations::ClearCompileFlags() { ::ClearCompileFlags(); }
// Any nonzero value of the global counts as compiling to a file.
bool LinkDebuggerOperations::CompilingToFile() { return gCompileToFile != 0; }
// The erase condition of the compile settings is taken as flash-write mode.
bool LinkDebuggerOperations::FlashWriteMode() { return compile_conditions().erase; }

void LinkDebuggerOperations::CloseCompilerSource()
{
    try {
        // Only a source that is being read is closed; any exception from closing is swallowed.
        if (reading_input())
            close_line_input();
    } catch (...) {
        // The compile is abandoned either way; a source that will not close changes nothing.
    }
}

bool LinkDebuggerOperations::TcIsConnectionOpen() { return ::TcIsConnectionOpen(); }
bool LinkDebuggerOperations::LinkIsTcp()
{
    // Any nonzero link kind in the communication settings is reported as TCP.
    return target_operations().GetCommSettings().link_kind != 0;
}
void LinkDebuggerOperations::TcCheckPendingError() { target_operations().TcCheckPendingError(); }
void LinkDebuggerOperations::TcCloseConnection() { target_operations().TcCloseConnection(); }
void LinkDebuggerOperations::TcResetTarget() { target_operations().TcResetTarget(); }
void LinkDebuggerOperations::TcResetTargetWithMode() { ::TcResetTargetWithMode(); }
void LinkDebuggerOperations::TcRunWatches() { ::TcRunWatches(); }

void LinkDebuggerOperations::readEnabledOptions() { ::readEnabledOptions(); }
bool LinkDebuggerOperations::areWatchesEnabled() { return ::areWatchesEnabled(); }
bool LinkDebuggerOperations::canStepInstructions() { return ::canStepInstructions(); }
int LinkDebuggerOperations::getMaxWatches() { return ::getMaxWatches(); }
// The flag is dropped: the core's start takes no argument.
int LinkDebuggerOperations::startLoadedProgram(bool) { return ::startLoadedProgram(); }
void LinkDebuggerOperations::runProgram() { ::runProgram(); }
void LinkDebuggerOperations::stopProgram() { ::stopProgram(); }
void LinkDebuggerOperations::clearTargetBreakpoints() { ::clearTargetBreakpoints(); }
void LinkDebuggerOperations::refreshAfterStop(bool flag) { ::refreshAfterStop(flag); }
void LinkDebuggerOperations::toggleInterruptPriority()
{
    // The status bar shows the priority the target stopped with; the toggle starts from it.
    ::toggleInterruptPriority(gMainWindowInterface->ShownIP());
}
void LinkDebuggerOperations::removeAllBreakpoints() { ::removeAllBreakpoints(); }
// Counts the entries of the breakpoint list, whatever their state.
int LinkDebuggerOperations::userBreakpointCount() { return int(breakpointList().size()); }
void LinkDebuggerOperations::startStep(int kind, int over) { ::startStep(kind, over); }
bool LinkDebuggerOperations::StepPending() { return gStepPending; }
void LinkDebuggerOperations::SetStepPending(bool pending) { gStepPending = pending; }
void LinkDebuggerOperations::SetStartAfterLoad(bool on) { gStartAfterLoad = on; }
// Only bit 0 of the trace buffer's state is taken as "running".
bool LinkDebuggerOperations::TraceRunning() { return trace_buf().StateBit0(); }
void LinkDebuggerOperations::ResetTrace(bool save) { trace_buf().ResetTrace(save); }
void LinkDebuggerOperations::disassembleAtCursor(TEditorInterface *editor)
{
    ::disassembleAtCursor(editor);
}
void LinkDebuggerOperations::disassembleAtAddress(uint32_t address)
{
    ::disassembleAtAddress(address);
}
namespace {

// The address word the dump lines are formatted from: the physical address itself in the
// physical form, the request's XPC with the offset that makes up the physical address in the
// xpc:offset form, the low 16 bits as a logical address otherwise.
uint32_t dump_address_word(uint32_t physical)
{
    const cMainWindow &main = *gMainWindowInterface;
    // Masking comes first, then the physical form wins over the xpc:offset form. In the logical
    // form, a masked physical 0x12345 gives `make_addr(0, 0x2345)`: only the low 16 bits survive.
    physical &= kPhysicalMask;
    if (main.dump_physical)
        return physical_to_addr(physical);
    if (main.dump_xpc_offset) {
        const uint8_t xpc = addr_xpc(main.dump_start);
        // The offset is the distance from the start of the request's XPC page, truncated to 16
        // bits, so the pair names the same physical byte.
        return make_addr(xpc, uint16_t(physical - uint32_t(xpc) * kPageSize));
    }
    return make_addr(0, uint16_t(physical));
}

} // namespace

// A null stream sends the lines to the window, with change marking as the caller asks.
void LinkDebuggerOperations::fillMemoryDump(uint32_t physical, int blocks, bool change_marking)
{
    ::fillMemoryDump(dump_address_word(physical), blocks, nullptr, change_marking);
}
// Lines written to a file never carry change marking.
void LinkDebuggerOperations::fillMemoryDumpToFile(uint32_t physical, int blocks,
                                                  std::ostream &file)
{
    ::fillMemoryDump(dump_address_word(physical), blocks, &file, false);
}
void LinkDebuggerOperations::TcReadPhysicalMemory(uint32_t physical, uint32_t length,
                                                  uint8_t *buffer)
{
    ::TcReadPhysicalMemory(physical, length, buffer);
}
void LinkDebuggerOperations::refreshWatchWindow() { ::refreshWatchWindow(); }
// Go to Execution Point: the editor and an open disassembly window both show the PC.
void LinkDebuggerOperations::showExecutionPoint()
{
    ::showExecutionPoint();
    // The editor is always moved to the PC; the disassembly is refilled only while the target is
    // stopped, and only when its window already exists (the argument `false` does not make one).
    if (!gMainWindowInterface->IsStopped())
        return;
    if (TAssemblyInterface *view = gMainWindowInterface->GetAssemblyInterface(false))
        ::fillDisassemblyView(gTargetRegisters.PC, 0, *view, gTargetRegisters.PC);
}

void LinkDebuggerOperations::TcSetSendFlag(int bit, bool on) { ::TcSetSendFlag(bit, on); }

// The windows are asked for without showing them: the toggle has just shown the one it fills.
void LinkDebuggerOperations::fillDisassemblyView()
{
    if (TAssemblyInterface *view = gMainWindowInterface->GetAssemblyInterface(false))
        ::fillDisassemblyView(gTargetRegisters.PC, 0, *view, gTargetRegisters.PC);
}
void LinkDebuggerOperations::fillStackView()
{
    // The stack view is filled with this many words from the current registers.
    constexpr uint16_t kStackWords = 16;
    if (TStackInterface *view = gMainWindowInterface->GetStackInterface(false))
        ::fillStackView(*view, gTargetRegisters, kStackWords);
}
void LinkDebuggerOperations::formatRegisterLines()
{
    if (TRegisterInterface *view = gMainWindowInterface->GetRegisterInterface(false))
        ::formatRegisterLines(*view, gTargetRegisters);
}

void LinkDebuggerOperations::TcReadRegisters() { ::TcReadRegisters(); }
void LinkDebuggerOperations::TcWriteRegisters(const TargetRegisterSet &registers)
{
    ::TcWriteRegisters(registers);
    // The cached registers are updated only after the write returns, so if it throws the cache
    // keeps the old values, and later register lines show what was written.
    gTargetRegisters = registers;
}
void LinkDebuggerOperations::TcSendStdioCharCount(uint8_t count) { ::TcSendStdioCharCount(count); }
bool LinkDebuggerOperations::isWaitingForStdioChar() { return ::isWaitingForStdioChar(); }

// `Wait` uses the debugger's millisecond timer; `Sleep` blocks the calling thread, and no events
// run during it.
void LinkDebuggerOperations::Wait(uint32_t milliseconds) { MsTimerWait(milliseconds); }
void LinkDebuggerOperations::Sleep(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
