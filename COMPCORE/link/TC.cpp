// TC: the target-communication operations and the handlers of the target's own messages (see
// TC.h).
//
// Register payload (REGDATA, WRITEREGDATA; 27 bytes, words little-endian):
//   0 SP | 2 XPC | 3 0 | 4 AF' BC' DE' HL' | 12 AF BC DE HL | 20 IX IY | 24 status | 25 PC
#include "TC.h"

#include "TcRequestScope.h"
#include "debugger/TcTrace.h"
#include "core/CC_MISC.h"
#include "core/CompileOutputs.h"
#include "core/guiInterface.h"
#include "core/guiExceptions.h"
#include "settings/guiKXPreferences.h"

#include <set>
#include <string>

// Filled by on_register_data from each 27-byte REGDATA payload. TcWriteRegisters takes the bytes 2
// and 25-26 of its payload from this set's PC.
TargetRegisterSet gTargetRegisters;

namespace {

// --- message ids ---
constexpr uint32_t kMsgNoWatches = 7600;
constexpr uint32_t kMsgNoInstructionStep = 7601;
constexpr uint32_t kMsgNoBreakpoints = 7602;
constexpr uint32_t kMsgTargetError = 7616;
// Used only for port-open and port-setup failures that carry a detail text; see TcThrowError.
constexpr uint32_t kMsgSerialPortUnusable = 7901; // "The serial port %s. Choose ..."
constexpr uint32_t kMsgSystemNak = 7620;
constexpr uint32_t kMsgLinkNak = 7621;
constexpr uint32_t kMsgLinkNoCallback = 7622;
constexpr uint32_t kMsgLinkBadPacket = 7623;
constexpr uint32_t kMsgLinkDropped = 7624;
constexpr uint32_t kMsgReadException = 7625;
constexpr uint32_t kMsgBoxCaption = 7626; // "error"
constexpr uint32_t kMsgCommunicationError = 7627;
// Thrown by BuiltInEvents::missing whenever a debugger event arrives that needs handling only an
// installed debugger can give.
constexpr uint32_t kMsgNoDebuggerCore = 7152;

// Status texts.
enum StatusText : uint32_t {
    // Each operation run through op shows one of these in the status bar while its request lasts.
    kReading = 7630,
    kWriting = 7631,
    kWritingPackets = 7632,
    kResetting = 7633,
    kPolling = 7634,
    kStarting = 7635,
    kStopping = 7636,
    kRunning = 7637,
    kReadingRegisters = 7638,
    kWritingRegisters = 7639,
    kStepping = 7640,
    kGettingOptions = 7641,
    kTogglingBreakpoint = 7642,
    kRemovingBreakpoints = 7643,
    kAddingWatch = 7644,
    kRunningWatches = 7645,
    kDeletingWatches = 7646,
    kSendingChar = 7647,
    kSendingCharCount = 7648,
    kSettingTraceFlags = 7649,
    kSettingSendFlags = 7650,
    kGettingTag = 7651,
    kSettingTag = 7652,
    kInitDiscovery = 7653,
    kDiscovering = 7654,
    kEndDiscovery = 7655,
    kReadingBoardInfo = 7656,
    kSendingFlashParameters = 7657,
    kSettingBaud = 7658,
    kSendingPilot = 7659,
    kOpening = 7662,
    kClosing = 7663,
};

// The result codes with a message of their own.
struct CodeMessage {
    int code;
    uint32_t id;
};
// TcThrowError scans every entry and keeps the last match; a code not listed here gets
// kMsgTargetError. For example, kLinkTimeout maps to 7605.
constexpr CodeMessage kCodeMessages[] = {
    {kLinkPortOpenFailed, 7603}, {kLinkPortSetupFailed, 7604}, {kLinkTimeout, 7605},
    {kLinkNoProcessor, 7606},    {kLinkColdLoaderFile, 7607},  {6000, 7608},
    {6001, 7609},                {6002, 7610},                 {6003, 7611},
    {6004, 7612},                {6005, 7613},                 {6006, 7614},
    {kLinkPilotFile, 7615},      {kLinkPilotTooLarge, 7617},
};

// Codes that are notes, not failures.
constexpr int kNoWatchSupport = 253;
// TcThrowError shows a box for these three codes and returns without throwing, so the operation
// that met one counts as finished.
constexpr int kNoInstructionStepSupport = 254;
constexpr int kNoBreakpointSupport = 255;

constexpr uint8_t kInitialSendFlags = 0x08; // SendRegisterData
constexpr size_t kRegisterPayload = 27;
// The result area holds 256 entries of 18 bytes each (4608 bytes). TcGetWatchResult hands out the
// first kWatchValue bytes of an entry.
constexpr size_t kWatchEntry = 18;
constexpr size_t kWatchEntries = 256;
constexpr size_t kWatchValue = 12;
// 8 bytes of fields before the ID block plus the 132-byte ID block give the 140-byte reply.
constexpr size_t kInfoProbeReply = 140;
constexpr size_t kIdBlockOffset = 8;
constexpr size_t kTextOffset = 4; // SYS 63: u16 (unused), u16 buffer size, the text

// --- state ---
bool g_open = false;
bool g_opening = false;
// Raised by start, stop and step before their requests. Lowered by the at-breakpoint and
// start-program handlers.
bool g_running = false;
bool g_starting = false;
// Guards TcRunWatches against re-entry. on_watch_data lowers it when it answers the waiting
// request.
bool g_watches_running = false;
// Set by on_stdio for each STDIO message; cleared only once TcAckStdio has sent the
// acknowledgement.
bool g_stdio_pending = false;
// Reset to kInitialSendFlags on every successful open; every change is sent whole by
// TcSetSendFlag.
uint8_t g_send_flags = 0;
uint8_t g_trace_flags = 0;
// Byte 24 of the last register block. It is handed to onTargetStopped and written back by
// TcWriteRegisters.
uint16_t g_stop_reason = 0;
std::array<uint8_t, kWatchEntry * kWatchEntries> g_watch_results{};
size_t g_watch_result_count = 0;  // entries the last WATCHDATA brought

void set_status(const std::string &text)
{
    // Does nothing when the main window has no host, so status updates are harmless without a
    // window.
    if (TMainWindowHost *host = gMainWindowInterface->Host())
        host->SetStatusText(text);
}

void show_box(const std::string &text)
{
    ShowAppMessageBox(text, GetResString(kMsgBoxCaption), kMbOk | kMbIconError);
}

// A trace that cannot be written (a folder, FIFO or device at its name, a link there that
// cannot give way) is said once per name, as the IDE's other side files are; the connection
// opens untraced all the same.
void report_refused_trace(const std::string &why)
{
    // The set lives for the whole run, so a name already warned about is never warned about again.
    static std::set<std::string> reported;
    const std::string name = TcTraceFilePath();
    // insert gives false for a name already in the set; that name gets no second box.
    if (!reported.insert(name).second)
        return;
    ShowAppMessageBox("Unable to write the communication trace \"" + name + "\"\n" + why +
                          "\nThe connection is not traced.",
                      GetResString(kMsgWarningCaption), kMbOk | kMbIconWarning);
}

// Low byte first: the bytes {0x34, 0x12} give 0x1234.
uint16_t le16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }

