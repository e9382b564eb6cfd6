// Unsized arrays given long brace lists, compiled through kxcc: a list of more values than an
// array may hold (32,767) is said once, at the first value past the limit, and the compile goes
// on past it to say a later mistake; a list that holds few enough values but does not fit the
// constant space is said as that, at the array. The largest list that fits compiles and runs.
#include "KxccSupport.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

constexpr int kMaxElements = 32767;
constexpr int kValuesPerLine = 20;

// One message as kxcc prints it, without its column and detail.
struct Message {
    std::string kind;
    int line = 0;
    std::string text;
};

std::vector<Message> messages_of(const std::string &err)
{
    static const std::regex form(R"((error|warning) [^:]*:([0-9]+):[0-9]+: (.*))");
    std::vector<Message> found;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, form))
            found.push_back({m[1], std::stoi(m[2]), m[3]});
    }
    return found;
}

std::string shown(const std::vector<Message> &list)
{
    std::string all;
    for (const Message &m : list)
        all += "  " + m.kind + " " + std::to_string(m.line) + ": " + m.text + "\n";
    return all;
}

// `count` values (the value of element i is i % 100), kValuesPerLine a line.
std::string value_lines(int count, const std::string &indent)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i % kValuesPerLine == 0)
            text += (i ? ",\n" : "") + indent;
        else
            text += ", ";
        text += std::to_string(i % 100);
    }
    return text + "\n";
}

// The line of value `index` (from 0) when the list's first value is on line `first`.
int line_of_value(int first, int index) { return first + index / kValuesPerLine; }

// Where the array stands: its declaration's head and what reads it. `in_main`: declared as a
// static local of main, `in_xmem`: of an xmem function; else global.
struct Shape {
    const char *name;
    const char *head;  // up to "= {"
    bool in_main, in_xmem;
    bool warns_in_flash;  // a global initialised without const is warned of at its line
};

const Shape kShapes[] = {
    {"global_const_char", "const char t[] = {", false, false, false},
    {"global_char", "char t[] = {", false, false, true},
    {"static_const_char", "static const char t[] = {", false, false, false},
    {"global_const_int", "const int t[] = {", false, false, false},
    {"static_local_of_main", "static const char t[] = {", true, false, false},
    {"static_local_of_an_xmem_function", "static const char t[] = {", false, true, false},
};

// The program: the array (global, or in main or an xmem function), then main, whose line
// `later_mistake` names a variable never declared when asked. Sets the line of the first value.
std::string program(const Shape &s, int count, bool later_mistake, int &first_value_line)
{
    std::string text;
    int line = 1;
    const auto add = [&](const std::string &lines) {
        text += lines;
        line += static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    };
    const std::string last = std::to_string(count - 1 < kMaxElements ? count - 1 : 0);
    const auto array = [&](const std::string &indent) {
        add(indent + s.head + "\n");
        first_value_line = line;
        add(value_lines(count, indent + "    "));
        add(indent + "};\n");
    };
    if (s.in_xmem) {
        add("xmem int last(void)\n{\n");
        array("    ");
        add("    return t[" + last + "];\n}\n");
    } else if (!s.in_main) {
        array("");
    }
    add("int main()\n{\n    int r;\n");
    if (s.in_main)
        array("    ");
    add("    r = 0;\n");
    add(later_mistake ? "    r = nowhere;\n" : "    r = r + 0;\n");
    if (s.in_xmem)
        add("    printf(\"%d\\n\", last());\n");
    else
        add("    printf(\"%u %d\\n\", (unsigned)sizeof(t), (int)t[" + last + "]);\n");
    add("    return r;\n}\n");
    return text;
}

struct ShapeOnProcessor {
    Shape shape;
    const char *kxcc;
};
void PrintTo(const ShapeOnProcessor &c, std::ostream *os) { *os << c.shape.name << " " << c.kxcc; }

const char *const kCompileVariants[] = {"--cpu 2000", "--cpu 3000", "--cpu 3000 --separate-id",
                                        "--cpu z180"};

