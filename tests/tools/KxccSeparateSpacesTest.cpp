// kxcc --separate-id: on the Vireon 3000 the root constants move into a data space of their
// own (the map's segment 10, flash from 0x10100) while the code keeps the root segment whole;
// the program runs right on kxrun's Vireon 3000, whose BIOS turns the spaces apart. A Vireon
// 2000 or a Z180 has no such spaces: one warning, and the program is compiled and runs as
// without the option.
#include "KxccSupport.h"

#include <regex>

namespace {

using namespace kxcc_test;

// Constants of every kind a program reads as data: a table, strings, a table of function
// pointers, the case tables of switches in root and in xmem code; the macro says the layout.
const char *const kProgram = R"(const int table[] = {3, 1, 4, 1, 5, 9, 2, 6};
const char *const words[] = {"zero", "one", "two"};
int root_switch(int k)
{
    switch (k) {
    case 0: return 10;
    case 1: return 11;
    case 2: return 12;
    case 5: return 15;
    default: return 99;
    }
}
xmem int far_switch(int k)
{
    switch (k) {
    case 0: return 20;
    case 3: return 23;
    case 7: return 27;
    default: return 98;
    }
}
int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }
int (*const ops[])(int) = {twice, thrice};
int main()
{
    int i, s;
    s = 0;
    for (i = 0; i < 8; i++)
        s += table[i] * root_switch(i) + far_switch(i);
    for (i = 0; i < 2; i++)
        s += ops[i](i + 4);
    printf("%d %s %s %d\n", s, words[1], "literal", __SEPARATE_INST_DATA__);
    return 0;
}
)";

// What the host computes for the program, and the macro's value.
std::string expected(int macro)
{
    const int table[] = {3, 1, 4, 1, 5, 9, 2, 6};
    const auto root_switch = [](int k) {
        switch (k) {
        case 0: return 10;
        case 1: return 11;
        case 2: return 12;
        case 5: return 15;
        default: return 99;
        }
    };
    const auto far_switch = [](int k) { return k == 0 ? 20 : k == 3 ? 23 : k == 7 ? 27 : 98; };
    int s = 0;
    for (int i = 0; i < 8; ++i)
        s += table[i] * root_switch(i) + far_switch(i);
    s += 2 * 4 + 3 * 5;
    return std::to_string(s) + " one literal " + std::to_string(macro) + "\n";
}

const char *const kNeedsVireon3000 =
    "Separate instruction and data spaces need a Vireon 3000 processor: compiled without them.";

struct SpacesCase {
    const char *name;
    const char *kxcc;
    const char *kxrun;
    bool apart;  // the compile lays the spaces out apart
};

const SpacesCase kCases[] = {
    {"Vireon3000", "--cpu 3000 --separate-id", "--cpu 3000", true},
    {"Vireon3000NoDebug", "--cpu 3000 --nodebug --separate-id", "--cpu 3000", true},
    {"Vireon3000Without", "--cpu 3000", "--cpu 3000", false},
    {"Vireon2000", "--cpu 2000 --separate-id", "--cpu 2000", false},
    {"Z180", "--cpu z180 --separate-id", "--cpu z180", false},
};

class SeparateSpaces : public Folder, public ::testing::WithParamInterface<SpacesCase> {};

