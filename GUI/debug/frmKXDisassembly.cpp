// frmKXDisassembly: the disassembly window.
#include "frmKXDisassembly.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <iterator>

#include "FileReplace.h"
#include "RegularFile.h"
#include "core/CC_ADDR.h"
#include "core/CC_MISC.h"
#include "core/SEAM_TARGET.h"
#include "frmKXMoveToAddress.h"
#include "guiDebugger.h"
#include "debugger/DB_ML.h"
#include "debugger/ParseAddressText.h"
#include "editor/KorvexLexer.h"
#include "editor/frmKXEditor.h"
#include "shell/guiHosts.h"
#include "link/TC.h"
#include "options/guiOptionsHost.h"
#include "FontRecord.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXMain.h"
#include "shell/guiHosts.h"

// ---- the line model ---------------------------------------------------------------------------

namespace {

// Only space and tab count as blanks here, so a carriage return or other whitespace stays part of
// the text it sits in.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the caller's text and allocates nothing, so the result is valid only while
// that text lives.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first word of `rest` (up to a blank), taken off with the blanks after it.
std::string_view take_word(std::string_view &rest)
{
    // Scans up to the first blank, so a word holding no blank is taken whole; when `rest` has no
    // blank at all it becomes empty.
    std::size_t end = 0;
    while (end < rest.size() && !is_blank(rest[end]))
        ++end;
    // The word is cut before the prefix is removed because both views share the same characters.
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    while (!rest.empty() && is_blank(rest.front()))
        rest.remove_prefix(1);
    return word;
}

// Each cell starts with one space, which keeps columns apart when FormatDasmItem joins them; the
// widths kept in `longest` include that space.
std::string column_text(std::string_view text) { return " " + std::string(text); }

} // namespace

// Splits from both ends: the last blank-separated word is the cycle count, then the first two
// words of what is left are the address and the machine code, and everything between is the
// assembly text. For "1000  3E05  ld a,5   7" the columns are " 1000", " 3E05", " ld a,5" and "
// 7". A line with no blank goes wholly to the cycles column, and an empty line gives four cells of
// one space.
TdasmListObject SplitDisassemblyLine(std::string_view line)
{
    TdasmListObject item;
    std::string_view rest = line;
    while (!rest.empty() && is_blank(rest.back()))
        rest.remove_suffix(1);
    const std::size_t last_blank = rest.find_last_of(" \t");
    const std::string_view cycles =
        last_blank == std::string_view::npos ? rest : rest.substr(last_blank + 1);
    // `cycles` is a suffix of `rest`, so dropping its length from the end leaves exactly the part
    // before it, which is then trimmed.
    rest = trim(rest.substr(0, rest.size() - cycles.size()));
    const std::string_view address = take_word(rest);
    const std::string_view machine = take_word(rest);
    item.columns[0] = column_text(address);
    item.columns[1] = column_text(machine);
    item.columns[2] = column_text(rest);
    item.columns[3] = column_text(cycles);
    return item;
}

std::string SourceTextForDisplay(std::string_view text)
{
    // Text is shown without a trailing "//" comment, but only when the last '/' in the trimmed
    // text is the second of a "//" pair. "ld a,5 // load" becomes "ld a,5", while "x = a/b" is
    // kept whole because its last slash follows 'a'.
    std::string_view t = trim(text);
    const std::size_t slash = t.rfind('/');
    if (slash != std::string_view::npos && slash > 0 && t[slash - 1] == '/')
        t = trim(t.substr(0, slash - 1));
    return std::string(t);
}

std::string ReadSourceFileLine(const std::string &path, int line)
{
    // Lines are numbered from 1; zero, a negative line or an empty path give an empty string, as
    // does a file that cannot be read.
    if (line < 1 || path.empty())
        return {};
    // The source as the editor would open it: an ordinary file within the editor's limit, so
    // a FIFO or a device named by the debug information never holds the window.
    std::string bytes;
    if (read_regular_text(normalize_separators(path), kEditorMaxFileBytes, bytes) !=
        RegularFileStatus::Read)
        return {};
    std::istringstream in(bytes);
    std::string text;
    int at = 1;
    char c;
    // Each of "\n", "\r" and "\r\n" ends one line, so files with any of these endings number their
    // lines the same way.
    while (in.get(c)) {
        if (c == '\n' || c == '\r') {
            if (c == '\r' && in.peek() == '\n')
                in.get();
            // The line is returned as soon as its break is reached; characters of later lines are
            // never collected.
            if (at == line)
                return text;
            ++at;
            continue;
        }
        if (at == line)
            text += c;
    }
    return at == line ? text : std::string();
}

std::string SourceLabel(const std::string &file, int line, bool with_file_name)
{
    // Gives "[12]: " without a file name, or "[main.c(12)]: " with one; directories are stripped
    // at the last '/' or '\\', so either separator works.
    if (!with_file_name)
        return "[" + std::to_string(line) + "]: ";
    const std::size_t cut = file.find_last_of("/\\");
    const std::string name = cut == std::string::npos ? file : file.substr(cut + 1);
    return "[" + name + "(" + std::to_string(line) + ")]: ";
}

std::string FormatDasmItem(const TdasmListObject &item, const TdasmLayout &layout)
{
    // A source row yields only its text, without the label, and nothing at all while source
    // display is off.
    if (item.IsSource())
        return layout.show_source ? item.source_text : std::string();
    std::string text;
    for (std::size_t c = 0; c < kDasmColumnCount; ++c) {
        if (!layout.shown[c])
            continue;
        std::string cell = item.columns[c];
        // Each shown cell is padded to the longest cell of its column plus 2 spaces, or plus 10
        // for the cycles column. With `longest[0]` at 5, " 1000" becomes " 1000  ", which is 7
        // characters.
        const std::size_t width =
            layout.longest[c] + (c == static_cast<std::size_t>(DasmColumn::Cycles) ? 10 : 2);
        // `resize` also truncates, so a cell longer than its recorded width would be cut;
        // AddDisassemblyLines raises `longest` for each cell it adds.
        cell.resize(width, ' ');
        text += cell;
    }
    return text;
}

