// The BIOS memory setting through the stand-in's firmware, as the loader drives it over the link,
// on each processor (the Z180 included, which the IDE's sessions do not reach): a program
// compiled by kxcc for RAM is loaded after STARTBIOS 1 and runs from RAM with the flash left
// erased; one compiled for flash run in RAM is loaded after STARTBIOS 2 into flash, and its BIOS
// copies it into RAM and runs it from there, also when STARTPROGRAM starts it again.
#include "BoardHost.h"
#include "MemoryModeProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

using namespace boardtest;
using vsim::BoardFirmware;

namespace {

namespace fs = std::filesystem;

using memory_mode::kPrinted;
using memory_mode::kProgram;

struct Case {
    const char *name;
    vsim::CpuModel model;
    const char *cpu;   // kxcc's
    uint8_t mode;      // "BIOS Memory Mode": 1 RAM, 2 flash run in RAM
};
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }
const Case kCases[] = {
    {"RamVireon2000", vsim::CpuModel::r2000, "2000", 1},
    {"FastRamVireon2000", vsim::CpuModel::r2000, "2000", 2},
    {"RamVireon3000", vsim::CpuModel::r3000, "3000 --separate-id", 1},
    {"FastRamVireon3000", vsim::CpuModel::r3000, "3000 --separate-id", 2},
    {"RamZ180", vsim::CpuModel::z180, "z180", 1},
    {"FastRamZ180", vsim::CpuModel::z180, "z180", 2},
};

class BoardMemoryMode : public ::testing::TestWithParam<Case> {
protected:
    fs::path dir;
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kx-board-mode-" + std::to_string(::getpid()) + "-" +
                                           GetParam().name);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The image kxcc builds (without debug hooks, so the program runs to its end at once).
    std::string compile()
    {
        const Case &c = GetParam();
        std::ofstream(dir / "prog.c") << kProgram;
        std::ofstream(dir / "prog.kxp") << "[Compiler Options]\nBIOS Memory Mode=" << int(c.mode)
                                        << "\nRTC Pointers=0\n";
        const std::string command = std::string("'") + KX_TOOLS_DIR + "/kxcc' --nodebug --cpu " +
                                    c.cpu + " --project '" + (dir / "prog.kxp").string() +
                                    "' -o '" + (dir / "prog.bin").string() + "' '" +
                                    (dir / "prog.c").string() + "' > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return {};
        std::ifstream in(dir / "prog.bin", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// What the program prints from STARTPROGRAM to its end (the exit trap's stop report).
std::string run_to_end(Host &host)
{
    host.send(kLinkDbg, kDbgStartProgram);
    std::string printed;
    for (;;) {
        auto f = host.message();
        if (!f)
            return printed + "<no stop>";
        if (f->type == kLinkDbg && f->kind() == kDbgStdio && !f->ack()) {
            printed.append(f->payload.begin(), f->payload.end());
            host.send(kLinkDbg, kDbgStdio | kLinkAck);
        }
        if (f->type == kLinkDbg && f->kind() == kDbgStartProgram && f->ack())
            return printed;
    }
}

TEST_P(BoardMemoryMode, LoadsAndRunsWhereTheSettingSays)
{
    const Case &c = GetParam();
    const std::string image = compile();
    ASSERT_FALSE(image.empty()) << "kxcc failed";
    vsim::StandInConfig config;
    config.serial = false;
    config.firmware.initial_phase = vsim::BoardPhase::pilot;
    config.firmware.model = c.model;
    auto board = start_board(config);
    ASSERT_TRUE(board);
    auto host = open_tcp_session(*board);
    ASSERT_TRUE(host);

    ASSERT_TRUE(acked(host->request(kLinkSys, kSysStartBios, {uint8_t(c.mode == 1 ? 1 : 2)})));
    for (uint32_t at = 0; at < image.size(); at += 128) {
        const std::string block = image.substr(at, 128);
        if (block.find_first_not_of('\xFF') == std::string::npos)
            continue;
        const Bytes data(block.begin(), block.end());
        ASSERT_TRUE(acked(host->request(kLinkSys, kSysWrite,
                                        memory_payload(0, at, uint16_t(data.size()), 0, data))))
            << at;
    }
    const auto flash_erased = [&] {
        return board->with_firmware([](BoardFirmware &fw) {
            for (uint32_t a = 0; a < 0x40000; ++a)
                if (fw.board().peek(a) != 0xFF)
                    return false;
            return true;
        });
    };
    EXPECT_EQ(flash_erased(), c.mode == 1);

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        board->with_firmware([](BoardFirmware &fw) { fw.board().clear_fetch_counts(); });
        EXPECT_EQ(run_to_end(*host), kPrinted);
        const auto f =
            board->with_firmware([](BoardFirmware &fw) { return fw.board().fetch_counts(); });
        EXPECT_TRUE(board->with_firmware([](BoardFirmware &fw) { return fw.board().bank_ram(); }));
        EXPECT_EQ(f.flash[1], 0u) << "nothing from flash once the program runs in RAM";
        EXPECT_GT(f.ram[1], 1000u);
        if (c.mode == 1 || start == 2)
            EXPECT_EQ(f.flash[0], 0u) << "no copy: RAM holds the program already";
        else
            EXPECT_GT(f.flash[0], 0u) << "the BIOS copies flash first";
    }
    EXPECT_EQ(flash_erased(), c.mode == 1) << "running changes no flash";
}

INSTANTIATE_TEST_SUITE_P(Processors, BoardMemoryMode, ::testing::ValuesIn(kCases),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
