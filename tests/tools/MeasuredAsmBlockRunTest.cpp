// An "#asm" block whose C lines stand near the end of an xmem code origin that another origin
// follows is measured before it is placed (moved whole to the follower when it would not fit):
// the measuring pass must leave nothing behind (no fix-up, label, case label, static, tag,
// literal or table it placed) and measure what the real pass emits. Every kind of C statement is run in such a
// block, at several distances from the origin's end, and must print what the same block prints
// in a plain origin; many blocks measured by one copy running ahead of the compile are placed as
// copies measuring each alone place them. Compiled by kxcc and run on the simulator.
#include "KxccSupport.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace kxcc_test;

// The origins: the first, of `size` bytes, ends where the follower begins.
std::string origins(unsigned size)
{
    if (size == 0)
        return "";
    char text[160];
    std::snprintf(text, sizeof text,
                  "#xcodorg xa 0x60 0xE000 0x%X apply\n"
                  "#xcodorg xb 0x60 0x%X 0x1000 follows xa\n",
                  size, 0xE000 + size);
    return text;
}

// One C line of each statement kind in one block: a backward goto and its label, a forward goto
// out of the block, a loop with continue and break, a switch with cases and a default, a block
// with a static, calls, while and do loops.
const char kStatements[] = "int twice(int v) { return v + v; }\n"
                           "xmem int f(int p)\n"
                           "{\n"
                           "    int i, n, s;\n"
                           "    i = p;\n"
                           "#asm\n"
                           "    c s = 0; n = 0;\n"
                           "    c top: n++;\n"
                           "    c if (n < 3) goto top;\n"
                           "    c for (i = 0; i < 10; i++) { if (i == 2) continue; if (i == 6) break; s += i; }\n"
                           "    c switch (p) { case 1: s += 100; break; case 2: s += 200; break; default: s += 300; }\n"
                           "    c { static int calls; calls++; s += calls * 1000; }\n"
                           "    c s += twice(n);\n"
                           "    c if (p < 0) goto neg;\n"
                           "    c while (n < 7) { n++; if (n == 5) break; }\n"
                           "    c do { n += 10; } while (n < 30);\n"
                           "#endasm\n"
                           "    return s + n;\n"
                           "neg:\n"
                           "    return -2;\n"
                           "}\n"
                           "int main()\n"
                           "{\n"
                           "    int a, b, c, d;\n"
                           "    a = f(1); b = f(2); c = f(3); d = f(-1);\n"
                           "    printf(\"%d %d %d %d\\n\", a, b, c, d);\n"
                           "    return 0;\n"
                           "}\n";

// f(1): s = 0+1+3+4+5 = 13, +100, +1000, +twice(3) = 1119; n: 3 -> 5 -> 35: 1154.
// f(2): 13 + 200 + 2000 + 6 = 2219 + 35; f(3): 13 + 300 + 3000 + 6 = 3319 + 35; f(-1): -2.
const char kPrinted[] = "1154 2254 3354 -2\n";

// The shape: a goto over the rest of the block out of a measured block.
const char kForwardGoto[] = "xmem int f(int p)\n"
                            "{\n"
                            "    int i;\n"
                            "    i = p;\n"
                            "#asm\n"
                            "    c i = i * 3; i = i + 1; i = i * 5; i = i - 2; i = i * 7; i = i + 4;\n"
                            "    c if (p < 0) goto neg;\n"
                            "    c i = i + 100;\n"
                            "#endasm\n"
                            "    return i;\n"
                            "neg:\n"
                            "    return -2;\n"
                            "}\n"
                            "int main() { printf(\"%d %d\\n\", f(1), f(-1)); return 0; }\n";

const char kForwardGotoPrinted[] = "230 -2\n";

