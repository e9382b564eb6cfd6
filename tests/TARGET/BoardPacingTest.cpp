// A program that prints without pause on the board stand-in, on the pty and on loopback TCP:
// its CPU waits for its line, so with the host reading nothing it gets no further than what
// the line holds, nothing is lost or queued beyond a frame, and the answer to Stop comes
// behind every byte it printed, in order. A reset into the cold loader takes what the last
// program left on the line, so the pilot stage's echo is the board's and no stale digit.
#include "BoardHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <termios.h>

using namespace boardtest;
using vsim::BoardFirmware;
using vsim::BoardPhase;
using vsim::LinkKind;
using vsim::StandInConfig;

namespace {

// Prints 0, 1, ... 255, 0, ... without pause; each 256 bytes count one up at 0x8100.
const char *kPrinter = R"(
        rst 0x28
s0:     ld hl, 0
        ld e, 0
loop:   ld a, e
        ioe ld (0xFFF0), a
        inc e
        jr nz, loop
        inc hl
        ld (0x8100), hl
        jr loop
)";

uint32_t rounds(const BoardFirmware &fw) { return fw.board().peek(0x80100) | fw.board().peek(0x80101) << 8; }

// The board in its BIOS phase with the printer in flash, and a host on the link the case names.
struct PrintingBoard {
    std::unique_ptr<vsim::BoardStandIn> board;
    std::unique_ptr<Host> host;
    Program program;
    bool tcp = false;

    bool start(bool over_tcp, StandInConfig c)
    {
        tcp = over_tcp;
        c.serial = !tcp;
        c.tcp = tcp;
        c.firmware.initial_phase = BoardPhase::bios;
        program = assemble(std::string(kProgramPrologue) + kPrinter);
        if (!program.errors.empty()) {
            ADD_FAILURE() << program.errors;
            return false;
        }
        board = start_board(c);
        if (!board || !board->with_firmware([&](BoardFirmware &fw) { return fw.board().load(0, program.bytes); }))
            return false;
        host = tcp ? open_tcp_session(*board) : open_serial(*board, 115200);
        return host != nullptr;
    }
    LinkKind link() const { return tcp ? LinkKind::tcp : LinkKind::serial; }

    // STARTPROGRAM to the first hook, then RUNPROGRAM: the program prints.
    bool run()
    {
        host->send(kLinkDbg, kDbgStartProgram);
        for (;;) {
            auto f = host->message();
            if (!f)
                return false;
            if (f->type == kLinkDbg && f->kind() == kDbgStartProgram && f->ack())
                break;
        }
        return acked(host->request(kLinkDbg, kDbgRunProgram));
    }
};

class BoardPacing : public ::testing::TestWithParam<bool> {};

// Unheld, the printer writes megabytes a second and its queue overflows; held for its line,
// it gets no further than the line holds while the host reads nothing, and Stop is answered
// behind every byte, in order.
TEST_P(BoardPacing, AProgramThatPrintsWithoutPauseWaitsForItsLine)
{
    StandInConfig c;
    c.wait_timeout = std::chrono::milliseconds(1000);
    PrintingBoard b;
    ASSERT_TRUE(b.start(GetParam(), c));
    ASSERT_TRUE(b.run());
    // The host reads nothing for a second: what the printer got out is what the line took.
    EXPECT_FALSE(b.board->wait_until([](const BoardFirmware &fw) { return rounds(fw) >= 4096; }))
        << "a megabyte printed that nobody read";
    // What the stand-in sees waiting: its queue and what the host has not read. A pty counts a
    // write there only once its kernel has passed it on, which a busy machine may delay, so
    // that bound is the pty's own buffer; on TCP it is about a frame.
    EXPECT_LE(b.board->unread_output(b.link()), b.tcp ? 1024u : 65536u + 1024u)
        << "the program ran ahead of its line";
    EXPECT_EQ(b.board->dropped_output(), 0u);

    b.host->send(kLinkDbg, kDbgStopProgram);
    std::string printed;
    bool answered = false;
    for (;;) {
        auto f = b.host->message();
        ASSERT_TRUE(f) << "the stop report came (" << printed.size() << " bytes before)";
        if (f->type == kLinkDbg && f->kind() == kDbgStdio && !f->ack()) {
            EXPECT_FALSE(answered) << "output after the answer to Stop";
            printed.append(f->payload.begin(), f->payload.end());
        } else if (f->type == kLinkDbg && f->kind() == kDbgStopProgram && f->ack()) {
            answered = true;
        } else if (f->type == kLinkDbg && f->kind() == kDbgAtBp) {
            break;
        }
    }
    EXPECT_TRUE(answered);
    ASSERT_FALSE(printed.empty());
    for (size_t i = 0; i < printed.size(); ++i)
        ASSERT_EQ(uint8_t(printed[i]), uint8_t(i)) << "byte " << i << " of " << printed.size();
    const uint32_t done = b.board->with_firmware([](BoardFirmware &fw) { return rounds(fw); });
    EXPECT_GE(printed.size(), size_t(done) * 256) << "every byte the program wrote arrived";
    EXPECT_EQ(b.board->dropped_output(), 0u);
    EXPECT_FALSE(b.board->with_firmware([](BoardFirmware &fw) { return fw.running(); }));
}

