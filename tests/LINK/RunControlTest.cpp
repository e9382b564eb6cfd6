// Breakpoints, the program's start and end, and run control on the board stand-in: the start
// shows the execution point, a breakpoint set at the caret is hit by a run, steps stop where the
// kernel says, the end of the program and its run-time errors are reported, and the target's
// small messages (status byte, assembly data) are kept as run control keeps them.
#include "DebugSessionHarness.h"

#include <filesystem>
#include <unistd.h>

using namespace dbgtest;
using linktest::Bytes;

namespace {

uint32_t caret_at(uint16_t line, uint16_t column) { return pack_position(line - 1u, column - 1u); }

// The editor of t.c with its caret on a statement's line.
TEditorInterface &caret_editor(uint16_t line, uint16_t column)
{
    // The editor window of kSource; the caret is set on it so the toggle reads that position, and
    // its text-edit interface is what the breakpoint calls take.
    HeadlessEditWindow &e = headless_main_window().OpenEditor(kSource);
    e.caret = caret_at(line, column);
    return *e.GetTextEdit();
}

// ---- start, breakpoint, run: over both links ------------------------------------------------------

class StartAndBreak : public DebugSession, public ::testing::WithParamInterface<bool> {};

// Runs once over the serial link (false) and once over TCP (true), as named by the instantiation
// below.
TEST_P(StartAndBreak, StartsAtMainThenRunsToTheBreakpointAtTheCaret)
{
    start(GetParam());
    readEnabledOptions();
    EXPECT_EQ(getMaxBreakpoints(), 32) << "a kernel built under the default debugger options";

    // A return of 1 means the program was started and stopped at its first statement, label m0.
    ASSERT_EQ(startLoadedProgram(), 1);
    EXPECT_EQ(gTargetRegisters.PC, at("m0"));
    ASSERT_TRUE(editor()) << "the start opens the source at the execution point";
    ASSERT_FALSE(editor()->line_marks.empty());
    // A mark is a packed position and a flag; the flag is true for the execution point's mark, and
    // it is seen turning false when a breakpoint's mark takes its place after the point is hidden.
    EXPECT_EQ(editor()->line_marks.back(), std::make_pair(caret_at(10, 5), true));

    clearTargetBreakpoints();
    // A single clear request goes out whether or not breakpoints are set.
    EXPECT_EQ(payloads(kDbgClearBps).size(), 1u);

    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(13, 1)));
    ASSERT_EQ(breakpointList().size(), 1u);
    EXPECT_EQ(breakpointList().front().line, 13);
    EXPECT_EQ(breakpointList().front().column, 5) << "the statement's position, not the caret's";
    // The word sent for a root address names the byte before the statement in xmem form: its
    // physical address less one, turned back into an XPC and window offset, as the ToggleAddress
    // table works out for fixed addresses.
    const uint32_t xmem_form = physical_to_addr(addr_to_physical(at("m3")) - 1);
    EXPECT_EQ(payloads(kDbgToggleBp).back(), toggle_payload(xmem_form, kBreakpointAddSoft))
        << "root code is set through the xmem form of its physical address";

    // The count is taken before the run so the stop can be checked to add exactly one.
    const int on_top = editor()->brought_to_top;
    EXPECT_GE(on_top, 1) << "the start brings the editor to the top";
    runProgram();
    ASSERT_TRUE(until_stopped());
    EXPECT_EQ(gTargetRegisters.PC, at("m3"));
    EXPECT_EQ(editor()->brought_to_top, on_top + 1) << "and so does the stop at the breakpoint";
    // Only the low 16 bits are compared, since the board reports a logical PC.
    EXPECT_EQ(uint16_t(gTargetRegisters.PC), board_pc()) << "the registers are the board's";
    const auto cpu = board->with_firmware([](BoardFirmware &f) { return f.cpu(); });
    EXPECT_EQ(gTargetRegisters.SP, cpu.sp);
    // A is the high byte of AF; 3 is the value main's code leaves in it by the breakpoint.
    EXPECT_EQ(gTargetRegisters.AF >> 8, 3) << "main's code ran up to the breakpoint";
    const auto &panels = headless_main_window().panel_texts;
    ASSERT_FALSE(panels.empty());
    // rfind from position 0 returns 0 only when the last panel text begins with "IP = ".
    EXPECT_EQ(panels.back().second.rfind("IP = ", 0), 0u) << panels.back().second;

    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(13, 3)));
    EXPECT_TRUE(breakpointList().empty());
    EXPECT_EQ(breakpointCount(), 0);
    // Removal sends the plain root offset, the byte before m3 with XPC 0, unlike the xmem form
    // used to add it.
    EXPECT_EQ(payloads(kDbgToggleBp).back(), toggle_payload(at("m3") - 1, kBreakpointRemove))
        << "removed through its root offset with XPC 0";
}

