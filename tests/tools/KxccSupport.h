// Running the compile tool (kxcc) and the board stand-in's runner (kxrun) from tests: each
// run's standard output, standard error and exit status apart, in a temporary folder per test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kxcc_test {

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string out, err;
};

inline std::string read_file(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path &p, const std::string &text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// `program` is a path; the arguments are passed through the shell as they stand.
inline ToolRun run(const fs::path &dir, const std::string &program, const std::string &arguments)
{
    const fs::path out = dir / "run.out", err = dir / "run.err";
    const std::string command = "'" + program + "' " + arguments + " > '" + out.string() +
                                "' 2> '" + err.string() + "' < /dev/null";
    const int raw = std::system(command.c_str());
    ToolRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read_file(out);
    r.err = read_file(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

// What the long random runs add to every kxcc command line ("KX_KXCC_OPTIONS", say
// "--project size.kxp"): the same programs under other compiler options. Empty in CI.
inline std::string extra_kxcc_options()
{
    const char *extra = std::getenv("KX_KXCC_OPTIONS");
    return extra && *extra ? std::string(" ") + extra : std::string();
}

// A refused compile's failure ("kxcc: " and what it said) from its first error on: the warnings
// before it would fill any excerpt of it. Unchanged when it has no error line.
inline std::string failure_from_first_error(const std::string &failure)
{
    for (const char *word : {"error", "Internal", "fatal"}) {
        const size_t at = failure.find(std::string("\n") + word);
        if (at != std::string::npos && failure.rfind(word, 0) != 0)
            return failure.substr(0, failure.find(' ') + 1) + failure.substr(at + 1);
    }
    return failure;
}

// The first line where two texts differ, for the failure message.
inline std::string first_difference(const std::string &got, const std::string &expected)
{
    std::istringstream a(got), b(expected);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(a, la));
        const bool more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b)
            return "the texts differ in their line ends";
        if (la != lb || more_a != more_b)
            return "line " + std::to_string(line) + ": \"" + (more_a ? la : "<end>") +
                   "\" (expected \"" + (more_b ? lb : "<end>") + "\")";
    }
}

// TEXT with every FROM replaced by TO (what TO brings in is not looked at again).
inline std::string replace_all(std::string text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

inline std::string tool(const char *name) { return std::string(KX_TOOLS_DIR) + "/" + name; }

// A count the random-program runs take from the environment ("./kx randexpr N" and the like);
// `otherwise` when the variable is not set.
inline uint64_t env_count(const char *name, uint64_t otherwise)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// Where the tests' folders go. A message that names a file below one must fit a message's
// summary (179 bytes): the temporary folder the tests are given lies in the build folder, and
// below a deep one the system's own is taken instead.
inline fs::path short_temp_root()
{
    const fs::path given = fs::temp_directory_path();
    return given.native().size() <= 48 ? given : fs::path("/tmp");
}

// The processor variants a program that runs is compiled for: the Vireon 2000, the 3000 and the
// Z180, each with and without debug code; how kxcc and kxrun are told.
// And what they add to every kxrun command line ("KX_KXRUN_OPTIONS", say "--load-ram" for
// programs compiled for RAM, which a load to RAM puts where the board's bank control shows it).
inline std::string extra_kxrun_options()
{
    const char *extra = std::getenv("KX_KXRUN_OPTIONS");
    return extra && *extra ? std::string(" ") + extra : std::string();
}

// With KX_SEPARATE_ID=1 in the environment the long runs (randprog, randexpr, the difftest
// set) compile their Vireon 3000 programs with separate instruction and data spaces: kxcc's
// options for the processor `cpu` ("2000", "3000", "z180") get "--separate-id".
inline std::string separate_id_option(const std::string &cpu)
{
    const char *on = std::getenv("KX_SEPARATE_ID");
    return on && std::string(on) == "1" && cpu == "3000" ? " --separate-id" : "";
}

struct ProcessorVariant {
    const char *name;
    const char *kxcc;
    const char *kxrun;
};
inline void PrintTo(const ProcessorVariant &v, std::ostream *os) { *os << v.name; }
inline constexpr ProcessorVariant kProcessorVariants[] = {
    {"v2000", "--cpu 2000", "--cpu 2000"},
    {"v2000_nodebug", "--cpu 2000 --nodebug", "--cpu 2000"},
    {"v3000", "--cpu 3000", "--cpu 3000"},
    {"v3000_nodebug", "--cpu 3000 --nodebug", "--cpu 3000"},
    {"z180", "--cpu z180", "--cpu z180"},
    {"z180_nodebug", "--cpu z180 --nodebug", "--cpu z180"},
};

// The six variants and the Vireon 3000 with separate instruction and data spaces, debug code or
// not: where code that reads data finds other bytes than the code's. The generators of what runs
// (random expressions, concurrent programs) and the runtime library's tests take all eight.
inline constexpr ProcessorVariant kRunVariants[] = {
    kProcessorVariants[0], kProcessorVariants[1], kProcessorVariants[2],
    kProcessorVariants[3], kProcessorVariants[4], kProcessorVariants[5],
    {"v3000_separate", "--cpu 3000 --separate-id", "--cpu 3000"},
    {"v3000_separate_nodebug", "--cpu 3000 --nodebug --separate-id", "--cpu 3000"},
};

// A run variant of the concurrency run tests: kxcc's and kxrun's options, and whether the program
// is compiled for RAM ("BIOS Memory Mode" 1) and loaded as a load to RAM leaves the board.
struct ConcurrentRunVariant {
    const char *name;
    const char *kxcc;
    const char *kxrun;
    bool ram;
};
inline void PrintTo(const ConcurrentRunVariant &v, std::ostream *os) { *os << v.name; }

inline constexpr ConcurrentRunVariant kConcurrentRunVariants[] = {
    {"v2000", "--cpu 2000", "--cpu 2000", false},
    {"v2000_nodebug", "--cpu 2000 --nodebug", "--cpu 2000", false},
    {"v3000", "--cpu 3000", "--cpu 3000", false},
    {"v3000_nodebug", "--cpu 3000 --nodebug", "--cpu 3000", false},
    {"z180", "--cpu z180", "--cpu z180", false},
    {"z180_nodebug", "--cpu z180 --nodebug", "--cpu z180", false},
    {"v3000_separate", "--cpu 3000 --separate-id", "--cpu 3000", false},
    {"v3000_separate_nodebug", "--cpu 3000 --nodebug --separate-id", "--cpu 3000", false},
    {"v2000_ram", "--cpu 2000", "--cpu 2000 --load-ram", true},
    {"v3000_ram", "--cpu 3000", "--cpu 3000 --load-ram", true},
    {"z180_ram", "--cpu z180", "--cpu z180 --load-ram", true},
};

// The placements every concurrency run test's program runs in: as written and under the two
// directives that move its storage.
struct DirectivePlacement {
    const char *name;
    const char *head;
};
inline constexpr DirectivePlacement kDirectivePlacements[] = {
    {"plain", ""},
    {"memmap_xmem", "#memmap xmem\n"},
    {"class_static", "#class static\n"},
};

// A program that must compile without an error and run: `source` written as `name`.c in `dir`,
// compiled for `variant` and run by kxrun --console; what the run printed.
inline ToolRun compile_and_run_program(const fs::path &dir, const std::string &name,
                                       const std::string &source, const ProcessorVariant &variant)
{
    const fs::path file = dir / (name + ".c");
    const fs::path image = dir / (name + ".bin");
    write_file(file, source);
    const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                  image.string() + "' '" + file.string() + "'");
    EXPECT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
    if (cc.status != 0)
        return cc;
    const ToolRun program = run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun +
                                                        " '" + image.string() + "'");
    EXPECT_EQ(program.status, 0) << program.err;
    return program;
}

