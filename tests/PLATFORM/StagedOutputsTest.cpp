// Staged outputs: nothing at an output's name changes before the commit, a discard (or the end
// of the set) leaves every file as it was and no scratch file, the commit puts each in its
// place; what is not an ordinary file at a name is refused at once, a FIFO without waiting.
#include "StagedOutputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class StagedOutputsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("kx_staged_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string &name) const { return (m_dir / name).string(); }
    static void write(const std::string &p, const std::string &text) { std::ofstream(p) << text; }
    static std::string read(const std::string &p)
    {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto &e : fs::directory_iterator(m_dir))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path m_dir;
};

TEST_F(StagedOutputsTest, NothingChangesBeforeTheCommitAndAllChangeAtIt)
{
    write(path("a.map"), "old map");
    const auto before = fs::last_write_time(path("a.map"));
    StagedOutputs staged;
    std::string why;
    const std::string map = staged.stage(path("a.map"), why);
    const std::string bin = staged.stage(path("a.bin"), why);
    ASSERT_FALSE(map.empty()) << why;
    ASSERT_FALSE(bin.empty()) << why;
    EXPECT_EQ(fs::path(map).parent_path(), m_dir) << "beside its place";
    write(map, "new map");
    write(bin, "new image");
    EXPECT_EQ(staged.path_to_read(path("a.map")), map);
    EXPECT_EQ(staged.path_to_read(path("other")), path("other"));
    EXPECT_EQ(read(path("a.map")), "old map");
    EXPECT_EQ(fs::last_write_time(path("a.map")), before);
    EXPECT_FALSE(fs::exists(path("a.bin")));

    ASSERT_TRUE(staged.commit(why)) << why;
    EXPECT_EQ(read(path("a.map")), "new map");
    EXPECT_EQ(read(path("a.bin")), "new image");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.bin", "a.map"})) << "no scratch file left";
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(path("a.bin")).permissions()), 0666 & ~mask)
        << "as readable as any file the user makes";
}

TEST_F(StagedOutputsTest, ADiscardOrTheEndOfTheSetLeavesEveryFileAsItWas)
{
    write(path("a.map"), "old map");
    {
        StagedOutputs staged;
        std::string why;
        write(staged.stage(path("a.map"), why), "new map");
        write(staged.stage(path("a.brk"), why), "new dump");
    }
    EXPECT_EQ(read(path("a.map")), "old map");
    EXPECT_EQ(names(), std::vector<std::string>{"a.map"});
}

// An intermediate read back and withdrawn: its scratch file goes, the file at its name stays as
// it was through the commit (and none is made where none stood), the others take their places.
TEST_F(StagedOutputsTest, AWithdrawnOutputNeverTakesItsPlace)
{
    StagedOutputs staged;
    std::string why;
    write(staged.stage(path("a.bin"), why), "new bin");
    write(path("a.bdl"), "the user's image");
    for (const char *name : {"a.bdl", "a.hdl"})
        write(staged.stage(path(name), why), std::string("new ") + name);
    EXPECT_EQ(read(staged.path_to_read(path("a.bdl"))), "new a.bdl");
    staged.withdraw(path("a.bdl"));
    staged.withdraw(path("a.hdl"));
    staged.withdraw(path("never-staged.bdl"));
    EXPECT_EQ(staged.path_to_read(path("a.bdl")), path("a.bdl"));
    ASSERT_TRUE(staged.commit(why)) << why;
    EXPECT_EQ(read(path("a.bdl")), "the user's image");
    EXPECT_EQ(read(path("a.bin")), "new bin");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.bdl", "a.bin"}));
}

TEST_F(StagedOutputsTest, TheSameNameStagedAgainStartsAfresh)
{
    StagedOutputs staged;
    std::string why;
    const std::string first = staged.stage(path("a.hex"), why);
    write(first, "a long first text");
    const std::string again = staged.stage(path("a.hex"), why);
    EXPECT_EQ(again, first);
    EXPECT_EQ(read(again), "");
    write(again, "second");
    ASSERT_TRUE(staged.commit(why));
    EXPECT_EQ(read(path("a.hex")), "second");
}

