// Project files the IDE is given that are not what it writes, through the real start-up (the
// file named on the command line as a user names it), the program's own store and the real
// close: a binary file, an empty one, line ends of other systems, a NUL byte in a value. Each
// is said once at most, the session goes on, and the file stays as it was unless the user
// saves over it (or it is a text file the close saves as any project, keeping its lines).
#include "GuiHarness.h"

#include <QAction>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "IniFile.h"
#include "settings/guiKXPreferences.h"
#include "settings/guiProjects.h"
#include "shell/kxwStartup.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// What the close must leave in the file.
enum class AfterClose {
    Unchanged,     // byte for byte
    LinesKept,     // every line with its own end, in order, among the settings written
};

struct OddFileCase {
    const char *name;
    std::string bytes;
    std::size_t boxes;  // shown from the start to the end of the close
    AfterClose after;
};

const OddFileCase kOddFiles[] = {
    {"binary", "\x7f" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x02\x00\x3e\x00"s, 1,
     AfterClose::Unchanged},
    {"binary_without_nul", "\x89PNG\r\n\x1a\n\x01\x02\x03=\x04"s, 1, AfterClose::Unchanged},
    {"empty", "", 0, AfterClose::LinesKept},
    {"cr_only", "[Debug Options]\rMax Breakpoints=7\rMine=kept\r", 0, AfterClose::LinesKept},
    {"mixed_ends", "[Debug Options]\nMax Breakpoints=7\r\nMine=kept\r[Mine]\r\nport=2\n", 0,
     AfterClose::LinesKept},
    {"nul_in_a_value", "[Debug Options]\r\nMax Breakpoints=7\0x\r\nMine=a\0b\r\n"s, 1,
     AfterClose::LinesKept},
};

// The lines of a file with their ends (CR, LF or CR LF), as the profile files read them.
std::vector<std::string> lines_with_ends(const std::string &text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of("\r\n", start);
        end = end == std::string::npos ? text.size()
              : text.compare(end, 2, "\r\n") == 0 ? end + 2
                                                  : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

class OddProjectFile : public GuiTest {
protected:
    std::string m_saved_xdg;
    void SetUp() override
    {
        GuiTest::SetUp();
        set_ide_store(nullptr);
        m_saved_xdg = test_config_home();
        setenv("XDG_CONFIG_HOME", Path("xdg").c_str(), 1);
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        setenv("XDG_CONFIG_HOME", m_saved_xdg.c_str(), 1);
    }
    // The IDE started on "odd" (the project's extension completed, as a user types it) up to
    // the end of its first-show timer.
    TfrmMainWindow *Start()
    {
        m_main = StartIde({"kxw", "odd"}, Path("kxw"));
        [&] { QTRY_VERIFY(!m_main->FirstTimeOnly()->isActive()); }();
        return m_main;
    }
    void Close()
    {
        m_main->close();
        FinishIde();
        m_main = nullptr;
    }
    std::string Shown() const
    {
        std::string shown;
        for (const ScriptedBoxes::Shown &box : m_boxes.shown)
            shown += "[" + box.caption + ": " + box.text + "] ";
        return shown;
    }
};

class OddProjectFiles : public OddProjectFile,
                        public ::testing::WithParamInterface<OddFileCase> {};

}  // namespace

TEST_P(OddProjectFiles, SaidOnceAtMostAndLeftAsItWasOrWithEveryLine)
{
    const OddFileCase &c = GetParam();
    const std::string path = Write("odd.kxp", c.bytes);
    Start();
    EXPECT_TRUE(m_main->isVisible()) << "the session goes on";
    ASSERT_TRUE(gProject);
    EXPECT_EQ(gProject->FileName(), path);
    const std::size_t at_start = m_boxes.shown.size();
    EXPECT_EQ(at_start, c.boxes) << Shown();
    for (const ScriptedBoxes::Shown &box : m_boxes.shown)
        EXPECT_NE(box.text.find(path), std::string::npos) << box.text;
    Close();
    EXPECT_EQ(m_boxes.shown.size(), at_start) << "nothing more at the close: " << Shown();

    const std::string after = Read(path);
    if (c.after == AfterClose::Unchanged) {
        EXPECT_EQ(after, c.bytes) << ::testing::PrintToString(after);
        return;
    }
    EXPECT_NE(after.find("Max Watch Expressions="), std::string::npos)
        << "the close saves it as any project: " << ::testing::PrintToString(after);
    std::size_t from = 0;
    for (const std::string &line : lines_with_ends(c.bytes)) {
        const std::size_t at = after.find(line, from);
        ASSERT_NE(at, std::string::npos)
            << "lost: " << ::testing::PrintToString(line) << " in "
            << ::testing::PrintToString(after);
        from = at + line.size();
    }
}

