// frmKXTrace: the trace window (see frmKXTrace.h).
#include "frmKXTrace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QFontMetrics>
#include <QTimer>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/guiInterface.h"
#include "debug/guiDebugger.h"
#include "editor/frmKXEditor.h"
#include "FontRecord.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXMain.h"
#include "shell/guiHosts.h"

// The window's one live instance, set by the constructor. Being a QPointer, it reads null once the
// window is destroyed.
QPointer<TfrmTrace> frmTrace;

// Delay in milliseconds between the first row AddLine counts and the batch insert by
// DrawPendingRows. Rows that arrive during the wait join the same insert.
int TfrmTrace::DrawIntervalMs = 100;

namespace {

// Default geometry handed to TfrmDockable: 200 wide and 400 high at the origin.
const QRect kFormBounds(0, 0, 200, 400);
// The send flag that SendFlagOff switches off through TcSetSendFlag when the window closes outside
// edit mode.
constexpr int kSendTraceData = 6;

// Register block of an entry: where each register lies.
struct RegisterRow {
    // Title written before the register's value, padded so the values line up.
    const char *label;
    // Byte offset of the register's low byte in the entry's register block.
    int offset;
};
// Word registers in display order, after the A line. Each is read little-endian: the low byte at
// offset and the high byte at offset+1. For example, bytes 0x34 and 0x12 at offset 14 print "BC :
// 0x1234".
constexpr RegisterRow kWordRegisters[] = {
    {"BC : ", 14}, {"DE : ", 16}, {"HL : ", 18}, {"AF': ", 4}, {"BC': ", 6}, {"DE': ", 8},
    {"HL': ", 10}, {"IX : ", 20}, {"IY : ", 22}, {"SP : ", 0},  {"PC : ", 25}, {"XPC: ", 2}};
// Offsets of the single-byte F and A registers. A is printed as one hex byte, and F is split bit
// by bit into lbxFlags.
constexpr int kBlockF = 12, kBlockA = 13;
// Titles for F bits 0 through 7, indexed by bit number.
constexpr const char *kFlagLabels[] = {"C: ", "x: ", "O: ", "x: ", "x: ", "x: ", "Z: ", "S: "};

// Each row cleared, then the text of each present column clipped to its header section.
class TraceRowDelegate : public QStyledItemDelegate {
public:
    // Keeps the window so it can read the header's sections and each cell's text. Parenting the
    // delegate to the window ties its lifetime to the window.
    explicit TraceRowDelegate(TfrmTrace *window) : QStyledItemDelegate(window), m_window(window) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The base class paint is never called, so selection colours, clipping and the focus frame
        // are all done here.
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // A row is as wide as the columns (the list scrolls sideways past them), and its
        // colour reaches the list's right edge when the columns are narrower.
        QRect row = option.rect;
        // For example, a row 300 pixels wide at left 0 in a 500-pixel viewport is filled to 500.
        row.setWidth(std::max(row.width(), m_window->lbxTrace->viewport()->width() - row.left()));
        painter->fillRect(row, option.palette.color(selected ? QPalette::Highlight
                                                             : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText
                                                      : QPalette::Text));
        painter->setFont(option.font);
        // Section index s is both header section s and m_sections[s], so the header's positions
        // and sizes place each field.
        const auto &sections = m_window->Sections();
        for (int s = 0; s < int(sections.size()); ++s) {
            // The row's own left edge already moves with the list's sideways scrolling.
            const int left = m_window->hcTrace->sectionPosition(s);
            const int width = m_window->hcTrace->sectionSize(s);
            // A 2-pixel inset on each side of the section: the text box is the section width minus
            // 4.
            const QRect cell(option.rect.left() + left + 2, option.rect.top(), width - 4,
                             option.rect.height());
            // Clipping keeps long text, such as a full path, from spilling into the next column.
            painter->setClipRect(cell);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              QString::fromStdString(m_window->CellText(index.row(), sections[s])));
        }
        painter->setClipping(false);
        // The focus frame is drawn by hand as a dotted rectangle, because the style's own item
        // painting is skipped.
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // One font line plus 2 pixels of row height. Because the list uses uniform item sizes,
        // this hint serves every row.
        size.setHeight(QFontMetrics(option.font).height() + 2);
        // Every row is as wide as all header sections together, so the list's sideways scroll
        // range covers every column.
        size.setWidth(m_window->hcTrace->length());
        return size;
    }

