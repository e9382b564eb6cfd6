// RunningStandIns: the files that announce a running stand-in's pty (see the header).
#include "RunningStandIns.h"

#include "FileReplace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An announcement holds one line: the pty's path. Anything longer is no announcement.
constexpr std::size_t kLongestAnnouncement = 4096;

// Numbers each announcement within the process, so a second object made by process 1234 takes
// "1234-1"; it is atomic so that objects made on different threads never share a number.
std::atomic<unsigned> g_announced{0};

// The process id a file's name begins with ("<pid>-<n>"), or 0.
pid_t announcing_process(const std::string &name)
{
    // from_chars takes the leading digits: "1234-0" gives 1234, while "x-1", "1234" or "0-1" give
    // 0.
    long pid = 0;
    const char *end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, pid);
    if (error != std::errc() || at == name.data() || at == end || *at != '-' || pid <= 0)
        return 0;
    return static_cast<pid_t>(pid);
}

// Signal 0 sends nothing and only checks for the process; EPERM means it exists under another
// user, so it counts as running.
bool process_runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

} // namespace

std::string running_stand_ins_folder()
{
    // Only an absolute value counts; an unset, empty or relative variable falls through to the
    // next choice.
    const auto absolute = [](const char *name) -> std::string {
        const char *value = std::getenv(name);
        return value && *value == '/' ? value : "";
    };
    std::string base = absolute("XDG_RUNTIME_DIR");
    if (base.empty())
        base = absolute("XDG_CACHE_HOME");
    if (base.empty()) {
        const std::string home = absolute("HOME");
        base = home.empty() ? fs::temp_directory_path().string() : home + "/.cache";
    }
    return base + "/korvex/stand-ins";
}

StandInAnnouncement::StandInAnnouncement(const std::string &pty_path)
{
    // The reader takes only the text before the first newline, so a path containing one could not
    // be read back whole.
    if (pty_path.empty() || pty_path.find('\n') != std::string::npos)
        return;
    const fs::path folder = running_stand_ins_folder();
    std::error_code ec;
    // Errors are ignored here; if the folder is missing, the write below fails and the object
    // announces nothing.
    fs::create_directories(folder, ec);
    const std::string file = (folder / (std::to_string(::getpid()) + "-" +
                                        std::to_string(g_announced++)))
                                 .string();
    std::string reason;
    // m_file is set only when the write succeeded, so the destructor removes only a file this
    // object made.
    if (write_own_file(file, pty_path + "\n", reason))
        m_file = file;
}

StandInAnnouncement::~StandInAnnouncement()
{
    if (!m_file.empty())
        ::unlink(m_file.c_str());
}

std::vector<std::string> running_stand_in_ptys()
{
    std::vector<std::string> ptys;
    std::error_code ec;
    // A missing folder or an error while listing ends the loop, keeping the ptys already gathered.
    for (fs::directory_iterator it(running_stand_ins_folder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t pid = announcing_process(name);
        if (pid == 0)
            continue;
        if (!process_runs(pid)) {
            std::error_code ignored;
            // The announcer has ended without removing its file, so the file is removed.
            fs::remove(it->path(), ignored);
            continue;
        }
        // Read as a file of ours: never through a link, never from a FIFO.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        std::string text;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            static_cast<std::size_t>(st.st_size) <= kLongestAnnouncement) {
            text.resize(static_cast<std::size_t>(st.st_size));
            // One read; a short read keeps what came, and an error leaves the text empty, so the
            // file is skipped below.
            const ssize_t got = ::read(fd, text.data(), text.size());
            text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        }
        ::close(fd);
        const std::size_t line_end = text.find('\n');
        // A file without a newline, such as one still being written, is not treated as an
        // announcement.
        if (line_end == std::string::npos)
            continue;
        const std::string pty = text.substr(0, line_end);
        struct stat device {};
        // stat follows links, so the path must lead to a character device now.
        if (pty.empty() || ::stat(pty.c_str(), &device) != 0 || !S_ISCHR(device.st_mode))
            continue;
        ptys.push_back(pty);
    }
    std::sort(ptys.begin(), ptys.end());
    // Two announcements may name the same pty; sorting first lets unique drop the duplicates.
    ptys.erase(std::unique(ptys.begin(), ptys.end()), ptys.end());
    return ptys;
}
