// frmKXMain, the Window and Help menus: the list of workspace windows, the minimize, close and
// restore groups, cascade, tiling and icon arrangement, the debug windows' toggles, and the
// about box, tip of the day, splash option, library function lookup, the help file and the
// documentation pages.
#include "frmKXMain.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "AsciiCase.h"
#include "core/CC_MISC.h"
#include "linker/LB_CAT.h"
#include "core/SEAM_LINKER.h"
#include "frmKXDockable.h"
#include "frmKXInfo.h"
#include "debug/guiDebugger.h"
#include "settings/guiEnvironment.h"
#include "guiHelpHost.h"
#include "guiHosts.h"
#include "settings/guiKXPreferences.h"
#include "options/guiOptionsHost.h"

namespace {

namespace fs = std::filesystem;

// Resource string id that OpenHelpLocation passes to GetResString when the desktop cannot open a
// web address.
constexpr uint32_t kMsgBrowserNotFound = 4004; // "Browser path or URL not found"
// Used by list_caption: up to ten windows each item gets a digit accelerator, and the tenth is
// written "1&0" so its accelerator is 0; from eleven windows on, no item is numbered.
constexpr int kNumberedItems = 10;             // with more windows the list is not numbered
// ShowHelpContext sends this context to the keystrokes page instead of the help file; Help >
// Keystrokes passes the same value as a literal 2.
constexpr uint32_t kHelpContextKeystrokes = 2;
constexpr const char *kKeystrokesPage = "keystrokes.html";  // beside the help file


// Adds a captioned action to the menu. The defaults clear the status tip and shortcut, so one
// helper serves actions with or without them.
QAction *add_action(QMenu *menu, const QString &caption, const QString &hint = {},
                    const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setStatusTip(hint);
    action->setShortcut(shortcut);
    return action;
}

// Error box with the resource error caption and a single OK button, used for every help-file
// failure below.
void show_error(const std::string &text)
{
    ShowAppMessageBox(text, GetResString(kMsgErrorCaption), kMbOk | kMbIconError);
}

// Returns a copy with each character passed through fold_ascii. Both sides of every comparison are
// folded, so sorting and prefix tests ignore ASCII case.
std::string fold_case(const std::string &text)
{
    std::string folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(), fold_ascii);
    return folded;
}

// The caption of the n-th list item (1-based) among `count`.
QString list_caption(int n, int count, const QString &caption)
{
    // With 3 windows the captions are "&1 a", "&2 b", "&3 c". With exactly 10 the last is "1&0 j".
    // With 11, every caption is the bare title.
    if (count > kNumberedItems)
        return caption;
    if (n == kNumberedItems)
        return QStringLiteral("1&0 ") + caption;
    return QStringLiteral("&%1 ").arg(n) + caption;
}

