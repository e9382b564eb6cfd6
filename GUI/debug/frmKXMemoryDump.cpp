// frmKXMemoryDump: a memory dump window (see frmKXMemoryDump.h).
#include "frmKXMemoryDump.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

#include "core/CC_ADDR.h"
#include "core/guiExceptions.h"
#include "debug/guiDebugger.h"
#include "debugger/ParseAddressText.h"
#include "FontRecord.h"
#include "shell/frmKXMain.h"
#include "shell/guiHosts.h"
#include "controls/guiComboHistory.h"

namespace {

// The default geometry handed to TfrmDockable for a new dump window.
const QRect kFormBounds(0, 0, 600, 400);

// Process-wide, shared by every dump window: a request in progress, a scroll being handled,
// what is to follow the request (windows to close that could not go while it ran).
bool g_request_done = true;
// Global across windows: while one window handles the end of a scroll, ScrollEnded and ScrollRows
// in every window return at once.
bool g_scrolling = false;
// Holds at most one pending action. A later CloseAfterRequest replaces an earlier one that has not
// run yet.
std::function<void()> g_after_request;

constexpr int kRoleAddress = Qt::UserRole;      // ADDR24 of the line (physical mode: physical)
constexpr int kRolePhysical = Qt::UserRole + 1; // physical address of its first byte
constexpr int kRoleWidth = Qt::UserRole + 2;    // characters of its address column

constexpr const char *kBadAddress =
    "Bad Address\nFormat should be either:\n[0x]nnnn\t(logical address) or\nmm:nnnn\t(xpc:offset "
    "physical address) or\n[0x]nnnnn (physical address)";
constexpr const char *kNeedsXpc = "Logical addresses above 0xe000 require an XPC value (mm:nnnn).";

// Counts up and never down, so each window gets an object name of its own: frmMemoryDump1,
// frmMemoryDump2 and so on.
int dump_window_count = 0;

// Each line on one row in the window's font; with change highlighting, the value groups that
// hold a changed byte again with the text and background colours exchanged.
class DumpLineDelegate : public QStyledItemDelegate {
public:
    explicit DumpLineDelegate(TfrmMemoryDump *window)
        : QStyledItemDelegate(window), m_window(window)
    {
    }
    // Fills the background and draws the whole line. Then, for each group GroupChanged reports, it
    // fills the group's cell with the text colour and redraws its digits in the background colour.
    // A focused row gets a dotted frame.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QColor back = selected ? option.palette.color(QPalette::Highlight)
                                     : option.palette.color(QPalette::Base);
        const QColor fore = selected ? option.palette.color(QPalette::HighlightedText)
                                     : option.palette.color(QPalette::Text);
        painter->save();
        painter->fillRect(option.rect, back);
        painter->setFont(option.font);
        painter->setPen(fore);
        const QString text = index.data(Qt::DisplayRole).toString();
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          text);
        // The address column width of this line, which dump_group_column needs to find where each
        // value group starts.
        const int width = index.data(kRoleWidth).toInt();
        const int value_width = m_window->ValueWidth();
        const QFontMetrics metrics(option.font);
        for (int g = 0; g < dump_group_count(value_width); ++g) {
            if (!m_window->GroupChanged(index.row(), g))
                continue;
            const int column = dump_group_column(width, value_width, g);
            const QString group = text.mid(column, dump_group_digits(value_width));
            // The cell's x comes from measuring the text before the group, so the inversion lines
            // up even in a font whose characters differ in width.
            const int left = option.rect.left() + metrics.horizontalAdvance(text.left(column));
            const QRect cell(left, option.rect.top(), metrics.horizontalAdvance(group),
                             option.rect.height());
            painter->fillRect(cell, fore);
            painter->setPen(back);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, group);
            painter->setPen(fore);
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(fore, 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Each row is exactly one font line high. VisibleRows divides the viewport height by the
        // same height, so rows counted and rows drawn agree.
        size.setHeight(QFontMetrics(option.font).height());
        return size;
    }

private:
    TfrmMemoryDump *m_window;
};

// The physical flag wins over xpc_offset; with neither set, the mode is logical.
DumpMode mode_of(uint8_t physical, uint8_t xpc_offset)
{
    return physical ? DumpMode::Physical : xpc_offset ? DumpMode::XpcOffset : DumpMode::Logical;
}

} // namespace

bool TfrmMemoryDump::RequestDone() { return g_request_done; }

// The action is queued when the running request's Done guard ends. If no request is running, it
// waits for the next one to finish.
void TfrmMemoryDump::CloseAfterRequest(std::function<void()> then)
{
    g_after_request = std::move(then);
}

