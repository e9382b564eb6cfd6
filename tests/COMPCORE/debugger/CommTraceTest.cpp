// The communication trace: the decoded lines of each message, fields printed only where the
// frame holds them, and the file the six writers fill (or do not create) by the switches.
#include "debugger/TcTrace.h"

#include "debugger/LinkFrame.h"
#include "FifoGuard.h"
#include "TraceSandbox.h"
#include "settings/guiKXPreferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Builds a frame around the payload in the chosen transport form and decodes it with the same
// form; the serial form is the default.
std::string decode(uint8_t type, uint8_t subtype, const Bytes &payload, bool serial = true)
{
    return TcTraceDecode(build_link_frame(type, subtype, payload, serial), serial);
}

// One expected decoding: the frame's type, subtype and payload, and the exact text the decoder
// must return for it. `name` is also used as the test's name.
struct DecodeCase {
    const char *name;
    uint8_t type, subtype;
    Bytes payload;
    const char *text;
};
// Makes gtest print the case's name in failure messages instead of dumping the struct's bytes.
void PrintTo(const DecodeCase &c, std::ostream *os) { *os << c.name; }

// Multi-byte fields are little-endian. For example, in sys_read_physical the first byte is mode 0,
// the count is 16,0 = 16, and 10 00 08 00 is 0x00080010. In sys_setbaudrate, 00 08 07 00 is
// 0x070800 = 460800. A subtype with 0x80 set (0x81, 0x86) prints "(ACK)" and one with 0x40 set
// (0x41) prints "(NAK)". The replies show no request fields. Unnamed subtypes print as a number.
const DecodeCase kDecodeCases[] = {
    {"sys_noop", 0, 1, {}, "SYS/NOOP\r\n"},
    {"sys_noop_ack", 0, 0x81, {}, "SYS/NOOP (ACK)\r\n"},
    {"sys_noop_nak", 0, 0x41, {}, "SYS/NOOP (NAK)\r\n"},
    {"sys_read_physical", 0, 2, {0, 16, 0, 0x10, 0x00, 0x08, 0x00},
     "SYS/READ\r\n16 bytes from 0x80010\r\n"},
    {"sys_read_xpc_window", 0, 2, {1, 128, 0, 0x40, 0xE0, 0x12, 0x12},
     "SYS/READ\r\n128 bytes from 0x12:e040\r\n"},
    {"sys_read_logical", 0, 2, {3, 4, 0, 0x00, 0x90, 0, 0}, "SYS/READ\r\n4 bytes from 0x9000\r\n"},
    {"sys_read_unknown_mode", 0, 2, {2, 4, 0, 0, 0, 0, 0}, "SYS/READ\r\n"},
    {"sys_write_physical", 0, 3, {0, 2, 0, 0x00, 0x00, 0x08, 0x00, 0xAA, 0xBB},
     "SYS/WRITE\r\n2 bytes to 0x80000\r\n"},
    {"sys_startbios_ram", 0, 5, {1}, "SYS/STARTBIOS\r\nStart BIOS in ram\r\n"},
    {"sys_startbios_flash", 0, 5, {2}, "SYS/STARTBIOS\r\nStart BIOS in flash\r\n"},
    {"sys_setbaudrate", 0, 6, {0x00, 0x08, 0x07, 0x00}, "SYS/SETBAUDRATE\r\nBaudrate = 460800\r\n"},
    {"sys_setbaudrate_reply_has_no_field", 0, 0x86, {0x00, 0x08, 0x07, 0x00}, "SYS/SETBAUDRATE (ACK)\r\n"},
    {"sys_flashdata", 0, 10, {0x00, 0x10, 0x40, 0x00, 0x00, 0x01, 0x01, 0x00},
     "SYS/FLASHDATA\r\nsectorsize = 4096\r\nnumber of sectors = 64\r\nflashsize = 256\r\n"
     "write mode = 0x1\r\n"},
    {"sys_text_unnamed", 0, 63, {0, 0, 4, 0, 'h', 'i', 0}, "SYS/63\r\n"},
    {"dbg_singlestep_source_over", 1, 1, {0x0A}, "DBG/SINGLESTEP\r\nSource step over\r\n"},
    {"dbg_singlestep_instruction_into", 1, 1, {0x05}, "DBG/SINGLESTEP\r\nInstruction step into\r\n"},
    {"dbg_togglebp", 1, 2, {0x34, 0x12, 0x05, 0x00, 0x12, 0x00, 0x00},
     "DBG/TOGGLEBP\r\naddress = 0x51234\r\nflags = active hard\r\n"},
    {"dbg_addwatch", 1, 9, {0x00, 0xE0, 0x10, 0x00, 0x0C},
     "DBG/ADDWATCH\r\naddress = 0x10e000, size = 0x000c\r\n"},
    {"dbg_deletewatch", 1, 10, {3}, "DBG/DELETEWATCH\r\nindex = 3\r\n"},
    {"dbg_execwatch", 1, 12, {7}, "DBG/EXECWATCH\r\nindex = 7\r\n"},
    {"dbg_sendchar", 1, 14, {'k'}, "DBG/SENDCHAR\r\nchar = k\r\n"},
    {"dbg_setsendflags", 1, 16, {0x29}, "DBG/SETSENDFLAGS\r\nSet flags = SendStackData SendRegisterData SendAck \r\n"},
    {"dbg_settraceflags", 1, 29, {0x03}, "DBG/SETTRACEFLAGS\r\nSet flags = SendTraceRST SendTraceFunc \r\n"},
    {"dbg_stdio_text", 1, 21, {'o', 'k', '\n'}, "DBG/STDIO\r\nok\n\r\n"},
    {"dbg_stdio_ack_has_no_text", 1, 0x95, {}, "DBG/STDIO (ACK)\r\n"},
    {"dbg_charready", 1, 23, {2}, "DBG/CHARREADY\r\nchar count = 2\r\n"},
    {"dbg_enabledoptions_reply", 1, 0x99, {0x05, 16, 8},
     "DBG/ENABLEDOPTIONS (ACK)\r\nmax watches = 16, max breakpoints = 8\r\n"
     "options = breakpoints  watches\r\n"},
    {"dbg_enabledoptions_request_has_no_field", 1, 25, {0, 0, 0}, "DBG/ENABLEDOPTIONS\r\n"},
    {"dbg_setdebugtag", 1, 26, {0x34, 0x12}, "DBG/SETDEBUGTAG\r\ndebug tag = 0x1234\r\n"},
    {"dbg_getdebugtag_reply", 1, 0x9B, {0xFF, 0x7F}, "DBG/GETDEBUGTAG (ACK)\r\ndebug tag = 0x7fff\r\n"},
    {"dbg_trace_unnamed", 1, 28, {0x08}, "DBG/28\r\n"},
    {"escaped_bytes_in_fields", 1, 26, {0x7E, 0x7D}, "DBG/SETDEBUGTAG\r\ndebug tag = 0x7d7e\r\n"},
};

class TraceDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(TraceDecode, Lines)
{
    const DecodeCase &c = GetParam();
    // The serial and TCP forms of one message must decode to the same text, so escaping never
    // leaks into fields.
    EXPECT_EQ(decode(c.type, c.subtype, c.payload, true), c.text) << "serial";
    EXPECT_EQ(decode(c.type, c.subtype, c.payload, false), c.text) << "tcp";
}

// Each instance is named after its case so the name appears in the test's name.
INSTANTIATE_TEST_SUITE_P(Messages, TraceDecode, ::testing::ValuesIn(kDecodeCases),
                         [](const auto &i) { return std::string(i.param.name); });

// 7D 5E in a serial frame's payload is the byte 7E; over TCP the same bytes are themselves.
TEST(TraceDecode, EscapesAreUndoneOnlyOnTheSerialForm)
{
    // In the serial form the payload starts at offset 9, so the escaped 0x7E takes bytes 9 and 10
    // as 7D 5E.
    Bytes serial = build_link_frame(1, 21, Bytes{0x7E, 'x'}, true);
    ASSERT_EQ(serial[9], 0x7D);
    ASSERT_EQ(serial[10], 0x5E);
    EXPECT_EQ(TcTraceDecode(serial, true), "DBG/STDIO\r\n~x\r\n");
    // The same two bytes sent as a TCP payload are not an escape and decode as the characters '}'
    // and '^'.
    Bytes tcp = build_link_frame(1, 21, Bytes{0x7D, 0x5E}, false);
    EXPECT_EQ(TcTraceDecode(tcp, false), "DBG/STDIO\r\n}^\r\n");
}

