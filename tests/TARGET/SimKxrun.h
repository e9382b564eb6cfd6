// Runs a built test tool (kxrun, kxasm) and captures its output and exit status.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace simtest {

struct RunOutput {
    int status = -1;
    std::string text; // stdout and stderr together
};

// `command` starts with the tool's name; it is run from the built tools' folder. With a time
// limit, a tool still running after that many seconds is ended (status 124): a hang fails the
// test instead of stopping the test program.
inline RunOutput run_tool(const std::string &command, int time_limit_seconds = 0)
{
    RunOutput out;
    std::string full = (time_limit_seconds > 0 ? "timeout " + std::to_string(time_limit_seconds) + " " : "") +
                       std::string(KX_TOOLS_DIR) + "/" + command + " 2>&1";
    FILE *pipe = popen(full.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buf;
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0)
        out.text.append(buf.data(), n);
    int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

} // namespace simtest
