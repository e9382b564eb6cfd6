// The debug kernel of the stand-in, driven over loopback TCP with programs assembled here:
// start, breakpoints, run and stop, the four kinds of step, the stop report and its send
// flags, registers, watches, tracing, the console and the exit trap.
#include "BoardHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include <functional>
#include <thread>

using namespace boardtest;
using vsim::BoardFirmware;
using vsim::StandInConfig;

namespace {

// Statements begin with the hook ("rst 0x28"); each label names the address after its hook,
// as the line table does. subr is called from s1.
const char *kMain = R"(
        rst 0x28
s0:     ld hl, 0x1234
        rst 0x28
s1:     call subr
        rst 0x28
s2:     ld a, 0x55
        ld (0x8100), a
        rst 0x28
s3:     jr s3
subr:   rst 0x28
sub1:   ld de, 0x4321
        ret
)";

// Wraps put32 so a 32-bit value can open a payload; the TOGGLEBP and ADDWATCH payloads below both
// start with one.
Bytes word(uint32_t v)
{
    Bytes b;
    put32(b, v);
    return b;
}

// TOGGLEBP payload: the hook's address word (a statement's address minus one), flags, 0.
Bytes toggle(uint32_t hook_word, uint8_t flags)
{
    // The payload is the hook word, then the flag byte, then a 16-bit zero from put16; the
    // BreakpointLimitAndClear test expects a two-byte payload to be refused as short.
    Bytes b = word(hook_word);
    b.push_back(flags);
    put16(b, 0);
    return b;
}
// TOGGLEBP flag bytes: 0x02 adds and 0x04 removes; kAddHard carries the add bit together with
// 0x10, and a byte with neither bit (0x01 in BreakpointLimitAndClear) is expected to be refused.
constexpr uint8_t kAdd = 0x02;
constexpr uint8_t kAddHard = 0x12;
constexpr uint8_t kRemove = 0x04;

// Adds to DebugBoard the request sequences the tests repeat; host, board, program, start and
// until_stop are used as DebugBoard provides them.
struct Session : DebugBoard {
    // STARTPROGRAM: the program runs to its first hook.
    std::vector<Frame> start_program()
    {
        // Sent without waiting for an answer, because the acknowledgement of STARTPROGRAM comes
        // only after the REGDATA of the first stop; until_stop gathers both, in that order.
        host->send(kLinkDbg, kDbgStartProgram);
        return until_stop();
    }
    // Runs from a stop to the hook in front of `label` (a breakpoint there, then removed).
    std::vector<Frame> run_to(const std::string &label)
    {
        // A label names the address after its one-byte rst 0x28, so the hook sits one below it; a
        // label at 0x0105 gives hook word 0x0104.
        uint32_t hook = program.at(label) - 1u;
        EXPECT_TRUE(acked(host->request(kLinkDbg, kDbgToggleBp, toggle(hook, kAdd))));
        EXPECT_TRUE(acked(host->request(kLinkDbg, kDbgRunProgram)));
        auto report = until_stop();
        // Removed after the stop, so a later run or step in the same session is not caught at this
        // hook again.
        EXPECT_TRUE(acked(host->request(kLinkDbg, kDbgToggleBp, toggle(hook, kRemove))));
        return report;
    }
    // Yields 0 after recording a failure when the report has no REGDATA, so a caller comparing it
    // with a label address also fails instead of reading an empty optional.
    uint16_t pc_after(const std::vector<Frame> &report)
    {
        auto r = stop_registers(report);
        EXPECT_TRUE(r) << "no REGDATA in the stop report";
        return r ? r->pc : 0;
    }
    // Asks for the register block outside a stop report; an unacknowledged answer or one not
    // kRegisterBlockSize bytes long is a test failure and gives default registers.
    Registers read_registers()
    {
        auto r = host->request(kLinkDbg, kDbgRegData);
        if (!acked(r) || r->payload.size() != vsim::kRegisterBlockSize) {
            ADD_FAILURE() << "no register block";
            return {};
        }
        return registers_of(r->payload);
    }
};

// The first stop is expected to answer STARTPROGRAM only after REGDATA, with SP at 0xE000 and
// status 0xFF.
TEST(BoardDebug, StartRunsToTheFirstHookAndAnswersAfterRegdata)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    auto report = s.start_program();
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "STARTPROGRAM+ACK"}));
    auto r = DebugBoard::stop_registers(report);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pc, s.program.at("s0")) << "the PC is the address after the hook";
    EXPECT_EQ(r->sp, 0xE000);
    EXPECT_EQ(r->status, 0xFF) << "status: the interrupt priority after reset";
}

TEST(BoardDebug, StartsFromTheConfiguredAddress)
{
    // entry loads BC and then jumps to address 0, so BC reading 0x0BB0 at the first hook shows the
    // configured start address ran before the program's own code.
    std::string text = std::string(kMain) + "entry:  ld bc, 0x0BB0\n        jp 0\n";
    // Assembled here only to learn entry's address, which must go into the configuration before
    // the session starts with the same text.
    Program p = assemble(kProgramPrologue + text);
    ASSERT_TRUE(p.errors.empty()) << p.errors;
    StandInConfig c = debug_config();
    c.firmware.start_pc = p.at("entry");
    Session s;
    ASSERT_TRUE(s.start(text, c));
    auto report = s.start_program();
    EXPECT_EQ(s.pc_after(report), s.program.at("s0"));
    auto r = DebugBoard::stop_registers(report);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->bc, 0x0BB0) << "the start address ran first";
}

