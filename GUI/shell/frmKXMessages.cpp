// frmKXMessages: the compiler messages window.
#include "frmKXMessages.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

#include "core/CC_ER.h"
#include "core/CC_MISC.h"
#include "editor/frmKXEditor.h"
#include "frmKXMain.h"
#include "guiHosts.h"
#include "guiListCopy.h"

// The constructor points this at the newest window, and FormClose clears it when a close frees
// that window. Being a QPointer, it also becomes null once the window is destroyed.
QPointer<TfrmMessages> frmMessages;

namespace {

constexpr uint32_t kMsgMessageLine = 737;    // "line %4d : %-60s"
constexpr uint32_t kMsgNoInformation = 4014; // "No further information available."
// The form's own bounds, then the ones its constructor sets.
const QRect kFormBounds(379, 423, 753, 196);
const QRect kStartBounds(0, 0, 400, 200);
// sizeHint forces every row to this height. With uniform item sizes on, the list reuses one row's
// size for all rows.
constexpr int kItemHeight = 16;

// Each line on one fixed-height row: the selected ones on red, the others on the window colour,
// the text from the row's top-left corner.
class MessageLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A selected row gets a red fill and the HighlightedText pen. Other rows get the Base fill and
    // the Text pen. The text is drawn inside the row's rectangle, so anything past its right edge
    // is clipped.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? QColor(255, 0, 0)
                                                : option.palette.color(QPalette::Base));
        painter->setFont(option.font);
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : option.palette.color(QPalette::Text));
        // TextSingleLine keeps a message that holds a line break on its one fixed-height row.
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }
    // The width stays the base class's, so long lines can still scroll sideways. Only the height
    // is overridden, whatever the font.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kItemHeight);
        return size;
    }
};

// The message list's reset: the lines it gave the window are gone.
void forget_message_lines()
{
    // Once the window has been freed, frmMessages is null and a reset does nothing here.
    if (frmMessages)
        frmMessages->Clear();
}

// An empty path is false without touching the filesystem. The error_code overload turns an
// unreadable path into false instead of an exception. Directories are false too.
bool file_exists(const std::string &path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(normalize_separators(path), ec);
}

} // namespace

// frmMessages and the reset hook are set last, so a reset of the message list only reaches a fully
// built window.
TfrmMessages::TfrmMessages(TfrmMainWindow *main, bool as_child, bool dockable)
    : TfrmDockable(main, QStringLiteral("frmMessages"), as_child, dockable, kFormBounds)
{
    SetCaption(QStringLiteral("Compiler Messages"));
    m_adapter.SetWindow(this);
    lbxMessages = new QListWidget(this);
    // Several lines can be selected for copying. Navigation, however, acts only on the current
    // row, and only while that row is selected.
    lbxMessages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbxMessages->setUniformItemSizes(true);
    lbxMessages->setItemDelegate(new MessageLineDelegate(lbxMessages));
    lbxMessages->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    lbxMessages->setFont(font);
    // The filter sees key presses before the list does, so the copy keys and F1 can be taken over
    // in eventFilter.
    lbxMessages->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbxMessages);

    // The returned actions are kept because eventFilter compares key presses against their
    // shortcuts.
    const TListCopyActions copying = AddListCopyActions(
        this, lbxMessages, [this] { return actCopyUpdate(); }, [this] { actCopyExecute(); });
    actCopy = copying.copy;
    actCopyOldStyle = copying.copy_old_style;
    poMessages = copying.popup;
    // A single click keeps the focus in the list, while a double click hands it to the editor.
    connect(lbxMessages, &QListWidget::itemClicked, this,
            [this] { guarded([&] { GoToMessage(true); }); });
    connect(lbxMessages, &QListWidget::itemDoubleClicked, this,
            [this] { guarded([&] { GoToMessage(false); }); });
    // Moving the current row, by keyboard or by Previous and Next, shows the place only in an
    // editor that is already open. No file is opened.
    connect(lbxMessages, &QListWidget::currentRowChanged, this,
            [this] { guarded([&] { ShowSelectedInEditor(); }); });

    if (Host())
        Host()->setGeometry(kStartBounds);
    frmMessages = this;
    // On a reset the rows must go, since m_infos would no longer describe the new message list.
    set_message_list_reset_hook(&forget_message_lines);
}

