// The main window's toolbars: widths by the button rule, the rows of the control bar, the view
// commands, button drops (sent drag and drop events), consolidation, floating and docking with
// the idle work, the built-in layout, Show All Buttons, the customise dialog, and the layout
// kept between runs.
#include "GuiHarness.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "controls/DialogWidth.h"
#include "SettingsDoubles.h"
#include "shell/frmKXCustomToolBars.h"
#include "settings/guiEnvironment.h"
#include "settings/guiKXPreferences.h"
#include "shell/guiToolbars.h"

namespace {

enum Group { kFile, kPrint, kEdit, kCompile, kRun, kInspect, kDebugWindow, kOptions, kWindowView, kHelp };

class Toolbars : public GuiTest {
protected:
    QToolBar *Bar(int group) { return Main().ToolBar(group); }
    // The commands of a toolbar's buttons in order ("-" for a separator).
    std::vector<std::string> Commands(const QToolBar *toolbar)
    {
        std::vector<std::string> names;
        for (QAction *action : toolbar->actions())
            names.push_back(action->isSeparator() ? "-" : action->objectName().toStdString());
        return names;
    }
    QWidget *Button(const QToolBar *toolbar, int index)
    {
        return toolbar->widgetForAction(toolbar->actions().at(index));
    }
    // Every toolbar's commands, in the order of the toolbar table.
    std::vector<std::vector<std::string>> AllCommands()
    {
        std::vector<std::vector<std::string>> all;
        for (const TToolbarEntry &record : Main().ToolBarTable())
            all.push_back(Commands(record.toolbar));
        return all;
    }
    static int Tag(const QWidget *button) { return button->property(kToolButtonTagProperty).toInt(); }
    // A drag of `source` dropped on `target` at `at` (the target's coordinates), as the
    // platform delivers it.
    void Drop(QObject *source, QWidget *target, QPoint at)
    {
        QMimeData *mime = Main().StartToolDrag(source);
        QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted()) << "the target refused the drag";
        QDropEvent drop(QPointF(at), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        delete mime;
    }
    void DropOnButton(QObject *source, QToolBar *toolbar, int index)
    {
        QWidget *button = Button(toolbar, index);
        Drop(source, toolbar, button->geometry().center());
    }
};

// ---- widths and rows ------------------------------------------------------------------------------

TEST_F(Toolbars, WidthsFollowTheButtonRule)
{
    Main();
    ToolbarValues values;
    values.component = "ToolBar tbarFile\nButton actFileNew\nSeparator\nDropDown actFileOpen";
    values.visible = true;
    ASSERT_TRUE(WriteToolbarValues("", "tbarFile", values, true));
    TToolbarEntry loaded = Main().LoadToolBar(Main().ToolBarTable()[kFile], "");
    EXPECT_EQ(Main().ToolBarWidth(loaded.toolbar), 23 + 7 + 36);
    EXPECT_EQ(loaded.width, 23 + 7 + 36 + 13);
    EXPECT_EQ(Commands(loaded.toolbar),
              (std::vector<std::string>{"actFileNew", "-", "actFileOpen"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Tag(Button(loaded.toolbar, i)) >> 8, (i << 8) | kFile) << "tag of button " << i;
    EXPECT_EQ(Tag(Button(loaded.toolbar, 1)) & 0xFF, 3);
    EXPECT_EQ(Tag(Button(loaded.toolbar, 2)) & 0xFF, 2);
}

TEST_F(Toolbars, AStoredDescriptionThatDoesNotParseLeavesTheToolbarAsBuilt)
{
    ToolbarValues values;
    values.component = "ToolBar tbarRun\nButton actRun\nButton actNoSuchCommand";
    values.visible = true;
    ASSERT_TRUE(WriteToolbarValues("", "tbarRun", values, true));
    Main();
    Settle();
    EXPECT_EQ(Commands(Bar(kRun)), (std::vector<std::string>{"actRun", "actStop"}));
    EXPECT_EQ(Main().ToolBarTable()[kRun].width, 2 * 23 + 13);
    EXPECT_EQ(m_boxes.shown.size(), 1u);
}

TEST_F(Toolbars, RecordsAreTheRuleWidthAndThirteen)
{
    const std::vector<std::pair<int, int>> widths = {{kFile, 3 * 23 + 13}, {kPrint, 23 + 13},
                                                     {kEdit, 6 * 23 + 13}, {kRun, 2 * 23 + 13},
                                                     {kWindowView, 5 * 23 + 13}};
    for (const auto &[group, width] : widths)
        EXPECT_EQ(Main().ToolBarTable()[static_cast<std::size_t>(group)].width, width) << group;
}

TEST_F(Toolbars, RowsWrapWhenTheNextToolbarWouldPassTheWidth)
{
    // The four toolbars hidden at first stored shown, after the others, and Help with four
    // buttons (105 wide with its 13).
    const char *const stored[] = {"tbarWatch", "tbarOptions", "tbarWindowView", "tbarHelp"};
    for (int i = 0; i < 4; ++i) {
        ToolbarValues values;
        values.visible = true;
        values.x = 1000 + i;
        values.y = 2;
        if (i == 3)
            values.component = "ToolBar tbarHelp\nButton actContents\nButton actKeystrokes\n"
                               "Button actTip\nButton actSplash";
        ASSERT_TRUE(WriteToolbarValues("", stored[i], values, i == 3));
    }
    Main().resize(760, 600);
    Settle();
    // In place order (the stored ones after the others): widths 82 36 151 59 59 82 82 59 128
    // end at 738; Help would end at 843.
    const int width = Main().ToolBarControl()->width();
    ASSERT_TRUE(width >= 738 && width < 843) << width;
    Main().RelayoutToolBars();
    Settle();
    const std::vector<std::tuple<int, int, int>> places = {
        {kFile, 11, 2},         {kPrint, 93, 2},    {kEdit, 129, 2},
        {kCompile, 280, 2},     {kRun, 339, 2},     {kDebugWindow, 398, 2},
        {kInspect, 480, 2},     {kOptions, 562, 2}, {kWindowView, 621, 2},
        {kHelp, 11, 28}};
    for (const auto &[group, left, top] : places) {
        EXPECT_EQ(Bar(group)->pos(), QPoint(left, top)) << Bar(group)->windowTitle().toStdString();
        EXPECT_TRUE(Bar(group)->isVisible());
    }
    EXPECT_EQ(Main().ToolBarControl()->height(), 52);
}

TEST_F(Toolbars, NothingIsLaidOutBeforeTheWindowIsShown)
{
    TfrmMainWindow main;
    main.FormCreate();
    main.RelayoutToolBars();
    Settle();
    EXPECT_EQ(main.LayoutsDone(), 0);
}

TEST_F(Toolbars, HidingTheLastToolbarHidesTheBarAndShowingOneShowsIt)
{
    Main();
    for (std::size_t i = 0; i < Main().ToolBarTable().size(); ++i)
        if (!Bar(static_cast<int>(i))->isHidden())
            Main().ViewToolBarActions()[i]->trigger();
    EXPECT_FALSE(Main().ToolBarControl()->isVisible());
    Main().ViewToolBarActions()[kHelp]->trigger();
    EXPECT_TRUE(Main().ToolBarControl()->isVisible());
    EXPECT_TRUE(Bar(kHelp)->isVisible());
}

// ---- drops -------------------------------------------------------------------------------------------

TEST_F(Toolbars, AButtonDroppedOnAnotherToolbarsButtonMovesThereBeforeIt)
{
    Main();
    Settle();
    DropOnButton(Button(Bar(kEdit), 0), Bar(kFile), 1);
    EXPECT_EQ(Commands(Bar(kFile)),
              (std::vector<std::string>{"actFileNew", "actEditCut", "actFileOpen", "actFileSave"}));
    EXPECT_EQ(Commands(Bar(kEdit)), (std::vector<std::string>{"actEditCopy", "actEditPaste",
                                                              "actFind", "actReplace",
                                                              "actFindNext"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Tag(Button(Bar(kFile), i)) >> 8, (i << 8) | kFile) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Tag(Button(Bar(kEdit), i)) >> 8, (i << 8) | kEdit) << i;
    EXPECT_EQ(Main().ToolBarTable()[kFile].width, 4 * 23 + 13);
    EXPECT_EQ(Main().ToolBarTable()[kEdit].width, 5 * 23 + 13);
}

TEST_F(Toolbars, AButtonDroppedWithinItsToolbarMovesThere)
{
    Main();
    DropOnButton(Button(Bar(kEdit), 4), Bar(kEdit), 1);
    EXPECT_EQ(Commands(Bar(kEdit)),
              (std::vector<std::string>{"actEditCut", "actReplace", "actEditCopy", "actEditPaste",
                                        "actFind", "actFindNext"}));
}

TEST_F(Toolbars, AButtonDroppedOnItselfChangesNothing)
{
    Main();
    const std::vector<std::string> before = Commands(Bar(kFile));
    const int width = Main().ToolBarTable()[kFile].width;
    DropOnButton(Button(Bar(kFile), 1), Bar(kFile), 1);
    EXPECT_EQ(Commands(Bar(kFile)), before);
    EXPECT_EQ(Main().ToolBarTable()[kFile].width, width);
}

struct OffCase {
    const char *name;
    bool on_window;  // else on the control bar outside any toolbar
};

class DropOff : public Toolbars, public ::testing::WithParamInterface<OffCase> {};

TEST_P(DropOff, RemovesTheButton)
{
    Main();
    Settle();
    QWidget *target = GetParam().on_window ? static_cast<QWidget *>(&Main())
                                           : Main().ToolBarControl();
    const QPoint at = GetParam().on_window ? QPoint(300, 300)
                                           : QPoint(Main().ToolBarControl()->width() - 2, 1);
    Drop(Button(Bar(kRun), 1), target, at);
    EXPECT_EQ(Commands(Bar(kRun)), std::vector<std::string>{"actRun"});
    EXPECT_EQ(Main().ToolBarTable()[kRun].width, 23 + 13);
}

INSTANTIATE_TEST_SUITE_P(All, DropOff,
                         ::testing::Values(OffCase{"OnTheWindow", true},
                                           OffCase{"OnTheControlBar", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- consolidation ----------------------------------------------------------------------------------

TEST_F(Toolbars, ConsolidationGathersTheVisibleButtonsInPlaceOrder)
{
    Main().resize(900, 600);
    Main().RelayoutToolBars();
    Settle();
    Main().actConsolidate->trigger();
    QToolBar *consolidated = Main().ConsolidatedToolBar();
    ASSERT_NE(consolidated, nullptr);
    EXPECT_EQ(consolidated->objectName(), "Consolidated");
    EXPECT_EQ(Commands(consolidated),
              (std::vector<std::string>{"actFileNew", "actFileOpen", "actFileSave", "actPrint",
                                        "actEditCut", "actEditCopy", "actEditPaste", "actFind",
                                        "actReplace", "actFindNext", "actEditMode", "actCompile",
                                        "actRun", "actStop", "actToggleAsm", "actToggleStack",
                                        "actToggleReg"}));
    // Each copy keeps its home group and counts within it.
    EXPECT_EQ(Tag(Button(consolidated, 4)) >> 8, (0 << 8) | kEdit);
    EXPECT_EQ(Tag(Button(consolidated, 5)) >> 8, (1 << 8) | kEdit);
    for (const TToolbarEntry &record : Main().ToolBarTable())
        EXPECT_TRUE(record.toolbar->isHidden());
    Main().actConsolidate->trigger();
    Settle();
    EXPECT_EQ(Main().ConsolidatedToolBar(), nullptr);
    EXPECT_TRUE(Bar(kFile)->isVisible());
    EXPECT_TRUE(Bar(kInspect)->isHidden());
}

TEST_F(Toolbars, AButtonDroppedOffTheConsolidatedToolbarLeavesItsHomeToolbarToo)
{
    Main();
    Main().actConsolidate->trigger();
    Settle();
    QToolBar *consolidated = Main().ConsolidatedToolBar();
    Drop(Button(consolidated, 13), Main().ToolBarControl(), QPoint(Main().ToolBarControl()->width() - 2, 25));
    EXPECT_EQ(Commands(Bar(kRun)), std::vector<std::string>{"actRun"});
    ASSERT_NE(Main().ConsolidatedToolBar(), nullptr);
    const std::vector<std::string> now = Commands(Main().ConsolidatedToolBar());
    EXPECT_EQ(std::count(now.begin(), now.end(), "actStop"), 0);
    EXPECT_EQ(now.size(), 16u);
}

TEST_F(Toolbars, TheIdleWorkLaysOutOnceWhenTheConsolidatedToolbarFloatsAndDocks)
{
    Main();
    Main().actConsolidate->trigger();
    Settle();
    QToolBar *consolidated = Main().ConsolidatedToolBar();
    // Over the workspace, well below the control bar.
    Main().FloatToolBar(consolidated, Main().ToolBarControl()->mapToGlobal(QPoint(40, 300)));
    int before = Main().LayoutsDone();
    Main().ToolBarIdle();
    Main().ToolBarIdle();
    Settle();
    EXPECT_EQ(Main().LayoutsDone(), before + 1);
    // Docked again as a drop into the bar leaves it.
    consolidated->setParent(Main().ToolBarControl(), Qt::Widget);
    consolidated->show();
    before = Main().LayoutsDone();
    Main().ToolBarIdle();
    Main().ToolBarIdle();
    Settle();
    EXPECT_EQ(Main().LayoutsDone(), before + 1);
    before = Main().LayoutsDone();
    Main().ToolBarIdle();
    Settle();
    EXPECT_EQ(Main().LayoutsDone(), before) << "idle without a change posts nothing";
}

// A floating toolbar has a handle at its right end, beside its buttons: dragged with the mouse it
// moves the toolbar; dragged onto the control bar it docks the toolbar there again, handle
// and room for it gone.
TEST_F(Toolbars, AFloatingToolbarIsMovedAndDockedAgainByItsHandle)
{
    Main().show();
    Settle();
    QToolBar *file = Bar(kFile);
    const int docked_width = file->width();
    EXPECT_EQ(Main().FloatingGrip(file), nullptr) << "a docked toolbar has the bar's grip";
    Main().FloatToolBar(file, Main().ToolBarControl()->mapToGlobal(QPoint(60, 300)));
    Settle();
    ASSERT_TRUE(file->isWindow());
    QWidget *grip = Main().FloatingGrip(file);
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->isVisible());
    EXPECT_EQ(file->width(), docked_width + grip->width()) << "the handle has room of its own";
    for (QAction *action : file->actions()) {
        if (QWidget *button = file->widgetForAction(action)) {
            EXPECT_LT(button->geometry().right(), grip->x())
                << "no button under the handle: " << action->objectName().toStdString();
        }
    }

    // Moved by its handle, it stays a floating toolbar.
    const QPoint held = grip->rect().center();
    const QPoint before = file->pos();
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, held);
    QTest::mouseMove(grip, held + QPoint(70, 40));
    QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, held);
    Settle();
    EXPECT_TRUE(file->isWindow());
    EXPECT_EQ(file->pos(), before + QPoint(70, 40));

    // Dragged onto the control bar, it docks there.
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, held);
    const QPoint onto_bar = Main().ToolBarControl()->mapToGlobal(QPoint(200, 4));
    QTest::mouseMove(grip, grip->mapFromGlobal(onto_bar) + held);
    QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, held); // docks as it ends
    Settle();
    EXPECT_FALSE(file->isWindow());
    EXPECT_EQ(file->parentWidget(), Main().ToolBarControl());
    EXPECT_EQ(Main().FloatingGrip(file), nullptr);
    EXPECT_EQ(file->width(), docked_width);
    EXPECT_EQ(file->contentsMargins().left(), 0);
}

// Drawn off the bar by its grip, a toolbar floats and follows the pointer until the button is
// let go; back over the bar it docks again.
TEST_F(Toolbars, AToolbarDrawnOffTheBarFollowsThePointer)
{
    Main().show();
    Settle();
    QWidget *bar = Main().ToolBarControl();
    QToolBar *run = Bar(kRun);
    ASSERT_FALSE(run->isHidden());
    const QPoint grip_point(run->x() - 5, run->y() + run->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip_point);
    QTest::mouseMove(bar, QPoint(grip_point.x(), bar->height() + 150));
    Settle();
    ASSERT_TRUE(run->isWindow()) << "drawn off the bar";
    QTest::mouseMove(bar, QPoint(grip_point.x() + 90, bar->height() + 200));
    Settle();
    EXPECT_EQ(run->pos(), bar->mapToGlobal(QPoint(grip_point.x() + 90, bar->height() + 200)));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier,
                        QPoint(grip_point.x() + 90, bar->height() + 200));
    Settle();
    EXPECT_TRUE(run->isWindow());
    ASSERT_NE(Main().FloatingGrip(run), nullptr);
    // Back by its handle.
    QWidget *grip = Main().FloatingGrip(run);
    const QPoint held = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, held);
    QTest::mouseMove(grip, grip->mapFromGlobal(bar->mapToGlobal(QPoint(300, 4))) + held);
    QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, held);
    Settle();
    EXPECT_FALSE(run->isWindow());
    EXPECT_EQ(run->parentWidget(), bar);
}