TEST(BoardDebug, BreakpointStopsTheRunAtItsStatement)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    s.start_program();
    // The hook in front of s2 is s2 minus one; the run then passes through the call to subr before
    // stopping there.
    auto bp = s.host->request(kLinkDbg, kDbgToggleBp, toggle(s.program.at("s2") - 1u, kAddHard));
    ASSERT_TRUE(bp && bp->ack());
    auto run = s.host->request(kLinkDbg, kDbgRunProgram);
    ASSERT_TRUE(run && run->ack()) << "RUNPROGRAM is acknowledged at once";
    auto report = s.until_stop();
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "ATBP"}));
    EXPECT_EQ(s.pc_after(report), s.program.at("s2"));
    EXPECT_EQ(DebugBoard::stop_registers(report)->de, 0x4321) << "subr ran on the way";
    // peek takes a physical address; the program's store to 0x8100 is looked for at 0x80100 and
    // must still read 0 because s2 has not run.
    EXPECT_EQ(s.board->with_firmware([](BoardFirmware &fw) { return fw.board().peek(0x80100); }), 0)
        << "s2 has not run yet";
}

TEST(BoardDebug, StopProgramStopsARunningLoop)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    s.start_program();
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgRunProgram)));
    // Waiting until 0x55 lands proves s2 has run, so the board is now spinning in the jr at s3.
    ASSERT_TRUE(s.board->wait_until([](const BoardFirmware &fw) { return fw.board().peek(0x80100) == 0x55; }));
    auto again = s.host->request(kLinkDbg, kDbgRunProgram);
    ASSERT_TRUE(again && again->ack()) << "running already: acknowledged, nothing changes";
    // SINGLESTEP with 0x09, a source step into, must be refused while the program runs, although
    // it is accepted once stopped.
    auto step = s.host->request(kLinkDbg, kDbgSingleStep, {0x09});
    ASSERT_TRUE(step && step->nak()) << "no step while it runs";
    auto stop = s.host->request(kLinkDbg, kDbgStopProgram);
    ASSERT_TRUE(stop && stop->ack());
    auto report = s.until_stop();
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "ATBP"}));
    uint16_t pc = s.pc_after(report);
    // The stop is expected to land on s3, the address after the hook inside the endless loop.
    EXPECT_TRUE(pc == s.program.at("s3")) << pc;
    // A second STOPPROGRAM on a stopped board is acknowledged, and the NOOP after it shows that no
    // further stop report came in between.
    auto idle = s.host->request(kLinkDbg, kDbgStopProgram);
    ASSERT_TRUE(idle && idle->ack());
    auto noop = s.host->request(kLinkDbg, kDbgNoop);
    ASSERT_TRUE(noop && noop->ack());
    EXPECT_TRUE(s.host->others.empty()) << "a stopped board reports no second stop";
}

// Each step starts at a statement and is acknowledged at once; its stop report follows.
struct StepCase {
    // Names the test instance through INSTANTIATE_TEST_SUITE_P and PrintTo below.
    const char *name;
    const char *from; // the statement it starts at
    uint8_t how;      // SINGLESTEP byte
    const char *to;   // where it stops
    // Extra checks on the stop registers that show which path the step took.
    std::function<void(const Registers &)> check;
};
// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

// Step bytes as used here: 0x09 and 0x0A for the source steps into and over, 0x05 and 0x06 for the
// instruction steps into and over. Inside subr SP is 0xDFFE because the call pushed a two-byte
// return address below 0xE000; after a step over or a return it is 0xE000 again.
const StepCase kSteps[] = {
    {"source_into_next_statement", "s0", 0x09, "s1", [](const Registers &r) { EXPECT_EQ(r.hl, 0x1234); }},
    {"source_into_enters_the_call", "s1", 0x09, "sub1", [](const Registers &r) { EXPECT_EQ(r.sp, 0xDFFE); }},
    {"source_over_passes_the_call", "s1", 0x0A, "s2",
     [](const Registers &r) { EXPECT_EQ(r.de, 0x4321); EXPECT_EQ(r.sp, 0xE000); }},
    {"source_over_returns_to_the_caller", "sub1", 0x0A, "s2", [](const Registers &r) { EXPECT_EQ(r.sp, 0xE000); }},
    {"instruction_into_one_instruction", "s0", 0x05, "s1", [](const Registers &r) { EXPECT_EQ(r.hl, 0x1234); }},
    {"instruction_into_the_call", "s1", 0x05, "sub1", [](const Registers &r) { EXPECT_EQ(r.sp, 0xDFFE); }},
    {"instruction_over_the_call", "s1", 0x06, "s2",
     [](const Registers &r) { EXPECT_EQ(r.de, 0x4321); EXPECT_EQ(r.sp, 0xE000); }},
};

class Step : public ::testing::TestWithParam<StepCase> {};

TEST_P(Step, StopsWhereItShould)
{
    const StepCase &c = GetParam();
    Session s;
    ASSERT_TRUE(s.start(kMain));
    s.start_program();
    // start_program already stops at s0; every other starting statement is reached with run_to,
    // and the assert checks it arrived there.
    if (std::string(c.from) != "s0") {
        ASSERT_EQ(s.pc_after(s.run_to(c.from)), s.program.at(c.from));
    }
    auto ack = s.host->request(kLinkDbg, kDbgSingleStep, {c.how});
    ASSERT_TRUE(ack && ack->ack());
    auto report = s.until_stop();
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "ATBP"}));
    auto r = DebugBoard::stop_registers(report);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pc, s.program.at(c.to));
    c.check(*r);
}

// Each instance is named after its case, so a failure shows which kind of step it was.
INSTANTIATE_TEST_SUITE_P(Kinds, Step, ::testing::ValuesIn(kSteps),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(BoardDebug, StepRequestsTheKernelRefuses)
{
    StandInConfig c = debug_config();
    // Bit 1 (0x02) is the instruction-step bit, as the KernelBuild cases check; 0x05 keeps
    // breakpoints (bit 0) and watches (bit 2) only.
    c.firmware.enabled_options = 0x05; // no instruction stepping
    Session s;
    ASSERT_TRUE(s.start(kMain, c));
    s.start_program();
    // 0x05 and 0x06 are instruction steps the option mask forbids; 0x00, 0x0C and 0x01 are bytes
    // no step case in kSteps uses; each is expected to be refused.
    for (uint8_t how : {uint8_t(0x05), uint8_t(0x06), uint8_t(0x00), uint8_t(0x0C), uint8_t(0x01)}) {
        auto a = s.host->request(kLinkDbg, kDbgSingleStep, {how});
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->nak()) << int(how);
    }
    // A SINGLESTEP without its byte is refused too, while the source step 0x09 on the next line is
    // still accepted.
    auto empty = s.host->request(kLinkDbg, kDbgSingleStep);
    ASSERT_TRUE(empty && empty->nak());
    auto source = s.host->request(kLinkDbg, kDbgSingleStep, {0x09});
    ASSERT_TRUE(source && source->ack());
}

