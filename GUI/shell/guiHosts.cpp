// guiHosts: message box, file dialogs and the slot guard on Qt.
#include "guiHosts.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPalette>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <iostream>

#include "controls/DialogWidth.h"

void guarded(const std::function<void()> &work, std::source_location where) noexcept
{
    // There are two try levels: the inner one turns each kind of exception into an error box, and
    // the outer one catches a throw from showing that box, so noexcept holds and nothing reaches
    // the event loop.
    try {
        try {
            work();
        } catch (xErr &e) {
            e.ShowError();
        } catch (const std::exception &e) {
            // The text of a standard exception goes only to stderr, with the caller's file and
            // line; the user sees the generic internal error for the same place.
            std::cerr << "kxw: " << where.file_name() << ":" << where.line() << ": " << e.what()
                      << '\n';
            xInternal(where.file_name(), where.line()).ShowError();
        } catch (...) {
            xInternal(where.file_name(), where.line()).ShowError();
        }
    } catch (...) {
        // Showing the error failed too: nothing is left to tell it with.
        std::cerr << "kxw: an error could not be shown (" << where.file_name() << ":"
                  << where.line() << ")\n";
    }
}

bool TKXMessageBox::event(QEvent *event)
{
    // The base class handles the event first, so Qt's relayout, which can narrow the box to its
    // text, is done before the width is corrected.
    const bool taken = QMessageBox::event(event);
    // This runs only while the box is visible; showEvent covers the first sizing.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        WidenToCaption();
    return taken;
}

void TKXMessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    WidenToCaption();
}

void TKXMessageBox::WidenToCaption()
{
    const QRect area = ScreenArea(*this);
    // The caption's width is capped at the screen area's width less 8 pixels, or left uncapped
    // when no area is known: a 700-pixel caption on a 640-wide area gives 632.
    const int wanted = area.isEmpty() ? CaptionWidth(*this)
                                      : std::min(CaptionWidth(*this), area.width() - 8);
    // The box is only ever widened; the fixed width keeps later layouts from narrowing it again.
    if (width() < wanted) {
        setFixedWidth(wanted);
        FitWindowToScreen(*this);
    }
}

void prepare_message_box(QMessageBox &box, const std::string &text, const std::string &caption,
                         unsigned flags)
{
    box.setWindowModality(Qt::ApplicationModal);
    // An empty caption stays empty on the screen: a window given no title at all is shown
    // with the program's name, so it gets a blank one.
    box.setWindowTitle(caption.empty() ? QStringLiteral(" ")
                                       : QString::fromLocal8Bit(caption.c_str()));
    box.setText(QString::fromLocal8Bit(text.c_str()));
    // Only the icon bits are read; a value outside the four known ones leaves the box without an
    // icon.
    switch (flags & kMbIconMask) {
    case kMbIconError:
        box.setIcon(QMessageBox::Critical);
        break;
    case kMbIconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case kMbIconWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case kMbIconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    // Any button value other than the three known sets gives a lone OK.
    switch (flags & kMbButtonsMask) {
    case kMbOkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case kMbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case kMbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // A second default button applies only to the two- and three-button sets: Cancel for
    // OK/Cancel, and No for both Yes/No sets. A lone OK ignores it.
    if (flags & kMbDefButton2) {
        switch (flags & kMbButtonsMask) {
        case kMbOkCancel:
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case kMbYesNoCancel:
        case kMbYesNo:
            box.setDefaultButton(QMessageBox::No);
            break;
        default:
            break;
        }
    }
}

QWidget *message_box_owner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // This is the first visible, non-minimized main window among the top-level widgets; reaching
    // the end returns null and leaves the box without an owner.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(top) && top->isVisible() && !top->isMinimized())
            return top;
    return nullptr;
}

int TQtMessageBoxHost::ShowMessageBox(const std::string &text, const std::string &caption,
                                      unsigned flags)
{
    TKXMessageBox box(message_box_owner());
    prepare_message_box(box, text, caption, flags);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return kIdOk;
    case QMessageBox::Yes:
        return kIdYes;
    case QMessageBox::No:
        return kIdNo;
    default:
        // Cancel, and a box closed by Escape or the title bar, give Cancel, except for Yes/No,
        // which has no Cancel button and counts as No.
        return (flags & kMbButtonsMask) == kMbYesNo ? kIdNo : kIdCancel;
    }
}

