// DB_GO: run control (see DB_GO.h).
//
// Source positions: editors count lines and columns from 0, the position tables and the
// breakpoint list from 1; a packed position is line << 16 | column.
#include "DB_GO.h"

#include "core/CC_ADDR.h"
#include "DB_BP.h"
#include "debugger/DB_ML.h"
#include "debugger/DB_SRC.h"
#include "TC.h"
#include "core/guiInterface.h"
#include "settings/guiKXPreferences.h"
#include "guiTrace.h"
#include "linker/list_files.h"

#include <algorithm>
#include <cstring>

// Read and cleared by onTargetStopped: after a stop with tracing on and a watch window open, a
// pending step resets the trace flags to flag 2 alone. It is false again after every stop.
bool gStepPending = false;
// Chooses the second argument showExecutionPoint passes to GetEditorInterface: 0 while set, 1
// otherwise.
bool gStartAfterLoad = false;

namespace {

constexpr uint32_t kMsgFileEncrypted = 7893; // "This file is encrypted"
// onAsmData keeps at most this many bytes. A 300-byte message keeps its first 260, and
// asmDataLength reports 260.
constexpr std::size_t kAsmDataLimit = 260;

// The kernel's answer, copied by readEnabledOptions. Bits 0, 1 and 2 of `options` enable
// breakpoints, instruction steps and watches. The limits only cap the user's preferences in
// smaller_limit. Zeroed by reset_run_control, so until the next read everything reads as disabled
// with limits of 0.
struct EnabledOptions {
    uint8_t options = 0;
    uint8_t max_watches = 0;
    uint8_t max_breakpoints = 0;
};
EnabledOptions g_options;
// True only while onSendChar runs, including any event loop StdioReadChar may run.
bool g_waiting_for_stdio = false;
// True while the execution mark stands at saved_position in the current source file.
bool g_execution_point = false;
uint8_t g_asm_data[kAsmDataLimit] = {};
uint16_t g_asm_length = 0;

bool tracing_enabled() { return IdePreferences().enable_tracing; }

// A reference to the main window's stored position (packed, from 0), so assigning through it, as
// showExecutionPoint does, updates the window's copy.
uint32_t &saved_position() { return gMainWindowInterface->GetSourcePosition(); }
std::string current_source_file() { return gMainWindowInterface->GetCurrentSourceFile().c_str(); }

// Takes the execution point's marks off its editor and puts back a breakpoint mark under it.
void remove_execution_mark(TEditorInterface *editor)
{
    const uint32_t saved = saved_position();
    if (editor)
        editor->UpdateMarkers(saved);
    // Cleared before showBreakpointMark is called, because that function refuses to mark the
    // execution point's own position while this flag is set.
    g_execution_point = false;
    const std::string file = current_source_file();
    // The list counts from 1 and the saved position from 0, hence the +1 here and none in the mark
    // call.
    if (findBreakpointAtPosition(uint16_t(position_line(saved) + 1),
                                 uint16_t(position_column(saved) + 1), file))
        showBreakpointMark(int(position_line(saved)), int(position_column(saved)), true, file);
}

// Forwards the link's callbacks to this file's free functions; stdio and trace packets go straight
// to their buffers. Installed by install_debugger_core.
class RunControlEvents : public TcDebuggerEvents {
public:
    void onTargetStopped(uint16_t stop_reason) override { ::onTargetStopped(stop_reason); }
    void onStatusByte(uint8_t status) override { ::onStatusByte(status); }
    void onStackData(const uint8_t *data, uint16_t length) override { ::onStackData(data, length); }
    void onAsmData(const uint8_t *data, uint16_t length) override { ::onAsmData(data, length); }
    void onStdio(const uint8_t *data, uint16_t length) override
    {
        StdioWrite(reinterpret_cast<const char *>(data), length);
    }
    void onTracePacket(const uint8_t *data, uint16_t length) override
    {
        trace_buf().DecodeTracePacket(data, length);
    }
    void onSendChar() override { ::onSendChar(); }
};
RunControlEvents g_events;

} // namespace

// ---- commands ------------------------------------------------------------------------------------

