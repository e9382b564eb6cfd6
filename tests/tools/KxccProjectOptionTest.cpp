// The options a project sets, through kxcc --project as the IDE's project load applies them:
// each key toggled, and what it changes seen in the image, the map, the messages or the run on
// the board stand-in; values a project file holds that cannot be used are said, naming the key
// and the value used instead.
#include "KxccSupport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

namespace {

using namespace kxcc_test;

// A project file of the keys given, section by section (every other key takes its default).
using Keys = std::map<std::string, std::map<std::string, std::string>>;

std::string project_text(const Keys &keys)
{
    std::string text = "; Korvex project\n";
    for (const auto &[section, values] : keys) {
        text += "[" + section + "]\n";
        for (const auto &[key, value] : values)
            text += key + "=" + value + "\n";
    }
    return text;
}

class ProjectOptions : public Folder {
protected:
    // Compiles `source` (as NAME.c) under a project of `keys` with the kxcc options given; the
    // image is NAME.bin.
    ToolRun compile(const std::string &name, const std::string &source, const Keys &keys,
                    const std::string &options = "--cpu 2000")
    {
        write_file(dir / (name + ".c"), source);
        write_file(dir / (name + ".kxp"), project_text(keys));
        return run(dir, tool("kxcc"),
                   options + " --project '" + (dir / (name + ".kxp")).string() + "' -o '" +
                       (dir / (name + ".bin")).string() + "' '" + (dir / (name + ".c")).string() +
                       "'");
    }
    std::string image(const std::string &name) { return read_file(dir / (name + ".bin")); }
    ToolRun run_image(const std::string &name, const std::string &cpu = "--cpu 2000")
    {
        return run(dir, tool("kxrun"),
                   "--console " + cpu + " '" + (dir / (name + ".bin")).string() + "'");
    }
};

// Off every run-time check, so that a row sees its own key's effect alone.
Keys quiet(Keys keys)
{
    auto &c = keys["Compiler Options"];
    c.emplace("RTC Pointers", "0");
    c.emplace("RTC Indices", "0");
    return keys;
}

// ---- Optimize For Size ---------------------------------------------------------------------

// Functions with frames, structure copies and long arithmetic: the size flag makes the code
// generator call runtime routines where speed has inline sequences.
const char *kSizeProgram = R"(
struct S { int a[6]; long l; };
struct S g;
long mix(int n)
{
    auto struct S s;
    auto int i;
    auto long t;
    t = 0;
    for (i = 0; i < 6; ++i)
        s.a[i] = n * i + 3;
    s.l = (long)n * 1000;
    g = s;
    for (i = 0; i < 6; ++i)
        t += g.a[i];
    return t + g.l;
}
int main()
{
    auto int k;
    auto long sum;
    sum = 0;
    for (k = 1; k < 20; ++k)
        sum += mix(k);
    printf("%ld\n", sum);
    return 0;
}
)";

// The size of a function as the map gives it.
std::optional<long> function_size(const std::string &map, const std::string &name)
{
    const std::regex line("(?:[0-9a-f]{2}:)?[0-9a-f]{4} +([0-9]+) +" + name + " ");
    std::smatch m;
    if (!std::regex_search(map, m, line))
        return std::nullopt;
    return std::stol(m[1].str());
}

class OptimizeForSize : public ProjectOptions, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(OptimizeForSize, TheCodeIsSmallerAndBothRunRight)
{
    const ProcessorVariant &v = GetParam();
    ASSERT_EQ(compile("speed", kSizeProgram, quiet({{"Compiler Options", {{"Optimize For Size", "0"}}}}),
                      v.kxcc).status, 0);
    const ToolRun sized = compile("size", kSizeProgram,
                                  quiet({{"Compiler Options", {{"Optimize For Size", "1"}}}}), v.kxcc);
    ASSERT_EQ(sized.status, 0) << sized.err;
    const auto speed_size = function_size(read_file(dir / "speed.map"), "mix");
    const auto size_size = function_size(read_file(dir / "size.map"), "mix");
    ASSERT_TRUE(speed_size && size_size) << read_file(dir / "size.map");
    EXPECT_LT(*size_size, *speed_size) << "mix is smaller for size";
    for (const char *name : {"speed", "size"}) {
        const ToolRun r = run_image(name, v.kxrun);
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_EQ(r.out, "193192\n") << name;
    }
}