// Case labels and a label of a switch around the block, a goto into the block from before the
// switch.
const char kCasesAround[] = "int twice(int v) { return v + v; }\n"
                            "xmem int f(int p)\n"
                            "{\n"
                            "    int i, k;\n"
                            "    i = 0; k = 0;\n"
                            "    if (p == 9) goto inside;\n"
                            "    switch (p) {\n"
                            "    case 0: i = 1;\n"
                            "#asm\n"
                            "    c case 1: i += 10;\n"
                            "    c again: k++;\n"
                            "    c if (k < 3) goto again;\n"
                            "    c case 2: i += 100; break;\n"
                            "    c inside: i = 77; k = twice(k + 2);\n"
                            "#endasm\n"
                            "    default: i += 1000;\n"
                            "    }\n"
                            "    return i + k;\n"
                            "}\n"
                            "int main()\n"
                            "{\n"
                            "    int a, b, c, d, e;\n"
                            "    a = f(0); b = f(1); c = f(2); d = f(3); e = f(9);\n"
                            "    printf(\"%d %d %d %d %d\\n\", a, b, c, d, e);\n"
                            "    return 0;\n"
                            "}\n";

const char kCasesAroundPrinted[] = "114 113 100 1000 1081\n";

// What a C line declares, in a measured block: a structure tag, an enum tag with its constants, an
// untagged structure, a string literal (with an escaped quote before a brace), a block static and
// a constant one with its initialiser, a typedef; each is declared once, by the real pass.
const char kDeclarations[] = "xmem int f(int p)\n"
                             "{\n"
                             "    int r;\n"
                             "    r = 0;\n"
                             "#asm\n"
                             "    c struct pt { int x; int y; } q; q.x = p; q.y = 2; r = q.x * 10 + q.y;\n"
                             "    c enum colour { red = 3, green, blue }; enum colour k; k = green; r += k * 100;\n"
                             "    c struct { char a; long b; } u; u.a = 5; u.b = 70000L; r += u.a + (int)(u.b / 1000L);\n"
                             "    c static const int base = 10; static int calls; calls++; r += (calls + base) * 1000;\n"
                             "    c char *m; m = \"\\\"}\"; r += m[0] + m[1];\n"
                             "    c typedef unsigned char byte; byte b; b = 250; b += 10; r += b;\n"
                             "    c printf(\"in %d \", p);\n"
                             "#endasm\n"
                             "    return r;\n"
                             "}\n"
                             "int main()\n"
                             "{\n"
                             "    int a, b;\n"
                             "    a = f(1); b = f(2);\n"
                             "    printf(\"%d %d\\n\", a, b);\n"
                             "    return 0;\n"
                             "}\n";

// f(1): 12 + 400 + 75 + 11000 + 34 + 125 + 4 = 11650; f(2): 22 + 400 + 75 + 12000 + 159 + 4.
const char kDeclarationsPrinted[] = "in 1 in 2 11650 12660\n";

// The shapes one by one, each the only C line of its block: a tag, an enum, a literal,
// an untagged structure.
const char kOneDeclarationEach[] = "xmem int f(int p)\n"
                                   "{\n"
                                   "    int r;\n"
                                   "    r = p;\n"
                                   "#asm\n"
                                   "    c struct tg { int v; } t; t.v = 3; r += t.v;\n"
                                   "#endasm\n"
                                   "#asm\n"
                                   "    c enum en { e0, e1, e2 }; r += e2 * 10;\n"
                                   "#endasm\n"
                                   "#asm\n"
                                   "    c puts(\"lit\");\n"
                                   "#endasm\n"
                                   "#asm\n"
                                   "    c struct { int w; } s; s.w = 400; r += s.w;\n"
                                   "#endasm\n"
                                   "    return r;\n"
                                   "}\n"
                                   "int main() { printf(\"%d\\n\", f(1)); return 0; }\n";

const char kOneDeclarationEachPrinted[] = "lit\n424\n";

// Sizes of the first origin: from one the function's start already fills (the block goes to
// the follower) to ones where the block fits and ends a few bytes before the end. 0: no origin.
constexpr unsigned kSizes[] = {0x38, 0x50, 0x70, 0x90, 0xB0, 0xD0, 0x100, 0x180, 0};