// The entry to select for the word: its first exact entry, else the first that begins with it
// (without regard to case), else the first that sorts after it; -1 when none.
int best_entry(const std::vector<std::string> &names, const std::string &word)
{
    // The exact match is case-sensitive and is tried first, so "Abs" wins over an earlier "abs"
    // when the word is "Abs".
    const auto exact = std::find(names.begin(), names.end(), word);
    if (exact != names.end())
        return static_cast<int>(exact - names.begin());
    const std::string folded = fold_case(word);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (fold_case(names[i]).compare(0, folded.size(), folded) == 0)
            return static_cast<int>(i);
    // The caller sorts names by folded value, so this finds where the word would be inserted. With
    // names {"atoi","printf","puts"}, "pa" matches no prefix and returns 1 ("printf"), while "q"
    // returns -1.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (fold_case(names[i]) > folded)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// ---- building the menus ----------------------------------------------------------------------------

void TfrmMainWindow::BuildWindowMenu()
{
    // Builds the debug toggles, the minimize, close and restore groups, the arrangement commands
    // and the separator the window list follows. The enable conditions given here repeat the tests
    // in UpdateWindowActions.
    QMenu *window = m_window_menu;
    // Each debug-window toggle is enabled only outside edit mode and runs through RunCommand,
    // which reaches ToggleDebugWindow and its lock on the action.
    auto toggle = [&](const QString &caption, const QString &hint, const QKeySequence &key,
                      DebugWindow which) {
        QAction *action = add_action(window, caption, hint, key);
        Connect(action, [this] { return !IsEditMode(); },
                [this, which] { RunCommand([this, which] { ToggleDebugWindow(which); }); });
        return action;
    };
    actToggleStdio = toggle(tr("&Stdio"), tr("Standard I/O Window"), {}, DebugWindow::Stdio);
    actToggleAsm = toggle(tr("Assem&bly"), tr("Assembly Window"), Qt::Key_F10,
                          DebugWindow::Disassembly);
    actToggleStack = toggle(tr("S&tack"), tr("Stack"), Qt::Key_F12, DebugWindow::Stack);
    actToggleReg = toggle(tr("&Register"), tr("Registers"), Qt::Key_F11, DebugWindow::Registers);
    actToggleWatch = toggle(tr("&Watch"), tr("Toggle Watch list item"), {}, DebugWindow::Watches);
    // Trace is built apart from the other toggles because its enable test is actToggleTraceUpdate
    // rather than the plain debug-mode test.
    actToggleTrace = add_action(window, tr("Tr&ace"), tr("Trace Window"), {});
    Connect(actToggleTrace, [this] { return actToggleTraceUpdate(); },
            [this] { RunCommand([this] { ToggleDebugWindow(DebugWindow::Trace); }); });
    window->addSeparator();

    // The three groups: each acts on a snapshot taken before any window changes.
    auto minimize = [](const std::vector<QMdiSubWindow *> &windows) {
        for (QMdiSubWindow *w : windows)
            w->showMinimized();
    };
    // Only minimized windows are restored; normal and maximized ones are left as they are.
    auto restore = [](const std::vector<QMdiSubWindow *> &windows) {
        for (QMdiSubWindow *w : windows)
            if (w->isMinimized())
                w->showNormal();
    };
    // The snapshots are in creation order, so closing walks from the newest window back to the
    // oldest.
    auto close_last_first = [](const std::vector<QMdiSubWindow *> &windows) {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            (*it)->close();
    };
    // These predicates are captured by value into each action's enable condition and handler, so
    // they must outlive this function as copies.
    const auto any_window = [this] { return !WorkspaceWindows().empty(); };
    const auto any_editor = [this] { return !Editors().empty(); };
    const auto debug_mode = [this] { return !IsEditMode(); };

    QMenu *min = window->addMenu(tr("&Minimize"));
    actMinimizeDebug = add_action(min, tr("&Debug Windows"), tr("Minimize Debug Windows"));
    Connect(actMinimizeDebug, debug_mode, [=, this] { minimize(DebugWorkspaceWindows()); });
    actMinimizeEditors = add_action(min, tr("&Editors"));
    Connect(actMinimizeEditors, any_editor, [=, this] { minimize(EditorWorkspaceWindows()); });
    actWindowMinimizeAll = add_action(min, tr("&All"), tr("Minimize all workspace files"));
    Connect(actWindowMinimizeAll, any_window, [=, this] { minimize(WorkspaceWindows()); });

    QMenu *close = window->addMenu(tr("C&lose"));
    // Ctrl+F4 closes the active window, whichever it is, as in any workspace of windows; the
    // windows' own system menus give the key up to it (LeaveCommandKeys).
    actCloseActiveWindow =
        add_action(close, tr("Active &Window"), tr("Close the active window"), Qt::CTRL | Qt::Key_F4);
    // Enabled only while some subwindow is active.
    Connect(actCloseActiveWindow, [this] { return m_workspace->activeSubWindow() != nullptr; },
            [this] {
                // A QPointer turns null if the window is destroyed before the deferred command
                // runs, and the closure then does nothing.
                QPointer<QMdiSubWindow> active = m_workspace->activeSubWindow();
                if (!active)
                    return;
                // An editor is closed at once; any other window, such as a debug window, is closed
                // through RunCommand.
                if (dynamic_cast<TfrmEdit *>(active.data()))
                    active->close();
                else
                    RunCommand([active] {
                        if (active)
                            active->close();
                    });
            });
    actCloseDebugWindows = add_action(close, tr("&Debug Windows"));
    Connect(actCloseDebugWindows, debug_mode, [=, this] {
        // The debug windows' snapshot is taken when the command runs, not when the item is chosen.
        RunCommand([=, this] { close_last_first(DebugWorkspaceWindows()); });
    });
    actCloseEditors = add_action(close, tr("&Editors"));
    Connect(actCloseEditors, any_editor,
            [=, this] { close_last_first(EditorWorkspaceWindows()); });
    actCloseAllWindows = add_action(close, tr("&All"));
    // The result of CloseAllWindows is not needed here and is discarded.
    Connect(actCloseAllWindows, any_window, [this] { (void)CloseAllWindows(); });

    QMenu *res = window->addMenu(tr("R&estore"));
    actRestoreDebugWindows = add_action(res, tr("&Debug Windows"));
    Connect(actRestoreDebugWindows, debug_mode, [=, this] { restore(DebugWorkspaceWindows()); });
    actRestoreEditors = add_action(res, tr("&Editors"));
    Connect(actRestoreEditors, any_editor, [=, this] { restore(EditorWorkspaceWindows()); });
    actRestoreAllWindows = add_action(res, tr("&All"));
    Connect(actRestoreAllWindows, any_window, [=, this] { restore(WorkspaceWindows()); });

    actWindowCascade = add_action(window, tr("&Cascade"), tr("Cascade"));
    Connect(actWindowCascade, any_window, [this] { m_workspace->cascadeSubWindows(); });
    actWindowTileHorizontal = add_action(window, tr("Tile &Horizontally"),
                                         tr("Tile all workspace files horizontally"));
    Connect(actWindowTileHorizontal, any_window, [this] { TileWorkspace(true); });
    actWindowTileVertical = add_action(window, tr("Tile &Vertically"),
                                       tr("Tile all workspace files vertically"));
    Connect(actWindowTileVertical, any_window, [this] { TileWorkspace(false); });
    actWindowArrangeAll = add_action(window, tr("&Arrange Icons"),
                                     tr("Arrange all minimized workspace files"));
    Connect(actWindowArrangeAll, any_window, [this] { ArrangeIcons(); });

    // Window-list items are appended after this separator, so they always follow the fixed
    // commands.
    m_window_list_separator = window->addSeparator();
    // Each time the menu opens, the list and the enable states are brought up to date before the
    // user sees them.
    connect(window, &QMenu::aboutToShow, this, [this] {
        guarded([&] {
            WindowListUpdate();
            UpdateWindowActions();
        });
    });
    // Activating a subwindow refreshes the list as well, so the captions follow retitled windows.
    connect(m_workspace, &QMdiArea::subWindowActivated, this,
            [this] { guarded([&] { WindowListUpdate(); }); });
}

void TfrmMainWindow::BuildHelpMenu()
{
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    actContents = add_action(help, tr("&Contents"));
    // Context 1 opens the help file itself; context 2 below prefers the keystrokes page beside it.
    Connect(actContents, nullptr, [this] { ShowHelpContext(1); });
    actKeystrokes = add_action(help, tr("&Keystrokes"));
    Connect(actKeystrokes, nullptr, [this] { ShowHelpContext(2); });
    actFunctionLookup = add_action(help, tr("&Function Lookup"), tr("Library Function Lookup"),
                                   Qt::CTRL | Qt::Key_H);
    Connect(actFunctionLookup, nullptr, [this] { actFunctionLookupExecute(); });
    actInstructionRef = add_action(help, tr("&Instruction Set Reference"), {},
                                   Qt::ALT | Qt::Key_F1);
    // An empty value name makes OpenHelpUrl skip the settings, so the preference's file is opened
    // as it is.
    Connect(actInstructionRef, nullptr,
            [this] { OpenHelpUrl("", IdePreferences().help_ir_file); });
    help->addSeparator();
    actOnlineDoc = add_action(help, tr("Online &Documentation"));
    // These items read a named value from the settings and use the preference as the default when
    // the value cannot be read.
    Connect(actOnlineDoc, nullptr,
            [this] { OpenHelpUrl("DefaultURL", IdePreferences().default_url); });
    actKeyWords = add_action(help, tr("Key &Words"));
    Connect(actKeyWords, nullptr,
            [this] { OpenHelpUrl("DefaultKeywordURL", IdePreferences().default_keyword_url); });
    actOperators = add_action(help, tr("&Operators"));
    Connect(actOperators, nullptr, [this] {
        OpenHelpUrl("DefaultOperatorURL", IdePreferences().default_operator_url);
    });
    actFuncRef = add_action(help, tr("HTML Function &Reference"));
    Connect(actFuncRef, nullptr, [this] {
        OpenHelpUrl("DefaultFunctionURL", IdePreferences().default_function_url);
    });
    actTechSupport = add_action(help, tr("Tech &Support"), tr("Tech Support Bulletin Board"));
    Connect(actTechSupport, nullptr,
            [this] { OpenHelpUrl("TechSupportURL", kDefaultTechSupportUrl); });
    actIORegisters = add_action(help, tr("I/O Re&gisters"), tr("I/O register reference"));
    Connect(actIORegisters, nullptr, [this] { actIORegistersExecute(); });
    help->addSeparator();
    actTip = add_action(help, tr("&Tip of the day..."), tr("Show helpful Korvex tips"));
    Connect(actTip, nullptr, [this] { actTipExecute(); });
    actSplash = add_action(help, tr("Show splas&h screen at startup"));
    actSplash->setCheckable(true);
    // The check mark is taken from the preferences once, when the menu is built. Each toggle
    // writes it back at once.
    actSplash->setChecked(IdePreferences().show_splash_screen);
    Connect(actSplash, nullptr, [this] {
        IdePreferences().show_splash_screen = actSplash->isChecked();
    });
    actInformation = add_action(help, tr("Information"), tr("Show Information Window"));
    Connect(actInformation, nullptr, [this] {
        // The information dialog lives on the stack, so it is destroyed when the modal run
        // returns.
        TfrmInfo info(this);
        options_shell().ExecModal(info);
    });
    actHelpAbout = add_action(help, tr("&About..."),
                              tr("Displays program information, version number, and copyright"));
    Connect(actHelpAbout, nullptr, [this] { ShowAbout(); });
}

void TfrmMainWindow::UpdateWindowActions()
{
    // The Window menu's actions are all created together, and this one stands for the rest. Before
    // they exist, the loops below would dereference null pointers.
    if (!actWindowCascade)
        return;
    const bool any_window = !WorkspaceWindows().empty();
    const bool any_editor = !Editors().empty();
    const bool debug_mode = !IsEditMode();
    // These seven act on all windows, so any workspace window enables them.
    for (QAction *a : {actWindowMinimizeAll, actWindowCascade, actWindowTileHorizontal,
                       actWindowTileVertical, actWindowArrangeAll, actCloseAllWindows,
                       actRestoreAllWindows})
        a->setEnabled(any_window);
    for (QAction *a : {actMinimizeEditors, actCloseEditors, actRestoreEditors})
        a->setEnabled(any_editor);
    for (QAction *a : {actMinimizeDebug, actCloseDebugWindows, actRestoreDebugWindows})
        a->setEnabled(debug_mode);
    // A toggle that runs keeps its action off until it ends.
    for (QAction *a : {actToggleStdio, actToggleAsm, actToggleStack, actToggleReg, actToggleWatch})
        if (!m_locked_actions.count(a))
            a->setEnabled(debug_mode);
    // Trace follows its own test, like the others only while no running toggle holds it locked.
    if (!m_locked_actions.count(actToggleTrace))
        actToggleTrace->setEnabled(actToggleTraceUpdate());
}

// ---- the window list -----------------------------------------------------------------------------

std::vector<QMdiSubWindow *> TfrmMainWindow::WorkspaceWindows() const
{
    std::vector<QMdiSubWindow *> windows;
    // Returns windows in creation order. An editor that is already closing is left out, so the
    // groups and the list never act on a window on its way out; every other subwindow is kept.
    for (QMdiSubWindow *w : m_workspace->subWindowList(QMdiArea::CreationOrder))
        if (auto *editor = dynamic_cast<TfrmEdit *>(w); !editor || !editor->Closing())
            windows.push_back(w);
    return windows;
}

std::vector<QMdiSubWindow *> TfrmMainWindow::DebugWorkspaceWindows() const
{
    std::vector<QMdiSubWindow *> windows;
    const std::vector<QMdiSubWindow *> all = WorkspaceWindows();
    for (QMdiSubWindow *w : all)
        if (std::any_of(m_dockables.begin(), m_dockables.end(),
                        [w](TfrmDockable *d) { return d->SubWindow() == w; }))
            windows.push_back(w);
    return windows;
}

std::vector<QMdiSubWindow *> TfrmMainWindow::EditorWorkspaceWindows() const
{
    std::vector<QMdiSubWindow *> windows;
    // Each TfrmEdit is stored as its QMdiSubWindow, in the order Editors() returns.
    for (TfrmEdit *editor : Editors())
        windows.push_back(editor);
    return windows;
}

void TfrmMainWindow::WindowListUpdate()
{
    if (!m_window_menu)
        return;
    // Existing items keep their places and new windows are appended, so the list stays in the
    // order items were first added.
    const std::vector<QMdiSubWindow *> windows = WorkspaceWindows();
    // Items whose window is gone leave the menu.
    for (auto it = m_window_items.begin(); it != m_window_items.end();) {
        QMdiSubWindow *w = it->second.data();
        if (w && std::find(windows.begin(), windows.end(), w) != windows.end()) {
            ++it;
            continue;
        }
        m_window_menu->removeAction(it->first);
        // The action is removed from the menu at once but deleted later, because this can run from
        // that action's own handler through actWinOpenExecute.
        it->first->deleteLater();
        it = m_window_items.erase(it);
    }
    for (QMdiSubWindow *w : windows) {
        const bool listed = std::any_of(m_window_items.begin(), m_window_items.end(),
                                        [w](const auto &item) { return item.second == w; });
        if (listed)
            continue;
        auto *item = new QAction(m_window_menu);
        m_window_menu->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item] { guarded([&] { actWinOpenExecute(item); }); });
        m_window_items.emplace_back(item, w);
    }
    // Every caption is rebuilt on each update, because one added or removed item changes the
    // numbers of all the others and whether the list is numbered at all.
    const int count = static_cast<int>(m_window_items.size());
    for (int i = 0; i < count; ++i) {
        const auto &[item, w] = m_window_items[static_cast<std::size_t>(i)];
        item->setText(list_caption(i + 1, count, w->windowTitle()));
    }
}

