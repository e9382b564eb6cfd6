// Loads on a machine whose every core is busy, with the link's waits as a user has them (the
// factory time-outs, retry counts and loader waits, none widened for the test): the IDE on the
// board stand-in over the pseudo-terminal and loopback TCP, one busy process per core beside
// it, F5 then Close Connection ten times over; every stage of every load (cold loader, pilot
// BIOS, download, run to main) passes without a box. And a board that says nothing still
// times out, in bounded time, at each stage's raw wait.
#include "BoardSession.h"

#include <QElapsedTimer>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uint32_t kComPort = 33;

// Each busy process gives up by itself after this long, should the test never stop it.
constexpr unsigned kBusyLimitSeconds = 240;

// One busy process per core for as long as it lives: each spins until it is killed, or its
// parent goes, or its own time limit has passed.
class BusyCores {
public:
    BusyCores()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                ::alarm(kBusyLimitSeconds);
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
    }
    ~BusyCores()
    {
        for (pid_t pid : m_pids)
            ::kill(pid, SIGKILL);
        for (pid_t pid : m_pids)
            ::waitpid(pid, nullptr, 0);
    }
    BusyCores(const BusyCores &) = delete;
    BusyCores &operator=(const BusyCores &) = delete;
    size_t Count() const { return m_pids.size(); }

private:
    std::vector<pid_t> m_pids;
};

struct LoadLink {
    const char *name;
    bool tcp;
};
void PrintTo(const LoadLink &l, std::ostream *out) { *out << l.name; }

const LoadLink kLoadLinks[] = {{"Pty", false}, {"Tcp", true}};

class BusyMachineLoad : public BoardSession, public ::testing::WithParamInterface<LoadLink> {
protected:
    BusyMachineLoad() : BoardSession(kComPort) {}
    bool OverTcp() const override { return GetParam().tcp; }
    void SetUp() override
    {
        BoardSession::SetUp();
        if (HasFatalFailure())
            return;
        UseTheUsersWaits();
    }

    // Every wait of the link as the user has it: the link's own timings, and the time-outs,
    // retry counts and poll intervals of a new project's communication settings.
    void UseTheUsersWaits()
    {
        link_timings() = TLinkTimings{};
        const TCOptionsType factory;
        TCOptionsType o = target_operations().GetCommSettings();
        o.serial_response_timeout = factory.serial_response_timeout;
        o.tcp_response_timeout = factory.tcp_response_timeout;
        o.serial_retry_count = factory.serial_retry_count;
        o.tcp_retry_count = factory.tcp_retry_count;
        o.serial_poll_period = factory.serial_poll_period;
        o.tcp_poll_period = factory.tcp_poll_period;
        target_operations().SetCommSettings(o);
    }
};

// Ten loads in a row, every core busy, at the user's waits: each one passes every stage.
TEST_P(BusyMachineLoad, EveryStagePassesWithEveryCoreBusy)
{
    TfrmEdit *editor = OpenTheLoop();
    ASSERT_NE(editor, nullptr);
    BusyCores busy;
    ASSERT_GT(busy.Count(), 0u);
    int passed = 0;
    for (int load = 1; load <= 10; ++load) {
        Main().Workspace()->setActiveSubWindow(editor);
        const size_t frames_before =
            m_board->with_firmware([](vsim::BoardFirmware &f) { return f.frames().size(); });
        const std::string why = F5FromTheEventLoop();
        EXPECT_EQ(why, "") << "load " << load;
        if (why.empty()) {
            // The board went through the loader stages and took the program this time.
            const bool loaded = m_board->with_firmware([&](vsim::BoardFirmware &f) {
                const vsim::LoaderLog &l = f.loader();
                const bool loaders = OverTcp() ? !l.tcp_pilot_image.empty() : l.pilot_complete;
                return loaders && f.frames().size() > frames_before;
            });
            EXPECT_TRUE(loaded) << "load " << load;
            passed += loaded ? 1 : 0;
        }
        Press(Main().actCloseSerialPort);
        Until([this] { return Main().DebugMode() == 0 && !Main().CommandsBusy(); });
        EXPECT_EQ(BoxesShown(), "") << "closing after load " << load;
    }
    EXPECT_EQ(passed, 10);
}

INSTANTIATE_TEST_SUITE_P(Links, BusyMachineLoad, ::testing::ValuesIn(kLoadLinks),
                         [](const auto &i) { return std::string(i.param.name); });

// A board that never echoes the pilot header (its cold loader did not start): the pilot stage
// fails with the pilot's own message after the user's answer time, not at once and not after
// waiting without end.
class SilentPilot : public BusyMachineLoad {
protected:
    void ConfigureBoard(vsim::StandInConfig &config) const override
    {
        config.before_serial_read = [](int line) {
            // The board takes nothing in: the host's bytes vanish unread.
            uint8_t sink[4096];
            while (::read(line, sink, sizeof sink) > 0) {
            }
        };
    }
};

TEST_P(SilentPilot, TimesOutInBoundedTime)
{
    ASSERT_NE(OpenTheLoop(), nullptr);
    QElapsedTimer clock;
    clock.start();
    const std::string why = F5FromTheEventLoop();
    const qint64 ms = clock.elapsed();
    EXPECT_NE(why.find("While Sending Pilot BIOS"), std::string::npos) << why;
    EXPECT_EQ(Main().DebugMode(), 0);
    // The answer time is the serial response time-out; the user's waits of the cold load
    // (the reset's DTR pulse and the drain, about 1.4 s) come before it.
    const TCOptionsType factory;
    EXPECT_GE(ms, qint64(factory.serial_response_timeout));
    EXPECT_LT(ms, 15000) << "a silent board times out in bounded time";
}

// The raw stages are the serial line's.
INSTANTIATE_TEST_SUITE_P(Links, SilentPilot, ::testing::Values(kLoadLinks[0]),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