// A comparison complemented or negated and then tested: the routines the size flag calls keep
// the comparison's flags, so the test must look at the value.
TEST_P(OptimizeForSize, AComplementedComparisonIsTestedByItsValue)
{
    const char *program = R"(
unsigned gu;
int gi;
int main()
{
    gu = 5;
    gi = 7;
    if (~(gu == 73u)) printf("1"); else printf("0");
    if (~(gu == 5u)) printf("1"); else printf("0");
    if (-(gi == 7)) printf("1"); else printf("0");
    if (-(gi == 8)) printf("1"); else printf("0");
    if (~(gi != 7)) printf("1"); else printf("0");
    printf("%d", (~(gu < 3u)) ? 1 : 0);
    printf("%d", (-(gi > 3)) && 1);
    printf("%d\n", !(~(gu == 5u)));
    return 0;
}
)";
    const ProcessorVariant &v = GetParam();
    for (const char *size : {"0", "1"}) {
        const ToolRun cc = compile("truth", program,
                                   quiet({{"Compiler Options", {{"Optimize For Size", size}}}}), v.kxcc);
        ASSERT_EQ(cc.status, 0) << cc.err;
        EXPECT_EQ(run_image("truth", v.kxrun).out, "11101110\n") << "Optimize For Size=" << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Processors, OptimizeForSize, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// "size" or "speed" on a function decides for it whatever the option says.
TEST_F(ProjectOptions, AFunctionsOwnWordDecidesForIt)
{
    const std::string plain = kSizeProgram;
    const std::size_t at = plain.find("long mix");
    const std::string marked_speed = std::string(plain).insert(at, "speed ");
    const std::string marked_size = std::string(plain).insert(at, "size ");
    const Keys speed = quiet({{"Compiler Options", {{"Optimize For Size", "0"}}}});
    const Keys size = quiet({{"Compiler Options", {{"Optimize For Size", "1"}}}});
    ASSERT_EQ(compile("plain_speed", kSizeProgram, speed).status, 0);
    ASSERT_EQ(compile("plain_size", kSizeProgram, size).status, 0);
    ASSERT_EQ(compile("marked_speed", marked_speed, size).status, 0);
    ASSERT_EQ(compile("marked_size", marked_size, speed).status, 0);
    const auto size_of = [&](const char *name) {
        return function_size(read_file(dir / (std::string(name) + ".map")), "mix").value_or(-1);
    };
    EXPECT_EQ(size_of("marked_speed"), size_of("plain_speed")) << "\"speed\" under Size";
    EXPECT_EQ(size_of("marked_size"), size_of("plain_size")) << "\"size\" under Speed";
    EXPECT_NE(size_of("plain_speed"), size_of("plain_size"));
    for (const char *name : {"marked_speed", "marked_size"})
        EXPECT_EQ(run_image(name).out, "193192\n") << name;
}

// ---- the other keys of the compiler's section ------------------------------------------------

// What a row looks at in the compile of its program under each value.
enum class Seen {
    RunStatus,      // kxrun's exit status
    Said,           // whether the compile's messages hold `text`
    MessagesOfKind, // how many lines of the messages begin with `text`
    Listing,        // whether the listing was written
    InMap,          // whether the map names `text`
    Printed,        // what the program printed
    MapRow,         // the map's line that begins with `text`
    WhereItRuns,    // what it printed, the chip its code came from, and the image's bytes
};

struct CompilerKeyCase {
    const char *name;
    const char *key;
    const char *off;
    const char *on;
    const char *program;
    Seen seen;
    const char *text;
};

void PrintTo(const CompilerKeyCase &c, std::ostream *os) { *os << c.name; }
class CompilerKey : public ProjectOptions, public ::testing::WithParamInterface<CompilerKeyCase> {
protected:
    std::string observe(const std::string &name, const ToolRun &cc)
    {
        const CompilerKeyCase &c = GetParam();
        switch (c.seen) {
        case Seen::RunStatus: return std::to_string(run_image(name).status);
        case Seen::Said: return cc.err.find(c.text) != std::string::npos ? "said" : "not said";
        case Seen::MessagesOfKind: {
            int lines = 0;
            std::istringstream in(cc.err);
            for (std::string line; std::getline(in, line);)
                lines += line.rfind(c.text, 0) == 0;
            return std::to_string(lines);
        }
        case Seen::Listing: return fs::exists(dir / (name + ".lst")) ? "listing" : "none";
        case Seen::InMap:
            return std::regex_search(read_file(dir / (name + ".map")),
                                     std::regex(std::string(" ") + c.text + " "))
                       ? "in the map"
                       : "not in the map";
        case Seen::Printed: return run_image(name).out;
        case Seen::MapRow: {
            std::istringstream in(read_file(dir / (name + ".map")));
            for (std::string line; std::getline(in, line);)
                if (line.rfind(c.text, 0) == 0)
                    return line;
            return "no row";
        }
        case Seen::WhereItRuns: {
            // A program for RAM is loaded as a load to RAM leaves the board.
            const bool ram = (name == "on" ? c.on : c.off) == std::string("1");
            const ToolRun ran = run(dir, tool("kxrun"),
                                    std::string("--console --fetches --cpu 2000") +
                                        (ram ? " --load-ram" : "") + " '" +
                                        (dir / (name + ".bin")).string() + "'");
            const std::smatch fetched = [&] {
                std::smatch m;
                std::regex_search(ran.err, m, std::regex("bank on: flash ([0-9]+), RAM ([0-9]+)"));
                return m;
            }();
            const bool from_ram = fetched.size() == 3 && fetched[1] == "0" && fetched[2] != "0";
            return ran.out + (from_ram ? "runs from RAM" : "runs from flash") + ", image of " +
                   std::to_string(std::hash<std::string>{}(image(name)));
        }
        }
        return "";
    }
};

TEST_P(CompilerKey, EachValueDoesWhatItSays)
{
    const CompilerKeyCase &c = GetParam();
    std::map<std::string, std::string> seen;
    for (const auto &[name, value] : {std::pair{"off", c.off}, std::pair{"on", c.on}}) {
        Keys keys = quiet({{"Compiler Options", {{c.key, value}}}});
        const ToolRun cc = compile(name, c.program, keys);
        if (c.seen != Seen::MessagesOfKind || std::string(c.text) != "error") {
            ASSERT_EQ(cc.status, 0) << value << ": " << cc.err;
        }
        seen[name] = observe(name, cc);
    }
    EXPECT_NE(seen["off"], seen["on"]) << c.key << ": " << seen["off"];
    if (c.seen == Seen::MapRow) {
        EXPECT_NE(seen["off"], "no row");
        EXPECT_NE(seen["on"], "no row");
    }
}

// An index past the array's end, a cast that loses digits, a pointer of another type, a call
// with more arguments than its prototype has, a built-in port read.
const char *kChecked = R"(
int a[4];
int idx;
char small;
int *ip;
char *cp;
int take(int x);
int main()
{
    idx = 5;
    small = (char)300;
    ip = cp;
    a[idx] = take(1, 2) & RdPortI(0x10) & 0;
    printf("ran\n");
    return 0;
}
int take(int x) { return x; }
)";
const char *kFiveErrors = "int main()\n{\n    a1 = 1;\n    a2 = 1;\n    a3 = 1;\n    a4 = 1;\n"
                          "    a5 = 1;\n    return 0;\n}\n";
