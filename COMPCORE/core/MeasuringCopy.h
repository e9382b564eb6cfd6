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
[[nodiscard]] std::optional<uint32_t> measure_in_copy(const std::function<uint32_t()> &measure,
                                                      const TargetReader &read_target);
