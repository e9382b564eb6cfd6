// SimImage: "bin" and Intel HEX images into the board stand-in's memory (see SimImage.h).
// Both loaders check the whole image before they write a byte, so a bad image leaves memory
// as it was.
#include "SimImage.h"

#include "HexDigit.h"
#include "RegularFile.h"
#include "core/CC_MISC.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace vsim {

namespace {

// The 1 MB physical space of 20-bit addresses; every chunk and every tracked HEX byte is bounded
// by it.
constexpr uint32_t kPhysicalSize = 0x100000;

// A run of bytes to write from a physical start address; both loaders only collect chunks, and
// write_chunks alone touches the board.
struct Chunk {
    uint32_t address;
    std::vector<uint8_t> bytes;
};

// An ok-false result that carries only the message; bytes, range and runs stay empty.
LoadResult fail(std::string message)
{
    LoadResult r;
    r.error = std::move(message);
    return r;
}

// Every byte must land in flash or RAM.
bool fits(const SimBoard &board, uint32_t address, size_t size)
{
    // Written as size > kPhysicalSize - address so the sum cannot wrap: address 0xFFFF0 with 0x20
    // bytes fails because 0x20 > 0x10.
    if (address >= kPhysicalSize || size > kPhysicalSize - address)
        return false;
    // Each byte is checked on its own, so a chunk that runs from flash across an unmapped gap into
    // RAM is refused.
    for (size_t i = 0; i < size; ++i) {
        uint32_t a = uint32_t(address + i);
        if (!board.is_flash(a) && !board.is_ram(a))
            return false;
    }
    return true;
}

// The bytes of flash and RAM together.
uint64_t memory_bytes(const SimBoard &board)
{
    // Widened to 64 bits before adding so the sum of two board sizes cannot wrap.
    return uint64_t(board.config().flash_size) + board.config().ram_size;
}

std::string larger_than_memory(const SimBoard &board, uint64_t size)
{
    return "the image (" + std::to_string(size) + " bytes) is larger than flash and RAM (" +
           std::to_string(memory_bytes(board)) + " bytes)";
}

LoadResult write_chunks(SimBoard &board, const std::vector<Chunk> &chunks,
                        std::vector<std::string> warnings = {})
{
    // Three passes: total size, then every chunk's fit, then the writes, so no byte is written
    // unless all chunks pass the first two.
    LoadResult r;
    uint64_t total = 0;
    for (const Chunk &c : chunks)
        total += c.bytes.size();
    // The size check comes before the placement check, so an oversized image reports its size
    // rather than an address.
    if (total > memory_bytes(board))
        return fail(larger_than_memory(board, total));
    for (const Chunk &c : chunks) {
        if (!fits(board, c.address, c.bytes.size())) {
            std::ostringstream m;
            m << "image bytes at physical 0x" << std::hex << c.address
              << " lie outside flash and RAM";
            return fail(m.str());
        }
    }
    for (const Chunk &c : chunks) {
        // A data record with count 0 gives an empty chunk; it writes nothing and adds no run.
        if (c.bytes.empty())
            continue;
        if (!board.load(c.address, c.bytes))
            return fail("image could not be written");
        // Inclusive end: 3 bytes at 0x100 give last 0x102.
        uint32_t last = uint32_t(c.address + c.bytes.size() - 1);
        // While bytes is still 0 no chunk has been written, so the first one sets lowest and
        // highest instead of being compared with their initial 0.
        if (r.bytes == 0 || c.address < r.lowest)
            r.lowest = c.address;
        if (r.bytes == 0 || last > r.highest)
            r.highest = last;
        r.bytes += uint32_t(c.bytes.size());
        r.runs.emplace_back(c.address, last);
    }
    r.ok = true;
    r.warnings = std::move(warnings);
    return r;
}

} // namespace

LoadResult load_bin_image(SimBoard &board, std::string_view bytes, uint32_t physical)
{
    // The whole image becomes one chunk; an empty string loads as ok with 0 bytes.
    std::vector<Chunk> chunks{{physical, std::vector<uint8_t>(bytes.begin(), bytes.end())}};
    return write_chunks(board, chunks);
}

