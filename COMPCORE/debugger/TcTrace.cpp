// TcTrace: the communication trace file and its frame decoder (see TcTrace.h).
#include "TcTrace.h"

#include "LinkFrame.h"
#include "RegularFile.h"
#include "settings/guiKXPreferences.h"

#include <chrono>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace {

// --- The file ---------------------------------------------------------------------------------

struct TraceFile {
    // The mutex is recursive because TcTraceWriters hands it out as event_lock. A thread that
    // holds it there can still call the writers, which lock it again through with_open_trace.
    std::recursive_mutex lock;
    std::FILE *file = nullptr;
    // These four switches are copied from the preferences when the file opens, and stay as they
    // are until it is closed and opened again.
    bool verbose = false;
    bool non_packet_writes = false;
    bool non_packet_reads = false;
    bool packet_data = false;
};

TraceFile &trace()
{
    // A function-local static, built on first use, so every writer shares this one state.
    static TraceFile t;
    return t;
}

void put(TraceFile &t, const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), t.file);
    // The file is flushed after each piece, so it holds everything written so far even when the
    // run ends abruptly.
    std::fflush(t.file);
}

// Runs `write` under the lock when a trace is open.
template <class F>
void with_open_trace(F write)
{
    TraceFile &t = trace();
    std::lock_guard<std::recursive_mutex> guard(t.lock);
    if (t.file)
        write(t);
}

[[gnu::format(printf, 2, 3)]] void appendf(std::string &out, const char *format, ...)
{
    char buf[256];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the full length it wanted even when it had to cut. The min keeps the
    // append to the 255 characters that were stored: a 300-character result appends 255, and an
    // error (n below 0) appends nothing.
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n > 0)
        out.append(buf, std::min<size_t>(size_t(n), sizeof buf - 1));
}

std::string hex_rows(std::span<const uint8_t> bytes)
{
    std::string out;
    // Each byte becomes "xx ", and a row ends after 16 bytes or after the last byte. Twenty bytes
    // give one row of 16 and one of 4; an empty span gives an empty string.
    for (size_t i = 0; i < bytes.size(); ++i) {
        appendf(out, "%02x ", bytes[i]);
        if (i % 16 == 15 || i + 1 == bytes.size())
            out += "\r\n";
    }
    return out;
}

// --- Decoding ---------------------------------------------------------------------------------

// The payload of the frame being decoded; every read is checked against its end.
class Fields {
public:
    Fields(const uint8_t *bytes, size_t size) : m_bytes(bytes), m_size(size) {}
    // The readers below never check bounds themselves, so each caller asks has(at, width) first.
    // has(3, 4) on a 7-byte payload is true (3+4 <= 7), and on a 6-byte payload it is false.
    bool has(size_t at, size_t width) const { return at + width <= m_size; }
    size_t size() const { return m_size; }
    uint8_t u8(size_t at) const { return m_bytes[at]; }
    // Little-endian: the bytes 0x34 0x12 read as 0x1234, and u32 joins two such halves, low half
    // first.
    uint16_t u16(size_t at) const { return uint16_t(m_bytes[at] | m_bytes[at + 1] << 8); }
    uint32_t u32(size_t at) const { return uint32_t(u16(at) | uint32_t(u16(at + 2)) << 16); }
    const uint8_t *at(size_t at) const { return m_bytes + at; }

private:
    const uint8_t *m_bytes;
    size_t m_size;
};

// Names of the set bits, in bit order, each as given (with its trailing spaces).
void bit_names(std::string &out, uint8_t bits, std::initializer_list<const char *> names)
{
    int bit = 0;
    // The first name belongs to bit 0. With the bits 0x05 and three names, the first and the third
    // are appended; bits beyond the list are never looked at.
    for (const char *name : names) {
        if (bits & (1u << bit))
            out += name;
        ++bit;
    }
}

// Memory request: mode, count, then a 32-bit physical address (mode 0) or a 16-bit logical
// address and the XPC (modes 1 and 3).
void memory_line(std::string &out, const Fields &p, const char *direction)
{
    if (!p.has(0, 3))
        return;
    const uint8_t mode = p.u8(0);
    const uint16_t count = p.u16(1);
    // Mode 1 prints the byte at offset 5 (after the 16-bit address at 3..4) as the XPC before the
    // colon. Any other mode, or a payload too short for its address, adds no line.
    if (mode == 0 && p.has(3, 4))
        appendf(out, "%d bytes %s 0x%05x\r\n", count, direction, p.u32(3));
    else if (mode == 1 && p.has(3, 3))
        appendf(out, "%d bytes %s 0x%02x:%04x\r\n", count, direction, p.u8(5), p.u16(3));
    else if (mode == 3 && p.has(3, 2))
        appendf(out, "%d bytes %s 0x%04x\r\n", count, direction, p.u16(3));
}

