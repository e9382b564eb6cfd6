// frmKXMain: the main window: start and end, editors, saving, the status bar and the source
// lines the compiler reads.
#include "frmKXMain.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QStyle>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "BoundedFormat.h"
#include "driver/CC_GO.h"
#include "core/CC_MISC.h"
#include "FileReplace.h"
#include "core/SEAM_TARGET.h"
#include "driver/Temporaryglobals.h"
#include "frmKXAbout.h"
#include "frmKXDockable.h"
#include "editor/MemoBehaviour.h"
#include "editor/MemoCodeTemplates.h"
#include "editor/MemoKeyMap.h"
#include "editor/MemoOptions.h"
#include "options/frmKXEnvOptions.h"
#include "frmKXInfo.h"
#include "controls/DialogWidth.h"
#include "controls/ModalStacking.h"
#include "guiFirstExpose.h"
#include "guiIcons.h"
#include "controls/frmKXMessageBox.h"
#include "guiHosts.h"
#include "settings/guiKXPreferences.h"
#include "guiMruMenu.h"
#include "options/guiOptionsHost.h"
#include "settings/guiProjects.h"
#include "guiStore.h"
#include "kxwStartup.h"
#include "debug/frmKXMemoryDump.h"
#include "link/guiTrace.h"

TfrmMainWindow *frmMainWindow = nullptr;

namespace {

// The workspace. Its own layout puts the icons of minimized windows in a row along its bottom
// edge, where the debug windows stand by default, so an icon covered the corner of the trace
// window. After each of its layouts (a window minimized or restored, the workspace sized or
// shown) and whenever a window shown in it comes, goes, moves or is sized, `arrange` lays the
// icons out again, clear of the shown debug windows.
class TWorkspace : public QMdiArea {
public:
    TWorkspace(QWidget *parent, std::function<void()> arrange)
        : QMdiArea(parent), m_arrange(std::move(arrange))
    {
    }
    // The main window going: nothing is laid out from its lists any more.
    void StopArranging() { m_arrange = nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool done = QMdiArea::eventFilter(watched, event);
        auto *window = qobject_cast<QMdiSubWindow *>(watched);
        if (!window)
            return done;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // The workspace lays out its icons when the window says its state changed, which
            // it does as this event ends: joined after the workspace's own (made as the window
            // was added), the layout here comes last.
            connect(window, &QMdiSubWindow::windowStateChanged, this, &TWorkspace::Arrange,
                    Qt::UniqueConnection);
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            // An icon moved is no reason: the layout moves icons itself.
            if (!window->isMinimized())
                Arrange();
            break;
        default:
            break;
        }
        return done;
    }
    bool viewportEvent(QEvent *event) override
    {
        const bool done = QMdiArea::viewportEvent(event);
        // A window freed: laid out once it has gone from the workspace's list.
        if (event->type() == QEvent::ChildRemoved)
            QMetaObject::invokeMethod(this, &TWorkspace::Arrange, Qt::QueuedConnection);
        return done;
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QMdiArea::resizeEvent(event);
        Arrange();
    }
    void showEvent(QShowEvent *event) override
    {
        QMdiArea::showEvent(event);
        Arrange();
    }
    // The workspace lays out its icons after a pause when it is sized over a maximized window.
    void timerEvent(QTimerEvent *event) override
    {
        QMdiArea::timerEvent(event);
        Arrange();
    }

private:
    void Arrange()
    {
        if (!m_arrange || m_arranging)
            return;
        const QScopedValueRollback<bool> arranging(m_arranging, true);
        guarded(m_arrange);
    }

    std::function<void()> m_arrange;
    bool m_arranging = false;
};

namespace fs = std::filesystem;

constexpr uint32_t kRunStateTextIds[4] = {721, 724, 735, 736};

// Whether a command of the menus, or of their submenus, answers to the key.
bool menu_takes_key(const QList<QAction *> &items, const QKeySequence &key)
{
    for (QAction *item : items) {
        if (item->shortcuts().contains(key))
            return true;
        if (QMenu *sub = item->menu(); sub && menu_takes_key(sub->actions(), key))
            return true;
    }
    return false;
}

std::string parent_folder(const std::string &path)
{
    return fs::path(normalize_separators(path)).parent_path().string();
}

std::string name_part(const std::string &path)
{
    return fs::path(normalize_separators(path)).filename().string();
}

// The folder itself when it exists, else the nearest of its parents that does, else the home
// folder.
std::string nearest_existing_folder(const std::string &folder)
{
    std::error_code ec;
    fs::path at = fs::path(normalize_separators(folder));
    while (!at.empty() && !fs::is_directory(at, ec)) {
        const fs::path up = at.parent_path();
        if (up == at)
            break;
        at = up;
    }
    return !at.empty() && fs::is_directory(at, ec) ? at.string() : QDir::homePath().toStdString();
}

// A file counts as read-only when we may not write it, or when nobody may (so that a user who
// may write anything still keeps a file marked read-only). The name is taken as the bytes it
// is: one that is not valid in the locale's encoding names the same file.
bool is_read_only(const std::string &path, const fs::file_status &status)
{
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return ::access(path.c_str(), W_OK) != 0 || (status.permissions() & write) == fs::perms::none;
}

// The project's file lists reach the main window through this: the editors it writes as open
// files, and the files a loaded project opens.
class MainWindowFileLists : public TProjectWindowHost {
public:
    std::vector<sEditInfo> OpenEditors() override
    {
        std::vector<sEditInfo> states;
        if (frmMainWindow)
            for (TfrmEdit *editor : frmMainWindow->EditorsFrontFirst())
                states.push_back(editor->State());
        return states;
    }
    // A file already open (the one named on the command line opens before the project) keeps
    // its one editor: a second window on the same text only confuses which one is compiled.
    void OpenFileFromEditInfo(const sEditInfo &info) override
    {
        if (frmMainWindow && !frmMainWindow->FindEditor(info.path))
            frmMainWindow->OpenFileFromEditInfo(info);
    }
};

