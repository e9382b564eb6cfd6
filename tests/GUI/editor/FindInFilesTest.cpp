// Find in Files: the expression syntax and its error codes, whole words and case, the search list
// built from the masks, the shown line of a match, the setup dialog's checks, a search over
// files and over the open editors, cancelling, folders reached twice through a link, and going
// to a result. Dialogs run through a scripted modal runner; the program directory is the test's
// folder.
#include "CommandTestSupport.h"
#include "OptionsDoubles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

#include <sys/stat.h>

#include "FifoGuard.h"
#include "editor/RegularExpression.h"
#include "editor/frmKXEditor.h"
#include "editor/frmKXGrepProgress.h"
#include "editor/frmKXGrepResults.h"
#include "editor/frmKXGrepSetup.h"
#include "settings/guiKXPreferences.h"

namespace {

// ---- the expression syntax -----------------------------------------------------------------------

struct ParseCase {
    // Each name becomes the suffix of its test case through the naming lambda, so it has to be a
    // valid identifier and unique within the table.
    const char *name;
    std::string expression;
    // The value ParseExpression must return: 0 means the expression is accepted, and each nonzero
    // value is one that expression_error_text turns into a message.
    int code;
};

// Every error row holds the smallest expression that gives its code, and the zero rows cover what
// must parse: word edges, POSIX classes, intervals, a back reference, an escaped bracket inside a
// set and alternation. Some codes have two rows: 13 for a repetition at the start and one right
// after "|", 10 for a reversed and for a non-numeric interval, 17 for an empty group and an empty
// alternative.
const ParseCase kParseCases[] = {
    {"empty", "", 1},
    {"open_group", "(a", 7},
    {"unmatched_right", "a)", 16},
    {"open_interval", "a{2", 9},
    {"bad_interval", "a{3,2}", 10},
    {"interval_not_a_number", "a{x}", 10},
    {"reversed_range", "[z-a]", 11},
    {"repeat_at_start", "*a", 13},
    {"repeat_after_alternation", "a|*b", 13},
    {"trailing_escape", "a\\", 5},
    {"reference_to_no_group", "(a)\\2", 6},
    {"unknown_class", "[[:foo:]]", 4},
    {"unclosed_set", "[abc", 2},
    {"empty_group", "()", 17},
    {"empty_alternative", "a|", 17},
    {"plain_text", "count", 0},
    {"word_edges", "\\<count\\>", 0},
    {"classes_and_intervals", "[[:alpha:]_][[:alnum:]_]{2,}", 0},
    {"back_reference", "(ab)\\1", 0},
    {"escape_in_set", "[\\]x]", 0},
    {"alternation", "foo|bar", 0},
};

// No state of its own: each row of kParseCases is one independent test.
class ExpressionParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ExpressionParse, GivesItsCode)
{
    // A fresh expression object per case, so no pattern or setting from another row carries over.
    RegularExpression regex;
    regex.SetExpression(GetParam().expression);
    // On failure the translated pattern is printed, which shows what the expression was turned
    // into before it was judged.
    EXPECT_EQ(regex.ParseExpression(), GetParam().code) << regex.TranslatedPattern().toStdString();
}