// The mode comes from the flags, and the start from the main window's current dump address.
// page_base keeps only the top nibble of the offset: offset 0xE123 gives 0xE000. No memory is read
// until an address is dumped or a scroll or update asks for it.
TfrmMemoryDump::TfrmMemoryDump(TfrmMainWindow *main, uint8_t physical, uint8_t xpc_offset,
                               uint8_t data_space)
    : TfrmDockable(main, QStringLiteral("frmMemoryDump%1").arg(++dump_window_count),
                   IdePreferences().memory_dump.child, IdePreferences().memory_dump.dockable,
                   kFormBounds),
      m_data_space(data_space)
{
    const DumpWindowSettings &prefs = IdePreferences().memory_dump;
    m_adapter.SetWindow(this);
    m_layout.mode = mode_of(physical, xpc_offset);
    m_layout.range = prefs.range;
    if (main) {
        const uint32_t start = main->GetDumpAddress();
        m_layout.xpc = addr_xpc(start);
        m_layout.page_base = addr_offset(start) & 0xF000;
    }
    m_updateable = prefs.allow_updates;
    m_show_address_in_hint = prefs.display_flags[kDumpShowAddressInHint];
    m_show_byte_in_hint = prefs.display_flags[kDumpShowByteInHint];
    m_show_byte_in_caption = prefs.display_flags[kDumpShowByteInCaption];
    m_show_tool_bar = prefs.display_flags[kDumpShowToolBar];

    tbMemoryDump = named_control<QToolBar>(this, "tbMemoryDump");
    cboDumpAddress = named_control<QComboBox>(this, "cboDumpAddress");
    KeepTypedText(cboDumpAddress);
    cboDumpAddress->setInsertPolicy(QComboBox::NoInsert);
    cboDumpAddress->setMinimumWidth(120);
    lbxMemoryDump = named_control<QListWidget>(this, "lbxMemoryDump");
    lbxMemoryDump->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list holds only the visible rows. sbMemoryDump stands for the whole space, so the list's
    // own vertical bar is turned off.
    lbxMemoryDump->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbxMemoryDump->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbxMemoryDump->setUniformItemSizes(true);
    lbxMemoryDump->setItemDelegate(new DumpLineDelegate(this));
    lbxMemoryDump->setMouseTracking(true);
    lbxMemoryDump->viewport()->setMouseTracking(true);
    // The list gets the key events, and its viewport gets mouse moves, leave and resize, all
    // through eventFilter.
    lbxMemoryDump->installEventFilter(this);
    lbxMemoryDump->viewport()->installEventFilter(this);
    sbMemoryDump = named_control<QScrollBar>(this, "sbMemoryDump");
    sbMemoryDump->setOrientation(Qt::Vertical);
    btnPrevXPC = named_control<QToolButton>(this, "btnPrevXPC");
    btnNextXPC = named_control<QToolButton>(this, "btnNextXPC");
    m_address_hint = named_control<QLabel>(this, "AddressHint");
    m_value_hint = named_control<QLabel>(this, "ValueHint");
    for (QLabel *hint : {m_address_hint, m_value_hint}) {
        hint->setAutoFillBackground(true);
        hint->setFrameShape(QFrame::Box);
        hint->setPalette(QPalette(QColor(255, 255, 225)));
        hint->hide();
    }

    TFont font;
    ApplyFontRecord(font, prefs.font);
    lbxMemoryDump->setFont(font.font);
    QPalette palette = lbxMemoryDump->palette();
    palette.setColor(QPalette::Base, colour_of(prefs.background_colour));
    palette.setColor(QPalette::Text, colour_of(font.colour));
    lbxMemoryDump->setPalette(palette);

    BuildActions();

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(btnPrevXPC);
    column->addWidget(sbMemoryDump, 1);
    column->addWidget(btnNextXPC);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(lbxMemoryDump, 1);
    row->addLayout(column);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbMemoryDump);
    layout->addLayout(row, 1);

    // Changes made by code, under m_setting_scroll, are ignored. While the thumb is dragged only
    // the address hint moves. A click or arrow on the bar shows the hint and reloads at once.
    connect(sbMemoryDump, &QScrollBar::valueChanged, this, [this](int) {
        if (m_setting_scroll)
            return;
        if (sbMemoryDump->isSliderDown()) {
            ShowAddressHint();
            return;
        }
        ShowAddressHint();
        ScrollEnded();
    });
    // The end of a drag reloads the rows at the thumb's final place.
    connect(sbMemoryDump, &QScrollBar::sliderReleased, this, [this] { ScrollEnded(); });
    // Enter in the address box dumps at the typed address, then selects the text and hands focus
    // back to the list.
    connect(cboDumpAddress->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        actDoMemoryDumpExecute();
        cboDumpAddress->lineEdit()->selectAll();
        lbxMemoryDump->setFocus();
    });

    SetCaption(QString::fromStdString(m_caption_base));
    SetRowLimit();
    LayoutControls();
}

// Creates a window with the main window's dump request flags, then makes it the current dump
// window and adds it to the main window's list.
TfrmDockable *TfrmMemoryDump::Make(TfrmMainWindow &main)
{
    auto *window = new TfrmMemoryDump(&main, main.GetDumpPhysical(), main.GetDumpXpcOffset(),
                                      main.GetDumpDataSpace());
    main.SetCurrentDumpWindow(window);
    main.AddDumpWindow(window);
    return window;
}

