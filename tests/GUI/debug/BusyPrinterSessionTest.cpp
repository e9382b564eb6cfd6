// A debug session in the IDE on the board stand-in, over the whole build, with a program that
// prints without pause: on the pseudo-terminal and on loopback TCP, F9 lets it print thousands
// of lines while the poll goes on, then Stop, the registers, a step, F9, Stop again and F5 of
// another program onto the same board are each answered, no box comes, and the stdio log holds
// every line in order. A session ended by a time-out while the program prints, and an IDE that
// ended without a word to the board (its link dropped mid-session), leave the board loadable:
// the next F5 loads and runs.
#include "BoardSession.h"

#include <QMdiArea>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "debug/frmKXStdio.h"
#include "editor/frmKXEditor.h"
#include "link/TC.h"
#include "settings/guiKXPreferences.h"
#include "shell/kxwStartup.h"

namespace {

constexpr uint32_t kComPort = 22;

// The program of the report: a line a turn, without pause.
constexpr const char *kPrinter = "main()\n"
                                 "{\n"
                                 "    long i;\n"
                                 "    i = 0;\n"
                                 "    while (1) {\n"
                                 "        printf(\"line %ld\\n\", i);\n"
                                 "        i++;\n"
                                 "    }\n"
                                 "}\n";

// The next program loaded onto the same board.
constexpr const char *kSecond = "main()\n"
                                "{\n"
                                "    int n;\n"
                                "    for (n = 0; ; n++) {\n"
                                "        printf(\"again %d\\n\", n);\n"
                                "    }\n"
                                "}\n";

// Lines of output the test lets the printer write before it stops it (on the pty at 115,200
// baud, a second's worth, in which the program could print a hundred times as many).
constexpr int kLinesFirst = 1200;
constexpr int kLinesMore = 400;

class BusyPrinter : public BoardSession, public ::testing::WithParamInterface<bool> {
protected:
    BusyPrinter() : BoardSession(kComPort) {}
    bool OverTcp() const override { return GetParam(); }
    // The pty carries bytes no faster than a serial line at the speed the host set: the
    // program prints far faster than that, as on a board.
    void ConfigureBoard(vsim::StandInConfig &config) const override { config.paced = !OverTcp(); }

    void SetUp() override
    {
        BoardSession::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
        // Every block of output goes to the log as well, which the test reads whole.
        StdioWindowSettings &stdio = IdePreferences().stdio;
        stdio.log_stdio = true;
        stdio.append = false;
        stdio.log_file = Path("stdio.log");
        ShortPolls();
    }
    void TearDown() override
    {
        BoardSession::TearDown();
        remove_stdio_unit();
    }

    // The poll comes every tenth of a second, many times while the program prints.
    void ShortPolls()
    {
        TCOptionsType o = target_operations().GetCommSettings();
        o.serial_poll_period = 100;
        o.tcp_poll_period = 100;
        target_operations().SetCommSettings(o);
    }

    // F5 on a program written to `name` (once): compiled, loaded, stopped at main; no box.
    void Load(const std::string &name, const char *text)
    {
        if (!std::filesystem::exists(Path(name)))
            Write(name, text);
        TfrmEdit *editor = Main().OpenFile(Path(name));
        ASSERT_NE(editor, nullptr);
        Main().Workspace()->setActiveSubWindow(editor);
        Press(Main().actCompile);
        ASSERT_EQ(BoxesShown(), "");
        ASSERT_TRUE(UntilStopped()) << "loaded and stopped at main";
    }

    // The log's lines.
    std::vector<std::string> LogLines() const
    {
        std::ifstream in(IdePreferences().stdio.log_file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::size_t LogSize() const
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(IdePreferences().stdio.log_file, ec);
        return ec ? 0 : std::size_t(size);
    }

    // Runs events until the log holds at least `lines` lines (a line is at least 7 bytes) of
    // this run (its first line starts with `prefix`), or a box comes; a generous bound, never
    // reached by a session that works.
    bool UntilLogged(std::size_t lines, const std::string &prefix = "line ")
    {
        for (int i = 0; i < 30000 && BoxesShown().empty(); ++i) {
            if (LogSize() >= lines * 7) {
                const auto all = LogLines();
                if (all.size() >= lines && all.front().rfind(prefix, 0) == 0)
                    return true;
            }
            QTest::qWait(10);
        }
        return false;
    }

    // Every line of the log is "<prefix> <n>" with n counting from 0; the count of lines.
    ::testing::AssertionResult Consecutive(const char *prefix)
    {
        const auto lines = LogLines();
        if (lines.empty())
            return ::testing::AssertionFailure() << "nothing logged";
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string want = std::string(prefix) + " " + std::to_string(n);
            // The last line may still be on its way when the program stopped in its printf.
            if (lines[n] != want && !(n + 1 == lines.size() && want.rfind(lines[n], 0) == 0))
                return ::testing::AssertionFailure()
                       << "line " << n << " is \"" << lines[n] << "\", want \"" << want
                       << "\" (" << lines.size() << " lines)";
        }
        return ::testing::AssertionSuccess() << lines.size() << " lines";
    }

    // The requests of the poll the board received.
    std::size_t Polls()
    {
        return m_board->with_firmware([this](vsim::BoardFirmware &f) {
            std::size_t n = 0;
            for (const auto &frame : f.frames())
                n += OverTcp() ? frame.type == kLinkDbg && frame.subtype == kDbgNoop
                               : frame.type == kLinkSys && frame.subtype == kSysNoop;
            return n;
        });
    }

