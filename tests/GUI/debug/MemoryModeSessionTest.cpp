// The BIOS memory setting in the IDE on the board stand-in, with our BIOS: the commands Compile
// to Target Flash, RAM and Flash, Run in RAM compile and load the program as they say, a breakpoint stops it with the right sum (root code, an xmem
// function and a constant table at work), an instruction step goes on from there, and the memory
// dump shows the code the CPU fetches. Flash runs from flash; RAM runs from RAM and leaves the
// flash as it was (the program that was there comes back at power-on); flash run in RAM leaves
// the program in flash and runs it from the RAM copy, also again after a power cycle.
#include "BoardSession.h"

#include <QAction>
#include <QTest>

#include <cstdio>
#include <sstream>
#include <string>

#include "SimCpu.h"
#include "core/CC_ADDR.h"
#include "core/CC_STAB.h"
#include "driver/CC_GO.h"
#include "editor/frmKXEditor.h"
#include "link/DB_BP.h"
#include "link/DB_GO.h"

namespace {

constexpr uint32_t kComPort = 28;

constexpr const char *kProgram = "const int table[] = {3, 5, 7, 11};\n"      // 1
                                 "int total;\n"                                // 2
                                 "int rounds;\n"                               // 3
                                 "xmem int scaled(int x)\n"                    // 4
                                 "{\n"                                         // 5
                                 "    return 3 * x + 1;\n"                     // 6
                                 "}\n"                                         // 7
                                 "main()\n"                                    // 8
                                 "{\n"                                         // 9
                                 "    int i;\n"                                // 10
                                 "    for (rounds = 0; ; rounds++) {\n"        // 11
                                 "        total = 0;\n"                        // 12
                                 "        for (i = 0; i < 4; i++)\n"           // 13
                                 "            total = total + scaled(table[i]);\n" // 14
                                 "        rounds = rounds + 0;\n"              // 15
                                 "    }\n"                                     // 16
                                 "}\n";                                        // 17
constexpr int kLoopEnd = 15;
constexpr int kTotal = 10 + 16 + 22 + 34;

// What flash held before the load: an older program's bytes.
uint8_t old_flash(uint32_t a) { return uint8_t(a * 7 + 1); }
constexpr uint32_t kQuadrant = 0x40000;

struct ModeCase {
    const char *name;
    uint16_t mode;  // "BIOS Memory Mode"
    vsim::CpuModel model;
    bool apart;     // separate instruction and data
};
void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }

class MemoryModeSession : public BoardSession, public ::testing::WithParamInterface<ModeCase> {
protected:
    MemoryModeSession() : BoardSession(kComPort) {}
    void ConfigureBoard(vsim::StandInConfig &config) const override
    {
        config.firmware.model = GetParam().model;
    }
    void SetUp() override
    {
        BoardSession::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
        compiler_options().separate_id = GetParam().apart ? 1 : 0;
        m_board->with_firmware([](vsim::BoardFirmware &f) {
            for (uint32_t a = 0; a < kQuadrant; ++a)
                (void)f.board().flash_write(a, old_flash(a));
        });
    }
    void TearDown() override
    {
        compiler_options().separate_id = 0;
        IdePreferences().output_mode = 0;
        BoardSession::TearDown();
        remove_stdio_unit();
    }

    // The dump line of a code address (logical, the code space), as the IDE's dump fills it.
    std::string DumpLine(uint32_t address)
    {
        Main().SetDumpPhysical(0);
        Main().SetDumpXpcOffset(0);
        Main().SetDumpDataSpace(0);
        std::ostringstream out;
        (void)fillMemoryDump(address, 1, &out, false);
        return out.str().substr(0, out.str().find('\n'));
    }
    // 16 bytes from `logical` as the CPU fetches them, and as the flash chip holds them.
    std::pair<std::string, std::string> BoardRows(uint16_t logical)
    {
        return m_board->with_firmware([&](vsim::BoardFirmware &f) {
            std::string fetched, in_flash;
            for (int i = 0; i < 16; ++i) {
                const uint16_t at = uint16_t(logical + i);
                // The address the fetch puts out, before the bank control moves it.
                uint32_t physical = f.board().to_physical_code(at, 0);
                if (f.board().bank_ram() && physical >= vsim::kBankedRam)
                    physical -= vsim::kBankedRam;
                char byte[4];
                std::snprintf(byte, sizeof byte, "%02X ", f.board().peek(f.board().to_physical_code(at, 0)));
                fetched += byte;
                std::snprintf(byte, sizeof byte, "%02X ", f.board().peek(physical));
                in_flash += byte;
            }
            return std::pair{fetched, in_flash};
        });
    }
    vsim::SimBoard::FetchCounts Fetches()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) { return f.board().fetch_counts(); });
    }
    // Whether the flash quadrant still holds the older program's bytes.
    bool FlashAsItWas()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) {
            for (uint32_t a = 0; a < kQuadrant; ++a)
                if (f.board().peek(a) != old_flash(a))
                    return false;
            return true;
        });
    }
};

