// guiHelpHost: the program's own document opener and help windows.
#include "guiHelpHost.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "core/guiExceptions.h"
#include "driver/CC_GO.h"
#include "editor/frmKXFunctionDesc.h"
#include "editor/frmKXLibraryLookup.h"
#include "frmKXMain.h"
#include "options/guiOptionsHost.h"
#include "frmKXTips.h"

namespace {

// Message code of the xFileOpen thrown when the tips file cannot be loaded; the reason from
// load_tips_file fills its %s.
constexpr uint32_t kMsgNoTip = 7174;           // "No tip of the day: %s"

std::string tips_file_name()
{
    // A slash is added only when the directory is non-empty and lacks one, so "/opt/kx" and
    // "/opt/kx/" both give "/opt/kx/Tips.dat", and an empty directory gives the bare "Tips.dat",
    // which is relative to the working directory.
    std::string dir = program_directory();
    if (!dir.empty() && dir.back() != '/')
        dir.push_back('/');
    return dir + "Tips.dat";
}

// The default document opener hands files and URLs to the desktop through QDesktopServices and
// returns whether the desktop took them.
class DesktopOpener : public TDocumentOpener {
public:
    bool OpenFile(const std::string &path) override
    {
        // The path's bytes are decoded in the local 8-bit encoding before they become a file URL.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(path.c_str())));
    }
    // The text is one URL, taken as the user wrote it: nothing in it is split or interpreted.
    bool OpenUrl(const std::string &url) override
    {
        // TolerantMode repairs common slips instead of refusing them; a URL that is still invalid
        // returns false without reaching the desktop.
        const QUrl target(QString::fromLocal8Bit(url.c_str()), QUrl::TolerantMode);
        return target.isValid() && QDesktopServices::openUrl(target);
    }
};

class ProgramHelpWindows : public THelpWindows {
public:
    // The word at the caret of the active function description window, or nothing when no such
    // window is active.
    std::optional<std::string> DescriptionWord() override
    {
        if (TfrmFunctionDesc *desc = TfrmFunctionDesc::Active())
            return desc->WordAtCaret();
        return std::nullopt;
    }
    void ShowDescription(const std::string &name) override
    {
        TfrmMainWindow *main = frmMainWindow;
        // Each call makes a new non-modal window with the main window as its parent; show returns
        // at once.
        auto *desc = new TfrmFunctionDesc(main, nullptr, name, main);
        desc->show();
    }
    // The list it is given holds bare names: the window builds its own entries from the index.
    void ShowLookup(const std::vector<std::string> &, const std::string &word, int) override
    {
        TfrmMainWindow *main = frmMainWindow;
        // The lookup dialog lives on the stack, so it exists only until the modal run through the
        // options shell returns.
        TfrmLibraryLookup lookup(main, main);
        lookup.Populate(word);
        options_shell().ExecModal(lookup);
    }
    int ShowTipOfTheDay(int index) override
    {
        std::string reason;
        // A missing or unreadable tips file becomes an exception, not an empty dialog; the
        // returned index lets the caller start the next showing at the tip last on screen.
        std::optional<std::vector<TTip>> tips = load_tips_file(tips_file_name(), reason);
        if (!tips)
            throw xFileOpen(kMsgNoTip, reason.c_str(), KX_HERE);
        TfrmTips dialog(std::move(*tips), index,
                        open_tip_link,
                        QApplication::activeWindow());
        dialog.exec();
        return dialog.Index();
    }
};

// These are the defaults; the setters below fall back to them when they are given null.
DesktopOpener g_desktop_opener;
TDocumentOpener *g_opener = &g_desktop_opener;
ProgramHelpWindows g_program_windows;
THelpWindows *g_help_windows = &g_program_windows;

} // namespace

void open_tip_link(TfrmTips::Link link)
{
    // Link clicks are ignored while there is no main window to open them.
    if (!frmMainWindow)
        return;
    switch (link) {
    case TfrmTips::Link::KorvexHome:
        frmMainWindow->OpenHelpUrl("", kKorvexHomePage);
        return;
    case TfrmTips::Link::VireonHome:
        frmMainWindow->OpenHelpUrl("", kVireonHomePage);
        return;
    case TfrmTips::Link::Support:
        // Support runs the main window's Tech Support action, if there is one, instead of opening
        // a page here.
        if (frmMainWindow->actTechSupport)
            frmMainWindow->actTechSupport->trigger();
        return;
    }
}

TDocumentOpener &document_opener() { return *g_opener; }
void set_document_opener(TDocumentOpener *opener)
{
    // Null puts back the desktop opener, so document_opener always has an object to return.
    g_opener = opener ? opener : &g_desktop_opener;
}

THelpWindows &help_windows() { return *g_help_windows; }
void set_help_windows(THelpWindows *windows)
{
    g_help_windows = windows ? windows : &g_program_windows;
}
