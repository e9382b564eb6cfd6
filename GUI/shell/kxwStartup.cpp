// kxwStartup: start-up and command line of the IDE.
#include "kxwStartup.h"

#include <QAction>
#include <QApplication>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

#include "driver/BiosCache.h"
#include "driver/CC_GO.h"
#include "core/CC_MISC.h"
#include "debugger/DB_DA.h"
#include "linker/LB_CAT.h"
#include "linker/MAPFILE.h"
#include "core/QBSTRING.h"
#include "link/TcRequests.h"
#include "link/cWatchList.h"
#include "link/TcTargetOperations.h"
#include "driver/Temporaryglobals.h"
#include "editor/MemoOptions.h"
#include "frmKXMain.h"
#include "frmKXMessages.h"
#include "options/frmKXPassPhrase.h"
#include "frmKXSplash.h"
#include "debug/frmKXStdio.h"
#include "debug/guiDebugger.h"
#include "settings/guiEnvironment.h"
#include "core/guiExceptions.h"
#include "guiHosts.h"
#include "settings/guiKXPreferences.h"
#include "guiStore.h"

std::string gStartupErrorText;
const char *const gStartupErrorCaption = "Korvex unable to open";
TfrmSplash *frmSplash = nullptr;

namespace {

namespace fs = std::filesystem;

// "/debug" is a switch only as the whole word.
bool is_debug_switch(const std::string &arg) { return equal_ignoring_case(arg, "/debug"); }

// What the settings ask of the main window: its toolbar switches and dialog folders once it
// exists, the values the settings hold before.
class TShellSettingsHost : public TSettingsWindowHost {
public:
    bool MenuButtonsVisible() override
    {
        if (frmMainWindow && frmMainWindow->actViewToolBars)
            return frmMainWindow->actViewToolBars->isChecked();
        return IdePreferences().show_menu_buttons;
    }
    bool ConsolidateChecked() override
    {
        if (frmMainWindow && frmMainWindow->actConsolidate)
            return frmMainWindow->ConsolidatedToolBar() != nullptr;
        return IdePreferences().consolidate_buttons != 0;
    }
    // The folder Open and Save As last used; none yet, nothing: never the program's folder,
    // which the settings would keep past a move of the program.
    std::string OpenDialogInitDir() override
    {
        return frmMainWindow ? frmMainWindow->LastFileDir() : std::string();
    }
    std::string SaveDialogInitDir() override
    {
        return frmMainWindow ? frmMainWindow->LastFileDir() : std::string();
    }
    // The end of the settings load: the editors' program-wide options as the user left them.
    void AdjustEditorOptions() override { LoadEditorOptions(); }
};

TShellSettingsHost g_settings_host;

// The start-up's batch of settings and its gathering of refused values are open.
bool g_start_up_settings_open = false;

constexpr uint32_t kMsgNotAnOrdinaryFile = 7349;  // "The file %s is not an ordinary file ..."

// Why the completed command-line name opens nothing, as a sentence for the box; empty when it
// names something there (followed through its links).
std::string command_line_refusal(const fs::path &path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status))
        return "It is a folder.";
    if (fs::exists(status))
        return {};
    if (ec == std::errc::too_many_symbolic_link_levels)
        return "It is a link that leads round in a loop.";
    std::error_code link_error;
    if (fs::is_symlink(fs::symlink_status(path, link_error))) {
        const fs::path target = fs::read_symlink(path, link_error);
        return "It is a link to \"" + target.string() + "\", which is missing.";
    }
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return "It cannot be read: " + ec.message() + ".";
    return "It is missing.";
}

} // namespace

// index = 1; "/debug" first moves it to 2; with at least two arguments, "-c" at the index
// takes the next argument as its value and moves it by 2; the argument at the index, if any,
// is the file.
CommandLine ParseCommandLine(const std::vector<std::string> &args)
{
    CommandLine line;
    std::size_t index = 1;
    if (args.size() > 1 && is_debug_switch(args[1])) {
        line.debug_switch = true;
        index = 2;
    }
    if (args.size() > 2 && index < args.size() && args[index] == "-c" &&
        index + 1 < args.size()) {
        line.c_value = args[index + 1];
        index += 2;
    }
    if (index < args.size()) {
        line.has_file = true;
        line.file = args[index];
    }
    return line;
}

