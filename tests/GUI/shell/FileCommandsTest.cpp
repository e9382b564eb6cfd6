// The main window's File and Edit commands as a user meets them: new files, saving, closing,
// the clipboard, undo, find and replace, go to line and the error walk, with their enabled
// states from the update pass.
#include "GuiHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "core/CC_ER.h"
#include "core/CC_MISC.h"
#include "OptionsDoubles.h"
#include "editor/MemoOptions.h"
#include "editor/frmKXFind.h"
#include "editor/frmKXLineNumber.h"
#include "shell/frmKXMessages.h"
#include "settings/guiKXPreferences.h"

namespace {

// Fixture for the window's commands. SetUp installs a recording shell, turns on selection of found
// text, and points HOME at a folder under the test's directory, so every folder a dialog or New
// can fall back on is known. The helpers open a file written under that directory, read an
// action's enabled state after a fresh update pass, and read an editor's selection.
class FileCommands : public GuiTest {
protected:
    // The user's home is a folder of the test's own (not the current folder, which New, Open and
    // Save As never use).
    void SetUp() override
    {
        GuiTest::SetUp();
        // The find and go-to-line tests drive their dialogs through m_shell.modal, so the shell
        // must be installed before any command runs. TearDown takes it away with nullptr before
        // the base teardown.
        set_options_shell(&m_shell);
        // The searches here select what they find (the editor option's own test is
        // EditorOptionActs' SelectFoundText rows).
        GlobalMemoSourceOptions().Options.set(soSelectFoundText);
        // Keeps the caller's HOME so TearDown can put it back. When HOME is unset, m_saved_home
        // stays empty and TearDown unsets HOME again rather than setting it to an empty string.
        if (const char *home = std::getenv("HOME"))
            m_saved_home = home;
        // The folder must exist before HOME names it, because New names its files there and the
        // dialogs start there when no file is open and no folder was used.
        std::filesystem::create_directories(m_dir / "home");
        setenv("HOME", (m_dir / "home").c_str(), 1);
    }
    void TearDown() override
    {
        if (m_saved_home.empty())
            unsetenv("HOME");
        else
            setenv("HOME", m_saved_home.c_str(), 1);
        // The shell goes first, then the memo options, which drops the soSelectFoundText set in
        // SetUp. The base teardown runs last.
        set_options_shell(nullptr);
        reset_memo_options();
        GuiTest::TearDown();
    }
    // An empty value means HOME was unset when the test started.
    std::string m_saved_home;
    // Writes the text under the test's folder and opens it. This uses EXPECT_NE rather than
    // ASSERT_NE because gtest's ASSERT macros can only be used in functions returning void. A
    // failed open therefore hands nullptr back to the caller.
    TfrmEdit *Open(const std::string &name, const std::string &text)
    {
        TfrmEdit *editor = Main().OpenFile(Write(name, text));
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    // The enabled state is recomputed only by the update pass, so UpdateActions runs first.
    // Without it, a change since the last pass (a typed key, a new selection, a closed editor)
    // would not show in isEnabled().
    bool Enabled(QAction *action)
    {
        Main().UpdateActions();
        return action->isEnabled();
    }
    // The Scintilla selection as a std::string, empty when nothing is selected.
    std::string Selected(TfrmEdit *editor)
    {
        return editor->Editor()->selectedText().toStdString();
    }
    // m_journal must be declared before m_shell. Members are initialised in declaration order, and
    // m_shell keeps a reference to the journal.
    Journal m_journal;
    RecordingShell m_shell{m_journal};

    // The window entries of the Window menu as it shows them when opened.
    std::vector<std::string> WindowMenuEntries()
    {
        // The list is read only after aboutToShow is emitted, as it would be when a user opens the
        // menu, so the entries reflect the editors as they are now. Entries read "&N path",
        // numbered in the order the editors were opened.
        Q_EMIT Main().WindowMenu()->aboutToShow();
        std::vector<std::string> entries;
        for (QAction *item : Main().WindowListItems())
            entries.push_back(item->text().toStdString());
        return entries;
    }
};

// Untitled1.c to Untitled3.c exist beside the active file: New gives 4, the next New 5. Typed
// text saved as b.c is in b.c byte for byte, and the caption follows; saved as notes.txt it is
// no longer coloured.
TEST_F(FileCommands, NewNumbersPastExistingFilesAndSaveAsRenames)
{
    // Empty Untitled1.c to Untitled3.c in the test's folder, beside main.c. Because main.c is
    // active, New numbers past them.
    for (int n = 1; n <= 3; ++n)
        Write("Untitled" + std::to_string(n) + ".c", "");
    Open("main.c", "");
    TfrmEdit *first = Main().actFileNewExecute();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ShortName(), "Untitled4.c");
    // New only picks a free name; the file appears on disk at the first save.
    EXPECT_FALSE(std::filesystem::exists(Path("Untitled4.c"))) << "nothing is written yet";
    TfrmEdit *second = Main().actFileNewExecute();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ShortName(), "Untitled5.c");