struct Program {
    const char *name;
    const char *source;
    const char *printed;
};
void PrintTo(const Program &p, std::ostream *os) { *os << p.name; }
const Program kPrograms[] = {
    {"EveryStatement", kStatements, kPrinted},
    {"ForwardGoto", kForwardGoto, kForwardGotoPrinted},
    {"CasesAround", kCasesAround, kCasesAroundPrinted},
    {"Declarations", kDeclarations, kDeclarationsPrinted},
    {"OneDeclarationEach", kOneDeclarationEach, kOneDeclarationEachPrinted},
};

// The Vireon 2000, the 3000 and the 3000 with separate spaces, with and without debug code.
const ProcessorVariant kVariants[] = {kRunVariants[0], kRunVariants[1], kRunVariants[2],
                                      kRunVariants[3], kRunVariants[6], kRunVariants[7]};

class MeasuredAsmBlock
    : public Folder,
      public ::testing::WithParamInterface<std::tuple<Program, ProcessorVariant>> {};

// Compiled without an error (no miscalculated block) and printing as in a plain origin.
TEST_P(MeasuredAsmBlock, RunsAsInAPlainOrigin)
{
    const Program &program = std::get<0>(GetParam());
    const ProcessorVariant &variant = std::get<1>(GetParam());
    for (const unsigned size : kSizes) {
        const std::string name = "at" + std::to_string(size);
        SCOPED_TRACE(name);
        const std::string source = origins(size) + program.source;
        const fs::path file = dir / (name + ".c");
        const fs::path image = dir / (name + ".bin");
        write_file(file, source);
        const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                      image.string() + "' '" + file.string() + "'");
        ASSERT_EQ(cc.status, 0) << cc.err;
        // The origins overlap the BIOS's xmem code origin (a warning each); nothing else is said.
        EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
        EXPECT_EQ(cc.err.find("Cannot"), std::string::npos) << cc.err;
        const ToolRun ran = run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun +
                                                        " '" + image.string() + "'");
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, program.printed) << first_difference(ran.out, program.printed);
    }
}

// The measure is the block's own size, not a guess: a block that fits stays in the first origin
// with the function after it, and one that does not moves to the follower with it. Read from the
// map file's line of the function after the block.
TEST_P(MeasuredAsmBlock, StaysWhereItFitsAndMovesWhereItDoesNot)
{
    const ProcessorVariant &variant = std::get<1>(GetParam());
    if (std::get<0>(GetParam()).source != kOneDeclarationEach)
        GTEST_SKIP() << "one program is enough";
    const std::string program = std::string(kOneDeclarationEach) +
                                "xmem int after(int p) { return p + 1; }\n";
    // The block and what stands before it take some 0x40 bytes: 0x400 holds them, 0x20 does not.
    for (const unsigned size : {0x400u, 0x20u}) {
        const std::string name = "fit" + std::to_string(size);
        SCOPED_TRACE(name);
        const fs::path file = dir / (name + ".c");
        const fs::path image = dir / (name + ".bin");
        write_file(file, origins(size) + program);
        const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                      image.string() + "' '" + file.string() + "'");
        ASSERT_EQ(cc.status, 0) << cc.err;
        const std::string map = read_file(dir / (name + ".map"));
        const std::size_t line = map.find("   after ");
        ASSERT_NE(line, std::string::npos) << map;
        const std::size_t colon = map.rfind(':', line);
        ASSERT_NE(colon, std::string::npos);
        const unsigned address = static_cast<unsigned>(std::stoul(map.substr(colon + 1, 4), nullptr, 16));
        if (size == 0x400u)
            EXPECT_LT(address, 0xE000u + size) << map.substr(colon - 3, 40);
        else
            EXPECT_GE(address, 0xE000u + size) << map.substr(colon - 3, 40);
        const ToolRun ran = run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun +
                                                        " '" + image.string() + "'");
        EXPECT_EQ(ran.out, kOneDeclarationEachPrinted);
    }
}

