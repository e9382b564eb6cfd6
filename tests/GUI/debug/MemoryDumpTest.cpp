// The memory dump window over the debugger's dump text: the rows it keeps of a request, the
// rows it drops, the xpc:offset ranges and the XPC keys, the refresh at a stop with changed
// bytes drawn inverted, the hints, the close refused while a request runs, and bad input.
// The window reads through the real dump text (DB_ML) over the target double's memory.
#include "GuiHarness.h"
#include "PlacementModel.h"
#include "SeamDoubles.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QMdiArea>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

#include "core/CC_ADDR.h"
#include "debug/frmKXMemoryDump.h"
#include "editor/frmKXEditor.h"
#include "shell/frmKXDockable.h"
#include "debug/guiDebugger.h"
#include "settings/guiKXPreferences.h"

namespace {

class MemoryDump : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        set_debugger_operations(&m_link_ops);
        TargetMemory().assign(0x100000, 0);
        for (uint32_t i = 0; i < 0x100000; ++i)
            TargetMemory()[i] = uint8_t(i >> 4);
        headless_target_operations().calls.clear();
    }
    void TearDown() override
    {
        set_debugger_operations(nullptr);
        GuiTest::TearDown();
    }
    static std::vector<uint8_t> &TargetMemory() { return headless_target_operations().memory; }

    // A window in the workspace with exactly `rows` visible rows, answering for the dump.
    TfrmMemoryDump *Open(int rows = 20)
    {
        Main().SetRunState(1);
        auto *w = new TfrmMemoryDump(&Main(), 0, 0, 1);
        w->ShowWindow();
        // As wide as its form: a whole row without a horizontal scroll bar.
        w->Host()->resize(600, w->Host()->height());
        const int item = QFontMetrics(w->lbxMemoryDump->font()).height();
        for (int i = 0; i < 5 && w->VisibleRows() != rows; ++i) {
            QWidget *host = w->Host();
            host->resize(host->width(), host->height() + (rows - w->VisibleRows()) * item);
            Settle();
        }
        EXPECT_EQ(w->VisibleRows(), rows);
        m_windows.exists[RecordingDebugWindows::Index(DebugWindow::MemoryDump)] = true;
        m_windows.adapters[RecordingDebugWindows::Index(DebugWindow::MemoryDump)] = w->Adapter();
        return w;
    }
    int Reads() const
    {
        return int(std::count_if(headless_target_operations().calls.begin(),
                                 headless_target_operations().calls.end(),
                                 [](const std::string &c) { return c.rfind("TcReadMemory", 0) == 0; }));
    }
    void Dump(TfrmMemoryDump *w, const char *text)
    {
        w->cboDumpAddress->setEditText(QString::fromLatin1(text));
        w->actDoMemoryDumpExecute();
    }
    static std::string Line(TfrmMemoryDump *w, int row)
    {
        return w->lbxMemoryDump->item(row)->text().toStdString();
    }

    LinkDebuggerOperations m_link_ops;
};

TEST_F(MemoryDump, TwentyRowsReadThreeBlocksAndKeepTwenty)
{
    TfrmMemoryDump *w = Open(20);
    EXPECT_EQ(w->BlockCountForView(), 3);
    Dump(w, "0x2345");
    EXPECT_EQ(Reads(), 3);
    ASSERT_EQ(w->lbxMemoryDump->count(), 20);
    EXPECT_EQ(Line(w, 0).substr(0, 8), "2340 34 ");
    EXPECT_EQ(Line(w, 19).substr(0, 4), "2470");
    EXPECT_EQ(w->FirstRow(), 0x234);
    EXPECT_EQ(w->LastRow(), 0x234 + 23); // 24 lines came, 20 stayed
    EXPECT_EQ(w->sbMemoryDump->value(), 0x234);
    EXPECT_EQ(w->sbMemoryDump->maximum(), 4095);
}

// Lines as the debugger may send them: before the first row, past the limit, or spoiled.
TEST_F(MemoryDump, LinesOutsideTheViewOrSpoiledAreDropped)
{
    TfrmMemoryDump *w = Open(20);
    w->ClearLines();
    w->AddDumpLine("2340 00");
    w->AddDumpLine("2330 00");          // before the first row
    w->AddDumpLine(" 00 00");           // no address
    w->AddDumpLine("23450 00");         // five characters
    w->AddDumpLine("23456789 00");      // eight
    w->AddDumpLine("zz40 00");          // not hex
    w->AddDumpLine(std::string(10240, '1'));
    w->AddDumpLine("2350 11");
    ASSERT_EQ(w->lbxMemoryDump->count(), 2);
    EXPECT_EQ(Line(w, 1), "2350 11");
    // Physical rows in a logical window lie past its 4096 rows.
    w->AddDumpLine("0fff00 00");
    EXPECT_EQ(w->lbxMemoryDump->count(), 2);
}