// The lambda gives each case its row's name, for example
// All/ExpressionParse.GivesItsCode/open_group.
INSTANTIATE_TEST_SUITE_P(All, ExpressionParse, ::testing::ValuesIn(kParseCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExpressionTexts, EachCodeHasItsText)
{
    EXPECT_EQ(expression_error_text(1), "Expression cannot be empty");
    EXPECT_EQ(expression_error_text(7), "A \"(\" was encountered with no matching \")\"");
    EXPECT_EQ(expression_error_text(9), "A \"{\" was encountered with no matching \"}\"");
    EXPECT_EQ(expression_error_text(16), "Unmatched right parenthesis");
    // A code without a message of its own, 19 here, falls to the generic unknown-error text.
    EXPECT_EQ(expression_error_text(19), "An unknown error occurred");
    // Code 0 is success and has an empty text.
    EXPECT_EQ(expression_error_text(0), "");
}

struct MatchCase {
    const char *name;
    std::string expression;
    bool whole_words;
    bool ignore_case;
    std::string subject;
    // The starting byte offset of every match in subject, in the order Grep reports them.
    std::vector<uint32_t> starts;
};

// Worked cases: in "count counter recount count" only offsets 0 and 22 are whole words, because
// "counter" at 6 and "recount" at 14 fail the word edges. In "ab a b xa", "a|b" gives 3 and 5, so
// the word edges wrap the whole alternation and "ab" at 0 is rejected. "[[:digit:]]{2,3}" on "1 22
// 4444" gives 2 and then 5 for "444", and the lone "4" left at 8 is too short. The NUL row passes
// its length, 7, so the string keeps the byte after "a". In the last row only offset 0 is
// expected: a+b matches "aab" there, and the text "a+b" at 4 does not match.
const MatchCase kMatchCases[] = {
    {"whole_word_matches_the_word", "count", true, false, "count counter recount count", {0, 22}},
    {"whole_words_alternation_is_one_group", "a|b", true, false, "ab a b xa", {3, 5}},
    {"word_edges_written", "\\<ab", false, false, "ab xab ab", {0, 7}},
    {"case_ignored", "Total", false, true, "total TOTAL", {0, 6}},
    {"case_kept", "Total", false, false, "total TOTAL Total", {12}},
    {"dot_matches_no_nul", "a.b", false, false, std::string("a\0b axb", 7), {4}},
    {"class_and_interval", "[[:digit:]]{2,3}", false, false, "1 22 4444", {2, 5}},
    {"back_reference", "(ab)\\1", false, false, "abab ab", {0}},
    {"escaped_bracket_in_set", "[\\]]", false, false, "a]b", {1}},
    {"special_characters_are_text", "a+b", false, false, "aab a+b", {0}},
};

class ExpressionMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ExpressionMatch, FindsItsMatches)
{
    // A reference into the static table, valid for the whole test.
    const MatchCase &c = GetParam();
    RegularExpression regex;
    regex.SetExpression(c.expression);
    // Whole words and ignore case are set before ParseExpression, so the parse sees them.
    regex.SetWholeWords(c.whole_words);
    regex.SetIgnoreCase(c.ignore_case);
    // A nonzero code ends the case here, so matching is only checked for expressions that parse.
    ASSERT_EQ(regex.ParseExpression(), 0);
    regex.SetSubject(c.subject);
    std::vector<uint32_t> starts;
    // The callback gets each match's start and a second value this test does not use, and it
    // returns true for every match so that all of them are collected.
    const int count = regex.Grep([&](uint32_t position, uint32_t) {
        starts.push_back(position);
        return true;
    });
    EXPECT_EQ(starts, c.starts) << regex.TranslatedPattern().toStdString();
    // Grep's return value must equal the number of starts reported through the callback.
    EXPECT_EQ(count, static_cast<int>(c.starts.size()));
}

