// A host on 127.0.0.1 floods the board stand-in and never reads what it answers: SYS NOOP
// frames with a payload of the size given (0 and the largest a frame may carry), as many as
// the board takes, up to the count given (2,000,000 plain ones, 20,000 of 32 KB: 20 MB of
// answers, 650 MB of frames), until it stops reading. Reports the stand-in's
// process memory: the resident size after the flood and the peak, each as growth over what it
// was before ("rss_growth_MB", "peak_growth_MB"), and the frames the board took
// ("frames_taken"). The board's log and answer queue are bounded, so both growths stay a few
// MB whatever the flood.
#include "BoardFrames.h"
#include "BoardStandIn.h"
#include "debugger/LinkFrame.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cerrno>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace vsim;

namespace {

constexpr int kStallMs = 500; // the board took nothing for this long: it holds the host back

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double status_mb(const std::string &field)
{
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == field + ":") {
            double kb = 0;
            in >> kb;
            return kb / 1024.0;
        }
        std::string rest;
        std::getline(in, rest);
    }
    return 0;
}

int connect_to(uint16_t port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes all of `bytes`, or stops when the board took nothing for kStallMs; bytes written.
size_t write_until_stalled(int fd, const std::vector<uint8_t> &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, kStallMs) <= 0)
            break;
    }
    return done;
}

void BM_FloodWithoutReading(benchmark::State &state)
{
    const size_t payload = size_t(state.range(0));
    const size_t frames = size_t(state.range(1));
    for (auto _ : state) {
        StandInConfig config;
        config.serial = false;
        config.firmware.initial_phase = BoardPhase::bios;
        BoardStandIn board(config);
        std::string error;
        if (!board.start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        int fd = connect_to(board.tcp_port());
        if (fd < 0) {
            state.SkipWithError("cannot connect");
            return;
        }
        // The challenge of method 0 is answered with 16 zero bytes; then the link request.
        uint8_t challenge[8 + 17 + 2];
        size_t got = 0;
        while (got < sizeof challenge) {
            ssize_t n = ::recv(fd, challenge + got, sizeof challenge - got, 0);
            if (n <= 0)
                break;
            got += size_t(n);
        }
        std::vector<uint8_t> open = build_link_frame(kLinkDbg, kDbgChallengeResponse, std::vector<uint8_t>(16, 0), false);
        const std::vector<uint8_t> request = {3};
        std::vector<uint8_t> link = build_link_frame(kLinkDbg, kDbgLinkRequest, request, false);
        open.insert(open.end(), link.begin(), link.end());
        write_until_stalled(fd, open);

        const double rss_before = status_mb("VmRSS");
        const double peak_before = status_mb("VmHWM");
        const std::vector<uint8_t> frame = build_link_frame(kLinkSys, kSysNoop, std::vector<uint8_t>(payload, 0x5A), false);
        std::vector<uint8_t> batch;
        for (size_t i = 0; i < 64; ++i)
            batch.insert(batch.end(), frame.begin(), frame.end());
        size_t taken = 0;
        while (taken < frames) {
            size_t sent = write_until_stalled(fd, batch);
            taken += sent / frame.size();
            if (sent < batch.size())
                break;
        }
        state.counters["frames_taken"] = double(taken);
        state.counters["rss_growth_MB"] = status_mb("VmRSS") - rss_before;
        state.counters["peak_growth_MB"] = status_mb("VmHWM") - peak_before;
        ::close(fd);
    }
}

} // namespace

BENCHMARK(BM_FloodWithoutReading)
    ->Args({0, 2000000})
    ->Args({int64_t(kLinkMaxReceivePayload), 20000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