int runProgram()
{
    trace_buf().ClearStopRequest();
    hideExecutionPoint();
    // Run state 2 holds until onTargetStopped sets 1.
    gMainWindowInterface->SetRunState(2);
    TcRunProgram();
    return 0;
}

int startStep(int mode, int over)
{
    trace_buf().ClearStopRequest();
    gMainWindowInterface->SetRunState(2);
    hideExecutionPoint();
    TcSingleStep(mode, over);
    return 0;
}

// Only asks the target to stop; the stop itself arrives later through onTargetStopped.
int stopProgram()
{
    TcStopProgram();
    if (tracing_enabled()) {
        // The trace no longer runs once the stop shows: the commands it enables are those of
        // a stopped program.
        TQBTraceBuf &trace = trace_buf();
        trace.ClearStateBits();
        trace.RequestStop();
        trace.TraceStopNotify();
    }
    return 0;
}

bool toggleBreakpoint(TEditorInterface *editor)
{
    return toggleBreakpointAtCaret(kSoftBreakpoint, editor);
}

bool toggleHardBreakpoint(TEditorInterface *editor)
{
    return toggleBreakpointAtCaret(kHardBreakpoint, editor);
}

bool toggleBreakpointAtCaret(int kind, TEditorInterface *editor)
{
    if (!editor)
        return false;
    const uint32_t caret = editor->GetCaretPosition();
    std::string file = editor->GetFileName();
    uint16_t line = uint16_t(position_line(caret) + 1);
    uint16_t column = uint16_t(position_column(caret) + 1);
    const uint32_t address = lookupAddressBySource(file, line, column);
    if (addr_offset(address) == 0)
        return true;
    return toggleBreakpointAt(address, kind, line, column, file);
}

int disassembleAtCursor(TEditorInterface *editor)
{
    if (!editor)
        return 1;
    const uint32_t caret = editor->GetCaretPosition();
    const uint32_t address =
        lookupAddressBySource(editor->GetFileName(), uint16_t(position_line(caret) + 1),
                              uint16_t(position_column(caret) + 1));
    if (addr_offset(address) == 0)
        return 1;
    if (TAssemblyInterface *view = gMainWindowInterface->GetAssemblyInterface(true))
        fillDisassemblyView(address, 3, *view, gTargetRegisters.PC);
    return 1;
}

int disassembleAtAddress(uint32_t address)
{
    if (TAssemblyInterface *view = gMainWindowInterface->GetAssemblyInterface(true))
        fillDisassemblyView(address, 3, *view, gTargetRegisters.PC);
    return 1;
}

int fillMemoryDump(uint32_t address, int block_count, std::ostream *file, bool change_marking)
{
    if (file) {
        // A dump to a file starts on a 16-byte boundary (0x1237 becomes 0x1230); the view gets the
        // address unchanged.
        const uint32_t start = address & ~uint32_t(0xF);
        fillMemoryDumpView(start, nullptr, block_count, file, false);
        return 1;
    }
    if (TDumpInterface *view = gMainWindowInterface->GetDumpInterface())
        fillMemoryDumpView(address, view, block_count, nullptr, change_marking);
    return 1;
}

int toggleInterruptPriority(uint8_t value)
{
    // Low two bits set: both are cleared (0x05 shows 0x04). Neither set: both are set (0x04 shows
    // 0x07). Only the display changes; nothing is sent to the target.
    const uint8_t shown = (value & 0x03) ? uint8_t(value & ~0x03) : uint8_t(value | 0x03);
    gMainWindowInterface->ShowIP(shown);
    return 0;
}

// ---- enabled options -----------------------------------------------------------------------------

void readEnabledOptions()
{
    // Filled locally and copied only after the request returns, so a throwing request leaves the
    // previous options in place.
    EnabledOptions o;
    TcGetEnabledOptions(o.options, o.max_watches, o.max_breakpoints);
    g_options = o;
}

