// Every dialog of the IDE at its default size: each visible control lies inside its parent and
// has at least the room its content asks for (a text box its few words, a caption every
// letter), so nothing is clipped and no caption is cut mid-word. On a laptop's screen of
// 1366 x 768 every dialog lies wholly on the screen with its buttons in reach.
#include "GuiHarness.h"
#include "OptionsDoubles.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>

#include <unistd.h>

#include "controls/DialogWidth.h"
#include "controls/frmKXMessageBox.h"
#include "debug/frmKXAddWatch.h"
#include "debug/frmKXDumpAtAddress.h"
#include "debug/frmKXRegisters.h"
#include "debug/frmKXEvalExpression.h"
#include "debug/frmKXMoveToAddress.h"
#include "driver/Temporaryglobals.h"
#include "editor/frmKXGrepProgress.h"
#include "editor/frmKXGrepSetup.h"
#include "editor/frmKXLibraryLookup.h"
#include "options/frmKXPassPhrase.h"
#include "editor/frmKXFind.h"
#include "editor/frmKXLineNumber.h"
#include "options/frmKXAddCodeTemplate.h"
#include "options/frmKXAdvCompilerOpt.h"
#include "options/frmKXDiscovery.h"
#include "options/frmKXEditProperties.h"
#include "options/frmKXEnvOptions.h"
#include "options/frmKXTargetless.h"
#include "shell/frmKXAbout.h"
#include "shell/frmKXCustomToolBars.h"
#include "shell/frmKXMain.h"
#include "shell/frmKXInfo.h"
#include "shell/frmKXTips.h"

namespace {

// The descendant is inside a scrolled area's viewport, where a part may lie outside by design.
bool scrolled(const QWidget *widget, const QWidget *top)
{
    for (const QWidget *w = widget->parentWidget(); w && w != top; w = w->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()))
            if (area->viewport() == w)
                return true;
    return false;
}

// The room a control's own content needs across: its caption's letters (with the check box's
// or radio button's mark), or a few characters of a text box; 0 for a control without a
// caption of its own.
int content_width(QWidget *w)
{
    const QFontMetrics metrics(w->font());
    auto caption = [&](QString text) {
        text.remove('&');
        return metrics.horizontalAdvance(text);
    };
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->wordWrap() || label->textFormat() == Qt::RichText || !label->pixmap().isNull()
                   ? 0
                   : caption(label->text());
    if (auto *button = qobject_cast<QPushButton *>(w))
        return caption(button->text()) + 4;
    if (auto *box = qobject_cast<QCheckBox *>(w))
        return caption(box->text()) + 16;
    if (auto *radio = qobject_cast<QRadioButton *>(w))
        return caption(radio->text()) + 16;
    if (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()))
        return metrics.averageCharWidth() * 4;
    if (qobject_cast<QComboBox *>(w))
        return metrics.averageCharWidth() * 6;
    return 0;
}

// The descendants shown on the dialog's current page that reach outside their parent, or are
// narrower than their content.
std::vector<std::string> clipped_controls(QWidget *dialog)
{
    std::vector<std::string> clipped;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(dialog) || scrolled(w, dialog))
            continue;
        const QWidget *parent = w->parentWidget();
        std::string name = std::string(w->metaObject()->className()) + " \"" +
                           w->objectName().toStdString() + "\"";
        if (auto *label = qobject_cast<QLabel *>(w))
            name += " (" + label->text().toStdString() + ")";
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            name += " (" + button->text().toStdString() + ")";
        if (!parent->rect().contains(w->geometry()))
            clipped.push_back(name + " reaches outside its parent");
        const int need = content_width(w);
        if (w->width() < need)
            clipped.push_back(name + " is " + std::to_string(w->width()) + " wide, needs " +
                              std::to_string(need));
    }
    return clipped;
}

struct DialogCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>()> make;
};

const DialogCase kDialogs[] = {
    {"Find", [] { return std::make_unique<TfrmFindText>(nullptr, false, TSearchRequest{}); }},
    {"Replace", [] { return std::make_unique<TfrmFindText>(nullptr, true, TSearchRequest{}); }},
    {"GoToLine", [] { return std::make_unique<TfrmLineNumber>(); }},
    {"About", [] { return std::make_unique<TfrmAbout>(); }},
    {"Information", [] { return std::make_unique<TfrmInfo>(nullptr); }},
    {"AdvancedCompilerOptions", [] { return std::make_unique<TfrmAdvCompilerOpt>(nullptr); }},
    {"Discovery", [] { return std::make_unique<TfrmDiscovery>(nullptr); }},
    {"TipOfTheDay",
     [] {
         return std::make_unique<TfrmTips>(
             std::vector<TTip>{{"Compile and run in one key", "F9 compiles and runs."}}, 0,
             nullptr);
     }},
    {"ProjectOptions",
     [] { return std::make_unique<TfrmEnvOptions>(nullptr, &gBoardParameters); }},
    {"AddWatch", [] { return std::make_unique<TfrmAddWatch>(nullptr); }},
    {"EvaluateExpression", [] { return std::make_unique<TfrmEvalExpression>(nullptr, nullptr); }},
    {"FindInFiles", [] { return std::make_unique<TfrmGrepSetup>(nullptr); }},
    {"StatusBox", [] { return std::make_unique<TfrmMessageBox>(nullptr); }},
    {"DisassembleAtAddress",
     [] {
         static uint32_t address = 0;
         static TAddressParseResult result;
         return std::make_unique<TfrmMoveToAddress>(nullptr, address, result);
     }},
    {"PassPhrase",
     [] {
         static char phrase[256] = "";
         return std::make_unique<TfrmPassPhrase>(nullptr, phrase);
     }},
    // The registers window gives the dialog the register's prompt as its caption.
    {"NewRegisterValue",
     [] {
         static uint16_t word = 0;
         auto dialog = std::make_unique<TfrmChangeSingleReg>(nullptr, true, &word);
         dialog->setWindowTitle("Enter new value for BC");
         return dialog;
     }},
    {"ChangeRegisterValues",
     [] {
         static TargetRegisterSet registers;
         return std::make_unique<TfrmChangeRegisters>(nullptr, &registers);
     }},
    {"MemoryDumpSetup", [] { return std::make_unique<TfrmDumpAtAddress>(nullptr); }},
};