// A FIFO, a folder or a device at the name (also behind a link) is refused and left alone; the
// FIFO is never opened, so nothing waits for a reader.
TEST_F(StagedOutputsTest, WhatIsNotAFileIsRefusedAndLeftAlone)
{
    ASSERT_EQ(::mkfifo(path("fifo.map").c_str(), 0600), 0);
    fs::create_directory(path("dir.bin"));
    fs::create_symlink("/dev/null", path("null.hex"));
    StagedOutputs staged;
    for (const std::string name : {"fifo.map", "dir.bin", "null.hex"}) {
        std::string why;
        EXPECT_EQ(staged.stage(path(name), why), "") << name;
        EXPECT_NE(why.find("exists and is not a regular file"), std::string::npos) << why;
        EXPECT_NE(why.find(name), std::string::npos) << why;
    }
    EXPECT_TRUE(staged.empty());
    EXPECT_TRUE(fs::is_fifo(path("fifo.map")));
    EXPECT_TRUE(fs::is_symlink(path("null.hex")));
    EXPECT_EQ(names(), (std::vector<std::string>{"dir.bin", "fifo.map", "null.hex"}));
}

// An output is a file of its own: a link at its name is replaced by the new file, which is made
// beside the name, and the link's target keeps its bytes.
TEST_F(StagedOutputsTest, ALinkIsReplacedAndItsTargetKeepsItsBytes)
{
    fs::create_directory(path("elsewhere"));
    write(path("elsewhere/real.map"), "old");
    fs::create_symlink("elsewhere/real.map", path("a.map"));
    StagedOutputs staged;
    std::string why;
    const std::string scratch = staged.stage(path("a.map"), why);
    EXPECT_EQ(fs::path(scratch).parent_path(), m_dir);
    write(scratch, "new");
    ASSERT_TRUE(staged.commit(why)) << why;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("a.map"))));
    EXPECT_EQ(read(path("a.map")), "new");
    EXPECT_EQ(read(path("elsewhere/real.map")), "old");
}

// A commit that fails after a link's name was taken puts the link itself back.
TEST_F(StagedOutputsTest, AFailedCommitPutsALinkBack)
{
    fs::create_directory(path("elsewhere"));
    write(path("elsewhere/real.map"), "old");
    fs::create_symlink("elsewhere/real.map", path("a.map"));
    StagedOutputs staged;
    std::string why;
    write(staged.stage(path("a.map"), why), "new map");
    write(staged.stage(path("b.lst"), why), "new list");
    fs::create_directory(path("b.lst"));
    write(path("b.lst/inside"), "kept");
    EXPECT_FALSE(staged.commit(why));
    EXPECT_TRUE(fs::is_symlink(path("a.map")));
    EXPECT_EQ(fs::read_symlink(path("a.map")), "elsewhere/real.map");
    EXPECT_EQ(read(path("elsewhere/real.map")), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.map", "b.lst", "elsewhere"}));
}

// A commit that fails part-way changes nothing: outputs moved before the failing one give way
// to the files that stood there (and a name that held none holds none again), the failing
// one's old file stays, and no scratch or kept file is left; the reason names the output.
TEST_F(StagedOutputsTest, ACommitFailingPartWayLeavesEveryFileAsItWas)
{
    write(path("a.map"), "old map");
    write(path("c.lst"), "old list");
    StagedOutputs staged;
    std::string why;
    for (const char *name : {"a.map", "b.bin", "c.lst", "d.hex"})
        write(staged.stage(path(name), why), std::string("new ") + name);
    // What stands at the third name by the commit takes no file.
    fs::remove(path("c.lst"));
    fs::create_directory(path("c.lst"));
    write(path("c.lst/inside"), "kept");
    EXPECT_FALSE(staged.commit(why));
    EXPECT_EQ(why.rfind("cannot write '" + path("c.lst") + "': ", 0), 0u) << why;
    EXPECT_EQ(read(path("a.map")), "old map");
    EXPECT_FALSE(fs::exists(path("b.bin")));
    EXPECT_EQ(read(path("c.lst/inside")), "kept");
    EXPECT_FALSE(fs::exists(path("d.hex")));
    EXPECT_EQ(names(), (std::vector<std::string>{"a.map", "c.lst"}))
        << "no scratch or kept file left";
}

// A folder that takes no file: the reason names the output, nothing is made.
TEST_F(StagedOutputsTest, AFolderThatTakesNoFileIsAReasonNamingTheOutput)
{
    StagedOutputs staged;
    std::string why;
    EXPECT_EQ(staged.stage(path("gone/a.bin"), why), "");
    EXPECT_EQ(why.rfind("cannot write '" + path("gone/a.bin") + "': ", 0), 0u) << why;
    EXPECT_TRUE(staged.empty());
}

}  // namespace