std::vector<ShapeOnProcessor> shapes_on_processors()
{
    std::vector<ShapeOnProcessor> all;
    for (const Shape &s : kShapes)
        for (const char *v : kCompileVariants)
            all.push_back({s, v});
    return all;
}

class KxccUnsizedArrayPastItsLimit : public Folder,
                                     public ::testing::WithParamInterface<ShapeOnProcessor> {
protected:
    ToolRun compile(const std::string &source)
    {
        const fs::path file = dir / "list.c";
        write_file(file, source);
        return run(dir, tool("kxcc"), std::string(GetParam().kxcc) + " -o '" +
                                          (dir / "list.bin").string() + "' '" + file.string() +
                                          "'");
    }
};

// One value past the limit: one message at that value, the list read over to its end, and the
// later mistake of main said at its own line. An int array of that many values needs twice the
// constant space there is: the space runs out first, said once within the list, and nothing
// more, since running out of space ends the compile.
TEST_P(KxccUnsizedArrayPastItsLimit, SaysOneMessageAtTheValuePastTheLimit)
{
    const Shape &s = GetParam().shape;
    int first = 0;
    const std::string source = program(s, kMaxElements + 1, true, first);
    const ToolRun cc = compile(source);
    EXPECT_EQ(cc.status, 1) << cc.err;
    EXPECT_FALSE(fs::exists(dir / "list.bin"));
    std::vector<Message> got = messages_of(cc.err);
    if (s.warns_in_flash) {
        ASSERT_FALSE(got.empty()) << cc.err;
        EXPECT_EQ(got.front().kind, "warning") << shown(got);
        EXPECT_EQ(got.front().line, first - 1) << shown(got);
        got.erase(got.begin());
    }
    const int last_value_line = line_of_value(first, kMaxElements);
    if (std::string(s.head).find("int") != std::string::npos) {
        ASSERT_EQ(got.size(), 1u) << shown(got);
        EXPECT_EQ(got[0].text, std::string(GetParam().kxcc) == "--cpu z180"
                                   ? "Out of root code space, try moving code to XMEM."
                                   : "Out of constant data space.")
            << shown(got);
        EXPECT_GE(got[0].line, first);
        EXPECT_LE(got[0].line, last_value_line);
        return;
    }
    const int mistake_line = [&] {
        std::istringstream in(source);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            if (line.find("nowhere") != std::string::npos)
                return n;
        }
        return 0;
    }();
    ASSERT_EQ(got.size(), 2u) << shown(got);
    EXPECT_EQ(got[0].kind + " " + std::to_string(got[0].line) + ": " + got[0].text,
              "error " + std::to_string(last_value_line) +
                  ": Too many initializers for an unsized array; it cannot have more than "
                  "32767 elements.")
        << shown(got);
    EXPECT_EQ(got[1].kind + " " + std::to_string(got[1].line) + ": " + got[1].text,
              "error " + std::to_string(mistake_line) +
                  ": nowhere is out of scope/ not declared.")
        << shown(got);
}

