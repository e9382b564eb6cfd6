// The measuring copy: what the trial changes stays in the copy, its number comes back, target
// reads are made here for it, and a trial that throws or a copy made inside a copy behaves. What
// the copy checks comes back in its number: a failure recorded there would stay there.
#include <gtest/gtest.h>

#include "core/MeasuringCopy.h"
#include "core/SEAM_TARGET.h"

#include <cerrno>
#include <csignal>
#include <map>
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