TEST_F(Toolbars, AConsolidatedLayoutWithNoRoomLaysNothingOut)
{
    Main();
    Main().actConsolidate->trigger();
    Settle();
    QToolBar *consolidated = Main().ConsolidatedToolBar();
    const QSize before = consolidated->size();
    Main().ToolBarControl()->hide();
    Main().LayoutToolBars();  // the division by the bar's height would be by nothing
    EXPECT_EQ(consolidated->size(), before);
}

// ---- default toolbars and show all -----------------------------------------------------------------

TEST_F(Toolbars, DefaultToolbarsBringBackTheBuiltInLayout)
{
    Main();
    Settle();
    Drop(Button(Bar(kEdit), 0), Main().ToolBarControl(), QPoint(Main().ToolBarControl()->width() - 2, 1));
    Main().ViewToolBarActions()[kHelp]->trigger();
    Main().actConsolidate->trigger();
    Main().actDefaultToolBars->trigger();
    Settle();
    EXPECT_EQ(Main().ConsolidatedToolBar(), nullptr);
    EXPECT_FALSE(Main().actConsolidate->isChecked());
    EXPECT_EQ(Commands(Bar(kEdit)),
              (std::vector<std::string>{"actEditCut", "actEditCopy", "actEditPaste", "actFind",
                                        "actReplace", "actFindNext"}));
    EXPECT_TRUE(Bar(kHelp)->isHidden());
    EXPECT_TRUE(Bar(kEdit)->isVisible());
}

