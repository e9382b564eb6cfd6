// The bit built-ins as the expression parser meets them, structure copies and calls through a
// function pointer: the lines that matter, the errors, and runs on the simulated CPU with the
// runtime library's bit functions.
#include "BuiltinCallFixture.h"

#include "codegen/CC_Z80BLT.h"
#include "codegen/CC_Z80CALL.h"
#include "codegen/CC_Z80LOAD.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace codegen_test;

// The four bytes at kFlags form the long the bit built-ins work on; the int n at kBitNumber holds
// a variable bit number.
constexpr uint16_t kFlags = kData;             // four bytes tested, set and reset
constexpr uint16_t kBitNumber = kData + 0x10;  // an int holding a bit number

class BitBuiltin : public BuiltinCallTest {
protected:
    void SetUp() override
    {
        BuiltinCallTest::SetUp();
        (void)array("flags", 1, kFlags);
        (void)global("n", 2, kBitNumber);
    }
    // True if any recorded line starts with prefix, so "set" matches "set 7, (hl)".
    bool has_line(const std::string &prefix) const
    {
        return std::any_of(lines().begin(), lines().end(),
                           [&](const std::string &l) { return l.rfind(prefix, 0) == 0; });
    }
};

// ---- lines and errors --------------------------------------------------------------------------------

TEST_F(BitBuiltin, ConstantBit8TestsBit0OfTheNextByte)
{
    (void)compile("BIT(flags, 8)");
    // The lines are: the address load, "inc hl" to reach byte 8/8 = 1, "bit 0, (hl)" for bit 8%8 =
    // 0, then HL set to 0 and incremented to 1 only when Z is clear. HL ends up holding the bit.
    ASSERT_EQ(lines().size(), 6u);
    EXPECT_EQ(lines()[1], "inc hl");
    EXPECT_EQ(lines()[2], "bit 0, (hl)");
    EXPECT_EQ(lines()[3], "ld hl, 0");
    EXPECT_EQ(lines()[4].rfind("jr z, KXLAB__QB", 0), 0u) << lines()[4];
    EXPECT_EQ(lines()[5], "inc hl");
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    // The whole expression must be consumed.
    EXPECT_EQ(rest(), "");
}

TEST_F(BitBuiltin, ConstantBit31MovesOnThreeBytes)
{
    (void)compile("SET(flags, 31)");
    // Bit 31 needs 31/8 = 3 increments and then bit 31%8 = 7.
    EXPECT_EQ(std::vector<std::string>(lines().begin() + 1, lines().end()),
              (std::vector<std::string>{"inc hl", "inc hl", "inc hl", "set 7, (hl)"}));
}

TEST_F(BitBuiltin, Bit32IsTooLargeAndEmitsNothingAfterTheAddress)
{
    (void)compile("SET(flags, 32)");
    // 32 lies past the four bytes. The error stops emission after the address and leaves the
    // tracked stack unchanged.
    EXPECT_EQ(summaries(), std::vector<std::string>{"Bit number too large."});
    EXPECT_EQ(lines().size(), 1u) << "only the address is loaded";
    EXPECT_FALSE(has_line("set"));
    EXPECT_EQ(stack_offset(), 0);
}

// A bit number that is not constant: pushed under the address, the library's function called,
// both released (HL kept for the test only). A bit number that needs code to compute is
// compiled as quietly: the checking pass of the arguments leaves none of its code.
TEST_F(BitBuiltin, VariableBitCallsTheFunctionAndReleasesBothArguments)
{
    // Each expression starts with cleared lines and errors, so the counts cover only its own
    // compile.
    for (const char *expression : {"BIT(flags, n)", "RES(flags, n + 1)"}) {
        recorder.lines.clear();
        reset_errors();
        (void)compile(expression);
        EXPECT_TRUE(summaries().empty()) << expression;
        // Two pushes, the address and the bit number. "add sp, 4" then releases both two-byte
        // words, and the tracked stack offset ends at 0.
        EXPECT_EQ(std::count(lines().begin(), lines().end(), "push hl"), 2) << expression;
        EXPECT_EQ(lines().back(), "add sp, 4") << expression;
        EXPECT_EQ(stack_offset(), 0) << expression;
    }
}

