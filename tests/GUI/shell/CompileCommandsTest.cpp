// The compile commands as the user meets them: the command runner's error policy, the order of
// the preparation, the compile and the after-compile step, the backup copy, the memory mode of
// one compile, the notes after a load, the library question, the default source file and the
// BIOS compile. The compile-and-load sequence and the link are recording doubles.
#include "CommandTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <stdexcept>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "core/CC_ER.h"
#include "core/CC_MISC.h"
#include "shell/frmKXCustomToolBars.h"
#include "shell/frmKXMessages.h"
#include "core/guiExceptions.h"
#include "settings/guiProjects.h"

namespace {

using CompileCommands = CommandTest;

// ---- the runner -------------------------------------------------------------------------------

struct RunnerCase {
    // Becomes the instantiated test's name through the lambda at the INSTANTIATE line, so it may
    // hold only letters, digits and underscores, as gtest requires of parameter names.
    const char *name;
    // Copied into m_dbg.tcp before Enter(1), so the link kind is already fixed when debug mode is
    // entered.
    bool tcp;
    // What the compile throws: "cancel", "error", "other".
    const char *thrown;
    // The link's pending error is raised when the cancel asks for it.
    bool pending_error;
    // Handed whole to InOrder, so every name listed must have been recorded, in the listed
    // sequence.
    std::vector<std::string> calls;     // in this order
    // Each name is checked on its own with Called and must not appear in the journal.
    std::vector<std::string> not_calls; // never
    // Compared whole with Captions(), so an empty list means the run may show no box at all.
    std::vector<std::string> captions;  // of the boxes shown
    // True expects RunState() 0 after the run; false expects it to stay 1, the state the test
    // entered with.
    bool leaves_debug_mode;
};

// The serial cancel shows no box and stays in debug mode. The same cancel over TCP also checks and
// closes the link. When that check throws, the third row shows the cancel turned into one "Error"
// box that leaves debug mode, with the close still recorded.
const RunnerCase kRunnerCases[] = {
    {"CancelOnSerialLine", false, "cancel", false, {"CloseCompilerSource"},
     {"TcCheckPendingError", "TcCloseConnection"}, {}, false},
    {"CancelOverTcpClosesTheLink", true, "cancel", false,
     {"CloseCompilerSource", "TcCheckPendingError", "TcCloseConnection"}, {}, {}, false},
    {"PendingErrorAfterCancelIsAnErrorAndStillCloses", true, "cancel", true,
     {"TcCheckPendingError", "TcCloseConnection"}, {}, {"Error"}, true},
    {"OurErrorIsShownAndLeavesDebugMode", false, "error", false, {}, {"CloseCompilerSource"},
     {"Error"}, true},
    {"AnythingElseIsAnInternalError", false, "other", false, {}, {}, {"Error"}, false},
    {"AWindowNotShownIsOnlyTold", false, "window", false, {}, {"CloseCompilerSource"},
     {"Error"}, false},
};

// The fixture mixes the shared command-test setup with gtest's parameter interface; GetParam()
// yields the current row of kRunnerCases.
class Runner : public CompileCommands, public ::testing::WithParamInterface<RunnerCase> {};

TEST_P(Runner, FollowsTheErrorPolicy)
{
    const RunnerCase &c = GetParam();
    // Set before Enter(1) so the entered debug session already sees the chosen link kind.
    m_dbg.tcp = c.tcp;
    Enter(1);
    // The journal hook throws only for TcCheckPendingError; every other recorded call passes, so
    // only the pending-error check fails.
    if (c.pending_error)
        m_journal.fail = [](const std::string &call) {
            if (call == "TcCheckPendingError")
                throw xTCErr(5033, KX_HERE);
        };
    // Opened before the run so that the later check can show the runner closes the status box
    // whatever the operation threw.
    gDialogControl.ShowStatusBox(true, "Compiling", "");
    // The operation always throws. Any thrown value other than "cancel", "error" or "window" falls
    // through to the std::runtime_error at the end, which the runner must treat as not one of its
    // own.
    Main().RunCompileOperation([&] {
        // Copied into a std::string so the comparisons below compare text, not the addresses of
        // string literals.
        const std::string thrown = c.thrown;
        if (thrown == "cancel")
            throw xUserCancel(KX_HERE);
        if (thrown == "error")
            throw xFileOpen(5023, "bios.c", KX_HERE);
        // The file-open error is caught and wrapped in xWindowNotShown, so the runner receives a
        // wrapper whose cause carries the message later expected in the box.
        if (thrown == "window") {
            try {
                throw xFileOpen(5023, "stack.frm", KX_HERE);
            } catch (xErr &cause) {
                throw xWindowNotShown(cause);
            }
        }
        throw std::runtime_error("not ours");
    });
    EXPECT_TRUE(InOrder(c.calls));
    for (const std::string &call : c.not_calls)
        EXPECT_FALSE(Called(call)) << call;
    EXPECT_EQ(Captions(), c.captions);
    // Holds for every row, including the internal-error row, so closing the box cannot depend on
    // which exception arrived.
    EXPECT_EQ(gDialogControl.Box(), nullptr) << "the status box is closed";
    EXPECT_EQ(Main().RunState(), c.leaves_debug_mode ? 0 : 1);
    // Only an error of the runner's own kind sends the compile mode back to 1; the message text
    // comes from the file name given to xFileOpen.
    if (std::string(c.thrown) == "error") {
        EXPECT_EQ(get_compile_mode(), 1) << "the BIOS is loaded again";
        EXPECT_EQ(Texts().front(), "Cannot open file 'bios.c'.");
    }
    // The wrapped window error leaves compile mode at 0 even though it also came from a file-open
    // error.
    if (std::string(c.thrown) == "window") {
        EXPECT_EQ(get_compile_mode(), 0) << "the loaded program stays";
        EXPECT_EQ(Texts().front(), "Cannot open file 'stack.frm'.") << "the cause's own text";
    }
    if (std::string(c.thrown) == "other") {
        // rfind with start 0 is a prefix test: the text must begin with "Internal error." whatever
        // detail follows.
        EXPECT_EQ(Texts().front().rfind("Internal error.", 0), 0u) << Texts().front();
    }
}

// The lambda turns each row's name into the test's suffix, for example
// Policy/Runner.FollowsTheErrorPolicy/CancelOnSerialLine.
INSTANTIATE_TEST_SUITE_P(Policy, Runner, ::testing::ValuesIn(kRunnerCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Leaving debug mode fails too (the TCP link will not close): both errors are shown, then the
// internal error; the runner itself throws nothing.
TEST_F(CompileCommands, SecondErrorWhileHandlingShowsBothThenInternalError)
{
    m_link.settings.link_kind = 1;
    Enter(1);
    // The hook lives on m_link rather than m_journal, and fails only the connection close, so
    // handling the first error raises a second one.
    m_link.fail = [](const std::string &call) {
        if (call == "TcCloseConnection")
            throw xTCErr(5033, KX_HERE);
    };
    Main().RunCompileOperation([] { throw xFileOpen(5023, "a.c", KX_HERE); });
    // Exactly three boxes in order: the original file error, then the link error found by
    // substring, then a text beginning "Internal error."; on failure all texts are printed.
    ASSERT_EQ(m_boxes.shown.size(), 3u) << ::testing::PrintToString(Texts());
    EXPECT_EQ(m_boxes.shown[0].text, "Cannot open file 'a.c'.");
    EXPECT_NE(m_boxes.shown[1].text.find("Target communication error."), std::string::npos);
    EXPECT_EQ(m_boxes.shown[2].text.rfind("Internal error.", 0), 0u);
}

// ---- the compile to the target --------------------------------------------------------------------

TEST_F(CompileCommands, CompileRunsPreparationSequenceAndAfterStepInOrder)
{
    // The editor's FileName() is what the compile receives, so the expected journal entries are
    // built from it rather than from "a.c".
    TfrmEdit *editor = Open("a.c", "main(){}\n");
    Main().actCompileExecute();
    // The reset and the 250 wait appear because the fixture's default link meets the open-serial
    // rule that ResetBeforeCompile checks. The start flag is raised to 1 before the start and
    // lowered to 0 only after polling resumes, and ClearCompileFlags comes last.
    EXPECT_TRUE(InOrder({"PausePolling", "TcResetTarget", "Wait 250",
                         "CompileWithBiosCheck " + editor->FileName(), "readEnabledOptions",
                         "SetStartAfterLoad 1", "startLoadedProgram 1", "clearTargetBreakpoints",
                         "ResumePolling", "refreshAfterStop 0", "SetStartAfterLoad 0",
                         "ClearCompileFlags"}));
    // A successful compile to the target leaves RunState() at 1 with the program loaded but
    // waiting.
    EXPECT_EQ(Main().RunState(), 1) << "the loaded program waits in debug mode";
    EXPECT_EQ(Main().CurrentFile(), editor->FileName());
    EXPECT_TRUE(m_boxes.shown.empty());
}

// The Customize Toolbars dialog open over the IDE: F9's compile closes it first, and the
// toolbars leave their customising state.
TEST_F(CompileCommands, CompileClosesTheCustomizeToolbarsDialogFirst)
{
    TfrmEdit *editor = Open("a.c", "main(){}\n");
    ASSERT_NE(editor, nullptr);
    // Triggering the action opens the dialog; QPointer clears itself when the dialog is deleted,
    // so the checks below can tell freed from hidden.
    Main().actCustomizeToolBars->trigger();
    QPointer<TfrmCustomToolBars> dialog = Main().findChild<TfrmCustomToolBars *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    Main().actCompileExecute();
    // Straight after the compile the dialog may still exist but must be hidden; deletion is only
    // required once queued events have run.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible()) << "the dialog stays open over a compile";
    // Settle lets pending work run; only after it must the dialog be gone.
    Settle();
    EXPECT_TRUE(dialog.isNull()) << "the dialog is freed";
    EXPECT_EQ(Main().RunState(), 1);
}

// One way of combining the four link conditions that decide whether the target is reset before a
// compile.
struct ResetCase {
    const char *name;
    // These map one to one onto m_dbg.connection_open, tcp, to_file and flash_write_mode.
    bool open, tcp, to_file, flash_write;
};

class ResetBeforeCompile : public CompileCommands,
                           public ::testing::WithParamInterface<ResetCase> {};

// Only an open serial link, not compiling to a file and not writing whole sectors, resets.
TEST_P(ResetBeforeCompile, OnlyOnAnOpenSerialLink)
{
    const ResetCase &c = GetParam();
    m_dbg.connection_open = c.open;
    m_dbg.tcp = c.tcp;
    m_dbg.to_file = c.to_file;
    m_dbg.flash_write_mode = c.flash_write;
    Open("a.c", "main(){}\n");
    (void)Main().PrepareCompile();
    // For the Tcp row (open, tcp, not to file, not flash write) this is true && !true, so false,
    // and neither TcResetTarget nor "Wait 250" may be recorded.
    const bool expected = c.open && !c.tcp && !c.to_file && !c.flash_write;
    EXPECT_EQ(Called("TcResetTarget"), expected);
    EXPECT_EQ(Called("Wait 250"), expected);
}

// Each row differs from Serial in exactly one condition, so Serial is the only row that expects a
// reset.
INSTANTIATE_TEST_SUITE_P(Link, ResetBeforeCompile,
                         ::testing::Values(ResetCase{"Serial", true, false, false, false},
                                           ResetCase{"Closed", false, false, false, false},
                                           ResetCase{"Tcp", true, true, false, false},
                                           ResetCase{"ToFile", true, false, true, false},
                                           ResetCase{"FlashWriteMode", true, false, false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompileCommands, FailingResetStillCompiles)
{
    TfrmEdit *editor = Open("a.c", "main(){}\n");
    // The reset fails with a link error, yet the compile must still run and no box may appear, so
    // the failure is absorbed inside the preparation.
    m_journal.fail = [](const std::string &call) {
        if (call == "TcResetTarget")
            throw xTCErr(5033, KX_HERE);
    };
    Main().actCompileExecute();
    EXPECT_TRUE(Called("CompileWithBiosCheck " + editor->FileName()));
    EXPECT_TRUE(m_boxes.shown.empty());
}

// Chooses between the two image preferences and the suffix the double records after the file name.
struct BinCase {
    const char *name;
    bool with_target;
    // Appended to "CompileFile <path>", so AttachedTarget expects "CompileFile <path> attached".
    const char *compile;
};

class CompileToImage : public CompileCommands, public ::testing::WithParamInterface<BinCase> {};

TEST_P(CompileToImage, CompilesTheFileAndMarksTheBiosForReload)
{
    const BinCase &c = GetParam();
    TIdePreferences &prefs = IdePreferences();
    // With compile to target off, actCompileExecute compiles to an image; the two image flags are
    // always set opposite to each other.
    prefs.compile_to_target = false;
    prefs.compile_targetless_to_bin = !c.with_target;
    prefs.compile_to_bin_with_target = c.with_target;
    TfrmEdit *editor = Open("a.c", "main(){}\n");
    Main().actCompileExecute();
    // The image compile is followed by ClearCompileFlags, as the target compile is.
    EXPECT_TRUE(InOrder({"CompileFile " + editor->FileName() + c.compile, "ClearCompileFlags"}));
    EXPECT_FALSE(Called("startLoadedProgram 1")) << "an image is not started";
    // After an image compile the BIOS is marked for reload, and debug mode is not entered.
    EXPECT_EQ(get_compile_mode(), 1);
    EXPECT_EQ(Main().RunState(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, CompileToImage,
                         ::testing::Values(BinCase{"DefinedTarget", false, " alone"},
                                           BinCase{"AttachedTarget", true, " attached"}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the backup copy ------------------------------------------------------------------------------

TEST_F(CompileCommands, BackupFileIsTheEditorsTextAndTheEditorStaysModified)
{
    // The saved source uses CRLF line ends so the check below can show the file on disk keeps its
    // original bytes.
    TfrmEdit *editor = Open("prog.c", "int a;\r\n");
    Type(editor, "xy\n");
    const std::string text = editor->Text();
    ASSERT_TRUE(editor->Editor()->isUndoAvailable());
    Main().actCompileExecute();
    // The backup must equal the editor's text as read before the compile, not the file's contents.
    EXPECT_EQ(Read(Path("prog.bak")), text);
    EXPECT_EQ(Read(Path("prog.c")), "int a;\r\n") << "the source itself is not saved";
    EXPECT_TRUE(editor->IsModified());
    Main().SetDebugMode(0); // a read-only editor offers no undo
    // The compile must not clear the undo history: once debug mode is left, the typed text can
    // still be undone.
    EXPECT_TRUE(editor->Editor()->isUndoAvailable());
}

// The backup is the IDE's own file: a link at its name is replaced by the copy and the file it
// led to keeps its bytes; a folder, FIFO or device there is left as it is, said once, and the
// compile goes on.
struct BackupPlaceCase {
    // Also the test's name suffix.
    const char *name;
    // Builds what already sits at the backup path; elsewhere is a path inside the test's
    // "elsewhere" folder.
    void (*make)(const std::string &bak, const std::string &elsewhere);
    // True expects a regular file holding the editor's text and no box; false expects the entry
    // untouched and one message.
    bool written;
    // The words expected after `": ` in the message; null for the written rows, where it is never
    // read.
    const char *reason;
};
// Both link rows must end with a regular file at prog.bak; the read-only, folder and FIFO rows
// must keep what is there.
const BackupPlaceCase kBackupPlaces[] = {
    {"link_to_a_file",
     [](const std::string &bak, const std::string &elsewhere) {
         // The temporary stream writes and closes at the end of the statement, before the link to
         // it is made.
         std::ofstream(elsewhere) << "the user's file";
         std::filesystem::create_symlink(elsewhere, bak);
     },
     true, nullptr},
    {"dangling_link",
     [](const std::string &bak, const std::string &elsewhere) {
         // Nothing is ever created at elsewhere, so the link dangles and the test checks that no
         // file appears there.
         std::filesystem::create_symlink(elsewhere, bak);
     },
     true, nullptr},
    {"read_only_backup",
     [](const std::string &bak, const std::string &) {
         std::ofstream(bak) << "an old backup";
         // std::filesystem::permissions replaces the bits by default, so only the three read bits
         // remain set.
         std::filesystem::permissions(bak, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
     },
     false, "it is read-only"},
    {"folder",
     [](const std::string &bak, const std::string &) { std::filesystem::create_directory(bak); },
     false, "it is a folder"},
    {"fifo",
     [](const std::string &bak, const std::string &) { ASSERT_EQ(::mkfifo(bak.c_str(), 0600), 0); },
     false, "it is not an ordinary file"},
};
// Parameterised over kBackupPlaces; each row gets a fresh fixture.
class BackupPlace : public CompileCommands, public ::testing::WithParamInterface<BackupPlaceCase> {};

TEST_P(BackupPlace, IsTheIdesOwnFile)
{
    namespace fs = std::filesystem;
    const BackupPlaceCase &c = GetParam();
    // The folder must exist first, since the file row writes notes.txt inside it.
    fs::create_directories(Path("elsewhere"));
    const std::string bak = Path("prog.bak"), elsewhere = Path("elsewhere/notes.txt");
    c.make(bak, elsewhere);
    // Taken before the compile, so the dangling-link row, which has no file there, is told apart
    // from the file row.
    const bool had_target = fs::exists(elsewhere);
    TfrmEdit *editor = Open("prog.c", "int a;\n");
    Type(editor, "b");
    // Drops any boxes from opening and typing, so the counts below cover only the compile.
    m_boxes.shown.clear();
    Main().actCompileExecute();
    EXPECT_TRUE(Called("CompileWithBiosCheck " + editor->FileName())) << "the compile goes on";
    if (had_target)
        EXPECT_EQ(Read(elsewhere), "the user's file") << "nothing written through the link";
    else
        EXPECT_FALSE(fs::exists(elsewhere)) << "nothing made where the link led";
    if (c.written) {
        // symlink_status does not follow links, so a link left in place would fail here; the link
        // itself must have been replaced.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(bak)));
        EXPECT_EQ(Read(bak), editor->Text());
        EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
        return;
    }
    // Only the read-only row leaves a regular file; the folder and FIFO rows just need the entry
    // still present.
    const fs::file_type kind = fs::symlink_status(bak).type();
    if (kind == fs::file_type::regular)
        EXPECT_EQ(Read(bak), "an old backup") << "left as it is";
    else
        EXPECT_NE(kind, fs::file_type::not_found) << "left as it is";
    // Exactly one message, naming the backup path, holding the reason after `": `, and ending with
    // a period; the folder row, for example, must contain `prog.bak": it is a folder`.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].text.find(bak), std::string::npos) << m_boxes.shown[0].text;
    EXPECT_NE(m_boxes.shown[0].text.find("\": " + std::string(c.reason)), std::string::npos)
        << m_boxes.shown[0].text;
    EXPECT_EQ(m_boxes.shown[0].text.back(), '.') << "a sentence: " << m_boxes.shown[0].text;
}

INSTANTIATE_TEST_SUITE_P(All, BackupPlace, ::testing::ValuesIn(kBackupPlaces),
                         [](const auto &i) { return std::string(i.param.name); });

// A source named "NAME.bak" is its own backup's name: the saved text stays, the unsaved text
// stays in the editor, one message says why no copy was made, and the compile goes on.
TEST_F(CompileCommands, SourceNamedLikeItsBackupIsNeverOverwritten)
{
    // Swapping the extension of self.bak for .bak gives the same name back, so the backup name is
    // the source itself.
    TfrmEdit *editor = Open("self.bak", "int saved;\n");
    Type(editor, "unsaved ");
    m_boxes.shown.clear();
    Main().actCompileExecute();
    EXPECT_TRUE(Called("CompileWithBiosCheck " + editor->FileName())) << "the compile goes on";
    // The saved bytes on disk are untouched even though the editor holds modified text.
    EXPECT_EQ(Read(Path("self.bak")), "int saved;\n");
    EXPECT_TRUE(editor->IsModified());
    EXPECT_NE(editor->Text().find("unsaved"), std::string::npos);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    // The message names the full path and gives the reason after a colon, as the backup-place
    // messages do.
    EXPECT_EQ(m_boxes.shown[0].text, "Unable to write the backup file \"" + Path("self.bak") +
                                         "\": it is the file being compiled.");
}

// Names that lead to the source's own file by other ways than its text: the backup's name is
// compared as a file (device and inode), so the unsaved text never replaces the saved one.
// Every file involved keeps its bytes, one message says why no copy was made, and the compile
// goes on.
struct SourceAsBackupCase {
    // Also the test's name suffix.
    const char *name;
    // Makes the files below the test's folder; the name the editor opens.
    std::string (*make)(const std::filesystem::path &dir);
};
// In every row the names differ, so only comparing files by device and inode can show that the
// backup would land on the source.
const SourceAsBackupCase kSourceAsBackup[] = {
    {"source_is_a_link_to_its_backup_name",
     [](const std::filesystem::path &dir) {
         std::ofstream(dir / "self.bak") << "int saved;\n";
         // A relative link in the same folder: opening self.c reaches the bytes of self.bak, the
         // very name its backup would take.
         std::filesystem::create_symlink("self.bak", dir / "self.c");
         return (dir / "self.c").string();
     }},
    {"backup_name_is_a_hard_link_of_the_source",
     [](const std::filesystem::path &dir) {
         std::ofstream(dir / "self.c") << "int saved;\n";
         // Two names for one file: nothing about the names shows that writing self.bak would
         // overwrite self.c.
         std::filesystem::create_hard_link(dir / "self.c", dir / "self.bak");
         return (dir / "self.c").string();
     }},
    {"source_reached_through_a_linked_folder",
     [](const std::filesystem::path &dir) {
         std::filesystem::create_directories(dir / "real");
         // alias is a directory link to real. The self.c inside real links to ../alias/self.bak,
         // which resolves back to real/self.bak; the editor opens the path through alias.
         std::filesystem::create_directory_symlink(dir / "real", dir / "alias");
         std::ofstream(dir / "real" / "self.bak") << "int saved;\n";
         std::filesystem::create_symlink("../alias/self.bak", dir / "real" / "self.c");
         return (dir / "alias" / "self.c").string();
     }},
};
class SourceAsBackup : public CompileCommands,
                       public ::testing::WithParamInterface<SourceAsBackupCase> {};

TEST_P(SourceAsBackup, IsNeverOverwritten)
{
    namespace fs = std::filesystem;
    // m_dir is the test's folder, which make fills; the returned path is what the editor opens.
    const std::string name = GetParam().make(m_dir);
    // Lists every entry with its link target or contents. recursive_directory_iterator does not
    // descend into directory links by default, so alias appears only as a link.
    const auto files = [&] {
        std::string listing;
        for (const auto &e : fs::recursive_directory_iterator(m_dir)) {
            listing += e.path().string();
            if (e.is_symlink())
                listing += " -> " + fs::read_symlink(e.path()).string();
            else if (e.is_regular_file())
                listing += "=" + Read(e.path().string());
            listing += "\n";
        }
        return listing;
    };
    // Taken before the editor opens, so any later change to any file or link makes the two
    // listings differ.
    const std::string before = files();
    // OpenFile takes the prepared name as it is, so the editor reaches the source through the
    // row's links.
    TfrmEdit *editor = Main().OpenFile(name);
    ASSERT_NE(editor, nullptr);
    Type(editor, "unsaved ");
    m_boxes.shown.clear();
    Main().actCompileExecute();
    EXPECT_TRUE(Called("CompileWithBiosCheck " + editor->FileName())) << "the compile goes on";
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(editor->IsModified());
    EXPECT_NE(editor->Text().find("unsaved"), std::string::npos);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    // The backup is named as the editor reaches it: beside the name it opened.
    const std::string bak = fs::path(name).replace_extension(".bak").string();
    EXPECT_EQ(m_boxes.shown[0].text,
              "Unable to write the backup file \"" + bak + "\": it is the file being compiled.");
}

INSTANTIATE_TEST_SUITE_P(All, SourceAsBackup, ::testing::ValuesIn(kSourceAsBackup),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CompileCommands, AutoSaveFirstMeansNoBackupFile)
{
    // With auto-save on, the source is saved before the compile, so no backup is written and the
    // file holds the edited text.
    IdePreferences().auto_save = true;
    TfrmEdit *editor = Open("prog.c", "int a;\n");
    Type(editor, "b");
    Main().actCompileExecute();
    EXPECT_FALSE(std::filesystem::exists(Path("prog.bak")));
    EXPECT_EQ(Read(Path("prog.c")), editor->Text());
}

TEST_F(CompileCommands, NoBackupOfAnUnmodifiedEditor)
{
    // Nothing typed, so the editor is unmodified and there is nothing to back up.
    Open("prog.c", "int a;\n");
    Main().actCompileExecute();
    EXPECT_FALSE(std::filesystem::exists(Path("prog.bak")));
}

// ---- the memory mode of one compile ---------------------------------------------------------------

struct RamCase {
    const char *name;
    // The empty string means during_compile returns normally.
    const char *thrown; // "", "error", "other"
};

class CompileToRam : public CompileCommands, public ::testing::WithParamInterface<RamCase> {};

TEST_P(CompileToRam, CompilesInRamModeAndPutsTheSettingBack)
{
    const std::string thrown = GetParam().thrown;
    // Starts at 0 so the checks can tell the temporary mode 1 from the restored setting.
    IdePreferences().output_mode = 0;
    Open("a.c", "main(){}\n");
    int mode_seen = -1, compile_mode_seen = -1;
    // Runs inside the compile, recording the memory mode and compile mode in force at that point,
    // then throwing if the row asks for it.
    m_dbg.during_compile = [&] {
        mode_seen = IdePreferences().output_mode;
        compile_mode_seen = get_compile_mode();
        if (thrown == "error")
            throw xTCErr(5033, KX_HERE);
        if (thrown == "other")
            throw std::runtime_error("not ours");
    };
    // Compiles once in mode 1; in every ending, including the two that throw, output_mode must be
    // back to 0 afterwards.
    Main().CompileToTargetMode(1);
    EXPECT_EQ(mode_seen, 1);
    EXPECT_EQ(compile_mode_seen, 1) << "a mode change reloads the BIOS";
    EXPECT_EQ(IdePreferences().output_mode, 0);
}

// One row compiles normally and two throw, one with a link error and one with a foreign exception.
INSTANTIATE_TEST_SUITE_P(Endings, CompileToRam,
                         ::testing::Values(RamCase{"Compiled", ""}, RamCase{"OurError", "error"},
                                           RamCase{"OtherError", "other"}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- after the compile ----------------------------------------------------------------------------

TEST_F(CompileCommands, WarningsOnlyStartTheProgramAndShowTheMessages)
{
    Open("a.c", "main(){}\n");
    // A warning record and status 1 mean the compile finished with warnings only, so the program
    // is still started.
    new_message_record(0, 1, 1, "WARNING a.c: something");
    m_dbg.compile_status = 1;
    Main().actCompileExecute();
    EXPECT_TRUE(Called("startLoadedProgram 1"));
    ASSERT_TRUE(frmMessages);
    EXPECT_TRUE(frmMessages->IsShown());
    EXPECT_TRUE(Main().actToggleMessages->isEnabled());
}

TEST_F(CompileCommands, ErrorsStartNothingAndFocusTheMessages)
{
    Open("a.c", "main(){}\n");
    // A recorded error with status 3 stops before the enabled options are read and before the
    // start; debug mode is not entered.
    report_error(1, 1, "bad");
    m_dbg.compile_status = 3;
    Main().actCompileExecute();
    EXPECT_FALSE(Called("readEnabledOptions"));
    EXPECT_FALSE(Called("startLoadedProgram 1"));
    ASSERT_TRUE(frmMessages);
    EXPECT_TRUE(frmMessages->IsShown());
    EXPECT_EQ(Main().RunState(), 0);
}

TEST_F(CompileCommands, ErrorsOverTcpCloseTheLinkAndReloadTheBios)
{
    Open("a.c", "main(){}\n");
    // Status 2 over TCP: the pending error is checked and the connection is closed twice, and the
    // BIOS is marked for reload.
    m_dbg.tcp = true;
    m_dbg.compile_status = 2;
    Main().actCompileExecute();
    EXPECT_TRUE(InOrder({"TcCheckPendingError", "TcCloseConnection", "TcCloseConnection"}));
    EXPECT_EQ(get_compile_mode(), 1);
    // Nothing was recorded with new_message_record or report_error, so the message window is not
    // expected to open.
    EXPECT_FALSE(frmMessages && frmMessages->IsShown()) << "no message was recorded";
}

struct NoteCase {
    const char *name;
    // Written to gDebugRstState before the compile; in the table 1 means the note is still owed, 2
    // that it was shown.
    uint8_t kernel_state;
    // Written to output_mode; the rows use 0 and 2 for the flash note and 1 for the RAM note.
    uint16_t memory_mode;
    // True turns the target compile off and the targetless image compile on.
    bool to_image;
    const char *note; // empty: none
};

// With state 1, modes 0 and 2 give the flash note and mode 1 the RAM note. State 2 gives none.
// Image compiles warn only for mode 1.
const NoteCase kNotes[] = {
    {"FlashWithoutKernel", 1, 0, false,
     "Program successfully compiled to flash.\nDisconnect target and toggle reset line to run."},
    {"FlashRunInRamWithoutKernel", 1, 2, false,
     "Program successfully compiled to flash.\nDisconnect target and toggle reset line to run."},
    {"RamWithoutKernel", 1, 1, false,
     "Program successfully compiled to RAM.\nWARNING: To run this program without the "
     "programming cable connected, you must compile to flash."},
    {"NoteAlreadyShown", 2, 0, false, ""},
    {"ImageForRam", 0, 1, true,
     "WARNING: This program was compiled to a .bin file for RAM.\nBin files are intended to "
     "program flash devices not RAM."},
    {"ImageForFlash", 0, 0, true, ""},
};

class AfterLoadNote : public CompileCommands, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(AfterLoadNote, IsShownOnceAsTheCaseSays)
{
    const NoteCase &c = GetParam();
    gDebugRstState = c.kernel_state;
    IdePreferences().output_mode = c.memory_mode;
    IdePreferences().compile_to_target = !c.to_image;
    IdePreferences().compile_targetless_to_bin = c.to_image;
    Open("a.c", "main(){}\n");
    // Compiling twice shows the note is given once: state 1 becomes 2 after the first note, while
    // the image warning repeats and is expected twice.
    Main().actCompileExecute();
    Main().actCompileExecute();
    std::vector<std::string> expected;
    // A note whose first character is the terminator stands for no box at all.
    if (*c.note) {
        expected.push_back(c.note);
        if (c.to_image)
            expected.push_back(c.note); // every image compile for RAM warns
    }
    EXPECT_EQ(Texts(), expected);
    if (c.kernel_state == 1) {
        EXPECT_EQ(gDebugRstState, 2);
    }
    if (!expected.empty()) {
        // Only the first box's caption is checked; the image row's second box is the same note.
        EXPECT_EQ(m_boxes.shown.front().caption, "Korvex");
    }
    // Holds for every row, image compiles included.
    EXPECT_FALSE(Called("startLoadedProgram 1")) << "without the kernel nothing is started";
}

INSTANTIATE_TEST_SUITE_P(Notes, AfterLoadNote, ::testing::ValuesIn(kNotes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompileCommands, TcpDownloadOnlyResetsIntoTheProgramAndSaysSo)
{
    // The TCP-only download resets the target into the program with a mode, closes the link, and
    // says so in a single "Success" box instead of starting the program.
    IdePreferences().tcp_download_only = true;
    m_dbg.tcp = true;
    Open("a.c", "main(){}\n");
    Main().actCompileExecute();
    EXPECT_TRUE(InOrder({"readEnabledOptions", "TcResetTargetWithMode", "TcCloseConnection"}));
    EXPECT_FALSE(Called("startLoadedProgram 1"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Program Successfully loaded and running on target"});
    EXPECT_EQ(Captions(), std::vector<std::string>{"Success"});
    // Afterwards the BIOS is marked for reload and debug mode is left.
    EXPECT_EQ(get_compile_mode(), 1);
    EXPECT_EQ(Main().RunState(), 0);
}

TEST_F(CompileCommands, ProgramThatWillNotStartLeavesDebugMode)
{
    // A start result of 0 makes the start fail, which leaves debug mode without clearing target
    // breakpoints.
    m_dbg.start_result = 0;
    Open("a.c", "main(){}\n");
    Main().actCompileExecute();
    EXPECT_EQ(Main().RunState(), 0);
    EXPECT_FALSE(Called("clearTargetBreakpoints"));
    // The start-after-load flag is not lowered here, unlike after a successful start.
    EXPECT_TRUE(m_dbg.start_after_load) << "kept until the next load";
    EXPECT_TRUE(m_boxes.shown.empty()) << "the start told its own cause";
}

// ---- what is compiled -----------------------------------------------------------------------------

struct LibraryCase {
    const char *name;
    bool list_exists;
    const char *line; // the list's line naming the file ("%s" the file's full path)
    // Queued in m_boxes.answers as the reply to the library question; it is never consumed when no
    // question is asked.
    int answer;
    bool asked;
    bool compiled;
};

// The upper-case rows show that the list is compared without regard to case. The relative row
// names the bare file, and the OK row is the only listed one that compiles. An unlisted file or a
// missing list compiles without asking.
const LibraryCase kLibraryCases[] = {
    {"SameFileOtherCaseAskedOk", true, "upper", kIdOk, true, true},
    {"SameFileOtherCaseCancelled", true, "upper", kIdCancel, true, false},
    {"RelativeToProgramDirectory", true, "relative", kIdCancel, true, false},
    {"OtherFileNotAsked", true, "other", kIdCancel, false, true},
    {"MissingListNotAsked", false, "", kIdCancel, false, true},
};

class LibraryQuestion : public CompileCommands,
                        public ::testing::WithParamInterface<LibraryCase> {};

TEST_P(LibraryQuestion, AskedOnlyForAListedFile)
{
    const LibraryCase &c = GetParam();
    TfrmEdit *editor = Open("mylib.lib", "/*** BeginHeader */\n");
    // The line written to the list: the editor's path in upper case, the bare name, or another
    // library's path.
    const std::string line = std::string(c.line) == "upper"      ? upper_case(editor->FileName())
                             : std::string(c.line) == "relative" ? std::string("mylib.lib")
                                                                 : Path("other.lib");
    if (c.list_exists)
        Write("Lib.dir", "first.lib\r\n" + line + "\r\n");
    // Set even when the list was not written, so a path naming no file must count as no list.
    set_libraries_file(Path("Lib.dir"));
    m_boxes.answers = {c.answer};
    Main().actCompileExecute();
    // Asserted so the box texts below are read only when the question appeared.
    ASSERT_EQ(m_boxes.shown.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(m_boxes.shown[0].text, "The file being compiled is a library file. Would you "
                                         "like to proceed with the compilation?");
        EXPECT_EQ(m_boxes.shown[0].caption, "Library file compilation");
    }
    EXPECT_EQ(Called("CompileWithBiosCheck " + editor->FileName()), c.compiled);
}

INSTANTIATE_TEST_SUITE_P(List, LibraryQuestion, ::testing::ValuesIn(kLibraryCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompileCommands, MissingDefaultSourceYesLoopsThroughTheOptionsDialog)
{
    TIdePreferences &prefs = IdePreferences();
    prefs.use_default_source_file = true;
    prefs.default_source_file = "main.c";
    Open("front.c", "int f;\n");
    int dialogs = 0;
    // Counts the options dialog's openings; only the second creates main.c, so the first Yes leads
    // back to the same question.
    m_dialogs.on_advanced = [&] {
        // The second time the user names a file that exists.
        if (++dialogs == 2)
            Write("main.c", "main(){}\n");
    };
    // Two Yes answers: each opens the options dialog, and after the second main.c exists, so it is
    // compiled instead of the front editor.
    m_boxes.answers = {kIdYes, kIdYes};
    Main().actCompileExecute();
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[0].text,
              "Cannot find main.c.  Would you like to specify a default file for this project?");
    EXPECT_EQ(m_boxes.shown[0].caption, "File does not exist");
    EXPECT_TRUE(Called("CompileWithBiosCheck " + Path("main.c")));
}

struct DefaultSourceCase {
    const char *name;
    // The Missing row names a file that does not exist; the Empty row gives an empty name.
    const char *default_source;
};

class DefaultSourceNo : public CompileCommands,
                        public ::testing::WithParamInterface<DefaultSourceCase> {};

TEST_P(DefaultSourceNo, CompilesTheFrontEditor)
{
    TIdePreferences &prefs = IdePreferences();
    prefs.use_default_source_file = true;
    prefs.default_source_file = GetParam().default_source;
    TfrmEdit *front = Open("front.c", "int f;\n");
    // No answer to the question: the options dialog is not opened and the front editor is
    // compiled, after exactly one box.
    m_boxes.answers = {kIdNo};
    Main().actCompileExecute();
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_FALSE(Called("AdvancedCompilerOptions"));
    EXPECT_TRUE(Called("CompileWithBiosCheck " + front->FileName()));
}

// After a restart the project's editors come back; the user clicks into the one behind. F5
// compiles that one, and the status bar shows its caret, not the other's.
TEST_F(CompileCommands, F5CompilesTheEditorClickedAfterTheProjectReopened)
{
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "int v" + std::to_string(line) + ";\n";
    const std::string counter = Write("counter.c", text), forever_file = Write("forever.c", text);
    // Builds one OpenFile section with position, size and caret row; k scales X and Y by 30, so
    // the two windows do not sit on top of each other.
    auto section = [](int k, const std::string &path, int caret_line) {
        const std::string s = numbered_section("OpenFile", k);
        return "[" + s + "]\r\n" + s + " Path=" + path + "\r\n" + s + " X=" +
               std::to_string(30 * k) + "\r\n" + s + " Y=" + std::to_string(30 * k) +
               "\r\n" + s + " W=300\r\n" + s + " H=200\r\n" + s +
               " Cursor Row=" + std::to_string(caret_line) + "\r\n";
    };
    // counter.c's caret is on row 30 and forever.c's on row 7, so the status bar can tell which
    // editor it reports.
    const std::string project = Write("p.kxp", "[Open Files]\r\nNumber Open=2\r\n" +
                                                  section(1, counter, 30) +
                                                  section(2, forever_file, 7));
    // Called before and after, so the global project neither comes from nor leaks into other
    // tests.
    reset_projects();
    gProject = std::make_unique<TKXProject>(project);
    gProject->ReadMruOpenFiles();
    Settle(); // the carets are reported when the memos update their views
    ASSERT_EQ(Main().Editors().size(), 2u);
    TfrmEdit *behind = Main().FindEditor(forever_file);
    ASSERT_NE(behind, nullptr);
    ASSERT_NE(Main().ActiveEditorWindow(), behind) << "counter.c is in front after the load";
    // Row 30 is shown as "Line: 31", so the stored row counts from 0 and the status bar from 1.
    EXPECT_EQ(Main().StatusPanel(1)->text(), "Line: 31") << "the front editor's caret";

    QApplication::setActiveWindow(&Main());
    QWidget *text_area = behind->Editor()->viewport();
    // A click near the top left of the text moves the caret to an early line, so the status bar
    // must change away from 31.
    QTest::mouseClick(text_area, Qt::LeftButton, {}, QPoint(40, 5));
    Settle();
    ASSERT_EQ(Main().ActiveEditorWindow(), behind) << "the click brought forever_file.c forward";
    EXPECT_EQ(Main().StatusPanel(1)->text().left(6), "Line: ");
    EXPECT_NE(Main().StatusPanel(1)->text(), "Line: 31") << "not the other editor's line";

    // The test triggers the action rather than pressing the key, so it checks the shortcut
    // separately.
    EXPECT_EQ(Main().actCompile->shortcut(), QKeySequence(Qt::Key_F5));
    Main().actCompile->trigger();
    // The compile follows the clicked editor, not the one that was in front after the load.
    EXPECT_TRUE(Called("CompileWithBiosCheck " + forever_file));
    EXPECT_FALSE(Called("CompileWithBiosCheck " + counter));
    reset_projects();
}

// Both rows ask once and then compile the front editor.
INSTANTIATE_TEST_SUITE_P(Names, DefaultSourceNo,
                         ::testing::Values(DefaultSourceCase{"Missing", "main.c"},
                                           DefaultSourceCase{"Empty", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompileCommands, ExistingDefaultSourceIsOpenedAndCompiled)
{
    TIdePreferences &prefs = IdePreferences();
    prefs.use_default_source_file = true;
    prefs.default_source_file = "main.c";
    Write("main.c", "main(){}\n");
    Open("front.c", "int f;\n");
    // With main.c present and the preference on, no box appears; main.c is opened in an editor and
    // compiled instead of front.c.
    Main().actCompileExecute();
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_TRUE(Called("CompileWithBiosCheck " + Path("main.c")));
    EXPECT_NE(Main().FindEditor(Path("main.c")), nullptr) << "opened in an editor";
}

// ---- the BIOS -------------------------------------------------------------------------------------

TEST_F(CompileCommands, BiosNoteStaysTwoAndAHalfSecondsWhenNoErrorsWereRecorded)
{
    Open("a.c", "main(){}\n");
    new_message_record(0, 1, 1, "WARNING bios: something");
    m_dbg.compile_status = 1;
    bool compiling_bios = false;
    // Reads the BIOS flag from inside the compile, where it must be set.
    m_dbg.during_compile = [&] { compiling_bios = Main().CompilingBios(); };
    Main().RunCompileOperation([this] { Main().CompileBios(); });
    EXPECT_TRUE(compiling_bios);
    // The BIOS path resets and loads the BIOS and then holds its note 2500 ms; the open source is
    // not compiled and nothing is started.
    EXPECT_TRUE(InOrder({"PausePolling", "ResetAndLoadBios", "Wait 2500"}));
    EXPECT_FALSE(Called("CompileWithBiosCheck " + Path("a.c")));
    EXPECT_FALSE(Called("startLoadedProgram 1"));
    EXPECT_EQ(gDialogControl.Box(), nullptr);
    // The flag is lowered again once the operation ends.
    EXPECT_FALSE(Main().CompilingBios());
}

struct BiosFailureCase {
    const char *name;
    int status;
    bool throws;
};

class BiosFailure : public CompileCommands,
                    public ::testing::WithParamInterface<BiosFailureCase> {};

TEST_P(BiosFailure, ShowsNoSuccessAndClearsTheBiosFlag)
{
    const BiosFailureCase &c = GetParam();
    // The rows give 2 (loader failed), -1 (cancelled), and 0 with a throwing ResetAndLoadBios.
    m_dbg.compile_status = c.status;
    if (c.throws)
        m_journal.fail = [](const std::string &call) {
            if (call == "ResetAndLoadBios")
                throw xTCErr(5033, KX_HERE);
        };
    Main().RunCompileOperation([this] { Main().CompileBios(); });
    // No ending shows the success wait, and every ending lowers the BIOS flag.
    EXPECT_FALSE(Called("Wait 2500"));
    EXPECT_FALSE(Main().CompilingBios());
    // The cancelled row, whose status is negative, skips the reload check.
    if (c.status >= 0) {
        EXPECT_EQ(get_compile_mode(), 1) << "the BIOS is loaded again next time";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, BiosFailure,
                         ::testing::Values(BiosFailureCase{"LoaderFailed", 2, false},
                                           BiosFailureCase{"Cancelled", -1, false},
                                           BiosFailureCase{"LinkError", 0, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- enabled states -------------------------------------------------------------------------------

TEST_F(CompileCommands, CompileActionsFollowEditorBoardAndLink)
{
    // Recomputes the states before each read, so every check reflects the settings just changed.
    auto enabled = [&](QAction *action) {
        Main().UpdateActions();
        return action->isEnabled();
    };
    EXPECT_FALSE(enabled(Main().actCompile)) << "no editor";
    EXPECT_TRUE(enabled(Main().actCompileBIOS));
    Open("a.c", "main(){}\n");
    EXPECT_TRUE(enabled(Main().actCompile));
    EXPECT_TRUE(enabled(Main().actCompileToTargetRAM));
    // Board type 0 disables the flash image compile.
    gBoardParameters.boardType = 0;
    EXPECT_FALSE(enabled(Main().actCompileToBinFlash)) << "no board for an image";
    // With target compile off, actCompile compiles an image and is disabled like the image action
    // while the board type is 0.
    IdePreferences().compile_to_target = false;
    EXPECT_FALSE(enabled(Main().actCompile));
    // With a board type other than 0, both the image action and actCompile are enabled again.
    gBoardParameters.boardType = 0x1234;
    EXPECT_TRUE(enabled(Main().actCompileToBinFlash));
    EXPECT_TRUE(enabled(Main().actCompile));
    m_dbg.tcp = true;
    EXPECT_FALSE(enabled(Main().actCompileBIOS)) << "no BIOS compile over TCP/IP";
    // Restores the global board parameters so later tests start from their default.
    gBoardParameters = BoardParameters{};
}

} // namespace

namespace {

// Without the compile-and-load sequence installed a compile refuses with its reason and
// nothing is reported as compiled or loaded.
TEST_F(CompileCommands, MissingSequenceRefusesClearly)
{
    // Removes the compile-and-load sequence; the compile must refuse with one error box and stay
    // out of debug mode.
    set_debugger_operations(nullptr);
    Open("a.c", "main(){}\n");
    Main().actCompileExecute();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "The target link is not part of this build.");
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");
    EXPECT_EQ(Main().RunState(), 0);
}

} // namespace
