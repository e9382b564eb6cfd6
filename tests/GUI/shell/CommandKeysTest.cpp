// The commands' keys as the user presses them, through the event system: the window with the
// focus acts on the keys of its own (the Registers and Memory Dump windows' Ctrl+Alt+N and
// Ctrl+Alt+P, also while Compiler Messages makes them the main window's Next and Previous
// Error), the main window's commands act on theirs everywhere else; in an editor the chosen key
// mapping's rows come first, the menus' commands next and the editor component's own bindings
// last; a key the mapping takes is not shown by the menus. The table presses every key the
// menus show under each mapping, in edit and debug mode, with the editor and with each debug
// window focused.
#include "CommandTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "debug/frmKXMemoryDump.h"
#include "debug/frmKXRegisters.h"
#include "controls/ColorConsoleView.h"
#include "debug/frmKXStdio.h"
#include "debug/guiDebugWindows.h"
#include "editor/MemoKeyMap.h"
#include "editor/MemoOptions.h"
#include "link/guiTrace.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXDockable.h"
#include "shell/frmKXMessages.h"

namespace {

// Every command of the menus with each key it shows, as the menus are built (the default key
// mapping takes none of them).
std::vector<std::pair<QAction *, QKeySequence>> menu_keys(QMenuBar *bar)
{
    std::vector<std::pair<QAction *, QKeySequence>> keys;
    std::vector<QMenu *> menus;
    for (QAction *item : bar->actions())
        if (item->menu())
            menus.push_back(item->menu());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        for (QAction *item : menus[i]->actions()) {
            if (item->menu()) {
                menus.push_back(item->menu());
                continue;
            }
            for (const QKeySequence &key : item->shortcuts())
                keys.emplace_back(item, key);
        }
    }
    return keys;
}

// Takes the shortcut events of the watched actions: which action a key reached, without the
// command running.
class ShortcutRecorder : public QObject {
public:
    void Watch(QAction *action)
    {
        action->installEventFilter(this);
        m_watched.push_back(action);
    }
    ~ShortcutRecorder() override
    {
        for (QAction *action : m_watched)
            if (action)
                action->removeEventFilter(this);
    }
    std::vector<QAction *> reached;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        reached.push_back(static_cast<QAction *>(watched));
        return true;
    }

private:
    std::vector<QPointer<QAction>> m_watched;
};

std::string key_text(const QKeySequence &key) { return key.toString().toStdString(); }

std::string names(const std::vector<QAction *> &actions)
{
    std::string out;
    for (QAction *a : actions)
        out += (out.empty() ? "" : ", ") + a->text().toStdString();
    return out.empty() ? "nothing" : out;
}

class CommandKeys : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
        m_editor = Open("prog.c", "int a;\nint b;\n");
        m_keys = menu_keys(Main().menuBar());
        ASSERT_GT(m_keys.size(), 30u);
    }
    void TearDown() override
    {
        set_registers_modal_runner(nullptr);
        GlobalMemoOptions().KeyMapping = "Default";
        Main().UpdateActions();
        CommandTest::TearDown();
        remove_stdio_unit();
    }
    // The control as a click into it leaves it: its window in front, the control focused.
    void FocusOn(QWidget *control)
    {
        control->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            control->setFocus(Qt::MouseFocusReason);
            return control->hasFocus();
        })) << control->metaObject()->className();
    }
    void FocusEditor()
    {
        Main().Workspace()->setActiveSubWindow(m_editor);
        FocusOn(m_editor->Editor());
    }
    // The first control of a window that takes the focus.
    static QWidget *ControlOf(TfrmDockable *window)
    {
        window->BringToFront();
        for (QWidget *child : window->findChildren<QWidget *>())
            if (child->isVisible() && child->focusPolicy() != Qt::NoFocus && child->isEnabled())
                return child;
        return window;
    }
    // The key as the user presses it where the focus is.
    static void Press(const QKeySequence &key)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QKeyCombination k = key[0];
        QTest::keyClick(focus, k.key(), k.keyboardModifiers());
    }
    // A debug window of the program's table, made and shown.
    TfrmDockable *Show(DebugWindow which)
    {
        if (!debug_windows().IsShown(which))
            debug_windows().Toggle(which);
        return debug_windows().Window(which);
    }

    TfrmEdit *m_editor = nullptr;
    std::vector<std::pair<QAction *, QKeySequence>> m_keys;
};