MainWindowFileLists g_file_lists;

// A maximized workspace window keeps its own title bar instead of merging its caption into the
// main window's: the main window's caption stays the project's, set in one place, and no stale
// copy of it comes back when the child is restored.
class WorkspaceStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *answer) const override
    {
        if (hint == QStyle::SH_Workspace_FillSpaceOnMaximize)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

void install_workspace_style()
{
    if (dynamic_cast<WorkspaceStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new WorkspaceStyle(QApplication::style()->name()));
}

// The trace store reaches the main window's trace actions and the trace window's toggle.
class MainTraceShell : public TTraceShell {
public:
    explicit MainTraceShell(TfrmMainWindow *main) : m_main(main) {}
    void TraceOn() override { m_main->actTraceOnExecute(); }
    void TraceOff() override { m_main->actTraceOffExecute(); }
    void ToggleTraceWindow() override { m_main->ToggleDebugWindow(DebugWindow::Trace); }
    bool TraceWindowShown() override
    {
        TDebugWindows &windows = debug_windows();
        return windows.Exists(DebugWindow::Trace) && windows.IsShown(DebugWindow::Trace);
    }

private:
    TfrmMainWindow *m_main;
};

} // namespace

TfrmMainWindow::TfrmMainWindow(QWidget *parent) : QMainWindow(parent), m_adapter(this)
{
    frmMainWindow = this;
    // No session of this window has lost its link yet.
    forget_link_loss();
    install_workspace_style();
    InstallDialogWidthFilter();
    InstallModalStackingFilter();
    // Every window without a picture of its own (the editors, the workspace's other windows,
    // the dialogs) shows the IDE's.
    QApplication::setWindowIcon(ide_icon());
    set_project_window_host(&g_file_lists);
    setWindowTitle(QString::fromLatin1(GetResString(16).c_str()));
    resize(812, 660);
    m_workspace = new TWorkspace(this, [this] { ArrangeIcons(); });
    m_workspace->setBackground(colour_of(IdePreferences().workspace_color));
    setCentralWidget(m_workspace);
    // Editors pass the maximized state among themselves; the messages and debug windows come
    // up over a maximized editor without taking the state from it (the workspace would
    // otherwise maximize them and so restore the editor).
    m_workspace->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Each window of the workspace gives up the keys of the menus' commands once it is
    // polished (see eventFilter).
    m_workspace->viewport()->installEventFilter(this);
    connect(m_workspace, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        guarded([&] {
            auto *editor = dynamic_cast<TfrmEdit *>(window);
            if (!editor)
                return;
            if (m_editors_maximized && !editor->isMaximized() && !editor->isMinimized())
                editor->showMaximized();
            m_editors_maximized = editor->isMaximized();
            editor->FormActivate();
        });
    });
    m_source_filter = GetResString(21);
    const std::string project_ext = fs::path("default.kxp").extension().string();
    m_project_filter = GetResString(23, project_ext.c_str(), project_ext.c_str());
    m_first_time_only = new QTimer(this);
    m_first_time_only->setSingleShot(true);
    m_first_time_only->setInterval(1);
    connect(m_first_time_only, &QTimer::timeout, this,
            [this] { guarded([&] { FirstTimeOnlyTimer(); }); });
    m_poll_timer = new QTimer(this);
    m_poll_timer->setInterval(100);
    connect(m_poll_timer, &QTimer::timeout, this, [this] { guarded([&] { tmrPollTimer(); }); });
    // Looks again a little later while the work a command waits for is still under way.
    m_command_queue_timer = new QTimer(this);
    m_command_queue_timer->setSingleShot(true);
    m_command_queue_timer->setInterval(10);
    connect(m_command_queue_timer, &QTimer::timeout, this, [this] { RunQueuedCommand(); });
    const TIdePreferences &prefs = IdePreferences();
    SetAutoShow(DebugWindow::Disassembly, prefs.assembly.show);
    SetAutoShow(DebugWindow::Stdio, prefs.stdio.show);
    SetAutoShow(DebugWindow::Registers, prefs.registers.show);
    SetAutoShow(DebugWindow::Watches, prefs.watch.show);
    SetAutoShow(DebugWindow::Stack, prefs.stack.show);
    SetAutoShow(DebugWindow::Trace, prefs.trace.show);
    setAcceptDrops(true);
    BuildStatusBar();
    BuildMenus();
    FollowKeyMapping();
    set_memo_ide_keys([this](QKeyCombination key, bool run) { return MenuCommandKey(key, run); });
    m_trace_shell = std::make_unique<MainTraceShell>(this);
    set_trace_shell(m_trace_shell.get());
}

// The editors go first, while the window they report to is whole.
TfrmMainWindow::~TfrmMainWindow()
{
    // The windows going below are no reason to lay out the icons from lists half taken down.
    static_cast<TWorkspace *>(m_workspace)->StopArranging();
    // Nor is an editor brought to the front as they go (see KeepFrontEditorThrough).
    ++m_keeping_front_editor;
    // The dockable windows leave the list and save their placement while the list is whole;
    // one still up takes its place as it is now.
    while (!m_dockables.empty()) {
        TfrmDockable *window = m_dockables.back();
        window->SavePosition();
        if (QWidget *host = window->Host())
            delete host;
        else
            delete window;
        if (!m_dockables.empty() && m_dockables.back() == window)
            m_dockables.pop_back();
    }
    // Closed windows waiting for their deferred delete are children too, though no longer in
    // the workspace's list; the workspace could not take them down itself.
    for (QMdiSubWindow *window : m_workspace->viewport()->findChildren<QMdiSubWindow *>(
             QString(), Qt::FindDirectChildrenOnly))
        delete window;
    if (&trace_shell() == m_trace_shell.get())
        set_trace_shell(nullptr);
    if (frmMainWindow == this) {
        frmMainWindow = nullptr;
        set_project_window_host(nullptr);
        set_memo_ide_keys(nullptr);
    }
}

