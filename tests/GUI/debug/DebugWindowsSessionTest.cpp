// The debug windows through a new user's session on the board stand-in, by keys and mouse:
// on a 1280 x 800 screen the windows that entering debug mode opens take the default layout,
// none over another and none over the editor's execution line; with "Open last used windows"
// the windows up when debugging ended come back with the next F5, however it ended (F4, the
// link lost, the IDE closed and started again); a window closed with its own close button
// stays closed at the next output and stop; leaving debug mode closes the Evaluate Expression
// windows. The layout is also looked at on a real X server.
#include "BoardSession.h"
#include "XServerWaits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QMdiArea>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SettingsDoubles.h"
#include "debug/frmKXEvalExpression.h"
#include "debug/frmKXRegisters.h"
#include "debug/frmKXDisassembly.h"
#include "debug/frmKXStack.h"
#include "debug/frmKXStdio.h"
#include "editor/frmKXEditor.h"
#include "link/DB_BP.h"
#include "core/guiInterface.h"
#include "link/TC.h"
#include "settings/guiEnvironment.h"
#include "shell/frmKXDockable.h"
#include "shell/frmKXMessages.h"
#include "shell/kxwStartup.h"

namespace {

constexpr uint32_t kComPort = 14;

// A loop that prints a line each round; the breakpoint goes on the printf.
constexpr const char *kCounter = "int n;\n"                        // 1
                                 "\n"                              // 2
                                 "main()\n"                        // 3
                                 "{\n"                             // 4
                                 "    for (n = 0; ; n++) {\n"      // 5
                                 "        printf(\"round %d\\n\", n);\n" // 6: the breakpoint
                                 "    }\n"                         // 7
                                 "}\n";                            // 8

class DebugWindowsSession : public BoardSession {
protected:
    DebugWindowsSession() : BoardSession(kComPort) {}
    void SetUp() override
    {
        BoardSession::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
    }
    void TearDown() override
    {
        BoardSession::TearDown();
        remove_stdio_unit();
    }

    // The IDE on a 1280 x 800 screen with the program open and its editor in front.
    void OpenTheProgram()
    {
        // As large as the screen lets it be (a real one of 1280 x 800, or the offscreen one).
        Main().setGeometry(
            Main().screen()->availableGeometry().intersected(QRect(0, 0, 1280, 800)));
        const std::string path = Path("count.c");
        if (!std::filesystem::exists(path))
            Write("count.c", kCounter);
        m_editor = Main().OpenFile(path);
        ASSERT_NE(m_editor, nullptr);
        Main().Workspace()->setActiveSubWindow(m_editor);
    }
    // F5: compiled, loaded, stopped at main's first statement.
    void CompileAndLoad()
    {
        m_boxes.shown.clear();
        Press(Main().actCompile);
        for (const auto &box : m_boxes.shown)
            ADD_FAILURE() << box.caption << ": " << box.text;
        ASSERT_TRUE(UntilStopped()) << "loaded and stopped at main's first statement";
    }
    // F2 on the printf (once), F9 to it.
    void RunToTheBreakpoint()
    {
        if (breakpointList().empty()) {
            Main().Workspace()->setActiveSubWindow(m_editor);
            m_editor->Editor()->setCursorPosition(5, 8);
            Press(Main().actToggleBreakpoint);
            ASSERT_EQ(breakpointList().size(), 1u);
            EXPECT_EQ(breakpointList().front().line, 6);
        }
        Press(Main().actRun);
        ASSERT_TRUE(UntilStopped());
        Settle();
    }
    // "Open all debug windows", F5, F2 and F9: stopped on the printf.
    void StopWithEveryWindowOpen()
    {
        IdePreferences().open_last = false;
        IdePreferences().open_all = true;
        OpenTheProgram();
        ASSERT_FALSE(HasFailure());
        CompileAndLoad();
        ASSERT_FALSE(HasFailure());
        RunToTheBreakpoint();
    }
    bool Shown(DebugWindow window) { return debug_windows().IsShown(window); }
    std::string ShownWindows()
    {
        std::string names;
        for (DebugWindow window : kModeWindows)
            if (Shown(window))
                names += std::string(names.empty() ? "" : ", ") + debug_window_name(window);
        return names;
    }

