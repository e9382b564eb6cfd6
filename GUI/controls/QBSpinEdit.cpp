// QBSpinEdit: the spin edit and its model.
#include "QBSpinEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

#include "shell/guiHosts.h"

namespace {

// The button pair's width, as the platform's spin button had it.
constexpr int kButtonWidth = 15;

// Character codes that `TSpinEditModel::IsValidChar` compares with; `keyPressEvent` turns the
// Backspace, Enter/Return and Tab keys into these before asking the model.
constexpr char32_t kBackspace = 8, kTab = 9, kEnter = 13;

// Only space and tab count as blanks, and only before the sign: `spin_edit_integer` rejects " 5 "
// because the trailing blank is no digit.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

} // namespace

int32_t TSpinEditModel::CheckValue(int32_t value) const
{
    // With both bounds equal there is no range: the default 0..0 lets every value through
    // unchanged.
    if (MinValue == MaxValue)
        return value;
    if (value < MinValue)
        return MinValue;
    if (value > MaxValue)
        return MaxValue;
    return value;
}

int32_t TSpinEditModel::Step(int32_t value, bool up) const
{
    // Worked out in 64 bits so the sum cannot overflow: value 2147483647 with Increment 1 gives
    // 2147483648, which is cut to 2147483647 before `CheckValue` applies the range.
    const int64_t next = up ? int64_t{value} + Increment : int64_t{value} - Increment;
    const int64_t lowest = std::numeric_limits<int32_t>::min();
    const int64_t highest = std::numeric_limits<int32_t>::max();
    return CheckValue(static_cast<int32_t>(next < lowest ? lowest : next > highest ? highest : next));
}

bool TSpinEditModel::IsValidChar(char32_t c, bool empty_or_all_selected) const
{
    bool valid = false;
    // A sign is taken only when it will replace the whole text, so it can only land in the first
    // position.
    if (c == U'+' || c == U'-')
        valid = empty_or_all_selected;
    else
        valid = (c >= U'0' && c <= U'9') || c == kEnter || c == kTab || c == kBackspace;
    // With the editor disabled, only Enter and Tab survive from the set above: a digit or
    // Backspace is refused.
    if (valid && !EditorEnabled)
        valid = c < 32 && c != kBackspace;
    return valid;
}

