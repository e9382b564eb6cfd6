// Function entries and exits in the stand-in's execution trace: a C program compiled with debug
// code by kxcc, run traced on the board of each processor, must send one "Enter" as each of its
// functions starts and one "Exit" as it returns, nested as the calls were, each naming its
// function through the PC and XPC it carries (as the host's trace window names them by the map).
#include "BoardHost.h"
#include "SimKxrun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace boardtest;
using vsim::BoardFirmware;
using vsim::CpuModel;

namespace fs = std::filesystem;

namespace {

// Root and xmem functions calling each other, two recursions (root and xmem), a call through a
// pointer, a library call in between (printf, without debug code: not traced).
const char *kNested = R"(int leaf(int v)
{
    return v + 1;
}
xmem int far_twice(int v)
{
    return leaf(v) * 2;
}
int fact(int n)
{
    if (n <= 1)
        return 1;
    return n * fact(n - 1);
}
xmem int countdown(int n)
{
    if (n == 0)
        return 0;
    return countdown(n - 1) + 1;
}
int apply(int (*f)(int), int v)
{
    return f(v);
}
int main()
{
    int r;
    r = far_twice(3);
    r = r + fact(3);
    r = r + countdown(2);
    r = r + apply(leaf, 1);
    printf("%d\n", r);
    return 0;
}
)";

// The calls main makes, as Enter (+) and Exit (-) of each function.
const std::vector<std::string> kCalls = {
    "+far_twice", "+leaf", "-leaf", "-far_twice",
    "+fact", "+fact", "+fact", "-fact", "-fact", "-fact",
    "+countdown", "+countdown", "+countdown", "-countdown", "-countdown", "-countdown",
    "+apply", "+leaf", "-leaf", "-apply",
};

struct Function {
    std::string name;
    int page = -1; // -1: root
    uint16_t start = 0;
    uint16_t size = 0;
};

// The map's "Function mapping" rows of the source file: "[PP:]AAAA SIZE NAME FILE LINE" (the
// file with its folder).
std::vector<Function> functions_of(const fs::path &map, const std::string &source)
{
    std::vector<Function> out;
    std::ifstream in(map);
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        std::string address, size, name, file;
        if (!(row >> address >> size >> name >> file) || fs::path(file).filename() != source ||
            size == "*")
            continue;
        Function f;
        f.name = name;
        const size_t colon = address.find(':');
        if (colon != std::string::npos) {
            f.page = std::stoi(address.substr(0, colon), nullptr, 16);
            address = address.substr(colon + 1);
        }
        f.start = uint16_t(std::stoul(address, nullptr, 16));
        f.size = uint16_t(std::stoul(size));
        out.push_back(f);
    }
    return out;
}

std::string name_at(const std::vector<Function> &functions, uint8_t xpc, uint16_t pc)
{
    for (const Function &f : functions)
        if (pc > f.start && pc < f.start + f.size && (f.page < 0 || f.page == xpc))
            return f.name;
    return "?" + std::to_string(xpc) + ":" + std::to_string(pc);
}

struct Variant {
    const char *name;
    const char *cpu;
    CpuModel model;
};
const Variant kVariants[] = {
    {"Vireon2000", "2000", CpuModel::r2000},
    {"Vireon3000", "3000", CpuModel::r3000},
    {"Z180", "z180", CpuModel::z180},
};

