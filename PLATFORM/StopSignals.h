// StopSignals: the signals that end a process by default. A tool that must not leave its own
// files behind when it is ended that way (kxcc's work folder, kxreg's copy of a store) installs
// a handler of its own for all of them, which asks `signal_origin` whether the signal is a
// request to stop or one the process raised itself that keeps its default. A step that must not
// be cut half-way (a damaged settings file set aside and what could be read of it written in its
// place) holds them while it runs (`StopSignalsHeld`).
// POSIX only.
#pragma once

#include <csignal>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace kxsignals {

// Every signal whose default action ends the process, but SIGKILL and SIGSTOP (which cannot be
// caught) and the real-time signals (see `for_each_stop_signal`).
inline constexpr int kStopSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM, SIGUSR1, SIGUSR2,
    SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR,  SIGSTKFLT, SIGSYS,
    SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,
    SIGSEGV,
};

// Calls `f` with each signal of kStopSignals and each real-time signal (whose default ends the
// process too).
template <class F>
void for_each_stop_signal(F f)
{
    for (const int signal_number : kStopSignals)
        f(signal_number);
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
        f(signal_number);
}

// All of them, for a mask.
inline sigset_t stop_signal_set()
{
    sigset_t set;
    sigemptyset(&set);
    for_each_stop_signal([&](int signal_number) { (void)sigaddset(&set, signal_number); });
    return set;
}

enum class SignalOrigin {
    Request,    // sent to stop the tool (by another process, the terminal, a time or CPU limit)
    FileLimit,  // SIGXFSZ of the process's own write past the file-size limit: the write fails
                // with its reason, which the tool says, so it is ignored
    Fault,      // a fault of the process itself, or its own abort(): the default action
};

// Async-signal-safe.
inline SignalOrigin signal_origin(int signal_number, const siginfo_t *info)
{
    const bool from_itself =
        info && (info->si_code > 0 || info->si_code == SI_KERNEL ||
                 ((info->si_code == SI_USER || info->si_code == SI_TKILL ||
                   info->si_code == SI_QUEUE) &&
                  info->si_pid == ::getpid()));
    if (!from_itself)
        return SignalOrigin::Request;
    switch (signal_number) {
    case SIGXFSZ:
        return SignalOrigin::FileLimit;
    case SIGSEGV: case SIGBUS: case SIGFPE: case SIGILL: case SIGTRAP: case SIGSYS: case SIGABRT:
        return SignalOrigin::Fault;
    default:
        // The process's own write to a closed pipe, a CPU limit: ended as a request would.
        return SignalOrigin::Request;
    }
}

// In a handler of a Fault: the default action, taken as soon as the handler returns (the signal
// is blocked until then). Async-signal-safe.
inline void take_default_action(int signal_number)
{
    (void)::signal(signal_number, SIG_DFL);
    (void)::raise(signal_number);
}

// Installs `handler` for every stop signal; while it runs all of them wait.
inline void install_stop_handler(void (*handler)(int, siginfo_t *, void *))
{
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO;
    action.sa_mask = stop_signal_set();
    for_each_stop_signal([&](int signal_number) { (void)::sigaction(signal_number, &action, nullptr); });
}

// The stop signals wait, in the calling thread, while this lives, and come when it ends (a
// process-directed one goes to another thread that takes it meanwhile, if there is one).
class StopSignalsHeld {
public:
    StopSignalsHeld()
    {
        const sigset_t held = stop_signal_set();
        (void)::pthread_sigmask(SIG_BLOCK, &held, &m_before);
    }
    ~StopSignalsHeld() { (void)::pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    StopSignalsHeld(const StopSignalsHeld &) = delete;
    StopSignalsHeld &operator=(const StopSignalsHeld &) = delete;

private:
    sigset_t m_before;
};

}  // namespace kxsignals
