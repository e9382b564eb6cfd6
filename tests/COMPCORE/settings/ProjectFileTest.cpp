// The project file as a whole: a new file from the defaults (golden file), saves that keep what
// they do not own, the factory project, the start-up choice, read-only files, sections that
// cannot be written and a target link that is not there.
#include "ProjectFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <chrono>
#include <sstream>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "IniFile.h"
#include "core/CC_ER.h"
#include "core/guiInterface.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

constexpr const char *kHeader =
    "This is a machine generated file.\r\n"
    "Modifications by hand must be made carefully at one's own risk.\r\n"
    "Deleting an entry will result in factory default for that entry.\r\n"
    "----------------------------------------------------------------\r\n"
    "\r\n";

class ProjectFile : public ProjectFixture {};

// Counts the times a file of the folder named `name` is replaced or written and closed, through
// the kernel's notifications, from its construction to replacements().
class ReplacementCounter {
public:
    ReplacementCounter(const fs::path &folder, std::string name)
        : m_fd(::inotify_init1(IN_NONBLOCK)), m_name(std::move(name))
    {
        EXPECT_GE(m_fd, 0);
        EXPECT_GE(::inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    }
    ~ReplacementCounter() { ::close(m_fd); }
    int replacements()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    std::string m_name;
    int m_count = 0;
};

}  // namespace

TEST_F(ProjectFile, NewFileHoldsTheHeaderAndTheDefaultsInOrder)
{
    IdePreferences().port = 4;  // the one value taken from the settings
    const std::string path = (dir / "new.kxp").string();
    TKXProject(path).WriteWholeFile();
    const std::string got = bytes(path);
    ASSERT_EQ(got.rfind(std::string(kHeader) + "[COMM]\r\nport=4\r\n", 0), 0u) << got;
    EXPECT_EQ(lines_of(got)[3], std::string(64, '-') + "\r") << "exactly 64 dashes";

    std::ifstream golden(std::string(KX_TEST_DATA) + "/project/new.kxp", std::ios::binary);
    ASSERT_TRUE(golden);
    std::string want((std::istreambuf_iterator<char>(golden)), {});
    want.replace(want.find("port=1"), 6, "port=4");
    const auto got_lines = lines_of(got), want_lines = lines_of(want);
    for (std::size_t i = 0; i < got_lines.size() && i < want_lines.size(); ++i)
        ASSERT_EQ(got_lines[i], want_lines[i]) << "first difference at line " << i + 1;
    EXPECT_EQ(got_lines.size(), want_lines.size());
    EXPECT_EQ(got, want) << "every line ends with CR LF";
}

TEST_F(ProjectFile, SaveWritesTheValuesOfNowInPlace)
{
    const std::string path = (dir / "p.kxp").string();
    gProject = std::make_unique<TKXProject>(path);
    ASSERT_TRUE(gProject->Update());
    EXPECT_EQ(key(path, "COMM", "Pilot Bios Physical Address"), "16384");
    IdePreferences().max_breakpoints = 12;
    target.settings.com_port = 5;
    gProject->Save();
    EXPECT_EQ(key(path, "COMM", "Pilot Bios Physical Address"), "0x4000");
    EXPECT_EQ(key(path, "COMM", "port"), "5");
    EXPECT_EQ(key(path, "Debug Options", "Max Breakpoints"), "12");
    EXPECT_EQ(key(path, "COMM", "port list"), "COM1,COM2,COM3,COM4,COM5,COM6,COM7,COM8")
        << "a key missing from the file is added to its section";
    EXPECT_EQ(bytes(path).rfind(kHeader, 0), 0u) << "the header stays";
    EXPECT_EQ(box_texts(), "");
}

// A save changes some fifty keys in a dozen sections, and a section's write several: each
// replaces the file once, so nothing that watches it sees a file of old and new values.
TEST_F(ProjectFile, ASaveOrASectionsWriteReplacesTheFileOnce)
{
    const std::string path = (dir / "p.kxp").string();
    gProject = std::make_unique<TKXProject>(path);
    ASSERT_TRUE(gProject->Update());
    IdePreferences().max_breakpoints = 12;
    target.settings.com_port = 5;
    ReplacementCounter save(dir, "p.kxp");
    gProject->Save();
    EXPECT_EQ(save.replacements(), 1);
    EXPECT_EQ(key(path, "COMM", "port"), "5");
    EXPECT_EQ(key(path, "Debug Options", "Max Breakpoints"), "12");
    EXPECT_EQ(key(path, "Open Files", "Number Open"), "0");

    ReplacementCounter section(dir, "p.kxp");
    IdePreferences().output_mode = 1;
    gProject->WriteCompilerOptions();  // its own keys and four sections' more
    EXPECT_EQ(section.replacements(), 1);
    EXPECT_EQ(key(path, "Compiler Options", "BIOS Memory Mode"), "1");
    EXPECT_EQ(box_texts(), "");
}