std::optional<int> CyclesValue(std::string_view text)
{
    // The whole trimmed text must be one integer: "7" gives 7, while "6+7n" or "8/2" stop early
    // and give nothing, as does empty text.
    const std::string_view t = trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

std::string CycleSumText(long long sum)
{
    std::string text = " Selected Clock Cycles Sum: ";
    // A zero sum shows the caption without a number, so a selection with no plain counts shows no
    // "0".
    if (sum != 0)
        text += std::to_string(sum);
    return text;
}

int TdasmListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(items.size());
}

QVariant TdasmListModel::data(const QModelIndex &index, int role) const
{
    // Only display text is served, and nothing before a layout is attached. The text is built from
    // `layout` on every request, so a layout change needs only Relayout, not rebuilt items.
    if (role != Qt::DisplayRole || !layout || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= items.size())
        return {};
    return QString::fromLatin1(
        FormatDasmItem(items[static_cast<std::size_t>(index.row())], *layout).c_str());
}

void TdasmListModel::Append(TdasmListObject item)
{
    // The new row goes at the end; announcing one inserted row lets the view update without a full
    // reset.
    const int row = static_cast<int>(items.size());
    beginInsertRows({}, row, row);
    items.push_back(std::move(item));
    endInsertRows();
}

void TdasmListModel::RemoveAll()
{
    // No reset is signalled when there is nothing to remove.
    if (items.empty())
        return;
    beginResetModel();
    items.clear();
    endResetModel();
}

void TdasmListModel::Relayout()
{
    // Cell text depends on the layout the model only points at, so every row is declared changed
    // when that layout changes.
    if (!items.empty())
        emit dataChanged(index(0), index(static_cast<int>(items.size()) - 1));
}

// ---- drawing ----------------------------------------------------------------------------------

class TdasmItemDelegate : public QStyledItemDelegate {
public:
    // Hands each row's painting to the window, which knows the header sections, the execution line
    // and the colours.
    TdasmItemDelegate(TfrmDisassembly *window, QObject *parent)
        : QStyledItemDelegate(parent), m_window(window)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // Only the row number and the selected state are passed; the window finds the item itself.
        m_window->lbxDisassembledDrawItem(painter, option.rect, index.row(),
                                          option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Each row is as wide as all header sections together, which makes the horizontal scroll
        // range match the columns, and as tall as `m_height`.
        return {m_window->hcDisassembly->length(), m_height};
    }
    // Set from the list font's height by RefreshDisplay; 14 holds only until that first runs.
    int m_height = 14;

private:
    TfrmDisassembly *m_window;
};

namespace {

// The form's own bounds, then the ones its constructor sets.
const QRect kFormBounds(0, 0, 600, 600);
constexpr int kAssemblyBit = 2; // the assembly-data bit of the target's send flags
// Colour of the "[file(line)]: " label on unselected source rows.
const QColor kLabelColour(0, 0, 128);
// Background of the row whose address equals the target's PC, unless that row is selected.
const QColor kExecutionBackground(0xE0, 0xFF, 0xE0);
// Fill of the arrow drawn in the mark column of the execution row.
const QColor kMarkColour(0, 160, 0);

QColor style_colour(int style)
{
    // Maps a lexer style number to the font colour set for that style.
    return colour_of(korvex_style(style).FontColor);
}

// Draws `text` from x in runs of one style each (one style per byte), clipped to `clip`.
void draw_styled(QPainter *painter, const QRect &clip, int x, std::string_view text,
                 const std::vector<uint8_t> &styles)
{
    // `styles` needs an entry for each byte of `text`. Runs of equal style are drawn in one call:
    // "ld a" with styles 1,1,0,2 is drawn as "ld", " " and "a". Drawing stops once x reaches the
    // clip's right edge.
    const QFontMetrics metrics(painter->font());
    std::size_t from = 0;
    while (from < text.size() && x < clip.right()) {
        std::size_t to = from + 1;
        while (to < text.size() && styles[to] == styles[from])
            ++to;
        const QString run = QString::fromLatin1(text.data() + from, qsizetype(to - from));
        painter->setPen(style_colour(styles[from]));
        // Each run may use everything from x to the right edge of the clip, so text is clipped
        // rather than wrapped.
        const QRect cell(x, clip.top(), clip.right() - x + 1, clip.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run);
        // The pen moves by the run's measured width, so the next run starts where this one ended.
        x += metrics.horizontalAdvance(run);
        from = to;
    }
}

} // namespace

// ---- the window -------------------------------------------------------------------------------