TEST_F(Toolbars, ShowAllButtonsShowsEveryToolbarAndUndoesConsolidation)
{
    Main();
    Main().actConsolidate->trigger();
    Main().actShowAllButtons->trigger();
    Settle();
    EXPECT_EQ(Main().ConsolidatedToolBar(), nullptr);
    for (const TToolbarEntry &record : Main().ToolBarTable()) {
        EXPECT_TRUE(record.visible);
        EXPECT_TRUE(record.toolbar->isVisible()) << record.toolbar->windowTitle().toStdString();
    }
}

// ---- the customise dialog ----------------------------------------------------------------------------

class Customize : public Toolbars {
protected:
    TfrmCustomToolBars *Open()
    {
        Main().actCustomizeToolBars->trigger();
        auto *dialog = Main().findChild<TfrmCustomToolBars *>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

TEST_F(Customize, TenGroupsInOrderEachShowingOnlyItsPanel)
{
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> groups;
    for (int i = 0; i < dialog->lbToolButtonGroups->count(); ++i)
        groups.push_back(dialog->lbToolButtonGroups->item(i)->text().toStdString());
    EXPECT_EQ(groups, (std::vector<std::string>{"File", "Print", "Edit", "Compile", "Run",
                                                "Inspect", "Options", "Debug Windows",
                                                "Window View", "Help"}));
    dialog->lbToolButtonGroups->setCurrentRow(2);
    for (int i = 0; i < TfrmCustomToolBars::kGroupCount; ++i)
        EXPECT_EQ(dialog->Panel(i)->isVisible(), i == 2) << groups[static_cast<std::size_t>(i)];
    EXPECT_EQ(dialog->ScrollRange(),
              QSize(dialog->Panel(2)->width() + 20, dialog->Panel(2)->height()));
}

TEST_F(Customize, PaletteButtonsTakeTheGroupOfTheToolbarOfTheirCaption)
{
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::pair<int, int>> groups = {{0, kFile},    {2, kEdit},    {6, kOptions},
                                                     {7, -1},      {8, kWindowView}, {9, kHelp}};
    for (const auto &[palette, group] : groups) {
        QToolBar *bar = dialog->Palettes()[static_cast<std::size_t>(palette)];
        EXPECT_EQ(static_cast<int8_t>((Tag(Button(bar, 1)) >> 8) & 0xFF), group) << palette;
        EXPECT_EQ(Tag(Button(bar, 1)) >> 16, 1);
    }
}

// "Poll Target" checked (polling on): its palette button stands unchecked and raised, also
// when the command's state changes while the dialog is up; the toolbars keep showing it.
TEST_F(Customize, PaletteButtonsShowNoCheckMark)
{
    Main().actPollTarget->setChecked(true);
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    QToolBar *run = dialog->Palettes()[kRun];
    const std::vector<std::string> commands = Commands(run);
    const auto at = std::find(commands.begin(), commands.end(), "actPollTarget");
    ASSERT_NE(at, commands.end());
    auto *poll = qobject_cast<QToolButton *>(Button(run, int(at - commands.begin())));
    ASSERT_NE(poll, nullptr);
    EXPECT_FALSE(poll->isChecked());
    EXPECT_FALSE(poll->isDown());
    Main().actPollTarget->setChecked(false);
    Main().actPollTarget->setChecked(true);
    EXPECT_FALSE(poll->isChecked()) << "after the command changed";
    EXPECT_TRUE(Main().actPollTarget->isChecked());
    dialog->close();
    Main().actPollTarget->setChecked(false);
}

TEST_F(Customize, WhileUpSeparatorsAreButtonsAndTheSeparatorCommandIsOn)
{
    Main();
    Drop(Button(Bar(kFile), 0), Bar(kFile), Button(Bar(kFile), 0)->geometry().center());
    Open();
    Main().UpdateActions();
    EXPECT_TRUE(Main().actSeparator->isEnabled());
    EXPECT_FALSE(Main().actShowAllButtons->isEnabled());
    EXPECT_TRUE(Main().actCustomizeToolBars->isChecked());
}

TEST_F(Customize, ALabelDroppedOnAToolbarButtonInsertsItsCommandAndThePaletteKeepsIt)
{
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const std::vector<QLabel *> labels = dialog->Labels(kFile);
    ASSERT_GE(labels.size(), 4u);
    QLabel *save_all = labels[3];
    EXPECT_EQ(save_all->text(), Main().actFileSaveAll->text().remove('&'));
    const std::vector<std::vector<std::string>> before = AllCommands();
    DropOnButton(save_all, Bar(kFile), 0);
    EXPECT_EQ(Commands(Bar(kFile)).front(), "actFileSaveAll");
    EXPECT_EQ(Commands(Bar(kFile)).size(), 4u);
    EXPECT_EQ(Commands(dialog->Palettes()[0]).at(3), "actFileSaveAll");
    for (int group = kPrint; group <= kHelp; ++group)
        EXPECT_EQ(Commands(Bar(group)), before[static_cast<std::size_t>(group)]) << group;
    EXPECT_EQ(Main().ConsolidatedToolBar(), nullptr) << "the toolbars stay separate";
    EXPECT_FALSE(Main().actConsolidate->isChecked());
}

// A palette item dropped on a toolbar, the toolbars separate and consolidated: its command joins
// that toolbar where it was dropped (on the consolidated toolbar: its home toolbar at the matching
// place), every other toolbar keeps its buttons, and the toolbars stay separate or consolidated as
// they were, also after the layout was saved at the close and the IDE started again. The item is
// "Function Lookup" wherever the toolbar does not hold that command already: its palette tag
// names the Help toolbar's first button, which a drop once took away.
class PaletteDrop : public Customize, public ::testing::WithParamInterface<bool> {
protected:
    // The palette label of a command.
    QLabel *LabelOf(TfrmCustomToolBars *dialog, const std::string &command)
    {
        for (int palette = 0; palette < TfrmCustomToolBars::kGroupCount; ++palette) {
            const std::vector<std::string> names = Commands(dialog->Palettes()[std::size_t(palette)]);
            const std::vector<QLabel *> labels = dialog->Labels(palette);
            for (std::size_t i = 0; i < names.size() && i < labels.size(); ++i)
                if (names[i] == command)
                    return labels[i];
        }
        return nullptr;
    }
    // A command of the palette that the toolbar does not hold.
    std::string NewCommandFor(int group)
    {
        const std::vector<std::string> held = Commands(Bar(group));
        for (const char *command : {"actFunctionLookup", "actFileSaveAll", "actGrep"})
            if (std::find(held.begin(), held.end(), command) == held.end())
                return command;
        return {};
    }
};

TEST_P(PaletteDrop, JoinsTheToolbarDroppedOnAndNothingElseChanges)
{
    const bool consolidate = GetParam();
    Main().resize(1200, 700);
    Settle();
    // Every toolbar shown, so that each can be dropped on.
    for (QAction *view : Main().ViewToolBarActions())
        if (!view->isChecked())
            view->trigger();
    if (consolidate)
        Main().actConsolidate->trigger();
    Settle();
    ASSERT_EQ(Main().ConsolidatedToolBar() != nullptr, consolidate);
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Settle();

    int drops = 0;
    for (int group = kFile; group <= kHelp; ++group) {
        const std::string command = NewCommandFor(group);
        QLabel *label = LabelOf(dialog, command);
        ASSERT_NE(label, nullptr) << command;
        std::vector<std::vector<std::string>> expected = AllCommands();
        std::vector<std::string> &home = expected[std::size_t(group)];
        if (consolidate) {
            // On the consolidated toolbar's first button of the group, if the group has one.
            QToolBar *bar = Main().ConsolidatedToolBar();
            ASSERT_NE(bar, nullptr);
            int at = -1;
            for (int i = 0; i < bar->actions().size() && at < 0; ++i)
                if (((Tag(Button(bar, i)) >> 8) & 0xFF) == group)
                    at = i;
            if (at < 0)
                continue;
            const std::string on = bar->actions().at(at)->objectName().toStdString();
            home.insert(std::find(home.begin(), home.end(), on), command);
            DropOnButton(label, bar, at);
        } else if (Bar(group)->actions().isEmpty()) {
            home.push_back(command);
            Drop(label, Bar(group), QPoint(2, 2));
        } else {
            const int at = int(home.size()) / 2;
            home.insert(home.begin() + at, command);
            DropOnButton(label, Bar(group), at);
        }
        ++drops;
        EXPECT_EQ(AllCommands(), expected) << command << " dropped on toolbar " << group;
        EXPECT_EQ(Main().ConsolidatedToolBar() != nullptr, consolidate) << group;
        EXPECT_EQ(Main().actConsolidate->isChecked(), consolidate) << group;
        if (consolidate) {
            const std::vector<std::string> shown = Commands(Main().ConsolidatedToolBar());
            EXPECT_NE(std::find(shown.begin(), shown.end(), command), shown.end())
                << "the consolidated toolbar shows the new button";
        }
    }
    EXPECT_GE(drops, 6);

    const std::vector<std::vector<std::string>> kept = AllCommands();
    dialog->close();
    Settle();
    ASSERT_TRUE(Main().FormCloseQuery());
    // The settings written at the close, as the IDE's window host answers for the toolbars,
    // and read back by the next start.
    RecordingSettingsHost host;
    host.consolidate_checked = Main().ConsolidatedToolBar() != nullptr;
    set_settings_window_host(&host);
    SaveEnvironment();
    IdePreferences().consolidate_buttons = consolidate ? 0 : 1;
    LoadEnvironment();
    set_settings_window_host(nullptr);
    EXPECT_EQ(IdePreferences().consolidate_buttons != 0, consolidate);
    delete m_main;
    m_main = nullptr;
    Settle();
    Main();
    Settle();
    EXPECT_EQ(Main().ConsolidatedToolBar() != nullptr, consolidate) << "after a restart";
    EXPECT_EQ(Main().actConsolidate->isChecked(), consolidate);
    EXPECT_EQ(AllCommands(), kept);
}

INSTANTIATE_TEST_SUITE_P(Toolbars, PaletteDrop, ::testing::Bool(),
                         [](const auto &i) { return std::string(i.param ? "Consolidated" : "Separate"); });

// While the dialog is up every button of every toolbar is on, and stays on after a drop and after
// the commands are brought up to date (no editor is open: most commands are off).
TEST_F(Customize, EveryButtonStaysOnAfterADropAndACommandUpdate)
{
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Main().UpdateActions();
    ASSERT_FALSE(Main().actStop->isEnabled()) << "a command that is off";
    DropOnButton(dialog->Labels(kFile)[3], Bar(kFile), 0);
    Drop(Button(Bar(kEdit), 0), Bar(kCompile), Button(Bar(kCompile), 0)->geometry().center());
    Main().UpdateActions();
    Main().actStop->setEnabled(true);
    Main().actStop->setEnabled(false);
    Settle();
    for (const TToolbarEntry &record : Main().ToolBarTable())
        for (QAction *action : record.toolbar->actions())
            if (QWidget *button = record.toolbar->widgetForAction(action)) {
                EXPECT_TRUE(button->isEnabled())
                    << record.toolbar->objectName().toStdString() << " "
                    << action->objectName().toStdString();
            }
    dialog->close();
    Settle();
    EXPECT_EQ(Button(Bar(kFile), 0)->isEnabled(), Main().actFileSaveAll->isEnabled());
}

TEST_F(Customize, ThePaletteSeparatorInsertsASeparator)
{
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    QToolBar *palette = dialog->Palettes()[kRun];
    DropOnButton(Button(palette, palette->actions().size() - 1), Bar(kRun), 1);
    EXPECT_EQ(Commands(Bar(kRun)), (std::vector<std::string>{"actRun", "-", "actStop"}));
    EXPECT_EQ(Main().ToolBarTable()[kRun].width, 3 * 23 + 13) << "a separator is a button while customising";
}

TEST_F(Customize, AButtonDroppedOnTheDialogLeavesItsToolbar)
{
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Drop(Button(Bar(kCompile), 0), dialog->lbToolButtonGroups, QPoint(5, 5));
    EXPECT_EQ(Commands(Bar(kCompile)), std::vector<std::string>{"actCompile"});
}

// Every way the user closes the dialog ends customising alike: Close, Escape (which rejects
// the dialog without a close event), the title bar's close and the menu command again.
enum class CloseBy { kCloseButton, kEscape, kTitleBar, kCommand };

class CustomizeClose : public Customize, public ::testing::WithParamInterface<CloseBy> {};

TEST_P(CustomizeClose, EndsCustomisingAndRestoresTheButtonsByTheirCommands)
{
    Main().show();
    TfrmCustomToolBars *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Settle();
    EXPECT_TRUE(Button(Bar(kRun), 1)->isEnabled()) << "every button is on while customising";
    Main().UpdateActions();
    EXPECT_FALSE(Main().actDefaultToolBars->isEnabled());
    switch (GetParam()) {
    case CloseBy::kCloseButton:
        QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
        break;
    case CloseBy::kEscape:
        // The dialog opens with the keyboard: Escape works before anything in it is clicked.
        EXPECT_EQ(QApplication::activeWindow(), dialog);
        ASSERT_EQ(QApplication::focusWidget(), dialog->lbToolButtonGroups);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case CloseBy::kTitleBar: {
        ASSERT_NE(dialog->windowHandle(), nullptr);
        QCloseEvent close;
        QApplication::sendEvent(dialog->windowHandle(), &close);
        break;
    }
    case CloseBy::kCommand:
        Main().actCustomizeToolBars->trigger();
        break;
    }
    Settle();
    EXPECT_EQ(Main().findChild<TfrmCustomToolBars *>(), nullptr);
    EXPECT_FALSE(Main().Customizing());
    EXPECT_EQ(Button(Bar(kRun), 1)->isEnabled(), Main().actStop->isEnabled());
    Main().UpdateActions();
    EXPECT_FALSE(Main().actSeparator->isEnabled());
    EXPECT_FALSE(Main().actCustomizeToolBars->isChecked());
    EXPECT_TRUE(Main().actShowAllButtons->isEnabled());
    EXPECT_TRUE(Main().actDefaultToolBars->isEnabled());
    EXPECT_TRUE(Main().actConsolidate->isEnabled());
    // The command opens the dialog again, customising anew.
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Main().Customizing());
    Main().actCustomizeToolBars->trigger();
    Settle();
    EXPECT_FALSE(Main().Customizing());
}

INSTANTIATE_TEST_SUITE_P(Toolbars, CustomizeClose,
                         ::testing::Values(CloseBy::kCloseButton, CloseBy::kEscape,
                                           CloseBy::kTitleBar, CloseBy::kCommand),
                         [](const auto &info) {
                             switch (info.param) {
                             case CloseBy::kCloseButton: return std::string("CloseButton");
                             case CloseBy::kEscape: return std::string("Escape");
                             case CloseBy::kTitleBar: return std::string("TitleBar");
                             case CloseBy::kCommand: return std::string("Command");
                             }
                             return std::string();
                         });

// ---- the layout between runs ------------------------------------------------------------------------

// The consolidated toolbar's place is kept at the close like any toolbar's (its buttons are
// the shown toolbars' and are not): docked with width 0, floating with its window's place and
// width; the next start with consolidation on puts it back there. Let go where it would stand
// past the screen's edge (it is nearly as wide as the screen here), it floats wholly on the
// screen, and that place is the one kept.
TEST_F(Toolbars, TheConsolidatedToolbarsPlaceIsSavedAtCloseAndComesBack)
{
    Main();
    Settle();
    Main().actConsolidate->trigger();
    Settle();
    ASSERT_TRUE(Main().FormCloseQuery());
    std::optional<ToolbarValues> stored = ReadToolbarValues("", kConsolidatedToolbar);
    ASSERT_TRUE(stored) << "the key exists after a consolidated close";
    EXPECT_FALSE(stored->floating);
    EXPECT_EQ(stored->width, 0);
    EXPECT_TRUE(stored->component.empty());

    delete m_main;
    m_main = nullptr;
    Settle();
    IdePreferences().consolidate_buttons = 1;
    Main();
    Settle();
    QToolBar *consolidated = Main().ConsolidatedToolBar();
    ASSERT_NE(consolidated, nullptr);
    const QPoint at = Main().ToolBarControl()->mapToGlobal(QPoint(40, 300));
    Main().FloatToolBar(consolidated, at);
    Settle();
    const int width = consolidated->width();
    const QPoint shown = consolidated->pos();
    EXPECT_TRUE(ScreenArea(*consolidated).contains(consolidated->frameGeometry()));
    EXPECT_EQ(shown.y(), at.y()) << "moved no further than the screen asks";
    ASSERT_TRUE(Main().FormCloseQuery());
    stored = ReadToolbarValues("", kConsolidatedToolbar);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->floating);
    EXPECT_EQ(QPoint(stored->x, stored->y), shown);
    EXPECT_EQ(stored->width, width);

