// How a debugging session ends, in the IDE on the board stand-in: another host that takes the
// board's session over TCP ends it with one box, and the debug windows up when debugging ends,
// however it ends, are the ones the next load opens again.
#include "BoardSession.h"

#include "../../TARGET/BoardHost.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>

#include <string>
#include <vector>

#include "settings/guiProjects.h"
#include "shell/frmKXDockable.h"

namespace {

constexpr uint32_t kComPort = 34;

class DebugEnding : public BoardSession {
protected:
    DebugEnding() : BoardSession(kComPort) {}
    void SetUp() override
    {
        BoardSession::SetUp();
        if (HasFatalFailure())
            return;
        UseQuickPollsAndTimeOuts();
        m_link = target_operations().GetCommSettings();
        // The default project Project Close opens lives in the test's folder.
        m_default_project = gDefaultProjectPath;
        gDefaultProjectPath = Write("Default.kxp", "");
    }
    void TearDown() override
    {
        BoardSession::TearDown();
        remove_stdio_unit();
        gDefaultProjectPath = m_default_project;
    }

    TCOptionsType m_link;
    std::string m_default_project;
};

// ---- another host takes the session -------------------------------------------------------------

struct TakeOverCase {
    const char *name;
    bool running;
};
void PrintTo(const TakeOverCase &c, std::ostream *out) { *out << c.name; }

class SessionTakenOver : public DebugEnding, public ::testing::WithParamInterface<TakeOverCase> {
protected:
    bool OverTcp() const override { return true; }
};

// The board closes the IDE's connection when another host answers its challenge: the IDE says
// so in one box, whatever it was doing (a poll, a request of the stop), and leaves debug mode.
TEST_P(SessionTakenOver, IsToldInOneBox)
{
    ASSERT_NE(OpenTheLoop(), nullptr);
    ASSERT_EQ(F5FromTheEventLoop(), "");
    if (GetParam().running) {
        Press(Main().actRun);
        ASSERT_TRUE(Until([this] { return Main().RunState() == 2; }));
    }
    Settle();
    m_boxes.shown.clear();
    // A box is modal: the events go on while the user reads it (the polls' timer among them).
    m_boxes.on_show = [](const std::string &) { QTest::qWait(700); };
    auto other = boardtest::open_tcp_session(*m_board, kPassPhrase);
    ASSERT_TRUE(other) << "the other host has the session";
    ASSERT_TRUE(Until([this] { return Main().DebugMode() == 0 && !Main().CommandsBusy(); }));
    // Many poll periods more: nothing else is told.
    QTest::qWait(1000);
    m_boxes.on_show = nullptr;
    EXPECT_EQ(m_boxes.shown.size(), 1u) << BoxesShown();
    EXPECT_NE(BoxesShown().find("Target communication error"), std::string::npos) << BoxesShown();
    Main().UpdateActions();
    EXPECT_TRUE(Main().actCompile->isEnabled()) << "F5 loads again";
}

INSTANTIATE_TEST_SUITE_P(States, SessionTakenOver,
                         ::testing::Values(TakeOverCase{"running", true},
                                           TakeOverCase{"stopped", false}),
                         [](const auto &i) { return std::string(i.param.name); });

// The box the user reads is a real modal box: its own event loop runs the polls' timer, the
// board's messages that were on their way when the link went, and the windows' timers, all
// while the session still stands. A traced run's entries come in behind the loss: the
// handler that takes one fails on the link first; the poll comes after it.
struct LossInABoxCase {
    const char *name;
    bool running;
    bool traced;
    bool printing;
};
void PrintTo(const LossInABoxCase &c, std::ostream *out) { *out << c.name; }

class LinkLostUnderAModalBox : public DebugEnding,
                               public ::testing::WithParamInterface<LossInABoxCase> {
protected:
    bool OverTcp() const override { return true; }
};

TEST_P(LinkLostUnderAModalBox, IsToldInOneBox)
{
    const LossInABoxCase &c = GetParam();
    IdePreferences().enable_tracing = c.traced;
    if (c.printing)
        Write("loop.c", "main()\n{\n    long i;\n    for (i = 0; ; i++)\n"
                        "        printf(\"line %ld\\n\", i);\n}\n");
    ASSERT_NE(OpenTheLoop(), nullptr);
    ASSERT_EQ(F5FromTheEventLoop(), "");
    for (QAction *toggle : {Main().actToggleReg, Main().actToggleStack, Main().actToggleWatch})
        Press(toggle);
    if (c.traced)
        Press(Main().actTraceOn);
    if (c.running) {
        Press(Main().actRun);
        ASSERT_TRUE(Until([this] { return Main().RunState() == 2; }));
    }
    Settle();
    // Up until the user closes it, many poll periods later.
    m_boxes.on_show = [](const std::string &text) {
        QMessageBox box(QApplication::activeWindow());
        box.setText(QString::fromStdString(text));
        box.setWindowModality(Qt::ApplicationModal);
        QTimer::singleShot(1000, &box, [&box] { box.accept(); });
        box.exec();
    };
    // Told once, and once again for the next session's loss: a told loss stays with its link.
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        if (session == 2) {
            ASSERT_EQ(F5FromTheEventLoop(), "");
            if (c.running) {
                Press(Main().actRun);
                ASSERT_TRUE(Until([this] { return Main().RunState() == 2; }));
            }
            Settle();
        }
        m_boxes.shown.clear();
        auto other = boardtest::open_tcp_session(*m_board, kPassPhrase);
        ASSERT_TRUE(other) << "the other host has the session";
        ASSERT_TRUE(Until([this] { return Main().DebugMode() == 0 && !Main().CommandsBusy(); }));
        QTest::qWait(1000);
        EXPECT_EQ(m_boxes.shown.size(), 1u) << BoxesShown();
        EXPECT_NE(BoxesShown().find("Target communication error"), std::string::npos)
            << BoxesShown();
        EXPECT_FALSE(Main().IsPolling()) << "the polls stay stopped";
        Main().UpdateActions();
        EXPECT_TRUE(Main().actCompile->isEnabled()) << "F5 loads again";
        // The other host leaves; the IDE's next F5 takes the board again.
        other.reset();
    }
    m_boxes.on_show = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    States, LinkLostUnderAModalBox,
    ::testing::Values(LossInABoxCase{"running", true, false, false},
                      LossInABoxCase{"stopped", false, false, false},
                      LossInABoxCase{"printing", true, false, true},
                      LossInABoxCase{"traced", true, true, false},
                      LossInABoxCase{"tracedStopped", false, true, false},
                      LossInABoxCase{"tracedPrinting", true, true, true}),
    [](const auto &i) { return std::string(i.param.name); });

