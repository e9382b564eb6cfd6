// EMITCACHE: buffered emit caches, one per target memory area.
// A cache collects bytes at rising (or, for variable data, falling) addresses and writes each
// full buffer out as one block; patches land in the buffer while the byte is still there and
// go straight to the output once it has left. The xmem code cache keeps code from running past
// the first 4 KB of the xmem window by moving on to the next page.
// Called by the byte emitter and the patch routine of the compile frame, the inline assembler
// and the origin directives.
#include "EMITCACHE.h"

#include "StringResources.h"
#include "input/CC_IN.h"
#include "core/MeasuringCopy.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
uint16_t offset_of(uint32_t addr) { return addr_offset(addr); }
uint8_t xpc_of(uint32_t addr) { return addr_xpc(addr); }
uint32_t make_word(uint8_t xpc, uint16_t offset) { return make_addr(xpc, offset); }
}  // namespace

// ---- host and origin table -------------------------------------------------------------------

namespace {

// Stands in until the compile frame installs the real host: no output, reports thrown.
class BuiltinHost : public EmitCacheHost {
public:
    void send_block(uint32_t, uint32_t, const uint8_t *) override {}
    void read_target(uint32_t, uint32_t count, uint8_t *bytes) override
    {
        std::memset(bytes, 0xFF, count);
    }
    void error(const char *text) override { throw std::runtime_error(text); }
    void fatal(const char *text) override { throw std::runtime_error(text); }
    void assemble_line(const char *line) override
    {
        throw std::runtime_error(std::string("no assembler for: ") + line);
    }
    int32_t no_output_counter() const override { return 0; }
    bool output_suppressed() const override { return false; }
    int code_placement() const override { return 0; }
    bool watch_code_option() const override { return false; }
    bool cpu_is_z180() const override { return false; }
    uint16_t page_switch_routine() const override { return 0; }
    EmitCache *current_emitter() const override { return nullptr; }
};

BuiltinHost g_builtin_host;
EmitCacheHost *g_default_host = &g_builtin_host;
EmitCacheHost *g_host = &g_builtin_host;
EmitOriginTable *g_origins = nullptr;

const EmitOriginExtent kEmptyOrigin{};

bool g_capture_armed = false;
uint32_t g_capture_addr = 0;
uint8_t *g_capture_target = nullptr;

bool g_in_ensure_room = false;

// Runs of code kept together (see EMITCACHE.h), rewrites in place, and whether this compile's
// fault of a byte outside them was said.
uint32_t g_run_depth = 0;
uint32_t g_rewrite_depth = 0;
bool g_run_fault_said = false;
// KX_CHECK_CODE_RUNS=1: a byte of xmem code outside a run is said in every origin, not only in
// one that another follows (the tests' check that every emitter keeps its bytes in runs).
bool g_strict_runs = false;

constexpr uint8_t kXmemCodeKind = 2;  // the origin kind an xmem code cache serves
constexpr uint8_t kLongJumpOpcode = 0xC7;  // ljp nn, page

int32_t g_code_suppression = 0;
int32_t g_emit_block = 0;

std::string message_text(uint32_t id)
{
    return std::string(string_resource(id));
}

// "Internal Error: %s" with the text of `detail_id`.
std::string internal_error_text(uint32_t detail_id)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, message_text(kMsgCacheInternalError).c_str(),
                  message_text(detail_id).c_str());
    return buf;
}

}  // namespace

void set_emit_cache_host(EmitCacheHost *host) { g_host = host ? host : g_default_host; }

void set_default_emit_cache_host(EmitCacheHost *host)
{
    const bool was_default = g_host == g_default_host;
    g_default_host = host ? host : &g_builtin_host;
    if (was_default)
        g_host = g_default_host;
}
EmitCacheHost &emit_cache_host() { return *g_host; }
void set_emit_origin_table(EmitOriginTable *table) { g_origins = table; }
EmitOriginTable *emit_origin_table() { return g_origins; }

void arm_byte_capture(uint32_t addr, uint8_t *target)
{
    g_capture_armed = target != nullptr;
    g_capture_addr = addr;
    g_capture_target = target;
}

void disarm_byte_capture()
{
    g_capture_armed = false;
    g_capture_target = nullptr;
}

