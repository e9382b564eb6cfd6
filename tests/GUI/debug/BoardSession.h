// BoardSession: the fixture of the debugging sessions on the board stand-in, over the whole
// build: the real library catalogue, linker, target link and debugger core, our BIOS compiled
// from a copy in the test's folder (its compile writes its map and tables beside it, never into
// the staged resources other programs share), the cold and pilot loaders, and the stand-in cold
// on a pseudo-terminal, or on loopback TCP where its challenge asks for a pass phrase that the
// user types into the IDE's form. The link's fixed waits of the IDE's own (the cold load's DTR
// pulse and drain, the BIOS's start) are shortened for the test and put back after it; its
// response time-outs are widened (BusyMachineLoadTest loads at the user's); the next test's
// compile starts without this test's BIOS.
#pragma once

#include "GuiHarness.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BoardStandIn.h"
#include "SeamDoubles.h"
#include "core/CC_ADDR.h"
#include "core/CC_STAB.h"
#include "core/SEAM_CODEGEN.h"
#include "core/SEAM_LINKER.h"
#include "core/SEAM_TARGET.h"
#include "debug/frmKXStdio.h"
#include "debug/frmKXWatches.h"
#include "debug/guiDebugWindows.h"
#include "debug/guiDebugger.h"
#include "debugger/TCOptions.h"
#include "driver/CC_GO.h"
#include "editor/frmKXEditor.h"
#include "link/TConnection.h"
#include "link/TSerialConnection.h"
#include "link/TcRequests.h"
#include "link/TcTargetOperations.h"
#include "link/cWatchList.h"
#include "link/guiCompilerInterface.h"
#include "options/frmKXPassPhrase.h"
#include "settings/guiKXPreferences.h"

// Goes round for ever: `total` sums 0 to 9 in each round, `rounds` counts them.
inline constexpr const char *kRoundsLoop = "int total;\n"                               // 1
                                           "int rounds;\n"                              // 2
                                           "main()\n"                                   // 3
                                           "{\n"                                        // 4
                                           "    int i;\n"                               // 5
                                           "    for (rounds = 0; ; rounds++) {\n"       // 6
                                           "        total = 0;\n"                       // 7
                                           "        for (i = 0; i < 10; i++) {\n"       // 8
                                           "            total = total + i;\n"           // 9
                                           "        }\n"                                // 10
                                           "        rounds = rounds + 0;\n"             // 11
                                           "    }\n"                                    // 12
                                           "}\n";                                       // 13

// The windows entering debug mode opens.
inline constexpr std::array<DebugWindow, 5> kModeWindows = {
    DebugWindow::Disassembly, DebugWindow::Stack, DebugWindow::Registers, DebugWindow::Stdio,
    DebugWindow::Watches};

class BoardSession : public GuiTest {
protected:
    // How long the link waits for the stand-in before it calls the board lost.
    static constexpr uint32_t kSessionWaitMs = 20000;

    // The serial port number the session's link opens (each test program's own).
    explicit BoardSession(uint32_t com_port) : m_com_port(com_port) {}

    void SetUp() override
    {
        namespace fs = std::filesystem;
        GuiTest::SetUp();
        set_linker_seam(nullptr);
        set_codegen_seam(nullptr);
        set_breakpoint_tables(nullptr);
        ShutdownLink();
        install_target_link();
        install_debugger_link();
        m_saved_timings = link_timings();
        TLinkTimings &t = link_timings();
        t.cold_dtr_ms = t.cold_start_ms = t.cold_end_ms = t.cold_drain_ms = 1;
        t.usb_serial_delay_ms = 0;
        t.bios_start_ms = 0;

        const fs::path resources = fs::path(KX_TOOLS_DIR).parent_path() / "korvex";
        const fs::path target = fs::path(KX_TEST_DATA) / ".." / ".." / "TARGET" / "bios";
        TIdePreferences &p = IdePreferences();
        p.cold_loader_file = (target / "coldload.bin").string();
        p.pilot_bios_file = (target / "pilot.bin").string();
        p.output_mode = 0;
        p.enable_tracing = false;
        p.include_bios = true;
        p.include_rst28 = true;
        set_compiler_directories(resources.string(), "", {});
        set_libraries_file((resources / p.lib_dir_file).string());
        fs::create_directories(m_dir / "bios");
        fs::copy_file(resources / "bios" / "Vireonbios.c", m_dir / "bios" / "Vireonbios.c",
                      fs::copy_options::overwrite_existing);
        set_bios_file((m_dir / "bios" / "Vireonbios.c").string());

        StartBoard();
        SetLoaderBaudRates(2400, 57600, 115200);
        gPilotLoad = 1;
        gBiosTimeStamp = 0;
        ClearCompileFlags();
        set_compile_mode(1);
    }
    void TearDown() override
    {
        // What the test left on the board (powered off and on, say) may not answer the leaving
        // of debug mode: that is not waited for as long as a loaded machine's margin.
        target_operations().TcSetResponseTimeout(500);
        if (m_main)
            m_main->SetDebugMode(0);
        ShutdownLink();
        gTCPPassPhraseControl.Reset();
        gTCPPassPhraseControl.SetDialogFactory(nullptr);
        m_board.reset();
        SetSerialDevice(m_com_port, "");
        link_timings() = m_saved_timings;
        ClearCompileFlags();
        // This test's BIOS was compiled with its own debug-kernel settings: the next test's
        // compile starts without it.
        bios_compile_info_cache().forget();
        GuiTest::TearDown();
        set_debugger_operations(nullptr);
        install_seam_doubles();
    }

