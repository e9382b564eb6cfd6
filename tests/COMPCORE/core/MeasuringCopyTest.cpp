// The measuring copy: what the trial changes stays in the copy, its number comes back, target
// reads are made here for it, and a trial that throws or a copy made inside a copy behaves. What
// the copy checks comes back in its number: a failure recorded there would stay there. A copy
// that runs ahead of the compile measures the blocks after the first as long as it stands where
// the compile will stand, and goes nowhere the compile alone may go.
#include <gtest/gtest.h>

#include "core/MeasuringCopy.h"
#include "core/SEAM_TARGET.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// State of the kind a trial changes: a table, a counter and a string.
std::map<std::string, int> g_tags;
int g_counter = 0;

const TargetReader kNoReads = [](uint32_t, uint32_t, uint8_t *) {
    ADD_FAILURE() << "no read was asked for";
};

TEST(MeasuringCopy, BringsBackTheNumberAndLeavesNothingBehind)
{
    g_tags = {{"outer", 1}};
    g_counter = 5;
    std::string text = "kept";
    const std::optional<uint32_t> size = measure_in_copy(
        [&]() -> uint32_t {
            g_tags["inner"] = 2;
            g_counter += 10;
            text += " and changed";
            return static_cast<uint32_t>(g_tags.size() * 100 + g_counter) +
                   (in_measuring_copy() ? 1000u : 0u);
        },
        kNoReads);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, 1215u);
    EXPECT_EQ(g_tags, (std::map<std::string, int>{{"outer", 1}}));
    EXPECT_EQ(g_counter, 5);
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(in_measuring_copy());
}

// The copy reads the target through this process, which holds the link.
TEST(MeasuringCopy, ReadsTheTargetThroughTheCompileThatMadeIt)
{
    std::vector<std::pair<uint32_t, uint32_t>> asked;
    const std::optional<uint32_t> sum = measure_in_copy(
        []() -> uint32_t {
            uint8_t bytes[3] = {};
            uint8_t more[2] = {};
            if (!read_target_through_parent(0x1234, 3, bytes) ||
                !read_target_through_parent(0x4000, 2, more))
                return 0;
            return bytes[0] + bytes[1] * 10u + bytes[2] * 100u + more[1] * 1000u;
        },
        [&](uint32_t addr, uint32_t count, uint8_t *bytes) {
            asked.emplace_back(addr, count);
            for (uint32_t i = 0; i < count; ++i)
                bytes[i] = static_cast<uint8_t>(addr == 0x1234 ? i + 1 : 7);
        });
    ASSERT_TRUE(sum.has_value());
    EXPECT_EQ(*sum, 1u + 20u + 300u + 7000u);
    EXPECT_EQ(asked, (std::vector<std::pair<uint32_t, uint32_t>>{{0x1234, 3}, {0x4000, 2}}));
    uint8_t here[1] = {0x55};
    EXPECT_FALSE(read_target_through_parent(0, 1, here)) << "outside a copy nothing is asked";
    EXPECT_EQ(here[0], 0x55);
}

// The copy holds no link: the target operations there are the built-in refusal, whatever this
// process has installed.
TEST(MeasuringCopy, HoldsNoLinkToTheTarget)
{
    TargetOperations *here = &target_operations();
    const std::optional<uint32_t> same = measure_in_copy(
        [here]() -> uint32_t { return &target_operations() == here ? 1u : 0u; }, kNoReads);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(*same, 0u);
    EXPECT_EQ(&target_operations(), here);
}

TEST(MeasuringCopy, ATrialThatThrowsGivesNoNumber)
{
    g_counter = 1;
    const std::optional<uint32_t> size = measure_in_copy(
        []() -> uint32_t {
            g_counter = 99;
            throw std::runtime_error("a fatal mistake");
        },
        kNoReads);
    EXPECT_FALSE(size.has_value());
    EXPECT_EQ(g_counter, 1);
}

// A copy made inside a copy runs the trial in place: the outer copy is thrown away anyway.
TEST(MeasuringCopy, ACopyInsideACopyRunsInPlace)
{
    g_counter = 0;
    const std::optional<uint32_t> outer = measure_in_copy(
        []() -> uint32_t {
            const std::optional<uint32_t> inner = measure_in_copy(
                []() -> uint32_t {
                    ++g_counter;
                    return 4;
                },
                kNoReads);
            return inner.value_or(0) * 10 + static_cast<uint32_t>(g_counter);
        },
        kNoReads);
    ASSERT_TRUE(outer.has_value());
    EXPECT_EQ(*outer, 41u);
    EXPECT_EQ(g_counter, 0);
}