int32_t code_suppression_counter() { return g_code_suppression; }
void raise_code_suppression() { ++g_code_suppression; }
void lower_code_suppression()
{
    if (g_code_suppression > 0)
        --g_code_suppression;
}
void set_code_suppression_counter(int32_t value) { g_code_suppression = value; }

// ---- runs of code kept together ----------------------------------------------------------------

// A rewrite in place reserves nothing: the cache stands where the bytes were first written.
void open_code_run(EmitCache &xmem, uint32_t bytes)
{
    if (g_run_depth == 0 && g_rewrite_depth == 0)
        xmem.ReserveRun(bytes);
    ++g_run_depth;
}

void close_code_run(EmitCache &xmem)
{
    if (g_run_depth == 0)
        return;
    if (--g_run_depth == 0 && g_rewrite_depth == 0)
        xmem.EnsureRoom(kGeneratedLineRoom, false);
}

void abandon_code_run()
{
    if (g_run_depth > 0)
        --g_run_depth;
}

uint32_t code_run_depth() { return g_run_depth; }

void begin_code_rewrite() { ++g_rewrite_depth; }
void end_code_rewrite()
{
    if (g_rewrite_depth > 0)
        --g_rewrite_depth;
}

void reset_code_runs()
{
    g_run_depth = 0;
    g_rewrite_depth = 0;
    g_run_fault_said = false;
    const char *strict = std::getenv("KX_CHECK_CODE_RUNS");
    g_strict_runs = strict && *strict && std::strcmp(strict, "0") != 0;
}

void raise_emit_block() { ++g_emit_block; }
void lower_emit_block()
{
    if (g_emit_block > 0)
        --g_emit_block;
}
bool emit_blocked() { return g_emit_block > 0; }

// ---- CacheBuffer -----------------------------------------------------------------------------

CacheBuffer::CacheBuffer(int dir, int sz)
    : direction(static_cast<int8_t>(dir >= 0 ? 1 : -1)),
      size(static_cast<int16_t>(sz)),
      buffer(new uint8_t[static_cast<size_t>(sz)]())
{
    assert(sz > 0 && sz <= 0x7FFF && "cache buffer size out of range");
    CacheBuffer::Reset();
}

CacheBuffer::~CacheBuffer() = default;

void CacheBuffer::Reset()
{
    count = 0;
    index = direction > 0 ? 0 : static_cast<int16_t>(size - 1);
}

int CacheBuffer::Flush()
{
    Reset();
    return 1;
}

void CacheBuffer::PutByte(uint8_t b)
{
    if (count >= size)
        Flush();
    buffer[static_cast<size_t>(index)] = b;
    index = static_cast<int16_t>(index + direction);
    ++count;
}

void CacheBuffer::copy_buffer_from(const CacheBuffer &other)
{
    if (this == &other)
        return;
    direction = other.direction;
    count = other.count;
    index = other.index;
    size = other.size;
    buffer.reset(new uint8_t[static_cast<size_t>(other.size)]);
    std::memcpy(buffer.get(), other.buffer.get(), static_cast<size_t>(other.size));
}

// ---- EmitCache -------------------------------------------------------------------------------

EmitCache::EmitCache(int dir, int sz, uint32_t message_id, uint8_t origin_kind)
    : CacheBuffer(dir, sz), message(message_id), kind(origin_kind)
{
}

EmitCache &EmitCache::operator=(const EmitCache &other)
{
    if (this == &other)
        return *this;
    copy_buffer_from(other);
    window_start = other.window_start;
    current = other.current;
    window_end = other.window_end;
    message = other.message;
    kind = other.kind;
    origin_missing = other.origin_missing;
    origin_index = other.origin_index;
    reserving = other.reserving;
    positioned = other.positioned;
    overrun = other.overrun;
    wrapped = other.wrapped;
    left_origins = other.left_origins;
    return *this;
}

bool EmitCache::is_bound() const
{
    return g_origins && g_origins->origin_at(origin_index) != nullptr;
}

const EmitOriginExtent &EmitCache::GetOrigin() const
{
    if (!g_origins)
        return kEmptyOrigin;
    const EmitOriginExtent *o = g_origins->origin_at(origin_index);
    return o ? *o : kEmptyOrigin;
}

void EmitCache::Reset() { CacheBuffer::Reset(); }

