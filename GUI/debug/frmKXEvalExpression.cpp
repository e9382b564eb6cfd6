// frmKXEvalExpression: the Evaluate Expression dialog.
#include "frmKXEvalExpression.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QShowEvent>

#include <algorithm>
#include <memory>

#include "frmKXWatches.h"
#include "driver/CC_FIOZ8.h"
#include "shell/frmKXMain.h"
#include "settings/guiEnvironment.h"
#include "core/guiExceptions.h"
#include "shell/guiHosts.h"
#include "options/guiOptionsHost.h"
#include "link/DB_GO.h"
#include "controls/guiComboHistory.h"

namespace {

// The help topic the Help button asks the options shell to show; it is only passed on, never read
// here.
constexpr uint32_t kEvaluateHelpContext = 7;

// Copies the text of every list item, in list order. The edit text is left out unless it is also
// one of the items.
std::vector<std::string> combo_items(const QComboBox *combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
    return items;
}

// Replaces the list but keeps what is in the edit box. Without saving and restoring currentText,
// clear() would empty the edit box, and adding items could put the first history entry in its
// place.
void set_combo_items(QComboBox *combo, const std::vector<std::string> &items)
{
    const QString text = combo->currentText();
    combo->clear();
    for (const std::string &item : items)
        combo->addItem(QString::fromStdString(item));
    combo->setCurrentText(text);
}

}  // namespace

// The dialog is modeless and frees itself when closed. It fills the expression history from the
// watch history file once, at construction. Later evaluations write to that file, or to the
// watches window's own list.
TfrmEvalExpression::TfrmEvalExpression(QWidget *owner, TfrmMainWindow *main)
    : QDialog(owner), m_main(main)
{
    setObjectName(QStringLiteral("frmEvalExpression"));
    setWindowTitle(tr("Evaluate Expression"));
    // Closing deletes the dialog, so a pointer to it is good only while it is open.
    setAttribute(Qt::WA_DeleteOnClose);
    lblExpression = named_control<QLabel>(this, "lblExpression", "E&xpression");
    cboExpression = named_control<QComboBox>(this, "cboExpression");
    KeepTypedText(cboExpression);
    // Pressing Enter does not add the text as an item. btnOKClick alone puts an expression into
    // the history, through UpdateExpressionHistory.
    cboExpression->setInsertPolicy(QComboBox::NoInsert);
    cboExpression->setMinimumWidth(420);
    lblExpression->setBuddy(cboExpression);
    lblResult = named_control<QLabel>(this, "lblResult", "&Result");
    edtResult = named_control<QLineEdit>(this, "edtResult");
    edtResult->setReadOnly(true);
    lblResult->setBuddy(edtResult);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    edtResult->setFont(mono);
    btnOK = named_control<QPushButton>(this, "btnOK", "&Evaluate");
    btnOK->setDefault(true);
    btnCancel = named_control<QPushButton>(this, "btnCancel", "&Close");
    btnHelp = named_control<QPushButton>(this, "btnHelp", "&Help");

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {btnOK, btnCancel, btnHelp})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblExpression);
    layout->addWidget(cboExpression);
    layout->addWidget(lblResult);
    layout->addWidget(edtResult);
    layout->addLayout(buttons);

    actCopy = new QAction(tr("Copy"), this);
    actCopy->setToolTip(tr("Copy"));
    actCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    actPaste = new QAction(tr("Paste"), this);
    actPaste->setToolTip(tr("Paste"));
    actPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(actCopy);
    PopupMenu1->addAction(actPaste);
    connect(actCopy, &QAction::triggered, this, [this] {
        // Only the selected part of the expression is copied. Without a selection, Copy does
        // nothing.
        if (QLineEdit *edit = cboExpression->lineEdit(); edit && edit->hasSelectedText())
            QApplication::clipboard()->setText(edit->selectedText());
    });
    connect(actPaste, &QAction::triggered, this, [this] {
        // QLineEdit::insert replaces any selected text and otherwise inserts at the cursor.
        if (QLineEdit *edit = cboExpression->lineEdit())
            edit->insert(QApplication::clipboard()->text());
    });
    cboExpression->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cboExpression, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(cboExpression->mapToGlobal(at)); });

    // The history as the watch history file keeps it beside the program's main source.
    std::vector<std::string> watches, history;
    // With no source path the history stays empty and nothing is read.
    if (const std::string source = compile_source_path(); !source.empty())
        LoadWatchHistory(source, watches, &history);
    set_combo_items(cboExpression, history);
    // The dialog opens with an empty expression, not the newest history entry.
    cboExpression->setCurrentText(QString());

    // Evaluate and Help both run through guarded, so a failure in either goes to that wrapper and
    // not out of the click handler.
    connect(btnOK, &QPushButton::clicked, this, [this] { guarded([&] { btnOKClick(); }); });
    // With WA_DeleteOnClose set, Close also frees the dialog.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { guarded([&] { options_shell().ShowHelpContext(this, kEvaluateHelpContext); }); });
}

void TfrmEvalExpression::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore from minimized, keep the user's cursor and selection.
    // Only a show the program asks for refocuses the box and selects its text.
    if (event->spontaneous())
        return;
    cboExpression->setFocus();
    if (QLineEdit *edit = cboExpression->lineEdit())
        edit->selectAll();
}