const char *kThreeDemotions = "char c1;\nchar c2;\nchar c3;\nint main()\n{\n    c1 = (char)301;\n"
                              "    c2 = (char)302;\n    c3 = (char)303;\n    return 0;\n}\n";
// The memory setting and the watch restriction reach the compile as macros: one of the three
// memory macros is defined, the restriction is 0 or 1. The memory setting also builds another
// BIOS, which runs the program from RAM.
const char *kMemoryMacros = R"(
int main()
{
#ifdef _RAM_
    printf("ram\n");
#endif
#ifdef _FAST_RAM_
    printf("fast ram\n");
#endif
#ifdef _FLASH_
    printf("flash\n");
#endif
#if _RESTRICT_WATCHCODE_
    printf("restricted watches\n");
#endif
    return 0;
}
)";

const CompilerKeyCase kCompilerKeys[] = {
    {"RtcIndices", "RTC Indices", "0", "1", kChecked, Seen::RunStatus, ""},
    {"Prototypes", "Prototypes", "0", "1", kChecked, Seen::Said, "Too many arguments versus prototype"},
    {"Demotion", "Demotion", "0", "1", kChecked, Seen::Said, "Demotion of value may lose digits"},
    {"Pointers", "Pointers", "0", "1", kChecked, Seen::Said, "incompatible types int* and char*"},
    {"Warnings", "All Serious None", "N", "A", kThreeDemotions, Seen::MessagesOfKind, "warning"},
    {"ListFiles", "Generate List Files", "0", "1", kChecked, Seen::Listing, ""},
    {"InlineIo", "Inline Internal IO Functions", "0", "1", kChecked, Seen::InMap, "RdPortI"},
    {"MaxErrors", "Max Errors Shown", "10", "2", kFiveErrors, Seen::MessagesOfKind, "error"},
    {"MaxWarnings", "Max Warnings Shown", "10", "1", kThreeDemotions, Seen::MessagesOfKind, "warning"},
    {"BiosMemoryRam", "BIOS Memory Mode", "0", "1", kMemoryMacros, Seen::WhereItRuns, ""},
    {"BiosMemoryFastRam", "BIOS Memory Mode", "0", "2", kMemoryMacros, Seen::WhereItRuns, ""},
    // Where the debugger's watch code goes: the free root code after the program, or the RAM
    // page of the window that the BIOS gives restricted watch code.
    {"RestrictWatches", "Restrict Watch Expressions", "0", "1", kMemoryMacros, Seen::MapRow,
     "Watch Code "},
    {"RestrictWatchesMacro", "Restrict Watch Expressions", "0", "1", kMemoryMacros, Seen::Printed,
     ""},
};
INSTANTIATE_TEST_SUITE_P(Keys, CompilerKey, ::testing::ValuesIn(kCompilerKeys),
                         [](const auto &i) { return std::string(i.param.name); });

// Without a project kxcc checks the types as a new project (whose file leaves the checks at their
// defaults) does: a call against its prototype, a demotion and a pointer of another type are
// each said by both compiles.
TEST_F(ProjectOptions, WithoutAProjectTheTypesAreCheckedAsANewProjectChecksThem)
{
    const ToolRun fresh = compile("fresh", kChecked, quiet({}));
    write_file(dir / "plain.c", kChecked);
    const ToolRun plain = run(dir, tool("kxcc"), "--cpu 2000 -o '" + (dir / "plain.bin").string() +
                                                     "' '" + (dir / "plain.c").string() + "'");
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const char *text : {"Too many arguments versus prototype",
                             "Demotion of value may lose digits",
                             "incompatible types int* and char*"}) {
        EXPECT_NE(fresh.err.find(text), std::string::npos) << text << "\n" << fresh.err;
        EXPECT_NE(plain.err.find(text), std::string::npos) << text << "\n" << plain.err;
    }
}