INSTANTIATE_TEST_SUITE_P(All, ExpressionMatch, ::testing::ValuesIn(kMatchCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExpressionDisplay, WholeWordsShowTheWordEdges)
{
    RegularExpression regex;
    regex.SetExpression("count");
    regex.SetWholeWords(true);
    // With whole words on, the shown expression carries the \< and \> edges around the text, the
    // same form as the word_edges row of the parse table.
    EXPECT_EQ(regex.DisplayExpression(), "\\<count\\>");
}

// ---- the shown line --------------------------------------------------------------------------------

TEST(GrepDisplayLine, TabsAreThreeBlanksAndTheMatchIsPlaced)
{
    TgrepListItem item;
    // The prefix "a.c(12): " is 9 characters and each tab becomes three blanks, so "\tx = " shows
    // as 7 characters and the match starts after 16 characters.
    const std::string text = grep_display_line("a.c", 12, "\tx = ", "to\ttal", ";\t// n", item);
    EXPECT_EQ(text, "a.c(12):    x = to   tal;   // n");
    // The start is 1-based: 16 characters come before the match, so the start is 17.
    EXPECT_EQ(item.start, 17u);
    // The length counts the expanded tab: "to\ttal" is 6 bytes but shows as 8 characters.
    EXPECT_EQ(item.length, 8u);
    // Subtracting one from the 1-based start cuts exactly the shown match out of the line.
    EXPECT_EQ(text.substr(item.start - 1, item.length), "to   tal");
}

// ---- the search list -------------------------------------------------------------------------------

class SearchListTest : public GuiTest {};

TEST_F(SearchListTest, MasksAreResolvedAgainstTheProgramDirectory)
{
    // The src folder is created so that the bare name "src" names a real directory under the
    // program directory.
    std::filesystem::create_directories(m_dir / "src");
    const std::string pd = m_dir.string() + "/";
    // Masks are split at ';'. The folder "src" becomes a *.c search under pd, while "other/x*.c"
    // is kept exactly as written.
    EXPECT_EQ(BuildSearchList("src;other/x*.c", pd),
              (std::vector<std::string>{pd + "src/*.c", "other/x*.c"}));
    EXPECT_EQ(BuildSearchList("*.c", pd), (std::vector<std::string>{pd + "*.c"}));
    // A backslash separator is turned into '/', and the given *.lib pattern is kept instead of
    // *.c.
    EXPECT_EQ(BuildSearchList("src\\*.lib", pd), (std::vector<std::string>{pd + "src/*.lib"}));
    EXPECT_EQ(BuildSearchList(pd + "src/*.h", pd), (std::vector<std::string>{pd + "src/*.h"}))
        << "an absolute folder is never put behind the program directory";
    // Empty and blank pieces between the semicolons are dropped, so a mask made only of separators
    // and blanks gives an empty list.
    EXPECT_EQ(BuildSearchList(";; ;", pd), std::vector<std::string>{});
}

// ---- the dialogs and the search --------------------------------------------------------------------

class FindInFiles : public CommandTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, and then the recording shell is installed so that this
        // fixture's dialogs and boxes go through it.
        CommandTest::SetUp();
        set_options_shell(&m_shell);
    }
    void TearDown() override
    {
        // The folder chooser is held by the class, not by a dialog, so it is cleared here so that
        // the stub from BrowseGivesTheFolderWithACMask does not reach later tests.
        TfrmGrepSetup::SetFolderChooser(nullptr);
        set_options_shell(nullptr);
        CommandTest::TearDown();
    }
    // Runs Find in Files with the setup filled in by `fill` and OK pressed.
    void Run(const std::function<void(TfrmGrepSetup &)> &fill)
    {
        // This runner takes the place of the dialog's modal loop: it fills the setup and clicks
        // Search, and the search itself then runs inside the trigger call below.
        m_shell.modal = [&](QDialog &dialog) {
            auto *setup = qobject_cast<TfrmGrepSetup *>(&dialog);
            ASSERT_NE(setup, nullptr);
            fill(*setup);
            setup->btnSearch->click();
        };
        Main().actGrep->trigger();
    }
    // The last results window in the workspace, or nullptr when the search opened none, as when
    // nothing was found.
    TfrmGrepResults *Results()
    {
        TfrmGrepResults *found = nullptr;
        for (QMdiSubWindow *window : Main().Workspace()->subWindowList())
            if (auto *results = qobject_cast<TfrmGrepResults *>(window))
                found = results;
        return found;
    }
    // Searching directories makes the mask the list of paths to search, and the open-files option
    // is left as it is.
    static void Fill(TfrmGrepSetup &setup, const QString &text, const QString &mask)
    {
        setup.cboSearch->setEditText(text);
        setup.rdbSearchDirectories->setChecked(true);
        setup.cboFileName->setEditText(mask);
    }

    // The journal is declared before the shell, which is built with a reference to it; members are
    // constructed in declaration order.
    Journal m_shell_journal;
    RecordingShell m_shell{m_shell_journal};
};