// One operation: its status text for its duration, the request, a failure's exception.
template <class F>
void op(uint32_t status, F request)
{
    // A failure skips the final clear. TcThrowError leaves the communication-error text up, or
    // clears the status for a user cancel. Exceptions other than xConnectionErr pass through with
    // this operation's text still shown.
    set_status(GetResString(status));
    try {
        request();
    } catch (const xConnectionErr &e) {
        // For the three note codes TcThrowError returns, so the status is cleared below as after a
        // success.
        TcThrowError(e.code(), e.detail());
    }
    set_status("");
}

// Sends a request whose payload is the single byte value.
void send_byte(uint8_t type, uint8_t subtype, uint8_t value)
{
    const uint8_t p[1] = {value};
    SendRequest(type, subtype, p);
}

// --- the built-in debugger events ----------------------------------------------------------------

class BuiltInEvents : public TcDebuggerEvents {
public:
    // These events need a debugger core and throw unless TcSetDebuggerEvents has installed one.
    void onTargetStopped(uint16_t) override { missing(); }
    // Bit 7 of the status byte turns the tracing preference on or off.
    void onStatusByte(uint8_t status) override { IdePreferences().tracing = (status & 0x80) != 0; }
    void onStackData(const uint8_t *, uint16_t) override { missing(); }
    void onAsmData(const uint8_t *, uint16_t) override { missing(); }
    void onStdio(const uint8_t *data, uint16_t length) override
    {
        StdioWrite(reinterpret_cast<const char *>(data), length);
    }
    void onTracePacket(const uint8_t *, uint16_t) override { missing(); }
    // A character is sent only when StdioReadChar reports that it gave one.
    void onSendChar() override
    {
        char c = 0;
        if (StdioReadChar(c) != 0)
            TcSendStdioChar(c);
    }

private:
    [[noreturn]] static void missing() { throw xErr(kMsgNoDebuggerCore, KX_HERE); }
};

BuiltInEvents g_builtin_events;
// Every target message handler goes through this pointer, so it must never be null;
// TcSetDebuggerEvents keeps it that way.
TcDebuggerEvents *g_events = &g_builtin_events;

// --- handlers of the target's messages ---------------------------------------------------------
// Each runs on the GUI thread while the reader waits; what it hands on may fail with an xErr,
// which is shown here: nothing escapes into the event loop.

using Handler = void (*)(const uint8_t *p, uint16_t n);

// Wraps a handler as a message callback. An xErr is shown here and the result is always 0. The
// third argument is not used.
template <Handler H>
uint32_t handle(const uint8_t *p, uint16_t n, uintptr_t)
{
    try {
        H(p, n);
    } catch (xErr &e) {
        e.ShowError();
    }
    return 0;
}

void on_system_nak(const uint8_t *p, uint16_t n)
{
    // Bytes beyond the payload read as 0. With n = 1, the second and third values shown are 0.
    auto byte = [&](uint16_t i) -> unsigned { return i < n ? p[i] : 0; };
    show_box(GetResString(kMsgSystemNak, byte(0), byte(1), byte(2)));
}

