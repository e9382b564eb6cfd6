// The register and value model: register lists, addressing modes, the step loop for loads, stores
// and constant stores (exact lines or bytes, and what they do on the simulated CPU), the HL watch,
// the zero-HL load, the pending value's collisions and the stack state the node queries read.
#include "CodegenFixture.h"

#include <functional>

namespace {

using namespace codegen_test;

// ---- register lists -------------------------------------------------------------------------------

struct TakeCase {
    // Each case names an explicit register set, or kRidNone to let request choose by type; step is
    // passed to every take call, and the length of taken fixes how many take calls the test makes.
    const char *name;
    uint8_t set;
    uint16_t type;
    uint8_t promote;
    int step;
    std::vector<uint8_t> taken;
};

// With step 2 take hands out whole words and with step 1 single bytes, low before high. A list
// that runs out starts again from its first entry: int_bytes yields L, H, L and long_words yields
// DE, BC, DE. A char with promote 1 comes back as HL, and with promote 0 as A.
const TakeCase kTakes[] = {
    {"int_whole", kRidNone, 2, 1, 2, {kRidHL, kRidHL}},
    {"int_bytes_low_then_high", kRidNone, 3, 1, 1, {kRidL, kRidH, kRidL}},
    {"long_words_de_then_bc", kRidNone, 5, 1, 2, {kRidDE, kRidBC, kRidDE}},
    {"long_bytes", kRidNone, 4, 1, 1, {kRidE, kRidD, kRidC, kRidB}},
    {"float_like_long", kRidNone, 7, 1, 2, {kRidDE, kRidBC}},
    {"char_promoted_to_hl", kRidNone, 1, 1, 2, {kRidHL}},
    {"char_kept_in_a", kRidNone, 1, 0, 2, {kRidA, kRidA}},
    {"address_in_hl", kRidNone, 12, 1, 2, {kRidHL}},
    {"explicit_bc", kRidBC, 5, 1, 1, {kRidC, kRidB}},
};

class Take : public ::testing::TestWithParam<TakeCase> {};

TEST_P(Take, GivesTheRegistersInOrder)
{
    const TakeCase &c = GetParam();
    // promote_char is set before request so that the char cases differ only by this flag.
    PrimaryRegister r;
    r.promote_char = c.promote;
    r.request(c.set, c.type);
    // The calls to take are collected in order, so a wrong order fails the test just as a wrong
    // register does.
    std::vector<uint8_t> got;
    for (size_t i = 0; i < c.taken.size(); ++i)
        got.push_back(r.take(c.step));
    EXPECT_EQ(got, c.taken);
}

INSTANTIATE_TEST_SUITE_P(All, Take, ::testing::ValuesIn(kTakes),
                         [](const auto &i) { return std::string(i.param.name); });

// A later request by type must not replace a set that was named explicitly. The explicit set and
// its count survive, while total still moves to the value the type-2 request gives.
TEST(PrimaryRegisterList, ExplicitSetLocksTheListAgainstRequestsByType)
{
    PrimaryRegister r;
    r.request(kRidBC, 0);
    r.request(kRidNone, 2);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.current_set(), kRidBC);
    EXPECT_EQ(r.total, 2);
}

// ---- constant sizes ---------------------------------------------------------------------------------

struct SizeCase {
    // value is a signed constant and size the byte count that constant_size must report for it.
    const char *name;
    int32_t value;
    int size;
};

// The cases sit on the edges of each size. 128 and -127 still count as one byte, but -128 needs
// two. 32768 fits in two, but -32768 and 32769 need three. 8388608 fits in three, but 8388609 and
// -8388608 need four, so the positive and negative limits are not mirror images.
const SizeCase kSizes[] = {
    {"zero", 0, 1},           {"plus_128", 128, 1},        {"minus_127", -127, 1},
    {"minus_128", -128, 2},   {"plus_32768", 32768, 2},    {"minus_32768", -32768, 3},
    {"plus_32769", 32769, 3}, {"plus_8388608", 8388608, 3}, {"plus_8388609", 8388609, 4},
    {"minus_8388608", -8388608, 4},
};

class ConstantSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ConstantSize, CountsTheBytes) { EXPECT_EQ(constant_size(GetParam().value), GetParam().size); }

