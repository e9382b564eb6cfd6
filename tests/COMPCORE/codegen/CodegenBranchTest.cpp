// The branch emitters: short and long forms by where the target lies, root bouncers between xmem
// pages, calls under "No Bouncers" and the long-call rules, back-patching of jumps and calls once
// their target is known, conditional calls, and the inline assembler's jumps and calls that come
// through these emitters. Runs check where the CPU arrives and with which XPC.
#include "CodegenFixture.h"

#include <array>
#include <functional>

namespace {

using namespace codegen_test;

// A landing place in page B: "ld a, 0x55" and the stop address behind it.
constexpr uint32_t kLandingB = make_addr(kPageB, 0xE100);
// Stop address for runs that land in page B: the two-byte "ld a, 0x55" at offset 0xE100 ends at
// 0xE102, so stopping there proves the landing instruction ran.
constexpr uint16_t kLandedB = 0xE102;

// Fixture for the branch emitters. Each range the listing recorder reports is kept in order, so a
// test can check what was written where, such as a bouncer listed before the jump that uses it.
class Branch : public CodegenTest {
protected:
    // One entry per reported range: start address, end address, and the kind number as the
    // recorder passed it.
    std::vector<std::array<uint32_t, 3>> listing;

    void SetUp() override
    {
        CodegenTest::SetUp();
        // The recorder is installed after the base setup, so it sees only what the test itself
        // emits.
        set_listing_recorder([this](ADDR24 s, ADDR24 e, int k) { listing.push_back({s, e, uint32_t(k)}); });
    }

    // "ld a, 0x55" at kLandingB, the xmem cache left where it was.
    void land_in_page_b()
    {
        // Saves the xmem emit address and the current cache, emits at kLandingB, then restores
        // both. Later xmem code still starts where it would have, and the landing sits apart in
        // page B.
        EmitCache &x = xmem_code_cache();
        EmitCache &was = current_code_cache();
        const uint32_t saved = x.current;
        x.SetAddress(kLandingB);
        set_current_code_cache(x);
        outasm("ld a, 0x55");
        x.SetAddress(saved);
        set_current_code_cache(was);
    }
    void emit_in_xmem() { set_current_code_cache(xmem_code_cache()); }
    // Runs from start with a fresh CPU whose F register holds the given flags, stopping when PC
    // reaches kLandedB. The default flags 0 leave Z clear.
    RunResult run_to_landing(uint32_t start, uint8_t flags = 0)
    {
        vsim::CpuState initial = fresh_cpu();
        initial.main[vsim::rF] = flags;
        return run(start, kLandedB, &initial);
    }
    // A "jp z" to the landing in page B at `start`: taken with Z, else the code goes on behind
    // it with "ld a, 0x11" up to `fell_through`.
    void expect_taken_only_with_z(uint32_t start, uint16_t fell_through)
    {
        // With Z set the jump must be taken, and XPC at kPageB proves the page switch happened.
        RunResult r = run_to_landing(start, vsim::kFlagZ);
        ASSERT_TRUE(r.stopped);
        EXPECT_EQ(r.cpu.xpc, kPageB);
        // Second run on a fresh CPU without Z set in F: it must stop at fell_through, with A
        // holding 0x11 from the code behind the jump.
        vsim::CpuState initial = fresh_cpu();
        r = run(start, fell_through, &initial);
        ASSERT_TRUE(r.stopped) << "without Z the code goes on behind the jump";
        EXPECT_EQ(r.cpu.main[vsim::rA], 0x11);
    }
};

// ---- gen_jump ------------------------------------------------------------------------------------

TEST_F(Branch, JumpBetweenXmemPagesGoesThroughARootBouncer)
{
    // The landing is written first so the jump has real code to reach when the test runs it.
    land_in_page_b();
    emit_in_xmem();
    const uint32_t start = here();
    // The bouncer will be written at the root cache's emit address as it stands before the jump.
    const uint32_t bouncer = root_code_cache().current;
    // A short jump cannot switch pages, so the site gets "jp bouncer" and the root code gets a
    // long jump. The record names that long jump, with its operand one past the bouncer's opcode;
    // this is what a later patch rewrites.
    const BranchRecord b = gen_jump(kLandingB, kOpJp);
    EXPECT_EQ(b.opcode, kOpLjp);
    EXPECT_EQ(b.operand, addr_add(bouncer, 1));
    EXPECT_EQ(emitted(xmem_code_cache(), start),
              (std::vector<uint8_t>{0xC3, uint8_t(bouncer), uint8_t(bouncer >> 8)}));
    // The bouncer's long jump carries offset 0xE100, low byte first, then the page kPageB.
    EXPECT_EQ(emitted(root_code_cache(), bouncer), (std::vector<uint8_t>{0xC7, 0x00, 0xE1, kPageB}));
    // Two ranges, both of kind 4: the four-byte bouncer is listed before the three-byte site.
    ASSERT_EQ(listing.size(), 2u);
    EXPECT_EQ(listing[0], (std::array<uint32_t, 3>{bouncer, addr_add(bouncer, 4), 4}));
    EXPECT_EQ(listing[1], (std::array<uint32_t, 3>{start, addr_add(start, 3), 4}));

    const RunResult r = run_to_landing(start);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.xpc, kPageB);
    EXPECT_EQ(r.cpu.main[vsim::rA], 0x55);
}

