// The random library-result test: each seed makes a program of printf and sprintf calls whose
// formats (flags, width, precision, "l", every conversion) and arguments (ints, longs, chars,
// floats with infinities, NaNs, zeros of both signs and subnormals, strings and null strings)
// are drawn at random; the host's snprintf gives each line the program must print. Each program
// is compiled with kxcc for every processor variant (the Vireon 3000 with separate instruction
// and data spaces among them), debug code or not, and run with kxrun --console. One fixed seed
// runs in CI; "./kx randlib N --first SEED" runs N seeds and prints per variant the lines run and
// the wrong ones.
#include "KxccSupport.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>

namespace {

using namespace kxcc_test;

// One generated program; expected[i] and calls[i] both belong to the i-th call, so a wrong line's
// index finds its expected text and its call text.
struct Program {
    std::string source;
    std::vector<std::string> expected;  // one line per call
    std::vector<std::string> calls;     // the call's text, for the report
};

class Generator {
public:
    // All draws below come from this one mt19937 in a fixed order, so a seed always yields the
    // same source, expected lines and calls.
    explicit Generator(uint32_t seed) : m_rng(seed) {}

    // Each call gets 1 to 4 conversions, each maybe preceded by a word written into both format
    // and expected text; the closing "|" makes trailing padding part of the line, so a missing or
    // extra space at the end shows up as a difference.
    Program make(int calls)
    {
        Program p;
        std::string body;
        for (int i = 0; i < calls; ++i) {
            std::string format, args, expected;
            const int conversions = pick(1, 4);
            for (int k = 0; k < conversions; ++k) {
                if (chance(2)) {
                    const char *word = kWords[pick(0, 4)];
                    format += word;
                    expected += word;
                }
                conversion(format, args, expected);
            }
            format += "|";
            expected += "|";
            // Half the calls format into the global b with sprintf and then print b with "%s\n",
            // so the target's sprintf is checked as well as printf.
            const bool through_sprintf = chance(2);
            std::string call = through_sprintf ? "sprintf(b, \"" + format + "\"" + args + "); printf(\"%s\\n\", b);"
                                               : "printf(\"" + format + "\\n\"" + args + ");";
            body += "    " + call + "\n";
            p.calls.push_back(call);
            p.expected.push_back(expected);
        }
        // The floats' bits go into the unsigned long array fb and are read through the float
        // pointer f, so each argument carries exactly the bits the host formatted; max(..., 1)
        // keeps the array from having zero length when no float was drawn.
        p.source = "unsigned long fb[" + std::to_string(std::max<size_t>(m_floats.size(), 1)) + "];\n" +
                   "char b[512];\nint main()\n{\n    float *f;\n    f = (float *)fb;\n";
        for (size_t k = 0; k < m_floats.size(); ++k) {
            char line[64];
            // Each pattern is written in hex with a UL suffix, e.g. k = 2 with bits 0x3F800000
            // gives "    fb[2] = 0x3F800000UL;".
            std::snprintf(line, sizeof line, "    fb[%zu] = 0x%08lXUL;\n", k, static_cast<unsigned long>(m_floats[k]));
            p.source += line;
        }
        p.source += body + "    return 0;\n}\n";
        return p;
    }

private:
    static constexpr const char *kWords[] = {"a", " ", "x=", "[", "]"};
    std::mt19937 m_rng;
    // The bits of every float argument in call order; conversion() writes "f[k]" with k taken
    // before the push_back, so the index in the text matches the slot here.
    std::vector<uint32_t> m_floats;

    // Both ends are included: pick(1, 4) returns 1, 2, 3 or 4.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    // True one time in one_in: chance(3) holds when pick(1, 3) gives 1.
    bool chance(int one_in) { return pick(1, one_in) == 1; }

    // Flags drawn from those C defines for the conversion.
    std::string flags(const char *allowed)
    {
        std::string f;
        // Each flag listed is added at most once, one time in four, in the listed order, e.g. "-+
        // 0" may give "+0" or "".
        for (const char *c = allowed; *c; ++c)
            if (chance(4))
                f += *c;
        return f;
    }