TEST(TraceDecode, OtherTypesAndShortFramesGiveNothing)
{
    // Type 2 is not a type the decoder names, so it gives empty text.
    EXPECT_EQ(decode(2, 1, {}), "");
    Bytes f = build_link_frame(0, 1, Bytes{}, true);
    // Eight bytes of a serial frame hold the leading byte and only seven header bytes, one short
    // of a full header.
    EXPECT_EQ(TcTraceDecode(std::span<const uint8_t>(f).first(8), true), "") << "7 header bytes";
    // Empty input gives empty text.
    EXPECT_EQ(TcTraceDecode({}, true), "");
}

// A frame cut short, or one whose header announces more than it holds, prints only the fields
// that lie inside the bytes at hand.
TEST(TraceDecode, OnlyFieldsInsideTheFrame)
{
    // The TCP form has an 8-byte header. Cut to 8 + 5 bytes, sectorsize (00 10 = 4096) and number
    // of sectors (40 00 = 64) are whole, but flashsize has only one of its two bytes, so it and
    // everything after it are dropped.
    Bytes f = build_link_frame(0, 10, Bytes{0x00, 0x10, 0x40, 0x00, 0x00, 0x01, 0x01, 0x00}, false);
    EXPECT_EQ(TcTraceDecode(std::span<const uint8_t>(f).first(8 + 5), false),
              "SYS/FLASHDATA\r\nsectorsize = 4096\r\nnumber of sectors = 64\r\n");
    // Mode, two count bytes and only two of the four address bytes: the whole "bytes from" line is
    // dropped, count included.
    Bytes read = build_link_frame(0, 2, Bytes{0, 16, 0, 0x10, 0x00}, false);
    EXPECT_EQ(TcTraceDecode(read, false), "SYS/READ\r\n") << "the address needs 4 bytes";
    // A header that announces 0 bytes: nothing of what follows is a field.
    Bytes tag = build_link_frame(1, 26, Bytes{}, false);
    // Inserts before the frame's last two bytes, so the bytes land after the header but outside
    // the zero length it announces.
    tag.insert(tag.end() - 2, {0x34, 0x12});
    EXPECT_EQ(TcTraceDecode(tag, false), "DBG/SETDEBUGTAG\r\n");
}

// Builds an info-probe reply payload: eight zero bytes, then an id block at fixed offsets with
// little-endian fields. 00 2A is 0x2A00, 00 04 is 1024, and 00 80 51 01 is 0x01518000 = 22118400.
Bytes info_probe_reply()
{
    Bytes p(8 + kIdBlockSize, 0);
    uint8_t *id = p.data() + 8;
    id[0] = 5;                // tableVersion
    id[2] = 0x00, id[3] = 0x2A; // productID 0x2A00
    id[19] = 0x00, id[20] = 0x04; // flashSize 1024
    id[51] = 0x00, id[52] = 0x80, id[53] = 0x51, id[54] = 0x01; // 22,118,400 Hz
    const char *name = "Stand-in";
    // Copies exactly eight characters with no terminator; the zero bytes after them end the name.
    std::copy(name, name + 8, id + 85);
    // The block goes through a std::array copy because seal_id_block takes the array, and the
    // sealed bytes are copied back into the payload.
    std::array<uint8_t, kIdBlockSize> block;
    std::copy(id, id + kIdBlockSize, block.begin());
    seal_id_block(block);
    std::copy(block.begin(), block.end(), id);
    return p;
}

TEST(TraceDecode, InfoProbeReplyListsTheIdBlock)
{
    std::string text = decode(0, 0x84, info_probe_reply());
    std::istringstream lines(text);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    // getline splits on '\n', so each line keeps its '\r'. 31 lines are the heading plus 30 field
    // lines.
    ASSERT_EQ(got.size(), 31u) << text;
    EXPECT_EQ(got[0], "SYS/INFOPROBE (ACK)\r");
    EXPECT_EQ(got[1], "tableVersion  = 5\r");
    EXPECT_EQ(got[2], "productID     = 0x2A00\r");
    EXPECT_EQ(got[7], "flashSize     = 1024\r");
    // 22118400 Hz is printed in MHz with four decimals.
    EXPECT_EQ(got[21], "crystalFreq   =  22.1184 MHz\r");
    EXPECT_EQ(got[24], "productName   = Stand-in\r");
    EXPECT_EQ(got[30], "marker        = 55 aa 55 aa 55 aa\r");
    EXPECT_EQ(decode(0, 4, {}), "SYS/INFOPROBE\r\n") << "the request carries no block";
    Bytes cut = info_probe_reply();
    // Keeps the 8 leading bytes and the first 30 bytes of the id block. Eleven newlines are the
    // heading plus ten fields that lie wholly inside those bytes.
    cut.resize(8 + 30);
    const std::string short_text = decode(0, 0x84, cut);
    EXPECT_EQ(std::count(short_text.begin(), short_text.end(), '\n'), 11)
        << "the fields up to flashSpeed lie inside 30 bytes";
}

