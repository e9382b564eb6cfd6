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
//
// Also: the script tells a run cut off by kxrun's instruction limit from one that ended.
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
    const std::string arguments = "--cpu " + options + separate_id_option(cpu) + " -o '" +
                                  image.string() + "' '" + (kData / (name + ".c")).string() + "'";
    ToolRun cc = run(dir, tool("kxcc"), arguments);
    // A program that fills the Z180's root without them (they were recorded so) is run without
    // the run-time index checks of a new project's options: the checks' code does not fit.
    if (cc.status != 0 && cpu == "z180" &&
        cc.err.find("Out of root code space") != std::string::npos) {
        write_file(dir / "unchecked.kxp", "[Compiler Options]\nRTC Indices=0\n");
        cc = run(dir, tool("kxcc"), "--project '" + (dir / "unchecked.kxp").string() + "' " + arguments);
    }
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

// The differential test counts a program that runs past kxrun's instruction limit apart from a
// wrong checksum. It knows the limit by kxrun's own report of it, not by a missing checksum: a
// program that ends itself with kxrun's status for the limit (254), or prints nothing, is not
// taken for one. The script's run of one program (kxdifftest.ours) is asked here, with a small
// limit.
class DifftestRunEnd : public Folder {};

TEST_F(DifftestRunEnd, TellsTheInstructionLimitFromTheProgramsOwnEnd)
{
    if (std::system("python3 -c '' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed (./kx difftest installs it)";
    const fs::path tools = fs::path(KX_TEST_DATA).parent_path().parent_path() / "tools";
    const fs::path build = fs::path(KX_TOOLS_DIR).parent_path();
    struct Row {
        const char *name;
        const char *main_body;
        const char *limited;  // what the script says: "True" or "False"
    };
    const Row rows[] = {
        {"endless", "for (;;)\n        ;", "True"},
        {"ends_with_254", "exit(254);", "False"},
        {"prints_nothing", "return 0;", "False"},
        {"prints_a_checksum", "printf(\"checksum = 1\\n\");\n    return 0;", "False"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path source = dir / (std::string(row.name) + ".c");
        write_file(source, std::string("int main()\n{\n    ") + row.main_body + "\n}\n");
        const fs::path script = dir / "ask.py";
        write_file(script, "import sys\nsys.path.insert(0, '" + tools.string() +
                               "')\nimport kxdifftest\nout, end, limited = kxdifftest.ours('" +
                               build.string() + "', '" + dir.string() + "', 1, '" + source.string() +
                               "', '2000', max_steps=2000000)\nprint(limited)\n");
        const ToolRun asked = run(dir, "python3", "'" + script.string() + "'");
        ASSERT_EQ(asked.status, 0) << asked.err;
        EXPECT_EQ(asked.out, std::string(row.limited) + "\n");
    }
}

}  // namespace