    // The mouse on the close button of a window's title bar, as the user closes it.
    void ClickClose(DebugWindow window)
    {
        ClickTitleBarButton(window, QStyle::SC_TitleBarCloseButton);
        ASSERT_FALSE(HasFailure());
        ASSERT_FALSE(Shown(window)) << debug_window_name(window) << " closed by its button";
    }
    // The mouse on a button of a window's title bar (close, minimize), as the user clicks it.
    void ClickTitleBarButton(DebugWindow window, QStyle::SubControl control)
    {
        TfrmDockable *form = debug_windows().Window(window);
        ASSERT_NE(form, nullptr);
        QMdiSubWindow *sub = form->SubWindow();
        ASSERT_NE(sub, nullptr) << "a child of the workspace";
        QStyleOptionTitleBar bar;
        bar.initFrom(sub);
        bar.subControls = QStyle::SC_All;
        bar.titleBarFlags = sub->windowFlags();
        bar.titleBarState = sub->windowState();
        const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub) + 4;
        bar.rect = QRect(0, 0, sub->width(), height);
        const QRect button =
            sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, control, sub);
        ASSERT_TRUE(button.isValid());
        // The title bar finds the control under the mouse as the mouse moves onto it.
        QMouseEvent move(QEvent::MouseMove, QPointF(button.center()),
                         QPointF(sub->mapToGlobal(button.center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(sub, &move);
        QTest::mousePress(sub, Qt::LeftButton, {}, button.center());
        QTest::mouseRelease(sub, Qt::LeftButton, {}, button.center());
        Settle();
    }

    // The execution line of the editor as the workspace shows it: the row of the editor's
    // text area it is drawn in.
    QRect ExecutionLine()
    {
        const std::optional<TTextPosition> at = m_editor->MarkerState().ExecutionPoint();
        if (!at)
            return {};
        QsciScintilla *text = m_editor->Editor();
        const long position = text->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, at->line);
        const int y = static_cast<int>(
            text->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, position));
        const int height =
            static_cast<int>(text->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, at->line));
        const QRect row(0, y, text->viewport()->width(), height);
        if (!text->viewport()->rect().contains(row))
            return {}; // scrolled out of the editor's view
        return QRect(text->viewport()->mapTo(Main().Workspace()->viewport(), row.topLeft()),
                     row.size());
    }

    // Every window open in the workspace in its first place (the lower band taken from edge to
    // edge), then minimized one after another as by its title bar's button: no icon lies over a
    // window still shown there nor over another icon, also when the IDE is made larger and
    // smaller again and when a window comes back over the place an icon took. The layout stored
    // keeps each window's own place, not its icon's; Window > Watch once, then Window > Restore >
    // Debug Windows bring each back to that place. `with_icons` runs once the windows are
    // minimized.
    void MinimizeWindowsOneAfterAnother(const std::function<void()> &with_icons = {})
    {
        IdePreferences().enable_tracing = true;
        StopWithEveryWindowOpen();
        ASSERT_FALSE(HasFailure());
        for (DebugWindow window : kDebugWindows)
            if (!Shown(window))
                debug_windows().Toggle(window);
        ASSERT_NE(Main().ShowMessagesWindow(), nullptr);
        Settle();
        struct Placed {
            TfrmDockable *form;
            QRect place;
        };
        std::vector<Placed> windows;
        for (TfrmDockable *form : Main().Dockables())
            if (form->SubWindow() && form->IsShown())
                windows.push_back({form, form->SubWindow()->geometry()});
        ASSERT_EQ(windows.size(), kDebugWindows.size() + 1)
            << "every debug window and the messages";
        const auto title = [](const QWidget *window) {
            return window->windowTitle().toStdString();
        };

        const auto expect_icons_clear = [&](const std::string &when) {
            SCOPED_TRACE(when);
            const QRect workspace = Main().Workspace()->viewport()->rect();
            std::vector<QMdiSubWindow *> icons;
            for (QMdiSubWindow *sub : Main().Workspace()->subWindowList(QMdiArea::CreationOrder))
                if (sub->isVisible() && sub->isMinimized())
                    icons.push_back(sub);
            for (std::size_t i = 0; i < icons.size(); ++i) {
                const QRect icon = icons[i]->geometry();
                EXPECT_TRUE(workspace.contains(icon)) << title(icons[i]) << "'s icon";
                for (const Placed &window : windows) {
                    if (window.form->IsShown() && !window.form->IsMinimized()) {
                        EXPECT_FALSE(icon.intersects(window.form->SubWindow()->geometry()))
                            << title(icons[i]) << "'s icon covers "
                            << title(window.form->SubWindow());
                    }
                }
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(icon.intersects(icons[j]->geometry()))
                        << title(icons[i]) << "'s icon covers " << title(icons[j]) << "'s";
            }
            return icons.size();
        };

        const std::array<DebugWindow, 5> minimized = {DebugWindow::Watches, DebugWindow::Trace,
                                                      DebugWindow::Stdio, DebugWindow::Registers,
                                                      DebugWindow::Stack};
        for (std::size_t i = 0; i < minimized.size(); ++i) {
            const DebugWindow window = minimized[i];
            // As its title bar's minimize button does.
            debug_windows().Window(window)->SubWindow()->showMinimized();
            Settle();
            ASSERT_TRUE(debug_windows().Window(window)->IsMinimized())
                << debug_window_name(window);
            EXPECT_EQ(expect_icons_clear(std::string(debug_window_name(window)) + " minimized"),
                      i + 1);
        }
        if (with_icons)
            with_icons();
        const QSize size = Main().size();
        Main().resize(size + QSize(160, 120));
        Settle();
        expect_icons_clear("the IDE made larger");
        Main().resize(size - QSize(0, 40));
        Settle();
        expect_icons_clear("the IDE made smaller");
        Main().resize(size);
        Settle();
        expect_icons_clear("the IDE at its size again");

        // What the next session shows: each window's own place, minimized.
        for (const Placed &window : windows) {
            SCOPED_TRACE(title(window.form->SubWindow()));
            window.form->SavePosition();
            SaveDockState(window.form);
            TDockPlacement stored;
            ASSERT_TRUE(ReadDockState(DockStateSection(window.form->Name()), stored));
            EXPECT_TRUE(stored.child);
            EXPECT_EQ(QRect(stored.child_left, stored.child_top, stored.child_width,
                            stored.child_height),
                      window.place);
            EXPECT_EQ(stored.window_state, window.form->IsMinimized() ? 1 : 0);
        }

        const auto expect_at_its_place = [&](const Placed &window) {
            QMdiSubWindow *sub = window.form->SubWindow();
            ASSERT_NE(sub, nullptr);
            EXPECT_TRUE(window.form->IsShown()) << title(sub);
            EXPECT_FALSE(sub->isMinimized()) << title(sub);
            EXPECT_EQ(sub->pos(), window.place.topLeft()) << title(sub);
            EXPECT_EQ(sub->size(), window.place.size().expandedTo(sub->minimumSizeHint()))
                << title(sub);
        };
        // Window > Watch once: the Watch back in its place and in front, the icons clear of it.
        Press(Main().actToggleWatch);
        Settle();
        TfrmDockable *watches = debug_windows().Window(DebugWindow::Watches);
        ASSERT_NE(watches, nullptr);
        for (const Placed &window : windows)
            if (window.form == watches)
                expect_at_its_place(window);
        EXPECT_EQ(Main().Workspace()->activeSubWindow(), watches->SubWindow());
        EXPECT_EQ(expect_icons_clear("the Watch restored by Window > Watch"), minimized.size() - 1);

        Press(Main().actRestoreDebugWindows);
        Settle();
        for (const Placed &window : windows)
            expect_at_its_place(window);
        EXPECT_EQ(expect_icons_clear("every window restored"), 0u);
        EXPECT_EQ(m_boxes.shown.size(), 0u);
    }

    TfrmEdit *m_editor = nullptr;
};