// Random byte strings and mutated frames: the decoder answers, and nothing it prints comes from
// behind the frame (the sanitizer build catches a read past it).
TEST(TraceDecodeFuzz, RandomAndMutatedFrames)
{
    // A fixed seed makes every run decode the same 3000 inputs.
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        Bytes payload(rng() % 160);
        for (uint8_t &b : payload)
            b = uint8_t(rng());
        bool serial = rng() % 2;
        // Types 0 to 2 cover both decoded types and one that is not decoded. Payloads run from 0
        // to 159 bytes.
        Bytes f = build_link_frame(uint8_t(rng() % 3), uint8_t(rng()), payload, serial);
        // Half the time the frame is truncated to any length from 0 up to its full size.
        if (rng() % 2)
            f.resize(rng() % (f.size() + 1));
        // Half the time one byte anywhere, header included, is overwritten.
        if (!f.empty() && rng() % 2)
            f[rng() % f.size()] = uint8_t(rng());
        std::string text = TcTraceDecode(f, serial);
        // The only direct check is a bound on the text's size; reads past the buffer are left to
        // the sanitizer build.
        EXPECT_LE(text.size(), 4096u);
    }
}

// --- the file -------------------------------------------------------------------------------

class TraceFileTest : public ::testing::Test {
protected:
    // Reads the trace file from the sandbox, which also roots the state folder at `dir`.
    std::string file_text() { return sandbox.text(); }
    TraceSandbox sandbox;
    const std::filesystem::path &m_dir = sandbox.dir;
};

TEST_F(TraceFileTest, FileLiesInTheStateFolder)
{
    // The trace folder is a fixed subfolder of the sandbox directory, and the file is tcout.txt
    // inside it.
    EXPECT_EQ(TcTraceFolder(), (m_dir / "korvex").string());
    EXPECT_EQ(TcTraceFilePath(), (m_dir / "korvex" / "tcout.txt").string());
    setenv("XDG_STATE_HOME", "relative/path", 1);
    // Compares the first 13 characters, the length of "relative/path", so a folder built from the
    // relative setting would show as a prefix.
    EXPECT_NE(TcTraceFolder().substr(0, 13), "relative/path") << "a relative setting is ignored";
}

TEST_F(TraceFileTest, LoggingOffCreatesNoFileAndWritesNothing)
{
    // With logging off, opening reports success but opens nothing.
    EXPECT_TRUE(TcOpenTraceFile());
    EXPECT_FALSE(TcTraceFileIsOpen());
    TcTraceCallbacks w = TcTraceWriters();
    w.time_stamp();
    w.send_header();
    Bytes f = build_link_frame(0, 1, Bytes{}, true);
    // Every writer is then a no-op, so not even an empty file appears.
    w.dump(f, true, true);
    EXPECT_FALSE(std::filesystem::exists(TcTraceFilePath()));
}

TEST_F(TraceFileTest, SentAndReceivedFramesWithVerboseDecoding)
{
    IdePreferences().tc_logging = true;
    IdePreferences().tc_log_verbose = true;
    ASSERT_TRUE(TcOpenTraceFile());
    ASSERT_TRUE(TcTraceFileIsOpen());
    TcTraceCallbacks w = TcTraceWriters();
    Bytes read = build_link_frame(0, 2, Bytes{0, 16, 0, 0x10, 0x00, 0x08, 0x00}, true);
    w.time_stamp();
    w.send_header();
    w.dump(read, true, true);
    // Twenty-two 0x7E bytes each become 7D 5E in the serial form, so the reply spans several full
    // 16-byte hex rows.
    Bytes reply = build_link_frame(0, 0x82, Bytes(22, 0x7E), true);
    w.time_stamp();
    w.receive_header();
    w.dump(reply, true, true);
    TcCloseTraceFile();

    std::string text = file_text();
    // Each time_stamp writes CRLF and "(hh:mm:ss:ms)" with two or three millisecond digits; two
    // calls must give exactly two stamps.
    std::regex stamp(R"(\r\n\(\d\d:\d\d:\d\d:\d{2,3}\))");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), stamp), std::sregex_iterator()), 2)
        << text;
    // After the send header come the decoded lines and then the raw serial frame in hex, 16 bytes
    // per row, with the leftover bytes on a short last row.
    EXPECT_NE(text.find(") send \r\nSYS/READ\r\n16 bytes from 0x80010\r\n"
                        "7e 02 00 00 02 07 00 20 0b 00 10 00 10 00 08 00 \r\n"
                        "ad 5e \r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(") receive\r\nSYS/READ (ACK)\r\n"), std::string::npos) << text;
    // Rows of 16 bytes, each "%02x ".
    std::regex row(R"(\r\n((?:[0-9a-f]{2} ){16})\r\n)");
    EXPECT_TRUE(std::regex_search(text, row));
}