// A text field of fixed width: up to its NUL, other unprintable bytes as '.'.
std::string text_field(const Fields &p, size_t at, size_t width)
{
    std::string s;
    // The loop stops at the field's width or at its first NUL, whichever comes first. The caller
    // has already checked that the whole width lies inside the payload.
    for (size_t i = 0; i < width && p.u8(at + i) != 0; ++i) {
        uint8_t c = p.u8(at + i);
        s += c >= 0x20 && c < 0x7F ? char(c) : '.';
    }
    return s;
}

// The ID block of an INFOPROBE reply, which starts at payload byte 8; one line per field.
void id_block_lines(std::string &out, const Fields &reply)
{
    // Offsets in the table are counted from payload byte 8. productName, for example, sits at byte
    // 93 and needs the reply to reach byte 123.
    constexpr size_t base = 8;
    enum Kind { dec16, hex16, dec32, hex32, bytes, freq, mac, text, dec8 };
    struct Field {
        const char *name;
        size_t offset, width;
        Kind kind;
    };
    static constexpr Field kFields[] = {
        {"tableVersion", 0, 2, dec16},  {"productID", 2, 2, hex16},
        {"vendorID", 4, 2, hex16},      {"timestamp", 6, 7, bytes},
        {"flashID", 13, 4, hex32},      {"flashType", 17, 2, hex16},
        {"flashSize", 19, 2, dec16},    {"sectorSize", 21, 2, dec16},
        {"numSectors", 23, 2, dec16},   {"flashSpeed", 25, 2, dec16},
        {"flash2ID", 27, 4, hex32},     {"flash2Type", 31, 2, hex16},
        {"flash2Size", 33, 2, dec16},   {"sector2Size", 35, 2, dec16},
        {"num2Sectors", 37, 2, dec16},  {"flash2Speed", 39, 2, dec16},
        {"ramID", 41, 4, hex32},        {"ramSize", 45, 2, dec16},
        {"ramSpeed", 47, 2, dec16},     {"cpuID", 49, 2, hex16},
        {"crystalFreq", 51, 4, freq},   {"macAddr", 55, 6, mac},
        {"serialNumber", 61, 24, text}, {"productName", 85, 30, text},
        {"reserved", 115, 1, dec8},     {"idBlockSize", 116, 4, dec32},
        {"userBlockSize", 120, 2, dec16}, {"userBlockLoc", 122, 2, hex16},
        {"idBlockCRC", 124, 2, hex16},  {"marker", 126, 6, bytes},
    };
    // The walk stops at the first field that does not fit, so a short reply still shows every
    // field before it. Later fields are never shown after a gap.
    for (const Field &f : kFields) {
        const size_t at = base + f.offset;
        if (!reply.has(at, f.width))
            return;
        appendf(out, "%-14s= ", f.name);
        switch (f.kind) {
        case dec8: appendf(out, "%d", reply.u8(at)); break;
        case dec16: appendf(out, "%d", reply.u16(at)); break;
        case hex16: appendf(out, "0x%04X", reply.u16(at)); break;
        case dec32: appendf(out, "%u", reply.u32(at)); break;
        case hex32: appendf(out, "0x%08X", reply.u32(at)); break;
        // The value is taken as hertz. 22118400 prints as " 22.1184 MHz", padded to eight
        // characters.
        case freq: appendf(out, "%8.4f MHz", reply.u32(at) / 1e6); break;
        case text: out += text_field(reply, at, f.width); break;
        case bytes:
        case mac:
            // A MAC address is joined with colons ("00:90:c2:..."), and other byte fields with
            // spaces.
            for (size_t i = 0; i < f.width; ++i)
                appendf(out, i == 0 ? "%02x" : (f.kind == mac ? ":%02x" : " %02x"), reply.u8(at + i));
            break;
        }
        out += "\r\n";
    }
}