    delete m_main;
    m_main = nullptr;
    Settle();
    Main();
    Settle();
    consolidated = Main().ConsolidatedToolBar();
    ASSERT_NE(consolidated, nullptr);
    EXPECT_TRUE(consolidated->isWindow()) << "it floats again";
    EXPECT_EQ(consolidated->pos(), shown);
    EXPECT_EQ(consolidated->width(), width);
}

// ---- where a toolbar can be seen and taken -------------------------------------------------------

struct FloatingCase {
    const char *name;
    QPoint (*stored)(const QRect &screen); // the place a session on another screen left
    bool kept;                             // else moved wholly onto the screen
};
const FloatingCase kFloating[] = {
    {"Inside", [](const QRect &a) { return a.topLeft() + QPoint(100, 150); }, true},
    {"PastTheLeftEdge", [](const QRect &a) { return QPoint(a.left() - 65, a.top() + 200); }, false},
    {"PastTheBottomRight",
     [](const QRect &a) { return a.bottomRight() - QPoint(20, 5); }, false},
    {"OnAScreenNoLongerThere", [](const QRect &a) { return a.bottomRight() + QPoint(3000, 2000); },
     false},
    {"AboveTheTop", [](const QRect &a) { return QPoint(a.left() + 40, a.top() - 300); }, false},
};

