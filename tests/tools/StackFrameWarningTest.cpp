// A function whose automatics and arguments alone take more than the stack (0xD000-0xDFFF, 4096
// bytes, unless "STACKORG" moves its origin) would run over the memory below it: kxcc warns at
// the function, naming its frame and the stack's size, and still compiles. Frames that fit, and
// large static arrays, say nothing.
#include "KxccSupport.h"

namespace {

using namespace kxcc_test;

struct Frame {
    const char *name;
    const char *source;
    const char *line;     // where the warning stands: the function's definition
    const char *warning;  // nullptr: no warning
};

const Frame kFrames[] = {
    {"automatic_array",
     "void h(void)\n{\n    char big[5000];\n    big[0] = 1;\n}\nint main(void) { h(); return 0; }\n",
     "warning h.c:1:", "Function h takes 5000 bytes of automatics and arguments, more than the 4096-byte stack."},
    {"arguments_and_automatics",
     "struct B { char b[3000]; };\nint g(struct B p)\n{\n    char a[1200];\n    a[0] = p.b[0];\n"
     "    return a[0];\n}\nint main(void) { return 0; }\n",
     "warning h.c:2:", "Function g takes 4200 bytes of automatics and arguments, more than the 4096-byte stack."},
    {"inner_block",
     "int main(void)\n{\n    int k;\n    k = 1;\n    if (k) {\n        long inner[1100];\n"
     "        inner[0] = 2L;\n    }\n    return 0;\n}\n",
     "warning h.c:1:", "Function main takes 4402 bytes of automatics and arguments, more than the 4096-byte stack."},
    {"fits", "void h(void)\n{\n    char big[4000];\n    big[0] = 1;\n}\nint main(void) { h(); return 0; }\n",
     nullptr, nullptr},
    {"static_array",
     "void h(void)\n{\n    static char big[5000];\n    big[0] = 1;\n}\nint main(void) { h(); return 0; }\n",
     nullptr, nullptr},
};

class StackFrame : public Folder, public ::testing::WithParamInterface<Frame> {};

TEST_P(StackFrame, IsWarnedAboutWhenLargerThanTheStack)
{
    const fs::path source = dir / "h.c", image = dir / "h.bin";
    write_file(source, GetParam().source);
    const ToolRun cc = run(dir, tool("kxcc"), "-o '" + image.string() + "' '" + source.string() + "'");
    EXPECT_EQ(cc.status, 0) << cc.err;
    if (GetParam().warning) {
        EXPECT_NE(cc.err.find(GetParam().warning), std::string::npos) << cc.err;
        EXPECT_NE(cc.err.find(GetParam().line), std::string::npos) << cc.err;
    } else {
        EXPECT_EQ(cc.err.find("-byte stack"), std::string::npos) << cc.err;
    }
}

INSTANTIATE_TEST_SUITE_P(All, StackFrame, ::testing::ValuesIn(kFrames),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