// The three logging switches, whether the dumped bytes are a frame, and whether the hex row must
// appear.
struct DumpSwitchCase {
    const char *name;
    bool packet_data, non_packet_writes, non_packet_reads;
    bool frame;
    bool hex_written;
};
void PrintTo(const DumpSwitchCase &c, std::ostream *os) { *os << c.name; }

// A frame's hex depends only on packet_data. Raw bytes are written when either non-packet switch
// is on, whatever packet_data says, and dropped when both are off.
const DumpSwitchCase kDumpSwitchCases[] = {
    {"frame_with_packet_data", true, false, false, true, true},
    {"frame_without_packet_data", false, true, true, true, false},
    {"raw_with_non_packet_writes", false, true, false, false, true},
    {"raw_with_non_packet_reads", false, false, true, false, true},
    {"raw_without_either", true, false, false, false, false},
};

class TraceDumpSwitches : public TraceFileTest, public ::testing::WithParamInterface<DumpSwitchCase> {};

TEST_P(TraceDumpSwitches, DecideTheHexRows)
{
    const DumpSwitchCase &c = GetParam();
    IdePreferences().tc_logging = true;
    IdePreferences().tc_log_packet_data = c.packet_data;
    IdePreferences().tc_log_non_packet_writes = c.non_packet_writes;
    IdePreferences().tc_log_non_packet_reads = c.non_packet_reads;
    ASSERT_TRUE(TcOpenTraceFile());
    Bytes bytes = {0x80, 0x0E, 0x30};
    TcTraceWriters().dump(bytes, c.frame, true);
    TcCloseTraceFile();
    // Without a time stamp or header only the hex row is written, and nothing at all when the
    // switches turn it off.
    EXPECT_EQ(file_text(), c.hex_written ? "80 0e 30 \r\n" : "");
}