TEST_P(MemoryModeSession, RunsWhereTheSettingSays)
{
    const ModeCase &c = GetParam();
    TfrmEdit *editor = Main().OpenFile(Write("modes.c", kProgram));
    ASSERT_NE(editor, nullptr);
    Main().Workspace()->setActiveSubWindow(editor);
    // The command of the setting: Compile to Target Flash, RAM, or Flash, Run in RAM.
    QAction *const command[] = {Main().actCompileToTargetFlash, Main().actCompileToTargetRAM,
                                Main().actCompileToTargetFlashRam};
    Press(command[c.mode]);
    ASSERT_TRUE(UntilStopped()) << BoxesShown();
    ASSERT_EQ(BoxesShown(), "");
    EXPECT_EQ(IdePreferences().output_mode, 0) << "the command's setting is for its compile only";

    // A breakpoint at the end of a round: the sum of the scaled table.
    ToggleBreakpointAtLine(editor, kLoopEnd);
    ASSERT_EQ(breakpointList().size(), 1u);
    Press(Main().actRun);
    ASSERT_TRUE(UntilStopped());
    ASSERT_EQ(BoxesShown(), "");
    EXPECT_EQ(GlobalOnTheBoard("total"), kTotal);

    // One instruction further, and stopped there.
    const uint16_t at_break = m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().pc; });
    Press(Main().actStepOver);
    ASSERT_TRUE(UntilStopped());
    EXPECT_EQ(BoxesShown(), "");
    const uint16_t pc = m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().pc; });
    EXPECT_NE(pc, at_break);

    // The dump of the code at the PC shows what the CPU fetches there; in RAM that is not what
    // the flash chip holds at the same physical address.
    const uint16_t row = uint16_t(pc & 0xFFF0);
    const auto [fetched, in_flash] = BoardRows(row);
    const std::string line = DumpLine(row);
    EXPECT_NE(line.find(fetched), std::string::npos) << line << "\n" << fetched;
    if (c.mode == 1)
        EXPECT_NE(fetched, in_flash);
    else
        EXPECT_EQ(fetched, in_flash) << "flash holds the code the CPU runs";

    const vsim::SimBoard::FetchCounts f = Fetches();
    switch (c.mode) {
    case 0:
        EXPECT_GT(f.flash[0], 0u);
        EXPECT_EQ(f.ram[0] + f.flash[1] + f.ram[1], 0u) << "from flash only";
        EXPECT_FALSE(FlashAsItWas());
        break;
    case 1:
        EXPECT_EQ(f.flash[0] + f.flash[1], 0u) << "not one byte from flash";
        EXPECT_GT(f.ram[1], 0u);
        EXPECT_TRUE(FlashAsItWas());
        break;
    case 2:
        EXPECT_GT(f.flash[0], 0u) << "the start-up copies from flash";
        EXPECT_EQ(f.flash[1], 0u) << "then nothing from flash";
        EXPECT_GT(f.ram[1], 0u);
        EXPECT_FALSE(FlashAsItWas());
        break;
    }

    // Power off and on, and the board starts from flash: after RAM the older program is there;
    // after flash run in RAM the BIOS copies the program again and it reaches the breakpoint's
    // place from RAM with the same sum (the CPU run here, as the board's own after power-on).
    const uint32_t stop_at = breakpointList().front().address;
    const auto [started, reached, again] = m_board->with_firmware([&](vsim::BoardFirmware &b) {
        b.power_cycle();
        vsim::SimBoard &board = b.board();
        const bool from_flash = !board.bank_ram() && board.fetch(0, 0) == old_flash(0);
        board.clear_fetch_counts();
        vsim::CpuState cpu;
        vsim::cpu_reset(cpu, c.model);
        const vsim::Breakpoint at{uint16_t(addr_offset(stop_at)), -1};
        (void)vsim::cpu_run(cpu, board, 5000000, std::vector<vsim::Breakpoint>{at});
        return std::tuple{from_flash, cpu.pc == at.pc, board.fetch_counts()};
    });
    if (c.mode == 1) {
        EXPECT_TRUE(started) << "the older program is what flash starts";
    } else if (c.mode == 2) {
        EXPECT_TRUE(reached) << "the program reached the breakpoint's place again";
        EXPECT_EQ(GlobalOnTheBoard("total"), kTotal);
        EXPECT_EQ(again.flash[1], 0u);
        EXPECT_GT(again.ram[1], 0u);
    }
}

// The plain Vireon 3000 runs each setting under kxrun (tests/tools/BiosMemoryModeTest.cpp).
const ModeCase kCases[] = {
    {"Flash2000", 0, vsim::CpuModel::r2000, false},
    {"Ram2000", 1, vsim::CpuModel::r2000, false},
    {"FastRam2000", 2, vsim::CpuModel::r2000, false},
    {"Ram3000Apart", 1, vsim::CpuModel::r3000, true},
    {"FastRam3000Apart", 2, vsim::CpuModel::r3000, true},
};
INSTANTIATE_TEST_SUITE_P(Modes, MemoryModeSession, ::testing::ValuesIn(kCases),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
