// The "#zimport" format on the host: what the coder writes decodes to the input for texts,
// binary data, runs and the window's edges; and the decoder names what is wrong with a stream
// that was cut or damaged instead of reading past it.
#include "parser/KxzFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const std::string &s) { return Bytes(s.begin(), s.end()); }

struct RoundTripCase {
    const char *name;
    Bytes (*make)();
};

const RoundTripCase kRoundTrips[] = {
    {"one_byte", [] { return Bytes{0x41}; }},
    {"three_bytes", [] { return bytes_of("abc"); }},
    {"a_long_run", [] { return Bytes(100000, 0x00); }},
    {"text", [] {
         std::string t;
         for (int i = 0; i < 500; ++i)
             t += "line " + std::to_string(i) + " of the text\n";
         return bytes_of(t);
     }},
    {"all_byte_values", [] {
         Bytes b;
         for (int r = 0; r < 20; ++r)
             for (int v = 0; v < 256; ++v)
                 b.push_back(static_cast<uint8_t>(v * 7 + r));
         return b;
     }},
    {"repeat_at_the_window_edge", [] {
         // A block, 4096 - 16 bytes of noise, the block again: the copy reaches back exactly
         // to the window's far end and just past it.
         Bytes b = bytes_of("0123456789abcdefghij");
         uint32_t s = 1;
         for (int i = 0; i < 4096 - 16; ++i) {
             s = s * 1103515245u + 12345u;
             b.push_back(static_cast<uint8_t>(s >> 16));
         }
         const Bytes block = bytes_of("0123456789abcdefghij");
         b.insert(b.end(), block.begin(), block.end());
         return b;
     }},
    {"a_megabyte", [] {
         Bytes b;
         uint32_t s = 7;
         while (b.size() < kKxzMaxInput) {
             s = s * 1103515245u + 12345u;
             b.push_back(static_cast<uint8_t>((s >> 16) % 5 + 'a'));
         }
         return b;
     }},
};

class KxzRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(KxzRoundTrip, DecodesToTheInput)
{
    const Bytes in = GetParam().make();
    const Bytes packed = kxz_compress(in);
    ASSERT_GE(packed.size(), kKxzHeaderSize);
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 4), Bytes(kKxzMagic, kKxzMagic + 4));
    const uint32_t length = packed[4] | packed[5] << 8 | packed[6] << 16 | uint32_t(packed[7]) << 24;
    EXPECT_EQ(length, in.size());
    Bytes out;
    EXPECT_EQ(kxz_decompress(packed, out), "");
    EXPECT_TRUE(out == in) << "decoded " << out.size() << " of " << in.size() << " bytes";
}
INSTANTIATE_TEST_SUITE_P(All, KxzRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(KxzFormat, AnEmptyInputIsAnEmptyFile)
{
    EXPECT_TRUE(kxz_compress({}).empty());
    Bytes out{1, 2};
    EXPECT_EQ(kxz_decompress({}, out), "");
    EXPECT_TRUE(out.empty());
}

TEST(KxzFormat, CopiesAreUsedForRepeats)
{
    const Bytes packed = kxz_compress(Bytes(18 * 100 + 1, 'x'));
    // One literal, then copies of 18: two bytes each, a flag byte every eight items.
    EXPECT_LT(packed.size(), kKxzHeaderSize + 2 + 100 * 2 + 100 / 8 + 2);
}

struct DamageCase {
    const char *name;
    Bytes stream;
    const char *fault;  // the start of what the decoder says
};

#define KXZ_HEAD 'K', 'X', 'Z', 1, 9, 0, 0, 0
const DamageCase kDamage[] = {
    {"foreign", {'L', 'Z', '4', 1, 9, 0, 0, 0}, "not a compressed file"},
    {"cut_in_the_magic", {'K', 'X'}, "truncated inside its header"},
    {"cut_in_the_length", {'K', 'X', 'Z', 1, 9}, "truncated inside its header"},
    {"length_zero", {'K', 'X', 'Z', 1, 0, 0, 0, 0}, "damaged: its header gives a length of 0"},
    {"length_past_the_memory", {'K', 'X', 'Z', 1, 1, 0, 0x10, 0}, "damaged: its header gives"},
    {"no_body", {KXZ_HEAD}, "truncated after 0 of 9 bytes"},
    {"cut_literal", {KXZ_HEAD, 0x07, 'a', 'b'}, "truncated after 2 of 9 bytes"},
    {"cut_copy", {KXZ_HEAD, 0x07, 'a', 'b', 'c', 2}, "truncated after 3 of 9 bytes"},
    {"copy_before_the_start", {KXZ_HEAD, 0x01, 'a', 4, 3}, "damaged at byte 10"},
    {"copy_past_the_length", {KXZ_HEAD, 0x07, 'a', 'b', 'c', 2, 0x0F}, "damaged at byte 12"},
    {"bytes_after_the_end", {KXZ_HEAD, 0x07, 'a', 'b', 'c', 2, 3, 0}, "damaged: 1 bytes follow"},
};
#undef KXZ_HEAD

class KxzDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(KxzDamage, IsNamed)
{
    Bytes out;
    const std::string fault = kxz_decompress(GetParam().stream, out);
    EXPECT_EQ(fault.rfind(GetParam().fault, 0), 0u) << fault;
    EXPECT_LE(out.size(), 9u);
}
INSTANTIATE_TEST_SUITE_P(All, KxzDamage, ::testing::ValuesIn(kDamage),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