// Without a project kxcc compiles as a new project does: on each processor, with and without
// debug code, a program's image is the one a new project's file (as the IDE makes one, the
// golden file of the project tests) gives it, and the run-time index check a new project has
// stops an index past the array's end with run-time error 229, as it does with the project.
TEST_F(ProjectOptions, WithoutAProjectTheCompileIsANewProjects)
{
    const char *program = R"(
int a[3];
int idx;
int main()
{
    idx = 5;
    a[idx] = 1;
    printf("ran on\n");
    return 0;
}
)";
    write_file(dir / "index.c", program);
    const fs::path fresh = dir / "new.kxp";
    fs::copy_file(fs::path(KX_TEST_DATA) / "project" / "new.kxp", fresh);
    for (const ProcessorVariant &v : kProcessorVariants) {
        SCOPED_TRACE(v.name);
        const std::string source = " '" + (dir / "index.c").string() + "'";
        const ToolRun with = run(dir, tool("kxcc"), std::string(v.kxcc) + " --project '" +
                                                        fresh.string() + "' -o '" +
                                                        (dir / "with.bin").string() + "'" + source);
        const ToolRun without = run(dir, tool("kxcc"), std::string(v.kxcc) + " -o '" +
                                                           (dir / "without.bin").string() + "'" +
                                                           source);
        ASSERT_EQ(with.status, 0) << with.err;
        ASSERT_EQ(without.status, 0) << without.err;
        EXPECT_EQ(without.err.find("warning"), std::string::npos) << without.err;
        // The same image, but for the build's time stamp (four bytes of the start-up block)
        // when the two compiles fell in different seconds.
        const std::string image = read_file(dir / "without.bin");
        const std::string other = read_file(dir / "with.bin");
        ASSERT_FALSE(image.empty());
        ASSERT_EQ(image.size(), other.size());
        std::vector<std::size_t> differ;
        for (std::size_t i = 0; i < image.size(); ++i)
            if (image[i] != other[i])
                differ.push_back(i);
        EXPECT_TRUE(differ.empty() || differ.back() - differ.front() < 4)
            << differ.size() << " bytes differ, the first at " << differ.front();
        const ToolRun ran = run(dir, tool("kxrun"), std::string("--console ") + v.kxrun + " '" +
                                                        (dir / "without.bin").string() + "'");
        EXPECT_EQ(ran.status, 229) << ran.out << ran.err;
        EXPECT_EQ(ran.out.find("ran on"), std::string::npos) << ran.out;
    }
}

// "Separate Instruction and Data" on a Vireon 3000: the root constants get an area of their own in
// the map, the program sees the macro, and it runs right with the spaces apart as without them.
TEST_F(ProjectOptions, SeparateInstructionAndDataLaysTheConstantsApartOnTheVireon3000)
{
    const char *program = R"(
const int table[4] = { 3, 5, 7, 11 };
int main()
{
    auto int i, sum;
    sum = 0;
    for (i = 0; i < 4; ++i)
        sum += table[i];
    printf("%d %s %d\n", sum, "literal", __SEPARATE_INST_DATA__);
    return 0;
}
)";
    for (const auto &[name, value] : {std::pair{"joined", "0"}, std::pair{"apart", "1"}}) {
        const ToolRun cc = compile(name, program,
                                   quiet({{"Compiler Options", {{"Separate Instruction and Data", value}}}}),
                                   "--cpu 3000");
        ASSERT_EQ(cc.status, 0) << name << ": " << cc.err;
        const bool apart = std::string(value) == "1";
        EXPECT_EQ(read_file(dir / (std::string(name) + ".map")).find("Root Constants") != std::string::npos,
                  apart) << name;
        const ToolRun ran = run_image(name, "--cpu 3000");
        EXPECT_EQ(ran.status, 0) << name << ": " << ran.err;
        EXPECT_EQ(ran.out, apart ? "26 literal 1\n" : "26 literal 0\n") << name;
    }
}

// The project's definitions reach the program; "Include RST 28" takes the debug hooks out
// unless the command line asks otherwise.
TEST_F(ProjectOptions, DefinitionsAndTheDebugHooksFollowTheProject)
{
    const char *program = "int main()\n{\n    printf(\"%d\\n\", KX_LEVEL);\n    return 0;\n}\n";
    ASSERT_EQ(compile("defined", program, quiet({{"DEFINES", {{"Defines", "KX_LEVEL=42"}}}})).status, 0);
    EXPECT_EQ(run_image("defined").out, "42\n");

    const Keys hooks = quiet({{"DEFINES", {{"Defines", "KX_LEVEL=1"}}}, {"Include RST 28", {{"Include RST", "1"}}}});
    const Keys no_hooks = quiet({{"DEFINES", {{"Defines", "KX_LEVEL=1"}}}, {"Include RST 28", {{"Include RST", "0"}}}});
    ASSERT_EQ(compile("hooks", program, hooks, "--cpu 2000 --list").status, 0);
    ASSERT_EQ(compile("nohooks", program, no_hooks, "--cpu 2000 --list").status, 0);
    const auto hooked = [&](const char *name) {
        return read_file(dir / (std::string(name) + ".lst")).find("rst    0x28") != std::string::npos;
    };
    EXPECT_TRUE(hooked("hooks")) << "the program's statements are hooked";
    EXPECT_FALSE(hooked("nohooks"));
    EXPECT_EQ(run_image("nohooks").out, "1\n");
}

// ---- the debug kernel's build --------------------------------------------------------------

// The kernel's build record in the BIOS part of the image: options, most watches, most
// breakpoints, watch memory (a word).
struct KernelRecord {
    int options = -1, watches = -1, breakpoints = -1, watch_memory = -1;
    bool operator==(const KernelRecord &) const = default;
};
std::ostream &operator<<(std::ostream &os, const KernelRecord &r)
{
    return os << "{" << r.options << ", " << r.watches << ", " << r.breakpoints << ", "
              << r.watch_memory << "}";
}

KernelRecord kernel_record(const std::string &image)
{
    const std::size_t at = image.find("KXDK");
    if (at == std::string::npos || at + 9 > image.size() || at > 4096)
        return {};
    const auto byte = [&](std::size_t i) { return int(uint8_t(image[at + 4 + i])); };
    return {byte(0), byte(1), byte(2), byte(3) | byte(4) << 8};
}

struct DebugKeyCase {
    const char *name;
    const char *key;
    const char *value;
    KernelRecord built;
};
void PrintTo(const DebugKeyCase &c, std::ostream *os) { *os << c.name; }
class DebugKey : public ProjectOptions, public ::testing::WithParamInterface<DebugKeyCase> {};