private:
    TfrmTrace *m_window;
};

// Formats "0x" followed by the value in uppercase hex, zero-padded to at least `digits`. For
// example, hex(0x1A, 4) gives "0x001A". Sixteen bytes hold the prefix, eight digits and the
// terminator.
std::string hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

} // namespace

TfrmTrace::TfrmTrace(TfrmMainWindow *main, bool as_child, bool dockable)
    : TfrmDockable(main, QStringLiteral("frmTrace"), as_child, dockable, kFormBounds)
{
    // Published before anything else so code reaching frmTrace during construction finds this
    // window.
    frmTrace = this;
    // Each new window starts with grouping of repeats off. The repeat column is set to show as
    // soon as grouping is turned on.
    IdePreferences().trace_info_repeat = false;
    m_show_repeats = true;

    pnlInfo = named_control<QWidget>(this, "pnlInfo");
    // The titles are a standalone horizontal header above the list, not the list's own. It needs a
    // model to hold the titles, so an empty one is attached and BuildSections sets its columns.
    hcTrace = new QHeaderView(Qt::Horizontal, pnlInfo);
    hcTrace->setObjectName(QStringLiteral("hcTrace"));
    hcTrace->setModel(new QStandardItemModel(0, 0, hcTrace));
    hcTrace->setSectionsMovable(false);
    hcTrace->setStretchLastSection(false);
    // One line of titles: the list below takes the height.
    hcTrace->setFixedHeight(hcTrace->fontMetrics().height() + 8);
    lbxTrace = named_control<QListWidget>(pnlInfo, "lbxTrace");
    lbxTrace->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbxTrace->setUniformItemSizes(true);
    // The delegate draws every row from the trace store, so the list items themselves only hold
    // placeholder text.
    lbxTrace->setItemDelegate(new TraceRowDelegate(this));
    auto *info = new QVBoxLayout(pnlInfo);
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(0);
    info->addWidget(hcTrace);
    info->addWidget(lbxTrace, 1);

    pnlRegisters = named_control<QWidget>(this, "pnlRegisters");
    splRegister = named_control<QSplitter>(pnlRegisters, "splRegister");
    splRegister->setOrientation(Qt::Vertical);
    lbxMainRegisters = named_control<QListWidget>(splRegister, "lbxMainRegisters");
    lbxFlags = named_control<QListWidget>(splRegister, "lbxFlags");
    splRegister->addWidget(lbxMainRegisters);
    splRegister->addWidget(lbxFlags);
    auto *registers = new QVBoxLayout(pnlRegisters);
    registers->setContentsMargins(0, 0, 0, 0);
    registers->addWidget(splRegister);
    splTrace = named_control<QSplitter>(this, "splTrace");
    splTrace->addWidget(pnlInfo);
    splTrace->addWidget(pnlRegisters);
    splTrace->setStretchFactor(0, 1);
    // The register panel starts hidden. It appears once the store's record kind is 0 to 3, as
    // checked in DrawPendingRows, StartNewProgram and FirstTimeTimerTimer.
    pnlRegisters->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splTrace);

    // The preference font, text colour and background go on all three lists. The delegate paints
    // with the list's Base and Text palette roles, so the trace rows follow these too.
    const TraceWindowSettings &prefs = IdePreferences().trace;
    TFont font;
    ApplyFontRecord(font, prefs.font);
    for (QListWidget *list : {lbxTrace, lbxMainRegisters, lbxFlags}) {
        list->setFont(font.font);
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, colour_of(prefs.background_colour));
        palette.setColor(QPalette::Text, colour_of(font.colour));
        list->setPalette(palette);
    }

    // Makes an action owned by the window, with its shortcut limited to this window and its
    // children so Ctrl+C here does not fire elsewhere. Every trigger runs inside guarded.
    auto add = [this](const char *caption, const char *hint, const QKeySequence &key,
                      auto execute) {
        auto *action = new QAction(QString::fromUtf8(caption), this);
        if (hint)
            action->setToolTip(QString::fromUtf8(hint));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(action);
        connect(action, &QAction::triggered, this, [execute] { guarded(execute); });
        return action;
    };
    actEnableRepeats = add("Group repeated statements", nullptr, {}, [this] { actEnableRepeatsExecute(); });
    actShowRepeats = add("Show Repeat Count", "Show column of repeat counts", {},
                         [this] { actShowRepeatsExecute(); });
    actOpenSource = add("Open Source", nullptr, {}, [this] { actOpenSourceExecute(); });
    actWriteToFile = add("Save trace window to file", nullptr, {}, [this] { actWriteToFileExecute(); });
    actCopy = add("Copy selected traces", "Copy selected items", QKeySequence(Qt::CTRL | Qt::Key_C),
                  [this] { CopySelection(false); });
    actCopyWithHeader = add("Copy with header", "Include header with selected traces",
                            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
                            [this] { CopySelection(true); });
    // The checked state is written straight into the preferences, where DrawPendingRows and
    // FirstTimeTimerTimer read it.
    actAutoScroll = add("Auto Scroll", "Automatically scroll trace entries to bottom of window", {},
                        [this] { IdePreferences().trace.auto_scroll = actAutoScroll->isChecked(); });
    // The File column text depends on this option, so the visible rows are repainted to pick up
    // the change.
    actFullPath = add("Full file pathname", "Show full file pathname", {}, [this] {
        IdePreferences().trace.full_path = actFullPath->isChecked();
        lbxTrace->viewport()->update();
    });
    for (QAction *a : {actEnableRepeats, actShowRepeats, actAutoScroll, actFullPath})
        a->setCheckable(true);
    puTrace = new QMenu(this);
    for (QAction *a : {actEnableRepeats, actShowRepeats, actOpenSource, actWriteToFile, actCopy,
                       actCopyWithHeader, actAutoScroll, actFullPath})
        puTrace->addAction(a);
    lbxTrace->setContextMenuPolicy(Qt::CustomContextMenu);
    // Pending rows are inserted before UpdateActions runs, so the menu's enabled states count
    // every row the store has announced.
    connect(lbxTrace, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        DrawPendingRows();
        UpdateActions();
        puTrace->popup(lbxTrace->viewport()->mapToGlobal(at));
    });
    connect(lbxTrace, &QListWidget::itemDoubleClicked, this,
            [this] { guarded([this] { actOpenSourceExecute(); }); });
    connect(lbxTrace, &QListWidget::currentRowChanged, this, [this](int row) {
        // currentRowChanged reports -1 when the list is emptied. The register lists are only
        // refilled for a real row.
        if (row >= 0)
            FillRegisterLists(row);
        UpdateActions();
    });
    connect(lbxTrace, &QListWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    // Columns wider than the window scroll sideways with the list, their titles with them.
    lbxTrace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbxTrace->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The header's offset follows the list's horizontal scroll bar, so the titles stay above their
    // cells.
    connect(lbxTrace->horizontalScrollBar(), &QScrollBar::valueChanged, hcTrace,
            [this](int value) { hcTrace->setOffset(value); });
    // Resizing a section changes the row width the delegate reports, so the rows are laid out
    // again and repainted.
    connect(hcTrace, &QHeaderView::sectionResized, this, [this] {
        lbxTrace->doItemsLayout();
        lbxTrace->viewport()->update();
    });

    BuildSections();
    TakeProgramCaption();
    // Hooks the window into the trace store's interface. The destructor unhooks it only if it is
    // still the one hooked.
    trace_buf().Interface().window = this;

    // Single-shot: AddLine starts it, and DrawPendingRows and ClearLists stop it.
    DrawTimer = new QTimer(this);
    DrawTimer->setSingleShot(true);
    connect(DrawTimer, &QTimer::timeout, this, [this] { guarded([this] { DrawPendingRows(); }); });

    // With a 1 ms single shot, FirstTimeTimerTimer runs once the event loop turns after
    // construction, to show entries already in the store.
    FirstTimeTimer = new QTimer(this);
    FirstTimeTimer->setSingleShot(true);
    FirstTimeTimer->setInterval(1);
    connect(FirstTimeTimer, &QTimer::timeout, this, [this] { guarded([this] { FirstTimeTimerTimer(); }); });
    FirstTimeTimer->start();
    UpdateActions();
}

