// The TCP transport on 127.0.0.1: the session with the board stand-in, frames without flag or
// escapes, connects that are refused, never complete or are cancelled, a peer that goes away,
// and bytes between frames.
#include "LinkHarness.h"

#include "BoardHost.h"
#include "link/TEthernetConnection.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace linktest;

namespace {

// Only the TCP fields are filled in, and link_kind 1 selects TCP as tcp_settings in the harness
// does. Retries default to none, so an unanswered request fails after a single wait. The address
// can be replaced for the connect failures.
TCOptionsType tcp_options(uint16_t port, uint32_t timeout_ms = 2000, uint32_t retries = 0,
                          const char *address = "127.0.0.1")
{
    TCOptionsType o;
    o.link_kind = 1;
    EXPECT_TRUE(set_comm_text(o.network_address, address));
    o.control_port = port;
    o.tcp_response_timeout = timeout_ms;
    o.tcp_retry_count = retries;
    return o;
}

// Makes a fresh connection with the request handlers of register_requests and a threaded reader.
// When code is given, the caller judges the result, as the failure cases do. Without it, any
// nonzero code fails the test. The connection is returned either way, so a failed one can still be
// checked for being closed.
std::unique_ptr<TEthernetConnection> connect_to(const TCOptionsType &o, int *code = nullptr)
{
    auto c = std::make_unique<TEthernetConnection>();
    c->SetOptions(o);
    register_requests(*c);
    // code_of reports 0 when connectTcp returns and a link error code when it throws.
    int result = code_of([&] { c->connectTcp(ReaderMode::threaded); });
    if (code)
        *code = result;
    else
        EXPECT_EQ(result, 0);
    return c;
}

// A listener that takes one connection into its queue and then no more: a second connect
// never completes.
struct FullListener {
    int listen_fd = -1, filler = -1;
    uint16_t port = 0;
    FullListener()
    {
        listen_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zero-filled address asks for port 0 on loopback, so the system picks a free port,
        // and getsockname reads back which one it was.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // getsockname reads this size and writes it back.
        socklen_t size = sizeof a;
        ::bind(listen_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(listen_fd, 0);
        ::getsockname(listen_fd, reinterpret_cast<sockaddr *>(&a), &size);
        port = ntohs(a.sin_port);
        // Nothing ever accepts, so this connection stays in the queue of a listener given a
        // backlog of 0. A later connect to the port then stays pending instead of completing or
        // being refused.
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::connect(filler, reinterpret_cast<sockaddr *>(&a), sizeof a);
    }
    ~FullListener()
    {
        ::close(filler);
        ::close(listen_fd);
    }
};

// Binds a loopback socket to a port the system picks, reads that port and closes the socket
// without listening. A connect to the port right after finds no listener and is refused.
uint16_t closed_port()
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Each test gets a raw peer listening on loopback TCP; ASSERT_TRUE stops the test at once when
// none could be made.
class TcpLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        peer = RawPeer::tcp();
        ASSERT_TRUE(peer);
    }
    std::unique_ptr<RawPeer> peer;
    TimingGuard timings;
};

TEST_F(TcpLink, FramesGoWithoutFlagOrEscapes)
{
    auto c = connect_to(tcp_options(peer->port()));
    EXPECT_TRUE(c->IsOpen());
    EXPECT_TRUE(c->ReaderRunning());
    // 0x7E and 0x7D are sent as payload and must come through unchanged.
    Bytes p = {0x7E, 0x7D};
    c->SendFrame(kLinkDbg, kDbgStdio, p.data(), p.size());
    c->SendFrame(kLinkSys, kSysNoop, nullptr, 0);
    ASSERT_TRUE(peer->wait_frames(2));
    EXPECT_EQ(asm_hex(peer->received()),
              "02 00 01 15 02 00 53 1A 7E 7D D1 83 02 00 00 01 00 00 0F 03 36 15");
    // A frame without payload takes ten bytes on this link.
    EXPECT_EQ(peer->frames()[1].raw.size(), 10u);
}

