// The Vireon 3000's separate instruction and data spaces as the board stand-in models them:
// MMUCTL (internal I/O 0x10) bit 5 keeps the root segment's instruction fetches and data
// accesses apart, bits 0 and 1 choosing which physical address bits a data access inverts.
// The Vireon 2000 has no such mode: the register only reads back.
#include "SimBoard.h"
#include "SimCpu.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsim;

namespace {

constexpr uint8_t kSegSize = 0xD8;  // root below 0x8000, data segment 0x8000, stack 0xD000
constexpr uint16_t kRoot = 0x0200;  // a root logical address
constexpr uint8_t kCodeByte = 0x3C, kDataByteA16 = 0xA5, kDataByteA19 = 0x5A;

// A board with distinct bytes where a root address lands with each bit inverted.
SimBoard board_for(bool vireon3000)
{
    BoardConfig config;
    config.separate_spaces = vireon3000;
    SimBoard board(config);
    board.io_write(IoSpace::internal, kPortSegSize, kSegSize);
    EXPECT_TRUE(board.poke(kRoot, kCodeByte));
    EXPECT_TRUE(board.poke(0x10000 + kRoot, kDataByteA16));
    EXPECT_TRUE(board.poke(0x80000 + kRoot, kDataByteA19));
    return board;
}

struct SpacesCase {
    const char *name;
    bool vireon3000;
    uint8_t mmuctl;
    uint8_t data_byte;  // what a data read of the root address reaches
};

const SpacesCase kCases[] = {
    {"Vireon3000Off", true, 0x00, kCodeByte},
    {"Vireon3000BitsWithoutEnable", true, 0x03, kCodeByte},
    {"Vireon3000EnableWithoutBits", true, 0x20, kCodeByte},
    {"Vireon3000A16", true, 0x21, kDataByteA16},
    {"Vireon3000A19", true, 0x22, kDataByteA19},
    {"Vireon2000Asked", false, 0x21, kCodeByte},
};

class SeparateSpaces : public ::testing::TestWithParam<SpacesCase> {};

TEST_P(SeparateSpaces, AFetchAndAReadOfOneRootAddress)
{
    const SpacesCase &c = GetParam();
    SimBoard board = board_for(c.vireon3000);
    board.io_write(IoSpace::internal, kPortMmuControl, c.mmuctl);
    EXPECT_EQ(board.io_read(IoSpace::internal, kPortMmuControl), c.mmuctl) << "reads back";
    EXPECT_EQ(board.fetch(kRoot, 0), kCodeByte);
    EXPECT_EQ(board.read(kRoot, 0), c.data_byte);
    EXPECT_EQ(board.to_physical_code(kRoot, 0), uint32_t(kRoot));
    // Above the root segment both kinds of access reach the same byte: the data segment and
    // the xmem window map as they always do.
    for (const uint16_t logical : {uint16_t(0x8200), uint16_t(0xD200), uint16_t(0xE200)}) {
        EXPECT_EQ(board.to_physical(logical, 0x12), board.to_physical_code(logical, 0x12))
            << std::hex << logical;
    }
}

INSTANTIATE_TEST_SUITE_P(Mmu, SeparateSpaces, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SeparateSpaces, ADataWriteLandsInTheDataSpaceAndAResetJoinsTheSpaces)
{
    SimBoard board = board_for(true);
    board.io_write(IoSpace::internal, kPortMmuControl, 0x22);  // data at bit 19: RAM
    board.write(kRoot, 0, 0x77);
    EXPECT_EQ(board.peek(0x80000 + kRoot), 0x77);
    EXPECT_EQ(board.peek(kRoot), kCodeByte) << "the code stays";
    EXPECT_TRUE(board.separate_spaces_on());
    board.reset();
    EXPECT_FALSE(board.separate_spaces_on());
    EXPECT_EQ(board.read(kRoot, 0), kCodeByte);
}

// A program that turns the spaces apart itself: from the next instruction on its loads read
// the data space while its instructions still come from the code.
TEST(SeparateSpaces, AProgramSwitchingTheSpacesItselfReadsTheDataSpaceFromThen)
{
    for (const bool vireon3000 : {true, false}) {
        SCOPED_TRACE(vireon3000 ? "Vireon 3000" : "Vireon 2000");
        SimBoard board = board_for(vireon3000);
        // ld a,(0x0200) ; ld b,a ; ld a,0x21 ; ioi ld (0x10),a ; ld a,(0x0200)
        const std::vector<uint8_t> code = {0x3A, 0x00, 0x02, 0x47, 0x3E, 0x21,
                                           0xD3, 0x32, 0x10, 0x00, 0x3A, 0x00, 0x02};
        ASSERT_TRUE(board.load(0x0000, code));
        CpuState s;
        cpu_reset(s, vireon3000 ? CpuModel::r3000 : CpuModel::r2000);
        s.sp = 0xE000;
        for (int i = 0; i < 5; ++i)
            ASSERT_NE(cpu_step(s, board), 0u) << "instruction " << i;
        EXPECT_EQ(s.main[rB], kCodeByte) << "before the switch";
        EXPECT_EQ(s.main[rA], vireon3000 ? kDataByteA16 : kCodeByte) << "after it";
        EXPECT_EQ(s.pc, code.size()) << "the instructions still come from the code";
    }
}

} // namespace