std::vector<QAction *> TfrmMainWindow::WindowListItems() const
{
    std::vector<QAction *> items;
    // Returns the list's actions in menu order, without their windows.
    for (const auto &item : m_window_items)
        items.push_back(item.first);
    return items;
}

void TfrmMainWindow::actWinOpenExecute(QAction *item)
{
    const auto found = std::find_if(m_window_items.begin(), m_window_items.end(),
                                    [item](const auto &entry) { return entry.first == item; });
    // The item may already have been removed by an earlier update; it is then ignored.
    if (found == m_window_items.end())
        return;
    QMdiSubWindow *w = found->second.data();
    const std::vector<QMdiSubWindow *> windows = WorkspaceWindows();
    // If the window is destroyed or its editor is closing, the list is rebuilt instead, which
    // removes this stale item.
    if (!w || std::find(windows.begin(), windows.end(), w) == windows.end()) {
        WindowListUpdate();
        return;
    }
    // A minimized window is only restored. Any other window is shown and made the active
    // subwindow.
    if (w->isMinimized()) {
        w->showNormal();
    } else {
        w->show();
        m_workspace->setActiveSubWindow(w);
    }
}

// ---- tiling --------------------------------------------------------------------------------------

void TfrmMainWindow::TileWorkspace(bool horizontally)
{
    std::vector<QMdiSubWindow *> windows;
    // Only visible, non-minimized windows share the area; icons and hidden windows keep their
    // places.
    for (QMdiSubWindow *w : WorkspaceWindows())
        if (!w->isMinimized() && w->isVisible())
            windows.push_back(w);
    // With no window to tile, returning here also keeps n from being zero in the divisions below.
    if (windows.empty())
        return;
    const QRect area = m_workspace->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *w = windows[static_cast<std::size_t>(i)];
        // A maximized window is brought back to normal first, so it can take its strip.
        if (w->isMaximized())
            w->showNormal();
        // The strips share the area; the last one takes what the division left over.
        if (horizontally) {
            // Horizontal tiling stacks full-width strips. With height 100 and n=3 the tops are 0,
            // 33 and 66 and the bottoms 33, 66 and 100, so the heights are 33, 33 and 34.
            const int top = area.height() * i / n, bottom = area.height() * (i + 1) / n;
            w->setGeometry(0, top, area.width(), bottom - top);
        } else {
            const int left = area.width() * i / n, right = area.width() * (i + 1) / n;
            w->setGeometry(left, 0, right - left, area.height());
        }
    }
}