// Breakpoints are kept by physical address: one added in the xmem form of a root address
// (XPC and an offset in the window) stops the root code, and its root form removes it.
TEST(BoardDebug, BreakpointsKeyedByPhysicalAddress)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    s.start_program();
    // The hook word of s2 in its root form.
    uint32_t root = s.program.at("s2") - 1u;
    // The same low 12 bits placed in the 0xE000 window.
    uint32_t offset = 0xE000 | (root & 0x0FFF);
    // xpc is chosen so that xpc * 0x1000 + offset equals root + 0x100000; the 0x100000 keeps the
    // subtraction positive while offset exceeds root. For root 0x0123: offset 0xE123, 0x100123 -
    // 0xE123 = 0xF2000, so xpc = 0xF2, and 0xF2000 + 0xE123 = 0x100123.
    uint32_t xpc = ((root + 0x100000 - offset) >> 12) & 0xFF;
    // The xmem word carries XPC in bits 16 to 23 and the window offset in the low 16 bits.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgToggleBp, toggle(xpc << 16 | offset, kAdd))));
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgRunProgram)));
    EXPECT_EQ(s.pc_after(s.until_stop()), s.program.at("s2"));
    // Removing by the root form must find the entry added in xmem form, which the empty breakpoint
    // list then confirms.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgToggleBp, toggle(root, kRemove))));
    EXPECT_TRUE(s.board->with_firmware([](BoardFirmware &fw) { return fw.breakpoints().empty(); }));
}

TEST(BoardDebug, BreakpointLimitAndClear)
{
    StandInConfig c = debug_config();
    // Only two breakpoints fit, so the third distinct address below is expected to be refused.
    c.firmware.max_breakpoints = 2;
    Session s;
    ASSERT_TRUE(s.start(kMain, c));
    auto add = [&](const char *label) {
        return s.host->request(kLinkDbg, kDbgToggleBp, toggle(s.program.at(label) - 1u, kAdd));
    };
    EXPECT_TRUE(acked(add("s0")));
    EXPECT_TRUE(acked(add("s1")));
    EXPECT_TRUE(refused(add("s2"))) << "past the maximum";
    // Adding s1 again while two are held is acknowledged, so a repeated address does not count
    // against the maximum.
    EXPECT_TRUE(acked(add("s1"))) << "the same address again takes no new place";
    auto removed = s.host->request(kLinkDbg, kDbgToggleBp, toggle(s.program.at("s3") - 1u, kRemove));
    EXPECT_TRUE(acked(removed)) << "removing one that is not there is no error";
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgToggleBp, toggle(0x00, 0x01)))) << "neither add nor remove";
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgToggleBp, {0x01, 0x02}))) << "short payload";
    // Hook word 0x040000 is expected to be refused as an address with no memory behind it.
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgToggleBp, toggle(0x040000, kAdd)))) << "no memory there";
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgClearBps)));
    // After CLEARBPS both places are free again: address 0x00 and s2 fill them, and the count of 2
    // confirms the clear emptied the list.
    EXPECT_TRUE(acked(s.host->request(kLinkDbg, kDbgToggleBp, toggle(0x00, kAdd))));
    EXPECT_TRUE(acked(add("s2")));
    EXPECT_EQ(s.board->with_firmware([](BoardFirmware &fw) { return fw.breakpoints().size(); }), 2u);
}

// The send flags choose the stop report: REGDATA, STACKDATA (words at SP), ASMDATA (code at
// PC), WATCHDATA, always in this order and before ATBP.
TEST(BoardDebug, SendFlagsShapeTheStopReport)
{
    StandInConfig c = debug_config();
    // Four stack words make STACKDATA 8 bytes; three ASMDATA bytes cover exactly the ld de, 0x4321
    // at sub1.
    c.firmware.stack_data_words = 4;
    c.firmware.asm_data_bytes = 3;
    Session s;
    ASSERT_TRUE(s.start(kMain, c));
    s.start_program();
    // 0x0F sets all four send flags, so all four data frames precede ATBP.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSetSendFlags, {0x0F})));
    auto report = s.run_to("sub1");
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "STACKDATA", "ASMDATA", "WATCHDATA", "ATBP"}));
    Bytes ret_address;
    // The call at s1 pushed the address after itself, which is s2's hook, s2 minus one.
    put16(ret_address, s.program.at("s2") - 1u);
    EXPECT_EQ(Bytes(report[1].payload.begin(), report[1].payload.begin() + 2), ret_address)
        << "the top of the stack is the return address";
    EXPECT_EQ(report[1].payload.size(), 8u);
    // 0x11 is the opcode of ld de, nn, followed by the low byte 0x21 and then the high byte 0x43.
    EXPECT_EQ(report[2].payload, (Bytes{0x11, 0x21, 0x43})) << "ld de, 0x4321";
    EXPECT_TRUE(report[3].payload.empty()) << "no watches";

    // With no send flags the stop report shrinks to ATBP alone, and the kernel keeps the zero.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSetSendFlags, {0x00})));
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSingleStep, {0x0A})));
    EXPECT_EQ(names(s.until_stop()), (std::vector<std::string>{"ATBP"}));
    EXPECT_EQ(s.board->with_firmware([](BoardFirmware &fw) { return fw.send_flags(); }), 0x00);
}