// Returns null for a dockable window that is not a memory dump window.
TGuiInterface *TfrmMemoryDump::AdapterOf(TfrmDockable &window)
{
    auto *dump = qobject_cast<TfrmMemoryDump *>(&window);
    return dump ? dump->Adapter() : nullptr;
}

TfrmDockable *TfrmMemoryDump::Current(TfrmMainWindow &main) { return main.CurrentDumpWindow(); }

TfrmMemoryDump::~TfrmMemoryDump()
{
    // FormClose also removes the window, so both closing and deletion take it off the main
    // window's list.
    if (TfrmMainWindow *main = MainWindow())
        main->RemoveDumpWindow(this);
}

// ---- actions -----------------------------------------------------------------------------------

void TfrmMemoryDump::BuildActions()
{
    puMemoryDump = new QMenu(this);
    // Each action gets a shortcut only while focus is in this window or its children, so several
    // dump windows do not fight over Ctrl+C. Every trigger runs through guarded.
    auto add = [this](const char *caption, const QKeySequence &key, auto execute) {
        auto *action = new QAction(QString::fromUtf8(caption), this);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(action);
        connect(action, &QAction::triggered, this, [this, execute] { guarded(execute); });
        return action;
    };
    auto toggle = [](QAction *action, bool on) {
        action->setCheckable(true);
        action->setChecked(on);
    };
    actUpdateable = add("Updateable", {}, [this] { m_updateable = actUpdateable->isChecked(); });
    toggle(actUpdateable, m_updateable);
    actShowDumpMenu = add("Show tool bar", {}, [this] {
        m_show_tool_bar = actShowDumpMenu->isChecked();
        // A window that has never dumped has nothing to reload, so only the layout changes.
        if (m_started)
            ReRequest();
        LayoutControls();
    });
    toggle(actShowDumpMenu, m_show_tool_bar);
    actShowAddressInHint = add("Show Address While Scrolling", {}, [this] {
        m_show_address_in_hint = actShowAddressInHint->isChecked();
        m_address_hint->hide();
    });
    toggle(actShowAddressInHint, m_show_address_in_hint);
    actShowByteInHint = add("Show Byte As Mouse Moves in Flyover Hint", {}, [this] {
        m_show_byte_in_hint = actShowByteInHint->isChecked();
        m_value_hint->hide();
    });
    toggle(actShowByteInHint, m_show_byte_in_hint);
    actShowByteInCaption = add("Show Byte As Mouse Moves in Window Title Bar", {}, [this] {
        m_show_byte_in_caption = actShowByteInCaption->isChecked();
        SetCaption(QString::fromStdString(m_caption_base));
    });
    toggle(actShowByteInCaption, m_show_byte_in_caption);
    // Update is disabled while it runs. The Enable guard turns it back on even when ReRequest
    // throws.
    actUpdate = add("&Update", {}, [this] {
        actUpdate->setEnabled(false);
        struct Enable {
            QAction *a;
            ~Enable() { a->setEnabled(true); }
        } enable{actUpdate};
        ReRequest();
        LayoutControls();
    });
    actUpdate->setToolTip(QStringLiteral("Update dump region"));
    // Shows the tool bar and puts focus in the address box, with its text selected for typing.
    actDumpAtAddress = add("Dump At Address", {}, [this] {
        m_show_tool_bar = true;
        LayoutControls();
        cboDumpAddress->setFocus();
        cboDumpAddress->lineEdit()->selectAll();
    });
    actDoMemoryDump = add("Dump", {}, [this] { actDoMemoryDumpExecute(); });
    actCopy = add("Copy", QKeySequence(Qt::CTRL | Qt::Key_C),
                  [this] { MainWindow()->CopyListSelectionToClipboard(lbxMemoryDump); });
    // Ctrl+Insert does the same as Ctrl+C.
    actCopyOldStyle = add("Copy", QKeySequence(Qt::CTRL | Qt::Key_Insert),
                          [this] { MainWindow()->CopyListSelectionToClipboard(lbxMemoryDump); });
    actSaveToFile = add("Save Selection to File", {}, [this] {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::Save;
        request.must_exist = false;
        request.filter = "Text (*.txt)|*.txt|All (*.*)|*.*|";
        std::unique_ptr<TFileDialog> dialog = make_file_dialog(request);
        (void)MainWindow()->SaveListSelectionToFile(*dialog, lbxMemoryDump);
    });
    // Both XPC actions are enabled only when LayoutControls shows the XPC buttons.
    actNextXPC = add("+", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N), [this] { ChangeXpc(1); });
    actNextXPC->setToolTip(QStringLiteral("Increment XPC Value"));
    actPrevXPC = add("-", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), [this] { ChangeXpc(-1); });
    actPrevXPC->setToolTip(QStringLiteral("Decrement XPC Value"));
    // The value width is kept in the shared preferences as 0, 1 or 2, so every dump window's
    // ValueWidth reads the new value. Only this window reloads here.
    actShowAsBytes = add("Show as bytes", {}, [this] { SetValueWidth(0); });
    actShowAsWords = add("Show as words", {}, [this] { SetValueWidth(1); });
    actShowAsDwords = add("Show as double words", {}, [this] { SetValueWidth(2); });
    for (QAction *a : {actShowAsBytes, actShowAsWords, actShowAsDwords})
        a->setCheckable(true);
    actDiffEnable = add("Enable dump window change highlights", {}, [this] {
        // The flag is the shared preference that ChangeHighlight reads, so painting in every
        // window follows it. Only this window reloads now.
        IdePreferences().memory_dump.enable_diffs = actDiffEnable->isChecked();
        if (m_started)
            ReRequest();
    });
    toggle(actDiffEnable, ChangeHighlight());
    btnPrevXPC->setDefaultAction(actPrevXPC);
    btnNextXPC->setDefaultAction(actNextXPC);

    tbMemoryDump->addWidget(cboDumpAddress);
    tbMemoryDump->addAction(actDoMemoryDump);
    tbMemoryDump->addAction(actUpdate);

    for (QAction *a : {actUpdateable, actShowDumpMenu, actShowAddressInHint, actShowByteInHint,
                       actShowByteInCaption, actUpdate, actDumpAtAddress})
        puMemoryDump->addAction(a);
    puMemoryDump->addSeparator();
    for (QAction *a : {actCopy, actSaveToFile, actNextXPC, actPrevXPC})
        puMemoryDump->addAction(a);
    lbxMemoryDump->setContextMenuPolicy(Qt::CustomContextMenu);
    // The actions are enabled to match the selection before the menu is shown.
    connect(lbxMemoryDump, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        UpdateActions();
        puMemoryDump->popup(lbxMemoryDump->viewport()->mapToGlobal(at));
    });
    connect(lbxMemoryDump, &QListWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    UpdateActions();
}