// A label a measured block refers to and nothing defines is said at the line that refers to it,
// as in a plain origin: the reference notes the place the line was read at, not the block's end
// where the measured block's lines are assembled from their record.
TEST_P(MeasuredAsmBlock, AnUndefinedLabelIsSaidAtItsLine)
{
    const ProcessorVariant &variant = std::get<1>(GetParam());
    if (std::get<0>(GetParam()).source != kOneDeclarationEach)
        GTEST_SKIP() << "one program is enough";
    const std::string program = "xmem int f()\n"
                                "{\n"
                                "#asm\n"
                                "    ld hl,zork\n"
                                "#endasm\n"
                                "    return 0;\n"
                                "}\n"
                                "int main() { return f(); }\n";
    for (const unsigned size : kSizes) {
        const std::string name = "undef" + std::to_string(size);
        SCOPED_TRACE(name);
        const fs::path file = dir / (name + ".c");
        write_file(file, origins(size) + program);
        const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                      (dir / (name + ".bin")).string() + "' '" +
                                                      file.string() + "'");
        EXPECT_EQ(cc.status, 1) << cc.err;
        const int line = (size == 0 ? 0 : 2) + 4;  // "    ld hl,zork"
        const std::string said = name + ".c:" + std::to_string(line) +
                                 ":15: Undefined (but used) global label zork";
        EXPECT_NE(cc.err.find(said), std::string::npos) << cc.err;
    }
}

// Blocks of instructions and data only (three statements on a line, a string holding ";" and
// "$", a label, a jump over the data), which their text bounds: swept over every size of the
// first origin from one the function's start fills to one that holds it whole, so that each block
// in turn lies far from the end (placed by its bound), near it (measured) and across it (moved
// whole). Each compile says nothing of a miscalculated block and prints as in a plain origin.
const char kInstructions[] = "int g;\n"
                             "xmem int f(int p)\n"
                             "{\n"
                             "    g = p;\n"
                             "#asm\n"
                             "    ld hl,(g)\n"
                             "    add hl,hl\n"
                             "    ld (g),hl\n"
                             "#endasm\n"
                             "#asm\n"
                             "    ld hl,(g) $ inc hl $ inc hl\n"
                             "    ld (g),hl\n"
                             "#endasm\n"
                             "#asm\n"
                             "    jr over\n"
                             "    db \"a;$b\", 0, ';'\n"
                             "over:\n"
                             "    ld hl,(g)\n"
                             "    ld de,7\n"
                             "    add hl,de\n"
                             "    ld (g),hl\n"
                             "#endasm\n"
                             "    return g;\n"
                             "}\n"
                             "int main() { printf(\"%d %d\\n\", f(1), f(5)); return 0; }\n";

// A program compiled with the first origin of each size and run: it compiles with nothing but
// the origins' warnings and prints what it prints in one origin.
class SweptOrigin : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {
protected:
    void CompileAndRun(const std::string &name, const std::string &text, const std::string &printed)
    {
        const ProcessorVariant &variant = GetParam();
        const fs::path file = dir / (name + ".c");
        const fs::path image = dir / (name + ".bin");
        write_file(file, text);
        const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                      image.string() + "' '" + file.string() + "'");
        ASSERT_EQ(cc.status, 0) << cc.err;
        EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
        EXPECT_EQ(cc.err.find("miscalculated"), std::string::npos) << cc.err;
        const ToolRun ran = run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun +
                                                        " '" + image.string() + "'");
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, printed);
    }
};

class InstructionBlocks : public SweptOrigin {};

TEST_P(InstructionBlocks, ArePlacedWholeAtEverySizeOfTheFirstOrigin)
{
    for (unsigned size = 0x10; size <= 0x80; size += 2) {
        const std::string name = "insn" + std::to_string(size);
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(CompileAndRun(name, origins(size) + kInstructions, "11 19\n"));
    }
}