// One malformed argument list and the single error it must produce.
struct BadBitCall {
    const char *name;
    const char *text;  // at the name's end
    const char *message;
};

// The text starts just after the built-in's name: either no "(" at all, or a constant or variable
// with no second argument.
const BadBitCall kBadBitCalls[] = {
    {"no_open_parenthesis", " flags, 3", "Missing character '('."},
    {"no_comma_constant", "(3)", "Missing character ','."},
    {"no_comma_variable", "(n)", "Missing character ','."},
};

class BadBitCalls : public BitBuiltin, public ::testing::WithParamInterface<BadBitCall> {};

TEST_P(BadBitCalls, AreReportedOnceAndLeaveTheStackAsItWas)
{
    // text is the fixture's string and stays alive while the parser reads it.
    text = GetParam().text;
    set_input_pointer(text.c_str());
    // Line crossing is off while the built-in reads the text, and it is restored after.
    set_no_line_crossing(true);
    gen_bit_builtin(kBitSet, kBitMemory);
    set_no_line_crossing(false);
    EXPECT_EQ(summaries(), std::vector<std::string>{GetParam().message});
    // The error must not leave pushed words behind.
    EXPECT_EQ(stack_offset(), 0);
    EXPECT_FALSE(has_line("set"));
}

INSTANTIATE_TEST_SUITE_P(All, BadBitCalls, ::testing::ValuesIn(kBadBitCalls),
                         [](const auto &i) { return std::string(i.param.name); });

// A bit of an I/O space goes through the function of its space when its number is not constant,
// and on the Z180 (which has no I/O prefix) whatever the number.
struct IoBitCall {
    const char *name;
    int cpu;  // 0 F80, 1 Z180
    BitOperation operation;
    BitSpace space;
    // list is the argument list read from the name's end; function is the library function whose
    // call must appear in the code.
    const char *list;
    const char *function;
};

// On the Z180 even a constant bit number calls the function; on the other CPU only a variable
// number does.
const IoBitCall kIoBitCalls[] = {
    {"z180_internal_constant", 1, kBitSet, kBitInternalIo, "(0x30, 2)", "ISET"},
    {"z180_external_constant", 1, kBitTest, kBitExternalIo, "(0x30, 2)", "EBIT"},
    {"f80_internal_variable", 0, kBitReset, kBitInternalIo, "(0x30, n)", "IRES"},
    {"f80_external_variable", 0, kBitTest, kBitExternalIo, "(0x30, n)", "EBIT"},
};

class IoBitCalls : public BitBuiltin, public ::testing::WithParamInterface<IoBitCall> {};