INSTANTIATE_TEST_SUITE_P(Shapes, KxccUnsizedArrayPastItsLimit,
                         ::testing::ValuesIn(shapes_on_processors()), [](const auto &i) {
                             std::string name = std::string(i.param.shape.name) + "_" +
                                                i.param.kxcc;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// The edge of the constant space: the longest char list that fits compiles without a word and
// runs (its size and its last value printed); one value more is said once, as the space that
// runs out, at the array or at what is placed after it (main's text, the library's), never
// before it. A list of 32,767 values, as many as an array may hold, never fits beside the BIOS:
// that is said once within the array's own lines, not at a later line that happens to write the
// held bytes out.
class KxccUnsizedArrayEdge : public Folder,
                             public ::testing::WithParamInterface<ProcessorVariant> {
protected:
    ToolRun compile_count(int count, int &first)
    {
        const fs::path file = dir / "edge.c";
        write_file(file, program(kShapes[0], count, false, first));
        return run(dir, tool("kxcc"), std::string(GetParam().kxcc) + " -o '" +
                                          (dir / "edge.bin").string() + "' '" + file.string() +
                                          "'");
    }
};

TEST_P(KxccUnsizedArrayEdge, LargestThatFitsRunsAndOneMoreIsSaidAtTheArray)
{
    int first = 0;
    // The space holds a few thousand values at least and never 32,767 chars beside the BIOS.
    int fits = 1000, too_many = kMaxElements;
    ASSERT_EQ(compile_count(fits, first).status, 0);
    ASSERT_NE(compile_count(too_many, first).status, 0);
    while (too_many - fits > 1) {
        const int middle = fits + (too_many - fits) / 2;
        (compile_count(middle, first).status == 0 ? fits : too_many) = middle;
    }

    const std::string out_of_space = std::string(GetParam().kxcc).find("z180") != std::string::npos
                                         ? "Out of root code space, try moving code to XMEM."
                                         : "Out of constant data space.";
    const ToolRun past = compile_count(too_many, first);
    std::vector<Message> got = messages_of(past.err);
    ASSERT_EQ(got.size(), 1u) << shown(got) << past.err;
    EXPECT_EQ(got[0].text, out_of_space);
    EXPECT_GE(got[0].line, first) << "said before the array";

    const ToolRun all = compile_count(kMaxElements, first);
    got = messages_of(all.err);
    ASSERT_EQ(got.size(), 1u) << shown(got) << all.err;
    EXPECT_EQ(got[0].text, out_of_space);
    EXPECT_GE(got[0].line, first) << "said before the array";
    EXPECT_LE(got[0].line, line_of_value(first, kMaxElements - 1) + 1) << "said after the array";

    const ToolRun program_run =
        compile_and_run_program(dir, "fits", program(kShapes[0], fits, false, first), GetParam());
    EXPECT_EQ(program_run.out, std::to_string(fits) + " " + std::to_string((fits - 1) % 100) +
                                   "\n")
        << fits << " values";
}

INSTANTIATE_TEST_SUITE_P(Processors, KxccUnsizedArrayEdge,
                         ::testing::Values(kRunVariants[2], kRunVariants[4], kRunVariants[6]),
                         [](const auto &i) { return std::string(i.param.name); });

// Accepted neighbours of the refused list: sized arrays with fewer values than their dimension
// (zeros after them), a string for an unsized char array, an array of structures, a list whose
// last value is followed by a ",", in each place an initialised array may stand.
TEST_F(Folder, KxccUnsizedArrayNeighboursCompileAndRun)
{
    const std::string source =
        "struct pair { int a; char b; };\n"
        "const int sized[6] = {1, 2, 3};\n"
        "const char text[] = \"abc\";\n"
        "const struct pair pairs[] = {{1, 'x'}, {2, 'y'}, {3, 'z'},};\n"
        "const char braces[] = {'{', '}', ',', 9};\n"
        "xmem int in_xmem(void)\n"
        "{\n"
        "    static const int list[] = {\n"
        "        7, 8,\n"
        "        9,\n"
        "    };\n"
        "    return list[2] + (int)sizeof(list);\n"
        "}\n"
        "int main()\n"
        "{\n"
        "    static const char local[] = {4, 5, 6, 7};\n"
        "    printf(\"%d %d %d %d\\n\", (int)sizeof(sized), sized[2], sized[3], sized[5]);\n"
        "    printf(\"%d %s %d\\n\", (int)sizeof(text), text, (int)text[3]);\n"
        "    printf(\"%d %d %c\\n\", (int)sizeof(pairs), pairs[2].a, pairs[1].b);\n"
        "    printf(\"%d %c %c %d\\n\", (int)sizeof(braces), braces[0], braces[1], braces[3]);\n"
        "    printf(\"%d %d\\n\", (int)sizeof(local), local[3]);\n"
        "    printf(\"%d\\n\", in_xmem());\n"
        "    return 0;\n"
        "}\n";
    for (const ProcessorVariant &v : kRunVariants) {
        SCOPED_TRACE(v.name);
        expect_program_prints(dir, v, "neighbours", source,
                              "12 3 0 0\n4 abc 0\n9 3 y\n4 { } 9\n4 7\n15\n");
    }
}

}  // namespace