void ClassifyCommandLineFile(const std::string &name)
{
    const std::string project_ext = fs::path("default.kxp").extension().string();
    const fs::path given(normalize_separators(name));
    std::error_code ec;
    fs::path completed = given.has_parent_path() ? given : fs::current_path(ec) / given;
    if (!given.has_extension())
        completed += project_ext;
    const std::string path = completed.string();
    // A folder, a missing file, a link that leads nowhere: named once with the reason, and the
    // IDE comes up without it.
    if (const std::string refusal = command_line_refusal(completed); !refusal.empty()) {
        ShowAppMessageBox(cannot_open_text(path, refusal), GetResString(kMsgErrorCaption),
                          kMbOk | kMbIconError);
        return;
    }
    // A FIFO or a device would block the probe below, or feed the editor without end: it is
    // named once and not opened. A file that is there but cannot be read is still taken, so
    // that the editor or the project load reports why, as File > Open does.
    const fs::file_status status = fs::status(completed, ec);
    if (!fs::is_regular_file(status)) {
        ShowAppMessageBox(GetResString(kMsgNotAnOrdinaryFile, path.c_str()),
                          GetResString(kMsgErrorCaption), kMbOk | kMbIconError);
        return;
    }
    if (equal_ignoring_case(completed.extension().string(), project_ext))
        gCmdLineProject = path;
    else
        gCmdLineSource = path;
}

// The compiler messages window is made here when its "Child" setting is off (as a child it is
// made when first shown), or when it was up as the IDE last closed (the main window's first show
// brings it back). The other debug windows are made by the debug windows table when first shown.
void CreateDebugWindows()
{
    const MessageWindowSettings &messages = IdePreferences().messages;
    TDockPlacement last;
    ReadDockState(DockStateSection("frmMessages"), last);
    if ((!messages.child || last.visible) && frmMainWindow && !frmMessages)
        new TfrmMessages(frmMainWindow, messages.child, messages.dockable);
}

TfrmMainWindow *StartIde(const std::vector<std::string> &args, const std::string &program_path)
{
    gStartupErrorText.clear();
    const CommandLine line = ParseCommandLine(args);
    set_exception_debug_mode(line.debug_switch);
    if (const std::optional<std::string> refused = set_settings_version_key(line.c_value))
        ShowAppMessageBox(*refused, GetResString(kMsgErrorCaption), kMbOk | kMbIconError);
    set_program_directory(resource_directory_of(program_path));

    set_settings_window_host(&g_settings_host);
    // The start-up up to the main window's first-show work reads the store once, writes it once
    // and reports a store it cannot read or write once, whatever reads and writes it on the way;
    // a store whose values are damaged is said in one box, whatever number of readers find a
    // value they cannot use. Both end in EndStartUpSettings.
    // The gathering opens first: the batch reads the store as it opens, and a damaged store is
    // then said in the gathering's one box, not in a box of its own before the main window.
    EndStartUpSettings();
    begin_refused_settings_gathering();
    begin_settings_save_batch();
    g_start_up_settings_open = true;
    // A settings folder that can hold no file is one cause: said here once, and not again by
    // each store that then fails in it.
    set_refused_settings_folder("");
    if (const std::optional<std::string> refused = settings_folder_refusal()) {
        ShowAppMessageBox(*refused, GetResString(kMsgErrorCaption), kMbOk | kMbIconError);
        set_refused_settings_folder(
            std::filesystem::path(settings_registry_path()).parent_path().string());
    }
    ide_store().LoadEnvironment();
    ide_store().SetSourceExtensions(IdePreferences().syntax_file_types);
    // The libraries list: the setting's name as it is written, below the program directory.
    std::string libraries = program_directory();
    if (!libraries.empty() && libraries.back() != '/')
        libraries.push_back('/');
    set_libraries_file(libraries + IdePreferences().lib_dir_file);
    // The libraries' index files go to the user's cache: the program's folder stays as staged.
    set_library_index_folder((std::filesystem::path(user_cache_folder()) / "libindex").string());

    const bool splash = IdePreferences().show_splash_screen;
    if (splash) {
        frmSplash = new TfrmSplash;
        frmSplash->SetText("Loading...");
        frmSplash->show();
        frmSplash->repaint();
        set_splash_host(frmSplash);
        gDialogControl.SetSplashMode(true);
    }
    createStringPool();
    InstallCoreLookups();
    auto *main = new TfrmMainWindow;
    main->FormCreate();
    if (frmSplash)
        frmSplash->StepIt();
    CreateDebugWindows();
    if (frmSplash) {
        gDialogControl.SetSplashMode(false);
        set_splash_host(nullptr);
        delete frmSplash;
        frmSplash = nullptr;
    }
    if (line.has_file)
        ClassifyCommandLineFile(line.file);
    set_main_window_interface(main->Adapter());
    // A TCP/IP board's challenge asks for its pass phrase on the IDE's form.
    gTCPPassPhraseControl.SetDialogFactory(qt_pass_phrase_dialogs(main));
    // The first show restores the toolbars from the store: their values are among those said,
    // by the first-show work, once the window is on the screen.
    main->show();
    main->FirstTimeOnly()->start();
    return main;
}

