// The trace window over the program's trace store: its header sections by the store's options,
// the cells and register lists of an entry, grouping, copying with the header, the actions of
// an empty trace, opening an entry's source, closing in debug mode, the stored widths, and the
// main window's toggle.
#include "CommandTestSupport.h"
#include "core/guiInterface.h"
#include "HostDoubles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <sstream>
#include <filesystem>
#include <utility>

#include "debug/frmKXTrace.h"
#include "debugger/DB_SRC.h"
#include "link/DB_GO.h"
#include "link/guiTrace.h"
#include "linker/MAPFILE.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t kMain = 0x1000;
constexpr uint16_t kFunc = 0x1100;
constexpr uint16_t kEnd = 0x1200;
constexpr uint8_t kExecute = kTraceExecute | 0x01;

std::vector<uint8_t> packet(uint8_t flags, uint16_t pc, uint8_t a = 0, uint8_t f = 0)
{
    std::vector<uint8_t> p(kTracePacketSize, 0);
    p[0] = flags;
    p[13] = f;
    p[14] = a;
    p[26] = uint8_t(pc);
    p[27] = uint8_t(pc >> 8);
    return p;
}

class TraceWindow : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        reset_run_control();
        clearBreakpoints();
        // No program compiled yet in this test: the caption names the current source. A
        // compile empties the names its tables then fill, so they are entered after it.
        IdePreferences().enable_tracing = true;
        IdePreferences().tracing = false;
        trace_buf().PrepareTraceForCompile("");
        gAddressNameMap.clear();
        gAddressNameMap[kMain] = {kMain, "main"};
        gAddressNameMap[kFunc] = {kFunc, "func"};
        gAddressNameMap[kEnd] = {kEnd, "end"};
        TIdePreferences &p = IdePreferences();
        p.enable_tracing = true;
        p.trace_buf_size = 1;
        p.enable_trace_buf_wrap = false;
        p.enable_trace_rst = true;
        p.trace_info_func = p.trace_info_file = p.trace_info_line_col = true;
        p.trace_info_time = p.trace_info_action = p.trace_info_reg = true;
        p.tracing = false;
        trace_buf().SetTraceOptions();
        p.tracing = true;
        trace_buf().EnableTrace(true);
        // Rows are drawn together at most every tenth of a second; here at once.
        m_draw_interval = std::exchange(TfrmTrace::DrawIntervalMs, 0);
        m_main_c = Write("main.c", "int main()\n{\n  x();\n}\n");
        addSourceEntry(m_main_c, 3, 3, kMain + 4, gStatementTable);
    }
    void TearDown() override
    {
        if (frmTrace)
            delete frmTrace->Host();
        TfrmTrace::DrawIntervalMs = m_draw_interval;
        IdePreferences().tracing = false;
        trace_buf().EnableTrace(true);
        gAddressNameMap.clear();
        clearBreakpoints();
        CommandTest::TearDown();
    }
    TfrmTrace *Open()
    {
        auto *w = new TfrmTrace(&Main(), true, false);
        w->ShowWindow();
        Settle();
        return w;
    }
    // The entry goes into the store; the window, when open, has drawn it once events ran.
    void Feed(const std::vector<uint8_t> &p)
    {
        trace_buf().DecodeTracePacket(p.data(), p.size());
        EXPECT_TRUE(Until([] { return !frmTrace || frmTrace->PendingRows() == 0; }));
    }
    static std::vector<std::string> Titles(TfrmTrace *w)
    {
        std::vector<std::string> titles;
        for (TfrmTrace::Field f : w->Sections())
            titles.push_back(TfrmTrace::SectionTitle(f));
        return titles;
    }

    std::string m_main_c;
    int m_draw_interval = 0;
};

TEST_F(TraceWindow, SectionsFollowTheStoreAndTheRepeatOptions)
{
    IdePreferences().trace_info_time = false;
    TfrmTrace *w = Open();
    EXPECT_EQ(Titles(w), (std::vector<std::string>{"Action", "Function", "File Name", "Line/Col"}));
    EXPECT_EQ(w->hcTrace->count(), 4);
    EXPECT_EQ(w->hcTrace->model()->headerData(2, Qt::Horizontal).toString(), "File Name");
    // Show Repeat Count is on from the start; the column needs grouping too.
    EXPECT_TRUE(w->ShowRepeats());
    Feed(packet(kExecute, kMain + 4));
    w->actEnableRepeats->trigger();
    EXPECT_EQ(Titles(w).back(), "Repeat Count");
    w->actShowRepeats->trigger();
    EXPECT_EQ(Titles(w).back(), "Line/Col");
    w->actShowRepeats->trigger();
    w->actEnableRepeats->trigger();
    EXPECT_EQ(Titles(w).back(), "Line/Col") << "grouping off: no repeat column";
}