QString qt_name_filters(const std::string &filter, int index, QString *selected)
{
    // The text splits on '|' into description and pattern parts; the i + 1 < size test drops an
    // unpaired last part, such as the empty piece after the final '|'.
    const QStringList parts = QString::fromLocal8Bit(filter.c_str()).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        // The description's own parenthesised pattern list is cut so it is not doubled: "C Source
        // (*.c)" becomes "C Source" and then "C Source (*.c)" again. A description that starts
        // with '(' is kept whole.
        const int paren = name.indexOf('(');
        if (paren > 0)
            name = name.left(paren).trimmed();
        QString patterns = parts[i + 1];
        // Qt wants patterns parted by spaces, not by semicolons.
        patterns.replace(';', ' ');
        filters << QStringLiteral("%1 (%2)").arg(name, patterns.trimmed());
    }
    // The index counts from 1; a value out of range leaves *selected unchanged.
    if (selected && index >= 1 && index <= filters.size())
        *selected = filters[index - 1];
    return filters.join(QStringLiteral(";;"));
}

namespace {

class TQtFileDialog : public TFileDialog {
public:
    explicit TQtFileDialog(const FileDialogRequest &request) : m_request(request) {}
    bool Execute() override
    {
        // The dialog gets the same owner a message box would.
        QFileDialog dialog(message_box_owner(), QString::fromLocal8Bit(
                                                             m_request.title.c_str()));
        dialog.setAcceptMode(m_request.kind == FileDialogRequest::Kind::Save
                                 ? QFileDialog::AcceptSave
                                 : QFileDialog::AcceptOpen);
        // Open asks for files that exist (several only with multi_select); Save, and any other
        // kind, take any name.
        if (m_request.kind == FileDialogRequest::Kind::Open)
            dialog.setFileMode(m_request.multi_select ? QFileDialog::ExistingFiles
                                                      : QFileDialog::ExistingFile);
        else
            dialog.setFileMode(QFileDialog::AnyFile);
        if (!m_request.directory.empty())
            dialog.setDirectory(qpath(m_request.directory));
        if (!m_request.file_name.empty())
            dialog.selectFile(qpath(m_request.file_name));
        QString selected;
        const QString filters = qt_name_filters(m_request.filter, m_request.filter_index,
                                                &selected);
        if (!filters.isEmpty()) {
            // The joined string is split back into the list that setNameFilters wants.
            dialog.setNameFilters(filters.split(QStringLiteral(";;")));
            if (!selected.isEmpty())
                dialog.selectNameFilter(selected);
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        m_chosen.clear();
        for (const QString &f : dialog.selectedFiles())
            m_chosen.push_back(chosen_file_bytes(f, m_request.directory, m_request.file_name));
        // A dialog that is accepted with no files counts as cancelled.
        return !m_chosen.empty();
    }
    std::string FileName() const override { return m_chosen.empty() ? "" : m_chosen.front(); }
    std::vector<std::string> FileNames() const override { return m_chosen; }

private:
    FileDialogRequest m_request;
    std::vector<std::string> m_chosen;
};

} // namespace

FileDialogFactory qt_file_dialogs()
{
    return [](const FileDialogRequest &request) {
        return std::make_unique<TQtFileDialog>(request);
    };
}

QColor colour_of(TColor colour)
{
    // The top bit marks a system colour; only a low byte of 0x0C gives the palette's Dark colour,
    // and every other value gives Window.
    if (colour & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        return (colour & 0xFFu) == 0x0C ? palette.color(QPalette::Dark)
                                        : palette.color(QPalette::Window);
    }
    // Otherwise the low byte is red, the next byte green and the third byte blue: 0x00336699 gives
    // red 0x99, green 0x66 and blue 0x33.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QString qpath(const std::string &path) { return QFile::decodeName(path.c_str()); }
std::string spath(const QString &path) { return QFile::encodeName(path).toStdString(); }

std::string chosen_file_bytes(const QString &chosen, const std::string &directory,
                              const std::string &file_name)
{
    // With no offered folder there is nothing to compare against, so the path is taken as shown.
    if (directory.empty())
        return spath(chosen);
    const std::string folder = directory.back() == '/' ? directory : directory + "/";
    // The exact offered file comes back with the bytes it was offered with, even when its shown
    // form differs.
    if (!file_name.empty() && chosen == qpath(folder + file_name))
        return folder + file_name;
    const QString shown_folder = qpath(folder);
    // For a file below the folder, only the part after the folder comes from the shown string; the
    // size test leaves out the folder itself.
    if (chosen.startsWith(shown_folder) && chosen.size() > shown_folder.size())
        return folder + spath(chosen.mid(shown_folder.size()));
    return spath(chosen);
}