TEST_F(TcpLink, RequestIsAnsweredAndRawBytesAreRefused)
{
    // ack_all has the peer answer each request frame with its acknowledgement, so the Send below
    // returns 0.
    peer->respond(peer->ack_all());
    auto c = connect_to(tcp_options(peer->port()));
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), 0);
    Bytes b(1);
    // While the reader thread runs, raw writes and reads are refused with kLinkRawInThreadedMode.
    EXPECT_EQ(code_of([&] { c->WriteRaw(b.data(), 1); }), kLinkRawInThreadedMode);
    EXPECT_EQ(code_of([&] { c->ReadRaw(b.data(), 1); }), kLinkRawInThreadedMode);
    // Even in synchronous mode the TCP link refuses raw bytes, and with the same code.
    c->SetReaderMode(ReaderMode::synchronous);
    EXPECT_EQ(code_of([&] { c->WriteRaw(b.data(), 1); }), kLinkRawInThreadedMode)
        << "there are no raw bytes on this link";
}

TEST_F(TcpLink, PeerClosingEndsTheReaderAndFailsTheNextRequest)
{
    auto c = connect_to(tcp_options(peer->port()));
    // The peer hangs up only once it holds the connection, so what ends is an open session.
    ASSERT_TRUE(pump_until([&] { return peer->client_connected(); }));
    peer->hang_up();
    ASSERT_TRUE(pump_until([&] { return !c->ReaderRunning(); }));
    // The reader stops on the close with kLinkPeerClosed. The next request fails with that code
    // instead of waiting out its response time.
    EXPECT_EQ(c->ReaderExitCode(), kLinkPeerClosed);
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), kLinkPeerClosed);
    EXPECT_FALSE(c->TakeLinkError().pending) << "it went away between frames";
}

TEST_F(TcpLink, PeerGoneWhileARequestWaitsFailsItAtOnce)
{
    // The answer is a proper acknowledgement with four payload bytes, cut to its first nine bytes.
    // The reader is therefore inside a frame when the peer closes 40 ms later.
    peer->respond([&](const PeerFrame &) {
        Bytes half = peer->frame(kLinkDbg, kDbgNoop | kLinkAck, {1, 2, 3, 4});
        half.resize(9);
        return half;
    });
    auto c = connect_to(tcp_options(peer->port(), 5000));
    // The hang-up lands during the Send's 5000 ms wait. The 2000 ms bound shows that the wait ends
    // on the close and not on its time-out.
    QTimer::singleShot(40, [&] { peer->hang_up(); });
    int code = 0;
    auto ms = elapsed_ms([&] { code = code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }); });
    EXPECT_EQ(code, kLinkPeerClosed);
    EXPECT_LT(ms, 2000);
    // The cut-off frame is recorded as a bad packet, carrying the type and subtype of the request
    // it answered.
    LinkErrorRecord e = c->TakeLinkError();
    EXPECT_TRUE(e.pending) << "the frame cut short is a bad packet";
    EXPECT_EQ(e.kind, kLinkErrorBadPacket);
    EXPECT_EQ(e.type, kLinkDbg);
    EXPECT_EQ(e.subtype, kDbgNoop);
}

TEST_F(TcpLink, BytesBetweenFramesAreABadPacketAndTheAnswerStillComes)
{
    peer->respond([&](const PeerFrame &f) {
        // Eight stray bytes come ahead of a proper acknowledgement. The reader records a bad
        // packet, then still finds the acknowledgement, so the Send returns 0.
        Bytes out = {0x11, 0x22, 0x01, 0x05, 0x00, 0x00, 0x00, 0x00};
        Bytes ack = peer->frame(f.type, f.subtype | kLinkAck);
        out.insert(out.end(), ack.begin(), ack.end());
        return out;
    });
    auto c = connect_to(tcp_options(peer->port()));
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), 0);
    LinkErrorRecord e = c->TakeLinkError();
    EXPECT_TRUE(e.pending);
    EXPECT_EQ(e.kind, kLinkErrorBadPacket);
}

TEST_F(TcpLink, UnregisteredFrameEndsTheReader)
{
    auto c = connect_to(tcp_options(peer->port()));
    ASSERT_TRUE(pump_until([&] { return peer->client_connected(); }));
    // Subtype 33 of kLinkSys has no handler on this connection. The reader stops on it, and later
    // requests fail with kLinkNoHandler.
    peer->write(peer->frame(kLinkSys, 33));
    ASSERT_TRUE(pump_until([&] { return !c->ReaderRunning(); }));
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), kLinkNoHandler);
}