// A condition whose own code (two subscripts with their index checks) is longer than the room
// kept at a line boundary, compiled right after a measured block near the first origin's end: the
// condition's code moves on to the follower line by line like any other code (the old rule made
// no room while a condition was compiled, so it ran past the end and the next block could not
// leave). The same program with plain C lines crosses the end the same way.
const char kLongCondition[] = "int g_12[4][4];\n"
                              "int g_75, g_52, g_26;\n"
                              "xmem int f(int p)\n"
                              "{\n"
                              "    int n;\n"
                              "    n = 0;\n"
                              "    for (g_52 = 3; (g_52 >= 0); g_52 -= 1)\n"
                              "    {\n"
                              "#asm\n"
                              "    c g_26 += p;\n"
                              "#endasm\n"
                              "        if (g_12[g_75][g_52])\n"
                              "            break;\n"
                              "#asm\n"
                              "    c n++;\n"
                              "#endasm\n"
                              "    }\n"
                              "    return n + g_26;\n"
                              "}\n"
                              "int main() { g_12[0][1] = 1; printf(\"%d\\n\", f(5)); return 0; }\n";

const char kLongConditionPlain[] = "int g_12[4][4];\n"
                                   "int g_75, g_52, g_26;\n"
                                   "xmem int f(int p)\n"
                                   "{\n"
                                   "    int n;\n"
                                   "    n = 0;\n"
                                   "    for (g_52 = 3; (g_52 >= 0); g_52 -= 1)\n"
                                   "    {\n"
                                   "        g_26 += p;\n"
                                   "        if (g_12[g_75][g_52])\n"
                                   "            break;\n"
                                   "        n++;\n"
                                   "    }\n"
                                   "    return n + g_26;\n"
                                   "}\n"
                                   "int main() { g_12[0][1] = 1; printf(\"%d\\n\", f(5)); return 0; }\n";

class LongCondition : public SweptOrigin {};

// Swept over the first origin's sizes that end it inside the condition's code (from 0x4F to 0x65
// on the 2000 and 3000 these compiles stopped with the internal error) and a few on either side,
// every other byte.
TEST_P(LongCondition, MovesOnToTheFollowerInsideTheCondition)
{
    const std::pair<const char *, const char *> forms[] = {{"asm", kLongCondition},
                                                           {"plain", kLongConditionPlain}};
    for (const auto &[form, program] : forms) {
        for (unsigned size = 0x4A; size <= 0x6A; size += 2) {
            const std::string name = std::string(form) + std::to_string(size);
            SCOPED_TRACE(name);
            // g_52 = 3 and 2 add 5 each and count; g_52 = 1 adds 5 and breaks: 2 + 15.
            ASSERT_NO_FATAL_FAILURE(CompileAndRun(name, origins(size) + program, "17\n"));
        }
    }
}

// Programs with many measured blocks in a row near the ends of origins: one copy of the compile
// measures them running ahead of it, and must place each exactly as a copy of its own measuring
// it alone does (KX_MEASURE_BLOCKS_ALONE). Each program is swept over sizes of its first origin so
// that the ends fall among the blocks (some fit, the one across an end moves on to the follower
// and the copy's state no longer matches the compile's); each compile runs with
// KX_CHECK_ASM_BLOCK_BOUNDS, and the two say the same, give the same image (but for its time
// stamp) and map, and print what the program prints in a plain origin.
struct AheadProgram {
    const char *name;
    std::string (*text)(const std::string &origins);
    // The origins for a first origin of `size` bytes.
    std::string (*origins)(unsigned size);
    unsigned first, last, step;
    // 1 for a program with an error in a measured block: both compiles say it once, the same.
    int status;
};
void PrintTo(const AheadProgram &p, std::ostream *os) { *os << p.name; }

// A first origin that a small one follows, and a large one after that.
std::string three_origins(unsigned size)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "#xcodorg xa 0x60 0xE000 0x%X apply\n"
                  "#xcodorg xb 0x61 0xE000 0x180 follows xa\n"
                  "#xcodorg xc 0x62 0xE000 0x2000 follows xb\n",
                  size);
    return text;
}

// Four small origins in a row before a large one.
std::string five_origins(unsigned size)
{
    char text[320];
    std::snprintf(text, sizeof text,
                  "#xcodorg xa 0x60 0xE000 0x%X apply\n"
                  "#xcodorg xb 0x61 0xE000 0xC0 follows xa\n"
                  "#xcodorg xc 0x61 0xE400 0xC0 follows xb\n"
                  "#xcodorg xd 0x61 0xE800 0xC0 follows xc\n"
                  "#xcodorg xe 0x62 0xE000 0x2000 follows xd\n",
                  size);
    return text;
}

