// Saving an editor over a file that is no longer what the editor read: another program replaced
// it, deleted it, or put something that is not a file in its place. Every way a save reaches
// the file (Save, Save As onto the same file, Save All, the save by name of the library index,
// the compile's auto-save) keeps the other program's bytes and time stamp until the user says
// Yes, and the editor's text is never lost.
#include "CommandTestSupport.h"

#include <QMdiArea>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "core/CC_MISC.h"
#include "settings/guiKXPreferences.h"

namespace {

namespace fs = std::filesystem;

const char kQuestionTail[] = " has changed.  Would you like to overwrite the file?";

class SaveChangedFile : public CommandTest {
protected:
    // The file dialogs (the command dialogs of the compile are the fixture's other doubles).
    ScriptedDialogs &FileDialogs() { return GuiTest::m_dialogs; }
    // Another program writes the file; its time stamp is set well away from the editor's, as a
    // later write would leave it (the test does not wait for the clock).
    fs::file_time_type Replace(const std::string &name, const std::string &bytes)
    {
        const fs::file_time_type before = fs::last_write_time(Path(name));
        Write(name, bytes);
        const fs::file_time_type theirs = before + std::chrono::seconds(7);
        fs::last_write_time(Path(name), theirs);
        return theirs;
    }
    // Whether the only box shown is the overwrite question for the file.
    void ExpectOneQuestion(const std::string &name)
    {
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].text, "The time stamp for " + Path(name) + kQuestionTail);
        EXPECT_EQ(m_boxes.shown[0].caption, "Overwrite File?");
    }
};

enum class SaveWay { Save, SaveAsOwnFile, SaveAll, ByName, CompileAutoSave };
struct WayCase {
    const char *name;
    SaveWay way;
};
const WayCase kWays[] = {
    {"Save", SaveWay::Save},
    {"SaveAsOntoItsOwnFile", SaveWay::SaveAsOwnFile},
    {"SaveAll", SaveWay::SaveAll},
    {"SaveByNameForTheLibraryIndex", SaveWay::ByName},
    {"CompileWithAutoSave", SaveWay::CompileAutoSave},
};

class SaveWays : public SaveChangedFile, public ::testing::WithParamInterface<WayCase> {
protected:
    void SaveThatWay(TfrmEdit *editor)
    {
        Main().Workspace()->setActiveSubWindow(editor);
        switch (GetParam().way) {
        case SaveWay::Save:
            Main().actFileSave->trigger();
            return;
        case SaveWay::SaveAsOwnFile:
            FileDialogs().choices = {{editor->FileName()}};
            Main().actFileSaveAs->trigger();
            return;
        case SaveWay::SaveAll:
            Main().actFileSaveAll->trigger();
            return;
        case SaveWay::ByName:
            (void)Main().SaveEditorFile(editor->FileName());
            return;
        case SaveWay::CompileAutoSave:
            IdePreferences().auto_save = true;
            IdePreferences().create_backup_file = false;
            Main().actCompileExecute();
            Main().SetDebugMode(0);
            return;
        }
    }
};

// Open ext.c, another program replaces it, type, save: the question comes once; No keeps the
// other program's file byte for byte with its time stamp, and the editor's text, still
// modified. The next save asks again; Yes writes the text. The editor's own write is then
// what it knows: a further save asks nothing.
TEST_P(SaveWays, OverAFileChangedOnDiskAskFirstAndNoKeepsBoth)
{
    TfrmEdit *editor = Open("ext.c", "int mine;\n");
    const fs::file_time_type theirs = Replace("ext.c", "int theirs;\n");
    Type(editor, "x");
    m_boxes.answers = {kIdNo};
    SaveThatWay(editor);
    ExpectOneQuestion("ext.c");
    EXPECT_EQ(Read(Path("ext.c")), "int theirs;\n");
    EXPECT_EQ(fs::last_write_time(Path("ext.c")), theirs);
    EXPECT_EQ(editor->Text(), "xint mine;\n");
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(editor->FileName(), Path("ext.c"));

    m_boxes.shown.clear();
    m_boxes.answers = {kIdYes};
    SaveThatWay(editor);
    ExpectOneQuestion("ext.c");
    EXPECT_EQ(Read(Path("ext.c")), "xint mine;\n");
    EXPECT_FALSE(editor->IsModified());

    m_boxes.shown.clear();
    Type(editor, "y");
    SaveThatWay(editor);
    EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
    EXPECT_EQ(Read(Path("ext.c")), "xyint mine;\n");
}