TfrmDisassembly::TfrmDisassembly(TfrmMainWindow *main, bool as_child, bool dockable)
    : TfrmDockable(main, QStringLiteral("frmDisassembly"), as_child, dockable, kFormBounds)
{
    SetCaption(QStringLiteral("Disassembled Code"));
    // The saved preferences set both the shown columns and the initial check states of the actions
    // below.
    const AssemblyWindowSettings &settings = IdePreferences().assembly;
    m_layout.shown = {settings.show_address, settings.show_machine, settings.show_assembly,
                      settings.show_cycles};
    m_layout.show_source = settings.show_source;

    pnlListBoxAndHeader = new QWidget(this);
    // A model with no rows that only gives the header its sections and captions; section 0 is the
    // empty mark column and each later section is one shown column.
    m_sections = new QStandardItemModel(0, 0, this);
    hcDisassembly = new QHeaderView(Qt::Horizontal, pnlListBoxAndHeader);
    hcDisassembly->setObjectName(QStringLiteral("hcDisassembly"));
    hcDisassembly->setModel(m_sections);
    hcDisassembly->setSectionsClickable(false);
    hcDisassembly->setStretchLastSection(false);
    hcDisassembly->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_model = new TdasmListModel(this);
    // The model reads the window's own layout, so the window must outlive the model; it does,
    // because the model is parented to the window.
    m_model->layout = &m_layout;
    lbxDisassembled = new QListView(pnlListBoxAndHeader);
    lbxDisassembled->setObjectName(QStringLiteral("lbxDisassembled"));
    lbxDisassembled->setModel(m_model);
    lbxDisassembled->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every row has the same height from the delegate, so the view can size all rows from one.
    lbxDisassembled->setUniformItemSizes(true);
    lbxDisassembled->setItemDelegate(new TdasmItemDelegate(this, lbxDisassembled));
    lbxDisassembled->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *panel = new QVBoxLayout(pnlListBoxAndHeader);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addWidget(hcDisassembly);
    panel->addWidget(lbxDisassembled, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    m_sum_panel = new QLabel(StatusBar);
    StatusBar->addWidget(m_sum_panel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlListBoxAndHeader, 1);
    layout->addWidget(StatusBar);

    // `checked_by` is used only when `checkable` is true, and it sets the initial checked state.
    auto action = [this](const QString &caption, const QKeySequence &shortcut, bool checked_by,
                         bool checkable, std::function<void()> execute) {
        auto *a = new QAction(caption, this);
        a->setShortcut(shortcut);
        // Shortcuts work only while focus is inside this window, so several windows can bind the
        // same keys.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (checkable) {
            a->setCheckable(true);
            a->setChecked(checked_by);
        }
        // The action is added to the list view, so its shortcut works without the context menu
        // being open.
        lbxDisassembled->addAction(a);
        // A checkable action has flipped itself when `triggered` comes: the handler flips
        // it, so it is put back first.
        connect(a, &QAction::triggered, this, [a, checkable, execute] {
            // Runs the handler inside `guarded`, so each command uses the same error handling.
            guarded([&] {
                if (checkable)
                    a->setChecked(!a->isChecked());
                execute();
            });
        });
        return a;
    };
    // Copy, Save and their shortcuts act only when some row is selected.
    actCopy = action(tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), false, false, [this] {
        if (actCopySaveUpdate())
            actCopyExecute();
    });
    // Second copy shortcut, Ctrl+Insert; it has no caption and is not put in the context menu.
    actCopyOldStyle = action({}, QKeySequence(Qt::CTRL | Qt::Key_Insert), false, false, [this] {
        if (actCopySaveUpdate())
            actCopyExecute();
    });
    actSave = action(tr("&Save to File"), QKeySequence(Qt::CTRL | Qt::Key_S), false, false,
                     [this] {
                         if (actCopySaveUpdate())
                             actSaveExecute();
                     });
    // Moving to an address needs a listing to be present.
    actMove = action(tr("&Move to Address"), QKeySequence(Qt::CTRL | Qt::Key_M), false, false,
                     [this] {
                         if (doUpdateActions())
                             actMoveExecute();
                     });
    // Has no enabling condition; UpdateActions never disables it.
    actMoveToExePoint = action(tr("Move to &Execution Point"), QKeySequence(Qt::CTRL | Qt::Key_E),
                               false, false, [this] { actMoveToExePointExecute(); });
    actShowSource = action(tr("Show Source"), {}, settings.show_source, true,
                           [this] { actShowSourceExecute(); });
    actShowFileName = action(tr("Show File Name in Source Line"), {},
                             settings.show_file_name_in_source, true,
                             [this] { actShowFileNameExecute(); });
    actShowAddress = action(tr("Show Addresses"), {}, settings.show_address, true,
                            [this] { actShowAddressExecute(); });
    actShowMachine = action(tr("Show Machine Code"), {}, settings.show_machine, true,
                            [this] { actShowMachineExecute(); });
    actShowCycles = action(tr("Show Clock Cycles"), {}, settings.show_cycles, true,
                           [this] { actShowCyclesExecute(); });
    actSumCycles = action(tr("Sum Clock Cycles"), {}, settings.sum_cycles, true,
                          [this] { actSumCyclesExecute(); });
    actSyntaxHighlight = action(tr("Use Syntax Highlighting"), {}, settings.syntax_highlight, true,
                                [this] { actSyntaxHighlightExecute(); });
    // Menu groups: listing commands, column and source toggles, then the sum and highlighting
    // options.
    dasmContextMenu = new QMenu(this);
    for (QAction *a : {actCopy, actSave, actMove, actMoveToExePoint})
        dasmContextMenu->addAction(a);
    dasmContextMenu->addSeparator();
    for (QAction *a : {actShowSource, actShowFileName, actShowAddress, actShowMachine,
                       actShowCycles})
        dasmContextMenu->addAction(a);
    dasmContextMenu->addSeparator();
    dasmContextMenu->addAction(actSumCycles);
    dasmContextMenu->addAction(actSyntaxHighlight);
    lbxDisassembled->setContextMenuPolicy(Qt::CustomContextMenu);
    // Enabled states are recomputed just before the menu appears, since they depend on the current
    // selection and line count.
    connect(lbxDisassembled, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        guarded([&] {
            UpdateActions();
            dasmContextMenu->popup(lbxDisassembled->viewport()->mapToGlobal(at));
        });
    });
    // Changing the selection changes both the cycle sum and which commands apply.
    connect(lbxDisassembled->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                guarded([&] {
                    UpdateCycleSum();
                    UpdateActions();
                });
            });
    // A user drag of a header section is stored back into the column widths.
    connect(hcDisassembly, &QHeaderView::sectionResized, this,
            [this] { guarded([&] { hcDisassemblySectionResize(); }); });
    // The header scrolls sideways with the list, so its sections stay over the cells drawn under
    // them.
    connect(lbxDisassembled->horizontalScrollBar(), &QScrollBar::valueChanged, hcDisassembly,
            &QHeaderView::setOffset);

    // The preference font is applied first, so the caption measurements below use the header's
    // final font.
    RefreshDisplay();
    // The columns start as wide as their captions with room around them.
    const QFontMetrics metrics(hcDisassembly->font());
    for (std::size_t c = 0; c < kDasmColumnCount; ++c) {
        const QString caption = QString::fromLatin1(kDasmCaptions[c]);
        // The cycles caption gets 8 spaces on its right rather than 2, matching the extra padding
        // that cycle cells receive.
        const QString padded = c == static_cast<std::size_t>(DasmColumn::Cycles)
                                   ? QStringLiteral("  ") + caption + QStringLiteral("        ")
                                   : QStringLiteral("  ") + caption + QStringLiteral("  ");
        m_pixels[c] = metrics.horizontalAdvance(padded);
        // Text widths start at the caption length, so each column is at least as wide as its
        // caption.
        m_layout.longest[c] = caption.size();
    }
    // Section 0 is the fixed-width mark column with no caption; SectionOf and SectionCaptions
    // start their search at 1 to skip it.
    m_sections->insertColumn(0);
    m_sections->setHeaderData(0, Qt::Horizontal, QString());
    hcDisassembly->setSectionResizeMode(0, QHeaderView::Fixed);
    hcDisassembly->resizeSection(0, m_mark_width);
    // Shown columns are appended in their enumeration order.
    for (std::size_t c = 0; c < kDasmColumnCount; ++c)
        if (m_layout.shown[c])
            InsertSection(m_sections->columnCount(), static_cast<DasmColumn>(c));
    UpdateActions();
    UpdateCycleSum();

    // Lets the adapter passed to fillDisassemblyView reach this window; the destructor clears it
    // again.
    m_adapter.SetWindow(this);
    if (Host())
        Host()->setGeometry(kFormBounds);
}