INSTANTIATE_TEST_SUITE_P(All, OddProjectFiles, ::testing::ValuesIn(kOddFiles),
                         [](const auto &i) { return std::string(i.param.name); });

// Project > Save on a binary project file replaces it with a good one, holding the values in
// use; the close then saves it as any project, and the next start reads it without a word.
TEST_F(OddProjectFile, ABinaryFileSavedByTheUserIsReplacedByAGoodOne)
{
    const std::string path = Write("odd.kxp", "\x00\x01\x02\x03\xff\xfe"s);
    Start();
    ASSERT_EQ(m_boxes.shown.size(), 1u) << Shown();
    EXPECT_NE(m_boxes.shown[0].text.find("is not a text settings file: line 1 holds a NUL byte"),
              std::string::npos)
        << m_boxes.shown[0].text;
    IdePreferences().max_breakpoints = 11;
    m_main->actProjectSave->trigger();
    const std::string saved = Read(path);
    EXPECT_EQ(saved.rfind("This is a machine generated file.\r\n", 0), 0u)
        << ::testing::PrintToString(saved);
    EXPECT_EQ(ini_text_refusal(saved), "");
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.read_integer("Debug Options", "Max Breakpoints", 0), 11);
    IdePreferences().max_breakpoints = 13;
    Close();
    EXPECT_EQ(m_boxes.shown.size(), 1u) << Shown();
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.read_integer("Debug Options", "Max Breakpoints", 0), 13)
        << "a good file now: the close saves it";

    m_boxes.shown.clear();
    reset_preferences_to_defaults();
    Start();
    EXPECT_EQ(IdePreferences().max_breakpoints, 13);
    Close();
    EXPECT_TRUE(m_boxes.shown.empty()) << Shown();
}

// Every number a project file holds made hostile in turn (huge, negative, past 64 bits, no
// number at all), the open-file entry's cursor, top line and window bounds among them: the IDE
// starts on it, opens the remembered source with its caret inside the text, answers a command
// and closes. A value the reader would hand on unbounded (a column of 2147483647 walked
// character by character) keeps the start from ever ending, which the test's time-out shows.
TEST_F(OddProjectFile, HostileNumbersInEveryKeyAreBroughtIntoRange)
{
    const std::string source = Write("src.c", "int a;\nint b;\n");
    Write("odd.kxp", "");
    Start();
    ASSERT_NE(m_main->OpenFile(source), nullptr);
    Close();
    const std::string written = Read(Path("odd.kxp"));
    ASSERT_NE(written.find("Cursor Col="), std::string::npos) << written;

    // Once with every number hostile; once with the counts of the remembered files kept, so
    // that the entries themselves are read with their hostile numbers.
    for (const bool counts_kept : {false, true})
    for (const char *hostile : {"2147483647", "-2147483648", "9223372036854775807", "-1",
                                "99999999999999999999999", "12abc", "-"}) {
        SCOPED_TRACE(std::string(hostile) + (counts_kept ? ", counts kept" : ""));
        // Each value that is a number now gets the hostile one; paths and names stay.
        std::string text;
        int replaced = 0;
        for (const std::string &line : lines_with_ends(written)) {
            const std::size_t equals = line.find('=');
            const std::size_t end = std::min(line.find_first_of("\r\n"), line.size());
            const std::string key = equals == std::string::npos ? "" : line.substr(0, equals);
            const std::string value =
                equals == std::string::npos ? "" : line.substr(equals + 1, end - equals - 1);
            const bool number = !value.empty() &&
                                value.find_first_not_of("-0123456789") == std::string::npos;
            const bool count = key == "Number Open" || key == "FileCount";
            if (!number || (counts_kept && count)) {
                text += line;
                continue;
            }
            text += line.substr(0, equals + 1) + hostile + line.substr(end);
            ++replaced;
        }
        ASSERT_GT(replaced, 20) << text;
        Write("odd.kxp", text);
        reset_preferences_to_defaults();
        m_boxes.shown.clear();
        Start();
        EXPECT_TRUE(m_main->isVisible()) << "the session goes on";
        TfrmEdit *editor = m_main->GetEditorForFile(source, 0);
        if (counts_kept) {
            ASSERT_NE(editor, nullptr) << Shown();
        }
        if (editor) {
            int line = -1, column = -1;
            editor->Editor()->getCursorPosition(&line, &column);
            EXPECT_GE(line, 0);
            EXPECT_LT(line, editor->Editor()->lines());
            EXPECT_GE(column, 0);
            EXPECT_LE(column, editor->Editor()->lineLength(line));
        }
        // The IDE answers: a command runs and its window comes.
        const std::size_t editors = m_main->Editors().size();
        m_main->actFileNew->trigger();
        EXPECT_EQ(m_main->Editors().size(), editors + 1);
        Close();
    }
}