// Every kind a block is measured for (an "align" to an expression, C lines near the end, a
// static a C line declares, instructions and data, labels and jumps between them, a switch, a
// loop), in functions one after another with C statements between the blocks, and C lines
// yielding in a costatement.
std::string mixed_kinds(const std::string &origin_text)
{
    std::string text = origin_text + "#define ALIGNED 2 * 2\n"
                                     "int g;\n"
                                     "int twice(int v) { return v + v; }\n";
    const auto block = [](int f, int k) -> std::string {
        const std::string n = std::to_string(f) + "_" + std::to_string(k);
        switch ((f + k) % 7) {
        case 0:
            return "#asm\n    align ALIGNED\n    ld hl,(g)\n    inc hl\n    ld (g),hl\n#endasm\n";
        case 1:
            return "#asm\n    c g += " + std::to_string(k) + "; if (g > 900) g -= 700;\n#endasm\n";
        case 2:
            return "#asm\n    c { static int s" + n + "; s" + n + " += g & 7; g += s" + n +
                   "; }\n#endasm\n";
        case 3:
            return "#asm\n    jr over" + n + "\n    db \"a;$b\", " + std::to_string(k) +
                   "\nover" + n + ":\n    ld hl,(g)\n    inc hl\n    ld (g),hl\n#endasm\n";
        case 4:
            return "#asm\n    c switch (g & 3) { case 0: g += 2; break; case 1: g += 5; break; "
                   "default: g -= 1; }\n#endasm\n";
        case 5:
            return "#asm\n    c for (i = 0; i < 3; i++) { if (i == 1) continue; g += i; }\n"
                   "    align even\n    nop\n#endasm\n";
        default:
            return "#asm\n    c g = twice(g) & 0x3FF;\n#endasm\n";
        }
    };
    for (int f = 0; f < 4; ++f) {
        text += "xmem int f" + std::to_string(f) + "(int p)\n{\n    int i;\n    g += p;\n";
        for (int k = 0; k < 12; ++k) {
            text += block(f, k);
            if (k % 4 == 3)
                text += "    g = g * 3 + " + std::to_string(k) + ";\n";
        }
        text += "    return g;\n}\n";
    }
    text += "xmem int y()\n{\n    costate {\n";
    for (int k = 0; k < 12; ++k)
        text += "#asm\n    c g += " + std::to_string(k) + "; yield;\n#endasm\n";
    text += "    }\n    return g;\n}\n"
            "int main()\n"
            "{\n"
            "    int r, i;\n"
            "    r = f0(1) + f1(2) + f2(3) + f3(4);\n"
            "    for (i = 0; i < 14; i++)\n"
            "        r += y();\n"
            "    printf(\"%d %d\\n\", r, g);\n"
            "    return 0;\n"
            "}\n";
    return text;
}

// Only blocks whose C line yields in a costatement (no bound places one): every block is
// measured, across the ends of four small origins.
std::string yields_across_ends(const std::string &origin_text)
{
    std::string text = origin_text + "int g;\n";
    for (int f = 0; f < 3; ++f) {
        text += "xmem int m" + std::to_string(f) + "()\n{\n    costate {\n";
        for (int k = 0; k < 16; ++k)
            text += "#asm\n    c g += " + std::to_string(f * 16 + k) + "; yield;\n#endasm\n";
        text += "    }\n    return g;\n}\n";
    }
    text += "int main()\n"
            "{\n"
            "    int i, r;\n"
            "    r = 0;\n"
            "    for (i = 0; i < 20; i++)\n"
            "        r = (r + m0() + m1() + m2()) & 0x7FFF;\n"
            "    printf(\"%d %d\\n\", r, g);\n"
            "    return 0;\n"
            "}\n";
    return text;
}