// A measured block (a dry run or a trial pass) is written again for real: its jumps leave the
// root code alone.
TEST_F(Branch, MeasuredJumpBetweenXmemPagesWritesNoBouncer)
{
    emit_in_xmem();
    const uint32_t start = here();
    const uint32_t root_before = root_code_cache().current;
    // A nonzero dry-run depth means the block is only measured. The jump still moves the emit
    // address by the size of the real jump, so the measurement matches the later real pass.
    set_asm_dry_run_depth(1);
    (void)gen_jump(kLandingB, kOpJp);
    set_asm_dry_run_depth(0);
    EXPECT_EQ(root_code_cache().current, root_before);
    EXPECT_EQ(here(), addr_add(start, 3)) << "as long as the real jump";
    // Nothing reaches the listing while measuring.
    EXPECT_TRUE(listing.empty());
}

// One jump form: the opcode asked for, the opcode gen_jump reports having written, and the exact
// bytes expected at the site.
struct JumpCase {
    const char *name;
    bool from_xmem;
    uint32_t target;
    uint8_t opcode;
    uint8_t written;
    std::vector<uint8_t> bytes;
};

// Relative opcodes keep their two bytes even when the target lies in another page. An absolute
// jump from root to xmem becomes a long jump. A conditional one grows to seven bytes: three for
// the inverse conditional jump, then the four-byte long jump.
const JumpCase kJumps[] = {
    {"root_to_root", false, 0x4321, kOpJp, kOpJp, {0xC3, 0x21, 0x43}},
    {"xmem_to_root", true, 0x4321, 0xCA, 0xCA, {0xCA, 0x21, 0x43}},
    {"same_xmem_page", true, make_addr(kPageA, 0xE200), kOpJp, kOpJp, {0xC3, 0x00, 0xE2}},
    {"relative_never_long", true, kLandingB, 0x18, 0x18, {0x18, 0x00}},
    {"relative_from_root", false, make_addr(kPageB, 0xE105), 0x20, 0x20, {0x20, 0x05}},
    {"ljp_to_root_keeps_its_page_byte", false, 0x4321, kOpLjp, kOpLjp, {0xC7, 0x21, 0x43, 0x00}},
    {"ljp_to_xmem", true, kLandingB, kOpLjp, kOpLjp, {0xC7, 0x00, 0xE1, kPageB}},
    {"root_to_xmem_long", false, kLandingB, kOpJp, kOpLjp, {0xC7, 0x00, 0xE1, kPageB}},
    // a condition skips the long jump on its inverse
    {"root_to_xmem_conditional", false, kLandingB, 0xCA, kOpLjp,
     {0xC2, 0x07, 0x40, 0xC7, 0x00, 0xE1, kPageB}},
};