TEST_P(DebugKey, BuildsTheKernelAsTheProjectSays)
{
    const DebugKeyCase &c = GetParam();
    const std::string program = "int main()\n{\n    printf(\"ran\\n\");\n    return 0;\n}\n";
    for (const char *cpu : {"--cpu 2000", "--cpu z180"}) {
        SCOPED_TRACE(cpu);
        const ToolRun r = compile("prog", program,
                                  quiet({{"Debug Options", {{c.key, c.value}}}}), cpu);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("arning"), std::string::npos) << r.err;
        EXPECT_EQ(kernel_record(image("prog")), c.built);
        EXPECT_EQ(run_image("prog", std::string(cpu) == "--cpu z180" ? "--cpu z180" : "").out,
                  "ran\n");
    }
}

const DebugKeyCase kDebugKeys[] = {
    {"Defaults", "Max Breakpoints", "32", {7, 8, 32, 512}},
    {"NoBreakpoints", "Enable Breakpoints", "0", {6, 8, 32, 512}},
    {"NoInstructionSteps", "Enable Instruction Level Single Step", "0", {5, 8, 32, 512}},
    {"NoWatches", "Enable Watch Expressions", "0", {3, 8, 32, 512}},
    {"MoreBreakpoints", "Max Breakpoints", "128", {7, 8, 128, 512}},
    {"TheMostBreakpoints", "Max Breakpoints", "256", {7, 8, 255, 512}},
    {"FewerWatches", "Max Watch Expressions", "3", {7, 3, 32, 512}},
    {"MoreWatches", "Max Watch Expressions", "16", {7, 16, 32, 512}},
    {"WatchMemory", "Watch Memory for Structs", "2048", {7, 8, 32, 2048}},
};
INSTANTIATE_TEST_SUITE_P(Keys, DebugKey, ::testing::ValuesIn(kDebugKeys),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- what a project cannot use ---------------------------------------------------------------

struct RefusedCase {
    const char *name;
    const char *section;
    const char *key;
    const char *value;
    const char *used;
    KernelRecord built;  // {} where the kernel does not show it
};
void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }
class RefusedValue : public ProjectOptions, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValue, IsSaidOnceWithTheValueUsed)
{
    const RefusedCase &c = GetParam();
    const ToolRun r = compile("prog", "int main()\n{\n    return 0;\n}\n",
                              quiet({{c.section, {{c.key, c.value}}}}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string said = std::string("holds \"") + c.value + "\" for \"" + c.key + "\"";
    const std::size_t at = r.err.find(said);
    ASSERT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(said, at + 1), std::string::npos) << "once: " << r.err;
    EXPECT_NE(r.err.find(std::string("uses \"") + c.used + "\" instead"), std::string::npos)
        << r.err;
    if (c.built.options >= 0) {
        EXPECT_EQ(kernel_record(image("prog")), c.built);
    }
}

const RefusedCase kRefused[] = {
    {"TooManyBreakpoints", "Debug Options", "Max Breakpoints", "1000", "256", {7, 8, 255, 512}},
    {"TooFewBreakpoints", "Debug Options", "Max Breakpoints", "1", "2", {7, 8, 2, 512}},
    {"NoWatchAtAll", "Debug Options", "Max Watch Expressions", "0", "1", {7, 1, 32, 512}},
    {"TooManyWatches", "Debug Options", "Max Watch Expressions", "40", "16", {7, 16, 32, 512}},
    {"TooLittleWatchMemory", "Debug Options", "Watch Memory for Structs", "4", "32", {7, 8, 32, 32}},
    {"NoSuchBiosMemory", "Compiler Options", "BIOS Memory Mode", "7", "0", {}},
    {"NoSuchWarningLevel", "Compiler Options", "All Serious None", "Q", "N", {}},
    {"TooManyErrorsShown", "Compiler Options", "Max Errors Shown", "99999", "10", {}},
    // Text that is no whole number is said as read, with the default used instead.
    {"BreakpointsNotANumber", "Debug Options", "Max Breakpoints", "1abc", "32", {7, 8, 32, 512}},
    {"WatchesNotANumber", "Debug Options", "Max Watch Expressions", "x8", "8", {7, 8, 32, 512}},
    {"IncludeRstNotANumber", "Include RST 28", "Include RST", "x", "1", {}},
    {"ListFilesNotANumber", "Compiler Options", "Generate List Files", "yes", "0", {}},
    // A number made unreadable in every way a file can hold one: past 64 bits, letters, below
    // the range; said with the reader's own text, as the IDE's project load says it.
    {"ErrorsShownPastSixtyFourBits", "Compiler Options", "Max Errors Shown",
     "99999999999999999999", "10", {}},
    {"WarningsShownLetters", "Compiler Options", "Max Warnings Shown", "abc", "10", {}},
    {"WarningsShownNegative", "Compiler Options", "Max Warnings Shown", "-1", "10", {}},
    {"BreakpointsPastSixtyFourBits", "Debug Options", "Max Breakpoints", "99999999999999999999",
     "32", {7, 8, 32, 512}},
    {"WatchesNegative", "Debug Options", "Max Watch Expressions", "-1", "1", {7, 1, 32, 512}},
    {"WatchMemoryLetters", "Debug Options", "Watch Memory for Structs", "abc", "512",
     {7, 8, 32, 512}},
    {"PointerChecksPastSixtyFourBits", "Compiler Options", "RTC Pointers", "99999999999999999999",
     "1", {}},
    {"SizeFlagLetters", "Compiler Options", "Optimize For Size", "abc", "0", {}},
    {"BiosMemoryNegative", "Compiler Options", "BIOS Memory Mode", "-1", "0", {}},
    {"IncludeRstPastSixtyFourBits", "Include RST 28", "Include RST", "99999999999999999999", "1",
     {}},
    // A switch is 0 or 1: any other number reads as on, as it always has, and is said; a text
    // that is no number takes the switch's default.
    {"IncludeBiosLetters", "Include BIOS", "Include BIOS", "abc", "1", {}},
    {"IncludeBiosTwo", "Include BIOS", "Include BIOS", "2", "1", {}},
    {"IncludeRstSeven", "Include RST 28", "Include RST", "7", "1", {7, 8, 32, 512}},
    {"DemotionNegative", "Compiler Options", "Demotion", "-5", "1", {}},
    {"IndexChecksSmallest32Bits", "Compiler Options", "RTC Indices", "-0x80000000", "1", {}},
    {"IndexChecksLargest", "Compiler Options", "RTC Indices", "0xFFFFFFFF", "1", {}},
    {"PointerChecksTwo", "Compiler Options", "RTC Pointers", "2", "1", {}},
    {"SizeFlagMinusOne", "Compiler Options", "Optimize For Size", "-1", "1", {}},
    {"PrototypesThree", "Compiler Options", "Prototypes", "3", "1", {}},
    {"PointerTypesHex", "Compiler Options", "Pointers", "0x10", "1", {}},
    {"SeparateSpacesTwo", "Compiler Options", "Separate Instruction and Data", "2", "1", {}},
    {"ListFilesTwo", "Compiler Options", "Generate List Files", "2", "1", {}},
    {"InlineIoNine", "Compiler Options", "Inline Internal IO Functions", "9", "1", {}},
    {"RestrictWatchesTwo", "Compiler Options", "Restrict Watch Expressions", "2", "1", {}},
    {"BreakpointsSwitchSeven", "Debug Options", "Enable Breakpoints", "7", "1", {7, 8, 32, 512}},
    {"SingleStepSwitchNegative", "Debug Options", "Enable Instruction Level Single Step", "-1",
     "1", {7, 8, 32, 512}},
    {"WatchSwitchLetters", "Debug Options", "Enable Watch Expressions", "on", "1",
     {7, 8, 32, 512}},
    {"TracingSwitchTwo", "Debug Options", "Enable Tracing", "2", "1", {}},
    {"TraceWrapSwitchTwo", "Debug Options", "Enable Trace Buf Wrap", "2", "1", {}},
    {"TraceInfoSwitchLetters", "Debug Options", "Trace Info Reg", "yes", "1", {}},
    // A compile mode is 0, 1 or 2: any other chooses none, which is saved as 2.
    {"CompileModeFive", "Compiler Options", "Default Compile Mode", "5", "2", {}},
    {"CompileModeNegative", "Compiler Options", "Default Compile Mode", "-1", "2", {}},
    {"CompileModeLetters", "Compiler Options", "Default Compile Mode", "abc", "0", {}},
    // Just past the edges of the ranges.
    {"ErrorsShownPastSixteenBits", "Compiler Options", "Max Errors Shown", "32768", "10", {}},
    {"BreakpointsPast32BitsBelow", "Debug Options", "Max Breakpoints", "-2147483649", "2",
     {7, 8, 2, 512}},
    {"WatchesSeventeen", "Debug Options", "Max Watch Expressions", "17", "16", {7, 16, 32, 512}},
    {"WatchMemoryPastTheMost", "Debug Options", "Watch Memory for Structs", "4097", "4096",
     {7, 8, 32, 4096}},
    {"WatchMemoryJustBelow", "Debug Options", "Watch Memory for Structs", "31", "32",
     {7, 8, 32, 32}},
    {"TraceBufferNone", "Debug Options", "Trace Buf Size", "0", "1", {}},
    {"TraceBufferPastTheMost", "Debug Options", "Trace Buf Size", "65", "64", {}},
    {"BiosMemoryThree", "Compiler Options", "BIOS Memory Mode", "3", "0", {}},
};
INSTANTIATE_TEST_SUITE_P(Keys, RefusedValue, ::testing::ValuesIn(kRefused),
                         [](const auto &i) { return std::string(i.param.name); });

// Values at the edges of what each key takes, and numbers written another way than the IDE
// writes them: every key of a row is used as it stands and nothing is said.
struct AcceptedCase {
    const char *name;
    Keys keys;
    KernelRecord built;  // {} where the kernel does not show them
};
void PrintTo(const AcceptedCase &c, std::ostream *os) { *os << c.name; }
class AcceptedValues : public ProjectOptions, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedValues, AreUsedWithoutAWord)
{
    const AcceptedCase &c = GetParam();
    const ToolRun r = compile("prog", "int main()\n{\n    printf(\"ran\\n\");\n    return 0;\n}\n",
                              quiet(c.keys));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("holds \""), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("cannot be used"), std::string::npos) << r.err;
    if (c.built.options >= 0) {
        EXPECT_EQ(kernel_record(image("prog")), c.built);
    }
    EXPECT_EQ(run_image("prog").out, "ran\n");
}

