// A board stand-in on this machine that the machine keeps waiting for a processor: kxboard, a
// process of its own, reached on its pseudo-terminal and on its TCP port. Its answers come far
// later than the response time-out, only because it waits for a processor: the link finds the
// stand-in's process at the far end of its line and does not count those waits as the board's
// time, so every request gets its answer; a request the stand-in never answers still times
// out, at its time-out and in bounded time. The stand-in is kept waiting as on a busy machine,
// but for sure: its link thread runs in the idle scheduling class, on one core that two
// processes spin on.
#include "LinkHarness.h"

#include "KxboardProcess.h"
#include "link/TEthernetConnection.h"
#include "link/TLinkClock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace linktest;

namespace {

constexpr uint32_t kPort = 9;
// The response time-out of the requests: far below how late the starved stand-in answers.
constexpr uint32_t kTimeoutMs = 40;
// A request the stand-in takes and never answers (it relocates nothing).
constexpr uint8_t kUnanswered = kSysRelocate;

// The last core this process may run on: the one the stand-in is kept waiting on.
int busy_core()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    int last = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            last = cpu;
    return last;
}

bool pin(pid_t task, int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return ::sched_setaffinity(task, sizeof set, &set) == 0;
}

// Processes that spin on one core until they are killed (or this process ends, or two minutes
// have passed); each spins there when the constructor returns.
class SpinningCore {
public:
    SpinningCore(int cpu, int count)
    {
        int started[2];
        if (::pipe(started) != 0)
            return;
        for (int i = 0; i < count; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                ::alarm(120);
                pin(0, cpu);
                const char one = 1;
                [[maybe_unused]] ssize_t n = ::write(started[1], &one, 1);
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
        ::close(started[1]);
        char one = 0;
        for (size_t i = 0; i < m_pids.size(); ++i)
            if (::read(started[0], &one, 1) != 1)
                break;
        ::close(started[0]);
    }
    ~SpinningCore()
    {
        for (pid_t pid : m_pids)
            ::kill(pid, SIGKILL);
        for (pid_t pid : m_pids)
            ::waitpid(pid, nullptr, 0);
    }
    SpinningCore(const SpinningCore &) = delete;
    SpinningCore &operator=(const SpinningCore &) = delete;
    size_t Count() const { return m_pids.size(); }

private:
    std::vector<pid_t> m_pids;
};

// kxboard's threads but its first (which only sleeps between its looks at the log): on `cpu`
// alone, in the idle scheduling class. False when there was none or one could not be moved.
bool starve_link_threads(pid_t pid, int cpu)
{
    namespace fs = std::filesystem;
    int moved = 0;
    std::error_code ec;
    for (const auto &task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        const pid_t tid = pid_t(std::stol(task.path().filename().string()));
        if (tid == pid)
            continue;
        const sched_param none{};
        if (!pin(tid, cpu) || ::sched_setscheduler(tid, SCHED_IDLE, &none) != 0)
            return false;
        ++moved;
    }
    return !ec && moved > 0;
}

struct BusyLink {
    const char *name;
    bool tcp;
};
void PrintTo(const BusyLink &l, std::ostream *out) { *out << l.name; }

class StarvedStandIn : public ::testing::TestWithParam<BusyLink> {
protected:
    void SetUp() override
    {
        m_board = std::make_unique<boardtest::KxboardProcess>(
            std::vector<std::string>{"--phase", "bios"});
        ASSERT_GT(m_board->pid, 0);
        m_pty = m_board->line("serial: ");
        m_tcp_port = m_board->tcp_port();
        ASSERT_FALSE(m_pty.empty());
        ASSERT_NE(m_tcp_port, 0);
    }
    void TearDown() override { SetSerialDevice(kPort, ""); }

    // The link to the stand-in, requests answered within kTimeoutMs of the board's time.
    std::unique_ptr<TConnection> Open()
    {
        TCOptionsType o;
        o.serial_response_timeout = o.tcp_response_timeout = kTimeoutMs;
        o.serial_retry_count = o.tcp_retry_count = 0;
        if (!GetParam().tcp) {
            o.com_port = kPort;
            o.baud_rate = 115200;
            return open_serial_on(m_pty, o, ReaderMode::threaded);
        }
        o.link_kind = 1;
        EXPECT_TRUE(set_comm_text(o.network_address, "127.0.0.1"));
        o.control_port = m_tcp_port;
        auto c = std::make_unique<TEthernetConnection>();
        c->SetOptions(o);
        register_requests(*c);
        // The stand-in's challenge comes first: without a pass phrase, 16 zero bytes answer it.
        TEthernetConnection *raw = c.get();
        c->RegisterHandler(kLinkDbg, kDbgChallenge,
                           [raw](const uint8_t *, uint16_t, uintptr_t) {
                               Bytes response(16, 0);
                               raw->SendFrame(kLinkDbg, kDbgChallengeResponse, response.data(), 16);
                               return 0u;
                           },
                           0, true, false);
        EXPECT_EQ(code_of([&] { c->connectTcp(ReaderMode::threaded); }), 0);
        EXPECT_EQ(code_of([&] { c->SendAndWait(kLinkDbg, kDbgChallenge, nullptr, 0, true); }), 0);
        return c;
    }