class Jump : public Branch, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(Jump, TakesTheFormTheTargetNeeds)
{
    const JumpCase &c = GetParam();
    // Emission stays in root unless the case says xmem.
    if (c.from_xmem)
        emit_in_xmem();
    const uint32_t start = here();
    const uint32_t root_before = root_code_cache().current;
    const BranchRecord b = gen_jump(c.target, c.opcode);
    EXPECT_EQ(b.opcode, c.written);
    EXPECT_EQ(emitted(current_code_cache(), start), c.bytes);
    if (c.from_xmem) {
        // None of these cases may leave a bouncer, from xmem included.
        EXPECT_EQ(root_code_cache().current, root_before) << "no bouncer";
    }
    // After gen_jump the last-instruction mark must equal the emit address.
    EXPECT_EQ(last_instruction_address(), here());
}

// Each test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(All, Jump, ::testing::ValuesIn(kJumps),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Branch, ConditionalJumpFromRootToXmemIsTakenOnlyUnderItsCondition)
{
    land_in_page_b();
    const uint32_t start = here();
    (void)gen_jump(kLandingB, 0xCA);  // jp z
    // The fall-through code a jump that is not taken reaches; the run without Z stops just behind
    // it.
    outasm("ld a, 0x11");
    // addr_offset turns the emit address into the 16-bit offset the run stops at.
    expect_taken_only_with_z(start, addr_offset(here()));
}

TEST_F(Branch, JumpFromRootArrivesInTheTargetsPage)
{
    land_in_page_b();
    const uint32_t start = here();
    (void)gen_jump(kLandingB, kOpJp);
    // From root the jump to page B must still arrive with XPC set to kPageB.
    const RunResult r = run_to_landing(start);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.xpc, kPageB);
}

// ---- calls ---------------------------------------------------------------------------------------

struct CallCase {
    const char *name;
    bool from_xmem;
    bool no_bouncers;
    // Value the function context's long-nesting callback returns for this case.
    int long_nesting;
    // 1 selects the default target and 0 the Z180. The test passes the inverse to
    // select_target_cpu, whose second argument 1 means Z180.
    int cpu;
    uint32_t target;
    std::vector<uint8_t> bytes;
};

// An xmem call to xmem under No Bouncers is a four-byte lcall, while a call to a root target stays
// a three-byte call. A placeholder target reserves a fourth byte only under No Bouncers, so a
// patch can widen it in place. A nonzero long nesting forces lcall even from root, except on the
// Z180.
const CallCase kCalls[] = {
    {"xmem_call_no_bouncers_is_lcall", true, true, 0, 1, kLandingB,
     {0xCF, 0x00, 0xE1, kPageB}},
    {"xmem_call_with_bouncers_stays_call", true, false, 0, 1, 0x4321, {0xCD, 0x21, 0x43}},
    // a root function returns with "ret": it is called short from xmem too
    {"xmem_call_to_root_stays_call", true, true, 0, 1, 0x4321, {0xCD, 0x21, 0x43}},
    {"root_call", false, true, 0, 1, 0x4321, {0xCD, 0x21, 0x43}},
    {"placeholder_call_keeps_room_for_the_page", false, true, 0, 1, kDummyAddress,
     {0xCD, 0x00, 0x00, 0x00}},
    {"placeholder_call_with_bouncers", false, false, 0, 1, kDummyAddress, {0xCD, 0x00, 0x00}},
    {"long_call_nesting", false, false, 1, 1, 0x4321, {0xCF, 0x21, 0x43, 0x00}},
    {"z180_never_long", false, true, 1, 0, 0x4321, {0xCD, 0x21, 0x43}},
};

