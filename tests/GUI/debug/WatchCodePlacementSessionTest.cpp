// Where the debugger's watch code goes, in the IDE on the board stand-in, on each processor and
// with both settings of "Restrict Watch Expressions": the program compiled (the BIOS with it),
// stopped at a breakpoint, watches of a local, globals, a structure's members and calls of a
// root and an xmem function show the values the board computes. Restricted, the board's watch
// table names code in the window's RAM page (0xE2:E000 on); unrestricted, code in the free root
// code from the program's end, which the Information window shows as the watch area. A program
// that fills the root code leaves unrestricted watches only the little room after it: a watch
// that fits runs, one that does not is out of code space, and the program's code stays whole.
#include "BoardSession.h"

#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

#include "core/CC_ADDR.h"
#include "debug/frmKXWatches.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_STATS.h"
#include "editor/frmKXEditor.h"
#include "link/DB_BP.h"
#include "link/cWatchList.h"
#include "shell/frmKXInfo.h"

namespace {

constexpr uint32_t kComPort = 29;

// Line 18 is the breakpoint; the padding, when asked for, goes into root code before main.
std::string program(const std::string &padding)
{
    return "struct pt { int x; int y; };\n"       // 1
           "struct pt spot;\n"                    // 2
           "int total;\n"                         // 3
           "int twice(int v)\n"                   // 4
           "{\n"                                  // 5
           "    return v * 2;\n"                  // 6
           "}\n"                                  // 7
           "xmem int thrice(int v)\n"             // 8
           "{\n"                                  // 9
           "    return v * 3;\n"                  // 10
           "}\n"                                  // 11
           "main()\n"                             // 12
           "{\n"                                  // 13
           "    int i;\n"                         // 14
           "    spot.x = 7;\n"                    // 15
           "    spot.y = 9;\n"                    // 16
           "    for (i = 0; i < 10; i++) {\n"     // 17
           "        total = total + i;\n"         // 18: the breakpoint
           "    }\n"                              // 19
           "    for (;;) {\n"                     // 20
           "    }\n"                              // 21
           "}\n" +                                // 22
           padding;
}

// " db 0,0,..." lines of `count` bytes.
std::string zero_bytes(int count)
{
    std::string text;
    while (count > 0) {
        const int n = count < 16 ? count : 16;
        text += " db 0";
        for (int i = 1; i < n; ++i)
            text += ",0";
        text += "\n";
        count -= n;
    }
    return text;
}

struct Variant {
    const char *name;
    vsim::CpuModel model;
    bool separate;
    uint16_t root_code_top;  // the last byte of the root code's origin
};

constexpr Variant kVariants[] = {
    {"Vireon2000", vsim::CpuModel::r2000, false, 0x5FFF},
    {"Vireon3000", vsim::CpuModel::r3000, false, 0x5FFF},
    {"Vireon3000Apart", vsim::CpuModel::r3000, true, 0x7FFF},
    {"Z180", vsim::CpuModel::z180, false, 0x7FFF},
};

class WatchCodeSession : public BoardSession {
protected:
    WatchCodeSession() : BoardSession(kComPort) {}
    virtual const Variant &TheVariant() const = 0;
    virtual bool Restricted() const = 0;
    void ConfigureBoard(vsim::StandInConfig &config) const override
    {
        config.firmware.model = TheVariant().model;
    }
    void SetUp() override
    {
        BoardSession::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
        // As the Advanced Compiler Options' radio buttons or the project key leave them.
        IdePreferences().restrict_watch_expressions = Restricted();
        compiler_options().separate_id = TheVariant().separate ? 1 : 0;
        // The Z180 target of "#pragma Zilog180", for the BIOS and the program.
        set_processor_selector(TheVariant().model == vsim::CpuModel::z180 ? 0 : 1);
    }
    void TearDown() override
    {
        IdePreferences().restrict_watch_expressions = false;
        compiler_options().separate_id = 0;
        set_processor_selector(1);
        BoardSession::TearDown();
        remove_stdio_unit();
    }