void TfrmMainWindow::ArrangeIcons()
{
    if (!m_workspace)
        return;
    std::vector<QMdiSubWindow *> icons;
    std::vector<QSize> sizes;
    // Collects the visible minimized windows and their current sizes in two parallel vectors, in
    // creation order.
    for (QMdiSubWindow *w : WorkspaceWindows())
        if (w->isMinimized() && w->isVisible()) {
            icons.push_back(w);
            sizes.push_back(w->size());
        }
    if (icons.empty())
        return;
    std::vector<QRect> shown;
    // The rectangles of visible, non-minimized debug windows are passed to icon_places with the
    // viewport and the sizes.
    for (const TfrmDockable *window : m_dockables)
        if (const QMdiSubWindow *sub = window->SubWindow();
            sub && sub->isVisible() && !sub->isMinimized())
            shown.push_back(sub->geometry());
    const std::vector<QRect> places = icon_places(sizes, m_workspace->viewport()->rect(), shown);
    // Positions are matched to icons by index. A window is moved only when its place differs from
    // where it already is.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i]->geometry() != places[i])
            icons[i]->setGeometry(places[i]);
}

// ---- the debug windows' toggles --------------------------------------------------------------

void TfrmMainWindow::ToggleDebugWindow(DebugWindow window)
{
    QAction *action = nullptr;
    bool through_runner = false;
    // Maps each window to its menu action and decides whether RunLocked takes the runner path.
    // MemoryDump has no action here, so it returns below without effect.
    switch (window) {
    case DebugWindow::Stdio:
        action = actToggleStdio;
        break;
    case DebugWindow::Disassembly:
        action = actToggleAsm;
        through_runner = true;
        break;
    case DebugWindow::Stack:
        action = actToggleStack;
        through_runner = true;
        break;
    case DebugWindow::Registers:
        action = actToggleReg;
        break;
    case DebugWindow::Watches:
        action = actToggleWatch;
        through_runner = true;
        break;
    case DebugWindow::Trace:
        action = actToggleTrace;
        through_runner = true;
        break;
    case DebugWindow::MemoryDump:
        break;
    }
    // A toggle that is still running (the status box pumps meanwhile) is not started again.
    if (!action || m_locked_actions.count(action))
        return;
    // RunLocked is given the action, which UpdateWindowActions leaves disabled while it is in
    // m_locked_actions.
    RunLocked(action, [this, window] {
        TDebugWindows &windows = debug_windows();
        TDebuggerOperations &dbg = debugger_operations();
        const bool watches = window == DebugWindow::Watches;
        // Only the watches' toggle pauses polling; the other windows toggle and fill directly.
        if (!watches) {
            ToggleAndFill(window, windows, dbg);
            return;
        }
        // Polling comes back however the watches' toggle ends.
        PausePolling();
        try {
            ToggleAndFill(window, windows, dbg);
        } catch (...) {
            ResumePolling();
            throw;
        }
        ResumePolling();
    }, through_runner);
}