class Call : public Branch, public ::testing::WithParamInterface<CallCase> {};

TEST_P(Call, IsWrittenWithTheCallRules)
{
    const CallCase &c = GetParam();
    (void)select_target_cpu(0, c.cpu == 1 ? 0 : 1);
    // The preference is set per case because the call rules depend on it.
    IdePreferences().no_bouncers = c.no_bouncers;
    // Only the third callback is supplied; it hands the case's long-call nesting to the emitter.
    set_codegen_function_context({{}, {}, [&] { return c.long_nesting; }, {}});
    if (c.from_xmem)
        emit_in_xmem();
    const uint32_t start = here();
    const uint32_t root_before = root_code_cache().current;
    uint32_t operand = 0;
    // The operand out-parameter receives the address of the operand bytes, one past the opcode,
    // whichever form is written.
    emit_branch_instruction(c.target, kOpCall, &operand, nullptr);
    EXPECT_EQ(operand, addr_add(start, 1));
    EXPECT_EQ(emitted(current_code_cache(), start), c.bytes);
    if (c.from_xmem) {
        EXPECT_EQ(root_code_cache().current, root_before) << "no bouncer";
    }
    // No case may report an error.
    EXPECT_TRUE(summaries().empty());
}

INSTANTIATE_TEST_SUITE_P(All, Call, ::testing::ValuesIn(kCalls),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Branch, LongFormsOnTheZ180AreErrorsNotRestarts)
{
    (void)select_target_cpu(0, 1);
    const uint32_t start = here();
    // A long jump asked for while the Z180 is the target must be refused with an error.
    emit_far_branch(kLandingB, kOpLjp, nullptr, nullptr);
    EXPECT_EQ(summaries(), (std::vector<std::string>{"Unknown opcode for target CPU."}));
    const std::vector<uint8_t> got = emitted(root_code_cache(), start);
    // The bytes of the long opcodes are restarts on this CPU, so none of them may appear.
    for (uint8_t b : got)
        EXPECT_TRUE(b != 0xC7 && b != 0xCF) << "a restart instead of a long branch";
}

// The Z180 maps another page into the window (CBR) in a root bouncer: the branch keeps its
// condition at the site, the bouncer keeps A and the flags. (tests/data/cc/xmempages runs it.)
TEST_F(Branch, JumpIntoAnotherPageOnTheZ180GoesThroughAPageBouncer)
{
    (void)select_target_cpu(0, 1);
    // Both sites are tried: xmem first, then root.
    for (const bool from_xmem : {true, false}) {
        if (from_xmem)
            emit_in_xmem();
        else
            set_current_code_cache(root_code_cache());
        const uint32_t start = here();
        // The page bouncer goes to the root emit address as it stands before the jump.
        const uint32_t bouncer = root_code_cache().current;
        // On the Z180 the site keeps "jp z" and jumps to the bouncer, which switches the window
        // and jumps on unconditionally. The record names the bouncer's "jp", whose operand lies
        // eight bytes in.
        const BranchRecord b = gen_jump(kLandingB, 0xCA);  // jp z
        EXPECT_EQ(b.opcode, kOpJp);
        EXPECT_EQ(b.operand, addr_add(bouncer, 8));
        std::vector<uint8_t> bounce = emitted(root_code_cache(), bouncer);
        bounce.resize(10);  // from root the site follows the bouncer
        EXPECT_EQ(bounce, (std::vector<uint8_t>{0xF5, 0x3E, kPageB, 0xED, 0x39, 0x38, 0xF1, 0xC3,
                                                0x00, 0xE1}))
            << "push af; ld a, page; out0 (0x38), a; pop af; jp offset";
        // From xmem the site is where emission began. From root the bouncer takes the first ten
        // bytes and the site follows it.
        const uint32_t site = from_xmem ? start : addr_add(bouncer, 10);
        EXPECT_EQ(emitted(current_code_cache(), site),
                  (std::vector<uint8_t>{0xCA, uint8_t(bouncer), uint8_t(bouncer >> 8)}));
    }
    // Neither form may report an error.
    EXPECT_TRUE(summaries().empty());
}