// Columns wider than the window: the list scrolls sideways and the titles go with the cells.
TEST_F(TraceWindow, ColumnsPastTheRightEdgeScrollIntoView)
{
    TfrmTrace *w = Open();
    Feed(packet(kExecute, kMain + 4));
    Feed(packet(kExecute, kMain + 4));
    w->Host()->resize(300, 200);
    Settle();
    ASSERT_GT(w->hcTrace->length(), w->lbxTrace->viewport()->width());
    QScrollBar *bar = w->lbxTrace->horizontalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GE(bar->maximum(), w->hcTrace->length() - w->lbxTrace->viewport()->width());
    bar->setValue(bar->maximum());
    Settle();
    EXPECT_EQ(w->hcTrace->offset(), bar->maximum()) << "the titles follow the cells";
    const int last = w->hcTrace->count() - 1;
    EXPECT_LE(w->hcTrace->sectionViewportPosition(last) + w->hcTrace->sectionSize(last),
              w->lbxTrace->viewport()->width() + 1)
        << "the last column can be brought into view";

    // A window wide enough for every column has nothing to scroll.
    w->Host()->resize(w->hcTrace->length() + 600, 200);
    Settle();
    EXPECT_FALSE(bar->isVisible()) << w->Host()->width() << " " << w->lbxTrace->viewport()->width()
                                   << " " << w->hcTrace->length() << " " << bar->maximum();
}

TEST_F(TraceWindow, RowsShowTheEntryAndItsRegisters)
{
    TfrmTrace *w = Open();
    Feed(packet(kExecute, kMain + 4, 0x12, 0xC1));
    Feed(packet(kExecute, kMain + 4, 0x34, 0x00));
    ASSERT_EQ(w->lbxTrace->count(), 2);
    EXPECT_EQ(w->CellText(0, TfrmTrace::Field::Action), "Execute");
    EXPECT_EQ(w->CellText(0, TfrmTrace::Field::Function), "main");
    EXPECT_EQ(w->CellText(0, TfrmTrace::Field::File), m_main_c);
    EXPECT_EQ(w->CellText(0, TfrmTrace::Field::LineCol), "3:3");
    // Auto scroll: the last entry is selected and its registers are listed.
    EXPECT_EQ(w->lbxTrace->currentRow(), 1);
    ASSERT_EQ(w->lbxMainRegisters->count(), 13);
    EXPECT_EQ(w->lbxMainRegisters->item(0)->text(), "A  : 0x34");
    EXPECT_EQ(w->lbxMainRegisters->item(11)->text(), "PC : 0x1004");
    EXPECT_EQ(w->lbxMainRegisters->item(12)->text(), "XPC: 0x0000");
    w->FillRegisterLists(0);
    EXPECT_EQ(w->lbxMainRegisters->item(0)->text(), "A  : 0x12");
    ASSERT_EQ(w->lbxFlags->count(), 8);
    EXPECT_EQ(w->lbxFlags->item(0)->text(), "C: 1");
    EXPECT_EQ(w->lbxFlags->item(1)->text(), "x: 0");
    EXPECT_EQ(w->lbxFlags->item(6)->text(), "Z: 1");
    EXPECT_EQ(w->lbxFlags->item(7)->text(), "S: 1");
}

// A traced run sends thousands of entries a second: the window takes them in as one insert
// once the drawing interval has passed, with the last entry selected and its registers shown,
// and Save writes every one.
TEST_F(TraceWindow, ABurstOfEntriesIsDrawnInOneGo)
{
    TfrmTrace::DrawIntervalMs = 100;
    IdePreferences().trace.auto_scroll = true;
    TfrmTrace *w = Open();
    int inserts = 0;
    QObject::connect(w->lbxTrace->model(), &QAbstractItemModel::rowsInserted,
                     [&inserts] { ++inserts; });
    constexpr int kBurst = 2000;
    for (int i = 0; i < kBurst; ++i) {
        const std::vector<uint8_t> p = packet(kExecute, kMain + 4, uint8_t(i));
        trace_buf().DecodeTracePacket(p.data(), p.size());
    }
    EXPECT_EQ(trace_buf().Count(), kBurst);
    EXPECT_EQ(w->lbxTrace->count(), 0) << "nothing drawn entry by entry";
    EXPECT_EQ(w->PendingRows(), kBurst);
    ASSERT_TRUE(Until([w] { return w->PendingRows() == 0; }));
    EXPECT_EQ(w->lbxTrace->count(), kBurst);
    EXPECT_EQ(inserts, 1) << "one insert for the burst";
    EXPECT_EQ(w->lbxTrace->currentRow(), kBurst - 1);
    ASSERT_EQ(w->lbxMainRegisters->count(), 13);
    EXPECT_EQ(w->lbxMainRegisters->item(0)->text(), "A  : 0xCF") << "the last entry's A";
    EXPECT_EQ(w->CellText(kBurst - 1, TfrmTrace::Field::Function), "main");

    const std::string file = Path("burst.trc");
    GuiTest::m_dialogs.choices.push_back({file});
    w->actWriteToFile->trigger();
    const std::string saved = Read(file);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), kBurst + 1) << "the header and every entry";
}