    Type(second, "int b;\n");
    // Appends one high byte raw, with length 1, so the save must write it unchanged. The expected
    // file is the typed text followed by that single byte.
    second->Editor()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 1UL, "\xE9");
    // Two queued answers, one consumed per dialog: b.c for the Save just below and notes.txt for
    // the Save As further down.
    m_dialogs.choices = {{Path("b.c")}, {Path("notes.txt")}};
    Main().actFileSave->trigger(); // never saved: Save As
    EXPECT_EQ(Read(Path("b.c")), "int b;\n\xE9");
    EXPECT_EQ(second->FileName(), Path("b.c"));
    EXPECT_EQ(second->windowTitle().toStdString(), Path("b.c"));
    // The saved editor keeps its third place in the list; only its name changes from Untitled5.c
    // to b.c.
    EXPECT_EQ(WindowMenuEntries(),
              (std::vector<std::string>{"&1 " + Path("main.c"), "&2 " + Path("Untitled4.c"),
                                        "&3 " + Path("b.c")}))
        << "the Window menu names the saved file where it named Untitled5.c";
    // The .c name keeps the syntax parser; after the rename to notes.txt it is gone.
    EXPECT_TRUE(second->HasSyntaxParser());
    EXPECT_FALSE(Enabled(Main().actFileSave)) << "saved: nothing to save";

    // Save As acts on the active editor, so second is brought to the front first.
    Main().Workspace()->setActiveSubWindow(second);
    Main().actFileSaveAs->trigger();
    EXPECT_EQ(Read(Path("notes.txt")), "int b;\n\xE9");
    EXPECT_FALSE(second->HasSyntaxParser());
    EXPECT_EQ(second->ShortName(), "notes.txt");
    EXPECT_EQ(WindowMenuEntries()[2], "&3 " + Path("notes.txt"));
}

// New names its file, and Open and Save As start, beside the active editor's file, else in the
// folder Open or Save As last used, else in the user's home; never in the current folder (the
// program's own folder for a user who started it from there).
TEST_F(FileCommands, NewOpenAndSaveAsStartBesideTheActiveFileElseTheLastFolderElseHome)
{
    const std::string home = Path("home");
    std::filesystem::create_directories(m_dir / "a");
    std::filesystem::create_directories(m_dir / "b");
    Write("a/x.c", "x\n");
    // Closes every editor and lets the deferred closes finish before checking the list is empty.
    // The editors here are unmodified, so no question box is expected.
    const auto close_all = [&] {
        for (TfrmEdit *editor : Main().Editors())
            editor->close();
        Settle();
        ASSERT_TRUE(Main().Editors().empty());
    };

    // Nothing open, no folder used: the home folder.
    TfrmEdit *untitled = Main().actFileNewExecute();
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(untitled->FileName(), home + "/Untitled1.c");
    // An empty choice is a Cancel. SaveAs returns false, but the request still records where the
    // dialog opened and the name it suggested.
    m_dialogs.choices = {{}};
    EXPECT_FALSE(Main().SaveAs(untitled));
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].directory, home);
    EXPECT_EQ(m_dialogs.requests[0].file_name, "Untitled1.c");
    close_all();
    m_dialogs.choices = {{Path("a/x.c")}};
    Main().actFileOpenExecute();
    ASSERT_EQ(m_dialogs.requests.size(), 2u);
    EXPECT_EQ(m_dialogs.requests[1].directory, home);

    // Beside the active editor's file.
    ASSERT_EQ(Main().Editors().size(), 1u);
    // The number keeps climbing across New in this test (1, 2, then 3), even though nothing was
    // ever written. The folder comes from the active editor, a/x.c.
    TfrmEdit *beside = Main().actFileNewExecute();
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->FileName(), Path("a/Untitled2.c"));
    TfrmEdit *other = Open("b/y.c", "y\n");
    m_dialogs.choices = {{}, {}};
    Main().actFileOpenExecute();
    EXPECT_FALSE(Main().SaveAs(other));
    ASSERT_EQ(m_dialogs.requests.size(), 4u);
    EXPECT_EQ(m_dialogs.requests[2].directory, Path("b"));
    EXPECT_EQ(m_dialogs.requests[2].file_name, "") << "a/x.c would take the dialog to a/";
    EXPECT_EQ(m_dialogs.requests[3].directory, Path("b"));

    // Nothing open: the folder last used (Open's a/, then Save As's b/).
    close_all();
    // Nothing is open, so New uses the last folder remembered. That is a/ from the Open at 155,
    // since neither Cancel changed it.
    TfrmEdit *last = Main().actFileNewExecute();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->FileName(), Path("a/Untitled3.c"));
    Type(last, "int z;\n");
    m_dialogs.choices = {{Path("b/z.c")}};
    // The Save As dialog starts in a/, where the untitled file was named. Choosing b/z.c then
    // makes b/ the last folder, which the next Open starts in.
    ASSERT_TRUE(Main().SaveAs(last));
    EXPECT_EQ(m_dialogs.requests.back().directory, Path("a"));
    close_all();
    m_dialogs.choices = {{}};
    Main().actFileOpenExecute();
    EXPECT_EQ(m_dialogs.requests.back().directory, Path("b"));
    EXPECT_EQ(Main().LastFileDir(), Path("b"));
    // Checks every request made in the test, cancelled ones included.
    for (const auto &request : m_dialogs.requests)
        EXPECT_NE(request.directory, m_dir.string()) << "never the current folder";
}