INSTANTIATE_TEST_SUITE_P(Links, StartAndBreak, ::testing::Values(false, true),
                         [](const auto &i) { return std::string(i.param ? "tcp" : "serial"); });

// ---- breakpoint addresses ----------------------------------------------------------------------------

struct ToggleCase {
    const char *name;
    uint32_t address;
    // Both words carry the address of the byte before the statement.
    uint32_t added;   // the address word sent to add it
    uint32_t removed; // and to remove it
};

// For 0x4010 the byte before is 0x400F; with XPC 0xF6 over the window, (0xF6 << 12) + 0xE00F =
// 0x10400F, which in 20 bits is 0x0400F, so 0x00F6E00F adds it and 0x0000400F removes it. An xmem
// address uses the same word for both.
const ToggleCase kToggles[] = {
    // The hook before 0x4000 is physical 0x03FFF: XPC 0xF5 over the window at 0xE000.
    {"root_at_a_page_start", 0x4000, 0x00F5EFFF, 0x00003FFF},
    {"root", 0x4010, 0x00F6E00F, 0x0000400F},
    {"xmem", make_addr(0x72, 0xE100), 0x0072E0FF, 0x0072E0FF},
};

class ToggleAddress : public DebugSession, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleAddress, AddedAndRemovedAsTheKernelExpects)
{
    start();
    readEnabledOptions();
    ASSERT_EQ(startLoadedProgram(), 1) << "the program's memory map is set up";
    const ToggleCase &c = GetParam();
    // A statement at u.c 5,2 whose range ends at 6,1 gives the line table an entry for the
    // address, which toggleBreakpointAt needs.
    markStatementPosition("u.c", 5, 2, c.address, gLineTable);
    endSourceRange(6, 1, c.address);
    uint16_t line = 5, column = 2;
    std::string file = "u.c";
    // The same call twice: the first adds a hard breakpoint, the second removes it.
    ASSERT_TRUE(toggleBreakpointAt(c.address, kHardBreakpoint, line, column, file));
    ASSERT_TRUE(toggleBreakpointAt(c.address, kHardBreakpoint, line, column, file));
    EXPECT_EQ(payloads(kDbgToggleBp), (std::vector<Bytes>{toggle_payload(c.added, kBreakpointAddHard),
                                                           toggle_payload(c.removed, kBreakpointRemove)}));
    // After the add and the removal the board holds no breakpoint.
    EXPECT_TRUE(board->with_firmware([](BoardFirmware &f) { return f.breakpoints().empty(); }));
}

INSTANTIATE_TEST_SUITE_P(All, ToggleAddress, ::testing::ValuesIn(kToggles),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(DebugSession, TwoCaretPositionsOfOneStatementToggleOneBreakpoint)
{
    start();
    readEnabledOptions();
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(12, 1)));
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(12, 9)));
    EXPECT_TRUE(breakpointList().empty());
    EXPECT_EQ(payloads(kDbgToggleBp).size(), 2u);

    // A line with no statement still returns true but sends no request.
    EXPECT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(30, 1)))
        << "a line without code is accepted";
    EXPECT_EQ(payloads(kDbgToggleBp).size(), 2u) << "and nothing is sent for it";
    // With no editor there is no caret, so the toggle fails.
    EXPECT_FALSE(toggleBreakpointAtCaret(kSoftBreakpoint, nullptr));
}