// ---- the default layout ------------------------------------------------------------------------

// With "Open all debug windows" F5 opens the five windows; stopped on the printf, each has its
// own place in the workspace, none over another and none over the execution line.
TEST_F(DebugWindowsSession, TheDefaultLayoutLeavesTheExecutionLineInView)
{
    StopWithEveryWindowOpen();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(ShownWindows(), "Assembly, Stack, Registers, Stdio, Watch");

    const QRect workspace(QPoint(0, 0), Main().Workspace()->viewport()->size());
    const QRect line = ExecutionLine();
    ASSERT_TRUE(line.isValid()) << "the execution line is in the editor's view";
    EXPECT_TRUE(workspace.contains(line));
    for (std::size_t i = 0; i < kModeWindows.size(); ++i) {
        const char *name = debug_window_name(kModeWindows[i]);
        const QRect bounds = debug_windows().Window(kModeWindows[i])->Host()->geometry();
        EXPECT_TRUE(workspace.contains(bounds)) << name;
        EXPECT_FALSE(bounds.intersects(line)) << name << " covers the execution line";
        EXPECT_FALSE(bounds.intersects(m_editor->geometry())) << name << " covers the editor";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(bounds.intersects(
                debug_windows().Window(kModeWindows[j])->Host()->geometry()))
                << name << " over " << debug_window_name(kModeWindows[j]);
    }

    // A file opened meanwhile (as a stop in another file opens it) goes beside the first one,
    // under no debug window either.
    TfrmEdit *other = Main().OpenFile(Write("other.c", "int other;\n"));
    ASSERT_NE(other, nullptr);
    Settle();
    for (DebugWindow window : kModeWindows)
        EXPECT_FALSE(debug_windows().Window(window)->Host()->geometry().intersects(
            other->geometry()))
            << debug_window_name(window) << " covers the new editor";
}

// ---- the compiler messages ---------------------------------------------------------------------

// A compile's messages never cover the debug windows the user arranged: after a full compile in
// debug mode (the BIOS compiled again: F5 from a stop, F4 then F5) the Compiler Messages window
// is up, and each debug window it meets stands in front of it, the Watch window's names
// readable. The Watch window is first put where the messages window stands, as a user may.
TEST_F(DebugWindowsSession, TheCompilerMessagesDoNotCoverTheDebugWindows)
{
    StopWithEveryWindowOpen();
    ASSERT_FALSE(HasFailure());
    struct Row {
        const char *name;
        std::function<void()> keys;
    };
    const Row rows[] = {
        {"F5 from a stop", [&] { Press(Main().actCompile); }},
        {"F4 then F5",
         [&] {
             Press(Main().actEditMode);
             Main().Workspace()->setActiveSubWindow(m_editor);
             Press(Main().actCompile);
         }},
        {"F5 from a stop again", [&] { Press(Main().actCompile); }},
    };
    bool placed = false;
    for (const Row &row : rows) {
        set_compile_mode(1); // the BIOS goes again: a full compile
        Main().Workspace()->setActiveSubWindow(m_editor);
        m_boxes.shown.clear();
        row.keys();
        ASSERT_TRUE(UntilStopped()) << row.name;
        Settle();
        EXPECT_EQ(BoxesShown(), "") << row.name;
        ASSERT_TRUE(frmMessages && frmMessages->IsShown()) << row.name << ": the messages are up";
        QMdiSubWindow *messages = frmMessages->SubWindow();
        ASSERT_NE(messages, nullptr) << "a child of the workspace";
        TfrmDockable *watches = debug_windows().Window(DebugWindow::Watches);
        ASSERT_NE(watches, nullptr) << row.name;
        if (!placed) {
            // The user drags the Watch window over the messages' place and goes on.
            watches->SubWindow()->setGeometry(messages->geometry());
            placed = true;
            continue;
        }
        const QList<QMdiSubWindow *> order =
            Main().Workspace()->subWindowList(QMdiArea::StackingOrder);
        bool met = false;
        for (DebugWindow window : kModeWindows) {
            TfrmDockable *form = debug_windows().Window(window);
            if (!form || !form->IsShown() || !form->SubWindow() ||
                !form->SubWindow()->geometry().intersects(messages->geometry()))
                continue;
            met = met || window == DebugWindow::Watches;
            EXPECT_GT(order.indexOf(form->SubWindow()), order.indexOf(messages))
                << row.name << ": the messages over " << debug_window_name(window);
        }
        EXPECT_TRUE(met) << row.name << ": the Watch window stands where the messages do";
    }
}

// ---- the windows last used ---------------------------------------------------------------------

enum class SessionEnd { EditMode, LinkLost, IdeClosed };

struct LastUsedCase {
    const char *name;
    SessionEnd end;
};
const LastUsedCase kLastUsed[] = {
    {"F4", SessionEnd::EditMode},
    {"TheLinkLost", SessionEnd::LinkLost},
    {"TheIdeClosedAndStartedAgain", SessionEnd::IdeClosed},
};

class LastUsedWindows : public DebugWindowsSession,
                        public ::testing::WithParamInterface<LastUsedCase> {
protected:
    void TearDown() override
    {
        set_settings_window_host(nullptr);
        DebugWindowsSession::TearDown();
    }
    RecordingSettingsHost m_settings_host;
};