void TfrmMemoryDump::UpdateActions()
{
    const bool selection = !lbxMemoryDump->selectedItems().isEmpty();
    actCopy->setEnabled(selection);
    actCopyOldStyle->setEnabled(selection);
    actSaveToFile->setEnabled(selection);
    const int width = ValueWidth();
    actShowAsBytes->setChecked(width == 0);
    actShowAsWords->setChecked(width == 1);
    actShowAsDwords->setChecked(width == 2);
}

bool TfrmMemoryDump::ChangeHighlight() const { return IdePreferences().memory_dump.enable_diffs; }
int TfrmMemoryDump::ValueWidth() const
{
    const int32_t format = IdePreferences().memory_dump.format;
    // A stored format outside 0..2 counts as bytes: format 5 gives 0.
    return format >= 0 && format <= 2 ? int(format) : 0;
}

void TfrmMemoryDump::SetValueWidth(int width)
{
    IdePreferences().memory_dump.format = width;
    UpdateActions();
    if (m_started)
        ReRequest();
}

// Checks whether any byte of one value group on a line changed. For example, with words (2 bytes a
// group), group 3 of a line whose first physical byte is 0x12340 checks 0x12346 and 0x12347. Each
// address is masked with kPhysicalMask before the lookup in the changed set.
bool TfrmMemoryDump::GroupChanged(int line, int group) const
{
    if (!ChangeHighlight() || m_adapter.changed.empty())
        return false;
    const QListWidgetItem *item = lbxMemoryDump->item(line);
    if (!item)
        return false;
    const int bytes = dump_group_bytes(ValueWidth());
    const uint32_t first = item->data(kRolePhysical).toUInt() + uint32_t(group * bytes);
    for (int i = 0; i < bytes; ++i)
        if (m_adapter.changed.count((first + uint32_t(i)) & kPhysicalMask))
            return true;
    return false;
}

// ---- lines and requests ------------------------------------------------------------------------

int TfrmMemoryDump::VisibleRows() const
{
    const int height = QFontMetrics(lbxMemoryDump->font()).height();
    // Only whole rows count: a 405 px viewport with a 15 px font gives 27. A zero font height
    // gives 0 rather than dividing by zero.
    return height > 0 ? lbxMemoryDump->viewport()->height() / height : 0;
}

int TfrmMemoryDump::BlockCountForView() const
{
    constexpr int kRowsPerBlock = kDumpBlockBytes / kDumpRowBytes;
    // Rounds up so the blocks cover every visible row. With 8 rows a block, 27 visible rows ask
    // for 4 blocks.
    return (VisibleRows() + kRowsPerBlock - 1) / kRowsPerBlock;
}