TEST_F(DebugSession, TheLimitRefusesANewBreakpointButStillRemovesOne)
{
    StandInConfig config;
    config.firmware.max_breakpoints = 2;
    start(false, config);
    readEnabledOptions();
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(10, 1)));
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(20, 1)));
    // A third breakpoint is refused before any request is sent.
    EXPECT_FALSE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(11, 1)));
    EXPECT_EQ(payloads(kDbgToggleBp).size(), 2u) << "a refused position sends nothing";
    EXPECT_EQ(breakpointCount(), 2);

    EXPECT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(20, 1)));
    EXPECT_EQ(breakpointCount(), 1);
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(11, 1)));

    // Clearing the target zeroes the count but leaves the user's list, so both entries can be set
    // again.
    clearTargetBreakpoints();
    EXPECT_EQ(breakpointCount(), 0);
    EXPECT_EQ(breakpointList().size(), 2u) << "the user's list stays";
    EXPECT_EQ(payloads(kDbgClearBps).size(), 1u);
}

TEST_F(DebugSession, ABreakpointTheTargetRefusesIsNotKept)
{
    start();
    readEnabledOptions();
    // The firmware NAKs the next toggle request, which surfaces as xTCErr from the toggle.
    board->with_firmware([](BoardFirmware &f) { f.nak_next(kLinkDbg, kDbgToggleBp); });
    EXPECT_THROW((void)toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(12, 1)), xTCErr);
    EXPECT_TRUE(breakpointList().empty());
    EXPECT_EQ(breakpointCount(), 0) << "the failed breakpoint takes no place under the limit";
    // The same position can be set again once the target accepts.
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(12, 1)));
    EXPECT_EQ(breakpointCount(), 1);
}

TEST_F(DebugSession, RemovingEveryBreakpointAsksTheTargetAndClearsTheMarks)
{
    start();
    readEnabledOptions();
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(10, 1)));
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(21, 1)));
    EXPECT_TRUE(findBreakpointAtPosition(21, 5, kSource));
    ASSERT_EQ(editor()->line_marks.size(), 2u);
    // Sends one clear request for each breakpoint, here two, and removes their line marks.
    removeAllBreakpoints();
    EXPECT_TRUE(breakpointList().empty());
    EXPECT_EQ(breakpointCount(), 0);
    EXPECT_EQ(payloads(kDbgClearBps).size(), 2u) << "one request per breakpoint";
    EXPECT_TRUE(editor()->line_marks.empty()) << "their marks are gone";
    EXPECT_TRUE(board->with_firmware([](BoardFirmware &f) { return f.breakpoints().empty(); }));

    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(10, 1)));
    // Empties the list without telling the target; the count keeps the one breakpoint.
    forgetBreakpoints();
    EXPECT_TRUE(breakpointList().empty());
    EXPECT_EQ(breakpointCount(), 1) << "forgetting leaves the count to the next load";
    EXPECT_EQ(payloads(kDbgClearBps).size(), 2u) << "and sends nothing";
}

// ---- steps ----------------------------------------------------------------------------------------------

struct StepCase {
    const char *name;
    int mode, over;
    // The single byte the step request is expected to carry.
    uint8_t byte;
};

const StepCase kSteps[] = {
    {"instruction_over", kStepInstruction, kStepOver, 0x06},
    {"instruction_into", kStepInstruction, kStepInto, 0x05},
    {"source_over", kStepSource, kStepOver, 0x0A},
    {"source_into", kStepSource, kStepInto, 0x09},
};