TEST_F(FindInFiles, TheSetupTakesTheSelectionAndStartsInTheEditorsFolder)
{
    TfrmEdit *editor = Open("sel.c", "int total;\n");
    // Selects columns 4 to 9 of the first line, the word "total", which the setup takes as its
    // search text.
    editor->Editor()->setSelection(0, 4, 0, 9);
    QString text, mask;
    m_shell.modal = [&](QDialog &dialog) {
        auto *setup = qobject_cast<TfrmGrepSetup *>(&dialog);
        ASSERT_NE(setup, nullptr);
        text = setup->cboSearch->currentText();
        mask = setup->cboFileName->currentText();
        EXPECT_EQ(setup->windowTitle(), "Find Text");
    };
    Main().actGrep->trigger();
    EXPECT_EQ(text, "total");
    // The mask starts in the editor's folder with *.c after it.
    EXPECT_EQ(mask.toStdString(), m_dir.string() + "/*.c");
}

// With an empty mask history the first search starts in the active editor's folder, else the
// project's, else the home folder; never in the program directory (a read-only installation).
struct StartFolderCase {
    const char *name;
    const char *editor;  // file of the editor open in front, "" for none
    const char *project; // project file, "" for none
    const char *folder;  // expected, under the test folder; "~" for the home folder
};
// Each row takes away one source: an editor's folder wins over the project's, the project's folder
// is used without an editor, and home is used with neither.
const StartFolderCase kStartFolders[] = {
    {"TheActiveEditorsFolder", "src/a.c", "proj/p.kxp", "src"},
    {"TheProjectsFolderWithoutAnEditor", "", "proj/p.kxp", "proj"},
    {"HomeWithNeitherEditorNorProject", "", "", "~"},
};

// Also inherits WithParamInterface so that the rows of kStartFolders can run on the FindInFiles
// fixture.
class FindInFilesStart : public FindInFiles, public ::testing::WithParamInterface<StartFolderCase> {
protected:
    void TearDown() override
    {
        // The project set by a row is removed so that it cannot pick the start folder of the next
        // row.
        reset_projects();
        FindInFiles::TearDown();
    }
};

TEST_P(FindInFilesStart, FromTheEditorElseTheProjectElseHome)
{
    const StartFolderCase &c = GetParam();
    std::filesystem::create_directories(m_dir / "src");
    std::filesystem::create_directories(m_dir / "proj");
    // Tests for a non-empty C string, since "" means no editor.
    if (*c.editor)
        Open(c.editor, "int n;\n");
    // Clears any current project before the row's own is installed, so only that one counts.
    reset_projects();
    if (*c.project)
        gProject = std::make_unique<TKXProject>(Write(c.project, ""));
    QString mask;
    m_shell.modal = [&](QDialog &dialog) {
        auto *setup = qobject_cast<TfrmGrepSetup *>(&dialog);
        ASSERT_NE(setup, nullptr);
        mask = setup->cboFileName->currentText();
    };
    Main().actGrep->trigger();
    const std::string folder =
        std::string(c.folder) == "~" ? QDir::homePath().toStdString() : (m_dir / c.folder).string();
    EXPECT_EQ(mask.toStdString(), folder + "/*.c");
    // The test folder is the program directory here, so this check holds for every row, home
    // included.
    EXPECT_NE(mask.toStdString(), m_dir.string() + "/*.c") << "the program directory";
}

