// MeasuringCopy: the trial in a forked copy of the compile, its one number sent back over a
// socket pair. The copy talks to nothing but that socket: the target link's objects are
// replaced by the built-in refusal there, the download writer drops its bytes, and what the
// caches read back from the target is asked of the compile, which holds the link.
//
// fork() copies only the calling thread. What the copy runs is the compiler core, which keeps
// its state in memory and takes no lock another thread of the IDE may hold (the link's reader
// thread keeps its own); the C library resets its allocator and stdio list locks in the child.
// The copy leaves by _exit: no destructor, atexit handler or stdio buffer of the compile runs or
// is written twice.
//
// The compile does not wait for a copy to go once it answered (tearing down a copy of a large
// process takes longer than its measure): the copy is reaped by the next measure, or all at
// once at the end of the compile. While it waits for an answer it pumps the status box, so that
// the user's cancel ends the compile at once; the copy is then ended and reaped before the
// cancel goes on.
//
// Making a copy costs far more than measuring a block (the pages both processes write after the
// fork are copied one by one), so a copy may run ahead of the compile instead: it places and
// compiles the block as the compile will, and from there on it is the compile, on the same
// memory and the same input, a block or more ahead of it. At every block it measures it sends
// the size with the compile's digest of the state there; the compile takes a size only with its
// own digest, so a copy that came to a different state (what it does not share with the compile
// is the link, the windows and the files) is ended and made anew. A copy running ahead goes
// only where nothing leaves the process: it ends at the end of its item unless blocks ahead may
// still need measuring, at the end of the items, at any exception out of an item, and before
// anything that would show, write, start a program or talk to the target
// (`end_run_ahead_here`). It never waits for the compile: it runs on, its sizes queue on the
// socket, and it is ended when the compile no longer needs it.
#include "MeasuringCopy.h"

#include "core/SEAM_TARGET.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <utility>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A copy that says nothing for this long is stuck (a lock another thread of the IDE held when it
// was made, say): it is ended and the block taken for one that does not fit. Measuring a block
// takes milliseconds.
constexpr int kCopySilenceSeconds = 60;

// A copy running ahead had as long as the compile took since its last size to compile the same
// code: the compile waits twice that, and this much more, before it ends the copy (slow or stuck)
// and measures the block alone.
constexpr std::chrono::milliseconds kRunnerLeastWait{250};

using Clock = std::chrono::steady_clock;

// While nothing comes from the copy the wait pump runs this often.
constexpr int kPumpEveryMs = 20;

bool g_in_copy = false;
int g_channel = -1;  // in a copy: its end of the socket pair
std::function<void()> g_wait_pump;
pid_t g_in_flight = 0;            // the copy being waited for
std::vector<pid_t> g_answered;    // copies that answered (or were ended) and are not reaped yet
int g_fence_depth = 0;            // CopyRunFence spans open on the stack

// In a copy made to run ahead of the compile.
bool g_runner = false;
bool g_sent_first = false;   // its first size went: the compile no longer waits where it stands
bool g_placing = false;      // inside `place`: a size met there could not be sent in order
std::function<bool()> g_keep_running;

// In the compile: the copy running ahead of it, and when its last size came.
struct Runner {
    pid_t pid = 0;
    int channel = -1;
    Clock::time_point answered;
};
Runner g_runner_copy;

// Copy to compile: a read of target memory (addr, count), the measure (value) or a failure; from
// a copy running ahead with the digest of the block's state. Compile to copy: the `count`
// bytes read.
enum class Kind : uint32_t { ReadTarget = 1, Measured = 2, Failed = 3 };
struct Message {
    Kind kind;
    uint32_t first;
    uint32_t second;
    uint64_t key;
};

