// frmKXMain, printing and the other services beside the commands: print, preview and page setup
// of the active editor's text (rendered by the print colours straight onto the printer; no file
// is written on the way), the alternate Find Next, the open files' names and the first editor.
#include "frmKXMain.h"

#include "editor/frmKXGrepProgress.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <algorithm>
#include <cmath>

#include "editor/MemoOptions.h"
#include "guiHosts.h"
#include "guiMainServices.h"
#include "options/guiOptionsHost.h"

namespace {

// The wait cursor while the text is rendered.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The document takes the source's name, without its folder. A print that goes to a PDF file is
// offered that name with ".pdf" in the source's folder (the home folder for a text that has no
// file): the print dialog would otherwise make one of the working folder and the whole path.
void name_document(QPrinter &printer, const std::string &source)
{
    const QFileInfo file(QString::fromLocal8Bit(source.c_str()));
    printer.setDocName(file.fileName());
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return;
    if (source.empty()) {
        printer.setOutputFileName(QString());
        return;
    }
    const QString folder = file.isAbsolute() ? file.absolutePath() : QDir::homePath();
    const QString base = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    printer.setOutputFileName(QDir(folder).filePath(base + QStringLiteral(".pdf")));
}

} // namespace

void TfrmMainWindow::BuildPrintActions(QMenu *file)
{
    actPrintPreview = file->addAction(tr("Print Pre&view..."));
    actPrintPreview->setStatusTip(tr("Preview the printout of the current file"));
    Connect(actPrintPreview, nullptr, [this] { actPrintPreviewExecute(); });
    actPrint = file->addAction(tr("&Print..."));
    actPrint->setStatusTip(tr("Print the current file"));
    actPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Connect(actPrint, nullptr, [this] { actPrintExecute(); });
    actPrintSetup = file->addAction(tr("Print Set&up..."));
    actPrintSetup->setStatusTip(tr("Page setup of the printout"));
    Connect(actPrintSetup, nullptr, [this] { actPrintSetupExecute(); });
}

// The print setup the window loaded when it was shown (and the Environment Options dialog may
// have changed since), with the settings' print font.
TKorvexPrinter &TfrmMainWindow::Printer()
{
    if (!m_printer)
        m_printer = std::make_shared<TKorvexPrinter>();
    m_printer->SetSetup(m_print_setup);
    m_printer->SetFont(IdePreferences().PrintFont);
    return *m_printer;
}

// At the first show: the editor's font is the print font's default, then the stored setup.
void TfrmMainWindow::LoadPrintSettings()
{
    const TMemoEnvOptions &memo = GlobalMemoOptions();
    TPrinterFont &editor_font = GlobalMemoFont();
    editor_font.name = memo.FontName;
    if (memo.FontSize > 0 && memo.FontSize <= kMaxMemoFontSize)
        editor_font.SetSize(memo.FontSize);
    LoadPrintSetup(&m_print_setup);
    m_print_setup_loaded = true;
}

// At the accepted close, after the other settings; never before the load has run.
void TfrmMainWindow::SavePrintSettings()
{
    if (m_print_setup_loaded)
        SavePrintSetup(&m_print_setup);
}

int TfrmMainWindow::PrintEditor(TKorvexPrinter &printer, TfrmEdit *editor)
{
    Printer();
    printer.SetSetup(m_print_setup);
    printer.SetFont(IdePreferences().PrintFont);
    if (!editor)
        return 0;
    WaitCursor wait;
    return printer.PrintText(editor->Editor(), editor->FileName());
}

void TfrmMainWindow::actPrintPreviewExecute()
{
    TKorvexPrinter &printer = Printer();
    TfrmEdit *editor = ActiveEditorWindow();
    name_document(printer, editor ? editor->FileName() : std::string());
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *) {
        guarded([&] { PrintEditor(printer, ActiveEditorWindow()); });
    });
    options_shell().ExecModal(dialog);
}

void TfrmMainWindow::actPrintExecute()
{
    TKorvexPrinter &printer = Printer();
    TfrmEdit *editor = ActiveEditorWindow();
    name_document(printer, editor ? editor->FileName() : std::string());
    QPrintDialog dialog(&printer, this);
    if (options_shell().ExecModal(dialog) != QDialog::Accepted)
        return;
    PrintEditor(printer, ActiveEditorWindow());
}