TfrmDockable *TfrmTrace::Make(TfrmMainWindow &main)
{
    const TraceWindowSettings &prefs = IdePreferences().trace;
    // Whether the window is a child and whether it docks come from the trace preferences.
    return new TfrmTrace(&main, prefs.child, prefs.dockable);
}

TfrmTrace::~TfrmTrace()
{
    // Checked first, so closing an older window never unhooks a newer one.
    if (trace_buf().Interface().window == this)
        trace_buf().Interface().window = nullptr;
    // Saves the column widths so the next trace window opens with them.
    StoreWidths();
}

// ---- header --------------------------------------------------------------------------------------

const char *TfrmTrace::SectionTitle(Field field)
{
    switch (field) {
    case Field::Action:
        return "Action";
    case Field::Function:
        return "Function";
    case Field::File:
        return "File Name";
    case Field::LineCol:
        return "Line/Col";
    case Field::Time:
        return "Timestamp";
    case Field::Repeat:
        return "Repeat Count";
    }
    // Fallback for a value outside the enumeration.
    return "";
}

int32_t *TfrmTrace::WidthSetting(Field field)
{
    // Returns a pointer into the preferences themselves, so writing through it persists the width.
    TraceWindowSettings &prefs = IdePreferences().trace;
    switch (field) {
    case Field::Action:
        return &prefs.hc_action_width;
    case Field::Function:
        return &prefs.hc_func_width;
    case Field::File:
        return &prefs.hc_file_width;
    case Field::LineCol:
        return &prefs.hc_rowcol_width;
    case Field::Time:
        return &prefs.hc_time_width;
    case Field::Repeat:
        return &prefs.hc_repeat_width;
    }
    return nullptr;
}

