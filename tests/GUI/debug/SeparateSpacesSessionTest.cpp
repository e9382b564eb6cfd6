// A program compiled with separate instruction and data spaces, debugged in the IDE on the board
// stand-in's Vireon 3000: F5 loads it and the BIOS turns the spaces apart; a breakpoint in the
// loop stops it; a watch of an element of a constant table shows the table's value; the memory
// dump of the table's address shows the table in the data space and the code's bytes in the
// code space, each as the board's memory holds it; the Information window's constants row
// names where they lie.
#include "BoardSession.h"

#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QTest>

#include <cstdio>
#include <sstream>
#include <string>

#include "core/CC_ADDR.h"
#include "core/CC_STAB.h"
#include "debug/frmKXWatches.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_GO.h"
#include "driver/CC_STATS.h"
#include "editor/frmKXEditor.h"
#include "link/DB_BP.h"
#include "link/DB_GO.h"
#include "link/cWatchList.h"
#include "shell/frmKXInfo.h"

namespace {

constexpr uint32_t kComPort = 27;

constexpr const char *kProgram = "const int table[] = {0x1234, 0x5678, 0x1ABC, 0x0DEF};\n" // 1
                                 "int total;\n"                                          // 2
                                 "main()\n"                                              // 3
                                 "{\n"                                                   // 4
                                 "    int i;\n"                                          // 5
                                 "    for (;;) {\n"                                      // 6
                                 "        total = 0;\n"                                  // 7
                                 "        for (i = 0; i < 4; i++)\n"                     // 8
                                 "            total = total + table[i];\n"               // 9
                                 "    }\n"                                               // 10
                                 "}\n";                                                  // 11

class SeparateSpacesSession : public BoardSession {
protected:
    SeparateSpacesSession() : BoardSession(kComPort) {}
    void ConfigureBoard(vsim::StandInConfig &config) const override
    {
        config.firmware.model = vsim::CpuModel::r3000;
    }
    void SetUp() override
    {
        BoardSession::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
        // As the Compiler options dialog's OK or a project's "Separate Instruction and Data"
        // leave it.
        compiler_options().separate_id = 1;
    }
    void TearDown() override
    {
        compiler_options().separate_id = 0;
        BoardSession::TearDown();
        remove_stdio_unit();
    }

    // One dump line of the table's row through the dump request, in the space chosen.
    std::string DumpLine(uint32_t address, bool data_space)
    {
        Main().SetDumpPhysical(0);
        Main().SetDumpXpcOffset(0);
        Main().SetDumpDataSpace(data_space ? 1 : 0);
        std::ostringstream out;
        (void)fillMemoryDump(address, 1, &out, false);
        return out.str().substr(0, out.str().find('\n'));
    }
    // The 16 bytes of a dump line as the board's memory holds them, by fetches or by reads.
    std::string BoardRow(uint16_t logical, bool data_space)
    {
        return m_board->with_firmware([&](vsim::BoardFirmware &f) {
            std::string row;
            for (int i = 0; i < 16; ++i) {
                const uint16_t at = uint16_t(logical + i);
                char byte[4];
                std::snprintf(byte, sizeof byte, "%02X ",
                              data_space ? f.board().read(at, 0) : f.board().fetch(at, 0));
                row += byte;
            }
            return row;
        });
    }
};

TEST_F(SeparateSpacesSession, BreakpointWatchAndBothSpacesOfTheDump)
{
    TfrmEdit *editor = Main().OpenFile(Write("spaces.c", kProgram));
    ASSERT_NE(editor, nullptr);
    Main().Workspace()->setActiveSubWindow(editor);
    Press(Main().actCompile);
    ASSERT_TRUE(UntilStopped()) << BoxesShown();
    ASSERT_EQ(BoxesShown(), "");
    EXPECT_TRUE(separate_instruction_data());
    EXPECT_TRUE(m_board->with_firmware(
        [](vsim::BoardFirmware &f) { return f.board().separate_spaces_on(); }))
        << "the BIOS turned the spaces apart";

    // The Information window's constants row: the program's constants in the data space's
    // own flash, from past the BIOS's to past the table.
    const CompileStatistics &statistics = compile_statistics();
    ASSERT_TRUE(statistics.root_constants_recorded);
    const uint32_t base = addr_to_physical(statistics.root_constants_base);
    const uint32_t top = addr_to_physical(statistics.root_constants_top);
    EXPECT_GE(base, 0x10100u);
    EXPECT_LT(top, 0x18000u);
    EXPECT_GE(top, base + 7) << "the table's 8 bytes at least";
    const TInfoTexts texts = info_texts(statistics, false, true);
    char expected_base[8];
    std::snprintf(expected_base, sizeof expected_base, "%05X", base);
    EXPECT_EQ(texts.rootconstBase, expected_base);
    EXPECT_TRUE(texts.rootconst_shown);

    // The breakpoint in the inner loop stops it there, with the sum of the table so far.
    ToggleBreakpointAtLine(editor, 9);
    ASSERT_EQ(breakpointList().size(), 1u);
    for (int stop = 1; stop <= 3; ++stop) {
        Press(Main().actRun);
        ASSERT_TRUE(UntilStopped()) << "stop " << stop;
    }
    EXPECT_EQ(GlobalOnTheBoard("total"), 0x1234 + 0x5678) << "two elements added at the third stop";

    // The watch of a table element reads the data space.
    if (!Main().actToggleWatch->isChecked())
        Press(Main().actToggleWatch);
    ASSERT_TRUE(Shown(DebugWindow::Watches));
    ASSERT_TRUE(frmWatches->AddWatch("table[2]", ""));
    Press(Main().actUpdateWatchWindow);
    Settle();
    const std::string type = "const int";
    EXPECT_EQ(WatchLines(), std::vector<std::string>{watch_line("table[2]", &type, "0x1ABC")});
    EXPECT_EQ(BoxesShown(), "");

    // The dump of the table's row: the table in the data space, the code in the code space.
    const symbol *table = find_symbol("table", false, kGlobalTable);
    ASSERT_NE(table, nullptr);
    const uint32_t address = table->address[0];
    const uint16_t row = uint16_t(addr_offset(address) & 0xFFF0);
    const std::string data = DumpLine(address, true);
    const std::string code = DumpLine(address, false);
    EXPECT_NE(data.find(BoardRow(row, true)), std::string::npos) << data;
    EXPECT_NE(code.find(BoardRow(row, false)), std::string::npos) << code;
    EXPECT_NE(data.find("34 12 78 56 BC 1A EF 0D"), std::string::npos) << data;
    EXPECT_EQ(code.find("34 12 78 56 BC 1A EF 0D"), std::string::npos) << code;
    EXPECT_NE(BoardRow(row, true), BoardRow(row, false));
}

} // namespace
