// BoardStandIn: the simulated board on real links. It runs BoardFirmware on a thread of its
// own and connects it to a pseudo-terminal (the serial line), a TCP listener on 127.0.0.1 and,
// when asked, a UDP discovery port, with poll() over non-blocking descriptors. It keeps the
// pty's slave side open itself, so a host that closes and reopens the line never leaves the
// master in hang-up. The line speed of each byte is the one the host set on its side of the
// pty (its termios); the paced mode delivers bytes no faster than that speed.
// Used by tools/kxboard, the tests (in-process, pty or 127.0.0.1 port 0) and the download
// benchmark. No Qt: POSIX only.
#pragma once

#include "BoardFirmware.h"
#include "RunningStandIns.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace vsim {

struct StandInConfig {
    FirmwareConfig firmware;

    bool serial = true; // a pseudo-terminal
    // The pty is announced to the IDE while the stand-in runs (PLATFORM's RunningStandIns): its
    // Serial Port list then offers it. kxboard announces; the tests' stand-ins do not.
    bool announce = false;
    bool tcp = true;    // a TCP listener on 127.0.0.1
    uint16_t tcp_port = 0; // 0: any free port (see tcp_port())

    // Network discovery: an 84-byte request on the discovery port is answered with an 86-byte
    // reply to the sender's address, on the reply port (0: discovery port + 1, where the
    // host listens).
    bool udp = false;
    uint16_t discovery_port = 0; // 0: any free port
    uint16_t discovery_reply_port = 0;
    bool discovery_any_address = false; // listen on all addresses (hears broadcasts)
    uint16_t discovery_status = 2;      // 0 Running, 1 Programmed, 2 Waiting, 255 Error
    std::string board_name = "Vireon stand-in";
    std::array<uint8_t, 4> board_address{127, 0, 0, 1};

    // Bytes in and out of the pty no faster than the line speed the host set (10 bits each).
    bool paced = false;
    // Called on the stand-in's thread, under its lock, when it has woken for the host's bytes
    // and is about to read them from `line` (its end of the pty): a test's host acts there as
    // a host on a busy machine may.
    std::function<void(int line)> before_serial_read;
    // The longest wait_until() waits.
    std::chrono::milliseconds wait_timeout{5000};
    // Bytes queued for a link that nobody reads, beyond which new output is lost.
    size_t output_limit = size_t(1) << 20;
    // While more than this many answer bytes (beyond the run_output_limit a running program
    // may leave waiting) wait in the stand-in for a host to read them, it
    // reads nothing more from that host: a host that sends without reading its answers meets
    // a full line, as at a board, and the stand-in's memory stays bounded. One read of
    // requests answers with a bounded multiple of its size, so the queue never reaches
    // output_limit this way and no answer is lost.
    size_t input_hold_limit = size_t(256) << 10;
    // While the program runs traced, its CPU waits as long as its link (the one its output goes
    // to) has more than this many bytes queued, as a board's CPU waits for its line: the trace never fills the queue, so
    // what the firmware sends next (the answer to Stop) is neither lost nor far behind.
    size_t traced_output_limit = size_t(64) << 10;
    // While the program runs, its CPU waits as long as its link holds more than this many
    // bytes the host has not read yet (the stand-in's queue, and what waits in the pty or the
    // socket), as a board's CPU waits for its line: a program that prints without pause goes
    // no faster than the host takes its output, nothing of it is lost, and the answer to a
    // request comes behind at most this much and one frame of it (on an unpaced pty, also
    // what its kernel had not yet passed on when the stand-in looked).
    size_t run_output_limit = 0;
};

class BoardStandIn : private FirmwareOutput {
public:
    explicit BoardStandIn(const StandInConfig &config);
    ~BoardStandIn() override;
    BoardStandIn(const BoardStandIn &) = delete;
    BoardStandIn &operator=(const BoardStandIn &) = delete;

    // Opens the links and starts the thread; false with a message when a link cannot open.
    [[nodiscard]] bool start(std::string &error);
    // Ends the thread at once and closes every link. Called by the destructor.
    void stop();

