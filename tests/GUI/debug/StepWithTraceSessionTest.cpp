// F8 with the Assembly window up and a debug window the active one (the Trace window while
// tracing is on), in the IDE on the board stand-in over the pseudo-terminal and loopback TCP: a
// step is the same step on both links. Without tracing it is one instruction; with "Enable
// Tracing" on, Step Over is a source step (the trace records statements), so F8 ends at the
// start of a statement, never one instruction short of it or past it, on both links.
#include "BoardSession.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QEventLoop>

#include <array>
#include <cstdint>
#include <string>

#include "debug/frmKXStdio.h"
#include "debug/frmKXTrace.h"
#include "debugger/DB_DA.h"
#include "link/DB_BP.h"
#include "link/guiTrace.h"

namespace {

constexpr uint32_t kComPort = 26;

constexpr const char *kProgram = "int arr[4];\n"                         // 1
                                 "int total;\n"                          // 2
                                 "main()\n"                              // 3
                                 "{\n"                                   // 4
                                 "    int i;\n"                          // 5
                                 "    for (;;) {\n"                      // 6
                                 "        for (i = 0; i < 4; i++) {\n"   // 7
                                 "            arr[i] = i * 2;\n"         // 8
                                 "            total = total + arr[i];\n" // 9
                                 "        }\n"                           // 10
                                 "    }\n"                               // 11
                                 "}\n";                                  // 12

struct StepCase {
    const char *name;
    bool tcp;
    bool tracing;
};

const StepCase kStepCases[] = {{"Pty", false, false}, {"Tcp", true, false}};
const StepCase kTracedStepCases[] = {{"PtyTracing", false, true}, {"TcpTracing", true, true}};

class StepWithTrace : public BoardSession, public ::testing::WithParamInterface<StepCase> {
protected:
    StepWithTrace() : BoardSession(kComPort) {}
    bool OverTcp() const override { return GetParam().tcp; }
    void SetUp() override
    {
        BoardSession::SetUp();
        set_debug_windows(nullptr);
        install_stdio_unit();
        if (GetParam().tracing) {
            IdePreferences().enable_tracing = true;
            trace_buf().SetTraceOptions();
        }
    }
    void TearDown() override
    {
        if (frmTrace)
            delete frmTrace->Host();
        BoardSession::TearDown();
        remove_stdio_unit();
        IdePreferences().enable_tracing = false;
    }

    uint16_t BoardPc()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) { return f.cpu().pc; });
    }
    // The length of the instruction at the board's PC, read from its memory.
    uint16_t InstructionLengthAtPc()
    {
        const uint16_t pc = BoardPc();
        std::array<uint8_t, 4> bytes{};
        m_board->with_firmware([&](vsim::BoardFirmware &f) {
            for (std::size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = f.board().read(uint16_t(pc + i), 0);
            return 0;
        });
        return instructionLength(bytes, true);
    }
    // A key where the focus is, from the event loop.
    void Key(int key)
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            focus = &Main();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            QTest::keyClick(focus, Qt::Key(key));
            loop.quit();
        });
        loop.exec();
    }
    // The window in front, a list of it focused, as after a click into it.
    void ClickInto(TfrmDockable *window, QWidget *control)
    {
        ASSERT_NE(window, nullptr);
        Main().activateWindow();
        (void)QTest::qWaitForWindowActive(&Main());
        window->BringToFront();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            control->setFocus();
            return control->hasFocus();
        }));
        ASSERT_EQ(Main().ActiveEditorWindow(), nullptr) << "a debug window in front";
    }
    bool AtAStatement(uint16_t pc)
    {
        source_item at;
        return breakpoint_tables().lookupBreakpointByAddress(pc, SourceTable::Line, at);
    }
};

// Stopped at the breakpoint with the Assembly window up (and the Trace window while tracing),
// a debug window active: F8 twice, each a step as the settings say, the same on both links.
TEST_P(StepWithTrace, F8FromADebugWindowStepsTheSameOnBothLinks)
{
    TfrmEdit *editor = Main().OpenFile(Write("prog.c", kProgram));
    ASSERT_NE(editor, nullptr);
    Press(Main().actCompile);
    ASSERT_TRUE(UntilStopped()) << BoxesShown();
    Main().Workspace()->setActiveSubWindow(editor);
    editor->Editor()->setCursorPosition(8, 12);
    Press(Main().actToggleBreakpoint);
    ASSERT_EQ(breakpointList().size(), 1u);
    if (GetParam().tracing) {
        Press(Main().actTraceOn);
        // The board tells that tracing runs with a status byte after its answer: taken before
        // anything else asks for the registers.
        ASSERT_TRUE(Until([] { return IdePreferences().tracing; }));
    }
    Press(Main().actRun);
    ASSERT_TRUE(UntilStopped()) << BoxesShown();
    if (!Main().actToggleAsm->isChecked())
        Press(Main().actToggleAsm);
    // The Watch window up too: a step's stop while tracing sets the target's trace flags
    // again for it.
    if (!Main().actToggleWatch->isChecked())
        Press(Main().actToggleWatch);
    if (GetParam().tracing) {
        Press(Main().actToggleTrace);
        ASSERT_TRUE(Until([] { return frmTrace && frmTrace->IsShown(); }));
    }
    Settle();
    ASSERT_EQ(BoxesShown(), "");

    for (int step = 0; step < 2; ++step) {
        if (GetParam().tracing) {
            ClickInto(frmTrace, frmTrace ? frmTrace->lbxTrace : nullptr);
        } else {
            TfrmDockable *assembly = debug_windows().Window(DebugWindow::Disassembly);
            ASSERT_NE(assembly, nullptr);
            QWidget *control = assembly;
            for (QWidget *child : assembly->findChildren<QWidget *>())
                if (child->isVisible() && child->focusPolicy() != Qt::NoFocus) {
                    control = child;
                    break;
                }
            ClickInto(assembly, control);
        }
        ASSERT_FALSE(HasFailure());
        const uint16_t before = BoardPc();
        const uint16_t length = InstructionLengthAtPc();
        Key(Qt::Key_F8);
        ASSERT_TRUE(Until([&] {
            return Main().RunState() == 1 && !debugger_operations().StepPending();
        })) << BoxesShown();
        QTest::qWait(200);
        EXPECT_EQ(BoxesShown(), "");
        const uint16_t after = BoardPc();
        if (GetParam().tracing) {
            EXPECT_NE(after, before) << "step " << step;
            EXPECT_TRUE(AtAStatement(after))
                << "step " << step << " from " << std::hex << before << " ended at " << after
                << ", inside a statement";
        } else {
            EXPECT_EQ(after, uint16_t(before + length))
                << "step " << step << " from " << std::hex << before << " (an instruction of "
                << length << " bytes)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, StepWithTrace, ::testing::ValuesIn(kStepCases),
                         [](const auto &i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Traced, StepWithTrace, ::testing::ValuesIn(kTracedStepCases),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