// A copy that answered is not waited for: it is on the list until the compile reaps them all,
// and then no child is left, not even one that has ended.
TEST(MeasuringCopy, ACopyThatAnsweredIsReapedLaterNotWaitedFor)
{
    reap_measuring_copies();
    int copy = 0;
    const std::optional<uint32_t> size = measure_in_copy(
        []() -> uint32_t { return static_cast<uint32_t>(::getpid()); }, kNoReads);
    ASSERT_TRUE(size.has_value());
    copy = static_cast<int>(*size);
    EXPECT_NE(copy, ::getpid());
    EXPECT_EQ(unreaped_measuring_copies(), 1u);
    EXPECT_EQ(measuring_copy_in_flight(), 0);
    reap_measuring_copies();
    EXPECT_EQ(unreaped_measuring_copies(), 0u);
    errno = 0;
    EXPECT_EQ(::waitpid(copy, nullptr, WNOHANG), -1) << "the copy was reaped";
    EXPECT_EQ(errno, ECHILD);
}

struct Cancelled {};

// While the copy works the pump runs, with the copy in flight; what the pump throws (the user's
// cancel) leaves at once, and the copy, which would never answer, is ended and reaped.
TEST(MeasuringCopy, ACancelWhileTheCopyWorksEndsAndReapsIt)
{
    reap_measuring_copies();
    int pumps = 0;
    int in_flight = 0;
    set_copy_wait_pump([&] {
        in_flight = measuring_copy_in_flight();
        if (++pumps == 3)
            throw Cancelled{};
    });
    EXPECT_THROW((void)measure_in_copy(
                     []() -> uint32_t {
                         for (;;)
                             ::pause();
                     },
                     kNoReads),
                 Cancelled);
    set_copy_wait_pump(nullptr);
    EXPECT_EQ(pumps, 3);
    ASSERT_GT(in_flight, 0) << "the pump ran while the copy worked";
    EXPECT_EQ(measuring_copy_in_flight(), 0);
    EXPECT_EQ(unreaped_measuring_copies(), 0u);
    errno = 0;
    EXPECT_EQ(::kill(in_flight, 0), -1) << "the copy is gone, not left a zombie";
    EXPECT_EQ(errno, ESRCH);
}

// The pump runs once at least for every copy, and never inside a copy: the windows are the
// compile's (what a pump in the copy counted comes back in the copy's number).
TEST(MeasuringCopy, ThePumpRunsForEveryCopyAndNeverInOne)
{
    reap_measuring_copies();
    int pumps = 0;
    set_copy_wait_pump([&] { ++pumps; });
    const std::optional<uint32_t> counted = measure_in_copy(
        [&]() -> uint32_t {
            const int before = pumps;
            const std::optional<uint32_t> inner =
                measure_in_copy([]() -> uint32_t { return 1; }, kNoReads);
            return static_cast<uint32_t>(pumps - before) * 10 + inner.value_or(0);
        },
        kNoReads);
    set_copy_wait_pump(nullptr);
    reap_measuring_copies();
    ASSERT_TRUE(counted.has_value());
    EXPECT_EQ(*counted, 1u) << "no pump in the copy";
    EXPECT_GE(pumps, 1);
}

}  // namespace

// ---- a copy that runs ahead of the compile -----------------------------------------------------

// A stand-in for the compile: it walks blocks of the given sizes in order, each in an item of its
// own, its state the position it stands at (the digest it gives at each block). At each block it
// asks for the size; where it got one it places the block by it, and in the copy running ahead
// the block was placed already. Each placement in a copy writes the copy's id to `placed_by`;
// `between` runs after every block (in the compile and in a copy alike).
struct Walk {
    std::vector<uint32_t> sizes;
    std::function<bool()> keep_running = [] { return true; };
    std::function<void(std::size_t)> between = [](std::size_t) {};
    std::function<std::optional<uint32_t>(std::size_t)> size_told = [this](std::size_t i) {
        return std::optional<uint32_t>(sizes[i]);
    };
};

uint32_t g_position = 0;