bool areBreakpointsEnabled() { return (g_options.options & 0x01) != 0; }
bool canStepInstructions() { return (g_options.options & 0x02) != 0; }
bool areWatchesEnabled() { return (g_options.options & 0x04) != 0; }
// The debug kernel's tables hold as many as its BIOS was compiled for; the debugger options
// say how many the user wants, and a BIOS compiled under other options never raises that.
namespace {
uint8_t smaller_limit(uint8_t on_target, int32_t wanted)
{
    // The preference is clamped to 0..255 before the minimum. With 10 on the target, a wish of 300
    // gives 10 and a wish of -1 gives 0.
    return uint8_t(std::min<int32_t>(on_target, std::clamp<int32_t>(wanted, 0, 255)));
}
}  // namespace
uint8_t getMaxWatches()
{
    return smaller_limit(g_options.max_watches, IdePreferences().max_watches);
}
uint8_t getMaxBreakpoints()
{
    return smaller_limit(g_options.max_breakpoints, IdePreferences().max_breakpoints);
}

// Resets the count and the target's table but leaves the list and the editors' marks. Does nothing
// when the kernel has breakpoints disabled.
void clearTargetBreakpoints()
{
    if (!areBreakpointsEnabled())
        return;
    resetBreakpointCount();
    TcRemoveAllBreakpoints();
}

void refreshWatchWindow()
{
    if (gMainWindowInterface->GetWatchInterface(false) && areWatchesEnabled())
        gMainWindowInterface->RefreshWatches(int(gTargetRegisters.PC));
}

// ---- stops -----------------------------------------------------------------------------------------

void onTargetStopped(uint16_t stop_reason)
{
    TQBTraceBuf &trace = trace_buf();
    // The trace is told of the stop here unless its bit 1 is set.
    if (tracing_enabled() && !trace.StateBit1()) {
        trace.TraceStopNotify();
        trace.ClearStateBits();
    }
    // Runs first, so that the end-of-program check and the execution mark come before the views
    // are refilled for the new PC.
    refreshAfterStop(false);
    gMainWindowInterface->ShowIP(uint8_t(stop_reason));
    if (TAssemblyInterface *view = gMainWindowInterface->GetAssemblyInterface(false))
        fillDisassemblyView(gTargetRegisters.PC, 0, *view, gTargetRegisters.PC);
    gMainWindowInterface->SetRunState(1);
    refreshWatchWindow();
    gMainWindowInterface->RefreshDumpWindows();
    if (tracing_enabled() && gMainWindowInterface->GetWatchInterface(false) && gStepPending) {
        TcClearTraceFlags();
        TcSetTraceFlag(2, true);
    }
    gStepPending = false;
}

void refreshAfterStop(bool skip_register_check)
{
    // With `skip_register_check` set, both the end check and the register view are skipped, and
    // only the execution point and trace state are refreshed.
    if (!skip_register_check) {
        // While a start is in progress the start itself checks for the end, once.
        if (!programStarting())
            checkProgramExit(gTargetRegisters);
        if (TRegisterInterface *view = gMainWindowInterface->GetRegisterInterface(false))
            formatRegisterLines(*view, gTargetRegisters);
    }
    if (!tracing_enabled()) {
        showExecutionPoint();
        return;
    }
    TQBTraceBuf &trace = trace_buf();
    // While tracing, a target that is not stopped with trace bit 0 set leaves everything as it is.
    if (!gMainWindowInterface->IsStopped() && trace.StateBit0())
        return;
    showExecutionPoint();
    trace.RefreshRegisterView();
    std::vector<uint8_t> &saved = trace.SavedStackData();
    if (!saved.empty()) {
        // onStackData writes into this same saved buffer, so it is given a copy rather than the
        // buffer's own storage.
        const std::vector<uint8_t> copy = saved;
        onStackData(copy.data(), uint16_t(copy.size()));
    }
}