TEST_F(Branch, LcallToXmemRunsAndReturns)
{
    // in page B: "ld a, 0x66", "lret"
    EmitCache &x = xmem_code_cache();
    // The callee in page B is written at kLandingB, then the xmem emit address goes back to kXmemA
    // for the caller. The current cache stays xmem.
    x.SetAddress(kLandingB);
    set_current_code_cache(x);
    outasm("ld a, 0x66");
    outasm("lret");
    x.SetAddress(kXmemA);
    const uint32_t start = here();
    // From page A to page B the call is written as an lcall.
    emit_branch_instruction(kLandingB, kOpCall, nullptr, nullptr);
    const uint16_t back = addr_offset(here());
    // Stopping behind the call with XPC back at page A and SP at kStackTop shows that lret undid
    // what lcall pushed; A holds 0x66 from the callee.
    const RunResult r = run(start, back);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.xpc, kPageA);
    EXPECT_EQ(r.cpu.main[vsim::rA], 0x66);
    EXPECT_EQ(r.cpu.sp, kStackTop);
}

// ---- back-patching -------------------------------------------------------------------------------

TEST_F(Branch, ForwardJumpToRootIsPatchedInPlace)
{
    const uint32_t start = here();
    // kDummyAddress marks a target not yet known; the record keeps where the operand lies.
    const BranchRecord b = gen_jump(kDummyAddress, kOpJp);
    outasm("ld a, 0x11");
    const uint32_t target = here();
    outasm("ld a, 0x22");
    // Patching writes the target into the jump's operand. A ends as 0x22 only if "ld a, 0x11" was
    // skipped.
    patch_jump(b, target);
    const RunResult r = run(start, addr_offset(here()));
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.main[vsim::rA], 0x22);
}

TEST_F(Branch, ForwardJumpInXmemToTheSamePageIsPatchedInPlace)
{
    emit_in_xmem();
    const uint32_t start = here();
    const uint32_t root_before = root_code_cache().current;
    const BranchRecord b = gen_jump(kDummyAddress, kOpJp);
    outasm("ld a, 0x11");
    const uint32_t target = here();
    outasm("ld a, 0x22");
    const uint32_t end = here();
    // In the same page the patch writes the offset into the short jump; emission resumes at end
    // and no bouncer is added.
    patch_jump(b, target);
    EXPECT_EQ(here(), end) << "emission goes on where it was";
    EXPECT_EQ(root_code_cache().current, root_before);
    const RunResult r = run(start, addr_offset(end));
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.main[vsim::rA], 0x22);
}

TEST_F(Branch, ForwardJumpInXmemToAnotherPageGetsARootBouncer)
{
    land_in_page_b();
    emit_in_xmem();
    const uint32_t start = here();
    const BranchRecord b = gen_jump(kDummyAddress, kOpJp);
    outasm("nop");
    const uint32_t end = here();
    // The bouncer is written at patch time, at the root emit address as it stands then.
    const uint32_t bouncer = root_code_cache().current;
    // The short jump in page A is pointed at a new root bouncer holding the long jump to
    // kLandingB, while the xmem emit address stays at end.
    patch_jump(b, kLandingB);
    EXPECT_EQ(here(), end);
    EXPECT_EQ(bytes(bouncer, 4), (std::vector<uint8_t>{0xC7, 0x00, 0xE1, kPageB}));
    const RunResult r = run_to_landing(start);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.xpc, kPageB);
}