// A line's row follows from its address and the mode. Rows at or past the limit are dropped.
// The first line since clearing fixes the first row; a line is kept only from that row on and
// while it fits the visible rows.
void TfrmMemoryDump::AddDumpLine(const std::string &line)
{
    const std::optional<DumpLineAddress> address = parse_dump_line_address(line);
    // A line with no address that can be read is dropped.
    if (!address)
        return;
    const int64_t row = dump_row_of(m_layout, *address);
    if (row < 0 || row >= RowLimit())
        return;
    if (m_first_row < 0)
        m_first_row = row;
    // m_last_row follows every line in range, including those below the visible rows that are not
    // kept.
    m_last_row = row;
    if (row < m_first_row || row - m_first_row >= VisibleRows())
        return;
    // One character a byte: the character column shows bytes from 0x80 up as their Latin-1
    // characters, and the columns after a byte stay where they are.
    auto *item = new QListWidgetItem(QString::fromLatin1(line.data(), qsizetype(line.size())));
    // The roles keep each line's ADDR24, its first physical byte and its address width. The hints
    // and change highlighting need them.
    item->setData(kRoleAddress, address->address);
    item->setData(kRolePhysical, address->physical);
    item->setData(kRoleWidth, address->column_width);
    lbxMemoryDump->addItem(item);
}

void TfrmMemoryDump::ClearLines()
{
    lbxMemoryDump->clear();
    // -1 means no line yet, so the next line that arrives fixes the first row.
    m_first_row = -1;
    m_last_row = -1;
    UpdateActions();
}

void TfrmMemoryDump::ResetView()
{
    if (lbxMemoryDump->count() > 0)
        lbxMemoryDump->scrollToItem(lbxMemoryDump->item(0), QAbstractItemView::PositionAtTop);
    // The bar moves to the first row that actually arrived, which can differ from the row that was
    // asked for.
    if (m_first_row >= 0)
        SetScrollRow(m_first_row);
    m_address_hint->hide();
}

void TfrmMemoryDump::SetScrollRow(int64_t row)
{
    const QScopedValueRollback<bool> setting(m_setting_scroll, true);
    // The row is clamped to 0..RowLimit()-1. While it is set, m_setting_scroll keeps the
    // valueChanged handler from starting another reload.
    sbMemoryDump->setValue(int(std::clamp<int64_t>(row, 0, RowLimit() - 1)));
}

void TfrmMemoryDump::RequestDumpPage(bool change_marking)
{
    // The flag comes back however the request ends: after a target error every dump window
    // must still close and resize.
    g_request_done = false;
    struct Done {
        ~Done()
        {
            g_request_done = true;
            if (g_after_request)
                QMetaObject::invokeMethod(qApp, std::exchange(g_after_request, nullptr),
                                          Qt::QueuedConnection);
        }
    } done;
    TfrmMainWindow *main = MainWindow();
    if (!main)
        return;
    const int64_t row = sbMemoryDump->value();
    const uint32_t address = dump_address_of_row(m_layout, row);
    const bool physical = m_layout.mode == DumpMode::Physical;
    // In physical mode the row's address is physical and is turned into ADDR24 for the main
    // window.
    const uint32_t start = physical ? physical_to_addr(address) : address;
    // The main window's dump fields and current window are set before the fill, so the request is
    // made for this window's view.
    main->SetDumpAddress(start);
    main->SetDumpXpcOffset(m_layout.mode == DumpMode::XpcOffset);
    main->SetDumpPhysical(physical);
    main->SetDumpDataSpace(m_data_space);
    main->SetCurrentDumpWindow(this);
    debugger_operations().fillMemoryDump(dump_physical_of_row(m_layout, row), BlockCountForView(),
                                         change_marking);
    // Set again after the fill, so the main window's dump address names the start of this view
    // whatever the fill left there.
    main->SetDumpAddress(start);
}

// The list is emptied before the request so that arriving lines fix a new first row. The Reset
// guard runs ResetView even when the request throws.
void TfrmMemoryDump::ReRequest(bool change_marking)
{
    ClearLines();
    struct Reset {
        TfrmMemoryDump *w;
        ~Reset() { w->ResetView(); }
    } reset{this};
    RequestDumpPage(change_marking);
}

void TfrmMemoryDump::Guard(const std::function<void()> &work)
{
    // With a main window, the work runs through its RunWindowOperation; without one, guarded runs
    // it directly.
    if (TfrmMainWindow *main = MainWindow())
        main->RunWindowOperation(this, work);
    else
        guarded(work);
}

void TfrmMemoryDump::SetDumpAddress(const std::string &text)
{
    cboDumpAddress->setEditText(QString::fromStdString(text));
}

void TfrmMemoryDump::SetRowLimit()
{
    const QScopedValueRollback<bool> setting(m_setting_scroll, true);
    // The bar spans rows 0..RowLimit()-1, and a page step is the visible row count but at least 1.
    sbMemoryDump->setRange(0, int(RowLimit() - 1));
    sbMemoryDump->setSingleStep(1);
    sbMemoryDump->setPageStep(std::max(VisibleRows(), 1));
}

