// TLinkClock: the board's time, and the processes at the far ends of a link (see TLinkClock.h).
// Everything here reads /proc: a thread's schedstat is "CPU ns, ns waited on a run queue,
// slices"; a descriptor's entry in /proc/PID/fd names what it is open on, and its fdinfo gives
// a pseudo-terminal master's index ("tty-index:"); /proc/net/tcp lists the TCP sockets by their
// two ends with their inode numbers.
#include "TLinkClock.h"

#include "TConnection.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The first Unix98 pseudo-terminal slave major; the slaves take eight majors from it.
constexpr unsigned kPtySlaveMajor = 136;
constexpr unsigned kPtySlaveMajors = 8;

// A small /proc file whole ("" when it cannot be read).
std::string read_small_file(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    return text;
}

// The numeric entries of a /proc folder.
template <class F>
void for_each_number(const std::string &folder, F f)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *e = ::readdir(dir)) {
        char *end = nullptr;
        const long n = std::strtol(e->d_name, &end, 10);
        if (end != e->d_name && *end == '\0' && n >= 0 && !f(n))
            break;
    }
    ::closedir(dir);
}

// The first process, this one first, one of whose descriptors `holds` (given the process and
// the descriptor); 0 for none.
pid_t process_holding(const std::function<bool(pid_t, int, const std::string &)> &holds)
{
    const auto has = [&](pid_t pid) {
        bool found = false;
        const std::string fds = "/proc/" + std::to_string(pid) + "/fd/";
        for_each_number(fds, [&](long fd) {
            char target[256];
            const ssize_t n = ::readlink((fds + std::to_string(fd)).c_str(), target, sizeof target - 1);
            if (n <= 0)
                return true;
            target[n] = '\0';
            found = holds(pid, int(fd), target);
            return !found;
        });
        return found;
    };
    const pid_t self = ::getpid();
    if (has(self))
        return self;
    pid_t holder = 0;
    for_each_number("/proc", [&](long pid) {
        if (pid != self && has(pid_t(pid)))
            holder = pid_t(pid);
        return holder == 0;
    });
    return holder;
}

// The value of the line "key:<blanks>value" of a /proc text, if it has one.
std::optional<long> field_of(const std::string &text, const std::string &key)
{
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        if (text.compare(at, key.size(), key) == 0) {
            char *stop = nullptr;
            const std::string value = text.substr(at + key.size(), end - at - key.size());
            const long n = std::strtol(value.c_str(), &stop, 10);
            if (stop != value.c_str())
                return n;
        }
        at = end + 1;
    }
    return std::nullopt;
}

// An IPv4 end as /proc/net/tcp writes it: the address's 32 bits as the machine holds them, a
// colon, the port, in upper-case hexadecimal.
std::string tcp_end(const sockaddr_in &a)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08X:%04X", unsigned(a.sin_addr.s_addr),
                  unsigned(ntohs(a.sin_port)));
    return text;
}

// The inode of the socket whose local end is `local` and whose far end is `remote`; 0 for none.
unsigned long tcp_socket_inode(const std::string &local, const std::string &remote)
{
    const std::string table = read_small_file("/proc/net/tcp");
    size_t at = table.find('\n'); // the heading
    while (at != std::string::npos && at + 1 < table.size()) {
        const size_t end = std::min(table.find('\n', at + 1), table.size());
        const std::string line = table.substr(at + 1, end - at - 1);
        at = end < table.size() ? end : std::string::npos;
        // sl local rem st tx:rx tr:when retrnsmt uid timeout inode
        char sl[16], l[64], r[64], st[8], queues[40], timer[40], retransmits[16];
        unsigned uid = 0, timeout = 0;
        unsigned long inode = 0;
        if (std::sscanf(line.c_str(), "%15s %63s %63s %7s %39s %39s %15s %u %u %lu", sl, l, r, st,
                        queues, timer, retransmits, &uid, &timeout, &inode) != 10)
            continue;
        if (local == l && remote == r && inode != 0)
            return inode;
    }
    return 0;
}

} // namespace

int64_t link_steady_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

pid_t pty_peer_process(int fd)
{
    struct stat s{};
    if (fd < 0 || ::fstat(fd, &s) != 0 || !S_ISCHR(s.st_mode))
        return 0;
    const unsigned major_number = major(s.st_rdev);
    if (major_number < kPtySlaveMajor || major_number >= kPtySlaveMajor + kPtySlaveMajors)
        return 0; // no pseudo-terminal: a line to a board of its own
    const long index = long((major_number - kPtySlaveMajor) << 8 | minor(s.st_rdev));
    return process_holding([&](pid_t pid, int master, const std::string &target) {
        if (target != "/dev/ptmx" && target != "/dev/pts/ptmx")
            return false;
        const std::string info = read_small_file("/proc/" + std::to_string(pid) + "/fdinfo/" +
                                                 std::to_string(master));
        return field_of(info, "tty-index:") == index;
    });
}