// "Open last used windows" (the default): F11 and the Stack command open two windows in the
// first session; however it ends, the next F5 opens exactly those two.
TEST_P(LastUsedWindows, ComeBackWithTheNextF5)
{
    ASSERT_TRUE(IdePreferences().open_last);
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(ShownWindows(), "") << "nothing used before";
    Press(Main().actToggleReg);
    Press(Main().actToggleStack);
    ASSERT_EQ(ShownWindows(), "Stack, Registers");

    switch (GetParam().end) {
    case SessionEnd::EditMode:
        Press(Main().actEditMode);
        break;
    case SessionEnd::LinkLost:
        LoseTheBoard();
        ASSERT_EQ(Main().DebugMode(), 0) << "the lost link ended debugging";
        StartBoard();
        ASSERT_FALSE(HasFailure());
        break;
    case SessionEnd::IdeClosed: {
        // The IDE closed as the user closes it while debugging; its settings written, and read
        // by the next start with nothing of this one's in memory.
        m_main->close();
        FinishIde();
        m_main = nullptr;
        Settle();
        set_settings_window_host(&m_settings_host);
        SaveEnvironment();
        const TIdePreferences before = IdePreferences();
        IdePreferences().stack.last_used = false;
        IdePreferences().registers.last_used = false;
        LoadEnvironment();
        EXPECT_TRUE(IdePreferences().stack.last_used);
        EXPECT_TRUE(IdePreferences().registers.last_used);
        EXPECT_FALSE(IdePreferences().stdio.last_used);
        EXPECT_EQ(IdePreferences().cold_loader_file, before.cold_loader_file);
        forgetBreakpoints();
        OpenTheProgram();
        ASSERT_FALSE(HasFailure());
        break;
    }
    }
    Settle();
    EXPECT_EQ(ShownWindows(), "") << "leaving debug mode closes them";

    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(ShownWindows(), "Stack, Registers");
}

INSTANTIATE_TEST_SUITE_P(Ends, LastUsedWindows, ::testing::ValuesIn(kLastUsed),
                         [](const auto &i) { return std::string(i.param.name); });

// A window closed during the session is not among the last used: the next F5 leaves it shut.
TEST_F(DebugWindowsSession, AWindowClosedDuringTheSessionStaysShutNextTime)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Press(Main().actToggleReg);
    Press(Main().actToggleWatch);
    ClickClose(DebugWindow::Registers);
    ASSERT_FALSE(HasFailure());
    Press(Main().actEditMode);
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(ShownWindows(), "Watch");
}

// ---- closing a window --------------------------------------------------------------------------

// With every window opened by debugging, the stdio and registers windows closed with their own
// close buttons stay closed through the next output and stop; the stdio window without "Auto
// Open" (with it, the next output after F9 opens it again, the lines printed meanwhile shown).
TEST_F(DebugWindowsSession, AWindowClosedByItsButtonStaysClosed)
{
    StopWithEveryWindowOpen();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Shown(DebugWindow::Stdio));
    ASSERT_TRUE(Shown(DebugWindow::Registers));

    ClickClose(DebugWindow::Stdio);
    ClickClose(DebugWindow::Registers);
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(Main().AutoShow(DebugWindow::Stdio));
    EXPECT_FALSE(Main().AutoShow(DebugWindow::Registers));
    IdePreferences().stdio.auto_open = false;

    // Round the loop twice: two lines of output, two stops.
    RunToTheBreakpoint();
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(Shown(DebugWindow::Stdio)) << "the output did not bring it back";
    EXPECT_FALSE(Shown(DebugWindow::Registers)) << "the stop did not bring it back";
    EXPECT_TRUE(Shown(DebugWindow::Stack)) << "the others stay";
    // Its own command still opens it.
    Press(Main().actToggleReg);
    EXPECT_TRUE(Shown(DebugWindow::Registers));
    // "Auto Open" brings the stdio window back at the output after the next F9.
    IdePreferences().stdio.auto_open = true;
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(Shown(DebugWindow::Stdio));
}

// The debug windows minimize and restore as the editors do: by their own title bar button
// and by Window > Minimize > Debug Windows; Window > Restore > Debug Windows brings each back
// where it stood, and the editor is left as it was.
TEST_F(DebugWindowsSession, DebugWindowsMinimizeAndRestoreAsEditorsDo)
{
    StopWithEveryWindowOpen();
    ASSERT_FALSE(HasFailure());
    const auto sub_of = [](DebugWindow window) {
        TfrmDockable *form = debug_windows().Window(window);
        return form ? form->SubWindow() : nullptr;
    };
    std::vector<std::pair<QMdiSubWindow *, QRect>> windows;
    for (DebugWindow window : kModeWindows)
        if (QMdiSubWindow *sub = sub_of(window); sub && Shown(window))
            windows.emplace_back(sub, sub->geometry());
    ASSERT_GE(windows.size(), 3u);

    // As its title bar's minimize button does.
    sub_of(DebugWindow::Registers)->showMinimized();
    Settle();
    EXPECT_TRUE(sub_of(DebugWindow::Registers)->isMinimized()) << "by its own button";
    Press(Main().actMinimizeDebug);
    Settle();
    for (const auto &[sub, bounds] : windows)
        EXPECT_TRUE(sub->isMinimized()) << sub->windowTitle().toStdString();
    EXPECT_FALSE(m_editor->isMinimized()) << "the editor is no debug window";

    Press(Main().actRestoreDebugWindows);
    Settle();
    for (const auto &[sub, bounds] : windows) {
        EXPECT_FALSE(sub->isMinimized()) << sub->windowTitle().toStdString();
        // Where it stood; as large, or as its least size where it stood smaller.
        EXPECT_EQ(sub->pos(), bounds.topLeft()) << sub->windowTitle().toStdString();
        EXPECT_EQ(sub->size(), bounds.size().expandedTo(sub->minimumSizeHint()))
            << sub->windowTitle().toStdString();
    }
    EXPECT_EQ(m_boxes.shown.size(), 0u);
}