// A root jump to an xmem target goes to a bouncer at the end of the root code, which survives:
// the root code goes on behind it.
TEST_F(Branch, ForwardJumpFromRootToXmemGoesThroughABouncerThatStays)
{
    land_in_page_b();
    // Both preference settings must give the same bouncer.
    for (bool no_bouncers : {true, false}) {
        SCOPED_TRACE(no_bouncers ? "No Bouncers" : "bouncers");
        IdePreferences().no_bouncers = no_bouncers;
        const uint32_t start = here();
        const BranchRecord b = gen_jump(kDummyAddress, kOpJp);
        outasm("nop");
        // The bouncer lands at the root emit address right behind the nop, and emission goes on
        // past its four bytes.
        const uint32_t bouncer = here();
        patch_jump(b, kLandingB);
        EXPECT_EQ(bytes(start, 3),
                  (std::vector<uint8_t>{0xC3, uint8_t(bouncer), uint8_t(bouncer >> 8)}));
        EXPECT_EQ(bytes(bouncer, 4), (std::vector<uint8_t>{0xC7, 0x00, 0xE1, kPageB}));
        EXPECT_EQ(here(), addr_add(bouncer, 4)) << "root code goes on behind the bouncer";
        const RunResult r = run_to_landing(start);
        ASSERT_TRUE(r.stopped);
        EXPECT_EQ(r.cpu.xpc, kPageB);
    }
}

TEST_F(Branch, ForwardConditionalJumpFromRootToXmemKeepsItsCondition)
{
    land_in_page_b();
    const uint32_t start = here();
    const BranchRecord b = gen_jump(kDummyAddress, 0xCA);  // jp z
    outasm("ld a, 0x11");
    const uint16_t fell_through = addr_offset(here());
    outasm("nop");
    // The short "jp z" site is pointed at a bouncer. The condition stays at the site, so a jump
    // that is not taken falls through to "ld a, 0x11".
    patch_jump(b, kLandingB);
    expect_taken_only_with_z(start, fell_through);
}

TEST_F(Branch, ForwardCallToXmemUnderNoBouncersBecomesLcallWithoutBouncer)
{
    EmitCache &x = xmem_code_cache();
    x.SetAddress(kLandingB);
    set_current_code_cache(x);
    outasm("ld a, 0x77");
    outasm("lret");
    x.SetAddress(kXmemA);
    const uint32_t start = here();
    uint32_t operand = 0;
    // A placeholder call under No Bouncers keeps four bytes, so the patch can rewrite it to lcall
    // in place.
    emit_branch_instruction(kDummyAddress, kOpCall, &operand, nullptr);
    const uint16_t back = addr_offset(here());
    const uint32_t root_before = root_code_cache().current;
    // The record is built by hand from the call opcode and the operand address the emitter
    // returned.
    patch_jump({kOpCall, operand}, kLandingB);
    EXPECT_EQ(bytes(start, 4), (std::vector<uint8_t>{0xCF, 0x00, 0xE1, kPageB}));
    EXPECT_EQ(root_code_cache().current, root_before) << "no bouncer left";
    const RunResult r = run(start, back);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.main[vsim::rA], 0x77);
    EXPECT_EQ(r.cpu.xpc, kPageA);
}

TEST_F(Branch, PatchReadsTheOpcodeBackWhenTheRecordHasNone)
{
    emit_in_xmem();
    const uint32_t start = here();
    uint32_t operand = 0;
    emit_branch_instruction(kDummyAddress, kOpCall, &operand, nullptr);
    // With opcode 0 in the record, patch_jump takes the opcode from the code instead. Here that is
    // the placeholder call, which it widens to lcall in place.
    patch_jump({0, operand}, kLandingB);
    EXPECT_EQ(bytes(start, 4), (std::vector<uint8_t>{0xCF, 0x00, 0xE1, kPageB}));
}