class FloatingAfterRestart : public Toolbars, public ::testing::WithParamInterface<FloatingCase> {};

// A toolbar left floating comes back after a restart shown, wholly on the screen and in front
// of the main window (the window it belongs to, for the window system); a place the screen
// can show whole is kept as it was.
TEST_P(FloatingAfterRestart, ShownWhollyOnTheScreenInFrontOfTheMainWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint stored = GetParam().stored(screen);
    ToolbarValues values;
    values.visible = true;
    values.floating = true;
    values.x = stored.x();
    values.y = stored.y();
    ASSERT_TRUE(WriteToolbarValues("", "tbarRun", values, false));
    Main();
    Settle();
    QToolBar *run = Bar(kRun);
    ASSERT_TRUE(run->isWindow());
    EXPECT_TRUE(run->isVisible());
    EXPECT_TRUE(screen.contains(run->frameGeometry()))
        << run->x() << "," << run->y() << " " << run->width() << "x" << run->height();
    if (GetParam().kept) {
        EXPECT_EQ(run->pos(), stored);
    }
    ASSERT_NE(run->windowHandle(), nullptr);
    EXPECT_EQ(run->windowHandle()->transientParent(), Main().windowHandle());
    // Dragged past an edge later, it comes back whole as well.
    run->move(screen.left() - 65, screen.top() + 10);
    Settle();
    EXPECT_TRUE(screen.contains(run->frameGeometry())) << run->x() << "," << run->y();
    // What the close stores can be shown whole.
    ASSERT_TRUE(Main().FormCloseQuery());
    const std::optional<ToolbarValues> saved = ReadToolbarValues("", "tbarRun");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(screen.contains(QRect(QPoint(saved->x, saved->y), run->size())));
}

