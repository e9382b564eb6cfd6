// The library function lookup and description windows over a real library function index (our
// STRING.LIB and STDIO.LIB, copied into the test's folder and indexed there): the entry list and
// tree, the closest-entry search, the keys of the name field, opening a description, its text,
// "Edit library file" on a saved and on an edited library, and Function Lookup (Ctrl+H) with
// the program's own windows.
#include "CommandTestSupport.h"
#include "OptionsDoubles.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QDialog>
#include <QScreen>
#include <QWindow>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>

#include "editor/KorvexLexer.h"
#include "editor/MemoOptions.h"
#include "editor/frmKXEditor.h"
#include "editor/frmKXFunctionDesc.h"
#include "editor/frmKXLibraryLookup.h"
#include "linker/LB_CAT.h"
#include "shell/guiHelpHost.h"
#include "shell/guiHosts.h"

namespace {

// Reads the whole file in binary mode, so CR LF pairs and any other bytes come through unchanged.
std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// ---- the closest entry -----------------------------------------------------------------------------

struct SearchCase {
    const char *name;
    std::string typed;
    // The index into kEntries that SearchNames must return.
    int expected;
};

// Sorted without regard to case ("Bit" after "abs"), and each entry has the form "name in
// library".
const std::vector<std::string> kEntries = {"abs in A.LIB", "Bit in B.LIB", "putchar in S.LIB",
                                           "puts in S.LIB", "strcat in T.LIB", "strlen in T.LIB"};

// A name between two entries picks the neighbour that shares the longer prefix, or the earlier one
// on a tie. Outside the list it stays at the first or the last index, and case is ignored
// throughout.
const SearchCase kSearchCases[] = {
    {"exact_small", "strlen", 5},
    {"exact_capitals", "STRLEN", 5},
    {"mixed_case_entry", "bit", 1},
    {"between_longer_prefix_after", "strb", 4},   // "str" with strcat, nothing with puts
    {"between_longer_prefix_before", "putcz", 2}, // "putc" with putchar, "put" with puts
    {"between_prefix_before_only", "putt", 3},    // "put" with puts, nothing with strcat
    {"tie_takes_the_earlier", "strd", 4},         // "str" with both neighbours
    {"before_the_first", "aaa", 0},
    {"after_the_last", "zzz", 5},
};

class SearchNamesCase : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchNamesCase, SelectsTheClosestEntry)
{
    EXPECT_EQ(SearchNames(GetParam().typed, kEntries), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(All, SearchNamesCase, ::testing::ValuesIn(kSearchCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SearchNamesEmpty, AnEmptyListSelectsNothing)
{
    // An empty list gives -1, while a single entry is chosen for any name.
    EXPECT_EQ(SearchNames("strlen", {}), -1);
    EXPECT_EQ(SearchNames("x", {"only in A.LIB"}), 0);
}

// ---- the windows over a real index ----------------------------------------------------------------

class LibraryWindows : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        set_options_shell(&m_shell);
        // The real libraries are copied into lib/ of the test folder, so the index and every entry
        // name point there; Write returns the full path.
        m_string_lib = Write("lib/STRING.LIB", slurp(KX_TEST_DATA "/../../TARGET/lib/STRING.LIB"));
        m_stdio_lib = Write("lib/STDIO.LIB", slurp(KX_TEST_DATA "/../../TARGET/lib/STDIO.LIB"));
        // The library list names both libraries relative to the test folder.
        Write("Lib.dir", "lib/STRING.LIB\nlib/STDIO.LIB\n");
        // 0 means the index was built. Every test in this fixture depends on it.
        ASSERT_EQ(load_library_index(m_dir.string(), "Lib.dir", false, false), 0);
    }
    void TearDown() override
    {
        // Deleting one window may delete another: each is held by a guarded pointer first.
        std::vector<QPointer<QWidget>> windows;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmFunctionDesc *>(widget) || qobject_cast<TfrmLibraryLookup *>(widget))
                windows.emplace_back(widget);
        // A window already deleted along with an earlier one leaves its pointer null, and deleting
        // null does nothing.
        for (const QPointer<QWidget> &window : windows)
            delete window.data();
        set_options_shell(nullptr);
        CommandTest::TearDown();
    }
    // The text of each row, top to bottom.
    static std::vector<std::string> ListTexts(const QListWidget *list)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }
    // The last visible description among the top-level windows, or nullptr if none is up.
    static TfrmFunctionDesc *OpenDescription()
    {
        TfrmFunctionDesc *found = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *desc = qobject_cast<TfrmFunctionDesc *>(widget); desc && desc->isVisible())
                found = desc;
        return found;
    }
    // Sends one press and release of the key to the widget.
    static void Key(QWidget *widget, Qt::Key key) { QTest::keyClick(widget, key); }

    Journal m_shell_journal;
    RecordingShell m_shell{m_shell_journal};
    std::string m_string_lib, m_stdio_lib;
};

