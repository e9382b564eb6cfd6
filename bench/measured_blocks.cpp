// The cost of measured blocks: "#asm" blocks near the end of a first xmem origin that another
// follows (each placed only after its size is known), against the plain compile of the same
// program, whose blocks stand far from any origin's end and are never measured. Each program is
// compiled with kxcc (the BIOS compile, then the program), and the counters give the seconds of
// each compile and their ratio ("x_plain", the goal at most 2).
//   c_lines: 300 blocks that hold a C line, which its text bounds (a copy of the compile
//     measures only a block that its bound does not place: here none, the first origin ends
//     some 1.5 KB after the last block);
//   instructions: 300 blocks of instructions and data, which their text bounds;
//   c_lines_across_end: the C lines with a first origin of 0x500 bytes, whose end falls among
//     the blocks: those within their bound of it are measured, the rest move on to the
//     follower, far from its end;
//   measured_c_lines: 300 blocks whose C line yields in a costatement (a concurrent statement,
//     whose code its text does not bound), so that every one of them is measured: across the
//     ends of four origins of 0x800 bytes that follow each other (the blocks before each end
//     fit, the one across it moves on to the next);
//   aligns: 1,000 blocks of " align 2", all in the last 4 KB of the first origin.
// Every program also holds 8,000 lines of ordinary functions, as a program with such blocks does.
// KX_BENCH_KXCC names another kxcc to time (an earlier build's, for a before and after);
// KX_MEASURE_BLOCKS_ALONE=1 in the environment makes kxcc measure every block in a copy of its
// own, as it did before copies ran ahead of the compile.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kBlocksPerFunction = 30;
constexpr int kAlignsPerFunction = 50;
constexpr int kOrdinaryFunctions = 200;

enum class Blocks { CLines, Instructions, CLinesAcrossEnd, MeasuredCLines, Aligns };

int block_count(Blocks blocks) { return blocks == Blocks::Aligns ? 1000 : 300; }

int blocks_per_function(Blocks blocks)
{
    return blocks == Blocks::Aligns ? kAlignsPerFunction : kBlocksPerFunction;
}

// The origins of the measured form: a first one that a large one follows, or for the measured C
// lines two small ones in a row before it.
std::string origins(Blocks blocks)
{
    switch (blocks) {
    case Blocks::CLines:
    case Blocks::Instructions:
    case Blocks::Aligns:
        return "#xcodorg xa 0x30 0xE000 0x1000 apply\n"
               "#xcodorg xb 0x31 0xE000 0x3F000 follows xa\n";
    case Blocks::CLinesAcrossEnd:
        return "#xcodorg xa 0x30 0xE000 0x500 apply\n"
               "#xcodorg xb 0x31 0xE000 0x3F000 follows xa\n";
    case Blocks::MeasuredCLines:
        return "#xcodorg xa 0x30 0xE000 0x800 apply\n"
               "#xcodorg xb 0x30 0xE800 0x800 follows xa\n"
               "#xcodorg xc 0x31 0xE000 0x800 follows xb\n"
               "#xcodorg xd 0x31 0xE800 0x800 follows xc\n"
               "#xcodorg xe 0x32 0xE000 0x3C000 follows xd\n";
    }
    return {};
}

// One "#asm" block, the `b`th of its function.
std::string block(Blocks blocks, int b)
{
    switch (blocks) {
    case Blocks::CLines:
    case Blocks::CLinesAcrossEnd:
        return "#asm\nc g++;\n#endasm\n";
    case Blocks::Instructions:
        return "#asm\n    ld hl,(g)\n    inc hl $ inc hl\n    ld (g),hl\n#endasm\n";
    case Blocks::MeasuredCLines:
        return "#asm\nc g += " + std::to_string(b) + "; yield;\n#endasm\n";
    case Blocks::Aligns:
        return "#asm\n align 2\n#endasm\n";
    }
    return {};
}

