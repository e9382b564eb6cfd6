// The stand-in on loopback TCP: the digest challenge, the network loader's requests, one host
// at a time, and network discovery over UDP.
#include "BoardHost.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>

using namespace boardtest;
using vsim::BoardFirmware;
using vsim::BoardPhase;
using vsim::BoardStandIn;
using vsim::StandInConfig;

namespace {

StandInConfig tcp_config(uint8_t method = 0, std::string phrase = "")
{
    StandInConfig c;
    c.serial = false;
    c.firmware.challenge_method = method;
    c.firmware.pass_phrase = std::move(phrase);
    return c;
}


struct ChallengeCase {
    const char *name;
    uint8_t method;
    const char *board_phrase;
    const char *host_phrase;
    bool zeros; // the host answers 16 zero bytes, else MD5(challenge || MD5(host phrase))
    bool accepted;
};
void PrintTo(const ChallengeCase &c, std::ostream *os) { *os << c.name; }

const ChallengeCase kChallenges[] = {
    {"method0_zeros", 0, "", "", true, true},
    {"method0_digest_refused", 0, "", "", false, false},
    {"method1_right_phrase", 1, "open sesame", "open sesame", false, true},
    {"method1_wrong_phrase", 1, "open sesame", "open sesame!", false, false},
    {"method1_zeros_refused", 1, "open sesame", "", true, false},
    {"method1_empty_phrase", 1, "", "", false, true},
};

class Challenge : public ::testing::TestWithParam<ChallengeCase> {};

TEST_P(Challenge, AnswerDecidesTheConnection)
{
    const ChallengeCase &c = GetParam();
    auto board = start_board(tcp_config(c.method, c.board_phrase));
    ASSERT_TRUE(board);
    auto host = open_tcp(*board);
    ASSERT_TRUE(host);
    auto challenge = host->next();
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->type, kLinkDbg);
    EXPECT_EQ(challenge->subtype, kDbgChallenge);
    ASSERT_EQ(challenge->payload.size(), 17u);
    EXPECT_EQ(challenge->payload[0], c.method);
    Bytes response = Bytes(16, 0);
    if (!c.zeros) {
        Bytes as_method1 = challenge->payload;
        as_method1[0] = 1;
        response = challenge_response(as_method1, c.host_phrase);
    }
    host->send(kLinkDbg, kDbgChallengeResponse, response);
    if (!c.accepted) {
        EXPECT_TRUE(host->closed_by_board());
        return;
    }
    auto link = host->request(kLinkDbg, kDbgLinkRequest, {3});
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->ack());
    EXPECT_TRUE(board->with_firmware([](BoardFirmware &fw) { return fw.tcp_authenticated(); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, Challenge, ::testing::ValuesIn(kChallenges),
                         [](const auto &i) { return std::string(i.param.name); });

// Each accept sends a fresh challenge; a fixed one is sent as configured.
TEST(BoardTcp, ChallengeBytesFixedOrFresh)
{
    StandInConfig c = tcp_config(1, "x");
    c.firmware.challenge = std::array<uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    auto fixed = start_board(c);
    ASSERT_TRUE(fixed);
    auto host = open_tcp(*fixed);
    ASSERT_TRUE(host);
    auto ch = host->next();
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->payload, (Bytes{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    auto fresh = start_board(tcp_config(1, "x"));
    ASSERT_TRUE(fresh);
    auto a = open_tcp(*fresh);
    auto first = a->next();
    a.reset();
    auto b = open_tcp(*fresh);
    auto second = b->next();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->payload, second->payload);
}

// Before the challenge is answered the board acts on nothing.
TEST(BoardTcp, NothingIsAnsweredBeforeTheChallenge)
{
    auto board = start_board(tcp_config());
    ASSERT_TRUE(board);
    auto host = open_tcp(*board);
    ASSERT_TRUE(host);
    ASSERT_TRUE(host->next());
    host->send(kLinkDbg, kDbgLinkRequest, {3});
    host->send(kLinkDbg, kDbgChallengeResponse, Bytes(16, 0));
    auto link = host->request(kLinkDbg, kDbgLinkRequest, {3});
    ASSERT_TRUE(link && link->ack());
    EXPECT_TRUE(host->others.empty()) << describe(host->others.front());
    auto count = board->with_firmware([](BoardFirmware &fw) { return fw.frames().size(); });
    EXPECT_EQ(count, 3u) << "all three frames are in the log";
}

// The network loader: cold loader, pilot header and pilot image in frames, each ACKed and
// kept; a length that does not match its payload is refused.
TEST(BoardTcp, LoaderRequestsAreAckedAndLogged)
{
    auto board = start_board(tcp_config());
    ASSERT_TRUE(board);
    auto host = open_tcp_session(*board);
    ASSERT_TRUE(host);

    Bytes cold = {0x80, 0x0E, 0x20, 0x11, 0x22, 0x33, 0x80, 0x24, 0x80};
    Bytes p61;
    put16(p61, uint16_t(cold.size()));
    p61.insert(p61.end(), cold.begin(), cold.end());
    auto a61 = host->request(kLinkDbg, kDbgColdLoader, p61);
    ASSERT_TRUE(a61 && a61->ack());
    EXPECT_EQ(board->with_firmware([](BoardFirmware &fw) { return fw.phase(); }), BoardPhase::pilot_load);

    Bytes header = {0x00, 0x40, 0x00, 0x00, 0x03, 0x00, 0x43};
    Bytes p54;
    put32(p54, 57600);
    put16(p54, 7);
    p54.insert(p54.end(), header.begin(), header.end());
    auto a13 = host->request(kLinkDbg, kDbgPilotHeader, p54);
    EXPECT_TRUE(a13 && a13->nak()) << "the header message holds 14 bytes, the last one spare";
    p54.push_back(0);
    auto a54 = host->request(kLinkDbg, kDbgPilotHeader, p54);
    ASSERT_TRUE(a54 && a54->ack());

    Bytes image = {0xCC, 0x01, 0x02};
    Bytes p60;
    put32(p60, 57600);
    put16(p60, uint16_t(image.size()));
    p60.insert(p60.end(), image.begin(), image.end());
    auto a60 = host->request(kLinkDbg, kDbgPilotImage, p60);
    ASSERT_TRUE(a60 && a60->ack());

    auto log = board->with_firmware([](BoardFirmware &fw) { return std::make_pair(fw.loader(), fw.phase()); });
    EXPECT_EQ(log.first.tcp_cold_loader, cold);
    EXPECT_EQ(log.first.tcp_pilot_header, header);
    EXPECT_EQ(log.first.tcp_pilot_image, image);
    EXPECT_EQ(log.first.tcp_pilot_baud, 57600u);
    EXPECT_EQ(log.second, BoardPhase::pilot);

    Bytes short61 = {0x09, 0x00, 0x01};
    auto bad = host->request(kLinkDbg, kDbgColdLoader, short61);
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->nak());
    Bytes no_cc = p60;
    no_cc[6] = 0x00;
    bad = host->request(kLinkDbg, kDbgPilotImage, no_cc);
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->nak());
    for (uint8_t s : {kDbgSetTargetBaud, kDbgResetWithMode}) {
        auto a = host->request(kLinkDbg, s, {0x00, 0xC2, 0x01, 0x00});
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->ack()) << int(s);
    }
}