TfrmMessages::~TfrmMessages()
{
    m_adapter.SetWindow(nullptr);
    // After a Free close has nulled frmMessages, the hook stays registered. forget_message_lines
    // then finds no window and does nothing.
    if (frmMessages == this)
        set_message_list_reset_hook(nullptr);
}

std::string TfrmMessages::LineText(int line, const std::string &text)
{
    if (text.find("ERROR") == std::string::npos && text.find("WARNING") == std::string::npos)
        return text;
    return GetResString(kMsgMessageLine, line, text.c_str());
}

void TfrmMessages::Clear()
{
    // Without the blocker, clearing could emit currentRowChanged while m_infos still holds old
    // entries.
    const QSignalBlocker quiet(lbxMessages);
    lbxMessages->clear();
    // Row i of the list and m_infos[i] always describe the same message, so both are emptied
    // together.
    m_infos.clear();
}

void TfrmMessages::Update()
{
    Clear();
    TrimMessageList();
    {
        const QSignalBlocker quiet(lbxMessages);
        // A record with an empty summary adds neither a row nor an info, which keeps the two in
        // step.
        for (const sError *record = gMessageList; record; record = record->next) {
            if (record->summary.empty())
                continue;
            TErrorInfo info;
            info.line = record->line;
            info.column = record->column;
            // "ERROR" stands for no file in a record.
            info.file = record->file == "ERROR" ? std::string() : record->file;
            // The stock text is stored as an empty detail, so F1 shows the "No Information" box
            // instead.
            if (record->detail != kNoFurtherInformation)
                info.detail = record->detail;
            m_infos.push_back(std::move(info));
            lbxMessages->addItem(
                QString::fromLocal8Bit(LineText(record->line, record->summary).c_str()));
        }
    }
    if (lbxMessages->count() == 0)
        return;
    // Signals are live again here, so this also fires ShowSelectedInEditor. GoToMessage then opens
    // the file if no editor has it.
    lbxMessages->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    GoToMessage(true);
}

const TErrorInfo *TfrmMessages::Info(int row) const
{
    // A negative row includes -1, which currentRow gives when there is no current row.
    if (row < 0 || static_cast<std::size_t>(row) >= m_infos.size())
        return nullptr;
    return &m_infos[static_cast<std::size_t>(row)];
}

TfrmEdit *TfrmMessages::FindEditor(const std::string &file) const
{
    // Messages without a file never reach an editor.
    if (file.empty() || !MainWindow())
        return nullptr;
    return MainWindow()->FindEditor(file);
}

void TfrmMessages::ShowInEditor(TfrmEdit *editor, const TErrorInfo &info)
{
    editor->Editor()->setCursorPosition(info.line - 1, info.column - 1);
    editor->SetErrorLine(info.line - 1);
}

void TfrmMessages::ShowSelectedInEditor()
{
    const TErrorInfo *info = Info(lbxMessages->currentRow());
    // With extended selection, a Ctrl+click can leave the current row unselected. Nothing is shown
    // then.
    if (!info || !lbxMessages->currentItem() || !lbxMessages->currentItem()->isSelected())
        return;
    if (TfrmEdit *editor = FindEditor(info->file))
        ShowInEditor(editor, *info);
}

void TfrmMessages::GoToMessage(bool keep_focus)
{
    const TErrorInfo *info = Info(lbxMessages->currentRow());
    if (!info)
        return;
    // If opening the file resets the list, m_infos is cleared and `info` would point into freed
    // storage.
    const TErrorInfo copy = *info; // opening a file may reset the list
    TfrmEdit *editor = FindEditor(copy.file);
    // An editor is opened only for a regular file that exists.
    if (!editor && file_exists(copy.file) && MainWindow())
        editor = MainWindow()->OpenFile(copy.file);
    if (!editor)
        return;
    if (keep_focus) {
        BringToFront();
        lbxMessages->setFocus();
    } else {
        editor->show();
        if (MainWindow())
            MainWindow()->Workspace()->setActiveSubWindow(editor);
        editor->raise();
        editor->Editor()->setFocus();
    }
    // The caret is placed after the focus change; ensureCursorVisible then scrolls to it.
    ShowInEditor(editor, copy);
    editor->Editor()->ensureCursorVisible();
}