TEST_F(Branch, ForwardCallToRootIsPatchedInPlace)
{
    // With bouncers on, the placeholder call is three bytes, and a root target fits in it.
    IdePreferences().no_bouncers = false;
    uint32_t operand = 0;
    const uint32_t start = here();
    emit_branch_instruction(kDummyAddress, kOpCall, &operand, nullptr);
    patch_jump({kOpCall, operand}, 0x4567);
    EXPECT_EQ(bytes(start, 3), (std::vector<uint8_t>{0xCD, 0x67, 0x45}));
}

TEST_F(Branch, RelativeBranchIsPatchedOnlyWithinReach)
{
    const uint32_t start = here();
    // A relative jump with target 0 as the placeholder.
    const BranchRecord b = gen_jump(0, 0x18);
    // A target in another page is out of a relative branch's reach: an error is reported and the
    // two bytes stay as written.
    patch_jump(b, make_addr(kPageB, 0xE000));
    EXPECT_EQ(summaries(), std::vector<std::string>{"Jump out of Range"});
    EXPECT_EQ(bytes(start, 2), (std::vector<uint8_t>{0x18, 0x00}));
}

// ---- conditional calls -------------------------------------------------------------------------------

struct ConditionCase {
    const char *name;
    // Condition number 0 to 7, in the order of the table; on the Z180 it is also the field ORed
    // into the call opcode.
    int cc;
    uint8_t holds;    // flags under which the condition holds
    uint8_t fails;    // flags under which it does not
};

// Each condition is checked with one flag, set for the condition that needs it and clear for its
// opposite. For example, "c" holds with C set and "nc" with C clear.
const ConditionCase kConditions[] = {
    {"nz", 0, 0, vsim::kFlagZ},          {"z", 1, vsim::kFlagZ, 0},
    {"nc", 2, 0, vsim::kFlagC},          {"c", 3, vsim::kFlagC, 0},
    {"lz", 4, 0, vsim::kFlagV},          {"lo", 5, vsim::kFlagV, 0},
    {"p", 6, 0, vsim::kFlagS},           {"m", 7, vsim::kFlagS, 0},
};

class ConditionalCall : public Branch, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionalCall, CallsExactlyWhenTheConditionHolds)
{
    // f: "ld b, 1", "ret"
    const uint32_t f = here();
    outasm("ld b, 1");
    outasm("ret");
    // f is a global label on its own code, so the call can name it.
    define_label("f", f, kLabelGlobal);
    const uint32_t start = here();
    // Returns the address of the call instruction. The call written there is a plain unconditional
    // call, so the condition is decided by code around it on this target.
    const uint32_t call = gen_conditional_call("f", GetParam().cc);
    EXPECT_EQ(lines().back(), "call f");
    const uint16_t after = addr_offset(here());
    EXPECT_EQ(bytes(call, 3), (std::vector<uint8_t>{0xCD, uint8_t(f), uint8_t(f >> 8)}));
    for (bool holds : {true, false}) {
        SCOPED_TRACE(holds ? "holds" : "does not hold");
        vsim::CpuState initial = fresh_cpu();
        // F holds first the pattern under which the condition holds, then the one under which it
        // fails.
        initial.main[vsim::rF] = holds ? GetParam().holds : GetParam().fails;
        const RunResult r = run(start, after, &initial);
        ASSERT_TRUE(r.stopped);
        // B is 1 only if f ran; SP back at kStackTop shows the call returned.
        EXPECT_EQ(r.cpu.main[vsim::rB], holds ? 1 : 0);
        EXPECT_EQ(r.cpu.sp, kStackTop);
    }
}

TEST_P(ConditionalCall, IsOneInstructionOnTheZ180)
{
    (void)select_target_cpu(0, 1);
    // f is put at root address 0x4321 with no code, since only the bytes are checked.
    define_label("f", 0x4321, kLabelGlobal);
    const uint32_t start = here();
    // On the Z180 the returned address is the start: a single conditional call.
    EXPECT_EQ(gen_conditional_call("f", GetParam().cc), start);
    // Opcode 0xC4 with cc in bits 3 to 5; for example "z" (cc 1) gives 0xCC, followed by 0x4321
    // low byte first.
    EXPECT_EQ(emitted(root_code_cache(), start),
              (std::vector<uint8_t>{uint8_t(0xC4 | GetParam().cc << 3), 0x21, 0x43}));
}