// One host at a time: a second connection that answers its challenge replaces the first,
// which the board closes.
TEST(BoardTcp, NewConnectionReplacesTheOld)
{
    auto board = start_board(tcp_config());
    ASSERT_TRUE(board);
    auto first = open_tcp_session(*board);
    ASSERT_TRUE(first);
    auto second = open_tcp_session(*board);
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->closed_by_board());
    auto link = second->request(kLinkDbg, kDbgLinkRequest, {3});
    ASSERT_TRUE(link && link->ack());
}

// A traced loop that prints one character a round; the rounds are counted at 0x8100.
const char *kPrintingLoop = R"(
        rst 0x28
s0:     ld hl, 0
loop:   rst 0x28
l1:     ld a, 'x'
        ioe ld (0xFFF0), a
        inc hl
        ld (0x8100), hl
        jr loop
)";

// What a second host does after its challenge, while the first runs a traced program that
// prints: nothing, a wrong answer, the right one.
enum class Newcomer { silent, wrong_answer, right_answer };
struct NewcomerCase {
    const char *name;
    Newcomer does;
};
void PrintTo(const NewcomerCase &c, std::ostream *os) { *os << c.name; }

const NewcomerCase kNewcomers[] = {
    {"silent", Newcomer::silent},
    {"wrong_answer", Newcomer::wrong_answer},
    {"right_answer", Newcomer::right_answer},
};

