// The compressed format that our compression utility (kxcompress) writes for "#zimport" and that
// the runtime library's `zimport_unpack` reads back on the target: a small member of the LZ77
// family (LZSS with a 4 KB window), chosen so that the target's decoder needs no table and no
// window of its own, only the output buffer.
//
//   header  "KXZ" 0x01, then the original length (32 bits, lowest byte first)
//   body    groups of one flag byte and up to eight items; flag bit 0 (then 1, 2, ...) tells
//           the next item: 1 a literal byte as it stands, 0 a copy of earlier output in two
//           bytes b0 b1: distance = (b0 | (b1 & 0xF0) << 4) + 1 (1..4096 bytes back),
//           count = (b1 & 0x0F) + 3 (3..18 bytes; the copy may overlap what it writes)
//   end     the body ends when the original length has been produced; the last group's
//           unused flag bits are 0, and nothing follows
//
// An empty input is an empty file (no header): "#zimport" then places a length word of
// 0x80000000 and no bytes, and the decoder reads it as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint8_t kKxzMagic[4] = {'K', 'X', 'Z', 0x01};
inline constexpr std::size_t kKxzHeaderSize = 8;
inline constexpr std::size_t kKxzWindow = 4096;
inline constexpr std::size_t kKxzMinCopy = 3;
inline constexpr std::size_t kKxzMaxCopy = 18;
// Nothing longer can be placed: the target's physical address space is 1 MB.
inline constexpr std::size_t kKxzMaxInput = std::size_t(1) << 20;

// The compressed form of `in` (at most kKxzMaxInput bytes; the caller checks).
std::vector<uint8_t> kxz_compress(const std::vector<uint8_t> &in);

// Decodes a whole compressed file into `out`. An empty string when it is sound; else what is
// wrong with it ("truncated ...", "damaged ...", "not ..."), and `out` holds what was decoded
// up to the fault.
std::string kxz_decompress(const std::vector<uint8_t> &in, std::vector<uint8_t> &out);

// True when `bytes` begin as our format does (also a file cut inside the magic): a utility of
// another format may stand in the project, and its output is placed as it stands.
bool kxz_looks_like_ours(const std::vector<uint8_t> &bytes);