// The adapter's pointer is cleared so it is not left pointing at a destroyed window.
TfrmDisassembly::~TfrmDisassembly() { m_adapter.SetWindow(nullptr); }

void TfrmDisassembly::RefreshDisplay()
{
    const AssemblyWindowSettings &settings = IdePreferences().assembly;
    TFont font;
    // Builds the font and its colour from the saved assembly-window font record.
    ApplyFontRecord(font, settings.font);
    QPalette palette = lbxDisassembled->palette();
    palette.setColor(QPalette::Base, colour_of(settings.background_colour));
    palette.setColor(QPalette::Text, colour_of(font.colour));
    lbxDisassembled->setPalette(palette);
    lbxDisassembled->setFont(font.font);
    hcDisassembly->setFont(font.font);
    // The row height follows the font, and the header is 5 pixels taller than that.
    const int height = QFontMetrics(font.font).height();
    // The cast holds because the constructor installs a TdasmItemDelegate on this list.
    static_cast<TdasmItemDelegate *>(lbxDisassembled->itemDelegate())->m_height = height;
    hcDisassembly->setFixedHeight(height + 1 + 4);
    // Rows are laid out again so they pick up the new size hint.
    lbxDisassembled->doItemsLayout();
    lbxDisassembled->viewport()->update();
}

// ---- the sink ---------------------------------------------------------------------------------

void TfrmDisassembly::BeginUpdate()
{
    // Calls nest: only the outermost BeginUpdate stops painting, and only the matching outermost
    // EndUpdate restarts it.
    if (m_update_depth++ == 0)
        lbxDisassembled->setUpdatesEnabled(false);
}

void TfrmDisassembly::EndUpdate()
{
    // Inner EndUpdate calls return early. A call made at depth 0 still runs the full refresh
    // below.
    if (m_update_depth > 0 && --m_update_depth > 0)
        return;
    // Sections are only widened to fit the widest text seen, never narrowed, so a width the user
    // dragged larger is kept.
    for (std::size_t c = 0; c < kDasmColumnCount; ++c) {
        const int section = SectionOf(static_cast<DasmColumn>(c));
        if (section > 0 && hcDisassembly->sectionSize(section) < m_pixels[c])
            hcDisassembly->resizeSection(section, m_pixels[c]);
    }
    // The mark column is set back to its fixed width.
    hcDisassembly->resizeSection(0, m_mark_width);
    lbxDisassembled->setUpdatesEnabled(true);
    lbxDisassembled->doItemsLayout();
    lbxDisassembled->viewport()->update();
    // Copy, Save and Move may change state now that the listing has been rebuilt.
    UpdateActions();
}

// Removes every row and the execution mark. Column widths in `longest` and `m_pixels` are kept, so
// columns only grow across listings.
void TfrmDisassembly::Clear()
{
    m_model->RemoveAll();
    m_instruction_rows.clear();
    m_execution_line = -1;
    UpdateActions();
}

void TfrmDisassembly::AddSourceLine(uint32_t address)
{
    // The address is looked up in the line table first, then in the statement table; an address
    // found in neither adds no source row.
    source_item at;
    BreakpointTables &tables = breakpoint_tables();
    if (!tables.lookupBreakpointByAddress(address, SourceTable::Line, at) &&
        !tables.lookupBreakpointByAddress(address, SourceTable::Statement, at))
        return;
    std::string text;
    // An open editor's text is used before the file on disk, so unsaved edits are shown; the
    // editor's lines count from 0, hence `line - 1`.
    TfrmEdit *editor = MainWindow() ? MainWindow()->FindEditor(at.file) : nullptr;
    if (editor)
        text = editor->GetLineText(at.line - 1);
    else
        text = ReadSourceFileLine(at.file, at.line);
    TdasmListObject item;
    item.source_label =
        SourceLabel(at.file, at.line, IdePreferences().assembly.show_file_name_in_source);
    item.source_text = SourceTextForDisplay(text);
    m_model->Append(std::move(item));
}