const AcceptedCase kAccepted[] = {
    {"LowestEdges",
     {{"Compiler Options",
       {{"Max Errors Shown", "0"}, {"Max Warnings Shown", "0"}, {"BIOS Memory Mode", "0"},
        {"Default Compile Mode", "0"}, {"Optimize For Size", "0"}, {"Prototypes", "0"},
        {"Demotion", "0"}, {"Pointers", "0"}, {"Separate Instruction and Data", "0"},
        {"Generate List Files", "0"}, {"Inline Internal IO Functions", "0"},
        {"Restrict Watch Expressions", "0"}, {"All Serious None", "n"}}},
      {"Debug Options",
       {{"Max Breakpoints", "2"}, {"Max Watch Expressions", "1"},
        {"Watch Memory for Structs", "32"}, {"Trace Buf Size", "1"}, {"Enable Tracing", "0"},
        {"Tracing", "0"}, {"Enable Trace Buf Wrap", "0"}, {"Trace Info Func", "0"}}},
      {"Include RST 28", {{"Include RST", "1"}}},
      {"Include BIOS", {{"Include BIOS", "0"}}}},
     {7, 1, 2, 32}},
    {"HighestEdges",
     {{"Compiler Options",
       {{"Max Errors Shown", "32767"}, {"Max Warnings Shown", "32767"},
        {"Default Compile Mode", "2"}, {"Optimize For Size", "1"}, {"Prototypes", "1"},
        {"Demotion", "1"}, {"Pointers", "1"}, {"Inline Internal IO Functions", "1"},
        {"Restrict Watch Expressions", "1"}, {"All Serious None", "A"}}},
      {"Debug Options",
       {{"Max Breakpoints", "256"}, {"Max Watch Expressions", "16"},
        {"Watch Memory for Structs", "4096"}, {"Trace Buf Size", "64"},
        {"Enable Breakpoints", "1"}, {"Enable Instruction Level Single Step", "1"},
        {"Enable Watch Expressions", "1"}, {"Trace Info Repeat", "1"}}},
      {"Include BIOS", {{"Include BIOS", "1"}}}},
     {7, 16, 255, 4096}},
    // Numbers as a hand may write them: hexadecimal, a sign, blanks around, leading zeros.
    {"NumbersWrittenOtherwise",
     {{"Compiler Options",
       {{"Max Errors Shown", "0x10"}, {"Demotion", "0x1"}, {"Pointers", "+1"},
        {"Optimize For Size", "-0"}, {"Prototypes", " 1 "}, {"BIOS Memory Mode", "00"},
        {"Default Compile Mode", "+1"}}},
      {"Debug Options", {{"Max Breakpoints", "0x40"}, {"Enable Watch Expressions", "01"}}}},
     {7, 8, 64, 512}},
    // Empty values and a watch memory of 0 (what the options page keeps while watches are off)
    // take the defaults without a word.
    {"EmptyValuesAndNoWatchMemory",
     {{"Compiler Options", {{"Demotion", ""}, {"Max Errors Shown", ""}, {"BIOS Memory Mode", ""}}},
      {"Debug Options", {{"Max Breakpoints", ""}, {"Watch Memory for Structs", "0"}}},
      {"Include BIOS", {{"Include BIOS", ""}}},
      {"Include RST 28", {{"Include RST", ""}}}},
     {7, 8, 32, 0}},
    // The middle of a range and the other letters.
    {"MiddleValues",
     {{"Compiler Options",
       {{"BIOS Memory Mode", "0"}, {"Default Compile Mode", "1"}, {"All Serious None", "s"},
        {"Max Warnings Shown", "7"}}},
      {"Debug Options", {{"Max Watch Expressions", "9"}, {"Trace Buf Size", "8"}}}},
     {7, 9, 32, 512}},
};
INSTANTIATE_TEST_SUITE_P(Keys, AcceptedValues, ::testing::ValuesIn(kAccepted),
                         [](const auto &i) { return std::string(i.param.name); });