void TfrmMemoryDump::LayoutControls()
{
    tbMemoryDump->setVisible(m_show_tool_bar);
    // The XPC buttons and their actions are shown and enabled only in xpc:offset mode with range 0
    // or 1.
    const bool xpc_buttons = m_layout.mode == DumpMode::XpcOffset && m_layout.range <= 1;
    btnPrevXPC->setVisible(xpc_buttons);
    btnNextXPC->setVisible(xpc_buttons);
    actNextXPC->setEnabled(xpc_buttons);
    actPrevXPC->setEnabled(xpc_buttons);
    SetRowLimit();
}

void TfrmMemoryDump::actDoMemoryDumpExecute()
{
    const std::string text = cboDumpAddress->currentText().toStdString();
    uint32_t address = 0;
    TAddressParseResult result;
    ParseAddressText(text, address, true, result, true, true);
    // Bad text and logical addresses that need an XPC are refused with their own message, and
    // focus goes back to the box.
    if (result.kind == kAddressBad || result.kind == kAddressHighLogical) {
        ShowAppMessageBox(result.kind == kAddressBad ? kBadAddress : kNeedsXpc, "Error",
                          kMbOk | kMbIconExclamation);
        cboDumpAddress->setFocus();
        return;
    }
    if (!m_show_tool_bar)
        tbMemoryDump->hide();
    // The caption names the address the window now shows, as after Dump at Address.
    SetCaption(QString::fromStdString(m_caption_base + text));
    // Only an xpc:offset address is kept, so ChangeXpc can rename the page it steps to.
    m_caption_address = result.kind == kAddressXpcOffset ? std::optional<uint32_t>(address)
                                                         : std::nullopt;
    // The start is aligned down to 16 bytes: offset 0x1237 gives 0x1230, and page_base 0x1000.
    const uint32_t start = make_addr(addr_xpc(address), addr_offset(address) & 0xFFF0);
    m_layout.mode = result.kind == kAddressPhysical   ? DumpMode::Physical
                    : result.kind == kAddressXpcOffset ? DumpMode::XpcOffset
                                                       : DumpMode::Logical;
    m_layout.xpc = addr_xpc(start);
    m_layout.page_base = addr_offset(start) & 0xF000;
    m_started = true;
    SetRowLimit();
    DumpLineAddress placed;
    placed.address = start;
    placed.physical = addr_to_physical(start);
    // The bar moves to the start's row without a reload; the Guard call below does the single
    // reload.
    SetScrollRow(dump_row_of(m_layout, placed));
    if (TfrmMainWindow *main = MainWindow()) {
        main->AddDumpWindow(this);
        main->SetCurrentDumpWindow(this);
    }
    Guard([this] { ReRequest(); });
    LayoutControls();
}

// Shows an address whose lines were already sent. It sets the caption, the address box and the
// kept xpc:offset address, then syncs the bar to the lines without a new request.
void TfrmMemoryDump::DumpShown(const std::string &address_text)
{
    SetCaption(QString::fromStdString(m_caption_base + address_text));
    SetDumpAddress(address_text);
    uint32_t address = 0;
    TAddressParseResult parsed;
    ParseAddressText(address_text, address, true, parsed, true, true);
    m_caption_address = parsed.kind == kAddressXpcOffset ? std::optional<uint32_t>(address)
                                                         : std::nullopt;
    m_started = true;
    ResetView();
    LayoutControls();
}

void TfrmMemoryDump::ChangeXpc(int delta)
{
    if (m_layout.mode != DumpMode::XpcOffset || m_layout.range > 1)
        return;
    // The XPC wraps within 8 bits: 0xFF plus 1 gives 0x00.
    m_layout.xpc = uint8_t(m_layout.xpc + delta);
    // The caption and the address box name the page now shown, not the one typed.
    if (m_caption_address) {
        m_caption_address = make_addr(m_layout.xpc, addr_offset(*m_caption_address));
        const std::string text = dump_address_text(DumpMode::XpcOffset, *m_caption_address);
        SetCaption(QString::fromStdString(m_caption_base + text));
        SetDumpAddress(text);
    }
    Guard([this] {
        ReRequest();
        RefreshValueHint();
    });
}

void TfrmMemoryDump::SetTextColor(TColor colour)
{
    QPalette palette = lbxMemoryDump->palette();
    palette.setColor(QPalette::Text, colour_of(colour));
    lbxMemoryDump->setPalette(palette);
    lbxMemoryDump->viewport()->update();
}

void TfrmMemoryDump::SetBackgroundColor(TColor colour)
{
    QPalette palette = lbxMemoryDump->palette();
    palette.setColor(QPalette::Base, colour_of(colour));
    lbxMemoryDump->setPalette(palette);
    lbxMemoryDump->viewport()->update();
}

// A font of another height shows another number of rows: they are read again.
void TfrmMemoryDump::SetDumpFont(const QFont &font)
{
    if (lbxMemoryDump->font() == font)
        return;
    lbxMemoryDump->setFont(font);
    lbxMemoryDump->viewport()->update();
    if (m_started)
        Guard([this] { ReRequest(); });
}