TEST_P(IoBitCalls, CallTheFunctionOfTheSpace)
{
    const IoBitCall &c = GetParam();
    (void)select_target_cpu(0, static_cast<uint8_t>(c.cpu));
    text = c.list;
    set_input_pointer(text.c_str());
    set_no_line_crossing(true);
    const uint32_t start = here();
    gen_bit_builtin(c.operation, c.space);
    set_no_line_crossing(false);
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    // No inline bit instruction may be used, and the bytes of a call to the space's function must
    // appear somewhere in the emitted code.
    EXPECT_FALSE(has_line("set") || has_line("res") || has_line("bit"));
    const std::vector<uint8_t> code = emitted(root_code_cache(), start);
    const std::vector<uint8_t> call = call_bytes(c.function);
    EXPECT_NE(std::search(code.begin(), code.end(), call.begin(), call.end()), code.end());
    EXPECT_EQ(stack_offset(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, IoBitCalls, ::testing::ValuesIn(kIoBitCalls),
                         [](const auto &i) { return std::string(i.param.name); });

// On the board: bit 10 of the internal registers from 0x30 is bit 2 of register 0x31.
TEST_F(BitBuiltin, IoBitFunctionsRunOnTheInternalRegisters)
{
    // n = 10 gives 10/8 = 1, so register 0x31, and 10%8 = 2, so mask 0x04. Set turns 0x00 into
    // 0x04, reset turns 0xFF into 0xFB, and test gives HL 1 for 0x04 and 0 for 0xFB.
    data[kBitNumber] = 10;
    data[kBitNumber + 1] = 0;
    for (const auto &[operation, before, after, hl] :
         {std::tuple{kBitSet, 0x00, 0x04, -1}, std::tuple{kBitReset, 0xFF, 0xFB, -1},
          std::tuple{kBitTest, 0x04, 0x04, 1}, std::tuple{kBitTest, 0xFB, 0xFB, 0}}) {
        text = "(0x30, n)";
        set_input_pointer(text.c_str());
        set_no_line_crossing(true);
        const uint32_t start = here();
        gen_bit_builtin(operation, kBitInternalIo);
        set_no_line_crossing(false);
        const uint16_t stop = addr_offset(here());
        // The nop takes the stop address, and the next pass starts behind it.
        outasm("nop");
        io[0x31] = static_cast<uint8_t>(before);
        const RunResult r = run(start, stop);
        ASSERT_TRUE(r.stopped);
        EXPECT_EQ(io_register(0x31), after) << int(operation);
        // hl -1 marks the set and reset runs, where HL is not checked.
        if (hl >= 0) {
            EXPECT_EQ(r.cpu.hl(), hl);
        }
        EXPECT_EQ(r.cpu.sp, kStackTop);
    }
}

// ---- runs ----------------------------------------------------------------------------------------------

struct BitRun {
    const char *name;
    const char *function;
    const char *number;  // the bit number's expression over the int n (which holds it), else
                         // the constant
};

// Every computed number reduces to n: n*3-(n+n), n+2-2 and (n^1)^1. They check code that computes
// the number, not only code that loads it.
const BitRun kBitRuns[] = {
    {"test_constant", "BIT", nullptr},  {"test_variable", "BIT", "n"},
    {"test_computed", "BIT", "n * 3 - (n + n)"},
    {"set_constant", "SET", nullptr},   {"set_variable", "SET", "n"},
    {"set_computed", "SET", "n + 2 - 2"},
    {"reset_constant", "RES", nullptr}, {"reset_variable", "RES", "n"},
    {"reset_computed", "RES", "(n ^ 1) ^ 1"},
};

class BitRuns : public BitBuiltin, public ::testing::WithParamInterface<BitRun> {};

TEST_P(BitRuns, WorkOnEveryByteOfTheLong)
{
    const std::string function = GetParam().function;
    // Bits 0, 5, 8, 13, 23 and 31 put each of the four bytes under test, ends included.
    for (const int bit : {0, 5, 8, 13, 23, 31}) {
        for (const bool was_set : {false, true}) {
            SCOPED_TRACE("bit " + std::to_string(bit) + (was_set ? " set" : " clear"));
            recorder.lines.clear();
            const uint32_t start = here();
            const std::string number = GetParam().number ? GetParam().number : std::to_string(bit);
            (void)compile(function + "(flags, " + number + ")");
            ASSERT_TRUE(summaries().empty()) << summaries().front();
            const uint16_t stop = addr_offset(here());
            outasm("nop");
            // The tested bit is the only one that differs from the rest, alone set or alone clear.
            // For example, bit 13 set gives 0x00002000, stored as bytes 00 20 00 00 from kFlags.
            const uint32_t before = was_set ? (1u << bit) : ~(1u << bit);
            // Memory is cleared each pass so nothing from the previous run stays.
            data.clear();
            for (int i = 0; i < 4; ++i)
                data[kFlags + i] = static_cast<uint8_t>(before >> (8 * i));
            data[kBitNumber] = static_cast<uint8_t>(bit);
            data[kBitNumber + 1] = 0;
            const RunResult r = run(start, stop);
            ASSERT_TRUE(r.stopped);
            EXPECT_EQ(r.cpu.sp, kStackTop);
            uint32_t after = 0;
            for (int i = 0; i < 4; ++i)
                after |= uint32_t(ram(static_cast<uint16_t>(kFlags + i))) << (8 * i);
            // BIT must leave the bytes unchanged and put the bit's value in HL; SET and RES must
            // change only that bit.
            if (function == "BIT") {
                EXPECT_EQ(r.cpu.hl(), was_set ? 1u : 0u);
                EXPECT_EQ(after, before);
            } else {
                EXPECT_EQ(after, function == "SET" ? (before | 1u << bit) : (before & ~(1u << bit)));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, BitRuns, ::testing::ValuesIn(kBitRuns),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- structure copies ------------------------------------------------------------------------------------

constexpr uint16_t kSource = kData + 0x40;
constexpr uint16_t kTarget = kData + 0x80;
constexpr uint16_t kSourcePointer = kData + 0x20;  // a pointer variable holding kSource
constexpr uint16_t kCount = 10;

struct CopyCase {
    const char *name;
    // Sets up the two nodes (and the code that puts them where they are); returns nothing.
    void (*arrange)(object &source, object &destination);
};

// The arrangements cover both nodes as variables, source or destination as an address held in HL,
// a pushed destination, and a source reached through a pointer variable.
const CopyCase kCopies[] = {
    {"both_in_memory",
     [](object &s, object &d) {
         s = variable(1, kSource, kDeclArray);
         d = variable(1, kTarget, kDeclArray);
     }},
    {"source_held_in_hl",
     [](object &s, object &d) {
         outasm("ld hl, %d", kSource);
         s = held_address(1);
         d = variable(1, kTarget, kDeclArray);
     }},
    {"destination_pushed_source_in_hl",
     [](object &s, object &d) {
         outasm("ld hl, %d", kTarget);
         d = held_address(1);
         // The destination address is pushed so HL can be reused for the source.
         gen_push_value(&d);
         outasm("ld hl, %d", kSource);
         s = held_address(1);
     }},
    {"destination_held_in_hl",
     [](object &s, object &d) {
         outasm("ld hl, %d", kTarget);
         d = held_address(1);
         s = variable(1, kSource, kDeclArray);
     }},
    {"source_through_a_pointer",
     [](object &s, object &d) {
         s = variable(1, kSourcePointer, kDeclPointer);
         d = variable(1, kTarget, kDeclArray);
     }},
};

class Copies : public RuntimeCodegenTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(Copies, CopyTheBytesAndLeaveTheDestinationInHl)
{
    const uint32_t start = here();
    object source{}, destination{};
    GetParam().arrange(source, destination);
    gen_block_copy(&source, &destination, kCount);
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    EXPECT_EQ(stack_offset(), 0);
    // After the copy the destination node has kind 255, and at run end HL must hold kTarget.
    EXPECT_EQ(destination.kind, 255);
    const uint16_t stop = addr_offset(here());
    outasm("nop");
    // kCount + 2 bytes are filled so that a byte past the end would show: source bytes from 0xA0
    // upwards, target bytes 0x55.
    for (uint16_t i = 0; i < kCount + 2; ++i) {
        data[kSource + i] = static_cast<uint8_t>(0xA0 + i);
        data[kTarget + i] = 0x55;
    }
    // The pointer variable holds kSource, low byte first.
    data[kSourcePointer] = static_cast<uint8_t>(kSource);
    data[kSourcePointer + 1] = static_cast<uint8_t>(kSource >> 8);
    const RunResult r = run(start, stop);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.hl(), kTarget);
    EXPECT_EQ(r.cpu.sp, kStackTop);
    for (uint16_t i = 0; i < kCount; ++i)
        EXPECT_EQ(ram(kTarget + i), 0xA0 + i) << i;
    EXPECT_EQ(ram(kTarget + kCount), 0x55) << "one byte too many";
}

INSTANTIATE_TEST_SUITE_P(All, Copies, ::testing::ValuesIn(kCopies),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, CopyOfNoBytesMovesNothing)
{
    object source = variable(1, kSource, kDeclArray);
    object destination = variable(1, kTarget, kDeclArray);
    // With zero bytes neither "ld bc" nor "ldir" is written, yet the code still ends with "pop hl"
    // and the tracked stack is balanced.
    gen_block_copy(&source, &destination, 0);
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "ldir"), 0);
    EXPECT_TRUE(std::none_of(lines().begin(), lines().end(),
                             [](const std::string &l) { return l.rfind("ld bc", 0) == 0; }));
    EXPECT_EQ(lines().back(), "pop hl");
    EXPECT_EQ(stack_offset(), 0);
}

TEST_F(CodegenTest, CopyFromIoSpaceIsReportedAndGoesOn)
{
    object source = variable(1, kSource, kDeclArray);
    set_obj_flag(&source, internalIo, true);
    object destination = variable(1, kTarget, kDeclArray);
    // I/O on the source side is reported, and the copy is still written with one plain ldir.
    gen_block_copy(&source, &destination, 4);
    EXPECT_EQ(summaries(), std::vector<std::string>{"IO transfer for destination only."});
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "ldir"), 1);
}

TEST_F(CodegenTest, CopyIntoIoSpaceKeepsThePrefix)
{
    object source = variable(1, kSource, kDeclArray);
    object destination = variable(1, kTarget, kDeclArray);
    set_obj_flag(&destination, externalIo, true);
    // On the destination side the I/O prefix goes onto the ldir.
    gen_block_copy(&source, &destination, 4);
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "ioe ldir"), 1);
}