void showExecutionPoint()
{
    uint32_t line = 0;
    uint16_t column = 0;
    std::string file;
    // Line or column 0 would underflow the conversion to 0-based below, so it is treated as no
    // position.
    if (!lookupBreakpointByAddress(gTargetRegisters.PC, line, column, file, gLineTable) ||
        line == 0 || column == 0)
        return;
    if (is_protected_source(file)) {
        ShowAppMessageBox(GetResString(kMsgFileEncrypted), file, kMbOk | kMbIconWarning);
        return;
    }
    if (!gMainWindowInterface->GetEditorInterface(file, gStartAfterLoad ? 0 : 1))
        return;
    const uint32_t position = pack_position(line - 1u, column - 1u);

    // The old mark is taken off the file still recorded as current, which is why this comes before
    // SetCurrentSourceFile.
    if (g_execution_point)
        remove_execution_mark(GetEditorInterfaceForFile(current_source_file()));
    g_execution_point = true;
    saved_position() = position;
    gMainWindowInterface->SetCurrentSourceFile(QBString(file));

    // The marks go on the frame's window interface, not on the frame itself.
    TEditorInterface *frame = GetEditorInterfaceForFile(file);
    TEditorInterface *editor = frame ? frame->GetWindowInterface() : nullptr;
    if (!editor)
        return;
    editor->UpdateMarkers(position);
    editor->SetLineMark(position, kExecutionPointMark);
    // Whatever came to the front while the program ran (its console at the first output, a
    // window the user clicked), the user reads on where it stopped, and the editor's keys work.
    editor->BringToTop();
}

void hideExecutionPoint()
{
    TEditorInterface *editor = GetEditorInterfaceForFile(current_source_file());
    if (!editor || !g_execution_point)
        return;
    remove_execution_mark(editor);
}

void showBreakpointMark(int line, int column, bool on, const std::string &file)
{
    // Keeps a breakpoint mark from replacing the execution mark at the same position in the
    // current file.
    if (g_execution_point && saved_position() == pack_position(uint32_t(line), uint32_t(column)) &&
        gMainWindowInterface->GetCurrentSourceFile() == QBString(file))
        return;
    TEditorInterface *editor = gMainWindowInterface->GetEditorInterface(file, 1);
    if (!editor)
        return;
    const uint32_t position = pack_position(uint32_t(line), uint32_t(column));
    if (on)
        editor->SetLineMark(position, kBreakpointMark);
    else
        editor->UpdateMarkers(position);
}

bool executionPointShown() { return g_execution_point; }

void onStackData(const uint8_t *data, uint16_t length)
{
    if (tracing_enabled()) {
        std::vector<uint8_t> &saved = trace_buf().SavedStackData();
        // Length 0 keeps the previous stack copy. A new length reallocates it filled with zeros
        // before the copy.
        if (length != 0 && length != saved.size())
            saved.assign(length, 0);
        if (data && length != 0)
            std::memcpy(saved.data(), data, length);
    }
    TStackInterface *view = gMainWindowInterface->GetStackInterface(false);
    // The view is skipped while tracing with trace bit 0 set; the saved copy is shown later by
    // refreshAfterStop.
    if (view && data && (!tracing_enabled() || !trace_buf().StateBit0()))
        fillStackFromData(*view, gTargetRegisters, data, int16_t(length));
}

// ---- the other messages ------------------------------------------------------------------------

void onAsmData(const uint8_t *data, uint16_t length)
{
    // Longer data is truncated to kAsmDataLimit, and the length records what was kept.
    g_asm_length = uint16_t(std::min<std::size_t>(length, kAsmDataLimit));
    if (data)
        std::memcpy(g_asm_data, data, g_asm_length);
}

uint16_t asmDataLength() { return g_asm_length; }

// Bit 7 of the status byte sets the tracing preference; any other bits are ignored.
void onStatusByte(uint8_t status) { IdePreferences().tracing = (status & 0x80) != 0; }

void onSendChar()
{
    // The guard clears the flag even when StdioReadChar throws. A character is sent only when the
    // read returns nonzero.
    struct Waiting {
        Waiting() { g_waiting_for_stdio = true; }
        ~Waiting() { g_waiting_for_stdio = false; }
    } waiting;
    char c = 0;
    if (StdioReadChar(c) != 0)
        TcSendStdioChar(c);
}

bool isWaitingForStdioChar() { return g_waiting_for_stdio; }

// Must run before the link delivers events, or these handlers are never called.
void install_debugger_core() { TcSetDebuggerEvents(&g_events); }

void reset_run_control()
{
    g_options = {};
    gStepPending = false;
    gStartAfterLoad = false;
    g_waiting_for_stdio = false;
    g_execution_point = false;
    // The byte buffer keeps its contents; a zero length makes them unreachable through
    // asmDataLength.
    g_asm_length = 0;
}