// The sizes the compile got, nullopt where it got none.
std::vector<std::optional<uint32_t>> walk(const Walk &w, int placed_by)
{
    std::vector<std::optional<uint32_t>> got;
    const CopyRunFence items(false);
    for (std::size_t i = 0; i < w.sizes.size(); ++i) {
        const CopyRunFence item(true);
        const MeasuredAhead m = measure_ahead(
            g_position,
            [&]() -> std::optional<uint32_t> {
                const pid_t self = ::getpid();
                (void)!::write(placed_by, &self, sizeof self);
                g_position += w.sizes[i];
                return w.size_told(i);
            },
            kNoReads, w.keep_running);
        if (!m.placed) {
            got.push_back(m.size);
            g_position += w.sizes[i];
        }
        w.between(i);
    }
    return got;
}

// Runs a walk and gives the sizes the compile got and how many copies placed blocks; no copy
// is left afterwards.
class RunAhead : public ::testing::Test {
protected:
    std::vector<std::optional<uint32_t>> got;
    std::set<pid_t> copies;

    void SetUp() override
    {
        reap_measuring_copies();
        g_position = 0;
    }
    void TearDown() override
    {
        reap_measuring_copies();
        EXPECT_EQ(copy_running_ahead(), 0);
        EXPECT_EQ(unreaped_measuring_copies(), 0u);
    }
    void Run(const Walk &w)
    {
        int pipe_ends[2];
        ASSERT_EQ(::pipe2(pipe_ends, O_NONBLOCK | O_CLOEXEC), 0);
        got = walk(w, pipe_ends[1]);
        reap_measuring_copies();
        pid_t pid = 0;
        copies.clear();
        while (::read(pipe_ends[0], &pid, sizeof pid) == sizeof pid)
            copies.insert(pid);
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        EXPECT_EQ(copies.count(::getpid()), 0u) << "the compile itself placed no block by a copy's way";
    }
    static std::vector<std::optional<uint32_t>> Sizes(std::initializer_list<uint32_t> sizes)
    {
        return std::vector<std::optional<uint32_t>>(sizes.begin(), sizes.end());
    }
};

// One copy measures every block of the walk: it places each as the compile will and runs on.
TEST_F(RunAhead, OneCopyMeasuresEveryLaterBlock)
{
    Run(Walk{{3, 1, 4, 1, 5, 9, 2, 6}});
    EXPECT_EQ(got, Sizes({3, 1, 4, 1, 5, 9, 2, 6}));
    EXPECT_EQ(copies.size(), 1u);
    EXPECT_EQ(g_position, 31u) << "only the compile's own placements count here";
}

// A copy that came to another state than the compile (here it counts a block twice after the
// third) sends a digest the compile does not have: it is ended, and a new copy made at the block
// measures from there.
TEST_F(RunAhead, ACopyThatCameToAnotherStateIsEndedAndMadeAnew)
{
    Walk w{{3, 1, 4, 1, 5, 9, 2, 6}};
    w.between = [](std::size_t i) {
        if (i == 2 && in_measuring_copy())
            g_position += 100;
    };
    Run(w);
    EXPECT_EQ(got, Sizes({3, 1, 4, 1, 5, 9, 2, 6}));
    EXPECT_EQ(copies.size(), 2u);
}

// At the end of an item a copy goes on only while it is told blocks ahead may need measuring.
TEST_F(RunAhead, ACopyEndsAtTheEndOfItsItemUnlessToldToGoOn)
{
    Walk w{{2, 7, 1, 8}};
    w.keep_running = [] { return g_position < 9; };  // after the second block
    Run(w);
    EXPECT_EQ(got, Sizes({2, 7, 1, 8}));
    EXPECT_EQ(copies.size(), 3u) << "one for the first two blocks, one for each after them";
}

// Before what only the compile may do (here: write to a pipe) a copy ends; the compile does it
// once, and measures the blocks after it with a new copy.
TEST_F(RunAhead, ACopyEndsBeforeWhatOnlyTheCompileMayDo)
{
    int said[2];
    ASSERT_EQ(::pipe2(said, O_NONBLOCK | O_CLOEXEC), 0);
    Walk w{{5, 5, 5, 5}};
    w.between = [&](std::size_t i) {
        if (i != 1)
            return;
        end_run_ahead_here();
        (void)!::write(said[1], "x", 1);
    };
    Run(w);
    char buffer[8];
    EXPECT_EQ(::read(said[0], buffer, sizeof buffer), 1) << "said by the compile alone";
    ::close(said[0]);
    ::close(said[1]);
    EXPECT_EQ(got, Sizes({5, 5, 5, 5}));
    EXPECT_EQ(copies.size(), 2u);
}