TEST(BoardDebug, WriteRegistersThenReadThemBack)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    s.start_program();
    auto before = s.host->request(kLinkDbg, kDbgRegData);
    ASSERT_TRUE(before && before->ack());
    // The block read back is edited in place so that every other register is written back
    // unchanged.
    Bytes block = before->payload;
    // Words lie low byte first: bytes 18 and 19 set to 0xEF and 0xBE read back as HL 0xBEEF.
    block[18] = 0xEF, block[19] = 0xBE; // HL
    block[20] = 0x11, block[21] = 0x11; // IX
    block[10] = 0x22, block[11] = 0x33; // HL'
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgWriteRegData, block)));
    Registers r = s.read_registers();
    EXPECT_EQ(r.hl, 0xBEEF);
    EXPECT_EQ(r.ix, 0x1111);
    EXPECT_EQ(r.hl2, 0x3322);
    EXPECT_EQ(r.pc, s.program.at("s0"));
    // A 26-byte block is refused as short; the full block is kRegisterBlockSize bytes.
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgWriteRegData, Bytes(26, 0)))) << "short";
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgRunProgram)));
    // The same full block that was accepted while stopped is refused once the program runs.
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgWriteRegData, block))) << "while running";
}

TEST(BoardDebug, KernelRequestsWithSmallAnswers)
{
    StandInConfig c = debug_config();
    c.firmware.enabled_options = 0x05;
    c.firmware.max_watches = 3;
    c.firmware.max_breakpoints = 7;
    Session s;
    ASSERT_TRUE(s.start(kMain, c));
    auto options = s.host->request(kLinkDbg, kDbgEnabledOptions, {0, 0, 0});
    ASSERT_TRUE(options && options->ack());
    // ENABLEDOPTIONS is expected to answer with the option mask, the most watches and the most
    // breakpoints, here 0x05, 3 and 7.
    EXPECT_EQ(options->payload, (Bytes{0x05, 3, 7}));
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSetDebugTag, {0xCD, 0x2B})));
    auto tag = s.host->request(kLinkDbg, kDbgGetDebugTag, {0, 0});
    ASSERT_TRUE(tag && tag->ack());
    // The tag comes back as its two bytes; 0xCD, 0x2B read as the word 0x2BCD after the reset
    // below.
    EXPECT_EQ(tag->payload, (Bytes{0xCD, 0x2B}));
    // A one-byte tag is refused.
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgSetDebugTag, {0x01})));
    EXPECT_TRUE(acked(s.host->request(kLinkDbg, kDbgNoop)));
    // CHARREADY's byte is kept as the count the firmware reports from chars_ready.
    EXPECT_TRUE(acked(s.host->request(kLinkDbg, kDbgCharReady, {5})));
    EXPECT_EQ(s.board->with_firmware([](BoardFirmware &fw) { return fw.chars_ready(); }), 5);

    s.start_program();
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgToggleBp, toggle(s.program.at("s1") - 1u, kAdd))));
    // The breakpoint set just before the reset must survive it, while running stops and the PC
    // returns to 0.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgReset)));
    auto after = s.board->with_firmware([](BoardFirmware &fw) {
        return std::make_tuple(fw.running(), fw.cpu().pc, fw.breakpoints().size(), fw.debug_tag());
    });
    EXPECT_FALSE(std::get<0>(after));
    EXPECT_EQ(std::get<1>(after), 0) << "back at the start address";
    EXPECT_EQ(std::get<2>(after), 1u) << "breakpoints outlive a reset";
    EXPECT_EQ(std::get<3>(after), 0x2BCD);
}

// Watches are subroutines; the board calls each with the registers of the stop, keeps the
// 12 bytes HL points to when it returns, and puts the registers back.
const char *kWatches = R"(
        rst 0x28
s0:     ld hl, 0x7777
        ld bc, 0x0B0C
        rst 0x28
s1:     jr s1
w1:     ld hl, 0x8200
        ret
w2:     ld hl, 0x8210
        ld bc, 0x9999
        ret
w3:     jr w3
w4:     db 0xED, 0x00
)";

TEST(BoardDebug, WatchesRunAsSubroutinesWithStateRestored)
{
    StandInConfig c = debug_config();
    // Three watches fit, so adding w4 as a fourth is refused; 1000 instructions is the budget w3's
    // endless loop runs out of.
    c.firmware.max_watches = 3;
    c.firmware.watch_instruction_limit = 1000;
    Session s;
    ASSERT_TRUE(s.start(kWatches, c));
    s.board->with_firmware([](BoardFirmware &fw) {
        // Twelve known bytes at the physical addresses of 0x8200 and 0x8210, the addresses w1 and
        // w2 leave in HL.
        for (uint32_t i = 0; i < 12; ++i) {
            (void)fw.board().poke(0x80200 + i, uint8_t(i + 1));
            (void)fw.board().poke(0x80210 + i, uint8_t(0xA0 + i));
        }
    });
    s.start_program();
    s.run_to("s1");
    Registers before = s.read_registers();
    auto add = [&](const char *label) {
        // ADDWATCH payload: the watch's address word followed by the byte 8.
        Bytes p = word(s.program.at(label));
        p.push_back(8);
        return s.host->request(kLinkDbg, kDbgAddWatch, p);
    };
    ASSERT_TRUE(acked(add("w1")));
    ASSERT_TRUE(acked(add("w2")));
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgExecAllWatches)));
    auto data = s.host->request(kLinkDbg, kDbgWatchData);
    ASSERT_TRUE(data && data->ack());
    // Each watch gives an 18-byte entry, two here: 12 bytes read at HL, then a status byte at
    // offset 12 and HL as a word at offset 14.
    ASSERT_EQ(data->payload.size(), 36u);
    EXPECT_EQ(Bytes(data->payload.begin(), data->payload.begin() + 12),
              (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(data->payload[12], vsim::kWatchReturned);
    EXPECT_EQ(le16(data->payload, 14), 0x8200);
    // The second entry starts at byte 18 with w2's first byte, 0xA0, so entries follow the order
    // of ADDWATCH.
    EXPECT_EQ(data->payload[18], 0xA0) << "second entry, in ADDWATCH order";
    Registers after = s.read_registers();
    EXPECT_EQ(after.hl, before.hl);
    // w2 set BC to 0x9999 and w1 and w2 set HL, yet both read as before, so the registers of the
    // stop were put back.
    EXPECT_EQ(after.bc, 0x0B0C);
    EXPECT_EQ(after.sp, before.sp);
    EXPECT_EQ(after.pc, before.pc);

    ASSERT_TRUE(acked(add("w3")));
    EXPECT_TRUE(refused(add("w4"))) << "past the maximum";
    // EXECWATCH 2 runs w3 only; the watch data then holds three entries, 54 bytes, and the third
    // is marked too long.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgExecWatch, {2})));
    data = s.host->request(kLinkDbg, kDbgWatchData);
    ASSERT_TRUE(acked(data));
    ASSERT_EQ(data->payload.size(), 54u);
    EXPECT_EQ(data->payload[36 + 12], vsim::kWatchTooLong);
    EXPECT_EQ(s.read_registers().pc, before.pc) << "a watch that never returns is cut off";

    // Deleting index 0 drops w1, so w2 and w3 move down to indexes 0 and 1, index 2 no longer
    // exists, and w4 now fits as the third.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgDeleteWatch, {0})));
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgDeleteWatch, {5})));
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgExecWatch, {2})));
    ASSERT_TRUE(acked(add("w4")));
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgExecAllWatches)));
    data = s.host->request(kLinkDbg, kDbgWatchData);
    ASSERT_TRUE(acked(data));
    ASSERT_EQ(data->payload.size(), 54u);
    EXPECT_EQ(data->payload[12], vsim::kWatchReturned) << "w2 moved to the front";
    EXPECT_EQ(data->payload[18 + 12], vsim::kWatchTooLong);
    // w4's bytes 0xED, 0x00 are the opcode that UndefinedOpcodeStopsThere expects the board to
    // stop on, and here the watch is marked with kWatchBadOpcode.
    EXPECT_EQ(data->payload[36 + 12], vsim::kWatchBadOpcode);

    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgDeleteAllWatches)));
    data = s.host->request(kLinkDbg, kDbgWatchData);
    ASSERT_TRUE(data && data->ack());
    EXPECT_TRUE(data->payload.empty());
}