    const std::string &pty_path() const { return m_pty_path; }
    uint16_t tcp_port() const { return m_tcp_port; }
    uint16_t discovery_port() const { return m_discovery_port; }
    const StandInConfig &config() const { return m_config; }

    // Runs f(firmware) under the stand-in's lock: inspect memory, registers and logs, or script
    // faults. What f sends goes out when the thread wakes, right after.
    template <class F>
    decltype(auto) with_firmware(F &&f)
    {
        Waker waker{this};
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(*m_firmware);
    }

    // Waits at most the configured time until pred(firmware) holds; true when it does.
    bool wait_until(const std::function<bool(const BoardFirmware &)> &pred);

    // The next discovery reply is cut short (40 bytes).
    void short_discovery_reply();
    // These may be read inside a wait_until() predicate.
    size_t discovery_requests() const { return m_discovery_requests; }
    // True while the stand-in reads nothing from a host whose answers wait unread.
    bool holding_input() const { return m_holding_input; }
    // Output bytes lost: queued beyond the limit, or (strict line speed) sent while the
    // host's line ran at another speed.
    size_t dropped_output() const { return m_dropped; }
    // Bytes sent on the link that its host has not read yet: queued here, in the pty's buffer,
    // or in the socket's send queue. Takes the lock (not inside wait_until or with_firmware).
    size_t unread_output(LinkKind link) const;

private:
    struct Waker {
        BoardStandIn *self;
        ~Waker() { self->wake(); }
    };
    struct Chunk {
        std::vector<uint8_t> bytes;
        size_t sent = 0;
        uint32_t rate = 0;
    };
    using Clock = std::chrono::steady_clock;

    // FirmwareOutput (called with the lock held)
    void link_write(LinkKind link, std::vector<uint8_t> bytes, uint32_t rate) override;
    void link_close_tcp() override;
    void newcomer_write(std::vector<uint8_t> bytes) override;
    void newcomer_close() override;
    void newcomer_take_over() override;
    void link_discard(LinkKind link) override;

    void wake();
    void loop();
    // The program runs and its trace leaves it room to (lock held).
    bool cpu_may_run() const;
    // The CPU has work but waits for its line (lock held).
    bool cpu_held() const;
    // The host has not read enough of its answers for more of its requests (lock held).
    bool input_held(LinkKind link) const;
    size_t unread_locked(LinkKind link) const;
    uint32_t line_baud() const;
    void read_serial(Clock::time_point now);
    void write_serial(Clock::time_point now);
    void accept_client();
    void read_client();
    void write_client();
    void close_client();
    void drop_client();
    void read_newcomer();
    void write_newcomer();
    void drop_newcomer();
    void answer_discovery();

    StandInConfig m_config;
    std::unique_ptr<BoardFirmware> m_firmware;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_started = false;

    int m_wake = -1;
    int m_master = -1, m_slave = -1;
    // m_client: the host that answered its challenge (the session's); m_newcomer: the one
    // that connected last and has not answered yet, which gets nothing but its challenge.
    int m_listen = -1, m_client = -1, m_newcomer = -1;
    int m_udp = -1;
    std::string m_pty_path;
    std::unique_ptr<StandInAnnouncement> m_announcement;
    uint16_t m_tcp_port = 0;
    uint16_t m_discovery_port = 0;

    std::deque<Chunk> m_serial_out;
    size_t m_serial_queued = 0;
    std::deque<Chunk> m_tcp_out;
    size_t m_tcp_queued = 0;
    Chunk m_newcomer_out; // the challenge, while the socket has not taken it all
    Clock::time_point m_in_next{};  // paced: the line delivers its next byte then
    Clock::time_point m_out_next{}; // paced: the line takes the next byte then
    bool m_held = false;            // the CPU waits for its line, since m_held_since
    Clock::time_point m_held_since{};

    bool m_short_reply = false;
    std::atomic<size_t> m_discovery_requests{0};
    std::atomic<size_t> m_dropped{0};
    std::atomic<bool> m_holding_input{false};
};

} // namespace vsim