// The dialog shows every stored value: the orientation and the four margins in the setup's
// unit. A stored margin the page cannot take (negative, not a number, past the page) shows its
// default instead; what the dialog returns is stored, a margin only when it is a distance.
void TfrmMainWindow::actPrintSetupExecute()
{
    TKorvexPrinter &printer = Printer();
    const QPageLayout::Unit unit = m_print_setup.Units() == TPrintUnits::unMillimeters
                                       ? QPageLayout::Millimeter
                                       : QPageLayout::Inch;
    TTextOptions &text = m_print_setup.TextOptions;
    const TTextOptions defaults;
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(m_print_setup.Orientation == TPrintOrientation::poLandscape
                              ? QPageLayout::Landscape
                              : QPageLayout::Portrait);
    layout.setUnits(unit);
    // Each stored margin where the page takes it, else its default; the two of a side both
    // their defaults when they leave the text no room.
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF most = layout.maximumMargins();
    const auto shown = [](double stored, double fallback, double low, double high) {
        return std::isfinite(stored) && stored >= low && stored <= high ? stored : fallback;
    };
    double left = shown(text.MarginLeft, defaults.MarginLeft, least.left(), most.left());
    double right = shown(text.MarginRight, defaults.MarginRight, least.right(), most.right());
    double top = shown(text.MarginTop, defaults.MarginTop, least.top(), most.top());
    double bottom = shown(text.MarginBottom, defaults.MarginBottom, least.bottom(), most.bottom());
    const QSizeF page = layout.fullRect(unit).size();
    if (left + right >= page.width()) {
        left = defaults.MarginLeft;
        right = defaults.MarginRight;
    }
    if (top + bottom >= page.height()) {
        top = defaults.MarginTop;
        bottom = defaults.MarginBottom;
    }
    (void)layout.setMargins(QMarginsF(left, top, right, bottom));
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, this);
    if (options_shell().ExecModal(dialog) != QDialog::Accepted)
        return;
    const QPageLayout chosen = printer.pageLayout();
    m_print_setup.Orientation = chosen.orientation() == QPageLayout::Landscape
                                    ? TPrintOrientation::poLandscape
                                    : TPrintOrientation::poPortrait;
    const QMarginsF margins = chosen.margins(unit);
    const auto store = [](double value, double &field) {
        if (std::isfinite(value) && value >= 0)
            field = value;
    };
    store(margins.left(), text.MarginLeft);
    store(margins.top(), text.MarginTop);
    store(margins.right(), text.MarginRight);
    store(margins.bottom(), text.MarginBottom);
    // Kept in memory: the store takes it at Environment Options' OK and when the IDE closes.
}

void TfrmMainWindow::PrintMemo(QsciScintilla *memo, const std::string &title)
{
    TKorvexPrinter &printer = Printer();
    printer.setDocName(QString::fromLocal8Bit(title.c_str()));
    QPrintDialog dialog(&printer, this);
    if (options_shell().ExecModal(dialog) != QDialog::Accepted)
        return;
    printer.SetSetup(m_print_setup);
    printer.SetFont(IdePreferences().PrintFont);
    WaitCursor wait;
    printer.PrintText(memo, title);
}

void TfrmMainWindow::actGrepExecute() { RunFindInFiles(this); }

void TfrmMainWindow::actAltFindNextExecute()
{
    TfrmEdit *editor = ActiveEditorWindow();
    if (editor && !m_last_search.text.isEmpty())
        search_next(editor->Editor(), m_last_search);
}

void TfrmMainWindow::GetOpenFileNames(std::vector<std::string> &names) const
{
    for (TfrmEdit *editor : Editors())
        names.push_back(editor->FileName());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// The editor in front: the current one, else the top-most by stacking order (the workspace has
// no current window while, say, the messages window is in front).
TfrmEdit *TfrmMainWindow::FirstEditor() const
{
    if (TfrmEdit *current = ActiveEditorWindow())
        return current;
    const std::vector<TfrmEdit *> editors = EditorsFrontFirst();
    return editors.empty() ? nullptr : editors.front();
}