void TfrmDisassembly::AddDisassemblyLines(const std::string &text)
{
    TdasmListObject item = SplitDisassemblyLine(text);
    // The source row for an instruction goes just above it, and only when its address column
    // parses.
    if (m_layout.show_source) {
        uint32_t address = 0;
        TAddressParseResult parsed;
        ParseAddressText(item.Column(DasmColumn::Address), address, true, parsed, true, true);
        if (parsed.kind != kAddressBad)
            AddSourceLine(address);
    }
    const QFontMetrics metrics(lbxDisassembled->font());
    // Keeps each column's longest text, in characters and in pixels; the cycles column gets 10
    // extra pixels. Only a longer cell changes these values.
    for (std::size_t c = 0; c < kDasmColumnCount; ++c) {
        const std::string &cell = item.columns[c];
        if (cell.size() <= m_layout.longest[c])
            continue;
        m_layout.longest[c] = cell.size();
        m_pixels[c] = metrics.horizontalAdvance(QString::fromLatin1(cell.c_str())) +
                      (c == static_cast<std::size_t>(DasmColumn::Cycles) ? 10 : 0);
    }
    // Instructions are numbered apart from source rows, and `m_instruction_rows` maps each number
    // to its row. With a source row, an instruction, another source row and another instruction,
    // instruction 0 is row 1 and instruction 1 is row 3.
    item.instruction = static_cast<int>(m_instruction_rows.size());
    const int row = static_cast<int>(m_model->items.size());
    m_instruction_rows.push_back(row);
    m_model->Append(std::move(item));
}

std::optional<uint32_t> TfrmDisassembly::LineAddress(int row) const
{
    // Source rows and rows outside the listing have no address.
    if (row < 0 || row >= LineCount() || Item(row).IsSource())
        return std::nullopt;
    uint32_t address = 0;
    TAddressParseResult parsed;
    // The address is parsed again from the displayed text each time, with the same arguments
    // AddDisassemblyLines uses.
    ParseAddressText(Item(row).Column(DasmColumn::Address), address, true, parsed, true, true);
    if (parsed.kind == kAddressBad)
        return std::nullopt;
    return address;
}

// The second argument is not used. An instruction index outside the listing only clears the
// selection and the mark.
void TfrmDisassembly::MarkExecutionLine(int instruction_index, int)
{
    lbxDisassembled->clearSelection();
    m_execution_line = -1;
    if (instruction_index < 0 ||
        static_cast<std::size_t>(instruction_index) >= m_instruction_rows.size()) {
        lbxDisassembled->viewport()->update();
        return;
    }
    const int row = m_instruction_rows[static_cast<std::size_t>(instruction_index)];
    const QModelIndex index = m_model->index(row);
    // The instruction's row becomes the current and only selected row.
    lbxDisassembled->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    const std::optional<uint32_t> address = LineAddress(row);
    // The green background and arrow mark the row only when its address equals the target's PC;
    // otherwise the row is just selected.
    if (address && addr_equal(*address, gTargetRegisters.PC))
        m_execution_line = row;
    const QRect shown = lbxDisassembled->visualRect(index);
    // Scrolls only when the row is not fully visible, putting it at the top.
    if (!lbxDisassembled->viewport()->rect().contains(shown))
        lbxDisassembled->scrollTo(index, QAbstractItemView::PositionAtTop);
    lbxDisassembled->viewport()->update();
}

// ---- columns ----------------------------------------------------------------------------------

int TfrmDisassembly::SectionOf(DasmColumn column) const
{
    // Sections are found by caption, so captions must differ from each other; -1 means the column
    // is hidden.
    const QString caption = QString::fromLatin1(kDasmCaptions[static_cast<std::size_t>(column)]);
    for (int s = 1; s < m_sections->columnCount(); ++s)
        if (m_sections->headerData(s, Qt::Horizontal).toString() == caption)
            return s;
    return -1;
}

// A new section gets the width stored for its column, which may be one the user dragged before
// hiding it.
void TfrmDisassembly::InsertSection(int position, DasmColumn column)
{
    const std::size_t c = static_cast<std::size_t>(column);
    const int width = m_pixels[c];
    m_sections->insertColumn(position);
    m_sections->setHeaderData(position, Qt::Horizontal, QString::fromLatin1(kDasmCaptions[c]));
    // Data sections can be resized by the user, unlike the fixed mark column.
    hcDisassembly->setSectionResizeMode(position, QHeaderView::Interactive);
    hcDisassembly->resizeSection(position, width);
    m_pixels[c] = width;
}

std::vector<std::string> TfrmDisassembly::SectionCaptions() const
{
    std::vector<std::string> captions;
    for (int s = 1; s < m_sections->columnCount(); ++s)
        captions.push_back(m_sections->headerData(s, Qt::Horizontal).toString().toStdString());
    return captions;
}

// Gives -1 for a hidden column.
int TfrmDisassembly::SectionWidth(DasmColumn column) const
{
    const int section = SectionOf(column);
    return section < 0 ? -1 : hcDisassembly->sectionSize(section);
}

void TfrmDisassembly::hcDisassemblySectionResize()
{
    // Copies the header widths back, so a hidden and reshown column returns at the user's width.
    for (std::size_t c = 0; c < kDasmColumnCount; ++c) {
        const int section = SectionOf(static_cast<DasmColumn>(c));
        if (m_layout.shown[c] && section > 0)
            m_pixels[c] = std::max(0, hcDisassembly->sectionSize(section));
    }
    // Rows are laid out again because their width is the header length.
    lbxDisassembled->doItemsLayout();
    lbxDisassembled->viewport()->update();
}