class SecondHost : public ::testing::TestWithParam<NewcomerCase> {};

// Reads frames until `stdio` STDIO frames and as many trace packets came; false when the
// output stopped first.
bool output_flows(Host &host, size_t count)
{
    size_t stdio = 0, trace = 0;
    while (stdio < count || trace < count) {
        auto f = host.message();
        if (!f)
            return false;
        stdio += f->type == kLinkDbg && f->kind() == kDbgStdio;
        trace += f->type == kLinkDbg && f->kind() == kDbgTrace;
    }
    return true;
}

// A host that has not answered its challenge gets nothing but the challenge, the session's
// host keeps its session and the program's output until the newcomer answers right, and
// then the newcomer takes the session over (and the output with it).
TEST_P(SecondHost, GetsNothingButTheChallengeUntilItAnswers)
{
    const NewcomerCase &c = GetParam();
    const std::string phrase = "open sesame";
    StandInConfig config = debug_config();
    config.firmware.challenge_method = 1;
    config.firmware.pass_phrase = phrase;
    Program program = assemble(std::string(kProgramPrologue) + kPrintingLoop);
    ASSERT_EQ(program.errors, "");
    BoardStandIn board(config);
    ASSERT_TRUE(board.with_firmware([&](BoardFirmware &fw) { return fw.board().load(0, program.bytes); }));
    std::string error;
    ASSERT_TRUE(board.start(error)) << error;
    auto first = open_tcp_session(board, phrase);
    ASSERT_TRUE(first);
    first->send(kLinkDbg, kDbgStartProgram);
    ASSERT_TRUE(acked(first->answer(kLinkDbg, kDbgStartProgram)));
    ASSERT_TRUE(acked(first->request(kLinkDbg, kDbgSetTraceFlags, {0x81})));
    ASSERT_TRUE(acked(first->request(kLinkDbg, kDbgRunProgram)));
    first->others.clear();
    ASSERT_TRUE(output_flows(*first, 20));

    auto second = open_tcp(board);
    ASSERT_TRUE(second);
    auto challenge = second->next();
    ASSERT_TRUE(challenge);
    ASSERT_EQ(challenge->kind(), kDbgChallenge);
    ASSERT_TRUE(board.wait_until([](const BoardFirmware &fw) { return fw.tcp_newcomer(); }));

    if (c.does == Newcomer::right_answer) {
        second->send(kLinkDbg, kDbgChallengeResponse, challenge_response(challenge->payload, phrase));
        EXPECT_TRUE(first->closed_by_board()) << "the session changed hands";
        EXPECT_TRUE(output_flows(*second, 20)) << "the program's output goes to the new host";
        EXPECT_TRUE(acked(second->request(kLinkDbg, kDbgStopProgram)));
        EXPECT_TRUE(board.with_firmware([](BoardFirmware &fw) { return fw.tcp_authenticated() && !fw.tcp_newcomer(); }));
        return;
    }
    if (c.does == Newcomer::wrong_answer) {
        second->send(kLinkDbg, kDbgChallengeResponse, challenge_response(challenge->payload, phrase + "!"));
        EXPECT_TRUE(second->closed_by_board());
    }
    // Many rounds of output after the second host came, all of them to the first.
    ASSERT_TRUE(output_flows(*first, 200)) << "the first host keeps its session and its output";
    EXPECT_EQ(hex(second->pending()), "") << "nothing but the challenge went to the second host";
    auto stop = first->request(kLinkDbg, kDbgStopProgram);
    ASSERT_TRUE(acked(stop)) << "the first host is still answered";
    EXPECT_EQ(hex(second->pending()), "");
    EXPECT_TRUE(board.with_firmware([&](BoardFirmware &fw) {
        return fw.tcp_authenticated() && fw.tcp_newcomer() == (c.does == Newcomer::silent);
    }));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondHost, ::testing::ValuesIn(kNewcomers),
                         [](const auto &i) { return std::string(i.param.name); });