bool looks_like_hex_image(std::string_view contents)
{
    if (contents.empty() || contents[0] != ':')
        return false;
    size_t digits = 0;
    size_t i = 1;
    for (; i < contents.size() && contents[i] != '\n' && contents[i] != '\r'; ++i) {
        if (hex_digit(contents[i]) < 0)
            return false;
        ++digits;
    }
    // Ten digits are the count, address, type and checksum of a record with no data, the shortest
    // a record can be.
    return digits >= 10;
}

// One record per line: ":" count(2) address(4) type(2) data(2*count) checksum(2); the sum of
// all record bytes including the checksum is 0 modulo 256.
LoadResult load_hex_image(SimBoard &board, std::string_view text)
{
    std::vector<Chunk> chunks;
    std::vector<std::string> warnings;
    // Which physical bytes a record already gave: a later record that gives one again wins,
    // and the user hears of it once per record.
    std::vector<bool> given(kPhysicalSize, false);
    // The upper address from the latest type 02 or 04 record, added to every later data record's
    // 16-bit offset.
    uint32_t base = 0;
    bool ended = false;
    size_t line_no = 0;
    size_t pos = 0;
    // Parsing ends at the first end-of-file record; text after it is not read.
    while (pos < text.size() && !ended) {
        size_t eol = text.find('\n', pos);
        std::string_view line = text.substr(pos, eol == std::string_view::npos ? text.npos : eol - pos);
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        ++line_no;
        // Trailing CR, spaces and tabs are dropped, so CRLF files and padded lines parse.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        std::string where = "line " + std::to_string(line_no) + ": ";
        if (line[0] != ':')
            return fail(where + "record does not start with ':'");
        // 11 characters is ':' plus the ten digits of the shortest record.
        if ((line.size() - 1) % 2 != 0 || line.size() < 11)
            return fail(where + "record too short or odd number of digits");
        std::vector<uint8_t> rec;
        for (size_t i = 1; i + 1 < line.size(); i += 2) {
            int hi = hex_digit(line[i]), lo = hex_digit(line[i + 1]);
            if (hi < 0 || lo < 0)
                return fail(where + "not a hexadecimal digit");
            rec.push_back(uint8_t(hi << 4 | lo));
        }
        // The bytes are count, address high, address low, type, data and checksum, hence count +
        // 5.
        size_t count = rec[0];
        if (rec.size() != count + 5)
            return fail(where + "length does not match the byte count");
        // The 8-bit sum wraps on its own, so a valid record ends at 0.
        uint8_t sum = 0;
        for (uint8_t b : rec)
            sum = uint8_t(sum + b);
        if (sum != 0)
            return fail(where + "checksum error");
        uint32_t offset = uint32_t(rec[1] << 8 | rec[2]);
        uint8_t type = rec[3];
        switch (type) {
        case 0x00: {
            // Data wrapping past a 64 KB boundary continues in the next segment; a writer that
            // meant it to wrap to the segment's start put it elsewhere, so the user is told.
            Chunk c{base + offset, {rec.begin() + 4, rec.end() - 1}};
            // Example: offset 0xFFF8 with 16 bytes ends at 0x10008; the chunk keeps its linear
            // address base + offset, so the last 8 bytes land in the next 64 KB.
            if (offset + count > 0x10000)
                warnings.push_back(where + "the record runs past the end of its 64 KB segment; "
                                           "its bytes continue at the next segment");
            bool overlaps = false;
            for (size_t i = 0; i < c.bytes.size(); ++i) {
                // Bytes past 1 MB are not tracked here; write_chunks refuses their chunk later.
                const uint64_t a = uint64_t(c.address) + i;
                if (a >= kPhysicalSize)
                    break;
                // The flag only collects across the record, so it gives one warning per record
                // however many bytes repeat.
                overlaps = overlaps || given[a];
                given[a] = true;
            }
            if (overlaps)
                warnings.push_back(where + "the record gives bytes an earlier record gave; "
                                           "the later bytes are loaded");
            chunks.push_back(std::move(c));
            break;
        }
        case 0x01: ended = true; break;
        case 0x02:
            if (count != 2)
                return fail(where + "bad extended segment address record");
            // Segment value times 16: 0x1234 gives base 0x12340.
            base = uint32_t(rec[4] << 8 | rec[5]) << 4;
            break;
        case 0x04:
            if (count != 2)
                return fail(where + "bad extended linear address record");
            // Value shifted by 16: 0x0001 gives base 0x10000.
            base = uint32_t(rec[4] << 8 | rec[5]) << 16;
            break;
        case 0x03:
        case 0x05:
            break; // start addresses: the run's start comes from the caller
        default: return fail(where + "unknown record type");
        }
    }
    // Only an end-of-file record ends the loop early, so running out of text without one fails.
    if (!ended)
        return fail("no end-of-file record");
    return write_chunks(board, chunks, std::move(warnings));
}