void TfrmMemoryDump::ApplyOptions(const DumpWindowSettings &options)
{
    TFont font;
    ApplyFontRecord(font, options.font);
    lbxMemoryDump->setFont(font.font);
    QPalette palette = lbxMemoryDump->palette();
    palette.setColor(QPalette::Base, colour_of(options.background_colour));
    palette.setColor(QPalette::Text, colour_of(font.colour));
    lbxMemoryDump->setPalette(palette);
    m_updateable = options.allow_updates;
    m_show_byte_in_hint = options.display_flags[kDumpShowByteInHint];
    m_show_address_in_hint = options.display_flags[kDumpShowAddressInHint];
    m_show_byte_in_caption = options.display_flags[kDumpShowByteInCaption];
    m_show_tool_bar = options.display_flags[kDumpShowToolBar];
    actUpdateable->setChecked(m_updateable);
    actShowByteInHint->setChecked(m_show_byte_in_hint);
    actShowAddressInHint->setChecked(m_show_address_in_hint);
    actShowByteInCaption->setChecked(m_show_byte_in_caption);
    actShowDumpMenu->setChecked(m_show_tool_bar);
    // A stored range outside 0..2 is clamped.
    const int range = std::clamp<int>(options.range, 0, 2);
    if (m_layout.mode == DumpMode::XpcOffset && range != m_layout.range) {
        // The rows of a smaller range are read at the same place of the page or space.
        int64_t row = sbMemoryDump->value();
        // For example, row 300 becomes row 44 when the range drops to 0.
        if (range == 0)
            row %= 256;
        else if (range == 1 && m_layout.range == 2)
            row %= 4096;
        m_layout.range = range;
        SetRowLimit();
        SetScrollRow(row);
    } else {
        m_layout.range = range;
    }
    LayoutControls();
    if (m_started)
        Guard([this] { ReRequest(); });
}

// ---- scrolling, keys, hints ----------------------------------------------------------------------

void TfrmMemoryDump::ScrollEnded()
{
    // The global flag stops a reload from starting inside another one, in this window or any
    // other.
    if (g_scrolling)
        return;
    const QScopedValueRollback<bool> scrolling(g_scrolling, true);
    m_address_hint->hide();
    if (m_started)
        Guard([this] {
            ReRequest();
            RefreshValueHint();
        });
}

void TfrmMemoryDump::ScrollRows(int64_t delta)
{
    if (g_scrolling)
        return;
    // Moves by delta rows, clamped to the space. PageDown passes the visible row count.
    SetScrollRow(sbMemoryDump->value() + delta);
    ShowAddressHint();
    ScrollEnded();
    lbxMemoryDump->setFocus();
}

void TfrmMemoryDump::ShowAddressHint()
{
    if (!m_show_address_in_hint || !m_started)
        return;
    const uint32_t address = dump_address_of_row(m_layout, sbMemoryDump->value());
    m_address_hint->setText(QString::fromStdString(dump_address_text(m_layout.mode, address)));
    m_address_hint->adjustSize();
    const QPoint at = sbMemoryDump->geometry().topLeft();
    // The hint goes just left of the scroll bar, with its x never below 0.
    m_address_hint->move(std::max(0, at.x() - m_address_hint->width() - 2), at.y() + 2);
    m_address_hint->raise();
    m_address_hint->show();
}

// Finds the character under the mouse, counting the horizontal scroll, by growing the prefix while
// its width stays at or below x. It maps that character to a value group and returns "address :
// digits". Outside the value columns it returns an empty string.
std::string TfrmMemoryDump::ValueHintAt(const QPoint &position) const
{
    const QListWidgetItem *item = lbxMemoryDump->itemAt(position);
    if (!item)
        return {};
    const QString text = item->text();
    const int width = item->data(kRoleWidth).toInt();
    const QFontMetrics metrics(lbxMemoryDump->font());
    const int x = position.x() + lbxMemoryDump->horizontalScrollBar()->value();
    int column = 0;
    while (column < text.size() && metrics.horizontalAdvance(text.left(column + 1)) <= x)
        ++column;
    const int value_width = ValueWidth();
    const std::optional<int> group = dump_group_at(width, value_width, column);
    if (!group)
        return {};
    const int start = dump_group_column(width, value_width, *group);
    const uint32_t offset = uint32_t(*group * dump_group_bytes(value_width));
    const uint32_t line_address = item->data(kRoleAddress).toUInt();
    // Physical addresses wrap within kPhysicalMask. Logical and xpc:offset addresses wrap their
    // 16-bit offset and keep the line's XPC.
    const uint32_t address = m_layout.mode == DumpMode::Physical
                                 ? (line_address + offset) & kPhysicalMask
                                 : make_addr(addr_xpc(line_address),
                                             uint16_t(addr_offset(line_address) + offset));
    return dump_address_text(m_layout.mode, address) + " : " +
           text.mid(start, dump_group_digits(value_width)).toStdString();
}

