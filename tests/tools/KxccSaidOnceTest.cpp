// Mistakes that once drew a message for every place they touched say one message now, and the
// forms beside them keep what they said: macros of one line past the last slot (said once for
// the line, the rest of the line read as written), parameters named by keywords (in a definition
// the body's refusal, in a declaration the keyword warning for each), old-style parameters
// declared without types (however the declarations are laid out) and an initialised pointer (the
// advice where its const goes, in a function's static too). A compile that writes an image runs.
#include "KxccSupport.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace kxcc_test;

// 130 object-like macros used on one line, each once; the next line uses two of them again.
std::string macros_on_one_line()
{
    std::string source, sum;
    for (int i = 1; i <= 130; ++i) {
        source += "#define M" + std::to_string(i) + " " + std::to_string(i % 7) + "\n";
        sum += (i > 1 ? " + M" : "M") + std::to_string(i);
    }
    return source + "int main()\n{\n    int r;\n    r = " + sum +
           ";\n    r = r + M1 + M130;\n    return r;\n}\n";
}

struct SaidOnceCase {
    const char *name;
    std::string source;
    std::vector<std::string> says;  // "error LINE: summary" or "warning LINE: summary"
    int exit_status;                // of the run, when the compile writes an image; else -1
};
void PrintTo(const SaidOnceCase &c, std::ostream *os) { *os << c.name; }

const char *const kKeyword = " is a keyword and should not be used as an identifier.";
const char *const kConstPointer =
    "Use \"* const\" for constant pointers. For example, a constant pointer to type int is "
    "\"int * const\", not \"const int *\".";
const char *const kNoDeclarations =
    "Old style function declaration missing parameter declaration list.";

const SaidOnceCase kCases[] = {
    {"macros_past_the_last_slot_of_a_line", macros_on_one_line(),
     {"error 134: Too many nested macros."}, -1},
    {"keyword_parameter_of_a_prototype",
     "int twice(int while);\nint twice(int n)\n{\n    return 2 * n;\n}\n"
     "int main()\n{\n    return twice(2);\n}\n",
     {std::string("warning 1: while") + kKeyword}, 4},
    {"keyword_parameters_of_a_prototype_each_warned",
     "int pick(int if,\n         int case);\nint pick(int a, int b)\n{\n    return a + b;\n}\n"
     "int main()\n{\n    return pick(1, 2);\n}\n",
     {std::string("warning 1: if") + kKeyword, std::string("warning 2: case") + kKeyword}, 3},
    {"keyword_parameters_of_a_definition",
     "int pick(int x,\n         int if, int case)\n{\n    return x;\n}\n"
     "int main()\n{\n    return pick(1, 2, 3);\n}\n",
     {"error 2: Invalid argument name."}, -1},
    {"old_style_names_declared_on_lines_of_their_own",
     "int add(a, b)\na;\nb;\n{\n    return a + b;\n}\nint main()\n{\n    return add(1, 2);\n}\n",
     {std::string("error 2: ") + kNoDeclarations}, -1},
    {"old_style_names_declared_in_one_list",
     "int add(a, b)\na, b;\n{\n    return a + b;\n}\nint main()\n{\n    return add(1, 2);\n}\n",
     {std::string("error 2: ") + kNoDeclarations}, -1},
    {"initialised_static_pointer_in_a_function",
     "int main()\n{\n    static char *p = \"ab\";\n    return p[1];\n}\n",
     {std::string("warning 3: ") + kConstPointer}, 'b'},
};

// "error LINE: summary" for each message of kxcc's standard error, in the order said.
std::vector<std::string> said(const std::string &err)
{
    std::vector<std::string> out;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        const bool error = line.rfind("error ", 0) == 0;
        if (!error && line.rfind("warning ", 0) != 0)
            continue;
        // "error prog.c:L:C: summary"
        const std::size_t file_end = line.find(".c:");
        if (file_end == std::string::npos)
            continue;
        const std::size_t line_end = line.find(':', file_end + 3);
        const std::size_t column_end = line.find(": ", line_end + 1);
        if (line_end == std::string::npos || column_end == std::string::npos)
            continue;
        out.push_back(std::string(error ? "error " : "warning ") +
                      line.substr(file_end + 3, line_end - file_end - 3) + ": " +
                      line.substr(column_end + 2));
    }
    return out;
}

class KxccSaidOnce : public Folder,
                     public ::testing::WithParamInterface<std::tuple<SaidOnceCase, const char *>> {
};

TEST_P(KxccSaidOnce, TheMistakeSaysItsOneMessageAtItsLine)
{
    const auto &[c, cpu] = GetParam();
    write_file(dir / "prog.c", c.source);
    const fs::path image = dir / "prog.bin";
    const ToolRun cc = run(dir, tool("kxcc"), std::string("--cpu ") + cpu + " -o '" +
                                                  image.string() + "' '" +
                                                  (dir / "prog.c").string() + "'");
    std::vector<std::string> got = said(cc.err);
    // The order kxcc prints messages of one line in is not what is checked.
    std::sort(got.begin(), got.end());
    std::vector<std::string> expected = c.says;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << cc.err;
    ASSERT_EQ(fs::exists(image), c.exit_status >= 0) << cc.err;
    if (c.exit_status < 0)
        return;
    const ToolRun program =
        run(dir, tool("kxrun"), std::string("--console --cpu ") + cpu + " '" + image.string() + "'");
    EXPECT_EQ(program.status, c.exit_status) << program.err;
}
INSTANTIATE_TEST_SUITE_P(All, KxccSaidOnce,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values("2000", "3000", "z180")),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param);
                         });

}  // namespace