INSTANTIATE_TEST_SUITE_P(All, FindInFilesStart, ::testing::ValuesIn(kStartFolders),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(FindInFiles, BadExpressionsAndABlankMaskKeepTheDialogOpen)
{
    const std::vector<std::pair<QString, std::string>> cases = {
        {"", "Expression cannot be empty"},
        {"(a", "A \"(\" was encountered with no matching \")\""},
        {"a)", "Unmatched right parenthesis"},
        {"*a", "A repetition operator was preceded by a sub-expression that cannot be repeated"},
    };
    // Built directly, without the modal runner. btnSearchClick returns whether the dialog may
    // close, and false keeps it open.
    TfrmGrepSetup setup;
    for (const auto &[text, message] : cases) {
        // Cleared before each case so that Texts and Captions hold only that case's box.
        m_boxes.shown.clear();
        setup.cboSearch->setEditText(text);
        EXPECT_FALSE(setup.btnSearchClick()) << text.toStdString();
        // Each message is the text of the parse code the expression gives, for example "*a" gives
        // the repetition-operator text.
        EXPECT_EQ(Texts(), std::vector<std::string>{message});
        EXPECT_EQ(Captions(), std::vector<std::string>{"Expression error"});
    }
    m_boxes.shown.clear();
    setup.cboSearch->setEditText("ok");
    setup.rdbSearchDirectories->setChecked(true);
    setup.cboFileName->setEditText("");
    // A blank mask is rejected for a directory search, with its own caption "Error" instead of
    // "Expression error".
    EXPECT_FALSE(setup.btnSearchClick());
    EXPECT_EQ(Texts(), std::vector<std::string>{"Directory path cannot be blank"});
    EXPECT_EQ(Captions(), std::vector<std::string>{"Error"});
    m_boxes.shown.clear();
    setup.rdbSearchOpen->setChecked(true);
    // The same blank mask is accepted once open files are searched, so the blank check applies to
    // directory searches only.
    EXPECT_TRUE(setup.btnSearchClick()) << "open files need no mask";
}

TEST_F(FindInFiles, MatchesInFilesAreListedWithTheirLineAndTheMatchPlaced)
{
    const std::string a = Write("a.c", "int total;\nint x;\n\tx = total + 1;\n");
    const std::string b = Write("b.c", "// totally\nint t = total;\n");
    // Left out by the *.c mask, so its "total" must not be listed.
    Write("c.h", "int total;\n"); // not a C file
    Run([&](TfrmGrepSetup &setup) {
        Fill(setup, "total", QString::fromStdString(m_dir.string() + "/*.c"));
        setup.chkWholeWords->setChecked(true);
    });
    TfrmGrepResults *results = Results();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->windowTitle(), "Search Results - 3 Matches found");
    ASSERT_EQ(results->Count(), 3);
    EXPECT_EQ(results->lbxResults->item(0)->text().toStdString(), a + "(1): int total;");
    // The line "\tx = total + 1;" shows with its tab as three blanks after "(3): ".
    EXPECT_EQ(results->lbxResults->item(1)->text().toStdString(), a + "(3):    x = total + 1;");
    const TgrepListItem *item = results->Item(1);
    EXPECT_EQ(item->line, 3u);
    // The column is 1-based and counts the tab as one byte: tab, "x", blank, "=", blank, so
    // "total" starts at column 6.
    EXPECT_EQ(item->column, 6u);
    // The start is 1-based into the shown text, so mid from start - 1 gives the match itself.
    EXPECT_EQ(results->lbxResults->item(1)->text().mid(item->start - 1, item->length), "total");
    EXPECT_EQ(results->Item(2)->file, b);
    // The whole-words choice is stored in the preferences when the search runs.
    EXPECT_TRUE(IdePreferences().grep_whole_words);
}

TEST_F(FindInFiles, ALongLineShowsTheLast360CharactersBeforeTheMatch)
{
    // 500 'y' come before the match, more than the line shows.
    Write("long.c", std::string(500, 'y') + "needle tail\n");
    Run([&](TfrmGrepSetup &setup) { Fill(setup, "needle", QString::fromStdString(m_dir.string() + "/*.c")); });
    TfrmGrepResults *results = Results();
    ASSERT_NE(results, nullptr);
    const QString shown = results->lbxResults->item(0)->text();
    // The shown text keeps exactly the 360 characters before the match, followed by the match and
    // the rest of the line.
    EXPECT_TRUE(shown.endsWith(QString(360, 'y') + "needle tail")) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QString(361, 'y')));
}