void TfrmDisassembly::ColumnToggled(DasmColumn column)
{
    AssemblyWindowSettings &settings = IdePreferences().assembly;
    QAction *action = nullptr;
    bool *setting = nullptr;
    switch (column) {
    case DasmColumn::Address:
        action = actShowAddress;
        setting = &settings.show_address;
        break;
    case DasmColumn::Machine:
        action = actShowMachine;
        setting = &settings.show_machine;
        break;
    case DasmColumn::Cycles:
        action = actShowCycles;
        setting = &settings.show_cycles;
        break;
    case DasmColumn::Opcode:
        return; // no command turns the assembly column off
    }
    // The triggered handler has already set the check back, so it is flipped here to make the
    // change take effect.
    action->setChecked(!action->isChecked());
    const bool on = action->isChecked();
    *setting = on;
    m_layout.shown[static_cast<std::size_t>(column)] = on;
    const int section = SectionOf(column);
    // Removing a section drops it from the header; its width stays in `m_pixels`.
    if (!on && section > 0) {
        m_sections->removeColumn(section);
    } else if (on && section < 0) {
        // Address goes first and Machine straight after Address when Address is shown; Cycles goes
        // at the end. With Machine at 1, Assembly at 2 and Cycles at 3, showing Address puts it at
        // 1 and shifts the others right.
        int position = m_sections->columnCount();
        if (column == DasmColumn::Address)
            position = 1;
        else if (column == DasmColumn::Machine)
            position = SectionOf(DasmColumn::Address) == 1 ? 2 : 1;
        InsertSection(position, column);
    }
    hcDisassembly->resizeSection(0, m_mark_width);
    // The formatted text of each row changes with the shown columns, so all rows are refreshed.
    m_model->Relayout();
    lbxDisassembled->doItemsLayout();
    lbxDisassembled->viewport()->update();
}

void TfrmDisassembly::actShowAddressExecute() { ColumnToggled(DasmColumn::Address); }
void TfrmDisassembly::actShowMachineExecute() { ColumnToggled(DasmColumn::Machine); }
void TfrmDisassembly::actShowCyclesExecute() { ColumnToggled(DasmColumn::Cycles); }

void TfrmDisassembly::SourceToggled()
{
    // Source lines come and go with a new listing from the first instruction shown.
    std::optional<uint32_t> first;
    // The listing is rebuilt from the first row that has an address.
    for (int row = 0; row < LineCount() && !first; ++row)
        first = LineAddress(row);
    // With no such row there is nothing to rebuild; the new setting still applies to the next
    // listing.
    if (!first)
        return;
    // Off while the target is asked (Redisassemble lets no error through).
    actShowSource->setEnabled(false);
    actShowFileName->setEnabled(false);
    Redisassemble(*first);
    actShowSource->setEnabled(true);
    actShowFileName->setEnabled(true);
}

void TfrmDisassembly::actShowSourceExecute()
{
    // Undoes the flip made by the triggered handler, then applies and saves the new state before
    // the listing is rebuilt.
    actShowSource->setChecked(!actShowSource->isChecked());
    IdePreferences().assembly.show_source = actShowSource->isChecked();
    m_layout.show_source = actShowSource->isChecked();
    SourceToggled();
}

void TfrmDisassembly::actShowFileNameExecute()
{
    // Only the label text changes, but labels are made when rows are added, so the listing is
    // rebuilt.
    actShowFileName->setChecked(!actShowFileName->isChecked());
    IdePreferences().assembly.show_file_name_in_source = actShowFileName->isChecked();
    SourceToggled();
}

void TfrmDisassembly::actSumCyclesExecute()
{
    // Flips the check back as the other toggles do, saves it, and shows or clears the sum.
    actSumCycles->setChecked(!actSumCycles->isChecked());
    IdePreferences().assembly.sum_cycles = actSumCycles->isChecked();
    UpdateCycleSum();
}

void TfrmDisassembly::actSyntaxHighlightExecute()
{
    // Highlighting is read at paint time, so a repaint is all that is needed.
    actSyntaxHighlight->setChecked(!actSyntaxHighlight->isChecked());
    IdePreferences().assembly.syntax_highlight = actSyntaxHighlight->isChecked();
    RefreshDisplay();
}

// ---- cycle sum, copy, save --------------------------------------------------------------------