class DialogLayout : public OptionsTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogLayout, NothingIsClippedAtTheDefaultSize)
{
    // As the main window does for every dialog of the program.
    InstallDialogWidthFilter();
    std::unique_ptr<QDialog> dialog = GetParam().make();
    dialog->show();
    QTest::qWait(50);
    // The caption is not cut on the title bar (a fixed-size box keeps its size).
    if (dialog->minimumWidth() != dialog->maximumWidth()) {
        EXPECT_GE(dialog->width(), CaptionWidth(*dialog))
            << "\"" << dialog->windowTitle().toStdString() << "\"";
    }
    // Each page of a tabbed dialog in turn.
    QTabWidget *tabs = dialog->findChild<QTabWidget *>();
    const int pages = tabs ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        QTest::qWait(20);
        const std::string where = tabs ? tabs->tabText(page).toStdString() : std::string();
        const std::vector<std::string> clipped = clipped_controls(dialog.get());
        EXPECT_TRUE(clipped.empty()) << where << ": " << ::testing::PrintToString(clipped);
        // The pages of a tabbed control on this page, each in turn.
        for (QTabWidget *inner : dialog->findChildren<QTabWidget *>()) {
            if (inner == tabs || !inner->isVisibleTo(dialog.get()))
                continue;
            for (int sub = 0; sub < inner->count(); ++sub) {
                inner->setCurrentIndex(sub);
                QTest::qWait(20);
                const std::vector<std::string> inside = clipped_controls(dialog.get());
                EXPECT_TRUE(inside.empty()) << where << " / " << inner->tabText(sub).toStdString()
                                            << ": " << ::testing::PrintToString(inside);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, DialogLayout, ::testing::ValuesIn(kDialogs),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- a laptop's screen ---------------------------------------------------------------------------

// The main window of the test that runs, for the dialogs that need one.
TfrmMainWindow *g_main = nullptr;

// The dialogs above and those that need the main window or belong to the editor's tools.
std::vector<DialogCase> every_dialog()
{
    std::vector<DialogCase> all(std::begin(kDialogs), std::end(kDialogs));
    all.push_back({"EnvironmentOptions",
                   [] { return std::make_unique<TfrmEditProperties>(nullptr); }});
    all.push_back({"AddCodeTemplate", [] { return std::make_unique<TfrmAddCodeTemplate>(nullptr); }});
    all.push_back({"FindInFilesProgress", [] {
                       return std::make_unique<TfrmGrepProgress>(g_main, "count");
                   }});
    all.push_back({"LibraryLookup",
                   [] { return std::make_unique<TfrmLibraryLookup>(g_main); }});
    all.push_back({"CustomizeToolbars",
                   [] { return std::make_unique<TfrmCustomToolBars>(g_main); }});
    return all;
}

// Runs only as the child of the test below, on a screen of 1366 x 768: each dialog, every page
// of it in turn, lies wholly on the screen's free area with its title bar, its buttons are
// inside it, and nothing is squeezed (what does not fit is in a page that scrolls).
class DialogOnLaptop : public OptionsTest, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        g_main = &Main();
    }
    void TearDown() override
    {
        g_main = nullptr;
        OptionsTest::TearDown();
    }
};

TEST_P(DialogOnLaptop, DISABLED_FitsTheScreenWithItsButtonsInReach)
{
    if (qEnvironmentVariable("KX_LAPTOP_SCREEN").isEmpty())
        GTEST_SKIP() << "runs as the child of DialogsOnALaptop only";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
    InstallDialogWidthFilter();
    std::unique_ptr<QDialog> dialog = GetParam().make();
    dialog->show();
    QTest::qWait(50);
    QTabWidget *tabs = dialog->findChild<QTabWidget *>();
    const int pages = tabs ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        QTest::qWait(20);
        SCOPED_TRACE(tabs ? tabs->tabText(page).toStdString() : std::string("the dialog"));
        // The frame as the window system draws it; a title bar and borders of a usual size
        // where the platform draws none.
        QRect frame = dialog->frameGeometry();
        if (frame == dialog->geometry())
            frame.adjust(-4, -30, 4, 4);
        const QRect area = ScreenArea(*dialog);
        EXPECT_TRUE(area.contains(frame))
            << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " on " << area.width() << "x" << area.height();
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(dialog.get()) || scrolled(button, dialog.get()))
                continue;
            const QRect at(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(dialog->rect().contains(at)) << button->text().toStdString();
        }
        const std::vector<std::string> clipped = clipped_controls(dialog.get());
        EXPECT_TRUE(clipped.empty()) << ::testing::PrintToString(clipped);
        // Only a page's fields scroll: with everything scrolled to its end the tabs stand
        // where they stood, whole, and a click on another tab's middle selects that tab (a
        // page scrolled under it took the click once, toggling whatever lay there).
        if (!tabs)
            continue;
        QTabBar *bar = tabs->tabBar();
        EXPECT_FALSE(scrolled(bar, dialog.get()));
        const QPoint tabs_at = bar->mapTo(dialog.get(), QPoint(0, 0));
        for (QAbstractScrollArea *area : dialog->findChildren<QAbstractScrollArea *>())
            if (area->isVisible())
                for (QScrollBar *scroll : {area->verticalScrollBar(), area->horizontalScrollBar()})
                    scroll->setValue(scroll->maximum());
        QTest::qWait(20);
        EXPECT_EQ(bar->mapTo(dialog.get(), QPoint(0, 0)), tabs_at);
        EXPECT_EQ(bar->visibleRegion().boundingRect(), bar->rect());
        if (pages > 1) {
            const int other = (page + 1) % pages;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other).center());
            EXPECT_EQ(tabs->currentIndex(), other);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, DialogOnLaptop, ::testing::ValuesIn(every_dialog()),
                         [](const auto &info) { return std::string(info.param.name); });