// A workspace window's system menu, as Qt binds it on this platform, closes it with Ctrl+F4 and
// Ctrl+W; here Ctrl+W is Add Watch and Ctrl+F4 the Window menu's close of the active window
// (the system menu's keys reach a window only while the focus is inside it). Qt drops a key
// that two actions of the focused window answer to, so with the focus in an editor or a debug
// window either key did nothing at all. The system menu keeps the keys no command of the menus
// has.
void TfrmMainWindow::LeaveCommandKeys(QMdiSubWindow *window)
{
    QMenu *system = window->systemMenu();
    if (!system)
        return;
    const QList<QAction *> commands = menuBar()->actions();
    for (QAction *item : system->actions()) {
        QList<QKeySequence> keys = item->shortcuts();
        const auto taken = std::remove_if(keys.begin(), keys.end(), [&](const QKeySequence &key) {
            return menu_takes_key(commands, key);
        });
        if (taken == keys.end())
            continue;
        keys.erase(taken, keys.end());
        item->setShortcuts(keys);
    }
}

void TfrmMainWindow::FollowKeyMapping()
{
    const std::string &mapping = GlobalMemoOptions().KeyMapping;
    if (m_menu_keys.empty()) {
        std::vector<QMenu *> menus;
        for (QAction *item : menuBar()->actions())
            if (item->menu())
                menus.push_back(item->menu());
        for (std::size_t i = 0; i < menus.size(); ++i) {
            for (QAction *item : menus[i]->actions()) {
                if (item->menu())
                    menus.push_back(item->menu());
                else if (!item->shortcuts().isEmpty())
                    m_menu_keys.emplace_back(item, item->shortcuts());
            }
        }
    } else if (mapping == m_keys_mapping) {
        return;
    }
    m_keys_mapping = mapping;
    for (const auto &[command, keys] : m_menu_keys) {
        if (!command)
            continue;
        QList<QKeySequence> shown;
        for (const QKeySequence &key : keys)
            if (key.count() != 1 || !memo_mapping_takes_key(mapping, key[0]))
                shown.push_back(key);
        if (command->shortcuts() != shown)
            command->setShortcuts(shown);
    }
}