TEST_F(LibraryWindows, EntriesAreSortedWithoutCaseAndTheTreeHoldsEachLibrary)
{
    TfrmLibraryLookup lookup(&Main());
    lookup.Populate("");
    const std::vector<std::string> texts = ListTexts(lookup.Names);
    ASSERT_FALSE(texts.empty());
    // Entries name their library by the full path it was indexed under.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "strlen in " + m_string_lib), texts.end());
    // The order compares lower-cased texts, so capitals do not sort first.
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(), [](const std::string &a, const std::string &b) {
        return QString::fromStdString(a).toLower() < QString::fromStdString(b).toLower();
    }));
    ASSERT_EQ(lookup.TreeView->topLevelItemCount(), 2);
    // The tree lists libraries by file name, and STDIO.LIB comes before STRING.LIB.
    EXPECT_EQ(lookup.TreeView->topLevelItem(0)->text(0), "STDIO.LIB");
    EXPECT_EQ(lookup.TreeView->topLevelItem(1)->text(0), "STRING.LIB");
    EXPECT_FALSE(lookup.TreeView->topLevelItem(1)->isExpanded());
    // The first library is current, and STRING.LIB starts collapsed, with one child per function
    // it describes.
    EXPECT_EQ(lookup.TreeView->currentItem(), lookup.TreeView->topLevelItem(0));
    EXPECT_EQ(lookup.TreeView->topLevelItem(1)->childCount(), 5);
}

TEST_F(LibraryWindows, TypingSelectsTheEntryAndItsNode)
{
    TfrmLibraryLookup lookup(&Main());
    lookup.Populate("");
    lookup.show();
    // Each typed key runs the closest-entry search over the list.
    QTest::keyClicks(lookup.FunctionName, "STRL");
    ASSERT_NE(lookup.Names->currentItem(), nullptr);
    EXPECT_EQ(lookup.Names->currentItem()->text().toStdString(), "strlen in " + m_string_lib);
    ASSERT_NE(lookup.TreeView->currentItem(), nullptr);
    // The tree follows the list and selects the function's node, not its library.
    EXPECT_EQ(lookup.TreeView->currentItem()->text(0), "strlen");
    EXPECT_EQ(lookup.FunctionName->text(), "STRL") << "typing keeps what was typed";
}