void sys_lines(std::string &out, uint8_t subtype, bool reply, const Fields &p)
{
    switch (subtype) {
    case kSysRead:
        memory_line(out, p, "from");
        break;
    case kSysWrite:
        memory_line(out, p, "to");
        break;
    case kSysInfoProbe:
        if (reply)
            id_block_lines(out, p);
        break;
    case kSysStartBios:
        // Only the values 1 (RAM) and 2 (flash) are named; any other value, or an empty payload,
        // adds nothing after the header line.
        if (p.has(0, 1) && p.u8(0) == 1)
            out += "Start BIOS in ram\r\n";
        else if (p.has(0, 1) && p.u8(0) == 2)
            out += "Start BIOS in flash\r\n";
        break;
    case kSysSetBaudRate:
        // Only the request carries the rate, so a reply shows just its header line; flash data
        // below is treated the same way.
        if (!reply && p.has(0, 4))
            appendf(out, "Baudrate = %u\r\n", p.u32(0));
        break;
    case kSysFlashData:
        if (reply)
            break;
        if (p.has(0, 2))
            appendf(out, "sectorsize = %d\r\n", p.u16(0));
        if (p.has(2, 2))
            appendf(out, "number of sectors = %d\r\n", p.u16(2));
        if (p.has(4, 2))
            appendf(out, "flashsize = %d\r\n", p.u16(4));
        if (p.has(6, 2))
            appendf(out, "write mode = 0x%0x\r\n", p.u16(6));
        break;
    default:
        break;
    }
}

void dbg_lines(std::string &out, uint8_t subtype, bool reply, const Fields &p)
{
    // Of the replies, only the enabled-options and debug-tag answers are decoded; every other
    // reply ends with its header line.
    if (reply) {
        if (subtype == kDbgEnabledOptions && p.has(0, 3)) {
            // Byte 0 holds the option bits and bytes 1 and 2 the limits, so the limits print first
            // even though they come later in the payload.
            appendf(out, "max watches = %d, max breakpoints = %d\r\n", p.u8(1), p.u8(2));
            out += "options = ";
            bit_names(out, p.u8(0), {"breakpoints  ", "instruction single stepping  ", "watches"});
            out += "\r\n";
        } else if (subtype == kDbgGetDebugTag && p.has(0, 2)) {
            appendf(out, "debug tag = 0x%04x\r\n", p.u16(0));
        }
        return;
    }
    switch (subtype) {
    case kDbgSingleStep:
        // Bit 0x08 picks source over instruction stepping, and bit 0x02 picks over instead of
        // into. 0x0A prints "Source step over" and 0x00 prints "Instruction step into".
        if (p.has(0, 1))
            appendf(out, "%s step %s\r\n", p.u8(0) & 0x08 ? "Source" : "Instruction",
                    p.u8(0) & 0x02 ? "over" : "into");
        break;
    case kDbgToggleBp:
        if (p.has(0, 4))
            appendf(out, "address = 0x%05x\r\n", p.u32(0));
        if (p.has(4, 1)) {
            out += "flags = ";
            bit_names(out, p.u8(4), {"inactive ", "active ", "deleted ", "conditional ", "hard"});
            out += "\r\n";
        }
        break;
    case kDbgAddWatch:
        if (p.has(0, 5))
            appendf(out, "address = 0x%05x, size = 0x%04x\r\n", p.u32(0), p.u8(4));
        break;
    case kDbgDeleteWatch:
    case kDbgExecWatch:
        if (p.has(0, 1))
            appendf(out, "index = %d\r\n", p.u8(0));
        break;
    case kDbgSendChar:
        if (p.has(0, 1))
            appendf(out, "char = %c\r\n", p.u8(0) >= 0x20 && p.u8(0) < 0x7F ? p.u8(0) : '.');
        break;
    case kDbgSetSendFlags:
        if (p.has(0, 1)) {
            out += "Set flags = ";
            bit_names(out, p.u8(0), {"SendStackData ", "SendWatchData ", "SendAsmData ",
                                     "SendRegisterData ", "SendStatus ", "SendAck "});
            out += "\r\n";
        }
        break;
    case kDbgSetTraceFlags:
        if (p.has(0, 1)) {
            out += "Set flags = ";
            bit_names(out, p.u8(0), {"SendTraceRST ", "SendTraceFunc "});
            out += "\r\n";
        }
        break;
    case kDbgStdio:
        // Console text is appended raw, capped at 256 bytes. Nothing here replaces its control
        // bytes, unlike text_field.
        out.append(reinterpret_cast<const char *>(p.at(0)), std::min<size_t>(p.size(), 256));
        out += "\r\n";
        break;
    case kDbgCharReady:
        if (p.has(0, 1))
            appendf(out, "char count = %d\r\n", p.u8(0));
        break;
    case kDbgSetDebugTag:
        if (p.has(0, 2))
            appendf(out, "debug tag = 0x%04x\r\n", p.u16(0));
        break;
    default:
        break;
    }
}

} // namespace