pid_t socket_peer_process(int fd)
{
    sockaddr_in local{}, remote{};
    socklen_t local_size = sizeof local, remote_size = sizeof remote;
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &local_size) != 0 ||
        ::getpeername(fd, reinterpret_cast<sockaddr *>(&remote), &remote_size) != 0 ||
        local.sin_family != AF_INET || remote.sin_family != AF_INET)
        return 0;
    // The far end's socket, seen from its side: its local end is this socket's remote one. A
    // board elsewhere has no entry here. One that is not accepted yet has no inode: the
    // process that listens on its port on this machine is the one that takes it.
    unsigned long inode = tcp_socket_inode(tcp_end(remote), tcp_end(local));
    const bool here = (ntohl(remote.sin_addr.s_addr) >> 24) == 127 ||
                      remote.sin_addr.s_addr == local.sin_addr.s_addr;
    if (inode == 0 && here) {
        sockaddr_in nobody{};
        nobody.sin_family = AF_INET;
        sockaddr_in any = remote;
        any.sin_addr.s_addr = htonl(INADDR_ANY);
        inode = tcp_socket_inode(tcp_end(remote), tcp_end(nobody));
        if (inode == 0)
            inode = tcp_socket_inode(tcp_end(any), tcp_end(nobody));
    }
    if (inode == 0)
        return 0;
    const std::string name = "socket:[" + std::to_string(inode) + "]";
    return process_holding([&](pid_t, int, const std::string &target) { return target == name; });
}

namespace {

// The threads of `pid` (0: this process) as `look` takes them: their counts from schedstat, and
// whether each is running or ready to run from the state letter of stat ("tid (name) S ...",
// the name may hold anything, so the letter is found after the last parenthesis).
void look_at(pid_t pid, TLinkLook &look, bool with_states)
{
    const std::string tasks =
        pid == 0 ? std::string("/proc/self/task/") : "/proc/" + std::to_string(pid) + "/task/";
    for_each_number(tasks, [&](long tid) {
        const std::string folder = tasks + std::to_string(tid);
        const std::string counts = read_small_file(folder + "/schedstat");
        unsigned long long cpu = 0, waited = 0, runs = 0;
        if (std::sscanf(counts.c_str(), "%llu %llu %llu", &cpu, &waited, &runs) != 3)
            return true;
        look.delay += int64_t(waited);
        if (!with_states)
            return true;
        const std::string stat = read_small_file(folder + "/stat");
        const size_t name_end = stat.rfind(')');
        const bool ready = name_end != std::string::npos && name_end + 2 < stat.size() &&
                           stat[name_end + 2] == 'R';
        look.threads.push_back({pid_t(tid), int64_t(cpu), uint64_t(runs), ready});
        return true;
    });
}

} // namespace

int64_t process_run_delay(pid_t pid)
{
    TLinkLook look;
    look_at(pid, look, false);
    return look.delay;
}

// --- TLinkClock -------------------------------------------------------------------------------

void TLinkClock::SetPeer(pid_t pid) { m_peer = pid == ::getpid() ? 0 : pid; }

TLinkLook TLinkClock::Look() const
{
    TLinkLook look;
    look.steady = link_steady_ns();
    look_at(0, look, true);
    if (m_peer != 0)
        look_at(m_peer, look, true);
    return look;
}

// A thread that is ready now, was given no processor since the look before, and ran for less
// than half the time between the looks (one that runs on without a break is given its
// processor's time as it runs) waits for a processor.
bool TLinkClock::Waiting(const TLinkLook &before, const TLinkLook &now)
{
    const int64_t between = now.steady - before.steady;
    const pid_t looking = pid_t(::gettid()); // runs: it is the one looking
    for (const TLinkLook::Thread &t : now.threads) {
        if (!t.ready || t.tid == looking)
            continue;
        for (const TLinkLook::Thread &b : before.threads)
            if (b.tid == t.tid && b.runs == t.runs && 2 * (t.cpu - b.cpu) < between)
                return true;
    }
    return false;
}

// --- TBoardWait -------------------------------------------------------------------------------

TBoardWait::TBoardWait(const TLinkClock &clock, uint64_t ms)
    : m_clock(clock), m_limit(int64_t(ms) * 1000000), m_start(clock.Look()), m_last(m_start)
{
}

int64_t TBoardWait::Elapsed() const
{
    const TLinkLook now = m_clock.Look();
    // A peer that went away takes its count along: the delay never counts as shrinking.
    const int64_t delayed = std::max<int64_t>(0, now.delay - m_start.delay);
    return std::max<int64_t>(0, now.steady - m_start.steady - delayed);
}

uint32_t TBoardWait::LeftMs() const
{
    const TLinkLook now = m_clock.Look();
    const int64_t steady = now.steady - m_start.steady;
    if (steady >= m_limit + int64_t(link_timings().starved_limit_ms) * 1000000)
        return 0;
    const int64_t delayed = std::max<int64_t>(0, now.delay - m_start.delay);
    const int64_t left = m_limit - std::max<int64_t>(0, steady - delayed);
    if (left > 0) {
        m_last = now;
        return uint32_t(std::min<int64_t>((left + 999999) / 1000000, INT32_MAX));
    }
    // The time is up, but a thread that waits for a processor now has not had it yet: that
    // wait is counted once it runs, so look again soon.
    if (TLinkClock::Waiting(m_last, now))
        return std::max<uint32_t>(1, link_timings().queue_poll_ms);
    return 0;
}