TEST_F(LibraryWindows, NavigationKeysStayInsideTheListAndShowTheEntry)
{
    TfrmLibraryLookup lookup(&Main());
    lookup.Populate("");
    lookup.show();
    const int last = lookup.Names->count() - 1;
    Key(lookup.FunctionName, Qt::Key_Home);
    // Up at the first row stays there and puts the whole entry text, selected, into the field.
    Key(lookup.FunctionName, Qt::Key_Up);
    EXPECT_EQ(lookup.Names->currentRow(), 0);
    EXPECT_EQ(lookup.FunctionName->text(), lookup.Names->item(0)->text());
    EXPECT_EQ(lookup.FunctionName->selectedText(), lookup.FunctionName->text());
    // Page Up at the top also stays at row 0.
    Key(lookup.FunctionName, Qt::Key_PageUp);
    EXPECT_EQ(lookup.Names->currentRow(), 0);
    Key(lookup.FunctionName, Qt::Key_End);
    // Down past the last row stays at the last row.
    Key(lookup.FunctionName, Qt::Key_Down);
    EXPECT_EQ(lookup.Names->currentRow(), last);
    Key(lookup.FunctionName, Qt::Key_Up);
    // Up moves off the last row, and Page Down comes back to it without passing the end.
    Key(lookup.FunctionName, Qt::Key_PageDown);
    EXPECT_EQ(lookup.Names->currentRow(), last);
    EXPECT_EQ(lookup.FunctionName->text(), lookup.Names->item(last)->text());
}

TEST_F(LibraryWindows, ADoubleClickOnALibraryExpandsItAndOkOpensTheDescription)
{
    TfrmLibraryLookup lookup(&Main());
    lookup.Populate("");
    lookup.show();
    QTreeWidgetItem *library = lookup.TreeView->topLevelItem(1);
    lookup.TreeView->setCurrentItem(library);
    // The signal is emitted directly, as a double click on the library node would do.
    emit lookup.TreeView->itemDoubleClicked(library, 0);
    EXPECT_TRUE(library->isExpanded());
    // A library node only expands; it does not open a description.
    EXPECT_EQ(OpenDescription(), nullptr) << "a library node opens no description";

    QTest::keyClicks(lookup.FunctionName, "strlen");
    // OK opens the description of the typed name, titled with its entry text.
    lookup.btnOk->click();
    TfrmFunctionDesc *desc = OpenDescription();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->windowTitle().toStdString(), "strlen in " + m_string_lib);
    EXPECT_FALSE(lookup.isVisible()) << "the description closes the lookup";
}

TEST_F(LibraryWindows, EscClosesTheDescriptionFromTheMemoAndFromAButton)
{
    // The two children are found by object name: the text memo and a button.
    for (const char *control : {"FncDescBig", "btnBrowse"}) {
        // QPointer, since the window may delete itself when Esc closes it.
        QPointer<TfrmFunctionDesc> desc = new TfrmFunctionDesc(&Main(), nullptr, "strlen");
        desc->show();
        QWidget *focus = desc->findChild<QWidget *>(control);
        ASSERT_NE(focus, nullptr) << control;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        Settle();
        // Deleted or hidden both count as closed.
        EXPECT_TRUE(desc.isNull() || !desc->isVisible()) << "Esc in " << control << " leaves the window open";
    }
}

// Print asks for a printer first; the description's text goes to the one chosen, under the
// window's own title, and Cancel in the printer dialog prints nothing.
TEST_F(LibraryWindows, PrintSendsTheDescriptionToTheChosenPrinter)
{
    TfrmFunctionDesc desc(&Main(), nullptr, "strlen");
    const std::string pdf = Path("strlen.pdf");
    bool accept = false;
    int asked = 0;
    // The runner gets the printer dialog and sends its printer to a PDF file, so that the printing
    // can be checked without a real printer.
    m_shell.modal = [&](QDialog &dialog) {
        ++asked;
        auto *chooser = qobject_cast<QPrintDialog *>(&dialog);
        ASSERT_NE(chooser, nullptr) << "the printer dialog comes first";
        chooser->printer()->setOutputFormat(QPrinter::PdfFormat);
        chooser->printer()->setOutputFileName(QString::fromStdString(pdf));
        if (accept)
            dialog.accept();
        else
            dialog.reject();
    };
    desc.btnPrint->click();
    EXPECT_EQ(asked, 1);
    // After Cancel, no file is written.
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "Cancel prints nothing";

    accept = true;
    desc.btnPrint->click();
    EXPECT_EQ(asked, 2);
    const std::string bytes = slurp(pdf);
    EXPECT_NE(bytes.find("%PDF"), std::string::npos);
    // Accepted, the PDF holds at least one page.
    EXPECT_NE(bytes.find("/Type /Page"), std::string::npos) << "a page was printed";
}