TEST_F(ProjectFile, SaveKeepsWhatItDoesNotOwnByteForByte)
{
    const std::string path = write("p.kxp", std::string(kHeader) +
                                                "[COMM]\r\n"
                                                "port=1\r\n"
                                                "; a note by hand = not a key\r\n"
                                                "Unknown Key =  kept as it is \r\n"
                                                "bios baud=115200\r\n"
                                                "\r\n"
                                                "[My Own]\r\n"
                                                "mine=1\r\n");
    load(path);
    gProject->Save();
    const std::string got = bytes(path);
    EXPECT_EQ(got.rfind(std::string(kHeader) + "[COMM]\r\nport=1\r\n"
                                               "; a note by hand = not a key\r\n"
                                               "Unknown Key =  kept as it is \r\n"
                                               "bios baud=115200\r\n",
                        0),
              0u)
        << got;
    EXPECT_NE(got.find("\r\n[My Own]\r\nmine=1\r\n"), std::string::npos) << got;
    EXPECT_LT(got.find("[My Own]"), got.find("[Compiler Options]"))
        << "new sections come after the ones the file had";
}

TEST_F(ProjectFile, TheFactoryProjectIsNeverSaved)
{
    SetProjectPaths();
    fs::create_directories(project_folder());
    gProject = std::make_unique<TKXProject>(gFactoryProjectPath);
    ASSERT_TRUE(gProject->Update());
    const std::string before = bytes(gFactoryProjectPath);
    IdePreferences().include_bios = false;
    target.settings.com_port = 7;
    IdePreferences().max_breakpoints = 3;
    gProject->Save();
    EXPECT_EQ(bytes(gFactoryProjectPath), before);
    EXPECT_FALSE(gProject->WriteComm());
    gProject->WriteIncludeBIOS();
    gProject->SetDefines("A=1");
    EXPECT_EQ(bytes(gFactoryProjectPath), before);
    gProject->WriteDebugOptions();  // the Project Options dialog writes these here too
    EXPECT_EQ(key(gFactoryProjectPath, "Debug Options", "Max Breakpoints"), "3");
}

TEST_F(ProjectFile, NamesWithoutRegardToCase)
{
    SetProjectPaths();
    std::string upper = gDefaultProjectPath;
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(TKXProject(upper).IsDefaultProject());
    EXPECT_FALSE(TKXProject(upper).IsFactoryProject());
    EXPECT_TRUE(TKXProject(gFactoryProjectPath).IsFactoryProject());
    EXPECT_EQ(TKXProject("/a/b/My.Project.kxp").GetProjectDirectory(), "/a/b/");
    EXPECT_EQ(TKXProject::ProjectBaseName("/a/b/My.Project.kxp"), "My.Project");
    EXPECT_EQ(TKXProject::ProjectBaseName("C:\\work\\Default.kxp"), "Default");
    EXPECT_EQ(TKXProject::ProjectBaseName("D:board"), "board");
}

TEST_F(ProjectFile, AMissingFileLoadsNothing)
{
    IdePreferences().max_breakpoints = 3;
    TKXProject project((dir / "gone.kxp").string());
    EXPECT_FALSE(project.CheckWritable());
    EXPECT_EQ(IdePreferences().max_breakpoints, 3);
    EXPECT_TRUE(target.calls.empty());
}

// ---- start-up -----------------------------------------------------------------------------------

namespace {

struct StartUpCase {
    const char *name;
    const char *command_line;  // relative to the test's folder, or ""
    const char *setting;       // the settings value "Project", relative, or ""
    bool write_named;          // the named project exists
    const char *loaded;        // "default" or the named file
    const char *setting_after; // "default", the named file, or the setting as it was
};

const StartUpCase kStartUps[] = {
    {"nothing_named", "", "", false, "default", "default"},
    {"setting_names_a_missing_file", "", "old.kxp", false, "default", "default"},
    {"command_line_names_a_missing_file", "new.kxp", "", false, "default", "default"},
    {"setting_names_a_project", "", "mine.kxp", true, "mine.kxp", "mine.kxp"},
    {"command_line_names_a_project", "cmd.kxp", "mine.kxp", true, "cmd.kxp", "cmd.kxp"},
};

class StartUp : public ProjectFixture, public ::testing::WithParamInterface<StartUpCase> {};

}  // namespace