INSTANTIATE_TEST_SUITE_P(All, ConstantSize, ::testing::ValuesIn(kSizes),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- addressing modes --------------------------------------------------------------------------------

struct ModeCase {
    // Each case fixes the CPU, whether the function has an IX frame, the variable's offset and
    // type, and the function options, then names the mode select_mode must return.
    const char *name;
    int cpu;       // 1 F80, 0 Z180
    bool ix;       // IX frame
    int16_t offset;
    uint16_t type;
    uint32_t options;  // function options (field F in bits 14-19)
    uint8_t mode;
};

// Frame byte offsets from -128 to 127 stay in the frame mode. SP-relative words are accepted up to
// offset 254, while 255 and any four-byte value go through HL. Setting bit 14 of the options also
// forces HL even for a small stack word. On the Z180 the frame covers -6, but 200 is out of reach.
const ModeCase kModes[] = {
    {"frame_minus_128", 1, true, -128, 1, 0, kModeFrame},
    {"frame_127_byte", 1, true, 127, 1, 0, kModeFrame},
    // the second byte would need displacement 128: through HL instead
    {"frame_127_word_through_hl", 1, true, 127, 2, 0, kModeIndirect},
    {"frame_minus_129_through_hl", 1, true, -129, 1, 0, kModeIndirect},
    {"stack_word", 1, false, 4, 2, 0, kModeStack},
    {"stack_word_254", 1, false, 254, 2, 0, kModeStack},
    {"stack_word_255_through_hl", 1, false, 255, 2, 0, kModeIndirect},
    {"stack_long_through_hl", 1, false, 4, 4, 0, kModeIndirect},
    {"field_f_through_hl", 1, false, 4, 2, 1u << 14, kModeIndirect},
    {"z180_frame", 0, true, -6, 2, 0, kModeFrame},
    {"z180_frame_too_far_through_hl", 0, true, 200, 2, 0, kModeIndirect},
    // without IX (no frame, "nouseix") the Z180 has no word form from SP: through HL
    {"z180_without_frame_through_hl", 0, false, 4, 2, 0, kModeIndirect},
    {"z180_without_frame_byte_through_hl", 0, false, 4, 1, 0, kModeIndirect},
    {"z180_without_frame_long_through_hl", 0, false, 300, 4, 0, kModeIndirect},
};

class Mode : public CodegenTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Mode, IsChosenForAnAutomaticVariable)
{
    const ModeCase &c = GetParam();
    (void)select_target_cpu(0, c.cpu == 1 ? 0 : 1);
    // Only the first two callbacks matter here: the options and the IX-frame flag. The lambdas
    // capture the parameter by reference, and it lives for the whole test.
    set_codegen_function_context({[&] { return c.options; }, [&] { return c.ix; }, {}, {}});
    object v;
    // This builds the automatic-variable node for the chosen type. Its value field then carries
    // the signed frame or stack offset.
    obj_set(&v, 2, c.type, 0, true);
    // Negative offsets are sign-extended into the 32-bit value; for example, -128 is stored as
    // 0xFFFFFF80.
    v.value = static_cast<uint32_t>(static_cast<int32_t>(c.offset));
    MoveObject m(&v);
    // select_mode receives the byte count of the type, so a type of size 2 is tested against the
    // word rules.
    EXPECT_EQ(m.select_mode(type_size(c.type)), c.mode);
}

INSTANTIATE_TEST_SUITE_P(All, Mode, ::testing::ValuesIn(kModes),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, ModesOfTheOtherKinds)
{
    // These are the node kinds other than automatics. The kinds 254, 255 and 252 are told apart by
    // the numbers and the last flag given to obj_set, as the variable names show.
    object c, g, pushed, held, address, label;
    obj_set_int_const(&c, 5);
    g = global_at(kData, 2);
    obj_set(&pushed, 254, 2, 0, true);
    obj_set(&held, 255, 2, 0, false);
    obj_set(&address, 255, 2, 0, true);
    obj_set(&label, 252, 2, 0, true);
    // held differs from address only by the final obj_set flag, yet one selects registers mode and
    // the other indirect mode.
    const std::pair<object *, uint8_t> cases[] = {
        {&c, kModeImmediate}, {&g, kModeDirect},      {&pushed, kModeIndirect},
        {&held, kModeRegisters}, {&address, kModeIndirect}, {&label, kModeDirect},
    };
    for (const auto &[node, mode] : cases) {
        MoveObject m(node);
        // The kind is printed on failure because the loop runs every case inside a single test.
        EXPECT_EQ(m.select_mode(2), mode) << "kind " << int(node->kind);
    }
}

// ---- loads ------------------------------------------------------------------------------------------

struct LoadCase {
    // The node is built fresh by a factory for each run, since move may change the node's flags.
    // lines lists the expected assembly, and before and check set up and inspect the simulated
    // CPU.
    const char *name;
    int cpu;  // 1 F80, 0 Z180
    std::function<object()> node;
    uint8_t set;      // kRidNone: by type
    uint8_t promote;
    bool ix;
    std::vector<std::string> lines;
    std::function<void(vsim::CpuState &)> before;  // registers at the start of the run
    std::function<void(const vsim::CpuState &)> check;
};