// Aligns, some to a number (bounded), some to an expression (measured), after odd and even
// rows of data, with a counter stepped between them.
std::string aligns(const std::string &origin_text)
{
    std::string text = origin_text + "#define WIDE 2 * 4\nint g;\n";
    for (int f = 0; f < 3; ++f) {
        text += "xmem int a" + std::to_string(f) + "()\n{\n";
        for (int k = 0; k < 30; ++k) {
            switch ((f + k) % 4) {
            case 0: text += "#asm\n align 2\n#endasm\n"; break;
            case 1: text += "#asm\n db 1\n align WIDE\n#endasm\n"; break;
            case 2: text += "#asm\n jr past" + std::to_string(f) + "_" + std::to_string(k) +
                            "\n db 1, 2, 3\n align odd\npast" + std::to_string(f) + "_" +
                            std::to_string(k) + ":\n#endasm\n"; break;
            default: text += "#asm\n ld hl,(g)\n inc hl\n ld (g),hl\n align 2\n#endasm\n"; break;
            }
        }
        text += "    return g;\n}\n";
    }
    text += "int main() { printf(\"%d %d\\n\", a0() + a1() + a2(), g); return 0; }\n";
    return text;
}

// Blocks whose C lines draw a warning among measured blocks, and non-xmem functions with blocks
// of their own between the xmem ones: a copy that measured past them must neither say a warning
// twice nor lose one.
std::string warnings_and_root_code(const std::string &origin_text)
{
    std::string text = origin_text + "int g;\n";
    for (int f = 0; f < 4; ++f) {
        const std::string n = std::to_string(f);
        text += "xmem int x" + n + "(int p)\n{\n    costate {\n";
        for (int k = 0; k < 8; ++k) {
            text += k % 3 == 1 ? "#asm\n    c g += '\\q' + p; yield;\n#endasm\n"
                               : "#asm\n    c g += " + std::to_string(k) + "; yield;\n#endasm\n";
        }
        text += "    }\n    return g;\n}\n"
                "int r" + n + "(int v)\n{\n#asm\n    c v = v * 3 + " + n + ";\n#endasm\n"
                "    return v;\n}\n";
    }
    text += "int main()\n"
            "{\n"
            "    int i, r;\n"
            "    r = 0;\n"
            "    for (i = 0; i < 9; i++)\n"
            "        r = (r + x0(i) + r0(x1(1)) + x2(2) + r3(x3(i))) & 0x7FFF;\n"
            "    printf(\"%d %d %d\\n\", r, r1(4), r2(5));\n"
            "    return 0;\n"
            "}\n";
    return text;
}

// An undefined label in one measured block among many: both compiles end with the one error,
// said once at its line.
std::string an_error_among_them(const std::string &origin_text)
{
    std::string text = origin_text + "int g;\n";
    text += "xmem int e()\n{\n    costate {\n";
    for (int k = 0; k < 24; ++k)
        text += k == 13 ? "#asm\n    ld hl,zork\n    c g += 1; yield;\n#endasm\n"
                        : "#asm\n    c g += " + std::to_string(k) + "; yield;\n#endasm\n";
    text += "    }\n    return g;\n}\n"
            "int main() { printf(\"%d\\n\", e()); return 0; }\n";
    return text;
}

const AheadProgram kAheadPrograms[] = {
    {"MixedKinds", mixed_kinds, three_origins, 0x60, 0x600, 0x5A, 0},
    {"YieldsAcrossEnds", yields_across_ends, five_origins, 0x40, 0x1C0, 0x60, 0},
    {"Aligns", aligns, three_origins, 0x30, 0x110, 0x38, 0},
    {"WarningsAndRootCode", warnings_and_root_code, five_origins, 0x50, 0x1A0, 0x70, 0},
    {"AnErrorAmongThem", an_error_among_them, five_origins, 0x40, 0x140, 0x80, 1},
};