INSTANTIATE_TEST_SUITE_P(Toolbars, FloatingAfterRestart, ::testing::ValuesIn(kFloating),
                         [](const auto &i) { return std::string(i.param.name); });

// Each docked toolbar shows its handle in the gap left of it, the place that takes it away:
// the gap is drawn on, not the bare control bar.
TEST_F(Toolbars, DockedToolbarsShowWhereToTakeThem)
{
    Main().resize(900, 600);
    Settle();
    QWidget *control = Main().ToolBarControl();
    const QImage shot = control->grab().toImage();
    const QRgb bare = shot.pixel(shot.width() - 3, shot.height() / 2);
    int docked = 0;
    for (const TToolbarEntry &record : Main().ToolBarTable()) {
        if (record.toolbar->isHidden() || record.toolbar->isWindow())
            continue;
        ++docked;
        SCOPED_TRACE(record.toolbar->objectName().toStdString());
        const QRect grip = Main().ToolBarGripRect(record.toolbar);
        ASSERT_TRUE(QRect(QPoint(0, 0), shot.size()).contains(grip));
        int drawn = 0;
        for (int y = grip.top(); y <= grip.bottom(); ++y)
            for (int x = grip.left(); x <= grip.right(); ++x)
                drawn += shot.pixel(x, y) != bare;
        EXPECT_GT(drawn, 4);
    }
    EXPECT_GE(docked, 2);
}

TEST_F(Toolbars, ALayoutSavedAtCloseComesBackAfterARestart)
{
    Main();
    Settle();
    DropOnButton(Button(Bar(kPrint), 0), Bar(kFile), 0);
    Main().ViewToolBarActions()[kHelp]->trigger();
    ASSERT_TRUE(Main().FormCloseQuery());
    delete m_main;
    m_main = nullptr;
    Settle();
    Main();
    Settle();
    EXPECT_EQ(Commands(Bar(kFile)),
              (std::vector<std::string>{"actPrint", "actFileNew", "actFileOpen", "actFileSave"}));
    EXPECT_TRUE(Commands(Bar(kPrint)).empty());
    EXPECT_TRUE(Bar(kHelp)->isVisible());
    EXPECT_EQ(Main().ToolBarTable()[kFile].width, 4 * 23 + 13);
}

} // namespace