std::vector<int> TfrmDisassembly::SelectedRows() const
{
    // Sorted, so copying and saving follow listing order whatever order the rows were selected in.
    std::vector<int> rows;
    for (const QModelIndex &index : lbxDisassembled->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TfrmDisassembly::SelectRows(const std::vector<int> &rows)
{
    QItemSelection selection;
    // Rows outside the listing are skipped; the new set replaces the old selection.
    for (int row : rows)
        if (row >= 0 && row < LineCount())
            selection.select(m_model->index(row), m_model->index(row));
    lbxDisassembled->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TfrmDisassembly::UpdateCycleSum()
{
    // With summing off, the status panel is left empty.
    if (!IdePreferences().assembly.sum_cycles) {
        m_sum_panel->clear();
        return;
    }
    // A line without a plain count ("6+7n", "8/2") adds nothing; the others still count.
    long long sum = 0;
    // Source rows are skipped; the sum is a long long so long selections do not overflow an int.
    for (int row : SelectedRows()) {
        const TdasmListObject &item = Item(row);
        if (item.IsSource())
            continue;
        if (const std::optional<int> cycles = CyclesValue(item.Column(DasmColumn::Cycles)))
            sum += *cycles;
    }
    m_sum_panel->setText(QString::fromLatin1(CycleSumText(sum).c_str()));
}

void TfrmDisassembly::ResetCycleSumStatus() { m_sum_panel->clear(); }

QString TfrmDisassembly::CycleSumPanel() const { return m_sum_panel->text(); }

bool TfrmDisassembly::actCopySaveUpdate() const
{
    // Copy and Save need at least one selected row.
    return lbxDisassembled->selectionModel()->hasSelection();
}

// Move to Address needs at least one line.
bool TfrmDisassembly::doUpdateActions() const { return LineCount() > 0; }

void TfrmDisassembly::UpdateActions()
{
    // Copy, Save and Move are updated here; Move to Execution Point is not.
    const bool selected = actCopySaveUpdate();
    actCopy->setEnabled(selected);
    actCopyOldStyle->setEnabled(selected);
    actSave->setEnabled(selected);
    actMove->setEnabled(doUpdateActions());
}

void TfrmDisassembly::actCopyExecute()
{
    std::string text;
    // Each selected row becomes one line of the same text the model shows; source rows give their
    // text without the label.
    for (int row : SelectedRows())
        text += LineText(row) + "\n";
    // The clipboard is left untouched when there is nothing to copy.
    if (!text.empty())
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text.c_str()));
}

void TfrmDisassembly::actSaveExecute()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = "Save As";
    request.filter = "Disassembly (*.dasm)|*.dasm|All Files (*.*)|*.*|";
    request.must_exist = false;
    std::unique_ptr<TFileDialog> dialog = make_file_dialog(request);
    // A cancelled dialog or an empty name saves nothing.
    if (!ProbeDialogDirectory(*dialog) || dialog->FileName().empty())
        return;
    std::string path = dialog->FileName();
    // ".dasm" is added only when the final path part has no dot: "C:\\out\\list" becomes
    // "C:\\out\\list.dasm", and "a.b\\list" also gets it, because the dot is in a directory name.
    const std::size_t name = path.find_last_of("/\\");
    if (path.find('.', name == std::string::npos ? 0 : name + 1) == std::string::npos)
        path += ".dasm";
    std::string text;
    for (int row : SelectedRows())
        text += LineText(row) + "\n";
    std::string reason;
    // The reason from the write is shown to the user, and the selected text is not kept anywhere
    // else.
    if (!replace_file_contents(normalize_separators(path), text, reason))
        ShowAppMessageBox("Unable to save file \"" + path + "\"\n" + reason, "File Save Error",
                          kMbOk | kMbIconError);
}

// ---- moving ------------------------------------------------------------------------------------

void TfrmDisassembly::Redisassemble(uint32_t address)
{
    // Under the main window's error policy, with polling paused while the target is asked.
    TfrmMainWindow *main = MainWindow();
    // Polling is resumed whether the fill returns or throws; an exception is rethrown so
    // RunWindowOperation or `guarded` reports it.
    auto fill = [this, address, main] {
        if (main)
            main->PausePolling();
        try {
            fillDisassemblyView(address, 1, m_adapter, gTargetRegisters.PC);
        } catch (...) {
            if (main)
                main->ResumePolling();
            throw;
        }
        if (main)
            main->ResumePolling();
    };
    // Without a main window the same work runs under `guarded` instead.
    if (main)
        main->RunWindowOperation(this, fill);
    else
        guarded(fill);
}

void TfrmDisassembly::ShowAddress(uint32_t address)
{
    // Addresses are compared in physical form, so two forms of one location match.
    const uint32_t target = addr_to_physical(address);
    bool first = true;
    for (int row = 0; row < LineCount(); ++row) {
        const std::optional<uint32_t> line = LineAddress(row);
        if (!line)
            continue;
        const uint32_t at = addr_to_physical(*line);
        const bool is_first = first;
        first = false;
        // Rows before the target are passed over; the first row at or after it is marked. With
        // rows at 1000, 1002 and 1005, a target of 1003 marks 1005.
        if (at < target)
            continue;
        // A target before the first instruction, such as 0FFF here, ends the search and makes a
        // new listing.
        if (is_first && target < at)
            break;
        MarkExecutionLine(Item(row).instruction, 0);
        return;
    }
    // A target past the last instruction, or an empty listing, is listed from the target itself,
    // and its first instruction is marked.
    Redisassemble(address);
    MarkExecutionLine(0, 0);
}

void TfrmDisassembly::actMoveExecute()
{
    uint32_t address = 0;
    TAddressParseResult result;
    // The dialog fills `address`; it is used only when the dialog is accepted.
    TfrmMoveToAddress dialog(this, address, result);
    if (options_shell().ExecModal(dialog) != QDialog::Accepted)
        return;
    ShowAddress(address);
}

void TfrmDisassembly::actMoveToExePointExecute()
{
    // Both forms with their leading zeros, so that any XPC and any root PC read back.
    const uint32_t pc = gTargetRegisters.PC;
    char text[16];
    // Offsets at or above the window start are printed with their XPC prefix; lower ones are
    // printed as an offset alone.
    if (addr_offset(pc) >= window_start())
        std::snprintf(text, sizeof text, "%02x:%04x", addr_xpc(pc), addr_offset(pc));
    else
        std::snprintf(text, sizeof text, "%04x", addr_offset(pc));
    uint32_t address = 0;
    TAddressParseResult parsed;
    ParseAddressText(text, address, true, parsed, true, true);
    // The text goes through the same parser as typed addresses, so ShowAddress receives an address
    // in the usual form.
    if (parsed.kind != kAddressBad)
        ShowAddress(address);
}

// ---- closing ----------------------------------------------------------------------------------