std::optional<int32_t> spin_edit_integer(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // An empty text, blanks alone or a lone sign is no integer.
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Stops as soon as the magnitude passes 2147483648, so a long run of digits cannot
        // overflow the 64-bit sum; 2147483648 itself is let through so that "-2147483648" parses,
        // and "+2147483648" is then refused by the range test below.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

TQBSpinEdit::TQBSpinEdit(QWidget *parent) : QLineEdit(parent)
{
    // The container for the two arrow buttons, stacked with no margins; `PlaceButton` lays it over
    // the right edge of the line edit.
    m_button = new QWidget(this);
    auto *column = new QVBoxLayout(m_button);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_up = new QToolButton(m_button);
    m_down = new QToolButton(m_button);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {m_up, m_down}) {
        // NoFocus keeps the caret in the text while the buttons are clicked; auto-repeat keeps
        // stepping while a button is held down.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        column->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { guarded([&] { UpClick(); }); });
    connect(m_down, &QToolButton::clicked, this, [this] { guarded([&] { DownClick(); }); });
    // The right text margin keeps typed text from running under the buttons, with 2 pixels to
    // spare.
    setTextMargins(0, 0, kButtonWidth + 2, 0);
    setText(QStringLiteral("0"));
    PlaceButton();
}

void TQBSpinEdit::Beep()
{
    QApplication::beep();
    emit beeped();
}

int32_t TQBSpinEdit::GetValue()
{
    // An unreadable text is overwritten: with MinValue 5, "12a" or "" becomes "5" and 5 is
    // returned. A readable value outside the range comes back as it is, without being clamped.
    if (const std::optional<int32_t> value = spin_edit_integer(text().toStdString()))
        return *value;
    setText(QString::number(m_model.MinValue));
    return m_model.MinValue;
}

void TQBSpinEdit::SetValue(int32_t value) { setText(QString::number(CheckValue(value))); }

void TQBSpinEdit::UpClick()
{
    if (isReadOnly()) {
        Beep();
        return;
    }
    // Steps from the parsed text, so an unreadable text first becomes MinValue and is then
    // stepped.
    setText(QString::number(m_model.Step(GetValue(), true)));
}

void TQBSpinEdit::DownClick()
{
    if (isReadOnly()) {
        Beep();
        return;
    }
    setText(QString::number(m_model.Step(GetValue(), false)));
}

bool TQBSpinEdit::IsValidChar(char32_t c) const
{
    // Counts as all selected when the text is empty or the selection spans the whole text, which
    // lets a sign replace everything.
    const bool all_selected = text().isEmpty() || selectedText().size() == text().size();
    return m_model.IsValidChar(c, all_selected);
}

// The arrow keys step, then the line edit sees them as usual. Paste and cut are swallowed while
// the text may not change. Every key that would put a character in (Backspace included) is
// checked; a refused one beeps and goes no further. Delete edits the text as Backspace does,
// so it is refused with the editor disabled too. Other keys (Escape, shortcuts, caret moves)
// go on, so a dialog still sees Escape and its default button Enter.
void TQBSpinEdit::keyPressEvent(QKeyEvent *event)
{
    guarded([&] {
        // Locked when typing is disabled or the control is read-only; while locked, paste and cut
        // are swallowed.
        const bool locked = !m_model.EditorEnabled || isReadOnly();
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            event->key() == Qt::Key_Up ? UpClick() : DownClick();
        } else if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
            if (locked) {
                event->accept();
                return;
            }
        } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            if (!m_model.EditorEnabled) {
                Beep();
                event->accept();
                return;
            }
        } else {
            // c stays 0 for keys that put in no character, such as caret moves and shortcuts, and
            // these skip the check.
            char32_t c = 0;
            if (event->key() == Qt::Key_Backspace)
                c = kBackspace;
            else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                c = kEnter;
            else if (event->key() == Qt::Key_Tab)
                c = kTab;
            else if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                     event->text().size() == 1 && event->text().at(0).unicode() >= 32)
                c = event->text().at(0).unicode();
            // Accepting the refused key keeps it from reaching the parent as well.
            if (c != 0 && !IsValidChar(c)) {
                Beep();
                event->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(event);
    });
}

// The standard menu without the items that would change a text that may not change.
void TQBSpinEdit::contextMenuEvent(QContextMenuEvent *event)
{
    guarded([&] {
        // Popped up without blocking, so the menu deletes itself on close.
        QMenu *menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The standard actions are found by the object names Qt gives them.
        if (!m_model.EditorEnabled || isReadOnly())
            for (QAction *action : menu->actions())
                if (action->objectName() == QLatin1String("edit-paste") ||
                    action->objectName() == QLatin1String("edit-cut") ||
                    action->objectName() == QLatin1String("edit-delete"))
                    action->setEnabled(false);
        menu->popup(event->globalPos());
    });
}

void TQBSpinEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Entered with the left button down, the click places the caret and no selection is made.
    if (m_auto_select && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

// Leaving keeps the text in the range, unless the box was told to keep it as typed.
void TQBSpinEdit::focusOutEvent(QFocusEvent *event)
{
    guarded([&] {
        if (!m_clamp_on_leave)
            return;
        const int32_t value = GetValue();
        // Rewritten only when out of range: with range 1..10, "25" becomes "10", but "+5" stays as
        // typed.
        if (CheckValue(value) != value)
            SetValue(value);
    });
    // The base handling runs after the clamp, so it sees the corrected text.
    QLineEdit::focusOutEvent(event);
}

void TQBSpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void TQBSpinEdit::PlaceButton()
{
    // Sits inside the style's frame: at the right edge, as tall as the height minus the top and
    // bottom frame.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    m_button->setGeometry(width() - kButtonWidth - frame, frame, kButtonWidth,
                          height() - 2 * frame);
}

QSize TQBSpinEdit::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    // Widened by the button width so the hinted text area is not shrunk by the buttons.
    return {hint.width() + kButtonWidth, hint.height()};
}