// One ordinary function of some 35 lines: int, long and float work, a loop, a switch, a call.
void write_ordinary(std::ostream &out, int n)
{
    out << "int table" << n << "[8];\nlong total" << n << ";\n"
        << "int work" << n << "(int a, int b)\n{\n"
        << "    int i, s;\n    long l;\n    float f;\n    unsigned u;\n"
        << "    s = 0;\n"
        << "    for (i = 0; i < 8; i++) {\n"
        << "        s = s + table" << n << "[i] * a;\n"
        << "        if (s > 1000)\n            s = s - b;\n    }\n"
        << "    l = total" << n << ";\n    l = l * a + b;\n    l = l / 7 - l % 5;\n"
        << "    u = s;\n    u = u >> 2;\n    f = s;\n    f = f * 1.5 + l;\n"
        << "    switch (a & 7) {\n    case 0: s = s + 1; break;\n"
        << "    case 1: s = s - 1; break;\n    default: s = -s; break;\n    }\n"
        << "    while (b > 0) {\n        b = b - 3;\n        s = s ^ b;\n    }\n"
        << "    total" << n << " = l;\n";
    if (n > 0)
        out << "    s = s + work" << n - 1 << "(a & 3, 1);\n";
    out << "    return s;\n}\n\n";
}

// The program; `measured` puts its first functions in the origins above, so that every block
// lies within the last 4 KB of an origin that another follows.
void write_program(const fs::path &path, Blocks blocks, bool measured)
{
    std::ofstream out(path);
    if (measured)
        out << origins(blocks);
    out << "#memmap xmem\nint g;\n";
    const int functions = block_count(blocks) / blocks_per_function(blocks);
    // The yielding blocks stand in a costatement, each call of the function running it on to
    // its next yield.
    const bool costate = blocks == Blocks::MeasuredCLines;
    for (int f = 0; f < functions; ++f) {
        out << "int m" << f << "()\n{\n" << (costate ? "    costate {\n" : "");
        for (int b = 0; b < blocks_per_function(blocks); ++b)
            out << block(blocks, b);
        out << (costate ? "    }\n" : "") << "    return g;\n}\n";
    }
    for (int n = 0; n < kOrdinaryFunctions; ++n)
        write_ordinary(out, n);
    out << "int main()\n{\n    int r;\n    r = 0;\n";
    for (int f = 0; f < functions; ++f)
        out << "    r += m" << f << "();\n";
    for (int n = 0; n < kOrdinaryFunctions; n += 4)
        out << "    r = r + work" << n << "(" << n % 7 << ", " << n % 5 << ");\n";
    out << "    printf(\"%d\\n\", r);\n    return 0;\n}\n";
}

// Seconds of one kxcc compile; negative when it failed.
double compile_seconds(const fs::path &dir, const fs::path &source)
{
    const char *other = std::getenv("KX_BENCH_KXCC");
    const std::string kxcc = other && *other ? other : std::string(KX_TOOLS_DIR) + "/kxcc";
    const std::string command = kxcc + " -o " +
                                (dir / "out.bin").string() + " " + source.string() + " 2> " +
                                (dir / "messages.txt").string();
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? seconds : -1;
}

void BM_MeasuredBlocks(benchmark::State &state)
{
    const Blocks blocks = static_cast<Blocks>(state.range(0));
    const fs::path dir =
        fs::temp_directory_path() / ("kx-measured-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path plain = dir / "plain.c", measured = dir / "measured.c";
    write_program(plain, blocks, false);
    write_program(measured, blocks, true);
    double plain_seconds = 0, measured_seconds = 0;
    for (auto _ : state) {
        const double p = compile_seconds(dir, plain);
        const double m = compile_seconds(dir, measured);
        if (p < 0 || m < 0) {
            state.SkipWithError("a compile failed (messages.txt in the bench folder)");
            return;
        }
        plain_seconds += p;
        measured_seconds += m;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["blocks"] = block_count(blocks);
    state.counters["plain_s"] = plain_seconds / n;
    state.counters["measured_s"] = measured_seconds / n;
    state.counters["x_plain"] = plain_seconds > 0 ? measured_seconds / plain_seconds : 0;
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_MeasuredBlocks)
    ->ArgName("blocks")
    ->Arg(static_cast<int>(Blocks::CLines))
    ->Arg(static_cast<int>(Blocks::Instructions))
    ->Arg(static_cast<int>(Blocks::CLinesAcrossEnd))
    ->Arg(static_cast<int>(Blocks::MeasuredCLines))
    ->Arg(static_cast<int>(Blocks::Aligns))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
