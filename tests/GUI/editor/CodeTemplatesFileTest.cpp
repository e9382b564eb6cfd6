// The code template file: what it keeps of each template, what a damaged file still gives, and
// that a damaged or unwritable file loses nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FifoGuard.h"
#include "editor/MemoCodeTemplates.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; when the file cannot be opened, the stream yields nothing and
// the result is an empty string.
std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path &path, const std::string &bytes)
{
    // Binary mode keeps \r and NUL bytes exactly as given, which the round-trip and damage rows
    // depend on.
    std::ofstream(path, std::ios::binary) << bytes;
}

class CodeTemplatesFile : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets its own folder named after the test, and removing it first clears
        // anything a previous run left behind, so the fs::exists checks start from nothing.
        dir = fs::temp_directory_path() / ("kx_ctx_" + std::string(info->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // Gives the owner full rights on the folder again before removal, so a test that changed
        // permissions does not leave the folder behind.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
};

TCodeTemplate fori()
{
    return {"fori", "for loop", "for (i = 0; i < 10; i++)\n{\n   sum += i;\n}\n"};
}

// ---- what a template keeps ---------------------------------------------------------------------

struct RoundTripRow {
    const char *name;
    // A captureless lambda converts to this pointer, so each row builds its template only when its
    // case calls it.
    TCodeTemplate (*item)();
};

// Each row's template is made when its case runs: a megabyte made while the tests are listed
// would be paid at every start of the test binary.
const RoundTripRow kRoundTrips[] = {
    {"Plain", [] { return fori(); }},
    {"QuotesSemicolonsTabs", [] { return TCodeTemplate{"a \"b\"; c\td", "x;y \"z\"\t", "printf(\"%d;\\n\", i);"}; }},
    {"BlanksOnly", [] { return TCodeTemplate{"   ", "", ""}; }},
    {"NulAndCrOnlyEnds", [] { return TCodeTemplate{"n", "d", std::string("a\0b\rc\r\nd\n", 9)}; }},
    {"Backslashes", [] { return TCodeTemplate{"\\n", "\\", "\"\\x41\\\\\""}; }},
    {"ControlAndHighBytes", [] { return TCodeTemplate{"\x01\x7f", "\xe9t\xe9", "\x1b[0m\xff"}; }},
    {"LongTexts",
     [] { return TCodeTemplate{std::string(10000, 'n'), std::string(10000, ';'), std::string(1 << 20, 'c')}; }},
    {"CaretMarks", [] { return TCodeTemplate{"for", "for loop", "for (\x01; ; ) {\n   \x01\n}\n"}; }},
};

class CodeTemplatesRoundTrip : public ::testing::TestWithParam<RoundTripRow> {};

TEST_P(CodeTemplatesRoundTrip, ReadsBackExactlyWhatWasWritten)
{
    TMemoCodeTemplates list;
    // A plain template after the tested one makes the check also prove that the tested template's
    // end is found, so a long body or an odd byte cannot swallow the next template.
    list.Items = {GetParam().item(), fori()};
    const std::string text = code_templates_text(list);
    // The name given here is the prefix of every problem message, as the damage rows show with
    // "kxwd.ctx(8): ...".
    const TCodeTemplateLoad load = parse_code_templates(text, "kxwd.ctx");
    EXPECT_EQ(load.Problem, "");
    // Comparing the whole list checks every field of both templates, so any lost or altered byte
    // fails.
    EXPECT_TRUE(load.Templates == list);
}

// Each row's name becomes its test's name, so the names must stay letters and digits for
// googletest to accept them.
INSTANTIATE_TEST_SUITE_P(, CodeTemplatesRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto &row) { return std::string(row.param.name); });

// ---- the caret mark -----------------------------------------------------------------------------

TEST(CodeTemplateCaretMark, IsWrittenAsBackslashC)
{
    TMemoCodeTemplates list;
    list.Items = {{"w", "d", "while (\x01) {\n}\n"}};
    // Worked example: the header line comes first, then one keyword line per field and an end
    // line; the code's newlines become \n and the \x01 mark becomes \c, so the whole code stays on
    // one line.
    EXPECT_EQ(code_templates_text(list),
              "Korvex code templates 1\ntemplate w\ndescription d\ncode while (\\c) {\\n}\\n\nend\n");
}

