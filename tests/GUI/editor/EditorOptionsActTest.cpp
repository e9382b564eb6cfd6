// The Editor page's options acting in a real editor: each switched on and off, the editor then
// used with keys and the mouse, and its text, caret or selection (or the file saved, or what it
// draws) checked. Also the key mappings, their tables in the user guide, and the sample memo of
// the options dialog following a change at once.
#include "GuiHarness.h"
#include "XServerWaits.h"
#include "OptionsDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <Qsci/qsciscintilla.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "editor/MemoBehaviour.h"
#include "editor/MemoKeyMap.h"
#include "editor/MemoOptions.h"
#include "editor/frmKXFind.h"
#include "options/frmKXEditProperties.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXMain.h"
#include "shell/kxwStartup.h"

namespace {

using Sci = QsciScintillaBase;
// The marker the bookmarks are drawn with.
constexpr unsigned long kBookmarkMarkerNumber = 19;

// ---- the editor under test -------------------------------------------------------------------------

class EditorOptionsAct : public GuiTest {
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
        TfrmEdit *editor = Main().OpenFile(Write("opt.c", text));
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        editor->resize(700, 400);
        Main().activateWindow();
        editor->Editor()->setFocus();
        Settle();
        return editor;
    }

    Journal m_journal;
    RecordingShell m_shell{m_journal};
};

long sci(QsciScintilla *memo, unsigned int message, unsigned long w = 0, long l = 0)
{
    return memo->SendScintilla(message, w, l);
}

// What a case's steps reach.
struct Probe {
    TfrmEdit *editor;
    QsciScintilla *memo;
    RecordingShell &shell;
    std::string file;

    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(memo, static_cast<Qt::Key>(key), mods);
    }
    void Type(const char *text) { QTest::keyClicks(memo, QString::fromLatin1(text)); }
    QPoint At(long pos) const
    {
        const int x = static_cast<int>(sci(memo, Sci::SCI_POINTXFROMPOSITION, 0, pos));
        const int y = static_cast<int>(sci(memo, Sci::SCI_POINTYFROMPOSITION, 0, pos));
        const int h = static_cast<int>(sci(memo, Sci::SCI_TEXTHEIGHT, 0));
        return {x + 2, y + h / 2};
    }
    // QTest gives a widget the double click alone: its first press and the release come here.
    void DoubleClick(long pos)
    {
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, At(pos));
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, At(pos));
        QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, At(pos));
    }
    void Select(long anchor, long caret) { sci(memo, Sci::SCI_SETSEL, anchor, caret); }
    long Caret() const { return sci(memo, Sci::SCI_GETCURRENTPOS); }
    long Anchor() const { return sci(memo, Sci::SCI_GETANCHOR); }
    long Selections() const { return sci(memo, Sci::SCI_GETSELECTIONS); }
    // The text one of the selections covers on `line` (a column block has one per line).
    std::string SelectedOnLine(long line) const
    {
        for (long n = 0; n < Selections(); ++n) {
            const long from = sci(memo, Sci::SCI_GETSELECTIONNSTART, n);
            const long to = sci(memo, Sci::SCI_GETSELECTIONNEND, n);
            if (sci(memo, Sci::SCI_LINEFROMPOSITION, from) == line)
                return Text().mid(from, to - from).toStdString();
        }
        return "<none>";
    }
    QString Text() const { return QString::fromLatin1(editor->Text()); }
    std::string OnDisk() const
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The viewport as drawn now.
    QImage Picture() const { return memo->viewport()->grab().toImage(); }
};

enum class Object { Env, Source, KeepTrailingBlanks };

struct OptionCase {
    const char *name;
    Object object;
    int bit;
    bool on;
    std::string text;
    long anchor, caret;                    // the selection before the steps
    std::function<void(Probe &)> steps;
    const char *expect_text;               // nullptr: not checked
    long expect_caret = -1;                // -1: not checked
    long expect_anchor = -1;
    std::function<void(Probe &)> check = {}; // what data cannot say
};

void set_option(Object object, int bit, bool on)
{
    switch (object) {
    case Object::Env:
        GlobalMemoOptions().Options.set(static_cast<std::size_t>(bit), on);
        GlobalMemoOptions().Changed();
        return;
    case Object::Source:
        GlobalMemoSourceOptions().Options.set(static_cast<std::size_t>(bit), on);
        GlobalMemoSourceOptions().Changed();
        return;
    case Object::KeepTrailingBlanks:
        GlobalMemoSourceOptions().KeepTrailingBlanks = on;
        return;
    }
}

// The Find dialog as the user fills it: its start text noted, then Find Next pressed with `text`.
std::function<void(QDialog &)> find_next_with(const char *text, QString *started_with = nullptr)
{
    return [=](QDialog &shown) {
        auto &dialog = dynamic_cast<TfrmFindText &>(shown);
        if (started_with)
            *started_with = dialog.cbxFind->currentText();
        dialog.cbxFind->setEditText(QString::fromLatin1(text));
        dialog.btnFindNext->click();
    };
}

std::string lines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

int pixels_unlike(const QImage &image, const QRect &area, QRgb paper)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) != (paper & 0xFFFFFF))
                ++count;
    return count;
}

int pixels_of(const QImage &image, int x, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
            ++count;
    return count;
}

