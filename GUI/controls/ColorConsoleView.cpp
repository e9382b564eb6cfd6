// ColorConsoleView: drawing, scrolling, selecting and keys of the console widget.
#include "ColorConsoleView.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// A model colour (0x00BBGGRR) as drawn; the system colours are resolved by the window before
// they reach the model, so the top bits are ignored here.
QColor cell_colour(TColor colour)
{
    // Each byte of the model colour becomes one channel: 0x00336699 gives red 0x99, green 0x66 and
    // blue 0x33; the masks drop any bits above the blue byte.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

} // namespace

TColorConsoleView::TColorConsoleView(QWidget *parent) : QAbstractScrollArea(parent)
{
    // Strong focus lets clicks and Tab give the view key events, which keyPressEvent needs;
    // paintEvent draws the cursor bar only while the view has focus.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    // Going through ChangeFontTo sets the cell width, line height and ascent before the first
    // paint, and the scroll ranges along with them.
    ChangeFontTo(font);
}

void TColorConsoleView::ChangeFontTo(const QFont &font)
{
    QFont fixed = font;
    fixed.setFixedPitch(true);
    setFont(fixed);
    viewport()->setFont(fixed);
    const QFontMetrics metrics(fixed);
    // Every cell is as wide as an 'M'. The floor of 1 keeps UpdateExtent, paintEvent and CellAt
    // from dividing by zero.
    m_char_width = std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1);
    m_line_height = std::max(metrics.height(), 1);
    m_ascent = metrics.ascent();
    Refresh();
}

void TColorConsoleView::WriteString(const uint8_t *bytes, std::size_t count)
{
    m_model.WriteString(bytes, count);
    Refresh();
}

void TColorConsoleView::Refresh()
{
    // The ranges are set before Track so that its setValue calls are clamped to the new range and
    // not the old one.
    UpdateExtent();
    Track();
    viewport()->update();
}

void TColorConsoleView::UpdateExtent()
{
    const QSize area = viewport()->size();
    const int rows = m_model.UsedRows();
    const int visible_rows = std::max(area.height() / m_line_height, 1);
    // The vertical bar counts rows and the horizontal bar counts pixels. With 100 used rows, a
    // 300-pixel viewport and 15-pixel lines, 20 rows show and the range is 0 to 80.
    verticalScrollBar()->setRange(0, std::max(rows - visible_rows, 0));
    verticalScrollBar()->setPageStep(visible_rows);
    verticalScrollBar()->setSingleStep(1);
    const int width = m_model.Cols() * m_char_width;
    horizontalScrollBar()->setRange(0, std::max(width - area.width(), 0));
    horizontalScrollBar()->setPageStep(std::max(area.width(), 1));
    horizontalScrollBar()->setSingleStep(m_char_width);
}

void TColorConsoleView::Track()
{
    const TConsolePoint cursor = m_model.GetCursor();
    const QSize area = viewport()->size();
    if (m_model.Options() & coAutoTrackingY) {
        const int visible_rows = std::max(area.height() / m_line_height, 1);
        QScrollBar *bar = verticalScrollBar();
        // With 20 visible rows, a scroll value of 10 and the cursor on row 35, the value becomes
        // 16, so the cursor sits on the last visible row.
        if (cursor.Y < bar->value())
            bar->setValue(cursor.Y);
        else if (cursor.Y >= bar->value() + visible_rows)
            bar->setValue(cursor.Y - visible_rows + 1);
    }
    if (m_model.Options() & coAutoTrackingX) {
        QScrollBar *bar = horizontalScrollBar();
        const int left = cursor.X * m_char_width;
        if (left < bar->value())
            bar->setValue(left);
        else if (left + m_char_width > bar->value() + area.width())
            bar->setValue(left + m_char_width - area.width());
    }
}