// A board whose program prints on from an earlier session sends STDIO to a link that has no
// console for it (a load, a poll outside debugging): the output is passed over, the reader
// goes on and the request behind it is answered. Any other frame without a handler still ends
// the reader (above).
TEST_F(TcpLink, ProgramOutputWithoutAConsoleIsPassedOver)
{
    peer->respond(peer->ack_all());
    auto c = connect_to(tcp_options(peer->port()));
    ASSERT_TRUE(pump_until([&] { return peer->client_connected(); }));
    // Fifty STDIO frames are queued ahead of the request's answer, and each must be passed over
    // before the acknowledgement is reached.
    for (int i = 0; i < 50; ++i)
        peer->write(peer->frame(kLinkDbg, kDbgStdio, {'l', 'i', 'n', 'e', '\n'}));
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), 0);
    EXPECT_TRUE(c->ReaderRunning());
    EXPECT_FALSE(c->TakeLinkError().pending);
    // The same type and subtype with kLinkNak set counts as a refusal, not as output, so it ends
    // the reader.
    peer->write(peer->frame(kLinkDbg, kDbgStdio | kLinkNak));
    ASSERT_TRUE(pump_until([&] { return !c->ReaderRunning(); }))
        << "a refusal of output is no program output";
    EXPECT_EQ(c->ReaderExitCode(), kLinkNoHandler);
}

struct ConnectFailCase {
    const char *name;
    const char *address;
    int code;
};

// All three cases expect kLinkConnectFailed: a port with no listener, an address with an octet
// above 255, and no address at all.
const ConnectFailCase kConnectFailCases[] = {
    {"refused", "127.0.0.1", kLinkConnectFailed},
    {"not_an_address", "127.0.0.300", kLinkConnectFailed},
    {"empty_address", "", kLinkConnectFailed},
};

class TcpConnectFails : public ::testing::TestWithParam<ConnectFailCase> {};

TEST_P(TcpConnectFails, LeavesNothingOpen)
{
    const ConnectFailCase &c = GetParam();
    // Descriptors are counted before the connection exists and again after it is destroyed, so a
    // failed connect must leave none of its own open.
    const size_t fds = open_descriptors();
    int code = 0;
    // The closed port serves every case, so even the valid address is refused.
    auto conn = connect_to(tcp_options(closed_port(), 2000, 0, c.address), &code);
    EXPECT_EQ(code, c.code);
    EXPECT_FALSE(conn->IsOpen());
    EXPECT_FALSE(conn->ReaderRunning());
    // The reader never started, so a request fails with kLinkNoReader instead of being sent.
    EXPECT_EQ(code_of([&] { conn->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), kLinkNoReader);
    conn.reset();
    EXPECT_EQ(open_descriptors(), fds);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Connects, TcpConnectFails, ::testing::ValuesIn(kConnectFailCases),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(TcpConnect, NeverCompletedConnectTimesOutAtTheConfiguredTime)
{
    TimingGuard timings;
    // The connect gets 150 ms, well under the 2000 ms response time, so the measured time tells
    // which limit ended it; the bound of 140 allows for timer slack.
    link_timings().connect_ms = 150;
    FullListener full;
    int code = 0;
    std::unique_ptr<TEthernetConnection> c;
    // connect_to hands back the connection even on failure, so it can be checked as closed.
    auto ms = elapsed_ms([&] { c = connect_to(tcp_options(full.port), &code); });
    EXPECT_EQ(code, kLinkTimeout);
    EXPECT_GE(ms, 140);
    EXPECT_LT(ms, 2000);
    EXPECT_FALSE(c->IsOpen());
}

TEST(TcpConnect, ConnectCanBeCancelled)
{
    FullListener full;
    // No handlers are registered because no request follows the connect.
    auto c = std::make_unique<TEthernetConnection>();
    c->SetOptions(tcp_options(full.port));
    // The cancel is scheduled 30 ms on, while connectTcp waits on a listener that never accepts;
    // the connect then ends with kLinkUserCancel.
    QTimer::singleShot(30, [&] { c->Cancel(); });
    int code = 0;
    auto ms = elapsed_ms([&] { code = code_of([&] { c->connectTcp(ReaderMode::threaded); }); });
    EXPECT_EQ(code, kLinkUserCancel);
    EXPECT_LT(ms, 2000);
    EXPECT_FALSE(c->IsOpen());
}

// The connect's time limit ends with the connect: a request's wait afterwards runs its full
// response time-out.
TEST_F(TcpLink, NoStaleConnectTimerEndsALaterWait)
{
    // The connect limit of 40 ms is far below the 250 ms response time. A connect timer left
    // running would end the Send near 40 ms, while the bound of 240 shows the full response time
    // was waited. The peer has no responder, so the Send can only time out.
    link_timings().connect_ms = 40;
    auto c = connect_to(tcp_options(peer->port(), 250));
    int code = 0;
    auto ms = elapsed_ms([&] { code = code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }); });
    EXPECT_EQ(code, kLinkTimeout);
    EXPECT_GE(ms, 240);
}