// ---- a traced session taken over and dropped -----------------------------------------------------

struct LinkCase {
    const char *name;
    bool tcp;
    bool pass_phrase; // over TCP: the board's challenge asks for one
};
void PrintTo(const LinkCase &c, std::ostream *out) { *out << c.name; }

class TracedSessionTakenAndDropped : public DebugEnding,
                                     public ::testing::WithParamInterface<LinkCase> {
protected:
    bool OverTcp() const override { return GetParam().tcp; }
    // The board has both its links, as kxboard has; without a pass phrase its challenge is
    // answered by sixteen zero bytes, and the IDE asks the user nothing.
    void ConfigureBoard(vsim::StandInConfig &config) const override
    {
        config.serial = true;
        if (OverTcp() && !GetParam().pass_phrase) {
            config.firmware.challenge_method = 0;
            config.firmware.pass_phrase.clear();
        }
    }
};

// The program runs traced when another host answers the board's challenge over TCP and takes
// the session, and then goes away without a word: the board is left running traced, with
// nobody on its link. The IDE's session over TCP ended with one box; over the serial line the
// IDE stays on it. Either way the next F5 loads at the first try, ten times over.
TEST_P(TracedSessionTakenAndDropped, TheNextLoadWorksAtTheFirstTry)
{
    IdePreferences().enable_tracing = true;
    ASSERT_NE(OpenTheLoop(), nullptr);
    ASSERT_EQ(F5FromTheEventLoop(), "");
    int loaded = 0;
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Press(Main().actTraceOn);
        Press(Main().actRun);
        ASSERT_TRUE(Until([this] { return Main().RunState() == 2; }));
        ASSERT_TRUE(m_board->wait_until([](const vsim::BoardFirmware &f) { return f.tracing(); }));
        Settle();
        m_boxes.shown.clear();
        {
            auto other = boardtest::open_tcp_session(*m_board, kPassPhrase);
            ASSERT_TRUE(other) << "the other host has the session";
            if (OverTcp()) {
                ASSERT_TRUE(
                    Until([this] { return Main().DebugMode() == 0 && !Main().CommandsBusy(); }));
                Settle();
                EXPECT_EQ(m_boxes.shown.size(), 1u) << BoxesShown();
            }
            // The board goes on tracing, to the other host now.
            bool traced_to_it = false;
            for (int frames = 0; frames < 100000 && !traced_to_it; ++frames) {
                const auto f = other->next();
                if (!f)
                    break;
                traced_to_it = f->type == kLinkDbg && f->kind() == kDbgTrace;
            }
            ASSERT_TRUE(traced_to_it) << "the board traces to the other host";
            // The other host's own BIOS tag: the IDE's next load begins with the loaders.
            const auto tagged = other->request(kLinkDbg, kDbgSetDebugTag,
                                               {uint8_t(round), 0x7F});
            ASSERT_TRUE(tagged && tagged->ack());
        }
        ASSERT_TRUE(m_board->wait_until([](const vsim::BoardFirmware &f) {
            return f.tracing() && f.link() == vsim::LinkKind::serial;
        })) << "the other host went, the board still traces";
        // A link taken and dropped says so once at most, whatever it was doing.
        Settle();
        EXPECT_LE(m_boxes.shown.size(), 1u) << BoxesShown();
        if (OverTcp())
            target_operations().SetCommSettings(m_link);
        m_board->with_firmware([](vsim::BoardFirmware &f) { f.clear_log(); });
        const std::string why = F5FromTheEventLoop();
        EXPECT_EQ(why, "") << "the load after the other host went";
        // The loaders went again: the board held another host's BIOS.
        EXPECT_TRUE(m_board->with_firmware([&](vsim::BoardFirmware &f) {
            const vsim::LoaderLog &l = f.loader();
            return OverTcp() ? !l.tcp_pilot_image.empty() : l.pilot_complete;
        }));
        loaded += why.empty() ? 1 : 0;
        if (!why.empty()) {
            ASSERT_EQ(F5FromTheEventLoop(), "") << "the load after that";
        }
    }
    EXPECT_EQ(loaded, 10);
}

