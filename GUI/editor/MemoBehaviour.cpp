// MemoBehaviour: the options QScintilla has no setting for, acted out on the memo's events.
#include "MemoBehaviour.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <string>

#include "MemoKeyMap.h"
#include "MemoOptions.h"
#include "shell/guiHosts.h"

namespace {

using Sci = QsciScintillaBase;

long send(QsciScintilla *memo, unsigned int message, unsigned long w = 0, long l = 0)
{
    return memo->SendScintilla(message, w, l);
}

Qt::PenStyle pen_style(int index)
{
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine};
    static_assert(std::size(kStyles) == std::size(kMarginPenStyles));
    return index >= 0 && index < static_cast<int>(std::size(kStyles)) ? kStyles[index]
                                                                       : Qt::SolidLine;
}

bool is_blank(int c) { return c == ' ' || c == '\t'; }

std::function<bool(QKeyCombination, bool)> &ide_keys()
{
    static std::function<bool(QKeyCombination, bool)> commands;
    return commands;
}

bool ide_claims(QKeyCombination key) { return ide_keys() && ide_keys()(key, false); }
bool ide_runs(QKeyCombination key) { return ide_keys() && ide_keys()(key, true); }

// The symbols are drawn in a grey that reads on light and dark backgrounds.
const QColor kSymbolColour(0x80, 0x80, 0x80);

} // namespace

void set_memo_ide_keys(std::function<bool(QKeyCombination key, bool run)> commands)
{
    ide_keys() = std::move(commands);
}

TMemoBehaviour::TMemoBehaviour(QsciScintilla *memo) : QObject(memo), m_memo(memo)
{
    memo->installEventFilter(this);
    memo->viewport()->installEventFilter(this);
    // The block caret is ours to draw: it moves with the caret.
    connect(memo, &QsciScintilla::cursorPositionChanged, this, [this] {
        if (ShowsBlockCaret(m_memo))
            m_memo->viewport()->update();
    });
}

void TMemoBehaviour::SetTextOnly(bool text_only)
{
    m_text_only = text_only;
    m_memo->viewport()->update();
}

TMemoBehaviour::~TMemoBehaviour() = default;

long TMemoBehaviour::Caret() const { return send(m_memo, Sci::SCI_GETCURRENTPOS); }

bool TMemoBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    if (m_forwarding)
        return false;
    if (watched == m_memo) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            return ShortcutOverride(static_cast<QKeyEvent *>(event));
        case QEvent::KeyPress:
            return KeyPress(static_cast<QKeyEvent *>(event));
        case QEvent::FocusOut:
            m_prefix = QKeyCombination(Qt::Key_unknown);
            m_memo->viewport()->update();
            return false;
        case QEvent::FocusIn:
            m_memo->viewport()->update();
            return false;
        default:
            return false;
        }
    }
    if (watched != m_memo->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return MousePress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonDblClick:
        return DoubleClick(static_cast<QMouseEvent *>(event));
    case QEvent::Paint:
        if (m_painting)
            return false;
        // The memo paints first; the margin line and the symbols go over its text.
        m_painting = true;
        QCoreApplication::sendEvent(watched, event);
        m_painting = false;
        Paint();
        return true;
    default:
        return false;
    }
}

// ---- keys ----------------------------------------------------------------------------------------

