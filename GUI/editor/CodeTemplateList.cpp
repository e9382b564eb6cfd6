/*
 * Shows a frameless tool window next to an editor's caret, listing code templates by name and
 * description, and inserts the one that is chosen. The constructor fills the two columns, sizes
 * the window to at most ten rows, places it with code_template_list_place and takes the focus.
 * Enter and a double click lead to InsertChosen; Escape and a focus loss lead to Dismiss. Both set
 * m_done first, so whichever runs first wins and later calls return at once. Both then hand the
 * focus back to the memo and close, and the close deletes the window.
 */
#include "CodeTemplateList.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QScreen>
#include <QHeaderView>
#include <QKeyEvent>

#include "shell/guiHosts.h"

QString template_text(const std::string &bytes)
{
    // Latin-1 maps each byte 0..255 to exactly one character, and the size is passed explicitly,
    // so the length is kept and embedded NUL bytes survive.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string template_bytes(const QString &text)
{
    // A character past U+00FF has no Latin-1 byte, so text that holds one does not come back
    // unchanged.
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void insert_code_template(QsciScintilla *memo, const std::string &code)
{
    // A null memo, a read-only editor or empty code leaves the text untouched.
    if (!memo || memo->isReadOnly() || code.empty())
        return;
    // The insertion gives the text that goes in and the caret's offset within that text.
    const TTemplateInsertion insertion = template_insertion(code);
    const long at = memo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // The replace and the caret move are grouped between the begin and end calls, so that one undo
    // removes the whole template.
    memo->beginUndoAction();
    // Through the target, so that a NUL byte in the code goes in with the rest.
    memo->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(at), at);
    memo->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                        static_cast<unsigned long>(insertion.Text.size()), insertion.Text.data());
    // The caret offset counts from the insertion point: inserting at 100 with Caret 7 leaves the
    // caret at 107.
    memo->SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                        static_cast<unsigned long>(at + static_cast<long>(insertion.Caret)));
    memo->endUndoAction();
}

QRect code_template_list_place(const QRect &screen, QPoint caret, int line_height, QSize size)
{
    // Below the caret's line when it fits there, else above it; moved left as far as needed.
    QPoint at(caret.x(), caret.y() + line_height);
    // With a screen from 0 to 767, a caret at y 700, a line height of 16 and a list 200 high,
    // below would end at 916. Above starts at 500, which is at or below the top, so the list goes
    // to y 500.
    if (at.y() + size.height() > screen.bottom() + 1 && caret.y() - size.height() >= screen.top())
        at.setY(caret.y() - size.height());
    // Width and height are cut to the screen so that each clamp's upper bound never falls below
    // its lower bound.
    const int width = std::min(size.width(), screen.width());
    const int height = std::min(size.height(), screen.height());
    // On a screen 1024 wide, a list 200 wide that starts at x 950 is moved left to 824.
    at.setX(std::clamp(at.x(), screen.left(), screen.right() + 1 - width));
    at.setY(std::clamp(at.y(), screen.top(), screen.bottom() + 1 - height));
    return {at, QSize(width, height)};
}

TCodeTemplateList::TCodeTemplateList(QsciScintilla *memo, const TMemoCodeTemplates &templates)
    : QTreeWidget(memo), m_memo(memo), m_templates(templates)
{
    setObjectName(QStringLiteral("CodeTemplateList"));
    // A window of its own, so that it is not cut off at the memo's edges.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    for (const TCodeTemplate &item : m_templates.Items)
        addTopLevelItem(new QTreeWidgetItem(
            {template_text(item.Name), template_text(item.Description)}));
    resizeColumnToContents(0);
    resizeColumnToContents(1);
    // An empty list still gets the height of one row.
    const int rows = std::min(10, std::max(1, topLevelItemCount()));
    // Up to ten whole rows; a scroll bar for more.
    const int row_height = std::max(sizeHintForRow(0), fontMetrics().height());
    const QSize size(columnWidth(0) + columnWidth(1) + 24, rows * row_height + 2 * frameWidth());
    const long pos = memo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QPoint caret(
        static_cast<int>(memo->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos)),
        static_cast<int>(memo->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos)));
    // Scintilla's point is in viewport coordinates at the top of the caret's line; the placement
    // needs it in screen coordinates.
    const QPoint global = memo->viewport()->mapToGlobal(caret);
    const QScreen *screen = memo->screen();
    // Without a screen, the area is the list's own rectangle at the caret, so the placement leaves
    // the list at the caret.
    const QRect area = screen ? screen->availableGeometry() : QRect(global, size);
    setGeometry(code_template_list_place(
        area, global,
        static_cast<int>(memo->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0)), size));
    // The first row is made current so that Enter inserts it without any navigation first.
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded([&] { InsertChosen(); }); });
    // The window is activated and focused so that keys reach the list and not the memo.
    show();
    raise();
    activateWindow();
    setFocus();
}

void TCodeTemplateList::InsertChosen()
{
    if (m_done)
        return;
    // No current row gives -1, and then nothing is inserted but the list still closes.
    const int row = currentIndex().row();
    m_done = true;
    if (row >= 0 && row < m_templates.Count())
        insert_code_template(m_memo, m_templates.Items[static_cast<std::size_t>(row)].Code);
    // The focus goes back before the close so that the editor, not another window, receives it.
    m_memo->setFocus();
    close();
}

void TCodeTemplateList::Dismiss()
{
    if (m_done)
        return;
    m_done = true;
    m_memo->setFocus();
    close();
}

void TCodeTemplateList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        guarded([&] { InsertChosen(); });
        return;
    case Qt::Key_Escape:
        guarded([&] { Dismiss(); });
        return;
    default:
        // Any other key, such as the arrows or Page Up, moves through the rows as in any tree.
        QTreeWidget::keyPressEvent(event);
    }
}

// The check is queued because the focus can move only briefly. It runs after the event loop has
// settled and gives up if an insert already closed the list or the focus came back to it.
void TCodeTemplateList::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    // Leaving the list (a click in the memo, another window) closes it without inserting.
    if (!m_done && !isAncestorOf(QApplication::focusWidget()))
        QMetaObject::invokeMethod(this, [this] { if (!m_done && !hasFocus()) Dismiss(); },
                                  Qt::QueuedConnection);
}
