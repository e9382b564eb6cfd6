// MeasuringCopy: runs a trial of the compile in a copy of the compiling process (fork) and
// brings back the one number it measures, so that nothing the trial does (tables, counters,
// caches, whatever a later change adds) can stay behind in the compile: the copy's memory goes
// with it. Std and POSIX only.
//
// The copy may read the target through the compile that made it (the link and its threads stay
// there) and sends nothing anywhere: the download writer drops its bytes there
// (`in_measuring_copy`). Used by the block reader to measure an "#asm" block near the end of an
// xmem origin.
//
// A copy may also run ahead of the compile (`measure_ahead`): it places and compiles the block
// as the compile will, sends its size, and goes on as the compile itself, sending the size of
// every later block it meets, so that one copy measures many blocks. It stops at the end of the
// item it began in (`CopyRunFence`), unless the blocks there may still need measuring, and
// wherever the compile would do what only the compile may do (`end_run_ahead_here`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// True in a measuring copy, where no byte may leave for a file or the target.
[[nodiscard]] bool in_measuring_copy();

// Reads target memory for a measuring copy from the compile that made it; false outside one.
[[nodiscard]] bool read_target_through_parent(uint32_t addr, uint32_t count, uint8_t *bytes);

// How the compile reads target memory a copy asks for.
using TargetReader = std::function<void(uint32_t addr, uint32_t count, uint8_t *bytes)>;

// Runs `measure` in a copy of the process and returns what it returned; nullopt when no copy
// could be made, when `measure` threw, or when the copy ended without a word or said nothing for
// a minute (it is ended then). Nothing `measure`
// changes is seen here. A copy made inside a copy runs `measure` in place (it is thrown away).
// While the copy works the wait pump runs (once at least, then every few milliseconds); what it
// throws (the user's cancel) ends the copy, which is reaped, and leaves here. A copy that
// answered is not waited for: it is reaped by a later call or by `reap_measuring_copies`.
[[nodiscard]] std::optional<uint32_t> measure_in_copy(const std::function<uint32_t()> &measure,
                                                      const TargetReader &read_target);

// What runs while the compile waits for a copy: the status box's pump, whose cancel throws.
// Never run inside a copy. Null: nothing runs.
void set_copy_wait_pump(std::function<void()> pump);

// Waits for every copy that answered and has not been reaped yet (the end of a compile).
void reap_measuring_copies();

// The id of the copy being waited for, 0 when none is (for the pump, and tests of the cancel).
[[nodiscard]] int measuring_copy_in_flight();

// Copies that answered and are not reaped yet.
[[nodiscard]] std::size_t unreaped_measuring_copies();

// ---- a copy that runs ahead of the compile ---------------------------------------------------

// What `measure_ahead` gives the block reader.
struct MeasuredAhead {
    // The block's size; nullopt when no copy running ahead could tell it (measure it alone).
    std::optional<uint32_t> size;
    // True in the copy running ahead, where `place` placed and compiled the block already.
    bool placed = false;
};

// The size of the block the compile stands at, from a copy that runs ahead of the compile.
// `key` is a digest of what the block's compile depends on, taken at the block; `place` places
// and compiles the block where it stands, as the compile will where it fits, and returns its
// size (nullopt when the size cannot be told that way). `keep_running` says, at the end of an
// item, whether the copy should go on (blocks ahead may still need measuring).
//
// Here: the copy running ahead sent its next size with a key; when the key is `key`, that size is
// the block's. Otherwise that copy is ended and a new one is made at this block (only inside a
// `CopyRunFence`), which sends this block's size and runs on. Nullopt size: no copy could tell
// (ended, failed, or no fence): the caller measures the block alone. The wait pumps as
// `measure_in_copy` does; what the pump throws ends the copy and leaves here.
//
// In the copy running ahead: `place` runs here and its size goes to the compile with `key`;
// the result says `placed`. A copy that cannot tell the size ends there.
[[nodiscard]] MeasuredAhead measure_ahead(uint64_t key,
                                          const std::function<std::optional<uint32_t>()> &place,
                                          const TargetReader &read_target,
                                          const std::function<bool()> &keep_running);

// The span a copy running ahead may run through: made around each item of the program and
// around the whole of its items. A copy is made to run ahead only inside one. When a fence
// closes (normally or by an exception), a copy running ahead ends there, unless the fence is an
// item's, closed normally, and the copy's `keep_running` says to go on. Nothing happens in the
// compile itself.
class CopyRunFence {
public:
    explicit CopyRunFence(bool item);
    ~CopyRunFence();
    CopyRunFence(const CopyRunFence &) = delete;
    CopyRunFence &operator=(const CopyRunFence &) = delete;

private:
    bool m_item;
    int m_exceptions;
};

// The compile is about to do what only the compile itself may do (show something, write a
// file, start a program, talk to the target): a copy running ahead ends here, before it, and the
// compile measures the blocks it would have measured afresh. Nothing happens anywhere else.
void end_run_ahead_here();

// The copy running ahead of the compile, 0 when none runs.
[[nodiscard]] int copy_running_ahead();