    // Compiled and loaded (F5's command), stopped at main's first statement.
    TfrmEdit *CompileAndLoad(const std::string &padding)
    {
        TfrmEdit *editor = Main().OpenFile(Write("watched.c", program(padding)));
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        Main().Workspace()->setActiveSubWindow(editor);
        Press(Main().actCompile);
        EXPECT_TRUE(UntilStopped()) << BoxesShown();
        return editor;
    }
    // The breakpoint in the loop, and three stops at it: i is 2, total 0 + 1.
    void StopInTheLoop(TfrmEdit *editor)
    {
        ToggleBreakpointAtLine(editor, 18);
        ASSERT_EQ(breakpointList().size(), 1u);
        for (int stop = 1; stop <= 3; ++stop) {
            Press(Main().actRun);
            ASSERT_TRUE(UntilStopped()) << "stop " << stop;
        }
        if (!Main().actToggleWatch->isChecked())
            Press(Main().actToggleWatch);
        ASSERT_TRUE(Shown(DebugWindow::Watches));
    }
    // The board's watch table: each watch's code address (XPC << 16 | offset) and size.
    std::vector<std::pair<uint32_t, uint8_t>> BoardWatchCode()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) {
            std::vector<std::pair<uint32_t, uint8_t>> table;
            for (const vsim::Watch &w : f.watches())
                table.emplace_back(w.address, w.size);
            return table;
        });
    }
    // The root code bytes from `from` to the root code's top as the CPU fetches them.
    std::vector<uint8_t> RootCode(uint16_t from, uint16_t to)
    {
        return m_board->with_firmware([&](vsim::BoardFirmware &f) {
            std::vector<uint8_t> bytes;
            for (uint32_t a = from; a <= to; ++a)
                bytes.push_back(f.board().fetch(uint16_t(a), 0));
            return bytes;
        });
    }
    // The watch area the compile used: its first and last byte, as the Information window has
    // them.
    static std::pair<uint16_t, uint16_t> WatchArea()
    {
        const MemorySummary &m = memory_summary();
        return {addr_offset(m.watch_first), addr_offset(m.watch_last)};
    }
};

class WatchCodePlacement : public WatchCodeSession,
                           public ::testing::WithParamInterface<std::tuple<Variant, bool>> {
protected:
    const Variant &TheVariant() const override { return std::get<0>(GetParam()); }
    bool Restricted() const override { return std::get<1>(GetParam()); }
};

TEST_P(WatchCodePlacement, WatchesShowTheBoardsValuesFromTheirArea)
{
    TfrmEdit *editor = CompileAndLoad("");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(BoxesShown(), "");
    const uint16_t program_end = addr_offset(memory_summary().root_code_end);

    // The watch area the compile used, in the Information window.
    const auto [first, last] = WatchArea();
    if (Restricted()) {
        EXPECT_EQ(memory_summary().watch_first, make_addr(0xE2, 0xE000));
        EXPECT_EQ(last, 0xEFFF);
    } else {
        EXPECT_EQ(first, program_end) << "from the program's root code end";
        EXPECT_EQ(last, TheVariant().root_code_top) << "to the root code's end";
    }
    const TInfoTexts texts = info_texts(compile_statistics(), true, TheVariant().separate);
    char base[8], top[8];
    std::snprintf(base, sizeof base, "%04X", first);
    std::snprintf(top, sizeof top, "%04X", last);
    EXPECT_EQ(texts.watchBase, base);
    EXPECT_EQ(texts.watchTop, top);

    StopInTheLoop(editor);
    ASSERT_FALSE(HasFailure());
    const std::vector<std::pair<const char *, int>> watches = {
        {"i", 2},           {"total", 1},         {"spot.x + spot.y", 16},
        {"spot.y", 9},      {"twice(total + 20)", 42}, {"thrice(i) + twice(i)", 10}};
    std::vector<std::string> expected;
    for (const auto &[expression, value] : watches) {
        ASSERT_TRUE(frmWatches->AddWatch(expression, "")) << expression << "\n" << BoxesShown();
        expected.push_back(IntLine(expression, value));
    }
    // A string literal's bytes go with the watch's code where constants go with the root code.
    ASSERT_TRUE(frmWatches->AddWatch("\"abc\"[1] + 0", "")) << BoxesShown();
    expected.push_back(IntLine("\"abc\"[1] + 0", 'b'));
    Press(Main().actUpdateWatchWindow);
    Settle();
    EXPECT_EQ(WatchLines(), expected);
    EXPECT_EQ(BoxesShown(), "");

    // Where the board runs them: one after the other inside the area.
    const auto table = BoardWatchCode();
    ASSERT_EQ(table.size(), watches.size() + 1);
    uint32_t next = Restricted() ? 0xE2E000u : program_end;
    for (const auto &[address, size] : table) {
        EXPECT_EQ(address, next);
        next = address + size;
    }
    EXPECT_LE(next & 0xFFFF, uint32_t(last) + 1);

    // One more stop: the watches follow the board.
    Press(Main().actRun);
    ASSERT_TRUE(UntilStopped());
    Press(Main().actUpdateWatchWindow);
    Settle();
    ASSERT_FALSE(WatchLines().empty());
    EXPECT_EQ(WatchLines()[0], IntLine("i", 3));
    EXPECT_EQ(WatchLines()[1], IntLine("total", 3));
}