// Writes the held bytes out as one block in rising address order, then reopens the window at
// the current address.
int EmitCache::Flush()
{
    if (count <= 0)
        return 0;
    if (direction > 0) {
        WriteOut(window_start, static_cast<uint32_t>(count), buffer.get());
    } else {
        // A falling cache holds its bytes at buffer[index+1 .. size-1], lowest address first.
        WriteOut(addr_add(current, 1), static_cast<uint32_t>(count),
                 buffer.get() + index + 1);
    }
    open_window(current);
    Reset();
    return 1;
}

void EmitCache::open_window(uint32_t addr)
{
    window_start = current = window_end = addr;
    if (direction > 0)
        window_end = make_word(xpc_of(addr), static_cast<uint16_t>(offset_of(addr) + size));
    positioned = 1;
}

uint32_t EmitCache::EmitByte(uint8_t b)
{
    if (g_emit_block > 0)
        return current;
    if (!is_bound())
        CheckOrigin();
    // A byte behind a wrap of the logical space lies beyond every origin of that space: the
    // space is full, whatever the wrapped address would let a later check believe.
    if (wrapped && is_bound() && checks_room())
        OutOfSpace();
    if (kind == kXmemCodeKind && direction > 0)
        CheckRunRoom();
    if (count >= size)
        Flush();
    buffer[static_cast<size_t>(index)] = b;
    index = static_cast<int16_t>(index + direction);
    ++count;
    // Xmem code runs within its page's 64 KB logical space; a byte at its top sends the next
    // one to the bottom of the space, where no code of this page may stand.
    if (kind == kXmemCodeKind && direction > 0 && offset_of(current) == 0xFFFF)
        overrun = 1;
    else if (direction > 0 && offset_of(current) == 0xFFFF)
        wrapped = 1;
    current = make_word(xpc_of(current), static_cast<uint16_t>(offset_of(current) + direction));
    return current;
}

// Xmem code in an origin that another follows: a byte written outside a run (where the code
// could have had to move on between it and the one before) or past the origin's end would run
// where its addresses do not say. Neither may happen; if one does, the compile says it once.
void EmitCache::CheckRunRoom()
{
    if (g_run_fault_said || g_rewrite_depth != 0 || !checks_room() || !is_bound())
        return;
    const bool follows = g_origins->origin_at(GetOrigin().follower) != nullptr;
    if (!follows && !g_strict_runs)
        return;
    const bool past_end = follows && room_to_limit() < 1;
    const bool outside_run = g_run_depth == 0 && g_host->code_placement() == 1;
    if (!past_end && !outside_run)
        return;
    g_run_fault_said = true;
    g_host->error(message_text(kMsgCannotCrossFollows).c_str());
}

bool EmitCache::TakeOverrun()
{
    if (overrun != 1)
        return false;
    overrun = 2;
    return true;
}

int32_t EmitCache::locate(uint32_t addr) const
{
    if (!positioned)
        return -3;
    const uint32_t pa = addr_to_physical(addr);
    const uint32_t ps = addr_to_physical(window_start);
    const uint32_t pc = addr_to_physical(current);
    if (direction > 0) {
        if (pa < ps)
            return -2;
        // An address of an origin the cache has left for its follower was written out, whether
        // the follower lies above or below it.
        if (pc <= pa && left_origin_holds(pa))
            return -2;
        if (pc <= pa)
            return -1;  // at or beyond the next byte: not emitted yet
        const uint32_t off = pa - ps;
        if (off >= static_cast<uint32_t>(count))
            return -4;
        return static_cast<int32_t>(off);
    }
    // Falling cache: emitted bytes lie in (current, window start].
    if (pa > ps)
        return -2;
    if (pa <= pc)
        return -1;
    const uint32_t back = ps - pa;
    if (back >= static_cast<uint32_t>(count))
        return -4;
    return static_cast<int32_t>(size - 1 - back);
}

uint32_t EmitCache::EmitByteAt(uint32_t addr, uint8_t b)
{
    if (g_emit_block > 0)
        return addr;
    if (!is_bound())
        CheckOrigin();
    const int32_t at = locate(addr);
    if (at == -3) {
        g_host->error(internal_error_text(kMsgUninitializedCache).c_str());
    } else if (at == -2 || at == -1) {
        WriteOut(addr, 1, &b);
    } else if (at < 0) {
        g_host->error(internal_error_text(kMsgEmitOutsideCache).c_str());
    } else {
        buffer[static_cast<size_t>(at)] = b;
    }
    return addr;
}