TEST_P(StartUp, WritesBothFilesAndLoadsTheChosenProject)
{
    const StartUpCase &c = GetParam();
    const auto in_dir = [&](const char *name) {
        return *name ? (dir / name).string() : std::string();
    };
    const std::string named = in_dir(*c.command_line ? c.command_line : c.setting);
    if (c.write_named)
        write(fs::path(named).filename().string(),
              crlf("[Debug Options]\nMax Breakpoints=5\n"));
    IdePreferences().project = in_dir(c.setting);

    LoadStartUpProject(in_dir(c.command_line));

    const std::string folder = (sandbox->config / "korvex").string();
    EXPECT_EQ(gFactoryProjectPath, folder + "/Factory.kxp");
    EXPECT_EQ(gDefaultProjectPath, folder + "/Default.kxp");
    for (const std::string &path : {gFactoryProjectPath, gDefaultProjectPath})
        EXPECT_EQ(bytes(path).rfind(std::string(kHeader) + "[COMM]\r\n", 0), 0u) << path;
    ASSERT_TRUE(gProject);
    const bool default_loaded = std::string(c.loaded) == "default";
    EXPECT_EQ(gProject->FileName(), default_loaded ? gDefaultProjectPath : named);
    const std::string setting = c.setting_after;
    EXPECT_EQ(IdePreferences().project, setting == "default" ? gDefaultProjectPath
                                                             : in_dir(c.setting_after));
    EXPECT_EQ(IdePreferences().max_breakpoints, default_loaded ? 32 : 5);
    EXPECT_EQ(box_texts(), "");
}

INSTANTIATE_TEST_SUITE_P(All, StartUp, ::testing::ValuesIn(kStartUps),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ProjectFile, StartUpKeepsFilesThatExist)
{
    SetProjectPaths();
    fs::create_directories(fs::path(gDefaultProjectPath).parent_path());
    std::ofstream(gDefaultProjectPath, std::ios::binary)
        << "[Debug Options]\r\nMax Breakpoints=9\r\n";
    LoadStartUpProject("");
    EXPECT_EQ(bytes(gDefaultProjectPath), "[Debug Options]\r\nMax Breakpoints=9\r\n");
    EXPECT_EQ(IdePreferences().max_breakpoints, 9);
}

// A project named at start-up that is a FIFO (which would block the load) or a folder is named
// in one box and never opened; the default project is loaded instead, and the name keeps what
// stood there.
TEST_F(ProjectFile, StartUpRefusesAProjectThatIsNoFile)
{
    const std::string fifo = (dir / "pipe.kxp").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.kxp");
    for (const std::string &named : {fifo, (dir / "folder.kxp").string()}) {
        boxes().clear();
        LoadStartUpProject(named);
        ASSERT_TRUE(gProject);
        EXPECT_EQ(gProject->FileName(), gDefaultProjectPath);
        EXPECT_EQ(IdePreferences().project, gDefaultProjectPath);
        ASSERT_EQ(boxes().size(), 1u) << box_texts();
        EXPECT_EQ(boxes()[0].text.rfind("The project file " + named + " cannot be read (it is ",
                                        0),
                  0u)
            << boxes()[0].text;
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(dir / "folder.kxp"));
}

