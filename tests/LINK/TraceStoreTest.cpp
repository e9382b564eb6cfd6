// The execution-trace store and its text: record layouts and capacity from the options, the
// packets it keeps or drops, stops under tracing, folded repeats, wrapping, the records that wait
// while the store is idle, and the fixed-column text and files written from it.
#include "core/CC_ADDR.h"
#include "link/DB_GO.h"
#include "debugger/DB_SRC.h"
#include "HostDoubles.h"
#include "linker/MAPFILE.h"
#include "SeamDoubles.h"
#include "link/TC.h"
#include "link/TcTargetOperations.h"
#include "settings/guiKXPreferences.h"
#include "settings/guiProjects.h"
#include "link/guiTrace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fcntl.h>
#include <thread>
#include <sys/stat.h>
#include <mutex>
#include <map>
#include <condition_variable>
#include <chrono>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// SetUp names these three function starts in gAddressNameMap. An address belongs to the function
// whose start lies below it, and an address at or below kMain belongs to none.
constexpr uint16_t kMain = 0x1000;
constexpr uint16_t kFunc = 0x1100;
constexpr uint16_t kEnd = 0x1200;

// The trace window as a test sees it.
struct RecordingTraceWindow : TTraceWindow {
    std::vector<std::string> rows;
    int clears = 0;
    bool register_panel = false;
    bool show_repeats = true;
    bool full_path = true;
    void AddLine(const std::string &text) override { rows.push_back(text); }
    void ClearLists() override
    {
        rows.clear();
        ++clears;
    }
    void StartNewProgram() override
    {
        rows.clear();
        ++new_programs;
    }
    int new_programs = 0;
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void SetRegisterPanelVisible(bool visible) override { register_panel = visible; }
    bool ShowRepeats() const override { return show_repeats; }
    void SetShowRepeats(bool on) override { show_repeats = on; }
    bool FullPath() const override { return full_path; }
    void BringToFront() override {}
    void SetBusyCursor(bool) override {}
};

// The main window's trace actions: counted; trace-on enables the store as the real one does.
struct RecordingTraceShell : TTraceShell {
    TQBTraceBuf *store = nullptr;
    int on = 0, off = 0, toggles = 0;
    void TraceOn() override
    {
        ++on;
        // SetUp sets store; without it TraceOn only counts.
        if (store)
            store->EnableTrace(false);
    }
    void TraceOff() override { ++off; }
    void ToggleTraceWindow() override { ++toggles; }
    bool TraceWindowShown() override { return false; }
};

// One DBG 28 payload: flags and action, the register block with XPC, PC, A and F.
std::vector<uint8_t> packet(uint8_t flags, uint16_t pc, uint8_t a = 0, uint8_t f = 0, uint8_t xpc = 0)
{
    std::vector<uint8_t> p(kTracePacketSize, 0);
    p[0] = flags;
    p[3] = xpc;
    p[13] = f;
    p[14] = a;
    p[26] = uint8_t(pc);
    p[27] = uint8_t(pc >> 8);
    return p;
}

// StateBit0 follows this bit, and a trace exit with it set does not stop the run.
constexpr uint8_t kRunsOn = 0x01;
// An execute action with the target running on, the packet most tests feed.
constexpr uint8_t kExecute = kTraceExecute | kRunsOn;

// test_clock reads this once SetMillisecondClock installs it, and TearDown takes the clock away
// again.
uint32_t g_clock = 0;
uint32_t test_clock() { return g_clock; }

// One flag per column, each copied by choose to the trace_info option of the same meaning.
struct Fields {
    bool func, file, line_col, regs, time, action;
};