    // Over loopback TCP the board asks for the pass phrase with a challenge of method 1; the
    // user types it into the IDE's form and presses Enter.
    virtual bool OverTcp() const { return false; }
    // A test's own settings of the stand-in (a paced line, ...), made before it starts; the
    // debug kernel is built with the debugger options.
    virtual void ConfigureBoard(vsim::StandInConfig &) const {}

    // The stand-in, cold, on the link the test asks for, and the link's settings to reach it.
    void StartBoard()
    {
        vsim::StandInConfig config;
        config.firmware.initial_phase = vsim::BoardPhase::cold;
        config.wait_timeout = std::chrono::milliseconds(kEventWaitMs);
        config.serial = !OverTcp();
        if (OverTcp()) {
            config.firmware.challenge_method = 1;
            config.firmware.pass_phrase = kPassPhrase;
        }
        ConfigureBoard(config);
        m_board = std::make_unique<vsim::BoardStandIn>(config);
        std::string error;
        ASSERT_TRUE(m_board->start(error)) << error;
        TCOptionsType o;
        o.com_port = m_com_port;
        // A live board answers in milliseconds; the margin is for a machine whose every core is
        // busy, where the stand-in's thread may wait its turn (5 s was once not enough while the
        // whole suite ran). Only a failure waits this long: a test that waits for a time-out
        // sets its own.
        o.serial_response_timeout = kSessionWaitMs;
        o.serial_retry_count = 0;
        o.verify_dsr = 0;
        o.max_download_baud = 460800;
        if (OverTcp()) {
            o.link_kind = 1;
            ASSERT_TRUE(set_comm_text(o.network_address, "127.0.0.1"));
            o.control_port = m_board->tcp_port();
            o.tcp_response_timeout = kSessionWaitMs;
            o.tcp_retry_count = 0;
            AnswerThePassPhrase();
        } else {
            SetSerialDevice(m_com_port, m_board->pty_path());
        }
        target_operations().SetCommSettings(o);
    }

    // The user types the pass phrase into the form the IDE shows and presses Enter.
    void AnswerThePassPhrase()
    {
        gTCPPassPhraseControl.Reset();
        gTCPPassPhraseControl.SetDialogFactory(
            qt_pass_phrase_dialogs(nullptr, [this](QDialog &dialog) {
                ++m_phrases_asked;
                dialog.show();
                auto &form = static_cast<TfrmPassPhrase &>(dialog);
                form.edtPassPhrase->setText(kPassPhrase);
                QTest::keyClick(form.edtPassPhrase, Qt::Key_Return);
                return dialog.result();
            }));
    }

    // As the user presses a command's key: its enabled state is the one the window shows.
    void Press(QAction *action)
    {
        Main().UpdateActions();
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        action->trigger();
    }

    // Waits, running events, until the target has stopped and run control took the stop.
    bool UntilStopped()
    {
        return Until([this] { return Main().RunState() == 1; });
    }

    // Every box shown so far, one line each: caption and text.
    std::string BoxesShown() const
    {
        std::string shown;
        for (const auto &box : m_boxes.shown)
            shown += box.caption + ": " + box.text + "\n";
        return shown;
    }

    // Polls every 100 ms, and a request left unanswered is told within half a second.
    void UseQuickPollsAndTimeOuts()
    {
        set_debug_windows(nullptr);
        install_stdio_unit();
        TCOptionsType o = target_operations().GetCommSettings();
        o.serial_poll_period = 100;
        o.tcp_poll_period = 100;
        o.serial_response_timeout = 500;
        o.tcp_response_timeout = 500;
        target_operations().SetCommSettings(o);
    }

    // The board goes away (the stand-in ends, as a USB adapter is unplugged) and the boxes
    // shown so far are forgotten; events run until the IDE is back in edit mode: the poll finds
    // the line gone, else the next Run does.
    void LoseTheBoard()
    {
        m_board.reset();
        m_boxes.shown.clear();
        Until([this] { return Main().DebugMode() == 0; });
        Main().UpdateActions();
        if (Main().DebugMode() != 0 && Main().actRun->isEnabled())
            Main().actRun->trigger();
        Until([this] { return Main().DebugMode() == 0; });
        QTest::qWait(200);
    }

