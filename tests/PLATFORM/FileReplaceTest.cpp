// Whole-file replacement: what a save keeps of the old file, and what a failed save leaves.
#include "FileReplace.h"
#include "RegularFile.h"
#include "StagedOutputs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

class FileReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("kx_replace_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Write(const std::string &name, const std::string &bytes)
    {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return (m_dir / name).string();
    }
    static std::string Read(const fs::path &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int Entries() const
    {
        int n = 0;
        for ([[maybe_unused]] const auto &e : fs::directory_iterator(m_dir))
            ++n;
        return n;
    }
    fs::path m_dir;
};

TEST_F(FileReplace, NewFileIsCreatedWithEveryByte)
{
    const std::string bytes("a\0b\r\n\xFF", 6);
    std::string reason;
    ASSERT_TRUE(replace_file_contents((m_dir / "n.c").string(), bytes, reason)) << reason;
    EXPECT_EQ(Read(m_dir / "n.c"), bytes);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(FileReplace, PermissionsAreKept)
{
    const std::string path = Write("p.c", "old");
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write |
                           fs::perms::group_read | fs::perms::others_exec;
    fs::permissions(path, mode);
    std::string reason;
    ASSERT_TRUE(replace_file_contents(path, "new", reason)) << reason;
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), mode);
}