void EmitCache::EmitBytes(const uint8_t *bytes, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i)
        EmitByte(bytes[i]);
}

void EmitCache::EmitRepeat(uint8_t b, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i)
        EmitByte(b);
}

void EmitCache::Unbind()
{
    origin_index = -1;
    origin_missing = 1;
}

void EmitCache::Finish()
{
    if (!is_bound())
        CheckOrigin();
    Reserve();
    Flush();
}

// Bytes from the fill point to the far end of the bound origin, counted on physical addresses
// without wrapping: negative once the fill point has passed the end. A fill point that wrapped
// out of the logical space stands 64 KB beyond its wrapped address.
int64_t EmitCache::room_to_limit() const
{
    int64_t at = addr_to_physical(current);
    if (wrapped)
        at += 0x10000;
    // Unbound, a cache may fill the logical space it was put in.
    if (!is_bound())
        return direction > 0 ? 0x10000 - at : at + 1;
    const EmitOriginExtent &o = GetOrigin();
    const int64_t start = addr_to_physical(o.start);
    const int64_t size = o.size;
    if (direction > 0)
        return start + size - at;
    return at - (start - size);
}

// Trial passes and output that goes nowhere measure nothing: their bytes are emitted again.
bool EmitCache::checks_room() const
{
    return g_origins && !g_in_ensure_room && g_host->no_output_counter() == 0 &&
           !g_host->output_suppressed();
}

// Bytes left in the bound origin; 0 when unbound.
int32_t EmitCache::SpaceLeft()
{
    if (!is_bound())
        return 0;
    const int64_t room = room_to_limit() - 1;
    return static_cast<int32_t>(room < INT32_MIN ? INT32_MIN : room);
}

void EmitCache::Reserve()
{
    reserving = 1;
    struct Clear {
        uint16_t &flag;
        ~Clear() { flag = 0; }
    } clear{reserving};
    if (g_host->code_placement() != 2)
        EnsureRoom(128, true);
}

int EmitCache::CrossPage(uint32_t, bool) { return 0; }
void EmitCache::ClearUsed() {}
bool EmitCache::HasRoom() { return SpaceLeft() > 0; }

// Upward: (current + n) beyond (high end + 1); downward: (current - n) below (low end - 1).
// Measured on the real sizes: neither the fill point nor the limit may wrap at 64 KB, or a
// function past the end of the space would look as small as its size modulo 64 KB.
bool EmitCache::WouldOverflow(uint32_t n)
{
    if (direction > 0)
        return room_to_limit() < static_cast<int64_t>(n);
    // Falling, measured modulo 64 KB as ever: a cache still standing where the driver put it
    // (offset 0, nothing emitted) has all its origin before it. Variables are measured as
    // each is placed.
    const EmitOriginExtent &o = GetOrigin();
    const uint32_t limit = addr_add(addr_add(o.start, 1 - static_cast<int32_t>(o.size)), -1);
    return addr_to_physical(addr_add(current, -static_cast<int32_t>(n))) < addr_to_physical(limit);
}

// The overflow and follow rule: when fewer than n + 5 bytes are left, an origin without a
// follower is out of space once current has passed its end; an origin with a follower is left
// for the follower between two runs of xmem code (never inside one), with a jump that gets
// there.
void EmitCache::EnsureRoom(uint32_t n, bool finish)
{
    // Without an origin table there are no origins to measure against (nor to run out of).
    if (!checks_room())
        return;
    g_in_ensure_room = true;
    struct Guard {
        ~Guard() { g_in_ensure_room = false; }
    } guard;

    if (WouldOverflow(n + 5)) {
        const EmitOriginExtent *bound = g_origins ? g_origins->origin_at(origin_index) : nullptr;
        const int32_t follower = bound ? bound->follower : -1;
        if (!g_origins->origin_at(follower)) {
            if (WouldOverflow(0))
                OutOfSpace();
        } else if (g_host->code_placement() == 1 && g_run_depth == 0) {
            JumpToFollower();
            if (WouldOverflow(0))
                g_host->error(message_text(kMsgCannotCrossFollows).c_str());
            note_origin_left();
            g_origins->select_origin(follower);
            if (WouldOverflow(0) && GetOrigin().size != 0)
                g_host->error(message_text(kMsgCannotCrossFollows).c_str());
            // A follower that begins in the window's second 4 KB was jumped to through the next
            // page: its code is named there.
            CrossPage(0, false);
        }
    }
    if (finish)
        AfterEnsure();
}

