// The measuring copy: what the trial changes stays in the copy, its number comes back, target
// reads are made here for it, and a trial that throws or a copy made inside a copy behaves. What
// the copy checks comes back in its number: a failure recorded there would stay there.
#include <gtest/gtest.h>

#include "core/MeasuringCopy.h"
#include "core/SEAM_TARGET.h"

#include <map>
#include <stdexcept>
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

}  // namespace