INSTANTIATE_TEST_SUITE_P(All, ConditionalCall, ::testing::ValuesIn(kConditions),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Branch, ConditionalCallForAnUnknownCpuIsRefused)
{
    // Target 2 is neither CPU the conditional call knows: an error is reported and nothing is
    // emitted.
    set_asm_target(2, 0);
    const uint32_t start = here();
    gen_conditional_call("f", 1);
    EXPECT_EQ(summaries(), std::vector<std::string>{"Unknown opcode for target CPU."});
    EXPECT_EQ(here(), start);
}

// ---- the assembler's jumps and calls -------------------------------------------------------------

TEST_F(Branch, AssembledJumpBetweenXmemPagesUsesABouncer)
{
    land_in_page_b();
    define_label("far_away", kLandingB, kLabelGlobal);
    emit_in_xmem();
    const uint32_t start = here();
    const uint32_t bouncer = root_code_cache().current;
    // The assembler's "jp" to a label in another page goes through gen_jump, so a root bouncer is
    // written and the site jumps to it.
    outasm("jp far_away");
    EXPECT_EQ(emitted(xmem_code_cache(), start),
              (std::vector<uint8_t>{0xC3, uint8_t(bouncer), uint8_t(bouncer >> 8)}));
    const RunResult r = run_to_landing(start);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.xpc, kPageB);
}

TEST_F(Branch, AssembledCallInXmemUnderNoBouncersIsLcall)
{
    define_label("far_away", kLandingB, kLabelGlobal);
    emit_in_xmem();
    const uint32_t start = here();
    // From xmem to page B the assembled call becomes lcall. With bouncers on, a call to a root
    // address stays a short call.
    outasm("call far_away");
    EXPECT_EQ(emitted(xmem_code_cache(), start), (std::vector<uint8_t>{0xCF, 0x00, 0xE1, kPageB}));
    IdePreferences().no_bouncers = false;
    const uint32_t second = here();
    outasm("call 0x4321");
    EXPECT_EQ(emitted(xmem_code_cache(), second), (std::vector<uint8_t>{0xCD, 0x21, 0x43}));
}

TEST_F(Branch, AssembledForwardJumpIsQueuedAtItsOperand)
{
    const uint32_t start = here();
    outasm("jp later");
    outasm("ld a, 0x11");
    // The jump was written before the label existed. Defining the label fills in the queued
    // operand, so A ends as 0x22.
    define_label("later", here(), kLabelLocal);
    outasm("ld a, 0x22");
    const RunResult r = run(start, addr_offset(here()));
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.main[vsim::rA], 0x22);
}

TEST_F(Branch, BlockMoveReplacementCallsThroughTheBranchEmitter)
{
    // With the replacement on, "ldir" is assembled as a call to ldir_func; from xmem to a root
    // target that is a short call.
    set_asm_block_move_replacement(true);
    define_label("ldir_func", 0x4321, kLabelGlobal);
    emit_in_xmem();
    const uint32_t start = here();
    outasm("ldir");
    EXPECT_EQ(emitted(xmem_code_cache(), start), (std::vector<uint8_t>{0xCD, 0x21, 0x43}));
}

TEST_F(Branch, XmemCacheAddressIsTheXmemCachesEmitAddress)
{
    // Before any emission the xmem cache address is kXmemA; one nop moves it by one.
    EXPECT_EQ(xmem_cache_address(), kXmemA);
    emit_in_xmem();
    outasm("nop");
    EXPECT_EQ(xmem_cache_address(), addr_add(kXmemA, 1));
}

}  // namespace