TEST_F(FindInFiles, NothingFoundIsSaidAndAMaskWithoutExtensionIsTriedAsACFile)
{
    Write("main.c", "int nowhere_else;\n");
    Run([&](TfrmGrepSetup &setup) { Fill(setup, "zebra", QString::fromStdString(m_dir.string() + "/*.c")); });
    // Nothing found opens no results window; a box says so instead.
    EXPECT_EQ(Results(), nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"No matches found for zebra"});
    EXPECT_EQ(Captions(), std::vector<std::string>{"Grep Results"});

    // "main" has no extension and no folder, yet the search finds main.c, which Write put in the
    // program directory.
    Run([&](TfrmGrepSetup &setup) { Fill(setup, "nowhere_else", "main"); });
    ASSERT_NE(Results(), nullptr);
    EXPECT_EQ(Results()->Count(), 1);
}

TEST_F(FindInFiles, OpenTextsAreSearchedOnceEach)
{
    // one.c holds "hit" on both lines, because the search is not for whole words and "hit2"
    // matches too.
    Open("one.c", "int hit;\nint hit2;\n");
    Open("two.c", "x = hit;\n");
    Run([&](TfrmGrepSetup &setup) {
        setup.cboSearch->setEditText("hit");
        // Both open files are named in the mask, yet each is searched once.
        setup.cboFileName->setEditText("one.c;two.c");
        setup.rdbSearchOpen->setChecked(true);
    });
    ASSERT_NE(Results(), nullptr);
    EXPECT_EQ(Results()->Count(), 3);
    EXPECT_EQ(Results()->Item(2)->line, 1u);
}

TEST_F(FindInFiles, CancelStopsTheListing)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "hit\n";
    Write("many.c", text);
    // A zero-interval timer fires on each pass of the event loop. It clicks Cancel on the visible
    // progress window once that window's results hold at least 5 matches.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<TfrmGrepProgress *>(widget); progress && progress->isVisible())
                if (progress->Results() && progress->Results()->Count() >= 5)
                    progress->btnCancel->click();
    });
    // Started before Run, because Run does not return until the search has ended.
    cancel.start(0);
    Run([&](TfrmGrepSetup &setup) { Fill(setup, "hit", QString::fromStdString(m_dir.string() + "/*.c")); });
    ASSERT_NE(Results(), nullptr);
    EXPECT_GE(Results()->Count(), 5);
    // The file holds 200 matches, so fewer than 200 shows that the listing stopped early.
    EXPECT_LT(Results()->Count(), 200);
}

// A FIFO, a link to a device and a folder that the mask selects are passed over: the search
// neither waits for a writer nor reads without end.
TEST_F(FindInFiles, FifosDevicesAndFoldersAmongTheFilesArePassedOver)
{
    const std::string a = Write("a.c", "int hit;\n");
    // mkfifo returns 0 on success. The FIFO is named b.c so that the mask selects it.
    ASSERT_EQ(::mkfifo((m_dir / "b.c").c_str(), 0600), 0);
    // A link to a device that never ends, named c.c so that the mask selects it too.
    std::filesystem::create_symlink("/dev/zero", m_dir / "c.c");
    // A folder whose name also fits *.c.
    std::filesystem::create_directory(m_dir / "d.c");
    FifoGuard guard((m_dir / "b.c").string());
    Run([&](TfrmGrepSetup &setup) { Fill(setup, "hit", QString::fromStdString(m_dir.string() + "/*.c")); });
    // Stop() returning false means the search was left waiting on the FIFO.
    EXPECT_TRUE(guard.Stop()) << "the search waited for a writer";
    ASSERT_NE(Results(), nullptr);
    ASSERT_EQ(Results()->Count(), 1);
    EXPECT_EQ(Results()->Item(0)->file, a);
    // symlink_status does not follow links, so this shows that b.c is still a FIFO after the
    // search.
    EXPECT_EQ(std::filesystem::symlink_status(m_dir / "b.c").type(), std::filesystem::file_type::fifo);
}