// Past the last number New opens nothing and says so.
TEST_F(FileCommands, NewWithEveryNameTakenOpensNothing)
{
    // Creates 65500 empty files directly in home, the only folder New can use with nothing open.
    // Each temporary ofstream closes at the end of its statement.
    for (int n = 1; n <= 65500; ++n)
        std::ofstream(m_dir / "home" / ("Untitled" + std::to_string(n) + ".c"));
    EXPECT_EQ(Main().actFileNewExecute(), nullptr);
    EXPECT_TRUE(Main().Editors().empty());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    // The single box names the last name tried.
    EXPECT_NE(m_boxes.shown[0].text.find("Untitled65500.c"), std::string::npos);
    // The second New is also refused.
    EXPECT_EQ(Main().actFileNewExecute(), nullptr) << "and keeps saying so";
}

TEST_F(FileCommands, SaveIsEnabledWhileModifiedAndSaveAllWritesEveryModifiedEditor)
{
    // Type inserts at the start of the text, so typing "1" into a's "a\n" gives "1a\n".
    TfrmEdit *a = Open("a.c", "a\n");
    TfrmEdit *b = Open("b.c", "b\n");
    TfrmEdit *c = Open("c.c", "c\n");
    EXPECT_FALSE(Enabled(Main().actFileSave));
    EXPECT_FALSE(Enabled(Main().actFileSaveAll));
    Type(a, "1");
    Type(c, "3");
    // Opening c made it active, so b is brought forward to show that Save follows only the active
    // editor, while Save All follows any modified one.
    Main().Workspace()->setActiveSubWindow(b);
    EXPECT_FALSE(Enabled(Main().actFileSave)) << "the active editor is not modified";
    EXPECT_TRUE(Enabled(Main().actFileSaveAll));
    Main().Workspace()->setActiveSubWindow(c);
    EXPECT_TRUE(Enabled(Main().actFileSave));

    // An unchanged write time shows that Save All did not rewrite the unmodified b.c.
    const auto b_time = std::filesystem::last_write_time(Path("b.c"));
    Main().actFileSaveAll->trigger();
    EXPECT_EQ(Read(Path("a.c")), "1a\n");
    EXPECT_EQ(Read(Path("c.c")), "3c\n");
    EXPECT_EQ(std::filesystem::last_write_time(Path("b.c")), b_time);
    EXPECT_FALSE(a->IsModified());
    EXPECT_FALSE(Enabled(Main().actFileSaveAll));
}

// Exit asks its questions over the window; once the close is decided the window is gone before
// anything is written, so a large settings store never holds it on the screen.
TEST_F(FileCommands, ExitAsksWithTheWindowUpAndWritesWithItGone)
{
    TfrmEdit *a = Open("a.c", "a\n");
    Type(a, "1");
    std::vector<bool> asked_with_window_up;
    // One No for the single question about a.c.
    m_boxes.answers = {kIdNo};
    // Records, for each box shown, whether the main window was still visible at that moment.
    m_boxes.on_show = [&](const std::string &) {
        asked_with_window_up.push_back(Main().isVisible());
    };
    std::vector<std::string> written_with_window_up;
    // The store's fail hook is used here only to observe calls. rfind(...,0)==0 tests whether the
    // call's name starts with "Save", and such calls are noted only while the window is still
    // visible.
    m_store.fail = [&](const std::string &call) {
        if (call.rfind("Save", 0) == 0 && Main().isVisible())
            written_with_window_up.push_back(call);
    };
    const int saves = m_store.saves, project_saves = m_store.project_saves;
    EXPECT_TRUE(Main().close());
    // The hooks capture locals by reference, so they are cleared before anything else can call
    // them.
    m_boxes.on_show = nullptr;
    m_store.fail = nullptr;
    EXPECT_EQ(asked_with_window_up, std::vector<bool>{true});
    // gtest evaluates the streamed message only when the check fails. At that point the vector is
    // non-empty, so front() has an element.
    EXPECT_TRUE(written_with_window_up.empty()) << written_with_window_up.front();
    // The settings and the project were each written at least once during the close.
    EXPECT_GT(m_store.saves, saves);
    EXPECT_GT(m_store.project_saves, project_saves);
    EXPECT_EQ(Read(Path("a.c")), "a\n") << "answered No";
}

// Save As into a folder that is gone, onto a folder, or into a folder nobody may write: a box
// names the file, the editor keeps its name and stays modified.
TEST_F(FileCommands, SaveAsThatCannotWriteKeepsTheEditorModified)
{
    // Four ways to fail: a folder that does not exist, a name that is a folder, a folder without
    // write permission, and a missing folder whose name contains a high byte.
    std::filesystem::create_directory(m_dir / "locked");
    std::filesystem::create_directory(m_dir / "folder.c");
    const std::vector<std::string> targets = {Path("gone/x.c"), Path("folder.c"),
                                              Path("locked/x.c"), Path("n\xE9w/x.c")};
    // Read and search only, no write, for the owner.
    std::filesystem::permissions(m_dir / "locked", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_exec);
    TfrmEdit *editor = Open("a.c", "a\n");
    Type(editor, "x");
    for (const std::string &target : targets) {
        SCOPED_TRACE(target);
        // The check runs after the permissions change. If write access still succeeds, a box
        // cannot be expected for this target.
        if (target == Path("locked/x.c") && access(Path("locked").c_str(), W_OK) == 0)
            continue; // this user writes any folder
        // Cleared each round so that exactly one box per target is counted.
        m_boxes.shown.clear();
        m_dialogs.choices = {{target}};
        EXPECT_FALSE(Main().SaveAs(editor));
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_NE(m_boxes.shown[0].text.find(target), std::string::npos);
        EXPECT_EQ(editor->FileName(), Path("a.c"));
        EXPECT_TRUE(editor->IsModified());
        EXPECT_EQ(Read(Path("a.c")), "a\n");
    }
    // Gives back write permission so the folder can be removed with the rest of the test's
    // directory.
    std::filesystem::permissions(m_dir / "locked", std::filesystem::perms::owner_all);
}