// The same names stored as the last project, behind a link (the settings take a link as it
// is): named in the one box as on the command line, never dropped for the default without a
// word, and never opened.
TEST_F(ProjectFile, StartUpRefusesAStoredLinkToWhatIsNoFileAsTheCommandLineDoes)
{
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    for (const std::string &target : {std::string("/dev/zero"), fifo, (dir / "folder").string()}) {
        const std::string link = (dir / "last.kxp").string();
        fs::remove(link);
        fs::create_symlink(target, link);
        boxes().clear();
        IdePreferences().project = link;
        LoadStartUpProject("");
        ASSERT_TRUE(gProject);
        EXPECT_EQ(gProject->FileName(), gDefaultProjectPath) << target;
        EXPECT_EQ(IdePreferences().project, gDefaultProjectPath) << target;
        ASSERT_EQ(boxes().size(), 1u) << target << ": " << box_texts();
        EXPECT_EQ(boxes()[0].text.rfind("The project file " + link + " cannot be read (it is ", 0),
                  0u)
            << boxes()[0].text;
        EXPECT_TRUE(fs::is_symlink(link)) << "left as it was";
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

// ---- odd files ----------------------------------------------------------------------------------

namespace {

using namespace std::string_literals;

// Project files from elsewhere: line ends of another system, odd bytes in a value, nothing at
// all. Each loads with at most one report, and a save keeps every line the file had (values it
// owns change in place, with the line's own end; a value cut at a NUL byte keeps its line).
struct OddProjectCase {
    const char *name;
    std::string bytes;
    int max_errors;           // what the load leaves in "Max Errors Shown"
    std::string line_end;     // the end a saved line takes
    std::string kept;         // a part of the file the save keeps
    const char *said;         // a part of the one report at the load ("": none)
};

const OddProjectCase kOddProjects[] = {
    {"cr_only", "[Compiler Options]\rMax Errors Shown=7\rMy Key=mine\r", 7, "\r",
     "Max Errors Shown=7\rMy Key=mine\r", ""},
    {"mixed_ends", "[Compiler Options]\nMax Errors Shown=6\r\nMy Key=mine\r", 6, "\n",
     "[Compiler Options]\nMax Errors Shown=6\r\nMy Key=mine\r", ""},
    {"nul_in_a_value_of_its_own", "[Compiler Options]\r\nMax Errors Shown=5\r\nMine=a\0b\r\n"s, 5,
     "\r\n", "Mine=a\0b\r\n"s, "NUL byte in the value of \"Mine\""},
    {"nul_in_a_value_it_reads", "[Compiler Options]\r\nMax Errors Shown=5\0junk\r\n"s, 5, "\r\n",
     "Max Errors Shown=5\0junk\r\n"s, "uses the text before it, \"5\""},
    {"empty", "", 10, "\r\n", "", ""},
};

class OddProject : public ProjectFixture, public ::testing::WithParamInterface<OddProjectCase> {};

}  // namespace

TEST_P(OddProject, LoadsWithOneReportAtMostAndASaveKeepsItsLines)
{
    const OddProjectCase &c = GetParam();
    const std::string path = write("odd.kxp", c.bytes);
    LoadStartUpProject(path);
    ASSERT_TRUE(gProject);
    EXPECT_EQ(gProject->FileName(), path);
    EXPECT_EQ(max_errors_shown(), c.max_errors);
    if (*c.said) {
        ASSERT_EQ(boxes().size(), 1u) << box_texts();
        EXPECT_NE(boxes()[0].text.find(c.said), std::string::npos) << boxes()[0].text;
        EXPECT_NE(boxes()[0].text.find(path), std::string::npos) << boxes()[0].text;
    } else {
        EXPECT_EQ(box_texts(), "");
    }
    EXPECT_EQ(bytes(path), c.bytes) << "loading writes nothing";
    EXPECT_EQ(gProject->NotTextReason(), "");
    boxes().clear();
    gProject->Save();
    const std::string saved = bytes(path);
    EXPECT_NE(saved.find(c.kept), std::string::npos) << ::testing::PrintToString(saved);
    const std::size_t first = saved.find("Max Errors Shown=");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(saved.find("Max Errors Shown=", first + 1), std::string::npos)
        << "one set of keys: " << ::testing::PrintToString(saved);
    EXPECT_NE(saved.find("[Debug Options]" + c.line_end), std::string::npos)
        << "a new section takes the file's line end";
    EXPECT_EQ(box_texts(), "") << "nothing more at the save";
}

INSTANTIATE_TEST_SUITE_P(All, OddProject, ::testing::ValuesIn(kOddProjects),
                         [](const auto &i) { return std::string(i.param.name); });

// A value cut at a NUL byte that the user then changes is written as any value: the setting is
// the user's now.
TEST_F(ProjectFile, AValueCutAtANulByteGivesWayToAChangedSetting)
{
    const std::string path =
        write("nul.kxp", "[Debug Options]\r\nMax Breakpoints=5\0x\r\nMax Watch Expressions=3\0y\r\n"s);
    LoadStartUpProject(path);
    EXPECT_EQ(IdePreferences().max_breakpoints, 5);
    EXPECT_EQ(IdePreferences().max_watches, 3);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    IdePreferences().max_breakpoints = 9;
    gProject->Save();
    EXPECT_EQ(key(path, "Debug Options", "Max Breakpoints"), "9");
    EXPECT_NE(bytes(path).find("Max Watch Expressions=3\0y\r\n"s), std::string::npos);
}

// Many values cut at NUL bytes are said in one box of a few lines, and all keep their lines.
TEST_F(ProjectFile, ManyValuesCutAtNulBytesAreSaidInOneShortBox)
{
    std::string text = "[Mine]\r\n";
    for (int i = 0; i < 6; ++i)
        text += "k" + std::to_string(i) + "=v\0"s + std::to_string(i) + "\r\n";
    text += "[Debug Options]\r\nMax Breakpoints=5\r\n";  // a project's section: a project file
    const std::string path = write("nuls.kxp", text);
    LoadStartUpProject(path);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    const std::string &said = boxes()[0].text;
    EXPECT_NE(said.find("\"k2\""), std::string::npos) << said;
    EXPECT_EQ(said.find("\"k3\""), std::string::npos) << said;
    EXPECT_NE(said.find("holds a NUL byte in 3 more values"), std::string::npos) << said;
    boxes().clear();
    gProject->Save();
    EXPECT_EQ(bytes(path).rfind(text, 0), 0u) << "every line kept";
    EXPECT_EQ(box_texts(), "");
}

namespace {

// Files that are no project file (no text settings file, or a text of the user's that holds
// none of a project's sections): each is named in one box at the load, the project runs on the
// defaults, and nothing but a save the user asks for writes over it.
constexpr const char *kNotText = " is not a text settings file: ";
constexpr const char *kNotProject = " is not a project file: ";

struct BinaryProjectCase {
    const char *name;
    std::string bytes;
    const char *reason;  // a part of the reason the box gives
    const char *said = kNotText;
};

const BinaryProjectCase kBinaryProjects[] = {
    {"elf_header", "\x7f" "ELF\x02\x01\x00\xff\xfe\x00\x00\x1b"s,
     "line 1 holds the control character 0x7F"},
    {"utf16_text", "[\0C\0O\0M\0M\0]\0\r\0\n\0p\0o\0r\0t\0=\0\x32\0"s,
     "line 1 holds a NUL byte"},
    {"control_byte_in_a_key_name",
     "[Compiler Options]\r\nMax Errors Shown=7\r\nMy\x02Key=1\r\n", "line 3 holds the control character 0x02"},
    {"nul_in_a_section_name", "[Debug Options]\r\nMax Breakpoints=5\r\n[Com\0m]\r\n"s,
     "line 3 holds a NUL byte"},
    {"notes", "Notes for Tuesday\n- order two boards\n- port=3 on the bench PC\n",
     "it holds none of a project file's sections", kNotProject},
    {"another_programs_settings", "[Desktop Entry]\nName=Korvex\nExec=kxw\n",
     "it holds none of a project file's sections", kNotProject},
    {"one_line_without_an_end", "x", "it holds none of a project file's sections", kNotProject},
};

class BinaryProject : public ProjectFixture,
                      public ::testing::WithParamInterface<BinaryProjectCase> {};

}  // namespace

TEST_P(BinaryProject, IsSaidOnceAndWrittenOnlyWhenTheUserSaves)
{
    const BinaryProjectCase &c = GetParam();
    const std::string path = write("binary.kxp", c.bytes);
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto written = fs::last_write_time(path);
    LoadStartUpProject(path);
    ASSERT_TRUE(gProject);
    EXPECT_EQ(gProject->FileName(), path) << "the session stays on the file for a save";
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_EQ(boxes()[0].text.rfind("The project file " + path + c.said, 0), 0u)
        << boxes()[0].text;
    EXPECT_NE(boxes()[0].text.find(c.reason), std::string::npos) << boxes()[0].text;
    EXPECT_EQ(max_errors_shown(), 10) << "the defaults";
    EXPECT_EQ(IdePreferences().max_breakpoints, 32);

    // Whatever the IDE writes by itself leaves the file alone, and says nothing more.
    IdePreferences().max_breakpoints = 12;
    gProject->Save();
    gProject->WriteDebugOptions();
    gProject->WritePollTarget();
    gProject->SetDefines("MINE=1");
    EXPECT_EQ(bytes(path), c.bytes);
    EXPECT_EQ(fs::last_write_time(path), written);
    EXPECT_EQ(boxes().size(), 1u) << box_texts();

    // The user's save replaces it with a project file holding the values in use.
    gProject->Save(ProjectSaveRequest::ByUser);
    EXPECT_EQ(boxes().size(), 1u) << box_texts();
    const std::string saved = bytes(path);
    EXPECT_EQ(saved.rfind(std::string(kHeader) + "[COMM]\r\n", 0), 0u)
        << ::testing::PrintToString(saved);
    EXPECT_EQ(ini_text_refusal(saved), "");
    EXPECT_EQ(gProject->NotTextReason(), "");
    EXPECT_EQ(key(path, "Debug Options", "Max Breakpoints"), "12");
    EXPECT_EQ(key(path, "DEFINES", "Defines"), "MINE=1");
    EXPECT_EQ(key(path, "Output File", "Output File Name"), "KX.OUT") << "a whole new file";
    IdePreferences().max_breakpoints = 32;
    boxes().clear();
    ASSERT_TRUE(gProject->CheckWritable());
    EXPECT_EQ(IdePreferences().max_breakpoints, 12);
    EXPECT_EQ(box_texts(), "");
}

INSTANTIATE_TEST_SUITE_P(All, BinaryProject, ::testing::ValuesIn(kBinaryProjects),
                         [](const auto &i) { return std::string(i.param.name); });

// The user's save of a binary project that cannot be written (the file is read-only) says so in
// one box and leaves the file as it was; Save As to another name writes that one and leaves it
// too.
TEST_F(ProjectFile, ABinaryProjectIsReplacedOnlyByASaveThatSucceeds)
{
    const std::string binary = "\x01\x02\x00\x03"s;
    const std::string path = write("binary.kxp", binary);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    LoadStartUpProject(path);
    ASSERT_EQ(boxes().size(), 1u) << box_texts() << " (no question about the write protection)";
    boxes().clear();
    gProject->Save(ProjectSaveRequest::ByUser);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_NE(boxes()[0].text.find("read-only"), std::string::npos) << boxes()[0].text;
    EXPECT_EQ(bytes(path), binary);
    EXPECT_NE(gProject->NotTextReason(), "") << "still not written";

    boxes().clear();
    const std::string other = (dir / "other.kxp").string();
    gProject->SaveAs(other);
    EXPECT_EQ(box_texts(), "");
    EXPECT_EQ(gProject->FileName(), other);
    EXPECT_EQ(key(other, "Debug Options", "Max Breakpoints"), "32");
    EXPECT_EQ(bytes(path), binary);
    gProject->Save();
    EXPECT_EQ(bytes(path), binary);
}

// Save As onto a binary file the user chose replaces it with the project's file.
TEST_F(ProjectFile, SaveAsOntoABinaryFileReplacesIt)
{
    load_text("[Debug Options]\nMax Breakpoints=6\n");
    const std::string target = write("target.kxp", "\x00\x01junk"s);
    gProject->SaveAs(target);
    EXPECT_EQ(box_texts(), "");
    const std::string saved = bytes(target);
    EXPECT_EQ(saved.rfind(kHeader, 0), 0u) << ::testing::PrintToString(saved);
    EXPECT_EQ(key(target, "Debug Options", "Max Breakpoints"), "6");
}

// ---- a project's name that is a link ---------------------------------------------------------------

namespace {

// A file by its bytes and time stamp, a link by where it leads, anything else by its kind.
std::string state_of(const fs::path &p)
{
    const fs::file_status st = fs::symlink_status(p);
    if (fs::is_symlink(st))
        return "link to " + fs::read_symlink(p).string();
    if (fs::is_regular_file(st))
        return std::string(std::istreambuf_iterator<char>(std::ifstream(p, std::ios::binary).rdbuf()),
                           {}) +
               "@" +
               std::to_string(fs::last_write_time(p).time_since_epoch().count());
    return "kind " + std::to_string(static_cast<int>(st.type()));
}

struct LinkedProjectCase {
    const char *name;
    // Makes what the link leads to below the test's folder `d`; where the link points.
    fs::path (*make)(const fs::path &d);
    const char *reason;  // a part of the reason told; "" when the link is written through
};

const LinkedProjectCase kLinkedProjects[] = {
    {"to_a_text_file_elsewhere",
     [](const fs::path &d) {
         std::ofstream(d / "notes.txt", std::ios::binary) << "my notes\nport=3\n";
         return d / "notes.txt";
     },
     "it holds none of a project file's sections"},
    {"to_a_binary_file",
     [](const fs::path &d) {
         std::ofstream(d / "image.bin", std::ios::binary) << "\x7f" "ELF\x02\x01\x00\xff"s;
         return d / "image.bin";
     },
     "it is not a text settings file"},
    {"to_a_folder",
     [](const fs::path &d) {
         fs::create_directories(d / "folder" / "inside");
         return d / "folder";
     },
     "it is a folder, not a file"},
    {"to_a_fifo",
     [](const fs::path &d) {
         EXPECT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
         return d / "fifo";
     },
     "it is not an ordinary file"},
    {"dangling", [](const fs::path &d) { return d / "gone" / "Default.kxp"; },
     "it cannot be followed"},
    {"looping",
     [](const fs::path &d) {
         fs::create_symlink(d / "loop-b", d / "loop-a");
         fs::create_symlink(d / "loop-a", d / "loop-b");
         return d / "loop-a";
     },
     "it cannot be followed"},
    {"to_a_project_elsewhere",
     [](const fs::path &d) {
         std::ofstream(d / "shared.kxp", std::ios::binary)
             << "[Debug Options]\r\nMax Breakpoints=7\r\n";
         return d / "shared.kxp";
     },
     ""},
};

class LinkedDefaultProject : public ProjectFixture,
                             public ::testing::WithParamInterface<LinkedProjectCase> {};

}  // namespace

// The default project's name in the settings folder is a link. Written through only when it
// leads to a project file; else the start sets the link aside with one message naming the file
// and the reason, a new project file takes its place, and what the link led to keeps every
// byte and its time stamp through the start and the close.
TEST_P(LinkedDefaultProject, IsWrittenThroughOnlyToAProjectFile)
{
    const LinkedProjectCase &c = GetParam();
    SetProjectPaths();
    fs::create_directories(fs::path(gDefaultProjectPath).parent_path());
    const fs::path target = c.make(dir);
    std::error_code ec;
    if (fs::is_regular_file(target, ec))
        fs::last_write_time(target, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::create_symlink(target, gDefaultProjectPath);
    std::map<std::string, std::string> before;
    for (const auto &e : fs::directory_iterator(dir))
        before[e.path().filename().string()] = state_of(e.path());

    LoadStartUpProject("");
    ASSERT_TRUE(gProject);
    EXPECT_EQ(gProject->FileName(), gDefaultProjectPath);
    IdePreferences().max_breakpoints = 12;
    gProject->Save();  // the close

    std::map<std::string, std::string> after;
    for (const auto &e : fs::directory_iterator(dir))
        after[e.path().filename().string()] = state_of(e.path());
    const std::string aside = gDefaultProjectPath + ".damaged";
    if (!*c.reason) {
        EXPECT_EQ(box_texts(), "");
        EXPECT_TRUE(fs::is_symlink(gDefaultProjectPath)) << "the link stays";
        EXPECT_EQ(key(target.string(), "Debug Options", "Max Breakpoints"), "12");
        EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
        return;
    }
    EXPECT_EQ(after, before) << "what the link leads to is left as it was";
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    const std::string &said = boxes()[0].text;
    EXPECT_EQ(said.rfind("The project file " + gDefaultProjectPath + " is a link to ", 0), 0u)
        << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_NE(said.find("The link is kept as " + aside), std::string::npos) << said;
    EXPECT_EQ(fs::read_symlink(aside), target) << "the link itself, moved";
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(gDefaultProjectPath)));
    EXPECT_EQ(bytes(gDefaultProjectPath).rfind(std::string(kHeader) + "[COMM]\r\n", 0), 0u);
    EXPECT_EQ(key(gDefaultProjectPath, "Debug Options", "Max Breakpoints"), "12");
}

INSTANTIATE_TEST_SUITE_P(All, LinkedDefaultProject, ::testing::ValuesIn(kLinkedProjects),
                         [](const auto &i) { return std::string(i.param.name); });

// A project of the user's whose name is a link to a text that holds no project: said once at
// the load and left alone by the IDE; the user's save sets the link aside and writes a new
// project file in its place, the text keeping every byte and its time stamp.
TEST_F(ProjectFile, AUsersLinkToNotesIsSetAsideOnlyByTheUsersSave)
{
    const std::string notes = write("notes.txt", "my notes\n");
    fs::last_write_time(notes, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string before = state_of(notes);
    const std::string link = (dir / "mine.kxp").string();
    fs::create_symlink("notes.txt", link);

    LoadStartUpProject(link);
    ASSERT_TRUE(gProject);
    EXPECT_EQ(gProject->FileName(), link);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_EQ(boxes()[0].text.rfind("The project file " + link + kNotProject, 0), 0u)
        << boxes()[0].text;
    gProject->Save();
    EXPECT_EQ(state_of(notes), before);
    EXPECT_EQ(state_of(link), "link to notes.txt");
    EXPECT_EQ(boxes().size(), 1u) << box_texts();

    boxes().clear();
    IdePreferences().max_breakpoints = 4;
    gProject->Save(ProjectSaveRequest::ByUser);
    EXPECT_EQ(state_of(notes), before);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_NE(boxes()[0].text.find("The link is kept as " + link + ".damaged"), std::string::npos)
        << boxes()[0].text;
    EXPECT_EQ(state_of(link + ".damaged"), "link to notes.txt");
    EXPECT_EQ(bytes(link).rfind(std::string(kHeader) + "[COMM]\r\n", 0), 0u);
    EXPECT_EQ(key(link, "Debug Options", "Max Breakpoints"), "4");
    EXPECT_EQ(gProject->NotTextReason(), "");
}

// A project file that read as one at the load and that another program has since replaced with
// something else is left alone by the IDE's own saves, said once.
TEST_F(ProjectFile, AProjectReplacedByNotesAfterTheLoadIsNotWrittenByTheIde)
{
    const std::string path = write("mine.kxp", "[Debug Options]\r\nMax Breakpoints=5\r\n");
    LoadStartUpProject(path);
    EXPECT_EQ(box_texts(), "");
    write("mine.kxp", "my notes now\n");
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string before = state_of(path);
    gProject->Save();
    gProject->WriteDebugOptions();
    EXPECT_EQ(state_of(path), before);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_EQ(boxes()[0].text.rfind("The project file " + path + kNotProject, 0), 0u)
        << boxes()[0].text;
}

// A project file past the size a profile may have is not used: said at the load, the default
// project opens, and nothing ever writes over it.
TEST_F(ProjectFile, AProjectTooLargeToReadIsReportedAtLoadAndNeverWritten)
{
    const std::string path = write("huge.kxp", "[Compiler Options]\r\nMax Errors Shown=7\r\n");
    fs::resize_file(path, kIniMaxFileBytes + 1);
    const auto written = fs::last_write_time(path);
    LoadStartUpProject(path);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_NE(boxes()[0].text.find(path), std::string::npos) << boxes()[0].text;
    EXPECT_NE(boxes()[0].text.find("larger than 16 MB"), std::string::npos) << boxes()[0].text;
    ASSERT_TRUE(gProject);
    EXPECT_EQ(gProject->FileName(), gDefaultProjectPath);
    gProject->Save();
    TKXProject huge(path);
    EXPECT_FALSE(huge.CheckWritable()) << "not loaded as a project";
    EXPECT_EQ(fs::file_size(path), kIniMaxFileBytes + 1);
    EXPECT_EQ(fs::last_write_time(path), written);
}

// ---- read-only files ----------------------------------------------------------------------------

namespace {

struct ReadOnlyCase {
    const char *name;
    int answer;
    bool status_box_up;
    fs::perms after;
};

constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

const ReadOnlyCase kReadOnlies[] = {
    {"yes_clears_only_write_protection", kIdYes, false, kReadOnly | fs::perms::owner_write},
    {"no_keeps_the_file_read_only", kIdNo, false, kReadOnly},
    {"the_status_box_comes_back", kIdYes, true, kReadOnly | fs::perms::owner_write},
};

class ReadOnlyProject : public ProjectFixture,
                        public ::testing::WithParamInterface<ReadOnlyCase> {};

}  // namespace

TEST_P(ReadOnlyProject, AsksAndLoadsEitherWay)
{
    const ReadOnlyCase &c = GetParam();
    const std::string path = write("ro.kxp", crlf("[Debug Options]\nMax Breakpoints=6\n"));
    fs::permissions(path, kReadOnly, fs::perm_options::replace);
    headless_message_box_host().answer = c.answer;
    if (c.status_box_up)
        gDialogControl.ShowStatusBox(false, "Loading", "");

    load(path);

    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_EQ(boxes()[0].caption, "Project file is marked read-only");
    EXPECT_EQ(boxes()[0].text, "Project changes cannot be saved to\n" + path +
                                   "\nwhile it is read-only.\nChange attributes to read-write?");
    EXPECT_EQ(boxes()[0].flags, kMbYesNo | kMbIconExclamation);
    EXPECT_EQ(fs::status(path).permissions(), c.after);
    EXPECT_EQ(IdePreferences().max_breakpoints, 6) << "the project is loaded";
    EXPECT_EQ(gStatusBoxShown, c.status_box_up);
}

INSTANTIATE_TEST_SUITE_P(All, ReadOnlyProject, ::testing::ValuesIn(kReadOnlies),
                         [](const auto &i) { return std::string(i.param.name); });

// A file left read-only loses the save, and the user hears of it once per save, not once per key;
// nothing is thrown, so closing the IDE goes on.
TEST_F(ProjectFile, ASaveThatCannotBeWrittenIsReportedOnce)
{
    const std::string path = write("ro.kxp", crlf("[COMM]\nport=1\n"));
    fs::permissions(path, kReadOnly, fs::perm_options::replace);
    headless_message_box_host().answer = kIdNo;
    load(path);
    boxes().clear();
    EXPECT_NO_THROW(gProject->Save());
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_EQ(boxes()[0].caption, "Error");
    EXPECT_EQ(boxes()[0].text,
              "Project changes could not be saved to\n" + path + "\nThe file is read-only.");
    EXPECT_EQ(bytes(path), "[COMM]\r\nport=1\r\n");
    gProject->Save();
    EXPECT_EQ(boxes().size(), 2u) << "the next save says it again";
}

TEST_F(ProjectFile, TheFactoryProjectIsLoadedWithoutAQuestion)
{
    SetProjectPaths();
    fs::create_directories(project_folder());
    TKXProject(gFactoryProjectPath).WriteWholeFile();
    fs::permissions(gFactoryProjectPath, kReadOnly, fs::perm_options::replace);
    load(gFactoryProjectPath);
    EXPECT_EQ(box_texts(), "");
    EXPECT_EQ(fs::status(gFactoryProjectPath).permissions(), kReadOnly);
}

// ---- sections that cannot be written ------------------------------------------------------------

// A BIOS baud rate of 0 in the target link leaves "COMM" as it is; the rest is still saved.
TEST_F(ProjectFile, ACommSectionThatCannotBeWrittenSkipsOnlyItself)
{
    const std::string path = write("p.kxp", crlf("[COMM]\nport=2\nbios baud=0\n"));
    load(path);
    target.loader_rates[2] = 0;
    target.settings.com_port = 9;
    IdePreferences().max_breakpoints = 4;
    gProject->Save();
    EXPECT_EQ(key(path, "COMM", "port"), "2");
    EXPECT_EQ(key(path, "Debug Options", "Max Breakpoints"), "4");
    EXPECT_EQ(box_texts(), "");
}

TEST_F(ProjectFile, WithoutTheTargetLinkTheRestIsLoadedAndSaved)
{
    const std::string path = write("p.kxp", crlf("[COMM]\nport=2\n[Debug Options]\n"
                                                 "Max Breakpoints=6\nEnable Tracing=1\n"));
    set_target_operations(nullptr);
    load(path);
    EXPECT_EQ(IdePreferences().max_breakpoints, 6);
    EXPECT_EQ(IdePreferences().serial_port, "COM2");
    EXPECT_EQ(box_texts(), "Error: The target link is not part of this build.\n\n"
                           "The debugger core is not part of this build.\n")
        << "one box for the load";
    boxes().clear();
    IdePreferences().max_breakpoints = 7;
    gProject->Save();
    EXPECT_EQ(key(path, "COMM", "port"), "2");
    EXPECT_EQ(key(path, "Debug Options", "Max Breakpoints"), "7");
    EXPECT_EQ(box_texts(), "Error: The target link is not part of this build.\n");
}