void TfrmMessages::PreviousMessage()
{
    const int row = lbxMessages->currentRow();
    // At row 0, or with no current row (-1), nothing moves.
    if (row >= 1)
        lbxMessages->setCurrentRow(row - 1, QItemSelectionModel::ClearAndSelect);
}

void TfrmMessages::NextMessage()
{
    const int row = lbxMessages->currentRow();
    // With no current row (-1), a non-empty list moves to row 0. An empty list gives -1 < -1, so
    // nothing moves.
    if (row < lbxMessages->count() - 1)
        lbxMessages->setCurrentRow(row + 1, QItemSelectionModel::ClearAndSelect);
}

void TfrmMessages::actCopyExecute()
{
    if (MainWindow())
        MainWindow()->CopyListSelectionToClipboard(lbxMessages);
}

// Copy is enabled only while at least one line is selected.
bool TfrmMessages::actCopyUpdate() const { return !lbxMessages->selectedItems().isEmpty(); }

void TfrmMessages::lbxMessagesKeyDown(int key)
{
    if (key != Qt::Key_F1)
        return;
    const QListWidgetItem *item = lbxMessages->currentItem();
    const TErrorInfo *info = Info(lbxMessages->currentRow());
    // F1 does nothing unless the current row is selected and has its info.
    if (!item || !item->isSelected() || !info)
        return;
    if (!info->detail.empty())
        ShowAppMessageBox(info->detail, "Information", kMbOk | kMbIconInformation);
    else
        ShowAppMessageBox(GetResString(kMsgNoInformation), "No Information",
                          kMbOk | kMbIconInformation);
}

TfrmDockable::CloseAction TfrmMessages::FormClose()
{
    if (MainWindow())
        MainWindow()->SetMessagesShown(false);
    // The messages menu state is cleared before the base class picks the close action, whatever
    // that action turns out to be.
    const CloseAction action = TfrmDockable::FormClose();
    // A freed window is gone for everyone from here on, though its deletion waits for the
    // event loop.
    if (action == CloseAction::Free && frmMessages == this)
        frmMessages = nullptr;
    return action;
}

// The list would copy its current line itself on Ctrl+C: the copy keys go to the actions.
bool TfrmMessages::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the list are intercepted; everything else goes to the base class.
    if (watched != lbxMessages || event->type() != QEvent::KeyPress)
        return TfrmDockable::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The whole combination, modifiers included, is compared with each action's shortcut. A match
    // is consumed even when nothing is selected.
    const QKeySequence pressed(key->keyCombination());
    if (pressed == actCopy->shortcut() || pressed == actCopyOldStyle->shortcut()) {
        guarded([&] {
            if (actCopyUpdate())
                actCopyExecute();
        });
        return true;
    }
    if (key->key() == Qt::Key_F1) {
        guarded([&] { lbxMessagesKeyDown(Qt::Key_F1); });
        return true;
    }
    return TfrmDockable::eventFilter(watched, event);
}

// The Edit menu's route uses the same enable test and copy as the window's own actions.
bool TfrmMessages::CanCopySelection() const { return actCopyUpdate(); }

void TfrmMessages::CopySelectionToClipboard()
{
    actCopyExecute();
}

// A compiler message ("line 12 : ERROR prog.c   : " and its text) reads whole in 72 characters.
int TfrmMessages::ColumnsWidth() const
{
    // The width is 72 digit widths, plus the frame on both sides, the scroll bar and 8 pixels of
    // margin. At 7 px per digit that is 504 px of text before the extras.
    constexpr int kMessageCharacters = 72;
    const QFontMetrics metrics(lbxMessages->font());
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lbxMessages);
    return metrics.horizontalAdvance(QString(kMessageCharacters, QLatin1Char('0'))) +
           2 * lbxMessages->frameWidth() + scroll_bar + 8;
}