// The outermost run's reservation: the same rule for the run's whole size.
void EmitCache::ReserveRun(uint32_t n)
{
    if (n != 0)
        EnsureRoom(n, false);
}

void EmitCache::StartWithRoom(uint32_t n)
{
    if (!checks_room())
        return;
    // A chain of followers that leads back to an origin already left has no more room either.
    std::vector<int32_t> left;
    while (WouldOverflow(n + 5)) {
        const EmitOriginExtent *bound = g_origins->origin_at(origin_index);
        const int32_t follower = bound ? bound->follower : -1;
        if (!g_origins->origin_at(follower) ||
            std::find(left.begin(), left.end(), follower) != left.end())
            return;
        left.push_back(origin_index);
        note_origin_left();
        g_origins->select_origin(follower);
        CrossPage(0, false);  // begun in the window's second 4 KB: named in the next page
    }
}

void EmitCache::CheckPassedEnd()
{
    if (!checks_room() || !is_bound() || g_origins->origin_at(GetOrigin().follower))
        return;
    if (WouldOverflow(0))
        OutOfSpace();
}

void EmitCache::OutOfSpace() {}
void EmitCache::AfterEnsure() {}
void EmitCache::JumpToFollower() {}

// Bytes of a measuring pass never leave: the copy of the compile it runs in is thrown away.
void EmitCache::WriteOut(uint32_t addr, uint32_t n, const uint8_t *bytes)
{
    if (g_host->no_output_counter() <= 0 && !g_host->output_suppressed())
        g_host->send_block(addr, n, bytes);
}

// A measuring copy of the compile holds no link: the compile that made it reads for it.
void EmitCache::ReadBack(uint32_t addr, uint32_t n, uint8_t *bytes)
{
    if (read_target_through_parent(addr, n, bytes))
        return;
    g_host->read_target(addr, n, bytes);
}

bool EmitCache::IsUsed() const { return false; }

uint32_t EmitCache::SetAddress(uint32_t addr)
{
    if (positioned)
        Flush();
    open_window(addr);
    overrun = 0;  // placed anew: the code goes on from a new place, not from behind a wrap
    return addr;
}

// Without a flush the bytes still held are dropped: written at the new window they would land
// where they were never emitted.
void EmitCache::RewindToOrigin()
{
    CacheBuffer::Reset();
    open_window(GetOrigin().end);
    wrapped = 0;
}

void EmitCache::note_origin_left()
{
    const EmitOriginExtent &o = GetOrigin();
    if (direction > 0 && o.size != 0)
        left_origins.push_back({addr_to_physical(o.start), addr_to_physical(o.start) + o.size});
}

bool EmitCache::left_origin_holds(uint32_t physical) const
{
    for (const auto &[start, end] : left_origins)
        if (physical >= start && physical < end)
            return true;
    return false;
}

bool EmitCache::OriginHolds(uint32_t addr) const
{
    if (!is_bound())
        return false;
    const EmitOriginExtent &o = GetOrigin();
    if (o.size == 0)
        return false;
    const uint32_t pa = addr_to_physical(addr);
    const uint32_t ps = addr_to_physical(o.start);
    if (direction > 0)
        return pa >= ps && pa - ps < o.size;
    return pa <= ps && ps - pa < o.size;
}

uint8_t EmitCache::PeekByte(uint32_t addr)
{
    const int32_t at = locate(addr);
    if (at == -2) {
        uint8_t b = 0;
        ReadBack(addr, 1, &b);
        return b;
    }
    if (at == -3) {
        g_host->error(internal_error_text(kMsgUninitializedCache).c_str());
        return 0;
    }
    if (at < 0) {
        // Behind a wrap of the logical space the bytes before it look as if they were still to
        // come: the overrun is the error, reported once, not the peek.
        if (overrun != 0) {
            if (TakeOverrun())
                g_host->error(message_text(kMsgXmemPageOverrun).c_str());
            return 0;
        }
        // Code that ran past the end of its space (or wrapped behind it) is that space's error,
        // said as the next byte's emit would say it; the peek itself is no fault of its own.
        if (wrapped && is_bound() && checks_room())
            OutOfSpace();
        CheckPassedEnd();
        if (fatal_flag())
            return 0;
        g_host->error(message_text(kMsgPeekBeyondEnd).c_str());
        return 0;
    }
    return buffer[static_cast<size_t>(at)];
}

