// Headers of functions and cofunctions with a bracket of the wrong kind: each is one message at
// its line, the program after it compiles quietly, a second mistake later in the file still
// gets its own message, and no image is written. The forms beside them (prototypes, pointers to
// functions and arrays of them, indexed cofunctions, dimensions, functions that return
// pointers, old-style headers) compile without a word and run on every variant.
#include "KxccSupport.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

// One parameter of the bracket test: `name` becomes the test's name, `header` is put in front of a
// fixed `main`, `line` counts from the header's first line, and `message` need only appear inside
// the first message.
struct HeaderCase {
    const char *name;
    const char *header;  // lines before main, the mistake in them
    int line;            // the mistake's line
    const char *message;
};

const HeaderCase kHeaderCases[] = {
    {"list_opened_by_square", "int f[int a) { return a; }\n", 1, "Missing character '('."},
    {"cofunction_list_opened_by_square", "cofunc int f[int a) { return a; }\n", 1,
     "Missing character '('."},
    {"list_opened_by_brace", "int f{int a) { return a; }\n", 1, "Missing character '('."},
    {"cofunction_list_opened_by_brace", "cofunc int f{int a) { return a; }\n", 1,
     "Missing character '('."},
    {"list_opened_by_parenthesis", "int f)int a) { return a; }\n", 1, "Missing character '('."},
    {"list_opened_by_square_closer", "int f]int a) { return a; }\n", 1,
     "Missing character '('."},
    {"empty_list_opened_by_square", "int f[) { return 1; }\n", 1, "Missing character '('."},
    {"list_closed_by_brace", "int f(int a} { return a; }\n", 1, "Missing character ')'."},
    {"cofunction_list_closed_by_brace", "cofunc int f(int a} { return a; }\n", 1,
     "Missing character ')'."},
    {"list_closed_by_square", "int f(int a] { return a; }\n", 1, "Missing character ')'."},
    {"old_style_list_closed_by_brace", "int f(a}\nint a;\n{\n    return a;\n}\n", 1,
     "Missing character ')'."},
    {"empty_list_body_opened_by_square_on_its_line", "int f()\n[\n    return 1;\n}\n", 2,
     "Missing character '{'."},
    {"empty_list_closed_by_brace", "int f(} { return 1; }\n", 1, "Missing character ')'."},
    {"body_opened_by_square", "int f(int a) [ return a; }\n", 1, "Missing character '{'."},
    {"body_opened_by_square_on_its_line", "int f(int a)\n[\n    return a;\n}\n", 2,
     "Missing character '{'."},
    {"cofunction_body_opened_by_square_on_its_line",
     "cofunc int f(int a)\n  [\n    return a;\n}\n", 2, "Missing character '{'."},
    {"prototype_list_opened_by_brace", "int f{int a);\nint f(int a) { return a; }\n", 1,
     "Missing character '('."},
};

// The messages of kxcc's output: the lines that begin with "error " or "warning ".
std::vector<std::string> messages_of(const ToolRun &r)
{
    std::vector<std::string> found;
    // Both streams are read, with the output's lines first, so a message is counted whichever
    // stream carries it.
    std::istringstream in(r.out + r.err);
    // rfind with position 0 only tests the prefix, so "error " in the middle of a line does not
    // count.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("error ", 0) == 0 || line.rfind("warning ", 0) == 0)
            found.push_back(line);
    return found;
}

class KxccHeaderBrackets : public Folder, public ::testing::WithParamInterface<HeaderCase> {};