// Qt's own report of two shortcuts of one key in force at once, which then runs neither.
struct AmbiguityWatch {
    AmbiguityWatch() { previous = qInstallMessageHandler(&AmbiguityWatch::Handler); }
    ~AmbiguityWatch() { qInstallMessageHandler(previous); }
    static void Handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QStringLiteral("Ambiguous shortcut")))
            ++count;
        if (previous)
            previous(type, context, text);
    }
    static inline int count = 0;
    static inline QtMessageHandler previous = nullptr;
};

// ---- the focused window's own keys ----------------------------------------------------------------

// With Compiler Messages open the main window's Next and Previous Error answer to Ctrl+Alt+N
// and Ctrl+Alt+P too: in the Memory Dump window the keys step the XPC, in the Registers window
// Ctrl+Alt+N asks for a register's new value, and with the editor focused they go through the
// messages. Qt never reports the keys as ambiguous.
TEST_F(CommandKeys, TheFocusedWindowActsOnItsOwnKeysAndTheMainWindowElsewhere)
{
    AmbiguityWatch ambiguity;
    AmbiguityWatch::count = 0;
    Enter(1);
    Main().ShowMessagesWindow();
    Main().UpdateActions();
    ASSERT_TRUE(Main().actNextError->isEnabled()) << "the messages are shown";
    QSignalSpy next_error(Main().actNextError, &QAction::triggered);
    QSignalSpy previous_error(Main().actPreviousError, &QAction::triggered);

    auto *dump = qobject_cast<TfrmMemoryDump *>(Show(DebugWindow::MemoryDump));
    ASSERT_NE(dump, nullptr);
    dump->cboDumpAddress->setEditText(QStringLiteral("1E:E000"));
    dump->actDoMemoryDumpExecute();
    ASSERT_EQ(dump->Layout().xpc, 0x1E);
    FocusOn(dump->lbxMemoryDump);
    Press(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    EXPECT_EQ(dump->Layout().xpc, 0x1F);
    Press(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    Press(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    EXPECT_EQ(dump->Layout().xpc, 0x1D);
    // The address box of the window has the keys too, and types nothing of them: it names the
    // page shown, as after every XPC step.
    FocusOn(dump->cboDumpAddress);
    EXPECT_EQ(dump->cboDumpAddress->currentText(), QStringLiteral("1D:E000"));
    Press(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    EXPECT_EQ(dump->Layout().xpc, 0x1E);
    EXPECT_EQ(dump->cboDumpAddress->currentText(), QStringLiteral("1E:E000"));

    auto *registers = qobject_cast<TfrmRegisters *>(Show(DebugWindow::Registers));
    ASSERT_NE(registers, nullptr);
    std::vector<std::string> asked;
    set_registers_modal_runner([&](QDialog &dialog) {
        asked.push_back(dialog.windowTitle().toStdString());
        return int(QDialog::Rejected);
    });
    registers->lbxMainRegisters->setCurrentRow(1);
    FocusOn(registers->lbxMainRegisters);
    Press(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    EXPECT_EQ(asked, std::vector<std::string>{"Enter new value for BC"});
    EXPECT_EQ(next_error.count() + previous_error.count(), 0) << "the windows' keys are theirs";

    FocusEditor();
    Press(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    Press(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    EXPECT_EQ(next_error.count(), 1);
    EXPECT_EQ(previous_error.count(), 1);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(AmbiguityWatch::count, 0);
}

// ---- the editor's keys -------------------------------------------------------------------------------

// In edit mode with a redo pending, Ctrl+Y compiles the BIOS and redoes nothing; Ctrl+D (the
// memory dump command, off in edit mode) does not duplicate the line either.
TEST_F(CommandKeys, TheMenusKeysWinOverTheEditorComponentsBindings)
{
    FocusEditor();
    QTest::keyClicks(m_editor->Editor(), "x");
    const std::string typed = m_editor->Text();
    // The Edit menu's Undo takes its key, though it was off when the menu was last opened.
    Main().actUndo->setEnabled(false);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ASSERT_EQ(m_editor->Text(), "int a;\nint b;\n");
    ASSERT_TRUE(m_editor->Editor()->isRedoAvailable());
    QSignalSpy bios(Main().actCompileBIOS, &QAction::triggered);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(bios.count(), 1);
    EXPECT_EQ(m_editor->Text(), "int a;\nint b;\n") << "nothing redone";

    Main().SetDebugMode(0);
    Main().UpdateActions();
    FocusEditor();
    ASSERT_FALSE(Main().actDumpAtAddress->isEnabled());
    Press(QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(m_editor->Text(), "int a;\nint b;\n") << "no line duplicated";
    // A key no command and no mapping row claims is still the component's (Ctrl+T swaps the
    // caret's line with the one above).
    m_editor->Editor()->setCursorPosition(1, 0);
    Press(QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(m_editor->Text(), "int b;\nint a;\n");
}

// A mapping that takes a menu key has it in the editor, and the menu shows it no more; choosing
// the default mapping again gives the menu its key back.
TEST_F(CommandKeys, AMappingTakesItsKeysFromTheMenus)
{
    GlobalMemoOptions().KeyMapping = "Classic";
    Main().UpdateActions(); // as a menu opening does
    EXPECT_TRUE(Main().actCompileBIOS->shortcut().isEmpty());
    EXPECT_TRUE(Main().actFileSave->shortcut().isEmpty());
    EXPECT_EQ(Main().actFileOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    FocusEditor();
    QSignalSpy bios(Main().actCompileBIOS, &QAction::triggered);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(bios.count(), 0);
    EXPECT_EQ(m_editor->Text(), "int b;\n") << "Classic's Ctrl+Y deletes the line";

    GlobalMemoOptions().KeyMapping = "Default";
    Main().UpdateActions();
    EXPECT_EQ(Main().actCompileBIOS->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Main().actFileSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

// ---- the table -----------------------------------------------------------------------------------

class CommandKeyTable : public CommandKeys, public ::testing::WithParamInterface<const char *> {
protected:
    // Presses every key the menus show with the focus on `control` and checks where it went:
    // to the focused window's own command of that key, else to a control that edits text and
    // answers to the key itself (a text box's Ctrl+Z), else to the menus' command.
    void PressEveryKey(const std::string &where, QWidget *control, TfrmDockable *window,
                       int &pressed)
    {
        FocusOn(control);
        ShortcutRecorder recorder;
        for (const auto &[command, key] : m_keys)
            recorder.Watch(command);
        if (window)
            for (QAction *own : window->actions())
                recorder.Watch(own);
        for (const auto &[command, key] : m_keys) {
            if (!command->shortcuts().contains(key))
                continue;
            SCOPED_TRACE(where + ", " + key_text(key) + " (" + command->text().toStdString() +
                         ")");
            QAction *own = nullptr;
            if (window) {
                QKeyEvent probe(QEvent::KeyPress, key[0].key(), key[0].keyboardModifiers());
                own = TOwnKeysFilterProbe(window, &probe);
            }
            bool control_claims = false;
            if (!own && window) {
                QKeyEvent override_event(QEvent::ShortcutOverride, key[0].key(),
                                         key[0].keyboardModifiers());
                override_event.ignore();
                QApplication::sendEvent(control, &override_event);
                control_claims = override_event.isAccepted();
            }
            if (own)
                own->setEnabled(true);
            else
                command->setEnabled(true);
            recorder.reached.clear();
            FocusOn(control);
            Press(key);
            ++pressed;
            if (own) {
                EXPECT_EQ(names(recorder.reached), own->text().toStdString());
            } else if (control_claims) {
                EXPECT_TRUE(recorder.reached.empty()) << names(recorder.reached);
            } else {
                EXPECT_EQ(names(recorder.reached), command->text().toStdString());
            }
            // A key that closed or swapped the focus's window must not spoil the next one.
            if (!control->isVisible())
                return;
        }
    }
    static QAction *TOwnKeysFilterProbe(TfrmDockable *window, const QKeyEvent *event);
};

QAction *CommandKeyTable::TOwnKeysFilterProbe(TfrmDockable *window, const QKeyEvent *event)
{
    const QKeySequence pressed(QKeyCombination(event->modifiers(), Qt::Key(event->key())));
    for (QAction *action : window->actions())
        if (action->shortcutContext() != Qt::WindowShortcut &&
            action->shortcutContext() != Qt::ApplicationShortcut &&
            action->shortcuts().contains(pressed))
            return action;
    return nullptr;
}

TEST_P(CommandKeyTable, EveryMenuKeyRunsItsCommandOrTheMenuDoesNotShowIt)
{
    const std::string mapping = GetParam();
    GlobalMemoOptions().KeyMapping = mapping;
    Main().UpdateActions(); // as a menu opening does
    // A key the mapping takes for a row of its own is not shown; every other key is.
    int taken = 0;
    for (const auto &[command, key] : m_keys) {
        const bool takes = memo_mapping_takes_key(mapping, key[0]);
        taken += takes;
        EXPECT_EQ(command->shortcuts().contains(key), !takes)
            << key_text(key) << " (" << command->text().toStdString() << ")";
    }
    if (mapping == "Default")
        EXPECT_EQ(taken, 0);
    else
        EXPECT_GT(taken, 0);

    int pressed = 0;
    // Edit mode: the editor and the messages window.
    PressEveryKey("edit mode, editor", m_editor->Editor(), nullptr, pressed);
    TfrmMessages *messages = Main().ShowMessagesWindow();
    PressEveryKey("edit mode, messages", ControlOf(messages), messages, pressed);

    // Debug mode: the editor (read-only) and every debug window.
    IdePreferences().enable_tracing = true;
    trace_buf().SetTraceOptions();
    Enter(1);
    PressEveryKey("debug mode, editor", m_editor->Editor(), nullptr, pressed);
    for (DebugWindow which : kDebugWindows) {
        TfrmDockable *window = Show(which);
        ASSERT_NE(window, nullptr) << debug_window_name(which);
        PressEveryKey(std::string("debug mode, ") + debug_window_name(which), ControlOf(window),
                      window, pressed);
    }
    IdePreferences().enable_tracing = false;
    EXPECT_GT(pressed, 200);
}

INSTANTIATE_TEST_SUITE_P(Mappings, CommandKeyTable, ::testing::ValuesIn(kKeyMappings),
                         [](const auto &info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

// ---- the stdio window ---------------------------------------------------------------------------

// Ctrl+Q in the Stdio window stops the program and does not reach it as a typed character;
// an ordinary key does.
TEST_F(CommandKeys, CtrlQInTheStdioWindowStopsAndTypesNothing)
{
    Enter(2);
    auto *stdio = dynamic_cast<TfrmStdio *>(Show(DebugWindow::Stdio));
    ASSERT_NE(stdio, nullptr);
    Main().UpdateActions();
    ASSERT_TRUE(Main().actStop->isEnabled());
    QSignalSpy stop(Main().actStop, &QAction::triggered);
    FocusOn(stdio->console);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(stop.count(), 1);
    char c = 0;
    EXPECT_FALSE(stdio->StdioInputChar(c)) << "typed: " << int(c);
    FocusOn(stdio->console);
    Press(QKeySequence(Qt::Key_K));
    ASSERT_TRUE(stdio->StdioInputChar(c));
    EXPECT_EQ(c, 'k');
}

} // namespace