TEST_P(SeparateSpaces, ConstantsLieApartOnlyWhereTheProcessorHasTheSpaces)
{
    const SpacesCase &c = GetParam();
    const fs::path source = dir / "prog.c", image = dir / "prog.bin";
    write_file(source, kProgram);
    const ToolRun cc = run(dir, tool("kxcc"), std::string(c.kxcc) + " -o '" + image.string() +
                                                  "' '" + source.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const bool asked = std::string(c.kxcc).find("--separate-id") != std::string::npos;
    const size_t warned = cc.err.find(kNeedsVireon3000);
    if (asked && !c.apart) {
        ASSERT_NE(warned, std::string::npos) << cc.err;
        EXPECT_EQ(cc.err.find(kNeedsVireon3000, warned + 1), std::string::npos) << "said once";
    } else {
        EXPECT_EQ(warned, std::string::npos) << cc.err;
    }

    const std::string map = read_file(dir / "prog.map");
    std::smatch table;
    ASSERT_TRUE(std::regex_search(
        map, table, std::regex(" (?:([0-9a-f]{2}):)?([0-9a-f]{4}) +16 +table ")))
        << map;
    const bool in_own_segment = table[1].matched && table[1].str() == "10";
    EXPECT_EQ(in_own_segment, c.apart) << table[0].str();
    EXPECT_EQ(map.find("Root Constants") != std::string::npos, c.apart);
    if (c.apart) {
        // The table's bytes stand where a data access reaches them, not among the code.
        const std::string bin = read_file(image);
        const size_t at = 0x10000 + std::stoul(table[2].str(), nullptr, 16);
        ASSERT_GT(bin.size(), at + 16);
        const unsigned char want[] = {3, 0, 1, 0, 4, 0, 1, 0, 5, 0, 9, 0, 2, 0, 6, 0};
        EXPECT_EQ(bin.substr(at, 16), std::string(reinterpret_cast<const char *>(want), 16));
    }

    const ToolRun program = run(dir, tool("kxrun"), std::string("--console ") + c.kxrun + " '" +
                                                        image.string() + "'");
    EXPECT_EQ(program.status, 0) << program.err;
    EXPECT_EQ(program.out, expected(c.apart ? 1 : 0)) << program.err;
}

INSTANTIATE_TEST_SUITE_P(Kxcc, SeparateSpaces, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The image of a program whose spaces are apart does not run on a board that cannot keep
// them apart: on kxrun's Vireon 2000 the constants read as code, and the program's own check
// of a constant it knows fails. This is the fault the warning of the other processors avoids.
class SeparateSpacesImage : public Folder {};

TEST_F(SeparateSpacesImage, RunsOnlyWhereTheSpacesAreApart)
{
    const fs::path source = dir / "prog.c", image = dir / "prog.bin";
    write_file(source, "const int magic[] = {0x1234, 0x5678};\n"
                       "int main() { return magic[1] == 0x5678 ? 0 : 3; }\n");
    const ToolRun cc = run(dir, tool("kxcc"), "--cpu 3000 --separate-id -o '" + image.string() +
                                                  "' '" + source.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(run(dir, tool("kxrun"), "--console --cpu 3000 '" + image.string() + "'").status, 0);
    EXPECT_NE(run(dir, tool("kxrun"), "--console --cpu 2000 '" + image.string() + "'").status, 0);
}

// The run-time pointer checks read their write-permission table at its physical address: with
// the spaces apart a store into the data stands, one into the root segment ends the run with
// run-time error 228, as without them.
TEST_F(SeparateSpacesImage, PointerChecksHoldWithTheSpacesApart)
{
    const fs::path source = dir / "prog.c", image = dir / "prog.bin";
    write_file(source, "int g[4];\n"
                       "int main() { int *p; p = g; p[1] = 5; printf(\"%d\\n\", g[1]);\n"
                       "    p = (int *)0x0300; *p = 1; printf(\"not stopped\\n\"); return 0; }\n");
    for (const char *option : {"", " --separate-id"}) {
        SCOPED_TRACE(option);
        const ToolRun cc = run(dir, tool("kxcc"), std::string("--cpu 3000 --pointer-checks") +
                                                      option + " -o '" + image.string() + "' '" +
                                                      source.string() + "'");
        ASSERT_EQ(cc.status, 0) << cc.err;
        const ToolRun program =
            run(dir, tool("kxrun"), "--console --cpu 3000 '" + image.string() + "'");
        EXPECT_EQ(program.out, "5\n");
        EXPECT_EQ(program.status, 228) << program.err;
    }
}

}  // namespace