TEST_F(LibraryWindows, TheDescriptionShowsItsLinesWithoutTheClosingLine)
{
    TfrmFunctionDesc desc(&Main(), nullptr, "strlen");
    const QString text = desc.Memo()->text();
    const QStringList lines = text.split('\n');
    // Seven lines: the marker lines around the description are not shown.
    ASSERT_EQ(lines.size(), 7) << text.toStdString();
    EXPECT_TRUE(lines.front().startsWith("strlen ")) << lines.front().toStdString();
    EXPECT_TRUE(lines.front().endsWith("<STRING.LIB>"));
    EXPECT_EQ(lines.back(), "RETURN VALUE: The length of s.");
    EXPECT_FALSE(text.contains("END DESCRIPTION"));
    EXPECT_TRUE(desc.Memo()->isReadOnly());
    // Copy is enabled only while text is selected.
    EXPECT_FALSE(desc.actCopy->isEnabled());
    desc.Memo()->setSelection(0, 0, 0, 6);
    EXPECT_TRUE(desc.actCopy->isEnabled());
}

TEST_F(LibraryWindows, LeadingBlankLinesGoLongLinesStayWhole)
{
    const std::string long_line(300, 'x');
    // The library is made by hand: a start marker, two blank lines, the name line, a blank line, a
    // 300-character line and the end marker, all with CR LF.
    const std::string lib = Write("lib/MINE.LIB",
                                  "/* START FUNCTION DESCRIPTION ***\r\n\r\n\r\nmine <MINE.LIB>\r\n\r\n" +
                                      long_line + "\r\nEND DESCRIPTION ***/\r\n");
    Write("Lib.dir", "lib/MINE.LIB\n");
    // The index is rebuilt from a list holding only MINE.LIB.
    ASSERT_EQ(load_library_index(m_dir.string(), "Lib.dir", false, false), 0);
    TfrmFunctionDesc desc(&Main(), nullptr, "mine");
    // The leading blank lines and the CRs go, the inner blank line stays, and the 300 characters
    // stay on one line.
    EXPECT_EQ(desc.Memo()->text().toStdString(), "mine <MINE.LIB>\n\n" + long_line);
}

TEST_F(LibraryWindows, ALibraryGoneSinceIndexingIsAnErrorNamingIt)
{
    // The library is removed after it was indexed, so the index still lists strlen.
    std::filesystem::remove(m_string_lib);
    try {
        TfrmFunctionDesc desc(&Main(), nullptr, "strlen");
        FAIL() << "no error";
    } catch (const xFileOpen &e) {
        // The error names the path of the missing library.
        EXPECT_EQ(e.argument(), m_string_lib);
    }
}

TEST_F(LibraryWindows, EditLibraryFileGoesToTheNameLineWithTwoLinesAbove)
{
    // Allocated on the heap because its window is shown and outlives this scope; TearDown deletes
    // it.
    auto *desc = new TfrmFunctionDesc(&Main(), nullptr, "strlen");
    desc->show();
    desc->actEditExecute();
    TfrmEdit *editor = Main().FindEditor(m_string_lib);
    ASSERT_NE(editor, nullptr);
    int line = 0, index = 0;
    editor->Editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line + 1, 10);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(editor->Editor()->firstVisibleLine() + 1, 8);
    // The library's editor becomes the active window.
    EXPECT_EQ(Main().Workspace()->activeSubWindow(), editor);
}

