// Origins and the memory that holds the code: an origin whose code lies past the end of the
// board's flash (512 KB for kxcc), or for a load to RAM past the flash quadrant that RAM takes
// the place of (0x40000), is refused with one error at its directive's line, status 1 and no
// image; every origin whose code lies within that memory compiles and runs, also one that ends
// on its last byte, one declared past it that holds no code, and for flash run in RAM one above
// the quadrant (its code stays in flash, where it runs).
#include "KxccSupport.h"

#include <regex>

namespace {

using namespace kxcc_test;

struct MemoryVariant {
    const char *name;
    const char *kxcc;
    const char *kxrun;
};
void PrintTo(const MemoryVariant &v, std::ostream *os) { *os << v.name; }
const MemoryVariant kMemoryVariants[] = {
    {"Vireon2000", "--cpu 2000", "--cpu 2000"},
    {"Vireon3000", "--cpu 3000", "--cpu 3000"},
    {"Vireon3000Separate", "--cpu 3000 --separate-id", "--cpu 3000"},
};

// The program under its origin lines: every function in xmem code; `statements` lines of
// "g = g * 3 + 1;" make main as large as a case needs. What it prints.
std::string program(const std::string &origins, int statements)
{
    std::string text = "#memmap xmem\n" + origins + "unsigned g;\nint main()\n{\n    g = 1;\n";
    for (int i = 0; i < statements; ++i)
        text += "    g = g * 3 + 1;\n";
    return text + "    printf(\"%u\\n\", g);\n    return 0;\n}\n";
}
std::string printed(int statements)
{
    uint16_t g = 1;
    for (int i = 0; i < statements; ++i)
        g = static_cast<uint16_t>(g * 3 + 1);
    return std::to_string(g) + "\n";
}

// The messages of a compile ("error prog.c:LINE:COL: text"), without their details.
std::vector<std::string> messages_of(const std::string &err)
{
    static const std::regex message(R"(^(error|warning) [^ ]*:[0-9]+:[0-9]+: .*$)");
    std::vector<std::string> said;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, message))
            said.push_back(line);
    return said;
}

struct OriginCase {
    const char *name;
    const char *origins;
    int statements;
    const char *error;  // the one error at its line, or nullptr: the program compiles and runs
};
void PrintTo(const OriginCase &c, std::ostream *os) { *os << c.name; }

constexpr const char *kPastFlash = "past the end of the flash at 0x80000.";
const OriginCase kFlashCases[] = {
    {"EndsOnTheFlashsLastByte", "#xcodorg xa 0x71 0xE000 0x1000 apply\n", 40, nullptr},
    {"DeclaredPastTheFlashWithoutCode", "#xcodorg xa 0x72 0xE000 0x1000\n", 40, nullptr},
    {"FreeFlashBelowTheXmemCode", "#xcodorg xa 0xFF 0xE000 0x3000 apply\n", 40, nullptr},
    {"StartsPastTheFlash",
     "#xcodorg xa 0x72 0xE000 0x1000 apply\n",
     40,
     "error prog.c:2:1: Origin xa puts code at physical address 0x80000, "},
    {"RunsOverTheFlashsEnd",
     "#xcodorg xa 0x70 0xF000 0x2000 apply\n",
     600,
     "error prog.c:2:1: Origin xa puts code at physical address 0x80000, "},
    {"FollowerPastTheFlash",
     "#xcodorg xa 0xFF 0xE000 0x80 apply\n#xcodorg xb 0x80 0xE000 0x1000 follows xa\n",
     40,
     "error prog.c:3:1: Origin xb puts code at physical address 0x8e000, "},
};

class OriginInFlash : public Folder,
                      public ::testing::WithParamInterface<std::tuple<OriginCase, MemoryVariant>> {};

TEST_P(OriginInFlash, CodePastTheFlashIsRefusedAtItsOriginAndCodeWithinItRuns)
{
    const auto &[c, variant] = GetParam();
    write_file(dir / "prog.c", program(c.origins, c.statements));
    const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                  (dir / "prog.bin").string() + "' '" +
                                                  (dir / "prog.c").string() + "'");
    if (c.error) {
        EXPECT_EQ(cc.status, 1) << cc.err;
        // One error; an origin inside the BIOS's xmem origin is besides a collision, said as ever.
        std::vector<std::string> errors;
        for (const std::string &m : messages_of(cc.err)) {
            if (m.rfind("error ", 0) == 0)
                errors.push_back(m);
            else
                EXPECT_NE(m.find("collides with origin xa"), std::string::npos) << m;
        }
        ASSERT_EQ(errors.size(), 1u) << cc.err;
        EXPECT_EQ(errors[0], std::string(c.error) + kPastFlash) << cc.err;
        EXPECT_FALSE(fs::exists(dir / "prog.bin")) << "no image of a refused compile";
        EXPECT_FALSE(fs::exists(dir / "prog.map"));
        return;
    }
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
    const ToolRun ran = run(dir, tool("kxrun"), std::string(variant.kxrun) + " --console '" +
                                                    (dir / "prog.bin").string() + "'");
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, printed(c.statements));
}

INSTANTIATE_TEST_SUITE_P(Cases, OriginInFlash,
                         ::testing::Combine(::testing::ValuesIn(kFlashCases),
                                            ::testing::ValuesIn(kMemoryVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

class OriginInRam : public Folder, public ::testing::WithParamInterface<MemoryVariant> {
protected:
    // Compiled with "BIOS Memory Mode" `mode` (1 RAM, 2 flash run in RAM).
    ToolRun compile(const std::string &origins, int mode)
    {
        write_file(dir / "prog.c", program(origins, 40));
        write_file(dir / "mode.kxp",
                   "[Compiler Options]\nBIOS Memory Mode=" + std::to_string(mode) + "\n");
        fs::remove(dir / "prog.bin");
        return run(dir, tool("kxcc"), std::string(GetParam().kxcc) + " --project '" +
                                          (dir / "mode.kxp").string() + "' -o '" +
                                          (dir / "prog.bin").string() + "' '" +
                                          (dir / "prog.c").string() + "'");
    }
    void expect_runs(const char *load)
    {
        const ToolRun ran = run(dir, tool("kxrun"), std::string(GetParam().kxrun) + load +
                                                        " --console '" +
                                                        (dir / "prog.bin").string() + "'");
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, printed(40));
    }
};

// A load to RAM holds code up to 0x40000: an origin that ends there runs from RAM, one above it
// is refused. Flash run in RAM keeps code above the quadrant in flash, where it runs.
TEST_P(OriginInRam, ALoadToRamHoldsCodeBelow0x40000)
{
    ToolRun cc = compile("#xcodorg xa 0x31 0xE000 0x1000 apply\n", 1);
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
    expect_runs(" --load-ram");

    cc = compile("#xcodorg xa 0x32 0xE000 0x1000 apply\n", 1);
    EXPECT_EQ(cc.status, 1) << cc.err;
    const std::vector<std::string> said = messages_of(cc.err);
    ASSERT_EQ(said.size(), 1u) << cc.err;
    EXPECT_EQ(said[0], "error prog.c:2:1: Origin xa puts code at physical address 0x40000, past "
                       "the end of the memory a load to RAM fills at 0x40000.");
    EXPECT_FALSE(fs::exists(dir / "prog.bin"));

    cc = compile("#xcodorg xa 0x40 0xE000 0x1000 apply\n", 2);
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
    expect_runs("");
}

INSTANTIATE_TEST_SUITE_P(Processors, OriginInRam, ::testing::ValuesIn(kMemoryVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