TEST(BoardDebug, WatchesRefusedWhenNotEnabled)
{
    StandInConfig c = debug_config();
    // 0x03 lacks bit 2, so ADDWATCH is refused; 0x06 below lacks bit 0, so TOGGLEBP is refused.
    c.firmware.enabled_options = 0x03;
    Session s;
    ASSERT_TRUE(s.start(kMain, c));
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgAddWatch, {0, 0, 0, 0, 4})));
    c.firmware.enabled_options = 0x06;
    Session t;
    ASSERT_TRUE(t.start(kMain, c));
    EXPECT_TRUE(refused(t.host->request(kLinkDbg, kDbgToggleBp, toggle(0x10, kAdd)))) << "no breakpoints";
}

// A loaded BIOS that records its kernel's build ("KXDK", the options, the most watches, the
// most breakpoints) is answered from: the board's own configuration (everything, 8 and 32
// here) no longer holds, and the kernel refuses what it was built without.
struct KernelBuildCase {
    const char *name;
    uint8_t options, watches, breakpoints;
};
class KernelBuild : public ::testing::TestWithParam<KernelBuildCase> {};

TEST_P(KernelBuild, TheLoadedBiosRecordDecides)
{
    const KernelBuildCase &k = GetParam();
    // The record goes after the program's code as a db line: four marker bytes, then options,
    // watches and breakpoints in decimal.
    const std::string program = std::string(kMain) + "        db 0x4B,0x58,0x44,0x4B," +
                                std::to_string(k.options) + "," + std::to_string(k.watches) +
                                "," + std::to_string(k.breakpoints) + "\n";
    Session s;
    ASSERT_TRUE(s.start(program.c_str(), debug_config()));
    auto options = s.host->request(kLinkDbg, kDbgEnabledOptions, {0, 0, 0});
    ASSERT_TRUE(options && options->ack());
    EXPECT_EQ(options->payload, (Bytes{k.options, k.watches, k.breakpoints}));
    s.start_program();

    int breakpoints = 0;
    for (const char *label : {"s0", "s1", "s2", "s3"}) {
        auto a = s.host->request(kLinkDbg, kDbgToggleBp, toggle(s.program.at(label) - 1u, kAdd));
        ASSERT_TRUE(a);
        breakpoints += a->ack();
    }
    // Only four adds are tried, so the expected count is the record's maximum capped at 4, or none
    // when bit 0 is clear; NoInstructionSteps allows two, so two of the four are acknowledged.
    EXPECT_EQ(breakpoints, (k.options & 1) ? std::min<int>(k.breakpoints, 4) : 0);
    // Cleared so the watch checks below start from the same state in every case.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgClearBps)));

    int watches = 0;
    for (int i = 0; i < 4; ++i) {
        Bytes watch = word(s.program.at("sub1"));
        watch.push_back(4);
        auto a = s.host->request(kLinkDbg, kDbgAddWatch, watch);
        ASSERT_TRUE(a);
        watches += a->ack();
    }
    // Four adds of the same watch at sub1 with the byte 4; bit 2 and the record's maximum, capped
    // at 4, decide how many are acknowledged.
    EXPECT_EQ(watches, (k.options & 4) ? std::min<int>(k.watches, 4) : 0);

    auto step = s.host->request(kLinkDbg, kDbgSingleStep, {0x05});
    ASSERT_TRUE(step);
    // Only bit 1 decides whether an instruction step (0x05) is acknowledged.
    EXPECT_EQ(step->ack(), (k.options & 2) != 0) << "an instruction step";
}

const KernelBuildCase kKernelBuilds[] = {
    {"Everything", 0x07, 16, 64},
    {"NoBreakpoints", 0x06, 2, 32},
    {"NoInstructionSteps", 0x05, 3, 2},
    {"NoWatches", 0x03, 8, 1},
    {"Nothing", 0x00, 1, 2},
};
INSTANTIATE_TEST_SUITE_P(Builds, KernelBuild, ::testing::ValuesIn(kKernelBuilds),
                         [](const auto &i) { return std::string(i.param.name); });