// The file's folder (and its parent) went away while the file was open: Save says so, and Save
// As opens in the nearest folder still there with the file's own name; the text then lands
// where the user chose.
TEST_F(FileCommands, SaveAfterTheFoldersWentAwayOffersSaveAsInTheNearestFolder)
{
    TfrmEdit *editor = Open("outer/inner/a.c", "a\n");
    Type(editor, "x");
    // Only inner is removed. outer still exists and is the nearest folder for the dialog.
    std::filesystem::remove_all(m_dir / "outer" / "inner");
    m_dialogs.choices = {{Path("outer/a.c")}};
    Main().actFileSave->trigger();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    // The box quotes the missing folder followed by the file's name.
    EXPECT_NE(m_boxes.shown[0].text.find(Path("outer/inner") + "\" of \"a.c\" no longer exists"),
              std::string::npos)
        << m_boxes.shown[0].text;
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].directory, Path("outer"));
    EXPECT_EQ(m_dialogs.requests[0].file_name, "a.c");
    // The typed x lands at the front, and the text goes to the folder the user chose.
    EXPECT_EQ(Read(Path("outer/a.c")), "xa\n");
    EXPECT_EQ(editor->FileName(), Path("outer/a.c"));
    EXPECT_FALSE(editor->IsModified());

    // Every folder up to the test's own gone: the test's folder is the nearest; a Cancel keeps
    // the text modified under its old name.
    TfrmEdit *deep = Open("x/y/z/b.c", "b\n");
    Type(deep, "y");
    // Removes x with all of its subfolders, so the nearest folder still present is the test's own
    // directory.
    std::filesystem::remove_all(m_dir / "x");
    m_boxes.shown.clear();
    m_dialogs.choices = {{}};
    Main().Workspace()->setActiveSubWindow(deep);
    Main().actFileSave->trigger();
    // The box still appears once before the Cancel.
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    ASSERT_EQ(m_dialogs.requests.size(), 2u);
    EXPECT_EQ(m_dialogs.requests[1].directory, m_dir.string());
    EXPECT_EQ(m_dialogs.requests[1].file_name, "b.c");
    EXPECT_EQ(deep->FileName(), Path("x/y/z/b.c"));
    EXPECT_TRUE(deep->IsModified());
}

TEST_F(FileCommands, CloseUndoAndRedoAreOffWithNoEditorOpen)
{
    Main().UpdateActions();
    for (QAction *action : {Main().actFileClose, Main().actUndo, Main().actRedo})
        EXPECT_FALSE(Enabled(action)) << action->text().toStdString() << " before any editor";
    TfrmEdit *editor = Open("a.c", "a\n");
    EXPECT_FALSE(Enabled(Main().actUndo));
    Type(editor, "x");
    EXPECT_TRUE(Enabled(Main().actUndo));
    EXPECT_TRUE(Enabled(Main().actFileClose));
    // A No to the save question for the modified editor, so Close discards the typed x.
    m_boxes.answers = {kIdNo};
    Main().actFileClose->trigger();
    Settle();
    EXPECT_TRUE(Main().Editors().empty());
    Main().UpdateActions();
    for (QAction *action : {Main().actFileClose, Main().actUndo, Main().actRedo})
        EXPECT_FALSE(Enabled(action)) << action->text().toStdString() << " after the last close";
    // Both commands are triggered with no editor open; a.c must remain as it was on disk.
    Main().actUndo->trigger(); // nothing to undo in: nothing happens
    Main().actFileClose->trigger();
    EXPECT_EQ(Read(Path("a.c")), "a\n");
}

TEST_F(FileCommands, UndoAndRedoWorkOnTheActiveEditor)
{
    TfrmEdit *editor = Open("a.c", "a\n");
    // Undo removes both typed characters at once, and Redo brings back "xya\n".
    Type(editor, "xy");
    Main().actUndo->trigger();
    EXPECT_EQ(editor->Text(), "a\n");
    EXPECT_TRUE(Enabled(Main().actRedo));
    Main().actRedo->trigger();
    EXPECT_EQ(editor->Text(), "xya\n");
}