std::string TcTraceDecode(std::span<const uint8_t> frame, bool escaped)
{
    std::vector<uint8_t> plain;
    plain.reserve(frame.size());
    size_t i = 0;
    // A leading flag byte is skipped only in escaped mode. Unescaped input is copied byte for
    // byte, so a flag there counts as header byte 0.
    if (escaped && !frame.empty() && frame[0] == kLinkFlag)
        i = 1;
    for (; i < frame.size(); ++i) {
        if (escaped && frame[i] == kLinkEscape) {
            if (++i == frame.size())
                break; // a lone escape at the end stands for nothing
            // An escape byte is dropped and the byte after it is restored by XOR with
            // kLinkEscapeXor.
            plain.push_back(uint8_t(frame[i] ^ kLinkEscapeXor));
            continue;
        }
        plain.push_back(frame[i]);
    }
    // A frame shorter than the header, or one of any type other than SYS or DBG, decodes to an
    // empty string, and the verbose trace then writes nothing for it.
    if (plain.size() < kLinkHeaderSize)
        return {};
    const uint8_t type = plain[2];
    if (type != kLinkSys && type != kLinkDbg)
        return {};
    const uint8_t subtype_byte = plain[3];
    const uint8_t subtype = subtype_byte & kLinkSubtypeMask;
    // The announced length is little-endian in bytes 4 and 5. The payload is the smaller of that
    // and the bytes actually present, so a cut-off frame is decoded only as far as it goes and one
    // with trailing bytes ignores them.
    const size_t announced = size_t(plain[4] | plain[5] << 8);
    const Fields payload(plain.data() + kLinkHeaderSize,
                         std::min(announced, plain.size() - kLinkHeaderSize));

    std::string out = type == kLinkSys ? "SYS/" : "DBG/";
    if (const char *name = link_subtype_name(type, subtype))
        out += name;
    else
        out += std::to_string(subtype);
    // The full subtype byte decides the label: 0x80 and above reads as ACK, and 0x40 to 0x7F as
    // NAK. The name lookup uses the masked subtype, so a reply is named like its request.
    if (subtype_byte >= 0x80)
        out += " (ACK)";
    else if (subtype_byte >= 0x40)
        out += " (NAK)";
    out += "\r\n";
    const bool reply = (subtype_byte & (kLinkAck | kLinkNak)) != 0;
    if (type == kLinkSys)
        sys_lines(out, subtype, reply, payload);
    else
        dbg_lines(out, subtype, reply, payload);
    return out;
}

// --- The file ---------------------------------------------------------------------------------