ReadStatus read_image_file(const std::string &path, std::string &contents)
{
    std::vector<uint8_t> bytes;
    const RegularFileStatus status = read_regular_file(path, kMaxImageFileBytes, bytes);
    // contents takes whatever bytes holds, even when the read failed.
    contents.assign(bytes.begin(), bytes.end());
    switch (status) {
    case RegularFileStatus::Read: return ReadStatus::Read;
    case RegularFileStatus::NotOpened:
    case RegularFileStatus::ReadError: return ReadStatus::Unreadable;
    case RegularFileStatus::NotRegular: return ReadStatus::NotAFile;
    case RegularFileStatus::TooLarge: return ReadStatus::TooLarge;
    }
    // Reached only for a status value none of the cases name.
    return ReadStatus::Unreadable;
}

bool read_file(const std::string &path, std::string &contents)
{
    return read_image_file(path, contents) == ReadStatus::Read;
}

LoadResult load_image_argument(SimBoard &board, const std::string &argument)
{
    std::string path = argument;
    uint32_t at = 0;
    // rfind makes the last '@' the separator, so a path may contain '@' itself.
    size_t sep = argument.rfind('@');
    if (sep != std::string::npos) {
        path = argument.substr(0, sep);
        std::string number = argument.substr(sep + 1);
        char *end = nullptr;
        // Base 0 reads C notation: "0x40000" hex, a leading 0 octal, else decimal.
        unsigned long long value = std::strtoull(number.c_str(), &end, 0);
        // The explicit '-' test is needed because strtoull accepts a minus sign and negates; end
        // must reach the string's end, so trailing text is refused.
        if (number.empty() || number[0] == '-' || *end != '\0' || value >= kPhysicalSize)
            return fail("bad load address in '" + argument + "'");
        at = uint32_t(value);
    }
    std::string contents;
    switch (read_image_file(path, contents)) {
    case ReadStatus::Read: break;
    case ReadStatus::Unreadable: return fail("cannot read '" + path + "'");
    case ReadStatus::NotAFile: return fail("'" + path + "' is not a regular file");
    case ReadStatus::TooLarge:
        return fail(path + ": the image is larger than flash and RAM (" +
                    std::to_string(memory_bytes(board)) + " bytes)");
    }
    if (contents.empty())
        return fail(path + ": the image is empty");
    bool named_hex = path.size() >= 4 && equal_ignoring_case(path.substr(path.size() - 4), ".hex");
    // An explicit "@address" always loads as a bin image, even for a file named ".hex".
    bool hex = sep == std::string::npos && (named_hex || looks_like_hex_image(contents));
    LoadResult r = hex ? load_hex_image(board, contents) : load_bin_image(board, contents, at);
    // HEX text with only non-data records, or empty data records, is ok with 0 bytes and is
    // refused here.
    if (r.ok && r.bytes == 0)
        r = fail("the image holds no bytes to load");
    if (!r.ok)
        r.error = path + ": " + r.error;
    // Warnings get the same path prefix as the error, so each names its file.
    for (std::string &warning : r.warnings)
        warning = path + ": " + warning;
    return r;
}

} // namespace vsim