    void conversion(std::string &format, std::string &args, std::string &expected)
    {
        // Kinds 0 and 1 are int conversions (1 with "l"), 2 is %c, 3 is %s, and 4 to 7 all fall to
        // %f, so about half the conversions are floats.
        const int kind = pick(0, 7);
        std::string directive = "%";
        char text[512];
        switch (kind) {
        case 0: case 1: {  // int: d i u x X o
            static constexpr char kConv[] = {'d', 'i', 'u', 'x', 'X', 'o'};
            const char conv = kConv[pick(0, 5)];
            // "+" and " " are only offered to d and i, "#" only to x, X and o.
            directive += flags(conv == 'd' || conv == 'i' ? "-+ 0" : conv == 'u' ? "-0" : "-0#");
            width_and_precision(directive, true);
            const bool is_long = kind == 1;
            if (is_long)
                directive += 'l';
            directive += conv;
            if (is_long) {
                // The target's long is 32 bits: the value is drawn as int32_t and handed to the
                // host as long or as the same 32 bits unsigned, so -1 under %lx expects
                // "ffffffff", not the 16 digits of a 64-bit long.
                const int32_t v = long_value();
                if (conv == 'd' || conv == 'i')
                    std::snprintf(text, sizeof text, directive.c_str(), static_cast<long>(v));
                else
                    std::snprintf(text, sizeof text, directive.c_str(), static_cast<unsigned long>(static_cast<uint32_t>(v)));
                args += ", " + long_text(v);
            } else {
                // The same at 16 bits: through the uint16_t cast, -1 under %x expects "ffff".
                const int16_t v = int_value();
                if (conv == 'd' || conv == 'i')
                    std::snprintf(text, sizeof text, directive.c_str(), static_cast<int>(v));
                else
                    std::snprintf(text, sizeof text, directive.c_str(), static_cast<unsigned>(static_cast<uint16_t>(v)));
                args += ", " + int_text(v);
            }
            break;
        }
        case 2: {  // char
            directive += flags("-");
            if (chance(2))
                directive += std::to_string(pick(1, 6));
            directive += 'c';
            // Printable characters from 33 to 126, written into the call as their decimal value,
            // so no quoting is needed.
            const int c = pick(33, 126);
            std::snprintf(text, sizeof text, directive.c_str(), c);
            args += ", " + std::to_string(c);
            break;
        }
        case 3: {  // string, sometimes null
            directive += flags("-");
            width_and_precision(directive, true);
            directive += 's';
            static constexpr const char *kStrings[] = {"", "a", "word", "longer text", "x y z"};
            // One string conversion in three passes a null pointer.
            if (chance(3)) {
                // A null string: "(null)", or nothing when a precision under 6 cuts it.
                const size_t dot = directive.find('.');
                // The number after the '.' decides: "%-8.3s" gives 3 < 6, so eight spaces are
                // expected; "%.10s" or no precision expects "(null)" padded to the width.
                const bool cut = dot != std::string::npos && std::atoi(directive.c_str() + dot + 1) < 6;
                std::string shown = directive;
                // The host gets "" or "(null)" in place of the null pointer, so the width and "-"
                // flag still shape the expected text.
                std::snprintf(text, sizeof text, shown.c_str(), cut ? "" : "(null)");
                args += ", (char *)0";
            } else {
                const char *s = kStrings[pick(0, 4)];
                std::snprintf(text, sizeof text, directive.c_str(), s);
                args += ", \"" + std::string(s) + "\"";
            }
            break;
        }
        default: {  // float
            directive += flags("-+ 0#");
            width_and_precision(directive, false);
            directive += 'f';
            const uint32_t bits = float_bits();
            float v;
            std::memcpy(&v, &bits, 4);
            // A float passed to printf goes as a double, so the host formats the same value
            // widened to double.
            std::snprintf(text, sizeof text, directive.c_str(), static_cast<double>(v));
            args += ", f[" + std::to_string(m_floats.size()) + "]";
            m_floats.push_back(bits);
            break;
        }
        }
        format += directive;
        expected += text;
    }

    // Width 1 to 12 half the time; precision a third of the time, up to 8 for integer and string
    // conversions and up to 12 for %f.
    void width_and_precision(std::string &directive, bool integer)
    {
        if (chance(2))
            directive += std::to_string(pick(1, 12));
        if (chance(3))
            directive += "." + std::to_string(pick(0, integer ? 8 : 12));
    }