void TfrmMainWindow::ToggleAndFill(DebugWindow window, TDebugWindows &windows,
                                   TDebuggerOperations &dbg)
{
    // xUserCancel is caught before xErr, so a cancel passes up unchanged and is never turned into
    // xWindowNotShown.
    try {
        windows.Toggle(window);
    } catch (xUserCancel &) {
        throw;
    } catch (xErr &e) {
        throw xWindowNotShown(e);
    }
    // Both tests must hold for the window to count as shown. The result is stored with SetAutoShow
    // whether the window opened or closed.
    const bool shown = windows.Exists(window) && windows.IsShown(window);
    SetAutoShow(window, shown);
    if (!shown)
        return;
    // The code and the stack are read while the program stands; a window opened while it runs
    // is filled at the stop.
    const bool stopped = IsStopped();
    // Each opened window sets its own send flag. Disassembly and stack views are filled only while
    // stopped; the register lines are formatted in either state.
    switch (window) {
    case DebugWindow::Disassembly:
        if (stopped)
            dbg.fillDisassemblyView();
        dbg.TcSetSendFlag(2, true);
        break;
    case DebugWindow::Stack:
        dbg.TcSetSendFlag(0, true);
        if (stopped)
            dbg.fillStackView();
        break;
    case DebugWindow::Registers:
        dbg.formatRegisterLines();
        break;
    case DebugWindow::Watches:
        dbg.TcSetSendFlag(1, true);
        break;
    default:
        break;
    }
}