// A newcomer that goes away without answering leaves the session as it was; one that sends
// requests before its answer is answered none of them, and the session's host meets none.
TEST(BoardTcp, NewcomerThatLeavesOrAsksFirstChangesNothing)
{
    auto board = start_board(tcp_config(1, "pw"));
    ASSERT_TRUE(board);
    auto first = open_tcp_session(*board, "pw");
    ASSERT_TRUE(first);
    {
        auto gone = open_tcp(*board);
        ASSERT_TRUE(gone && gone->next());
    }
    auto asks = open_tcp(*board);
    ASSERT_TRUE(asks);
    auto challenge = asks->next();
    ASSERT_TRUE(challenge);
    asks->send(kLinkDbg, kDbgLinkRequest, {3});
    asks->send(kLinkSys, kSysNoop);
    auto link = first->request(kLinkDbg, kDbgLinkRequest, {3});
    ASSERT_TRUE(acked(link));
    EXPECT_TRUE(first->others.empty()) << describe(first->others.front());
    EXPECT_EQ(hex(asks->pending()), "");
    // Its answer and a request in one write: the request is the new session's first.
    Bytes both = build_link_frame(kLinkDbg, kDbgChallengeResponse, challenge_response(challenge->payload, "pw"), false);
    Bytes request = build_link_frame(kLinkDbg, kDbgLinkRequest, Bytes{3}, false);
    both.insert(both.end(), request.begin(), request.end());
    asks->write_bytes(both);
    EXPECT_TRUE(acked(asks->answer(kLinkDbg, kDbgLinkRequest)));
    EXPECT_TRUE(asks->others.empty()) << describe(asks->others.front());
    EXPECT_TRUE(first->closed_by_board());
}

TEST(BoardTcp, ScriptedCloseDropsTheConnection)
{
    auto board = start_board(tcp_config());
    ASSERT_TRUE(board);
    auto host = open_tcp_session(*board);
    ASSERT_TRUE(host);
    board->with_firmware([](BoardFirmware &fw) { fw.close_tcp(); });
    EXPECT_TRUE(host->closed_by_board());
    auto again = open_tcp_session(*board);
    EXPECT_TRUE(again);
}

// --- a host that floods the board ------------------------------------------------------

// The log keeps the newest frames and runs within its bounds, whatever their sizes: a host
// that sends large frames without end costs the board no more than the bounds.
struct LogFloodCase {
    const char *name;
    size_t payload;
    size_t frames;
};
void PrintTo(const LogFloodCase &c, std::ostream *os) { *os << c.name; }

const LogFloodCase kLogFloods[] = {
    {"largest_frames", kLinkMaxReceivePayload, 64},
    {"empty_frames", 0, 3000},
    {"small_frames", 100, 2000},
};

class LogFlood : public ::testing::TestWithParam<LogFloodCase> {};