    // From here on the stand-in's link thread waits for a processor most of the time.
    void Starve()
    {
        const int cpu = busy_core();
        ASSERT_TRUE(starve_link_threads(m_board->pid, cpu));
        m_spinning = std::make_unique<SpinningCore>(cpu, 2);
        ASSERT_EQ(m_spinning->Count(), 2u);
    }

    std::unique_ptr<boardtest::KxboardProcess> m_board;
    std::unique_ptr<SpinningCore> m_spinning;
    std::string m_pty;
    uint16_t m_tcp_port = 0;
};

// The link knows the stand-in's process at the far end of the line; its answers that come
// later than the time-out, and only because it waited for a processor, are taken.
TEST_P(StarvedStandIn, AnswersLateForWantOfAProcessorAreTaken)
{
    auto c = Open();
    ASSERT_TRUE(c && c->IsOpen());
    EXPECT_EQ(c->BoardClock().Peer(), m_board->pid) << "the stand-in's process";
    EXPECT_EQ(code_of([&] { c->Send(kLinkSys, kSysNoop, nullptr, 0); }), 0) << "before";
    Starve();
    ASSERT_FALSE(HasFatalFailure());
    int64_t latest = 0;
    for (int request = 1; request <= 5; ++request) {
        int code = -1;
        const int64_t ms =
            elapsed_ms([&] { code = code_of([&] { c->Send(kLinkSys, kSysNoop, nullptr, 0); }); });
        EXPECT_EQ(code, 0) << "request " << request << ", answered after " << ms << " ms";
        latest = std::max(latest, ms);
    }
    EXPECT_GT(latest, int64_t(kTimeoutMs)) << "the stand-in was never late: nothing was shown";
}

// The stand-in takes a request it never answers: the request times out after the time-out,
// however long the stand-in took to take it, and not much later.
TEST_P(StarvedStandIn, ASilentOneStillTimesOut)
{
    auto c = Open();
    ASSERT_TRUE(c && c->IsOpen());
    c->RegisterHandler(kLinkSys, kUnanswered, nullptr, 0, true, true);
    Starve();
    ASSERT_FALSE(HasFatalFailure());
    for (int request = 1; request <= 2; ++request) {
        int code = -1;
        const int64_t ms = elapsed_ms(
            [&] { code = code_of([&] { c->Send(kLinkSys, kUnanswered, nullptr, 0); }); });
        EXPECT_EQ(code, kLinkTimeout) << "request " << request;
        EXPECT_GE(ms, int64_t(kTimeoutMs)) << "request " << request;
        EXPECT_LT(ms, 20000) << "request " << request << ": a silent board times out";
    }
    m_spinning.reset();
    EXPECT_EQ(code_of([&] { c->Send(kLinkSys, kSysNoop, nullptr, 0); }), 0) << "after";
}

INSTANTIATE_TEST_SUITE_P(Links, StarvedStandIn,
                         ::testing::Values(BusyLink{"Pty", false}, BusyLink{"Tcp", true}),
                         [](const auto &i) { return std::string(i.param.name); });

// The far end of a line is a process of this machine only where one holds it: the master of a
// pseudo-terminal this process holds, the other end of a loopback socket this process accepted;
// none for what is no line to a board (a file, a pipe) or a socket to no one.
TEST(LinkPeer, IsTheProcessHoldingTheFarEnd)
{
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(pty_peer_process(slave), ::getpid());
    ::close(master);
    ::close(slave);

    const int file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    EXPECT_EQ(pty_peer_process(file), 0);
    EXPECT_EQ(pty_peer_process(pipe_ends[0]), 0);
    EXPECT_EQ(socket_peer_process(file), 0);
    const int unconnected = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(socket_peer_process(unconnected), 0);
    for (int fd : {file, pipe_ends[0], pipe_ends[1], unconnected})
        ::close(fd);

    auto peer = RawPeer::tcp();
    ASSERT_TRUE(peer);
    TEthernetConnection c;
    TCOptionsType o;
    o.link_kind = 1;
    ASSERT_TRUE(set_comm_text(o.network_address, "127.0.0.1"));
    o.control_port = peer->port();
    c.SetOptions(o);
    ASSERT_EQ(code_of([&] { c.connectTcp(ReaderMode::threaded); }), 0);
    // The peer of this process is no other process: its own waits count already.
    EXPECT_EQ(c.BoardClock().Peer(), 0);
}

// The time this process's threads waited for a processor grows by what one of them waited: a
// thread in the idle class moved onto a core two processes spin on.
TEST(LinkPeer, RunDelayCountsTheTimeAThreadWaitedForAProcessor)
{
    const int cpu = busy_core();
    const int64_t before = process_run_delay(0);
    std::promise<void> moved, measured;
    std::thread waiter;
    {
        SpinningCore spinning(cpu, 2);
        waiter = std::thread([&] {
            const sched_param none{};
            ::sched_setscheduler(0, SCHED_IDLE, &none);
            pin(0, cpu); // runs on on that core only once it gets its turn there
            moved.set_value();
            measured.get_future().wait();
        });
        moved.get_future().wait();
    }
    // The waiter stays, so that its count is there to read.
    EXPECT_GT(process_run_delay(0) - before, 1000000) << "more than a millisecond";
    measured.set_value();
    waiter.join();
    EXPECT_EQ(process_run_delay(-1), 0) << "no such process";
}

} // namespace