void TColorConsoleView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const TConsoleCell blank = m_model.Cell(m_model.Cols(), 0);
    // The whole viewport is filled first, so any space past the last column or row shows this
    // background.
    painter.fillRect(viewport()->rect(), cell_colour(blank.bk_color));
    const int first_row = verticalScrollBar()->value();
    const int x_offset = horizontalScrollBar()->value();
    // One extra row covers a bottom line that is only partly visible.
    const int rows = viewport()->height() / m_line_height + 1;
    const int first_col = x_offset / m_char_width;
    // Two extra columns cover cells cut at both edges, but never more columns than remain in the
    // model after first_col.
    const int cols = std::min(viewport()->width() / m_char_width + 2, m_model.Cols() - first_col);
    for (int r = 0; r < rows && first_row + r < m_model.Rows(); ++r) {
        const int row = first_row + r;
        const int y = r * m_line_height;
        for (int c = 0; c < cols; ++c) {
            const int col = first_col + c;
            const TConsoleCell cell = m_model.Cell(col, row);
            QColor fore = cell_colour(cell.color), back = cell_colour(cell.bk_color);
            // A selected cell is drawn with its two colours exchanged.
            if (m_model.IsSelected(col, row))
                std::swap(fore, back);
            const QRect box(col * m_char_width - x_offset, y, m_char_width, m_line_height);
            painter.fillRect(box, back);
            // A space needs no glyph because its box is already filled.
            if (cell.ch != ' ') {
                painter.setPen(fore);
                painter.drawText(box.left(), y + m_ascent, QString(QChar(cell.ch)));
            }
        }
    }
    const TConsolePoint cursor = m_model.GetCursor();
    // The cursor is a 2-pixel bar along the bottom of its cell. It is drawn only when its row lies
    // in the rows painted above.
    if (hasFocus() && cursor.Y >= first_row && cursor.Y < first_row + rows) {
        const QRect bar(cursor.X * m_char_width - x_offset,
                        (cursor.Y - first_row) * m_line_height + m_line_height - 2, m_char_width,
                        2);
        painter.fillRect(bar, cell_colour(m_model.Font().Color));
    }
}

void TColorConsoleView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A view that showed the cursor's row goes on showing it at its new size: a window made
    // over what was printed while it was closed is sized more than once as it is placed, and
    // a smaller height left the newest lines below the view. A view the user scrolled back
    // stays where it is.
    const QScrollBar *bar = verticalScrollBar();
    const int row = m_model.GetCursor().Y;
    // This is judged with the old value and page step, before UpdateExtent changes them.
    const bool followed = row >= bar->value() && row < bar->value() + bar->pageStep();
    UpdateExtent();
    if (followed)
        Track();
}

TConsolePoint TColorConsoleView::CellAt(QPoint at) const
{
    // With a cell width of 8, a horizontal scroll of 16 and x at 30, the column is 46 / 8 = 5.
    // Clamping turns a drag outside the view into the edge cell.
    const int col = (at.x() + horizontalScrollBar()->value()) / m_char_width;
    const int row = at.y() / m_line_height + verticalScrollBar()->value();
    return {std::clamp(col, 0, m_model.Cols() - 1), std::clamp(row, 0, m_model.Rows() - 1)};
}

void TColorConsoleView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_selecting = true;
    m_anchor = CellAt(event->position().toPoint());
    // A press drops the old selection and sets the anchor; mouseMoveEvent then selects from the
    // anchor to the cell under the mouse.
    m_model.ClearSelection();
    viewport()->update();
}

void TColorConsoleView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting)
        return;
    m_model.SetSelection(m_anchor, CellAt(event->position().toPoint()));
    viewport()->update();
}

void TColorConsoleView::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing any other button leaves a left-button drag still selecting.
    if (event->button() == Qt::LeftButton)
        m_selecting = false;
}

void TColorConsoleView::Copy()
{
    if (!m_model.HasSelection())
        return;
    const std::string text = m_model.SelectedText();
    // Latin-1 maps each byte to the code point of the same value, matching keyPressEvent, which
    // passes only characters below 0x100.
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void TColorConsoleView::keyPressEvent(QKeyEvent *event)
{
    // Every key reaches onKeyDown with its modifiers, including keys that also produce text.
    if (onKeyDown)
        onKeyDown(event->key(), event->modifiers());
    const QString text = event->text();
    // One character below 0x100 goes out as a byte and the event is consumed. Any other key, such
    // as an arrow, falls through to the scroll area, which may scroll.
    if (text.size() == 1 && text[0].unicode() < 0x100) {
        auto key = static_cast<uint8_t>(text[0].unicode());
        if (onKeyPress)
            onKeyPress(key);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