bool TfrmMainWindow::MenuCommandKey(QKeyCombination key, bool run)
{
    FollowKeyMapping();
    const QKeyCombination plain(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    const QKeySequence pressed(plain);
    QPointer<QAction> command;
    for (const auto &[action, keys] : m_menu_keys)
        if (action && action->shortcuts().contains(pressed))
            command = action;
    if (!command || !run)
        return command != nullptr;
    guarded([&] { UpdateActions(); });
    if (command && command->isEnabled()) {
        QShortcutEvent shortcut(pressed, 0);
        QCoreApplication::sendEvent(command, &shortcut);
    }
    return true;
}

// Eight panels, added as permanent widgets so that status tips do not hide them. Panels 1 and
// 2 start as "Line:" and "Col:".
void TfrmMainWindow::BuildStatusBar()
{
    for (int i = 0; i < kStatusPanels; ++i) {
        auto *panel = new QLabel(this);
        panel->setMinimumWidth(kStatusPanelWidths[static_cast<std::size_t>(i)]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addPermanentWidget(panel, i == kStatusPanels - 1 ? 1 : 0);
        m_panels[static_cast<std::size_t>(i)] = panel;
    }
    m_panels[1]->setText(QStringLiteral("Line:"));
    m_panels[2]->setText(QStringLiteral("Col:"));
}

void TfrmMainWindow::BuildMenus()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildProjectMenu();
    BuildOptionsMenu();

    m_window_menu = menuBar()->addMenu(tr("&Window"));
    BuildDebugActions(m_window_menu);
    BuildWindowMenu();
    BuildHelpMenu();
    BuildToolBars(m_window_menu);
    // Button drags dropped on the window itself take the button off its toolbar.
    installEventFilter(this);
}

void TfrmMainWindow::ShowAbout()
{
    auto *about = new TfrmAbout(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
}

void TfrmMainWindow::FormCreate()
{
    for (std::size_t i = 0; i < m_run_state_texts.size(); ++i)
        m_run_state_texts[i] = GetResString(kRunStateTextIds[i]);
    // No folder used yet: Open and Save As start beside the active file, else in the home
    // folder; the dialogs for the board files and the advanced options start in the project's
    // or the user's folder. None starts in the installation's folder, which is only read.
    m_last_file_dir.clear();
    TIdePreferences &prefs = IdePreferences();
    for (std::string *dir : {&prefs.open_file_dir, &prefs.project_dir, &prefs.adv_bios_dir,
                             &prefs.adv_lib_dir, &prefs.adv_source_dir, &prefs.board_file_dir})
        dir->clear();
    gDialogControl.SetBoxFactory(qt_status_box_factory(this));
    // The code templates every editor inserts: ours under the configuration folder, first
    // seeded from the program directory's file.
    std::string seed = program_directory();
    if (!seed.empty() && seed.back() != '/')
        seed.push_back('/');
    const std::string problem = TemplatesSource().Load(TTemplatesSource::DefaultPath(),
                                                       seed.empty() ? seed : seed + "kxwd.ctx");
    if (!problem.empty())
        ShowAppMessageBox(problem, "Error", kMbOk | kMbIconError);
}

void TfrmMainWindow::ApplyWindowPlacement()
{
    const TIdePreferences &prefs = IdePreferences();
    switch (prefs.window_state) {
    case TWindowState::Normal:
        setWindowState(Qt::WindowNoState);
        // The stored place is the client area's (the close keeps `normalGeometry`). Kept from
        // a larger screen or another one, it is moved, and cut where larger, so that the whole
        // frame lies on this one. The window has no frame yet: placed by its client area at the
        // screen's corner it got its title bar above the screen, where nothing can take it.
        // The frame is reckoned at a usual size now and checked once the window has its own.
        setGeometry(prefs.left, prefs.top, prefs.width, prefs.height);
        setGeometry(client_place_within(geometry(), WindowFrameMargins(*this), ScreenArea(*this)));
        KeepFrameOnScreenOnceFramed();
        break;
    case TWindowState::Minimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case TWindowState::Maximized:
        setWindowState(Qt::WindowMaximized);
        break;
    }
}

namespace {

// Follows the frame the window system gives the main window while it starts. The frame is known
// only some time after the window is first shown, and a window manager may name it in steps (a
// frame reckoned from the window tree first, its own extents later, in no fixed order with the
// first exposure when the machine is busy). Each frame that differs from the one the window was
// last fitted with is handed on, until the start-up is long past.
class FrameFollower : public QObject {
public:
    FrameFollower(QWidget *widget, std::function<void(const QMargins &)> fit)
        : QObject(widget), m_widget(widget), m_fit(std::move(fit))
    {
        m_widget->windowHandle()->installEventFilter(this);
        m_widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            if (!m_timer.isActive() && m_widget->windowHandle()->isExposed()) {
                m_timer.start(kCheckMs, this);
                m_life.start();
            }
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            if (m_timer.isActive())
                QMetaObject::invokeMethod(this, [this] { Check(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_timer.timerId())
            return QObject::timerEvent(event);
        if (m_life.hasExpired(kFollowMs)) {
            m_timer.stop();
            deleteLater();
            return;
        }
        Check();
    }

private:
    // Often enough that no one sees the window stand cut, seldom enough to cost nothing.
    static constexpr int kCheckMs = 50;
    // Long enough for a window manager on a loaded machine to have named its frame.
    static constexpr qint64 kFollowMs = 30000;

    void Check()
    {
        // A window the user has since maximized or minimized is left as it is (and no longer
        // followed); one the window system frames not at all is never fitted.
        if (m_widget->windowState() != Qt::WindowNoState) {
            m_timer.stop();
            deleteLater();
            return;
        }
        // Asked of the native window each time: the widget keeps the first frame it was told
        // of, which may be one the window manager named before it had built the title bar.
        const QMargins margins = m_widget->windowHandle()->frameMargins();
        if (margins.isNull() || margins == m_fitted)
            return;
        m_fitted = margins;
        m_fit(margins);
    }

    QWidget *m_widget;
    std::function<void(const QMargins &)> m_fit;
    QBasicTimer m_timer;
    QElapsedTimer m_life;
    QMargins m_fitted;
};

} // namespace

void TfrmMainWindow::KeepFrameOnScreenOnceFramed()
{
    if (!windowHandle())
        return;
    // The client area the stored place asks for, and where it went with the frame reckoned.
    const TIdePreferences &prefs = IdePreferences();
    const QRect stored(prefs.left, prefs.top, prefs.width, prefs.height);
    auto placed = std::make_shared<QRect>(geometry());
    new FrameFollower(this, [this, stored, placed](const QMargins &margins) {
        guarded([&] {
            // With the frame the window got (a title bar of another height than the one
            // reckoned) the stored place is fitted again where the window still stands where
            // it was put, so that no gap is left for a larger frame, and the frame is brought
            // wholly onto the screen in any case. A window the user has moved is not moved back.
            if (geometry() == *placed) {
                const QRect place = client_place_within(stored, margins, ScreenArea(*this));
                if (place != geometry())
                    setGeometry(place);
            }
            FitWindowToScreen(*this);
            *placed = geometry();
        });
    });
}

void TfrmMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown_once)
        return;
    m_shown_once = true;
    FormShow();
}

// Whatever fails here becomes the start-up failure text; the first-show timer then closes the
// window and the start-up reports the text.
void TfrmMainWindow::FormShow()
{
    try {
        ApplyWindowPlacement();
        LoadPrintSettings();
        std::error_code ec;
        std::string start = fs::current_path(ec).string();
        if (start.empty() || start.back() != '/')
            start += '/';
        set_compiler_directories(program_directory(), start, default_system_config_dirs());
        // The file watch runs when the application comes back to the front (the main window not
        // minimized) and when the main window is restored (changeEvent).
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    guarded([&] {
                        if (state == Qt::ApplicationActive && !isMinimized())
                            CheckFileTimeStamps();
                    });
                });
        actTraceOn->setChecked(false);
        actTraceOff->setChecked(true);
        m_tag = 1;
        RestoreToolBars();
        // The floating toolbars were shown before the main window (this runs as it shows):
        // once the window system shows it, they appear again as its own, in front of it.
        const auto raise = [this] {
            guarded([&] {
                ClearFloatingToolBarsOfBars();
                RaiseFloatingToolBars(true);
            });
        };
        if (windowHandle() && !windowHandle()->isExposed())
            new TOnFirstExpose(windowHandle(), this, raise);
        else
            QMetaObject::invokeMethod(this, raise, Qt::QueuedConnection);
        ShowDockablesLeftOpen();
    } catch (xErr &e) {
        gStartupErrorText = e.GetText();
    } catch (const std::exception &e) {
        gStartupErrorText = e.what();
    } catch (...) {
        gStartupErrorText = gStartupErrorCaption;
    }
    if (m_tag != 1 && gStartupErrorText.empty())
        gStartupErrorText = gStartupErrorCaption;
}

void TfrmMainWindow::UpdateContext(QObject *sender)
{
    m_current_action = qobject_cast<QAction *>(sender);
    m_active_editor = ActiveEditorWindow();
}

