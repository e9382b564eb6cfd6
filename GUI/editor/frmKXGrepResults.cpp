// frmKXGrepResults: the results window of Find in Files (see the header).
#include "frmKXGrepResults.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QPainter>
#include <QStyledItemDelegate>
#include <Qsci/qsciscintilla.h>

#include <filesystem>
#include <system_error>

#include "editor/frmKXEditor.h"
#include "shell/frmKXMain.h"
#include "shell/guiHosts.h"

namespace {

// Each list row stores its index into m_items under this role.
constexpr int kItemRole = Qt::UserRole + 1;

// Each tab becomes three spaces and each NUL one space, so "a\tb" becomes "a   b", five characters
// long.
std::string expand(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            out += "   ";
        else if (c == '\0')
            out += ' ';
        else
            out += c;
    }
    return out;
}

// Draws a result as three runs on one baseline: the text before the match, the match in bold,
// the text after it.
class ResultDelegate : public QStyledItemDelegate {
public:
    explicit ResultDelegate(const TfrmGrepResults *window, QObject *parent)
        : QStyledItemDelegate(parent), m_window(window) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(opt.rect, opt.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QString text = index.data(Qt::DisplayRole).toString();
        const TgrepListItem *item = m_window->Item(index.row());
        QRect area = opt.rect.adjusted(2, 0, -2, 0);
        // A start of 0 marks no match position, and the whole text is drawn in one run.
        if (!item || item->start == 0) {
            painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, text);
        } else {
            // start is one-based. For example, with start 10 and length 3 the runs are characters
            // 0 to 8, 9 to 11, and 12 onward.
            const int start = static_cast<int>(item->start) - 1;
            const QString runs[3] = {text.left(start), text.mid(start, static_cast<int>(item->length)),
                                     text.mid(start + static_cast<int>(item->length))};
            QFont normal = opt.font, bold = opt.font;
            bold.setBold(true);
            // One baseline for all three runs, centring the normal font's ascent and descent in
            // the row, so the bold run sits level with the others.
            const int baseline = area.top() + (area.height() + QFontMetrics(normal).ascent() -
                                               QFontMetrics(normal).descent()) / 2;
            int x = area.left();
            for (int i = 0; i < 3; ++i) {
                const QFont &font = i == 1 ? bold : normal;
                painter->setFont(font);
                painter->drawText(QPoint(x, baseline), runs[i]);
                // Each run starts where the last one ended, measured in its own font.
                x += QFontMetrics(font).horizontalAdvance(runs[i]);
            }
        }
        if (opt.state & QStyle::State_HasFocus)
            painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

private:
    const TfrmGrepResults *m_window;
};

} // namespace

std::string grep_display_line(const std::string &file, uint32_t line, const std::string &before,
                              const std::string &match, const std::string &after,
                              TgrepListItem &item)
{
    std::string text = file + "(" + std::to_string(line) + "): " + expand(before);
    item.start = static_cast<uint32_t>(text.size()) + 1;
    const std::string shown = expand(match);
    // The length is taken after expansion, so a tab inside the match widens the bold run.
    item.length = static_cast<uint32_t>(shown.size());
    text += shown;
    text += expand(after);
    return text;
}

TfrmGrepResults::TfrmGrepResults(TfrmMainWindow *main) : m_main(main)
{
    setObjectName(QStringLiteral("frmGrepResults"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Search Results"));
    lbxResults = new QListWidget(this);
    lbxResults->setObjectName(QStringLiteral("lbxResults"));
    lbxResults->setUniformItemSizes(true);
    lbxResults->setItemDelegate(new ResultDelegate(this, lbxResults));
    setWidget(lbxResults);
    resize(640, 240);
    // A single click only shows the match in a file already open and keeps the results active; a
    // double click also opens the file and focuses its editor.
    connect(lbxResults, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        guarded([&] { OpenResult(lbxResults->row(item), false); });
    });
    connect(lbxResults, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        guarded([&] { OpenResult(lbxResults->row(item), true); });
    });
}

TfrmGrepResults::~TfrmGrepResults() = default;

void TfrmGrepResults::AddResult(const std::string &text, const TgrepListItem &item)
{
    m_items.push_back(item);
    // Latin-1 keeps one character per byte, so the byte positions grep_display_line counted match
    // the character positions used in paint.
    auto *entry = new QListWidgetItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    // Rows and m_items grow together, so each row's stored index equals its row number.
    entry->setData(kItemRole, static_cast<int>(m_items.size() - 1));
    lbxResults->addItem(entry);
}

const TgrepListItem *TfrmGrepResults::Item(int row) const
{
    // Returns null for any row outside m_items, including -1.
    return row >= 0 && row < static_cast<int>(m_items.size()) ? &m_items[static_cast<std::size_t>(row)]
                                                               : nullptr;
}

int TfrmGrepResults::Count() const { return static_cast<int>(m_items.size()); }

void TfrmGrepResults::OpenResult(int row, bool double_click)
{
    const TgrepListItem *item = Item(row);
    if (!item || !m_main)
        return;
    const TgrepListItem chosen = *item; // opening a file may add windows and events
    TfrmEdit *editor = m_main->FindEditor(chosen.file);
    if (!editor) {
        // A single click never opens a file that is not already open.
        if (!double_click)
            return;
        // Asked by the name's own bytes: a name that is not UTF-8 would lose a byte on its way
        // through a text path, and name a file that is not there.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(std::filesystem::path(chosen.file), ec)) {
            ShowAppMessageBox("File not found: " + chosen.file, "Error", kMbOk | kMbIconError);
            return;
        }
        editor = m_main->OpenFile(chosen.file);
        if (!editor)
            return;
    }
    if (editor->isMinimized())
        editor->showNormal();
    if (QMdiArea *area = m_main->Workspace())
        area->setActiveSubWindow(editor);
    QsciScintilla *memo = editor->Editor();
    // Items are one-based, while the editor is zero-based.
    const int line = static_cast<int>(chosen.line) - 1;
    memo->setCursorPosition(line, std::max(0, static_cast<int>(chosen.column) - 1));
    editor->SetSearchMatchLine(line);
    const int visible = memo->SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
    memo->setFirstVisibleLine(std::max(0, line - visible / 2));
    if (!double_click) {
        // On a single click the results window is made active again, so the list keeps the
        // keyboard.
        if (QMdiArea *area = m_main->Workspace())
            area->setActiveSubWindow(this);
    } else {
        memo->setFocus();
    }
}

void TfrmGrepResults::closeEvent(QCloseEvent *event)
{
    if (on_close) {
        // The callback is moved out and cleared before the call, so a close reached again from
        // inside it does not run it twice.
        auto stop = std::move(on_close);
        on_close = nullptr;
        stop();
    }
    QMdiSubWindow::closeEvent(event);
}