[[nodiscard]] bool send_all(int fd, const void *data, std::size_t n)
{
    const auto *p = static_cast<const char *>(data);
    while (n > 0) {
        const ssize_t sent = ::send(fd, p, n, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        p += sent;
        n -= static_cast<std::size_t>(sent);
    }
    return true;
}

[[nodiscard]] bool receive_all(int fd, void *data, std::size_t n)
{
    auto *p = static_cast<char *>(data);
    while (n > 0) {
        const ssize_t got = ::recv(fd, p, n, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        p += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

// What every copy is made with: the copy's end of the socket, no link to the target, and none
// of the compile's signal handlers (which note a stop for the compile's own pump or clean up its
// files): a signal that ends the compile ends the copy as it stands.
void become_copy(int channel)
{
    g_in_copy = true;
    g_channel = channel;
    g_runner_copy = Runner{};
    set_target_operations(nullptr);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        (void)::signal(signal_number, SIG_DFL);
}

[[noreturn]] void run_copy(int channel, const std::function<uint32_t()> &measure)
{
    become_copy(channel);
    Message result{Kind::Failed, 0, 0, 0};
    try {
        result = Message{Kind::Measured, measure(), 0, 0};
    } catch (...) {
        // A fatal mistake in the trial: the compile meets it again in the real pass.
    }
    (void)send_all(channel, &result, sizeof result);
    ::_exit(0);
}

// In a copy running ahead: places the block, sends its size with `key`, and goes on as the
// compile; a copy that cannot tell the size, or whose compile stops meanwhile, ends here (the
// compile meets the same stop itself, or measures the block alone).
MeasuredAhead place_and_send(uint64_t key, const std::function<std::optional<uint32_t>()> &place)
{
    std::optional<uint32_t> size;
    g_placing = true;
    try {
        size = place();
    } catch (...) {
        ::_exit(0);
    }
    g_placing = false;
    const Message message{size ? Kind::Measured : Kind::Failed, size.value_or(0), 0, key};
    if (!send_all(g_channel, &message, sizeof message) || !size)
        ::_exit(0);
    g_sent_first = true;
    return MeasuredAhead{size, true};
}

void wait_for(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Reaps the answered copies that are gone by now; the others stay on the list.
void reap_gone_copies()
{
    std::erase_if(g_answered, [](pid_t pid) {
        int status = 0;
        pid_t got = 0;
        do {
            got = ::waitpid(pid, &status, WNOHANG);
        } while (got < 0 && errno == EINTR);
        return got != 0;  // reaped, or not ours to wait for any more
    });
}

// Ends the copy running ahead: its end of the socket closed and the copy killed, by its id. It is
// reaped now with `wait`, else with the copies that answered.
void end_runner(bool wait)
{
    if (g_runner_copy.pid == 0)
        return;
    const Runner runner = std::exchange(g_runner_copy, Runner{});
    ::close(runner.channel);
    ::kill(runner.pid, SIGKILL);
    if (wait)
        wait_for(runner.pid);
    else
        g_answered.push_back(runner.pid);
}

// The next message of the copy, the wait pump run first and then every kPumpEveryMs while the
// copy says nothing; false when the copy closed its end, or said nothing for
// kCopySilenceSeconds (or `silence`). What the pump throws leaves from here.
[[nodiscard]] bool receive_pumping(int fd, void *data, std::size_t n,
                                   Clock::duration silence = std::chrono::seconds(kCopySilenceSeconds))
{
    const Clock::time_point silent_until = Clock::now() + silence;
    for (;;) {
        if (g_wait_pump)
            g_wait_pump();
        pollfd ready{fd, POLLIN, 0};
        const int got = ::poll(&ready, 1, kPumpEveryMs);
        if (got > 0)
            return receive_all(fd, data, n);
        if (got < 0 && errno != EINTR)
            return false;
        if (Clock::now() >= silent_until)
            return false;
    }
}

// The next message of the copy running ahead, its reads of the target answered while it has not
// sent its first size (the compile stands where the copy stands until then). What the pump
// throws ends the copy, which is reaped, and leaves from here. False: the copy ended, said
// nothing for kCopySilenceSeconds, or asked for a read it may not ask for.
[[nodiscard]] bool receive_from_runner(Message &message, bool first, const TargetReader &read_target)
{
    struct InFlight {
        bool done = false;
        InFlight() { g_in_flight = g_runner_copy.pid; }
        ~InFlight()
        {
            g_in_flight = 0;
            if (!done)
                end_runner(true);  // left by the pump's exception: nothing may stay behind
        }
    } in_flight;
    std::vector<uint8_t> bytes;
    const Clock::duration silence =
        first ? Clock::duration(std::chrono::seconds(kCopySilenceSeconds))
              : 2 * (Clock::now() - g_runner_copy.answered) + kRunnerLeastWait;
    for (;;) {
        const bool got = receive_pumping(g_runner_copy.channel, &message, sizeof message, silence);
        in_flight.done = true;
        if (!got)
            return false;
        g_runner_copy.answered = Clock::now();
        if (message.kind != Kind::ReadTarget)
            return true;
        if (!first)
            return false;
        bytes.assign(message.second, 0xFF);
        read_target(message.first, message.second, bytes.data());
        if (!send_all(g_runner_copy.channel, bytes.data(), bytes.size()))
            return false;
        in_flight.done = false;
    }
}

}  // namespace

bool in_measuring_copy() { return g_in_copy; }

void set_copy_wait_pump(std::function<void()> pump) { g_wait_pump = std::move(pump); }

void reap_measuring_copies()
{
    end_runner(true);
    for (const pid_t pid : g_answered)
        wait_for(pid);
    g_answered.clear();
}

int measuring_copy_in_flight() { return static_cast<int>(g_in_flight); }

std::size_t unreaped_measuring_copies() { return g_answered.size(); }

bool read_target_through_parent(uint32_t addr, uint32_t count, uint8_t *bytes)
{
    // Once a copy running ahead sent its first size the compile no longer waits where the copy
    // stands: what the compile would read now may hold bytes the copy has not sent yet. The copy
    // reads as the compile does: its own image of a compile without a target (its bytes are the
    // compile's), or the target, which ends its run.
    if (!g_in_copy || (g_runner && g_sent_first))
        return false;
    const Message request{Kind::ReadTarget, addr, count, 0};
    if (!send_all(g_channel, &request, sizeof request) || !receive_all(g_channel, bytes, count))
        std::memset(bytes, 0xFF, count);
    return true;
}

std::optional<uint32_t> measure_in_copy(const std::function<uint32_t()> &measure,
                                        const TargetReader &read_target)
{
    if (g_in_copy) {
        // A trial in place would leave its changes in a copy that goes on as the compile.
        end_run_ahead_here();
        try {
            return measure();
        } catch (...) {
            return std::nullopt;
        }
    }
    reap_gone_copies();
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(ends[0]);
        run_copy(ends[1], measure);
    }
    ::close(ends[1]);
    const int channel = ends[0];
    timeval silence{kCopySilenceSeconds, 0};
    (void)::setsockopt(channel, SOL_SOCKET, SO_RCVTIMEO, &silence, sizeof silence);
    g_in_flight = pid;
    struct Reap {
        pid_t pid;
        int channel;
        bool answered = false;
        ~Reap()
        {
            g_in_flight = 0;
            // Closing our end first ends a copy still waiting for an answer. One that answered
            // is leaving by itself: it is reaped later. One that gave no answer (it failed, it
            // was silent, or the user cancelled meanwhile) is ended now, by its id, and reaped.
            ::close(channel);
            if (answered) {
                g_answered.push_back(pid);
                return;
            }
            ::kill(pid, SIGKILL);
            wait_for(pid);
        }
    } reap{pid, channel};

    std::vector<uint8_t> bytes;
    for (;;) {
        Message message{};
        if (!receive_pumping(channel, &message, sizeof message))
            return std::nullopt;
        switch (message.kind) {
        case Kind::ReadTarget:
            bytes.assign(message.second, 0xFF);
            read_target(message.first, message.second, bytes.data());
            if (!send_all(channel, bytes.data(), bytes.size()))
                return std::nullopt;
            continue;
        case Kind::Measured:
            reap.answered = true;
            return message.first;
        case Kind::Failed:
            reap.answered = true;
            return std::nullopt;
        }
        return std::nullopt;
    }
}

// ---- a copy that runs ahead of the compile ---------------------------------------------------

MeasuredAhead measure_ahead(uint64_t key, const std::function<std::optional<uint32_t>()> &place,
                            const TargetReader &read_target,
                            const std::function<bool()> &keep_running)
{
    if (g_in_copy) {
        // A trial copy measures in place (`measure_in_copy`); a size met while a block is being
        // placed would reach the compile before the size of the block around it.
        if (!g_runner)
            return {};
        if (g_placing)
            end_run_ahead_here();
        return place_and_send(key, place);
    }

    if (g_runner_copy.pid != 0) {
        Message message{};
        const bool got = receive_from_runner(message, false, read_target);
        if (got && message.key == key && message.kind == Kind::Measured)
            return MeasuredAhead{message.first, false};
        end_runner(false);
        // A copy that could not tell this block's size: measured alone.
        if (got && message.key == key)
            return {};
    }
    if (g_fence_depth == 0)
        return {};

    reap_gone_copies();
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return {};
    }
    if (pid == 0) {
        ::close(ends[0]);
        become_copy(ends[1]);
        g_runner = true;
        g_keep_running = keep_running;
        return place_and_send(key, place);
    }
    ::close(ends[1]);
    g_runner_copy = Runner{pid, ends[0], Clock::now()};
    Message message{};
    if (receive_from_runner(message, true, read_target) && message.kind == Kind::Measured &&
        message.key == key)
        return MeasuredAhead{message.first, false};
    end_runner(false);
    return {};
}

CopyRunFence::CopyRunFence(bool item) : m_item(item), m_exceptions(std::uncaught_exceptions())
{
    ++g_fence_depth;
}

CopyRunFence::~CopyRunFence()
{
    --g_fence_depth;
    const bool unwinding = std::uncaught_exceptions() > m_exceptions;
    if (!g_runner) {
        // The compile leaves the items: nothing ahead needs the copy.
        if (!m_item)
            end_runner(unwinding);
        return;
    }
    if (!m_item || unwinding || !g_keep_running || !g_keep_running())
        ::_exit(0);
}

void end_run_ahead_here()
{
    if (g_runner)
        ::_exit(0);
}

int copy_running_ahead() { return static_cast<int>(g_runner_copy.pid); }