std::vector<TfrmEdit *> TfrmMainWindow::Editors() const
{
    std::vector<TfrmEdit *> editors;
    for (QMdiSubWindow *window : m_workspace->subWindowList(QMdiArea::CreationOrder))
        if (auto *editor = dynamic_cast<TfrmEdit *>(window); editor && !editor->Closing())
            editors.push_back(editor);
    return editors;
}

// Every modified editor is asked whether to save, before anything happens; an editor sharing
// its text with one already asked is not asked again. Those answered Yes are saved. False on a
// Cancel or a save that failed.
bool TfrmMainWindow::AskToSaveEditors()
{
    std::vector<TfrmEdit *> editors = Editors();
    std::vector<TfrmEdit *> to_save;
    std::vector<const void *> asked;
    for (auto it = editors.rbegin(); it != editors.rend(); ++it) {
        TfrmEdit *editor = *it;
        if (!editor->IsModified())
            continue;
        const void *document = reinterpret_cast<const void *>(editor->Editor()->SendScintilla(
            QsciScintillaBase::SCI_GETDOCPOINTER));
        if (std::find(asked.begin(), asked.end(), document) != asked.end())
            continue;
        asked.push_back(document);
        const int answer = editor->AskToSave();
        if (answer == kIdCancel)
            return false;
        if (answer == kIdYes)
            to_save.push_back(editor);
    }
    for (TfrmEdit *editor : to_save) {
        SaveFile(editor);
        if (editor->IsModified())
            return false;
    }
    return true;
}

// Debug mode is left as the Edit Mode command leaves it, before any window goes: the debug
// windows up then are the ones the next session opens. A link that fails on the way is
// reported, and what closes goes on.
void TfrmMainWindow::LeaveDebugModeFirst()
{
    if (IsEditMode())
        return;
    gTCState = 0;
    try {
        ResumePolling();
        SetDebugMode(0);
    } catch (xErr &e) {
        e.ShowError();
    }
    QCoreApplication::processEvents();
}

bool TfrmMainWindow::FormCloseQuery()
{
    if (!gStartupErrorText.empty()) {
        for (QMdiSubWindow *window : m_workspace->subWindowList())
            window->close();
        return true;
    }
    // Every editor is asked before anything happens.
    const std::vector<TfrmEdit *> editors = Editors();
    if (!AskToSaveEditors())
        return false;
    // The close is decided: the keys that wait were meant for a window that is going, and
    // none pressed from now on runs a command.
    m_closing = true;
    m_queued_commands.clear();
    LeaveDebugModeFirst();
    // Nothing more is asked: the window goes before the settings, the project and the toolbars
    // are written, which takes seconds on a large store. A hidden window keeps what those saves
    // read (its place, size and state, the toolbars' places).
    hide();
    // Everything the close saves reports one failure at most; the batch ends when the window
    // and its debug windows are gone (FinishIde).
    if (!m_save_batch_open) {
        begin_settings_save_batch();
        m_save_batch_open = true;
    }
    ide_store().SaveProject(ProjectSaveRequest::Automatic);
    for (auto it = editors.rbegin(); it != editors.rend(); ++it)
        (*it)->CloseDecided();
    CloseCustomizeDialog();
    SaveToolBars();
    TIdePreferences &prefs = IdePreferences();
    const QRect bounds = normalGeometry().isValid() ? normalGeometry() : geometry();
    prefs.top = bounds.top();
    prefs.left = bounds.left();
    prefs.height = bounds.height();
    prefs.width = bounds.width();
    prefs.window_state = isMaximized()   ? TWindowState::Maximized
                         : isMinimized() ? TWindowState::Minimized
                                         : TWindowState::Normal;
    ide_store().SaveEnvironment();
    SavePrintSettings();
    SaveEditorOptions();
    m_tag = 0;
    return true;
}

// One close is decided at a time: a request to close that comes while the close asks its
// questions or says why a save failed (its boxes run the event loop: a second Alt+F4, the window
// manager's close, the key that answered the box) is the same close, not a second one that
// would save and say everything again.
bool TfrmMainWindow::CloseDecided()
{
    if (m_close_done)
        return true;
    if (m_deciding_close)
        return false;
    m_deciding_close = true;
    struct Decided {
        bool &flag;
        ~Decided() { flag = false; }
    } decided{m_deciding_close};
    if (!FormCloseQuery())
        return false;
    m_close_done = true;
    return true;
}

void TfrmMainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    guarded([&] {
        if (CloseDecided())
            event->accept();
    });
}

void TfrmMainWindow::CloseIde()
{
    if (!CloseDecided())
        return;
    close();
    QApplication::quit();
}

bool TfrmMainWindow::IsSameFile(const std::string &a, const std::string &b)
{
    std::error_code ec;
    const fs::path pa(normalize_separators(a)), pb(normalize_separators(b));
    if (fs::exists(pa, ec) && fs::exists(pb, ec)) {
        const bool same = fs::equivalent(pa, pb, ec);
        return !ec && same;
    }
    const fs::path abs_a = fs::absolute(pa, ec).lexically_normal();
    const fs::path abs_b = fs::absolute(pb, ec).lexically_normal();
    return !ec && abs_a == abs_b;
}

TfrmEdit *TfrmMainWindow::FindEditor(const std::string &file)
{
    const std::vector<TfrmEdit *> editors = Editors();
    for (TfrmEdit *editor : editors)
        if (IsSameFile(editor->FileName(), file))
            return editor;
    for (TfrmEdit *editor : editors)
        if (equal_ignoring_case(normalize_separators(editor->FileName()),
                                normalize_separators(file)))
            return editor;
    return nullptr;
}