// A project of many bad values: each is said once, by its key and its text, and the compile goes
// on with the values used instead.
TEST_F(ProjectOptions, EveryBadValueOfOneProjectIsSaidOnce)
{
    const Keys keys = {
        {"Compiler Options",
         {{"RTC Indices", "-0x80000000"}, {"RTC Pointers", "0"}, {"Demotion", "-5"},
          {"Max Errors Shown", "40000"}, {"BIOS Memory Mode", "9"}}},
        {"Debug Options", {{"Max Breakpoints", "1"}, {"Enable Tracing", "4"}}},
        {"Include RST 28", {{"Include RST", "7"}}},
        {"Include BIOS", {{"Include BIOS", "abc"}}},
    };
    const ToolRun r = compile("prog", "int main()\n{\n    printf(\"ran\\n\");\n    return 0;\n}\n",
                              keys);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::pair<const char *, const char *> said[] = {
        {"RTC Indices", "-0x80000000"}, {"Demotion", "-5"},        {"Max Errors Shown", "40000"},
        {"BIOS Memory Mode", "9"},      {"Max Breakpoints", "1"},  {"Enable Tracing", "4"},
        {"Include RST", "7"},           {"Include BIOS", "abc"},
    };
    for (const auto &[key, value] : said) {
        const std::string text = std::string("holds \"") + value + "\" for \"" + key + "\"";
        const std::size_t at = r.err.find(text);
        EXPECT_NE(at, std::string::npos) << text << "\n" << r.err;
        EXPECT_EQ(r.err.find(text, at + 1), std::string::npos) << "once: " << text;
    }
    std::size_t lines = 0;
    for (std::size_t at = r.err.find("holds \""); at != std::string::npos;
         at = r.err.find("holds \"", at + 1))
        ++lines;
    EXPECT_EQ(lines, std::size(said)) << r.err;
    EXPECT_EQ(run_image("prog").out, "ran\n") << "the BIOS is in the image";
}