// A copy that cannot tell a block's size (its placement did not stay whole) ends; the compile
// measures that block alone, and a new copy the blocks after it.
TEST_F(RunAhead, ABlockWhoseSizeTheCopyCannotTellIsLeftToBeMeasuredAlone)
{
    Walk w{{4, 4, 4, 4}};
    w.size_told = [&w](std::size_t i) {
        return i == 1 ? std::nullopt : std::optional<uint32_t>(w.sizes[i]);
    };
    Run(w);
    EXPECT_EQ(got, (std::vector<std::optional<uint32_t>>{4, std::nullopt, 4, 4}));
    EXPECT_EQ(copies.size(), 2u);
}

// Outside the items no copy runs ahead: the compile is told to measure alone.
TEST_F(RunAhead, NoCopyRunsAheadOutsideTheItems)
{
    bool placed_here = false;
    const MeasuredAhead m = measure_ahead(
        1, [&]() -> std::optional<uint32_t> {
            placed_here = true;
            return 1;
        },
        kNoReads, [] { return true; });
    EXPECT_FALSE(m.size.has_value());
    EXPECT_FALSE(m.placed);
    EXPECT_FALSE(placed_here);
    EXPECT_EQ(copy_running_ahead(), 0);
}

// Until its first size the copy reads the target through the compile, which waits where the copy
// stands; after it the compile has gone on, and the copy reads as the compile does (here: not at
// all, so its size says so).
TEST_F(RunAhead, ReadsGoThroughTheCompileOnlyUntilTheFirstSize)
{
    std::vector<uint32_t> asked;
    const TargetReader reader = [&](uint32_t addr, uint32_t count, uint8_t *bytes) {
        asked.push_back(addr);
        std::fill(bytes, bytes + count, uint8_t{7});
    };
    std::vector<std::optional<uint32_t>> sizes;
    {
        const CopyRunFence items(false);
        for (uint32_t i = 0; i < 3; ++i) {
            const CopyRunFence item(true);
            const MeasuredAhead m = measure_ahead(
                i,
                [&]() -> std::optional<uint32_t> {
                    uint8_t byte = 0;
                    return read_target_through_parent(0x100 + i, 1, &byte) ? byte : 0u;
                },
                reader, [] { return true; });
            if (!m.placed)
                sizes.push_back(m.size);
        }
    }
    reap_measuring_copies();
    EXPECT_EQ(sizes, Sizes({7, 0, 0}));
    EXPECT_EQ(asked, (std::vector<uint32_t>{0x100}));
}

// While the compile waits for the copy's size the pump runs, with the copy in flight; what the
// pump throws (the user's cancel) leaves at once, and the copy is ended and reaped.
TEST_F(RunAhead, ACancelWhileWaitingForTheCopyEndsAndReapsIt)
{
    int pumps = 0;
    int in_flight = 0;
    set_copy_wait_pump([&] {
        in_flight = measuring_copy_in_flight();
        if (++pumps == 3)
            throw Cancelled{};
    });
    Walk w{{1, 1}};
    w.size_told = [](std::size_t i) -> std::optional<uint32_t> {
        if (i == 1)
            for (;;)
                ::pause();
        return 1;
    };
    int pipe_ends[2];
    ASSERT_EQ(::pipe2(pipe_ends, O_NONBLOCK | O_CLOEXEC), 0);
    EXPECT_THROW((void)walk(w, pipe_ends[1]), Cancelled);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    set_copy_wait_pump(nullptr);
    ASSERT_GT(in_flight, 0) << "the pump ran while the copy worked";
    EXPECT_EQ(measuring_copy_in_flight(), 0);
    EXPECT_EQ(copy_running_ahead(), 0);
    EXPECT_EQ(unreaped_measuring_copies(), 0u);
    errno = 0;
    EXPECT_EQ(::kill(in_flight, 0), -1) << "the copy is gone, not left a zombie";
    EXPECT_EQ(errno, ESRCH);
}