TfrmEdit *TfrmMainWindow::GetEditorForFile(const std::string &name, int flags)
{
    const std::string file = name.empty() ? m_current_file : name;
    TfrmEdit *editor = FindEditor(file);
    if (!editor)
        return (flags & 3) ? OpenFile(file) : nullptr;
    if (flags & 2) {
        editor->show();
        m_workspace->setActiveSubWindow(editor);
        editor->raise();
    }
    return editor;
}

void TfrmMainWindow::ShareMemoSource(TfrmEdit *editor)
{
    for (TfrmEdit *other : Editors()) {
        if (other == editor || !IsSameFile(other->FileName(), editor->FileName()))
            continue;
        editor->JoinMemoSource(other);
        return;
    }
}

TfrmEdit *TfrmMainWindow::CreateEditor(const std::string &name, bool exists,
                                       const EditorState *remembered)
{
    auto editor = std::make_unique<TfrmEdit>(this, name);
    if (exists) {
        std::string reason;
        if (!editor->LoadFromFile(reason)) {
            ShowAppMessageBox(cannot_open_text(name, reason), GetResString(kMsgErrorCaption),
                              kMbOk | kMbIconError);
            return nullptr;
        }
    }
    TfrmEdit *opened = editor.release();
    m_workspace->addSubWindow(opened);
    if (!IsEditMode())
        opened->SetReadOnly(true);
    if (remembered)
        opened->ApplyPlacement(*remembered);
    else
        PlaceNewEditor(opened);
    opened->MarkUnmodified();
    ShareMemoSource(opened);
    if (opened->MarkerState().ShareCount() == 0)
        opened->LoadBookmarks();
    if (remembered)
        opened->RestoreCaret(*remembered);
    opened->show();
    m_workspace->setActiveSubWindow(opened);
    return opened;
}

// Without a remembered place: maximized when the editors are, else sized for 80 columns and
// 25 lines, each new one a step down and right of the one before (back to the corner when the
// next would leave the workspace, or while debugging the editors' part of it).
void TfrmMainWindow::PlaceNewEditor(TfrmEdit *editor)
{
    if (m_editors_maximized) {
        editor->showMaximized();
        return;
    }
    const QSize text = editor->TextAreaSize(80, 25);
    // The window's frame and title bar around the memo, by the style (the window is not laid
    // out before it is shown).
    const int border = editor->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr,
                                                    editor);
    const int title = editor->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, editor);
    QSize wanted = text + QSize(2 * border, title + border);
    QSize room = m_workspace->viewport()->size();
    // While debugging, or while a debug or messages window stands in the workspace, those
    // windows have the rest of it: a new editor stays in the editors' part and covers none.
    const bool beside_windows =
        std::any_of(m_dockables.begin(), m_dockables.end(), [](const TfrmDockable *window) {
            return window->IsShown();
        });
    if ((!IsEditMode() || beside_windows) && room.width() > 0 && room.height() > 0)
        room = default_editor_area(QRect(QPoint(0, 0), room)).size();
    if (room.width() > 0 && room.height() > 0)
        wanted = wanted.boundedTo(room);
    constexpr int kStep = 24;
    const int step = kStep * static_cast<int>(Editors().size() - 1);
    QPoint at(step, step);
    if (at.x() + wanted.width() > room.width() || at.y() + wanted.height() > room.height())
        at = QPoint(0, 0);
    editor->setGeometry(QRect(at, wanted));
}

void TfrmMainWindow::KeepEditorsClear(const QRect &area)
{
    if (area.isEmpty())
        return;
    for (TfrmEdit *editor : Editors()) {
        if (editor->isMinimized())
            continue;
        if (editor->isMaximized()) {
            editor->showNormal();
            m_editors_maximized = false;
        }
        QRect bounds = editor->geometry();
        if (!area.contains(bounds)) {
            bounds = bounds.intersected(area);
            // What is left of it would be too small to read: the whole part instead.
            if (bounds.width() < area.width() / 2 || bounds.height() < area.height() / 2)
                bounds = area;
            editor->setGeometry(bounds);
        }
        if (const std::optional<TTextPosition> at = editor->MarkerState().ExecutionPoint())
            editor->Editor()->ensureLineVisible(at->line);
    }
}

std::string cannot_open_text(const std::string &name, const std::string &reason)
{
    std::string text = GetResString(5023);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, name);
    return text + "\n" + reason;
}

TfrmEdit *TfrmMainWindow::OpenFile(const std::string &given)
{
    // An editor holds its file under an absolute name: the compile, its outputs and the
    // debugger's source positions all name the file that way.
    std::string name = given;
    if (!name.empty() && !fs::path(normalize_separators(name)).is_absolute()) {
        std::error_code ec;
        const fs::path absolute = fs::absolute(normalize_separators(name), ec);
        if (!ec)
            name = absolute.lexically_normal().string();
    }
    const int index = ide_store().MruFindFile(name);
    const std::optional<EditorState> remembered =
        index >= 0 ? ide_store().MruGetEntry(index) : std::nullopt;
    std::error_code ec;
    const bool exists = fs::exists(normalize_separators(name), ec);
    if (remembered && !exists)
        return nullptr;
    TfrmEdit *opened = CreateEditor(name, exists, remembered ? &*remembered : nullptr);
    if (!opened)
        return nullptr;
    if (index >= 0)
        ide_store().MruRemoveEntry(index);
    opened->UpdateCaption();
    return opened;
}

TfrmEdit *TfrmMainWindow::OpenFileFromEditInfo(const EditorState &info)
{
    std::error_code ec;
    if (!fs::is_regular_file(normalize_separators(info.path), ec))
        return nullptr;
    TfrmEdit *opened = CreateEditor(info.path, true, &info);
    if (!opened)
        return nullptr;
    const int index = ide_store().MruFindFile(info.path);
    if (index >= 0)
        ide_store().MruRemoveEntry(index);
    opened->UpdateCaption();
    return opened;
}

