// The compiler's files of its own (an output written outside a compile's staging, a cached copy
// of an input): whatever stands at the name, no other file changes. A link or a hard-linked
// name gives way to a file of the compiler's own; a folder, FIFO or device, also behind a link,
// is refused with its reason and stays.
#include "core/OwnOutputFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct OwnOutputPlace {
    const char *name;
    void (*make)(const fs::path &own, const fs::path &dir);
    const char *refusal;  // null when the name becomes a file of the compiler's own
};

const OwnOutputPlace kPlaces[] = {
    {"nothing_there", [](const fs::path &, const fs::path &) {}, nullptr},
    {"an_earlier_output",
     [](const fs::path &own, const fs::path &) { std::ofstream(own) << "earlier"; }, nullptr},
    {"link_to_a_file_elsewhere",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_symlink(dir / "elsewhere" / "user.txt", own);
     },
     nullptr},
    {"hard_link_of_a_file_elsewhere",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_hard_link(dir / "elsewhere" / "user.txt", own);
     },
     nullptr},
    {"name_swapped_to_a_file_beside_it",
     [](const fs::path &own, const fs::path &) { fs::create_symlink("beside.c", own); }, nullptr},
    {"dangling_link",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_symlink(dir / "elsewhere" / "missing.txt", own);
     },
     nullptr},
    {"link_to_a_folder",
     [](const fs::path &own, const fs::path &dir) { fs::create_symlink(dir / "elsewhere", own); },
     "it is a link to a folder"},
    {"folder", [](const fs::path &own, const fs::path &) { fs::create_directory(own); },
     "it is a folder"},
    {"fifo",
     [](const fs::path &own, const fs::path &) { ASSERT_EQ(::mkfifo(own.c_str(), 0600), 0); },
     "it is not an ordinary file"},
    {"link_to_a_device",
     [](const fs::path &own, const fs::path &) { fs::create_symlink("/dev/null", own); },
     "it is a link to something that is not an ordinary file"},
};

class OwnOutputFile : public ::testing::TestWithParam<OwnOutputPlace> {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("kx_own_output_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "elsewhere");
        std::ofstream(m_dir / "elsewhere" / "user.txt") << "the user's file";
        std::ofstream(m_dir / "beside.c") << "int source;\n";
        own = m_dir / "out.bin";
        GetParam().make(own, m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // Every entry but the own name's: a file by its bytes, a link by where it leads.
    std::map<std::string, std::string> Others() const
    {
        std::map<std::string, std::string> out;
        for (const auto &e : fs::recursive_directory_iterator(m_dir)) {
            if (e.path() == own)
                continue;
            out[e.path().string()] = e.is_symlink()        ? "-> " + fs::read_symlink(e.path()).string()
                                     : e.is_regular_file() ? "=" + read(e.path())
                                                           : "kind";
        }
        return out;
    }
    std::string Own() const
    {
        const fs::file_status st = fs::symlink_status(own);
        std::string kind = std::to_string(static_cast<int>(st.type()));
        if (fs::is_regular_file(st))
            kind += "=" + read(own) + "/" + std::to_string(fs::hard_link_count(own));
        else if (fs::is_symlink(st))
            kind += " -> " + fs::read_symlink(own).string();
        return kind;
    }
    fs::path m_dir, own;
};

TEST_P(OwnOutputFile, AWholeWriteChangesNoOtherFile)
{
    const OwnOutputPlace &c = GetParam();
    const auto others = Others();
    const std::string before = Own();
    std::string why;
    EXPECT_EQ(write_own_output(own.string(), "mine", why), c.refusal == nullptr) << why;
    EXPECT_EQ(Others(), others);
    if (!c.refusal) {
        EXPECT_EQ(Own(), std::to_string(static_cast<int>(fs::file_type::regular)) + "=mine/1");
        return;
    }
    EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    EXPECT_EQ(Own(), before);
}

TEST_P(OwnOutputFile, AClaimedNameIsWrittenAsAFileOfItsOwn)
{
    const OwnOutputPlace &c = GetParam();
    const auto others = Others();
    const std::string before = Own();
    std::string why;
    const bool claimed = claim_own_output_name(own.string(), why);
    EXPECT_EQ(claimed, c.refusal == nullptr) << why;
    if (claimed)
        std::ofstream(own, std::ios::binary | std::ios::trunc) << "mine";
    EXPECT_EQ(Others(), others);
    if (!c.refusal) {
        EXPECT_EQ(Own(), std::to_string(static_cast<int>(fs::file_type::regular)) + "=mine/1");
        return;
    }
    EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    EXPECT_EQ(Own(), before);
}

// The scratch file is made new under a name nothing holds: something planted at a drawn name
// (a link to the user's file, a dangling link, a hard link, a FIFO) is passed over, never
// opened, and the next name is drawn; when every name is taken nothing is written anywhere.
TEST(OwnOutputScratch, APlantedScratchNameIsPassedOverNotWrittenThrough)
{
    const fs::path dir = fs::temp_directory_path() /
                         ("kx_own_output_scratch_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "elsewhere");
    const fs::path user = dir / "elsewhere" / "user.txt";
    std::ofstream(user) << "the user's file";
    const fs::path own = dir / "out.bin";
    const std::string planted[] = {own.string() + ".a", own.string() + ".b",
                                   own.string() + ".c", own.string() + ".d"};
    fs::create_symlink(user, planted[0]);
    fs::create_symlink(dir / "elsewhere" / "made.txt", planted[1]);
    fs::create_hard_link(user, planted[2]);
    ASSERT_EQ(::mkfifo(planted[3].c_str(), 0600), 0);
    const auto entries = [&] {
        std::map<std::string, std::string> out;
        for (const auto &e : fs::recursive_directory_iterator(dir))
            out[e.path().string()] = e.is_symlink()        ? "-> " + fs::read_symlink(e.path()).string()
                                     : e.is_regular_file() ? "=" + read(e.path())
                                                           : "kind";
        return out;
    };
    const auto before = entries();

    // Only planted names: refused, and nothing anywhere changed.
    std::size_t drawn = 0;
    std::string why;
    EXPECT_FALSE(write_own_output(own.string(), "mine", why,
                                  [&](const std::string &) { return planted[drawn++ % 4]; }));
    EXPECT_FALSE(why.empty());
    EXPECT_GE(drawn, 4u) << "every planted name was tried";
    EXPECT_EQ(entries(), before);

    // The planted names first, then a free one: that one is taken and nothing else changes.
    drawn = 0;
    const std::string free_name = own.string() + ".free";
    why.clear();
    EXPECT_TRUE(write_own_output(own.string(), "mine", why, [&](const std::string &) {
        return drawn < 4 ? planted[drawn++] : free_name;
    })) << why;
    EXPECT_EQ(drawn, 4u);
    EXPECT_EQ(read(own), "mine");
    EXPECT_EQ(fs::hard_link_count(own), 1u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(free_name)));
    auto after = entries();
    after.erase(own.string());
    EXPECT_EQ(after, before);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(All, OwnOutputFile, ::testing::ValuesIn(kPlaces),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