// ---- the editor in front -------------------------------------------------------------------------

void TfrmMainWindow::KeepFrontEditorThrough(const std::function<void()> &change)
{
    // A change inside another (the close of a window hides it) is the outer one's.
    if (m_keeping_front_editor > 0) {
        // A nested call only runs its change. The outermost call alone restores the front editor.
        change();
        return;
    }
    // The editor in front is remembered as a QPointer, so an editor destroyed by the change reads
    // as null.
    const QPointer<TfrmEdit> front = FirstEditor();
    ++m_keeping_front_editor;
    // Done lowers the depth in its destructor, so the counter is restored even when the change
    // throws.
    struct Done {
        int &depth;
        ~Done() { --depth; }
    } done{m_keeping_front_editor};
    change();
    // An editor the change closed (or one being closed) is not brought back.
    if (front && !front->Closing() && front->isVisible() && FirstEditor() != front)
        m_workspace->setActiveSubWindow(front);
}

// ---- help ----------------------------------------------------------------------------------------

void TfrmMainWindow::OpenHelpUrl(const std::string &value_name, const std::string &def)
{
    // The default is used when no value name is given or the settings key cannot be opened.
    std::string target = def;
    if (!value_name.empty()) {
        TKXRegistry reg;
        // The named value from the personality section, with def as its default, goes through
        // help_location_or_default, which has the default as well.
        if (reg.open_key(settings_key(kSectionPersonality), false))
            target = help_location_or_default(ReadRegString(reg, value_name, def), def);
    }
    OpenHelpLocation(target);
}

