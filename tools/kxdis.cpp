// kxdis: disassembles a binary file from a given address and prints one line per instruction:
// address, bytes in hex, the instruction text.
// Usage: kxdis [--cpu 2000|3000] [--z180] [--org ADDR] FILE.bin
#include "codegen/CC_ASMTAB.h"
#include "ToolMain.h"
#include "debugger/DB_DA.h"
#include "RegularFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// Parses the options in any order, reads the whole file, then decodes it from its first byte to
// its end, each instruction starting where the last one ended. Errors and usage return 2.
static int tool_main(int argc, char **argv)
{
    // The 2000 page set is the default. Each later --cpu or --z180 replaces the choice, so the
    // last one given wins.
    DisasmPageSet set = DisasmPageSet::A;
    uint32_t org = 0;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--cpu" && i + 1 < argc) {
            std::string v = argv[++i];
            if (v == "2000") set = DisasmPageSet::A;
            else if (v == "3000") set = DisasmPageSet::B;
            else { std::cerr << "kxdis: unknown cpu " << v << "\n"; return 2; }
        } else if (a == "--z180") {
            set = DisasmPageSet::Z180;
        } else if (a == "--org" && i + 1 < argc) {
            // Base 0 lets strtoul take 0x-prefixed hex, a leading-0 octal or decimal. Text that
            // does not parse gives 0, and the result is cut to 32 bits with no further check.
            org = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 0));
        } else if (!a.empty() && a[0] != '-' && path.empty()) {
            path = a;
        } else {
            std::cerr << "usage: kxdis [--cpu 2000|3000] [--z180] [--org ADDR] FILE.bin\n";
            return 2;
        }
    }
    if (path.empty()) {
        std::cerr << "usage: kxdis [--cpu 2000|3000] [--z180] [--org ADDR] FILE.bin\n";
        return 2;
    }
    // Only an ordinary file, and not past a limit: a FIFO or a device would block or never end.
    std::vector<uint8_t> code;
    // 16 << 20 is 16 MiB, the limit the "larger than 16 MB" message below names.
    const RegularFileStatus status = read_regular_file(path, std::size_t(16) << 20, code);
    if (status != RegularFileStatus::Read) {
        std::cerr << "kxdis: cannot open " << path
                  << (status == RegularFileStatus::NotRegular ? ": not an ordinary file"
                      : status == RegularFileStatus::TooLarge ? ": larger than 16 MB"
                                                              : "")
                  << "\n";
        return 2;
    }
    // The Z180 takes target 0 and every other set takes 1; only the 3000 set adds revision 257.
    // These are the same pairs kxdocs uses for its three processors.
    set_asm_target(set == DisasmPageSet::Z180 ? 0 : 1, set == DisasmPageSet::B ? 257 : 0);
    selectDisasmPageSet(set);
    size_t pos = 0;
    while (pos < code.size()) {
        std::span<const uint8_t> rest(code.data() + pos, code.size() - pos);
        uint16_t len = 0;
        std::string text;
        disassembleOne(static_cast<uint32_t>(org + pos), rest, len, text);
        // A length of 0 would never move pos. Counting it as 1 steps over a byte the disassembler
        // gave no length to.
        if (len == 0) len = 1;
        // The address column shows only the low 16 bits, so a listing past 0xFFFF wraps to 0000,
        // although the full 32-bit address goes to disassembleOne.
        std::printf("%04X ", static_cast<unsigned>((org + pos) & 0xFFFF));
        // The bytes column has four fixed slots of three characters. A longer instruction shows
        // its first four bytes, and one that runs past the file's end shows only the bytes that
        // exist.
        for (size_t i = 0; i < 4; ++i) {
            if (i < len && pos + i < code.size()) std::printf(" %02X", code[pos + i]);
            else std::printf("   ");
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        std::printf("  %s\n", text.c_str());
        // When len reaches past the bytes that are left, pos passes code.size() and the loop ends.
        pos += len;
    }
    return 0;
}

int main(int argc, char **argv)
{
    return kxtools::run_tool("kxdis", [&] { return tool_main(argc, argv); });
}
