// outasm: a generated line reaches the one-line assembler with the lexer pointed at it, and the
// lexer is given back afterwards; over-long lines and re-entry are fatal.
#include <gtest/gtest.h>

#include "FrameDoubles.h"

#include "core/CC_ADDR.h"
#include "driver/CC_FIOZ8.h"
#include "linker/ORIGINS.h"

namespace {

// Each test installs a recording parser and cache host in SetUp, drives outasm, then checks what
// the parser recorded: assembled lines, fatal messages, debug flags and the lexer input left
// behind. SetUp puts the root cache at 0x1000 and the xmem cache at bank 2, 0xE000, so one emitted
// byte moves an address by exactly one. TearDown removes the seams and points generation back at
// the root cache so tests stay independent; g_parser follows the fixture's parser for the test's
// duration.
RecordingParser *g_parser = nullptr;

class FrameOutasm : public ::testing::Test {
protected:
    RecordingCacheHost host;
    RecordingParser parser;

    void SetUp() override
    {
        reset_addr_state();
        set_emit_cache_host(&host);
        set_emit_origin_table(nullptr);  // lines into caches without origins
        set_parser_seam(&parser);
        g_parser = &parser;
        point_caches_at_live_set(false);
        root_code_cache().SetAddress(0x1000);
        xmem_code_cache().SetAddress(make_addr(2, 0xE000));
        set_current_code_cache(root_code_cache());
        set_codegen_options_byte(0);
    }
    void TearDown() override
    {
        set_parser_seam(nullptr);
        set_emit_cache_host(nullptr);
        install_origin_table();
        root_code_cache().Reset();
        xmem_code_cache().Reset();
        set_current_code_cache(root_code_cache());  // the next test's code goes to root again
        g_parser = nullptr;
    }
};

struct LengthCase {
    const char *name;
    size_t length;
    bool assembled;
};

// The cases bracket the limit: 1023 characters still assemble, while 1024 and beyond are rejected
// with one fatal and nothing assembled.
const LengthCase kLengths[] = {
    {"Short", 3, true},
    {"Longest", 1023, true},
    {"OneTooLong", 1024, false},
    {"FarTooLong", 5000, false},
};

class FrameOutasmLength : public FrameOutasm, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(FrameOutasmLength, AssemblesUpTo1023Characters)
{
    const std::string line(GetParam().length, 'n');
    outasm("%s", line.c_str());
    if (GetParam().assembled) {
        ASSERT_EQ(parser.assembled.size(), 1u);
        EXPECT_EQ(parser.assembled[0], line);
        EXPECT_TRUE(parser.fatals.empty());
        // SetUp placed the root cache at 0x1000, so 0x1001 means exactly one byte was emitted for
        // the line.
        EXPECT_EQ(root_code_cache().current, 0x1001u) << "the line's bytes reach the cache";
    } else {
        EXPECT_TRUE(parser.assembled.empty());
        ASSERT_EQ(parser.fatals.size(), 1u);
        // Only the text before the first bell character is compared, so whatever the fatal appends
        // after '\a' does not affect the check.
        EXPECT_EQ(parser.fatals[0].substr(0, parser.fatals[0].find('\a')),
                  "Internal error: internal assembly buffer exceeded");
    }
    EXPECT_STREQ(parser.input, "original") << "the lexer's pointers are given back";
}

INSTANTIATE_TEST_SUITE_P(All, FrameOutasmLength, ::testing::ValuesIn(kLengths),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(FrameOutasm, FormatsItsArguments)
{
    outasm("ld a, %d", 42);
    outasm("jp %s", "main");
    EXPECT_EQ(parser.assembled, (std::vector<std::string>{"ld a, 42", "jp main"}));
}

TEST_F(FrameOutasm, ReentryIsFatalAndNotAssembled)
{
    // The nested call runs while "call f" is still being assembled, so it must be refused; only
    // the outer line is counted as assembled.
    parser.during_assembly = [] { outasm("nop"); };
    outasm("call f");
    ASSERT_EQ(parser.fatals.size(), 1u);
    EXPECT_EQ(parser.fatals[0], "Internal error: recursion on outasm");
    EXPECT_EQ(parser.assembled.size(), 1u);
    parser.during_assembly = nullptr;
    outasm("ret");
    EXPECT_EQ(parser.assembled.size(), 2u) << "the busy flag is cleared afterwards";
}

TEST_F(FrameOutasm, FailingAssemblyGivesBackTheLexerAndClearsBusy)
{
    // The parser throws mid-line; the lexer input and the busy flag must still be restored, or the
    // next outasm would be reported as re-entry.
    parser.throw_in_assembly = true;
    EXPECT_THROW(outasm("bad"), std::runtime_error);
    EXPECT_STREQ(parser.input, "original");
    EXPECT_FALSE(generated_line_active());
    parser.throw_in_assembly = false;
    outasm("nop");
    EXPECT_TRUE(parser.fatals.empty());
}

TEST_F(FrameOutasm, DebugFlagComesFromTheCodegenOptions)
{
    // With bit 0x20 set the line is assembled with debug flag 1; with the byte cleared it gets 0.
    set_codegen_options_byte(0x20);
    outasm("nop");
    set_codegen_options_byte(0x00);
    outasm("nop");
    EXPECT_EQ(parser.debug_flags, (std::vector<int>{1, 0}));
}

// A generated line is a run of its own: none is open before or after it.
TEST_F(FrameOutasm, EachLineIsARunOfItsOwn)
{
    set_current_code_cache(xmem_code_cache());
    outasm("nop");
    // The xmem cache started at bank 2, 0xE000; one byte advances it within the same bank.
    EXPECT_EQ(xmem_code_cache().current, make_addr(2, 0xE001));
    EXPECT_EQ(code_run_depth(), 0u);
    parser.throw_in_assembly = true;
    EXPECT_THROW(outasm("bad"), std::runtime_error);
    parser.throw_in_assembly = false;
    EXPECT_EQ(code_run_depth(), 0u) << "a line left by an exception closes its run";
}

}  // namespace