namespace {

// ---- another file at the project's name ----------------------------------------------------

// The project's name as the IDE opens it, then what happens to it while the session runs; the
// IDE then writes the project by itself twice (once as any section write does, once at the
// close). A name that holds another file now than the one opened (a link or a hard link to a
// file elsewhere swapped in, a file moved over it, the user's link turned to another file) is
// not written: one box says so, and every file keeps its bytes. A project opened through a link
// or a hard link of the user's own is saved through it, as before.
struct NameCase {
    const char *name;
    void (*open)(const fs::path &dir);  // makes "odd.kxp" as the IDE finds it
    void (*swap)(const fs::path &dir);  // while the session runs
    bool written;                       // the file the name led to at the open takes the save
};

void write_text(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const char kProjectText[] = "[Debug Options]\r\nMax Breakpoints=5\r\n";
const char kOtherProjectText[] = "[Debug Options]\r\nMax Breakpoints=6\r\n";

void plain_project(const fs::path &dir) { write_text(dir / "odd.kxp", kProjectText); }
void project_through_a_link(const fs::path &dir)
{
    write_text(dir / "a" / "one.kxp", kProjectText);
    fs::create_symlink(dir / "a" / "one.kxp", dir / "odd.kxp");
}
void project_as_a_hard_link(const fs::path &dir)
{
    write_text(dir / "a" / "one.kxp", kProjectText);
    fs::create_hard_link(dir / "a" / "one.kxp", dir / "odd.kxp");
}
void another_project_elsewhere(const fs::path &dir)
{
    write_text(dir / "elsewhere" / "other.kxp", kOtherProjectText);
}

const NameCase kNameCases[] = {
    {"link_to_a_project_elsewhere_swapped_in", plain_project,
     [](const fs::path &d) {
         another_project_elsewhere(d);
         fs::remove(d / "odd.kxp");
         fs::create_symlink(d / "elsewhere" / "other.kxp", d / "odd.kxp");
     },
     false},
    {"hard_link_of_a_project_elsewhere_swapped_in", plain_project,
     [](const fs::path &d) {
         another_project_elsewhere(d);
         fs::remove(d / "odd.kxp");
         fs::create_hard_link(d / "elsewhere" / "other.kxp", d / "odd.kxp");
     },
     false},
    {"another_file_moved_over_it", plain_project,
     [](const fs::path &d) {
         write_text(d / "odd.new", kOtherProjectText);
         fs::rename(d / "odd.new", d / "odd.kxp");
     },
     false},
    {"link_to_a_missing_file_swapped_in", plain_project,
     [](const fs::path &d) {
         fs::remove(d / "odd.kxp");
         fs::create_symlink(d / "elsewhere" / "none.kxp", d / "odd.kxp");
     },
     false},
    {"the_users_link_turned_to_another_project", project_through_a_link,
     [](const fs::path &d) {
         another_project_elsewhere(d);
         fs::remove(d / "odd.kxp");
         fs::create_symlink(d / "elsewhere" / "other.kxp", d / "odd.kxp");
     },
     false},
    {"opened_through_a_link", project_through_a_link, [](const fs::path &) {}, true},
    {"opened_as_a_hard_link", project_as_a_hard_link, [](const fs::path &) {}, true},
    {"plain_file", plain_project, [](const fs::path &) {}, true},
};

class ProjectName : public OddProjectFile, public ::testing::WithParamInterface<NameCase> {
protected:
    // Every entry below the test's folder but the IDE's settings (its folder, its store): a file
    // by its bytes, a link
    // by where it leads.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> out;
        for (auto it = fs::recursive_directory_iterator(m_dir);
             it != fs::recursive_directory_iterator(); ++it) {
            const std::string name = it->path().lexically_relative(m_dir).string();
            if (name.rfind("xdg", 0) == 0 || name.rfind("kxw", 0) == 0 ||
                name.rfind("registry.kxreg", 0) == 0) {
                if (it->is_directory())
                    it.disable_recursion_pending();
                continue;
            }
            if (it->is_symlink())
                out[name] = "-> " + fs::read_symlink(it->path()).string();
            else if (it->is_regular_file())
                out[name] = Read(it->path().string());
        }
        return out;
    }
};

}  // namespace

