// TraceBufferSize: the trace buffer's sizes in megabytes, one range for the Project Options
// page's box, the project reader and the trace store, so that what one takes the others take
// and what one refuses the others refuse in the same words.
#pragma once

#include <cstdint>

// The page's own range: a buffer of 2048 MB and more could not even be counted in bytes, and
// one of some hundreds would be taken from the IDE's memory at every traced run.
inline constexpr int32_t kTraceBufMinMegabytes = 1;
inline constexpr int32_t kTraceBufMaxMegabytes = 64;
// The size of a project that has none.
inline constexpr int32_t kTraceBufDefaultMegabytes = 8;