struct InsertionRow {
    const char *name;
    std::string code, text;
    std::size_t caret;
};

// Caret is an index into the text after all marks are removed: "a\x01b\x01c" becomes "abc" with
// the caret at 1, just after the a; with no mark the caret is the text's length, 7 for "x = 1;\n".
const InsertionRow kInsertions[] = {
    {"NoMarkEndsAfterTheCode", "x = 1;\n", "x = 1;\n", 7},
    {"MarkInside", "if (\x01) {\n}\n", "if () {\n}\n", 4},
    {"MarkFirst", "\x01;", ";", 0},
    {"MarkLast", "x\x01", "x", 1},
    {"OnlyTheFirstMarkCountsAllGo", "a\x01" "b\x01" "c", "abc", 1},
    {"NulStays", std::string("a\0\x01", 3), std::string("a\0", 2), 2},
};

class CodeTemplateInsertion : public ::testing::TestWithParam<InsertionRow> {};

TEST_P(CodeTemplateInsertion, TextWithoutMarksAndTheCaretAtTheFirst)
{
    const TTemplateInsertion insertion = template_insertion(GetParam().code);
    EXPECT_EQ(insertion.Text, GetParam().text);
    EXPECT_EQ(insertion.Caret, GetParam().caret);
}

INSTANTIATE_TEST_SUITE_P(, CodeTemplateInsertion, ::testing::ValuesIn(kInsertions),
                         [](const auto &row) { return std::string(row.param.name); });

// ---- the shipped list ----------------------------------------------------------------------------

// What a fresh installation offers: the templates of a C program for the board, each described,
// each with one caret mark, and a whole file.
TEST(ShippedCodeTemplates, EveryTemplateIsWholeDescribedAndMarksItsCaret)
{
    // KX_TEST_DATA comes from the build; the shipped file is reached two folders above it.
    const std::string path = std::string(KX_TEST_DATA) + "/../../TARGET/resources/kxwd.ctx";
    const TCodeTemplateLoad load = parse_code_templates(read_file(path), path);
    EXPECT_EQ(load.Problem, "");
    std::vector<std::string> names;
    for (const TCodeTemplate &item : load.Templates.Items) {
        names.push_back(item.Name);
        EXPECT_FALSE(item.Description.empty()) << item.Name;
        // Exactly one mark per template, counted as kCaretMark bytes.
        EXPECT_EQ(std::count(item.Code.begin(), item.Code.end(), kCaretMark), 1) << item.Name;
        EXPECT_TRUE(item.Code.ends_with("\n")) << item.Name;
    }
    // The names are compared in file order, so reordering the shipped file fails here too.
    EXPECT_EQ(names, (std::vector<std::string>{"for", "while", "do", "if", "ifelse", "switch",
                                               "func", "main", "costate", "waitfor", "cofunc",
                                               "isr", "asm", "xmem", "struct"}));
    // Writing the parsed list back must reproduce the shipped bytes, so the shipped file must use
    // exactly the layout and escapes that code_templates_text produces.
    EXPECT_EQ(code_templates_text(load.Templates), read_file(path)) << "written as we write";
}

// ---- damaged files -----------------------------------------------------------------------------

std::string two_templates()
{
    TMemoCodeTemplates list;
    list.Items = {fori(), {"whilei", "while loop", "while (i)\n   i--;\n"}};
    // The result has nine lines: the header, then template, description, code and end lines for
    // fori and then for whilei; the damage rows count lines from this.
    return code_templates_text(list);
}

struct DamageRow {
    const char *name;
    std::string text;
    std::vector<std::string> names; // the templates it still gives
    std::string problem;            // "" for a sound file
};