// The box of the values the start-up replaced belongs to the main window: shown with no window
// of its own (none is active yet at start-up), it was made the transient of the program's hidden
// leader window, which a window manager keeps above nothing. Under one, on a loaded machine, it
// did not appear, or appeared without its text, while the main window came up; the close then
// wrote the defaults over the values it named. It is said here, by the first-show work once the
// main window is on the screen, as that window's own box.
void EndStartUpSettings()
{
    if (!g_start_up_settings_open)
        return;
    g_start_up_settings_open = false;
    // The box first, while the batch still holds the store as it was read: the copy of it the
    // box names is made from those bytes, before the batch's write replaces a value.
    end_refused_settings_gathering();
    end_settings_save_batch();
}

void InstallCoreLookups() { setDisasmSymbolLookup(&disassembly_name); }

void FinishIde()
{
    setDisasmSymbolLookup(nullptr);
    set_main_window_interface(nullptr);
    gDialogControl.CloseStatusBox();
    gDialogControl.SetBoxFactory(nullptr);
    gTCPPassPhraseControl.Reset();
    gTCPPassPhraseControl.SetDialogFactory(nullptr);
    // A start-up whose first-show work never ran (the window closed at once) says its box now.
    EndStartUpSettings();
    // The close began a batch of saves (the settings, the print setup, the toolbars); the
    // debug windows save their places as they go, within it.
    const bool close_batch = frmMainWindow && frmMainWindow->EndsSaveBatch();
    delete frmMainWindow;
    if (close_batch)
        end_settings_save_batch();
    set_settings_window_host(nullptr);
    if (!gStartupErrorText.empty())
        ShowAppMessageBox(gStartupErrorText, gStartupErrorCaption, kMbOk | kMbIconError);
}

int WinMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    TQtMessageBoxHost boxes;
    set_message_box_host(&boxes);
    set_file_dialog_factory(qt_file_dialogs());
    // The target link serves the compiler, the project's link settings and the options dialog
    // from the first project load on.
    install_target_link();
    install_debugger_link();
    // The editor's fly-over hint evaluates through real watches.
    install_flyover_watches();
    install_stdio_unit();
    try {
        std::vector<std::string> args(argv, argv + argc);
        StartIde(args, QCoreApplication::applicationFilePath().toStdString());
        QApplication::exec();
        FinishIde();
    } catch (xErr &e) {
        e.ShowError();
    } catch (const std::exception &e) {
        ShowAppMessageBox(e.what(), gStartupErrorCaption, kMbOk | kMbIconError);
    } catch (...) {
        ShowAppMessageBox(gStartupErrorCaption, "", kMbOk | kMbIconError);
    }
    ShutdownLink();
    set_debugger_operations(nullptr);
    set_flyover_watch_factory(nullptr);
    set_target_operations(nullptr);
    restore_windowless_hosts();
    return 0;
}
