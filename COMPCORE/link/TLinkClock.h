// TLinkClock: how long a board has had to answer, the time every wait of the link for the
// board is counted in. A board on its own line answers in its own time, whatever the host does;
// but the IDE's threads that send, read and take its answer share the host's processors with
// everything else, and so does a stand-in of the board that runs on the host itself (the
// process at the far end of a pseudo-terminal or of a loopback socket). Time any of them spent
// ready to run while no processor was free is nobody's silence: the board's time is the steady
// clock less that time. The kernel counts it per thread (/proc/PID/task/TID/schedstat), but a
// wait only once it has ended: a thread that is ready to run (its state in stat) and has not
// been given a processor since the last look waits now, and while one does, the time is not up.
// A board that is silent is idle, and so are the IDE's threads that wait for it: its time runs
// as the steady clock does, and it times out at its time-out. A machine so busy that the
// waiting threads never run is still no reason to wait for ever: a wait ends at the latest
// `starved_limit_ms` of steady time after its time-out.
// Used on the GUI thread by the transports' waits (TConnection and the two links) and by the
// download's wait for its acknowledgements. POSIX (Linux /proc) only; no Qt.
#pragma once

#include <cstdint>
#include <vector>

#include <sys/types.h>

// The process at the far end of a link when it runs on this machine, 0 when none is found (a
// board on a real line or at another address, a process of another user): the holder of the
// master of the pseudo-terminal whose slave `fd` is, or the holder of the socket the TCP
// socket `fd` is connected to. This process is looked at first.
pid_t pty_peer_process(int fd);
pid_t socket_peer_process(int fd);

// The time (ns) the threads of `pid` (0: this process) have spent ready to run while no
// processor was free, summed over the threads it has now; 0 where the kernel does not say. A
// wait under way is counted once the thread runs again.
int64_t process_run_delay(pid_t pid);

// The steady clock, ns.
int64_t link_steady_ns();

// One look at the threads whose waits for a processor are not the board's silence.
struct TLinkLook {
    struct Thread {
        pid_t tid = 0;
        int64_t cpu = 0;   // ns run
        uint64_t runs = 0; // times it was given a processor
        bool ready = false; // running, or ready to run
    };
    int64_t steady = 0; // when (ns)
    int64_t delay = 0;  // their waits for a processor that ended, summed (ns)
    std::vector<Thread> threads;
};

// This process and the board's process on this machine, when there is one.
class TLinkClock {
public:
    // The board's process on this machine; 0 for none (or this process itself).
    void SetPeer(pid_t pid);
    pid_t Peer() const { return m_peer; }
    TLinkLook Look() const;
    // True when one of the threads has been ready to run since `before` without being given a
    // processor: it waits for one now, and that wait is not counted in `delay` yet.
    static bool Waiting(const TLinkLook &before, const TLinkLook &now);

private:
    pid_t m_peer = 0;
};

// One wait for the board, from its construction: expired once `ms` of the board's time have
// passed (the steady time less the threads' waits for a processor meanwhile) and no thread
// waits for a processor now, or `ms` and the starved limit of steady time.
class TBoardWait {
public:
    TBoardWait(const TLinkClock &clock, uint64_t ms);
    // The board's time since the start (ns), never below 0.
    int64_t Elapsed() const;
    // Milliseconds worth waiting before looking again: what is left of the board's time, or a
    // short interval while a thread waits for a processor; at least 1. 0 once expired.
    uint32_t LeftMs() const;
    [[nodiscard]] bool Expired() const { return LeftMs() == 0; }

private:
    const TLinkClock &m_clock;
    int64_t m_limit; // ns of the board's time
    TLinkLook m_start;
    mutable TLinkLook m_last; // the last look that found time left
};
