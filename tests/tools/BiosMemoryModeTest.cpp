// The BIOS memory setting run on the board stand-in's simulator: a program compiled for flash
// runs from flash; one compiled for RAM, loaded as a load to RAM leaves the board (the bank
// control on, the image in RAM), runs from RAM and never fetches from flash; one compiled for
// flash run in RAM, started from flash as a board starts at power-on, copies itself into RAM
// and fetches nothing more from flash. In both RAM settings xmem code ends with the quadrant,
// at physical 0x40000.
#include "../TARGET/MemoryModeProgram.h"
#include "KxccSupport.h"

#include <regex>

namespace {

using namespace kxcc_test;

using memory_mode::kPrinted;
using memory_mode::kProgram;

struct Mode {
    const char *name;
    const char *value;  // "BIOS Memory Mode"
    const char *load;   // what kxrun does as the loader would
};
const Mode kModes[] = {
    {"Flash", "0", ""},
    {"Ram", "1", " --load-ram"},
    {"FastRam", "2", ""},
};

struct Variant {
    const char *name;
    const char *kxcc;
    const char *kxrun;
};
void PrintTo(const Variant &v, std::ostream *os) { *os << v.name; }
const Variant kVariants[] = {
    {"Vireon2000", "--cpu 2000", "--cpu 2000"},
    {"Vireon3000", "--cpu 3000", "--cpu 3000"},
    {"Vireon3000Apart", "--cpu 3000 --separate-id", "--cpu 3000"},
    {"Z180", "--cpu z180", "--cpu z180"},
};

// kxrun's --fetches line: instruction bytes from flash and RAM, bank control off and on.
struct Fetches {
    uint64_t flash_off = 0, ram_off = 0, flash_on = 0, ram_on = 0;
    bool found = false;
};
Fetches fetches_of(const std::string &err)
{
    static const std::regex line(
        "fetches: flash ([0-9]+), RAM ([0-9]+); bank on: flash ([0-9]+), RAM ([0-9]+)");
    std::smatch m;
    Fetches f;
    if (!std::regex_search(err, m, line))
        return f;
    f.flash_off = std::stoull(m[1]);
    f.ram_off = std::stoull(m[2]);
    f.flash_on = std::stoull(m[3]);
    f.ram_on = std::stoull(m[4]);
    f.found = true;
    return f;
}

class BiosMemory : public Folder, public ::testing::WithParamInterface<Variant> {
protected:
    ToolRun compile(const std::string &name, const std::string &source, const Mode &mode)
    {
        write_file(dir / (name + ".c"), source);
        write_file(dir / (name + ".kxp"),
                   std::string("[Compiler Options]\nBIOS Memory Mode=") + mode.value + "\n");
        return run(dir, tool("kxcc"),
                   std::string(GetParam().kxcc) + " --project '" + (dir / (name + ".kxp")).string() +
                       "' -o '" + (dir / (name + ".bin")).string() + "' '" +
                       (dir / (name + ".c")).string() + "'");
    }
    ToolRun run_image(const std::string &name, const Mode &mode)
    {
        return run(dir, tool("kxrun"),
                   std::string("--console --fetches ") + GetParam().kxrun + mode.load + " '" +
                       (dir / (name + ".bin")).string() + "'");
    }
};

// Each setting prints right and fetches from where it says; the three images differ.
TEST_P(BiosMemory, EachSettingRunsWhereItSays)
{
    std::vector<std::string> images;
    for (const Mode &mode : kModes) {
        SCOPED_TRACE(mode.name);
        const std::string name = std::string("prog") + mode.value;
        const ToolRun cc = compile(name, kProgram, mode);
        ASSERT_EQ(cc.status, 0) << cc.err;
        EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
        images.push_back(read_file(dir / (name + ".bin")));
        const ToolRun ran = run_image(name, mode);
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, kPrinted);
        const Fetches f = fetches_of(ran.err);
        ASSERT_TRUE(f.found) << ran.err;
        switch (mode.value[0]) {
        case '0':
            // The Z180's xmem calls jump through a 3-byte vector in RAM: nothing more.
            EXPECT_GT(f.flash_off, 1000u);
            EXPECT_LT(f.ram_off * 1000, f.flash_off) << ran.err;
            EXPECT_EQ(f.flash_on + f.ram_on, 0u) << "the bank control stays off";
            break;
        case '1':
            EXPECT_EQ(f.flash_off + f.flash_on, 0u) << "not one byte from flash: " << ran.err;
            EXPECT_GT(f.ram_on, 1000u);
            break;
        case '2':
            EXPECT_GT(f.flash_off, 0u) << "the start-up runs from flash";
            EXPECT_EQ(f.flash_on, 0u) << "after it, nothing from flash: " << ran.err;
            EXPECT_GT(f.ram_on, 1000u);
            break;
        }
    }
    ASSERT_EQ(images.size(), 3u);
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[0], images[2]);
    EXPECT_NE(images[1], images[2]);
}

INSTANTIATE_TEST_SUITE_P(Processors, BiosMemory, ::testing::ValuesIn(kVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// One xmem function of n statements "s = s * 3 + 1;".
std::string xmem_program(int n)
{
    std::string text = "unsigned long s;\nxmem void grow()\n{\n";
    for (int i = 0; i < n; ++i)
        text += "    s = s * 3 + 1;\n";
    return text + "}\nint main()\n{\n    s = 0;\n    grow();\n    printf(\"%lx\\n\", s);\n"
                  "    return 0;\n}\n";
}
std::string tripled(int n)
{
    uint32_t s = 0;
    for (int i = 0; i < n; ++i)
        s = s * 3 + 1;
    char text[16];
    std::snprintf(text, sizeof text, "%x\n", unsigned(s));
    return text;
}

class BiosMemoryXmem : public BiosMemory {};

// Xmem code past 128 KB runs from the RAM copy; past 192 KB it fits in flash only, and the RAM
// settings refuse it with the space's message and no image.
TEST_P(BiosMemoryXmem, RamSettingsHoldXmemCodeUpTo0x40000)
{
    constexpr int kFits = 3000, kTooLarge = 6000;
    for (const Mode &mode : kModes) {
        SCOPED_TRACE(mode.name);
        const std::string fits = std::string("fits") + mode.value;
        ToolRun cc = compile(fits, xmem_program(kFits), mode);
        ASSERT_EQ(cc.status, 0) << cc.err;
        const ToolRun ran = run_image(fits, mode);
        EXPECT_EQ(ran.out, tripled(kFits)) << ran.err;
        const Fetches f = fetches_of(ran.err);
        EXPECT_EQ(mode.value[0] == '0' ? f.ram_on : f.flash_on, 0u) << ran.err;

        const std::string large = std::string("large") + mode.value;
        cc = compile(large, xmem_program(kTooLarge), mode);
        if (mode.value[0] == '0') {
            EXPECT_EQ(cc.status, 0) << cc.err;
            continue;
        }
        EXPECT_EQ(cc.status, 1);
        EXPECT_NE(cc.err.find("Out of xmem code space, use a larger ROM/RAM."), std::string::npos)
            << cc.err;
        EXPECT_FALSE(fs::exists(dir / (large + ".bin")));
    }
}

INSTANTIATE_TEST_SUITE_P(Processors, BiosMemoryXmem,
                         ::testing::Values(kVariants[0], kVariants[3]),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
