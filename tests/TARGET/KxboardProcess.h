// A kxboard started as a user starts it, with its standard output on a pipe: the links it
// prints are read from there, and it is ended by a signal as from a terminal. Every wait is
// bounded (generously, for a loaded machine) and returns as soon as what it waits for is there.
// Whatever still runs at the end is killed.
#pragma once

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace boardtest {

struct KxboardProcess {
    pid_t pid = -1;
    int out = -1;
    std::string text;

    explicit KxboardProcess(std::vector<std::string> args)
    {
        int p[2];
        if (pipe(p) != 0)
            return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, p[1], 1);
        posix_spawn_file_actions_addclose(&fa, p[0]);
        std::string tool = std::string(KX_TOOLS_DIR) + "/kxboard";
        args.insert(args.begin(), tool);
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, tool.c_str(), &fa, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(p[1]);
        out = p[0];
    }
    ~KxboardProcess()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0)
            ::close(out);
    }
    KxboardProcess(const KxboardProcess &) = delete;
    KxboardProcess &operator=(const KxboardProcess &) = delete;

    // Reads stdout until `line_start` has been printed; returns the line's rest ("" when it
    // never came).
    std::string line(const std::string &line_start)
    {
        for (int round = 0; round < 300; ++round) {
            size_t at = text.find(line_start);
            size_t end = at == std::string::npos ? at : text.find('\n', at);
            if (end != std::string::npos)
                return text.substr(at + line_start.size(), end - at - line_start.size());
            pollfd p{out, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char buf[512];
                ssize_t n = ::read(out, buf, sizeof buf);
                if (n <= 0)
                    return "";
                text.append(buf, size_t(n));
            }
        }
        return "";
    }
    // Reads stdout until `line` has been printed as a whole line `count` times in all; returns
    // how many times it was (fewer when the rest never came).
    size_t lines(const std::string &line, size_t count)
    {
        size_t found = 0, scanned = 0;
        for (int quiet = 0; quiet < 300;) {
            for (size_t end; (end = text.find('\n', scanned)) != std::string::npos; scanned = end + 1)
                found += text.compare(scanned, end - scanned, line) == 0;
            if (found >= count)
                return found;
            pollfd p{out, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                ++quiet;
                continue;
            }
            char buf[4096];
            ssize_t n = ::read(out, buf, sizeof buf);
            if (n <= 0)
                return found;
            text.append(buf, size_t(n));
            quiet = 0;
        }
        return found;
    }
    // The TCP port it printed, 0 when none came.
    uint16_t tcp_port() { return uint16_t(std::atoi(line("tcp: 127.0.0.1:").c_str())); }

    // Sends `sig` and waits for the end: the exit status, or -1 when it ended otherwise or did
    // not end within the bound (then the destructor kills it).
    int signal_and_wait(int sig)
    {
        kill(pid, sig);
        for (int round = 0; round < 3000; ++round) {
            int status = 0;
            pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (r < 0)
                return -1;
            timespec tick{0, 10 * 1000 * 1000};
            nanosleep(&tick, nullptr);
        }
        return -1;
    }
    int interrupt() { return signal_and_wait(SIGINT); }
};

} // namespace boardtest