// A fresh temporary folder with a short name (the process and the test's number in it).
class Folder : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        static int tests_in_this_process = 0;
        dir = short_temp_root() /
              ("kxcc-" + std::to_string(::getpid()) + "-" + std::to_string(++tests_in_this_process));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The values as a program prints them on one line: each in `format`, separated by blanks.
inline std::string value_line(const std::vector<long long> &values, const char *format = "%lld")
{
    std::string out;
    for (long long v : values) {
        char text[32];
        std::snprintf(text, sizeof text, format, v);
        out += (out.empty() ? "" : " ") + std::string(text);
    }
    return out + "\n";
}

// Compiles `source` (written as NAME.c in `dir`) for the variant without a message, runs it
// with kxrun --console and expects status 0 and `expected` printed.
inline void expect_program_prints(const fs::path &dir, const ProcessorVariant &variant,
                                  const std::string &name, const std::string &source,
                                  const std::string &expected)
{
    SCOPED_TRACE(name);
    const ToolRun program = compile_and_run_program(dir, name, source, variant);
    EXPECT_EQ(program.out, expected) << first_difference(program.out, expected);
}
// A Vireon compile of a test: processor and debug code, and the test's name for it.
struct VireonVariant {
    const char *name;
    const char *cpu;    // kxcc's and kxrun's "--cpu" value
    const char *debug;  // "" or "--nodebug" for kxcc
};
inline void PrintTo(const VireonVariant &v, std::ostream *os) { *os << v.name; }

// The Vireon 2000 and 3000, each with and without debug code.
inline constexpr VireonVariant kVireonVariants[] = {
    {"Vireon2000", "2000", ""},
    {"Vireon3000", "3000", ""},
    {"Vireon2000NoDebug", "2000", "--nodebug"},
    {"Vireon3000NoDebug", "3000", "--nodebug"},
};

// The bytes of xmem code the map of a compile gives (its row "Xmem Code   60:e000   000a56");
// 0 without one.
inline uint32_t xmem_code_in_map(const std::string &map)
{
    std::istringstream rows(map);
    for (std::string row; std::getline(rows, row);) {
        if (row.rfind("Xmem Code", 0) != 0)
            continue;
        std::istringstream words(row.substr(9));
        std::string origin, size;
        if (words >> origin >> size)
            return static_cast<uint32_t>(std::strtoul(size.c_str(), nullptr, 16));
    }
    return 0;
}