void TfrmMemoryDump::ShowValueHint(const QPoint &position)
{
    const std::string hint = ValueHintAt(position);
    if (hint.empty()) {
        HideValueHint();
        return;
    }
    if (m_show_byte_in_hint) {
        m_value_hint_at = position;
        m_value_hint->setText(QString::fromStdString(hint));
        m_value_hint->adjustSize();
        const QPoint at = lbxMemoryDump->viewport()->mapTo(this, position) + QPoint(12, 12);
        // The hint sits 12 px below and right of the mouse, kept inside the window.
        m_value_hint->move(std::min(at.x(), std::max(0, width() - m_value_hint->width())),
                           std::min(at.y(), std::max(0, height() - m_value_hint->height())));
        m_value_hint->raise();
        m_value_hint->show();
    }
    // The caption shows the value even when the flyover hint is off. Outside a group the caption
    // keeps its last value.
    if (m_show_byte_in_caption)
        SetCaption(QString::fromStdString(m_caption_base + hint));
}

void TfrmMemoryDump::HideValueHint() { m_value_hint->hide(); }

void TfrmMemoryDump::RefreshValueHint()
{
    // After a reload, a shown hint is rebuilt at the stored position, since the value under the
    // mouse may have changed.
    if (!m_value_hint->isHidden())
        ShowValueHint(m_value_hint_at);
}

void TfrmMemoryDump::TrimToVisibleRows(int rows)
{
    // Extra lines are dropped from the bottom. A negative count removes them all.
    while (lbxMemoryDump->count() > std::max(rows, 0))
        delete lbxMemoryDump->takeItem(lbxMemoryDump->count() - 1);
}

bool TfrmMemoryDump::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbxMemoryDump && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool keypad = key->modifiers() & Qt::KeypadModifier;
        // The arrow and page keys move the window's own bar and reload; they do not move the
        // list's selection. Only keypad plus and minus step the XPC; the main keyboard's plus and
        // minus pass on.
        switch (key->key()) {
        case Qt::Key_Down:
            ScrollRows(1);
            return true;
        case Qt::Key_Up:
            ScrollRows(-1);
            return true;
        case Qt::Key_PageDown:
            ScrollRows(VisibleRows());
            return true;
        case Qt::Key_PageUp:
            ScrollRows(-VisibleRows());
            return true;
        case Qt::Key_Plus:
            if (keypad) {
                ChangeXpc(1);
                lbxMemoryDump->setFocus();
                return true;
            }
            break;
        case Qt::Key_Minus:
            if (keypad) {
                ChangeXpc(-1);
                lbxMemoryDump->setFocus();
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (watched == lbxMemoryDump->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            ShowValueHint(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::Leave:
            HideValueHint();
            break;
        case QEvent::Resize:
            // A resize during a request is ignored, so the list is not changed under it. A grown
            // view reloads only when it now holds fewer lines than it shows rows.
            if (isVisible() && g_request_done) {
                const int rows = VisibleRows();
                TrimToVisibleRows(rows);
                SetRowLimit();
                if (m_started && lbxMemoryDump->count() < rows)
                    Guard([this] { ReRequest(); });
            }
            break;
        default:
            break;
        }
    }
    return TfrmDockable::eventFilter(watched, event);
}

// ---- closing -----------------------------------------------------------------------------------

// "00:0000 " (the widest address), sixteen "00 " and sixteen characters, of the widest the
// font draws (a font of the user's need not give every character one width).
int TfrmMemoryDump::ColumnsWidth() const
{
    const QFontMetrics metrics(lbxMemoryDump->font());
    const QString line = QStringLiteral("DD:DDDD ") + QStringLiteral("DD ").repeated(16) +
                         QString(16, QLatin1Char('W'));
    // The XPC buttons stand above and below the scroll bar in xpc:offset mode.
    const int column = std::max({sbMemoryDump->sizeHint().width(), btnPrevXPC->sizeHint().width(),
                                 btnNextXPC->sizeHint().width()});
    // The width of the widest line, the list's frame on both sides, the widest of the bar and the
    // XPC buttons, and 4 px of slack.
    return metrics.horizontalAdvance(line) + 2 * lbxMemoryDump->frameWidth() + column + 4;
}

// A window cannot close while any dump request is running. CloseAfterRequest can queue the close
// for later.
bool TfrmMemoryDump::FormCloseQuery() { return g_request_done; }

TfrmDockable::CloseAction TfrmMemoryDump::FormClose()
{
    if (TfrmMainWindow *main = MainWindow())
        main->RemoveDumpWindow(this);
    return TfrmDockable::FormClose();
}

bool TfrmMemoryDump::CanCopySelection() const { return !lbxMemoryDump->selectedItems().isEmpty(); }

void TfrmMemoryDump::CopySelectionToClipboard()
{
    // Copies only when a row is selected; otherwise it does nothing.
    if (CanCopySelection())
        MainWindow()->CopyListSelectionToClipboard(lbxMemoryDump);
}