// All cases read the four test bytes that the test writes at kData. The little-endian long
// 0x12345678 puts 0x5678 in the low word and 0x1234 at kData+2.
const LoadCase kLoads[] = {
    {"unsigned_long_global", 1, [] { return global_at(kData, 5); }, kRidNone, 1, false,
     {"ld de, (0x8000)", "ld bc, (0x8002)"}, {},
     [](const vsim::CpuState &s) {
         // DE receives the word from kData, that is 0x56 and 0x78, while BC receives the one from
         // kData+2.
         EXPECT_EQ(s.de(), 0x5678) << "low word";
         EXPECT_EQ(s.bc(), 0x1234) << "high word";
     }},
    {"int_constant", 1, [] { return constant(2, 0x1234); }, kRidNone, 1, false,
     {"ld hl, 0x1234"}, {}, [](const vsim::CpuState &s) { EXPECT_EQ(s.hl(), 0x1234); }},
    {"long_constant", 1, [] { return constant(4, 0x89ABCDEF); }, kRidNone, 1, false,
     {"ld de, 0xcdef", "ld bc, 0x89ab"}, {},
     [](const vsim::CpuState &s) {
         EXPECT_EQ(s.de(), 0xCDEF);
         EXPECT_EQ(s.bc(), 0x89AB);
     }},
    {"char_constant_in_a", 1, [] { return constant(1, 200); }, kRidNone, 0, false, {"ld a, 200"},
     {}, [](const vsim::CpuState &s) { EXPECT_EQ(s.main[vsim::rA], 200); }},
    {"char_global_in_a", 1, [] { return global_at(kData, 1); }, kRidNone, 0, false,
     {"ld a, (0x8000)"}, {}, [](const vsim::CpuState &s) { EXPECT_EQ(s.main[vsim::rA], 0x78); }},
    {"z180_int_through_hl_bytewise", 0, [] { return held_address(2); }, kRidNone, 1, false,
     {"ld a, (hl)", "inc hl", "ld h, (hl)", "ld l, a"},
     [](vsim::CpuState &s) { s.set_hl(kData); },
     [](const vsim::CpuState &s) { EXPECT_EQ(s.hl(), 0x5678); }},
    {"f80_int_through_hl_word", 1, [] { return held_address(2); }, kRidNone, 1, false,
     {"ld hl, (hl)"}, [](vsim::CpuState &s) { s.set_hl(kData + 2); },
     [](const vsim::CpuState &s) { EXPECT_EQ(s.hl(), 0x1234); }},
    {"long_through_hl_bytewise", 1, [] { return held_address(5); }, kRidNone, 1, false,
     {"ld e, (hl)", "inc hl", "ld d, (hl)", "inc hl", "ld c, (hl)", "inc hl", "ld b, (hl)"},
     [](vsim::CpuState &s) { s.set_hl(kData); },
     [](const vsim::CpuState &s) {
         EXPECT_EQ(s.de(), 0x5678);
         EXPECT_EQ(s.bc(), 0x1234);
     }},
    {"frame_word", 1, [] { return automatic(2, -4); }, kRidNone, 1, true, {"ld hl, (ix+-4)"},
     [](vsim::CpuState &s) { s.ix = kData + 4; },
     [](const vsim::CpuState &s) { EXPECT_EQ(s.hl(), 0x5678); }},
    {"z180_frame_word_bytewise", 0, [] { return automatic(2, -2); }, kRidNone, 1, true,
     {"ld a, (ix+-2)", "ld h, (ix+-1)", "ld l, a"}, [](vsim::CpuState &s) { s.ix = kData + 4; },
     [](const vsim::CpuState &s) { EXPECT_EQ(s.hl(), 0x1234); }},
    {"stack_word", 1, [] { return automatic(2, 2); }, kRidNone, 1, false, {"ld hl, (sp+2)"},
     [](vsim::CpuState &s) { s.sp = kData; },
     [](const vsim::CpuState &s) { EXPECT_EQ(s.hl(), 0x1234); }},
    {"stack_word_into_de", 1, [] { return automatic(2, 0); }, kRidDE, 1, false,
     {"ld hl, (sp+0)", "ex de, hl"}, [](vsim::CpuState &s) { s.sp = kData; },
     [](const vsim::CpuState &s) { EXPECT_EQ(s.de(), 0x5678); }},
    {"stack_word_into_bc", 1, [] { return automatic(2, 2); }, kRidBC, 1, false,
     {"ld hl, (sp+2)", "ld b, h", "ld c, l"}, [](vsim::CpuState &s) { s.sp = kData; },
     [](const vsim::CpuState &s) { EXPECT_EQ(s.bc(), 0x1234); }},
};

