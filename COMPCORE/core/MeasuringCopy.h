// MeasuringCopy: runs a trial of the compile in a copy of the compiling process (fork) and
// brings back the one number it measures, so that nothing the trial does (tables, counters,
// caches, whatever a later change adds) can stay behind in the compile: the copy's memory goes
// with it. Std and POSIX only.
//
// The copy may read the target through the compile that made it (the link and its threads stay
// there) and sends nothing anywhere: the download writer drops its bytes there
// (`in_measuring_copy`). Used by the block reader to measure an "#asm" block near the end of an
// xmem origin.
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