// Read as it comes, the output flows: the host takes a hundred kilobytes in order.
TEST_P(BoardPacing, ReadAsItComesTheOutputFlows)
{
    PrintingBoard b;
    ASSERT_TRUE(b.start(GetParam(), StandInConfig{}));
    ASSERT_TRUE(b.run());
    std::string printed;
    while (printed.size() < 100000) {
        auto f = b.host->message();
        ASSERT_TRUE(f) << printed.size() << " bytes came";
        if (f->type == kLinkDbg && f->kind() == kDbgStdio)
            printed.append(f->payload.begin(), f->payload.end());
    }
    for (size_t i = 0; i < printed.size(); ++i)
        ASSERT_EQ(uint8_t(printed[i]), uint8_t(i)) << "byte " << i;
    EXPECT_TRUE(acked(b.host->request(kLinkDbg, kDbgStopProgram)));
    EXPECT_EQ(b.board->dropped_output(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Links, BoardPacing, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

// The cold loader's start sequence resets the board under a printing program whose output the
// host never read (a long line lets hundreds of kilobytes wait, in the pty and queued): nothing
// of it comes after the reset, and the pilot header's echo is the header's sum.
TEST(BoardPacingReset, AResetTakesTheLastProgramsOutput)
{
    StandInConfig c;
    c.wait_timeout = std::chrono::milliseconds(3000);
    c.run_output_limit = 512 << 10;
    PrintingBoard b;
    ASSERT_TRUE(b.start(false, c));
    ASSERT_TRUE(b.run());
    (void)b.host->pending();
    ASSERT_TRUE(b.board->wait_until([](const BoardFirmware &fw) { return rounds(fw) >= 1024; }));
    ASSERT_GE(b.board->unread_output(LinkKind::serial), 100000u);

    // The first half of the sequence, which follows the DTR pulse: the board falls silent.
    b.host->write_bytes({0x80, 0x50, 0x40});
    ASSERT_TRUE(b.board->wait_until([](const BoardFirmware &fw) { return !fw.running(); }));
    EXPECT_EQ(b.board->unread_output(LinkKind::serial), 0u);
    EXPECT_TRUE(b.host->pending().empty()) << "nothing of the program's output is left";
    b.host->write_bytes({0x80, 0x0E, 0x20});
    ASSERT_TRUE(b.board->wait_until([](const BoardFirmware &fw) { return fw.phase() == BoardPhase::cold; }));
    b.host->write_bytes({0x80, 0x24, 0x80});
    const Bytes header = {0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02};
    b.host->write_bytes(header);
    EXPECT_EQ(b.host->read_raw(1), Bytes{0x02}) << "the echo of the header's sum, nothing older";
    EXPECT_EQ(b.board->unread_output(LinkKind::serial), 0u);
}

// A host that reads the program's output as it comes switches its line to a slow speed, as the
// cold loader does, and resets the board: the reset leaves the board's transmitter idle, so the
// pilot header's echo comes at once, not after the time a chunk of the dead program's output
// would have taken at the slow speed (two seconds at 300 baud, longer than a host waits).
TEST(BoardPacingReset, TheEchoAfterAResetWaitsForNoDeadOutput)
{
    StandInConfig c;
    c.paced = true;
    c.wait_timeout = std::chrono::milliseconds(5000);
    PrintingBoard b;
    ASSERT_TRUE(b.start(false, c));
    ASSERT_TRUE(b.run());
    size_t printed = 0;
    while (printed < 4096) {
        auto f = b.host->message();
        ASSERT_TRUE(f) << printed << " bytes came";
        if (f->type == kLinkDbg && f->kind() == kDbgStdio)
            printed += f->payload.size();
    }

    // The line at 300 baud while the program still prints: a chunk of its output goes at that
    // speed before the reset is heard.
    set_line_speed(b.host->fd(), 300);
    const auto slow_from = std::chrono::steady_clock::now();
    while (b.host->pending().empty() && std::chrono::steady_clock::now() - slow_from < std::chrono::seconds(1))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    b.host->write_bytes({0x80, 0x50, 0x40});
    ASSERT_TRUE(b.board->wait_until([](const BoardFirmware &fw) { return !fw.running(); }));
    b.host->write_bytes({0x80, 0x0E, 0x20});
    b.host->write_bytes({0x80, 0x24, 0x80});
    ASSERT_TRUE(b.board->wait_until([](const BoardFirmware &fw) { return fw.phase() == BoardPhase::pilot_load; }));

    set_line_speed(b.host->fd(), 57600);
    tcflush(b.host->fd(), TCIFLUSH);
    (void)b.host->pending();
    const auto sent = std::chrono::steady_clock::now();
    b.host->write_bytes({0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02});
    EXPECT_EQ(b.host->read_raw(1), Bytes{0x02}) << "the echo of the header's sum";
    const auto waited = std::chrono::steady_clock::now() - sent;
    EXPECT_LT(waited, std::chrono::milliseconds(1000))
        << "the echo waited " << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
        << " ms behind output the reset took";
}

} // namespace