// The file starts with the header and then `main`, and the second, independent mistake in `main`
// shows whether the compiler recovered from the first.
TEST_P(KxccHeaderBrackets, OneMessageAtItsLineAndTheNextMistakeItsOwn)
{
    const HeaderCase &c = GetParam();
    std::string header = c.header;
    int lines = 0;
    for (char ch : header)
        lines += ch == '\n';
    // A second mistake, an undeclared name, on main's third line.
    const std::string source = header +
                               "int main()\n"
                               "{\n"
                               "    undeclared = 1;\n"
                               "    printf(\"%d\\n\", 1);\n"
                               "    return 0;\n"
                               "}\n";
    const int second = lines + 3;
    const fs::path file = dir / "t.c", image = dir / "t.bin";
    write_file(file, source);
    const ToolRun cc =
        run(dir, tool("kxcc"), "-o '" + image.string() + "' '" + file.string() + "'");
    const std::vector<std::string> said = messages_of(cc);
    // Every message is gathered once, so each failed expectation below shows all that kxcc said.
    std::string listing;
    for (const std::string &m : said)
        listing += "\n  " + m;
    EXPECT_EQ(cc.status, 1) << listing;
    // This is an ASSERT because the two indexings below need at least two messages. A count other
    // than two also means a cascade or a lost second message.
    ASSERT_EQ(said.size(), 2u) << listing;
    EXPECT_NE(said[0].find(":" + std::to_string(c.line) + ":"), std::string::npos) << listing;
    EXPECT_NE(said[0].find(c.message), std::string::npos) << listing;
    EXPECT_NE(said[1].find(":" + std::to_string(second) + ":"), std::string::npos) << listing;
    EXPECT_NE(said[1].find("undeclared is out of scope"), std::string::npos) << listing;
    // The -o path is named explicitly, so its absence shows that the refused compile wrote no
    // image there.
    EXPECT_FALSE(fs::exists(image)) << "an image of a refused compile";
}

INSTANTIATE_TEST_SUITE_P(All, KxccHeaderBrackets, ::testing::ValuesIn(kHeaderCases),
                         [](const auto &i) { return std::string(i.param.name); });

// Traced, the expected output is: fp(3)=6, table[0](4)=8, add(1,2)=3, grid[1][2]=9 set through
// cell(2), name(1)="yes", old(9,2)=7, empty()=6, none()=5, x=cf[1](4)=5 and y=plain(2)=6. The for
// loop repeats the costate until x is nonzero.
constexpr const char *kHeaderNeighbours =
    "int twice(int v);\n"
    "int add(int a, int b);\n"
    "int (*fp)(int);\n"
    "int (*table[2])(int);\n"
    "int grid[2][3];\n"
    "char *name(int k);\n"
    "int *cell(int k) { return &grid[1][k]; }\n"
    "char *name(int k) { return k ? \"yes\" : \"no\"; }\n"
    "int twice(int v) { return v * 2; }\n"
    "int add(int a, int b) { return a + b; }\n"
    "int old(a, b)\n"
    "int a, b;\n"
    "{\n"
    "    return a - b;\n"
    "}\n"
    "int none() { return 5; }\n"
    "int empty(void)\n"
    "{\n"
    "    return 6;\n"
    "}\n"
    "cofunc int cf[3](int a)\n"
    "{\n"
    "    return a + 1;\n"
    "}\n"
    "cofunc int plain(int a) { return a * 3; }\n"
    "int main()\n"
    "{\n"
    "    int x, y;\n"
    "    fp = twice;\n"
    "    table[0] = twice;\n"
    "    *cell(2) = 9;\n"
    "    x = 0;\n"
    "    y = 0;\n"
    "    for (;;) {\n"
    "        costate {\n"
    "            waitfordone { x = cf[1](4); y = plain(2); }\n"
    "        }\n"
    "        if (x)\n"
    "            break;\n"
    "    }\n"
    "    printf(\"%d %d %d %d %s %d %d %d %d %d\\n\", fp(3), table[0](4), add(1, 2),\n"
    "           grid[1][2], name(1), old(9, 2), empty(), none(), x, y);\n"
    "    return 0;\n"
    "}\n";

class KxccHeaderNeighbours : public Folder,
                             public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(KxccHeaderNeighbours, CompileCleanAndRun)
{
    // The program must build and print that exact line under each variant of kProcessorVariants.
    expect_program_prints(dir, GetParam(), "headers", kHeaderNeighbours,
                          "6 8 3 9 yes 7 6 5 5 6\n");
}

INSTANTIATE_TEST_SUITE_P(All, KxccHeaderNeighbours, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