class TraceStore : public ::testing::Test {
protected:
    // Every test starts with tracing on, a 1 MB buffer without wrap, RST entries kept and repeats
    // not folded. The three functions get their names, and the shell is pointed at this test's
    // store before it is installed.
    void SetUp() override
    {
        reset_host_services();
        reset_preferences_to_defaults();
        reset_run_control();
        clearBreakpoints();
        headless_target_operations().calls.clear();
        gAddressNameMap.clear();
        gAddressNameMap[kMain] = {kMain, "main"};
        gAddressNameMap[kFunc] = {kFunc, "func"};
        gAddressNameMap[kEnd] = {kEnd, "end"};
        TIdePreferences &p = IdePreferences();
        p.enable_tracing = true;
        // trace_buf_size counts megabytes: 1 gives the 1048576 bytes that the capacity checks
        // divide.
        p.trace_buf_size = 1;
        p.enable_trace_buf_wrap = false;
        // With enable_trace_rst off, execute entries are dropped while enter entries stay, as
        // kKeeps checks.
        p.enable_trace_rst = true;
        p.trace_info_repeat = false;
        // Each process and test gets its own folder, emptied first in case one of the same name
        // was left over.
        folder = fs::temp_directory_path() /
                 ("kx-trace-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        shell.store = &store;
        set_trace_shell(&shell);
    }
    // The shell is taken away before the fixture's store is destroyed, and the clock goes back to
    // none.
    void TearDown() override
    {
        set_trace_shell(nullptr);
        reset_preferences_to_defaults();
        gAddressNameMap.clear();
        clearBreakpoints();
        SetMillisecondClock(nullptr);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The options, then the layout taken while tracing does not run; then tracing runs.
    void choose(Fields f)
    {
        // The store only takes a layout while tracing is off. Tracing is therefore cleared around
        // SetTraceOptions and set again, so the test continues with tracing running.
        TIdePreferences &p = IdePreferences();
        p.trace_info_func = f.func;
        p.trace_info_file = f.file;
        p.trace_info_line_col = f.line_col;
        p.trace_info_reg = f.regs;
        p.trace_info_time = f.time;
        p.trace_info_action = f.action;
        p.tracing = false;
        store.SetTraceOptions();
        p.tracing = true;
    }

    // Hands one payload, at its full length, to the store's decoder.
    void feed(const std::vector<uint8_t> &p) { store.DecodeTracePacket(p.data(), p.size()); }

    // Returns the text of every message box shown since the last reset_host_services, in order.
    std::vector<std::string> boxes()
    {
        std::vector<std::string> out;
        for (const auto &b : headless_message_box_host().shown)
            out.push_back(b.text);
        return out;
    }

    TQBTraceBuf store;
    RecordingTraceShell shell;
    fs::path folder;
};

// This is the first kKinds row with the action column added. The store still uses kind 7 with
// nine-byte records for it, as the capacity of 116508 below shows.
constexpr Fields kAddressTimeAction{true, true, true, false, true, true};

// ---- record layouts -----------------------------------------------------------------------------------

struct KindCase {
    const char *name;
    Fields fields;
    int kind;
    int size;
};

// Gives the kind and record size for each choice of columns. Several choices share a kind: kind 3
// covers registers and time with either line/column or action. Capacity is 1048576 divided by the
// size and rounded down, so 32-byte records give 32768 and 5-byte records give 209715.
const KindCase kKinds[] = {
    {"address_time", {true, true, true, false, true, false}, 7, 9},
    {"function_only", {true, false, false, false, false, false}, 6, 5},
    {"address_registers_time", {false, false, true, true, true, false}, 3, 32},
    {"address_registers", {false, true, false, true, false, true}, 2, 28},
    {"registers_only", {false, false, false, true, false, false}, 0, 27},
    {"registers_time", {false, false, false, true, true, false}, 1, 31},
    {"action_only", {false, false, false, false, false, true}, 9, 1},
    {"action_time", {false, false, false, false, true, true}, 10, 5},
    {"action_registers_time", {false, false, false, true, true, true}, 3, 32},
    {"time_only", {false, false, false, false, true, false}, 8, 4},
};

class RecordKind : public TraceStore, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RecordKind, FromTheChosenFields)
{
    choose(GetParam().fields);
    EXPECT_EQ(store.RecordKind(), GetParam().kind);
    EXPECT_EQ(store.RecordSize(), GetParam().size);
    // The division is an integer one, so any remainder of the megabyte goes unused.
    EXPECT_EQ(store.Capacity(), 1048576 / GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(All, RecordKind, ::testing::ValuesIn(kKinds),
                         [](const auto &i) { return std::string(i.param.name); });

// A record size of 0 leaves nothing to allocate, and a packet then leaves the count at 0.
TEST_F(TraceStore, NoFieldLeavesNoBufferAndKeepsNothing)
{
    choose({false, false, false, false, false, false});
    EXPECT_EQ(store.RecordSize(), 0);
    EXPECT_EQ(store.BufferSize(), 0);
    feed(packet(kExecute, kMain + 4));
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(store.HasBuffer());
}

TEST_F(TraceStore, OneMegabyteOfNineByteRecords)
{
    choose(kAddressTimeAction);
    // 1048576 / 9 gives 116508 records, and the buffer is 116508 * 9 = 1048572 bytes: four short
    // of 1 MB, so it holds a whole number of records.
    EXPECT_EQ(store.Capacity(), 116508);
    EXPECT_EQ(store.BufferSize(), 1048572);
}

TEST_F(TraceStore, SizesOutside1To64MegabytesAreRefusedAndToldOnce)
{
    // Each bad size comes after a good layout and is then taken twice. A single message names it
    // with " MB", and capacity and buffer both drop to 0. reset_host_services at the top of each
    // round empties the box list, and the sizes tried lie both above 64 and below 1.
    for (int32_t megabytes : {65, 2047, 2048, 4096, -1, 0}) {
        SCOPED_TRACE(megabytes);
        reset_host_services();
        IdePreferences().trace_buf_size = 1;
        choose(kAddressTimeAction);
        IdePreferences().trace_buf_size = megabytes;
        choose(kAddressTimeAction);
        choose(kAddressTimeAction);
        EXPECT_EQ(store.Capacity(), 0);
        EXPECT_EQ(store.BufferSize(), 0);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_NE(boxes()[0].find(std::to_string(megabytes) + " MB"), std::string::npos) << boxes()[0];
        feed(packet(kExecute, kMain + 4));
        EXPECT_EQ(store.Count(), 0) << "nothing is kept without a buffer";
    }
    // The top of the range is accepted, with its buffer rounded down to whole nine-byte records.
    IdePreferences().trace_buf_size = kTraceBufMaxMegabytes;
    choose(kAddressTimeAction);
    EXPECT_EQ(int64_t(store.BufferSize()), int64_t(kTraceBufMaxMegabytes) * 1048576 / 9 * 9);
}

// Taking the same layout and size again keeps the records. A new size drops them together with the
// buffer, which HasBuffer shows as absent right afterwards until later records need one. A new
// layout drops them too.
TEST_F(TraceStore, ANewLayoutOrSizeDropsTheRecordsOfTheOldOne)
{
    choose(kAddressTimeAction);
    feed(packet(kExecute, kMain + 4));
    choose(kAddressTimeAction);
    EXPECT_EQ(store.Count(), 1) << "the same layout keeps them";
    IdePreferences().trace_buf_size = 2;
    choose(kAddressTimeAction);
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(store.HasBuffer());
    feed(packet(kExecute, kMain + 4));
    choose({true, true, true, true, true, true});
    EXPECT_EQ(store.Count(), 0);
    // A record that does not exist formats as empty text.
    EXPECT_EQ(store.FormatTraceLine(0), "");
}

// Options changed while tracing runs wait until it ends. EndTraceForEditMode clears tracing and
// takes them: the registers make kind 3 with 32-byte records, and 2 MB gives 2 * 1048576 / 32 =
// 65536 records.
TEST_F(TraceStore, TheLayoutStaysWhileTracingRunsAndFollowsWhenItEnds)
{
    choose(kAddressTimeAction);
    IdePreferences().trace_info_reg = true;
    IdePreferences().trace_buf_size = 2;
    store.SetTraceOptions();
    EXPECT_EQ(store.RecordKind(), 7) << "tracing runs on the target";
    store.EndTraceForEditMode();
    EXPECT_FALSE(IdePreferences().tracing);
    EXPECT_EQ(store.RecordKind(), 3) << "edit mode: the options chosen meanwhile";
    EXPECT_EQ(store.Capacity(), 2 * 1048576 / store.RecordSize());
}

// ---- keeping and dropping ---------------------------------------------------------------------------

struct KeepCase {
    const char *name;
    bool tracing;
    bool rst;
    uint8_t flags;
    uint16_t pc;
    bool kept;
};

// Tracing off drops execute entries but keeps macros. RST off drops execute entries but keeps
// enter entries. An address below kMain, or kMain itself, lies in no function and is dropped.
const KeepCase kKeeps[] = {
    {"execute", true, true, kExecute, kMain + 4, true},
    {"tracing_off_execute", false, true, kExecute, kMain + 4, false},
    {"tracing_off_macro", false, true, kTraceMacro | kRunsOn, kMain + 4, true},
    {"rst_off_execute", true, false, kExecute, kMain + 4, false},
    {"rst_off_enter", true, false, kTraceEnter | kRunsOn, kMain + 4, true},
    {"below_every_function", true, true, kExecute, kMain - 1, false},
    {"first_byte_of_a_function", true, true, kExecute, kMain, false},
};

class KeepRecord : public TraceStore, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepRecord, ByTheFilters)
{
    choose(kAddressTimeAction);
    IdePreferences().tracing = GetParam().tracing;
    IdePreferences().enable_trace_rst = GetParam().rst;
    feed(packet(GetParam().flags, GetParam().pc));
    EXPECT_EQ(store.Count(), GetParam().kept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(All, KeepRecord, ::testing::ValuesIn(kKeeps),
                         [](const auto &i) { return std::string(i.param.name); });

// The first byte of kFunc counts to main and the byte after it to func. kMain's first byte counts
// to nothing, because no function lies below it.
TEST_F(TraceStore, AnAddressAtAFunctionsFirstByteBelongsToTheFunctionBelow)
{
    EXPECT_EQ(store.FunctionNameAt(kFunc), "main");
    EXPECT_EQ(store.FunctionNameAt(kFunc + 1), "func");
    EXPECT_EQ(store.FunctionNameAt(kMain), "");
}

// A payload one byte short is dropped, and a null payload of length 0 is dropped as well.
TEST_F(TraceStore, APayloadShorterThanAPacketIsDropped)
{
    choose(kAddressTimeAction);
    std::vector<uint8_t> p = packet(kExecute, kMain + 4);
    p.pop_back();
    feed(p);
    EXPECT_EQ(store.Count(), 0);
    store.DecodeTracePacket(nullptr, 0);
    EXPECT_EQ(store.Count(), 0);
}

// ---- stops under tracing ---------------------------------------------------------------------------------

struct StopCase {
    const char *name;
    uint8_t flags;
    uint16_t pc;
    bool stops;
};

// Only an exit without the runs-on bit, at an address inside a known function, stops the run. A
// macro, an exit that runs on, or an exit below every function does not.
const StopCase kStops[] = {
    {"exit_in_a_function", kTraceExit, kFunc + 8, true},
    {"macro", kTraceMacro, kFunc + 8, false},
    {"exit_running_on", kTraceExit | kRunsOn, kFunc + 8, false},
    {"exit_in_no_function", kTraceExit, kMain - 8, false},
};

class TraceStop : public TraceStore, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TraceStop, ReportedWhenTheTargetStaysInAKnownFunction)
{
    choose(kAddressTimeAction);
    markStatementPosition("t.c", 7, 3, kFunc + 8, gLineTable);
    endSourceRange(8, 1, kFunc + 8);
    gTargetRegisters.PC = kFunc + 8;
    headless_main_window().run_state = 2;
    feed(packet(GetParam().flags, GetParam().pc));
    EXPECT_EQ(headless_main_window().run_state, GetParam().stops ? 1 : 2);
    EXPECT_EQ(executionPointShown(), GetParam().stops);
    EXPECT_EQ(store.StateBit0(), (GetParam().flags & kRunsOn) != 0);
}

INSTANTIATE_TEST_SUITE_P(All, TraceStop, ::testing::ValuesIn(kStops),
                         [](const auto &i) { return std::string(i.param.name); });

// RequestStop makes the next packet stop the run even with 0x01 and 0x02 set in its flags, and
// both state bits read false afterwards.
TEST_F(TraceStore, AStopAskedForIsTakenAtTheNextPacket)
{
    choose(kAddressTimeAction);
    headless_main_window().run_state = 2;
    store.RequestStop();
    feed(packet(kExecute | 0x02, kMain + 4));
    EXPECT_EQ(headless_main_window().run_state, 1);
    EXPECT_FALSE(store.StateBit0());
    EXPECT_FALSE(store.StateBit1());
}

// The packets the board sent before it took the stop come after its answer: the run stays
// stopped through them, and runs again with the next run.
TEST_F(TraceStore, PacketsAfterAStopLeaveTheRunStoppedUntilTheNextRun)
{
    choose(kAddressTimeAction);
    headless_main_window().run_state = 2;
    store.RequestStop();
    for (int i = 0; i < 3; ++i) {
        feed(packet(kExecute | 0x01, kMain + 4));
        EXPECT_FALSE(store.StateBit0()) << i;
        EXPECT_EQ(headless_main_window().run_state, 1) << i;
    }
    EXPECT_EQ(store.Count(), 3) << "their entries are kept";
    store.ClearStopRequest(); // as the next run or step does
    feed(packet(kExecute | 0x01, kMain + 4));
    EXPECT_TRUE(store.StateBit0()) << "runs on";
}

// ---- repeats, wrap, the idle store ---------------------------------------------------------------------

TEST_F(TraceStore, RepeatsFoldIntoOneRowByTheirKey)
{
    // Folding is switched on before choose. All three records are stored, but the two identical
    // ones at kMain + 4 share a key made of action, function and line/column (0,0 with no source),
    // so the window and RowCount show two rows. The key's count of 1 is the repeats beyond the
    // first.
    IdePreferences().trace_info_repeat = true;
    choose(kAddressTimeAction);
    RecordingTraceWindow window;
    // The window is detached before it goes out of scope, because the fixture's store outlives it.
    store.Interface().window = &window;
    feed(packet(kExecute, kMain + 4));
    feed(packet(kExecute, kMain + 4));
    feed(packet(kExecute, kFunc + 2));
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(store.RowCount(), 2u);
    EXPECT_EQ(window.rows.size(), 2u);
    const uint32_t *further = store.TraceMapFind("Executemain:0,0");
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(*further, 1u);
    store.Interface().window = nullptr;
}

TEST_F(TraceStore, WithWrapTheRecordAfterTheCapacityStartsOver)
{
    IdePreferences().enable_trace_buf_wrap = true;
    choose({false, false, true, false, false, true}); // kind 6, 5 bytes
    const std::vector<uint8_t> p = packet(kExecute, kMain + 4);
    // 1048576 / 5 gives 209715 records to fill the store.
    const int capacity = store.Capacity();
    for (int i = 0; i < capacity; ++i)
        feed(p);
    EXPECT_EQ(store.Count(), 0) << "full: the next record empties the store";
    feed(p);
    EXPECT_EQ(store.Count(), 1);

    // Wrap is read for each record, with no new choose: after the one record kept, capacity + 5
    // packets stop at capacity.
    IdePreferences().enable_trace_buf_wrap = false;
    for (int i = 0; i < capacity + 5; ++i)
        feed(p);
    EXPECT_EQ(store.Count(), capacity) << "without wrap the rest is dropped";
}

// Two records are stored, then ResetTrace(false) makes the store idle, and the three packets
// arriving meanwhile wait as 3 * 9 = 27 pending bytes. EnableTrace(true) then starts over: the two
// old records are gone, the three waiting ones are stored in arrival order, and the trace flags go
// out through the target operations.
TEST_F(TraceStore, RecordsArrivingWhileIdleAreReplayedInOrderByTheNextRun)
{
    choose(kAddressTimeAction);
    feed(packet(kExecute, kMain + 1));
    feed(packet(kExecute, kMain + 2));
    store.ResetTrace(false);
    EXPECT_TRUE(store.Idle());
    for (uint16_t pc : {uint16_t(kFunc + 1), uint16_t(kFunc + 2), uint16_t(kFunc + 3)})
        feed(packet(kExecute, pc));
    EXPECT_EQ(store.Count(), 2) << "nothing is kept while idle";
    EXPECT_EQ(store.PendingBytes(), 3u * 9u);

    store.EnableTrace(true);
    ASSERT_EQ(store.Count(), 3);
    EXPECT_EQ(store.PendingBytes(), 0u);
    for (int i = 0; i < 3; ++i) {
        store.UnpackTraceRecord(i);
        EXPECT_EQ(store.Current().pc, kFunc + 1 + i);
    }
    const auto &calls = headless_target_operations().calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TcSetTraceFlag 0 on"), calls.end())
        << "the run sends the trace flags";
}

// EnableTrace calls the shell's TraceOn, which calls EnableTrace again. A count of 1 shows that
// the inner call does not reach the shell a second time.
TEST_F(TraceStore, TheTraceOnActionDoesNotEnableTheTraceOverAndOver)
{
    choose({false, false, false, false, false, false}); // no buffer, tracing runs
    store.EnableTrace(false);
    EXPECT_EQ(shell.on, 1) << "the trace-on action, which enables the store again, ran once";
}

// Before StartTraceClock the time stamp is 0, so the record fed then holds 0. The clock starts at
// 5000, so a record taken at 5250 holds 250.
TEST_F(TraceStore, TimeStampsCountFromTheClocksStartAndAreZeroBefore)
{
    SetMillisecondClock(test_clock);
    g_clock = 5000;
    EXPECT_EQ(store.TraceTimestamp(), 0u);
    choose(kAddressTimeAction);
    feed(packet(kExecute, kMain + 4));
    store.StartTraceClock();
    g_clock = 5250;
    feed(packet(kExecute, kMain + 5));
    store.UnpackTraceRecord(0);
    EXPECT_EQ(store.Current().time, 0u);
    store.UnpackTraceRecord(1);
    EXPECT_EQ(store.Current().time, 250u);
}

TEST_F(TraceStore, LeavingDebugModeEndsTheTraceRunAndStaysInEditMode)
{
    // install_target_link puts the target link in place of the seam doubles. PutBack restores them
    // even when an ASSERT below ends the test early.
    install_target_link();
    struct PutBack {
        ~PutBack()
        {
            install_seam_doubles();
            TcSetDebuggerEvents(nullptr);
        }
    } put_back;
    // Leaving debug mode reaches the program-wide store that gTraceBuf points at, not the
    // fixture's store.
    TQBTraceBuf &program_store = trace_buf();
    ASSERT_EQ(gTraceBuf, &program_store) << "the program's one store, there from the start";
    choose(kAddressTimeAction);
    // The same steps as choose, run on the program's store.
    IdePreferences().tracing = false;
    program_store.SetTraceOptions();
    IdePreferences().tracing = true;
    const std::vector<uint8_t> p = packet(kExecute, kMain + 4);
    program_store.DecodeTracePacket(p.data(), p.size());
    ASSERT_FALSE(program_store.Idle());
    headless_main_window().run_state = 2;
    // Going from run state 2 to 0 makes the store idle, and the state stays 0 instead of turning
    // into the stopped state.
    gMainWindowInterface->SetRunState(0);
    EXPECT_EQ(headless_main_window().run_state, 0) << "not turned into a stop";
    EXPECT_TRUE(program_store.Idle());
}

// ---- text --------------------------------------------------------------------------------------------------

TEST_F(TraceStore, ActionAndLineColumnColumns)
{
    choose({false, false, true, false, false, true});
    addSourceEntry("t.c", 12, 5, kFunc + 8, gStatementTable);
    feed(packet(kTraceMacro | kRunsOn, kFunc + 8));
    // kEnd + 0x900 lies 0x9F8 (2552) bytes past the only source entry, beyond the 2 KB the
    // line/column lookup reaches.
    feed(packet(kTraceMacro | kRunsOn, kEnd + 0x900));
    ASSERT_EQ(store.Count(), 2);
    // The columns have fixed widths: "Action   " takes 9 characters and "Line/Col  " takes 10, and
    // every row is padded to the same widths.
    EXPECT_EQ(store.FormatTraceLine(0), "MACRO    12,5      ");
    EXPECT_EQ(store.FormatTraceLine(1), "MACRO    0,0       ") << "no source within 2 KB";
    EXPECT_EQ(store.FormatTraceHeader(), "Action   Line/Col  ");
}

TEST_F(TraceStore, RegisterColumns)
{
    // Registers only (kind 0), with A 0x1F and F 0x44. A opens the row, the Flags column closes
    // it, and the PC kMain + 4 shows as 0x1004.
    choose({false, false, false, true, false, false});
    feed(packet(kTraceMacro | kRunsOn, kMain + 4, 0x1F, 0x44));
    // Kind 0 holds no action: "MACRO" is not recorded, so it is the tracing state that keeps it.
    ASSERT_EQ(store.Count(), 1);
    const std::string line = store.FormatTraceLine(0);
    EXPECT_EQ(line.substr(0, 5), "0x1F ");
    EXPECT_EQ(line.substr(line.size() - 7), "0x44   ");
    EXPECT_NE(line.find("0x1004 "), std::string::npos) << "the PC";
}

TEST_F(TraceStore, HeaderOfActionTimeAndRegisters)
{
    // Action, time and registers make kind 3, and the header gives each column at its width.
    choose({false, false, false, true, true, true});
    EXPECT_EQ(store.FormatTraceHeader(),
              "Action   mSec    "
              "  A    BC     DE     HL     AF'    BC'    DE'    HL'    IX     IY     SP     PC     XPC  Flags");
    EXPECT_EQ(store.FormatTraceLine(0), "") << "no records: no text";
}

TEST_F(TraceStore, ShortFileNamesTakeTheirOwnWidth)
{
    choose({false, true, false, false, false, false});
    RecordingTraceWindow window;
    // With short names, the file column is as wide as its header plus two, which is 11 characters.
    window.full_path = false;
    store.Interface().window = &window;
    addSourceEntry("/very/long/folder/name/t.c", 3, 1, kMain + 4, gStatementTable);
    feed(packet(kExecute, kMain + 4));
    EXPECT_EQ(store.FormatTraceLine(0), "t.c        ") << "11 characters: the width of \"File Name\" + 2";
    window.full_path = true;
    // With full_path on, MeasureTraceColumns widens the column to the 26-character path plus two,
    // 28 characters.
    store.MeasureTraceColumns();
    EXPECT_EQ(store.FormatTraceLine(0).size(), std::string("/very/long/folder/name/t.c").size() + 2);
    store.Interface().window = nullptr;
}

TEST_F(TraceStore, NamesLongerThanALineBufferKeepEveryCharacter)
{
    // The name is 1500 characters and the path 1105. Each column is widened to its longest entry
    // plus two, so the row is 1500 + 2 + 1105 + 2 = 2609 characters, and the header takes the same
    // widths.
    choose({true, true, false, false, false, false});
    const std::string name(1500, 'f');
    const std::string file = "/" + std::string(1100, 'd') + "/t.c";
    gAddressNameMap[kFunc] = {kFunc, name};
    addSourceEntry(file, 3, 1, kFunc + 4, gStatementTable);
    feed(packet(kExecute, kFunc + 4));
    const std::string line = store.FormatTraceLine(0);
    EXPECT_EQ(line, name + "  " + file + "  ");
    EXPECT_EQ(store.FormatTraceHeader().size(), line.size());
}

// Reads the whole file in binary, so the \r\n endings are compared as written.
std::string read_file(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(TraceStore, WritingMakesAMissingFolderOneLevelDeep)
{
    choose({false, false, true, false, false, true});
    addSourceEntry("t.c", 12, 5, kFunc + 8, gStatementTable);
    feed(packet(kTraceMacro | kRunsOn, kFunc + 8));
    const fs::path file = folder / "new" / "trace.txt";
    EXPECT_TRUE(store.WriteTraceToFile(file.string()));
    EXPECT_EQ(read_file(file), "Action   Line/Col  \r\nMACRO    12,5      \r\n");
    EXPECT_TRUE(boxes().empty());

    // With two missing levels nothing is made, not even the first folder. WriteTraceToFile returns
    // false, and one box names the path.
    const fs::path deep = folder / "a" / "b" / "trace.txt";
    EXPECT_FALSE(store.WriteTraceToFile(deep.string()));
    EXPECT_FALSE(fs::exists(folder / "a"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find(deep.string()), std::string::npos) << "the path is told";

    // Writing the same file again leaves one copy of the rows, not two.
    EXPECT_TRUE(store.WriteTraceToFile(file.string()));
    EXPECT_EQ(read_file(file), "Action   Line/Col  \r\nMACRO    12,5      \r\n")
        << "every write starts with no lines";
}

TEST_F(TraceStore, TheEndOfARunSavesTheTraceAndAFailedSaveIsOnlyTold)
{
    // Folding is turned on only after two equal records have come. ResetTrace(true) still saves
    // both rows and turns folding off.
    choose({false, false, true, false, false, true});
    addSourceEntry("t.c", 12, 5, kFunc + 8, gStatementTable);
    feed(packet(kTraceMacro | kRunsOn, kFunc + 8));
    feed(packet(kTraceMacro | kRunsOn, kFunc + 8));
    IdePreferences().trace_info_repeat = true;
    IdePreferences().enable_trace_auto_save = true;
    IdePreferences().trace_auto_save_file = (folder / "auto.txt").string();
    store.ResetTrace(true);
    EXPECT_FALSE(IdePreferences().trace_info_repeat) << "a saved trace shows every record";
    EXPECT_EQ(read_file(folder / "auto.txt"),
              "Action   Line/Col  \r\nMACRO    12,5      \r\nMACRO    12,5      \r\n");

    // A path two missing folders deep makes the save fail. The failure is told once in a box, and
    // nothing is thrown.
    IdePreferences().trace_auto_save_file = (folder / "x" / "y" / "auto.txt").string();
    EXPECT_NO_THROW(store.ResetTrace(true));
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(shell.toggles, 2) << "each end with records brings the trace window up";
}

// ---- where an auto-saved trace goes -------------------------------------------------------------

// Every entry below a folder: a file by its bytes and time stamp, a link by its target,
// anything else by kind.
std::map<std::string, std::string> folder_state(const fs::path &top)
{
    // symlink_status reports a link itself without following it, so dangling and looping links are
    // recorded as links. The iterator does not descend through directory links by default.
    // Appending the time stamp makes a rewrite with the same bytes still differ.
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::file_type kind = it->symlink_status().type();
        std::string state = "kind " + std::to_string(static_cast<int>(kind));
        if (kind == fs::file_type::regular)
            state = read_file(it->path()) + "@" +
                    std::to_string(fs::last_write_time(it->path()).time_since_epoch().count());
        else if (kind == fs::file_type::symlink)
            state = "link to " + fs::read_symlink(it->path()).string();
        out[it->path().lexically_relative(top).string()] = state;
    }
    return out;
}

// What the one-record tests write in the action and line/column layout: the header row and one
// row.
constexpr const char *kSavedTrace = "Action   Line/Col  \r\nMACRO    12,5      \r\n";
// What an earlier run left: another choice of columns, so another header.
constexpr const char *kEarlierTrace =
    "Function  File Name  mSec    Reps   A    BC     DE     HL     AF'    BC'    DE'    HL'    "
    "IX     IY     SP     PC     XPC  Flags\r\nmain      t.c        3       1    0x00 \r\n";

// Makes the parent folders, writes the bytes, then ages the file.
void put_file(const fs::path &p, const std::string &bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    // An hour old: a file written again would carry a new time stamp.
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

struct AutoSaveCase {
    const char *name;
    // Makes what stands in the test's folder; the "Trace Auto Save File" the project gives.
    std::string (*make)(const fs::path &folder);
    const char *written;  // where the trace lands, from the folder; null when refused
    // When refused: the reason told with the name, or empty for "not a regular file".
    const char *reason = nullptr;
};

// The test makes the proj folder before calling make, so the cases below may rely on it.
const AutoSaveCase kAutoSaves[] = {
    {"nothing_there_yet_is_made",
     [](const fs::path &f) { return (f / "proj" / "run.trc").string(); }, "proj/run.trc"},
    {"an_earlier_trace_is_replaced_whole",
     [](const fs::path &f) {
         // Sets up an earlier trace together with a second name for the same file.
         put_file(f / "proj" / "run.trc", kEarlierTrace);
         // A second name of the same file: a file replaced whole leaves it the old bytes, one
         // emptied and written in place would change under it.
         fs::create_hard_link(f / "proj" / "run.trc", f / "proj" / "same-run.trc");
         return (f / "proj" / "run.trc").string();
     },
     "proj/run.trc"},
    {"an_earlier_trace_anywhere_by_its_full_path",
     [](const fs::path &f) {
         // A file holding only a header line still counts as an earlier trace, and a full path may
         // lie outside the project.
         put_file(f / "elsewhere" / "run.trc", "Action   \r\n");
         return (f / "elsewhere" / "run.trc").string();
     },
     "elsewhere/run.trc"},
    {"a_relative_name_is_the_projects_folders",
     [](const fs::path &) { return std::string("kx-trace-relative.txt"); },
     "proj/kx-trace-relative.txt"},
    {"a_relative_name_with_backslashes",
     [](const fs::path &f) {
         // Backslashes count as separators, and the out folder exists, so the file lands in it.
         fs::create_directories(f / "proj" / "out");
         return std::string("out\\t.txt");
     },
     "proj/out/t.txt"},
    // The trace is a file of the IDE's own: a link at its name gives way to it, and the earlier
    // trace the link led to keeps its bytes.
    {"a_link_inside_the_project_is_replaced_and_its_target_kept",
     [](const fs::path &f) {
         // The link's target is relative and stays inside proj. The link itself is replaced, and
         // kept.trc keeps the earlier bytes.
         put_file(f / "proj" / "traces" / "kept.trc", kEarlierTrace);
         fs::create_symlink(fs::path("traces") / "kept.trc", f / "proj" / "link.trc");
         return std::string("link.trc");
     },
     "proj/link.trc"},
    {"a_hard_link_of_a_trace_elsewhere_is_replaced_and_the_other_name_kept",
     [](const fs::path &f) {
         // The other name lies outside proj, so replacing twin.trc whole leaves that name the
         // earlier bytes.
         put_file(f / "elsewhere" / "kept.trc", kEarlierTrace);
         fs::create_directories(f / "proj");
         fs::create_hard_link(f / "elsewhere" / "kept.trc", f / "proj" / "twin.trc");
         return std::string("twin.trc");
     },
     "proj/twin.trc"},
    {"a_name_that_is_not_utf8",
     [](const fs::path &f) { return (f / "tr\xff\xfe.txt").string(); }, "tr\xff\xfe.txt"},
    {"the_users_source_is_refused",
     [](const fs::path &f) {
         // C source that holds "Action" only inside a string.
         put_file(f / "proj" / "prog.c", "main() { printf(\"Action\\n\"); }\n");
         return std::string("prog.c");
     },
     nullptr, "it holds something other than a saved trace"},
    {"a_file_whose_first_word_is_a_title_is_refused",
     [](const fs::path &f) {
         // This file starts with the word Action and is still refused, so a first word alone does
         // not make a saved trace.
         put_file(f / "proj" / "notes.txt", "Action items\r\n- buy a board\r\n");
         return std::string("notes.txt");
     },
     nullptr, "it holds something other than a saved trace"},
    {"a_file_of_another_kind_is_refused",
     [](const fs::path &f) {
         // A file of binary bytes.
         put_file(f / "proj" / "image.bin", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10));
         return std::string("image.bin");
     },
     nullptr, "it holds something other than a saved trace"},
    {"an_empty_file_is_refused",
     [](const fs::path &f) {
         // An empty file is refused as well.
         put_file(f / "proj" / "empty.trc", "");
         return std::string("empty.trc");
     },
     nullptr, "it holds something other than a saved trace"},
    {"a_read_only_trace_is_refused",
     [](const fs::path &f) {
         put_file(f / "proj" / "run.trc", kEarlierTrace);
         // The file can be read but not written by anyone.
         fs::permissions(f / "proj" / "run.trc", fs::perms::owner_read | fs::perms::group_read);
         return std::string("run.trc");
     },
     nullptr, "it is read-only"},
    {"a_trace_open_in_an_editor_is_refused",
     [](const fs::path &f) {
         // open.trc is the path held by the test's one open editor entry.
         put_file(f / "proj" / "open.trc", kEarlierTrace);
         return std::string("open.trc");
     },
     nullptr, "it is open in an editor"},
    {"a_link_out_of_the_project_to_a_trace_is_refused",
     [](const fs::path &f) {
         put_file(f / "elsewhere" / "kept.trc", kEarlierTrace);
         // An absolute link from proj to a trace outside it.
         fs::create_symlink(f / "elsewhere" / "kept.trc", f / "proj" / "out.trc");
         return std::string("out.trc");
     },
     nullptr, "it is a link leading out of the project folder"},
    {"a_dangling_link_out_of_the_project_is_refused",
     [](const fs::path &f) {
         fs::create_directories(f / "proj");
         // The link's target does not exist and lies outside proj.
         fs::create_symlink(f / "elsewhere" / "new.trc", f / "proj" / "dangling.trc");
         return std::string("dangling.trc");
     },
     nullptr, "it is a link leading out of the project folder"},
    {"a_link_out_of_the_project_to_a_folder_is_refused",
     [](const fs::path &f) {
         fs::create_directories(f / "elsewhere" / "inside");
         fs::create_directories(f / "proj");
         // A link from proj to a folder outside it.
         fs::create_symlink(f / "elsewhere", f / "proj" / "dir.trc");
         return std::string("dir.trc");
     },
     nullptr, "it is a link leading out of the project folder"},
    {"a_looping_link_is_refused",
     [](const fs::path &f) {
         fs::create_directories(f / "proj");
         // Two relative links that name each other.
         fs::create_symlink("b.trc", f / "proj" / "a.trc");
         fs::create_symlink("a.trc", f / "proj" / "b.trc");
         return std::string("a.trc");
     },
     nullptr, "it is a link that cannot be followed"},
    {"a_fifo_is_refused_unopened",
     [](const fs::path &f) {
         // A FIFO named by its full path. The empty reason selects the not-a-regular-file message,
         // and the watch thread in the test covers a save that blocks opening it.
         EXPECT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
         return (f / "fifo").string();
     },
     nullptr, ""},
    {"a_folder_is_refused",
     [](const fs::path &f) {
         // A folder at the trace's name.
         fs::create_directories(f / "dir" / "inside");
         return (f / "dir").string();
     },
     nullptr, ""},
    {"a_link_to_a_device_is_refused",
     [](const fs::path &f) {
         // A link to a device outside the project folder is refused as a link leading out, not as
         // a file that is not regular.
         fs::create_symlink("/dev/null", f / "proj" / "null");
         return std::string("null");
     },
     nullptr, "it is a link leading out of the project folder"},
    {"a_link_to_a_fifo_is_refused",
     [](const fs::path &f) {
         // A FIFO inside proj reached through a link inside proj is refused as not a regular file.
         EXPECT_EQ(::mkfifo((f / "proj" / "fifo").c_str(), 0600), 0);
         fs::create_symlink("fifo", f / "proj" / "to-fifo");
         return std::string("to-fifo");
     },
     nullptr, ""},
};

// The editor windows the trace's refusal looks at.
class OneOpenEditor : public TProjectWindowHost {
public:
    // The test fills editors with one entry, and the store's refusal reads it through OpenEditors.
    std::vector<sEditInfo> editors;
    std::vector<sEditInfo> OpenEditors() override { return editors; }
    void OpenFileFromEditInfo(const sEditInfo &) override {}
};

class TraceAutoSave : public TraceStore, public ::testing::WithParamInterface<AutoSaveCase> {};

// The end of a run writes the trace where the project says when nothing stands there or an
// earlier trace does, replacing it whole; anything else is refused with one message naming the
// file and the reason, the trace kept in the store. Nothing else in the folder changes (bytes
// and time stamps), no scratch file stays, and a FIFO never holds the IDE (a bounded watch
// opens it should the save wait in it, so the test ends and says so).
TEST_P(TraceAutoSave, WritesWhatItMadeItselfAndRefusesTheRest)
{
    const AutoSaveCase &c = GetParam();
    fs::create_directories(folder / "proj");
    // A project file inside proj makes relative trace names resolve against that folder.
    gProject = std::make_unique<TKXProject>((folder / "proj" / "p.kxp").string());
    OneOpenEditor editors;
    // One open editor on proj/open.trc, so the open-in-an-editor case has something to match.
    editors.editors.push_back({});
    editors.editors[0].path = (folder / "proj" / "open.trc").string();
    set_project_window_host(&editors);
    // Undoes the project and the host even when an ASSERT ends the test early.
    struct DropProject {
        ~DropProject()
        {
            set_project_window_host(nullptr);
            gProject.reset();
        }
    } drop_project;
    choose({false, false, true, false, false, true});
    addSourceEntry("t.c", 12, 5, kFunc + 8, gStatementTable);
    feed(packet(kTraceMacro | kRunsOn, kFunc + 8));
    IdePreferences().enable_trace_auto_save = true;
    IdePreferences().trace_auto_save_file = c.make(folder);
    // The snapshot is taken after make, so only what the save does counts as a change.
    const auto before = folder_state(folder);

    std::mutex m;
    std::condition_variable done_cv;
    bool done = false, hung = false;
    // Waits up to 60 s for the save to end. Past that it marks hung and opens each FIFO for
    // reading without blocking, holding it two seconds. Opening a FIFO to write waits for a
    // reader, so this lets a stuck save continue: ResetTrace returns and the test fails on hung
    // instead of never ending.
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(m);
        if (done_cv.wait_for(lock, std::chrono::seconds(60), [&] { return done; }))
            return;
        hung = true;
        for (const fs::path &fifo : {folder / "fifo", folder / "proj" / "fifo"}) {
            const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0) {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                ::close(fd);
            }
        }
    });
    // The end of the run, which carries out the auto-save.
    store.ResetTrace(true);
    {
        // done is set under the lock so the watch cannot miss it between its check and its wait.
        std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    done_cv.notify_all();
    watch.join();
    EXPECT_FALSE(hung) << "the save waited in the FIFO";

    auto after = folder_state(folder);
    auto expected = before;
    // In a written case no box appears, the file holds kSavedTrace, and only its own entry may
    // differ. That entry starts with the trace, since its time stamp follows.
    if (c.written) {
        EXPECT_TRUE(boxes().empty()) << boxes()[0];
        const std::string saved = read_file(folder / c.written);
        EXPECT_EQ(saved, kSavedTrace);
        expected[c.written] = after[c.written];
        EXPECT_TRUE(after[c.written].starts_with(kSavedTrace)) << after[c.written];
    } else {
        ASSERT_EQ(boxes().size(), 1u);
        // The name as the messages give it, derived from the setting.
        const std::string name = AutoSaveTracePath(IdePreferences().trace_auto_save_file);
        // An empty reason selects the not-a-regular-file wording.
        if (*c.reason == '\0')
            EXPECT_EQ(boxes()[0],
                      "'" + name + "' exists and is not a regular file: nothing is written there.");
        else
            EXPECT_TRUE(boxes()[0].starts_with("The trace is not saved to '" + name + "': " +
                                               c.reason))
                << boxes()[0];
        EXPECT_EQ(store.Count(), 1) << "the trace is kept";
    }
    // Everything but the written file is as it was before: other names, link targets and time
    // stamps, with no scratch file left behind.
    EXPECT_EQ(after, expected);
    EXPECT_FALSE(fs::exists(fs::current_path() / "kx-trace-relative.txt")) << "not the working folder";
}

INSTANTIATE_TEST_SUITE_P(All, TraceAutoSave, ::testing::ValuesIn(kAutoSaves),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