// One report per cache; watch code needs an origin only when the settings ask for one. Until an
// origin table exists, and while the target has no origin directives at all (the Z180, whose
// caches stay where the driver put them), there is nothing a program could have declared, so
// nothing is reported.
void EmitCache::CheckOrigin()
{
    if (!origin_missing || !g_origins || origin_switch() == 0)
        return;
    if (!is_null_cache() && (kind != 3 || g_host->watch_code_option())) {
        char buf[512];
        std::snprintf(buf, sizeof buf, message_text(kMsgMissingOrigin).c_str(),
                      g_origins->kind_name(kind));
        origin_missing = 0;
        g_host->error(buf);
        return;
    }
    origin_missing = 0;
}

// ---- code caches -----------------------------------------------------------------------------

void EmitCacheForCode::Reset()
{
    EmitCache::Reset();
    current = window_start;
}

void EmitCacheForCode::capture(uint32_t addr, uint8_t b)
{
    if (g_capture_armed && g_capture_addr == addr) {
        *g_capture_target = b;
        disarm_byte_capture();
    }
}

uint32_t EmitCacheForCode::EmitByte(uint8_t b)
{
    capture(current, b);
    return EmitCache::EmitByte(b);
}

uint32_t EmitCacheForCode::EmitByteAt(uint32_t addr, uint8_t b)
{
    capture(addr, b);
    return EmitCache::EmitByteAt(addr, b);
}

void EmitCacheForCode::OutOfSpace() { g_host->layout_fatal(message_text(message).c_str()); }

NullCache::NullCache() : EmitCacheForCode(+1, 32, kMsgOutOfCodeSpace, 0) {}

RootCache::RootCache(int sz) : EmitCacheForCode(+1, sz, kMsgOutOfRootCode, 1) {}

void RootCache::Finish()
{
    EmitCacheForCode::Finish();
    used_ = true;
}

void RootCache::ClearUsed() { used_ = false; }
bool RootCache::IsUsed() const { return used_; }

XmemCache::XmemCache(int sz) : EmitCacheForCode(+1, sz, kMsgOutOfXmemCode, kXmemCodeKind) {}

void XmemCache::Finish()
{
    EmitCacheForCode::Finish();
    used_ = true;
}

void XmemCache::ClearUsed() { used_ = false; }
bool XmemCache::IsUsed() const { return used_; }

void XmemCache::OutOfSpace() { g_host->layout_fatal(message_text(kMsgOutOfXmemCode).c_str()); }

void XmemCache::AfterEnsure() { CrossPage(0, true); }

// The jump goes where the code goes on: the follower's fill point (its start until something
// was emitted into it).
void XmemCache::JumpToFollower()
{
    const EmitOriginExtent &o = GetOrigin();
    const EmitOriginExtent *next = g_origins ? g_origins->origin_at(o.follower) : nullptr;
    if (!next)
        return;
    // A follower that begins in the window's second 4 KB is entered through the next page at
    // the same bytes: entered as it is named, the rest of the statement could run past the
    // window's top, and there is no room there for a second jump.
    uint32_t target = next->end;
    if (offset_of(target) >= ::window_start() + 0x1000)
        target = make_word(static_cast<uint8_t>(xpc_of(target) + 1), static_cast<uint16_t>(offset_of(target) - 0x1000));
    // The jump's own bytes, straight into this cache: assembled as a line it would be read as
    // the program leaving (a value waiting in registers pushed in front of it) and go through
    // whichever cache takes generated lines. It changes no register, flag or stack byte.
    const uint8_t ljp[4] = {kLongJumpOpcode, static_cast<uint8_t>(offset_of(target) & 0xFF),
                            static_cast<uint8_t>(offset_of(target) >> 8), xpc_of(target)};
    EmitBytes(ljp, 4);
}