TEST_F(FindInFiles, FoldersReachedTwiceThroughALinkAreSearchedOnce)
{
    Write("tree/a.c", "int hit;\n");
    Write("tree/sub/b.c", "int hit;\n");
    // The link leads from tree/sub back to tree, so a recursive walk that follows it would reach
    // the same folders again without end.
    std::filesystem::create_directory_symlink(m_dir / "tree", m_dir / "tree" / "sub" / "loop");
    Run([&](TfrmGrepSetup &setup) {
        Fill(setup, "hit", QString::fromStdString((m_dir / "tree").string() + "/*.c"));
        setup.chkRecurse->setChecked(true);
    });
    ASSERT_NE(Results(), nullptr);
    // One match each for a.c and sub/b.c: the folders reached again through the link add nothing.
    EXPECT_EQ(Results()->Count(), 2);
}

// File and folder names that are not UTF-8 are searched as the file system names them: the
// result names the file by its own bytes (what opens it) and shows each byte of the name as it
// is, one character a byte.
TEST_F(FindInFiles, NamesThatAreNotUtf8AreSearchedAndNamedByTheirBytes)
{
    // \xE9 and \xFF are not valid UTF-8, in the folder name and in the file name.
    const std::string inner = Write("tree/n\xE9w/x\xFF.c", "int hit;\n");
    const std::string top = Write("tree/caf\xE9.c", "int hit;\n");
    Run([&](TfrmGrepSetup &setup) {
        Fill(setup, "hit", QString::fromStdString((m_dir / "tree").string() + "/*.c"));
        setup.chkRecurse->setChecked(true);
    });
    ASSERT_NE(Results(), nullptr);
    ASSERT_EQ(Results()->Count(), 2);
    // The file in the top folder is listed before the one in the subfolder.
    EXPECT_EQ(Results()->Item(0)->file, top);
    EXPECT_EQ(Results()->Item(1)->file, inner);
    // fromLatin1 maps each byte to one character, which is how the shown name must begin.
    EXPECT_TRUE(Results()->lbxResults->item(1)->text().startsWith(QString::fromLatin1(inner)))
        << Results()->lbxResults->item(1)->text().toStdString();
}

// A result whose file name is not UTF-8 opens by the name's bytes: a double click opens that
// very file, at its match, with no box.
TEST_F(FindInFiles, AResultNamedByBytesThatAreNotUtf8Opens)
{
    // The name's \xFF is not valid UTF-8, and the match sits on the second line.
    const std::string path = Write("bad\xFF.c", "int a;\nint found_here;\n");
    Run([&](TfrmGrepSetup &setup) {
        Fill(setup, "found_here", QString::fromStdString(m_dir.string() + "/*.c"));
    });
    ASSERT_NE(Results(), nullptr);
    ASSERT_EQ(Results()->Count(), 1);
    m_boxes.shown.clear();
    // The second argument true stands for a double click, which opens the file.
    Results()->OpenResult(0, true);
    // Any box shown while opening counts as a failure and reports its text.
    for (const auto &box : m_boxes.shown)
        ADD_FAILURE() << box.text;
    TfrmEdit *editor = Main().FindEditor(path);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->FileName(), path);
    EXPECT_EQ(editor->Text(), "int a;\nint found_here;\n");
    int line = 0, index = 0;
    editor->Editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
}