TEST_F(FileReplace, SymbolicLinkStaysALink)
{
    const std::string target = Write("t.c", "old");
    fs::create_symlink("t.c", m_dir / "l.c");
    std::string reason;
    ASSERT_TRUE(replace_file_contents((m_dir / "l.c").string(), "new", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(m_dir / "l.c"));
    EXPECT_EQ(Read(target), "new");
}

TEST_F(FileReplace, HardLinksStayOneFile)
{
    const std::string first = Write("h1.c", "old");
    fs::create_hard_link(first, m_dir / "h2.c");
    std::string reason;
    ASSERT_TRUE(replace_file_contents(first, "new", reason)) << reason;
    EXPECT_EQ(Read(m_dir / "h2.c"), "new");
    EXPECT_EQ(fs::hard_link_count(first), 2u);
}

TEST_F(FileReplace, FolderIsRefusedWithAReason)
{
    fs::create_directories(m_dir / "d.c");
    std::string reason;
    EXPECT_FALSE(replace_file_contents((m_dir / "d.c").string(), "x", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_TRUE(fs::is_directory(m_dir / "d.c"));
}

// A FIFO, or a link to a device, at the path is neither written into (which could wait for a
// reader, or never end) nor replaced by a file.
TEST_F(FileReplace, FifoOrDeviceIsRefusedAndStays)
{
    ASSERT_EQ(::mkfifo((m_dir / "p.c").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", m_dir / "null.c");
    for (const char *name : {"p.c", "null.c"}) {
        const fs::file_type before = fs::symlink_status(m_dir / name).type();
        std::string reason;
        EXPECT_FALSE(replace_file_contents((m_dir / name).string(), "x", reason)) << name;
        EXPECT_EQ(reason, "it is not an ordinary file (a FIFO, socket or device)") << name;
        EXPECT_EQ(fs::symlink_status(m_dir / name).type(), before) << name;
    }
    EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
    EXPECT_EQ(Entries(), 2);
}

// A write that fails part-way (the file-size limit stands in for a full disk) leaves the old
// file whole and nothing beside it, whether it was replaced or rewritten in place.
TEST_F(FileReplace, FailedWriteLeavesTheOldFileWhole)
{
    const std::string single = Write("s.c", "old single");
    const std::string linked = Write("k.c", "old linked");
    fs::create_hard_link(linked, m_dir / "k2.c");
    const std::string big(4096, 'x');
    struct rlimit old_limit {};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string reason_single, reason_linked;
    const bool single_ok = replace_file_contents(single, big, reason_single);
    const bool linked_ok = replace_file_contents(linked, big, reason_linked);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(single_ok);
    EXPECT_FALSE(linked_ok);
    EXPECT_FALSE(reason_single.empty());
    EXPECT_FALSE(reason_linked.empty());
    EXPECT_EQ(Read(single), "old single");
    EXPECT_EQ(Read(linked), "old linked");
    EXPECT_EQ(Entries(), 3);
}

// The check before an expensive write says what the write then does, and changes nothing.
struct CheckCase {
    const char *name;
    const char *path; // under the test folder
    bool writable;
};
const std::string kLongName(300, 'n');
const CheckCase kChecks[] = {
    {"new_file", "new.bin", true},
    {"existing_file", "old.bin", true},
    {"link_to_a_file", "to_old.bin", true},
    {"hard_linked_file", "twin.bin", true},
    {"link_into_a_missing_folder", "dangling.bin", false},
    {"missing_folder", "no/such/f.bin", false},
    {"a_folder", "sub", false},
    {"name_too_long", kLongName.c_str(), false},
};
class ReplaceCheck : public FileReplace, public ::testing::WithParamInterface<CheckCase> {
protected:
    // Every entry under the folder with its bytes.
    std::string Listing() const
    {
        std::string listing;
        for (const auto &e : fs::recursive_directory_iterator(m_dir))
            listing += e.path().string() + (e.is_regular_file() ? "=" + Read(e.path()) : "") + "\n";
        return listing;
    }
};
TEST_P(ReplaceCheck, PredictsTheWriteAndChangesNothing)
{
    Write("old.bin", "old");
    fs::create_symlink(m_dir / "old.bin", m_dir / "to_old.bin");
    Write("twin.bin", "twin");
    fs::create_hard_link(m_dir / "twin.bin", m_dir / "twin2.bin");
    fs::create_symlink(m_dir / "no" / "such" / "f.bin", m_dir / "dangling.bin");
    fs::create_directories(m_dir / "sub");
    const std::string path = (m_dir / GetParam().path).string();
    const std::string before = Listing();
    std::string reason;
    EXPECT_EQ(can_replace_file(path, reason), GetParam().writable) << reason;
    EXPECT_EQ(GetParam().writable, reason.empty()) << reason;
    EXPECT_EQ(Listing(), before);
    std::string write_reason;
    EXPECT_EQ(replace_file_contents(path, "new", write_reason), GetParam().writable)
        << write_reason;
}
INSTANTIATE_TEST_SUITE_P(All, ReplaceCheck, ::testing::ValuesIn(kChecks),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the program's own files ----------------------------------------------------------------------

// What stands at the name of a file the program writes on its own (a backup, bookmarks, a
// history, a log): the three ways a name leads into another file (a symbolic link, a hard
// link, a link into the folder beside it) and the things that are no file. Every way of
// writing such a file (whole through write_own_file, or opened as a log, emptied or appended)
// leaves every other file byte for byte as it was; where the own file cannot be written, what
// stood there stays too.
struct OwnPlaceCase {
    const char *name;
    void (*make)(const fs::path &own, const fs::path &dir);
    bool replaced;       // a whole write and an emptying open make a file of their own there
    bool appendable;     // an open to append writes there
    const char *reason;  // when the whole write is refused
};
const OwnPlaceCase kOwnPlaces[] = {
    {"nothing_there", [](const fs::path &, const fs::path &) {}, true, true, nullptr},
    {"an_earlier_own_file",
     [](const fs::path &own, const fs::path &) { std::ofstream(own) << "earlier"; }, true, true,
     nullptr},
    {"link_to_a_file_elsewhere",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_symlink(dir / "elsewhere" / "user.txt", own);
     },
     true, false, nullptr},
    {"hard_link_of_a_file_elsewhere",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_hard_link(dir / "elsewhere" / "user.txt", own);
     },
     true, false, nullptr},
    {"link_to_a_file_beside_it",
     [](const fs::path &own, const fs::path &dir) { fs::create_symlink(dir / "beside.c", own); },
     true, false, nullptr},
    {"dangling_link",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_symlink(dir / "elsewhere" / "missing.txt", own);
     },
     true, false, nullptr},
    {"link_to_a_folder",
     [](const fs::path &own, const fs::path &dir) { fs::create_symlink(dir / "elsewhere", own); },
     false, false, "it is a link to a folder"},
    {"folder", [](const fs::path &own, const fs::path &) { fs::create_directory(own); }, false,
     false, "it is a folder"},
    {"fifo",
     [](const fs::path &own, const fs::path &) { ASSERT_EQ(::mkfifo(own.c_str(), 0600), 0); },
     false, false, "it is not an ordinary file"},
    {"link_to_a_device",
     [](const fs::path &own, const fs::path &) { fs::create_symlink("/dev/null", own); }, false,
     false, "it is a link to something that is not an ordinary file"},
    {"read_only_file",
     [](const fs::path &own, const fs::path &) {
         std::ofstream(own) << "kept";
         fs::permissions(own, fs::perms::owner_read | fs::perms::group_read);
     },
     false, false, "it is read-only"},
};

class OwnFile : public FileReplace, public ::testing::WithParamInterface<OwnPlaceCase> {
protected:
    void SetUp() override
    {
        FileReplace::SetUp();
        fs::create_directories(m_dir / "elsewhere");
        Write("elsewhere/user.txt", "the user's file");
        Write("beside.c", "int source;\n");
        own = m_dir / "own.txt";
        GetParam().make(own, m_dir);
    }
    // Every entry but the own file's name: a file by its bytes, a link by where it leads.
    std::string Others() const
    {
        std::string listing;
        for (const auto &e : fs::recursive_directory_iterator(m_dir)) {
            if (e.path() == own)
                continue;
            listing += e.path().string();
            if (e.is_symlink())
                listing += " -> " + fs::read_symlink(e.path()).string();
            else if (e.is_regular_file())
                listing += "=" + Read(e.path());
            listing += "\n";
        }
        return listing;
    }
    // The own name's entry: its kind, and its bytes when it is a file of its own.
    std::string Own() const
    {
        const fs::file_status st = fs::symlink_status(own);
        std::string kind = std::to_string(static_cast<int>(st.type()));
        if (fs::is_regular_file(st))
            kind += "=" + Read(own) + "/" + std::to_string(fs::hard_link_count(own));
        else if (fs::is_symlink(st))
            kind += " -> " + fs::read_symlink(own).string();
        return kind;
    }
    fs::path own;
};

TEST_P(OwnFile, AWholeWriteChangesNoOtherFile)
{
    const OwnPlaceCase &c = GetParam();
    const std::string others = Others(), before = Own();
    std::string reason;
    EXPECT_EQ(write_own_file(own.string(), "mine", reason), c.replaced) << reason;
    EXPECT_EQ(Others(), others);
    if (c.replaced) {
        EXPECT_EQ(Own(), std::to_string(static_cast<int>(fs::file_type::regular)) + "=mine/1");
        return;
    }
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_EQ(Own(), before);
}

TEST_P(OwnFile, ALogOpenedAnewOrAppendedToChangesNoOtherFile)
{
    const OwnPlaceCase &c = GetParam();
    const std::string others = Others(), before = Own();
    for (const bool append : {true, false}) {
        std::string why;
        const int fd = open_own_file_for_writing(own.string(), append, why);
        const bool expected = append ? c.appendable : c.replaced;
        EXPECT_EQ(fd >= 0, expected) << (append ? "append: " : "anew: ") << why;
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, "log\n", 4), 4);
            ::close(fd);
            EXPECT_EQ(fs::hard_link_count(own), 1u);
        } else {
            EXPECT_FALSE(why.empty());
            if (append || !c.replaced) {
                EXPECT_EQ(Own(), before) << (append ? "append" : "anew");
            }
        }
        EXPECT_EQ(Others(), others) << (append ? "append" : "anew");
    }
}

