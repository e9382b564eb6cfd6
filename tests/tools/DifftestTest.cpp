// The fixed set of the differential test (tests/data/difftest): programs that csmith generated,
// brought into the dialect by tools/kxdifftest.py, each beside the checksum line the reference
// compiler's build printed on the reference processor ("./kx difftest N --save DIR" made them).
// Each is compiled by kxcc for the Vireon 2000, the Vireon 3000 and the Z180 and run by
// kxrun --console, which must print exactly that line and exit 0. Neither the generator nor the
// reference is needed here.
//
// The programs of seeds 20019 to 20920 were generated with another prelude (the checksum
// computed bit by bit): they returned one-byte structures that were thrown away or passed on,
// and closed a loop with a jump of exactly 128 bytes back. They also run without debug code,
// where that loop is compiled another way.
#include "KxccSupport.h"

#include <algorithm>
#include <vector>

namespace {

using namespace kxcc_test;

const fs::path kData = fs::path(KX_TEST_DATA) / "difftest";

// The same limit as the command that made the set: a generated program may loop long.
constexpr const char *kMaxSteps = "100000000";

std::vector<std::string> programs()
{
    std::vector<std::string> names;
    if (fs::exists(kData))
        for (const auto &e : fs::directory_iterator(kData))
            if (e.path().extension() == ".c")
                names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DifftestSet, HoldsAtLeastAHundredProgramsEachWithItsChecksum)
{
    const std::vector<std::string> names = programs();
    EXPECT_GE(names.size(), 100u);
    for (const std::string &name : names) {
        const std::string line = read_file(kData / (name + ".out"));
        EXPECT_EQ(line.rfind("checksum = ", 0), 0u) << name;
        EXPECT_EQ(line.back(), '\n') << name;
    }
}

class Difftest : public Folder,
                 public ::testing::WithParamInterface<std::tuple<std::string, const char *>> {};

// "2000" or "2000 --nodebug": the processor, and kxcc's options after it.
TEST_P(Difftest, PrintsTheReferenceChecksum)
{
    const auto &[name, variant] = GetParam();
    const std::string options = variant;
    const std::string cpu = options.substr(0, options.find(' '));
    const fs::path image = dir / (name + ".bin");
    const ToolRun cc = run(dir, tool("kxcc"), "--cpu " + options + " -o '" + image.string() +
                                                  "' '" + (kData / (name + ".c")).string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const ToolRun program = run(dir, tool("kxrun"), std::string("--console --max ") + kMaxSteps +
                                                        " --cpu " + cpu + " '" + image.string() + "'");
    EXPECT_EQ(program.out, read_file(kData / (name + ".out"))) << "seed " << name << "; " << program.err;
    EXPECT_EQ(program.status, 0) << program.err;
}

INSTANTIATE_TEST_SUITE_P(Generated, Difftest,
                         ::testing::Combine(::testing::ValuesIn(programs()),
                                            ::testing::Values("2000", "3000", "z180")),
                         [](const auto &i) {
                             return "seed" + std::get<0>(i.param) + "_" + std::get<1>(i.param);
                         });

INSTANTIATE_TEST_SUITE_P(WithoutDebugCode, Difftest,
                         ::testing::Combine(::testing::Values("20019", "20489", "20501", "20511",
                                                              "20731", "20920"),
                                            ::testing::Values("2000 --nodebug", "3000 --nodebug",
                                                              "z180 --nodebug")),
                         [](const auto &i) {
                             std::string variant = std::get<1>(i.param);
                             variant = variant.substr(0, variant.find(' '));
                             return "seed" + std::get<0>(i.param) + "_" + variant + "_nodebug";
                         });

}  // namespace