TEST_F(LibraryWindows, EditLibraryFileFindsTheDescriptionInAnEditedText)
{
    TfrmEdit *editor = Main().OpenFile(m_string_lib);
    ASSERT_NE(editor, nullptr);
    // Five lines added at the top of the open, unsaved text.
    editor->Editor()->insertAt("// one\n// two\n// three\n// four\n// five\n", 0, 0);
    ASSERT_TRUE(editor->IsModified());
    auto *desc = new TfrmFunctionDesc(&Main(), nullptr, "strlen in " + m_string_lib);
    desc->show();
    desc->actEditExecute();
    int line = 0, index = 0;
    editor->Editor()->getCursorPosition(&line, &index);
    // The name line moved from 10 to 15, so the description is found in the edited text and not in
    // the saved file.
    EXPECT_EQ(line + 1, 15);
}

TEST_F(LibraryWindows, CtrlHOnAFunctionShowsItsDescription)
{
    TfrmEdit *editor = Open("prog.c", "void main(){ strlen(\"x\"); }\n");
    // "void main(){ " is 13 characters, so column 15 lies inside "strlen".
    editor->Editor()->setCursorPosition(0, 15);
    Main().actFunctionLookup->trigger();
    TfrmFunctionDesc *desc = OpenDescription();
    ASSERT_NE(desc, nullptr) << ::testing::PrintToString(Texts());
    // The title is the bare name, without " in " and a library.
    EXPECT_EQ(desc->windowTitle(), "strlen");
}

// The description reads as the editors show source: each syntax element in its colour on the
// editor's (read-only) background, every line end and empty line too; no breakpoint, error or
// execution-point colour anywhere, nothing underlined, and long lines wrapped into the window.
TEST_F(LibraryWindows, CtrlHShowsPrintfsDescriptionReadableAndWrapped)
{
    TfrmEdit *editor = Open("prog.c", "main(){ printf(\"x\"); }\n");
    // "main(){ " is 8 characters, so column 10 lies inside "printf".
    editor->Editor()->setCursorPosition(0, 10);
    Main().actFunctionLookup->trigger();
    TfrmFunctionDesc *desc = OpenDescription();
    ASSERT_NE(desc, nullptr) << ::testing::PrintToString(Texts());
    QsciScintilla *memo = desc->Memo();
    desc->resize(420, 300);
    desc->show();
    Settle();
    const TMemoEnvOptions &env = GlobalMemoOptions();
    const auto back = [&](long style) {
        return memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style);
    };
    // The paper colour of the default style; only the low 24 bits of the read-only colour are
    // compared.
    const long paper = back(QsciScintillaBase::STYLE_DEFAULT);
    EXPECT_EQ(paper, static_cast<long>(env.ReadOnlyColor) & 0xFFFFFF);
    EXPECT_EQ(memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETUNDERLINE,
                                  QsciScintillaBase::STYLE_DEFAULT), 0);
    const long length = memo->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    std::set<long> styles;
    // Collects the style of every character of the description.
    for (long at = 0; at < length; ++at)
        styles.insert(memo->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at));
    EXPECT_GT(styles.size(), 1u) << "coloured as source";
    for (const long style : styles) {
        // Every style used belongs to the editor lexer's range and has the paper background with
        // the editor's text colour.
        EXPECT_LT(style, kKorvexStyleCount);
        EXPECT_EQ(back(style), paper) << "style " << style;
        EXPECT_EQ(memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style),
                  static_cast<long>(korvex_style(static_cast<int>(style)).FontColor) & 0xFFFFFF)
            << "style " << style << " in the editors' colour";
    }
    // No margin takes any width, so no marker can be seen there.
    for (int margin = 0; margin < memo->margins(); ++margin)
        EXPECT_EQ(memo->marginWidth(margin), 0) << "margin " << margin;
    EXPECT_EQ(memo->wrapMode(), QsciScintilla::WrapWord);
    int longest = 0;
    for (int line = 0; line < memo->lines(); ++line)
        longest = std::max<int>(longest, memo->lineLength(line));
    long rows = 0;
    for (int line = 0; line < memo->lines(); ++line)
        rows += memo->SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, line);
    // Longest line times the width of "x" exceeds the viewport, so the wrap check below means
    // something.
    ASSERT_GT(longest * memo->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, 0ul, "x"),
              memo->viewport()->width())
        << "the description has a line longer than the window";
    // The wrapped rows outnumber the lines, so at least one line was wrapped.
    EXPECT_GT(rows, memo->lines()) << "a line longer than the window wraps";

    // What is painted: no pixel in a marker's colour (the error line's maroon is also the
    // strings' text colour; its background is checked by style above).
    const QImage picture = memo->grab().toImage();
    std::set<QRgb> forbidden;
    // The colours of the breakpoint and execution-point styles must not appear anywhere in the
    // picture.
    for (const int style : {kStyleBreakPoint, kStyleExecutionPoint})
        forbidden.insert(colour_of(korvex_style(style).Color).rgb());
    int hits = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            hits += forbidden.count(picture.pixel(x, y)) ? 1 : 0;
    EXPECT_EQ(hits, 0);
}