const DamageRow kDamage[] = {
    {"Empty", "", {}, ""},
    {"TruncatedInTheSecond", two_templates().substr(0, two_templates().size() - 10), {"fori"},
     "kxwd.ctx(8): the file ends inside a template"},
    {"TruncatedAfterAField", two_templates().substr(0, two_templates().find("code", 60)),
     {"fori"}, "kxwd.ctx(7): the file ends inside a template"},
    {"Binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), {}, "kxwd.ctx(1): not a code template file"},
    {"RawNulInAField", "Korvex code templates 1\ntemplate a\ndescription b\ncode c" + std::string(1, '\0') +
                           "d\nend\n" + two_templates().substr(24),
     {"fori", "whilei"}, "kxwd.ctx(4): damaged text"},
    {"CrOnlyLineEnds", "Korvex code templates 1\rtemplate a\rdescription b\rcode c\\rd\rend\r", {"a"}, ""},
    {"CrLfLineEnds", "Korvex code templates 1\r\ntemplate a\r\ndescription b\r\ncode c\r\nend\r\n",
     {"a"}, ""},
    {"UnknownLineBetween", "Korvex code templates 1\nversion 7\n" + two_templates().substr(24),
     {"fori", "whilei"}, "kxwd.ctx(2): unknown line"},
    {"UnknownLineInside",
     "Korvex code templates 1\ntemplate a\ncolour red\ndescription b\ncode c\nend\n" +
         two_templates().substr(24),
     {"fori", "whilei"}, "kxwd.ctx(3): unknown line"},
    {"DuplicateNames", two_templates() + two_templates().substr(24), {"fori", "whilei", "fori", "whilei"}, ""},
    {"BrokenEscape", "Korvex code templates 1\ntemplate a\\q\ndescription b\ncode c\nend\n", {},
     "kxwd.ctx(2): damaged text"},
    {"NoHeader", two_templates().substr(24), {"fori", "whilei"}, "kxwd.ctx(1): not a code template file"},
    {"MissingName", "Korvex code templates 1\ntemplate \ndescription b\ncode c\nend\n" +
                        two_templates().substr(24),
     {"fori", "whilei"}, "kxwd.ctx(2): template without a name"},
    {"RawHighBytes", "Korvex code templates 1\ntemplate \xe9t\xe9\ndescription caf\xe9\ncode \xff\nend\n",
     {"\xe9t\xe9"}, ""},
    {"CaretMarkWritten", "Korvex code templates 1\ntemplate w\ndescription d\ncode while (\\c)\nend\n",
     {"w"}, ""},
    {"MegabyteBody", "Korvex code templates 1\ntemplate big\ndescription d\ncode " +
                         std::string(1 << 20, 'x') + "\nend\n" + two_templates().substr(24),
     {"big", "fori", "whilei"}, ""},
};

class CodeTemplatesDamage : public ::testing::TestWithParam<DamageRow> {};

TEST_P(CodeTemplatesDamage, EveryTemplateReadWholeLoadsAndTheFirstFaultIsNamed)
{
    const DamageRow &row = GetParam();
    const TCodeTemplateLoad load = parse_code_templates(row.text, "kxwd.ctx");
    // Names are collected in load order, so both order and duplicates are checked.
    std::vector<std::string> names;
    for (const TCodeTemplate &item : load.Templates.Items)
        names.push_back(item.Name);
    EXPECT_EQ(names, row.names);
    // An empty expected problem means the text is accepted as sound; the Empty row shows that an
    // empty text gives an empty list with no problem.
    EXPECT_EQ(load.Problem, row.problem);
}

INSTANTIATE_TEST_SUITE_P(, CodeTemplatesDamage, ::testing::ValuesIn(kDamage),
                         [](const auto &row) { return std::string(row.param.name); });

// ---- the file ----------------------------------------------------------------------------------

TEST_F(CodeTemplatesFile, SeededFromTheProgramDirectoryThenKeptInItsOwnFile)
{
    const fs::path seed = dir / "program" / "kxwd.ctx";
    fs::create_directories(seed.parent_path());
    write_file(seed, two_templates());
    const fs::path own = dir / "config" / "korvex" / "kxwd.ctx";

    TTemplatesSource source;
    // The user's own file does not exist yet, so Load reads the seed and, because it is sound,
    // writes its bytes to the own path, creating the folders above it.
    EXPECT_EQ(source.Load(own.string(), seed.string()), "");
    ASSERT_EQ(source.CodeTemplates.Count(), 2);
    EXPECT_EQ(read_file(own), two_templates()) << "the first use seeds the user's own file";
    source.CodeTemplates.Items.push_back({"added", "", "x"});
    std::string message;
    // Save writes where the later Load finds it: the own file, not the seed.
    ASSERT_TRUE(source.Save(message)) << message;
    EXPECT_EQ(read_file(seed), two_templates()) << "the program directory's file stays";

    TTemplatesSource again;
    EXPECT_EQ(again.Load(own.string(), seed.string()), "");
    // Now that the own file exists, it is read instead of the seed, so the added third template
    // comes back.
    EXPECT_EQ(again.CodeTemplates.Count(), 3) << "its own file wins over the seed";
    EXPECT_EQ(again.CodeTemplates.Items[2].Name, "added");
}

// A damaged shipped file gives what it can but is not copied: the user's file is written only
// by a save of the list, and the installation's file stays as it is.
TEST_F(CodeTemplatesFile, DamagedSeedIsReadButNotCopied)
{
    const fs::path seed = dir / "program" / "kxwd.ctx";
    fs::create_directories(seed.parent_path());
    const std::string damaged = two_templates() + "garbage\n";
    write_file(seed, damaged);
    const fs::path own = dir / "config" / "korvex" / "kxwd.ctx";
    TTemplatesSource source;
    EXPECT_EQ(source.Load(own.string(), seed.string()), seed.string() + "(10): unknown line");
    EXPECT_EQ(source.CodeTemplates.Count(), 2);
    // A damaged seed is not copied to the own path.
    EXPECT_FALSE(fs::exists(own));
    std::string message;
    ASSERT_TRUE(source.Save(message)) << message;
    // The save writes only the parsed templates, so the garbage line is gone from the own file
    // while the seed keeps it.
    EXPECT_EQ(read_file(own), two_templates());
    EXPECT_EQ(read_file(seed), damaged);
    EXPECT_FALSE(fs::exists(seed.string() + ".bak"));
}

// A file the user may not read is told once and never written over.
TEST_F(CodeTemplatesFile, UnreadableFileIsToldAndKept)
{
    // Permission checks do not stop root, so the file would be readable and the test would see no
    // failure.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    const fs::path file = dir / "kxwd.ctx";
    write_file(file, two_templates());
    // Leaves only write permission, so reading fails while the file still exists.
    fs::permissions(file, fs::perms::owner_write);
    TTemplatesSource source;
    const std::string problem = source.Load(file.string());
    // rfind with position 0 is a prefix test: the message must start with this text, whatever
    // detail may follow.
    EXPECT_EQ(problem.rfind("Cannot read the code templates file " + file.string() + ": it cannot be read", 0), 0u)
        << problem;
    source.CodeTemplates.Items.push_back(fori());
    std::string message;
    // Save refuses after a failed read, so the unread file is not replaced by a list that lacks
    // its templates.
    EXPECT_FALSE(source.Save(message));
    // Read permission comes back only so the bytes can be checked as unchanged.
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(read_file(file), two_templates());
}

TEST_F(CodeTemplatesFile, MissingFileIsAnEmptyList)
{
    TTemplatesSource source;
    // Neither the own file nor the seed exists, so the result is an empty list with no problem.
    EXPECT_EQ(source.Load((dir / "none.ctx").string(), (dir / "nor.ctx").string()), "");
    EXPECT_EQ(source.CodeTemplates.Count(), 0);
}

TEST_F(CodeTemplatesFile, DamagedFileIsSetAsideBeforeTheFirstWrite)
{
    const fs::path file = dir / "kxwd.ctx";
    const std::string damaged = two_templates() + "garbage\ntemplate half\n";
    write_file(file, damaged);
    TTemplatesSource source;
    EXPECT_EQ(source.Load(file.string()), file.string() + "(10): unknown line");
    EXPECT_EQ(source.CodeTemplates.Count(), 2);
    EXPECT_FALSE(fs::exists(file.string() + ".bak")) << "nothing is written by reading";

    std::string message;
    ASSERT_TRUE(source.Save(message)) << message;
    // The first save copies the damaged bytes to a .bak beside the file before writing the list.
    EXPECT_EQ(read_file(file.string() + ".bak"), damaged);
    EXPECT_EQ(read_file(file), two_templates());

    // Only the damaged file's bytes are set aside, once.
    source.CodeTemplates.Items.pop_back();
    // The second save must not replace the .bak with the now sound file, so the .bak still holds
    // the damaged bytes.
    ASSERT_TRUE(source.Save(message)) << message;
    EXPECT_EQ(read_file(file.string() + ".bak"), damaged);
}

TEST_F(CodeTemplatesFile, UnwritableFolderIsToldAndTheListKept)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const fs::path folder = dir / "locked";
    fs::create_directories(folder);
    const fs::path file = folder / "kxwd.ctx";
    write_file(file, two_templates());
    TTemplatesSource source;
    ASSERT_EQ(source.Load(file.string()), "");
    source.CodeTemplates.Items.push_back({"new", "", "y"});
    // Read and search but no write on the folder, so no new file can be made in it, while the
    // existing file itself stays writable.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string message;
    EXPECT_FALSE(source.Save(message));
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    // A failed save keeps the list in memory, the new template included.
    EXPECT_EQ(source.CodeTemplates.Count(), 3);
    fs::permissions(folder, fs::perms::owner_all);
    // Checked after restoring rights: the failed save left the old file whole.
    EXPECT_EQ(read_file(file), two_templates()) << "the old file is whole";
}