void TfrmTrace::StoreWidths()
{
    for (int s = 0; s < int(m_sections.size()); ++s)
        *WidthSetting(m_sections[std::size_t(s)]) = hcTrace->sectionSize(s);
}

// The store's columns that are on, then the repeat count while grouping and showing it.
void TfrmTrace::BuildSections()
{
    // Saves the widths of the old layout before rebuilding, so columns that stay keep their size.
    // This is skipped on the first build, so an empty header does not overwrite the stored widths.
    if (!m_sections.empty())
        StoreWidths();
    TQBTraceBuf &store = trace_buf();
    m_sections.clear();
    if (store.InfoAction())
        m_sections.push_back(Field::Action);
    if (store.InfoFunc())
        m_sections.push_back(Field::Function);
    if (store.InfoFile())
        m_sections.push_back(Field::File);
    if (store.InfoLineCol())
        m_sections.push_back(Field::LineCol);
    if (store.InfoTime())
        m_sections.push_back(Field::Time);
    // The repeat column needs both the store's repeat info and the window's show flag.
    m_repeat_section = store.InfoRepeat() && m_show_repeats;
    if (m_repeat_section)
        m_sections.push_back(Field::Repeat);
    auto *model = static_cast<QStandardItemModel *>(hcTrace->model());
    model->setColumnCount(int(m_sections.size()));
    for (int s = 0; s < int(m_sections.size()); ++s) {
        model->setHeaderData(s, Qt::Horizontal, QString::fromUtf8(SectionTitle(m_sections[std::size_t(s)])));
        // Stored widths below 8 pixels are raised to 8, so the column stays visible and can be
        // dragged.
        hcTrace->resizeSection(s, std::max(*WidthSetting(m_sections[std::size_t(s)]), 8));
    }
    lbxTrace->viewport()->update();
}