// This fixture runs the emitted code on the simulator, so each case checks both the text and its
// effect.
class Load : public CodegenTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Load, EmitsTheLinesAndLoadsTheValue)
{
    const LoadCase &c = GetParam();
    (void)select_target_cpu(0, c.cpu == 1 ? 0 : 1);
    // The options callback is left empty, so only the frame flag steers mode selection for loads.
    set_codegen_function_context({{}, [&] { return c.ix; }, {}, {}});
    object node = c.node();
    // The start address is taken before emission so that the run begins at the first instruction
    // move writes.
    const uint32_t start = here();
    move(node, kOpLoad, type_size(node.type), c.set, c.promote);
    EXPECT_EQ(lines(), c.lines);
    // A load that is accepted must not report any diagnostic.
    EXPECT_TRUE(summaries().empty());

    // The memory is filled after emission. In frame_word, IX=kData+4 with displacement -4 reads
    // kData, giving 0x5678. In z180_frame_word, -2 reads kData+2, giving 0x1234.
    data = {{kData, 0x78}, {kData + 1, 0x56}, {kData + 2, 0x34}, {kData + 3, 0x12}};
    vsim::CpuState initial = fresh_cpu();
    if (c.before)
        c.before(initial);
    // The run stops at the address just past the emitted code, and stopped shows it got there.
    const RunResult r = run(start, addr_offset(here()), &initial);
    ASSERT_TRUE(r.stopped);
    c.check(r.cpu);
}

INSTANTIATE_TEST_SUITE_P(All, Load, ::testing::ValuesIn(kLoads),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, CharLoadedIntoAIsMarkedAsHeldInA)
{
    // A char loaded with promote 0 stays in A, and the node records that with the inByteRegister
    // flag.
    object byte = global_at(kData, 1);
    move(byte, kOpLoad, 1, kRidNone, 0);
    EXPECT_TRUE(obj_flag(&byte, inByteRegister));

    // A passes the low byte of HL on: the value ends in HL, not in A.
    (void)select_target_cpu(0, 1);
    // On the Z180, the word load through HL passes its first byte through A (see
    // z180_int_through_hl_bytewise), yet the flag must stay clear.
    object word = held_address(2);
    move(word, kOpLoad, 2);
    EXPECT_FALSE(obj_flag(&word, inByteRegister));
}

// ---- stores -----------------------------------------------------------------------------------------

struct StoreCase {
    // count is the number of bytes to store, set is the source register set, and memory lists the
    // address and byte pairs checked after the run.
    const char *name;
    int cpu;
    std::function<object()> node;
    uint8_t set;
    uint16_t count;
    bool ix;
    std::vector<uint8_t> bytes;
    std::function<void(vsim::CpuState &)> before;
    std::vector<std::pair<uint16_t, uint8_t>> memory;  // expected after the run
};

// The byte lists are compared exactly, so a change in encoding or instruction choice fails here
// before the simulator runs.
const StoreCase kStores[] = {
    {"hl_direct", 1, [] { return global_at(kData, 2); }, kRidHL, 2, false, {0x22, 0x00, 0x80},
     [](vsim::CpuState &s) { s.set_hl(0x1234); }, {{kData, 0x34}, {kData + 1, 0x12}}},
    {"long_direct", 1, [] { return global_at(kData + 4, 5); }, kRidNone, 4, false,
     {0xED, 0x53, 0x04, 0x80, 0xED, 0x43, 0x06, 0x80},
     [](vsim::CpuState &s) {
         // The long is split across two registers, with DE holding the low word. It must land as
         // the bytes 78 56 34 12 from kData+4.
         s.set_de(0x5678);
         s.set_bc(0x1234);
     },
     {{kData + 4, 0x78}, {kData + 5, 0x56}, {kData + 6, 0x34}, {kData + 7, 0x12}}},
    {"a_direct", 1, [] { return global_at(kData + 1, 1); }, kRidA, 1, false, {0x32, 0x01, 0x80},
     [](vsim::CpuState &s) { s.main[vsim::rA] = 0x99; }, {{kData + 1, 0x99}}},
    {"long_through_hl", 0, [] { return held_address(4); }, kRidNone, 4, false,
     {0x73, 0x23, 0x72, 0x23, 0x71, 0x23, 0x70},
     [](vsim::CpuState &s) {
         // The store walks HL upward, so the low byte of E goes to kData+8 and B's byte to
         // kData+11.
         s.set_hl(kData + 8);
         s.set_de(0x5678);
         s.set_bc(0x1234);
     },
     {{kData + 8, 0x78}, {kData + 9, 0x56}, {kData + 10, 0x34}, {kData + 11, 0x12}}},
    // one displacement byte 0x80 for -128, and nothing after it
    {"frame_byte_minus_128", 1, [] { return automatic(1, -128); }, kRidA, 1, true,
     {0xDD, 0x77, 0x80}, [](vsim::CpuState &s) {
         // With IX at kData+0x80, displacement -128 lands exactly on kData. The check that kData+1
         // stays 0 proves that only one byte is written.
         s.ix = kData + 0x80;
         s.main[vsim::rA] = 0x42;
     },
     {{kData, 0x42}, {kData + 1, 0x00}}},
    {"frame_word_f80", 1, [] { return automatic(2, 6); }, kRidHL, 2, true, {0xF4, 0x06},
     [](vsim::CpuState &s) {
         // With IX at kData and offset 6, the low byte 0xEF goes to kData+6 and 0xBE to kData+7 on
         // both CPUs, though the byte sequences differ.
         s.ix = kData;
         s.set_hl(0xBEEF);
     },
     {{kData + 6, 0xEF}, {kData + 7, 0xBE}}},
    {"frame_word_z180", 0, [] { return automatic(2, 6); }, kRidHL, 2, true,
     {0xDD, 0x75, 0x06, 0xDD, 0x74, 0x07},
     [](vsim::CpuState &s) {
         s.ix = kData;
         s.set_hl(0xBEEF);
     },
     {{kData + 6, 0xEF}, {kData + 7, 0xBE}}},
    {"stack_word_f80", 1, [] { return automatic(2, 2); }, kRidHL, 2, false, {0xD4, 0x02},
     [](vsim::CpuState &s) {
         // The SP-relative offset 2 from kData+0x10 addresses kData+0x12.
         s.sp = kData + 0x10;
         s.set_hl(0xCAFE);
     },
     {{kData + 0x12, 0xFE}, {kData + 0x13, 0xCA}}},
};