class StepRequest : public DebugSession, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepRequest, SendsItsByteAndTheStopClearsThePendingStep)
{
    start();
    readEnabledOptions();
    ASSERT_EQ(startLoadedProgram(), 1);
    // The pending flag and run state are set first so the test can see the stop clear the flag.
    gStepPending = true;
    headless_main_window().run_state = 0;
    startStep(GetParam().mode, GetParam().over);
    ASSERT_TRUE(until_stopped()) << "running, then stopped";
    EXPECT_FALSE(gStepPending);
    // Exactly one step request, whose payload is the case's byte.
    EXPECT_EQ(payloads(kDbgSingleStep), (std::vector<Bytes>{{GetParam().byte}}));
}

INSTANTIATE_TEST_SUITE_P(All, StepRequest, ::testing::ValuesIn(kSteps),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(DebugSession, ASourceStepOverACallStopsAtTheNextStatementOfTheCaller)
{
    start();
    readEnabledOptions();
    ASSERT_EQ(startLoadedProgram(), 1);
    // From m0 a source step over lands on m1, the next statement.
    startStep(kStepSource, kStepOver);
    ASSERT_TRUE(until_stopped());
    ASSERT_EQ(gTargetRegisters.PC, at("m1"));
    startStep(kStepSource, kStepOver);
    ASSERT_TRUE(until_stopped());
    EXPECT_EQ(gTargetRegisters.PC, at("m2")) << "not inside func";
    EXPECT_EQ(editor()->line_marks.back(), std::make_pair(caret_at(12, 5), true));

    // A step into from m2 reaches m3, the next statement.
    startStep(kStepSource, kStepInto);
    ASSERT_TRUE(until_stopped());
    EXPECT_EQ(gTargetRegisters.PC, at("m3"));
}

TEST_F(DebugSession, AnInstructionStepMovesThePcByTheInstructionsLength)
{
    start();
    readEnabledOptions();
    ASSERT_EQ(startLoadedProgram(), 1);
    startStep(kStepInstruction, kStepOver);
    ASSERT_TRUE(until_stopped());
    // The first instruction, ld a, 1, is two bytes, so the PC moves by 2.
    EXPECT_EQ(gTargetRegisters.PC, at("m0") + 2) << "ld a, 1 is two bytes";
    EXPECT_EQ(uint16_t(gTargetRegisters.PC), board_pc());
}

// ---- the program's end -------------------------------------------------------------------------------

TEST_F(DebugSession, AnEndDuringTheStartIsReportedOnceAndNotRestarted)
{
    boardtest::Program p = boardtest::assemble(program_text(0, 0));
    StandInConfig config;
    config.firmware.start_pc = uint16_t(p.labels.at("xexit"));
    start(false, config);
    // 0 means the start did not leave a program stopped; the end's box is shown once and no second
    // start request follows.
    EXPECT_EQ(startLoadedProgram(), 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Program Terminated. Exit Code 0."}));
    EXPECT_EQ(payloads(kDbgStartProgram).size(), 1u);
}

TEST_F(DebugSession, ALaterEndIsReportedAndTheProgramStartedAgain)
{
    // The third argument is the code word the program ends with, here 7, told as Exit Code 7.
    start(false, {}, 0x0007);
    readEnabledOptions();
    ASSERT_EQ(startLoadedProgram(), 1);
    runProgram();
    // The restart is seen as a second start request, no start in progress, and the PC back at m0.
    ASSERT_TRUE(linktest::pump_until([&] {
        return payloads(kDbgStartProgram).size() == 2 && !programStarting() &&
               gTargetRegisters.PC == at("m0");
    })) << "started again, at its first statement";
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Program Terminated. Exit Code 7."}));
    EXPECT_EQ(headless_main_window().run_state, 1);
}

// The end's report runs the event loop (its box, the trace auto-save's refusal): the stop at the
// same end handed in again meanwhile (a poll's answer behind the one that found it) is that end,
// told once, its trace saved or refused once, and the program started again once.
TEST_F(DebugSession, AnEndHandedInAgainWhileItIsReportedIsToldOnce)
{
    IdePreferences().enable_tracing = true;
    IdePreferences().enable_trace_auto_save = true;
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         ("kx-end-once-" + std::to_string(::getpid()));
    // A directory where the trace file should be makes the auto-save fail, which shows a second
    // box.
    std::filesystem::create_directories(folder / "trace.txt");  // no file: the save is refused
    IdePreferences().trace_auto_save_file = (folder / "trace.txt").string();
    // The destructor puts back the settings and removes the folder even when an ASSERT ends the
    // test early.
    struct Restore {
        std::filesystem::path folder;
        ~Restore()
        {
            IdePreferences().enable_tracing = false;
            IdePreferences().enable_trace_auto_save = false;
            IdePreferences().trace_auto_save_file.clear();
            headless_message_box_host().on_show = nullptr;
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    } restore{folder};
    start(false, {}, 0x0007);
    readEnabledOptions();
    ASSERT_EQ(startLoadedProgram(), 1);
    // The stop handed in again while each of the two boxes is up.
    int handed_in = 0;
    // While each of the first two boxes is up, the stop is handed in again; handed_in++ < 2 is
    // true for 0 and 1 only.
    headless_message_box_host().on_show = [&handed_in](const std::string &) {
        if (handed_in++ < 2)
            refreshAfterStop(false);
    };
    runProgram();
    ASSERT_TRUE(linktest::pump_until([&] {
        return payloads(kDbgStartProgram).size() == 2 && !programStarting() &&
               gTargetRegisters.PC == at("m0");
    })) << "started again, at its first statement";
    // The hook is cleared before the checks, so no later box triggers a further hand-in.
    headless_message_box_host().on_show = nullptr;
    const std::vector<std::string> shown = boxes();
    // Despite the two extra hand-ins, only two boxes are shown: the end and the failed trace save.
    ASSERT_EQ(shown.size(), 2u) << "the end, then the trace's refusal";
    EXPECT_EQ(shown[0], "Program Terminated. Exit Code 7.");
    EXPECT_NE(shown[1].find((folder / "trace.txt").string()), std::string::npos) << shown[1];
    EXPECT_EQ(payloads(kDbgStartProgram).size(), 2u) << "started again once";
}

struct ErrorCase {
    const char *name;
    uint16_t code_word;
    // An empty label means the code word is told with no fault address, as an exit.
    const char *fault;    // the label of the faulting address, or "" for none
    int fault_offset;     // bytes after it
    bool no_functions;    // the compile left no function start list
    const char *text;     // %04x: the faulting address
};

// Code words 229, 240 and 253 take the texts in their rows; 0x0012 and 254 are told as exit codes
// 18 and 254.
const ErrorCase kErrors[] = {
    {"statement_of_the_function", 229, "f0", 1, false,
     "Run Time Error : Array index out of bounds.\nfile: t.c\nline: 20"},
    // The exit routine has no function record, only its start: its fault is not func's.
    {"no_statement_in_the_function", 240, "xexit", 1, false,
     "Run Time Error : Integer divide by zero.\nAddress 00:%04x"},
    {"no_function_list", 229, "f0", 1, true, "Run Time Error : Array index out of bounds.\nAddress 00:%04x"},
    {"last_code", 253, "m1", 0, false,
     "Run Time Error : Socket must be class 'static', not 'auto'.\nfile: t.c\nline: 11"},
    {"exit_code", 0x0012, "", 0, false, "Program Terminated. Exit Code 18."},
    {"exit_code_above_the_errors", 254, "", 0, false, "Program Terminated. Exit Code 254."},
};

class RuntimeError : public DebugSession, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RuntimeError, ReportedWithTheNearestStatementOfTheSameFunction)
{
    const ErrorCase &c = GetParam();
    start();
    // Without function starts, the fault cannot be tied to a function, so the row expects only the
    // address.
    if (c.no_functions)
        clear_function_starts();
    // The fault is the label's address plus the offset, such as f0 + 1, or 0 with no label.
    const uint16_t fault = *c.fault ? uint16_t(at(c.fault) + c.fault_offset) : 0;
    reportTargetRuntimeError(c.code_word, fault);
    char expected[256];
    // The fault is formatted into the text's %04x; a text with no conversion ignores it, so a
    // fault of 0x1234 gives "Address 00:1234".
    std::snprintf(expected, sizeof expected, c.text, unsigned(fault));
    EXPECT_EQ(boxes(), (std::vector<std::string>{expected}));
    // The box's caption is checked too, not just its text.
    EXPECT_EQ(headless_message_box_host().shown.back().caption, "Korvex");
}

INSTANTIATE_TEST_SUITE_P(All, RuntimeError, ::testing::ValuesIn(kErrors),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(DebugSession, TheExitTrapOfAFaultReportsTheFaultsStatement)
{
    boardtest::Program p = boardtest::assemble(program_text(0, 0));
    start(false, {}, 229, uint16_t(p.labels.at("f0") + 1));
    readEnabledOptions();
    ASSERT_EQ(startLoadedProgram(), 1);
    runProgram();
    ASSERT_TRUE(linktest::pump_until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes().front(), "Run Time Error : Array index out of bounds.\nfile: t.c\nline: 20");
}

// ---- the execution point ------------------------------------------------------------------------------

TEST_F(DebugSession, AStopWithoutSourceLeavesTheExecutionPointHidden)
{
    start();
    // xexit has no source, so the point stays hidden and no editor opens.
    gTargetRegisters.PC = at("xexit");
    showExecutionPoint();
    EXPECT_FALSE(executionPointShown());
    EXPECT_EQ(editor(), nullptr);
}

// Each stop that shows the execution point brings its editor to the top; a stop with no source
// brings nothing.
TEST_F(DebugSession, AShownExecutionPointBringsItsEditorToTheTop)
{
    start();
    gTargetRegisters.PC = at("m1");
    showExecutionPoint();
    ASSERT_NE(editor(), nullptr);
    // Each shown execution point adds one to the editor's count of being brought to the top.
    EXPECT_EQ(editor()->brought_to_top, 1);
    gTargetRegisters.PC = at("m2");
    showExecutionPoint();
    EXPECT_EQ(editor()->brought_to_top, 2);
    gTargetRegisters.PC = at("xexit");
    showExecutionPoint();
    // A PC without source shows nothing and leaves the count.
    EXPECT_EQ(editor()->brought_to_top, 2) << "no source, nothing brought";
}

TEST_F(DebugSession, AStartRightAfterALoadOpensNoSourceButMarksAnOpenOne)
{
    start();
    // With the start-after-load flag set, no source file is opened for the stop.
    gStartAfterLoad = true;
    gTargetRegisters.PC = at("m1");
    showExecutionPoint();
    EXPECT_EQ(editor(), nullptr) << "a start after a load opens no source file";
    EXPECT_FALSE(executionPointShown());

    gStartAfterLoad = false;
    showExecutionPoint();
    ASSERT_NE(editor(), nullptr) << "a later stop opens the source";
    gStartAfterLoad = true;
    gTargetRegisters.PC = at("m2");
    showExecutionPoint();
    ASSERT_FALSE(editor()->line_marks.empty());
    EXPECT_EQ(editor()->line_marks.back(), std::make_pair(caret_at(12, 5), true))
        << "an editor already open still gets the execution point";
}

TEST_F(DebugSession, AStopInAnEncryptedFileIsToldOnEveryStopAndNoEditorOpens)
{
    start();
    // kSource is treated as encrypted, so each stop shows a box captioned with the file's path
    // instead of opening it.
    set_protected_file_test([](const std::string &path) { return path == kSource; });
    gTargetRegisters.PC = at("m1");
    showExecutionPoint();
    showExecutionPoint();
    ASSERT_EQ(boxes(), (std::vector<std::string>{"This file is encrypted", "This file is encrypted"}));
    EXPECT_EQ(headless_message_box_host().shown.back().caption, kSource);
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(DebugSession, HidingTheExecutionPointPutsABreakpointUnderItBack)
{
    start();
    readEnabledOptions();
    ASSERT_TRUE(toggleBreakpointAtCaret(kSoftBreakpoint, &caret_editor(11, 1)));
    gTargetRegisters.PC = at("m1");
    showExecutionPoint();
    EXPECT_EQ(editor()->line_marks.back(), std::make_pair(caret_at(11, 5), true));
    // A breakpoint mark shown while the point is on that line does not replace the point's mark.
    showBreakpointMark(10, 4, true, kSource);
    EXPECT_EQ(editor()->line_marks.back(), std::make_pair(caret_at(11, 5), true))
        << "the execution point's mark wins";
    // Hiding the point puts the breakpoint's mark back, seen as the flag turning false.
    hideExecutionPoint();
    EXPECT_FALSE(executionPointShown());
    EXPECT_EQ(editor()->line_marks.back(), std::make_pair(caret_at(11, 5), false));
}

// ---- the target's small messages -------------------------------------------------------------------------

TEST_F(DebugSession, InterruptPriorityShownToggled)
{
    // Needs no started session; each call writes panel 6, and 0x41 then 0x40 show "IP = 40" then
    // "IP = 43".
    toggleInterruptPriority(0x41);
    toggleInterruptPriority(0x40);
    const auto &panels = headless_main_window().panel_texts;
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0], std::make_pair(6, std::string("IP = 40")));
    EXPECT_EQ(panels[1], std::make_pair(6, std::string("IP = 43")));
}

TEST_F(DebugSession, AStatusByteFromTheTargetSetsTheTracingState)
{
    start();
    // The injected status byte reaches the GUI thread through the link, so the test pumps until
    // tracing turns on, then off for 0x7F.
    board->with_firmware([](BoardFirmware &f) { f.inject_status(0x80); });
    ASSERT_TRUE(linktest::pump_until([] { return IdePreferences().tracing; }));
    board->with_firmware([](BoardFirmware &f) { f.inject_status(0x7F); });
    EXPECT_TRUE(linktest::pump_until([] { return !IdePreferences().tracing; }));
}

struct AsmDataCase {
    const char *name;
    uint16_t length;
    uint16_t kept;
};
// At most 260 bytes are kept: 32 and 260 stay whole, 300 keeps 260.
const AsmDataCase kAsmData[] = {{"short", 32, 32}, {"limit", 260, 260}, {"long", 300, 260}};

class AsmData : public DebugSession, public ::testing::WithParamInterface<AsmDataCase> {};

TEST_P(AsmData, KeepsAtMost260Bytes)
{
    // The buffer's length is the case's, and its content does not matter.
    const Bytes data(GetParam().length, 0xEF);
    onAsmData(data.data(), uint16_t(data.size()));
    EXPECT_EQ(asmDataLength(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(All, AsmData, ::testing::ValuesIn(kAsmData),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(DebugSession, AStdioCharacterIsSentWhenTheWindowHasOne)
{
    start();
    headless_main_window().debug_window.input = "x";
    // The window holds a character, so the call sends it and stops waiting for one.
    onSendChar();
    EXPECT_FALSE(isWaitingForStdioChar());
    ASSERT_TRUE(linktest::pump_until([&] { return !payloads(kDbgSendChar).empty(); }));
    EXPECT_EQ(payloads(kDbgSendChar), std::vector<Bytes>{Bytes{'x'}});
    // The second call finds no character and sends nothing; the short pump gives a wrong send time
    // to arrive.
    onSendChar();
    linktest::pump_for(20);
    EXPECT_EQ(payloads(kDbgSendChar).size(), 1u) << "no character typed: nothing sent";
}

} // namespace
