// The declarations a C line of an "#asm" block may hold are read the same outside every function
// (the block's label called as a function) as inside one: typedefs of every kind of type, a
// typedef that hides a global one, a structure tag, statics of those types, and a typedef's name
// in sizeof, in a cast and behind "static". Each row is one C line writing one element of `v`;
// the program calls the lines twice (the statics keep their values) and prints the elements, on
// every run variant, in both places.
#include "KxccSupport.h"

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

struct Row {
    const char *name;
    const char *line;  // the C line's text after "c"
    int value;         // v[index of the row] after two calls
};

const Row kRows[] = {
    {"typedef_then_a_static_of_it", "{ typedef int TT; static TT s; s += 3; v[0] += s; }", 9},
    {"typedef_in_sizeof", "{ typedef long TL; v[1] = sizeof(TL) * 10 + sizeof(TL *); }", 42},
    {"typedef_in_a_cast", "{ typedef char TC; v[2] = (TC)300 + (TC)1; }", 45},
    {"typedef_of_a_tag_and_of_a_pointer_to_it",
     "{ typedef struct Q QQ; typedef QQ *QP; static QQ q; static QP p; p = &q; p->a += 4; "
     "v[3] = sizeof(QQ) * 100 + p->a; }",
     408},
    {"typedef_of_an_untagged_structure",
     "{ typedef struct { char c; long l; } UQ; static UQ u; u.l += 70000; "
     "v[4] = sizeof(UQ) * 10 + (int)(u.l / 1000); }",
     190},
    {"typedef_of_an_enumeration",
     "{ typedef enum { E0, E1, E2 } EE; static EE e; e = E2; v[5] = e * 10 + sizeof(EE); }", 22},
    {"typedef_of_an_array", "{ typedef char TA[5]; static TA a; a[1] = 'b'; v[6] = a[1] + sizeof(TA); }",
     103},
    {"typedef_hiding_a_global_one",
     "{ typedef char G; static G x; v[7] = sizeof(x) + sizeof(G) * 10; }", 11},
    {"two_typedef_declarators",
     "{ typedef unsigned char U8, *PU8; static U8 u; static PU8 pu; pu = &u; u = 250; *pu += 10; "
     "v[8] = *pu; }",
     4},
    {"structure_tag", "{ struct L { int a; char b; }; static struct L l; l.a += 5; "
                      "v[9] = sizeof(struct L) * 100 + l.a; }",
     310},
    {"typedef_in_a_for_statement",
     "{ typedef int TT; static int i; for (i = 0; i < 3; i++) { v[10] += (TT)i + sizeof(TT); } }",
     18},
};
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

// The global typedef the block's own one hides: a long again after the line (v[last]).
std::string program(bool top_level)
{
    std::ostringstream s;
    s << "typedef long G;\nstruct Q { int a; int b; };\nint v[" << kRowCount + 1 << "];\n";
    s << (top_level ? "void sets(void);\n#asm\nsets::\n" : "void sets(void)\n{\n#asm\n");
    for (const Row &row : kRows)
        s << "    c " << row.line << "\n";
    s << (top_level ? "    ret\n#endasm\n" : "#endasm\n}\n");
    s << "int main()\n{\n    int i;\n    sets();\n    sets();\n    v[" << kRowCount
      << "] = sizeof(G);\n    for (i = 0; i < " << kRowCount + 1
      << "; i++)\n        printf(\"%d\\n\", v[i]);\n    return 0;\n}\n";
    return s.str();
}

struct Case {
    std::string name;
    bool top_level;
    ProcessorVariant variant;
};
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const ProcessorVariant &v : kRunVariants) {
        all.push_back({std::string("top_level_") + v.name, true, v});
        all.push_back({std::string("in_a_function_") + v.name, false, v});
    }
    return all;
}

class TopLevelCLineDeclarations : public Folder, public ::testing::WithParamInterface<Case> {};

TEST_P(TopLevelCLineDeclarations, CompileAndRunAsInAFunction)
{
    const ToolRun run = compile_and_run_program(dir, "lines", program(GetParam().top_level),
                                                GetParam().variant);
    std::istringstream out(run.out);
    std::vector<int> printed;
    for (int value = 0; out >> value;)
        printed.push_back(value);
    ASSERT_EQ(printed.size(), static_cast<size_t>(kRowCount + 1)) << run.out << run.err;
    for (int i = 0; i < kRowCount; ++i)
        EXPECT_EQ(printed[i], kRows[i].value) << kRows[i].name << ": " << kRows[i].line;
    EXPECT_EQ(printed[kRowCount], 4) << "the global typedef G after the line that hid it";
}

INSTANTIATE_TEST_SUITE_P(All, TopLevelCLineDeclarations, ::testing::ValuesIn(cases()),
                         [](const auto &i) { return i.param.name; });

}  // namespace