// The text ends at its zero, at the end of its buffer, or at the end of the payload, whichever
// comes first.
void on_text(const uint8_t *p, uint16_t n)
{
    // The request in progress is cancelled before anything else, even when the payload is too
    // short to hold a text.
    TcCancelRequest();
    if (n < kTextOffset)
        return;
    const size_t size = le16(p + 2);
    // Example: n = 10 and buffer size 20 give end = min(10, 24) = 10. If p[6] is 0, the text is
    // the 2 bytes at 4 and 5.
    const size_t end = std::min<size_t>(n, kTextOffset + size);
    size_t at = kTextOffset;
    while (at < end && p[at] != 0)
        ++at;
    show_box(std::string(reinterpret_cast<const char *>(p + kTextOffset), at - kTextOffset));
}

void on_at_breakpoint(const uint8_t *, uint16_t)
{
    // The reply is given before the debugger hears of the stop, so the waiting reader is answered
    // even if onTargetStopped throws. That exception is then shown by handle.
    g_running = false;
    TConnection::ReplyMessage();
    g_events->onTargetStopped(g_stop_reason);
}

void on_start_program(const uint8_t *, uint16_t)
{
    // Also ends the start begun by TcStartProgram, which raised g_starting before sending.
    g_running = false;
    g_starting = false;
    TConnection::ReplyMessage();
    g_events->onTargetStopped(g_stop_reason);
}

// A status byte, or the 27-byte register block; any other length is a bad packet.
void on_register_data(const uint8_t *p, uint16_t n)
{
    // A one-byte REGDATA is a status byte only. The register set is left as it was.
    if (n == 1) {
        g_events->onStatusByte(p[0]);
        return;
    }
    if (n != kRegisterPayload) {
        // Recorded for TcGetLinkError, not thrown. The registers keep their previous values.
        TcRecordLinkError(kLinkErrorBadPacket, kLinkDbg, kDbgRegData);
        return;
    }
    TargetRegisterSet &r = gTargetRegisters;
    r.SP = le16(p);
    r.AF2 = le16(p + 4);
    r.BC2 = le16(p + 6);
    r.DE2 = le16(p + 8);
    r.HL2 = le16(p + 10);
    r.AF = le16(p + 12);
    r.BC = le16(p + 14);
    r.DE = le16(p + 16);
    r.HL = le16(p + 18);
    r.IX = le16(p + 20);
    r.IY = le16(p + 22);
    // PC is 24 bits: byte 2 above a 16-bit word at 25. For example, 0x0E with bytes 0x00 0xE0
    // gives 0x0EE000.
    r.PC = uint32_t(p[2]) << 16 | le16(p + 25);
    g_stop_reason = p[24];
}

// Whole entries only, as many as the result area holds.
void on_watch_data(const uint8_t *p, uint16_t n)
{
    // Whole entries only. A 40-byte payload keeps 36 bytes, that is 2 entries. A payload over 4608
    // bytes keeps 256 entries. Bytes past the copied ones keep earlier results.
    const size_t bytes = std::min<size_t>(n, g_watch_results.size()) / kWatchEntry * kWatchEntry;
    std::copy(p, p + bytes, g_watch_results.begin());
    g_watch_result_count = bytes / kWatchEntry;
    // The waiting TcRunWatches request is answered only when watches are running and no program
    // start is under way. The flag drops before the reply so a new run can begin.
    if (!g_starting && g_watches_running) {
        g_watches_running = false;
        TConnection::ReplyMessage();
    }
}

// These three pass the message straight to the installed debugger events.
void on_send_char(const uint8_t *, uint16_t) { g_events->onSendChar(); }
void on_asm_data(const uint8_t *p, uint16_t n) { g_events->onAsmData(p, n); }
void on_stack_data(const uint8_t *p, uint16_t n) { g_events->onStackData(p, n); }

void on_stdio(const uint8_t *p, uint16_t n)
{
    g_events->onStdio(p, n);
    // Not acknowledged here. TcAckStdio sends the acknowledgement later, when no request is in
    // progress.
    g_stdio_pending = true;
}

void on_trace(const uint8_t *p, uint16_t n)
{
    g_events->onTracePacket(p, n);
    // During a request no acknowledgement is sent for this trace packet. ReplyMessage still
    // follows in either case.
    if (!IsRequestInProgress())
        TcSendFrame(kLinkDbg, kDbgStdio | kLinkAck, nullptr, 0);
    TConnection::ReplyMessage();
}

void on_loader_dropped(const uint8_t *, uint16_t)
{
    // Only recorded; TcGetLinkError returns it later.
    TcRecordLinkError(kLinkErrorDropped, kLinkDbg, kDbgLoaderDropped);
}

// The message table's registrations: a callback, or none; whether requests wait; whether the
// answer is kept as the request's reply.
struct Registration {
    uint8_t type;
    uint8_t subtype;
    // A function returning the callback, so the table can stay constexpr. Null means no handler.
    MessageCallback (*callback)();
    // In this table, every entry with a callback has keep_reply false, and every entry without one
    // has it true.
    bool waits;
    bool keep_reply;
};

template <Handler H>
MessageCallback cb()
{
    // Each handler gets its own instance of handle, so an xErr it throws is shown and never leaves
    // the callback.
    return handle<H>;
}
constexpr MessageCallback (*kNone)() = nullptr;