class Store : public CodegenTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(Store, WritesTheBytesThatStoreTheRegisters)
{
    const StoreCase &c = GetParam();
    (void)select_target_cpu(0, c.cpu == 1 ? 0 : 1);
    set_codegen_function_context({{}, [&] { return c.ix; }, {}, {}});
    object node = c.node();
    const uint32_t start = here();
    move(node, kOpStore, c.count, c.set);
    // The streamed front() is evaluated only when the expectation fails, which means the list is
    // non-empty then.
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    EXPECT_EQ(emitted(root_code_cache(), start), c.bytes);

    vsim::CpuState initial = fresh_cpu();
    c.before(initial);
    // The first two bytes are cleared after before() runs, so the untouched-byte check in
    // frame_byte_minus_128 starts from zero.
    data = {{kData, 0}, {kData + 1, 0}};
    const RunResult r = run(start, addr_offset(here()), &initial);
    ASSERT_TRUE(r.stopped);
    // Only the listed addresses are checked. Other bytes are not asserted.
    for (const auto &[addr, value] : c.memory)
        EXPECT_EQ(ram(addr), value) << "at 0x" << std::hex << addr;
}

INSTANTIATE_TEST_SUITE_P(All, Store, ::testing::ValuesIn(kStores),
                         [](const auto &i) { return std::string(i.param.name); });

// Both nodes go through select_mode, set_immediate and transfer in that order. A single run from
// the first start covers both emitted snippets.
TEST_F(CodegenTest, ConstantStoresThroughHlAndTheFrame)
{
    object through_hl = held_address(2);
    MoveObject m(&through_hl);
    m.select_mode(2);
    m.set_immediate(0x1234, 2);
    uint32_t start = here();
    m.transfer(kOpConstantStore, 2);
    // The constant is written low byte first through HL, which is advanced between the two bytes.
    EXPECT_EQ(emitted(root_code_cache(), start), (std::vector<uint8_t>{0x36, 0x34, 0x23, 0x36, 0x12}));

    // The frame flag is turned on only for the second node. The HL node above is emitted with the
    // fixture's default context.
    set_codegen_function_context({{}, [] { return true; }, {}, {}});
    object frame = automatic(2, -2);
    MoveObject f(&frame);
    f.select_mode(2);
    f.set_immediate(0xBEEF, 2);
    const uint32_t second = here();
    f.transfer(kOpConstantStore, 2);
    EXPECT_EQ(emitted(root_code_cache(), second),
              (std::vector<uint8_t>{0xDD, 0x36, 0xFE, 0xEF, 0xDD, 0x36, 0xFF, 0xBE}));

    vsim::CpuState initial = fresh_cpu();
    initial.set_hl(kData);
    initial.ix = kData + 4;
    // HL=kData receives 0x1234, and IX=kData+4 with displacements -2 and -1 places 0xBEEF at
    // kData+2 and kData+3.
    const RunResult r = run(start, addr_offset(here()), &initial);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(ram(kData), 0x34);
    EXPECT_EQ(ram(kData + 1), 0x12);
    EXPECT_EQ(ram(kData + 2), 0xEF);
    EXPECT_EQ(ram(kData + 3), 0xBE);
}

// ---- refused transfers ---------------------------------------------------------------------------

