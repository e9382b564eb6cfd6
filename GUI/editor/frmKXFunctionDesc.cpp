// frmKXFunctionDesc: the function description window (see the header).
#include "frmKXFunctionDesc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include <optional>
#include <vector>

#include "AsciiCase.h"
#include "core/guiExceptions.h"
#include "editor/KorvexLexer.h"
#include "editor/MemoBehaviour.h"
#include "editor/MemoOptions.h"
#include "editor/frmKXEditor.h"
#include "editor/frmKXLibraryLookup.h"
#include "linker/LB_CAT.h"
#include "options/guiOptionsHost.h"
#include "shell/frmKXMain.h"
#include "shell/guiHosts.h"

namespace {

constexpr uint32_t kMsgCannotOpenFile = 5023; // "Cannot open file '%s'."
constexpr const char *kHeader = "/* START FUNCTION DESCRIPTION";

// Every open description window, the newest last.
std::vector<QPointer<TfrmFunctionDesc>> &open_descriptions()
{
    // Holds QPointers, so a window deleted on close leaves a null entry rather than a dangling
    // one; Active() prunes those before it looks.
    static std::vector<QPointer<TfrmFunctionDesc>> windows;
    return windows;
}

// True for an empty line too, and for one made only of spaces, tabs and line ends; actEditExecute
// uses it to step over the lines between a description header and the function's name.
bool blank(const std::string &line)
{
    return line.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Whether the line's first word is the name, without regard to case: "BIT" is no match for
// a line that starts "BitWrPortI".
bool first_word_is(const std::string &line, const std::string &name)
{
    // The word ends at the first space, tab or line end, so punctuation stays in it: in "
    // BitWrPortI <...>" the word is "BitWrPortI", but a line starting "BitWrPortI(" is no match
    // for that name.
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return false;
    // A word with no blank after it runs to the end of the line.
    std::size_t end = line.find_first_of(" \t\r\n", start);
    if (end == std::string::npos)
        end = line.size();
    return same_ascii_without_case(std::string_view(line).substr(start, end - start), name);
}

} // namespace

// Every control is built before FormCreate fills the memo. Because the push_back into
// open_descriptions comes last, a throw from FormCreate leaves the constructor before the window
// is ever recorded.
TfrmFunctionDesc::TfrmFunctionDesc(TfrmMainWindow *main, const ZModEntry *entry,
                                   const std::string &name, QWidget *owner)
    : QDialog(owner), m_main(main), FEntry(entry), FName(name)
{
    // A given entry is kept as it is. Without one, the library index is searched by name, and a
    // failed search resets FEntry to null whatever the call left in it, so FormCreate then throws
    // naming the function.
    if (!FEntry && !lib_find_function(name, &FEntry, nullptr))
        FEntry = nullptr;
    setObjectName(QStringLiteral("frmFunctionDesc"));
    // Closing deletes the window; that is why the list of open windows holds QPointers.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QString::fromLocal8Bit(name.c_str()));
    resize(560, 340);

    auto *panel = named_control<QLabel>(this, "Panel2", " Function Description:");
    FncDescBig = new QsciScintilla(this);
    FncDescBig->setObjectName(QStringLiteral("FncDescBig"));
    m_lexer = new TKorvexLexer(FncDescBig);
    FncDescBig->setLexer(m_lexer);
    FncDescBig->setReadOnly(true);
    // The lambda holds the settings in which this read-only view differs from an editor. It is
    // handed to the options link along with the memo and lexer rather than applied once here.
    m_looks = std::make_unique<TMemoOptionsLink>(FncDescBig, m_lexer, [this] {
        // A text to read: the syntax colours only, none of the editor's margins, marks or
        // symbols, and every line wrapped at a word into the window.
        for (int margin = 0; margin < FncDescBig->margins(); ++margin)
            FncDescBig->setMarginWidth(margin, 0);
        FncDescBig->setEdgeMode(QsciScintilla::EdgeNone);
        FncDescBig->setWhitespaceVisibility(QsciScintilla::WsInvisible);
        FncDescBig->setEolVisibility(false);
        FncDescBig->setWrapMode(QsciScintilla::WrapWord);
        FncDescBig->setWrapVisualFlags(QsciScintilla::WrapFlagNone);
    });
    // Behaviour() may return null; only an existing behaviour is told the memo holds text only.
    if (TMemoBehaviour *behaviour = m_looks->Behaviour())
        behaviour->SetTextOnly(true);
    // The memo's own context menu is replaced by the popup built below, shown at the click point
    // mapped to screen coordinates.
    FncDescBig->setContextMenuPolicy(Qt::CustomContextMenu);

    actCancel = new QAction(tr("Cancel"), this);
    // Ctrl+X is bound to closing the window, since the read-only memo has nothing to cut.
    actCancel->setShortcut(Qt::CTRL | Qt::Key_X);
    actEdit = new QAction(tr("&Edit"), this);
    actEdit->setToolTip(tr("Edit library file"));
    actEdit->setStatusTip(tr("Edit library file"));
    actCopy = new QAction(tr("Copy"), this);
    actCopy->setToolTip(tr("Copy"));
    actCopy->setShortcut(Qt::CTRL | Qt::Key_C);
    for (QAction *action : {actCancel, actEdit, actCopy}) {
        // The shortcuts act only while focus is in this window or one of its children, so Ctrl+C
        // here stays apart from other windows' actions.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(actCancel, &QAction::triggered, this, &QWidget::close);
    connect(actEdit, &QAction::triggered, this, [this] { guarded([this] { actEditExecute(); }); });
    connect(actCopy, &QAction::triggered, this, [this] {
        // Copy acts only when there is a selection, the same test actCopyUpdate uses to enable the
        // action.
        if (FncDescBig->hasSelectedText())
            FncDescBig->copy();
    });
    // Keeps actCopy enabled exactly while text is selected; FormCreate sets the first state.
    connect(FncDescBig, &QsciScintilla::selectionChanged, this, [this] { actCopyUpdate(); });
    auto *popup = new QMenu(this);
    popup->addAction(actCopy);
    popup->addSeparator();
    popup->addAction(actEdit);
    popup->addSeparator();
    popup->addAction(actCancel);
    connect(FncDescBig, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &at) { popup->popup(FncDescBig->mapToGlobal(at)); });

    btnEdit = named_control<QPushButton>(this, "btnEdit", "&Edit");
    btnEdit->setToolTip(tr("Edit library file"));
    btnBrowse = named_control<QPushButton>(this, "btnBrowse", "&Browse");
    btnPrint = named_control<QPushButton>(this, "btnPrint", "&Print");
    btnHelp = named_control<QPushButton>(this, "btnHelp", "&Help");
    btnOk = named_control<QPushButton>(this, "btnOk", "&Close");
    // The Edit button triggers the action, so the button and the menu item both end in
    // actEditExecute.
    connect(btnEdit, &QPushButton::clicked, actEdit, &QAction::trigger);
    connect(btnBrowse, &QPushButton::clicked, this, [this] { guarded([this] { btnBrowseClick(); }); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { guarded([this] { btnPrintClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, &QWidget::close);
    // Filters on the memo and on every button send Esc to eventFilter, which closes the window.
    for (QWidget *control : std::initializer_list<QWidget *>{FncDescBig, btnEdit, btnBrowse, btnPrint, btnHelp, btnOk})
        control->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {btnEdit, btnBrowse, btnPrint, btnHelp})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(FncDescBig, 1);
    layout->addLayout(buttons);

    FormCreate();
    open_descriptions().push_back(this);
}

TfrmFunctionDesc::~TfrmFunctionDesc() = default;

TfrmFunctionDesc *TfrmFunctionDesc::Active()
{
    auto &windows = open_descriptions();
    // Drops windows already deleted, then walks newest first, so the most recently made window
    // that is active wins.
    std::erase_if(windows, [](const QPointer<TfrmFunctionDesc> &w) { return w.isNull(); });
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->isActiveWindow())
            return it->data();
    return nullptr;
}

std::string TfrmFunctionDesc::LibraryPath() const
{
    // Empty when there is no entry or the entry has no library.
    return FEntry && FEntry->library ? FEntry->library->path : std::string();
}

// The description as the library holds it (LB_CAT's reader, which the function reference
// pages share); each line shown whole, whatever its length and line end.
void TfrmFunctionDesc::FormCreate()
{
    // With no entry there is no library to name, so the error names the function instead.
    if (!FEntry || !FEntry->library)
        throw xFileOpen(kMsgCannotOpenFile, FName.c_str(), KX_HERE);
    const std::optional<std::string> text = lib_description_text(*FEntry);
    // The entry exists but its text could not be read, so the error names the library file.
    if (!text)
        throw xFileOpen(kMsgCannotOpenFile, LibraryPath().c_str(), KX_HERE);
    // Latin-1 maps each byte to one character, so the library's bytes reach the memo one for one
    // whatever encoding they use.
    FncDescBig->setText(QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size())));
    FncDescBig->setReadOnly(true);
    // Nothing is selected after setText, so Copy starts disabled.
    actCopyUpdate();
}

void TfrmFunctionDesc::actCopyUpdate()
{
    actCopy->setEnabled(FncDescBig->hasSelectedText());
}

std::string TfrmFunctionDesc::WordAtCaret() const
{
    int line = 0, index = 0;
    FncDescBig->getCursorPosition(&line, &index);
    // Returns the word at the caret's line and index in the local 8-bit encoding, and an empty
    // string when the caret is not on a word.
    return FncDescBig->wordAtLineIndex(line, index).toLocal8Bit().toStdString();
}

void TfrmFunctionDesc::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the memo, so Esc and Ctrl+C act at once.
    FncDescBig->setFocus();
    // The lookup window that opened this one has done its work.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *lookup = qobject_cast<TfrmLibraryLookup *>(widget); lookup && lookup->isVisible())
            lookup->close();
}