constexpr Registration kRegistrations[] = {
    {kLinkSys, kSysNak, cb<on_system_nak>, true, false},
    {kLinkSys, kSysNoop, kNone, true, true},
    {kLinkSys, kSysRead, kNone, true, true},
    {kLinkSys, kSysWrite, kNone, true, true},
    {kLinkSys, kSysInfoProbe, kNone, true, true},
    {kLinkSys, kSysStartBios, kNone, false, true},
    {kLinkSys, kSysSetBaudRate, kNone, true, true},
    {kLinkSys, kSysEraseFlash, kNone, true, true},
    {kLinkSys, kSysFlashData, kNone, true, true},
    {kLinkSys, kSysText, cb<on_text>, true, false},
    {kLinkDbg, kDbgSingleStep, kNone, true, true},
    {kLinkDbg, kDbgToggleBp, kNone, true, true},
    {kLinkDbg, kDbgClearBps, kNone, true, true},
    {kLinkDbg, kDbgAtBp, cb<on_at_breakpoint>, false, false},
    {kLinkDbg, kDbgStartProgram, cb<on_start_program>, true, false},
    {kLinkDbg, kDbgRunProgram, kNone, true, true},
    {kLinkDbg, kDbgStopProgram, kNone, true, true},
    {kLinkDbg, kDbgAddWatch, kNone, true, true},
    {kLinkDbg, kDbgDeleteWatch, kNone, true, true},
    {kLinkDbg, kDbgDeleteAllWatches, kNone, true, true},
    {kLinkDbg, kDbgExecWatch, kNone, true, true},
    {kLinkDbg, kDbgExecAllWatches, kNone, true, true},
    {kLinkDbg, kDbgSendChar, cb<on_send_char>, false, false},
    {kLinkDbg, kDbgReset, kNone, true, true},
    {kLinkDbg, kDbgSetSendFlags, kNone, true, true},
    {kLinkDbg, kDbgRegData, cb<on_register_data>, true, false},
    {kLinkDbg, kDbgWatchData, cb<on_watch_data>, false, false},
    {kLinkDbg, kDbgAsmData, cb<on_asm_data>, false, false},
    {kLinkDbg, kDbgStackData, cb<on_stack_data>, false, false},
    {kLinkDbg, kDbgStdio, cb<on_stdio>, false, false},
    {kLinkDbg, kDbgWriteRegData, kNone, true, true},
    {kLinkDbg, kDbgCharReady, kNone, true, true},
    {kLinkDbg, kDbgNoop, kNone, true, true},
    {kLinkDbg, kDbgEnabledOptions, kNone, true, true},
    {kLinkDbg, kDbgSetDebugTag, kNone, true, true},
    {kLinkDbg, kDbgGetDebugTag, kNone, true, true},
    {kLinkDbg, kDbgTrace, cb<on_trace>, false, false},
    {kLinkDbg, kDbgSetTraceFlags, kNone, true, true},
    {kLinkDbg, kDbgSetTargetBaud, kNone, true, true},
    {kLinkDbg, kDbgPilotHeader, kNone, true, true},
    {kLinkDbg, kDbgResetWithMode, kNone, true, true},
    {kLinkDbg, kDbgLoaderDropped, cb<on_loader_dropped>, false, false},
    {kLinkDbg, 58, kNone, true, true},
    {kLinkDbg, 59, kNone, true, true},
    {kLinkDbg, kDbgPilotImage, kNone, true, true},
    {kLinkDbg, kDbgColdLoader, kNone, false, true},
    {kLinkDbg, kDbgChallengeResponse, kNone, false, true},
};

// Every message of the link on `c`, with this unit's handlers.
void register_handlers(TConnection &c)
{
    // A null callback is registered as an empty MessageCallback. The user value is always 0.
    for (const Registration &r : kRegistrations)
        c.RegisterHandler(r.type, r.subtype, r.callback ? r.callback() : MessageCallback{}, 0,
                          r.waits, r.keep_reply);
    // A traced run sends an entry per statement, as fast as the program runs.
    c.SetStreaming(kLinkDbg, kDbgTrace, true);
    // So does the output of a program that prints without pause: the answer to Stop behind it
    // must not wait until the console has drawn every line before it.
    c.SetStreaming(kLinkDbg, kDbgStdio, true);
}

void set_mask_bit(uint8_t &mask, int bit, bool on)
{
    // A bit outside 0..7 leaves the mask unchanged, though the caller still sends the mask. For
    // example, mask 0x08 with bit 0 on gives 0x09, and bit 3 off gives 0x00.
    if (bit < 0 || bit > 7)
        return;
    if (on)
        mask = uint8_t(mask | 1u << bit);
    else
        mask = uint8_t(mask & ~(1u << bit));
}

} // namespace

// Passing null restores the built-in events.
void TcSetDebuggerEvents(TcDebuggerEvents *events) { g_events = events ? events : &g_builtin_events; }

// --- errors --------------------------------------------------------------------------------------