// Tracing: bit 7 on, bit 6 off, each answered and followed by a one-byte REGDATA status;
// while on, every hook sends an "Execute" packet, bit 0 set while the program runs on.
TEST(BoardDebug, TracePacketsAtEveryHook)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    s.start_program();
    // 0x81 sets bit 7 (tracing on) and bit 0; the one-byte REGDATA status that follows must read
    // 0x80.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSetTraceFlags, {0x81})));
    auto status = s.host->message();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->kind(), kDbgRegData);
    EXPECT_EQ(status->payload, Bytes{0x80});

    auto report = s.run_to("s2");
    // run_to s2 passes three hooks, s1, sub1 and s2, each sending a trace packet before the usual
    // stop report.
    EXPECT_EQ(names(report), (std::vector<std::string>{"28", "28", "28", "REGDATA", "ATBP"}));
    struct Want {
        uint8_t flags;
        const char *pc;
    };
    // Bit 0 set (0x09) means the program ran on past that hook; at s2, where the breakpoint holds
    // it, only 0x08 remains.
    const Want want[] = {{0x09, "s1"}, {0x09, "sub1"}, {0x08, "s2"}};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(report[i].payload.size(), vsim::kTracePacketSize);
        EXPECT_EQ(report[i].payload[0], want[i].flags) << i;
        // The PC of each trace packet is read as a word at offset 26.
        EXPECT_EQ(le16(report[i].payload, 26), s.program.at(want[i].pc)) << i;
    }
    // Bit 7 of the flags sent is not kept; only bit 0 remains.
    EXPECT_EQ(s.board->with_firmware([](BoardFirmware &fw) { return fw.trace_flags(); }), 0x01);

    // 0x40 switches tracing off, the status byte reads 0x00, and the step after it sends no trace
    // packet.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSetTraceFlags, {0x40})));
    status = s.host->message();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->payload, Bytes{0x00});
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSingleStep, {0x09})));
    EXPECT_EQ(names(s.until_stop()), (std::vector<std::string>{"REGDATA", "ATBP"}));
}

// A traced endless loop; each 65,536 rounds count one up at 0x8100.
const char *kTracedLoop = R"(
        rst 0x28
s0:     ld hl, 0
        ld de, 0
loop:   rst 0x28
l1:     inc hl
        ld a, h
        or l
        jr nz, loop
        inc de
        ld a, e
        ld (0x8100), a
        jr loop
)";

// While a program runs traced, the CPU waits as long as the link's queue holds more than the
// traced limit, as a board waits for its line: with the host reading nothing the loop does not
// get far, no output is lost, and the answer to Stop comes behind what was queued.
TEST(BoardDebug, ATracedRunWaitsForItsLine)
{
    StandInConfig c = debug_config();
    // The traced limit is the bound on queued output beyond which the CPU waits, and wait_timeout
    // bounds the waits of this test.
    c.traced_output_limit = 4096;
    c.wait_timeout = std::chrono::milliseconds(300);
    Session s;
    ASSERT_TRUE(s.start(kTracedLoop, c));
    s.start_program();
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSetTraceFlags, {0x81})));
    ASSERT_TRUE(s.host->message()) << "the status after the flags";
    // Sent without reading its answer, so the host reads nothing while the trace queues up behind
    // it.
    s.host->send(kLinkDbg, kDbgRunProgram);
    // Unheld, the loop passes 262,144 rounds in a few milliseconds; held, the trace of a few
    // thousand rounds fills what the line and the queue take.
    EXPECT_FALSE(s.board->wait_until(
        [](const BoardFirmware &fw) { return fw.board().peek(0x80100) >= 4; }))
        << "the CPU waited for the line";
    // Nothing may be dropped while the CPU is held; the same holds after the stop.
    EXPECT_EQ(s.board->dropped_output(), 0u);
    auto stop = s.host->request(kLinkDbg, kDbgStopProgram);
    // The acknowledgement of STOPPROGRAM queues behind all the trace output and must still arrive.
    ASSERT_TRUE(stop && stop->ack()) << "the answer to Stop is not lost";
    EXPECT_FALSE(s.board->with_firmware([](BoardFirmware &fw) { return fw.running(); }));
    EXPECT_EQ(s.board->dropped_output(), 0u);
}

// A traced run that its TCP host leaves running (as the IDE's edit mode does over TCP): its
// output goes to the serial line then, where nobody reads and more than the traced limit
// waits. The next TCP session is another line: the program it starts runs and answers, held
// by nothing the serial line keeps.
TEST(BoardDebug, ATracedRunLeftByItsTcpHostHoldsNoLaterSession)
{
    StandInConfig c = debug_config();
    // With a serial line configured, the trace of the abandoned run moves there once the TCP host
    // closes.
    c.serial = true;
    c.traced_output_limit = 4096;
    c.wait_timeout = std::chrono::milliseconds(3000);
    Session s;
    ASSERT_TRUE(s.start(kTracedLoop, c));
    s.start_program();
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgSetTraceFlags, {0x81})));
    ASSERT_TRUE(s.host->message()) << "the status after the flags";
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgRunProgram)));
    s.host->close();
    bool serial_full = false;
    // Polls for up to about three seconds, one millisecond per round, until the serial line's
    // unread output passes the traced limit.
    for (int round = 0; round < 3000 && !serial_full; ++round) {
        serial_full = s.board->unread_output(vsim::LinkKind::serial) > c.traced_output_limit;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(serial_full) << "the trace went on into the serial line";

    // A fresh TCP session on the same board, while the serial line is still full of trace.
    auto host = open_tcp_session(*s.board);
    ASSERT_TRUE(host) << "no second session";
    // As the next load finds it: still tracing, as nobody switched it off.
    ASSERT_TRUE(s.board->with_firmware([](BoardFirmware &fw) { return fw.tracing(); }));
    ASSERT_TRUE(acked(host->request(kLinkDbg, kDbgStopProgram)));
    // STARTPROGRAM is sent without waiting, because with tracing still on, trace frames and
    // REGDATA may arrive before its acknowledgement.
    host->send(kLinkDbg, kDbgStartProgram);
    std::vector<std::string> seen;
    bool started = false;
    // Reads frames until the acknowledged STARTPROGRAM arrives or no frame comes; every name is
    // kept in seen for the failure message.
    while (!started) {
        auto f = host->message();
        if (!f)
            break;
        seen.push_back(names({*f})[0]);
        started = f->kind() == kDbgStartProgram && f->ack();
    }
    EXPECT_TRUE(started) << "the start is answered; seen: " << ::testing::PrintToString(seen);
    EXPECT_TRUE(acked(host->request(kLinkDbg, kDbgRegData))) << "the session answers on";
}

