// StoredRanges: the ranges every stored position, size and count is brought into when a
// project file or the settings store is read. A number there may be anything a hand or a broken
// file put in (huge, negative): the screen, the editor and the loops that take it get a value
// they can work with, never one that makes them run for minutes. Each user clamps again to what
// it holds (the lines of a text, the pages of a dialog).
#pragma once

#include <algorithm>
#include <cstdint>

// A window's corner, either side of the desktop's origin, in pixels.
inline constexpr int32_t kStoredCoordinateLimit = 32000;
// A window's or a column's width or height in pixels.
inline constexpr int32_t kStoredSizeLimit = 32000;
// A line or a column in a text (counted from 0): larger than any text the editor opens.
inline constexpr int32_t kStoredTextPlaceLimit = 1 << 24;

[[nodiscard]] inline int32_t stored_in_range(int64_t value, int32_t lowest, int32_t highest)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, lowest, highest));
}
[[nodiscard]] inline int32_t stored_coordinate(int64_t value)
{
    return stored_in_range(value, -kStoredCoordinateLimit, kStoredCoordinateLimit);
}
[[nodiscard]] inline int32_t stored_size(int64_t value)
{
    return stored_in_range(value, 0, kStoredSizeLimit);
}
[[nodiscard]] inline int32_t stored_text_place(int64_t value)
{
    return stored_in_range(value, 0, kStoredTextPlaceLimit);
}