void TcThrowError(int code, const std::string &detail)
{
    // The note codes and user cancel are settled first. Every other code ends in an xTCErr.
    switch (code) {
    case kNoWatchSupport:
        show_box(GetResString(kMsgNoWatches));
        return;
    case kNoInstructionStepSupport:
        show_box(GetResString(kMsgNoInstructionStep));
        return;
    case kNoBreakpointSupport:
        show_box(GetResString(kMsgNoBreakpoints));
        return;
    case kLinkUserCancel:
        set_status("");
        // The status is cleared because op's failure path skips its own clear.
        throw xUserCancel(KX_HERE);
    default:
        break;
    }
    uint32_t id = kMsgTargetError;
    for (const CodeMessage &m : kCodeMessages)
        if (m.code == code)
            id = m.id;
    set_status(GetResString(kMsgCommunicationError));
    // A port failure with a detail is thrown with the detail text and without SetLinkLost.
    if (!detail.empty() && (code == kLinkPortOpenFailed || code == kLinkPortSetupFailed))
        throw xTCErr(kMsgSerialPortUnusable, detail, KX_HERE);
    xTCErr error(id, KX_HERE);
    // Only kLinkRefused leaves the link counted as alive. Every other code marks it lost.
    if (code != kLinkRefused)
        error.SetLinkLost();
    throw error;
}

void TcShowLinkError(uint8_t kind, uint8_t type, uint8_t subtype)
{
    // Kinds not listed show nothing.
    switch (kind) {
    case kLinkErrorNak:
        show_box(GetResString(kMsgLinkNak, unsigned(type), unsigned(subtype)));
        return;
    case kLinkErrorNoHandler:
        show_box(GetResString(kMsgLinkNoCallback, unsigned(type), unsigned(subtype)));
        return;
    case kLinkErrorBadPacket:
        show_box(GetResString(kMsgLinkBadPacket, unsigned(type), unsigned(subtype)));
        return;
    case kLinkErrorDropped:
        show_box(GetResString(kMsgLinkDropped));
        return;
    default:
        return;
    }
}

LinkErrorRecord TcGetLinkError()
{
    // Without a connection it returns an empty record.
    TConnection *c = CurrentConnection();
    return c ? c->TakeLinkError() : LinkErrorRecord{};
}

void TcRecordLinkError(uint8_t kind, uint8_t type, uint8_t subtype)
{
    // With no connection the error is dropped.
    if (TConnection *c = CurrentConnection())
        c->RecordLinkError(kind, type, subtype);
}

// --- opening and closing -------------------------------------------------------------------------

void TcOpenConnection(const TCOptionsType &settings, ReaderMode mode,
                      TcPassPhraseCallback pass_phrase)
{
    // Whatever the target sends from the first frame on has its handler.
    SetLinkHandlers(register_handlers);
    // SetLinkHandlers is called before this, so every frame from the first has a handler.
    set_status(GetResString(kOpening));
    g_opening = true;
    // Cleared before the open, so a loss from an earlier connection does not carry over.
    forget_link_loss();
    // The trace opens first, so that the open itself is traced.
    if (IdePreferences().tc_logging) {
        std::string why;
        // A refused trace does not stop the open; it is reported once per name and the link opens
        // untraced.
        if (TcOpenTraceFile(&why))
            SetLinkTraceCallbacks(TcTraceWriters());
        else
            report_refused_trace(why);
    }
    try {
        OpenLink(settings, mode, std::move(pass_phrase));
    } catch (const xConnectionErr &e) {
        // g_open is not touched on failure, so it keeps its earlier value.
        g_opening = false;
        TcThrowError(e.code(), e.detail());
    }
    g_opening = false;
    // Every successful open starts clean: default send flags, empty watch results, nothing
    // running.
    g_send_flags = kInitialSendFlags;
    g_watch_results.fill(0);
    g_watch_result_count = 0;
    g_open = true;
    g_running = g_starting = g_watches_running = false;
    set_status("");
}

void TcCloseConnection()
{
    set_status(GetResString(kClosing));
    // A close refused during a request cancels that request instead. The connection stays open and
    // so does the trace file.
    if (CloseLink() == kLinkCloseInRequest) {
        TcCancelRequest();
        set_status("");
        return;
    }
    g_open = false;
    TcCloseTraceFile();
    set_status("");
}

void TcRegisterHandlers()
{
    // Without a current connection nothing is registered.
    if (TConnection *c = CurrentConnection())
        register_handlers(*c);
}

void TcRegisterTraceCallbacks()
{
    // Only the read-exception box is set unconditionally. The trace writers are added only while
    // logging is enabled.
    SetLinkReadExceptionHandler([] { show_box(GetResString(kMsgReadException)); });
    if (IdePreferences().tc_logging)
        SetLinkTraceCallbacks(TcTraceWriters());
}

// These accessors return this unit's state as the handlers and operations last left it.
bool TcIsConnectionOpen() { return g_open; }
void TcCancelRequest() { RequestCancel(); }

bool TcProgramRunning() { return g_running; }
bool TcProgramStarting() { return g_starting; }
bool TcWatchesRunning() { return g_watches_running; }
bool TcStdioPending() { return g_stdio_pending; }
uint16_t TcStopReason() { return g_stop_reason; }
uint8_t TcSendFlags() { return g_send_flags; }
uint8_t TcTraceFlags() { return g_trace_flags; }

// --- memory --------------------------------------------------------------------------------------

void TcReadPhysicalMemory(uint32_t physical, uint32_t length, uint8_t *buffer)
{
    op(kReading, [&] { ReadPhysicalMemory(physical, length, buffer); });
}