// Alt+Shift+Up once, then Alt+Shift+Right `columns` times: a column block.
std::function<void(Probe &)> column_block_up_and_right(int columns)
{
    return [=](Probe &p) {
        p.Key(Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
        p.Key(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier, columns);
        EXPECT_TRUE(p.memo->SendScintilla(Sci::SCI_SELECTIONISRECTANGLE)) << "a column block";
    };
}

// End (the column the caret keeps going up), then Alt+Shift+Up.
void column_block_up_from_the_end(Probe &p)
{
    p.Key(Qt::Key_End);
    column_block_up_and_right(0)(p);
}

// Ctrl+F on "counter" with Find Next, the dialog's start text checked.
std::function<void(Probe &)> find_from_the_caret(const char *expect_start)
{
    return [=](Probe &p) {
        QString started = QStringLiteral("<unset>");
        p.shell.modal = find_next_with("counter", &started);
        p.Key(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(started, QString::fromLatin1(expect_start));
    };
}

// Bookmark 1 set on line 150 (Ctrl+Alt+1), the caret to the top, then Ctrl+1 back to it.
void bookmark_and_go_back(Probe &p)
{
    p.memo->setCursorPosition(150, 0);
    p.Key(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    p.Key(Qt::Key_Home, Qt::ControlModifier);
    p.Key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(p.editor->GetCaretPosition(), pack_position(150, 0));
}

// The pixels drawn over the paper in the blank's cell, after the first line and after the
// last, of the text "a b\nc". Each cell is measured two pixels in from its edges: a glyph of
// some monospaced fonts reaches a pixel into the cell beside it, and which font "Courier New"
// resolves to depends on the fonts the machine has.
struct SymbolPixels {
    int space, eol, eof;
};
SymbolPixels symbol_pixels(Probe &p)
{
    const QImage image = p.Picture();
    const QRgb paper = p.memo->paper().rgb();
    const int h = static_cast<int>(sci(p.memo, Sci::SCI_TEXTHEIGHT, 0));
    const int width = p.At(2).x() - p.At(1).x();
    const int inset = 2;
    const auto cell = [&](long pos, int cells) {
        const QPoint left = p.At(pos) - QPoint(2, h / 2);
        return pixels_unlike(image,
                             QRect(left + QPoint(inset, 0), QSize(cells * width - 2 * inset, h)),
                             paper);
    };
    return {cell(1, 1), cell(3, 3), cell(5, 3)};
}

const OptionCase kOptionCases[] = {
    // Tab goes under "int" (column 4) of the last non-blank line: a tab of 3 and a blank.
    {"UsePrevIndentOn", Object::Source, soUsePrevIndent, true, "    int x;\n\n", 12, 12,
     [](Probe &p) { p.Key(Qt::Key_Tab); }, "    int x;\n\n\t "},
    {"UsePrevIndentOff", Object::Source, soUsePrevIndent, false, "    int x;\n\n", 12, 12,
     [](Probe &p) { p.Key(Qt::Key_Tab); }, "    int x;\n\n\t"},
    // "a<tab>b" with tabs of 3: the tab stands for columns 1 and 2.
    {"CursorThroughTabsOn", Object::Source, soCursorThroughTabs, true, "a\tb", 0, 0,
     [](Probe &p) { p.Key(Qt::Key_Right, {}, 2); p.Type("X"); }, "a X\tb"},
    {"CursorThroughTabsOff", Object::Source, soCursorThroughTabs, false, "a\tb", 0, 0,
     [](Probe &p) { p.Key(Qt::Key_Right, {}, 2); p.Type("X"); }, "a\tXb"},
    {"LineNumbersOnGutterOn", Object::Env, moLineNumbersOnGutter, true, "one\n", 0, 0,
     [](Probe &) {}, nullptr, -1, -1,
     [](Probe &p) {
         EXPECT_EQ(p.memo->marginWidth(0), 0) << "no margin of their own";
         EXPECT_EQ(p.memo->marginType(1), QsciScintilla::NumberMargin);
         EXPECT_GE(p.memo->marginWidth(1), GlobalMemoOptions().GutterWidth);
         EXPECT_EQ(sci(p.memo, Sci::SCI_MARKERSYMBOLDEFINED, kBookmarkMarkerNumber),
                   Sci::SC_MARK_LEFTRECT) << "a bar beside the numbers, which stay readable";
     }},
    {"LineNumbersOnGutterOff", Object::Env, moLineNumbersOnGutter, false, "one\n", 0, 0,
     [](Probe &) {}, nullptr, -1, -1,
     [](Probe &p) {
         EXPECT_GT(p.memo->marginWidth(0), 0);
         EXPECT_EQ(p.memo->marginType(0), QsciScintilla::NumberMargin);
         EXPECT_EQ(p.memo->marginType(1), QsciScintilla::SymbolMarginColor);
         EXPECT_EQ(sci(p.memo, Sci::SCI_MARKERSYMBOLDEFINED, kBookmarkMarkerNumber),
                   Sci::SC_MARK_BOOKMARK);
     }},
    {"GroupUndoOn", Object::Source, soGroupUndo, true, "", 0, 0,
     [](Probe &p) { p.Type("abc"); p.Key(Qt::Key_Z, Qt::ControlModifier); }, ""},
    {"GroupUndoOff", Object::Source, soGroupUndo, false, "", 0, 0,
     [](Probe &p) { p.Type("abc"); p.Key(Qt::Key_Z, Qt::ControlModifier); }, "ab"},
    {"CursorBeyondEofOn", Object::Source, soCaretBeyondEof, true, "one\ntwo", 5, 5,
     [](Probe &p) { p.Key(Qt::Key_Down); p.Type("X"); }, "one\ntwo\nX"},
    {"CursorBeyondEofOff", Object::Source, soCaretBeyondEof, false, "one\ntwo", 5, 5,
     [](Probe &p) { p.Key(Qt::Key_Down); p.Type("X"); }, "one\ntwoX"},
    {"KeepTrailingBlanksOn", Object::KeepTrailingBlanks, 0, true, "a  \nb\t\n", 0, 0,
     [](Probe &p) { p.Type("x"); p.Key(Qt::Key_S, Qt::ControlModifier); }, "xa  \nb\t\n", -1, -1,
     [](Probe &p) { EXPECT_EQ(p.OnDisk(), "xa  \nb\t\n"); }},
    {"KeepTrailingBlanksOff", Object::KeepTrailingBlanks, 0, false, "a  \nb\t\n", 0, 0,
     [](Probe &p) {
         IdePreferences().undo_after_save = true;
         p.Type("x");
         p.Key(Qt::Key_S, Qt::ControlModifier);
     }, "xa\nb\n", -1, -1,
     [](Probe &p) {
         EXPECT_EQ(p.OnDisk(), "xa\nb\n");
         p.Key(Qt::Key_Z, Qt::ControlModifier);
         EXPECT_EQ(p.Text(), "xa  \nb\t\n") << "the stripping is one undo step";
         IdePreferences().undo_after_save = false;
     }},
    // "hello" selected, then two steps right.
    {"PersistentBlocksOn", Object::Source, soPersistentBlocks, true, "hello world", 0, 0,
     [](Probe &p) { p.Key(Qt::Key_Right, Qt::ShiftModifier, 5); p.Key(Qt::Key_Right, {}, 2); },
     nullptr, 7, 7,
     [](Probe &p) {
         ASSERT_EQ(p.Selections(), 2);
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETSELECTIONNSTART, 1), 0);
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETSELECTIONNEND, 1), 5);
         p.Key(Qt::Key_Delete);
         EXPECT_EQ(p.Text(), "hello wrld") << "Delete works at the caret";
         EXPECT_EQ(p.Selections(), 1) << "and the block goes";
     }},
    {"PersistentBlocksTypingAtTheCaret", Object::Source, soPersistentBlocks, true, "hello world",
     0, 0,
     [](Probe &p) {
         p.Key(Qt::Key_Right, Qt::ShiftModifier, 5);
         p.Key(Qt::Key_Right, {}, 2);
         p.Type("X");
     },
     "hello wXorld", 8, 8},
    {"PersistentBlocksShiftStartsANewBlock", Object::Source, soPersistentBlocks, true,
     "hello world", 0, 0,
     [](Probe &p) {
         p.Key(Qt::Key_Right, Qt::ShiftModifier, 5);
         p.Key(Qt::Key_Right, {}, 2);
         p.Key(Qt::Key_Right, Qt::ShiftModifier, 2);
     },
     nullptr, 9, 7, [](Probe &p) { EXPECT_EQ(p.Selections(), 1); }},
    {"PersistentBlocksOff", Object::Source, soPersistentBlocks, false, "hello world", 0, 0,
     [](Probe &p) { p.Key(Qt::Key_Right, Qt::ShiftModifier, 5); p.Key(Qt::Key_Right, {}, 2); },
     nullptr, 6, 6, [](Probe &p) { EXPECT_EQ(p.Selections(), 1); }},
    {"OverwriteBlocksOn", Object::Source, soOverwriteBlocks, true, "hello world", 6, 11,
     [](Probe &p) { p.Type("X"); }, "hello X"},
    {"OverwriteBlocksOff", Object::Source, soOverwriteBlocks, false, "hello world", 6, 11,
     [](Probe &p) { p.Type("X"); }, "hello Xworld"},
    {"DoubleClickLineOn", Object::Env, moDblClickLine, true, "alpha beta\ngamma", 0, 0,
     [](Probe &p) { p.DoubleClick(7); },
     nullptr, 11, 0},
    {"DoubleClickLineOff", Object::Env, moDblClickLine, false, "alpha beta\ngamma", 0, 0,
     [](Probe &p) { p.DoubleClick(7); },
     nullptr, 10, 6},
    // Find starts with the word the caret is in; Find Next then selects (or passes) "aa".
    {"FindTextAtCursorOn", Object::Source, soFindTextAtCursor, true, "int counter;\ncounter++;\n", 6, 6,
     find_from_the_caret("counter"),
     nullptr, 20, 20},
    {"FindTextAtCursorOff", Object::Source, soFindTextAtCursor, false, "int counter;\ncounter++;\n", 6, 6,
     find_from_the_caret(""),
     nullptr, 20, 20},
    {"SelectFoundTextOn", Object::Source, soSelectFoundText, true, "aa bb aa", 1, 1,
     [](Probe &p) { p.shell.modal = find_next_with("aa"); p.Key(Qt::Key_F, Qt::ControlModifier); },
     nullptr, 8, 6},
    {"SelectFoundTextOff", Object::Source, soSelectFoundText, false, "aa bb aa", 1, 1,
     [](Probe &p) { p.shell.modal = find_next_with("aa"); p.Key(Qt::Key_F, Qt::ControlModifier); },
     nullptr, 8, 8},
    // A press inside the selection: a drag would start from it; with dragging disabled the
    // press starts a new selection at once.
    {"DisableDraggingOn", Object::Env, moDisableDrag, true, "hello world", 0, 5,
     [](Probe &p) { QTest::mousePress(p.memo->viewport(), Qt::LeftButton, {}, p.At(2)); },
     nullptr, 2, 2,
     [](Probe &p) { QTest::mouseRelease(p.memo->viewport(), Qt::LeftButton, {}, p.At(2)); }},
    {"DisableDraggingOff", Object::Env, moDisableDrag, false, "hello world", 0, 5,
     [](Probe &p) { QTest::mousePress(p.memo->viewport(), Qt::LeftButton, {}, p.At(2)); },
     nullptr, 5, 0,
     [](Probe &p) { QTest::mouseRelease(p.memo->viewport(), Qt::LeftButton, {}, p.At(2)); }},
    {"NotepadCursorOn", Object::Env, moNotepadCaret, true, "    int x;", 8, 8,
     [](Probe &p) { p.Key(Qt::Key_Home); }, nullptr, 0, 0},
    {"NotepadCursorOff", Object::Env, moNotepadCaret, false, "    int x;", 8, 8,
     [](Probe &p) { p.Key(Qt::Key_Home); }, nullptr, 4, 4},
    {"CenterBookmarksOn", Object::Env, moCenterBookmarks, true, lines(200), 0, 0,
     bookmark_and_go_back, nullptr, -1, -1,
     [](Probe &p) {
         const long shown = sci(p.memo, Sci::SCI_LINESONSCREEN);
         EXPECT_EQ(p.memo->firstVisibleLine(), 150 - shown / 2);
     }},
    {"CenterBookmarksOff", Object::Env, moCenterBookmarks, false, lines(200), 0, 0,
     bookmark_and_go_back, nullptr, -1, -1,
     [](Probe &p) {
         const long shown = sci(p.memo, Sci::SCI_LINESONSCREEN);
         EXPECT_NE(p.memo->firstVisibleLine(), 150 - shown / 2);
         EXPECT_LE(p.memo->firstVisibleLine(), 150);
     }},
    // A column block drawn with Alt+Shift and the arrows from the long line up to the short one
    // and five columns right: past the short line's end only while the selection may go there.
    {"SelectionBeyondEolOn", Object::Env, moSelectionInsideLines, false, "ab\nabcdef", 3, 3,
     column_block_up_and_right(5), nullptr, -1, -1,
     [](Probe &p) {
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE), 3);
         EXPECT_EQ(p.SelectedOnLine(1), "abcde");
     }},
    {"SelectionBeyondEolOff", Object::Env, moSelectionInsideLines, true, "ab\nabcdef", 3, 3,
     column_block_up_and_right(5), nullptr, -1, -1,
     [](Probe &p) {
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE), 0);
         EXPECT_EQ(p.SelectedOnLine(1), "ab");
     }},
    // From the long line's end straight up: the caret keeps its column past the short line's end.
    {"SelectionBeyondEolKeepsTheColumnUp", Object::Env, moSelectionInsideLines, false,
     "ab\nabcdef", 9, 9, column_block_up_from_the_end, nullptr, -1, -1,
     [](Probe &p) {
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE), 4);
         EXPECT_EQ(p.SelectedOnLine(1), "");
         p.Key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETRECTANGULARSELECTIONCARET), 9) << "and back down";
     }},
    {"SelectionInsideLinesStopsAtTheShortLinesEnd", Object::Env, moSelectionInsideLines, true,
     "ab\nabcdef", 9, 9, column_block_up_from_the_end, nullptr, -1, -1,
     [](Probe &p) {
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE), 0);
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETRECTANGULARSELECTIONCARET), 2);
         EXPECT_EQ(p.SelectedOnLine(1), "cdef");
     }},
    {"BlockOverwriteCursorOn", Object::Env, moOverwriteBlockCaret, true, "abc", 0, 0,
     [](Probe &p) { p.Key(Qt::Key_Insert); p.Type("X"); }, "Xbc", -1, -1,
     [](Probe &p) {
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETCARETSTYLE) & 0xF, Sci::CARETSTYLE_BLOCK);
     }},
    {"BlockOverwriteCursorOff", Object::Env, moOverwriteBlockCaret, false, "abc", 0, 0,
     [](Probe &p) { p.Key(Qt::Key_Insert); p.Type("X"); }, "Xbc", -1, -1,
     [](Probe &p) {
         EXPECT_EQ(sci(p.memo, Sci::SCI_GETCARETSTYLE) & 0xF, Sci::CARETSTYLE_LINE);
     }},
    // The space's cell and the room after the line end are drawn on only with the symbols.
    {"SpecialSymbolsOn", Object::Env, moDrawSpecialSymbols, true, "a b\nc", 0, 0,
     [](Probe &) {}, nullptr, -1, -1,
     [](Probe &p) {
         const SymbolPixels drawn = symbol_pixels(p);
         EXPECT_GT(drawn.space, 0);
         EXPECT_GT(drawn.eol, 0);
         EXPECT_GT(drawn.eof, 0);
     }},
    {"SpecialSymbolsOff", Object::Env, moDrawSpecialSymbols, false, "a b\nc", 0, 0,
     [](Probe &) {}, nullptr, -1, -1,
     [](Probe &p) {
         const SymbolPixels drawn = symbol_pixels(p);
         EXPECT_EQ(drawn.space, 0);
         EXPECT_EQ(drawn.eol, 0);
         EXPECT_EQ(drawn.eof, 0);
     }},
};

