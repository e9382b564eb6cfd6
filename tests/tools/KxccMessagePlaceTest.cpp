// Where kxcc's messages stand when the program's own text is the cause: a program that ends in
// the middle of a line or an item and origins that collide (and, in KxccProgramTest, one too
// large for its code space or longer than 65,535 lines) are reported in the user's file, at its
// line, and never at a line of a library the user did not write. The kept reproducers: a backslash at the end, a lone "cofunc", "}\" at the end.
#include "KxccSupport.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace kxcc_test;

// The lines of the standard error that are messages ("error ..." or "warning ...").
std::vector<std::string> messages(const std::string &err)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("error ", 0) == 0 || line.rfind("warning ", 0) == 0)
            lines.push_back(line);
    return lines;
}

const char *kMain = "int main()\n{\n    return 3;\n}\n";

struct EndCase {
    const char *name;
    const char *tail;     // after kMain (lines 1-4), from line 5
    // The first error (a warning at an earlier column of its line is listed before it), or
    // nullptr: the program compiles and ends with 3.
    const char *message;
    bool only_one = true; // no other message follows it
};

const EndCase kEnds[] = {
    {"backslash_after_a_declaration", "int x\\", "error prog.c:5:7: Bad declaration"},
    {"backslash_after_a_closing_brace", "}\\", "error prog.c:5:1: Unmatched '}'."},
    {"lone_cofunc", "cofunc", "error prog.c:5:7: Need function definition or declaration."},
    {"lone_cofunc_and_a_line_end", "cofunc\n", "error prog.c:5:7: Need function definition or declaration."},
    {"unclosed_parameter_list", "int f(int a,", "error prog.c:5:13: Missing character ')'."},
    {"unclosed_string_continued", "char *s = \"abc\\", "error prog.c:5:", false},
    {"backslash_after_a_whole_declaration", "int x;\\", nullptr},
    {"backslash_ending_a_comment", "// the end \\", nullptr},
    {"import_on_a_continued_last_line", "#ximport \"data.txt\" DATA \\", nullptr},
};

class KxccProgramEnd : public Folder, public ::testing::WithParamInterface<EndCase> {};

TEST_P(KxccProgramEnd, IsReportedOnceInTheUsersFile)
{
    const EndCase &c = GetParam();
    write_file(dir / "prog.c", std::string(kMain) + c.tail);
    write_file(dir / "data.txt", "imported\n");
    const ToolRun cc = run(dir, tool("kxcc"), "'" + (dir / "prog.c").string() + "'");
    const std::vector<std::string> said = messages(cc.err);
    if (!c.message) {
        ASSERT_EQ(cc.status, 0) << cc.err;
        EXPECT_TRUE(said.empty()) << cc.err;
        EXPECT_EQ(run(dir, tool("kxrun"), "--console '" + (dir / "prog.bin").string() + "'").status, 3);
        return;
    }
    EXPECT_EQ(cc.status, 1);
    ASSERT_FALSE(said.empty()) << cc.err;
    if (c.only_one) {
        EXPECT_EQ(said.size(), 1u) << cc.err;
    }
    const auto first_error = std::find_if(said.begin(), said.end(), [](const std::string &line) {
        return line.rfind("error ", 0) == 0;
    });
    ASSERT_NE(first_error, said.end()) << cc.err;
    EXPECT_EQ(first_error->rfind(c.message, 0), 0u) << *first_error;
    for (const std::string &line : said)
        EXPECT_NE(line.find(" prog.c:5:"), std::string::npos) << line;
    EXPECT_FALSE(fs::exists(dir / "prog.bin"));
}
INSTANTIATE_TEST_SUITE_P(All, KxccProgramEnd, ::testing::ValuesIn(kEnds),
                         [](const auto &i) { return std::string(i.param.name); });

