// The history boxes of Add Watch, Evaluate Expression, the Memory Dump Setup dialog, Find in
// Files and Find offer their history in the drop-down list only: what the user types stays
// exactly what was typed, even when an entry of the history begins with it.
#include "OptionsDoubles.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "controls/guiComboHistory.h"
#include "debug/frmKXAddWatch.h"
#include "debug/frmKXDumpAtAddress.h"
#include "debug/frmKXEvalExpression.h"
#include "editor/frmKXFind.h"
#include "editor/frmKXGrepSetup.h"

namespace {

struct HistoryCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>()> make;
    std::function<QComboBox *(QDialog &)> box;
};

template <class Form>
QComboBox *box_of(QDialog &dialog, QComboBox *Form::*member)
{
    return static_cast<Form &>(dialog).*member;
}

const HistoryCase kHistoryBoxes[] = {
    {"AddWatch", [] { return std::make_unique<TfrmAddWatch>(nullptr); },
     [](QDialog &d) { return box_of(d, &TfrmAddWatch::cboWatchExpression); }},
    {"EvaluateExpression", [] { return std::make_unique<TfrmEvalExpression>(nullptr, nullptr); },
     [](QDialog &d) { return box_of(d, &TfrmEvalExpression::cboExpression); }},
    {"DumpAtAddress", [] { return std::make_unique<TfrmDumpAtAddress>(nullptr); },
     [](QDialog &d) { return box_of(d, &TfrmDumpAtAddress::cboDumpAddress); }},
    {"FindInFilesText", [] { return std::make_unique<TfrmGrepSetup>(nullptr); },
     [](QDialog &d) { return box_of(d, &TfrmGrepSetup::cboSearch); }},
    {"FindInFilesMask", [] { return std::make_unique<TfrmGrepSetup>(nullptr); },
     [](QDialog &d) { return box_of(d, &TfrmGrepSetup::cboFileName); }},
    {"Find", [] { return std::make_unique<TfrmFindText>(nullptr, false, TSearchRequest{}); },
     [](QDialog &d) { return box_of(d, &TfrmFindText::cbxFind); }},
};

// The history "arr[1]" and "total" in the box, its edit line emptied and focused, and "arr"
// typed key by key as the user types it.
void type_over_history(QWidget &window, QComboBox *box)
{
    box->clear();
    box->addItems({"arr[1]", "total"});
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->lineEdit()->hasFocus(); }));
    QTest::keyClicks(box->lineEdit(), "arr");
}

class HistoryBox : public OptionsTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryBox, KeepsExactlyWhatWasTyped)
{
    std::unique_ptr<QDialog> dialog = GetParam().make();
    QComboBox *box = GetParam().box(*dialog);
    ASSERT_NE(box, nullptr);
    type_over_history(*dialog, box);
    EXPECT_EQ(box->currentText(), "arr");
    EXPECT_EQ(box->lineEdit()->selectedText(), "") << "nothing was completed behind the caret";
    EXPECT_EQ(box->count(), 2) << "the history is still offered in the list";
}

INSTANTIATE_TEST_SUITE_P(All, HistoryBox, ::testing::ValuesIn(kHistoryBoxes),
                         [](const auto &info) { return std::string(info.param.name); });

using HistoryBoxTyping = OptionsTest;

// The typing above is what reaches a completer: an editable box as Qt makes it completes
// "arr" into "arr[1]", so the rows above would see a completion if their boxes made one.
TEST_F(HistoryBoxTyping, ReachesTheCompleterOfAPlainEditableBox)
{
    QDialog window;
    auto *box = new QComboBox(&window);
    box->setEditable(true);
    type_over_history(window, box);
    EXPECT_EQ(box->currentText(), "arr[1]");
}

} // namespace