TEST_F(FindInFiles, AClickGoesToAnOpenFileADoubleClickOpensOne)
{
    const std::string path = Write("go.c", "int a;\n\tint total;\n");
    Run([&](TfrmGrepSetup &setup) { Fill(setup, "total", QString::fromStdString(m_dir.string() + "/*.c")); });
    TfrmGrepResults *results = Results();
    ASSERT_NE(results, nullptr);
    // A single click (false) only goes to a file that is already open, and this one is not.
    results->OpenResult(0, false);
    EXPECT_EQ(Main().FindEditor(path), nullptr) << "a click opens nothing";
    results->OpenResult(0, true);
    TfrmEdit *editor = Main().FindEditor(path);
    ASSERT_NE(editor, nullptr);
    int line = 0, index = 0;
    editor->Editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
    // The index is the 0-based byte: tab, "int", blank, so "total" starts at byte 5.
    EXPECT_EQ(index, 5) << "the caret is on the match's byte, after the tab";
    EXPECT_EQ(editor->SearchMatchLine(), 1);
    // The line is drawn in the "Search Match" look, not only marked: its far end (past the text)
    // shows a colour the line above does not have.
    QsciScintilla *memo = editor->Editor();
    // Pixel row 2 below the top of the given line's first character, inside that line's band.
    const auto y_of = [memo](int of_line) {
        const long start = memo->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, of_line);
        return static_cast<int>(memo->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, start)) + 2;
    };
    const QImage drawn = memo->viewport()->grab().toImage();
    // A column 12 pixels in from the right edge, past the end of the short text lines.
    const int x = drawn.width() - 12;
    EXPECT_NE(drawn.pixel(x, y_of(1)), drawn.pixel(x, y_of(0))) << "the search match line is not drawn";

    // The file is deleted and its editor closed, and Settle lets the close finish before the same
    // result is opened again.
    std::filesystem::remove(path);
    editor->close();
    Settle();
    m_boxes.shown.clear();
    results->OpenResult(0, true);
    EXPECT_EQ(Main().FindEditor(path), nullptr) << "no empty editor for a deleted file";
    // The box names the missing path, and no editor is opened for it.
    EXPECT_EQ(Texts(), std::vector<std::string>{"File not found: " + path});
}

TEST_F(FindInFiles, TheChoicesAndHistoriesAreKeptNewestFirst)
{
    // Twelve searches, each with its own word and with case sensitivity on.
    for (int i = 0; i < 12; ++i)
        Run([&](TfrmGrepSetup &setup) {
            Fill(setup, QString("word%1").arg(i), QString::fromStdString(m_dir.string() + "/*.c"));
            setup.chkCaseSensitive->setChecked(true);
        });
    TfrmGrepSetup setup;
    // The search history holds 10 entries, so the two oldest words are gone, and the newest comes
    // first.
    ASSERT_EQ(setup.cboSearch->count(), 10);
    EXPECT_EQ(setup.cboSearch->itemText(0), "word11");
    EXPECT_TRUE(setup.chkCaseSensitive->isChecked());
    // A new setup starts with the last mask and the last case choice.
    EXPECT_EQ(setup.cboFileName->currentText().toStdString(), m_dir.string() + "/*.c");
}

TEST_F(FindInFiles, BrowseGivesTheFolderWithACMask)
{
    // The stub stands in for the folder dialog, checks the title it is given, and returns a fixed
    // folder.
    TfrmGrepSetup::SetFolderChooser([](QWidget *, const QString &title, const QString &) {
        EXPECT_EQ(title, "Select directory to search");
        return QString("/some/folder");
    });
    TfrmGrepSetup setup;
    setup.btnBrowseClick();
    EXPECT_EQ(setup.cboFileName->currentText(), "/some/folder/*.c");
}

TEST_F(FindInFiles, AlternateFindNextRepeatsTheLastSearchOnly)
{
    TfrmEdit *editor = Open("alt.c", "abc abc abc\n");
    editor->Editor()->setCursorPosition(0, 0);
    Main().actAltFindNext->trigger();
    // Without an earlier search, Alternate Find Next selects nothing.
    EXPECT_FALSE(editor->Editor()->hasSelectedText()) << "nothing before a search";
}

TEST_F(FindInFiles, TheIORegisterReferenceIsAFileOfTheProgramDirectory)
{
    Main().actIORegisters->trigger();
    // The test folder holds no register reference file, so the command shows "File not found"
    // under the caption "Error".
    EXPECT_EQ(Texts(), std::vector<std::string>{"File not found"});
    EXPECT_EQ(Captions(), std::vector<std::string>{"Error"});
}

} // namespace