TEST_F(TraceWindow, CopyWithHeaderOfOneEntryGivesTwoLines)
{
    TfrmTrace *w = Open();
    Feed(packet(kExecute, kMain + 4));
    Feed(packet(kExecute, kMain + 4));
    ASSERT_EQ(w->lbxTrace->count(), 2);
    w->lbxTrace->clearSelection();
    w->lbxTrace->item(0)->setSelected(true);
    w->actCopyWithHeader->trigger();
    const std::string text = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(text, trace_buf().FormatTraceHeader() + "\n" + trace_buf().FormatTraceLine(0) + "\n");
    EXPECT_NE(text.find("Execute"), std::string::npos);
    EXPECT_EQ(w->actCopyWithHeader->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
}

TEST_F(TraceWindow, AnEmptyTraceDisablesItsActions)
{
    TfrmTrace *w = Open();
    w->UpdateActions();
    for (QAction *a : {w->actWriteToFile, w->actCopy, w->actCopyWithHeader, w->actOpenSource,
                       w->actEnableRepeats, w->actShowRepeats})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    Feed(packet(kExecute, kMain + 4));
    EXPECT_TRUE(w->actWriteToFile->isEnabled());
    EXPECT_TRUE(w->actCopy->isEnabled());
    EXPECT_TRUE(w->actOpenSource->isEnabled());
}

TEST_F(TraceWindow, SaveWritesTheHeaderAndEveryEntry)
{
    TfrmTrace *w = Open();
    Feed(packet(kExecute, kMain + 4));
    Feed(packet(kExecute, kMain + 4));
    const std::string file = Path("trace.trc");
    GuiTest::m_dialogs.choices.push_back({file});
    w->actWriteToFile->trigger();
    EXPECT_EQ(Read(file), trace_buf().FormatTraceHeader() + "\r\n" + trace_buf().FormatTraceLine(0) +
                              "\r\n" + trace_buf().FormatTraceLine(1) + "\r\n");
}

TEST_F(TraceWindow, OpenSourceReusesOnlyTheSameFile)
{
    TfrmTrace *w = Open();
    TfrmEdit *main_c = Main().OpenFile(m_main_c);
    ASSERT_NE(main_c, nullptr);
    Feed(packet(kExecute, kMain + 4));
    w->lbxTrace->setCurrentRow(0);
    w->actOpenSource->trigger();
    EXPECT_EQ(Main().Editors().size(), 1u) << "the editor of the file is reused";
    int line = -1, index = -1;
    main_c->Editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(index, 2);
    // "Main.c" is another file on this system: its own editor.
    const std::string other = Write("Main.c", "int a;\n\nint b;\n");
    addSourceEntry(other, 3, 1, kFunc + 4, gStatementTable);
    Feed(packet(kExecute, kFunc + 4));
    w->lbxTrace->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    w->actOpenSource->trigger();
    ASSERT_EQ(Main().Editors().size(), 2u);
    EXPECT_EQ(Main().Editors().back()->FileName(), other);
    // An entry whose file is gone opens nothing.
    const std::string gone = Write("gone.c", "x\n");
    addSourceEntry(gone, 1, 1, kEnd + 4, gStatementTable);
    fs::remove(gone);
    Feed(packet(kExecute, kEnd + 4));
    w->lbxTrace->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
    w->actOpenSource->trigger();
    EXPECT_EQ(Main().Editors().size(), 2u);
}

TEST_F(TraceWindow, ClosingInDebugModeSwitchesTheTraceDataOffEvenWhenThatFails)
{
    Enter(1);
    TfrmTrace *w = Open();
    Main().SetAutoShow(DebugWindow::Trace, true);
    m_journal.fail = [](const std::string &call) {
        if (call == "TcSetSendFlag 6 off")
            throw xTCErr(5033, KX_HERE);
    };
    QPointer<TfrmTrace> alive(w);
    w->CloseWindow();
    Settle();
    EXPECT_TRUE(Called("TcSetSendFlag 6 off"));
    EXPECT_EQ(m_boxes.shown.size(), 1u) << "the target's error is shown";
    EXPECT_FALSE(Main().AutoShow(DebugWindow::Trace));
    EXPECT_TRUE(alive.isNull()) << "a child window is freed";
    EXPECT_EQ(trace_buf().Interface().window, nullptr);
}

TEST_F(TraceWindow, WidthsAreStoredWhenTheWindowGoes)
{
    TfrmTrace *w = Open();
    w->hcTrace->resizeSection(0, 123);
    w->hcTrace->resizeSection(4, 77);
    delete w->Host();
    EXPECT_EQ(IdePreferences().trace.hc_action_width, 123);
    EXPECT_EQ(IdePreferences().trace.hc_time_width, 77);
}

TEST_F(TraceWindow, ToggleIsEnabledWithEntriesOrTracingInDebugMode)
{
    Main().UpdateCommandActions();
    EXPECT_EQ(Main().actToggleTrace->text(), "Tr&ace");
    EXPECT_EQ(Main().actToggleTrace->statusTip().isEmpty() ? Main().actToggleTrace->toolTip()
                                                          : Main().actToggleTrace->statusTip(),
              "Trace Window");
    EXPECT_FALSE(Main().actToggleTraceUpdate());
    Enter(1);
    EXPECT_TRUE(Main().actToggleTraceUpdate());
    IdePreferences().enable_tracing = false;
    EXPECT_FALSE(Main().actToggleTraceUpdate());
    IdePreferences().enable_tracing = true;
    Main().SetRunState(0);
    Feed(packet(kExecute, kMain + 4));
    EXPECT_TRUE(Main().actToggleTraceUpdate()) << "the store holds an entry";
    Main().actToggleTrace->trigger();
    ASSERT_FALSE(m_windows.calls.empty());
    EXPECT_EQ(m_windows.calls.back(), "Toggle Trace");
}

} // namespace

