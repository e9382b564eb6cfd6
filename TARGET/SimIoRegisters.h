// SimIoRegisters: every I/O register the board stand-in decodes, in one table. The simulator
// takes its port numbers from here (SimBoard's MMU and console ports, SimZ180's on-chip MMU),
// and tools/kxdocs writes the help's I/O register reference from it, so the page names exactly
// the registers the stand-in, the BIOS and the libraries use. A register the stand-in does not
// decode reads back what was last written (internal space) or what the console device answers.
// Standard library only.
#pragma once

#include "SimCpu.h"

#include <cstdint>
#include <string_view>

namespace vsim {

// Which processors have the register: the two Vireon models share theirs.
enum class IoProcessors : uint8_t { Vireon, Z180, All };

struct IoRegister {
    std::string_view name;
    IoProcessors processors;
    IoSpace space;       // internal: ioi (Vireon), in0/out0 (Z180); external: ioe
    uint16_t address;
    uint8_t reset;       // the value after reset
    std::string_view bits;      // the layout, most significant bits first
    std::string_view stand_in;  // what the board stand-in does with it
};

inline constexpr IoRegister kIoRegisters[] = {
    {"MMUCTL", IoProcessors::Vireon, IoSpace::internal, 0x10, 0x00,
     "5: instructions and data apart in the root segment; 1: data accesses of the root "
     "segment with physical address bit 19 inverted; 0: with bit 16 inverted (4, 3, 2, 7, "
     "6: reserved, 0)",
     "On the Vireon 3000, a write with bit 5 set takes effect at the next access: a data "
     "access (a read, a write, a stack access) to a logical page below SEGSIZE's low nibble "
     "reaches physical = logical with bit 16 (bit 0) and bit 19 (bit 1) inverted, while an "
     "instruction fetch still reaches physical = logical. With bit 5 clear, and always on the "
     "Vireon 2000, both reach the same byte. Reads back as written."},
    {"STACKSEG", IoProcessors::Vireon, IoSpace::internal, 0x11, 0x00,
     "7-0: the stack segment's physical base in 4 KB pages",
     "A write remaps the stack segment at once: a logical page at or above SEGSIZE's high "
     "nibble reads physical = logical + STACKSEG * 4096 (20 bits). Reads back as written."},
    {"DATASEG", IoProcessors::Vireon, IoSpace::internal, 0x12, 0x00,
     "7-0: the data segment's physical base in 4 KB pages",
     "A write remaps the data segment at once: a logical page from SEGSIZE's low nibble up to "
     "its high nibble reads physical = logical + DATASEG * 4096. Reads back as written."},
    {"SEGSIZE", IoProcessors::Vireon, IoSpace::internal, 0x13, 0xFF,
     "7-4: the first logical page of the stack segment; 3-0: the first logical page of the "
     "data segment",
     "A write moves both boundaries at once; pages below the low nibble are the root segment "
     "(physical = logical). The XPC window at 0xE000 is the XPC register's, not this one's. "
     "Reads back as written."},
    {"MEMBANK", IoProcessors::Vireon, IoSpace::internal, 0x14, 0x00,
     "0: RAM in place of flash at physical 0x00000-0x3FFFF (7-1: reserved, 0)",
     "The board's memory bank control, a register of the stand-in's own: with bit 0 set every "
     "access to physical 0x00000-0x3FFFF (fetches, reads, writes, the debugger's requests) "
     "reaches RAM 0xA0000-0xDFFFF instead of flash, from the next access on. Kept by a reset "
     "of the processor and by the debug kernel's restarts; cleared at power-on. The loader "
     "sets it for a load to RAM, the BIOS for a program that runs in RAM. Reads back as "
     "written."},
    {"CBR", IoProcessors::Z180, IoSpace::internal, 0x38, 0x00,
     "7-0: common area 1's physical base in 4 KB pages",
     "A logical page at or above CBAR's high nibble reads physical = logical + CBR * 4096 "
     "(20 bits), from the next access on. Reads back as written."},
    {"BBR", IoProcessors::Z180, IoSpace::internal, 0x39, 0x00,
     "7-0: the bank area's physical base in 4 KB pages",
     "A logical page from CBAR's low nibble up to its high nibble reads physical = logical + "
     "BBR * 4096. Reads back as written."},
    {"CBAR", IoProcessors::Z180, IoSpace::internal, 0x3A, 0xF0,
     "7-4: the first logical page of common area 1; 3-0: the first logical page of the bank "
     "area",
     "Moves both boundaries from the next access on; pages below the low nibble are common "
     "area 0 (physical = logical). Reads back as written."},
    {"CONSOLE DATA", IoProcessors::All, IoSpace::external, 0xFFF0, 0x00,
     "7-0: one character",
     "A write is one character of the program's console output; a read takes the next input "
     "character (0 when none waits). Served by the debug kernel and kxrun --console; without "
     "a console it is a plain register."},
    {"CONSOLE STATUS", IoProcessors::All, IoSpace::external, 0xFFF1, 0x00,
     "1: output is ready (always set); 0: an input character waits",
     "A read that finds no input asks the console for a character; programs poll it until "
     "bit 0 is set."},
    {"MEMBANK EXTERNAL", IoProcessors::Z180, IoSpace::external, 0xFFF4, 0x00,
     "0: RAM in place of flash at physical 0x00000-0x3FFFF (7-1: reserved, 0)",
     "The same memory bank control as MEMBANK, at a port of the board's external I/O space "
     "(\"out (c),a\" with BC = 0xFFF4): on the Z180 the chip selects are the board's, not the "
     "processor's. Reads back as written."},
    {"EXIT", IoProcessors::All, IoSpace::external, 0xFFF2, 0x00, "7-0: ignored",
     "A write ends the program: the writing instruction is the exit trap (__xexit__), and the "
     "stand-in reports the run ended there with the registers as __xexit left them."},
};

// A register of the table by its name, found while compiling: a name the table lacks does not
// compile.
consteval const IoRegister &io_register(std::string_view name)
{
    for (const IoRegister &r : kIoRegisters)
        if (r.name == name)
            return r;
    throw "no such I/O register";
}

} // namespace vsim