TEST_F(FileCommands, SaveEditorFileFindsTheEditorWhateverTheCase)
{
    TfrmEdit *editor = Open("Lib.c", "a\n");
    Type(editor, "z");
    // The upper-cased path still finds the editor for Lib.c and writes its text.
    EXPECT_TRUE(Main().SaveEditorFile(upper_case(Path("Lib.c"))));
    EXPECT_EQ(Read(Path("Lib.c")), "za\n");
    EXPECT_FALSE(editor->IsModified());
    // Reports success for a file no editor has open, yet writes nothing and opens no dialog.
    EXPECT_TRUE(Main().SaveEditorFile(Path("other.c")));
    EXPECT_FALSE(std::filesystem::exists(Path("other.c")));
    EXPECT_TRUE(m_dialogs.requests.empty()) << "no Save As for a file nobody has open";
}

// Close All asks every modified editor before it closes any: a Cancel keeps every window.
TEST_F(FileCommands, CloseAllClosesNothingWhenAnEditorRefuses)
{
    TfrmEdit *a = Open("a.c", "a\n");
    TfrmEdit *b = Open("b.c", "b\n");
    Open("c.c", "c\n");
    Type(b, "x");
    // Only b is modified, so only one answer is queued. A Cancel refuses the whole Close All.
    m_boxes.answers = {kIdCancel};
    EXPECT_FALSE(Main().CloseAllWindows());
    Settle();
    ASSERT_EQ(Main().Editors().size(), 3u) << "b refused before anything closed";
    // a is still first, so the window order is untouched.
    EXPECT_EQ(Main().Editors()[0], a);
    EXPECT_TRUE(b->IsModified());
    EXPECT_EQ(m_boxes.shown.size(), 1u) << "only b was asked";
    // With a No, every editor closes and b.c keeps its text on disk.
    m_boxes.answers = {kIdNo};
    EXPECT_TRUE(Main().CloseAllWindows());
    Settle();
    EXPECT_TRUE(Main().Editors().empty());
    EXPECT_EQ(Read(Path("b.c")), "b\n");
}

// Copy by the active window: the editor's selection, the messages window's selected lines, or
// nothing at all.
TEST_F(FileCommands, CopyTakesTheActiveWindowsText)
{
    EXPECT_FALSE(Enabled(Main().actEditCopy)) << "nothing active";
    TfrmEdit *editor = Open("a.c", "alpha beta\n");
    EXPECT_FALSE(Enabled(Main().actEditCopy)) << "nothing selected";
    // Columns 6 to 10 of "alpha beta" select "beta".
    editor->Editor()->setSelection(0, 6, 0, 10);
    ASSERT_TRUE(Enabled(Main().actEditCopy));
    Main().actEditCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "beta");

    // The messages window as a workspace window, made the active one.
    IdePreferences().messages.child = true;
    // Two records give rows 0 and 1 in the list.
    new_message_record(kMsgKindError, 1, 1, "%s", "first");
    new_message_record(kMsgKindError, 2, 1, "%s", "second");
    TfrmMessages *messages = Main().ShowMessagesWindow();
    ASSERT_NE(messages, nullptr);
    ASSERT_NE(messages->SubWindow(), nullptr);
    Main().Workspace()->setActiveSubWindow(messages->SubWindow());
    messages->lbxMessages->clearSelection();
    EXPECT_FALSE(Enabled(Main().actEditCopy)) << "no line selected: the window's own rule";
    messages->lbxMessages->item(1)->setSelected(true);
    ASSERT_TRUE(Enabled(Main().actEditCopy));
    Main().actEditCopy->trigger();
    // Copy gives the selected line's text followed by a newline.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              messages->lbxMessages->item(1)->text().toStdString() + "\n");
}

TEST_F(FileCommands, CutAndPasteNeedASelectionAndAWritableText)
{
    TfrmEdit *editor = Open("a.c", "alpha beta\n");
    EXPECT_FALSE(Enabled(Main().actEditCut));
    // Columns 0 to 6 select "alpha " with its space. Cutting it leaves "beta\n".
    editor->Editor()->setSelection(0, 0, 0, 6);
    ASSERT_TRUE(Enabled(Main().actEditCut));
    Main().actEditCut->trigger();
    EXPECT_EQ(editor->Text(), "beta\n");
    // Column 4 is after "beta", so the paste gives "betaalpha \n".
    editor->Editor()->setCursorPosition(0, 4);
    ASSERT_TRUE(Enabled(Main().actEditPaste));
    Main().actEditPaste->trigger();
    EXPECT_EQ(editor->Text(), "betaalpha \n");
    // With the text read-only, Cut and Paste are off even with a selection, and a triggered Paste
    // changes nothing.
    editor->SetReadOnly(true);
    editor->Editor()->setSelection(0, 0, 0, 4);
    EXPECT_FALSE(Enabled(Main().actEditCut));
    EXPECT_FALSE(Enabled(Main().actEditPaste));
    Main().actEditPaste->trigger();
    EXPECT_EQ(editor->Text(), "betaalpha \n");
}

// ---- find and replace --------------------------------------------------------------------------