// Program stdio: output through the console port arrives as STDIO; a status read without
// input asks the host with SENDCHAR and the program waits for the character.
const char *kConsole = R"(
        ld a, 'h'
        ioe ld (0xFFF0), a
        ld a, 'i'
        ioe ld (0xFFF0), a
wait:   ioe ld a, (0xFFF1)
        and 1
        jr z, wait
        ioe ld a, (0xFFF0)
        ld (0x8100), a
        rst 0x28
done:   jr done
)";

TEST(BoardDebug, ConsoleOutputAndInput)
{
    Session s;
    ASSERT_TRUE(s.start(kConsole));
    // kConsole has no hook before its output, so the start is not answered until the hook after
    // the input.
    s.host->send(kLinkDbg, kDbgStartProgram);
    auto out = s.host->message();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->kind(), kDbgStdio);
    EXPECT_EQ(out->payload, (Bytes{'h', 'i'}));
    // The host acknowledges the STDIO frame; the firmware counts the acknowledgement without
    // answering it.
    s.host->send(kLinkDbg, kDbgStdio | kLinkAck);
    auto ask = s.host->message();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->kind(), kDbgSendChar);
    // The program is spinning on the status port, which only the firmware's waiting flag shows.
    EXPECT_TRUE(s.board->wait_until([](const BoardFirmware &fw) { return fw.waiting_for_input(); }));
    auto give = s.host->request(kLinkDbg, kDbgSendChar, {'x'});
    ASSERT_TRUE(give && give->ack());
    auto report = s.until_stop();
    // The character ends the wait, the program stores it at 0x8100 and reaches its first hook,
    // which answers the start.
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "STARTPROGRAM+ACK"}));
    EXPECT_EQ(s.pc_after(report), s.program.at("done"));
    auto seen = s.board->with_firmware([](BoardFirmware &fw) {
        return std::make_pair(fw.board().peek(0x80100), fw.stdio_acks());
    });
    EXPECT_EQ(seen.first, 'x');
    EXPECT_EQ(seen.second, 1u) << "the host's STDIO acknowledgement is taken, not answered";
}

TEST(BoardDebug, StopWhileWaitingForInput)
{
    Session s;
    ASSERT_TRUE(s.start(kConsole));
    s.host->send(kLinkDbg, kDbgStartProgram);
    // The program sits in its input wait before any hook, so the start is still unanswered.
    ASSERT_TRUE(s.board->wait_until([](const BoardFirmware &fw) { return fw.waiting_for_input(); }));
    auto stop = s.host->request(kLinkDbg, kDbgStopProgram);
    ASSERT_TRUE(stop && stop->ack());
    auto report = s.until_stop();
    // Only the last frame is checked: the stop is expected to answer the open STARTPROGRAM.
    EXPECT_EQ(names(report).back(), "STARTPROGRAM+ACK") << "the stop ends the start";
    EXPECT_FALSE(s.board->with_firmware([](BoardFirmware &fw) { return fw.waiting_for_input(); }));
}

// The exit trap: the instruction that writes the exit port is `__xexit__`; the program stops
// there with the registers `__xexit` left (exit code in L), and stays there.
TEST(BoardDebug, ExitTrapStopsAtXexit)
{
    const char *text = R"(
        rst 0x28
s0:     exx
        ld hl, 0x4567
        exx
        ld hl, 0x00E5
__xexit__: ioe ld (0xFFF2), a
        jr __xexit__
)";
    // exx puts 0x4567 into HL' and HL is then 0x00E5, so the exit code in L is 0xE5.
    Session s;
    ASSERT_TRUE(s.start(text));
    s.start_program();
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgRunProgram)));
    auto report = s.until_stop();
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "ATBP"}));
    auto r = DebugBoard::stop_registers(report);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pc, s.program.at("__xexit__"));
    EXPECT_EQ(r->hl, 0x00E5);
    EXPECT_EQ(r->hl2, 0x4567);
    // A run after the exit is acknowledged but stops at the same trap again.
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgRunProgram)));
    EXPECT_EQ(s.pc_after(s.until_stop()), s.program.at("__xexit__")) << "an ended program stays ended";
}

TEST(BoardDebug, ExitDuringStartAnswersTheStart)
{
    Session s;
    // The program has no hook at all, so the exit itself must answer STARTPROGRAM.
    ASSERT_TRUE(s.start("__xexit__: ioe ld (0xFFF2), a\n"));
    auto report = s.start_program();
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "STARTPROGRAM+ACK"}));
    EXPECT_EQ(s.pc_after(report), s.program.at("__xexit__"));
}

TEST(BoardDebug, UndefinedOpcodeStopsThere)
{
    Session s;
    // 0xED, 0x00 is not a defined instruction, so the run stops with the PC on bad, not after it.
    ASSERT_TRUE(s.start("        rst 0x28\ns0:     nop\nbad:    db 0xED, 0x00\n"));
    s.start_program();
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgRunProgram)));
    EXPECT_EQ(s.pc_after(s.until_stop()), s.program.at("bad"));
}

// STARTPROGRAM while the program runs starts it again.
TEST(BoardDebug, StartWhileRunningRestarts)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    s.start_program();
    ASSERT_TRUE(acked(s.host->request(kLinkDbg, kDbgRunProgram)));
    // STARTPROGRAM during a run goes back to the first hook, with the same report as the first
    // start.
    auto report = s.start_program();
    EXPECT_EQ(names(report), (std::vector<std::string>{"REGDATA", "STARTPROGRAM+ACK"}));
    EXPECT_EQ(s.pc_after(report), s.program.at("s0"));
}