// The description is a text to read: with the special symbols and the margin line on for the
// editors it looks exactly as with them off, while an editor showing the same text changes.
TEST_F(LibraryWindows, TheDescriptionDrawsNoSpecialSymbolsOrMarginLine)
{
    TfrmFunctionDesc desc(&Main(), nullptr, "strlen");
    desc.resize(420, 300);
    desc.show();
    const QString text = desc.Memo()->text();
    ASSERT_TRUE(text.contains(' ')) << "blanks to draw symbols on";
    TfrmEdit *editor = Open("same.c", text.toStdString());
    ASSERT_NE(editor, nullptr);
    editor->resize(420, 300);
    TMemoEnvOptions &env = GlobalMemoOptions();
    // Sets both options and the margin position, lets the windows repaint, and grabs the
    // description and the editor.
    const auto pictures = [&](bool on) {
        env.Options.set(moDrawSpecialSymbols, on);
        env.Options.set(moDrawMargin, on);
        env.MarginPos = 20;
        env.Changed();
        Settle();
        return std::pair{desc.Memo()->viewport()->grab().toImage(),
                         editor->Editor()->viewport()->grab().toImage()};
    };
    const auto [desc_off, editor_off] = pictures(false);
    const auto [desc_on, editor_on] = pictures(true);
    EXPECT_NE(editor_on, editor_off) << "the editor shows them";
    // The description's pictures are equal with the options off and on, while the editor's differ.
    EXPECT_EQ(desc_on, desc_off) << "the description does not";
    // The options are reset so that they do not carry over into later tests.
    env.Options.reset(moDrawSpecialSymbols);
    env.Options.reset(moDrawMargin);
    env.Changed();
}

TEST_F(LibraryWindows, CtrlHOnAPrefixShowsTheLookupAtTheClosestEntry)
{
    // "str" names no function, so Function Lookup opens the lookup dialog instead of a
    // description.
    TfrmEdit *editor = Open("prog.c", "str\n");
    std::vector<std::string> listed;
    m_shell.modal = [&](QDialog &dialog) {
        auto *lookup = qobject_cast<TfrmLibraryLookup *>(&dialog);
        ASSERT_NE(lookup, nullptr);
        listed = ListTexts(lookup->Names);
        ASSERT_NE(lookup->Names->currentItem(), nullptr);
        // The current entry is the closest one to "str".
        EXPECT_TRUE(lookup->Names->currentItem()->text().startsWith("str"));
    };
    editor->Editor()->setCursorPosition(0, 1);
    Main().actFunctionLookup->trigger();
    EXPECT_FALSE(listed.empty());
}

// ---- a modal dialog over the description, which stays on top ------------------------------------