struct MatchCase {
    // Test name, also used as the gtest parameter name.
    const char *name;
    const char *text;
    // Offset in text where the search starts; a match that starts exactly at it counts.
    long from;
    TSearchRequest request;
    // Expected {start, length}, e.g. {4, 5} for "count" in "int count;". std::nullopt means no
    // match.
    std::optional<TSearchMatch> match;
};
// Fields are the text, an empty replacement, then three flags: case sensitive, whole words and
// regular expression, as cased, words and regex show. fromLatin1 turns each byte into one
// character, so offsets count bytes.
TSearchRequest plain(const char *text) { return {QString::fromLatin1(text), {}, false, false, false}; }
TSearchRequest cased(const char *text) { return {QString::fromLatin1(text), {}, true, false, false}; }
TSearchRequest words(const char *text) { return {QString::fromLatin1(text), {}, false, true, false}; }
TSearchRequest regex(const char *text) { return {QString::fromLatin1(text), {}, false, false, true}; }
// Worked examples follow. From offset 1, "ab ab ab" matches at 3. From 4, "ab ab" has only "b"
// left, so there is no match. "x*" matches only empty strings in "abc", which count as none, but
// in "abxxc" it finds "xx" at {2, 2}. An offset of 9 past a 3-character text finds nothing.
const MatchCase kMatches[] = {
    {"Plain", "int count;", 0, plain("count"), TSearchMatch{4, 5}},
    {"IgnoresCase", "int Count;", 0, plain("count"), TSearchMatch{4, 5}},
    {"CaseSensitive", "int Count; count", 0, cased("count"), TSearchMatch{11, 5}},
    {"FromAnOffset", "ab ab ab", 1, plain("ab"), TSearchMatch{3, 2}},
    {"AtTheOffset", "ab ab ab", 3, plain("ab"), TSearchMatch{3, 2}},
    {"NoneLeft", "ab ab", 4, plain("ab"), std::nullopt},
    {"WholeWordSkipsParts", "counter count", 0, words("count"), TSearchMatch{8, 5}},
    {"WholeWordOfSymbols", "a+=b", 0, words("+="), TSearchMatch{1, 2}},
    {"RegexIsLiteralWhenOff", "a.c abc", 0, plain("a.c"), TSearchMatch{0, 3}},
    {"RegexSkipsLiteral", "axc a.c", 0, regex("a\\.c"), TSearchMatch{4, 3}},
    {"RegexClass", "x = 0x1F;", 0, regex("0x[0-9A-F]+"), TSearchMatch{4, 4}},
    {"EmptyMatchesAreNoMatches", "abc", 0, regex("x*"), std::nullopt},
    {"EmptyMatchesSkippedForARealOne", "abxxc", 0, regex("x*"), TSearchMatch{2, 2}},
    {"HighBytes", "caf\xE9 \xE9t\xE9", 0, plain("\xC9T"), TSearchMatch{5, 2}},
    {"InvalidPattern", "abc", 0, regex("a("), std::nullopt},
    {"EmptyText", "abc", 0, plain(""), std::nullopt},
    {"OffsetPastTheEnd", "abc", 9, plain("a"), std::nullopt},
};
// Each row of kMatches becomes a separate test named after its name field. gtest needs these names
// to be unique and made only of letters, digits and underscores.
class FindMatch : public ::testing::TestWithParam<MatchCase> {};
TEST_P(FindMatch, FirstMatchAtOrAfterTheOffset)
{
    const MatchCase &c = GetParam();
    EXPECT_EQ(find_match(QString::fromLatin1(c.text), c.from, c.request), c.match);
}
INSTANTIATE_TEST_SUITE_P(All, FindMatch, ::testing::ValuesIn(kMatches),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(FindReplacement, GroupsOnlyWithARegularExpression)
{
    // On "  a=bc;" this matches "a=bc", with group 1 "a" and group 2 "bc".
    TSearchRequest request = regex("(\\w+)=(\\w+)");
    request.replacement = QStringLiteral("\\2=\\1 \\\\ \\x");
    const QString text = QStringLiteral("  a=bc;");
    const std::optional<TSearchMatch> match = find_match(text, 0, request);
    ASSERT_TRUE(match);
    EXPECT_EQ(replacement_for(text, *match, request), QStringLiteral("bc=a \\ \\x"));
    request.regular_expression = false;
    // With the regular expression flag off, the replacement comes back exactly as written.
    EXPECT_EQ(replacement_for(text, *match, request), request.replacement);
    QString error;
    // An unbalanced pattern gives no match and fills the error text through the out parameter.
    EXPECT_FALSE(find_match(text, 0, regex("(["), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The dialog is filled and its button pressed as the user would.
auto find_script(const char *text, TfrmFindText::Command command, const char *with = "")
{
    // Captures by value. The string literals the arguments point to have static storage, so the
    // lambda can run later. dynamic_cast to a reference throws std::bad_cast if a different dialog
    // is shown.
    return [=](QDialog &shown) {
        auto &dialog = dynamic_cast<TfrmFindText &>(shown);
        dialog.cbxFind->setEditText(QString::fromLatin1(text));
        dialog.edtReplace->setText(QString::fromLatin1(with));
        switch (command) {
        // None presses Cancel after filling in the fields.
        case TfrmFindText::Command::None:
            dialog.btnCancel->click();
            return;
        case TfrmFindText::Command::FindNext:
            dialog.btnFindNext->click();
            return;
        case TfrmFindText::Command::Replace:
            dialog.btnReplace->click();
            return;
        case TfrmFindText::Command::ReplaceAll:
            dialog.btnReplaceAll->click();
            return;
        }
    };
}

TEST_F(FileCommands, FindSelectsTheNextMatchAndFindNextRepeats)
{
    TfrmEdit *editor = Open("a.c", "x = 1;\nint x2 = x;\n");
    EXPECT_TRUE(Enabled(Main().actFind));
    // Looks for an upper-case X, which matches the lower-case x's because a plain search ignores
    // case.
    m_shell.modal = find_script("X", TfrmFindText::Command::FindNext);
    Main().actFind->trigger();
    EXPECT_EQ(Selected(editor), "x");
    int line = 0, column = 0;
    editor->Editor()->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 0);
    // The caret sits at the selection's end. The x of x2 is at column 4, so the caret is at 5.
    Main().actFindNext->trigger();
    editor->Editor()->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(column, 5) << "the selection ends after the x of x2";
    Main().actFindNext->trigger();
    editor->Editor()->getCursorPosition(&line, &column);
    // In "int x2 = x;" that x is at column 9.
    EXPECT_EQ(column, 10) << "the x after the equals sign";
    EXPECT_TRUE(m_boxes.shown.empty());
    Main().actFindNext->trigger();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "Search string 'X' not found");
    EXPECT_EQ(Selected(editor), "x") << "the last match stays selected";
}

// The dialog starts with the word at the caret selected in the field that has the keys: what
// the user types replaces it, and Find Next looks for the typed text.
TEST_F(FileCommands, FindStartsWithTheWordAtTheCaretSelectedSoTypingReplacesIt)
{
    TfrmEdit *editor = Open("a.c", "alpha = 1;\nint beta = alpha;\n");
    // Column 2 is inside "alpha", which the dialog picks up as its starting text.
    editor->Editor()->setCursorPosition(0, 2);
    QString started_with, typed;
    m_shell.modal = [&](QDialog &shown) {
        auto &dialog = dynamic_cast<TfrmFindText &>(shown);
        started_with = dialog.cbxFind->currentText();
        QWidget *keys = dialog.focusWidget();
        ASSERT_NE(keys, nullptr);
        EXPECT_TRUE(keys == dialog.cbxFind || keys == dialog.cbxFind->lineEdit())
            << "the field has the keys";
        // Typing into the focused field replaces the selected starting text instead of appending
        // to it.
        QTest::keyClicks(keys, "beta");
        typed = dialog.cbxFind->currentText();
        dialog.btnFindNext->click();
    };
    Main().actFind->trigger();
    EXPECT_EQ(started_with.toStdString(), "alpha");
    EXPECT_EQ(typed.toStdString(), "beta") << "typing replaced the word, not appended to it";
    EXPECT_EQ(Selected(editor), "beta");
}

// Alternate Find Next is on exactly when Find Next is: with an editor in front, and not
// before one is open or after the last one closed; then it repeats the last search.
TEST_F(FileCommands, AlternateFindNextIsEnabledAsFindNextIs)
{
    // Checks that both actions agree after each update and reports Alternate Find Next's state.
    const auto both = [&] {
        Main().UpdateActions();
        EXPECT_EQ(Enabled(Main().actAltFindNext), Enabled(Main().actFindNext));
        return Enabled(Main().actAltFindNext);
    };
    EXPECT_FALSE(both()) << "no editor open";
    TfrmEdit *editor = Open("a.c", "x = 1;\nint x2 = x;\n");
    EXPECT_TRUE(both());
    m_shell.modal = find_script("x", TfrmFindText::Command::FindNext);
    Main().actFind->trigger();
    Main().actAltFindNext->trigger();
    int line = 0, column = 0;
    editor->Editor()->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(column, 5);
    // Type was not called, so the No answer is not expected to be used; it is there only in case a
    // question is asked.
    m_boxes.answers = {kIdNo};
    Main().actFileClose->trigger();
    Settle();
    ASSERT_TRUE(Main().Editors().empty());
    EXPECT_FALSE(both()) << "the last editor closed";
}

TEST_F(FileCommands, FindNextWithoutASearchOpensTheDialog)
{
    TfrmEdit *editor = Open("a.c", "abc\n");
    int shown = 0;
    // Counts how many times the dialog is shown and fills it like find_script. "c" in "abc\n" is
    // then selected.
    m_shell.modal = [&](QDialog &dialog) {
        ++shown;
        find_script("c", TfrmFindText::Command::FindNext)(dialog);
    };
    Main().actFindNext->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Selected(editor), "c");
}

TEST_F(FileCommands, ReplaceAllCountsAndIsOneUndoStep)
{
    TfrmEdit *editor = Open("a.c", "count = count + counter;\n");
    m_shell.modal = [](QDialog &shown) {
        auto &dialog = dynamic_cast<TfrmFindText &>(shown);
        dialog.cbxFind->setEditText(QStringLiteral("count"));
        dialog.edtReplace->setText(QStringLiteral("n"));
        // Whole words keeps "counter" out, so two of the three occurrences of count are replaced.
        dialog.chkWholeWords->setChecked(true);
        dialog.btnReplaceAll->click();
    };
    Main().actReplace->trigger();
    EXPECT_EQ(editor->Text(), "n = n + counter;\n");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "2 occurrences of 'count' replaced.");
    // A single Undo brings back both replacements.
    Main().actUndo->trigger();
    EXPECT_EQ(editor->Text(), "count = count + counter;\n");
}