int TfrmTrace::ColumnsWidth() const
{
    // Adds up the width that shows every column without sideways scrolling: the header length,
    // both list frames and a vertical scroll bar, plus an 8-pixel margin.
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lbxTrace);
    int width = hcTrace->length() + 2 * lbxTrace->frameWidth() + scroll_bar;
    const int kind = trace_buf().RecordKind();
    if (kind >= 0 && kind <= 3) {
        // "HL  0000  HL' 0000", as the registers window writes a register line.
        const QFontMetrics metrics(lbxMainRegisters->font());
        // For register-carrying kinds, this adds room for 18 digit-wide characters, the register
        // list's frames, its scroll bar and the splitter handle.
        width += metrics.horizontalAdvance(QString(18, QLatin1Char('0'))) +
                 2 * lbxMainRegisters->frameWidth() + scroll_bar + splTrace->handleWidth();
    }
    return width + 8;
}

// ---- rows ----------------------------------------------------------------------------------------

std::string TfrmTrace::CellText(int row, Field field)
{
    TQBTraceBuf &store = trace_buf();
    // A negative row or an empty store gives an empty cell.
    if (row < 0 || store.Count() == 0)
        return {};
    std::string function, file, line_col;
    switch (field) {
    case Field::Action:
        return store.GetTraceActionName(row);
    case Field::Function:
        store.ResolveTraceEntry(row, function, file, line_col);
        return function;
    case Field::File:
        store.ResolveTraceEntry(row, function, file, line_col);
        return file;
    case Field::LineCol:
        store.ResolveTraceEntry(row, function, file, line_col);
        // The store writes line and column with a comma; the column shows a colon, so "12,5" reads
        // "12:5".
        std::replace(line_col.begin(), line_col.end(), ',', ':');
        return line_col;
    case Field::Time:
        // The timestamp is read from the record the store unpacks into Current().
        store.UnpackTraceRecord(row);
        return std::to_string(store.Current().time);
    case Field::Repeat: {
        // The count comes from the store's map under the row's repeat key. A row with no entry
        // there shows an empty cell.
        const uint32_t *further = store.TraceMapFind(store.RepeatKey(row));
        return further ? std::to_string(*further) : std::string();
    }
    }
    return {};
}

void TfrmTrace::FillRegisterLists(int row)
{
    // The current rows are remembered so they can be restored after the refill, clamped to the new
    // counts. A -1 stays -1, leaving no current row.
    const int main_index = lbxMainRegisters->currentRow();
    const int flag_index = lbxFlags->currentRow();
    lbxMainRegisters->clear();
    lbxFlags->clear();
    TQBTraceBuf &store = trace_buf();
    if (row < 0 || store.Count() == 0)
        return;
    store.UnpackTraceRecord(row);
    const uint8_t *r = store.Current().regs;
    // A comes first, then the twelve word registers, so the main list has 13 lines and the flag
    // list 8.
    lbxMainRegisters->addItem(QString::fromStdString("A  : " + hex(r[kBlockA], 2)));
    for (const RegisterRow &reg : kWordRegisters)
        lbxMainRegisters->addItem(QString::fromStdString(
            reg.label + hex(unsigned(r[reg.offset] | r[reg.offset + 1] << 8), 4)));
    for (int bit = 0; bit < 8; ++bit)
        lbxFlags->addItem(QString::fromStdString(std::string(kFlagLabels[bit]) +
                                                 ((r[kBlockF] >> bit) & 1 ? "1" : "0")));
    lbxMainRegisters->setCurrentRow(std::min(main_index, lbxMainRegisters->count() - 1));
    lbxFlags->setCurrentRow(std::min(flag_index, lbxFlags->count() - 1));
}