INSTANTIATE_TEST_SUITE_P(Links, TracedSessionTakenAndDropped,
                         ::testing::Values(LinkCase{"Pty", false, false},
                                           LinkCase{"Tcp", true, true},
                                           LinkCase{"TcpWithoutPassPhrase", true, false}),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the windows the next session opens ----------------------------------------------------------

enum class WayOut { F4, ProjectClose, CloseConnection, CloseTheEditor, WindowCloseAll, LostLink };

struct WayOutCase {
    const char *name;
    WayOut way;
    bool tcp;
};
void PrintTo(const WayOutCase &c, std::ostream *out) { *out << c.name; }

class WindowsComeBack : public DebugEnding, public ::testing::WithParamInterface<WayOutCase> {
protected:
    bool OverTcp() const override { return GetParam().tcp; }

    // Debugging ended the way given; "" when it did.
    std::string Leave(WayOut way)
    {
        switch (way) {
        case WayOut::F4:
            Press(Main().actEditMode);
            break;
        case WayOut::ProjectClose:
            Press(Main().actProjectClose);
            break;
        case WayOut::CloseConnection:
            Press(Main().actCloseSerialPort);
            break;
        case WayOut::CloseTheEditor:
            m_editor->close();
            break;
        case WayOut::WindowCloseAll:
            Press(Main().actCloseAllWindows);
            break;
        case WayOut::LostLink:
            // The board leaves a request unanswered: the poll's time-out ends the session.
            m_board->with_firmware([](vsim::BoardFirmware &f) { f.stay_silent(1); });
            break;
        }
        if (!Until([this] { return Main().DebugMode() == 0 && !Main().CommandsBusy(); }))
            return "still debugging";
        Settle();
        if (way == WayOut::LostLink) {
            m_boxes.shown.clear(); // the box that told of it
            // The board is powered on again: the next load finds it as it is.
            m_board.reset();
            StartBoard();
            UseQuickPollsAndTimeOuts();
            m_link = target_operations().GetCommSettings();
        }
        if (!m_boxes.shown.empty())
            return "a box on the way out: " + BoxesShown();
        // The project the way out opened has the board's link (the user sets it up), and the
        // program is opened again where its editor went.
        target_operations().SetCommSettings(m_link);
        m_editor = OpenTheLoop();
        return m_editor ? "" : "the program did not open again";
    }

    TfrmEdit *m_editor = nullptr;
};

// Three windows opened in the session and one closed: after each way out of debug mode, the
// next F5 opens the same ones, and no other.
TEST_P(WindowsComeBack, AtTheNextLoad)
{
    IdePreferences().open_last = true;
    m_editor = OpenTheLoop();
    ASSERT_NE(m_editor, nullptr);
    ASSERT_EQ(F5FromTheEventLoop(), "");
    for (QAction *toggle : {Main().actToggleReg, Main().actToggleStack, Main().actToggleWatch})
        if (!Shown(toggle == Main().actToggleReg     ? DebugWindow::Registers
                   : toggle == Main().actToggleStack ? DebugWindow::Stack
                                                     : DebugWindow::Watches))
            Press(toggle);
    if (TfrmDockable *code = debug_windows().Window(DebugWindow::Disassembly);
        code && code->IsShown())
        code->CloseWindow();
    Settle();
    std::vector<std::string> up;
    for (DebugWindow window : kModeWindows)
        if (Shown(window))
            up.push_back(debug_window_name(window));
    ASSERT_GE(up.size(), 3u);

    ASSERT_EQ(Leave(GetParam().way), "");
    for (DebugWindow window : kModeWindows)
        EXPECT_FALSE(Shown(window)) << debug_window_name(window) << " left up";
    Main().Workspace()->setActiveSubWindow(m_editor);
    ASSERT_EQ(F5FromTheEventLoop(), "");
    std::vector<std::string> again;
    for (DebugWindow window : kModeWindows)
        if (Shown(window))
            again.push_back(debug_window_name(window));
    EXPECT_EQ(again, up);
}

const WayOutCase kWaysOut[] = {
    {"F4", WayOut::F4, false},
    {"ProjectClose", WayOut::ProjectClose, false},
    {"ProjectCloseOverTcp", WayOut::ProjectClose, true},
    {"CloseConnection", WayOut::CloseConnection, false},
    {"CloseTheEditor", WayOut::CloseTheEditor, false},
    {"WindowCloseAll", WayOut::WindowCloseAll, false},
    {"LostLink", WayOut::LostLink, false},
};

INSTANTIATE_TEST_SUITE_P(Ways, WindowsComeBack, ::testing::ValuesIn(kWaysOut),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