INSTANTIATE_TEST_SUITE_P(Switches, TraceDumpSwitches, ::testing::ValuesIn(kDumpSwitchCases),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(TraceFileTest, PortEventsAndAFileCreatedAnew)
{
    IdePreferences().tc_logging = true;
    ASSERT_TRUE(TcOpenTraceFile());
    // The port settings are baud rate, DTR flow type, RTS flow and stop bits, in the order the
    // verbose lines print them. Without verbose only the device name and the outcome are written.
    TcTraceWriters().port_opened({57600, 1, 0, 2}, "/dev/pts/3", true);
    TcCloseTraceFile();
    EXPECT_EQ(file_text(), " /dev/pts/3 opened\r\n") << "the device opened, named as it was";

    IdePreferences().tc_log_verbose = true;
    ASSERT_TRUE(TcOpenTraceFile());
    TcTraceCallbacks w = TcTraceWriters();
    w.port_opened({2400, 0, 1, 1}, "/dev/ttyUSB12", false);
    w.port_closed();
    TcCloseTraceFile();
    // The text of the first open is gone, so each TcOpenTraceFile starts the file empty.
    EXPECT_EQ(file_text(), " /dev/ttyUSB12 not opened\r\nBaud rate: 2400\r\nDTR flow control type: 0\r\n"
                           "RTS flow control: 1\r\nStop Bits (0,1,2 = 1, 1.5, 2): 1\r\n"
                           " port closed \r\n");

    // A TCP connection by its address and port, in the same manner; it has no line settings.
    ASSERT_TRUE(TcOpenTraceFile());
    w = TcTraceWriters();
    // Connections print address:port and the outcome. Even with verbose on they have no settings
    // lines.
    w.connection_opened("10.1.2.3", 4244, true);
    w.connection_opened("127.0.0.1", 65535, false);
    TcCloseTraceFile();
    EXPECT_EQ(file_text(), " 10.1.2.3:4244 opened\r\n 127.0.0.1:65535 not opened\r\n");
}

TEST_F(TraceFileTest, AFileThatCannotBeCreatedIsReported)
{
    IdePreferences().tc_logging = true;
    std::filesystem::create_directories(m_dir);
    // A regular file takes the folder's name, so the folder cannot be created and opening reports
    // failure.
    std::ofstream(m_dir / "korvex") << "a file where the folder should be";
    EXPECT_FALSE(TcOpenTraceFile());
    EXPECT_FALSE(TcTraceFileIsOpen());
    // The writers must tolerate being called with no file open.
    TcTraceWriters().send_header(); // nothing open: nothing happens
}

// A FIFO or a link to a device in the trace's place: the link neither waits for a reader nor
// writes into it, and it stays what it was.
TEST_F(TraceFileTest, AFifoOrDeviceInTheTracesPlaceIsNeitherWaitedOnNorReplaced)
{
    IdePreferences().tc_logging = true;
    std::filesystem::create_directories(TcTraceFolder());
    const std::string path = TcTraceFilePath();
    // A FIFO at the trace path: opening it for writing could block until a reader appears.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    {
        FifoGuard guard(path);
        EXPECT_FALSE(TcOpenTraceFile());
        // Stop's result tells whether the trace waited on the FIFO; the open itself must fail.
        EXPECT_TRUE(guard.Stop()) << "the trace waited for a reader";
    }
    EXPECT_FALSE(TcTraceFileIsOpen());
    // symlink_status looks at the entry itself, so this checks that the FIFO was not replaced.
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::fifo);
    std::filesystem::remove(path);
    // A symbolic link to a device: opening fails and the link still points where it did.
    std::filesystem::create_symlink("/dev/null", path);
    EXPECT_FALSE(TcOpenTraceFile());
    EXPECT_EQ(std::filesystem::read_symlink(path), "/dev/null");
}

// Another file at the trace's name (a link to a file elsewhere, a hard link of one, a link to
// another file beside it): the trace takes the name as a file of its own and the other file
// keeps every byte.
TEST_F(TraceFileTest, ALinkInTheTracesPlaceIsReplacedNotWrittenThrough)
{
    namespace fs = std::filesystem;
    IdePreferences().tc_logging = true;
    fs::create_directories(TcTraceFolder());
    fs::create_directories(m_dir / "elsewhere");
    const fs::path other = m_dir / "elsewhere" / "user.txt";
    const fs::path beside = fs::path(TcTraceFolder()) / "notes.txt";
    const fs::path path = TcTraceFilePath();
    // Three ways a foreign file can occupy the trace's name: a symbolic link elsewhere, a hard
    // link, and a symbolic link to a file in the same folder.
    const struct {
        const char *name;
        void (*make)(const fs::path &at, const fs::path &other, const fs::path &beside);
    } places[] = {
        {"link_to_a_file_elsewhere",
         [](const fs::path &at, const fs::path &o, const fs::path &) { fs::create_symlink(o, at); }},
        {"hard_link_of_a_file_elsewhere",
         [](const fs::path &at, const fs::path &o, const fs::path &) {
             fs::create_hard_link(o, at);
         }},
        {"name_swapped_to_a_file_beside_it",
         [](const fs::path &at, const fs::path &, const fs::path &b) {
             fs::create_symlink(b, at);
         }},
    };
    for (const auto &place : places) {
        SCOPED_TRACE(place.name);
        // Both foreign files are rewritten each round, so every case starts from their known
        // contents.
        std::ofstream(other, std::ios::binary | std::ios::trunc) << "the user's file\n";
        std::ofstream(beside, std::ios::binary | std::ios::trunc) << "the user's notes\n";
        // Removes the previous round's trace or link before planting the next one.
        fs::remove(path);
        place.make(path, other, beside);
        ASSERT_TRUE(TcOpenTraceFile());
        TcTraceWriters().connection_opened("127.0.0.1", 4244, true);
        TcCloseTraceFile();
        // After opening, the name must be a regular file of its own, not a link, with a link count
        // of 1 so it shares no data with the foreign file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(fs::hard_link_count(path), 1u);
        EXPECT_EQ(file_text(), " 127.0.0.1:4244 opened\r\n");
        std::ifstream a(other), b(beside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), "the user's file\n");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), "the user's notes\n");
    }
}

} // namespace