namespace {

QKeyCombination pressed_key(const QKeyEvent *event)
{
    return QKeyCombination(event->modifiers(), static_cast<Qt::Key>(event->key()));
}

bool is_modifier_key(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

} // namespace

// A key the mapping takes is the memo's, not a menu shortcut's; the second key of a two-key
// row too, whatever it is. A key a menu command answers to is the command's (a native row of
// the mapping names such a key for what the command does): the event goes on unaccepted and
// past the memo, whose built-in bindings would claim it, so the shortcut runs. Only then do
// the memo's own bindings have the key.
bool TMemoBehaviour::ShortcutOverride(QKeyEvent *event)
{
    if (is_modifier_key(event->key()))
        return false;
    if (m_prefix.key() != Qt::Key_unknown) {
        event->accept();
        return true;
    }
    const MemoKeyMatch match =
        match_memo_key(GlobalMemoOptions().KeyMapping, m_prefix, pressed_key(event));
    if (match.prefix || (match.binding && !match.binding->native)) {
        event->accept();
        return true;
    }
    if (ide_claims(pressed_key(event))) {
        event->ignore();
        return true;
    }
    return false;
}

bool TMemoBehaviour::KeyPress(QKeyEvent *event)
{
    if (is_modifier_key(event->key()))
        return false;
    // A list or a tip of the memo's own takes the keys while it is up.
    if (send(m_memo, Sci::SCI_AUTOCACTIVE) || send(m_memo, Sci::SCI_CALLTIPACTIVE))
        return false;
    const QKeyCombination prefix = m_prefix;
    m_prefix = QKeyCombination(Qt::Key_unknown);
    const MemoKeyMatch match =
        match_memo_key(GlobalMemoOptions().KeyMapping, prefix, pressed_key(event));
    if (match.prefix) {
        m_prefix = pressed_key(event);
        return true;
    }
    if (match.binding && !match.binding->native) {
        Run(match.binding->command, match.digit);
        return true;
    }
    // A second key that completes no row ends the wait, and does nothing else.
    if (prefix.key() != Qt::Key_unknown)
        return true;
    // A menu command's key reaches the memo only when the command was off as the shortcuts
    // were looked up: the command runs if it is on by now, and the memo does nothing with it.
    if ((!match.binding || match.binding->native) && ide_runs(pressed_key(event)))
        return true;

    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Insert && mods == Qt::NoModifier) {
        m_forwarding = true;
        QCoreApplication::sendEvent(m_memo, event);
        m_forwarding = false;
        ApplyCaretStyle(m_memo);
        return true;
    }
    if (event->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
        if (GlobalMemoSourceOptions().Options[soUsePrevIndent] && Tab())
            return true;
        if (TabToStop())
            return true;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        mods == (Qt::AltModifier | Qt::ShiftModifier) &&
        !GlobalMemoOptions().Options[moSelectionInsideLines])
        return ColumnBlockUpOrDown(event);
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        // They work at the caret: a block kept beside it goes first.
        m_mark = -1;
        if (send(m_memo, Sci::SCI_GETSELECTIONS) > 1)
            send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(Caret()));
        return false;
    }
    if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return Typed(event);
    return false;
}