// What can stand at the templates file's path besides a list: none of it is read (a FIFO
// without a writer would hold the IDE at start-up, a device would be read without end), the
// one message names it and why, and a save leaves it as it is.
struct NotAListRow {
    const char *name;
    void (*make)(const fs::path &path);
    // The reason text expected after the path in the message.
    const char *why;
};

const NotAListRow kNotAList[] = {
    {"Folder", [](const fs::path &p) { fs::create_directory(p); }, "it is a folder"},
    {"Fifo", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "it is not an ordinary file (a FIFO, socket or device)"},
    {"LinkToDevZero", [](const fs::path &p) { fs::create_symlink("/dev/zero", p); },
     "it is not an ordinary file (a FIFO, socket or device)"},
    {"TooLarge",
     [](const fs::path &p) {
         // One byte is written, then the file is grown to one byte past the limit, so the size and
         // not the contents decides the case.
         write_file(p, "x");
         fs::resize_file(p, kCodeTemplatesMaxFileBytes + 1);
     },
     "it is larger than 16 MB"},
};

class CodeTemplatesNotAList : public CodeTemplatesFile,
                              public ::testing::WithParamInterface<NotAListRow> {};

TEST_P(CodeTemplatesNotAList, IsNamedOnceNeitherReadNorReplaced)
{
    const fs::path file = dir / "kxwd.ctx";
    GetParam().make(file);
    // symlink_status does not follow the link, so the /dev/zero link is recorded as a link and
    // later compared as one.
    const fs::file_type before = fs::symlink_status(file).type();
    TTemplatesSource source;
    // The guard is made before Load and stopped after it; a false Stop is reported as the load
    // having waited for a writer.
    FifoGuard guard(file.string());
    const std::string problem = source.Load(file.string());
    EXPECT_TRUE(guard.Stop()) << "the load waited for a writer";
    // The message is the path and the reason with a closing full stop and nothing more, and it is
    // the only one Load returns.
    EXPECT_EQ(problem, "Cannot read the code templates file " + file.string() + ": " +
                           GetParam().why + ".");
    // Nothing is read, so the list stays empty.
    EXPECT_EQ(source.CodeTemplates.Count(), 0);

    source.CodeTemplates.Items.push_back(fori());
    std::string message;
    EXPECT_FALSE(source.Save(message));
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    // The path is still the same kind of thing after the failed save, so it was not replaced by a
    // written file.
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    EXPECT_FALSE(fs::exists(file.string() + ".bak"));
    // Only the TooLarge row leaves a regular file; its unchanged size shows the save did not
    // rewrite it.
    if (before == fs::file_type::regular) {
        EXPECT_EQ(fs::file_size(file), kCodeTemplatesMaxFileBytes + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, CodeTemplatesNotAList, ::testing::ValuesIn(kNotAList),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