// Another program puts a link to a file elsewhere at the editor's name, that file's time stamp
// the very one the editor read: before anything is written the user hears that the name now
// leads elsewhere, and where; No leaves the file elsewhere as it was (and the link a link), the
// text modified; Yes writes through the link, and the next save asks nothing.
TEST_P(SaveWays, ALinkSwappedInIsSaidBeforeWriting)
{
    TfrmEdit *editor = Open("own.c", "int mine;\n");
    fs::create_directory(m_dir / "elsewhere");
    Write("elsewhere/other.c", "int other;\n");
    fs::last_write_time(Path("elsewhere/other.c"), fs::last_write_time(Path("own.c")));
    fs::remove(Path("own.c"));
    fs::create_symlink(m_dir / "elsewhere" / "other.c", Path("own.c"));
    ASSERT_EQ(file_write_time(Path("own.c")), editor->FileTime());
    Type(editor, "x");
    const std::string other = fs::canonical(Path("elsewhere/other.c")).string();

    m_boxes.answers = {kIdNo};
    SaveThatWay(editor);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].caption, "Overwrite File?");
    EXPECT_NE(m_boxes.shown[0].text.find("now leads to " + other), std::string::npos)
        << m_boxes.shown[0].text;
    EXPECT_EQ(m_boxes.shown[0].flags, kMbYesNo | kMbIconQuestion | kMbDefButton2)
        << "Return keeps the file elsewhere";
    EXPECT_EQ(Read(Path("elsewhere/other.c")), "int other;\n");
    EXPECT_TRUE(fs::is_symlink(Path("own.c")));
    EXPECT_TRUE(editor->IsModified());

    m_boxes.shown.clear();
    m_boxes.answers = {kIdYes};
    SaveThatWay(editor);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(Read(Path("elsewhere/other.c")), "xint mine;\n");
    EXPECT_TRUE(fs::is_symlink(Path("own.c")));
    EXPECT_FALSE(editor->IsModified());

    m_boxes.shown.clear();
    Type(editor, "y");
    SaveThatWay(editor);
    EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
    EXPECT_EQ(Read(Path("elsewhere/other.c")), "xyint mine;\n");
}

// Another program puts another file at the editor's very name, with the time stamp the editor
// read: a hard link to a file elsewhere, or a file moved onto the name. The path is the same,
// the file (device and inode) is not: before anything is written the user hears so, and of the
// file's other name; No leaves every file as it was, Yes writes, and the next save asks nothing.
TEST_P(SaveWays, AnotherFileSwappedInAtTheSameNameIsSaidBeforeWriting)
{
    for (const bool hard_link : {true, false}) {
        SCOPED_TRACE(hard_link ? "hard link" : "file moved there");
        const std::string own = hard_link ? "hl.c" : "mv.c";
        TfrmEdit *editor = Open(own, "int mine;\n");
        fs::create_directories(m_dir / "elsewhere");
        const std::string other = Write("elsewhere/" + own, "int other;\n");
        fs::last_write_time(other, fs::last_write_time(Path(own)));
        fs::remove(Path(own));
        if (hard_link)
            fs::create_hard_link(other, Path(own));
        else
            fs::rename(other, Path(own));
        ASSERT_EQ(file_write_time(Path(own)), editor->FileTime());
        Type(editor, "x");

        m_boxes.shown.clear();
        m_boxes.answers = {kIdNo};
        SaveThatWay(editor);
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        const std::string &text = m_boxes.shown[0].text;
        EXPECT_EQ(m_boxes.shown[0].caption, "Overwrite File?");
        EXPECT_NE(text.find("The name " + Path(own) + " no longer holds the file that was opened"),
                  std::string::npos)
            << text;
        EXPECT_EQ(m_boxes.shown[0].flags, kMbYesNo | kMbIconQuestion | kMbDefButton2)
            << "Return keeps the other file";
        EXPECT_EQ(text.find("1 other name (a hard link)") != std::string::npos, hard_link) << text;
        EXPECT_EQ(Read(Path(own)), "int other;\n");
        if (hard_link) {
            EXPECT_EQ(Read(other), "int other;\n");
        }
        EXPECT_TRUE(editor->IsModified());

        m_boxes.shown.clear();
        m_boxes.answers = {kIdYes};
        SaveThatWay(editor);
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(Read(Path(own)), "xint mine;\n");
        EXPECT_FALSE(editor->IsModified());

        m_boxes.shown.clear();
        Type(editor, "y");
        SaveThatWay(editor);
        EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
        EXPECT_EQ(Read(Path(own)), "xyint mine;\n");
    }
}