INSTANTIATE_TEST_SUITE_P(All, WatchCodePlacement,
                         ::testing::Combine(::testing::ValuesIn(kVariants), ::testing::Bool()),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "Restricted" : "AnyExpression");
                         });

// A program whose root code ends 40 bytes before the root code's end: unrestricted, the
// small watch fits and runs, the large one is out of code space and writes nothing past the
// end; restricted, both run from the window's page.
class FullRootCode : public WatchCodeSession, public ::testing::WithParamInterface<bool> {
protected:
    const Variant &TheVariant() const override { return kVariants[0]; }
    bool Restricted() const override { return GetParam(); }
};

TEST_P(FullRootCode, LeavesUnrestrictedWatchesOnlyTheRoomAfterIt)
{
    // The program's own end first, then padding in root code up to a few bytes before the top:
    // room for a watch of a global (31 bytes), not for one that calls two functions.
    constexpr int kRoomLeft = 40;
    {
        TfrmEdit *editor = CompileAndLoad("");
        ASSERT_FALSE(HasFailure());
        ASSERT_NE(editor, nullptr);
        Main().SetDebugMode(0);
        editor->close();
        Settle();
    }
    const int room = TheVariant().root_code_top + 1 - addr_offset(memory_summary().root_code_end);
    const int padding = room - kRoomLeft;
    ASSERT_GT(padding, 0);
    TfrmEdit *editor = CompileAndLoad("#asm\n" + zero_bytes(padding) + "#endasm\n");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(BoxesShown(), "");
    const uint16_t program_end = addr_offset(memory_summary().root_code_end);
    ASSERT_EQ(program_end, TheVariant().root_code_top + 1 - kRoomLeft) << "the padding went into root";
    StopInTheLoop(editor);
    ASSERT_FALSE(HasFailure());
    const std::vector<uint8_t> before = RootCode(0, TheVariant().root_code_top);

    ASSERT_TRUE(frmWatches->AddWatch("total", "")) << BoxesShown();
    ASSERT_EQ(BoxesShown(), "");
    if (Restricted()) {
        ASSERT_TRUE(frmWatches->AddWatch("twice(total + 20) + thrice(i)", "")) << BoxesShown();
        EXPECT_EQ(BoxesShown(), "");
    } else {
        try {
            (void)frmWatches->AddWatch("twice(total + 20) + thrice(i)", "");
            ADD_FAILURE() << "the large watch has no room";
        } catch (const xErr &e) {
            char text[kErrBoxTextSize];
            e.GetMessage(text, sizeof text);
            EXPECT_NE(std::string(text).find("Out of code space."), std::string::npos) << text;
        }
    }
    Press(Main().actUpdateWatchWindow);
    Settle();
    ASSERT_GE(WatchLines().size(), 1u);
    EXPECT_EQ(WatchLines()[0], IntLine("total", 1));
    if (Restricted()) {
        ASSERT_EQ(WatchLines().size(), 2u);
        EXPECT_EQ(WatchLines()[1], IntLine("twice(total + 20) + thrice(i)", 48));
    }
    // Unrestricted, the small watch's bytes lie right after the program and nothing else in the
    // root code changed; restricted, the root code did not change at all.
    const std::vector<uint8_t> after = RootCode(0, TheVariant().root_code_top);
    const auto table = BoardWatchCode();
    ASSERT_FALSE(table.empty());
    const uint32_t small_end = Restricted() ? program_end : program_end + table[0].second;
    if (!Restricted()) {
        EXPECT_EQ(table[0].first, program_end);
    }
    for (uint32_t a = 0; a <= TheVariant().root_code_top; ++a) {
        if (a < program_end || a >= small_end) {
            ASSERT_EQ(after[a], before[a]) << "root code byte " << a << " changed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Restriction, FullRootCode, ::testing::Bool(),
                         [](const auto &i) { return i.param ? "Restricted" : "AnyExpression"; });

} // namespace