// A row's text is drawn from the store: the list holds placeholders.
void TfrmTrace::AddLine(const std::string &)
{
    // Only the count matters; the text is ignored. Between BeginUpdate and EndUpdate no timer
    // starts. A running timer is not restarted, so rows appear at most DrawIntervalMs after the
    // first pending one.
    ++m_pending_rows;
    if (!m_updating && !DrawTimer->isActive())
        DrawTimer->start(DrawIntervalMs);
}

// The rows counted since the last drawing go in as one insert; the selection follows the last
// one (auto scroll) or stays on the first, and the registers shown are those of that row.
void TfrmTrace::DrawPendingRows()
{
    // Stopped first, so a direct call from a menu or an action is not followed by a timer run.
    DrawTimer->stop();
    if (m_pending_rows == 0)
        return;
    // The counter is zeroed as it is read, so the same rows are never inserted twice.
    const int rows = std::exchange(m_pending_rows, 0);
    lbxTrace->addItems(QStringList(rows, QStringLiteral("xxx")));
    // Entries that carry registers show their lists, also in a window opened before the first.
    const int kind = trace_buf().RecordKind();
    if (kind >= 0 && kind <= 3 && pnlRegisters->isHidden())
        pnlRegisters->setVisible(true);
    // With auto scroll, the last row is selected. Without it, row 0 is selected only when nothing
    // is selected yet, so an existing selection stays.
    if (IdePreferences().trace.auto_scroll || lbxTrace->selectedItems().isEmpty()) {
        const int last = IdePreferences().trace.auto_scroll ? lbxTrace->count() - 1 : 0;
        lbxTrace->setCurrentRow(last, QItemSelectionModel::ClearAndSelect);
        lbxTrace->scrollToBottom();
        FillRegisterLists(last);
    }
    UpdateActions();
}

void TfrmTrace::ClearLists()
{
    DrawTimer->stop();
    // The pending count is dropped too. Otherwise the next draw would insert rows belonging to the
    // old program.
    m_pending_rows = 0;
    lbxTrace->clear();
    lbxMainRegisters->clear();
    lbxFlags->clear();
    UpdateActions();
}

// The main source file of the program the records are from names the trace (before any
// compile, the current one).
void TfrmTrace::TakeProgramCaption()
{
    std::string program = trace_buf().ProgramName();
    // Before any compile, the store has no program name, so the current source file names the
    // trace, as in "main.c Trace".
    if (program.empty())
        program = gMainWindowInterface->GetCurrentSourceFile().c_str();
    SetCaption(QString::fromStdString(program + " Trace"));
}

// The rows, selection and registers of the last program go with it.
// The new program's entries carry the fields the options say now: the columns and the
// register lists follow them.
void TfrmTrace::StartNewProgram()
{
    // The old rows go before the columns change, so they are never painted under the new layout.
    ClearLists();
    BuildSections();
    const int kind = trace_buf().RecordKind();
    // Unlike DrawPendingRows, which only shows the register panel, this also hides it for kinds
    // without registers.
    pnlRegisters->setVisible(kind >= 0 && kind <= 3);
    TakeProgramCaption();
}

void TfrmTrace::BeginUpdate()
{
    // A single flag, not a count: the first EndUpdate ends the batching.
    m_updating = true;
    lbxTrace->setUpdatesEnabled(false);
}

void TfrmTrace::EndUpdate()
{
    m_updating = false;
    // The batch is inserted while painting is still off, so the new rows are painted once.
    DrawPendingRows();
    lbxTrace->setUpdatesEnabled(true);
    lbxTrace->viewport()->update();
}

