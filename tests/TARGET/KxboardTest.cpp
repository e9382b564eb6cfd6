// kxboard as a user runs it: it prints its links, answers on them, loads the images it is
// given, refuses bad arguments, keeps answering whatever program runs, and ends on an interrupt
// or a termination request.
#include "BoardHost.h"
#include "KxboardProcess.h"
#include "SimKxrun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace boardtest;

namespace {

TEST(Kxboard, PrintsItsLinksAnswersAndEndsOnInterrupt)
{
    auto dir = std::filesystem::temp_directory_path() / ("kxboard_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string image = (dir / "img.bin").string();
    {
        std::ofstream f(image, std::ios::binary);
        f.write("\x11\x22\x33", 3);
    }
    KxboardProcess board({"--phase", "bios", "--image", image + "@0x80010"});
    ASSERT_GT(board.pid, 0);
    std::string pty = board.line("serial: ");
    std::string tcp = board.line("tcp: 127.0.0.1:");
    ASSERT_FALSE(pty.empty()) << board.text;
    ASSERT_FALSE(tcp.empty()) << board.text;

    int fd = ::open(pty.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0) << pty;
    set_line_speed(fd, 115200);
    Host host(fd, true, Ms(20000));
    auto read = host.request(kLinkSys, kSysRead, memory_payload(0, 0x80010, 3));
    ASSERT_TRUE(acked(read));
    EXPECT_EQ(Bytes(read->payload.begin() + 6, read->payload.end()), (Bytes{0x11, 0x22, 0x33}));

    EXPECT_EQ(board.interrupt(), 0);
    std::filesystem::remove_all(dir);
}

// The verbose printout goes on past what the board's log holds (its oldest entries go): a
// host that acknowledges console output for a long run sends tens of thousands of frames, and
// each one is printed, then the requests after them.
TEST(Kxboard, VerbosePrintsEveryFramePastTheLogsLimit)
{
    constexpr size_t kFrames = 20000, kBatch = 1000;
    ASSERT_GT(kFrames, vsim::FirmwareConfig{}.log_limit);
    KxboardProcess board({"--phase", "bios", "--no-serial", "--verbose"});
    ASSERT_GT(board.pid, 0);
    const uint16_t port = board.tcp_port();
    ASSERT_NE(port, 0) << board.text;
    auto host = open_tcp_session(port, Ms(20000));
    ASSERT_TRUE(host) << "no session";

    // In batches, each printed before the next goes: the printout is read as it comes.
    const std::string ack_line = "tcp DBG/STDIO (ACK), 0 bytes";
    for (size_t sent = 0; sent < kFrames;) {
        for (size_t i = 0; i < kBatch; ++i)
            host->send(kLinkDbg, uint8_t(kDbgStdio | kLinkAck));
        sent += kBatch;
        ASSERT_EQ(board.lines(ack_line, sent), sent) << "frames printed of " << sent << " sent";
    }
    ASSERT_TRUE(acked(host->request(kLinkDbg, kDbgNoop)));
    EXPECT_EQ(board.lines("tcp DBG/NOOP, 0 bytes", 1), 1u) << "the request after them is printed";
    EXPECT_EQ(board.text.find("not shown"), std::string::npos);
    EXPECT_EQ(board.interrupt(), 0);
}

// Programs that never end or read prefix bytes without end, run through the link: the board
// answers the stop request, its registers can be read, and a signal ends it with its port
// closed. A board whose CPU did not come back between link polls would answer none of it.
struct BoardImage {
    const char *name;
    const char *cpu;
    std::string bytes; // at physical 0, repeated to 64 KB when `flood`
    bool flood;
    int pc;     // the PC after the stop, -1: wherever the stop found it
    int signal; // what ends the board
};
void PrintTo(const BoardImage &c, std::ostream *os) { *os << c.name; }

const BoardImage kBoardImages[] = {
    {"altd_flood_2000", "2000", "\x76", true, 0, SIGTERM},
    {"ioi_flood_3000", "3000", "\xD3", true, 0, SIGTERM},
    {"ioe_flood_2000", "2000", "\xDB", true, 0, SIGINT},
    {"set_flood_2000", "2000", "\xCB", true, -1, SIGTERM},
    {"jr_self_3000", "3000", "\x18\xFE", false, 0, SIGTERM},
    {"jr_self_2000", "2000", "\x18\xFE", false, 0, SIGINT},
};

class KxboardRuns : public ::testing::TestWithParam<BoardImage> {};

TEST_P(KxboardRuns, AnswersStopAndEndsOnASignal)
{
    const BoardImage &c = GetParam();
    auto dir = std::filesystem::temp_directory_path() /
               ("kxboard_" + std::to_string(getpid()) + "_" + c.name);
    std::filesystem::create_directories(dir);
    std::string image = (dir / "img.bin").string();
    {
        std::string bytes = c.bytes;
        while (c.flood && bytes.size() < 0x10000)
            bytes += c.bytes;
        std::ofstream(image, std::ios::binary) << bytes;
    }
    KxboardProcess board({"--phase", "bios", "--no-serial", "--cpu", c.cpu, "--image", image});
    ASSERT_GT(board.pid, 0);
    const uint16_t port = board.tcp_port();
    ASSERT_NE(port, 0) << board.text;
    auto host = open_tcp_session(port, Ms(20000));
    ASSERT_TRUE(host) << "no session";

    ASSERT_TRUE(acked(host->request(kLinkDbg, kDbgRunProgram)));
    ASSERT_TRUE(acked(host->request(kLinkDbg, kDbgStopProgram))) << "the stop request is answered";
    auto regs = host->request(kLinkDbg, kDbgRegData);
    ASSERT_TRUE(acked(regs));
    ASSERT_EQ(regs->payload.size(), vsim::kRegisterBlockSize);
    if (c.pc >= 0) {
        EXPECT_EQ(registers_of(regs->payload).pc, c.pc);
    }
    EXPECT_TRUE(acked(host->request(kLinkDbg, kDbgNoop))) << "the stopped board answers on";

    // Once more while it runs: the signal ends a board in the middle of a program.
    ASSERT_TRUE(acked(host->request(kLinkDbg, kDbgRunProgram)));
    EXPECT_EQ(board.signal_and_wait(c.signal), 0);
    EXPECT_TRUE(host->closed_by_board()) << "the session ends with the board";
    EXPECT_FALSE(open_tcp(port, Ms(20000))) << "the port is closed";
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Images, KxboardRuns, ::testing::ValuesIn(kBoardImages),
                         [](const auto &i) { return std::string(i.param.name); });

struct BadArgs {
    const char *name;
    const char *args;
    const char *says;
};
void PrintTo(const BadArgs &c, std::ostream *os) { *os << c.name; }

const BadArgs kBadArgs[] = {
    {"unknown_option", "--frobnicate", "bad argument near '--frobnicate'"},
    {"bad_phase", "--phase warm", "bad argument near 'warm'"},
    {"missing_value", "--tcp-port", "bad argument near '--tcp-port'"},
    {"port_too_large", "--tcp-port 70000", "bad argument near '70000'"},
    {"missing_image", "--image /nonexistent/x.bin", "cannot read '/nonexistent/x.bin'"},
    {"image_address_beyond_1mb", "--image x.bin@0x100000", "bad load address"},
};

class KxboardArgs : public ::testing::TestWithParam<BadArgs> {};

TEST_P(KxboardArgs, RefusedWithAMessage)
{
    simtest::RunOutput r = simtest::run_tool(std::string("kxboard ") + GetParam().args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.text.find(GetParam().says), std::string::npos) << r.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, KxboardArgs, ::testing::ValuesIn(kBadArgs),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
