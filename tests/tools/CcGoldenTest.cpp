// The C programs of tests/data/cc, each beside the text it must print (its golden file, which
// the host model kxccgold computes): compiled by kxcc for each processor (the Vireon 2000 and
// 3000 and the Z180), each also without the debug kernel's hooks,
// run to their end by kxrun --console, which must print exactly the golden text
// and exit 0. The image's "hex" twin holds the bytes of its "bin" file, no compile reports an
// undefined name, and the map of a program without float names no float routine.
// Extended memory is laid out on every target: xmempages spreads its code over several pages.
//
// While a unit a program needs is not part of this build, kxcc says so ("... is (are) not part of
// this build.") and the run is skipped with that message; every other failure fails.
#include "KxccSupport.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using namespace kxcc_test;

const fs::path kData = fs::path(KX_TEST_DATA) / "cc";

std::vector<std::string> case_names()
{
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(kData))
        if (e.path().extension() == ".c")
            names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The golden files are the host model's output.
class CcGolden : public Folder, public ::testing::WithParamInterface<std::string> {};

TEST_P(CcGolden, IsTheHostModelsOutput)
{
    const ToolRun model = run(dir, tool("kxccgold"), GetParam());
    ASSERT_EQ(model.status, 0) << model.err;
    const std::string golden = read_file(kData / (GetParam() + ".out"));
    EXPECT_EQ(model.out, golden) << first_difference(model.out, golden);
}
INSTANTIATE_TEST_SUITE_P(All, CcGolden, ::testing::ValuesIn(case_names()),
                         [](const auto &i) { return i.param; });

struct Variant {
    const char *name;
    const char *kxcc;   // kxcc's options
    const char *kxrun;  // kxrun's
};

const Variant kVariants[] = {
    {"v2000", "--cpu 2000", "--cpu 2000"},
    {"v3000", "--cpu 3000", "--cpu 3000"},
    {"v3000_nodebug", "--cpu 3000 --nodebug", "--cpu 3000"},
    {"v2000_nodebug", "--cpu 2000 --nodebug", "--cpu 2000"},
    {"z180", "--cpu z180", "--cpu z180"},
    {"z180_nodebug", "--cpu z180 --nodebug", "--cpu z180"},
};

class CcRun : public Folder,
              public ::testing::WithParamInterface<std::tuple<std::string, Variant>> {};

TEST_P(CcRun, PrintsItsGoldenText)
{
    const auto &[name, variant] = GetParam();
    const fs::path image = dir / (name + ".bin");
    const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " --list -o '" +
                                                   image.string() + "' '" +
                                                   (kData / (name + ".c")).string() + "'");
    if (cc.status != 0) {
        const std::size_t missing = cc.err.find(" not part of this build.");  // "is" or "are"
        if (missing != std::string::npos) {
            const std::size_t start = cc.err.rfind('\n', missing);
            const std::size_t from = start == std::string::npos ? 0 : start + 1;
            GTEST_SKIP() << cc.err.substr(from, cc.err.find('\n', missing) - from);
        }
    }
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(cc.err.find("Undefined (but used) global label"), std::string::npos) << cc.err;
    EXPECT_EQ(cc.err.find(" undefined"), std::string::npos) << cc.err;

    const std::string bin = read_file(image);
    ASSERT_FALSE(bin.empty());
    const fs::path from_hex = dir / "from_hex.bin";
    const std::string objcopy = "objcopy -I ihex -O binary '" +
                                fs::path(image).replace_extension(".hex").string() + "' '" +
                                from_hex.string() + "'";
    ASSERT_EQ(std::system(objcopy.c_str()), 0) << objcopy;
    EXPECT_TRUE(read_file(from_hex) == bin) << "the hex file holds other bytes than the bin file";

    const std::string map = read_file(fs::path(image).replace_extension(".map"));
    EXPECT_NE(map.find("premain"), std::string::npos) << "the call graph starts at premain";
    const bool uses_float = read_file(kData / (name + ".c")).find("float") != std::string::npos;
    if (!uses_float) {
        EXPECT_EQ(map.find("F_"), std::string::npos) << "a float routine in the map";
    }
    EXPECT_TRUE(fs::exists(fs::path(image).replace_extension(".lst")));

    const ToolRun program =
        run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun + " '" + image.string() + "'");
    const std::string golden = read_file(kData / (name + ".out"));
    EXPECT_EQ(program.out, golden) << first_difference(program.out, golden);
    EXPECT_EQ(program.status, 0) << program.err;
}
INSTANTIATE_TEST_SUITE_P(All, CcRun,
                         ::testing::Combine(::testing::ValuesIn(case_names()),
                                            ::testing::ValuesIn(kVariants)),
                         [](const auto &i) {
                             return std::get<0>(i.param) + "_" + std::get<1>(i.param).name;
                         });

// Every program again on the Vireon 3000 with separate instruction and data spaces: its
// constants, switch and costatement tables read from the data space, its code from the other.
// Left out: asmdata, whose data a plain "#asm" block puts among the code; with the spaces
// apart it lies in the code space, where a C read (a data access) does not reach it, as on the
// processor.
const Variant kSeparateSpaces[] = {
    {"v3000_separate", "--cpu 3000 --separate-id", "--cpu 3000"},
};
std::vector<std::string> separate_spaces_case_names()
{
    std::vector<std::string> names = case_names();
    std::erase(names, std::string("asmdata"));
    return names;
}
INSTANTIATE_TEST_SUITE_P(SeparateSpaces, CcRun,
                         ::testing::Combine(::testing::ValuesIn(separate_spaces_case_names()),
                                            ::testing::ValuesIn(kSeparateSpaces)),
                         [](const auto &i) {
                             return std::get<0>(i.param) + "_" + std::get<1>(i.param).name;
                         });

}  // namespace