TEST_F(ProjectOptions, AProjectThatCannotBeReadStopsTheCompile)
{
    write_file(dir / "prog.c", "int main()\n{\n    return 0;\n}\n");
    for (const std::string &project : {std::string("missing.kxp"), std::string("binary.kxp")}) {
        if (project == "binary.kxp")
            write_file(dir / project, std::string("[Compiler Options]\n\x01\x02\0\x03", 23));
        const ToolRun r = run(dir, tool("kxcc"), "--project '" + (dir / project).string() +
                                                     "' -o '" + (dir / "prog.bin").string() +
                                                     "' '" + (dir / "prog.c").string() + "'");
        EXPECT_EQ(r.status, 1) << project;
        EXPECT_NE(r.err.find("kxcc: the project"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "prog.bin")) << project;
    }
}

// A NUL in the definitions: said once, with the text before it that the project uses, as the
// IDE's project load says it; the compile goes on with that text (the program needs its macro).
TEST_F(ProjectOptions, ANulInTheDefinitionsIsSaidWithTheTextUsed)
{
    const ToolRun r = compile("prog",
                              "int main()\n{\n    return ONE - 1;\n}\n",
                              quiet({{"DEFINES", {{"Defines", std::string("ONE=1\0TWO=2", 11)}}}}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string said = "holds a NUL byte in the value of \"Defines\" in section \"DEFINES\"";
    const std::size_t at = r.err.find(said);
    ASSERT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(said, at + 1), std::string::npos) << "once: " << r.err;
    EXPECT_NE(r.err.find("the text before it, \"ONE=1\""), std::string::npos) << r.err;
}

// A definition whose name is no macro name: said once, by the whole name given, as what the
// project leaves out; nobody is asked to correct it, as kxcc has nobody to answer.
TEST_F(ProjectOptions, ABadDefinitionIsSaidWithoutAQuestion)
{
    const ToolRun r = compile("prog", "int main()\n{\n    return 0;\n}\n",
                              quiet({{"DEFINES", {{"Defines", "9LIVES=1"}}}}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string said = "9LIVES is an invalid macro name";
    const std::size_t at = r.err.find(said);
    ASSERT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(said, at + 1), std::string::npos) << "once: " << r.err;
    EXPECT_EQ(r.err.find("Make correction now?"), std::string::npos) << r.err;
}

// The limit on warnings shown holds as the limit on errors does: the first warnings and the note
// that says the rest went.
TEST_F(ProjectOptions, WarningsPastTheirLimitEndInANote)
{
    const std::string program = "long a, b, c;\nint main()\n{\n    a = 4294967296;\n"
                                "    b = 4294967297;\n    c = 4294967298;\n    return 0;\n}\n";
    const ToolRun r = compile("prog", program,
                              quiet({{"Compiler Options", {{"Max Warnings Shown", "2"}}}}));
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.err);
    int warnings = 0;
    for (std::string line; std::getline(lines, line);)
        warnings += line.rfind("warning ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(warnings, 2) << r.err;
    EXPECT_NE(r.err.find("2 warnings reached; further warnings suppressed."), std::string::npos)
        << r.err;
}

// ---- run-time pointer checks -----------------------------------------------------------------

// A store through a wild pointer: error 228 where the check runs; on the Z180, which has no
// such check, the project's option is refused in one warning and the program runs on.
const char *kWildStore = R"(
int main()
{
    auto char *p;
    p = (char *)0x1000;
    *p = 5;
    printf("ran on\n");
    return 0;
}
)";

TEST_F(ProjectOptions, PointerChecksStopAWildStoreOrAreRefusedForTheZ180)
{
    const Keys on = {{"Compiler Options", {{"RTC Pointers", "1"}, {"RTC Indices", "0"}}}};
    const Keys off = quiet({});
    ASSERT_EQ(compile("on", kWildStore, on).status, 0);
    ASSERT_EQ(compile("off", kWildStore, off).status, 0);
    EXPECT_EQ(run_image("on").status, 228) << run_image("on").err;
    EXPECT_EQ(run_image("off").out, "ran on\n");

    const ToolRun z180 = compile("z180", kWildStore, on, "--cpu z180");
    ASSERT_EQ(z180.status, 0) << z180.err;
    const std::string said = "has no check the Z180 can run";
    const std::size_t at = z180.err.find(said);
    ASSERT_NE(at, std::string::npos) << z180.err;
    EXPECT_EQ(z180.err.find(said, at + 1), std::string::npos) << "said once: " << z180.err;
    EXPECT_EQ(run_image("z180", "--cpu z180").out, "ran on\n");
    const ToolRun z180_off = compile("z180off", kWildStore, off, "--cpu z180");
    EXPECT_EQ(z180_off.err.find(said), std::string::npos) << "nothing to say without the option";
}

// On the Vireon the checks need the debug kernel's RST 28: without it the program is compiled
// without them, and that is said once.
TEST_F(ProjectOptions, PointerChecksWithoutRst28AreRefusedOnce)
{
    const Keys on = {{"Compiler Options", {{"RTC Pointers", "1"}, {"RTC Indices", "0"}}},
                     {"Include RST 28", {{"Include RST", "0"}}}};
    const ToolRun r = compile("norst", kWildStore, on);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string said = "needs \"Include RST 28\"";
    const std::size_t at = r.err.find(said);
    ASSERT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(said, at + 1), std::string::npos) << "said once: " << r.err;
    EXPECT_EQ(run_image("norst").out, "ran on\n");
}

}  // namespace
