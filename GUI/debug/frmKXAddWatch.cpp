// frmKXAddWatch: the Add Watch Expression dialog.
#include "frmKXAddWatch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "frmKXWatches.h"
#include "core/guiExceptions.h"
#include "shell/guiHosts.h"
#include "link/DB_GO.h"
#include "link/TC.h"
#include "options/guiOptionsHost.h"
#include "shell/frmKXMain.h"
#include "controls/guiComboHistory.h"

namespace {

// The help context the Help button opens.
constexpr uint32_t kAddWatchHelpContext = 0x1000500;

// The typed text is saved and put back, because `clear` would otherwise empty the edit field.
void fill_items(QComboBox *combo, const std::vector<std::string> &history)
{
    const QString text = combo->currentText();
    combo->clear();
    for (const std::string &item : history)
        combo->addItem(QString::fromStdString(item));
    combo->setCurrentText(text);
}

}  // namespace

TfrmAddWatch::TfrmAddWatch(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAddWatch"));
    setWindowTitle(tr("Add Watch Expression"));
    lblWatchExpression = named_control<QLabel>(this, "lblWatchExpression", "Watch Expression");
    cboWatchExpression = named_control<QComboBox>(this, "cboWatchExpression");
    KeepTypedText(cboWatchExpression);
    // NoInsert stops Enter from adding the text as an item; the history changes only through
    // `UpdateExpressionHistory` in `AddWatchFromDialog`.
    cboWatchExpression->setInsertPolicy(QComboBox::NoInsert);
    cboWatchExpression->setMinimumWidth(260);
    lblWatchExpression->setBuddy(cboWatchExpression);
    btnAdd = named_control<QPushButton>(this, "btnAdd", "&Add");
    btnOK = named_control<QPushButton>(this, "btnOK", "&OK");
    btnOK->setDefault(true);
    btnCancel = named_control<QPushButton>(this, "btnCancel", "&Cancel");
    btnHelp = named_control<QPushButton>(this, "btnHelp", "&Help");

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {btnAdd, btnOK, btnCancel, btnHelp})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblWatchExpression);
    layout->addWidget(cboWatchExpression);
    layout->addLayout(buttons);
    setTabOrder(cboWatchExpression, btnAdd);
    setTabOrder(btnAdd, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    // With no watch window, the list starts empty.
    if (frmWatches)
        fill_items(cboWatchExpression, frmWatches->History());
    // The field always opens empty, even though `fill_items` kept its text.
    cboWatchExpression->setCurrentText(QString());

    connect(btnOK, &QPushButton::clicked, this, [this] { guarded([&] { btnOKClick(); }); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { guarded([&] { btnAddClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { guarded([&] { options_shell().ShowHelpContext(this, kAddWatchHelpContext); }); });
}

bool TfrmAddWatch::AddWatchFromDialog()
{
    const std::string text = cboWatchExpression->currentText().toStdString();
    // Only a fully empty text is refused; text made only of blanks goes on to `AddWatch`.
    if (text.empty()) {
        ShowAppMessageBox("Watch expression cannot be blank", GetResString(kMsgErrorCaption),
                          kMbOk | kMbIconError);
        cboWatchExpression->setFocus();
        return false;
    }
    TfrmWatches *watches = frmWatches;
    if (!watches)
        throw xErr(7159, KX_HERE);
    // At the limit, the message is shown and the dialog stays open for another try.
    if (watches->WatchCount() >= int(uint8_t(getMaxWatches()))) {
        ShowWatchLimitMessage();
        return false;
    }
    try {
        // The history is updated before the watch is added, so the expression stays in the list
        // even when adding throws.
        UpdateExpressionHistory(watches->History(), text);
        fill_items(cboWatchExpression, watches->History());
        cboWatchExpression->setCurrentText(QString::fromStdString(text));
        // The watch window is shown first, then the watch is added, the watches are evaluated and
        // the window is refreshed, in that order.
        watches->ShowWindow();
        (void)watches->AddWatch(text, std::string());
        TcRunWatches();
        refreshWatchWindow();
    } catch (xErr &e) {
        e.ShowError();
        cboWatchExpression->setFocus();
        return false;
    }
    return true;
}

void TfrmAddWatch::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, coming from the window system, leaves the focus and selection as they
    // were.
    if (event->spontaneous())
        return;
    cboWatchExpression->setFocus();
    if (QLineEdit *edit = cboWatchExpression->lineEdit())
        edit->selectAll();
}

void TfrmAddWatch::btnOKClick()
{
    // The dialog closes only when the watch was added.
    if (AddWatchFromDialog())
        accept();
}

// The dialog stays for the next expression: the field is empty and has the focus, so what the
// user types next is a new expression (the one added is in the history).
void TfrmAddWatch::btnAddClick()
{
    if (!AddWatchFromDialog())
        return;
    cboWatchExpression->setCurrentText(QString());
    cboWatchExpression->setFocus();
}