void TfrmEvalExpression::btnOKClick()
{
    const std::string text = cboExpression->currentText().toStdString();
    // Only an empty text is refused here. Whitespace alone passes, although the watches window's
    // history later skips it.
    if (text.empty()) {
        ShowAppMessageBox("Expression cannot be blank", GetResString(kMsgErrorCaption),
                          kMbOk | kMbIconError);
        cboExpression->setFocus();
        return;
    }
    std::vector<std::string> items = combo_items(cboExpression);
    UpdateExpressionHistory(items, text);
    // The list is rebuilt from the updated history, and the typed text is put back so it stays in
    // the box.
    set_combo_items(cboExpression, items);
    cboExpression->setCurrentText(QString::fromStdString(text));
    // The dialog runs inside a command, whose events a stop's refresh may be waiting in: the
    // expression goes to the target once no exchange waits for its answer.
    if (m_main)
        m_main->WhenLinkFree(this, [this, text] { Evaluate(text); });
    else
        Evaluate(text);
}

void TfrmEvalExpression::Evaluate(const std::string &text)
{
    if (m_main)
        m_main->PausePolling();
    // When the watches window exists, its list evaluates the text; otherwise a temporary fly-over
    // watch list made below does.
    TfrmWatches *watches = frmWatches;
    std::unique_ptr<TFlyOverWatch> own;
    bool auto_show = false;
    // Its destructor runs on every way out: normal end, the watch-limit return and the catch. It
    // unlocks status panel 7, resumes polling, puts back the Watches auto-show setting only when
    // it was changed, and refocuses the expression with its text selected.
    struct Restore {
        TfrmEvalExpression *form;
        TfrmMainWindow *main;
        bool had_own;
        bool auto_show;
        ~Restore()
        {
            if (main) {
                main->LockStatusPanel(7, false);
                main->ResumePolling();
                if (had_own)
                    main->SetAutoShow(DebugWindow::Watches, auto_show);
            }
            form->cboExpression->setFocus();
            if (QLineEdit *edit = form->cboExpression->lineEdit())
                edit->selectAll();
        }
    };
    // The old auto-show setting is saved before auto-show is switched off. Restore puts it back,
    // and only when no watches window existed.
    if (!watches && m_main) {
        auto_show = m_main->AutoShow(DebugWindow::Watches);
        m_main->SetAutoShow(DebugWindow::Watches, false);
    }
    Restore restore{this, m_main, !watches, auto_show};
    try {
        if (!watches)
            own = make_flyover_watch();
        // A watches window already at its watch limit gets the limit message, and nothing is
        // evaluated.
        if (watches && watches->WatchCount() >= int(uint8_t(getMaxWatches()))) {
            ShowWatchLimitMessage();
            return;
        }
        if (!watches) {
            if (const std::string source = compile_source_path(); !source.empty()) {
                std::vector<std::string> stored, history;
                LoadWatchHistory(source, stored, &history);
                // The stored watches are written back as they were read; only the history part is
                // replaced, by the combo's current items.
                SaveWatchHistory(source, stored, combo_items(cboExpression));
            }
        } else {
            std::vector<std::string> &history = watches->History();
            // The text goes to the front of the watches window's history only when it is new and
            // holds a character other than space, tab, CR or LF.
            if (std::find(history.begin(), history.end(), text) == history.end() &&
                text.find_first_not_of(" \t\r\n") != std::string::npos)
                history.insert(history.begin(), text);
        }
        if (m_main)
            m_main->LockStatusPanel(7, true);
        const std::string result =
            watches ? watches->EvaluateExpression(text, true) : own->Evaluate(text, true);
        // fromLatin1 maps each result byte to one character, so no byte is dropped as invalid
        // UTF-8.
        edtResult->setText(QString::fromLatin1(result.c_str()));
        FitResult();
        // The line read from its start: the expression, then its type and value.
        edtResult->setCursorPosition(0);
    } catch (xErr &e) {
        // Not a compile error (those come back as the result): the link failed. The result
        // box keeps no old value beside the new expression.
        edtResult->clear();
        e.ShowError();
    }
}

// Only grows the dialog and never shrinks it. For example, a 500 px text with a 2 px frame and no
// margins needs 500+4+0+8 = 512 px. A 400 px box then gives grow = 112, and a 460 px dialog
// becomes 572 px, capped at the screen's available width.
void TfrmEvalExpression::FitResult()
{
    // The text, the box's frame on both sides and the margins the box keeps inside it.
    const int frame = edtResult->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edtResult);
    const QMargins margins = edtResult->textMargins();
    const int needed = edtResult->fontMetrics().horizontalAdvance(edtResult->text()) + 2 * frame +
                       margins.left() + margins.right() + 8;
    const int grow = needed - edtResult->width();
    if (grow <= 0)
        return;
    int width = this->width() + grow;
    if (const QScreen *screen = this->screen())
        width = std::min(width, screen->availableGeometry().width());
    resize(width, height());
    // The layout is applied at once, so the box has its new width before the cursor is moved to
    // the start.
    if (QLayout *box = layout())
        box->activate();
}