TEST_P(ProjectName, AnotherFileThereIsSaidOnceAndKeepsItsBytes)
{
    const NameCase &c = GetParam();
    c.open(m_dir);
    Start();
    ASSERT_TRUE(gProject);
    ASSERT_TRUE(m_boxes.shown.empty()) << Shown();
    EXPECT_EQ(IdePreferences().max_breakpoints, 5);
    // The file the name leads to at the open, by the name it has elsewhere (or its own).
    const fs::path opened = fs::exists(m_dir / "a" / "one.kxp") ? m_dir / "a" / "one.kxp"
                                                                : m_dir / "odd.kxp";
    c.swap(m_dir);
    const auto before = Files();
    IdePreferences().max_breakpoints = 17;
    gProject->WriteDebugOptions();
    Close();
    const auto after = Files();
    if (c.written) {
        EXPECT_TRUE(m_boxes.shown.empty()) << Shown();
        EXPECT_NE(Read(opened.string()).find("Max Breakpoints=17"), std::string::npos)
            << Read(opened.string());
        EXPECT_NE(Read(Path("odd.kxp")).find("Max Breakpoints=17"), std::string::npos)
            << "the name still leads there";
        EXPECT_EQ(fs::is_symlink(m_dir / "odd.kxp"), c.open == project_through_a_link);
        if (c.open == project_as_a_hard_link) {
            EXPECT_EQ(fs::hard_link_count(opened), 2u) << "the user's hard link is kept";
        }
        return;
    }
    EXPECT_EQ(after, before) << "nothing written anywhere";
    ASSERT_EQ(m_boxes.shown.size(), 1u) << Shown();
    EXPECT_NE(m_boxes.shown[0].text.find(Path("odd.kxp") + " no longer holds the file that was "
                                                           "opened"),
              std::string::npos)
        << m_boxes.shown[0].text;
}

INSTANTIATE_TEST_SUITE_P(All, ProjectName, ::testing::ValuesIn(kNameCases),
                         [](const auto &i) { return std::string(i.param.name); });

// After a refused close, the project opened again from its name is the file now there: the
// IDE reads it and writes it as its own, without a word.
TEST_F(OddProjectFile, AProjectOpenedAgainTakesTheFileNowAtItsName)
{
    plain_project(m_dir);
    Start();
    write_text(m_dir / "odd.new", kOtherProjectText);
    fs::rename(m_dir / "odd.new", m_dir / "odd.kxp");
    Close();
    ASSERT_EQ(m_boxes.shown.size(), 1u) << Shown();
    m_boxes.shown.clear();
    reset_preferences_to_defaults();
    Start();
    EXPECT_EQ(IdePreferences().max_breakpoints, 6);
    IdePreferences().max_breakpoints = 19;
    Close();
    EXPECT_TRUE(m_boxes.shown.empty()) << Shown();
    EXPECT_NE(Read(Path("odd.kxp")).find("Max Breakpoints=19"), std::string::npos);
}
