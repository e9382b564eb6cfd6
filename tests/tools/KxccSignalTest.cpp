// kxcc ended by any signal whose default action would end it (SIGHUP from a closed terminal,
// SIGQUIT, SIGPIPE, the time and CPU limits, the user signals, a fault signal another process
// sends ...): its work folder ($TMPDIR/kxcc-XXXXXX) goes as after any other failure, no output is
// written, and it exits with 128 + the signal. The signal comes while the BIOS compiles (as soon
// as the work folder is there) and while the program's measured blocks are placed (once the
// program's compile has begun); the waits are bounded polls, not sleeps. A SIGPIPE of its own
// write (its messages to a reader that has gone) ends it the same way.
#include "KxccSupport.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace {

using namespace kxcc_test;

// A long compile: many "#asm" blocks with C lines near the end of a first xmem origin that
// another follows (each measured in a copy of the compile), then ordinary functions.
std::string long_program()
{
    std::string text = "#xcodorg xa 0x30 0xE000 0x1000 apply\n"
                       "#xcodorg xb 0x31 0xE000 0x3F000 follows xa\n"
                       "#memmap xmem\nint g;\n";
    for (int f = 0; f < 100; ++f) {
        text += "int m" + std::to_string(f) + "()\n{\n";
        for (int b = 0; b < 30; ++b)
            text += "#asm\nc g += " + std::to_string(b) + ";\n#endasm\n";
        text += "    return g;\n}\n";
    }
    for (int f = 0; f < 400; ++f)
        text += "int w" + std::to_string(f) + "(int a) { int s; s = a * 3; s = s ^ g; return s + " +
                std::to_string(f) + "; }\n";
    return text + "int main() { printf(\"%d\\n\", m0() + w0(1)); return 0; }\n";
}

enum class When { WorkFolderMade, ProgramCompiling };

struct SignalCase {
    const char *name;
    int signal_number;  // for a real-time signal, its place after SIGRTMIN
    bool realtime = false;
    int number() const { return realtime ? SIGRTMIN + signal_number : signal_number; }
};

const SignalCase kSignals[] = {
    {"sigint", SIGINT},       {"sigterm", SIGTERM},     {"sighup", SIGHUP},
    {"sigquit", SIGQUIT},     {"sigpipe", SIGPIPE},     {"sigalrm", SIGALRM},
    {"sigusr1", SIGUSR1},     {"sigusr2", SIGUSR2},     {"sigxcpu", SIGXCPU},
    {"sigxfsz", SIGXFSZ},     {"sigvtalrm", SIGVTALRM}, {"sigprof", SIGPROF},
    {"sigio", SIGIO},         {"sigpwr", SIGPWR},       {"sigstkflt", SIGSTKFLT},
    {"sigsys", SIGSYS},       {"sigtrap", SIGTRAP},     {"sigabrt", SIGABRT},
    {"sigbus", SIGBUS},       {"sigfpe", SIGFPE},       {"sigill", SIGILL},
    {"sigsegv", SIGSEGV},     {"sigrtmin", 0, true},    {"sigrtmax", SIGRTMAX - SIGRTMIN, true},
};

class KxccSignal : public Folder,
                   public ::testing::WithParamInterface<std::tuple<SignalCase, When>> {};

// The work folder kxcc made in `tmp`, or an empty path.
fs::path work_folder(const fs::path &tmp)
{
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator(tmp, ec))
        if (entry.path().filename().string().rfind("kxcc-", 0) == 0)
            return entry.path();
    return {};
}

// Whether the program's own compile has begun: its scratch files (".long.rom.part-XXXXXX" and
// the like) stand in the work folder beside the BIOS's folder.
bool program_compiling(const fs::path &work)
{
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator(work, ec))
        if (entry.path().filename().string().rfind(".long.", 0) == 0)
            return true;
    return false;
}

TEST_P(KxccSignal, RemovesTheWorkFolderAndExitsWith128PlusTheSignal)
{
    const auto &[c, when] = GetParam();
    const fs::path tmp = dir / "tmp";
    fs::create_directories(tmp);
    const fs::path source = dir / "long.c";
    const fs::path image = dir / "long.bin";
    write_file(source, long_program());
    const std::string program = tool("kxcc");
    const std::string tmpdir = "TMPDIR=" + tmp.string();
    const std::string err = (dir / "kxcc.err").string();

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::putenv(const_cast<char *>(tmpdir.c_str()));
        const int to = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (to >= 0) {
            ::dup2(to, 1);
            ::dup2(to, 2);
        }
        ::execl(program.c_str(), program.c_str(), "-o", image.c_str(), source.c_str(),
                static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ChildTool child{pid};
    fs::path work;
    ASSERT_NO_FATAL_FAILURE(signal_when_ready(
        child,
        [&] {
            work = work_folder(tmp);
            return !work.empty() && (when == When::WorkFolderMade || program_compiling(work));
        },
        c.number(), "kxcc", err));
    EXPECT_FALSE(fs::exists(work)) << work << " is left";
    EXPECT_TRUE(fs::is_empty(tmp)) << "nothing is left in TMPDIR";
    EXPECT_FALSE(fs::exists(image)) << "no image is written";
    EXPECT_FALSE(fs::exists(dir / "long.hex"));
    EXPECT_FALSE(fs::exists(dir / "long.map"));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, KxccSignal,
    ::testing::Combine(::testing::ValuesIn(kSignals),
                       ::testing::Values(When::WorkFolderMade, When::ProgramCompiling)),
    [](const auto &i) {
        return std::string(std::get<0>(i.param).name) +
               (std::get<1>(i.param) == When::WorkFolderMade ? "_while_the_bios_compiles"
                                                             : "_while_blocks_are_measured");
    });

// Its messages go to a reader that has gone: the first write raises SIGPIPE in kxcc itself,
// which ends the compile as a signal from outside does, before any output takes its place.
TEST_F(Folder, KxccWhoseReaderHasGoneStopsWithNothingLeft)
{
    const fs::path tmp = dir / "tmp";
    fs::create_directories(tmp);
    const fs::path source = dir / "warned.c";
    const fs::path image = dir / "warned.bin";
    // A warning, so that there is something to write before the outputs take their places.
    write_file(source, "char c;\nint main()\n{\n    c = (char)300;\n    return 0;\n}\n");
    const std::string program = tool("kxcc");
    const std::string tmpdir = "TMPDIR=" + tmp.string();
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::putenv(const_cast<char *>(tmpdir.c_str()));
        ::close(ends[0]);
        ::dup2(ends[1], 1);
        ::dup2(ends[1], 2);
        // A SIGPIPE ignored by the test's runner stays ignored across exec: the default here.
        ::signal(SIGPIPE, SIG_DFL);
        ::execl(program.c_str(), program.c_str(), "-o", image.c_str(), source.c_str(),
                static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(ends[0]);  // nobody reads: kxcc's first message raises SIGPIPE
    ::close(ends[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
    EXPECT_TRUE(fs::is_empty(tmp)) << "nothing is left in TMPDIR";
    EXPECT_FALSE(fs::exists(image)) << "no image is written";
    EXPECT_FALSE(fs::exists(dir / "warned.map"));
}

}  // namespace
