// The stack window over the debugger core's stack lines, and what it tells the target when it
// is hidden or closed.
#include "CommandTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>

#include "debug/frmKXStack.h"
#include "debugger/DB_ML.h"
#include "link/TC.h"

namespace {

// Each test gets its own stack window, created on the main window and shown, over a link memory of
// 0x100000 zero bytes that the stack reads take their words from.
class StackWindow : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        m_link.memory.assign(0x100000, 0);
        m_window = new TfrmStack(&Main(), false, true);
        m_window->ShowWindow();
    }
    void TearDown() override
    {
        delete m_window;
        CommandTest::TearDown();
    }
    std::vector<std::string> Lines() const
    {
        // The list's texts from top to bottom, as the user sees them.
        std::vector<std::string> lines;
        for (int i = 0; i < m_window->lbxStack->count(); ++i)
            lines.push_back(m_window->lbxStack->item(i)->text().toStdString());
        return lines;
    }
    TfrmStack *m_window = nullptr;
};

TEST_F(StackWindow, ShowsTheCoreLinesNewestInView)
{
    // Words 0x1111, 0x2222, 0x3333 at SP 0xDFF0 (little-endian).
    const uint8_t words[] = {0x11, 0x11, 0x22, 0x22, 0x33, 0x33};
    std::copy(std::begin(words), std::end(words), m_link.memory.begin() + 0xDFF0);
    TargetRegisterSet registers;
    registers.SP = 0xDFF0;
    registers.PC = 0x0100;
    // Three words asked for give four lines: a separator first, then one "address: word" line per
    // word, each read little-endian, so the bytes 11 11 at DFF0 show as 1111.
    fillStackView(*m_window->Adapter(), registers, 3);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"DFF0: 1111", "DFF2: 2222", "DFF4: 3333"}));

    // A window that shows a whole read follows the newest line.
    m_window->Host()->resize(200, 600);
    QListWidget *list = m_window->lbxStack;
    // Ten reads of 16 words add more lines than 600 pixels hold, so the scroll bar has a range to
    // check.
    for (int i = 0; i < 10; ++i)
        fillStackView(*m_window->Adapter(), registers, 16);
    QScrollBar *bar = list->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the last line stays in view";

    // One too short for a read keeps the read's head in view: the position and SP's word.
    m_window->Host()->resize(200, 120);
    fillStackView(*m_window->Adapter(), registers, 16);
    // A read of 16 words adds 17 lines, the separator and the words, so the latest read's
    // separator lies 17 lines from the end.
    const int head = list->count() - 17;
    ASSERT_TRUE(list->item(head)->text().startsWith(QLatin1String("----------")));
    ASSERT_EQ(list->item(head + 1)->text(), QStringLiteral("DFF0: 1111"));
    const QRect seen = list->viewport()->rect();
    EXPECT_TRUE(seen.contains(list->visualItemRect(list->item(head))));
    EXPECT_TRUE(seen.contains(list->visualItemRect(list->item(head + 1)))) << "SP's word in view";
}

TEST_F(StackWindow, CopiesTheSelectedLinesInListOrder)
{
    for (const char *line : {"DFF0: 1111", "DFF2: 2222", "DFF4: 3333"})
        m_window->AddLine(line);
    // With no line selected the copy command is off.
    EXPECT_FALSE(m_window->actCopyUpdate());
    EXPECT_FALSE(m_window->actCopy->isEnabled());
    m_window->lbxStack->item(2)->setSelected(true);
    m_window->lbxStack->item(0)->setSelected(true);
    EXPECT_TRUE(m_window->actCopy->isEnabled());
    // Picked as item 2 then item 0, the lines are still copied in list order, each ending in a
    // newline.
    m_window->actCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "DFF0: 1111\nDFF4: 3333\n");
}

// One way the window goes: `sent` is whether "TcSetSendFlag 0 off" must appear in the journal.
struct SendCase {
    const char *name;
    int debug_mode;
    bool close; // else hide
    bool send_fails;
    bool sent;
};

// Hide and close, each in debug mode 1 and in edit mode 0; where the send throws, the call is
// still expected in the journal and no box is expected.
const SendCase kSends[] = {
    {"hidden_while_debugging", 1, false, false, true},
    {"closed_while_debugging", 1, true, false, true},
    {"send_fails_on_close", 1, true, true, true},
    {"send_fails_on_hide", 1, false, true, true},
    {"closed_in_edit_mode", 0, true, false, false},
    {"hidden_in_edit_mode", 0, false, false, false},
};

class StackWindowGoes : public StackWindow, public ::testing::WithParamInterface<SendCase> {};

TEST_P(StackWindowGoes, StopsTheStackReportsOnlyWhileDebugging)
{
    const SendCase &c = GetParam();
    if (c.debug_mode)
        Enter(c.debug_mode);
    Main().SetAutoShow(DebugWindow::Stack, true);
    // Emptied so that only calls made by the hide or close are counted.
    m_journal.calls.clear();
    if (c.send_fails)
        m_journal.fail = [](const std::string &call) {
            if (call.rfind("TcSetSendFlag", 0) == 0)
                throw xTCErr(7151, KX_HERE);
        };
    if (c.close)
        m_window->CloseWindow();
    else
        m_window->Host()->hide();
    // Cleared before the checks so that nothing after the hide or close fails.
    m_journal.fail = nullptr;
    EXPECT_EQ(Called("TcSetSendFlag 0 off"), c.sent);
    EXPECT_FALSE(Called("TcSetSendFlag 0 on"));
    EXPECT_FALSE(m_window->IsShown());
    // Whichever way it went, the stack window no longer shows itself automatically.
    EXPECT_FALSE(Main().AutoShow(DebugWindow::Stack));
    EXPECT_TRUE(m_boxes.shown.empty());
}

// Each instance is named after its case's name.
INSTANTIATE_TEST_SUITE_P(All, StackWindowGoes, ::testing::ValuesIn(kSends),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