void TcReadMemory(uint32_t address_word, uint32_t length, uint8_t *buffer)
{
    op(kReading, [&] {
        // Bits 16-23 of address_word go as the first argument and the low 16 bits as the second;
        // higher bits are dropped. For example, 0x0EE000 gives 0x0E and 0xE000.
        ReadLogicalMemory(uint8_t(address_word >> 16), uint16_t(address_word), length, buffer);
    });
}

void TcWritePhysicalMemory(uint32_t physical, uint32_t length, const uint8_t *data)
{
    op(kWriting, [&] { WritePhysicalMemory(physical, length, data); });
}

void TcWriteMemory(uint32_t address_word, uint32_t length, const uint8_t *data)
{
    op(kWriting, [&] {
        WriteLogicalMemory(uint8_t(address_word >> 16), uint16_t(address_word), length, data);
    });
}

void TcDownloadFile(const std::string &file, const std::string &extension, uint32_t start,
                    uint32_t address_offset, uint32_t length, const DownloadFilter &filter,
                    uint16_t argument, uint32_t file_offset)
{
    // Named by the rule the compile names its outputs by (absolute, the extension replaced):
    // during a compile the image is still under its scratch name, registered under that name.
    std::string image = file;
    // The extension is replaced before lookup, so "prog.c" with extension "bin" becomes the image
    // name the compile registered.
    make_path(image, "", extension, kPathReplaceExt);
    const std::string to_read = compile_output_to_read(image);
    op(kWritingPackets, [&] {
        // set_status is passed on, so status texts may change during the send. op clears the
        // status when the send is done.
        SendFilePackets(to_read, start, address_offset, length, filter, argument,
                        file_offset, set_status);
    });
}

// --- program control -----------------------------------------------------------------------------

void TcResetTarget()
{
    op(kResetting, [] { ResetTarget(); });
}

void TcResetTargetWithMode()
{
    op(kResetting, [] { send_byte(kLinkDbg, kDbgResetWithMode, 4); });
}

void TcSendSysPoll()
{
    op(kPolling, [] { SendRequest(kLinkSys, kSysNoop); });
}

void TcSendDbgPoll()
{
    // Unlike the SYS poll, a DBG poll is skipped entirely while any request is in progress.
    if (IsRequestInProgress())
        return;
    op(kPolling, [] { SendRequest(kLinkDbg, kDbgNoop); });
}

// The flags rise before the request: the target's answer, which lowers them, may come inside it.
void TcStartProgram()
{
    g_running = g_starting = true;
    op(kStarting, [] { SendRequest(kLinkDbg, kDbgStartProgram); });
}

void TcStopProgram()
{
    // Marks the program as running until the target's stop message lowers the flag.
    g_running = true;
    op(kStopping, [] { SendRequest(kLinkDbg, kDbgStopProgram); });
}

// Changes no flags. The running state is left to the target's messages.
void TcRunProgram()
{
    op(kRunning, [] { SendRequest(kLinkDbg, kDbgRunProgram); });
}

void TcSingleStep(int bit_a, int bit_b)
{
    g_running = true;
    op(kStepping, [&] {
        // Both bits are taken modulo 8, and equal bits merge. For example, bit_a = 1 and bit_b = 9
        // both give bit 1, so the byte is 0x02.
        send_byte(kLinkDbg, kDbgSingleStep, uint8_t((1u << (bit_a & 7)) | (1u << (bit_b & 7))));
    });
}

void TcReadRegisters()
{
    op(kReadingRegisters, [] { SendRequest(kLinkDbg, kDbgRegData); });
}

void TcWriteRegisters(const TargetRegisterSet &r)
{
    // Laid out as in the file's header. Byte 3 stays 0, and the ten words fill bytes 4 to 23 in
    // header order.
    std::array<uint8_t, kRegisterPayload> p{};
    tcreq::put16(&p[0], r.SP);
    p[2] = uint8_t(gTargetRegisters.PC >> 16);
    const uint16_t words[] = {r.AF2, r.BC2, r.DE2, r.HL2, r.AF, r.BC, r.DE, r.HL, r.IX, r.IY};
    for (size_t i = 0; i < std::size(words); ++i)
        tcreq::put16(&p[4 + 2 * i], words[i]);
    p[24] = uint8_t(g_stop_reason);
    tcreq::put16(&p[25], uint16_t(gTargetRegisters.PC));
    op(kWritingRegisters, [&] { SendRequest(kLinkDbg, kDbgWriteRegData, p); });
}

void TcGetEnabledOptions(uint8_t &options, uint8_t &max_watches, uint8_t &max_breakpoints)
{
    op(kGettingOptions, [&] {
        std::array<uint8_t, 3> reply{};
        // A reply under 3 bytes becomes kLinkShortReply, reported through op. The out parameters
        // then keep their values.
        if (SendRequestForReply(kLinkDbg, kDbgEnabledOptions, reply, reply.size()) < reply.size())
            throw xConnectionErr(kLinkShortReply);
        options = reply[0];
        max_watches = reply[1];
        max_breakpoints = reply[2];
    });
}

void TcToggleBreakpoint(uint32_t address_word, uint8_t flags, uint16_t value)
{
    // Payload: a 32-bit address, then flags at byte 4 and a 16-bit value at 5-6.
    std::array<uint8_t, 7> p{};
    tcreq::put32(&p[0], address_word);
    p[4] = flags;
    tcreq::put16(&p[5], value);
    op(kTogglingBreakpoint, [&] { SendRequest(kLinkDbg, kDbgToggleBp, p); });
}