TEST_F(MemoryDump, XpcPageRowsWrapAndAddThePageBase)
{
    TfrmMemoryDump *w = Open(20);
    Dump(w, "1E:EFE0");
    ASSERT_GE(w->lbxMemoryDump->count(), 2);
    EXPECT_EQ(w->Layout().range, 0);
    EXPECT_EQ(w->RowLimit(), 256);
    EXPECT_EQ(w->sbMemoryDump->value(), 0xFE);
    EXPECT_EQ(Line(w, 0).substr(0, 7), "1e:efe0");
    EXPECT_EQ(Line(w, 1).substr(0, 7), "1e:eff0");
    // Past the page's end the row would be 256: dropped, not wrapped into the page.
    EXPECT_EQ(w->lbxMemoryDump->count(), 2);
    // The last row of the page names the page base plus 0xFF0.
    w->SetScrollRow(255);
    EXPECT_EQ(dump_address_text(w->Layout().mode, dump_address_of_row(w->Layout(), 255)),
              "1E:EFF0");
    EXPECT_TRUE(w->btnNextXPC->isVisibleTo(w));
}

TEST_F(MemoryDump, XpcKeysChangeTheXpcAndReadAgain)
{
    TfrmMemoryDump *w = Open(8);
    Dump(w, "1E:E000");
    ASSERT_EQ(w->lbxMemoryDump->count(), 8);
    const int reads = Reads();
    w->actNextXPC->trigger();
    EXPECT_EQ(w->Layout().xpc, 0x1F);
    EXPECT_EQ(Line(w, 0).substr(0, 7), "1f:e000");
    EXPECT_GT(Reads(), reads);
    // The caption and the address box name the page shown, not the one typed.
    EXPECT_EQ(w->Host()->windowTitle().toStdString(), "Memory Dump - 1F:E000");
    EXPECT_EQ(w->cboDumpAddress->currentText().toStdString(), "1F:E000");
    QTest::keyClick(w->lbxMemoryDump, Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(w->lbxMemoryDump, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(w->Layout().xpc, 0x1D);
    EXPECT_EQ(Line(w, 0).substr(0, 7), "1d:e000");
    EXPECT_EQ(w->Host()->windowTitle().toStdString(), "Memory Dump - 1D:E000");
    // The bytes are those of XPC 0x1D's page: (0x1D000 + 0xE000) >> 4.
    EXPECT_EQ(Line(w, 0).substr(8, 2), "00");
    EXPECT_EQ(TargetMemory()[0x2B000], uint8_t(0x2B000 >> 4));
    // A dump at a physical address has no XPC to step: its caption stays.
    Dump(w, "23450");
    w->actNextXPC->trigger();
    EXPECT_EQ(w->Host()->windowTitle().toStdString(), "Memory Dump - 23450");
}

TEST_F(MemoryDump, FullRangeScrollsPastFff0IntoTheNextXpc)
{
    IdePreferences().memory_dump.range = 2;
    TfrmMemoryDump *w = Open(4);
    Dump(w, "00:FFE0");
    EXPECT_EQ(w->RowLimit(), 1048576);
    EXPECT_FALSE(w->btnNextXPC->isVisibleTo(w)); // the XPC buttons are for ranges 0 and 1
    QTest::keyClick(w->lbxMemoryDump, Qt::Key_Down);
    QTest::keyClick(w->lbxMemoryDump, Qt::Key_Down);
    ASSERT_GE(w->lbxMemoryDump->count(), 1);
    EXPECT_EQ(Line(w, 0).substr(0, 7), "01:0000");
}

TEST_F(MemoryDump, BadAddressesAreRefusedWithTheComboFocused)
{
    TfrmMemoryDump *w = Open(8);
    struct Case {
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {"12", "Bad Address\nFormat should be either:\n[0x]nnnn\t(logical address) or\nmm:nnnn\t"
               "(xpc:offset physical address) or\n[0x]nnnnn (physical address)"},
        {"E000", "Logical addresses above 0xe000 require an XPC value (mm:nnnn)."},
    };
    for (const Case &c : cases) {
        m_boxes.shown.clear();
        Dump(w, c.text);
        ASSERT_EQ(m_boxes.shown.size(), 1u) << c.text;
        EXPECT_EQ(m_boxes.shown[0].text, c.message);
        EXPECT_EQ(m_boxes.shown[0].caption, "Error");
        EXPECT_EQ(Reads(), 0);
    }
}

// An address typed into the window's own box names the window, as Dump at Address does; one
// refused leaves the caption as it was.
TEST_F(MemoryDump, TheCaptionFollowsTheAddressTypedInTheWindow)
{
    TfrmMemoryDump *w = Open(8);
    const char *typed[] = {"0x2345", "1E:EFE0", "23450"};
    for (const char *text : typed) {
        Dump(w, text);
        EXPECT_EQ(w->Host()->windowTitle().toStdString(), std::string("Memory Dump - ") + text);
    }
    Dump(w, "12");
    EXPECT_EQ(w->Host()->windowTitle().toStdString(), "Memory Dump - 23450");
}

// At a stop an updateable window reads again; a changed byte's group is drawn inverted, in
// words mode the whole four-digit group.
TEST_F(MemoryDump, StopRefreshMarksChangedGroups)
{
    IdePreferences().memory_dump.enable_diffs = true;
    TfrmMemoryDump *w = Open(8);
    Dump(w, "2340");
    ASSERT_EQ(w->lbxMemoryDump->count(), 8);
    EXPECT_FALSE(w->GroupChanged(0, 3));
    TargetMemory()[0x2343] ^= 0xFF;
    gMainWindowInterface->RefreshDumpWindows();
    ASSERT_EQ(w->lbxMemoryDump->count(), 8);
    EXPECT_TRUE(w->GroupChanged(0, 3));
    EXPECT_FALSE(w->GroupChanged(0, 2));
    EXPECT_FALSE(w->GroupChanged(1, 3));
    // Words: the group of bytes 2 and 3 is the second.
    IdePreferences().memory_dump.format = 1;
    EXPECT_TRUE(w->GroupChanged(0, 1));
    EXPECT_FALSE(w->GroupChanged(0, 0));
    // A window that is not updateable keeps its lines.
    w->actUpdateable->trigger();
    const int reads = Reads();
    gMainWindowInterface->RefreshDumpWindows();
    EXPECT_EQ(Reads(), reads);
}

TEST_F(MemoryDump, HintsNameTheAddressAndTheValue)
{
    TfrmMemoryDump *w = Open(8);
    w->actShowByteInCaption->setChecked(true);
    w->actShowByteInCaption->trigger(); // toggles off
    w->actShowByteInCaption->trigger(); // and on: caption back to its base
    Dump(w, "2340");
    const QRect first = w->lbxMemoryDump->visualItemRect(w->lbxMemoryDump->item(0));
    const QFontMetrics metrics(w->lbxMemoryDump->font());
    const QString text = w->lbxMemoryDump->item(0)->text();
    // Over the first digit of the third byte ("2340 34 34 34 ...": column 11).
    const QPoint over_third_byte(metrics.horizontalAdvance(text.left(11)) + 1, first.center().y());
    EXPECT_EQ(w->ValueHintAt(over_third_byte), "2342 : 34");
    EXPECT_EQ(w->ValueHintAt(QPoint(metrics.horizontalAdvance(text.left(1)) + 1,
                                    first.center().y())),
              ""); // over the address
    w->ShowValueHint(over_third_byte);
    EXPECT_EQ(w->windowTitle().isEmpty() ? w->Host()->windowTitle() : w->windowTitle(),
              QStringLiteral("Memory Dump - 2342 : 34"));
    EXPECT_EQ(dump_address_text(DumpMode::Physical, 0x1A2B0), "1A2B0");
}

// The mouse rests over a byte while Ctrl+Alt+N (or the keypad's "-", or a scroll key) brings
// other rows under it: the hint names the byte now there, without waiting for the mouse to move.
TEST_F(MemoryDump, TheValueHintFollowsTheRowsUnderAMouseAtRest)
{
    TfrmMemoryDump *w = Open(8);
    Dump(w, "1E:E000");
    auto *hint = w->findChild<QLabel *>(QStringLiteral("ValueHint"));
    ASSERT_NE(hint, nullptr);
    const QRect first = w->lbxMemoryDump->visualItemRect(w->lbxMemoryDump->item(0));
    const QFontMetrics metrics(w->lbxMemoryDump->font());
    const QString text = w->lbxMemoryDump->item(0)->text();
    // Over the first digit of the third byte ("1e:e000 xx xx xx ...": column 14).
    const QPoint at(metrics.horizontalAdvance(text.left(14)) + 1, first.center().y());
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->lbxMemoryDump->viewport()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->lbxMemoryDump->viewport(), &move);
    ASSERT_FALSE(hint->isHidden());
    const auto byte = [](uint32_t physical) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", uint8_t(physical >> 4));
        return std::string(hex);
    };
    EXPECT_EQ(hint->text().toStdString(), "1E:E002 : " + byte(0x1E000 + 0xE002));

    w->actNextXPC->trigger();
    EXPECT_FALSE(hint->isHidden());
    EXPECT_EQ(hint->text().toStdString(), "1F:E002 : " + byte(0x1F000 + 0xE002));
    QTest::keyClick(w->lbxMemoryDump, Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(w->lbxMemoryDump, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(hint->text().toStdString(), "1D:E002 : " + byte(0x1D000 + 0xE002));
    QTest::keyClick(w->lbxMemoryDump, Qt::Key_Down);
    EXPECT_EQ(hint->text().toStdString(), "1D:E012 : " + byte(0x1D000 + 0xE012));
}

TEST_F(MemoryDump, NoCloseWhileARequestRunsAndATargetErrorLeavesItClosable)
{
    TfrmMemoryDump *w = Open(8);
    QPointer<TfrmMemoryDump> alive(w);
    bool asked = false;
    headless_target_operations().fail = [&](const std::string &call) {
        if (call.rfind("TcReadMemory", 0) != 0)
            return;
        asked = true;
        EXPECT_FALSE(TfrmMemoryDump::RequestDone());
        EXPECT_FALSE(w->FormCloseQuery());
        throw xTCErr(5033, KX_HERE);
    };
    Dump(w, "2340");
    headless_target_operations().fail = nullptr;
    EXPECT_TRUE(asked);
    EXPECT_FALSE(m_boxes.shown.empty()); // the error was shown
    EXPECT_TRUE(TfrmMemoryDump::RequestDone());
    EXPECT_TRUE(w->FormCloseQuery());
    w->CloseWindow();
    Settle();
    EXPECT_TRUE(Main().DumpWindows().empty());
}

// The character column: bytes up to 0x20 as blanks, every other byte as the one character it
// is (0x80 to 0xFF as their Latin-1 characters, never a replacement mark, and two bytes that
// would make one UTF-8 character stay two).
TEST_F(MemoryDump, EachByteIsOneCharacterInTheCharacterColumn)
{
    const uint8_t bytes[16] = {0x00, 0x20, 0x21, 0x41, 0x7E, 0x7F, 0x80, 0xA9,
                               0xC3, 0xA9, 0xE9, 0xFF, 0x09, 0x7A, 0xFE, 0x30};
    for (int i = 0; i < 16; ++i)
        TargetMemory()[0x2340 + std::size_t(i)] = bytes[i];
    TfrmMemoryDump *w = Open(8);
    Dump(w, "2340");
    const QString line = w->lbxMemoryDump->item(0)->text();
    ASSERT_TRUE(line.toUpper().startsWith("2340 00 20 21 41 7E 7F 80 A9 C3 A9 E9 FF 09 7A FE 30"))
        << line.toStdString();
    QString characters;
    for (uint8_t b : bytes)
        characters += b <= 0x20 ? QChar(' ') : QChar(char16_t(b));
    EXPECT_EQ(line.right(16), characters);
    EXPECT_FALSE(line.contains(QChar(0xFFFD)));
    EXPECT_EQ(line.right(5).left(1), QString(QChar(0xFF)));
}

// Two editors are up; the first dump window takes its slot, each one opened while another is
// up opens wholly in the workspace, its whole line in view, where it covers least of the windows
// up (never a step beside the one before, over most of it); with the first gone a fourth does
// the same.
TEST_F(MemoryDump, NewWindowsOpenWhereTheyCoverLeastWhollyInTheWorkspace)
{
    Main().SetRunState(1);
    Settle();
    const QRect area(QPoint(0, 0), Main().Workspace()->viewport()->size());
    for (const char *name : {"a.c", "b.c"}) {
        TfrmEdit *editor = Main().OpenFile(Write(name, "int x;\n"));
        ASSERT_NE(editor, nullptr);
        editor->showNormal();
        const int shift = name[0] == 'a' ? 0 : area.width() / 5;
        editor->setGeometry(shift, shift, area.width() / 3, area.height() / 3);
    }
    const auto others = [&](QWidget *except) {
        std::vector<QRect> bounds;
        for (QMdiSubWindow *sub : Main().Workspace()->subWindowList())
            if (sub->isVisible() && sub != except)
                bounds.push_back(sub->geometry());
        return bounds;
    };
    const auto open = [&](const char *address) {
        auto *w = new TfrmMemoryDump(&Main(), 0, 0, 1);
        Main().AddDumpWindow(w);
        w->ShowWindow();
        Settle();
        Dump(w, address);
        // The others as they stand now: the first debug window moves the editors into their
        // part of the workspace before it finds its place.
        const std::vector<QRect> around = others(w->Host());
        const QRect shown = w->Host()->geometry();
        EXPECT_TRUE(area.contains(shown)) << "wholly in the workspace";
        EXPECT_LE(covered(shown, around), least_covered(shown.size(), area, around, 4));
        if (Main().DumpWindows().size() > 1) {
            const QFontMetrics metrics(w->lbxMemoryDump->font());
            EXPECT_GE(w->lbxMemoryDump->viewport()->width(),
                      metrics.horizontalAdvance(w->lbxMemoryDump->item(0)->text()))
                << "the character column is not cut";
        }
        return w;
    };
    std::vector<QPointer<TfrmMemoryDump>> windows;
    for (const char *address : {"2340", "1E:EFE0", "23450"}) {
        SCOPED_TRACE(address);
        windows.emplace_back(open(address));
        for (std::size_t k = 0; k + 1 < windows.size(); ++k)
            EXPECT_NE(windows.back()->Host()->geometry().topLeft(),
                      windows[k]->Host()->geometry().topLeft());
    }
    windows[0]->CloseWindow();
    Settle();
    SCOPED_TRACE("fourth");
    open("2340");
}

// F4 arrives while a window reads its rows (the read lets events through): the windows cannot
// go while the lines are on their way, so they close as soon as the read is over.
TEST_F(MemoryDump, LeavingDebuggingWhileARequestRunsClosesTheWindowsWhenItEnds)
{
    TfrmMemoryDump *w = Open(8);
    auto *other = new TfrmMemoryDump(&Main(), 0, 0, 1);
    other->ShowWindow();
    Main().AddDumpWindow(w);
    Main().AddDumpWindow(other);
    QPointer<TfrmMemoryDump> reading(w), waiting(other);
    int reads = 0;
    headless_target_operations().fail = [&](const std::string &call) {
        if (call.rfind("TcReadMemory", 0) != 0 || reads++ > 0)
            return;
        Main().SetDebugMode(0); // F4
        EXPECT_TRUE(reading && waiting) << "no window goes while the lines are on their way";
    };
    w->ReRequest();
    headless_target_operations().fail = nullptr;
    ASSERT_GE(reads, 1);
    EXPECT_TRUE(m_boxes.shown.empty());
    Settle();
    EXPECT_TRUE(reading.isNull());
    EXPECT_TRUE(waiting.isNull());
    EXPECT_TRUE(Main().DumpWindows().empty());
    EXPECT_EQ(Main().CurrentDumpWindow(), nullptr);
}

TEST_F(MemoryDump, CopyAndSaveNeedASelection)
{
    TfrmMemoryDump *w = Open(8);
    Dump(w, "2340");
    w->lbxMemoryDump->clearSelection();
    EXPECT_FALSE(w->actCopy->isEnabled());
    EXPECT_FALSE(w->actSaveToFile->isEnabled());
    w->lbxMemoryDump->item(1)->setSelected(true);
    EXPECT_TRUE(w->actCopy->isEnabled());
    EXPECT_TRUE(w->actSaveToFile->isEnabled());
}

} // namespace

namespace {

// The program's table answers for the main window's current dump window; its row makes a new
// one with the main window's dump request flags, and that one becomes current.
TEST_F(MemoryDump, TheTableAnswersForTheCurrentWindow)
{
    ProgramDebugWindows table(kProgramDebugWindows, &Main());
    EXPECT_FALSE(table.Exists(DebugWindow::MemoryDump));
    EXPECT_EQ(table.Adapter(DebugWindow::MemoryDump), nullptr);

    TfrmMemoryDump *first = Open();
    Main().SetCurrentDumpWindow(first);
    Main().AddDumpWindow(first);
    EXPECT_TRUE(table.IsShown(DebugWindow::MemoryDump));
    EXPECT_EQ(table.Adapter(DebugWindow::MemoryDump), first->Adapter());

    Main().SetDumpPhysical(1);
    table.Toggle(DebugWindow::MemoryDump); // shown: the current one closes
    Settle();
    EXPECT_FALSE(table.Exists(DebugWindow::MemoryDump));
    table.Toggle(DebugWindow::MemoryDump);
    auto *made = qobject_cast<TfrmMemoryDump *>(table.Window(DebugWindow::MemoryDump));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Main().CurrentDumpWindow(), made);
    EXPECT_EQ(made->Layout().mode, DumpMode::Physical);
    EXPECT_EQ(Main().DumpWindows(), std::vector<TfrmMemoryDump *>{made});
}

} // namespace