// A "#pragma nowarn" region lasts to its own end, or to the end of the file that opened it: the
// library lines compiled before the program's first item or between two of its items do not
// close it. Its warnings are silenced, the next outside it are not; a region left open and an
// end without a start are each said once. Every processor.
struct NowarnCase {
    const char *name;
    const char *program;
    std::vector<std::string> said;  // the messages, each its start ("warning prog.c:5:")
};
void PrintTo(const NowarnCase &c, std::ostream *os) { *os << c.name; }

const NowarnCase kNowarn[] = {
    {"AtTheTop", "#pragma nowarn start\nint a = 1;\n#pragma nowarn end\nmain() { return a; }\n",
     {}},
    {"AroundFunctions",
     "#pragma nowarn start\nint a = 1;\nint f(void) { return a; }\nint b = 2;\n"
     "int main() { return f() + b; }\n#pragma nowarn end\n",
     {}},
    {"WarningAfterTheEnd",
     "#pragma nowarn start\nint a = 1;\n#pragma nowarn end\nint b = 2;\nmain() { return a + b; }\n",
     {"warning prog.c:4:"}},
    {"OneLineAtTheTop", "#pragma nowarn\nint a = 1;\nint b = 2;\nmain() { return a + b; }\n",
     {"warning prog.c:3:"}},
    {"LeftOpen", "#pragma nowarn start\nint a = 1;\nmain() { return a; }\n",
     {"error prog.c:1:"}},
    {"LeftOpenAfterAFunction", "int f(void) { return 1; }\n#pragma nowarn start\nint a = 1;\n"
     "main() { return a + f(); }\n",
     {"error prog.c:2:"}},
    {"EndWithoutStart", "#pragma nowarn end\nint main() { return 0; }\n", {"error prog.c:1:"}},
};

class KxccNowarnRegion : public Folder,
                         public ::testing::WithParamInterface<std::tuple<NowarnCase, const char *>> {
};

TEST_P(KxccNowarnRegion, LastsToItsEndOrTheEndOfItsFile)
{
    const NowarnCase &c = std::get<0>(GetParam());
    write_file(dir / "prog.c", c.program);
    const ToolRun cc = run(dir, tool("kxcc"), std::string("--cpu ") + std::get<1>(GetParam()) +
                                                  " '" + (dir / "prog.c").string() + "'");
    const std::vector<std::string> said = messages(cc.err);
    ASSERT_EQ(said.size(), c.said.size()) << cc.err;
    for (std::size_t i = 0; i < said.size(); ++i)
        EXPECT_EQ(said[i].rfind(c.said[i], 0), 0u) << said[i];
    const bool error = !said.empty() && said[0].rfind("error ", 0) == 0;
    EXPECT_EQ(cc.status, error ? 1 : 0) << cc.err;
    EXPECT_EQ(fs::exists(dir / "prog.bin"), !error);
}
INSTANTIATE_TEST_SUITE_P(All, KxccNowarnRegion,
                         ::testing::Combine(::testing::ValuesIn(kNowarn),
                                            ::testing::Values("2000", "3000", "z180")),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    (std::string(std::get<1>(i.param)) == "z180"
                                         ? "Z180"
                                         : "Vireon" + std::string(std::get<1>(i.param)));
                         });

class KxccLayoutMessages : public Folder {};

// Two origins of the program that overlap the root code origin and each other: each collision
// is reported at the directive of the origin that runs into the other.
TEST_F(KxccLayoutMessages, OriginCollisionsStandAtTheirDirectives)
{
    write_file(dir / "prog.c", std::string(kMain) + "#rcodorg first 0x0 0x5000 0x100\n"
                                                    "#rcodorg second 0x0 0x5080 0x100\n");
    const ToolRun cc = run(dir, tool("kxcc"), "'" + (dir / "prog.c").string() + "'");
    int seen = 0;
    for (const std::string &line : messages(cc.err)) {
        if (line.find("collides") == std::string::npos)
            continue;
        ++seen;
        const bool first = line.find("origin first") != std::string::npos;
        EXPECT_EQ(line.rfind(first ? "warning prog.c:5:" : "warning prog.c:6:", 0), 0u) << line;
    }
    EXPECT_GE(seen, 2) << cc.err;
}

}  // namespace