TEST_P(LogFlood, LogStaysWithinItsBounds)
{
    const LogFloodCase &c = GetParam();
    StandInConfig config = tcp_config();
    config.firmware.log_limit = 1000;
    config.firmware.log_byte_limit = 16384 * 4;
    BoardStandIn board(config); // not started: the firmware alone takes the bytes
    board.with_firmware([&](BoardFirmware &fw) {
        fw.tcp_connected();
        for (size_t i = 0; i < c.frames; ++i) {
            Bytes payload(c.payload, uint8_t(i));
            Bytes frame = build_link_frame(kLinkSys, kSysNoop, payload, false);
            fw.tcp_newcomer_input(frame);
        }
    });
    board.with_firmware([&](BoardFirmware &fw) {
        size_t frame_bytes = 0, raw_bytes = 0;
        for (const auto &f : fw.frames())
            frame_bytes += f.payload.size();
        for (const auto &r : fw.raw())
            raw_bytes += r.bytes.size();
        EXPECT_LE(fw.frames().size(), config.firmware.log_limit);
        EXPECT_LE(fw.raw().size(), config.firmware.log_limit);
        EXPECT_LE(frame_bytes, config.firmware.log_byte_limit);
        EXPECT_LE(raw_bytes, config.firmware.log_byte_limit);
        // The newest frame is kept when it fits the byte bound by itself.
        if (c.payload <= config.firmware.log_byte_limit) {
            ASSERT_FALSE(fw.frames().empty());
            const auto &last = fw.frames().back();
            EXPECT_TRUE(last.valid);
            EXPECT_EQ(last.payload, Bytes(c.payload, uint8_t(c.frames - 1)));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, LogFlood, ::testing::ValuesIn(kLogFloods),
                         [](const auto &i) { return std::string(i.param.name); });

// A host that sends requests without reading their answers: the board stops reading from it
// once its answers pile up, so that every request it took is answered and none is lost, and
// the host that reads at last gets them all, in order. (Without the hold the board would take
// every request, and answers past its queue and the loopback's buffers would be lost.)
TEST(BoardTcp, HostThatDoesNotReadIsHeldBackAndLosesNoAnswer)
{
    StandInConfig config = tcp_config();
    config.firmware.initial_phase = BoardPhase::bios;
    config.firmware.log_byte_limit = size_t(8) << 20; // every byte taken stays countable
    config.output_limit = size_t(256) << 10;
    config.input_hold_limit = size_t(64) << 10;
    auto board = start_board(config);
    ASSERT_TRUE(board);
    auto host = open_tcp_session(*board);
    ASSERT_TRUE(host);
    const auto raw_bytes = [](const BoardFirmware &fw) {
        size_t n = 0;
        for (const auto &r : fw.raw())
            n += r.bytes.size();
        return n;
    };
    const size_t opening = board->with_firmware([&](BoardFirmware &fw) { return raw_bytes(fw); });

    // Each request of 17 bytes asks for 128: about 25 MB of answers, more than the board
    // queues and the loopback's buffers hold together.
    constexpr size_t kRequests = 150000;
    const Bytes request = build_link_frame(kLinkSys, kSysRead, memory_payload(0, 0x100, 128), false);
    Bytes wire;
    wire.reserve(request.size() * kRequests);
    for (size_t i = 0; i < kRequests; ++i)
        wire.insert(wire.end(), request.begin(), request.end());
    size_t sent = 0;
    while (sent < wire.size()) {
        ssize_t n = ::write(host->fd(), wire.data() + sent, wire.size() - sent);
        if (n > 0) {
            sent += size_t(n);
            continue;
        }
        ASSERT_TRUE(n < 0 && (errno == EAGAIN || errno == EINTR)) << std::strerror(errno);
        pollfd p{host->fd(), POLLOUT, 0};
        if (::poll(&p, 1, 200) == 0)
            break; // the board reads no more until its answers are read
    }
    const size_t taken = sent / request.size(); // a request cut short is never answered
    // The host reads only once the board has taken all it sent or holds it back.
    ASSERT_TRUE(board->wait_until([&](const BoardFirmware &fw) {
        return board->holding_input() || raw_bytes(fw) >= opening + sent;
    }));

    size_t answers = 0;
    for (; answers < taken; ++answers) {
        auto a = host->next();
        ASSERT_TRUE(a) << "answer " << answers << " of " << taken << " never came";
        ASSERT_TRUE(a->ack() && a->kind() == kSysRead) << describe(*a);
        ASSERT_EQ(a->payload.size(), 6u + 128u);
    }
    EXPECT_EQ(board->dropped_output(), 0u);
}

// --- discovery --------------------------------------------------------------------------

struct Udp {
    int fd = -1;
    uint16_t port = 0;
    bool bound = false;
    explicit Udp(uint16_t at = 0)
    {
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(at);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bound = ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Udp() { ::close(fd); }
    void send_to(uint16_t to, const Bytes &b) const
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(to);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::sendto(fd, b.data(), b.size(), 0, reinterpret_cast<sockaddr *>(&a), sizeof a);
    }
    Bytes receive(Ms wait) const
    {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(wait.count())) <= 0)
            return {};
        uint8_t buf[512];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        return n > 0 ? Bytes(buf, buf + n) : Bytes{};
    }
};

Bytes discovery_request()
{
    Bytes r = {0x01, 0x00, 0x00, 0x01, 'm', 'y', 'n', 'a', 'm', 'e', 0};
    r.resize(84, 0);
    return r;
}

StandInConfig discovery_config(uint16_t reply_port)
{
    StandInConfig c = tcp_config();
    c.udp = true;
    c.discovery_reply_port = reply_port;
    c.board_name = "bench board";
    c.board_address = {10, 0, 0, 7};
    c.discovery_status = 1;
    return c;
}

TEST(BoardDiscovery, RequestGetsTheBoardsReply)
{
    Udp host;
    auto board = start_board(discovery_config(host.port));
    ASSERT_TRUE(board);
    host.send_to(board->discovery_port(), discovery_request());
    Bytes reply = host.receive(board->config().wait_timeout);
    ASSERT_EQ(reply.size(), 86u);
    EXPECT_EQ(le16(reply, 2), 1) << "status";
    EXPECT_STREQ(reinterpret_cast<const char *>(reply.data() + 4), "bench board");
    EXPECT_EQ(Bytes(reply.begin() + 44, reply.begin() + 48), (Bytes{10, 0, 0, 7}));
    auto mac = board->config().firmware.mac;
    EXPECT_EQ(Bytes(reply.begin() + 48, reply.begin() + 54), Bytes(mac.begin(), mac.end()));
    EXPECT_EQ(le16(reply, 54), board->tcp_port());
    EXPECT_EQ(board->discovery_requests(), 1u);
}

// A datagram of another length is no request: nothing comes back, the next request is
// answered; a scripted short reply is cut at 40 bytes.
TEST(BoardDiscovery, OtherLengthsIgnoredAndShortReplyScripted)
{
    Udp host;
    auto board = start_board(discovery_config(host.port));
    ASSERT_TRUE(board);
    host.send_to(board->discovery_port(), Bytes(83, 0));
    board->short_discovery_reply();
    host.send_to(board->discovery_port(), discovery_request());
    EXPECT_EQ(host.receive(board->config().wait_timeout).size(), 40u);
    host.send_to(board->discovery_port(), discovery_request());
    EXPECT_EQ(host.receive(board->config().wait_timeout).size(), 86u);
    EXPECT_EQ(board->discovery_requests(), 2u);
}

// Without a reply port of its own the board answers on the discovery port + 1, where the
// host listens.
TEST(BoardDiscovery, RepliesToDiscoveryPortPlusOne)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto board = start_board(discovery_config(0));
        ASSERT_TRUE(board);
        Udp host(uint16_t(board->discovery_port() + 1));
        if (!host.bound || board->discovery_port() == 0xFFFF)
            continue; // the port above the board's was taken: another pair
        host.send_to(board->discovery_port(), discovery_request());
        EXPECT_EQ(host.receive(board->config().wait_timeout).size(), 86u);
        return;
    }
    FAIL() << "no free pair of adjacent UDP ports on 127.0.0.1";
}

} // namespace
