// frmKXLineNumber: the Go to Line dialog.
#include "frmKXLineNumber.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/QBSpinEdit.h"
#include "frmKXEditor.h"
#include "shell/guiHosts.h"

// The dialog is built in full here; the Go to Line command reads the edit's text only after the
// dialog returns Accepted.
TfrmLineNumber::TfrmLineNumber(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(tr("Go to Line Number"));
    // Only a title and a close button are asked for, and the size hint is fixed, so the dialog has
    // no minimize, maximize or resize.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    lblLineNumber = new QLabel(tr("Enter New Line Number:"), this);
    edtLineNumber = new QLineEdit(this);
    lblLineNumber->setBuddy(edtLineNumber);
    Button1 = new QPushButton(tr("&OK"), this);
    Button2 = new QPushButton(tr("&Cancel"), this);
    Button1->setDefault(true);
    // Neither button takes the focus by Tab, so the keyboard stays in the edit box; Enter still
    // reaches OK because it is the default button.
    Button1->setFocusPolicy(Qt::ClickFocus);
    Button2->setFocusPolicy(Qt::ClickFocus);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires for the setText in edtLineNumberChange. That second call ends at
    // once: the restored text is either empty or a number already accepted.
    connect(edtLineNumber, &QLineEdit::textChanged, this,
            [this] { guarded([&] { edtLineNumberChange(); }); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblLineNumber);
    layout->addWidget(edtLineNumber);
    layout->addLayout(buttons);
}

void TfrmLineNumber::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is centred on the owner's top-level window, not on the owner widget itself;
    // without an owner it stays where Qt put it.
    if (QWidget *main = parentWidget())
        move(main->window()->geometry().center() - rect().center());
    edtLineNumber->setFocus();
}

// An empty text passes (without becoming the last accepted one); a whole number that is not
// negative becomes the last accepted text; anything else is put back to the last accepted text
// with the caret one character before where it stood.
void TfrmLineNumber::edtLineNumberChange()
{
    // The caret is read before setText, because setText moves the caret to the end of the restored
    // text.
    const int caret = edtLineNumber->cursorPosition();
    const QString text = edtLineNumber->text();
    if (text.isEmpty())
        return;
    const std::optional<int32_t> value = spin_edit_integer(text.toStdString());
    if (value && *value >= 0) {
        m_last_accepted = text;
        return;
    }
    edtLineNumber->setText(m_last_accepted);
    // For example, with "12" and the caret at 2, typing "a" gives "12a" with the caret at 3. The
    // text goes back to "12" and the caret to 2, before the refused character.
    edtLineNumber->setCursorPosition(std::max(0, caret - 1));
}

int line_number_of(const QString &text)
{
    const std::optional<int32_t> value = spin_edit_integer(text.toStdString());
    // For example, "25" gives 25, while "-3", "abc" and "" all give -1, which GoToLineNumber
    // treats as doing nothing.
    return value && *value >= 0 ? *value : -1;
}

void GoToLineNumber(TfrmEdit *editor, int line_number)
{
    if (!editor || line_number < 0)
        return;
    QsciScintilla *memo = editor->Editor();
    // The 1-based number becomes a 0-based line inside the text. On a 120-line memo, 500 gives 119
    // and 0 gives 0. The inner max keeps the upper bound at 0 when lines() reports none.
    const int line = std::clamp(line_number - 1, 0, std::max(0, memo->lines() - 1));
    memo->setCursorPosition(line, 0);
    memo->ensureLineVisible(line);
}