// ---- Evaluate Expression -----------------------------------------------------------------------

// Two Evaluate Expression windows open at the stop; F4 closes both.
TEST_F(DebugWindowsSession, LeavingDebugModeClosesTheEvaluateWindows)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    Press(Main().actEvaluateExpression);
    Press(Main().actEvaluateExpression);
    Settle();
    int open = 0;
    for (TfrmEvalExpression *evaluate : Main().findChildren<TfrmEvalExpression *>())
        open += evaluate->isVisible() ? 1 : 0;
    ASSERT_EQ(open, 2);

    Press(Main().actEditMode);
    Settle();
    EXPECT_TRUE(Main().findChildren<TfrmEvalExpression *>().isEmpty());
    EXPECT_EQ(Main().DebugMode(), 0);
}

// ---- filled at every stop ----------------------------------------------------------------------

// The windows' contents at a stop: the disassembly lists the code around the PC with the PC's
// line marked, the stack's newest read begins with the word at SP, in view.
class FilledAtEveryStop : public DebugWindowsSession {
protected:
    TfrmDisassembly *Disassembly()
    {
        return qobject_cast<TfrmDisassembly *>(debug_windows().Window(DebugWindow::Disassembly));
    }
    TfrmStack *Stack()
    {
        return qobject_cast<TfrmStack *>(debug_windows().Window(DebugWindow::Stack));
    }
    // The disassembly shows instructions and marks the PC's.
    void ExpectCodeAroundThePc(const char *when)
    {
        SCOPED_TRACE(when);
        TfrmDisassembly *window = Disassembly();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Shown(DebugWindow::Disassembly));
        EXPECT_GT(window->LineCount(), 8) << "rows of code";
        const int marked = window->ExecutionLine();
        ASSERT_GE(marked, 0) << "the PC's line is marked";
        char pc[8];
        std::snprintf(pc, sizeof pc, "%04x", unsigned(gTargetRegisters.PC & 0xFFFF));
        EXPECT_NE(window->Item(marked).columns[0].find(pc), std::string::npos)
            << window->Item(marked).columns[0] << " is no line of the PC " << pc;
    }
    // The stack's newest read: the position line, then SP's word, both in the list's view.
    void ExpectTheWordAtSp(const char *when)
    {
        SCOPED_TRACE(when);
        TfrmStack *window = Stack();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Shown(DebugWindow::Stack));
        QListWidget *list = window->lbxStack;
        char sp[16];
        std::snprintf(sp, sizeof sp, "%04X: ", unsigned(gTargetRegisters.SP));
        int row = -1;
        for (int i = list->count() - 1; i >= 0 && row < 0; --i)
            if (list->item(i)->text().startsWith(QLatin1String(sp)))
                row = i;
        ASSERT_GE(row, 1) << "a line of the word at SP " << sp;
        EXPECT_TRUE(list->item(row - 1)->text().startsWith(QLatin1String("----------")));
        const QRect seen = list->viewport()->rect();
        EXPECT_TRUE(seen.contains(list->visualItemRect(list->item(row)))) << "SP's word in view";
    }
};

// Each way the disassembly window opens, it shows the code at the PC at every stop: opened by
// "last used" at F5, by F10 after the compile, closed and opened again, by F10 before it.
TEST_F(FilledAtEveryStop, TheDisassemblyWhoeverOpenedIt)
{
    IdePreferences().assembly.last_used = true;
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Settle();
    ExpectCodeAroundThePc("opened by the last used windows, after F5");
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    ExpectCodeAroundThePc("at the breakpoint");
    Press(Main().actSourceStepOver);
    ASSERT_TRUE(UntilStopped());
    Settle();
    ExpectCodeAroundThePc("after a step");

    // Its own close button, then F10: a new window, filled at once and at the next stop.
    ClickClose(DebugWindow::Disassembly);
    ASSERT_FALSE(HasFailure());
    Press(Main().actToggleAsm);
    Settle();
    ExpectCodeAroundThePc("reopened by F10");
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    ExpectCodeAroundThePc("reopened, at the next stop");

    // Moved elsewhere, Go to Execution Point brings it back with the editor.
    Disassembly()->ShowAddress(0x0000);
    Settle();
    EXPECT_LT(Disassembly()->ExecutionLine(), 0) << "the code at 0 holds no PC";
    Press(Main().actGotoExePoint);
    Settle();
    ExpectCodeAroundThePc("Go to Execution Point");

    // The next F5: the window up when debugging ended is filled again.
    Press(Main().actEditMode);
    Settle();
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Settle();
    ExpectCodeAroundThePc("the next F5");
}

// "Open last used windows" opens the stack window at F5: it shows the words at SP at every stop,
// as one opened by its command does.
TEST_F(FilledAtEveryStop, TheStackOpenedByLastUsed)
{
    IdePreferences().stack.last_used = true;
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Settle();
    ASSERT_TRUE(Shown(DebugWindow::Stack));
    ExpectTheWordAtSp("after F5");
    for (int stop = 0; stop < 3; ++stop) {
        RunToTheBreakpoint();
        ASSERT_FALSE(HasFailure());
        ExpectTheWordAtSp(stop == 0 ? "first stop" : "a later stop");
    }
}

// The Watch window's first place shows its value column.
TEST_F(FilledAtEveryStop, TheWatchWindowOpensWideEnoughForItsValues)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    Press(Main().actToggleWatch);
    Settle();
    TfrmDockable *watches = debug_windows().Window(DebugWindow::Watches);
    ASSERT_NE(watches, nullptr);
    const QRect workspace(QPoint(0, 0), Main().Workspace()->viewport()->size());
    const QRect shown = watches->Host()->geometry();
    EXPECT_TRUE(workspace.contains(shown));
    // Its columns, or all the room to the workspace's right edge.
    if (shown.right() < workspace.right()) {
        EXPECT_GE(watches->width(), watches->ColumnsWidth());
    }
    EXPECT_GE(shown.width(), default_debug_slot("Watch Window", workspace).width());
}