INSTANTIATE_TEST_SUITE_P(All, SaveWays, ::testing::ValuesIn(kWays),
                         [](const auto &info) { return std::string(info.param.name); });

// Two windows on one text: the save from one is what the other knows too, so the other's next
// save asks nothing (and writes).
TEST_F(SaveChangedFile, TheWindowsOfOneTextShareWhatWasWritten)
{
    TfrmEdit *first = Open("a.c", "a\n");
    TfrmEdit *second = Main().OpenFile(Path("a.c"));
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(&first->MarkerState(), &second->MarkerState());
    // The first write lands at another time stamp than the load saw.
    fs::last_write_time(Path("a.c"), fs::last_write_time(Path("a.c")) - std::chrono::seconds(3));
    first->SetFileTime(file_write_time(Path("a.c")));
    second->SetFileTime(file_write_time(Path("a.c")));
    Type(first, "1");
    ASSERT_TRUE(Main().SaveFile(first));
    Type(second, "2");
    EXPECT_TRUE(Main().SaveFile(second));
    EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
    EXPECT_EQ(Read(Path("a.c")), second->Text());
}

// A file deleted on disk since the editor read it is written again where it was, without a
// dialog. A new editor's file that another program made meanwhile is a changed file: asked
// about, and No keeps it.
TEST_F(SaveChangedFile, ADeletedFileIsWrittenAgainAndANewNameTakenMeanwhileIsAskedAbout)
{
    TfrmEdit *editor = Open("gone.c", "a\n");
    Type(editor, "b");
    fs::remove(Path("gone.c"));
    EXPECT_TRUE(Main().SaveFile(editor));
    EXPECT_TRUE(FileDialogs().requests.empty());
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(Read(Path("gone.c")), "ba\n");
    EXPECT_FALSE(editor->IsModified());

    TfrmEdit *fresh = Main().OpenFile(Path("new.c"));
    ASSERT_NE(fresh, nullptr);
    Type(fresh, "mine");
    const std::string theirs = Write("new.c", "theirs");
    const fs::file_time_type their_time = fs::last_write_time(theirs);
    m_boxes.answers = {kIdNo};
    EXPECT_FALSE(Main().SaveFile(fresh));
    ExpectOneQuestion("new.c");
    EXPECT_EQ(Read(theirs), "theirs");
    EXPECT_EQ(fs::last_write_time(theirs), their_time);
    EXPECT_TRUE(fresh->IsModified());
}

// What stands at the editor's own path, or at the path Save As is given, when it is not a file
// the text may replace: one box names the file and the reason, nothing there changes, the
// editor keeps its name and its text, still modified. A link to a file is written through: the
// link stays a link.
enum class Odd { Folder, LinkToFolder, LoopingLink, Fifo, ReadOnly, LinkToFile };
struct OddCase {
    const char *name;
    Odd odd;
    const char *reason; // in the box; "" when the save goes through
};
const OddCase kOdd[] = {
    {"Folder", Odd::Folder, "Is a directory"},
    {"LinkToAFolder", Odd::LinkToFolder, "Is a directory"},
    {"LoopingLink", Odd::LoopingLink, "Too many levels of symbolic links"},
    {"Fifo", Odd::Fifo, "not an ordinary file"},
    {"ReadOnlyFile", Odd::ReadOnly, "Unable to save readonly file"},
    {"LinkToAFile", Odd::LinkToFile, ""},
};

