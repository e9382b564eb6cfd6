// The announcements of running board stand-ins: a pty is offered while its stand-in's
// announcement lives and its process runs, never after; what is no announcement of a running
// process on a serial line is not offered.
#include "RunningStandIns.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// An environment variable set (or unset) for the life of the object.
class EnvironmentValue {
public:
    EnvironmentValue(const char *name, const std::optional<std::string> &value) : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentValue()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<std::string> m_old;
};

// A pseudo-terminal of the test's own: its slave's path is what a stand-in announces.
class Pty {
public:
    Pty()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_path = ::ptsname(m_master);
    }
    ~Pty()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    const std::string &path() const { return m_path; }

private:
    int m_master = -1;
    std::string m_path;
};

class RunningStandIns : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(::testing::TempDir()) /
                ("kx-stand-ins-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_runtime.emplace("XDG_RUNTIME_DIR", m_dir.string());
        ASSERT_FALSE(m_pty.path().empty()) << "no pseudo-terminal on this machine";
    }
    void TearDown() override
    {
        m_runtime.reset();
        fs::remove_all(m_dir);
    }
    // An announcement file written by hand, as a stand-in that is gone or another program
    // left it.
    void Announce(const std::string &name, const std::string &text)
    {
        fs::create_directories(running_stand_ins_folder());
        std::ofstream(fs::path(running_stand_ins_folder()) / name, std::ios::binary) << text;
    }
    fs::path m_dir;
    std::optional<EnvironmentValue> m_runtime;
    Pty m_pty;
};

TEST_F(RunningStandIns, APtyIsOfferedWhileItsAnnouncementLivesAndNotAfter)
{
    EXPECT_TRUE(running_stand_in_ptys().empty());
    std::string file;
    {
        const StandInAnnouncement announced(m_pty.path());
        file = announced.file();
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(fs::path(file).parent_path(), fs::path(m_dir) / "korvex" / "stand-ins");
        EXPECT_EQ(running_stand_in_ptys(), std::vector<std::string>{m_pty.path()});
        // A second stand-in of the same process has a file of its own.
        Pty other;
        const StandInAnnouncement second(other.path());
        EXPECT_NE(second.file(), file);
        EXPECT_EQ(running_stand_in_ptys().size(), 2u);
    }
    EXPECT_FALSE(fs::exists(file)) << "the announcement goes with the stand-in";
    EXPECT_TRUE(running_stand_in_ptys().empty());
}

// A stand-in killed leaves its file: the process it names is gone, so its pty is not offered
// and the file is removed.
TEST_F(RunningStandIns, TheFileOfAProcessThatEndedIsNotOfferedAndIsRemoved)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string name = std::to_string(child) + "-0";
    Announce(name, m_pty.path() + "\n");
    EXPECT_TRUE(running_stand_in_ptys().empty());
    EXPECT_FALSE(fs::exists(fs::path(running_stand_ins_folder()) / name));
}

// Files that announce nothing a user could open: each is left out, the good one beside them
// is offered.
TEST_F(RunningStandIns, WhatIsNoRunningSerialLineIsNotOffered)
{
    const std::string me = std::to_string(::getpid());
    const std::string plain = (m_dir / "plain").string();
    std::ofstream(plain) << "no device";
    struct Row {
        const char *why;
        std::string name, text;
    } rows[] = {
        {"an ordinary file", me + "-10", plain + "\n"},
        {"a path that does not exist", me + "-11", (m_dir / "gone").string() + "\n"},
        {"no line end (cut while written)", me + "-12", m_pty.path()},
        {"an empty line", me + "-13", "\n"},
        {"a name that is no process", "stand-in", m_pty.path() + "\n"},
        {"no number after the process", me, m_pty.path() + "\n"},
        {"too long to be a path", me + "-14", std::string(5000, '/') + "\n"},
    };
    for (const Row &row : rows)
        Announce(row.name, row.text);
    EXPECT_TRUE(running_stand_in_ptys().empty());
    Announce(me + "-15", m_pty.path() + "\n");
    // A link in the folder is never read through.
    fs::create_symlink(fs::path(running_stand_ins_folder()) / (me + "-15"),
                       fs::path(running_stand_ins_folder()) / (me + "-16"));
    EXPECT_EQ(running_stand_in_ptys(), std::vector<std::string>{m_pty.path()});
}

// The folder: the runtime folder, else the cache folder, else the home's cache; a relative
// value is none.
TEST_F(RunningStandIns, TheFolderFollowsTheUsersFolders)
{
    struct Row {
        std::optional<std::string> runtime, cache, home;
        std::string folder;
    } rows[] = {
        {"/run/user/7", "/c", "/h", "/run/user/7/korvex/stand-ins"},
        {std::nullopt, "/c", "/h", "/c/korvex/stand-ins"},
        {"relative", "/c", "/h", "/c/korvex/stand-ins"},
        {"", std::nullopt, "/h", "/h/.cache/korvex/stand-ins"},
    };
    for (const Row &row : rows) {
        const EnvironmentValue runtime("XDG_RUNTIME_DIR", row.runtime);
        const EnvironmentValue cache("XDG_CACHE_HOME", row.cache);
        const EnvironmentValue home("HOME", row.home);
        EXPECT_EQ(running_stand_ins_folder(), row.folder) << row.runtime.value_or("(unset)");
    }
}

// A path that could not stand on one line is not announced.
TEST_F(RunningStandIns, APathWithALineBreakIsNotAnnounced)
{
    const StandInAnnouncement announced(m_pty.path() + "\n/dev/ttyS0");
    EXPECT_TRUE(announced.file().empty());
    EXPECT_TRUE(running_stand_in_ptys().empty());
}

} // namespace