// ---- calls through a function pointer ----------------------------------------------------------------------

struct IndirectCase {
    const char *name;
    bool pending;  // the pointer still waits in HL, else it lies on the stack
    // Lines that must all appear among the indirect call's code.
    std::vector<std::string> jump;
};

// With the pointer on the stack the call uses "ex (sp), hl" and "jp (hl)"; with it pending in HL
// the call goes through IY.
const IndirectCase kIndirect[] = {
    {"pointer_on_the_stack", false, {"ex (sp), hl", "jp (hl)"}},
    {"pointer_pending_in_hl", true, {"pop iy", "push de", "jp (iy)"}},
};

class IndirectCalls : public CodegenTest, public ::testing::WithParamInterface<IndirectCase> {};

// The callee stores a marker and its argument (at SP+2, as a direct call leaves it) and returns;
// the caller goes on behind the jump and removes the argument.
TEST_P(IndirectCalls, RunTheTargetAndReturnBehindTheJump)
{
    const uint32_t callee = here();
    outasm("ld a, 0x5A");
    outasm("ld (0x%x), a", kData);
    outasm("ld hl, (sp+2)");
    outasm("ld (0x%x), hl", kData + 2);
    outasm("ld hl, 0x4321");  // the result
    outasm("ret");
    const uint32_t start = here();
    outasm("ld de, 0x1234");
    // DE = 0x1234 pushed as the one argument.
    gen_push_register(kRidDE);  // the argument
    outasm("ld hl, 0x%x", addr_offset(callee));
    // HL holds the callee's offset, and the node marks it as a function pointer held in a
    // register.
    object pointer = held(2, kDeclPointer | kDeclFunction << 4);
    if (GetParam().pending)
        set_pending_value(&pointer, false);
    else
        gen_push_value(&pointer);
    // Lines are cleared so only the indirect call's own lines are searched.
    recorder.lines.clear();
    gen_indirect_call(&pointer);
    for (const std::string &line : GetParam().jump)
        EXPECT_NE(std::find(lines().begin(), lines().end(), line), lines().end()) << line;
    // The call has used up the pointer's word but not the argument, which the caller then pops
    // into DE.
    EXPECT_EQ(stack_offset(), -2) << "the argument is left";
    gen_pop_register(kRidDE);
    EXPECT_EQ(stack_offset(), 0);
    const uint16_t stop = addr_offset(here());
    outasm("nop");
    const RunResult r = run(start, stop);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(ram(kData), 0x5A);
    // The callee saw the argument at SP+2 and returned 0x4321 in HL; SP back at kStackTop shows
    // nothing was left on the stack.
    EXPECT_EQ(ram(kData + 2) | ram(kData + 3) << 8, 0x1234);
    EXPECT_EQ(r.cpu.hl(), 0x4321);
    EXPECT_EQ(r.cpu.sp, kStackTop);
}

INSTANTIATE_TEST_SUITE_P(All, IndirectCalls, ::testing::ValuesIn(kIndirect),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
