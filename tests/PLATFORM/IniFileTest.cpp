// The profile-file class: sections and keys without regard to case, comments, blanks, line
// ends, missing files and keys, integer values; writes that change one line and keep every other
// byte, files replaced at once, read-only files, and names and values a file cannot hold.
#include <gtest/gtest.h>

#include "IniFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds an IniFile from text held in memory through load_text, so the parsing tests need no file
// on disk.
IniFile from(const char *text)
{
    IniFile ini;
    ini.load_text(text);
    return ini;
}

}  // namespace

TEST(IniFile, FindsKeysOfTheirSectionWithoutRegardToCase)
{
    // The first line holds an equals sign but stands above every section, so no lookup reaches it.
    // The lines mix CR LF and LF ends. The blanks around "Sector Size" and around "4096" are
    // trimmed before any comparison.
    const IniFile ini = from("text above the first section = ignored\r\n"
                             "[01a4]\r\n"
                             "; a comment = no key\r\n"
                             "  Sector Size   =  4096  \r\n"
                             "num sectors=64\r\n"
                             "[0100]\n"
                             "sector size = 128\n");
    EXPECT_EQ(ini.read_string("01A4", "sector size"), "4096");
    EXPECT_EQ(ini.read_string("01a4", "NUM SECTORS"), "64");
    EXPECT_EQ(ini.read_string("0100", "sector size"), "128");
    EXPECT_EQ(ini.read_string("01a4", "flash size"), std::nullopt);
    // A line that begins with a semicolon is a comment even when it holds an equals sign, so its
    // text never becomes a key.
    EXPECT_EQ(ini.read_string("01a4", "; a comment"), std::nullopt);
    EXPECT_EQ(ini.read_string("missing", "sector size"), std::nullopt);
    EXPECT_TRUE(ini.section_has_keys("01a4"));
    EXPECT_FALSE(ini.section_has_keys("missing"));
    // Seven lines for seven line ends: the final LF does not add an empty eighth line.
    EXPECT_EQ(ini.lines().size(), 7u) << "the lines are kept as read";
}

TEST(IniFile, SectionWithoutKeysHoldsNothing)
{
    // The "empty" section holds only a comment and a blank line, and neither counts as a key.
    const IniFile ini = from("[empty]\n; only a comment\n\n[next]\na=1\n");
    EXPECT_FALSE(ini.section_has_keys("empty"));
    EXPECT_TRUE(ini.section_has_keys("next"));
}

TEST(IniFile, FirstLineOfAKeyWins)
{
    // When a key appears twice in one section, a read returns the value of the earlier line.
    EXPECT_EQ(from("[s]\nk = 1\nk = 2\n").read_string("s", "k"), "1");
}

TEST(IniFile, MissingFileLoadsNothing)
{
    IniFile ini;
    // A path in a folder that does not exist fails the load and leaves the object without lines.
    EXPECT_FALSE(ini.load("/nonexistent/folder/Flash.ini"));
    EXPECT_TRUE(ini.lines().empty());
}

TEST(IniFile, LoadsAFile)
{
    // The process id in the name keeps test binaries that run at the same moment from sharing one
    // file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("kx-ini-" + std::to_string(::getpid()) + ".ini");
    std::ofstream(path) << "[a]\nb = c\n";
    IniFile ini;
    ASSERT_TRUE(ini.load(path.string()));
    EXPECT_EQ(ini.read_string("A", "B"), "c");
    std::filesystem::remove(path);
}

// One input to parse_ini_integer, with the expected result or nullopt where the text must be
// refused.
struct IntegerCase {
    const char *name;
    const char *text;
    std::optional<int64_t> value;
};

// Blanks around the number, a 0x or 0X prefix and a leading sign are accepted. Trailing text, an
// empty string and a bare prefix are refused, and so is 99999999999, although an int64_t could
// hold it, so the accepted range is narrower than the return type.
const IntegerCase kIntegers[] = {
    {"decimal", "4096", 4096},
    {"blanks", "  12 ", 12},
    {"hexadecimal", "0x1A4", 0x1A4},
    {"upper_hex", "0XFF", 255},
    {"negative", "-5", -5},
    {"plus", "+7", 7},
    {"word", "abc", std::nullopt},
    {"trailing_text", "12kb", std::nullopt},
    {"empty", "", std::nullopt},
    {"bare_prefix", "0x", std::nullopt},
    {"too_large", "99999999999", std::nullopt},
};

class IniInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniInteger, Parses)
{
    EXPECT_EQ(parse_ini_integer(GetParam().text), GetParam().value);
}

