// MemoBehaviour: what the editor options make a memo do that QScintilla has no setting for.
// One `TMemoBehaviour` watches a memo's keys, mouse and painting (it is an event filter on the
// memo and its viewport) and reads the program-wide options at each event, so a change acts at
// once in every editor and sample memo:
//
//   - the key mapping's rows (MemoKeyMap), two-key rows waiting for their second key;
//   - the keys' order of claim: the mapping's own rows, then the IDE's menu commands (the key
//     goes to the command's shortcut, or to the command itself when it was found off), and only
//     then QScintilla's built-in bindings;
//   - persistent blocks: a selection stays (as a second selection beside the caret) while the
//     caret moves; typing, a deletion or a click drops it;
//   - overwrite blocks off: typing goes in before the selection instead of replacing it;
//   - group undo off: each typed key is an undo step of its own;
//   - cursor through tabs: Left and Right step through the columns a tab stands for (the caret
//     stands in the tab's virtual space; typing there puts blanks before the tab);
//   - cursor beyond EOF: Down on the last line adds a line end and goes onto the new line;
//   - notepad style cursor: Home goes to column 0 and the keys never leave the caret beyond a
//     line's end; off, Home goes to the line's first non-blank;
//   - use previous indentation: Tab moves to the next word start of the nearest non-blank line
//     above;
//   - the tab stops: Tab goes to the next stop of the list (tab characters as far as they
//     reach, blanks after);
//   - double click line: a double click selects the whole line;
//   - disable dragging: a press inside the selection starts a new selection, never a drag;
//   - the block overwrite caret follows the Insert key in every memo, drawn here over the
//     character (the memo's own overwrite caret is a bar whatever its style says);
//   - the margin line in its colour, pen style and width, and the special symbols (line end,
//     end of text, space and tab texts), painted over the memo's text.
//
// Bookmarks and the Find commands belong to the window around the memo: it hands them in.
// GUI thread only.
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QRect>

#include <functional>

class QKeyEvent;
class QMouseEvent;

// The IDE's menu commands for keys pressed in a memo (set by the main window; none: no key is
// the IDE's). With `run` false: whether a command answers to the key, asked while the key is
// looked up, before the shortcuts run. With `run` true the key reached the memo all the same
// (its command was off when the shortcuts were looked up): the command runs if it is on now;
// true when a command answers to the key, run or not.
void set_memo_ide_keys(std::function<bool(QKeyCombination key, bool run)> commands);
class QsciScintilla;
enum class MemoCommand;

class TMemoBehaviour : public QObject {
    Q_OBJECT
public:
    // A child of the memo: it goes with it.
    explicit TMemoBehaviour(QsciScintilla *memo);
    ~TMemoBehaviour() override;

    std::function<void(int number)> toggle_bookmark; // number 1 to 10 ("0" is 10)
    std::function<void(int number)> goto_bookmark;
    std::function<void()> find;
    std::function<void()> find_next;

    // Runs one command of the key mappings as its key would (tests and the filter).
    void Run(MemoCommand command, int digit = -1);
    // The x of the margin line in the viewport (-1 when it is not drawn).
    int MarginLineX() const;
    // A memo that shows a text to read (the function description) draws none of the editors'
    // special symbols and no margin line.
    void SetTextOnly(bool text_only);
    // The cell the block caret covers in the viewport (empty when no block is drawn).
    QRect BlockCaretRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ShortcutOverride(QKeyEvent *event);
    bool KeyPress(QKeyEvent *event);
    bool ColumnBlockUpOrDown(QKeyEvent *event);
    bool Typed(QKeyEvent *event);
    void RealizeVirtualSpace();
    bool Tab();
    bool TabToStop();
    void FillTo(long column, long at);
    bool MousePress(QMouseEvent *event);
    bool DoubleClick(QMouseEvent *event);
    void Paint();
    void PaintSymbols(class QPainter &painter);
    void PaintBlockCaret(class QPainter &painter);
    void Move(MemoCommand command);
    bool StepThroughTab(bool right);
    void DeleteRange(long from, long to);
    void CopyRange(long from, long to);
    // The block the block commands act on: the selection, or the one kept beside the caret.
    bool Block(long &from, long &to) const;
    long Caret() const;

    QsciScintilla *m_memo;
    QKeyCombination m_prefix{Qt::Key_unknown};
    long m_mark = -1;        // the selection's fixed end while a mark is set
    long m_block_begin = -1; // a block's start marked and its end not yet
    bool m_painting = false;
    bool m_text_only = false;
    bool m_forwarding = false;
};