TEST_F(FileCommands, ReplaceTakesTheSelectedMatchAndMovesOn)
{
    TfrmEdit *editor = Open("a.c", "a1 a2 a3\n");
    m_shell.modal = find_script("a", TfrmFindText::Command::FindNext);
    Main().actFind->trigger();
    // With the first a already selected, Replace swaps it for b and selects the next match. The
    // script stays set, so the second trigger replaces that one too.
    m_shell.modal = find_script("a", TfrmFindText::Command::Replace, "b");
    Main().actReplace->trigger();
    EXPECT_EQ(editor->Text(), "b1 a2 a3\n");
    EXPECT_EQ(editor->Editor()->selectedText(), "a") << "the next match is selected";
    Main().actReplace->trigger();
    EXPECT_EQ(editor->Text(), "b1 b2 a3\n");
}

TEST_F(FileCommands, InvalidPatternIsToldAndChangesNothing)
{
    TfrmEdit *editor = Open("a.c", "a(b\n");
    m_shell.modal = [](QDialog &shown) {
        auto &dialog = dynamic_cast<TfrmFindText &>(shown);
        dialog.cbxFind->setEditText(QStringLiteral("a("));
        dialog.edtReplace->setText(QStringLiteral("z"));
        dialog.chkRegularExpression->setChecked(true);
        dialog.btnReplaceAll->click();
    };
    Main().actReplace->trigger();
    EXPECT_EQ(editor->Text(), "a(b\n");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    // rfind(...,0)==0 checks that the box text starts with this prefix, whatever error detail
    // follows it.
    EXPECT_EQ(m_boxes.shown[0].text.rfind("'a(' is not a valid regular expression: ", 0), 0u);
}