// Code in the xmem window must not run past its first 4 KB: move on to the next XPC page.
//   F80:  "ljp <new address>" here, code goes on 4 bytes after the same physical address.
//   Z180: "ld a, <new xpc>" and "call <page switch>"; the routine maps the next page and returns
//         4 KB lower in the window, to the same physical address, so code goes on behind the
//         call (never over it).
int XmemCache::CrossPage(uint32_t n, bool emit)
{
    const bool emitting = emit && g_host->current_emitter() == this;
    const uint32_t w = ::window_start();
    // Naming the fill point in the next page emits nothing: it holds while root code is being
    // compiled too (an origin or a follower selected for the next xmem function).
    if ((emit && g_host->code_placement() != 1) || uint32_t(offset_of(current)) + n < w + 0x1000)
        return 0;
    // Inside a run the code stays in its page: the window's second 4 KB holds it to the run's end.
    if (emit && g_run_depth != 0)
        return 0;
    const uint8_t new_xpc = static_cast<uint8_t>(xpc_of(current) + 1);
    const uint16_t moved = static_cast<uint16_t>(offset_of(current) - 0x1000);
    uint32_t next = 0;
    // The crossing is no run of the program's: nothing it writes is measured, and the code
    // cannot move on to a follower between it and the place it names.
    const bool was_in_ensure_room = g_in_ensure_room;
    g_in_ensure_room = true;
    struct Back {
        bool was;
        ~Back() { g_in_ensure_room = was; }
    } back{was_in_ensure_room};
    if (g_host->cpu_is_z180()) {
        next = make_word(new_xpc, moved);
        if (emitting) {
            char line[64];
            std::snprintf(line, sizeof line, "ld a, %d", int(new_xpc));
            g_host->assemble_line(line);
            std::snprintf(line, sizeof line, "call %d", int(g_host->page_switch_routine()));
            g_host->assemble_line(line);
            next = make_word(new_xpc, static_cast<uint16_t>(offset_of(current) - 0x1000));
        }
    } else {
        next = make_word(new_xpc, moved <= w - 4 ? static_cast<uint16_t>(w) : moved);
        if (emitting) {
            // The jump's own bytes (as the jump to a follower): it changes nothing but the page.
            next = addr_add(next, 4);
            const uint8_t ljp[4] = {kLongJumpOpcode, static_cast<uint8_t>(offset_of(next) & 0xFF),
                                    static_cast<uint8_t>(offset_of(next) >> 8), xpc_of(next)};
            EmitBytes(ljp, 4);
        }
    }
    current = next;
    SetAddress(next);
    return 1;
}

WatchCache::WatchCache() : EmitCacheForCode(+1, 256, kMsgOutOfCodeSpace, 3) {}

void WatchCache::WriteOut(uint32_t addr, uint32_t n, const uint8_t *bytes)
{
    if (is_bound() && checks_room() && n > 0) {
        const EmitOriginExtent &o = GetOrigin();
        const int64_t start = addr_to_physical(o.start);
        const int64_t at = addr_to_physical(addr);
        if (at < start || at + int64_t(n) > start + int64_t(o.size)) {
            OutOfSpace();
            return;
        }
    }
    EmitCacheForCode::WriteOut(addr, n, bytes);
}

// ---- data caches -----------------------------------------------------------------------------

ConstantCache::ConstantCache() : EmitCacheForData(+1, 1024, kMsgOutOfVariableData, 7) {}

void ConstantCache::OutOfSpace() { g_host->layout_fatal(message_text(kMsgOutOfConstantData).c_str()); }

namespace {
bool g_root_constants_apart = false;
}  // namespace

void set_root_constants_apart(bool apart) { g_root_constants_apart = apart; }
bool root_constants_apart() { return g_root_constants_apart; }

uint32_t root_constant_placement(const EmitCache &constants, uint32_t addr)
{
    if (!g_root_constants_apart || !addr_is_root(addr))
        return addr;
    const uint32_t segment = addr_xpc(constants.GetOrigin().start);
    if (segment == 0)
        return addr;
    return physical_to_addr(segment * 4096u + addr_offset(addr));
}

uint32_t ConstantCache::placed(uint32_t addr) const { return root_constant_placement(*this, addr); }

void ConstantCache::WriteOut(uint32_t addr, uint32_t count, const uint8_t *bytes)
{
    EmitCache::WriteOut(placed(addr), count, bytes);
}

void ConstantCache::ReadBack(uint32_t addr, uint32_t count, uint8_t *bytes)
{
    EmitCache::ReadBack(placed(addr), count, bytes);
}

VariableCache::VariableCache(uint8_t k) : EmitCacheForData(-1, 256, kMsgOutOfVariableData, k) {}

void VariableCache::OutOfSpace() { g_host->layout_fatal(message_text(kMsgOutOfVariableData).c_str()); }