void TcRemoveAllBreakpoints()
{
    op(kRemovingBreakpoints, [] { SendRequest(kLinkDbg, kDbgClearBps); });
}

// --- watches -------------------------------------------------------------------------------------

void TcAddWatch(uint8_t xpc, uint16_t offset, uint8_t size)
{
    std::array<uint8_t, 5> p{};
    // For example, xpc 0x0E and offset 0xE000 go as 0x000EE000.
    tcreq::put32(&p[0], uint32_t(xpc) << 16 | offset);
    p[4] = size;
    op(kAddingWatch, [&] { SendRequest(kLinkDbg, kDbgAddWatch, p); });
}

void TcGetWatchResult(int index, uint8_t out[12])
{
    // Out-of-range indexes leave out untouched. The bound is the whole area, not
    // g_watch_result_count, so entries beyond the last WATCHDATA give what the area holds (zeros
    // after an open).
    if (index < 0 || size_t(index) >= kWatchEntries)
        return;
    const auto from = g_watch_results.begin() + long(size_t(index) * kWatchEntry);
    std::copy(from, from + long(kWatchValue), out);
}

bool TcGetWatchEntry(int index, uint8_t out[kWatchEntrySize])
{
    // Only entries that the last WATCHDATA brought are given. Any other index returns false and
    // leaves out untouched.
    if (index < 0 || size_t(index) >= g_watch_result_count)
        return false;
    const auto from = g_watch_results.begin() + long(size_t(index) * kWatchEntry);
    std::copy(from, from + long(kWatchEntry), out);
    return true;
}

void TcRunWatches()
{
    // A second call while a run is waiting does nothing.
    if (g_watches_running)
        return;
    g_watches_running = true;
    try {
        op(kRunningWatches, [] { RunWatches(); });
    } catch (...) {
        // A failed run lowers the flag again so the next call can retry; the exception goes on.
        g_watches_running = false;
        throw;
    }
}

void TcDeleteAllWatches()
{
    // The count is reset only after the delete succeeds; on a failure it is kept.
    op(kDeletingWatches, [] { SendRequest(kLinkDbg, kDbgDeleteAllWatches); });
    // The results of the watches gone belong to none of the watches added from now on.
    g_watch_result_count = 0;
}

// --- stdio ---------------------------------------------------------------------------------------

void TcSendStdioChar(char c)
{
    op(kSendingChar, [&] { send_byte(kLinkDbg, kDbgSendChar, uint8_t(c)); });
}

void TcSendStdioCharCount(uint8_t count)
{
    // Sends a one-byte count with the CharReady message.
    op(kSendingCharCount, [&] { send_byte(kLinkDbg, kDbgCharReady, count); });
}

void TcAckStdio()
{
    // At most one acknowledgement per pending output, and none while a request is in progress. The
    // flag stays set until one goes out.
    if (!g_stdio_pending || IsRequestInProgress())
        return;
    TcSendFrame(kLinkDbg, kDbgStdio | kLinkAck, nullptr, 0);
    g_stdio_pending = false;
}

// --- flags and tag -------------------------------------------------------------------------------

void TcClearTraceFlags() { g_trace_flags = 0; }

void TcSetTraceFlag(int bit, bool on)
{
    // The whole mask is sent each time, not just the changed bit.
    set_mask_bit(g_trace_flags, bit, on);
    op(kSettingTraceFlags, [] { send_byte(kLinkDbg, kDbgSetTraceFlags, g_trace_flags); });
}

void TcSetSendFlag(int bit, bool on)
{
    set_mask_bit(g_send_flags, bit, on);
    op(kSettingSendFlags, [] { send_byte(kLinkDbg, kDbgSetSendFlags, g_send_flags); });
}

void TcGetDebugTag(uint16_t &tag)
{
    // This uses its own try instead of op, so a failure shows nothing and the status is still
    // cleared.
    set_status(GetResString(kGettingTag));
    try {
        std::array<uint8_t, 2> reply{};
        // A reply under 2 bytes also leaves tag unchanged.
        if (SendRequestForReply(kLinkDbg, kDbgGetDebugTag, reply, reply.size()) >= reply.size())
            tag = le16(reply.data());
    } catch (const xConnectionErr &) {
        // Not reported: a tag that cannot be read stays as it was, which tells the caller the
        // target may not hold the BIOS it loaded.
    }
    set_status("");
}

void TcSetDebugTag(uint16_t tag)
{
    uint8_t p[2];
    tcreq::put16(p, tag);
    op(kSettingTag, [&] { SendRequest(kLinkDbg, kDbgSetDebugTag, p); });
}

// --- transport values ----------------------------------------------------------------------------

void TcSetRetryCount(uint32_t count)
{
    // With no connection a set is ignored and the matching get returns 0.
    if (TConnection *c = CurrentConnection())
        c->SetRetryCount(count);
}

uint32_t TcGetRetryCount()
{
    TConnection *c = CurrentConnection();
    return c ? c->GetRetryCount() : 0;
}

void TcSetResponseTimeout(uint32_t ms)
{
    if (TConnection *c = CurrentConnection())
        c->SetResponseTimeout(ms);
}

uint32_t TcGetResponseTimeout()
{
    TConnection *c = CurrentConnection();
    return c ? c->GetResponseTimeout() : 0;
}