class FunctionTrace : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("kx-function-trace-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Compiles with debug code and starts a board of the processor with the image in flash,
    // stopped at main's first statement.
    void Load(const std::string &source)
    {
        std::ofstream(m_dir / "prog.c") << source;
        const fs::path image = m_dir / "prog.bin";
        const auto compiled = simtest::run_tool("kxcc --cpu " + std::string(GetParam().cpu) +
                                                    " -o " + image.string() + " " +
                                                    (m_dir / "prog.c").string(),
                                                60);
        ASSERT_EQ(compiled.status, 0) << compiled.text;
        m_functions = functions_of(m_dir / "prog.map", "prog.c");
        ASSERT_FALSE(m_functions.empty()) << "no functions in the map";
        std::ifstream in(image, std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

        vsim::StandInConfig config = debug_config();
        config.firmware.model = GetParam().model;
        m_board.board = std::make_unique<vsim::BoardStandIn>(config);
        ASSERT_TRUE(m_board.board->with_firmware(
            [&](BoardFirmware &fw) { return fw.board().load(0, bytes); }));
        std::string error;
        ASSERT_TRUE(m_board.board->start(error)) << error;
        m_board.host = open_tcp_session(*m_board.board);
        ASSERT_TRUE(m_board.host);
    }

    void TraceOn()
    {
        ASSERT_TRUE(acked(m_board.host->request(kLinkDbg, kDbgSetTraceFlags, {0x81})));
        ASSERT_TRUE(m_board.host->message()) << "the status after the flags";
    }

    // Runs to the program's end and gives its Enter and Exit packets as "+name" and "-name",
    // checking that each is a full packet with bit 0 set.
    std::vector<std::string> RunTraced(std::vector<Frame> *all = nullptr)
    {
        EXPECT_TRUE(acked(m_board.host->request(kLinkDbg, kDbgRunProgram)));
        const std::vector<Frame> report = m_board.until_stop();
        if (all)
            *all = report;
        std::vector<std::string> calls;
        for (const Frame &f : report) {
            if (f.type != kLinkDbg || f.kind() != kDbgTrace)
                continue;
            EXPECT_EQ(f.payload.size(), vsim::kTracePacketSize);
            const uint8_t action = f.payload.at(0) & 0xFC;
            if (action == vsim::kTraceExecute)
                continue;
            EXPECT_TRUE(f.payload[0] & vsim::kTraceRunsOn) << hex(f.payload);
            const std::string name = name_at(m_functions, f.payload.at(3), le16(f.payload, 26));
            const char *sign = action == vsim::kTraceEnter ? "+"
                               : action == vsim::kTraceExit ? "-"
                                                             : "?";
            calls.push_back(sign + name);
        }
        return calls;
    }

    fs::path m_dir;
    std::vector<Function> m_functions;
    DebugBoard m_board;
};

TEST_P(FunctionTrace, EnterAndExitNestAsTheCalls)
{
    Load(kNested);
    ASSERT_FALSE(HasFatalFailure());
    // Started (stopped at main's first statement) before tracing: main's entry is not seen.
    m_board.host->send(kLinkDbg, kDbgStartProgram);
    m_board.until_stop();
    TraceOn();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<Frame> report;
    std::vector<std::string> calls = RunTraced(&report);
    EXPECT_EQ(calls, kCalls) << "main entered untraced: its return is no Exit";

    // Each Enter comes right before its function's first Execute, which carries the same
    // registers; an Exit carries the SP its function returned with, above the Enter's.
    size_t enters = 0;
    for (size_t i = 0; i + 1 < report.size(); ++i) {
        if (report[i].kind() != kDbgTrace || (report[i].payload[0] & 0xFC) != vsim::kTraceEnter)
            continue;
        ++enters;
        ASSERT_EQ(report[i + 1].kind(), kDbgTrace);
        EXPECT_EQ(report[i + 1].payload[0] & 0xFC, vsim::kTraceExecute);
        EXPECT_EQ(Bytes(report[i].payload.begin() + 1, report[i].payload.end()),
                  Bytes(report[i + 1].payload.begin() + 1, report[i + 1].payload.end()));
    }
    EXPECT_EQ(enters, 10u);
}

// Started traced, main's entry is seen too, and its return to the start-up code; a second start
// forgets what the first left.
TEST_P(FunctionTrace, AStartTracedSeesMainAndAStartAgainBeginsAfresh)
{
    Load(kNested);
    ASSERT_FALSE(HasFatalFailure());
    for (int start = 0; start < 2; ++start) {
        TraceOn();
        ASSERT_FALSE(HasFatalFailure());
        m_board.host->send(kLinkDbg, kDbgStartProgram);
        std::vector<std::string> first;
        for (const Frame &f : m_board.until_stop())
            if (f.kind() == kDbgTrace && (f.payload[0] & 0xFC) == vsim::kTraceEnter)
                first.push_back("+" + name_at(m_functions, f.payload.at(3), le16(f.payload, 26)));
        EXPECT_EQ(first, std::vector<std::string>{"+main"}) << "start " << start;
        std::vector<std::string> wanted = kCalls;
        wanted.push_back("-main");
        EXPECT_EQ(RunTraced(), wanted) << "start " << start;
    }
}

// Untraced, nothing of it is sent.
TEST_P(FunctionTrace, NothingWithoutTracing)
{
    Load(kNested);
    ASSERT_FALSE(HasFatalFailure());
    m_board.host->send(kLinkDbg, kDbgStartProgram);
    m_board.until_stop();
    EXPECT_EQ(RunTraced(), std::vector<std::string>{});
}


// Costatements, a cofunction and a slice (which runs on a stack of its own) calling functions:
// every Exit leaves the innermost function entered, and every function is left as often as it
// was entered.
const char *kConcurrent = R"(int hits;
int helper(int v)
{
    return v + 1;
}
cofunc int worker(int n)
{
    int i;
    for (i = 0; i < n; i++) {
        hits = helper(hits);
        yield;
    }
    return n;
}
int step(int v)
{
    return helper(v) + 1;
}
int main()
{
    int round, r;
    r = 0;
    for (round = 0; round < 4; round++) {
        costate {
            hits = helper(hits);
            waitfordone { r = worker(2); }
        }
        costate {
            hits = step(hits);
            yield;
            hits = step(hits);
        }
        slice(200, 20) {
            hits = step(hits);
            yield;
            hits = helper(hits);
        }
    }
    printf("%d %d\n", hits, r);
    return 0;
}
)";

TEST_P(FunctionTrace, ConcurrentProgramsStayNested)
{
    Load(kConcurrent);
    ASSERT_FALSE(HasFatalFailure());
    m_board.host->send(kLinkDbg, kDbgStartProgram);
    m_board.until_stop();
    TraceOn();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> calls = RunTraced();
    std::string all;
    for (const std::string &c : calls)
        all += c + " ";
    std::vector<std::string> open;
    for (const std::string &c : calls) {
        if (c[0] == '+') {
            open.push_back(c.substr(1));
            continue;
        }
        ASSERT_FALSE(open.empty()) << all;
        EXPECT_EQ(c.substr(1), open.back()) << all;
        open.pop_back();
    }
    EXPECT_TRUE(open.empty()) << all;
    EXPECT_GT(calls.size(), 20u) << all;
}

INSTANTIATE_TEST_SUITE_P(Processors, FunctionTrace, ::testing::ValuesIn(kVariants),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