// The lambda names each instance after its case, so a failure reads, for example,
// All/IniInteger.Parses/hexadecimal.
INSTANTIATE_TEST_SUITE_P(All, IniInteger, ::testing::ValuesIn(kIntegers),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- writing ------------------------------------------------------------------------------------

namespace {

namespace fs = std::filesystem;

// A fresh folder for the test's files, removed afterwards.
class IniWrite : public ::testing::Test {
protected:
    // The folder of the running test, set by SetUp before any file helper is called.
    fs::path dir;
    // The folder name joins the process id with the test name, so each test of each process gets
    // its own folder. remove_all first clears whatever an earlier process with the same id left
    // behind.
    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("kx-ini-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Tests take permissions away, so the owner's rights are added back before the removal. The
    // error_code overloads report failures in ec instead of throwing during teardown.
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    // Writes in binary mode so no line end is translated. The temporary stream is flushed and
    // closed at the end of the statement, before the path is returned.
    std::string file(const std::string &name, const std::string &bytes)
    {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Reads the whole file as raw bytes; the empty braces give the end-of-stream iterator.
    static std::string bytes(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto &entry : fs::directory_iterator(dir))
            out.push_back(entry.path().filename().string());
        // Sorting keeps the comparison free of the order in which the folder happens to list its
        // entries.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A text of LF lines in CR LF.
std::string crlf(std::string text)
{
    // Puts a CR before every LF, so "[s]\nk=v\n" becomes "[s]\r\nk=v\r\n". CRs already in the text
    // are left alone.
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

struct EditCase {
    const char *name;
    const char *before;  // LF line ends, kept; new lines take them too
    const char *section, *key, *value;
    const char *after;
};

// A value written in place keeps the key's spelling and the blanks before the value, but a
// trailing "; x" after the old value is dropped. A new key goes right after the section's last key
// line, ahead of comments and blanks, or right after the header when the section has no key. A new
// section is appended after one blank line unless the text already ends with an empty line. Only
// the first of two same-named sections or keys is changed.
const EditCase kEdits[] = {
    {"value_in_place_keeps_spelling_and_blanks", "top\n[Sec]\n  Key =  old ; x\nz=1\n",
     "sec", "KEY", "new", "top\n[Sec]\n  Key =  new\nz=1\n"},
    {"empty_value_in_place", "[s]\nk=\nm=2\n", "s", "k", "7", "[s]\nk=7\nm=2\n"},
    {"new_key_after_the_last_key", "[s]\na=1\n; note\n\n[t]\nb=2\n", "s", "c", "3",
     "[s]\na=1\nc=3\n; note\n\n[t]\nb=2\n"},
    {"new_key_in_a_section_without_keys", "[s]\n\n[t]\n", "s", "k", "v", "[s]\nk=v\n\n[t]\n"},
    {"new_section_at_the_end_after_a_blank", "[s]\na=1\n", "New", "k", "v",
     "[s]\na=1\n\n[New]\nk=v\n"},
    {"new_section_after_an_empty_line", "head\n\n", "COMM", "port", "1",
     "head\n\n[COMM]\nport=1\n"},
    {"new_section_in_an_empty_file", "", "s", "k", "v", "[s]\nk=v\n"},
    {"first_of_two_sections", "[s]\na=1\n[S]\na=2\nb=3\n", "s", "b", "4",
     "[s]\na=1\nb=4\n[S]\na=2\nb=3\n"},
    {"first_of_two_keys", "[s]\nk=1\nk=2\n", "s", "k", "9", "[s]\nk=9\nk=2\n"},
    {"line_without_equals_is_no_key", "[s]\njust text\n", "s", "just text", "1",
     "[s]\njust text=1\njust text\n"},
};

class IniEdit : public IniWrite, public ::testing::WithParamInterface<EditCase> {};

}  // namespace

TEST_P(IniEdit, ChangesOneLineAndKeepsTheRest)
{
    const EditCase &c = GetParam();
    IniFile ini;
    ini.load_text(c.before);
    // error() is streamed only when the assertion fails, to show why the write was refused.
    ASSERT_TRUE(ini.write_string(c.section, c.key, c.value)) << ini.error();
    // A text without any line end gives its new lines CR LF.
    EXPECT_EQ(ini.text(), *c.before ? std::string(c.after) : crlf(c.after));
    // Reading the key back right away shows that the write also updated what lookups search, not
    // just the text.
    EXPECT_EQ(ini.read_string(c.section, c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(All, IniEdit, ::testing::ValuesIn(kEdits),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(IniWrite, AFileKeepsEveryOtherByteAndEveryLineEnd)
{
    // The std::string constructor with an explicit length of 5 keeps the NUL byte in the middle,
    // where a constructor from a plain literal would stop at it.
    const std::string nul_line("x=a\0b", 5);
    const std::string path = file("p.ini", "header text\n----\n\n[COMM]\r\nport=1\n" + nul_line +
                                               "\n; mine\nunknown = kept \n[Other]\nq=1");
    // The constructor taking a path loads that file.
    IniFile ini(path);
    ASSERT_TRUE(ini.write_string("comm", "PORT", "3")) << ini.error();
    // Only "port=1" becomes "port=3". The NUL byte, the CR LF after the header, the trailing blank
    // after "kept" and the last line without an end all survive byte for byte.
    EXPECT_EQ(bytes(path), "header text\n----\n\n[COMM]\r\nport=3\n" + nul_line +
                               "\n; mine\nunknown = kept \n[Other]\nq=1");
    EXPECT_EQ(ini.read_string("COMM", "x"), "a") << "a value ends at a NUL byte";
    // The folder holds nothing but p.ini afterwards, so whatever scratch file the write used is
    // gone.
    EXPECT_EQ(names(), std::vector<std::string>{"p.ini"}) << "no scratch file is left";
}

TEST_F(IniWrite, AMissingFileIsCreatedByTheFirstWrite)
{
    const std::string path = (dir / "new.ini").string();
    IniFile ini;
    // The load fails, yet the object keeps the path, and the first write creates the file there.
    // With no text to take a line end from, the file gets CR LF ends.
    EXPECT_FALSE(ini.load(path));
    ASSERT_TRUE(ini.write_integer("s", "n", -12)) << ini.error();
    EXPECT_EQ(bytes(path), "[s]\r\nn=-12\r\n");
}

TEST_F(IniWrite, EachWriteStartsFromTheFileAsItIsNow)
{
    const std::string path = file("p.ini", "[s]\na=1\n");
    IniFile first(path);
    // Both objects read the file before either writes to it.
    IniFile second(path);
    ASSERT_TRUE(second.write_string("s", "b", "2"));
    // The first object's own copy still lacks b=2, yet the file keeps it, so each write starts
    // again from the file as it stands on disk.
    ASSERT_TRUE(first.write_string("s", "a", "5"));
    EXPECT_EQ(bytes(path), "[s]\na=5\nb=2\n") << "the other object's key is kept";
}

// Held writes change the lines and the file stays as it was until the commit writes them all
// at once; a read-only file refuses them, and a commit that cannot write leaves the file whole.
TEST_F(IniWrite, HeldWritesReachTheFileTogetherAtTheCommit)
{
    const std::string path = file("p.ini", "[s]\na=1\n");
    IniFile ini(path);
    // From here on, writes change only the lines in memory until commit() is called.
    ini.hold_writes();
    ASSERT_TRUE(ini.write_string("s", "a", "2"));
    ASSERT_TRUE(ini.write_string("t", "b", "3"));
    EXPECT_EQ(bytes(path), "[s]\na=1\n") << "nothing written before the commit";
    EXPECT_EQ(ini.read_string("t", "b"), "3");
    ASSERT_TRUE(ini.commit()) << ini.error();
    // The held new section [t] is appended after a blank line, just as an immediate write would
    // append it.
    EXPECT_EQ(bytes(path), "[s]\na=2\n\n[t]\nb=3\n");
    ASSERT_TRUE(ini.write_string("s", "a", "4")) << "after the commit writes are immediate";
    EXPECT_EQ(bytes(path), "[s]\na=4\n\n[t]\nb=3\n");

    // Owner read only: the next object must refuse writes.
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    IniFile read_only(path);
    read_only.hold_writes();
    // The refusal comes at the write itself, not later at the commit.
    EXPECT_FALSE(read_only.write_string("s", "a", "5"));
    EXPECT_EQ(read_only.error(), "The file is read-only.");
    EXPECT_TRUE(read_only.commit()) << "nothing was held";
    EXPECT_EQ(bytes(path), "[s]\na=4\n\n[t]\nb=3\n");

    // A 254-character file name still fits, but a scratch file made beside it with a longer name
    // cannot be created.
    const std::string long_name = file(std::string(250, 'p') + ".ini", "[s]\na=1\n");
    IniFile unwritable(long_name);
    unwritable.hold_writes();
    ASSERT_TRUE(unwritable.write_string("s", "a", "2"));
    EXPECT_FALSE(unwritable.commit());
    // rfind with position 0 returns 0 only when the message starts with the prefix, so this checks
    // how the message begins.
    EXPECT_EQ(unwritable.error().rfind("The file cannot be written: ", 0), 0u)
        << unwritable.error();
    EXPECT_EQ(bytes(long_name), "[s]\na=1\n");
}

TEST_F(IniWrite, AReadOnlyFileIsNeverWritten)
{
    const std::string path = file("p.ini", "[s]\na=1\n");
    // Owner and group may read; nobody may write.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read,
                    fs::perm_options::replace);
    IniFile ini(path);
    EXPECT_TRUE(file_is_read_only(path));
    EXPECT_FALSE(ini.write_string("s", "a", "2"));
    EXPECT_EQ(ini.error(), "The file is read-only.");
    EXPECT_EQ(bytes(path), "[s]\na=1\n");
    // The refused write left the object's lines untouched.
    EXPECT_EQ(ini.read_string("s", "a"), "1");

    ASSERT_TRUE(clear_read_only(path));
    // Group read stays and group write is not added: clear_read_only grants the owner's write
    // permission alone.
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "only the owner's write permission is added";
    // The same object now writes, so the read-only state is checked at each write, not fixed at
    // load time.
    EXPECT_TRUE(ini.write_string("s", "a", "2")) << ini.error();
}

TEST_F(IniWrite, KeepsPermissionsAndLinks)
{
    const std::string path = file("real.ini", "[s]\na=1\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    // The object is opened through link.ini, which points at real.ini.
    fs::create_symlink(path, dir / "link.ini");
    IniFile ini((dir / "link.ini").string());
    ASSERT_TRUE(ini.write_string("s", "a", "2")) << ini.error();
    // After the write the link is still a link, and the target holds the new text with its 0600
    // mode, so the write goes to the link's target and keeps its permissions.
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(bytes(path), "[s]\na=2\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

namespace {

// What can stand at a profile's path besides a file: none of it is read (a FIFO without a writer
// would wait, a device would be read without end) or replaced.
struct NotAFileCase {
    const char *name;
    // Creates the object under test at the given path.
    void (*make)(const fs::path &path);
};

const NotAFileCase kNotAFile[] = {
    {"folder", [](const fs::path &p) { fs::create_directory(p); }},
    {"fifo", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"link_to_dev_zero", [](const fs::path &p) { fs::create_symlink("/dev/zero", p); }},
};

class IniNotAFile : public IniWrite, public ::testing::WithParamInterface<NotAFileCase> {};

} // namespace

TEST_P(IniNotAFile, IsNeverReadNorReplaced)
{
    const fs::path path = dir / "p.kxp";
    GetParam().make(path);
    // symlink_status does not follow links, so the link case records "symlink" here, not the type
    // of the device behind it.
    const fs::file_type before = fs::symlink_status(path).type();
    IniFile ini;
    EXPECT_FALSE(ini.load(path.string()));
    EXPECT_TRUE(ini.lines().empty());
    EXPECT_FALSE(ini.write_string("s", "k", "v"));
    // The write reports the failed read, not a write error, because nothing was loaded.
    EXPECT_EQ(ini.error(), "The file cannot be read.");
    // The entry at the path has the same type afterwards, so it was not replaced by a regular
    // file.
    EXPECT_EQ(fs::symlink_status(path).type(), before);
}

INSTANTIATE_TEST_SUITE_P(All, IniNotAFile, ::testing::ValuesIn(kNotAFile),
                         [](const auto &i) { return std::string(i.param.name); });

// The scratch file cannot be made beside a file whose name already has the longest length a
// name may have: the write fails, whoever runs it, and the file stays as it was.
TEST_F(IniWrite, AFileThatCannotBeReplacedStaysAsItWas)
{
    const std::string path = file(std::string(250, 'p') + ".ini", "[s]\na=1\n");
    IniFile ini(path);
    // Without held writes the failure shows at the write itself.
    EXPECT_FALSE(ini.write_string("s", "a", "2"));
    EXPECT_EQ(ini.error().rfind("The file cannot be written: ", 0), 0u) << ini.error();
    EXPECT_EQ(bytes(path), "[s]\na=1\n");
    // The failed write also leaves the object's lines at their old value.
    EXPECT_EQ(ini.read_string("s", "a"), "1");
}

namespace {

// std::string members keep the embedded NUL in the last case, which a const char * member would
// cut off.
struct RefusedCase {
    const char *name;
    std::string section, key, value;
};

// Section names that are empty, blank, or hold a closing bracket or line break are refused. So are
// keys that are empty, hold an equals sign or line break, or begin with a semicolon or opening
// bracket, and values with a line break or NUL.
const RefusedCase kRefused[] = {
    {"empty_section", "", "k", "v"},
    {"blank_section", "  ", "k", "v"},
    {"bracket_in_section", "a]b", "k", "v"},
    {"line_break_in_section", "a\nb", "k", "v"},
    {"empty_key", "s", "", "v"},
    {"equals_in_key", "s", "a=b", "v"},
    {"comment_key", "s", ";k", "v"},
    {"section_like_key", "s", "[k]", "v"},
    {"line_break_in_key", "s", "a\rb", "v"},
    {"line_break_in_value", "s", "k", "one\r\ntwo"},
    {"nul_in_value", "s", "k", std::string("a\0b", 3)},
};

class IniRefuses : public ::testing::TestWithParam<RefusedCase> {};

}  // namespace

TEST_P(IniRefuses, NamesAndValuesThatBreakTheFile)
{
    IniFile ini;
    ini.load_text("[s]\nk=1\n");
    EXPECT_FALSE(ini.write_string(GetParam().section, GetParam().key, GetParam().value));
    EXPECT_FALSE(ini.error().empty());
    // A refused write leaves the text exactly as it was loaded.
    EXPECT_EQ(ini.text(), "[s]\nk=1\n");
}

INSTANTIATE_TEST_SUITE_P(All, IniRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(IniFile, IntegersWithTheirDefaults)
{
    // "12abc" and an empty value fail to parse just as a missing key does, so all three give back
    // the default.
    const IniFile ini = from("[s]\ndec=12\nhex=0x8000\nbad=12abc\nempty=\n");
    EXPECT_EQ(ini.read_integer("s", "dec", 5), 12);
    EXPECT_EQ(ini.read_integer("s", "hex", 5), 0x8000);
    EXPECT_EQ(ini.read_integer("s", "bad", 5), 5);
    EXPECT_EQ(ini.read_integer("s", "empty", 5), 5);
    EXPECT_EQ(ini.read_integer("s", "missing", 5), 5);
    EXPECT_EQ(ini.read_string("s", "missing", "x"), "x");
}

TEST(IniFile, LastLineWithoutLineEnd)
{
    // The last line has no end, and text() gives it back without adding one.
    IniFile ini = from("[s]\r\nk=last");
    EXPECT_EQ(ini.read_string("s", "k"), "last");
    EXPECT_EQ(ini.text(), "[s]\r\nk=last");
    ASSERT_TRUE(ini.write_string("s", "n", "1"));
    // The new line takes the file's first line end, CR LF, and the old last line gains the same
    // end so the two stay separate lines.
    EXPECT_EQ(ini.text(), "[s]\r\nk=last\r\nn=1\r\n") << "a line after it gives it an end";
}

// Files written elsewhere end their lines with CR alone, or mix the three kinds: every line is
// read on its own, an edit changes its value only, and a new key takes the file's first end.
struct LineEndCase {
    const char *name;
    std::string before;
    const char *section, *key, *value;
    std::string after;
};

// In the first-end case the first line ends in LF, so z=0 ends in LF even though its neighbours
// end in CR LF and CR. In the last case, LF then CR is two ends: one closes the header and the
// other closes an empty line.
const LineEndCase kLineEnds[] = {
    {"cr_only_value_in_place", "[Errors]\rMax Errors Shown=7\rMax Warnings=3\r", "Errors",
     "Max Errors Shown", "9", "[Errors]\rMax Errors Shown=9\rMax Warnings=3\r"},
    {"cr_only_new_key", "[s]\ra=1\r\r[t]\rb=2\r", "s", "c", "3",
     "[s]\ra=1\rc=3\r\r[t]\rb=2\r"},
    {"cr_only_new_section", "[s]\ra=1\r", "u", "k", "v", "[s]\ra=1\r\r[u]\rk=v\r"},
    {"mixed_ends_each_kept", "[s]\r\na=1\rb=2\nc=3\r\n", "s", "b", "20",
     "[s]\r\na=1\rb=20\nc=3\r\n"},
    {"mixed_new_key_takes_the_first_end", "[s]\na=1\r\nb=2\r", "s", "z", "0",
     "[s]\na=1\r\nb=2\rz=0\n"},
    {"lf_cr_is_two_ends", "[s]\n\ra=1\n", "s", "a", "2", "[s]\n\ra=2\n"},
};

class IniLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(IniLineEnds, ReadsEachLineAndWritesItsOwnEndBack)
{
    const LineEndCase &c = GetParam();
    IniFile ini;
    ini.load_text(c.before);
    // Loading and then printing gives the bytes back unchanged, each line with its own end.
    EXPECT_EQ(ini.text(), c.before) << "a round trip changes nothing";
    ASSERT_TRUE(ini.write_string(c.section, c.key, c.value)) << ini.error();
    EXPECT_EQ(ini.text(), c.after);
    EXPECT_EQ(ini.read_string(c.section, c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(All, IniLineEnds, ::testing::ValuesIn(kLineEnds),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(IniWrite, ACrOnlyFileIsReadByLinesAndSavedWithoutASecondSetOfKeys)
{
    const std::string before = "[Errors]\rMax Errors Shown=7\rMax Warnings Shown=10\r";
    const std::string path = file("cr.kxp", before);
    IniFile ini(path);
    EXPECT_EQ(ini.read_integer("Errors", "Max Errors Shown", 10), 7);
    ASSERT_TRUE(ini.write_integer("Errors", "Max Warnings Shown", 4)) << ini.error();
    // Only the existing value changes; no second [Errors] section is appended, which shows the
    // CR-only lines were each recognized.
    EXPECT_EQ(bytes(path), "[Errors]\rMax Errors Shown=7\rMax Warnings Shown=4\r");
}

// An editor's UTF-8 byte order mark before the first section: the section is found, a write
// changes its key in place (no second copy of the section at the end), and the mark stays.
TEST_F(IniWrite, AByteOrderMarkHidesNoSection)
{
    // The three bytes before the header are the UTF-8 byte order mark.
    const std::string path = file("bom.kxp", "\xEF\xBB\xBF[Errors]\r\nMax Errors Shown=7\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.read_integer("Errors", "Max Errors Shown", 10), 7);
    ASSERT_TRUE(ini.write_integer("Errors", "Max Errors Shown", 4)) << ini.error();
    EXPECT_EQ(bytes(path), "\xEF\xBB\xBF[Errors]\r\nMax Errors Shown=4\r\n");
}

// ---- files that are no text settings file --------------------------------------------------------

namespace {

using namespace std::string_literals;

// refusal is the text ini_text_refusal must return for these bytes: empty for an acceptable file,
// otherwise the line number, counted from 1, and the offending byte.
struct TextCase {
    const char *name;
    std::string bytes;
    const char *refusal;  // "": text
};

// NUL and control bytes are allowed after the equals sign of a key line, and Ctrl-Z only at the
// end. Tab, form feed and vertical tab pass as blanks. Anywhere else, even on a comment that holds
// an equals sign, a NUL or control byte refuses the file, and DEL counts as a control byte.
const TextCase kTexts[] = {
    {"empty", "", ""},
    {"cr_only_and_mixed_ends", "[s]\ra=1\r\nb=2\n", ""},
    {"nul_in_a_value", "[s]\r\na=1\0junk\r\n"s, ""},
    {"control_bytes_in_a_value", "[s]\na=\x01\x1b[0m\n", ""},
    {"latin1_and_blanks", "[s\xe9]\n\tk\f\x0b=\xff\xfe\n", ""},
    {"ctrl_z_at_the_end", "[s]\r\na=1\r\n\x1a\x1a", ""},
    {"nul_in_the_header_text", "machine\0generated\n[s]\na=1\n"s, "line 1 holds a NUL byte"},
    {"nul_in_a_section_name", "[s]\na=1\n[t\0]\n"s, "line 3 holds a NUL byte"},
    {"nul_in_a_comment_with_an_equals_sign", "[s]\n; a=\0\n"s, "line 2 holds a NUL byte"},
    {"nul_in_a_key_name", "[s]\na\0b=1\n"s, "line 2 holds a NUL byte"},
    {"control_byte_on_a_line_without_a_key", "[s]\r\nfree \x02 text\r\n",
     "line 2 holds the control character 0x02"},
    {"ctrl_z_inside", "[s]\n\x1a\na=1\n", "line 2 holds the control character 0x1A"},
    {"del_in_a_key_name", "[s]\na\x7f=1\n", "line 2 holds the control character 0x7F"},
    {"utf16", "[\0s\0]\0\n\0"s, "line 1 holds a NUL byte"},
};

class IniText : public ::testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(IniText, BinaryBytesOutsideAValueAreNoSettingsFile)
{
    EXPECT_EQ(ini_text_refusal(GetParam().bytes), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(All, IniText, ::testing::ValuesIn(kTexts),
                         [](const auto &i) { return std::string(i.param.name); });

// A binary file holds no keys; neither a write at once nor held writes change it; only
// start_over replaces it, and only when the file may be written.
TEST_F(IniWrite, ABinaryFileIsReplacedOnlyByStartingOver)
{
    // The first line holds 0x02 before its NUL, and only 0x02 is named, so the earlier offending
    // byte on the line is the one reported.
    const std::string binary = "ELF\x02\x01\x00=\x00[s]\na=1\n"s;
    const std::string path = file("p.kxp", binary);
    IniFile ini;
    EXPECT_FALSE(ini.load(path));
    EXPECT_EQ(ini.not_text(), "line 1 holds the control character 0x02");
    EXPECT_TRUE(ini.lines().empty());
    // A refused file yields no keys, although "[s]" and "a=1" sit later in its bytes.
    EXPECT_EQ(ini.read_string("s", "a"), std::nullopt);
    EXPECT_FALSE(ini.write_string("s", "a", "2"));
    EXPECT_EQ(ini.error(),
              "The file is not a text settings file (line 1 holds the control character 0x02).");
    ini.hold_writes();
    EXPECT_FALSE(ini.write_string("s", "a", "2"));
    // The held write was refused, so nothing is pending and commit succeeds.
    EXPECT_TRUE(ini.commit());
    EXPECT_EQ(bytes(path), binary);

    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    // start_over sets the text the file is to be replaced by. On a read-only file both the write
    // and the commit are refused, and the file keeps its binary bytes.
    ini.start_over("; new\r\n");
    EXPECT_FALSE(ini.write_string("s", "a", "2")) << "a read-only file stays read-only";
    EXPECT_FALSE(ini.commit());
    EXPECT_EQ(ini.error(), "The file is read-only.");
    EXPECT_EQ(bytes(path), binary);

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    ini.start_over("; new\r\n");
    ASSERT_TRUE(ini.write_string("s", "a", "2")) << ini.error();
    ASSERT_TRUE(ini.commit()) << ini.error();
    // The section is appended after a blank line and takes CR LF, the end of the start_over text.
    EXPECT_EQ(bytes(path), "; new\r\n\r\n[s]\r\na=2\r\n");
    EXPECT_EQ(ini.not_text(), "");
    // After the commit the object treats the file as text, so this write reaches the file at once.
    ASSERT_TRUE(ini.write_string("s", "b", "3")) << "a text file from now on: " << ini.error();
    EXPECT_EQ(bytes(path), "; new\r\n\r\n[s]\r\na=2\r\nb=3\r\n");
}

TEST(IniFile, KeysCutAtANulByteAreTheOnesThatCount)
{
    IniFile ini;
    // Only the first [s] section and [t] count. The line above any section is skipped, and so are
    // the later [S] and [s] sections, which share the first section's name without regard to case.
    ini.load_text("top=\0x\n[s]\na=1\0x\nb=2\n[t]\nA=\0\n[S]\nb=\0\n[s]\nc=\0\nb=ok\nB=\0"s);
    const std::vector<std::pair<std::string, std::string>> expected{{"s", "a"}, {"t", "A"}};
    EXPECT_EQ(ini.keys_cut_at_nul(), expected)
        << "not above the first section, nor in a second section or key of the same name";
    // The value is cut at the NUL, so "1\0x" reads as "1".
    EXPECT_EQ(ini.read_string("s", "a"), "1");
}

// ---- the index of sections and keys ---------------------------------------------------------------

namespace {

struct IndexWrite {
    const char *section, *key, *value;
};

struct IndexCase {
    const char *name;
    std::string before;
    std::vector<IndexWrite> writes;
};

// Every section and key name the cases use, in other cases than written, and some that are
// missing.
const std::vector<std::pair<const char *, const char *>> kProbes = {
    {"a", "k"},  {"A", "K"},  {"a", "n"},   {"b", "k"},     {"B", "m"},    {"c", "k"},
    {"c", "x"},  {"d", "k"},  {"new", "k"}, {"NEW", "two"}, {"[x", "y"},   {"x=y", "k"},
    {"a", "[p"}, {"e", "q"},  {"a", "k2"},  {"b", "n"},     {"none", "k"}, {"a", ""},
};

// Keys written into early sections move every later line, so the stored positions of later
// sections must shift. The header cases write key "[p" with value "]" or "x]", which makes lines
// such as "[p=]" that a fresh read takes as section headers. Duplicate sections and keys, and a
// key with an empty name, are covered too.
const IndexCase kIndexCases[] = {
    {"keys_put_into_early_sections_move_the_later_ones",
     "top=1\n[a]\nk=1\n; note\n\n[b]\nk=2\n[c]\nk=3\nx=4\n[d]\nk=5\n",
     {{"a", "n", "1"}, {"c", "k", "30"}, {"a", "k2", "2"}, {"b", "m", "3"}, {"d", "k", "50"},
      {"new", "k", "6"}, {"New", "two", "7"}, {"a", "n", "8"}}},
    {"duplicate_sections_and_keys_keep_the_first",
     "[a]\nk=1\nk=2\n[b]\nk=1\n[A]\nk=3\nn=4\n[B]\nm=5\n",
     {{"a", "n", "9"}, {"b", "m", "8"}, {"A", "K", "7"}, {"b", "k", "6"}, {"a", "k2", "5"}}},
    {"sections_without_keys_and_text_above_them", "head\nk=0\n[a]\n\n[b]\n; c\n[c]\n",
     {{"b", "k", "1"}, {"a", "k", "2"}, {"c", "x", "3"}, {"a", "n", "4"}}},
    {"a_key_line_that_becomes_a_header", "[a]\nk=1\n[b]\nk=2\n",
     {{"a", "[p", "]"}, {"b", "m", "1"}, {"new", "[p", "]"}, {"new", "k", "3"}, {"e", "q", "4"}}},
    {"a_value_that_makes_its_line_a_header", "[a]\n[p=1\n[b]\nk=2\n",
     {{"a", "[p", "x]"}, {"b", "n", "1"}, {"a", "k", "5"}, {"x=y", "k", "6"}}},
    {"a_key_without_a_name", "[a]\n=empty\nk=1\n[b]\n", {{"a", "n", "1"}, {"b", "k", "2"}}},
};

class IniIndex : public ::testing::TestWithParam<IndexCase> {};

// Everything a reader asks of the object, as text to compare.
std::string answers(const IniFile &ini)
{
    // One line per probe, holding the value or "(none)" and whether its section has keys, followed
    // by the keys cut at NUL. Comparing two such strings compares every answer at once, and a
    // failure shows the difference.
    std::string out;
    for (const auto &[section, key] : kProbes)
        out += std::string(section) + "/" + key + "=" +
               ini.read_string(section, key).value_or("(none)") + " keys:" +
               (ini.section_has_keys(section) ? "yes" : "no") + "\n";
    for (const auto &[section, key] : ini.keys_cut_at_nul())
        out += "cut " + section + "/" + key + "\n";
    return out;
}

}  // namespace

// The index is kept by each write: after every write the object answers as the same text read
// afresh does, and the text is the one the writes make line by line.
TEST_P(IniIndex, AnswersAsTheTextReadAfreshAfterEachWrite)
{
    IniFile ini;
    ini.load_text(GetParam().before);
    for (const IndexWrite &w : GetParam().writes) {
        ASSERT_TRUE(ini.write_string(w.section, w.key, w.value)) << ini.error();
        IniFile fresh;
        // A fresh object built from the current text is the reference, so any stale position kept
        // by the edited object shows up as a different answer.
        fresh.load_text(ini.text());
        ASSERT_EQ(answers(ini), answers(fresh))
            << "after " << w.section << "/" << w.key << "=" << w.value << " in:\n" << ini.text();
    }
}

INSTANTIATE_TEST_SUITE_P(All, IniIndex, ::testing::ValuesIn(kIndexCases),
                         [](const auto &i) { return std::string(i.param.name); });

// A file of many sections, as a damaged or hostile project is: a key put into the first section
// moves the line of every section after it, and each is still found at its own line.
TEST(IniFile, AKeyPutIntoTheFirstOfManySectionsLeavesEveryLaterKeyFound)
{
    // 20000 sections of two lines each make 40000 lines before any write.
    constexpr int kSections = 20000;
    std::string text;
    for (int i = 0; i < kSections; ++i)
        text += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    IniFile ini;
    ini.load_text(text);
    // "s0" finds "[S0]" without regard to case; the new line lands at index 2, after "[S0]" and
    // "k=0", and moves every later section down by one.
    ASSERT_TRUE(ini.write_string("s0", "added", "yes"));
    ASSERT_TRUE(ini.write_string("S9999", "added", "too"));
    // Sections 9998 to 10000 sit on both sides of the second insertion, so each must still be
    // found at its shifted line.
    for (const int i : {0, 1, 9998, 9999, 10000, kSections - 1})
        EXPECT_EQ(ini.read_string("s" + std::to_string(i), "K"), std::to_string(i)) << i;
    EXPECT_EQ(ini.read_string("S0", "added"), "yes");
    EXPECT_EQ(ini.read_string("s9999", "ADDED"), "too");
    // lines() holds each line without its end, so the inserted line compares without CR LF.
    EXPECT_EQ(ini.lines()[2], "added=yes");
    ASSERT_TRUE(ini.write_string("S19999", "k", "last"));
    // The last section's key is changed in place, so the last line is still its key line and no
    // new line follows.
    EXPECT_EQ(ini.lines().back(), "k=last");
}