// A web address goes to the browser whole; anything else is a file, relative to the program
// directory unless absolute, and a file that is not there is said so (a browser would only
// show an error page).
void TfrmMainWindow::OpenHelpLocation(const std::string &location)
{
    // An empty location has nothing to open and is reported as a missing file.
    if (location.empty()) {
        show_error("File not found");
        return;
    }
    if (is_web_address(location)) {
        if (!document_opener().OpenUrl(location))
            ShowAppMessageBox(GetResString(kMsgBrowserNotFound), "Online Documents",
                              kMbOk | kMbIconError);
        return;
    }
    const std::string file = help_location_path(location);
    // The error_code overload makes a filesystem error count as no file, instead of throwing.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        show_error("File not found");
        return;
    }
    // The desktop refuses a file it has no program for (no browser for a page, nothing that
    // hands files on): the file is fine, so the box says what is missing and where the file
    // is, for the user to open it another way.
    if (!document_opener().OpenFile(file))
        show_error("No program to show \"" + fs::path(file).filename().string() +
                   "\" was found on this desktop. The file is at " + file + ".");
}

// The I/O register reference the build makes, unless the settings name another.
void TfrmMainWindow::actIORegistersExecute()
{
    OpenHelpUrl("IORegistersFile", kDefaultIORegistersFile);
}