    // `name` (kRoundsLoop unless it exists) in an editor in front: its editor, else a new one
    // (after a way out of debugging that closed it).
    TfrmEdit *OpenTheLoop(const std::string &name = "loop.c")
    {
        const std::string path = Path(name);
        if (!std::filesystem::exists(path))
            Write(name, kRoundsLoop);
        TfrmEdit *found = nullptr;
        for (TfrmEdit *editor : Main().Editors())
            if (editor->FileName() == path)
                found = editor;
        if (!found)
            found = Main().OpenFile(path);
        if (found)
            Main().Workspace()->setActiveSubWindow(found);
        return found;
    }
    // F5 as the running IDE takes its key, from the event loop; "" when the load stopped at
    // main with no box on the way, else the boxes and what did not happen.
    std::string F5FromTheEventLoop()
    {
        m_boxes.shown.clear();
        Main().UpdateActions();
        if (!Main().actCompile->isEnabled())
            return "Compile is off";
        QTimer::singleShot(0, &Main(), [this] { Main().actCompile->trigger(); });
        const bool stopped = Until([this] {
            return (Main().RunState() == 1 && !Main().CommandsBusy()) || !m_boxes.shown.empty();
        });
        Settle();
        std::string why = BoxesShown();
        if (!stopped)
            why += "not stopped after the load";
        return why;
    }

    // The IDE in front (the compile's status box and the dialogs took that from it).
    void Activate()
    {
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }
    // The IDE in front, the editor's window active and its text focused, as after a click into
    // it. On an X server the activation arrives as the server's event: the focus follows it.
    void FocusEditor(TfrmEdit *editor)
    {
        Activate();
        ASSERT_FALSE(HasFailure());
        Main().Workspace()->setActiveSubWindow(editor);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            editor->Editor()->setFocus();
            return editor->Editor()->hasFocus();
        }));
    }
    static bool Shown(DebugWindow window)
    {
        return debug_windows().Exists(window) && debug_windows().IsShown(window);
    }
    // The lines of the watches window, none while it is not there.
    static std::vector<std::string> WatchLines()
    {
        std::vector<std::string> lines;
        if (frmWatches)
            for (int i = 0; i < frmWatches->lbxWatches->count(); ++i)
                lines.push_back(frmWatches->lbxWatches->item(i)->text().toStdString());
        return lines;
    }

    // F2 in `editor` on a line of the program (1-based), at its first statement.
    void ToggleBreakpointAtLine(TfrmEdit *editor, int line)
    {
        const QString text = editor->Editor()->text(line - 1);
        const int column = int(text.indexOf(QRegularExpression("\\S")));
        editor->Editor()->setCursorPosition(line - 1, std::max(column, 0));
        Press(Main().actToggleBreakpoint);
    }
    // The int global `name` of the loaded program as the board's memory holds it.
    int GlobalOnTheBoard(const char *name)
    {
        const symbol *found = find_symbol(name, false, kGlobalTable);
        EXPECT_NE(found, nullptr) << name;
        if (!found)
            return -1;
        const uint16_t at = addr_offset(found->address[0]);
        return m_board->with_firmware([&](vsim::BoardFirmware &f) {
            return f.board().read(at, 0) | f.board().read(uint16_t(at + 1), 0) << 8;
        });
    }
    // The watch window's line of an int expression of `value`.
    static std::string IntLine(const std::string &expression, int value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%d (0x%04X)", value, unsigned(value) & 0xFFFF);
        const std::string type = "int";
        return watch_line(expression, &type, text);
    }
    // The lines of the watches "total" and "rounds + 1" of kRoundsLoop the board's memory gives
    // now: the watch shows the int the board computes, past 32767 rounds negative.
    std::vector<std::string> ExpectedRoundsWatchLines()
    {
        const int total = GlobalOnTheBoard("total");
        const int rounds = GlobalOnTheBoard("rounds");
        return {IntLine("total", total), IntLine("rounds + 1", int16_t(rounds + 1))};
    }

    // The watches the board holds.
    std::size_t BoardWatches()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) { return f.watches().size(); });
    }
    // The breakpoints the board holds.
    std::size_t BoardBreakpoints()
    {
        return m_board->with_firmware([](vsim::BoardFirmware &f) { return f.breakpoints().size(); });
    }

    static constexpr const char *kPassPhrase = "open sesame";
    std::unique_ptr<vsim::BoardStandIn> m_board;
    TLinkTimings m_saved_timings;
    int m_phrases_asked = 0;

private:
    const uint32_t m_com_port;
};