    bool BoardRuns()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) { return f.running(); });
    }
};

// F9, thousands of lines under the poll, Stop, the registers, F8, F9, Stop, and F5 of another
// program onto the same board: every request answered, no box, every line logged in order.
TEST_P(BusyPrinter, EveryRequestIsAnsweredAndEveryLineArrives)
{
    Load("printer.c", kPrinter);
    ASSERT_FALSE(HasFailure());
    const std::size_t polls_before = Polls();
    Press(Main().actRun);
    ASSERT_TRUE(UntilLogged(kLinesFirst)) << BoxesShown();
    // The poll goes on while the program prints (on a fast link the lines may come before it).
    for (int i = 0; i < 30000 && Polls() <= polls_before + 1 && BoxesShown().empty(); ++i)
        QTest::qWait(10);
    EXPECT_GT(Polls(), polls_before + 1) << "the poll went on while the program printed";
    EXPECT_EQ(BoxesShown(), "");

    Press(Main().actStop);
    ASSERT_TRUE(UntilStopped());
    ASSERT_EQ(BoxesShown(), "");
    EXPECT_FALSE(BoardRuns());

    // The registers the IDE shows are the board's.
    Press(Main().actToggleReg);
    Settle();
    ASSERT_EQ(BoxesShown(), "");
    const uint16_t board_pc = m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().pc; });
    EXPECT_EQ(uint16_t(gTargetRegisters.PC), board_pc);

    // F8: one instruction, over a call.
    Press(Main().actStepOver);
    ASSERT_TRUE(UntilStopped());
    ASSERT_EQ(BoxesShown(), "");

    const std::size_t logged = LogLines().size();
    Press(Main().actRun);
    ASSERT_TRUE(UntilLogged(logged + kLinesMore)) << BoxesShown();
    Press(Main().actStop);
    ASSERT_TRUE(UntilStopped());
    ASSERT_EQ(BoxesShown(), "");
    EXPECT_TRUE(Consecutive("line"));

    // Another program onto the same board: its run's log starts with its own first line.
    Load("second.c", kSecond);
    ASSERT_FALSE(HasFailure());
    Press(Main().actRun);
    ASSERT_TRUE(UntilLogged(100, "again ")) << BoxesShown();
    Press(Main().actStop);
    ASSERT_TRUE(UntilStopped());
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_TRUE(Consecutive("again"));
}

// The poll times out while the program prints (the board made deaf to it): the box says so and
// debugging ends; the next F5 onto the same board loads the program again and runs it.
TEST_P(BusyPrinter, AfterATimeOutTheNextF5LoadsAndRuns)
{
    // The time-out this test waits for, shorter than the session's margin.
    TCOptionsType o = target_operations().GetCommSettings();
    o.serial_response_timeout = o.tcp_response_timeout = 5000;
    target_operations().SetCommSettings(o);
    Load("printer.c", kPrinter);
    ASSERT_FALSE(HasFailure());
    Press(Main().actRun);
    ASSERT_TRUE(UntilLogged(500)) << BoxesShown();
    m_board->with_firmware([](vsim::BoardFirmware &f) { f.stay_silent(1); });
    for (int i = 0; i < 3000 && Main().DebugMode() != 0; ++i)
        QTest::qWait(10);
    ASSERT_EQ(Main().DebugMode(), 0) << "the time-out ended debugging";
    EXPECT_NE(BoxesShown().find("Timeout while waiting for response from target."),
              std::string::npos)
        << BoxesShown();
    m_boxes.shown.clear();
    std::filesystem::remove(IdePreferences().stdio.log_file);

    Load("printer.c", kPrinter);
    ASSERT_FALSE(HasFailure());
    Press(Main().actRun);
    ASSERT_TRUE(UntilLogged(200)) << BoxesShown();
    Press(Main().actStop);
    ASSERT_TRUE(UntilStopped());
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_TRUE(Consecutive("line"));
}

// The IDE ends mid-session without a word to the board (its link dropped as a killed process
// drops it) while the program prints; started again, its first F5 loads and runs.
TEST_P(BusyPrinter, AfterTheIdeWasKilledTheFirstF5LoadsAndRuns)
{
    Load("printer.c", kPrinter);
    ASSERT_FALSE(HasFailure());
    Press(Main().actRun);
    ASSERT_TRUE(UntilLogged(500)) << BoxesShown();

    // The link objects go with nothing sent; then the window, whose end finds no link.
    ShutdownLink();
    install_target_link();
    install_debugger_link();
    m_main->close();
    FinishIde();
    m_main = nullptr;
    Settle();
    m_boxes.shown.clear();
    EXPECT_TRUE(BoardRuns()) << "the board prints on, alone";
    if (OverTcp())
        AnswerThePassPhrase();
    std::filesystem::remove(IdePreferences().stdio.log_file);

    Load("printer.c", kPrinter);
    ASSERT_FALSE(HasFailure());
    Press(Main().actRun);
    ASSERT_TRUE(UntilLogged(200)) << BoxesShown();
    Press(Main().actStop);
    ASSERT_TRUE(UntilStopped());
    EXPECT_EQ(BoxesShown(), "");
    EXPECT_TRUE(Consecutive("line"));
}

INSTANTIATE_TEST_SUITE_P(Links, BusyPrinter, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Tcp" : "Pty"); });

} // namespace