std::vector<TfrmEdit *> TfrmMainWindow::EditorsFrontFirst() const
{
    std::vector<TfrmEdit *> editors;
    const QList<QMdiSubWindow *> stacked = m_workspace->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it)
        if (auto *editor = dynamic_cast<TfrmEdit *>(*it); editor && !editor->Closing())
            editors.push_back(editor);
    return editors;
}

void TfrmMainWindow::File1Click()
{
    MruBuildMenu(m_file_menu, m_mru_separator, ide_store().MruMenuPaths(),
                 [this](const std::string &path) { actFileMRUOpen(path); });
}

void TfrmMainWindow::actFileMRUOpen(const std::string &path)
{
    std::error_code ec;
    if (fs::is_regular_file(normalize_separators(path), ec))
        OpenFile(path);
}

bool TfrmMainWindow::SaveFile(TfrmEdit *editor)
{
    const std::string name = editor->FileName();
    const std::string path = normalize_separators(name);
    std::error_code status_error;
    const fs::file_status status = fs::status(path, status_error);
    // A path that cannot even be looked at (a link that loops, a folder we may not enter): no
    // dialog can mend that, the user is told why.
    if (status_error && status_error != std::errc::no_such_file_or_directory) {
        ShowAppMessageBox("Unable to save file \"" + name + "\"\n" + status_error.message(),
                          "File Save Error", kMbOk | kMbIconError);
        return false;
    }
    // A file the editor read or wrote that is gone now (its folder still there) is its text's
    // file still: it is written again under its name.
    const std::string folder = parent_folder(name);
    std::error_code folder_error;
    const bool was_on_disk = editor->FileTime() != 0 && !fs::is_symlink(path, folder_error) &&
                             !folder.empty() && fs::is_directory(folder, folder_error);
    if (!fs::exists(status) && !was_on_disk) {
        // The file's folder went away while it was open: said so, and Save As offers the
        // file's own name in the nearest folder that is still there.
        std::error_code ec;
        if (!folder.empty() && !fs::is_directory(folder, ec)) {
            ShowAppMessageBox("The folder \"" + folder + "\" of \"" + name_part(name) +
                                  "\" no longer exists. Choose where to save the file.",
                              "File Save Error", kMbOk | kMbIconExclamation);
            return SaveAs(editor, nearest_existing_folder(folder));
        }
        return SaveAs(editor);
    }
    if (fs::exists(status) && is_read_only(path, status)) {
        ShowAppMessageBox("Unable to save readonly file \"" + name + "\"", "File Save Error",
                          kMbOk | kMbIconError);
        return false;
    }
    if (!MayOverwriteChangedFile(editor, name))
        return false;
    std::string reason;
    if (!WriteToFile(editor, "", reason)) {
        ShowAppMessageBox("Unable to save file \"" + name + "\"\n" + reason, "File Save Error",
                          kMbOk | kMbIconError);
        return false;
    }
    return true;
}

bool TfrmMainWindow::MayOverwriteChangedFile(const TfrmEdit *editor, const std::string &name)
{
    // Only an ordinary file has a time stamp worth asking about: anything else at the path is
    // refused by the write itself, with its reason.
    std::error_code ec;
    if (!fs::is_regular_file(normalize_separators(name), ec))
        return true;
    // A link put at the name (or a folder on the way swapped) since the text was read: the
    // write would land in another file than the one opened, whatever its time stamp, so the
    // user hears where first.
    const std::string place = TfrmEdit::PlaceOfFile(name);
    if (!editor->FilePlace().empty() && !place.empty() && place != editor->FilePlace()) {
        const std::string question = "The name " + name + " now leads to " + place +
                                     ", not to the file that was opened (" +
                                     editor->FilePlace() +
                                     ").  Would you like to overwrite " + place + "?";
        // No is the default: Return leaves the file the name leads to as it is.
        return ShowAppMessageBox(question, "Overwrite File?",
                                 kMbYesNo | kMbIconQuestion | kMbDefButton2) == kIdYes;
    }
    // Another file at the same name (a hard link to a file elsewhere swapped in, a copy moved
    // there): the path alone cannot tell, the device and inode can, whatever the time stamp.
    const std::optional<FileIdentity> now = file_identity(normalize_separators(name));
    if (editor->OpenedFile() && now && !now->same_file(*editor->OpenedFile())) {
        std::string question = "The name " + name +
                               " no longer holds the file that was opened: another file has "
                               "taken its place";
        if (now->links > 1)
            question += ", a file that also has " + std::to_string(now->links - 1) +
                        (now->links == 2 ? " other name" : " other names") +
                        " (a hard link), which the save would change as well";
        question += ".  Would you like to overwrite it?";
        // No is the default: Return keeps the other file as it is.
        return ShowAppMessageBox(question, "Overwrite File?",
                                 kMbYesNo | kMbIconQuestion | kMbDefButton2) == kIdYes;
    }
    if (file_write_time(name) == editor->FileTime())
        return true;
    const std::string question =
        "The time stamp for " + name + " has changed.  Would you like to overwrite the file?";
    return ShowAppMessageBox(question, "Overwrite File?", kMbYesNo | kMbIconQuestion) == kIdYes;
}

bool TfrmMainWindow::WriteToFile(TfrmEdit *editor, const std::string &target,
                                 std::string &reason)
{
    const std::string path = target.empty() ? editor->FileName() : target;
    if (target.empty())
        editor->StripTrailingBlanks();
    if (!replace_file_contents(normalize_separators(path), editor->Text(), reason))
        return false;
    if (!target.empty())
        return true;
    editor->MarkSaved();
    // Every window on this text now shows what the file holds.
    for (TfrmEdit *other : Editors()) {
        if (other != editor && &other->MarkerState() == &editor->MarkerState()) {
            other->SetFileTime(editor->FileTime());
            other->SetFilePlace(editor->FilePlace());
            other->SetOpenedFile(editor->OpenedFile());
        }
    }
    return true;
}

