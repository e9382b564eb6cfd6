// Global labels of "#asm" blocks wherever the block stands: at the top level, inside a root
// function, an xmem function and a cofunction. Each label is the program's symbol: C finds it
// as an object (read as data) and as a function (called directly and through a pointer),
// declared before the block, after it, inside main, or (a function) not at all; an xmem
// function's label is entered through its root entry stub. Each table row is one program,
// compiled and run on every processor variant with and without debug code.
#include "KxccSupport.h"

namespace {

using namespace kxcc_test;

enum class Position { top_level, root_function, xmem_function, cofunction };
enum class Declared { before, after, in_main, not_at_all };

struct LabelCase {
    const char *name;
    Position position;
    Declared declared;
};
void PrintTo(const LabelCase &c, std::ostream *os) { *os << c.name; }

const LabelCase kCases[] = {
    {"TopLevelDeclaredBefore", Position::top_level, Declared::before},
    {"TopLevelDeclaredAfter", Position::top_level, Declared::after},
    {"TopLevelDeclaredInMain", Position::top_level, Declared::in_main},
    {"TopLevelUndeclared", Position::top_level, Declared::not_at_all},
    {"RootFunctionDeclaredBefore", Position::root_function, Declared::before},
    {"RootFunctionDeclaredAfter", Position::root_function, Declared::after},
    {"RootFunctionDeclaredInMain", Position::root_function, Declared::in_main},
    {"RootFunctionUndeclared", Position::root_function, Declared::not_at_all},
    {"XmemFunctionDeclaredBefore", Position::xmem_function, Declared::before},
    {"XmemFunctionDeclaredAfter", Position::xmem_function, Declared::after},
    {"XmemFunctionDeclaredInMain", Position::xmem_function, Declared::in_main},
    {"XmemFunctionUndeclared", Position::xmem_function, Declared::not_at_all},
    {"CofunctionDeclaredBefore", Position::cofunction, Declared::before},
    {"CofunctionDeclaredAfter", Position::cofunction, Declared::after},
    {"CofunctionDeclaredInMain", Position::cofunction, Declared::in_main},
    {"CofunctionUndeclared", Position::cofunction, Declared::not_at_all},
};

// Data lies among the code only in root blocks: C reads xmem code through the window, where
// another page may stand. An object C has not declared is no use.
bool has_data(const LabelCase &c)
{
    return c.position != Position::xmem_function && c.declared != Declared::not_at_all;
}

// The block: its own flow passes over a data word (lab_data, 55) and a function (lab_fn,
// 77), which an xmem block leaves with "lret" (the Vireon) or "ret" into the bouncer (the
// Z180).
std::string block(const LabelCase &c)
{
    std::string b = "#asm\n        jr lab_over\n";
    if (has_data(c))
        b += "lab_data::\n        dw 55\n";
    b += "lab_fn::\n        ld hl,77\n";
    b += c.position == Position::xmem_function ? "        LRET\n" : "        ret\n";
    return b + "lab_over:\n#endasm\n";
}

std::string declarations(const LabelCase &c)
{
    return (has_data(c) ? "extern int lab_data;\n" : "") + std::string("int lab_fn();\n");
}

std::string program(const LabelCase &c)
{
    std::string p = "#if TARGETCPU == Z180\n#define LRET ret\n#else\n#define LRET lret\n#endif\n"
                    "int (*fp)();\n";
    if (c.declared == Declared::before)
        p += declarations(c);
    switch (c.position) {
    case Position::top_level: p += block(c); break;
    case Position::root_function: p += "root int holder(int a)\n{\n" + block(c) + "    return a + 1;\n}\n"; break;
    case Position::xmem_function: p += "xmem int holder(int a)\n{\n" + block(c) + "    return a + 1;\n}\n"; break;
    case Position::cofunction: p += "cofunc int holder(int a)\n{\n" + block(c) + "    return a + 1;\n}\n"; break;
    }
    if (c.declared == Declared::after)
        p += declarations(c);
    p += "int main()\n{\n    int r;\n";
    if (c.declared == Declared::in_main)
        p += "    " + declarations(c);
    if (c.position == Position::cofunction)
        p += "    costate { waitfordone { r = holder(4); } }\n";
    else if (c.position != Position::top_level)
        p += "    r = holder(4);\n";
    p += "    fp = lab_fn;\n";
    if (has_data(c))
        p += "    printf(\"%d \", lab_data);\n";
    p += "    printf(\"%d %d\\n\", lab_fn(), (*fp)());\n";
    if (c.position != Position::top_level)
        p += "    printf(\"%d\\n\", r);\n";
    return p + "    return 0;\n}\n";
}

std::string expected(const LabelCase &c)
{
    return std::string(has_data(c) ? "55 " : "") + "77 77\n" + (c.position != Position::top_level ? "5\n" : "");
}

class AsmFunctionLabels : public Folder,
                          public ::testing::WithParamInterface<std::tuple<LabelCase, ProcessorVariant>> {};

TEST_P(AsmFunctionLabels, AreTheProgramsSymbolsWhereverTheBlockStands)
{
    const auto &[c, variant] = GetParam();
    SCOPED_TRACE(program(c));
    expect_program_prints(dir, variant, "labels", program(c), expected(c));
}

INSTANTIATE_TEST_SUITE_P(All, AsmFunctionLabels,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kProcessorVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

// A name no block defines is refused with the message that says so: the program never compiles
// into one that reads address 0 or calls it.
struct MissingCase {
    const char *name;
    const char *source;
};
void PrintTo(const MissingCase &c, std::ostream *os) { *os << c.name; }

const MissingCase kMissing[] = {
    {"ObjectRead", "extern int nowhere;\nint main() { printf(\"%d\\n\", nowhere); return 0; }\n"},
    {"ObjectDeclaredInMain", "int main() { extern int nowhere; printf(\"%d\\n\", nowhere); return 0; }\n"},
    {"FunctionCalled", "int nowhere();\nint main() { printf(\"%d\\n\", nowhere()); return 0; }\n"},
    {"MisspeltLabelInFunction",
     "extern int lab_dta;\nroot int holder() {\n#asm\n        jr lab_over\nlab_data::\n        dw 55\n"
     "lab_over:\n#endasm\n    return 0;\n}\nint main() { holder(); printf(\"%d\\n\", lab_dta); return 0; }\n"},
};

class AsmFunctionLabelsMissing : public Folder, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AsmFunctionLabelsMissing, IsRefusedWithItsMessage)
{
    const fs::path source = dir / "missing.c", image = dir / "missing.bin";
    write_file(source, GetParam().source);
    const ToolRun cc = run(dir, tool("kxcc"), "--cpu 3000 -o '" + image.string() + "' '" + source.string() + "'");
    EXPECT_NE(cc.status, 0) << cc.err;
    EXPECT_NE(cc.err.find("nowhere") == std::string::npos ? cc.err.find("lab_dta") : cc.err.find("nowhere"),
              std::string::npos)
        << cc.err;
    EXPECT_FALSE(fs::exists(image)) << "no image of a program that would read address 0";
}

INSTANTIATE_TEST_SUITE_P(All, AsmFunctionLabelsMissing, ::testing::ValuesIn(kMissing),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