struct RefusalCase {
    // act performs a single refused call, and message is the only diagnostic it may leave.
    const char *name;
    std::function<void()> act;
    const char *message;
};

const RefusalCase kRefusals[] = {
    {"registers_mode_4",
     [] {
         object held;
         // The held node selects registers mode in ModesOfTheOtherKinds, and a load from it is
         // refused.
         obj_set(&held, 255, 2, 0, false);
         move(held, kOpLoad, 2);
     },
     "Invalid operation for an object."},
    {"load_in_mode_6",
     [] {
         object odd;
         // Kind 7 is outside the storage classes the load knows.
         obj_set(&odd, 7, 2, 0, true);
         move(odd, kOpLoad, 2);
     },
     "Internal error: load value of unknown storage class."},
    {"unknown_operation",
     [] {
         object g = global_at(kData, 2);
         // Operation code 99 matches none of the load, store or constant-store operations.
         move(g, 99, 2);
     },
     "Internal error: Invalid operation on object."},
    {"constant_of_a_structure",
     [] {
         // A 16-byte constant cannot be loaded into a register set.
         object s = constant(16, 0);
         move(s, kOpLoad, 2, kRidHL);
     },
     "Internal error: invalid operand data type."},
    {"register_list_of_a_structure", [] { PrimaryRegister r; r.request(kRidNone, 16); },
     "Internal error: Invalid primary register load type."},
    {"constant_store_direct",
     [] {
         // A constant store in direct mode has no template, so move refuses it before emitting
         // anything.
         object g = global_at(kData, 2);
         move(g, kOpConstantStore, 2);
     },
     "Invalid operation for an object."},
    {"store_b_direct",
     [] {
         // B cannot be stored directly, even though A can (see a_direct).
         object g = global_at(kData, 1);
         move(g, kOpStore, 1, kRidB);
     },
     "Internal error: Invalid register store."},
    {"load_template_mode_4",
     [] {
         OpcodeOperand o;
         // The operand is default-constructed because the call is expected to fail before it is
         // used.
         gen_load_register(kRidHL, kModeRegisters, o);
     },
     "Internal error: Invalid register load address mode."},
    {"store_mode_0_f80", [] { (void)gen_store_register(kRidHL, kModeImmediate); },
     "Internal error: Invalid register load address mode."},
    {"constant_store_template", [] { (void)gen_store_constant(1, kModeDirect); },
     "Internal error: Invalid constant store address mode."},
};

class Refused : public CodegenTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refused, ReportsAndEmitsNothing)
{
    // Refusals are reported and not thrown. An unchanged here() proves that no byte was written,
    // and an empty lines() proves that no text was written.
    const uint32_t start = here();
    EXPECT_NO_THROW(GetParam().act());
    EXPECT_EQ(summaries(), std::vector<std::string>{GetParam().message});
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(here(), start);
}