// --- discovery -----------------------------------------------------------------------------------

void TcInitDiscovery(uint16_t port)
{
    op(kInitDiscovery, [&] { StartDiscovery(port, IdePreferences().discovery_address); });
}

bool TcDiscoverLoaders(DiscoveryReply &reply)
{
    bool found = false;
    // found stays false unless PollDiscovery returns normally with true; a failure is reported
    // through op.
    op(kDiscovering, [&] { found = PollDiscovery(reply); });
    return found;
}

void TcEndDiscovery()
{
    op(kEndDiscovery, [] { EndDiscovery(); });
}

void TcSendFrame(uint8_t type, uint8_t subtype, const uint8_t *payload, size_t length)
{
    // Without a connection the frame is silently not sent.
    TConnection *c = CurrentConnection();
    if (!c)
        return;
    try {
        c->SendFrame(type, subtype, payload, length);
    } catch (const xConnectionErr &e) {
        TcThrowError(e.code(), e.detail());
    }
}

// --- loaders -------------------------------------------------------------------------------------

void TcSetUsbSerialDelay(bool use_converter, uint32_t delay_ms)
{
    // The USB-serial delay is stored and read below the link layer, with no request to the target.
    SetUsbSerialDelay(use_converter, delay_ms);
}

void TcGetUsbSerialDelay(bool &use_converter, uint32_t &delay_ms)
{
    GetUsbSerialDelay(use_converter, delay_ms);
}

// INFOPROBE reply: u16 flash id | RAM size code | frequency divider | u16 CPU id | 2 unused |
// the 132-byte ID block, whose productID (bytes 2-3) is the board type.
TcBoardInfo TcReadBoardInfo()
{
    TcBoardInfo info;
    op(kReadingBoardInfo, [&] {
        // The reply must fill all 140 bytes, or the short reply is reported through op.
        std::array<uint8_t, kInfoProbeReply> reply{};
        if (SendRequestForReply(kLinkSys, kSysInfoProbe, reply, 0) < reply.size())
            throw xConnectionErr(kLinkShortReply);
        info.flash_id = le16(&reply[0]);
        info.ram_size_code = reply[2];
        info.freq_divider = reply[3];
        info.cpu_id = le16(&reply[4]);
        std::copy(reply.begin() + kIdBlockOffset, reply.end(), info.id_block.begin());
        // The board type is the productID at bytes 2-3 of the ID block.
        info.board_type = le16(&info.id_block[2]);
    });
    return info;
}

void TcSendFlashParameters(uint16_t flash_size, uint16_t sector_size, uint16_t sector_count,
                           uint16_t write_mode)
{
    // The payload order differs from the parameter order: sector size, sector count, flash size,
    // then write mode.
    std::array<uint8_t, 8> p{};
    tcreq::put16(&p[0], sector_size);
    tcreq::put16(&p[2], sector_count);
    tcreq::put16(&p[4], flash_size);
    tcreq::put16(&p[6], write_mode);
    op(kSendingFlashParameters, [&] { SendRequest(kLinkSys, kSysFlashData, p); });
}

bool TcSetBaudRate(uint32_t rate)
{
    bool accepted = true;
    uint8_t p[4];
    tcreq::put32(p, rate);
    op(kSettingBaud, [&] {
        try {
            SendRequest(kLinkSys, kSysSetBaudRate, p);
        } catch (const xConnectionErr &e) {
            // Only a refusal is turned into false; every other failure is reported through op.
            if (e.code() != kLinkRefused)
                throw;
            accepted = false;
        }
    });
    return accepted;
}

// Checks the 132-byte ID block without contacting the target.
bool TcValidateIdBlock(const std::array<uint8_t, 132> &id_block) { return id_block_is_valid(id_block); }

bool TcEraseFlash(uint32_t value)
{
    // No status text is shown and no box. The result is true when EraseFlash ends in an
    // xConnectionErr, and false when it returns.
    try {
        EraseFlash(value);
    } catch (const xConnectionErr &) {
        return true;
    }
    return false;
}

void TcSendPilotBios(const std::string &file, uint32_t bios_baud)
{
    op(kSendingPilot, [&] { SendPilotBios(file, bios_baud); });
}

bool TcSendColdLoader(const std::string &file, uint32_t cold_loader_baud)
{
    try {
        // Failures go through TcThrowError. For the three note codes it returns, and this function
        // then gives false.
        SendColdLoader(file, cold_loader_baud);
    } catch (const xConnectionErr &e) {
        TcThrowError(e.code(), e.detail());
        return false;
    }
    return true;
}

void TcStartBios(uint8_t mode)
{
    // Sent with no status text. START BIOS is registered as not waiting.
    try {
        send_byte(kLinkSys, kSysStartBios, mode);
    } catch (const xConnectionErr &e) {
        TcThrowError(e.code(), e.detail());
    }
}

void TcSetTargetBaud(uint32_t rate)
{
    uint8_t p[4];
    tcreq::put32(p, rate);
    try {
        // A failure is reported through TcThrowError, but no status text is shown for this
        // request.
        SendRequest(kLinkDbg, kDbgSetTargetBaud, p);
    } catch (const xConnectionErr &e) {
        TcThrowError(e.code(), e.detail());
    }
}