// Every debug window and the messages open at once, in the workspace or floating, with the IDE
// at its size here: none covers another, each shows its columns where the workspace has the room
// (a 1600 x 1000 screen's) and its whole slot where not, and an editor File > New opens then
// covers none of them.
class EveryWindowOpen : public FilledAtEveryStop, public ::testing::WithParamInterface<bool> {};

TEST_P(EveryWindowOpen, NoneCoversAnotherAndEachShowsItsColumns)
{
    const bool floating = GetParam();
    for (DebugWindowSettings *block : debug_window_blocks(IdePreferences()))
        block->child = !floating;
    IdePreferences().enable_tracing = true;
    StopWithEveryWindowOpen();
    ASSERT_FALSE(HasFailure());
    for (DebugWindow window : kDebugWindows)
        if (!debug_windows().IsShown(window))
            debug_windows().Toggle(window);
    TfrmMessages *messages = Main().ShowMessagesWindow();
    ASSERT_NE(messages, nullptr);
    Settle();

    struct Shown {
        std::string name;
        TfrmDockable *form;
    };
    const auto bounds_of = [floating](const TfrmDockable *form) {
        return floating ? form->Host()->frameGeometry() : form->Host()->geometry();
    };
    std::vector<Shown> shown;
    for (DebugWindow window : kDebugWindows) {
        TfrmDockable *form = debug_windows().Window(window);
        ASSERT_NE(form, nullptr) << debug_window_name(window);
        ASSERT_TRUE(form->IsShown()) << debug_window_name(window);
        shown.push_back({debug_window_name(window), form});
    }
    shown.push_back({"Messages", messages});
    const QWidget *viewport = Main().Workspace()->viewport();
    const QRect workspace = floating ? QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size())
                                     : QRect(QPoint(0, 0), viewport->size());
    // The workspace of the IDE maximized on a 1600 x 1000 screen, under its menus, toolbars and
    // status bar: every slot there holds its window's columns and frame.
    const QRect large(0, 0, 1596, 900);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].name);
        TfrmDockable *form = shown[i].form;
        // Floating, the frame counts: a title bar or border over a neighbour covers it.
        const QRect bounds = bounds_of(form);
        const int frame_width = bounds.width() - form->Host()->width();
        const std::string section = DockStateSection(form->Name());
        EXPECT_EQ(form->IsFloating(), floating);
        EXPECT_TRUE(workspace.contains(bounds))
            << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x" << bounds.height()
            << " in " << workspace.width() << "x" << workspace.height();
        EXPECT_GE(default_debug_slot(section, large).width(), form->ColumnsWidth() + 12)
            << "its columns show on the large screen";
        EXPECT_GE(bounds.width(), std::min(form->ColumnsWidth() + frame_width,
                                           default_debug_slot(section, workspace).width()))
            << "its columns, or its whole slot here";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(bounds.intersects(bounds_of(shown[j].form)))
                << "covers " << shown[j].name;
    }
    EXPECT_GT(messages->ColumnsWidth(), 400) << "a message line has columns too";

    Press(Main().actFileNew);
    Settle();
    TfrmEdit *added = Main().ActiveEditorWindow();
    ASSERT_NE(added, nullptr);
    ASSERT_NE(added, m_editor);
    const QRect editor = floating ? QRect(viewport->mapToGlobal(added->geometry().topLeft()),
                                          added->size())
                                  : added->geometry();
    for (const Shown &window : shown)
        EXPECT_FALSE(editor.intersects(bounds_of(window.form)))
            << "the new editor and " << window.name;
}

INSTANTIATE_TEST_SUITE_P(All, EveryWindowOpen, ::testing::Values(false, true),
                         [](const auto &i) {
                             return std::string(i.param ? "Floating" : "InTheWorkspace");
                         });

// ---- minimized by the user ------------------------------------------------------------------

// The icons of windows minimized one after another in the default layout.
TEST_F(FilledAtEveryStop, AMinimizedWindowsIconCoversNoShownWindow)
{
    MinimizeWindowsOneAfterAnother();
}

// F10, F12 and the trace window's command pressed in quick succession while the program runs,
// stops and is loaded again: no empty window at a stop, no box, no request left waiting.
TEST_F(FilledAtEveryStop, WindowsToggledWhileRunningStoppingAndReloading)
{
    IdePreferences().enable_tracing = true;
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    const auto toggle_all = [&] {
        for (QAction *action : {Main().actToggleAsm, Main().actToggleStack, Main().actToggleTrace}) {
            Main().UpdateActions();
            if (action->isEnabled())
                action->trigger();
        }
    };
    for (int round = 0; round < 3; ++round) {
        Press(Main().actRun);
        toggle_all();
        toggle_all();
        toggle_all();
        ASSERT_TRUE(UntilStopped()) << "round " << round;
        Settle();
        toggle_all();
        toggle_all();
        Settle();
        if (Shown(DebugWindow::Disassembly))
            ExpectCodeAroundThePc("a stop with the window up");
        if (Shown(DebugWindow::Stack))
            ExpectTheWordAtSp("a stop with the window up");
        if (round == 1) {
            Press(Main().actEditMode);
            toggle_all();
            CompileAndLoad();
            ASSERT_FALSE(HasFailure());
            toggle_all();
            Settle();
            // The breakpoint on the printf again, for the next rounds.
            Main().Workspace()->setActiveSubWindow(m_editor);
            m_editor->Editor()->setCursorPosition(5, 8);
            Press(Main().actToggleBreakpoint);
            if (breakpointList().empty())
                Press(Main().actToggleBreakpoint);
            ASSERT_EQ(breakpointList().size(), 1u);
        }
    }
    for (const auto &box : m_boxes.shown)
        ADD_FAILURE() << box.caption << ": " << box.text;
    EXPECT_EQ(Main().DebugMode() != 0, true);
    // The link answers the next request at once: nothing is left waiting.
    Press(Main().actRun);
    EXPECT_TRUE(UntilStopped());
}