std::string TfrmMainWindow::DialogStartFolder() const
{
    const std::string &last_used = m_last_file_dir;
    std::error_code ec;
    if (const TfrmEdit *editor = ActiveEditorWindow(); editor && !editor->FileName().empty()) {
        const std::string folder = parent_folder(editor->FileName());
        if (!folder.empty() && fs::is_directory(folder, ec))
            return folder;
    }
    if (!last_used.empty() && fs::is_directory(last_used, ec))
        return last_used;
    return QDir::homePath().toStdString();
}

// A failed write keeps the old name, so the text still belongs to the file it came from.
bool TfrmMainWindow::SaveAs(TfrmEdit *editor, const std::string &folder)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = "Save As";
    // The file's own folder while it is there; the name alone in it: a whole path whose folder
    // is gone would be taken by the dialog as a name relative to the folder shown.
    std::error_code ec;
    const std::string own = parent_folder(editor->FileName());
    request.directory = !folder.empty()                               ? folder
                        : !own.empty() && fs::is_directory(own, ec) ? own
                                                                      : DialogStartFolder();
    request.file_name = name_part(editor->FileName());
    request.filter = m_source_filter;
    request.must_exist = false;
    std::unique_ptr<TFileDialog> dialog = make_file_dialog(request);
    if (!dialog->Execute() || dialog->FileName().empty())
        return false;
    const std::string chosen = dialog->FileName();
    // Another editor on the chosen file takes this text once it is saved there, so that one
    // file never has two texts (the later save of the other would undo this one). Its own
    // unsaved changes would be lost: the user is asked first.
    std::vector<TfrmEdit *> others;
    for (TfrmEdit *other : Editors())
        if (other != editor && &other->MarkerState() != &editor->MarkerState() &&
            IsSameFile(other->FileName(), chosen))
            others.push_back(other);
    std::vector<const TMemoSourceTag *> asked; // one question per text, however many windows
    for (TfrmEdit *other : others) {
        if (!other->IsModified() ||
            std::find(asked.begin(), asked.end(), &other->MarkerState()) != asked.end())
            continue;
        asked.push_back(&other->MarkerState());
        if (ShowAppMessageBox("'" + other->FileName() +
                                  "' is open in another editor with unsaved changes. Replace "
                                  "them with this text?",
                              "Save As", kMbYesNo | kMbIconQuestion) != kIdYes)
            return false;
    }
    // Onto its own file: the same guards as Save. Onto another file the dialog has asked
    // already; a read-only one is still kept.
    std::error_code chosen_error;
    const fs::file_status chosen_status = fs::status(normalize_separators(chosen), chosen_error);
    if (fs::is_regular_file(chosen_status) &&
        is_read_only(normalize_separators(chosen), chosen_status)) {
        ShowAppMessageBox("Unable to save readonly file \"" + chosen + "\"", "File Save Error",
                          kMbOk | kMbIconError);
        return false;
    }
    if (IsSameFile(editor->FileName(), chosen) && !MayOverwriteChangedFile(editor, chosen))
        return false;
    const std::string old_name = editor->FileName();
    const std::string old_short = editor->ShortName();
    editor->SetFileName(chosen);
    editor->SetShortName(name_part(chosen));
    std::string reason;
    if (!WriteToFile(editor, "", reason)) {
        editor->SetFileName(old_name);
        editor->SetShortName(old_short);
        ShowAppMessageBox("Unable to save file \"" + chosen + "\"\n" + reason, "File Save Error",
                          kMbOk | kMbIconError);
        return false;
    }
    m_last_file_dir = parent_folder(chosen);
    editor->UpdateCaption();
    editor->SelectSyntaxParser();
    // The other editors show the file just written: its new time stamp is theirs too, or the
    // next look at the files would offer to reload what they already show.
    for (TfrmEdit *other : others) {
        other->JoinMemoSource(editor);
        other->SetFileTime(editor->FileTime());
        other->SetFilePlace(editor->FilePlace());
        other->SetOpenedFile(editor->OpenedFile());
    }
    return true;
}

void TfrmMainWindow::actFileOpenExecute()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = "Open";
    request.directory = DialogStartFolder();
    // The file last opened is offered again only in its own folder: a path elsewhere would take
    // the dialog there.
    if (!m_last_open_file.empty() && parent_folder(m_last_open_file) == request.directory)
        request.file_name = m_last_open_file;
    request.filter = m_source_filter;
    request.filter_index = 3;
    request.multi_select = true;
    request.must_exist = true;
    std::unique_ptr<TFileDialog> dialog = make_file_dialog(request);
    if (!dialog->Execute())
        return;
    const std::vector<std::string> files = dialog->FileNames();
    if (files.empty())
        return;
    m_last_open_file = dialog->FileName();
    m_last_file_dir = parent_folder(files.front());
    for (const std::string &file : files)
        OpenFile(file);
}

int TfrmMainWindow::GetSourceLineCount()
{
    if (TfrmEdit *editor = FindEditor(m_current_file))
        return editor->SourceLineCount();
    return static_cast<int>(m_file_lines.Lines(m_current_file).size());
}

std::string TfrmMainWindow::GetSourceLine(int line)
{
    if (TfrmEdit *editor = FindEditor(m_current_file))
        return line >= 1 && line <= editor->SourceLineCount() ? editor->GetLineText(line - 1)
                                                              : std::string();
    const std::vector<std::string> &lines = m_file_lines.Lines(m_current_file);
    if (line < 1 || static_cast<std::size_t>(line) > lines.size())
        return {};
    return lines[static_cast<std::size_t>(line) - 1];
}

void TfrmMainWindow::BringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}