    int16_t int_value()
    {
        static constexpr int16_t kEdges[] = {0, 1, -1, 32767, -32768, 255, 256};
        // One value in four is an edge of the 16-bit range or a byte boundary, the rest uniform
        // over the whole range.
        return chance(4) ? kEdges[pick(0, 6)] : static_cast<int16_t>(pick(-32768, 32767));
    }
    int32_t long_value()
    {
        static constexpr int32_t kEdges[] = {0, 1, -1, 2147483647, -2147483647 - 1, 65535, 65536};
        // m_rng() gives 32 random bits, so the cast covers every long value.
        return chance(4) ? kEdges[pick(0, 6)] : static_cast<int32_t>(m_rng());
    }
    // A 16-bit int cannot hold 32768, so "-32768" in C would be a long; the subtraction keeps the
    // argument an int.
    static std::string int_text(int16_t v) { return v == -32768 ? "(-32767 - 1)" : std::to_string(v); }
    static std::string long_text(int32_t v)
    {
        // Every other value gets "L" so it passes as a long through the variadic call; the most
        // negative one is again written as a subtraction.
        return v == -2147483647 - 1 ? "(-2147483647L - 1)" : std::to_string(v) + "L";
    }
    uint32_t float_bits()
    {
        static constexpr uint32_t kSpecial[] = {0x7F800000, 0xFF800000, 0x7FC00000, 0xFFC00000, 0x00000000,
                                                0x80000000, 0x00000001, 0x7F7FFFFF, 0x3F800000};
        // One float in three is a special pattern from the table, the rest a drawn value.
        if (chance(3))
            return kSpecial[pick(0, 8)];
        // A value of a modest size, most of its digits before the precision's end.
        float v = static_cast<float>(std::uniform_real_distribution<double>(-100000.0, 100000.0)(m_rng));
        // A third of the drawn values are divided by 1000, e.g. 54321.5 becomes about 54.3215, so
        // small precisions cut real fractional digits.
        if (chance(3))
            v /= 1000.0f;
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return bits;
    }
};

// The test seed goes through a fixed multiply-add in 32-bit arithmetic before it seeds the
// generator.
Program make_program(uint32_t seed, int calls) { return Generator(seed * 2246822519u + 7u).make(calls); }

// The lines printed that differ from the host's, by call.
struct Outcome {
    // kxcc's or kxrun's error text, empty when both succeeded.
    std::string failure;
    // Lines compared, never more than the expected count.
    size_t printed = 0;
    // Indices of wrong calls; got[i] is the line printed for wrong[i].
    std::vector<size_t> wrong;
    std::vector<std::string> got;
};

Outcome compile_and_run(const fs::path &dir, const Program &p, const ProcessorVariant &v)
{
    Outcome o;
    const fs::path file = dir / "lib.c", image = dir / "lib.bin";
    write_file(file, p.source);
    // A compile failure returns before running, with printed at 0, so the callers' line count
    // check fails too.
    const ToolRun cc = run(dir, tool("kxcc"), std::string(v.kxcc) + " -o '" + image.string() + "' '" + file.string() + "'");
    if (cc.status != 0) {
        o.failure = "kxcc: " + cc.err;
        return o;
    }
    const ToolRun program = run(dir, tool("kxrun"), std::string("--console ") + v.kxrun + " '" + image.string() + "'");
    // A failed run still has its output compared below, so the lines printed before it stopped are
    // checked.
    if (program.status != 0)
        o.failure = "kxrun: " + program.err;
    std::istringstream lines(program.out);
    std::string line;
    // Comparison stops at the expected count: extra output is ignored, and missing lines leave
    // printed short.
    for (; o.printed < p.expected.size() && std::getline(lines, line); ++o.printed) {
        if (line == p.expected[o.printed])
            continue;
        o.wrong.push_back(o.printed);
        o.got.push_back(line);
    }
    return o;
}

constexpr uint32_t kCiSeed = 3;
constexpr int kCalls = 60;

TEST(RandomLibraryModel, TheProgramIsTheSameForTheSameSeed)
{
    const Program a = make_program(kCiSeed, kCalls), b = make_program(kCiSeed, kCalls);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.expected, b.expected);
    // A neighbouring seed must change the source.
    EXPECT_NE(a.source, make_program(kCiSeed + 1, kCalls).source);
    // The fixed seed's program must hold a null string, a sprintf call, a long conversion, a float
    // argument and a %c conversion, so CI reaches each branch of conversion().
    for (const char *text : {"(char *)0", "sprintf(", "%l", "f[", "%c"})
        EXPECT_NE(a.source.find(text), std::string::npos) << text;
}