void TfrmTrace::SetRegisterPanelVisible(bool visible) { pnlRegisters->setVisible(visible); }

void TfrmTrace::SetShowRepeats(bool on)
{
    m_show_repeats = on;
    BuildSections();
}

bool TfrmTrace::FullPath() const
{
    // m_force_full_path is set only while actOpenSourceExecute resolves a row, so the editor gets
    // the full path whatever the option says.
    return m_force_full_path || IdePreferences().trace.full_path;
}

void TfrmTrace::SetBusyCursor(bool busy)
{
    // Qt stacks override cursors, so every SetBusyCursor(true) needs a matching
    // SetBusyCursor(false).
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TfrmTrace::FirstTimeTimerTimer()
{
    TQBTraceBuf &store = trace_buf();
    // RecordKind is read again here because the store may already hold entries from a program
    // traced before the window opened.
    pnlRegisters->setVisible(store.RecordKind() >= 0 && store.RecordKind() <= 3);
    if (store.Count() == 0)
        return;
    store.RefreshTraceView();
    const int row = IdePreferences().trace.auto_scroll ? lbxTrace->count() - 1 : 0;
    lbxTrace->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    FillRegisterLists(row);
    // After the first fill, the first line of each register list is current.
    lbxMainRegisters->setCurrentRow(0);
    lbxFlags->setCurrentRow(0);
}

// ---- actions -------------------------------------------------------------------------------------

void TfrmTrace::UpdateActions()
{
    TQBTraceBuf &store = trace_buf();
    // The store counts an entry only once its row is in: the rows decide.
    const bool lines = lbxTrace->count() > 0;
    const bool selection = lines && !lbxTrace->selectedItems().isEmpty();
    actEnableRepeats->setEnabled(lines);
    actEnableRepeats->setChecked(store.InfoRepeat());
    // Showing the count only means something while grouping is on.
    actShowRepeats->setEnabled(lines && store.InfoRepeat());
    actShowRepeats->setChecked(m_show_repeats);
    actOpenSource->setEnabled(selection);
    actWriteToFile->setEnabled(lines);
    actCopy->setEnabled(selection);
    actCopyWithHeader->setEnabled(selection);
    actAutoScroll->setChecked(IdePreferences().trace.auto_scroll);
    // The full-path option only applies while the store records file names.
    actFullPath->setEnabled(store.InfoFile());
    actFullPath->setChecked(IdePreferences().trace.full_path);
}

void TfrmTrace::actEnableRepeatsExecute()
{
    // Pending rows go in first, so the row count below includes everything announced.
    DrawPendingRows();
    if (lbxTrace->count() == 0)
        return;
    // Grouping lives in the preferences. Toggling it makes the store rebuild its view, and the
    // columns are rebuilt because the store's InfoRepeat follows that change.
    IdePreferences().trace_info_repeat = !IdePreferences().trace_info_repeat;
    trace_buf().RefreshTraceView();
    BuildSections();
    UpdateActions();
}

void TfrmTrace::actShowRepeatsExecute()
{
    DrawPendingRows();
    // Does nothing unless grouping is on, the same rule UpdateActions uses to enable the action.
    if (lbxTrace->count() == 0 || !IdePreferences().trace_info_repeat)
        return;
    m_show_repeats = !m_show_repeats;
    BuildSections();
    UpdateActions();
}

void TfrmTrace::actOpenSourceExecute()
{
    DrawPendingRows();
    const int row = lbxTrace->currentRow();
    if (row < 0 || trace_buf().Count() == 0 || lbxTrace->selectedItems().isEmpty())
        return;
    std::string function, file, line_col;
    {
        const QScopedValueRollback<bool> full(m_force_full_path, true);
        trace_buf().ResolveTraceEntry(row, function, file, line_col);
    }
    int line = 0, column = 0;
    // The line and column are parsed as "line,col". If only the line parses, the column stays 0.
    // With no file or no line, nothing opens.
    if (file.empty() || std::sscanf(line_col.c_str(), "%d,%d", &line, &column) < 1)
        return;
    TfrmMainWindow *main = MainWindow();
    if (!main)
        return;
    // Linux names are case-sensitive: only the very same path reuses an editor.
    TfrmEdit *editor = nullptr;
    // Looks for an open editor with exactly the resolved path.
    for (TfrmEdit *e : main->Editors())
        if (e->FileName() == file) {
            editor = e;
            break;
        }
    std::error_code ec;
    if (!editor) {
        // Only an existing regular file is opened. The error_code overload keeps filesystem errors
        // from throwing.
        if (!std::filesystem::is_regular_file(file, ec))
            return;
        editor = main->OpenFile(file);
    }
    if (!editor)
        return;
    main->GetEditorForFile(file, 2);
    // Trace positions count from 1 and the editor counts from 0. "12,5" puts the cursor at (11,
    // 4), and 0 or negative values clamp to 0.
    editor->Editor()->setCursorPosition(std::max(line - 1, 0), std::max(column - 1, 0));
}

std::string TfrmTrace::SelectionText(bool with_header)
{
    TQBTraceBuf &store = trace_buf();
    std::vector<int> rows;
    // Rows are gathered in list order, not in the order they were selected.
    for (int row = 0; row < lbxTrace->count(); ++row)
        if (lbxTrace->item(row)->isSelected())
            rows.push_back(row);
    // Rows are resolved as they are drawn: the header and every line take the widths of all
    // the lines copied.
    for (int row : rows)
        (void)store.FormatTraceLine(row);
    std::string text;
    if (with_header)
        text = store.FormatTraceHeader() + "\n";
    for (int row : rows)
        text += store.FormatTraceLine(row) + "\n";
    return text;
}

void TfrmTrace::CopySelection(bool with_header)
{
    DrawPendingRows();
    // Without a selection or store entries, the clipboard is left untouched.
    if (lbxTrace->selectedItems().isEmpty() || trace_buf().Count() == 0)
        return;
    QApplication::clipboard()->setText(QString::fromStdString(SelectionText(with_header)));
}

void TfrmTrace::actWriteToFileExecute()
{
    DrawPendingRows();
    if (lbxTrace->count() == 0)
        return;
    TIdePreferences &prefs = IdePreferences();
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.must_exist = false;
    // The dialog opens on the saved directory, file name and filter. Only the chosen file name is
    // stored back for the next save.
    request.directory = prefs.trace_save_dir;
    request.file_name = prefs.trace_save_file;
    request.filter = prefs.trace_save_filter;
    std::unique_ptr<TFileDialog> dialog = make_file_dialog(request);
    if (!dialog || !dialog->Execute())
        return;
    const std::string file = dialog->FileName();
    prefs.trace_save_file = file;
    (void)trace_buf().WriteTraceToFile(file);
}

// ---- closing -------------------------------------------------------------------------------------

void TfrmTrace::SendFlagOff()
{
    TfrmMainWindow *main = MainWindow();
    // Without a main window, or in edit mode, the target is not asked for anything.
    if (!main || main->IsEditMode())
        return;
    // The target's error is shown; the window closes all the same.
    guarded([] { debugger_operations().TcSetSendFlag(kSendTraceData, false); });
}

TfrmDockable::CloseAction TfrmTrace::FormClose()
{
    // The target is told to stop first; then the base class decides how the window closes.
    SendFlagOff();
    return TfrmDockable::FormClose();
}

// Only the list's selection is checked here. CopySelection also needs entries in the store before
// it copies anything.
bool TfrmTrace::CanCopySelection() const { return !lbxTrace->selectedItems().isEmpty(); }

void TfrmTrace::CopySelectionToClipboard()
{
    if (CanCopySelection())
        CopySelection(false);
}