namespace {

// The program's table makes the trace window, which becomes the store's window; the next
// toggle closes it.
TEST_F(TraceWindow, TheTableMakesItAsTheStoresWindow)
{
    ProgramDebugWindows table(kProgramDebugWindows, &Main());
    EXPECT_FALSE(table.Exists(DebugWindow::Trace));
    table.Toggle(DebugWindow::Trace);
    ASSERT_TRUE(table.IsShown(DebugWindow::Trace));
    EXPECT_EQ(table.Window(DebugWindow::Trace), frmTrace.data());
    EXPECT_EQ(trace_buf().Interface().window, frmTrace.data());
    table.Toggle(DebugWindow::Trace);
    Settle();
    EXPECT_FALSE(table.IsShown(DebugWindow::Trace));
}

} // namespace

namespace {

// Grouped rows saved: under "Reps" every row has its own further count, whichever columns are
// shown (the count is found by the entry's action, function, file and line, not by the
// columns), and the columns after it stay under their titles. "Full file pathname" switched
// after the grouping changes how the file is shown, not which group a row is.
struct SavedRepsCase {
    const char *name;
    bool action, function, file, line_col, full_path;
    bool switch_full_path = false; // after the grouping
};
const SavedRepsCase kSavedReps[] = {
    {"AllColumns", true, true, true, true, true},
    {"NoAction", false, true, true, true, true},
    {"NoActionShortPaths", false, true, true, true, false},
    {"ActionOnly", true, false, false, false, true},
    {"NoActionNoPlace", false, false, false, false, true},
    {"FullPathSwitchedOff", true, true, true, true, true, true},
    {"FullPathSwitchedOn", true, true, true, true, false, true},
    {"FullPathSwitchedOffFileHidden", true, true, false, true, true, true},
};
class TraceSavedReps : public TraceWindow, public ::testing::WithParamInterface<SavedRepsCase> {};

TEST_P(TraceSavedReps, EachRowHasItsCount)
{
    const SavedRepsCase &c = GetParam();
    TIdePreferences &p = IdePreferences();
    p.trace_info_action = c.action;
    p.trace_info_func = c.function;
    p.trace_info_file = c.file;
    p.trace_info_line_col = c.line_col;
    p.trace.full_path = c.full_path;
    TfrmTrace *w = Open();
    const std::string func_c = Write("func.c", "void func()\n{\n  y();\n}\n");
    addSourceEntry(func_c, 3, 3, kFunc + 4, gStatementTable);
    for (int i = 0; i < 9; ++i)
        Feed(packet(kExecute, kMain + 4, 0x5A));
    for (int i = 0; i < 8; ++i)
        Feed(packet(kExecute, kFunc + 4, 0x5A));
    w->actEnableRepeats->trigger();
    ASSERT_EQ(w->lbxTrace->count(), 2);
    if (c.switch_full_path) {
        // From the window's menu; with the file column hidden the menu has it off, and the
        // Environment Options switch it.
        w->UpdateActions();
        ASSERT_EQ(w->actFullPath->isEnabled(), c.file);
        if (c.file)
            w->actFullPath->trigger();
        else
            p.trace.full_path = !c.full_path;
        ASSERT_EQ(p.trace.full_path, !c.full_path);
        if (c.file) {
            EXPECT_EQ(w->CellText(0, TfrmTrace::Field::File),
                      c.full_path ? std::string("main.c") : m_main_c);
        }
    }
    EXPECT_EQ(w->CellText(0, TfrmTrace::Field::Repeat), "8");
    EXPECT_EQ(w->CellText(1, TfrmTrace::Field::Repeat), "7");

    const std::string file = Path("grouped.trc");
    GuiTest::m_dialogs.choices.push_back({file});
    w->actWriteToFile->trigger();
    std::vector<std::string> lines;
    std::istringstream saved(Read(file));
    for (std::string line; std::getline(saved, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << "the header and the two groups";
    const std::size_t reps = lines[0].find("Reps");
    const std::size_t a = lines[0].find("  A  ");
    ASSERT_NE(reps, std::string::npos);
    ASSERT_NE(a, std::string::npos);
    const char *expected[] = {"8", "7"};
    for (int row = 0; row < 2; ++row) {
        const std::string &line = lines[std::size_t(row) + 1];
        ASSERT_GT(line.size(), a + 6) << line;
        EXPECT_EQ(line.substr(reps, 5), std::string(expected[row]) + "    ") << line;
        EXPECT_EQ(line.substr(a, 4), "0x5A") << "the registers under their titles: " << line;
    }
}
INSTANTIATE_TEST_SUITE_P(Columns, TraceSavedReps, ::testing::ValuesIn(kSavedReps),
                         [](const auto &i) { return std::string(i.param.name); });

// A compile of another program starts its trace afresh: the window keeps no row, selection or
// register of the last one, and its caption names the new program.
TEST_F(TraceWindow, ACompileOfAnotherProgramEmptiesTheWindow)
{
    gMainWindowInterface->SetCurrentSourceFile(QBString(m_main_c));
    TfrmTrace *w = Open();
    Feed(packet(kExecute, kMain + 4, 0x12));
    Feed(packet(kExecute, kMain + 4, 0x34));
    w->actEnableRepeats->trigger();
    ASSERT_EQ(w->lbxTrace->count(), 1);
    ASSERT_EQ(w->lbxMainRegisters->count(), 13);
    EXPECT_EQ(w->Host()->windowTitle().toStdString(), m_main_c + " Trace");

    const std::string other = Write("other.c", "int main()\n{\n}\n");
    gMainWindowInterface->SetCurrentSourceFile(QBString(other));
    trace_buf().PrepareTraceForCompile(other);
    EXPECT_EQ(w->lbxTrace->count(), 0);
    EXPECT_TRUE(w->lbxTrace->selectedItems().isEmpty());
    EXPECT_EQ(w->lbxMainRegisters->count(), 0);
    EXPECT_EQ(w->lbxFlags->count(), 0);
    EXPECT_EQ(trace_buf().RowCount(), 0u);
    EXPECT_EQ(w->Host()->windowTitle().toStdString(), other + " Trace");
    EXPECT_FALSE(w->actWriteToFile->isEnabled());

    // The compile ended any trace on the board; the new program runs traced (its status byte
    // says so), and its entries are its own rows, grouped afresh.
    EXPECT_FALSE(IdePreferences().tracing);
    IdePreferences().tracing = true;
    gAddressNameMap[kMain] = {kMain, "main"};
    Feed(packet(kExecute, kMain + 4, 0x56));
    ASSERT_EQ(w->lbxTrace->count(), 1);
    EXPECT_EQ(w->CellText(0, TfrmTrace::Field::Repeat), "0");
    EXPECT_EQ(w->lbxMainRegisters->item(0)->text(), "A  : 0x56");
}

} // namespace