class RandomLibraryResults : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(RandomLibraryResults, AreTheHostsResults)
{
    const Program p = make_program(kCiSeed, kCalls);
    const Outcome o = compile_and_run(dir, p, GetParam());
    EXPECT_EQ(o.failure, "");
    // Each wrong line is reported with its call, what was printed and what the host printed.
    for (size_t i = 0; i < o.wrong.size(); ++i)
        ADD_FAILURE() << p.calls[o.wrong[i]] << "\n  printed  " << o.got[i] << "\n  expected " << p.expected[o.wrong[i]];
    // Fewer lines than expected means the program stopped early or never compiled.
    EXPECT_EQ(o.printed, p.expected.size());
}

INSTANTIATE_TEST_SUITE_P(All, RandomLibraryResults, ::testing::ValuesIn(kRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// "./kx randlib N [--first SEED]": N programs from seed SEED on (KX_RANDLIB_SEEDS,
// KX_RANDLIB_FIRST), each on every variant; the first wrong lines of each variant are printed
// with their seed, and a program that went wrong is kept as kx-randlib-kept/seedN.c in the
// temporary folder. Without KX_RANDLIB_SEEDS the test is skipped.
TEST(RandomLibrarySeeds, AreTheHostsResults)
{
    const uint64_t seeds = env_count("KX_RANDLIB_SEEDS", 0);
    if (seeds == 0)
        GTEST_SKIP() << "run by ./kx randlib N";
    const uint64_t first = env_count("KX_RANDLIB_FIRST", 1);
    // The folder is named by process id, so two runs at once do not overwrite each other's lib.c.
    const fs::path dir = short_temp_root() / ("kx-randlib-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::map<std::string, uint64_t> ran, wrong, failed;
    // Per variant, at most 20 wrong lines are printed over all seeds.
    std::map<std::string, int> shown;
    for (uint64_t seed = first; seed < first + seeds; ++seed) {
        // The 64-bit seed is cut to 32 bits for the generator.
        const Program p = make_program(static_cast<uint32_t>(seed), kCalls);
        for (const ProcessorVariant &v : kRunVariants) {
            const Outcome o = compile_and_run(dir, p, v);
            ran[v.name] += o.printed;
            wrong[v.name] += o.wrong.size();
            if (!o.failure.empty()) {
                ++failed[v.name];
                std::printf("seed %llu %s: %s\n", static_cast<unsigned long long>(seed), v.name,
                            o.failure.substr(0, 300).c_str());
            }
            for (size_t i = 0; i < o.wrong.size(); ++i)
                if (shown[v.name]++ < 20)
                    std::printf("seed %llu %s: %s\n  printed  %s\n  expected %s\n", static_cast<unsigned long long>(seed),
                                v.name, p.calls[o.wrong[i]].c_str(), o.got[i].c_str(),
                                p.expected[o.wrong[i]].c_str());
            // A seed wrong on several variants writes the same source to the same file each time.
            if (!o.failure.empty() || !o.wrong.empty()) {
                const fs::path kept = short_temp_root() / "kx-randlib-kept";
                fs::create_directories(kept);
                write_file(kept / ("seed" + std::to_string(seed) + ".c"), p.source);
            }
        }
        // Flushed after each seed so progress shows during a long run.
        std::fflush(stdout);
    }
    fs::remove_all(dir);
    uint64_t bad = 0;
    std::printf("\nseeds %llu to %llu, %d calls each\n", static_cast<unsigned long long>(first),
                static_cast<unsigned long long>(first + seeds - 1), kCalls);
    for (const ProcessorVariant &v : kRunVariants) {
        std::printf("%-22s %8llu lines, %6llu wrong, %llu programs failed\n", v.name,
                    static_cast<unsigned long long>(ran[v.name]), static_cast<unsigned long long>(wrong[v.name]),
                    static_cast<unsigned long long>(failed[v.name]));
        // Wrong lines and failed programs over all variants; any of either fails the test.
        bad += wrong[v.name] + failed[v.name];
    }
    EXPECT_EQ(bad, 0u);
}

}  // namespace