void TfrmFunctionDesc::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the window outright, the same path as Close and Cancel, rather than going on to
    // QDialog's handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The memo takes Esc for itself (it would cancel a completion list), so the window never saw it:
// the memo and the buttons hand it over here.
bool TfrmFunctionDesc::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key, so the watched control never handles it after the window
    // has been closed.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmFunctionDesc::actEditExecute()
{
    // Without a main window there is nowhere to open the library.
    if (!m_main)
        return;
    const std::string path = LibraryPath();
    // An editor already open on the library is reused; otherwise the file is opened, and if that
    // fails this window stays open.
    TfrmEdit *editor = m_main->FindEditor(path);
    if (!editor)
        editor = m_main->OpenFile(path);
    if (!editor)
        return;
    QsciScintilla *memo = editor->Editor();
    if (editor->IsModified()) {
        // Unsaved edits may have moved the description: find it by its header and name.
        const std::size_t in = FName.find(" in ");
        // FName may read "name in library"; only the part before " in " is matched, so "foo in
        // lib.c" looks for "foo".
        const std::string function = in == std::string::npos ? FName : FName.substr(0, in);
        const int lines = memo->lines();
        for (int at = 0; at < lines; ++at) {
            // Only lines that start with the header at column 0 count.
            if (!memo->text(at).startsWith(QLatin1String(kHeader)))
                continue;
            // Blank lines after the header are skipped. The first non-blank line must begin with
            // the function's name, or the search goes on to the next header.
            int below = at + 1;
            while (below < lines && blank(memo->text(below).toLocal8Bit().toStdString()))
                ++below;
            if (below < lines && first_word_is(memo->text(below).toLocal8Bit().toStdString(), function)) {
                // The name's line becomes both the top line and the caret line; the first match
                // ends the search.
                memo->setFirstVisibleLine(below);
                memo->setCursorPosition(below, 0);
                break;
            }
        }
    } else {
        const ZModEntry *entry = FEntry;
        // An unmodified editor holds the file as saved, so the entry's byte offset still fits it.
        // The index is searched again by name, and on a miss the editor is shown without moving
        // its caret.
        if (lib_find_function(FName, &entry, nullptr) && entry) {
            // The caret line is the count of lines before the description's start.
            int count = 0;
            const QByteArray bytes = memo->text().toLatin1();
            // A body_start past the end of the text is clamped to its length.
            const int limit = std::min<int>(bytes.size(), static_cast<int>(entry->body_start));
            for (int i = 0; i < limit; ++i)
                if (bytes[i] == '\n')
                    ++count;
            memo->setCursorPosition(count, 0);
            // Two lines of context show above the caret, and never less than the first line.
            memo->setFirstVisibleLine(std::max(0, count - 2));
        }
    }
    editor->UpdateCaretStatus();
    // With WA_DeleteOnClose, close() defers deletion, so m_main is still usable for the steps that
    // follow.
    close();
    if (QMdiArea *area = m_main->Workspace())
        area->setActiveSubWindow(editor);
    editor->raise();
    memo->setFocus();
}

void TfrmFunctionDesc::btnBrowseClick()
{
    // The lookup lives only for its modal run; its owner is this window's parent, not this window.
    TfrmLibraryLookup lookup(m_main, parentWidget());
    lookup.Populate(std::string());
    options_shell().ExecModal(lookup);
}

void TfrmFunctionDesc::btnPrintClick()
{
    // Printing goes through the main window; without one the button does nothing.
    if (m_main)
        m_main->PrintMemo(FncDescBig, "Function Description");
}