// ---- on a real X server ------------------------------------------------------------------------

// Runs only as the child of the test below (or by hand on an X server with KX_SCREENSHOT set).
class DebugWindowsUnderX : public DebugWindowsSession {};

TEST_F(DebugWindowsUnderX, DISABLED_DefaultLayout)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of DebugWindowsScreenshot only";
    StopWithEveryWindowOpen();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(ExecutionLine().isValid());
    const QImage shot = x_screen_drawn(Main().screen());
    ASSERT_TRUE(shot.save(out, "PNG"));
}

TEST(DebugWindowsScreenshot, DefaultLayoutUnderX)
{
    const XScreenshot shot =
        screenshot_under_x("DebugWindowsUnderX.DISABLED_DefaultLayout", "debug_layout.png");
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb is not installed (./kx installs it): no screenshot taken";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
    // The execution point's lime behind the line stopped at: nothing covers it.
    EXPECT_GT(count_pixels(shot.image, qRgb(0, 255, 0)), 40);
}

// ---- moved, closed and minimized by the user, on a real X server -------------------------------

// Runs only as the child of the tests below, on an X server with a window manager: the user's
// mouse on the windows' own title bars and buttons, over the pseudo-terminal and TCP.
class UserLayoutUnderX : public DebugWindowsUnderX, public ::testing::WithParamInterface<bool> {
protected:
    bool OverTcp() const override { return GetParam(); }
    void SetUp() override
    {
        if (qEnvironmentVariable("KX_SCREENSHOT").isEmpty())
            GTEST_SKIP() << "runs as the child of a test under X only";
        DebugWindowsUnderX::SetUp();
    }
    // The mouse held on the window's title bar, moved by `by` in steps, let go.
    void DragByTitleBar(DebugWindow window, const QPoint &by)
    {
        TfrmDockable *form = debug_windows().Window(window);
        ASSERT_NE(form, nullptr);
        QWidget *host = form->Host();
        const QPoint start = host->mapToGlobal(QPoint(host->width() / 3, 8));
        const auto send = [&](QEvent::Type type, const QPoint &global, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(host->mapFromGlobal(global)), QPointF(global),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(host, &event);
            QTest::qWait(20);
        };
        // The title bar finds what is under the mouse as the mouse comes onto it.
        send(QEvent::MouseMove, start, Qt::NoButton);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 5; ++step)
            send(QEvent::MouseMove, start + by * step / 5, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + by, Qt::NoButton);
        Settle();
    }
    // F5 as the running IDE takes its key: from the event loop, so that what the command leaves
    // to the loop (the deletion of a window it closed) waits until the command has ended.
    void CompileAndLoadInTheLoop()
    {
        m_boxes.shown.clear();
        Main().Workspace()->setActiveSubWindow(m_editor);
        Main().UpdateActions();
        ASSERT_TRUE(Main().actCompile->isEnabled());
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            Main().actCompile->trigger();
            loop.quit();
        });
        loop.exec();
        ASSERT_TRUE(UntilStopped()) << "loaded and stopped at main's first statement";
        EXPECT_EQ(BoxesShown(), "");
        Settle();
    }
    static QRect Place(DebugWindow window)
    {
        TfrmDockable *form = debug_windows().Window(window);
        return form ? form->Host()->geometry() : QRect();
    }
};

// Watch and Stack dragged to new places at a stop, then F5 (compiled and loaded again), F4 and
// F5: each stands where the user put it, and the next session's placement is that one too.
TEST_P(UserLayoutUnderX, DISABLED_MovedWindowsKeepTheirPlacesThroughF5)
{
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());
    for (QAction *action : {Main().actToggleWatch, Main().actToggleStack})
        Press(action);
    Settle();
    ASSERT_EQ(ShownWindows(), "Stack, Watch");
    std::array<QRect, 2> moved;
    const std::array<DebugWindow, 2> windows = {DebugWindow::Watches, DebugWindow::Stack};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QRect before = Place(windows[i]);
        DragByTitleBar(windows[i], QPoint(-90 - 40 * int(i), -70));
        ASSERT_FALSE(HasFailure());
        moved[i] = Place(windows[i]);
        ASSERT_NE(moved[i].topLeft(), before.topLeft()) << debug_window_name(windows[i])
                                                        << " moved by its title bar";
    }
    const auto expect_kept = [&](const char *when) {
        for (std::size_t i = 0; i < windows.size(); ++i) {
            EXPECT_TRUE(Shown(windows[i])) << debug_window_name(windows[i]) << " " << when;
            EXPECT_EQ(Place(windows[i]), moved[i])
                << debug_window_name(windows[i]) << " went back " << when;
        }
    };
    CompileAndLoadInTheLoop();
    ASSERT_FALSE(HasFailure());
    expect_kept("at F5 from a stop");
    CompileAndLoadInTheLoop();
    ASSERT_FALSE(HasFailure());
    expect_kept("at a second F5");
    Press(Main().actEditMode);
    Settle();
    CompileAndLoadInTheLoop();
    ASSERT_FALSE(HasFailure());
    expect_kept("at F4 then F5");
    // Closed and opened again, each comes from what it stored: the layout the next session
    // shows.
    const std::array<QAction *, 2> commands = {Main().actToggleWatch, Main().actToggleStack};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        Press(commands[i]);
        Settle();
        ASSERT_FALSE(Shown(windows[i]));
        Press(commands[i]);
        Settle();
        EXPECT_EQ(Place(windows[i]), moved[i]) << debug_window_name(windows[i]) << " opened again";
    }
    const QImage shot = x_screen_drawn(Main().screen());
    ASSERT_TRUE(shot.save(qEnvironmentVariable("KX_SCREENSHOT"), "PNG"));
}

