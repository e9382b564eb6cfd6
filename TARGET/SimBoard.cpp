// SimBoard: the memory unit and I/O of the board stand-in (see SimBoard.h).
// Physical memory is looked up per 4 KB page; the MMU keeps a per-page offset for the 14
// logical pages below the xmem window and recomputes it whenever SEGSIZE, DATASEG or
// STACKSEG is written. The bank control then moves the flash quadrant's addresses to RAM.
#include "SimBoard.h"

#include <algorithm>

namespace vsim {

namespace {

// The 1 MB, 20-bit physical space. Masking a sum with kPhysicalSize - 1 wraps it: logical 0xE000
// with XPC 0xF8 gives 0xE000 + 0xF8000 = 0x106000, which becomes 0x06000.
constexpr uint32_t kPhysicalSize = 0x100000;
constexpr uint32_t kPageSize = 0x1000;

bool valid_region(uint32_t base, uint32_t size)
{
    // Checking base < kPhysicalSize first, and writing the end test as size <= kPhysicalSize -
    // base, keeps base + size from ever being computed. Base 0x80000 with size 0x80000 just
    // passes.
    return size > 0 && base % kPageSize == 0 && size % kPageSize == 0 && base < kPhysicalSize &&
           size <= kPhysicalSize - base;
}

bool valid_config(const BoardConfig &c)
{
    if (!valid_region(c.flash_base, c.flash_size) || !valid_region(c.ram_base, c.ram_size))
        return false;
    // Regions may touch but not overlap: the default flash ends at 0x80000, exactly where RAM
    // begins.
    bool apart = c.flash_base + c.flash_size <= c.ram_base || c.ram_base + c.ram_size <= c.flash_base;
    return apart;
}

bool is_console_port(uint16_t port)
{
    return port == kPortConsoleData || port == kPortConsoleStatus || port == kPortExit;
}

} // namespace

// m_config is declared before m_flash and m_ram, so the vectors are sized from the checked or
// default configuration. Flash starts as kOpenBus and RAM as zeros.
SimBoard::SimBoard(const BoardConfig &config)
    : m_config(valid_config(config) ? config : BoardConfig{}),
      m_flash(m_config.flash_size, kOpenBus), m_ram(m_config.ram_size, 0),
      m_io_internal(0x10000, 0), m_io_external(0x10000, 0)
{
    // 256 pages of 4 KB cover the 1 MB. A page in neither chip keeps its null pointer and false
    // writable flag, so reads of it give kOpenBus and stores to it are dropped.
    for (uint32_t page = 0; page < 256; ++page) {
        uint32_t phys = page * kPageSize;
        if (is_flash(phys)) {
            // Flash pages are not writable, so CPU stores to them are lost; only flash_write and
            // poke change flash.
            m_page[page] = m_flash.data() + (phys - m_config.flash_base);
            m_page_writable[page] = false;
        } else if (is_ram(phys)) {
            m_page[page] = m_ram.data() + (phys - m_config.ram_base);
            m_page_writable[page] = true;
        }
    }
    reset();
}

void SimBoard::reset()
{
    std::fill(m_io_internal.begin(), m_io_internal.end(), uint8_t(0));
    std::fill(m_io_external.begin(), m_io_external.end(), uint8_t(0));
    // The I/O arrays were just cleared, so the SEGSIZE port byte is set again below to read back
    // its reset value.
    m_segsize = io_register("SEGSIZE").reset;
    m_dataseg = 0;
    m_stackseg = 0;
    m_root_data_flip = 0;
    m_io_internal[kPortSegSize] = m_segsize;
    // This keeps the bank setting as it was but rewrites its two port bytes, which the fills above
    // cleared.
    set_bank_ram(m_bank_ram);
    remap();
}

void SimBoard::set_bank_ram(bool on)
{
    m_bank_ram = on;
    m_io_internal[kPortMemBank] = on ? kMemBankRam : 0;
    m_io_external[kPortMemBankExternal] = on ? kMemBankRam : 0;
}

// SEGSIZE: bits 4-7 the first logical page of the stack segment, bits 0-3 the first page of
// the data segment. Pages below the data segment are root (physical = logical); data pages
// add DATASEG * 4 KB, stack pages (up to the xmem window) add STACKSEG * 4 KB.
void SimBoard::remap()
{
    // With SEGSIZE 0xD8, pages 0-7 are root, pages 8-12 add DATASEG << 12 and page 13 adds
    // STACKSEG << 12. With the reset value 0xFF, both starts are 15, so all 14 pages are root.
    uint32_t data_start = m_segsize & 0x0F;
    uint32_t stack_start = m_segsize >> 4;
    for (uint32_t page = 0; page < m_page_offset.size(); ++page) {
        if (page < data_start)
            m_page_offset[page] = 0;
        else if (page < stack_start)
            m_page_offset[page] = uint32_t(m_dataseg) << 12;
        else
            m_page_offset[page] = uint32_t(m_stackseg) << 12;
    }
}

uint32_t SimBoard::to_physical_code(uint16_t logical, uint8_t xpc) const
{
    uint32_t page = logical >> 12;
    // Pages 14 and 15 are the xmem window and use XPC. The check must come first because
    // m_page_offset has only 14 entries. Fetches never get the root data flip.
    uint32_t offset = page >= 14 ? uint32_t(xpc) << 12 : m_page_offset[page];
    return to_chip((logical + offset) & (kPhysicalSize - 1));
}

// The flipped bits stay inside the quadrant the bank control moves (bit 16) or move the
// address out of it (bit 19): the flip comes first, as the address leaves the CPU.
uint32_t SimBoard::mmu_physical(uint16_t logical, uint8_t xpc) const
{
    uint32_t page = logical >> 12;
    uint32_t offset = page >= 14 ? uint32_t(xpc) << 12 : m_page_offset[page];
    uint32_t physical = (logical + offset) & (kPhysicalSize - 1);
    // The flip applies only to root pages, those below the data segment. With a flip of 0x10000,
    // logical 0x1234 in root becomes physical 0x11234.
    if (m_root_data_flip != 0 && page < uint32_t(m_segsize & 0x0F))
        physical ^= m_root_data_flip;
    return physical;
}

uint32_t SimBoard::to_physical(uint16_t logical, uint8_t xpc) const
{
    return to_chip(mmu_physical(logical, xpc));
}

uint8_t SimBoard::read(uint16_t logical, uint8_t xpc)
{
    return read_physical(to_physical(logical, xpc));
}

uint8_t SimBoard::fetch(uint16_t logical, uint8_t xpc)
{
    return fetch_physical(to_physical_code(logical, xpc));
}

uint8_t SimBoard::fetch_physical(uint32_t physical)
{
    // The chip address is used to choose flash or RAM, so a fetch moved by the bank control counts
    // as RAM. The index is 0 or 1 from m_bank_ram. Passing the chip address to read_physical is
    // harmless, because its to_chip leaves a moved address unchanged.
    const uint32_t chip = to_chip(physical & (kPhysicalSize - 1));
    if (is_flash(chip))
        ++m_fetches.flash[m_bank_ram];
    else if (is_ram(chip))
        ++m_fetches.ram[m_bank_ram];
    return read_physical(chip);
}

void SimBoard::write(uint16_t logical, uint8_t xpc, uint8_t value)
{
    write_physical(to_physical(logical, xpc), value);
}

uint8_t SimBoard::read_physical(uint32_t physical)
{
    physical = to_chip(physical & (kPhysicalSize - 1));
    const uint8_t *page = m_page[physical >> 12];
    return page ? page[physical & (kPageSize - 1)] : kOpenBus;
}

void SimBoard::write_physical(uint32_t physical, uint8_t value)
{
    physical = to_chip(physical & (kPhysicalSize - 1));
    uint32_t index = physical >> 12;
    // Unmapped pages are never writable, so the null page pointer is never written through.
    if (m_page_writable[index])
        m_page[index][physical & (kPageSize - 1)] = value;
}

uint8_t SimBoard::io_read(IoSpace space, uint16_t port)
{
    // Only external-space console ports with a device attached are served by the device. Every
    // other port is a byte in a 64 KB array.
    if (space == IoSpace::external && m_console && is_console_port(port))
        return m_console->console_read(port);
    return space == IoSpace::internal ? m_io_internal[port] : m_io_external[port];
}

void SimBoard::io_write(IoSpace space, uint16_t port, uint8_t value)
{
    if (space == IoSpace::external) {
        if (m_console && is_console_port(port)) {
            m_console->console_write(port, value);
            return;
        }
        m_io_external[port] = value;
        // Only the flag changes here; to_chip reads it on each access. Unlike set_bank_ram, this
        // does not copy the value to the internal port.
        if (port == kPortMemBankExternal)
            m_bank_ram = (value & kMemBankRam) != 0;
        return;
    }
    m_io_internal[port] = value;
    switch (port) {
    case kPortStackSeg: m_stackseg = value; remap(); break;
    case kPortDataSeg: m_dataseg = value; remap(); break;
    case kPortSegSize: m_segsize = value; remap(); break;
    case kPortMemBank: m_bank_ram = (value & kMemBankRam) != 0; break;
    case kPortMmuControl:
        // Each MMUCTL write rebuilds the flip from zero, so a value without kMmuSeparateSpaces
        // turns the mode off. The value 0x23 gives a flip of 0x90000.
        m_root_data_flip = 0;
        if (m_config.separate_spaces && (value & kMmuSeparateSpaces)) {
            if (value & kMmuRootDataA16)
                m_root_data_flip |= 0x10000;
            if (value & kMmuRootDataA19)
                m_root_data_flip |= 0x80000;
        }
        break;
    default: break;
    }
}

bool SimBoard::is_flash(uint32_t physical) const
{
    // Written as a subtraction so that base + size is never computed.
    return physical >= m_config.flash_base && physical - m_config.flash_base < m_config.flash_size;
}

bool SimBoard::is_ram(uint32_t physical) const
{
    return physical >= m_config.ram_base && physical - m_config.ram_base < m_config.ram_size;
}

uint8_t SimBoard::peek(uint32_t physical) const
{
    // peek and poke skip to_chip. With the bank control on, peek(0x1000) still reads flash.
    if (physical >= kPhysicalSize)
        return kOpenBus;
    const uint8_t *page = m_page[physical >> 12];
    return page ? page[physical & (kPageSize - 1)] : kOpenBus;
}

bool SimBoard::poke(uint32_t physical, uint8_t value)
{
    if (physical >= kPhysicalSize || !m_page[physical >> 12])
        return false;
    m_page[physical >> 12][physical & (kPageSize - 1)] = value;
    return true;
}

bool SimBoard::load(uint32_t physical, std::span<const uint8_t> bytes)
{
    // Every byte is checked before any is written, so a failing load changes nothing. Each address
    // goes through to_chip: with the bank control on, a load at 0x00000 lands in RAM at 0xA0000.
    if (physical >= kPhysicalSize || bytes.size() > kPhysicalSize - physical)
        return false;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!m_page[to_chip(uint32_t(physical + i)) >> 12])
            return false;
    for (size_t i = 0; i < bytes.size(); ++i)
        (void)poke(to_chip(uint32_t(physical + i)), bytes[i]);
    return true;
}

bool SimBoard::flash_write(uint32_t physical, uint8_t value)
{
    // The address is a chip address, with no bank control applied; any address outside flash is
    // refused.
    if (!is_flash(physical))
        return false;
    m_flash[physical - m_config.flash_base] = value;
    return true;
}

} // namespace vsim