class RunAhead : public Folder,
                 public ::testing::WithParamInterface<std::tuple<AheadProgram, ProcessorVariant>> {
protected:
    // One compile, its blocks measured by a copy running ahead or each by a copy of its own.
    ToolRun Compile(const std::string &name, bool alone)
    {
        // Set for this compile only; what the run was started with is put back after it.
        struct Variable {
            const char *name;
            std::optional<std::string> before;
            Variable(const char *name, const char *value) : name(name)
            {
                if (const char *was = std::getenv(name))
                    before = was;
                if (value)
                    ::setenv(name, value, 1);
                else
                    ::unsetenv(name);
            }
            ~Variable()
            {
                if (before)
                    ::setenv(name, before->c_str(), 1);
                else
                    ::unsetenv(name);
            }
        };
        const Variable check("KX_CHECK_ASM_BLOCK_BOUNDS", "1");
        const Variable measure_alone("KX_MEASURE_BLOCKS_ALONE", alone ? "1" : nullptr);
        const std::string image = (dir / (name + (alone ? ".alone.bin" : ".bin"))).string();
        return run(dir, tool("kxcc"), std::string(std::get<1>(GetParam()).kxcc) + " -o '" +
                                          image + "' '" + (dir / (name + ".c")).string() + "'");
    }
};

TEST_P(RunAhead, PlacesEveryBlockAsACopyMeasuringItAloneDoes)
{
    const AheadProgram &program = std::get<0>(GetParam());
    const ProcessorVariant &variant = std::get<1>(GetParam());
    ToolRun plain;
    if (program.status == 0) {
        write_file(dir / "plain.c", program.text(""));
        const ToolRun plain_cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                            (dir / "plain.bin").string() + "' '" +
                                                            (dir / "plain.c").string() + "'");
        ASSERT_EQ(plain_cc.status, 0) << plain_cc.err;
        plain = run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun + " '" +
                                            (dir / "plain.bin").string() + "'");
        ASSERT_EQ(plain.status, 0) << plain.err;
    }
    for (unsigned size = program.first; size <= program.last; size += program.step) {
        const std::string name = "ahead" + std::to_string(size);
        SCOPED_TRACE(name);
        write_file(dir / (name + ".c"), program.text(program.origins(size)));
        const ToolRun ahead = Compile(name, false);
        const ToolRun alone = Compile(name, true);
        EXPECT_EQ(ahead.err, alone.err);
        EXPECT_EQ(ahead.err.find("miscalculated"), std::string::npos) << ahead.err;
        ASSERT_EQ(ahead.status, program.status) << ahead.err;
        ASSERT_EQ(alone.status, program.status) << alone.err;
        if (program.status != 0) {
            const std::string said = "Undefined (but used) global label zork";
            const std::size_t at = ahead.err.find(said);
            ASSERT_NE(at, std::string::npos) << ahead.err;
            EXPECT_EQ(ahead.err.find(said, at + 1), std::string::npos) << ahead.err;
            continue;
        }
        EXPECT_EQ(ahead.err.find("rror"), std::string::npos) << ahead.err;
        // The same image, but for the build's time stamp (four bytes of the start-up block)
        // when the two compiles fell in different seconds.
        const std::string image = read_file(dir / (name + ".bin"));
        const std::string other = read_file(dir / (name + ".alone.bin"));
        ASSERT_EQ(image.size(), other.size());
        std::vector<std::size_t> differ;
        for (std::size_t i = 0; i < image.size(); ++i)
            if (image[i] != other[i])
                differ.push_back(i);
        EXPECT_TRUE(differ.empty() || differ.back() - differ.front() < 4)
            << differ.size() << " bytes differ, the first at " << differ.front();
        EXPECT_EQ(read_file(dir / (name + ".map")), read_file(dir / (name + ".alone.map")));
        const ToolRun ran = run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun +
                                                        " '" + (dir / (name + ".bin")).string() +
                                                        "'");
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, plain.out);
    }
}

INSTANTIATE_TEST_SUITE_P(Vireon, RunAhead,
                         ::testing::Combine(::testing::ValuesIn(kAheadPrograms),
                                            ::testing::ValuesIn(kVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(Vireon, LongCondition, ::testing::ValuesIn(kVariants),
                         [](const auto &i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Vireon, InstructionBlocks, ::testing::ValuesIn(kVariants),
                         [](const auto &i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(All, MeasuredAsmBlock,
                         ::testing::Combine(::testing::ValuesIn(kPrograms),
                                            ::testing::ValuesIn(kVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

}  // namespace