class OddSaveTarget : public SaveChangedFile, public ::testing::WithParamInterface<OddCase> {
protected:
    // Makes the odd thing at `path`; the file a link to a file leads to is "target.c".
    void Make(const std::string &path)
    {
        switch (GetParam().odd) {
        case Odd::Folder:
            fs::create_directory(path);
            return;
        case Odd::LinkToFolder:
            fs::create_directory(m_dir / "elsewhere");
            fs::create_directory_symlink(m_dir / "elsewhere", path);
            return;
        case Odd::LoopingLink:
            fs::create_symlink(path, path);
            return;
        case Odd::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            return;
        case Odd::ReadOnly:
            Write(fs::path(path).filename().string(), "kept\n");
            fs::permissions(path, fs::perms::owner_read);
            return;
        case Odd::LinkToFile:
            Write("target.c", "kept\n");
            fs::last_write_time(m_dir / "target.c",
                                fs::last_write_time(m_dir / "target.c") - std::chrono::hours(1));
            fs::create_symlink(m_dir / "target.c", path);
            return;
        }
    }
    void ExpectOutcome(TfrmEdit *editor, const std::string &path, bool saved,
                       const std::string &own_name)
    {
        const std::string reason = GetParam().reason;
        if (reason.empty()) {
            EXPECT_TRUE(saved);
            EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
            EXPECT_TRUE(fs::is_symlink(path));
            EXPECT_EQ(Read(Path("target.c")), editor->Text());
            return;
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_NE(m_boxes.shown[0].text.find(path), std::string::npos) << m_boxes.shown[0].text;
        EXPECT_NE(m_boxes.shown[0].text.find(reason), std::string::npos) << m_boxes.shown[0].text;
        EXPECT_EQ(editor->FileName(), own_name);
        EXPECT_TRUE(editor->IsModified());
        EXPECT_EQ(editor->Text(), "xa\n");
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        switch (GetParam().odd) {
        case Odd::Folder:
            EXPECT_TRUE(fs::is_directory(status));
            EXPECT_TRUE(fs::is_empty(path));
            break;
        case Odd::LinkToFolder:
        case Odd::LoopingLink:
            EXPECT_TRUE(fs::is_symlink(status));
            break;
        case Odd::Fifo:
            EXPECT_TRUE(fs::is_fifo(status));
            break;
        case Odd::ReadOnly:
            EXPECT_EQ(Read(path), "kept\n");
            break;
        case Odd::LinkToFile:
            break;
        }
        // Nothing was left beside it either.
        for (const auto &entry : fs::directory_iterator(m_dir))
            EXPECT_EQ(entry.path().string().find(".kxsave"), std::string::npos)
                << entry.path();
    }
};

TEST_P(OddSaveTarget, InPlaceOfTheEditorsOwnFile)
{
    TfrmEdit *editor = Open("own.c", "a\n");
    Type(editor, "x");
    fs::remove(Path("own.c"));
    Make(Path("own.c"));
    // A link to another file there is a changed file for the editor: asked about like any
    // other, and written through on a Yes.
    const bool link_to_file = GetParam().odd == Odd::LinkToFile;
    if (link_to_file)
        m_boxes.answers = {kIdYes};
    const bool saved = Main().SaveFile(editor);
    EXPECT_TRUE(FileDialogs().requests.empty());
    if (link_to_file) {
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_NE(m_boxes.shown[0].text.find("now leads to"), std::string::npos)
            << m_boxes.shown[0].text;
        m_boxes.shown.clear();
    }
    ExpectOutcome(editor, Path("own.c"), saved, Path("own.c"));
}

TEST_P(OddSaveTarget, ChosenInSaveAs)
{
    TfrmEdit *editor = Open("own.c", "a\n");
    Type(editor, "x");
    Make(Path("chosen.c"));
    FileDialogs().choices = {{Path("chosen.c")}};
    const bool saved = Main().SaveAs(editor);
    EXPECT_EQ(Read(Path("own.c")), "a\n");
    ExpectOutcome(editor, Path("chosen.c"), saved, Path("own.c"));
}

INSTANTIATE_TEST_SUITE_P(All, OddSaveTarget, ::testing::ValuesIn(kOdd),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
