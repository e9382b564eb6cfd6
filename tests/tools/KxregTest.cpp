// kxreg on a store that holds a value it cannot read, of any kind: the value is named on the standard
// error and left out of the tree printed and written back, every other value is printed, the
// file stays where it is, and the status says that values were left out.
#include "KxccSupport.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <set>
#include <string>
#include <thread>

namespace {

using namespace kxcc_test;

struct UnreadableCase {
    const char *name;
    char tag;  // the record's type letter
    const char *stood;
};

const UnreadableCase kUnreadable[] = {
    {"twenty_nines", 'I', "99999999999999999999"},
    {"negative_past_the_smallest", 'I', "-2147483649"},
    {"hex", 'I', "0xffffffffffffffffffff"},
    {"empty", 'I', ""},
    {"binary_bad_hex_digit", 'B', "x0g"},
    {"binary_odd_digit_count", 'B', "xabc"},
    {"string_truncated_escape", 'S', "\"ab\\x4\""},
    {"string_no_closing_quote", 'S', "\"ab"},
    {"unknown_type_letter", 'Q', "5"},
};

void PrintTo(const UnreadableCase &c, std::ostream *os) { *os << c.name; }

class KxregUnreadable : public Folder, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(KxregUnreadable, IsNamedLeftOutAndTheRestIsRead)
{
    const std::string stored = "KXREG 1\nK \"Software\"\nI \"a\" 1\n" +
                               std::string(1, GetParam().tag) + " \"Tab Width\" " +
                               std::string(GetParam().stood) +
                               "\nS \"s\" \"kept\"\nK \"Software\" \"Sub\"\nI \"b\" 2\nEND\n";
    const fs::path store = dir / "registry.kxreg";
    write_file(store, stored);
    const ToolRun r = run(dir, tool("kxreg"), "'" + store.string() + "'");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "KXREG 1\nK \"Software\"\nI \"a\" 1\nS \"s\" \"kept\"\n"
                     "K \"Software\" \"Sub\"\nI \"b\" 2\nEND\n");
    EXPECT_NE(r.err.find("\"Tab Width\" in Software holds \"" + std::string(GetParam().stood) +
                         "\""),
              std::string::npos)
        << r.err;
    EXPECT_EQ(read_file(store), stored) << "the file is not changed";
    EXPECT_FALSE(fs::exists(store.string() + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(All, KxregUnreadable, ::testing::ValuesIn(kUnreadable),
                         [](const auto &i) { return std::string(i.param.name); });

// The neighbours: the extremes of the range and a number with leading zeros are read.
TEST_F(Folder, KxregReadsEveryIntegerInRange)
{
    const fs::path store = dir / "registry.kxreg";
    write_file(store, "KXREG 1\nK \"A\"\nI \"lo\" -2147483648\nI \"hi\" 2147483647\n"
                      "I \"z\" 0007\nEND\n");
    const ToolRun r = run(dir, tool("kxreg"), "'" + store.string() + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "KXREG 1\nK \"A\"\nI \"lo\" -2147483648\nI \"hi\" 2147483647\nI \"z\" 7\nEND\n");
    EXPECT_EQ(r.err, "");
}

// ---- ended by a signal ----------------------------------------------------------------------

// A store large enough that kxreg's copy stands beside it for a good while: many keys with a
// string and an integer each.
const std::string &large_store()
{
    static const std::string text = [] {
        std::string t = "KXREG 1\nK \"Software\"\n";
        for (int k = 0; k < 40000; ++k) {
            const std::string n = std::to_string(k);
            t += "K \"Software\" \"key" + n + "\"\nS \"name\" \"value of " + n +
                 "\"\nI \"number\" " + n + "\n";
        }
        return t + "END\n";
    }();
    return text;
}

// kxreg on `store`, its standard output thrown away and its standard error in `err`.
pid_t start_kxreg(const fs::path &store, const fs::path &err)
{
    const std::string program = tool("kxreg");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        const int to = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (null >= 0)
            ::dup2(null, 1);
        if (to >= 0)
            ::dup2(to, 2);
        ::execl(program.c_str(), program.c_str(), store.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The names in the folder.
std::set<std::string> names_in(const fs::path &dir)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

struct StopSignalCase {
    const char *name;
    int signal_number;  // for a real-time signal, its place after SIGRTMIN
    bool realtime = false;
    int number() const { return realtime ? SIGRTMIN + signal_number : signal_number; }
};

const StopSignalCase kStopSignals[] = {
    {"sigint", SIGINT},   {"sigterm", SIGTERM}, {"sighup", SIGHUP},     {"sigquit", SIGQUIT},
    {"sigpipe", SIGPIPE}, {"sigalrm", SIGALRM}, {"sigusr1", SIGUSR1},   {"sigusr2", SIGUSR2},
    {"sigxcpu", SIGXCPU}, {"sigxfsz", SIGXFSZ}, {"sigvtalrm", SIGVTALRM}, {"sigprof", SIGPROF},
    {"sigio", SIGIO},     {"sigpwr", SIGPWR},   {"sigsys", SIGSYS},     {"sigabrt", SIGABRT},
    {"sigsegv", SIGSEGV}, {"sigrtmin", 0, true},
};
void PrintTo(const StopSignalCase &c, std::ostream *os) { *os << c.name; }

class KxregSignal : public Folder, public ::testing::WithParamInterface<StopSignalCase> {};

// Sent while the copy is being written or read back (its lock, its scratch file or the copy
// itself stands beside the store): kxreg exits with 128 + the signal, nothing of the copy is
// left, and the store holds every byte it held.
TEST_P(KxregSignal, LeavesNothingBesideTheStoreAndTheStoreAsItWas)
{
    const StopSignalCase &c = GetParam();
    const fs::path folder = dir / "settings";
    fs::create_directories(folder);
    const fs::path store = folder / "registry.kxreg";
    write_file(store, large_store());
    const fs::path err = dir / "kxreg.err";
    const pid_t pid = start_kxreg(store, err);
    ASSERT_GT(pid, 0);
    ChildTool child{pid};
    const std::string copy = store.string() + ".kxreg-copy";
    ASSERT_NO_FATAL_FAILURE(signal_when_ready(
        child,
        [&] {
            return fs::exists(copy + ".lock") || fs::exists(copy) ||
                   fs::exists(copy + ".tmp." + std::to_string(pid));
        },
        c.number(), "kxreg", err));
    EXPECT_EQ(names_in(folder), std::set<std::string>{"registry.kxreg"})
        << "neither the copy, its lock nor its scratch file is left";
    EXPECT_TRUE(read_file(store) == large_store()) << "the store is as it was";
}

INSTANTIATE_TEST_SUITE_P(Signals, KxregSignal, ::testing::ValuesIn(kStopSignals),
                         [](const auto &i) { return std::string(i.param.name); });

// A damaged store is copied aside: a signal that comes once the copy stands waits until the
// store is whole again, so it is never left missing nor half written; then kxreg ends with
// 128 + the signal.
TEST_F(Folder, KxregSignalledWhileADamagedStoreIsSetAsideEndsOnceTheStoreIsWhole)
{
    const fs::path folder = dir / "settings";
    fs::create_directories(folder);
    const fs::path store = folder / "registry.kxreg";
    const std::string &whole = large_store();
    const std::string damaged = whole.substr(0, whole.size() - std::string("END\n").size());
    write_file(store, damaged);
    const fs::path err = dir / "kxreg.err";
    const pid_t pid = start_kxreg(store, err);
    ASSERT_GT(pid, 0);
    ChildTool child{pid};
    ASSERT_TRUE(poll_until([&] { return child.ended() || fs::exists(store.string() + ".damaged"); }));
    if (!child.gone) {
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
    }
    ASSERT_TRUE(poll_until([&] { return child.ended(); }));
    ASSERT_TRUE(WIFEXITED(child.status)) << "ended by signal " << WTERMSIG(child.status);
    // 1 (the damage said) only when the new file was written before the signal came.
    EXPECT_TRUE(WEXITSTATUS(child.status) == 128 + SIGTERM || WEXITSTATUS(child.status) == 1)
        << WEXITSTATUS(child.status);
    EXPECT_EQ(read_file(folder / "registry.kxreg.damaged"), damaged) << "set aside whole";
    // A file cut short is read as far as it goes: the store stays as it stood until it is
    // written again, or is written whole; never missing nor half written.
    const std::string now = read_file(store);
    EXPECT_TRUE(now == whole || now == damaged) << "the store is whole or as it stood";
    std::set<std::string> left = names_in(folder);
    left.erase("registry.kxreg.lock");
    EXPECT_EQ(left, (std::set<std::string>{"registry.kxreg", "registry.kxreg.damaged"}))
        << "no scratch file and no copy";
}

}  // namespace
