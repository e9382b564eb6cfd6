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
#include "MeasuringCopy.h"

#include "core/SEAM_TARGET.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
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

// While nothing comes from the copy the wait pump runs this often.
constexpr int kPumpEveryMs = 20;

bool g_in_copy = false;
int g_channel = -1;  // in a copy: its end of the socket pair
std::function<void()> g_wait_pump;
pid_t g_in_flight = 0;            // the copy being waited for
std::vector<pid_t> g_answered;    // copies that answered and are not reaped yet

// Copy to compile: a read of target memory (addr, count), the measure (value) or a failure.
// Compile to copy: the `count` bytes read.
enum class Kind : uint32_t { ReadTarget = 1, Measured = 2, Failed = 3 };
struct Message {
    Kind kind;
    uint32_t first;
    uint32_t second;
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

[[noreturn]] void run_copy(int channel, const std::function<uint32_t()> &measure)
{
    g_in_copy = true;
    g_channel = channel;
    set_target_operations(nullptr);
    Message result{Kind::Failed, 0, 0};
    try {
        result = Message{Kind::Measured, measure(), 0};
    } catch (...) {
        // A fatal mistake in the trial: the compile meets it again in the real pass.
    }
    (void)send_all(channel, &result, sizeof result);
    ::_exit(0);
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

// The next message of the copy, the wait pump run first and then every kPumpEveryMs while the
// copy says nothing; false when the copy closed its end, or said nothing for
// kCopySilenceSeconds. What the pump throws leaves from here.
[[nodiscard]] bool receive_pumping(int fd, void *data, std::size_t n)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point silent_until = Clock::now() + std::chrono::seconds(kCopySilenceSeconds);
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

}  // namespace

bool in_measuring_copy() { return g_in_copy; }

void set_copy_wait_pump(std::function<void()> pump) { g_wait_pump = std::move(pump); }

void reap_measuring_copies()
{
    for (const pid_t pid : g_answered)
        wait_for(pid);
    g_answered.clear();
}

int measuring_copy_in_flight() { return static_cast<int>(g_in_flight); }

std::size_t unreaped_measuring_copies() { return g_answered.size(); }

bool read_target_through_parent(uint32_t addr, uint32_t count, uint8_t *bytes)
{
    if (!g_in_copy)
        return false;
    const Message request{Kind::ReadTarget, addr, count};
    if (!send_all(g_channel, &request, sizeof request) || !receive_all(g_channel, bytes, count))
        std::memset(bytes, 0xFF, count);
    return true;
}

std::optional<uint32_t> measure_in_copy(const std::function<uint32_t()> &measure,
                                        const TargetReader &read_target)
{
    if (g_in_copy) {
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