// A job's output (a compile's image, map, listing; a saved trace) is staged beside its name and
// takes it at the commit: the same as a whole write. The refusals are said as outputs' are.
TEST_P(OwnFile, AStagedOutputChangesNoOtherFile)
{
    const OwnPlaceCase &c = GetParam();
    const std::string others = Others(), before = Own();
    std::string why;
    bool written = false;
    {
        StagedOutputs staged;
        const std::string scratch = staged.stage(own.string(), why);
        if (!scratch.empty()) {
            std::ofstream(scratch, std::ios::binary) << "mine";
            written = staged.commit(why);
        }
    }
    EXPECT_EQ(written, c.replaced) << why;
    EXPECT_EQ(Others(), others);
    if (c.replaced) {
        EXPECT_EQ(Own(), std::to_string(static_cast<int>(fs::file_type::regular)) + "=mine/1");
        return;
    }
    EXPECT_NE(why.find(own.string()), std::string::npos) << why;
    EXPECT_EQ(Own(), before);
}

INSTANTIATE_TEST_SUITE_P(All, OwnFile, ::testing::ValuesIn(kOwnPlaces),
                         [](const auto &i) { return std::string(i.param.name); });

// Every scratch file is made new under a name nothing holds: something planted at a drawn name
// (a link to the user's file, a dangling link, a hard link, a FIFO) is passed over, never
// opened, and the next name is drawn; when every name is taken nothing is written anywhere.
// Both writers, for a new name and for a file that stands there already.
TEST_F(FileReplace, APlantedScratchNameIsPassedOverNotWrittenThrough)
{
    using Writer = bool (*)(const std::string &, std::string_view, std::string &,
                            const ScratchNameSource &);
    const struct {
        const char *name;
        Writer write;
        bool existing;
    } writers[] = {
        {"own_file_new", &write_own_file, false},
        {"own_file_over_an_old_one", &write_own_file, true},
        {"replace_new", &replace_file_contents, false},
        {"replace_over_an_old_one", &replace_file_contents, true},
    };
    for (const auto &w : writers) {
        SCOPED_TRACE(w.name);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "elsewhere");
        const fs::path user = m_dir / "elsewhere" / "user.txt";
        std::ofstream(user) << "the user's file";
        const fs::path own = m_dir / "own.txt";
        if (w.existing)
            std::ofstream(own) << "old";
        const std::string planted[] = {own.string() + ".a", own.string() + ".b",
                                       own.string() + ".c", own.string() + ".d"};
        fs::create_symlink(user, planted[0]);
        fs::create_symlink(m_dir / "elsewhere" / "made.txt", planted[1]);
        fs::create_hard_link(user, planted[2]);
        ASSERT_EQ(::mkfifo(planted[3].c_str(), 0600), 0);
        const auto entries = [&] {
            std::map<std::string, std::string> out;
            for (const auto &e : fs::recursive_directory_iterator(m_dir))
                out[e.path().string()] =
                    e.is_symlink()        ? "-> " + fs::read_symlink(e.path()).string()
                    : e.is_regular_file() ? "=" + Read(e.path()) + "/" +
                                                std::to_string(fs::hard_link_count(e.path()))
                                          : "kind";
            return out;
        };
        const auto before = entries();

        std::size_t drawn = 0;
        std::string reason;
        const bool wrote = w.write(own.string(), "mine", reason,
                                   [&](const std::string &) { return planted[drawn++ % 4]; });
        EXPECT_GE(drawn, 4u) << "every planted name was tried";
        auto others = entries();
        others.erase(own.string());
        auto expected = before;
        expected.erase(own.string());
        EXPECT_EQ(others, expected) << "written: " << wrote << " " << reason;
        // Only an old file that may be written in place takes the bytes when no scratch name
        // is free; everything else is refused and stays.
        if (wrote) {
            EXPECT_TRUE(w.existing && w.write == static_cast<Writer>(&replace_file_contents));
            EXPECT_EQ(Read(own), "mine");
        } else {
            EXPECT_EQ(entries(), before);
            EXPECT_FALSE(reason.empty());
        }
        if (w.existing)
            std::ofstream(own, std::ios::trunc) << "old";

        drawn = 0;
        const std::string free_name = own.string() + ".free";
        reason.clear();
        EXPECT_TRUE(w.write(own.string(), "mine", reason, [&](const std::string &) {
            return drawn < 4 ? planted[drawn++] : free_name;
        })) << reason;
        EXPECT_EQ(drawn, 4u);
        EXPECT_EQ(Read(own), "mine");
        EXPECT_EQ(fs::hard_link_count(own), 1u);
        EXPECT_FALSE(fs::exists(fs::symlink_status(free_name)));
        auto after = entries();
        after.erase(own.string());
        EXPECT_EQ(after, expected);
    }
}

// Two names hold one file when device and inode agree, however the names lead there; a file
// put in the other's place is another file even at the very same path.
TEST_F(FileReplace, IdentityIsTheFileNotTheName)
{
    const std::string a = Write("a.c", "a");
    fs::create_symlink("a.c", m_dir / "to_a.c");
    fs::create_hard_link(a, m_dir / "twin.c");
    fs::create_directory_symlink(m_dir, m_dir / "here");
    const auto id = file_identity(a);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->links, 2u);
    for (const fs::path &other : {m_dir / "to_a.c", m_dir / "twin.c", m_dir / "here" / "a.c"})
        EXPECT_TRUE(file_identity(other.string())->same_file(*id)) << other;
    EXPECT_FALSE(file_identity((m_dir / "to_a.c").string(), false)->same_file(*id))
        << "the link's own entry is not the file";
    EXPECT_FALSE(file_identity((m_dir / "none.c").string()).has_value());
    const std::string b = Write("b.c", "a");
    fs::rename(b, a);
    EXPECT_FALSE(file_identity(a)->same_file(*id)) << "another file at the same path";
}

} // namespace
