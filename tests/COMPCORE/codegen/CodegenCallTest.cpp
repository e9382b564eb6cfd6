// Calls and jumps to named routines, conditional jumps on a value's truth (the condition-state
// rules, the zero tests by type, relative distances), and jumps to numbered labels patched
// later, run on the simulated CPU; the assembler's block-move replacement through the named call.
#include "CodegenFixture.h"

#include "driver/CC_INIT.h"
#include "codegen/CC_Z80CALL.h"
#include "codegen/CC_Z80LOAD.h"

#include <functional>
#include <ostream>

namespace {

using namespace codegen_test;

// Searches the global label set only. A null result means no reference to or definition of that
// name has been recorded there yet.
const QBFixupRec *global_label(const char *name) { return find_label(name, kLabelGlobal); }

// ---- fix-up kinds --------------------------------------------------------------------------------------

struct KindCase {
    const char *name;
    // When set, fixup_flags_for_opcode below receives the call opcode 0xCD instead of 0.
    bool forced;
    uint32_t flags;
    // The expected fix-up kind: how many bytes lie from the instruction's first byte to its
    // address bytes.
    int kind;
};
void PrintTo(const KindCase &c, std::ostream *os) { *os << c.name; }

// Kind 1 is a plain opcode, 2 comes from flag 0x800 and 3 from flag 0x1000. A forced row with
// 0x1000 still gets 1, and other bits such as 0x100 leave the kind at 1.
const KindCase kKinds[] = {
    {"plain", false, 0, 1},          {"forced", true, 0x1000, 1},
    {"prefixed", false, 0x800, 2},   {"index_prefixed", false, 0x1000, 3},
    {"other_flags", false, 0x100, 1},
};

class FixupKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(FixupKind, IsTheDistanceToTheAddressBytes)
{
    const KindCase &c = GetParam();
    EXPECT_EQ(fixup_kind_from_flags(c.forced, c.flags), c.kind);
    // The flags are rebuilt from the kind alone: 1 gives 0, 2 gives 0x800 and 3 gives 0x1000. So
    // the forced row's 0x1000 input comes back as 0.
    EXPECT_EQ(fixup_flags_for_opcode(c.forced ? 0xCD : 0, c.flags),
              c.kind == 1 ? 0u : c.kind == 2 ? 0x800u : 0x1000u);
}

INSTANTIATE_TEST_SUITE_P(All, FixupKind, ::testing::ValuesIn(kKinds),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, UnknownFixupKindReports622)
{
    // Only kinds 1 to 3 have flags. Kind 4 yields 0 and records exactly the one internal-error
    // summary checked next.
    EXPECT_EQ(fixup_flags_for_kind(4), 0u);
    EXPECT_EQ(summaries(), std::vector<std::string>{"Internal error: Cannot set fixup flags."});
}

// ---- named calls and jumps -----------------------------------------------------------------------------

TEST_F(CodegenTest, CallOfADottedNameCallsTheUnderscoredLabelOnceItIsDefined)
{
    const uint32_t start = here();
    // The dot in "a.b" becomes an underscore in the label name, and no record is ever made under
    // the dotted name. The call's operand is the two bytes after 0xCD, patched low byte first when
    // the label is defined, so 0x1234 becomes 34 12.
    const BranchRecord call = gen_call_named("a.b");
    EXPECT_EQ(call.opcode, kOpCall);
    EXPECT_EQ(call.operand, addr_add(start, 1));
    // The reference leaves an undefined global label record. The fix-up on that record is what
    // define_label fills in.
    ASSERT_NE(global_label("a_b"), nullptr);
    EXPECT_FALSE(global_label("a_b")->defined);
    EXPECT_EQ(global_label("a.b"), nullptr);
    define_label("a_b", 0x1234, kLabelGlobal);
    EXPECT_EQ(bytes(start, 3), (std::vector<uint8_t>{0xCD, 0x34, 0x12}));
    EXPECT_TRUE(summaries().empty()) << summaries().front();
}

TEST_F(CodegenTest, CallOfADefinedLabelIsWrittenAtOnceAfterThePendingValue)
{
    // The label is defined before the call, so the address bytes are final when emitted and no
    // fix-up is recorded.
    define_label("known_", 0x2345, kLabelGlobal);
    object pending = held(2);
    defer_load(&pending, false);
    const uint32_t start = here();
    (void)gen_call_named("known_");
    // The held int waits as the pending value in hl, which the call may overwrite. So 0xE5 ("push
    // hl") comes before the CD 45 23 call, and the pending object's kind changes to 254.
    EXPECT_EQ(lines(), std::vector<std::string>{"push hl"});
    EXPECT_EQ(emitted(root_code_cache(), start), (std::vector<uint8_t>{0xE5, 0xCD, 0x45, 0x23}));
    EXPECT_EQ(pending.kind, 254);
}

TEST_F(CodegenTest, CallOfAGlobalFunctionTakesItsAddressWithoutALabel)
{
    // The destructor frees the symbol tables even when a failed assertion ends the test early.
    struct ReleaseTables {
        ~ReleaseTables() { release_compiler_tables(); }
    } release;
    allocate_symbol_tables(200);
    set_local_scope(false);
    symbol *fn = add_symbol("fn", kDeclFunction, 2, 0, 254, nullptr, 0);
    // For a global function symbol with a known address, the call uses 0x3456 directly and creates
    // no label record.
    fn->address[0] = 0x3456;
    const uint32_t start = here();
    (void)gen_call_named("fn");
    EXPECT_EQ(emitted(root_code_cache(), start), (std::vector<uint8_t>{0xCD, 0x56, 0x34}));
    EXPECT_EQ(global_label("fn"), nullptr);
}

TEST_F(CodegenTest, JumpToANamedLabelIsPatchedWhenItIsDefined)
{
    const uint32_t start = here();
    // As with the call, "x.y" is recorded as "x_y". The three-byte jp is completed once that label
    // gets its address.
    const BranchRecord jump = gen_jump_named("x.y");
    EXPECT_EQ(jump.opcode, kOpJp);
    define_label("x_y", 0x1111, kLabelGlobal);
    EXPECT_EQ(emitted(root_code_cache(), start), (std::vector<uint8_t>{0xC3, 0x11, 0x11}));
}

TEST_F(CodegenTest, LabelReferenceLiesAtTheFixupKindFromHere)
{
    const uint32_t at = here();
    // An undefined name yields kDummyAddress and records one fix-up at here() plus the kind (2).
    // That fix-up carries the given flags ORed with kLabelGlobal.
    EXPECT_EQ(resolve_label_address("later", 0x800, 2), kDummyAddress);
    const QBFixupRec *rec = global_label("later");
    ASSERT_NE(rec, nullptr);
    ASSERT_EQ(rec->count, 1);
    EXPECT_EQ(rec->fixups.front().position, addr_add(at, 2));
    EXPECT_EQ(rec->fixups.front().flags, 0x800u | kLabelGlobal);
    define_label("sooner", 0x4321, kLabelGlobal);
    // A defined name returns its address at once, here with kind 1 and no flags.
    EXPECT_EQ(resolve_label_address("sooner", 0, 1), 0x4321u);
}

// The assembler's replacement of "ldir" and "lddr" calls the library's routines; the registers
// of the move are in place, so the pending value stays where it is.
TEST_F(RuntimeCodegenTest, BlockMoveReplacementCallsThroughTheNamedCall)
{
    set_asm_block_move_replacement(true);
    object pending = held(2);
    defer_load(&pending, false);
    const uint32_t start = here();
    {
        // The replacement alone: the code generator saves a waiting value before a generated
        // block move (as before any line that overwrites its registers), the replacement
        // itself does not.
        const WaitingValueWatchPause pause;
        outasm("ldir");
        outasm("lddr");
    }
    set_asm_block_move_replacement(false);
    // The routine addresses come from the linked runtime image. The expected bytes are two calls,
    // each 0xCD followed by the address low byte first.
    const uint16_t ldir = rtlib::runtime_image().at("ldir_func");
    const uint16_t lddr = rtlib::runtime_image().at("lddr_func");
    EXPECT_EQ(emitted(root_code_cache(), start),
              (std::vector<uint8_t>{0xCD, uint8_t(ldir), uint8_t(ldir >> 8), 0xCD, uint8_t(lddr),
                                    uint8_t(lddr >> 8)}));
    // The value is still pending, and its kind is 255 rather than the 254 the pushed value got in
    // the call test.
    EXPECT_EQ(pending_value(), &pending);
    EXPECT_EQ(pending.kind, 255);
    EXPECT_TRUE(summaries().empty()) << summaries().front();
}

TEST_F(CodegenTest, BlockMoveReplacementLeavesAFixupForAnUndefinedRoutine)
{
    set_asm_block_move_replacement(true);
    const uint32_t start = here();
    outasm("ldir");
    set_asm_block_move_replacement(false);
    // ldir_func is not yet known, so the call records one fix-up, which define_label later patches
    // to CD BC 0A.
    ASSERT_NE(global_label("ldir_func"), nullptr);
    EXPECT_EQ(global_label("ldir_func")->count, 1);
    define_label("ldir_func", 0x0ABC, kLabelGlobal);
    EXPECT_EQ(bytes(start, 3), (std::vector<uint8_t>{0xCD, 0xBC, 0x0A}));
}

// ---- conditional jumps -----------------------------------------------------------------------------------

struct JumpCase {
    const char *name;
    int cpu;
    bool tracking;
    // Builds a fresh object for each run, because generating the jump clears the object's
    // condition states.
    std::function<object()> value;
    // Condition states placed on the object before the jump: 0 for none, 1 for the flag as it is,
    // -1 for the flag inverted.
    int16_t zero, carry;
    // 0 jumps when the value is true, 1 when it is false.
    int condition;
    std::vector<std::string> lines;  // the test of the value
    // Expected opcode: 0xC2 is jp nz, 0xCA is jp z, 0xD2 is jp nc and 0xDA is jp c.
    uint8_t opcode;
};
void PrintTo(const JumpCase &c, std::ostream *os) { *os << c.name; }

// An int in hl is tested by "bool hl". A long is tested by copying bc into hl and or-ing de, and a
// float first has bit 7 of b cleared, so minus zero tests as zero. With tracking off, a zero state
// of 1 gives jp nz and -1 gives jp z; with tracking on, the same states give the opposite opcodes.
// A carry state is used only under tracking; otherwise the value is tested again.
const JumpCase kJumps[] = {
    {"int_jumps_when_true", 1, false, [] { return held(2); }, 0, 0, 0, {"bool hl"}, 0xC2},
    {"int_jumps_when_false", 1, false, [] { return held(3); }, 0, 0, 1, {"bool hl"}, 0xCA},
    {"char_global_tested_in_a", 1, false, [] { return variable(1, kData); }, 0, 0, 0,
     {"ld a, (0x8000)", "or a"}, 0xC2},
    {"pointer_global", 1, false, [] { return variable(2, kData, kDeclPointer); }, 0, 0, 1,
     {"ld hl, (0x8000)", "bool hl"}, 0xCA},
    {"long", 1, false, [] { return held(5); }, 0, 0, 0, {"ld h, b", "ld l, c", "or hl, de"},
     0xC2},
    {"float_minus_zero_is_zero", 1, false, [] { return held(7); }, 0, 0, 0,
     {"res 7, b", "ld h, b", "ld l, c", "or hl, de"}, 0xC2},
    {"z180_int", 0, false, [] { return held(2); }, 0, 0, 1, {"ld a, h", "or l"}, 0xCA},
    {"z180_char_global", 0, false, [] { return variable(1, kData); }, 0, 0, 0,
     {"ld a, (0x8000)", "or a"}, 0xC2},
    // The zero flag already holds the truth: no test.
    {"untracked_inverted_zero_state", 1, false, [] { return held(2); }, -1, 0, 0, {}, 0xCA},
    {"untracked_zero_state", 1, false, [] { return held(2); }, 1, 0, 0, {}, 0xC2},
    {"tracked_zero_state", 1, true, [] { return held(2); }, 1, 0, 0, {}, 0xCA},
    {"tracked_inverted_zero_state", 1, true, [] { return held(2); }, -1, 0, 0, {}, 0xC2},
    {"tracked_carry_state", 1, true, [] { return held(2); }, 0, 1, 0, {}, 0xD2},
    {"tracked_inverted_carry_state", 1, true, [] { return held(2); }, 0, -1, 0, {}, 0xDA},
    {"untracked_carry_state_is_forgotten", 1, false, [] { return held(2); }, 0, 1, 0,
     {"bool hl"}, 0xC2},
};

class ConditionalJump : public CodegenTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(ConditionalJump, TestsTheValueAndPicksTheOpcode)
{
    const JumpCase &c = GetParam();
    (void)select_target_cpu(0, c.cpu == 1 ? 0 : 1);
    // The callback is consulted while the jump is generated. It is cleared right after, so later
    // tests run without tracking.
    set_flag_tracking([&] { return c.tracking; });
    object value = c.value();
    set_obj_condition_state(&value, c.zero, c.carry);
    set_condition_state(true, true);
    const BranchRecord jump = gen_conditional_jump(&value, 0x4567, c.condition, false);
    set_flag_tracking(nullptr);
    EXPECT_EQ(lines(), c.lines);
    EXPECT_EQ(jump.opcode, c.opcode);
    // The operand points at the address bytes, so the opcode is the byte before it, followed by
    // 0x4567 low byte first.
    EXPECT_EQ(bytes(addr_add(jump.operand, -1), 3),
              (std::vector<uint8_t>{c.opcode, 0x67, 0x45}));
    // The jump consumes the condition: both states return to 0, and no comparison result stays
    // marked in the registers.
    EXPECT_EQ(obj_zero_state(&value), 0);
    EXPECT_EQ(obj_carry_state(&value), 0);
    EXPECT_FALSE(comparison_result_in_registers());
    EXPECT_TRUE(summaries().empty()) << summaries().front();
}

INSTANTIATE_TEST_SUITE_P(All, ConditionalJump, ::testing::ValuesIn(kJumps),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, ConditionalJumpOnALongCallsTheZ180Test)
{
    (void)select_target_cpu(0, 1);
    // On this target a long or a float is not tested inline. Each jump instead references a
    // routine label, "long_0" for the long and "flt_0" for the float, left as global label
    // records.
    object value = held(4);
    (void)gen_conditional_jump(&value, 0x4567, 0, false);
    ASSERT_NE(global_label("long_0"), nullptr);
    object f = held(7);
    (void)gen_conditional_jump(&f, 0x4567, 0, false);
    ASSERT_NE(global_label("flt_0"), nullptr);
}

// A forward distance becomes a "jp" to where a "jr" at the test's place would land; a backward
// one stays a "jr"; both are taken from behind the test.
TEST_F(CodegenTest, RelativeDistancesCountFromBeforeTheTest)
{
    const uint32_t start = here();
    object forward = held(2);
    const BranchRecord far = gen_conditional_jump(&forward, 10, 0, true);
    // A jr placed at start with distance 10 would land at start + 2 + 10. The one-byte test moves
    // the jump one byte on, so the forward case becomes a jp nz to that absolute target.
    const uint32_t target = addr_add(start, 2 + 10);
    EXPECT_EQ(far.opcode, 0xC2);
    EXPECT_EQ(emitted(root_code_cache(), start),
              (std::vector<uint8_t>{0xCC, 0xC2, uint8_t(target), uint8_t(target >> 8)}));

    const uint32_t back = here();
    object backward = held(2);
    const BranchRecord near = gen_conditional_jump(&backward, 0xF0, 1, true);
    EXPECT_EQ(near.opcode, 0x28);
    // Distance 0xF0 is -16. The jr z now sits one byte later, so its offset becomes 0xEF (-17),
    // and it still lands at back + 3 - 17 = back - 14.
    EXPECT_EQ(emitted(root_code_cache(), back), (std::vector<uint8_t>{0xCC, 0x28, 0xEF}));
}

TEST_F(CodegenTest, ConditionalJumpRefusesVoidAndBadConditions)
{
    // Type 12 is reported as void, and condition 8 is outside the accepted set. Both refusals
    // return opcode 0 and emit no bytes, so here() stays at the root code's start.
    object v = variable(12, kData);
    EXPECT_EQ(gen_conditional_jump(&v, 0x4567, 0, false).opcode, 0);
    object i = held(2);
    EXPECT_EQ(gen_conditional_jump(&i, 0x4567, 8, false).opcode, 0);
    EXPECT_EQ(summaries(), (std::vector<std::string>{"Illegal use of type void.",
                                                     "Internal error: invalid jump condition."}));
    EXPECT_EQ(here(), kRootCode);
}

// ---- jumps to numbered labels, run ------------------------------------------------------------------

struct TruthCase {
    const char *name;
    uint16_t type;
    uint32_t declarator;
    std::vector<uint8_t> bytes;
    bool truth;
};
void PrintTo(const TruthCase &c, std::ostream *os) { *os << c.name; }

// The bytes are the variable's memory, lowest address first. "char_zero" puts 0xFF after the char
// to show that only one byte is read. A float with only the sign bit set is false, while one with
// only the lowest bit set is true.
const TruthCase kTruths[] = {
    {"char_zero", 1, 0, {0x00, 0xFF}, false},
    {"char_set", 1, 0, {0x80, 0x00}, true},
    {"int_zero", 2, 0, {0x00, 0x00}, false},
    {"int_high_byte_only", 2, 0, {0x00, 0x01}, true},
    {"unsigned_low_byte_only", 3, 0, {0x01, 0x00}, true},
    {"long_zero", 4, 0, {0, 0, 0, 0}, false},
    {"long_high_word_only", 4, 0, {0, 0, 1, 0}, true},
    {"ulong_top_bit", 5, 0, {0, 0, 0, 0x80}, true},
    {"float_zero", 7, 0, {0, 0, 0, 0}, false},
    {"float_minus_zero", 7, 0, {0, 0, 0, 0x80}, false},
    {"float_one", 7, 0, {0, 0, 0x80, 0x3F}, true},
    {"float_smallest", 7, 0, {1, 0, 0, 0}, true},
    {"pointer_null", 2, kDeclPointer, {0, 0}, false},
    {"pointer_set", 2, kDeclPointer, {0x00, 0x80}, true},
};

class JumpToLabel : public CodegenTest, public ::testing::WithParamInterface<TruthCase> {};

TEST_P(JumpToLabel, IsTakenExactlyWhenItShould)
{
    const TruthCase &c = GetParam();
    // The scope supplies the jump fix-up table. Without one, jump_fixups() is null and nothing is
    // recorded, as the next test shows.
    JumpFixupScope scope;
    for (int condition : {0, 1}) {
        const uint32_t start = here();
        outasm("ld iy, 0");
        object value = variable(c.type, kData, c.declarator);
        // The target is a dummy; the real address comes from label 3's fix-up.
        const BranchRecord jump = gen_conditional_jump(&value, kDummyAddress, condition, false);
        add_jump_fixup(3, jump);
        add_jump_fixup(4, jump);  // another label's jump, resolved later
        outasm("ld iy, 1");
        // Resolving label 3 patches only its jumps, to the current address just past "ld iy, 1",
        // and drops its entry. Label 4's entry stays.
        resolve_jump_fixups(3);
        EXPECT_EQ(jump_fixups()->count(3), 0u);
        EXPECT_EQ(jump_fixups()->count(4), 1u);
        // Removed by hand so the table is empty again for the next condition.
        jump_fixups()->erase(4);
        const uint16_t stop = addr_offset(here());
        data.clear();
        for (size_t i = 0; i < c.bytes.size(); ++i)
            data[static_cast<uint16_t>(kData + i)] = c.bytes[i];
        const RunResult r = run(start, stop);
        ASSERT_TRUE(r.stopped);
        // Condition 0 jumps past "ld iy, 1" when the value is true, 1 when it is false.
        const bool jumped = r.cpu.iy == 0;
        EXPECT_EQ(jumped, condition == 0 ? c.truth : !c.truth) << "condition " << condition;
    }
    EXPECT_TRUE(summaries().empty()) << summaries().front();
}

INSTANTIATE_TEST_SUITE_P(All, JumpToLabel, ::testing::ValuesIn(kTruths),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, NoTableOutsideACompileRecordsNothing)
{
    ASSERT_EQ(jump_fixups(), nullptr);
    // With no table, recording and resolving are both ignored, and no table is created.
    add_jump_fixup(1, {kOpJp, addr_add(here(), 1)});
    resolve_jump_fixups(1);
    EXPECT_EQ(jump_fixups(), nullptr);
}

// ---- small services ----------------------------------------------------------------------------------

TEST_F(CodegenTest, PeekAndRootDataAddress)
{
    const uint32_t start = here();
    outasm("ld a, 0x5A");
    // The immediate of "ld a, 0x5A" is the byte right after the opcode.
    EXPECT_EQ(peek_code_byte(addr_add(start, 1)), 0x5A);
    // The root data address becomes the current position of the root variable cache.
    set_root_data_address(0x9100);
    EXPECT_EQ(root_variable_cache().current, 0x9100u);
}

}  // namespace
