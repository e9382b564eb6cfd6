// The kxrun tool: loads images, runs, stops at a breakpoint, a limit or an undefined opcode,
// and prints registers and memory; bad arguments and images give a clear error.
#include "SimKxrun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using simtest::RunOutput;
using simtest::run_tool;

namespace {

class Kxrun : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("kxrun_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string &name, const std::string &bytes)
    {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    fs::path dir;
};

TEST_F(Kxrun, RunsToABreakpointAndPrintsRegistersAndMemory)
{
    // ld a,0x12 ; ld hl,0x3456 ; exx ; ld bc,0x789A ; ld ix,0xBCDE ; ld iy,0xF012 ; nop
    std::string prog = write("p.bin", std::string("\x3E\x12\x21\x56\x34\xD9\x01\x9A\x78\xDD\x21"
                                                  "\xDE\xBC\xFD\x21\x12\xF0\x00",
                                                  18));
    RunOutput out = run_tool("kxrun " + prog + " --break 0x11 --sp 0xDFF0 --dump 0x0:4");
    EXPECT_EQ(out.status, 0) << out.text;
    EXPECT_NE(out.text.find("stop: breakpoint at 00:0011"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("instructions: 6"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("AF   1200"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("HL   0000  HL'  3456"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("BC   789A"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("IX   BCDE  IY   F012"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("SP   DFF0  PC   0011"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("00000: 3E 12 21 56"), std::string::npos) << out.text;
}

TEST_F(Kxrun, UndefinedOpcodeReportsItsAddress)
{
    std::string prog = write("u.bin", std::string("\x00\x00\xED\x00", 4));
    RunOutput out = run_tool("kxrun " + prog + "@0x80000 --xpc 0x72 --start 0xE000");
    EXPECT_EQ(out.status, 2) << out.text;
    EXPECT_NE(out.text.find("undefined opcode at 72:E002 (physical 80002)"), std::string::npos)
        << out.text;
}

TEST_F(Kxrun, LoadsIntelHexAndStopsAtTheLimit)
{
    // ld a,0x77 ; ld (0x8000),a at physical 0 ; a data record in RAM at 0x80010
    std::string hex = write("p.hex", ":050000003E7732008094\n"
                                     ":020000040008F2\n"
                                     ":01001000AB44\n"
                                     ":00000001FF\n");
    RunOutput out = run_tool("kxrun " + hex + " --max 1 --dump 0x80010:1");
    EXPECT_EQ(out.status, 0) << out.text;
    EXPECT_NE(out.text.find("stop: instruction limit"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("AF   7700"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("80010: AB"), std::string::npos) << out.text;
}

// HEX is known by its text, whatever the name; a "bin" image that starts with ld a,(mn) (0x3A,
// the character ':') stays a "bin" image.
struct ImageKind {
    const char *name;
    const char *file;
    std::string contents;
    const char *expect;
};

const std::string kHexProgram = ":050000003E7732008094\r\n:00000001FF\r\n";

const ImageKind kImageKinds[] = {
    {"ihx", "p.ihx", kHexProgram, "AF   7700"},
    {"hdl", "p.HDL", kHexProgram, "AF   7700"},
    {"no_extension", "image", kHexProgram, "AF   7700"},
    // ld a,(0x0005) loads the image's last byte, 0x42
    {"bin_starting_with_colon", "p.bin", std::string("\x3A\x05\x00\x00\x00\x42", 6),
     "AF   4200"},
};

class KxrunImage : public Kxrun, public ::testing::WithParamInterface<ImageKind> {};

TEST_P(KxrunImage, LoadsByContent)
{
    std::string image = write(GetParam().file, GetParam().contents);
    RunOutput out = run_tool("kxrun " + image + " --max 1");
    EXPECT_EQ(out.status, 0) << out.text;
    EXPECT_NE(out.text.find(GetParam().expect), std::string::npos) << out.text;
}

INSTANTIATE_TEST_SUITE_P(All, KxrunImage, ::testing::ValuesIn(kImageKinds),
                         [](const auto &i) { return std::string(i.param.name); });

struct BadArgs {
    const char *name;
    const char *args;
    const char *message;
};
// Test output names the case, not its bytes.
void PrintTo(const BadArgs &c, std::ostream *os) { *os << c.name; }
const BadArgs kBadArgs[] = {
    {"no_image", "", "usage"},
    {"unknown_option", "--frob IMG", "bad argument"},
    {"cpu_value", "--cpu 4000 IMG", "bad argument"},
    {"start_too_big", "--start 0x10000 IMG", "bad argument"},
    {"break_not_number", "--break here IMG", "bad argument"},
    {"dump_without_length", "--dump 0x100 IMG", "bad argument"},
    {"dump_past_1mb", "--dump 0xFFFF0:0x20 IMG", "bad argument"},
    {"missing_file", "/nonexistent/x.bin", "cannot read"},
    {"load_address_beyond_1mb", "IMG@0x100000", "bad load address"},
    {"image_outside_memory", "IMG@0xFFFFF", "outside flash and RAM"},
    {"bad_hex", "BADHEX", "checksum"},
    {"ram_size_odd", "--ram 1000 IMG", "multiples of 4 KB"},
    {"max_beyond_64_bits", "--max 99999999999999999999 IMG", "bad argument near '99999999999999999999'"},
    {"max_negative", "--max -1 IMG", "bad argument near '-1'"},
};

class KxrunError : public Kxrun, public ::testing::WithParamInterface<BadArgs> {};

TEST_P(KxrunError, ExitsWithStatus1AndAMessage)
{
    std::string img = write("img.bin", std::string("\x00\x00", 2));
    std::string bad = write("bad.hex", ":01000000AA56\n:00000001FF\n");
    std::string args = GetParam().args;
    for (auto [key, value] : {std::pair{std::string("BADHEX"), bad}, std::pair{std::string("IMG"), img}}) {
        size_t at = args.find(key);
        if (at != std::string::npos)
            args.replace(at, key.size(), value);
    }
    RunOutput out = run_tool("kxrun " + args);
    EXPECT_EQ(out.status, 1) << out.text;
    EXPECT_NE(out.text.find(GetParam().message), std::string::npos) << out.text;
}
// Images that never end on their own or read bytes without end: every byte fetched counts, so
// each run ends at the small limit or at an invalid instruction, with its address. A run that
// hung would be ended by `timeout` and fail on its status.
struct EndlessImage {
    const char *cpu;
    std::string bytes; // at physical 0; repeated to 64 KB when `flood`
    bool flood;
    const char *stop; // the stop line
    int status;
};

const char *kInvalidAtZero = "stop: undefined opcode at 00:0000 (physical 00000)";

std::vector<EndlessImage> endless_images()
{
    std::vector<EndlessImage> out;
    // A second altd or I/O prefix, an index or 0xED prefix after its own kind: no instruction.
    // 0xCB 0xCB is "set 1,e", an instruction: the flood runs to the limit, two bytes a step.
    for (const char *cpu : {"2000", "3000"}) {
        for (const char *prefixes : {"\x76", "\xD3", "\xDB", "\xDD", "\xFD", "\xED", "\x76\xD3", "\xD3\x76"})
            out.push_back({cpu, prefixes, true, kInvalidAtZero, 2});
        out.push_back({cpu, "\xCB", true, "stop: instruction limit at 00:07D0", 0});
        out.push_back({cpu, "\x18\xFE", false, "stop: instruction limit at 00:0000", 0}); // jr $
    }
    // The Z180: 0x76 is halt and stays (interrupts are off after reset and after di), 0xD3 and
    // 0xDB are out (n),a and in a,(n).
    for (const char *prefix : {"\xDD", "\xFD", "\xED"})
        out.push_back({"z180", prefix, true, kInvalidAtZero, 2});
    out.push_back({"z180", "\xCB", true, "stop: instruction limit at 00:07D0", 0});
    out.push_back({"z180", "\x76", true, "stop: instruction limit at 00:0000", 0});
    out.push_back({"z180", "\xF3\x76", false, "stop: instruction limit at 00:0001", 0}); // di ; halt
    out.push_back({"z180", "\xD3", true, "stop: instruction limit at 00:07D0", 0});
    out.push_back({"z180", "\xDB", true, "stop: instruction limit at 00:07D0", 0});
    out.push_back({"z180", "\x18\xFE", false, "stop: instruction limit at 00:0000", 0});
    return out;
}

std::string endless_name(const EndlessImage &c);
void PrintTo(const EndlessImage &c, std::ostream *os) { *os << endless_name(c); }

// A name for each case from its set and bytes.
std::string endless_name(const EndlessImage &c)
{
    static const char *kDigits = "0123456789ABCDEF";
    std::string name = std::string("cpu") + c.cpu + (c.flood ? "_flood_" : "_program_");
    for (unsigned char b : c.bytes) {
        name += kDigits[b >> 4];
        name += kDigits[b & 15];
    }
    return name;
}

class KxrunEndless : public Kxrun, public ::testing::WithParamInterface<EndlessImage> {};

TEST_P(KxrunEndless, EndsAtTheLimitOrAnInvalidInstruction)
{
    const EndlessImage &c = GetParam();
    std::string bytes = c.bytes;
    if (c.flood)
        while (bytes.size() < 0x10000)
            bytes += c.bytes;
    std::string image = write("endless.bin", bytes);
    RunOutput out = run_tool("kxrun --cpu " + std::string(c.cpu) + " --max 1000 " + image, 60);
    EXPECT_EQ(out.status, c.status) << out.text;
    EXPECT_NE(out.text.find(std::string(c.stop) + "\n"), std::string::npos) << out.text;
}

INSTANTIATE_TEST_SUITE_P(All, KxrunEndless, ::testing::ValuesIn(endless_images()),
                         [](const auto &i) { return endless_name(i.param); });

// Random bytes from a fixed seed on each set: whatever they hold, the run ends at the limit or
// at an invalid instruction.
TEST_F(Kxrun, RandomBytesEndAtTheLimitOrAnInvalidInstruction)
{
    uint32_t x = 0x2468ACE1;
    for (const char *cpu : {"2000", "3000", "z180"}) {
        for (int image = 0; image < 4; ++image) {
            std::string bytes(0x10000, '\0');
            for (char &b : bytes) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                b = char(x >> 24);
            }
            std::string path = write("random.bin", bytes);
            RunOutput out = run_tool("kxrun --cpu " + std::string(cpu) + " --max 1000 " + path, 60);
            const bool limit = out.text.find("stop: instruction limit at ") != std::string::npos;
            const bool invalid = out.text.find("stop: undefined opcode at ") != std::string::npos;
            EXPECT_TRUE((limit && out.status == 0) || (invalid && out.status == 2))
                << cpu << " image " << image << ": " << out.text;
        }
    }
}

// Images that hold nothing to run, more than memory, or not the start address: refused with a
// message on every set, before anything runs.
TEST_F(Kxrun, BadImagesAreRefusedOnEverySet)
{
    std::string empty = write("empty.bin", "");
    std::string empty_hex = write("empty.hex", ":00000001FF\n");
    std::string big = write("big.bin", std::string(0x100001, '\0'));
    std::string two = write("two.bin", std::string("\x00\x00", 2));
    const std::pair<std::string, std::string> kCases[] = {
        {empty, "empty.bin: the image is empty"},
        {empty_hex, "empty.hex: the image holds no bytes to load"},
        {big, "big.bin: the image (1048577 bytes) is larger than flash and RAM (1048576 bytes)"},
        {two + " --start 0x100", "the start address 00:0100 (physical 00100) lies outside the image"},
        {two + "@0x80000", "the start address 00:0000 (physical 00000) lies outside the image"},
    };
    for (const char *cpu : {"2000", "3000", "z180"}) {
        for (const auto &[args, says] : kCases) {
            RunOutput out = run_tool("kxrun --cpu " + std::string(cpu) + " " + args, 60);
            EXPECT_EQ(out.status, 1) << cpu << " " << args << ": " << out.text;
            EXPECT_NE(out.text.find("kxrun: "), std::string::npos) << out.text;
            EXPECT_NE(out.text.find(says), std::string::npos) << cpu << " " << args << ": " << out.text;
        }
    }
}

// The Z180 set: its console goes through "out (c),a" to the same ports; a Vireon-only "ldp"
// ends the run at its address.
TEST_F(Kxrun, Z180ConsoleProgramAndVireonOnlyOpcode)
{
    // ld bc,0xfff0 ; ld a,'Z' ; out (c),a ; ld a,0x0a ; out (c),a ; ld c,0xf2 ; ld a,7
    // ; out (c),a
    std::string prog = write("z.bin", std::string("\x01\xF0\xFF\x3E\x5A\xED\x79\x3E\x0A\xED"
                                                  "\x79\x0E\xF2\x3E\x07\xED\x79",
                                                  17));
    RunOutput out = run_tool("kxrun --console --cpu z180 " + prog);
    EXPECT_EQ(out.status, 7) << out.text;
    EXPECT_EQ(out.text, "Z\nexit 7\n");
    RunOutput vireon = run_tool("kxrun --console " + prog);
    EXPECT_EQ(vireon.status, 255) << vireon.text; // ED 79 is no Vireon instruction

    std::string ldp = write("l.bin", std::string("\x00\xED\x65\x00\x80", 5));
    out = run_tool("kxrun --z180 " + ldp);
    EXPECT_EQ(out.status, 2) << out.text;
    EXPECT_NE(out.text.find("undefined opcode at 00:0001 (physical 00001)"), std::string::npos)
        << out.text;
}


INSTANTIATE_TEST_SUITE_P(All, KxrunError, ::testing::ValuesIn(kBadArgs),
                         [](const auto &i) { return std::string(i.param.name); });

// Every option the help text lists is accepted with a value of the form it shows, and the help
// text goes to stdout with status 0.
TEST_F(Kxrun, HelpListsEveryAcceptedOption)
{
    static const std::pair<const char *, const char *> kOptions[] = {
        {"--cpu", "3000"}, {"--start", "0"},  {"--xpc", "0"},         {"--sp", "0xDFF0"},
        {"--max", "1"},    {"--break", "3:0x10"}, {"--dump", "0x80000:2"}, {"--flash", "0x40000"},
        {"--ram", "0x40000"}, {"--z180", ""},
    };
    RunOutput help = run_tool("kxrun --help");
    EXPECT_EQ(help.status, 0) << help.text;
    EXPECT_NE(help.text.find("-h, --help"), std::string::npos) << help.text;
    std::string img = write("nop.bin", std::string("\x00\x00", 2));
    for (const auto &[option, value] : kOptions) {
        EXPECT_NE(help.text.find(std::string("  ") + option + " "), std::string::npos)
            << option << " is not in the help text";
        RunOutput out = run_tool("kxrun " + img + " " + option + " " + value);
        EXPECT_EQ(out.status, 0) << option << " " << value << ": " << out.text;
    }
}

} // namespace
