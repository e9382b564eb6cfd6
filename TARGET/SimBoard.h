// SimBoard: the memory unit and I/O of the board stand-in; implements the CPU's `Bus`.
// A 20-bit physical space of flash and RAM, the MMU that maps the 16-bit logical space onto
// it (root segment, data segment, stack segment, and the XPC window at 0xE000), and the two
// I/O spaces. The MMU registers are internal I/O ports so programs set them with `ioi`:
// STACKSEG 0x11, DATASEG 0x12, SEGSIZE 0x13. Plain CPU stores into flash are ignored, as on a
// board whose flash needs programming sequences; the firmware side writes flash through
// `flash_write`. Used by the CPU core, tools/kxrun and the stand-in's firmware side.
#pragma once

#include "SimCpu.h"
#include "SimIoRegisters.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vsim {

struct BoardConfig {
    uint32_t flash_base = 0x00000;
    uint32_t flash_size = 512 * 1024;
    // The flash chip's id as the board reports it (a section of TARGET/Flash.ini): 0x01A4 for
    // 512 KB, 0x01A3 for 256 KB.
    uint16_t flash_id = 0x01A4;
    uint32_t ram_base = 0x80000;
    uint32_t ram_size = 512 * 1024;
    // The Vireon 3000 keeps the instructions and the data of the root segment apart when the
    // program asks for it through MMUCTL; the Vireon 2000 has no such mode.
    bool separate_spaces = false;
};

// Internal I/O ports of the MMU (the register table, SimIoRegisters.h, holds them).
inline constexpr uint16_t kPortMmuControl = io_register("MMUCTL").address;
inline constexpr uint8_t kMmuSeparateSpaces = 0x20;
inline constexpr uint8_t kMmuRootDataA16 = 0x01;
inline constexpr uint8_t kMmuRootDataA19 = 0x02;
inline constexpr uint16_t kPortStackSeg = io_register("STACKSEG").address;
inline constexpr uint16_t kPortDataSeg = io_register("DATASEG").address;
inline constexpr uint16_t kPortSegSize = io_register("SEGSIZE").address;
// The memory bank control (a board register: internal MEMBANK for the Vireon, external port
// "MEMBANK EXTERNAL" for the Z180): bit 0 puts RAM 0xA0000-0xDFFFF in place of flash at physical
// 0x00000-0x3FFFF, the quadrant that holds root code, constants and xmem code.
inline constexpr uint16_t kPortMemBank = io_register("MEMBANK").address;
inline constexpr uint16_t kPortMemBankExternal = io_register("MEMBANK EXTERNAL").address;
inline constexpr uint8_t kMemBankRam = 0x01;
inline constexpr uint32_t kBankedSize = 0x40000;
inline constexpr uint32_t kBankedRam = 0xA0000;
// The xmem window: logical 0xE000-0xFFFF, physical = logical + XPC * 4096 (20 bits).
inline constexpr uint16_t kXmemWindowStart = 0xE000;
// Value of unmapped physical memory.
inline constexpr uint8_t kOpenBus = 0xFF;

// The program's console and exit trap: three ports of the external I/O space (`ioe`) that
// nothing else on the board decodes. Our runtime library's console routines and `__xexit`
// use them; the board stand-in's debug kernel and `kxrun --console` serve them.
//   kPortConsoleData   write: one character of program output.
//                      read: the next input character (0 when none is waiting).
//   kPortConsoleStatus read: bit 0 an input character is waiting, bit 1 output is ready
//                      (always set). A read that finds no input asks the console for a
//                      character; the reader polls the status port until bit 0 is set.
//   kPortExit          write (any value): the program has ended. The writing instruction is
//                      the exit trap: its address is `__xexit__`, and a stop there reports
//                      the PC at its first byte, with the registers as `__xexit` left them.
inline constexpr uint16_t kPortConsoleData = io_register("CONSOLE DATA").address;
inline constexpr uint16_t kPortConsoleStatus = io_register("CONSOLE STATUS").address;
inline constexpr uint16_t kPortExit = io_register("EXIT").address;
inline constexpr uint8_t kConsoleInputReady = 0x01;
inline constexpr uint8_t kConsoleOutputReady = 0x02;

// Whoever serves the console ports. Without one attached the ports are plain I/O registers.
class ConsoleDevice {
public:
    virtual ~ConsoleDevice() = default;
    virtual uint8_t console_read(uint16_t port) = 0;
    virtual void console_write(uint16_t port, uint8_t value) = 0;
};