INSTANTIATE_TEST_SUITE_P(All, Refused, ::testing::ValuesIn(kRefusals),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the HL watch -----------------------------------------------------------------------------------

// Stores HL to the global, emits `between`, loads the global into HL.
void store_then_load(const std::vector<std::string> &between)
{
    // HL is stored to kData, and that address is the one the watch remembers.
    object g = global_at(kData, 2);
    move(g, kOpStore, 2, kRidHL);
    for (const std::string &line : between)
        outasm("%s", line.c_str());
    // A fresh node for the same address is used so that the skip depends on the address and not on
    // the node object.
    object again = global_at(kData, 2);
    move(again, kOpLoad, 2);
}

// reloaded says whether the second move must emit the HL load after the lines in between.
struct WatchCase {
    const char *name;
    bool watch;
    std::vector<std::string> between;
    bool reloaded;
};

// Any line that writes H, L or memory, swaps HL or transfers control invalidates the watch. A line
// that only touches A leaves it intact. With the watch off, the reload always happens.
const WatchCase kWatch[] = {
    {"watch_on_right_after", true, {}, false},
    {"watch_off", false, {}, true},
    {"a_untouched_in_between", true, {"ld a, 3"}, false},
    {"hl_written_in_between", true, {"ld hl, 5"}, true},
    {"l_written_in_between", true, {"inc l"}, true},
    {"hl_swapped_in_between", true, {"ex de, hl"}, true},
    {"memory_written_in_between", true, {"ld (0x8000), a"}, true},
    {"control_transfer_in_between", true, {"rst 0x28"}, true},
};

class HlWatch : public CodegenTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(HlWatch, SkipsTheReloadOnlyWhenHlStillHoldsTheValue)
{
    set_hl_watch(GetParam().watch);
    store_then_load(GetParam().between);
    std::vector<std::string> expected = GetParam().between;
    if (GetParam().reloaded)
        expected.push_back("ld hl, (0x8000)");
    // The store emits nothing into lines() here, since the expected list holds only the lines in
    // between and the optional reload.
    EXPECT_EQ(lines(), expected);
}

INSTANTIATE_TEST_SUITE_P(All, HlWatch, ::testing::ValuesIn(kWatch),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, HlWatchComparesTheAddress)
{
    set_hl_watch(true);
    object g = global_at(kData, 2);
    // The watch now remembers kData, so a load from kData+2 must still be emitted.
    move(g, kOpStore, 2, kRidHL);
    object other = global_at(kData + 2, 2);
    move(other, kOpLoad, 2);
    EXPECT_EQ(lines(), std::vector<std::string>{"ld hl, (0x8002)"});
}

// ---- zero into HL -------------------------------------------------------------------------------------

TEST_F(CodegenTest, ZeroHlLoadUsesBoolOnceThenPlainLoads)
{
    // With the zero-HL flag set, the first zero load uses the two-line sequence and clears the
    // flag. That is why the second load is a plain one, and why zero_hl() reads false afterwards.
    set_zero_hl(true);
    for (int i = 0; i < 2; ++i) {
        object zero = constant(2, 0);
        move(zero, kOpLoad, 2);
    }
    // Listings on the F80 print the zero operand as 0x0.
    EXPECT_EQ(lines(), (std::vector<std::string>{"bool hl", "ld l, h", "ld hl, 0x0"}));
    EXPECT_FALSE(zero_hl());
}

TEST_F(CodegenTest, ZeroHlLoadOnTheZ180IsAPlainLoad)
{
    (void)select_target_cpu(0, 1);
    // On the Z180 the flag is ignored. The listing writes 0 in decimal, and three bytes are
    // emitted.
    set_zero_hl(true);
    object zero = constant(2, 0);
    const uint32_t start = here();
    move(zero, kOpLoad, 2);
    EXPECT_EQ(lines(), std::vector<std::string>{"ld hl, 0"});
    EXPECT_EQ(emitted(root_code_cache(), start), (std::vector<uint8_t>{0x21, 0x00, 0x00}));
}

// ---- I/O prefixes ---------------------------------------------------------------------------------------

TEST_F(CodegenTest, IoObjectsGetTheirPrefixBeforeEachStep)
{
    // Flags internalIo and externalIo each add a different prefix byte before the instruction, as
    // the first expected bytes show. The rest is the ordinary direct load or store.
    object in = global_at(0x40, 1);
    set_obj_flag(&in, internalIo, true);
    uint32_t start = here();
    move(in, kOpLoad, 1, kRidNone, 0);
    EXPECT_EQ(emitted(root_code_cache(), start), (std::vector<uint8_t>{0xD3, 0x3A, 0x40, 0x00}));

    object out = global_at(0x42, 2);
    set_obj_flag(&out, externalIo, true);
    start = here();
    move(out, kOpStore, 2, kRidDE);
    EXPECT_EQ(emitted(root_code_cache(), start),
              (std::vector<uint8_t>{0xDB, 0xED, 0x53, 0x42, 0x00}));
}

TEST_F(CodegenTest, IoObjectOnTheZ180IsAnErrorWithoutPrefix)
{
    (void)select_target_cpu(0, 1);
    object in = global_at(0x40, 1);
    set_obj_flag(&in, internalIo, true);
    const uint32_t start = here();
    move(in, kOpLoad, 1, kRidA);
    EXPECT_EQ(summaries(), std::vector<std::string>{"Unknown opcode for target CPU."});
    EXPECT_EQ(emitted(root_code_cache(), start), (std::vector<uint8_t>{0x3A, 0x40, 0x00}));
}

// ---- the pending value ----------------------------------------------------------------------------------

struct CollisionCase {
    // pending builds the value waiting in registers. keep is passed to set_pending_value, and
    // requested is the set whose use may collide.
    const char *name;
    std::function<object()> pending;
    bool keep;
    uint8_t requested;
    bool collides;
};

// A collision needs the pending value's registers to overlap the request. An int or pointer in HL
// meets HL, and a long in DE and BC meets BC. A held address collides with any set unless it is
// kept.
const CollisionCase kCollisions[] = {
    {"int_in_hl_against_hl", [] { return held(2); }, false, kRidHL, true},
    {"int_in_hl_against_de", [] { return held(2); }, false, kRidDE, false},
    {"long_against_bc", [] { return held(5); }, false, kRidBC, true},
    {"long_against_hl", [] { return held(5); }, false, kRidHL, false},
    // A char in A is widened through HL when it is pushed, so HL's request pushes it first.
    {"char_in_a_against_hl",
     [] {
         // This marks the char as held in A rather than in HL.
         object o = held(1);
         set_obj_flag(&o, inByteRegister, true);
         return o;
     },
     false, kRidHL, true},
    {"char_in_a_against_de",
     [] {
         object o = held(1);
         set_obj_flag(&o, inByteRegister, true);
         return o;
     },
     false, kRidDE, false},
    {"char_in_hl_against_hl", [] { return held(1); }, false, kRidHL, true},
    {"pointer_against_hl", [] { return held(2, kDeclPointer); }, false, kRidHL, true},
    {"held_address_always", [] { return held_address(2); }, false, kRidDE, true},
    {"held_address_kept", [] { return held_address(2); }, true, kRidDE, false},
    {"global_not_in_registers", [] { return global_at(kData, 2); }, false, kRidHL, false},
};

class Collision : public CodegenTest, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(Collision, PushesThePendingValueOnlyWhenItsRegistersAreNeeded)
{
    object pending = GetParam().pending();
    set_pending_value(&pending, GetParam().keep);
    int pushed = 0;
    // The installed pusher only counts calls, so the test sees whether the guard asked for a push
    // without any code being emitted.
    set_pending_pusher([&] { ++pushed; });
    PrimaryRegister wanted;
    wanted.request(GetParam().requested, 2);
    PreventRegisterCollision guard(wanted);
    // flag is 1 exactly when the guard pushed, and the pusher runs once in that case.
    EXPECT_EQ(guard.flag, GetParam().collides ? 1 : 0);
    EXPECT_EQ(pushed, GetParam().collides ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(All, Collision, ::testing::ValuesIn(kCollisions),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, CollisionWithoutAnInstalledPusherFlushesThePendingValue)
{
    // With no pusher installed, the guard emits the push itself, drops the pending value and
    // changes the node's kind to 254, the kind that ModesOfTheOtherKinds reads as pushed.
    object pending = held(2);
    set_pending_value(&pending, false);
    PrimaryRegister hl;
    hl.request(kRidHL, 12);
    PreventRegisterCollision guard(hl);
    EXPECT_EQ(guard.flag, 1);
    EXPECT_EQ(lines(), std::vector<std::string>{"push hl"});
    EXPECT_EQ(pending_value(), nullptr);
    EXPECT_EQ(pending.kind, 254);
}

TEST_F(CodegenTest, StackLoadIntoDeMakesRoomInHlAndFollowsTheMovedStack)
{
    object pending = held(2);
    set_pending_value(&pending, false);
    // This pusher emits the push and clears the pending value, as the default path in the test
    // above does.
    set_pending_pusher([] {
        gen_push_register(kRidHL);
        clear_pending_value();
    });
    object v = automatic(2, 2);
    move(v, kOpLoad, 2, kRidDE);
    // The two-byte push moves SP, so offset 2 is read as sp+4. The load into DE still goes through
    // HL and then swaps.
    EXPECT_EQ(lines(), (std::vector<std::string>{"push hl", "ld hl, (sp+4)", "ex de, hl"}));
}

// ---- stack state ---------------------------------------------------------------------------------------

TEST_F(CodegenTest, PushesAndPopsMoveTheOffsetThatNodesAndAtSpRead)
{
    // Two word pushes give offset -4 and depth 4. An automatic at offset 2 is then found at 6 from
    // SP.
    gen_push_register(kRidHL);
    gen_push_register(kRidDE);
    EXPECT_EQ(stack_offset(), -4);
    EXPECT_EQ(stack_depth_bytes(), 4);
    object v = automatic(2, 2);
    EXPECT_EQ(obj_stack_offset(&v), 6);
    const uint32_t start = here();
    // @SP in assembler text is replaced by the current depth, which is 4 here.
    outasm("ld hl, @SP");
    EXPECT_EQ(emitted(root_code_cache(), start), (std::vector<uint8_t>{0x21, 0x04, 0x00}));
    gen_pop_register(kRidDE);
    EXPECT_EQ(stack_offset(), -2);
    // The tracked adjust both emits the add and moves the offset back to 0.
    gen_stack_adjust_tracked(2);
    EXPECT_EQ(stack_offset(), 0);
    EXPECT_EQ(lines().back(), "add sp, 2");
}

TEST_F(CodegenTest, KeepPrimaryAdjustmentKeepsHlOnlyForAValueInHl)
{
    // The value held in HL is saved around the adjust with exx, and the long in DE and BC gets the
    // same four instructions without the exx.
    object in_hl = held(2);
    CodeGenForObject a(&in_hl);
    a.gen_stack_adjust_keep_primary(400);
    object in_de = held(4);
    CodeGenForObject b(&in_de);
    b.gen_stack_adjust_keep_primary(400);
    EXPECT_EQ(lines(), (std::vector<std::string>{"exx", "ld hl, 400", "add hl, sp", "ld sp, hl",
                                                 "exx", "ld hl, 400", "add hl, sp", "ld sp, hl"}));
}

}  // namespace