void PrintTo(const OptionCase &c, std::ostream *os) { *os << c.name; }

class EditorOptionActs : public EditorOptionsAct,
                         public ::testing::WithParamInterface<OptionCase> {};

TEST_P(EditorOptionActs, KeysAndMouseGiveTheOptionsResult)
{
    const OptionCase &c = GetParam();
    set_option(c.object, c.bit, c.on);
    TfrmEdit *editor = Open(c.text);
    ASSERT_NE(editor, nullptr);
    Probe probe{editor, editor->Editor(), m_shell, Path("opt.c")};
    probe.Select(c.anchor, c.caret);
    c.steps(probe);
    if (c.expect_text) {
        EXPECT_EQ(probe.Text(), QString::fromLatin1(c.expect_text));
    }
    if (c.expect_caret >= 0) {
        EXPECT_EQ(probe.Caret(), c.expect_caret);
    }
    if (c.expect_anchor >= 0) {
        EXPECT_EQ(probe.Anchor(), c.expect_anchor);
    }
    if (c.check)
        c.check(probe);
    EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown.front().text;
}

INSTANTIATE_TEST_SUITE_P(Each, EditorOptionActs, ::testing::ValuesIn(kOptionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the margin line ----------------------------------------------------------------------------

struct MarginCase {
    const char *name;
    bool visible;
    int width;
    int style; // index into kMarginPenStyles
};

const MarginCase kMarginCases[] = {
    {"SolidOnePixel", true, 1, 0},
    {"DashedTwoPixels", true, 2, 1},
    {"Hidden", false, 1, 0},
};

void PrintTo(const MarginCase &c, std::ostream *os) { *os << c.name; }

class EditorMarginLine : public EditorOptionsAct,
                         public ::testing::WithParamInterface<MarginCase> {};

// The line stands at the margin column in its colour; a dash leaves gaps down it; a width of 2
// colours the column after it too.
TEST_P(EditorMarginLine, DrawnInItsColourStyleAndWidth)
{
    const MarginCase &c = GetParam();
    constexpr QRgb kRed = qRgb(255, 0, 0);
    TMemoEnvOptions &env = GlobalMemoOptions();
    env.FontName = kScreenshotFont; // columns of one width
    env.MarginColor = 0x0000FF;
    env.MarginPos = 10;
    env.MarginWidth = c.width;
    env.MarginStyle = c.style;
    env.Options.set(moDrawMargin, c.visible);
    env.Changed();
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "MMMMMMMMMMMMMMMM\n"; // in any font the line stands after the tenth
    TfrmEdit *editor = Open(text);
    ASSERT_NE(editor, nullptr);
    QsciScintilla *memo = editor->Editor();
    TMemoBehaviour *behaviour = memo->findChild<TMemoBehaviour *>();
    ASSERT_NE(behaviour, nullptr);
    const QImage image = memo->viewport()->grab().toImage();
    const int x = behaviour->MarginLineX();
    if (!c.visible) {
        EXPECT_EQ(x, -1);
        for (int column = 0; column < image.width(); ++column)
            ASSERT_EQ(pixels_of(image, column, kRed), 0) << "column " << column;
        return;
    }
    Probe probe{editor, memo, m_shell, ""};
    EXPECT_EQ(x, probe.At(10).x() - 2);
    const int height = image.height();
    EXPECT_GT(pixels_of(image, x, kRed), 0);
    if (c.style == 0) {
        EXPECT_EQ(pixels_of(image, x, kRed), height);
    } else {
        EXPECT_LT(pixels_of(image, x, kRed), height * 9 / 10) << "gaps between the dashes";
    }
    EXPECT_EQ(pixels_of(image, x + 1, kRed) > 0, c.width == 2);
    EXPECT_EQ(pixels_of(image, x - 1, kRed), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, EditorMarginLine, ::testing::ValuesIn(kMarginCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the key mappings -----------------------------------------------------------------------------

struct Keys {
    int key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

struct MappingCase {
    const char *name;
    const char *mapping;
    const char *text;
    long caret;
    std::vector<Keys> keys;
    const char *expect_text;
    long expect_caret;
    bool saved = false; // the file on disk took the text (File, Save's shortcut ran)
};

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Shift = Qt::ShiftModifier;

const MappingCase kMappingCases[] = {
    {"DefaultKeepsTheSaveShortcut", "Default", "abc", 2, {{Qt::Key_X}, {Qt::Key_S, Ctrl}},
     "abxc", 3, true},
    {"DefaultHomeGoesToTheFirstWord", "Default", "  ab", 4, {{Qt::Key_Home}}, "  ab", 2},
    {"BriefLeavesCtrlSToSave", "Brief", "abc", 2, {{Qt::Key_X}, {Qt::Key_S, Ctrl}}, "abxc", 3,
     true},
    {"ClassicCtrlSMovesInsteadOfSaving", "Classic", "abc", 2, {{Qt::Key_X}, {Qt::Key_S, Ctrl}},
     "abxc", 2, false},
    {"ClassicDiamondMoves", "Classic", "abc\ndef", 5,
     {{Qt::Key_E, Ctrl}, {Qt::Key_D, Ctrl}, {Qt::Key_S, Ctrl}, {Qt::Key_S, Ctrl}}, "abc\ndef", 0},
    {"ClassicBlockMarkedAndDeleted", "Classic", "one two three", 4,
     {{Qt::Key_K, Ctrl}, {Qt::Key_B}, {Qt::Key_F, Ctrl}, {Qt::Key_K, Ctrl}, {Qt::Key_K},
      {Qt::Key_K, Ctrl}, {Qt::Key_Y}},
     "one three", 4},
    {"ClassicSecondKeyWithCtrlToo", "Classic", "abc def", 5,
     {{Qt::Key_Q, Ctrl}, {Qt::Key_S, Ctrl}}, "abc def", 0},
    {"ClassicDeleteLineTakesCtrlY", "Classic", "one\ntwo\nthree", 5, {{Qt::Key_Y, Ctrl}},
     "one\nthree", 4},
    {"ClassicUnknownSecondKeyDoesNothing", "Classic", "abc", 1, {{Qt::Key_K, Ctrl}, {Qt::Key_Z}},
     "abc", 1},
    {"BriefDeleteLineAndUndo", "Brief", "one\ntwo\nthree", 5,
     {{Qt::Key_D, Alt}, {Qt::Key_U, Alt}}, "one\ntwo\nthree", 8},
    {"BriefMarkCutAndPaste", "Brief", "abcdef", 0,
     {{Qt::Key_M, Alt}, {Qt::Key_Right}, {Qt::Key_Right},
      {Qt::Key_Minus, Qt::KeypadModifier}, {Qt::Key_End}, {Qt::Key_Insert}},
     "cdefab", 6},
    {"EpsilonKillToLineEndAndYank", "Epsilon", "abc def\nx", 3,
     {{Qt::Key_K, Ctrl}, {Qt::Key_N, Ctrl}, {Qt::Key_A, Ctrl}, {Qt::Key_Y, Ctrl}},
     "abc\n defx", 8},
    {"EpsilonMarkAndCutRegion", "Epsilon", "hello world", 0,
     {{Qt::Key_Space, Ctrl}, {Qt::Key_F, Alt}, {Qt::Key_W, Ctrl}}, "world", 0},
    {"EpsilonUndoIsAChord", "Epsilon", "ab", 2, {{Qt::Key_C}, {Qt::Key_X, Ctrl}, {Qt::Key_U}},
     "ab", 2},
    {"VisualStudioSelectAllAndRedo", "Visual Studio", "ab", 2,
     {{Qt::Key_A, Ctrl}, {Qt::Key_Z}, {Qt::Key_Z, Ctrl}, {Qt::Key_Y, Ctrl}}, "z", 1},
};

void PrintTo(const MappingCase &c, std::ostream *os) { *os << c.name; }

class EditorKeyMappings : public EditorOptionsAct,
                          public ::testing::WithParamInterface<MappingCase> {};

TEST_P(EditorKeyMappings, KeysDoTheirMappingsCommands)
{
    const MappingCase &c = GetParam();
    GlobalMemoOptions().KeyMapping = c.mapping; // the dialog sets it without a notice
    TfrmEdit *editor = Open(c.text);
    ASSERT_NE(editor, nullptr);
    Probe probe{editor, editor->Editor(), m_shell, Path("opt.c")};
    probe.Select(c.caret, c.caret);
    for (const Keys &k : c.keys)
        probe.Key(k.key, k.mods);
    EXPECT_EQ(probe.Text(), QString::fromLatin1(c.expect_text));
    EXPECT_EQ(probe.Caret(), c.expect_caret);
    EXPECT_EQ(probe.OnDisk(), c.saved ? editor->Text() : std::string(c.text));
}

INSTANTIATE_TEST_SUITE_P(Each, EditorKeyMappings, ::testing::ValuesIn(kMappingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Each mapping binds every group of commands, and no key twice.
TEST(KeyMappingTable, EveryMappingCoversEveryGroupOnce)
{
    for (const char *mapping : kKeyMappings) {
        std::set<MemoCommandGroup> groups;
        std::set<std::pair<int, int>> keys;
        for (const MemoKeyBinding &b : memo_key_bindings()) {
            if (std::string(b.mapping) != mapping)
                continue;
            groups.insert(memo_command_group(b.command));
            EXPECT_TRUE(keys.insert({b.first.toCombined(), b.second.toCombined()}).second)
                << mapping << ": " << memo_binding_keys(b).toStdString() << " twice";
        }
        EXPECT_EQ(groups.size(), 7u) << mapping;
    }
}

// A row of the guide's table of a mapping.
QString guide_row(const MemoKeyBinding &b)
{
    return QStringLiteral("<tr><td class=\"key\">%1</td><td>%2</td><td>%3</td></tr>")
        .arg(memo_binding_keys(b).toHtmlEscaped(),
             QString::fromLatin1(memo_command_group_text(memo_command_group(b.command))),
             QString::fromLatin1(memo_command_text(b.command)));
}

// The user guide's keystroke page has one table per mapping with exactly its rows.
TEST(KeyMappingTable, TheGuideShowsEachMappingsRows)
{
    // As the build stages it beside the help.
    const std::filesystem::path page =
        std::filesystem::path(KX_TOOLS_DIR).parent_path() / "korvex" / "docs" / "keystrokes.html";
    std::ifstream in(page);
    ASSERT_TRUE(in) << page;
    std::stringstream text;
    text << in.rdbuf();
    const QString html = QString::fromStdString(text.str());
    for (const char *mapping : kKeyMappings) {
        QString id = QString::fromLatin1(mapping).toLower().replace(' ', '-');
        const QString start = QStringLiteral("<table id=\"keymap-%1\">").arg(id);
        const qsizetype from = html.indexOf(start);
        ASSERT_GE(from, 0) << "no table " << start.toStdString();
        const QString table = html.mid(from, html.indexOf(QStringLiteral("</table>"), from) - from);
        int rows = 0;
        for (const MemoKeyBinding &b : memo_key_bindings()) {
            if (std::string(b.mapping) != mapping)
                continue;
            ++rows;
            const QString row = guide_row(b);
            EXPECT_TRUE(table.contains(row)) << mapping << ": " << row.toStdString();
        }
        EXPECT_EQ(table.count(QStringLiteral("<tr><td")), rows) << mapping;
        if (HasFailure()) {
            std::cout << "the rows of " << mapping << ":\n";
            for (const MemoKeyBinding &b : memo_key_bindings())
                if (std::string(b.mapping) == mapping)
                    std::cout << guide_row(b).toStdString() << "\n";
        }
    }
}

// ---- live in the dialog's sample memo and the open editor ------------------------------------------

TEST_F(EditorOptionsAct, ADialogToggleActsAtOnceInTheSampleAndTheEditor)
{
    TfrmEdit *editor = Open("hello world");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(GlobalMemoSourceOptions().Options[soOverwriteBlocks]);
    QString sample_text;
    m_shell.modal = [&](QDialog &shown) {
        auto &d = dynamic_cast<TfrmEditProperties &>(shown);
        d.Toggle("actOverWriteBlocks")->click();
        QsciScintilla *sample = d.findChild<QsciScintilla *>("EditMemo");
        ASSERT_NE(sample, nullptr);
        sample->setText("hello world");
        sample->setSelection(0, 6, 0, 11);
        sample->setFocus();
        QTest::keyClicks(sample, "X");
        sample_text = sample->text();
        d.accept();
    };
    Main().actEnvOptions->trigger();
    EXPECT_EQ(sample_text, "hello Xworld");
    editor->Editor()->setFocus();
    sci(editor->Editor(), Sci::SCI_SETSEL, 6, 11);
    QTest::keyClicks(editor->Editor(), "X");
    EXPECT_EQ(QString::fromLatin1(editor->Text()), "hello Xworld");
}

// A second window of one file shares the first one's marks; its gutter still shows the line
// numbers and is as wide as the options say.
TEST_F(EditorOptionsAct, ASecondWindowOfAFileKeepsTheOptionsGutter)
{
    GlobalMemoOptions().GutterWidth = 70;
    GlobalMemoOptions().Changed();
    const std::string path = Write("a.c", "int a;\n");
    TfrmEdit *first = Main().OpenFile(path);
    TfrmEdit *second = Main().OpenFile("./a.c");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    for (TfrmEdit *editor : {first, second}) {
        EXPECT_EQ(editor->Editor()->marginType(1), QsciScintilla::NumberMargin);
        EXPECT_EQ(editor->Editor()->marginWidth(1), 70);
    }
}

// Five-digit line numbers at font size 13, in a margin of their own and in the gutter: the
// margin holds the numbers and the few pixels the editor keeps right of them, and the first
// digit of 88888 is drawn whole, clear of the margin's left edge.
TEST_F(EditorOptionsAct, FiveDigitLineNumbersFitTheirMarginAtSize13)
{
    for (const bool on_gutter : {false, true}) {
        SCOPED_TRACE(on_gutter ? "in the gutter" : "in their own margin");
        TMemoEnvOptions &env = GlobalMemoOptions();
        env.FontSize = 13;
        env.Options.set(moLineNumbers);
        env.Options.set(moLineNumbersOnGutter, on_gutter);
        env.Changed();
        TfrmEdit *editor = Open(lines(88890));
        ASSERT_NE(editor, nullptr);
        QsciScintilla *memo = editor->Editor();
        const int margin = on_gutter ? 1 : 0;
        const int left = on_gutter ? memo->marginWidth(0) : 0;
        const int width = memo->marginWidth(margin);
        const long digits =
            memo->SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, "88888");
        // The editor draws a number 3 pixels in from the margin's right edge.
        EXPECT_GE(width, digits + 3);
        memo->setCursorPosition(88887, 0);
        memo->ensureLineVisible(88887);
        Settle();
        const QImage image = memo->viewport()->grab().toImage();
        // The margin's paper is its commonest colour; the leftmost pixel of another colour is
        // where the digits begin.
        std::map<QRgb, int> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = left; x < left + width; ++x)
                ++colours[image.pixel(x, y) & 0xFFFFFF];
        const QRgb paper = std::max_element(colours.begin(), colours.end(), [](auto &a, auto &b) {
                               return a.second < b.second;
                           })->first;
        int ink = left + width;
        for (int y = 0; y < image.height(); ++y)
            for (int x = left; x < left + width; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != paper)
                    ink = std::min(ink, x);
        EXPECT_LT(ink, left + width) << "the numbers are drawn";
        EXPECT_GT(ink, left) << "the first digit reaches the margin's left edge: it is cut";
        editor->close();
        Settle();
    }
}

// Typing past a line's end with "Group undo" on: the blanks up to the caret and the characters
// typed are one step, which one undo takes back whole, also on an empty or a blank line (whose
// room the memo fills as indentation); with it off each key is its own step.
TEST_F(EditorOptionsAct, TypingPastTheLineEndIsOneUndoStepWhenGrouped)
{
    GlobalMemoSourceOptions().Options.reset(soCaretInsideLines);
    struct Line {
        const char *name;
        int line;
    };
    const std::string text = "ab\n\n  \n";
    for (const Line &line : {Line{"after text", 0}, Line{"empty", 1}, Line{"blank", 2}}) {
        for (const bool grouped : {true, false}) {
            SCOPED_TRACE(std::string(line.name) + (grouped ? ", grouped" : ", each key"));
            GlobalMemoSourceOptions().Options.set(soGroupUndo, grouped);
            GlobalMemoSourceOptions().Changed();
            TfrmEdit *editor = Open(text);
            ASSERT_NE(editor, nullptr);
            Probe p{editor, editor->Editor(), m_shell, ""};
            p.memo->setCursorPosition(line.line, 0);
            p.Key(Qt::Key_End);
            p.Key(Qt::Key_Right, {}, 3);
            ASSERT_EQ(sci(p.memo, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0), 3) << "past the end";
            p.Type("XYZ");
            const QString typed = p.Text();
            EXPECT_TRUE(typed.contains(QStringLiteral("XYZ\n"))) << typed.toStdString();
            EXPECT_EQ(p.memo->lines(), 4);
            p.Key(Qt::Key_Z, Qt::ControlModifier);
            if (grouped) {
                EXPECT_EQ(p.Text(), QString::fromStdString(text)) << "one undo takes it all";
            } else {
                QString less = typed;
                less.remove(less.indexOf('Z'), 1);
                EXPECT_EQ(p.Text(), less) << "one undo takes the last key";
            }
            editor->Editor()->setModified(false);
            editor->close();
            Settle();
        }
    }
}

// ---- under X: special symbols and line numbers in the gutter ---------------------------------------

class EditorSymbolsScreenshotChild : public GuiTest {};

TEST_F(EditorSymbolsScreenshotChild, DISABLED_CaptureSymbolsAndGutterNumbers)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of EditorSymbolsUnderX only";
    reset_memo_options();
    TMemoEnvOptions &env = GlobalMemoOptions();
    env.FontName = kScreenshotFont;
    env.FontSize = 14;
    env.Options.set(moDrawSpecialSymbols);
    env.Options.set(moLineNumbers);
    env.Options.set(moLineNumbersOnGutter);
    env.Options.set(moDrawMargin);
    env.MarginPos = 40;
    env.MarginColor = 0x0000FF;
    env.MarginStyle = 1;
    env.MarginWidth = 2;
    env.Changed();
    IdePreferences().window_state = TWindowState::Normal;
    IdePreferences().width = 900;
    IdePreferences().height = 600;
    Write("main.c", "/* Symbols: blanks, tabs, line ends. */\n"
                    "int count;\n"
                    "main()\n"
                    "{\n"
                    "\twhile (1) {\n"
                    "\t\tcount = count + 1;   \n"
                    "\t}\n"
                    "}\n");
    TfrmMainWindow *main = StartIde({"kxw", "main.c"}, Path("kxw"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main, GuiTest::kEventWaitMs));
    // The source named on the command line is read once the window is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->Editors().size() == 1u; }, 60000))
        << "the source opens";
    TfrmEdit *editor = main->Editors()[0];
    editor->showMaximized();
    editor->Editor()->setCursorPosition(4, 0);
    editor->ToggleBookmarkClick(1);
    const QImage shot = x_screen_drawn(main->screen());
    ASSERT_TRUE(shot.save(out, "PNG"));
    main->close();
    reset_memo_options();
}

TEST(EditorSymbolsUnderX, SymbolsAndGutterNumbersAreDrawn)
{
    const XScreenshot shot = screenshot_under_x(
        "EditorSymbolsScreenshotChild.DISABLED_CaptureSymbolsAndGutterNumbers",
        "editor_symbols_gutter_numbers.png");
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb is not installed (./kx installs it): no screenshot taken";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
    // The grey symbols and the red dashed margin line.
    EXPECT_GT(count_pixels(shot.image, qRgb(0x80, 0x80, 0x80)), 50);
    EXPECT_GT(count_pixels(shot.image, qRgb(255, 0, 0)), 200);
}

} // namespace