// The code of chosen source lines in a listing, as physical offsets from `origin` below `limit`:
// [first byte, end) per listed part (a line may be listed in several parts, each its own range).
// `wanted(line, text)` chooses a listed source line by its number and its text.
inline std::vector<std::pair<unsigned, unsigned>> listed_code_ranges(
    const std::string &listing, unsigned origin, unsigned limit,
    const std::function<bool(const std::string &, const std::string &)> &wanted)
{
    static const std::regex source(R"(^\[[^\]]*\((\d+):\d+\)\]: (.*)$)");
    static const std::regex code(R"(^([0-9a-fA-F]{2}):([0-9a-fA-F]{4}) ([0-9A-F]+) )");
    std::vector<std::pair<unsigned, unsigned>> ranges;
    std::istringstream in(listing);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, source)) {
            inside = wanted(m[1].str(), m[2].str());
            if (inside)
                ranges.push_back({~0u, 0});
            continue;
        }
        if (line.rfind("*** ", 0) == 0) {
            inside = false;
            continue;
        }
        if (inside && std::regex_search(line, m, code)) {
            const unsigned at = static_cast<unsigned>(std::stoul(m[1].str(), nullptr, 16) * 0x1000 +
                                                      std::stoul(m[2].str(), nullptr, 16));
            if (at < origin || at >= limit)
                continue;
            const unsigned offset = at - origin;
            const unsigned end = offset + static_cast<unsigned>(m[3].str().size() / 2);
            ranges.back().first = std::min(ranges.back().first, offset);
            ranges.back().second = std::max(ranges.back().second, end);
        }
    }
    std::vector<std::pair<unsigned, unsigned>> found;
    for (const auto &r : ranges)
        if (r.second != 0)
            found.push_back(r);
    return found;
}

// The placements a random concurrent form is compiled under: the line put before its text.
// "follows" puts every function in xmem code, in a first origin whose end the seed draws inside
// the code, with a large follower, so that the code of whatever construct stands there goes on
// in the follower (on the Vireon loaded to flash: the Z180 has no origin directives). "xmem"
// stands before it: its compile gives the code size the end is drawn in.
struct Placement {
    const char *name;
    const char *line;
    bool follows = false;
};
constexpr Placement kPlacements[] = {{"written", ""},
                                     {"xmem", "#memmap xmem\n"},
                                     {"static", "#class static\n"},
                                     {"useix", "#useix\n"},
                                     {"follows", "#memmap xmem\n", true}};

// Origins that put the xmem code in a first origin whose end the seed draws inside `code`, the
// bytes of xmem code the program takes under "#memmap xmem" (0: not known, drawn in 4 KB), with a
// large follower: the code of whatever construct stands at the end goes on in the follower.
inline std::string follows_origins(uint64_t seed, uint32_t code)
{
    const uint32_t span = code > 0x80 ? code - 0x40 : 0x1000;
    const uint32_t size = 0x40 + static_cast<uint32_t>((seed * 2654435761u) >> 7) % span;
    // The follower starts where the first origin ends, said as an xmem address: an offset past
    // 0xFFFF would be cut to 16 bits and land below the window, inside the first origin's pages.
    uint32_t segment = 0x30, offset = 0xE000 + size;
    while (offset > 0xFFFF) {
        offset -= 0x1000;
        ++segment;
    }
    char origins[160];
    std::snprintf(origins, sizeof origins,
                  "#xcodorg xa 0x30 0xE000 0x%X apply\n#xcodorg xb 0x%X 0x%X 0x40000 follows xa\n", size,
                  segment, offset);
    return origins;
}

// Polls `done` every millisecond up to a minute; false when it never held.
template <typename Done>
bool poll_until(Done done)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A tool a test started itself (fork and exec), watched without blocking.
struct ChildTool {
    pid_t pid;
    int status = 0;
    bool gone = false;
    bool ended()
    {
        gone = gone || ::waitpid(pid, &status, WNOHANG) == pid;
        return gone;
    }
    void stop_hard()
    {
        if (!gone) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            gone = true;
        }
    }
};

// Sends `signal` to `child` once `ready` holds, then waits for its end, which must be an exit
// with 128 + the signal. A fatal failure (with the tool's messages in `err`) when it ended
// first, never got there or did not stop.
template <typename Ready>
void signal_when_ready(ChildTool &child, Ready ready, int signal, const std::string &name,
                       const fs::path &err)
{
    if (!poll_until([&] { return child.ended() || ready(); }) || child.gone) {
        child.stop_hard();
        FAIL() << name << " ended or never got there before the signal:\n" << read_file(err);
    }
    ASSERT_EQ(::kill(child.pid, signal), 0);
    if (!poll_until([&] { return child.ended(); })) {
        child.stop_hard();
        FAIL() << name << " did not stop";
    }
    ASSERT_TRUE(WIFEXITED(child.status)) << "ended by signal " << WTERMSIG(child.status);
    EXPECT_EQ(WEXITSTATUS(child.status), 128 + signal) << read_file(err);
}

}  // namespace kxcc_test