class SimBoard : public Bus {
public:
    // Sizes and bases must be multiples of 4 KB inside the 1 MB space and must not overlap;
    // an invalid configuration falls back to the default one (see `config()`).
    explicit SimBoard(const BoardConfig &config = {});

    const BoardConfig &config() const { return m_config; }

    // Reset of the processor's side: MMU registers reset (SEGSIZE 0xFF, DATASEG 0,
    // STACKSEG 0, MMUCTL 0: one space), I/O spaces cleared. Memory contents stay, and so does
    // the memory bank control, which only the board's power-on (`set_bank_ram(false)`) and
    // the loader or the program change.
    void reset();

    // The memory bank control: on, physical 0x00000-0x3FFFF is RAM 0xA0000-0xDFFFF for the
    // CPU, the firmware's memory requests and `load`; flash keeps what it holds.
    void set_bank_ram(bool on);
    bool bank_ram() const { return m_bank_ram; }
    // The chip address a physical address reaches through the bank control.
    uint32_t to_chip(uint32_t physical) const
    {
        return m_bank_ram && physical < kBankedSize ? physical + kBankedRam : physical;
    }
    // Bytes the CPU's decoder fetched (its look-ahead included) from each chip, apart while the
    // bank control was off and on (index 0 off, 1 on): where the code the CPU ran came from.
    struct FetchCounts {
        uint64_t flash[2] = {0, 0};
        uint64_t ram[2] = {0, 0};
    };
    const FetchCounts &fetch_counts() const { return m_fetches; }
    void clear_fetch_counts() { m_fetches = {}; }

    // --- Bus ---
    uint8_t read(uint16_t logical, uint8_t xpc) override;
    void write(uint16_t logical, uint8_t xpc, uint8_t value) override;
    uint8_t fetch(uint16_t logical, uint8_t xpc) override;
    uint8_t fetch_physical(uint32_t physical) override;
    uint8_t read_physical(uint32_t physical) override;
    void write_physical(uint32_t physical, uint8_t value) override;
    uint8_t io_read(IoSpace space, uint16_t port) override;
    void io_write(IoSpace space, uint16_t port, uint8_t value) override;

    // The MMU: the 20-bit physical address of a logical one, as a data access reaches it
    // (`to_physical`) and as an instruction fetch does (`to_physical_code`). They differ only
    // in the root segment while separate instruction and data spaces are on. Both give the
    // chip address, past the bank control.
    uint32_t to_physical(uint16_t logical, uint8_t xpc) const;
    // The physical address a data access puts out, before the bank control moves it.
    uint32_t mmu_physical(uint16_t logical, uint8_t xpc) const;
    uint32_t to_physical_code(uint16_t logical, uint8_t xpc) const;
    bool separate_spaces_on() const { return m_root_data_flip != 0; }

    // Direct access to the chips for the firmware side and tests (no flash protection, no MMU,
    // no bank control); `load` alone, a loader's, writes through the bank control. Addresses
    // outside flash and RAM read kOpenBus and are not written; the result says whether every
    // byte landed.
    uint8_t peek(uint32_t physical) const;
    [[nodiscard]] bool poke(uint32_t physical, uint8_t value);
    [[nodiscard]] bool load(uint32_t physical, std::span<const uint8_t> bytes);
    [[nodiscard]] bool flash_write(uint32_t physical, uint8_t value);
    bool is_flash(uint32_t physical) const;
    bool is_ram(uint32_t physical) const;

    // Routes the three console ports to `device` (null: plain registers again).
    void attach_console(ConsoleDevice *device) { m_console = device; }

    uint8_t segsize() const { return m_segsize; }
    uint8_t dataseg() const { return m_dataseg; }
    uint8_t stackseg() const { return m_stackseg; }

private:
    void remap();

    BoardConfig m_config;
    std::vector<uint8_t> m_flash;
    std::vector<uint8_t> m_ram;
    // Per 4 KB physical page: its bytes (null when unmapped) and whether CPU stores land.
    std::array<uint8_t *, 256> m_page{};
    std::array<bool, 256> m_page_writable{};
    uint8_t m_segsize = 0xFF, m_dataseg = 0, m_stackseg = 0;
    bool m_bank_ram = false;
    FetchCounts m_fetches;
    // The physical address bits a data access of the root segment inverts (0: none).
    uint32_t m_root_data_flip = 0;
    // Physical offset added to a logical address, per 4 KB logical page below the xmem window.
    std::array<uint32_t, 14> m_page_offset{};
    std::vector<uint8_t> m_io_internal; // 64 KB each: registers read back what was written
    std::vector<uint8_t> m_io_external;
    ConsoleDevice *m_console = nullptr;
};

} // namespace vsim
