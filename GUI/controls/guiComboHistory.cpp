// guiComboHistory: combo box histories on Qt's combo box.
#include "guiComboHistory.h"

#include <QComboBox>

#include <optional>
#include <vector>

#include "settings/guiEnvironment.h"

namespace {

void fill(QComboBox *box, const std::vector<std::string> &items, int index)
{
    // Clearing drops the old items first; an index outside the list selects nothing.
    box->clear();
    for (const std::string &item : items)
        box->addItem(QString::fromLocal8Bit(item.c_str()));
    box->setCurrentIndex(index);
}

} // namespace

void LoadComboHistory(QComboBox *box, const std::string &name)
{
    if (!box)
        return;
    const std::optional<ComboHistory> stored = ReadComboHistory(name);
    // With no stored history, the box keeps the items it already has.
    if (stored)
        fill(box, stored->items, stored->index);
}

void SaveComboHistory(QComboBox *box, const std::string &name, int maximum)
{
    if (!box)
        return;
    ComboHistory history;
    // The current items are collected first; `PushComboHistory` then moves the text to the top,
    // trims the list to `maximum` and returns the text's new index.
    for (int i = 0; i < box->count(); ++i)
        history.items.push_back(box->itemText(i).toLocal8Bit().toStdString());
    const std::string text = box->currentText().toLocal8Bit().toStdString();
    history.index = PushComboHistory(history.items, text, maximum);
    // The box shows the new order before it is stored.
    fill(box, history.items, history.index);
    WriteComboHistory(name, history);
}

void KeepTypedText(QComboBox *box)
{
    if (!box)
        return;
    box->setEditable(true);
    // Without a completer, nothing typed is completed from the list.
    box->setCompleter(nullptr);
}
