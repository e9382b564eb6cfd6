// The tab stops and the overwrite caret in a real editor: stops set through the Environment
// Options dialog's OK reach the open editor's Tab key (every listed stop in order, then the last
// distance again), lists the editor cannot use are refused and leave the stops in force; the
// block caret of overwrite mode is drawn over the character, seen by comparing the editor's
// picture with the option on and off (no font's look is assumed).
#include "GuiHarness.h"
#include "OptionsDoubles.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <Qsci/qsciscintilla.h>

#include <string>
#include <vector>

#include "editor/MemoBehaviour.h"
#include "editor/MemoOptions.h"
#include "editor/frmKXEditor.h"
#include "options/frmKXEditProperties.h"

namespace {

using Sci = QsciScintillaBase;

long sci(QsciScintilla *memo, unsigned int message, unsigned long w = 0, long l = 0)
{
    return memo->SendScintilla(message, w, l);
}

class EditorTabStops : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        reset_memo_options();
        set_options_shell(&m_shell);
    }
    void TearDown() override
    {
        set_options_shell(nullptr);
        reset_memo_options();
        GuiTest::TearDown();
    }
    TfrmEdit *Open(const std::string &text)
    {
        TfrmEdit *editor = Main().OpenFile(Write("tabs.c", text));
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        editor->resize(700, 400);
        Main().activateWindow();
        editor->Editor()->setFocus();
        Settle();
        return editor;
    }
    // The stops typed into the Editor page, then OK; whether the dialog closed.
    bool SetStopsThroughTheDialog(const QString &stops)
    {
        bool closed = false;
        m_shell.modal = [&](QDialog &shown) {
            auto &dialog = dynamic_cast<TfrmEditProperties &>(shown);
            dialog.TabStopsEdit->setFocus();
            dialog.TabStopsEdit->selectAll();
            QTest::keyClicks(dialog.TabStopsEdit, stops);
            dialog.accept();
            closed = !dialog.isVisible();
            m_told = Boxes();
            if (!closed) {
                m_boxes.answers = {kIdYes}; // Cancel: quit without the changes
                dialog.reject();
            }
        };
        Main().actEnvOptions->trigger();
        m_shell.modal = nullptr;
        return closed;
    }
    // The caret's column after each of `presses` Tabs on an empty line.
    static std::vector<long> TabColumns(TfrmEdit *editor, int presses)
    {
        QsciScintilla *memo = editor->Editor();
        memo->setText("");
        std::vector<long> columns;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(memo, Qt::Key_Tab);
            columns.push_back(sci(memo, Sci::SCI_GETCOLUMN, sci(memo, Sci::SCI_GETCURRENTPOS)));
        }
        return columns;
    }
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const auto &box : m_boxes.shown)
            texts.push_back(box.text);
        return texts;
    }

    Journal m_journal;
    RecordingShell m_shell{m_journal};
    std::vector<std::string> m_told; // the boxes shown by the dialog's OK
};

std::string ascending_list(int first, int last)
{
    std::string text;
    for (int column = first; column <= last; ++column)
        text += (text.empty() ? "" : ",") + std::to_string(column);
    return text;
}

// ---- where Tab goes ---------------------------------------------------------------------------

struct StopCase {
    const char *name;
    std::vector<int> stops;
    int from;
    int expected;
};

const StopCase kStopCases[] = {
    {"first_stop", {3, 6}, 0, 3},
    {"second_stop", {3, 6}, 3, 6},
    {"between_stops", {3, 5}, 4, 5},
    {"past_the_last_repeats_the_last_distance", {3, 5}, 5, 7},
    {"far_past_the_last", {3, 5}, 10, 11},
    {"single_stop_repeats_itself", {8}, 8, 16},
    {"single_stop_from_inside", {8}, 13, 16},
    {"uneven_distances", {4, 10}, 10, 16},
    {"on_a_repeated_stop", {4, 10}, 16, 22},
};

class NextTabStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(NextTabStop, IsTheFirstStopAfterTheColumn)
{
    EXPECT_EQ(next_tab_stop(GetParam().stops, GetParam().from), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(All, NextTabStop, ::testing::ValuesIn(kStopCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorTabStops, TheDefaultIsThreeAndSix)
{
    EXPECT_EQ(GlobalMemoSourceOptions().TabStops(), "3,6");
    TfrmEdit *editor = Open("");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TabColumns(editor, 4), (std::vector<long>{3, 6, 9, 12}));
}

// The dialog's OK reaches the editor that is already open: each listed stop, then the distance
// between the last two again; the text is tab characters where they reach, spaces after.
TEST_F(EditorTabStops, TheDialogsStopsReachTheOpenEditorsTabKey)
{
    TfrmEdit *editor = Open("");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(SetStopsThroughTheDialog("3,5"));
    EXPECT_EQ(TabColumns(editor, 4), (std::vector<long>{3, 5, 7, 9}));
    EXPECT_EQ(QString::fromLatin1(editor->Text()), "\t  \t \t") << "tabs of 3, blanks between";

    ASSERT_TRUE(SetStopsThroughTheDialog("8"));
    EXPECT_EQ(TabColumns(editor, 3), (std::vector<long>{8, 16, 24}));
    EXPECT_EQ(editor->Editor()->tabWidth(), 8);
    EXPECT_EQ(QString::fromLatin1(editor->Text()), "\t\t\t");

    // Forty stops one apart, then on by one.
    ASSERT_TRUE(SetStopsThroughTheDialog(QString::fromStdString(ascending_list(1, 40))));
    const std::vector<long> columns = TabColumns(editor, 42);
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(columns[static_cast<std::size_t>(i)], i + 1) << "Tab " << i + 1;
    EXPECT_TRUE(m_boxes.shown.empty());
}

// A Tab in the middle of a line moves the text after the caret to the next stop.
TEST_F(EditorTabStops, ATabInsideALineGoesToTheNextStop)
{
    GlobalMemoSourceOptions().Options.reset(soUsePrevIndent);
    ASSERT_TRUE(GlobalMemoSourceOptions().SetTabStops("4,10"));
    GlobalMemoSourceOptions().Changed();
    TfrmEdit *editor = Open("abcdef;");
    ASSERT_NE(editor, nullptr);
    QsciScintilla *memo = editor->Editor();
    sci(memo, Sci::SCI_GOTOPOS, 6);
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(sci(memo, Sci::SCI_GETCOLUMN, sci(memo, Sci::SCI_GETCURRENTPOS)), 10);
    EXPECT_EQ(QString::fromLatin1(editor->Text()), "abcdef\t  ;") << "a tab of 4 to 8, then 2";
}

// Each list the editor cannot use is refused with the dialog's message; the stops in force stay
// and the editor's Tab still goes to them.
TEST_F(EditorTabStops, ListsTheEditorCannotUseAreRefusedAndTheEditorKeepsItsStops)
{
    TfrmEdit *editor = Open("");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(SetStopsThroughTheDialog("4,6"));
    std::string too_many(200, ',');
    for (std::size_t i = 0; i < too_many.size(); i += 2)
        too_many[i] = '7';
    too_many.pop_back();
    for (const std::string &stops : {std::string("0"), std::string("3,3"), std::string("9,5"),
                                     std::string("abc"), std::string("3,,6"), std::string("1000"),
                                     std::string("3,6,"), too_many}) {
        SCOPED_TRACE(stops);
        m_boxes.shown.clear();
        EXPECT_FALSE(SetStopsThroughTheDialog(QString::fromStdString(stops)));
        EXPECT_EQ(m_told, std::vector<std::string>{"Second value must be > first, 3,5 etc."});
        EXPECT_EQ(GlobalMemoSourceOptions().TabStops(), "4,6");
        EXPECT_EQ(TabColumns(editor, 3), (std::vector<long>{4, 6, 8}));
    }
    // A long list of good stops is taken whole.
    const std::string long_list = ascending_list(100, 150);
    ASSERT_GT(long_list.size(), 199u);
    m_boxes.shown.clear();
    EXPECT_TRUE(SetStopsThroughTheDialog(QString::fromStdString(long_list)));
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(GlobalMemoSourceOptions().TabStops(), long_list);
    EXPECT_EQ(TabColumns(editor, 3), (std::vector<long>{100, 101, 102}));
}

// ---- the block caret ------------------------------------------------------------------------------

class EditorBlockCaret : public EditorTabStops {
protected:
    // The editor's picture with the caret at `pos` in overwrite or insert mode and the block
    // option as given; the caret does not blink, so each picture shows it.
    QImage Picture(TfrmEdit *editor, bool overwrite, bool block, long pos)
    {
        GlobalMemoOptions().Options.set(moOverwriteBlockCaret, block);
        GlobalMemoOptions().Changed();
        QsciScintilla *memo = editor->Editor();
        sci(memo, Sci::SCI_SETCARETPERIOD, 0);
        if (memo->overwriteMode() != overwrite)
            QTest::keyClick(memo, Qt::Key_Insert);
        sci(memo, Sci::SCI_GOTOPOS, static_cast<unsigned long>(pos));
        Settle();
        return memo->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Pixels that differ between two pictures of one size, inside and outside a rectangle.
struct Difference {
    int inside = 0, outside = 0;
};
Difference difference(const QImage &a, const QImage &b, const QRect &area)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++(area.contains(x, y) ? d.inside : d.outside);
    return d;
}

TEST_F(EditorBlockCaret, OverwriteModeDrawsABlockOverTheCharacterWhenTheOptionIsOn)
{
    TfrmEdit *editor = Open("int value = 1;\n");
    ASSERT_NE(editor, nullptr);
    QsciScintilla *memo = editor->Editor();
    ASSERT_TRUE(memo->hasFocus());
    TMemoBehaviour *behaviour = memo->findChild<TMemoBehaviour *>();
    ASSERT_NE(behaviour, nullptr);

    const QImage bar = Picture(editor, true, false, 4);
    EXPECT_TRUE(behaviour->BlockCaretRect().isEmpty());
    const QImage block = Picture(editor, true, true, 4);
    const QRect cell = behaviour->BlockCaretRect();
    ASSERT_FALSE(cell.isEmpty());
    // The cell is the character's: from the caret to the next character, one line high.
    const long x4 = sci(memo, Sci::SCI_POINTXFROMPOSITION, 0, 4);
    const long x5 = sci(memo, Sci::SCI_POINTXFROMPOSITION, 0, 5);
    EXPECT_EQ(cell.left(), x4);
    EXPECT_EQ(cell.width(), x5 - x4);
    EXPECT_EQ(cell.height(), sci(memo, Sci::SCI_TEXTHEIGHT, 0));
    // Nearly every pixel of the cell changes (the bar's few were drawn already); nothing away
    // from it (the bar may reach a pixel past the cell).
    const int inside = difference(bar, block, cell).inside;
    EXPECT_GT(inside, cell.width() * cell.height() * 3 / 4) << "of " << cell.width() * cell.height();
    EXPECT_EQ(difference(bar, block, cell.adjusted(-2, -2, 2, 2)).outside, 0);

    // At the line's end the block is a space wide; it follows the caret.
    const QImage at_end = Picture(editor, true, true, 14);
    const QRect end_cell = behaviour->BlockCaretRect();
    EXPECT_EQ(end_cell.left(), sci(memo, Sci::SCI_POINTXFROMPOSITION, 0, 14));
    EXPECT_GT(difference(block, at_end, end_cell).inside, end_cell.width() * end_cell.height() / 2);

    // Insert mode draws the same thin caret with the option on or off.
    const QImage insert_off = Picture(editor, false, false, 4);
    const QImage insert_on = Picture(editor, false, true, 4);
    EXPECT_TRUE(behaviour->BlockCaretRect().isEmpty());
    EXPECT_EQ(difference(insert_off, insert_on, QRect()).outside, 0);
    EXPECT_EQ(QString::fromLatin1(editor->Text()), "int value = 1;\n") << "nothing typed";
}

// Typing over the text with the block caret overwrites as before.
TEST_F(EditorBlockCaret, TypingInOverwriteModeStillOverwrites)
{
    TfrmEdit *editor = Open("abc");
    ASSERT_NE(editor, nullptr);
    (void)Picture(editor, true, true, 0);
    QTest::keyClicks(editor->Editor(), "XY");
    EXPECT_EQ(QString::fromLatin1(editor->Text()), "XYc");
}

} // namespace