void TfrmDisassembly::StopAssemblyReports()
{
    // The target is asked only when a main window exists and debug mode is nonzero.
    if (!MainWindow() || MainWindow()->DebugMode() == 0)
        return;
    try {
        debugger_operations().TcSetSendFlag(kAssemblyBit, false);
    } catch (...) {
        // The window goes whatever the target says.
    }
}

void TfrmDisassembly::FormHide()
{
    // Turns off automatic showing of this window.
    if (MainWindow())
        MainWindow()->SetAutoShow(DebugWindow::Disassembly, false);
}

void TfrmDisassembly::hideEvent(QHideEvent *event)
{
    TfrmDockable::hideEvent(event);
    // Only a hide made by the program turns auto-show off; a hide from the window system, such as
    // minimising, does not.
    if (!event->spontaneous())
        FormHide();
}

TfrmDockable::CloseAction TfrmDisassembly::FormClose()
{
    // Assembly reports are stopped before the base class decides how to close.
    StopAssemblyReports();
    FormHide();
    return TfrmDockable::FormClose();
}

// ---- what the window shows --------------------------------------------------------------------

int TfrmDisassembly::LineCount() const { return static_cast<int>(m_model->items.size()); }

const TdasmListObject &TfrmDisassembly::Item(int row) const
{
    // Does no bounds check; callers check `row` against LineCount first.
    return m_model->items[static_cast<std::size_t>(row)];
}

std::string TfrmDisassembly::LineText(int row) const
{
    // Uses the same formatter as the model, so copied and saved text match the model's display
    // text.
    return FormatDasmItem(Item(row), m_layout);
}

void TfrmDisassembly::lbxDisassembledDrawItem(QPainter *painter, const QRect &rect, int row,
                                              bool selected) const
{
    // Rows outside the listing are not painted.
    if (row < 0 || row >= LineCount())
        return;
    const TdasmListObject &item = Item(row);
    const QPalette &palette = lbxDisassembled->palette();
    const bool highlight = IdePreferences().assembly.syntax_highlight;
    // The background is the selection colour first, then the execution colour, otherwise the base
    // colour.
    QColor background = palette.color(QPalette::Base);
    if (selected)
        background = palette.color(QPalette::Highlight);
    else if (row == m_execution_line)
        background = kExecutionBackground;
    painter->save();
    painter->fillRect(rect, background);
    painter->setFont(lbxDisassembled->font());
    const QColor text_colour =
        selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    // Drawing is shifted by the header's scroll offset, so cells stay under their sections when
    // scrolled sideways.
    const int offset = -hcDisassembly->offset();

    if (row == m_execution_line) {
        const int w = m_mark_width;
        const int cy = rect.center().y();
        const int x = rect.left() + offset + 3;
        // The arrow sits in the mark column: from x to x+w-7 across, and 8 pixels high, centred on
        // the row.
        const QPoint arrow[3] = {QPoint(x, cy - 4), QPoint(x + w - 7, cy), QPoint(x, cy + 4)};
        painter->setPen(Qt::NoPen);
        painter->setBrush(kMarkColour);
        painter->drawPolygon(arrow, 3);
    }

    if (item.IsSource()) {
        // A source row left over while source display is off is painted blank.
        if (!m_layout.show_source) {
            painter->restore();
            return;
        }
        // Source text starts after the mark column and runs across the data columns, ignoring
        // section borders.
        int x = rect.left() + offset + m_mark_width + 2;
        const QFontMetrics metrics(painter->font());
        const QString label = QString::fromLatin1(item.source_label.c_str());
        const QRect all(x, rect.top(), std::max(0, rect.right() - x + 1), rect.height());
        painter->setPen(selected ? text_colour : kLabelColour);
        painter->drawText(all, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
        x += metrics.horizontalAdvance(label);
        // Highlighting applies only to unselected rows, so selected text keeps the selection
        // colour.
        if (highlight && !selected) {
            std::vector<uint8_t> styles;
            // Each source line is styled from a fresh lexer state, with no state carried from
            // earlier rows.
            uint8_t state = 0;
            style_korvex_line(item.source_text, state, styles);
            draw_styled(painter, rect, x, item.source_text, styles);
        } else {
            painter->setPen(text_colour);
            const QRect rest(x, rect.top(), std::max(0, rect.right() - x + 1), rect.height());
            painter->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              QString::fromLatin1(item.source_text.c_str()));
        }
        painter->restore();
        return;
    }

    for (std::size_t c = 0; c < kDasmColumnCount; ++c) {
        const DasmColumn column = static_cast<DasmColumn>(c);
        // Cells follow the header sections, so dragging a section moves and clips the text drawn
        // under it.
        const int section = SectionOf(column);
        if (!m_layout.shown[c] || section < 0)
            continue;
        const QRect cell(rect.left() + hcDisassembly->sectionViewportPosition(section),
                         rect.top(), hcDisassembly->sectionSize(section), rect.height());
        // Clipping keeps a long cell from drawing over the next column.
        painter->setClipRect(cell);
        const std::string &text = item.columns[c];
        if (column == DasmColumn::Opcode && highlight && !selected) {
            // The assembly text coloured as a line between "#asm" and "#endasm".
            std::vector<uint8_t> styles;
            // Starts in the lexer's assembly state, so an instruction is coloured as inline
            // assembly.
            uint8_t state = kLexInAsm;
            style_korvex_line(text, state, styles);
            draw_styled(painter, cell, cell.left(), text, styles);
        } else {
            painter->setPen(text_colour);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              QString::fromLatin1(text.c_str()));
        }
    }
    painter->restore();
}

// Public checks that use the same selection rule as the Copy command.
bool TfrmDisassembly::CanCopySelection() const { return actCopySaveUpdate(); }

// Copies only when rows are selected, as the Copy shortcut does.
void TfrmDisassembly::CopySelectionToClipboard()
{
    if (actCopySaveUpdate())
        actCopyExecute();
}