// The modal dialog stays on top too while the description is up, and gives the hint up when it
// is next shown without it; a dialog with a hint of its own keeps it.
TEST_F(LibraryWindows, AModalDialogStaysOnTopWhileTheDescriptionIsUp)
{
    QDialog dialog(&Main());
    dialog.setWindowTitle("Modal");
    // Opens the dialog, checks that the widget's hint and its native window's hint agree, closes
    // it again and returns whether the hint was set.
    const auto shown_modal = [&] {
        dialog.open(); // window-modal, as a dialog with a parent opens without blocking
        Settle();
        const bool widget = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        const bool native = dialog.windowHandle() &&
                            dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        EXPECT_EQ(widget, native);
        dialog.reject();
        return widget;
    };
    EXPECT_FALSE(shown_modal()) << "nothing stays on top yet";
    auto *desc = new TfrmFunctionDesc(&Main(), nullptr, "strlen");
    desc->show();
    // The description itself stays on top.
    ASSERT_TRUE(desc->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(shown_modal());
    // A dialog that is not modal keeps its flags, here still the hint from the modal show before.
    dialog.show(); // not modal: left as it is
    Settle();
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "unchanged";
    dialog.hide();
    desc->close();
    Settle();
    // Once the description is closed, the next modal show drops the hint again.
    EXPECT_FALSE(shown_modal()) << "the hint was the stacking's, and goes";

    QDialog own(&Main(), Qt::Dialog | Qt::WindowStaysOnTopHint);
    own.setModal(true);
    own.show();
    Settle();
    // A dialog created with the hint keeps it while it is shown.
    EXPECT_TRUE(own.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "its own hint stays";
    own.hide();
}

// Runs only as the child started by ModalDialogUnderX, and is disabled so that a normal run passes
// it over.
class ModalOverDescriptionChild : public LibraryWindows {};

// Without a window manager the stacking order alone decides what is seen: a dialog whose window
// was made before the description opens over it. Its colour is the one no description shows.
constexpr QRgb kDialogColour = qRgb(0x12, 0xC4, 0x7A);
const QRect kDescriptionPlace(100, 100, 420, 300);
// The dialog lies inside the description: its centre (300, 240) falls within the description's
// 100..520 by 100..400.
const QRect kDialogPlace(200, 180, 200, 120);

TEST_F(ModalOverDescriptionChild, DISABLED_CaptureTheModalDialogOverTheDescription)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    // Without the path to write to, the case is not running as the child and is skipped.
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of ModalDialogUnderX only";
    QDialog dialog(&Main());
    dialog.setWindowTitle("Modal");
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, QColor(kDialogColour));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    dialog.setGeometry(kDialogPlace);
    (void)dialog.winId(); // its window is made now, below what comes after
    auto *desc = new TfrmFunctionDesc(&Main(), nullptr, "strlen");
    desc->setGeometry(kDescriptionPlace);
    desc->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desc, GuiTest::kEventWaitMs));
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, GuiTest::kEventWaitMs));
    // The server draws what the program sent a little later: the picture is taken once the
    // dialog's face is seen at its centre, or after the bound a loaded machine meets when it
    // never is (a dialog under the description).
    QPixmap shot;
    (void)Until([&] {
        // The screen is grabbed again until the dialog's colour is seen at its centre, or until
        // the wait runs out.
        shot = dialog.screen()->grabWindow(0);
        return shot.toImage().pixel(kDialogPlace.center()) == kDialogColour;
    }, kEventWaitMs);
    // The picture is saved whether or not the colour was seen, so that the parent judges it.
    const bool saved = shot.save(out, "PNG");
    dialog.hide();
    EXPECT_TRUE(saved);
    delete desc;
}

TEST(ModalDialogUnderX, AModalDialogOpensAboveTheStayOnTopDescription)
{
    // Runs the child test under X and returns its saved picture, or why it was skipped or failed.
    const XScreenshot shot = screenshot_under_x(
        "ModalOverDescriptionChild.DISABLED_CaptureTheModalDialogOverTheDescription",
        "modal_dialog_over_description.png");
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb is not installed (./kx installs it): no screenshot taken";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
    const int area = kDialogPlace.width() * kDialogPlace.height();
    // The dialog covers 200 × 120 = 24000 pixels, so more than 21600 of them must show its colour.
    EXPECT_GT(count_pixels(shot.image, kDialogColour), area * 9 / 10)
        << "the dialog's face is seen, not the description over it";
}

} // namespace