std::string TcTraceFolder()
{
    std::string base;
    // XDG_STATE_HOME is used only when it is an absolute path; otherwise HOME/.local/state, then
    // the temporary folder. "/korvex" is appended to whichever base wins.
    if (const char *state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        base = state;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/state";
    else {
        // A TMPDIR that names no folder must not end the program: /tmp then.
        std::error_code ec;
        base = std::filesystem::temp_directory_path(ec).string();
        if (ec)
            base = "/tmp";
    }
    return base + "/korvex";
}

std::string TcTraceFilePath() { return TcTraceFolder() + "/tcout.txt"; }

bool TcOpenTraceFile(std::string *why_refused)
{
    const TIdePreferences &prefs = IdePreferences();
    // With logging off in the preferences, the call reports success and opens nothing, so every
    // writer stays silent.
    if (!prefs.tc_logging)
        return true;
    TraceFile &t = trace();
    std::lock_guard<std::recursive_mutex> guard(t.lock);
    // A second open while the file is already open keeps it and its switches, and does not reread
    // the preferences.
    if (t.file)
        return true;
    std::error_code ec;
    // Errors from creating the folder are ignored here; a folder that could not be made shows up
    // as the open's failure below.
    std::filesystem::create_directories(TcTraceFolder(), ec);
    // A FIFO or a device in the trace's place is neither waited on nor written into; a link
    // there is replaced by the trace, never written through.
    std::string why;
    const int fd = open_own_file_for_writing(TcTraceFilePath(), false, why);
    if (fd < 0) {
        if (why_refused)
            *why_refused = why.empty() ? std::string("it cannot be created") : why;
        return false;
    }
    // On success the FILE owns the descriptor and fclose in TcCloseTraceFile releases it. On
    // failure the descriptor is closed here so it is not left open.
    t.file = ::fdopen(fd, "wb");
    if (!t.file) {
        if (why_refused)
            *why_refused = std::strerror(errno);
        ::close(fd);
        return false;
    }
    t.verbose = prefs.tc_log_verbose;
    t.non_packet_writes = prefs.tc_log_non_packet_writes;
    t.non_packet_reads = prefs.tc_log_non_packet_reads;
    t.packet_data = prefs.tc_log_packet_data;
    return true;
}

void TcCloseTraceFile()
{
    TraceFile &t = trace();
    std::lock_guard<std::recursive_mutex> guard(t.lock);
    if (t.file)
        std::fclose(t.file);
    // Clearing the pointer is what makes with_open_trace skip every later write, and it makes a
    // second close harmless.
    t.file = nullptr;
}

bool TcTraceFileIsOpen()
{
    TraceFile &t = trace();
    std::lock_guard<std::recursive_mutex> guard(t.lock);
    return t.file != nullptr;
}

TcTraceCallbacks TcTraceWriters()
{
    TcTraceCallbacks c;
    c.time_stamp = [] {
        with_open_trace([](TraceFile &t) {
            using namespace std::chrono;
            const auto now = system_clock::now();
            const std::time_t seconds = system_clock::to_time_t(now);
            const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
            std::tm local{};
            localtime_r(&seconds, &local);
            std::string s;
            // The time stamp is local time as (hh:mm:ss:ms). The milliseconds use %02d, so 7 ms
            // prints "07" and 123 ms prints "123".
            appendf(s, "\r\n(%02d:%02d:%02d:%02d)", local.tm_hour, local.tm_min, local.tm_sec,
                    int(ms));
            put(t, s);
        });
    };
    c.send_header = [] { with_open_trace([](TraceFile &t) { put(t, " send \r\n"); }); };
    c.receive_header = [] { with_open_trace([](TraceFile &t) { put(t, " receive\r\n"); }); };
    c.dump = [](std::span<const uint8_t> bytes, bool frame, bool escaped) {
        with_open_trace([&](TraceFile &t) {
            // A frame is decoded only in verbose mode, and its hex rows appear only with
            // packet_data set. Bytes outside frames are dumped when either non-packet switch is
            // on, without telling writes from reads here.
            if (t.verbose && frame)
                put(t, TcTraceDecode(bytes, escaped));
            if ((frame && t.packet_data) || (!frame && (t.non_packet_writes || t.non_packet_reads)))
                put(t, hex_rows(bytes));
        });
    };
    c.port_opened = [](const SerialLineSettings &line, const std::string &device, bool ok) {
        with_open_trace([&](TraceFile &t) {
            // The device name is always written with its outcome; the line settings follow only in
            // verbose mode, as raw numbers.
            std::string s = " " + device + (ok ? " opened\r\n" : " not opened\r\n");
            if (t.verbose) {
                appendf(s, "Baud rate: %u\r\n", line.baud_rate);
                appendf(s, "DTR flow control type: %u\r\n", line.dtr_control);
                appendf(s, "RTS flow control: %u\r\n", line.rts_control);
                appendf(s, "Stop Bits (0,1,2 = 1, 1.5, 2): %u\r\n", line.stop_bits);
            }
            put(t, s);
        });
    };
    c.connection_opened = [](const std::string &address, uint16_t port, bool ok) {
        with_open_trace([&](TraceFile &t) {
            std::string s = " " + address;
            appendf(s, ":%u", unsigned(port));
            s += ok ? " opened\r\n" : " not opened\r\n";
            put(t, s);
        });
    };
    c.port_closed = [] { with_open_trace([](TraceFile &t) { put(t, " port closed \r\n"); }); };
    // These two switches are read from the preferences afresh on each call, unlike the trace's own
    // switches, which were captured when the file opened.
    const TIdePreferences &prefs = IdePreferences();
    c.log_non_packet_writes = prefs.tc_log_non_packet_writes;
    c.log_non_packet_reads = prefs.tc_log_non_packet_reads;
    // event_lock points at the same recursive mutex the writers take, so a caller can hold it
    // across several writes and keep them together in the file.
    c.event_lock = &trace().lock;
    return c;
}