TEST_F(FileCommands, ReplaceAllInAReadOnlyTextReplacesNothing)
{
    TfrmEdit *editor = Open("a.c", "aaa\n");
    // The replacement is refused before any change; the box says so with the words read-only.
    editor->SetReadOnly(true);
    m_shell.modal = find_script("a", TfrmFindText::Command::ReplaceAll, "b");
    Main().actReplace->trigger();
    EXPECT_EQ(editor->Text(), "aaa\n");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].text.find("read-only"), std::string::npos);
}

// ---- go to line and the error walk ---------------------------------------------------------------

TEST_F(FileCommands, GoToLineOneScrollsTheFirstLineIntoView)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "line " + std::to_string(i) + "\n";
    TfrmEdit *editor = Open("long.c", text);
    editor->Editor()->setCursorPosition(250, 3);
    editor->Editor()->ensureLineVisible(250);
    // Asserted first, so a first visible line of 0 at the end can only come from the jump.
    ASSERT_GT(editor->Editor()->firstVisibleLine(), 0);
    m_shell.modal = [](QDialog &shown) {
        auto &dialog = dynamic_cast<TfrmLineNumber &>(shown);
        dialog.edtLineNumber->setText(QStringLiteral("1"));
        dialog.Button1->click();
    };
    Main().actGoto->trigger();
    int line = -1, column = -1;
    editor->Editor()->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(editor->Editor()->firstVisibleLine(), 0);
}

TEST_F(FileCommands, GoToLineCancelledMovesNothing)
{
    TfrmEdit *editor = Open("a.c", "a\nb\nc\n");
    editor->Editor()->setCursorPosition(2, 0);
    m_shell.modal = [](QDialog &shown) {
        auto &dialog = dynamic_cast<TfrmLineNumber &>(shown);
        dialog.edtLineNumber->setText(QStringLiteral("1"));
        dialog.Button2->click();
    };
    Main().actGoto->trigger();
    int line = -1, column = -1;
    editor->Editor()->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 2);
}

TEST_F(FileCommands, ErrorWalkOnlyWhileTheMessagesWindowShows)
{
    // With no messages window shown, the error walk is off.
    EXPECT_FALSE(Enabled(Main().actNextError));
    new_message_record(kMsgKindError, 1, 1, "%s", "first");
    new_message_record(kMsgKindError, 2, 1, "%s", "second");
    new_message_record(kMsgKindError, 3, 1, "%s", "third");
    TfrmMessages *messages = Main().ShowMessagesWindow();
    ASSERT_NE(messages, nullptr);
    EXPECT_TRUE(Enabled(Main().actNextError));
    EXPECT_TRUE(Enabled(Main().actPreviousError));
    // The walk starts on the first record. Two Next Error steps go from row 0 to 2, and Previous
    // Error goes back to 1.
    ASSERT_EQ(messages->lbxMessages->currentRow(), 0);
    Main().actNextError->trigger();
    Main().actNextError->trigger();
    EXPECT_EQ(messages->lbxMessages->currentRow(), 2);
    Main().actPreviousError->trigger();
    EXPECT_EQ(messages->lbxMessages->currentRow(), 1);
    // Settle lets the close finish before the update pass reads the window's state.
    messages->CloseWindow();
    Settle();
    EXPECT_FALSE(Enabled(Main().actNextError));
    EXPECT_FALSE(Enabled(Main().actPreviousError));
}

} // namespace