// --- faults scripted by a test ----------------------------------------------------------------

TEST(BoardFaults, NakAGivenRequest)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    // The next two SETDEBUGTAG requests are refused; other requests are answered as usual.
    s.board->with_firmware([](BoardFirmware &fw) { fw.nak_next(kLinkDbg, kDbgSetDebugTag, 2); });
    EXPECT_TRUE(acked(s.host->request(kLinkDbg, kDbgNoop))) << "other requests are answered";
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgSetDebugTag, {1, 0})));
    EXPECT_TRUE(refused(s.host->request(kLinkDbg, kDbgSetDebugTag, {2, 0})));
    // 0xFFFF is the tag as it stood before, unchanged by either refused request.
    EXPECT_EQ(s.board->with_firmware([](BoardFirmware &fw) { return fw.debug_tag(); }), 0xFFFF)
        << "a NAKed request does nothing";
    // The third SETDEBUGTAG, beyond the two scripted refusals, is acknowledged.
    EXPECT_TRUE(acked(s.host->request(kLinkDbg, kDbgSetDebugTag, {3, 0})));
}

TEST(BoardFaults, StaySilentForSomeRequests)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    // The next two requests are taken without any answer.
    s.board->with_firmware([](BoardFirmware &fw) { fw.stay_silent(2); });
    s.host->send(kLinkDbg, kDbgSetDebugTag, {7, 0});
    s.host->send(kLinkDbg, kDbgNoop);
    // Only the third request gets an answer, and no late answers to the first two turn up among
    // the other frames.
    auto third = s.host->request(kLinkDbg, kDbgNoop);
    ASSERT_TRUE(third && third->ack());
    EXPECT_TRUE(s.host->others.empty());
    auto seen = s.board->with_firmware([](BoardFirmware &fw) { return std::make_pair(fw.frames().size(), fw.debug_tag()); });
    EXPECT_EQ(seen.first, 2u + 3u) << "challenge answer, link request and the three";
    EXPECT_EQ(seen.second, 0xFFFF) << "a request taken in silence does nothing";
}

TEST(BoardFaults, CorruptTheNextCheck)
{
    Session s;
    ASSERT_TRUE(s.start(kMain));
    // The check of the next frame sent is spoiled once; the reply after it is valid again.
    s.board->with_firmware([](BoardFirmware &fw) { fw.corrupt_next_check(); });
    auto bad = s.host->request(kLinkDbg, kDbgNoop);
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->valid);
    auto good = s.host->request(kLinkDbg, kDbgNoop);
    ASSERT_TRUE(good);
    EXPECT_TRUE(good->valid);
}

// Frames the board sends when a test asks: each arrives as scripted.
struct Injection {
    const char *name;
    std::function<void(BoardFirmware &)> script;
    uint8_t type, subtype;
    // A frame whose expected payload is empty is matched by type and subtype only.
    Bytes payload; // empty: not compared
};
void PrintTo(const Injection &c, std::ostream *os) { *os << c.name; }

// The trace cases compare no payload here; HostReceivesIt checks their size and PC separately.
const Injection kInjections[] = {
    {"unregistered_subtype", [](BoardFirmware &fw) { fw.inject_frame(kLinkSys, kSysSetOptions, {1}); },
     kLinkSys, kSysSetOptions, {1}},
    {"toggle_all_bps", [](BoardFirmware &fw) { fw.inject_frame(kLinkDbg, kDbgToggleAllBps, {}); },
     kLinkDbg, kDbgToggleAllBps, {}},
    {"text_message", [](BoardFirmware &fw) { fw.inject_text("hello"); }, kLinkSys, kSysText,
     {0, 0, 6, 0, 'h', 'e', 'l', 'l', 'o', 0}},
    {"system_nak", [](BoardFirmware &fw) { fw.inject_frame(kLinkSys, kSysNak, {3, 1, 2}); }, kLinkSys,
     kSysNak, {3, 1, 2}},
    {"loader_dropped", [](BoardFirmware &fw) { fw.inject_frame(kLinkDbg, kDbgLoaderDropped, {}); },
     kLinkDbg, kDbgLoaderDropped, {}},
    {"stdio", [](BoardFirmware &fw) { fw.inject_frame(kLinkDbg, kDbgStdio, {'o', 'k'}); }, kLinkDbg,
     kDbgStdio, {'o', 'k'}},
    {"sendchar", [](BoardFirmware &fw) { fw.inject_frame(kLinkDbg, kDbgSendChar, {}); }, kLinkDbg,
     kDbgSendChar, {}},
    {"one_byte_regdata", [](BoardFirmware &fw) { fw.inject_status(0x80); }, kLinkDbg, kDbgRegData, {0x80}},
    {"trace_enter", [](BoardFirmware &fw) { fw.inject_trace(vsim::kTraceEnter | vsim::kTraceRunsOn); },
     kLinkDbg, kDbgTrace, {}},
    {"trace_macro_stop", [](BoardFirmware &fw) { fw.inject_trace(vsim::kTraceMacro); }, kLinkDbg,
     kDbgTrace, {}},
};

class Inject : public ::testing::TestWithParam<Injection> {};

TEST_P(Inject, HostReceivesIt)
{
    const Injection &c = GetParam();
    Session s;
    ASSERT_TRUE(s.start(kMain));
    s.board->with_firmware(c.script);
    auto f = s.host->message();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->valid);
    EXPECT_EQ(f->type, c.type);
    EXPECT_EQ(f->subtype, c.subtype);
    if (!c.payload.empty()) {
        EXPECT_EQ(f->payload, c.payload);
    }
    // An injected trace packet carries a full register block, with the PC at offset 26 read as 0.
    if (c.type == kLinkDbg && c.subtype == kDbgTrace) {
        ASSERT_EQ(f->payload.size(), vsim::kTracePacketSize);
        EXPECT_EQ(le16(f->payload, 26), 0) << "PC of the register block";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, Inject, ::testing::ValuesIn(kInjections),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
