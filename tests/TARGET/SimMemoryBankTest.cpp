// The board's memory bank control as the stand-in models it: MEMBANK (internal I/O 0x14, the
// Vireon's) or the external port 0xFFF4 (the Z180's) puts RAM 0xA0000-0xDFFFF in flash's place
// at physical 0x00000-0x3FFFF for fetches, reads, writes and loads; the fetch counters say which
// chip the code came from; a reset of the processor keeps the control.
#include "SimBoard.h"
#include "SimCpu.h"
#include "SimZ180.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsim;

namespace {

constexpr uint8_t kFlashByte = 0x3C, kRamByte = 0xA5;

struct BankCase {
    const char *name;
    IoSpace space;
    uint16_t port;
};
void PrintTo(const BankCase &c, std::ostream *os) { *os << c.name; }
const BankCase kCases[] = {
    {"VireonInternal", IoSpace::internal, kPortMemBank},
    {"Z180External", IoSpace::external, kPortMemBankExternal},
};

class MemoryBank : public ::testing::TestWithParam<BankCase> {};

TEST_P(MemoryBank, TheQuadrantReadsRamWhileTheControlIsOn)
{
    const BankCase &c = GetParam();
    SimBoard board;
    ASSERT_TRUE(board.poke(0x01234, kFlashByte));
    ASSERT_TRUE(board.poke(0xA1234, kRamByte));
    EXPECT_EQ(board.read(0x1234, 0), kFlashByte);

    board.io_write(c.space, c.port, kMemBankRam);
    EXPECT_TRUE(board.bank_ram());
    EXPECT_EQ(board.io_read(c.space, c.port), kMemBankRam);
    EXPECT_EQ(board.read(0x1234, 0), kRamByte);
    EXPECT_EQ(board.fetch(0x1234, 0), kRamByte);
    EXPECT_EQ(board.read_physical(0x01234), kRamByte);
    EXPECT_EQ(board.to_physical(0x1234, 0), 0xA1234u);
    // A CPU store reaches the RAM; flash keeps its byte.
    board.write(0x1234, 0, 0x77);
    EXPECT_EQ(board.peek(0xA1234), 0x77);
    EXPECT_EQ(board.peek(0x01234), kFlashByte);
    // The xmem window past the quadrant and RAM itself are not moved.
    EXPECT_EQ(board.to_physical(0xE000, 0x32), 0x40000u);
    EXPECT_EQ(board.to_physical(0xE000, 0xE2), 0xF0000u);
    // A loader's bytes land where the CPU sees them.
    const std::vector<uint8_t> bytes = {1, 2, 3};
    ASSERT_TRUE(board.load(0x00100, bytes));
    EXPECT_EQ(board.peek(0xA0101), 2);
    EXPECT_EQ(board.peek(0x00101), 0xFF);

    // A reset of the processor keeps it; writing 0 turns it off.
    board.reset();
    EXPECT_TRUE(board.bank_ram());
    EXPECT_EQ(board.io_read(c.space, c.port), kMemBankRam);
    board.io_write(c.space, c.port, 0);
    EXPECT_FALSE(board.bank_ram());
    EXPECT_EQ(board.read(0x1234, 0), kFlashByte);
}

INSTANTIATE_TEST_SUITE_P(Ports, MemoryBank, ::testing::ValuesIn(kCases),
                         [](const auto &i) { return std::string(i.param.name); });

// The counters follow the chip each fetched byte came from, apart before and after the
// control went on: "ld a,1; ioi ld (0x14),a" in flash, then "nop; nop" from the RAM copy.
TEST(MemoryBank, FetchCountsSayWhereTheCodeCameFrom)
{
    const std::vector<uint8_t> program = {0x3E, 0x01, 0xD3, 0x32, 0x14, 0x00};
    SimBoard board;
    ASSERT_TRUE(board.load(0, program));
    for (uint32_t a = 0; a < 8; ++a)
        ASSERT_TRUE(board.poke(0xA0000 + a, 0x00));
    CpuState s;
    cpu_reset(s);
    for (int i = 0; i < 4; ++i)
        cpu_step(s, board);
    EXPECT_TRUE(board.bank_ram());
    const SimBoard::FetchCounts &f = board.fetch_counts();
    // The decoder looks a few bytes ahead for prefixes: at least the instructions' own bytes.
    EXPECT_GE(f.flash[0], 6u) << "ld a,1 and ioi ld (0x14),a";
    EXPECT_GE(f.ram[1], 2u) << "two nops from RAM";
    EXPECT_EQ(f.flash[1] + f.ram[0], 0u);
}

// The Z180's fetches go through the same control (its MMU gives the physical address).
TEST(MemoryBank, TheZ180FetchesFromTheRamCopy)
{
    SimBoard board;
    ASSERT_TRUE(board.poke(0x00000, 0x76));  // halt, in flash
    ASSERT_TRUE(board.poke(0xA0000, 0x00));  // nop, in RAM
    board.io_write(IoSpace::external, kPortMemBankExternal, kMemBankRam);
    CpuState s;
    cpu_reset(s, CpuModel::z180);
    cpu_step(s, board);
    EXPECT_EQ(s.pc, 1) << "the nop ran";
    EXPECT_EQ(board.fetch_counts().ram[1], 1u);
    EXPECT_EQ(board.fetch_counts().flash[1], 0u);
}

} // namespace