// Every dialog of the IDE on a laptop's screen of 1366 x 768: this program runs again on such a
// screen (the offscreen platform, sized by its configuration file) with only the cases above.
TEST(DialogsOnALaptop, EveryDialogFitsTheScreenWithItsButtonsInReach)
{
    namespace fs = std::filesystem;
    const fs::path config =
        fs::temp_directory_path() / ("kx_laptop_screen_" + std::to_string(::getpid()) + ".json");
    std::ofstream(config) << R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, )"
                             R"("height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    QProcess child;
    QProcessEnvironment env = child_test_environment();
    env.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config.string()));
    env.insert("KX_LAPTOP_SCREEN", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=*DialogOnLaptop.DISABLED_*"});
    const bool finished = child.waitForFinished(240000);
    const std::string output = child.readAll().toStdString();
    if (!finished)
        child.kill();
    std::error_code ec;
    fs::remove(config, ec);
    ASSERT_TRUE(finished) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    const std::string passed =
        "[  PASSED  ] " + std::to_string(every_dialog().size()) + " tests.";
    EXPECT_NE(output.find(passed), std::string::npos) << output;
}

using DialogLayoutBoards = OptionsTest;

// The Targetless page's board list shows each board's whole description (its memory sizes
// stand at the end) at the dialog's default size.
TEST_F(DialogLayoutBoards, TheBoardListShowsWholeEntries)
{
    TfrmEnvOptions dialog(nullptr, &gBoardParameters);
    dialog.show();
    QTest::qWait(20);
    auto *list = dialog.findChild<QListWidget *>("lbBoardType");
    ASSERT_NE(list, nullptr);
    QTabWidget *pages = dialog.findChild<QTabWidget *>("pcSpecify");
    ASSERT_NE(pages, nullptr);
    QWidget *select = list->parentWidget();
    while (select && pages->indexOf(select) < 0)
        select = select->parentWidget();
    ASSERT_NE(select, nullptr);
    dialog.pcEnvOptions->setCurrentWidget(dialog.tsTargetless);
    pages->setCurrentWidget(select);
    QTest::qWait(20);
    ASSERT_GT(list->count(), 10) << "the board table is loaded";
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(list->item(row)->text()));
    EXPECT_GE(list->viewport()->width(), widest) << "a board's description is cut off";
}

// The Find dialog's text box shows a search of a few words at the dialog's default size, and
// grows with the dialog.
using FindDialogLayout = GuiTest;

TEST_F(FindDialogLayout, TheTextBoxShowsAFewWordsAndGrows)
{
    TfrmFindText dialog(nullptr, false, TSearchRequest{});
    dialog.show();
    QTest::qWait(20);
    const QFontMetrics metrics(dialog.cbxFind->font());
    EXPECT_GE(dialog.cbxFind->width(), metrics.horizontalAdvance(QString(30, 'x')));
    const int before = dialog.cbxFind->width();
    dialog.resize(dialog.width() + 200, dialog.height());
    QTest::qWait(20);
    EXPECT_GE(dialog.cbxFind->width(), before + 150);
}

} // namespace