// A column block drawn up or down keeps its column while the selection may go past the line
// ends: on a shorter line the caret stands in the room after the end, not at the end.
bool TMemoBehaviour::ColumnBlockUpOrDown(QKeyEvent *event)
{
    const auto caret_column = [this] {
        const bool block = send(m_memo, Sci::SCI_SELECTIONISRECTANGLE) != 0;
        const long caret = block ? send(m_memo, Sci::SCI_GETRECTANGULARSELECTIONCARET) : Caret();
        const long room = block ? send(m_memo, Sci::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE)
                                : send(m_memo, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                                       static_cast<unsigned long>(
                                           send(m_memo, Sci::SCI_GETMAINSELECTION)));
        return send(m_memo, Sci::SCI_GETCOLUMN, static_cast<unsigned long>(caret)) + room;
    };
    const long column = caret_column();
    m_forwarding = true;
    QCoreApplication::sendEvent(m_memo, event);
    m_forwarding = false;
    if (!send(m_memo, Sci::SCI_SELECTIONISRECTANGLE))
        return true;
    const long caret = send(m_memo, Sci::SCI_GETRECTANGULARSELECTIONCARET);
    const long line = send(m_memo, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long line_end = send(m_memo, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const long reached = caret_column();
    if (caret == line_end && reached < column)
        send(m_memo, Sci::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE,
             static_cast<unsigned long>(column - send(m_memo, Sci::SCI_GETCOLUMN,
                                                      static_cast<unsigned long>(caret))));
    return true;
}

bool TMemoBehaviour::Typed(QKeyEvent *event)
{
    if (m_memo->isReadOnly())
        return false;
    m_mark = -1;
    const TMemoSourceOptions &source = GlobalMemoSourceOptions();
    const long start = send(m_memo, Sci::SCI_GETSELECTIONSTART);
    const long end = send(m_memo, Sci::SCI_GETSELECTIONEND);
    if (!source.Options[soOverwriteBlocks] && end > start)
        send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(start));
    if (source.Options[soGroupUndo]) {
        RealizeVirtualSpace();
        return false;
    }
    // Each key its own step: the memo joins a run of typing into one otherwise.
    send(m_memo, Sci::SCI_BEGINUNDOACTION);
    m_forwarding = true;
    QCoreApplication::sendEvent(m_memo, event);
    m_forwarding = false;
    send(m_memo, Sci::SCI_ENDUNDOACTION);
    return true;
}

// A caret past its line's end gets the blanks up to it before a grouped key is typed, as plain
// text the typing joins: the memo would fill an empty or blank line's room as a change of its
// indentation, a step of its own, and the run of typing would take two undo steps. The blanks
// are what the memo puts there: the indentation's tabs and spaces, else spaces.
void TMemoBehaviour::RealizeVirtualSpace()
{
    const long space = send(m_memo, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
    if (space <= 0 || send(m_memo, Sci::SCI_GETSELECTIONS) != 1 ||
        send(m_memo, Sci::SCI_GETSELECTIONEMPTY) == 0 || m_memo->isReadOnly())
        return;
    const long caret = Caret();
    const long line = send(m_memo, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long column = send(m_memo, Sci::SCI_GETCOLUMN, static_cast<unsigned long>(caret));
    const bool indentation =
        send(m_memo, Sci::SCI_GETLINEINDENTPOSITION, static_cast<unsigned long>(line)) == caret;
    QByteArray fill;
    long col = column;
    if (indentation && m_memo->indentationsUseTabs()) {
        const long width = std::max(1, m_memo->tabWidth());
        for (long next = (col / width + 1) * width; next <= column + space; next += width) {
            fill += '\t';
            col = next;
        }
    }
    fill += QByteArray(static_cast<int>(column + space - col), ' ');
    send(m_memo, Sci::SCI_INSERTTEXT, static_cast<unsigned long>(caret),
         reinterpret_cast<long>(fill.constData()));
    send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret + fill.size()));
}

// Tab to the next word start of the nearest non-blank line above the caret's, in the memo's
// tabs and blanks; false (a plain tab) when that line has no word start after the caret.
bool TMemoBehaviour::Tab()
{
    if (m_memo->isReadOnly() || m_memo->hasSelectedText())
        return false;
    const long caret = Caret();
    const long column = send(m_memo, Sci::SCI_GETCOLUMN, caret) +
                        send(m_memo, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
    long line = send(m_memo, Sci::SCI_LINEFROMPOSITION, caret) - 1;
    for (; line >= 0; --line) {
        const long from = send(m_memo, Sci::SCI_POSITIONFROMLINE, line);
        const long to = send(m_memo, Sci::SCI_GETLINEENDPOSITION, line);
        bool blank_line = true;
        for (long p = from; p < to; ++p) {
            const int c = static_cast<int>(send(m_memo, Sci::SCI_GETCHARAT, p));
            if (is_blank(c))
                continue;
            blank_line = false;
            const bool word_start = p == from || is_blank(static_cast<int>(
                                                     send(m_memo, Sci::SCI_GETCHARAT, p - 1)));
            const long at = send(m_memo, Sci::SCI_GETCOLUMN, p);
            if (!word_start || at <= column)
                continue;
            FillTo(column, at);
            return true;
        }
        if (!blank_line)
            return false;
    }
    return false;
}

// Tab to the next of the options' tab stops; false (the memo's own Tab) with a selection, which
// the memo indents, or in a read-only memo.
bool TMemoBehaviour::TabToStop()
{
    if (m_memo->isReadOnly() || m_memo->hasSelectedText() ||
        send(m_memo, Sci::SCI_GETSELECTIONS) > 1)
        return false;
    const long caret = Caret();
    const long column = send(m_memo, Sci::SCI_GETCOLUMN, caret) +
                        send(m_memo, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
    const long stop = GlobalMemoSourceOptions().NextTabStop(static_cast<int>(column));
    send(m_memo, Sci::SCI_BEGINUNDOACTION);
    FillTo(column, stop);
    send(m_memo, Sci::SCI_ENDUNDOACTION);
    return true;
}

// Blanks from the caret's column to column `at`: tab characters as far as they reach (where the
// memo uses them; a tab character shows to the next multiple of the memo's tab width), then
// spaces. In overwrite mode the blanks are inserted all the same, as a Tab key inserts.
void TMemoBehaviour::FillTo(long column, long at)
{
    QByteArray fill;
    long col = column;
    if (m_memo->indentationsUseTabs()) {
        const long width = std::max(1, m_memo->tabWidth());
        for (long next = (col / width + 1) * width; next <= at; next += width) {
            fill += '\t';
            col = next;
        }
    }
    fill += QByteArray(static_cast<int>(at - col), ' ');
    send(m_memo, Sci::SCI_REPLACESEL, 0, reinterpret_cast<long>(fill.constData()));
}

// ---- commands --------------------------------------------------------------------------------------

bool TMemoBehaviour::Block(long &from, long &to) const
{
    const long count = send(m_memo, Sci::SCI_GETSELECTIONS);
    const long main = send(m_memo, Sci::SCI_GETMAINSELECTION);
    for (long n = 0; n < count; ++n) {
        if (count > 1 && n == main)
            continue;
        from = send(m_memo, Sci::SCI_GETSELECTIONNSTART, static_cast<unsigned long>(n));
        to = send(m_memo, Sci::SCI_GETSELECTIONNEND, static_cast<unsigned long>(n));
        if (to > from)
            return true;
    }
    from = send(m_memo, Sci::SCI_GETSELECTIONSTART);
    to = send(m_memo, Sci::SCI_GETSELECTIONEND);
    return to > from;
}

void TMemoBehaviour::CopyRange(long from, long to)
{
    send(m_memo, Sci::SCI_COPYRANGE, static_cast<unsigned long>(from), to);
}

void TMemoBehaviour::DeleteRange(long from, long to)
{
    if (m_memo->isReadOnly())
        return;
    const long caret = Caret();
    send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    send(m_memo, Sci::SCI_DELETERANGE, static_cast<unsigned long>(from), to - from);
}

void TMemoBehaviour::Run(MemoCommand command, int digit)
{
    const long caret = Caret();
    const auto line_start = [&](long line) {
        return send(m_memo, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    };
    long from = 0, to = 0;
    switch (command) {
    case MemoCommand::CharLeft:
    case MemoCommand::CharRight:
    case MemoCommand::LineUp:
    case MemoCommand::LineDown:
    case MemoCommand::WordLeft:
    case MemoCommand::WordRight:
    case MemoCommand::LineStart:
    case MemoCommand::LineEnd:
    case MemoCommand::PageUp:
    case MemoCommand::PageDown:
    case MemoCommand::TextStart:
    case MemoCommand::TextEnd:
        Move(command);
        return;
    case MemoCommand::ExtendSelection:
        return;
    case MemoCommand::SetMark:
        m_mark = caret;
        send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
        return;
    case MemoCommand::MarkBlockBegin:
        m_block_begin = caret;
        return;
    case MemoCommand::MarkBlockEnd:
        if (m_block_begin >= 0)
            send(m_memo, Sci::SCI_SETSEL, static_cast<unsigned long>(m_block_begin), caret);
        m_block_begin = -1;
        return;
    case MemoCommand::MarkLine: {
        const long line = send(m_memo, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
        const long end = line + 1 < m_memo->lines()
                             ? line_start(line + 1)
                             : send(m_memo, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        m_mark = line_start(line);
        send(m_memo, Sci::SCI_SETSEL, static_cast<unsigned long>(m_mark), end);
        return;
    }
    case MemoCommand::CancelMark:
        m_mark = m_block_begin = -1;
        send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
        return;
    case MemoCommand::SelectAll:
        m_mark = -1;
        send(m_memo, Sci::SCI_SELECTALL);
        return;
    case MemoCommand::DeleteLine:
        m_mark = -1;
        send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
        send(m_memo, Sci::SCI_LINEDELETE);
        return;
    case MemoCommand::DeleteToLineEnd: {
        // As a kill: what goes is on the clipboard for a paste.
        m_mark = -1;
        const long line = send(m_memo, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
        const long end = send(m_memo, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        if (end > caret && !m_memo->isReadOnly()) {
            CopyRange(caret, end);
            DeleteRange(caret, end);
        }
        return;
    }
    case MemoCommand::Undo:
        m_mark = -1;
        send(m_memo, Sci::SCI_UNDO);
        return;
    case MemoCommand::Redo:
        m_mark = -1;
        send(m_memo, Sci::SCI_REDO);
        return;
    case MemoCommand::BlockCopy:
        if (Block(from, to))
            CopyRange(from, to);
        return;
    case MemoCommand::BlockCut:
        m_mark = -1;
        if (Block(from, to) && !m_memo->isReadOnly()) {
            CopyRange(from, to);
            DeleteRange(from, to);
        }
        return;
    case MemoCommand::BlockPaste:
        m_mark = -1;
        send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
        send(m_memo, Sci::SCI_PASTE);
        return;
    case MemoCommand::BlockDelete:
        m_mark = -1;
        if (Block(from, to))
            DeleteRange(from, to);
        return;
    case MemoCommand::Find:
        if (find)
            find();
        return;
    case MemoCommand::FindNext:
        if (find_next)
            find_next();
        return;
    case MemoCommand::ToggleBookmark:
        if (toggle_bookmark && digit >= 0)
            toggle_bookmark(digit == 0 ? 10 : digit);
        return;
    case MemoCommand::GotoBookmark:
        if (goto_bookmark && digit >= 0)
            goto_bookmark(digit == 0 ? 10 : digit);
        return;
    }
}

// One caret movement under the options: the persistent block kept beside the caret, the mark
// extending the selection, tabs stepped through, a line added below the last, the virtual space
// left alone in the notepad style.
void TMemoBehaviour::Move(MemoCommand command)
{
    const TMemoEnvOptions &env = GlobalMemoOptions();
    const TMemoSourceOptions &source = GlobalMemoSourceOptions();
    long from = 0, to = 0;
    const bool keep = source.Options[soPersistentBlocks] && m_mark < 0 && Block(from, to);
    if (keep || m_mark >= 0 || send(m_memo, Sci::SCI_GETSELECTIONS) > 1) {
        const long main = send(m_memo, Sci::SCI_GETMAINSELECTION);
        const long space = send(m_memo, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                                static_cast<unsigned long>(main));
        send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(Caret()));
        send(m_memo, Sci::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, space);
        send(m_memo, Sci::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, space);
    }

    const bool notepad = env.Options[moNotepadCaret];
    const long space_options = send(m_memo, Sci::SCI_GETVIRTUALSPACEOPTIONS);
    if (notepad)
        send(m_memo, Sci::SCI_SETVIRTUALSPACEOPTIONS,
             static_cast<unsigned long>(space_options & ~Sci::SCVS_USERACCESSIBLE));
    const bool through_tab =
        (command == MemoCommand::CharLeft || command == MemoCommand::CharRight) &&
        source.Options[soCursorThroughTabs] && StepThroughTab(command == MemoCommand::CharRight);
    if (!through_tab) {
        unsigned int message = Sci::SCI_CHARLEFT;
        switch (command) {
        case MemoCommand::CharLeft: message = Sci::SCI_CHARLEFT; break;
        case MemoCommand::CharRight: message = Sci::SCI_CHARRIGHT; break;
        case MemoCommand::LineUp: message = Sci::SCI_LINEUP; break;
        case MemoCommand::LineDown: message = Sci::SCI_LINEDOWN; break;
        case MemoCommand::WordLeft: message = Sci::SCI_WORDLEFT; break;
        case MemoCommand::WordRight: message = Sci::SCI_WORDRIGHT; break;
        case MemoCommand::LineStart: message = notepad ? Sci::SCI_HOME : Sci::SCI_VCHOME; break;
        case MemoCommand::LineEnd: message = Sci::SCI_LINEEND; break;
        case MemoCommand::PageUp: message = Sci::SCI_PAGEUP; break;
        case MemoCommand::PageDown: message = Sci::SCI_PAGEDOWN; break;
        case MemoCommand::TextStart: message = Sci::SCI_DOCUMENTSTART; break;
        case MemoCommand::TextEnd: message = Sci::SCI_DOCUMENTEND; break;
        default: break;
        }
        const long line = send(m_memo, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(Caret()));
        if (command == MemoCommand::LineDown && source.Options[soCaretBeyondEof] &&
            line + 1 >= m_memo->lines() && !m_memo->isReadOnly()) {
            // The caret goes below the text: the line it goes onto is made.
            static const char *const kEols[] = {"\r\n", "\r", "\n"};
            const long mode = send(m_memo, Sci::SCI_GETEOLMODE);
            const char *eol = kEols[mode >= 0 && mode <= 2 ? mode : 2];
            send(m_memo, Sci::SCI_APPENDTEXT, std::strlen(eol), reinterpret_cast<long>(eol));
        }
        send(m_memo, message);
    }
    if (notepad)
        send(m_memo, Sci::SCI_SETVIRTUALSPACEOPTIONS, static_cast<unsigned long>(space_options));

    if (m_mark >= 0)
        send(m_memo, Sci::SCI_SETANCHOR, static_cast<unsigned long>(m_mark));
    if (keep) {
        send(m_memo, Sci::SCI_ADDSELECTION, static_cast<unsigned long>(to), from);
        send(m_memo, Sci::SCI_SETMAINSELECTION, 0);
    }
    m_memo->viewport()->update();
}

// Inside a tab the caret stands in virtual space after the tab's position; its columns are the
// tab's width on the screen.
bool TMemoBehaviour::StepThroughTab(bool right)
{
    const long pos = Caret();
    const long space = send(m_memo, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
    const auto char_at = [&](long p) {
        return static_cast<int>(send(m_memo, Sci::SCI_GETCHARAT, static_cast<unsigned long>(p)));
    };
    const auto width_of_tab_at = [&](long p) {
        return send(m_memo, Sci::SCI_GETCOLUMN, static_cast<unsigned long>(p + 1)) -
               send(m_memo, Sci::SCI_GETCOLUMN, static_cast<unsigned long>(p));
    };
    const auto place = [&](long p, long columns) {
        send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(p));
        send(m_memo, Sci::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, columns);
        send(m_memo, Sci::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, columns);
        send(m_memo, Sci::SCI_CHOOSECARETX);
    };
    if (right) {
        if (char_at(pos) != '\t')
            return false;
        if (space + 1 < width_of_tab_at(pos))
            place(pos, space + 1);
        else
            place(pos + 1, 0);
        return true;
    }
    if (space > 0 && char_at(pos) == '\t') {
        place(pos, space - 1);
        return true;
    }
    if (space == 0 && pos > 0 && char_at(pos - 1) == '\t' && width_of_tab_at(pos - 1) > 1) {
        place(pos - 1, width_of_tab_at(pos - 1) - 1);
        return true;
    }
    return false;
}

// ---- mouse ---------------------------------------------------------------------------------------

bool TMemoBehaviour::MousePress(QMouseEvent *event)
{
    m_mark = -1;
    m_prefix = QKeyCombination(Qt::Key_unknown);
    if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ShiftModifier) ||
        !GlobalMemoOptions().Options[moDisableDrag])
        return false;
    const QPoint at = event->position().toPoint();
    const long pos = send(m_memo, Sci::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(at.x()), at.y());
    const long from = send(m_memo, Sci::SCI_GETSELECTIONSTART);
    const long to = send(m_memo, Sci::SCI_GETSELECTIONEND);
    // Outside the selection the memo starts a new one anyway.
    if (pos >= from && pos < to)
        send(m_memo, Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));
    return false;
}

bool TMemoBehaviour::DoubleClick(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !GlobalMemoOptions().Options[moDblClickLine])
        return false;
    const QPoint at = event->position().toPoint();
    const long pos = send(m_memo, Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(at.x()), at.y());
    const long line = send(m_memo, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long from = send(m_memo, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long to = line + 1 < m_memo->lines()
                        ? send(m_memo, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))
                        : send(m_memo, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    send(m_memo, Sci::SCI_SETSEL, static_cast<unsigned long>(from), to);
    return true;
}

// ---- painting ------------------------------------------------------------------------------------

int TMemoBehaviour::MarginLineX() const
{
    const TMemoEnvOptions &env = GlobalMemoOptions();
    if (!env.Options[moDrawMargin])
        return -1;
    // Column 0 where the memo draws it (margins, padding and horizontal scrolling included).
    const long top = send(m_memo, Sci::SCI_DOCLINEFROMVISIBLE,
                          static_cast<unsigned long>(send(m_memo, Sci::SCI_GETFIRSTVISIBLELINE)));
    const long start = send(m_memo, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(top));
    const long column0 = send(m_memo, Sci::SCI_POINTXFROMPOSITION, 0, start);
    // A character's width to a fraction of a pixel: one character's width is rounded.
    static const std::string kHundred(100, 'M');
    const unsigned long style = m_memo->lexer() ? 0 : Sci::STYLE_DEFAULT;
    const double char_width =
        send(m_memo, Sci::SCI_TEXTWIDTH, style, reinterpret_cast<long>(kHundred.c_str())) / 100.0;
    return static_cast<int>(column0 + env.MarginPos * char_width);
}

void TMemoBehaviour::Paint()
{
    const TMemoEnvOptions &env = GlobalMemoOptions();
    QPainter painter(m_memo->viewport());
    PaintBlockCaret(painter);
    if (m_text_only)
        return;
    if (env.Options[moDrawSpecialSymbols])
        PaintSymbols(painter);
    const int x = MarginLineX();
    if (x < 0)
        return;
    int text_left = 0;
    for (int margin = 0; margin < 5; ++margin)
        text_left += m_memo->marginWidth(margin);
    if (x < text_left)
        return;
    QPen pen(colour_of(env.MarginColor));
    pen.setWidth(std::max(1, env.MarginWidth));
    pen.setStyle(pen_style(env.MarginStyle));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // A pen of width 2 covers the column the line stands at and the one after it.
    const qreal centre = x + (pen.width() - 1) / 2.0 + (pen.width() % 2 ? 0.5 : 0.0);
    painter.drawLine(QPointF(centre, 0), QPointF(centre, m_memo->viewport()->height()));
}

// The character cell at the caret (a space's width at a line end or in virtual space), one line
// high, while the memo has the focus, as the memo shows its own caret only then.
QRect TMemoBehaviour::BlockCaretRect() const
{
    if (!ShowsBlockCaret(m_memo) || !m_memo->hasFocus())
        return {};
    const long caret = Caret();
    const long line = send(m_memo, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long line_end = send(m_memo, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const long virtual_space = send(m_memo, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
    const unsigned long style = Sci::STYLE_DEFAULT;
    const int space = static_cast<int>(
        send(m_memo, Sci::SCI_TEXTWIDTH, style, reinterpret_cast<long>(" ")));
    const int x = static_cast<int>(send(m_memo, Sci::SCI_POINTXFROMPOSITION, 0, caret)) +
            static_cast<int>(virtual_space) * space;
    const int y = static_cast<int>(send(m_memo, Sci::SCI_POINTYFROMPOSITION, 0, caret));
    int width = space;
    if (caret < line_end && virtual_space == 0) {
        const long after = send(m_memo, Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(caret));
        width = static_cast<int>(send(m_memo, Sci::SCI_POINTXFROMPOSITION, 0, after)) - x;
    }
    const int height = static_cast<int>(send(m_memo, Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    if (width <= 0 || height <= 0)
        return {};
    return QRect(x, y, std::max(width, 1), height);
}

// The block inverts the cell, so the character under it stays readable in any colours.
void TMemoBehaviour::PaintBlockCaret(QPainter &painter)
{
    const QRect cell = BlockCaretRect();
    if (cell.isEmpty())
        return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(cell, Qt::white);
    painter.restore();
}

void TMemoBehaviour::PaintSymbols(QPainter &painter)
{
    const TMemoEnvOptions &env = GlobalMemoOptions();
    QFont font(QString::fromStdString(env.FontName));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(std::clamp(env.FontSize, 1, kMaxMemoFontSize));
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(kSymbolColour);
    const QString space = env.SpaceSymbol ? QString(QChar(env.SpaceSymbol)) : QString();
    const QString tab = env.TabSymbol ? QString(QChar(env.TabSymbol)) : QString();
    const QString eol = QString::fromUtf8(env.EolSymbol);
    const QString eof = QString::fromUtf8(env.EofSymbol);
    const int width = m_memo->viewport()->width();
    const long first = send(m_memo, Sci::SCI_DOCLINEFROMVISIBLE,
                            static_cast<unsigned long>(send(m_memo, Sci::SCI_GETFIRSTVISIBLELINE)));
    const long shown = send(m_memo, Sci::SCI_LINESONSCREEN) + 1;
    const long lines = m_memo->lines();
    const auto point = [&](long pos) {
        return QPoint(static_cast<int>(send(m_memo, Sci::SCI_POINTXFROMPOSITION, 0, pos)),
                      static_cast<int>(send(m_memo, Sci::SCI_POINTYFROMPOSITION, 0, pos)));
    };
    for (long line = first; line < lines && line < first + shown; ++line) {
        const long from = send(m_memo, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long to = send(m_memo, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        for (long p = from; p < to; ++p) {
            const int c = static_cast<int>(send(m_memo, Sci::SCI_GETCHARAT, static_cast<unsigned long>(p)));
            if (c != ' ' && c != '\t')
                continue;
            const QPoint at = point(p);
            if (at.x() > width)
                break;
            const QString &symbol = c == ' ' ? space : tab;
            if (!symbol.isEmpty())
                painter.drawText(at + QPoint(0, metrics.ascent()), symbol);
        }
        const QPoint end = point(to);
        const QString &last = line + 1 < lines ? eol : eof;
        if (!last.isEmpty() && end.x() <= width)
            painter.drawText(end + QPoint(1, metrics.ascent()), last);
    }
}