// The help file is the user guide: context 1 (contents) and the dialogs' contexts open it,
// context 2 (keystrokes) the keystrokes page beside it when there is one.
void TfrmMainWindow::ShowHelpContext(uint32_t context)
{
    // No help session is kept open, so there is none to close.
    if (context == 0)
        return;
    // With context 2 and a help file that is not a web address, a keystrokes.html beside the file
    // is tried first. Otherwise, or when it is not there, the help file itself is opened.
    const std::string &help_file = IdePreferences().help_file;
    if (context == kHelpContextKeystrokes && !is_web_address(help_file)) {
        // If the help file resolves to ".../doc/guide.pdf", the page sought is
        // ".../doc/keystrokes.html".
        const fs::path keys = fs::path(help_location_path(help_file)).parent_path() / kKeystrokesPage;
        std::error_code ec;
        if (fs::is_regular_file(keys, ec)) {
            OpenHelpLocation(keys.string());
            return;
        }
    }
    OpenHelpLocation(help_file);
}

void TfrmMainWindow::actTipExecute()
{
    TIdePreferences &prefs = IdePreferences();
    // One past the index ShowTipOfTheDay returns is saved, so the next showing starts after the
    // last tip seen.
    prefs.tips_index = help_windows().ShowTipOfTheDay(prefs.tips_index) + 1;
}

void TfrmMainWindow::actFunctionLookupExecute()
{
    THelpWindows &windows = help_windows();
    std::string word;
    // The word is the one at the active editor's cursor. With no editor, it is the word of the
    // description window if that has one, else empty.
    if (TfrmEdit *editor = ActiveEditorWindow()) {
        int line = 0, index = 0;
        editor->Editor()->getCursorPosition(&line, &index);
        word = editor->Editor()->wordAtLineIndex(line, index).toStdString();
    } else if (const std::optional<std::string> described = windows.DescriptionWord()) {
        word = *described;
    }
    // A list file that cannot be read leaves the index as it was: the lookup shows what is
    // known.
    (void)linker_seam().load_library_index(program_directory(), true);
    // Names are gathered from the library index and sorted with case ignored. The stable sort
    // keeps names that fold alike in the order the index gave them.
    std::vector<std::string> names;
    lib_for_each_function([&](const std::string &name, const std::string &) {
        names.push_back(name);
    });
    std::stable_sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return fold_case(a) < fold_case(b);
    });
    // An empty word selects nothing, and the lookup list opens without a selection.
    const int selected = word.empty() ? -1 : best_entry(names, word);
    if (selected >= 0) {
        const std::size_t at = static_cast<std::size_t>(selected);
        // The last entry has no next one: it counts as not matching.
        const bool next_matches = at + 1 < names.size() && names[at + 1] == word;
        // The description opens directly only for an exact name with no identical name after it.
        // With {"abs","abs"} and "abs", the list opens at index 0 instead. A prefix match such as
        // "ab" also opens the list.
        if (names[at] == word && !next_matches) {
            windows.ShowDescription(word);
            return;
        }
    }
    windows.ShowLookup(names, word, selected);
}