// --- the board stand-in -----------------------------------------------------------------------

// The host's side of the session the request layer opens: the challenge (method 0: sixteen
// zero bytes back), then the link request.
std::unique_ptr<TEthernetConnection> stand_in_session(const vsim::BoardStandIn &board)
{
    auto c = std::make_unique<TEthernetConnection>();
    c->SetOptions(tcp_options(board.tcp_port()));
    register_requests(*c);
    // The handler keeps a plain pointer. Moving c out to the caller leaves the object where it is,
    // so the pointer stays valid while the caller keeps the connection.
    TEthernetConnection *raw = c.get();
    // Answers the board's challenge with a response frame of sixteen zero bytes, sent from the
    // reader's handler.
    c->RegisterHandler(kLinkDbg, kDbgChallenge,
                       [raw](const uint8_t *, uint16_t, uintptr_t) {
                           Bytes response(16, 0);
                           raw->SendFrame(kLinkDbg, kDbgChallengeResponse, response.data(), 16);
                           return 0u;
                       },
                       0, true, false);
    EXPECT_EQ(code_of([&] { c->connectTcp(ReaderMode::threaded); }), 0);
    // The handler above answers the board while this call waits.
    EXPECT_EQ(code_of([&] { c->SendAndWait(kLinkDbg, kDbgChallenge, nullptr, 0, true); }), 0);
    // The link request is registered without a callback before it is sent with its one byte.
    c->RegisterHandler(kLinkDbg, kDbgLinkRequest, nullptr, 0, true, true);
    uint8_t three = 3;
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgLinkRequest, &three, 1); }), 0);
    return c;
}

TEST(TcpStandIn, SessionAnswersRequests)
{
    auto board = boardtest::start_board(boardtest::debug_config());
    ASSERT_TRUE(board);
    auto c = stand_in_session(*board);
    // The firmware side reports the session as authenticated before any request is tried.
    EXPECT_TRUE(board->with_firmware([](vsim::BoardFirmware &fw) { return fw.tcp_authenticated(); }));
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), 0);
    // A memory read request from memory_payload is grown to 6 + 4 bytes. Seven of them go out, and
    // the reply entry afterwards shows a reply of ten.
    Bytes read = boardtest::memory_payload(0, 0x00000, 4);
    read.resize(6 + 4);
    EXPECT_EQ(code_of([&] { c->Send(kLinkSys, kSysRead, read.data(), 7, read.size()); }), 0);
    EXPECT_EQ(c->GetHandlerEntry(kLinkSys, kSysRead).reply_length, 10u);
}

TEST(TcpStandIn, BoardClosingEndsTheReaderWith3007)
{
    auto board = boardtest::start_board(boardtest::debug_config());
    ASSERT_TRUE(board);
    auto c = stand_in_session(*board);
    // The firmware closes its end of the socket, as a board going away would.
    board->with_firmware([](vsim::BoardFirmware &fw) { fw.close_tcp(); });
    ASSERT_TRUE(pump_until([&] { return !c->ReaderRunning(); }));
    EXPECT_EQ(c->ReaderExitCode(), kLinkPeerClosed);
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), kLinkPeerClosed);
}

TEST(TcpStandIn, SilentBoardTimesOutAfterTheRetries)
{
    auto board = boardtest::start_board(boardtest::debug_config());
    ASSERT_TRUE(board);
    auto c = stand_in_session(*board);
    // With two retries of 60 ms each, the request goes out three times before kLinkTimeout.
    c->SetRetryCount(2);
    c->SetResponseTimeout(60);
    // Frames are counted from here, because the session set-up already sent some.
    const size_t before = board->with_firmware([](vsim::BoardFirmware &fw) { return fw.frames().size(); });
    board->with_firmware([](vsim::BoardFirmware &fw) { fw.stay_silent(10); });
    EXPECT_EQ(code_of([&] { c->Send(kLinkDbg, kDbgNoop, nullptr, 0); }), kLinkTimeout);
    // Waits for the three sends to reach the board; the exact count after it shows that no fourth
    // was sent.
    EXPECT_TRUE(board->wait_until([&](const vsim::BoardFirmware &fw) { return fw.frames().size() >= before + 3; }));
    EXPECT_EQ(board->with_firmware([](vsim::BoardFirmware &fw) { return fw.frames().size(); }), before + 3);
}

} // namespace