// Window > Watch (and each window's own command) chosen once shows the window in front,
// however the user left it: a floating one closed by its close box, a child minimized.
TEST_P(UserLayoutUnderX, DISABLED_OneChoiceShowsAClosedOrMinimizedWindow)
{
    IdePreferences().watch.child = false;
    OpenTheProgram();
    ASSERT_FALSE(HasFailure());
    CompileAndLoad();
    ASSERT_FALSE(HasFailure());
    RunToTheBreakpoint();
    ASSERT_FALSE(HasFailure());

    // The floating Watch closed by the close box of its title bar, then Window > Watch once.
    Press(Main().actToggleWatch);
    Settle();
    TfrmDockable *watches = debug_windows().Window(DebugWindow::Watches);
    ASSERT_NE(watches, nullptr);
    ASSERT_TRUE(watches->IsFloating());
    ASSERT_TRUE(x_wait_framed(watches->Host(), kEventWaitMs));
    auto *close = watches->Host()->findChild<QAbstractButton *>("qt_dockwidget_closebutton");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(Until([&] { return !Shown(DebugWindow::Watches); }, kEventWaitMs))
        << "closed by its close box";
    Press(Main().actToggleWatch);
    Settle();
    EXPECT_TRUE(Shown(DebugWindow::Watches)) << "one Window > Watch after the close box";
    watches = debug_windows().Window(DebugWindow::Watches);
    ASSERT_NE(watches, nullptr);
    ASSERT_TRUE(x_wait_framed(watches->Host(), kEventWaitMs));
    EXPECT_TRUE(Until([&] { return x_stacked_above(watches->Host()->winId(), Main().winId()); },
                      kEventWaitMs))
        << "the Watch window is behind the main window";

    // Each child window minimized, then its command once.
    const std::pair<DebugWindow, QAction *> children[] = {
        {DebugWindow::Stack, Main().actToggleStack},
        {DebugWindow::Registers, Main().actToggleReg},
        {DebugWindow::Disassembly, Main().actToggleAsm},
    };
    for (const auto &[window, action] : children) {
        if (!Shown(window))
            Press(action);
        Settle();
        TfrmDockable *form = debug_windows().Window(window);
        ASSERT_NE(form, nullptr);
        form->SubWindow()->showMinimized();
        Settle();
        ASSERT_TRUE(form->SubWindow()->isMinimized()) << debug_window_name(window);
        Press(action);
        Settle();
        form = debug_windows().Window(window);
        ASSERT_NE(form, nullptr) << debug_window_name(window) << " closed by one choice";
        EXPECT_TRUE(form->IsShown()) << debug_window_name(window);
        EXPECT_FALSE(form->SubWindow()->isMinimized()) << debug_window_name(window);
        EXPECT_EQ(Main().Workspace()->activeSubWindow(), form->SubWindow())
            << debug_window_name(window) << " in front";
        // A second choice closes it, as the toggle does.
        Press(action);
        Settle();
        EXPECT_FALSE(Shown(window)) << debug_window_name(window);
    }
    const QImage shot = x_screen_drawn(Main().screen());
    ASSERT_TRUE(shot.save(qEnvironmentVariable("KX_SCREENSHOT"), "PNG"));
}

// The windows minimized one after another as above, with the window manager's frames; the
// screenshot shows the icons.
TEST_P(UserLayoutUnderX, DISABLED_MinimizedWindowsIconsCoverNoShownWindow)
{
    MinimizeWindowsOneAfterAnother([&] {
        const QImage shot = x_screen_drawn(Main().screen());
        EXPECT_TRUE(shot.save(qEnvironmentVariable("KX_SCREENSHOT"), "PNG"));
    });
}

INSTANTIATE_TEST_SUITE_P(Links, UserLayoutUnderX, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

struct UnderXCase {
    const char *child;
    const char *kept_name;
};

class UserLayoutOnAnXServer : public ::testing::TestWithParam<UnderXCase> {};

TEST_P(UserLayoutOnAnXServer, HoldsWithAWindowManager)
{
    XServerOptions options;
    options.screen = QSize(1280, 800);
    options.window_manager = true;
    const XScreenshot shot = screenshot_under_x(GetParam().child, GetParam().kept_name, options);
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb or a window manager (openbox) is not installed";
    EXPECT_TRUE(shot.failure.empty()) << shot.failure;
}

const UnderXCase kUnderX[] = {
    {"Links/UserLayoutUnderX.DISABLED_MovedWindowsKeepTheirPlacesThroughF5/Pty",
     "moved_windows_pty.png"},
    {"Links/UserLayoutUnderX.DISABLED_MovedWindowsKeepTheirPlacesThroughF5/Tcp",
     "moved_windows_tcp.png"},
    {"Links/UserLayoutUnderX.DISABLED_OneChoiceShowsAClosedOrMinimizedWindow/Pty",
     "one_choice_shows_pty.png"},
    {"Links/UserLayoutUnderX.DISABLED_OneChoiceShowsAClosedOrMinimizedWindow/Tcp",
     "one_choice_shows_tcp.png"},
    {"Links/UserLayoutUnderX.DISABLED_MinimizedWindowsIconsCoverNoShownWindow/Pty",
     "minimized_icons_pty.png"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UserLayoutOnAnXServer, ::testing::ValuesIn(kUnderX),
                         [](const auto &i) {
                             std::string name = i.param.kept_name;
                             name = name.substr(0, name.find('.'));
                             for (char &c : name)
                                 if (c == '_')
                                     c = 'X';
                             return name;
                         });

} // namespace
