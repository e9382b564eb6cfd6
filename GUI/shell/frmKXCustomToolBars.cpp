// frmKXCustomToolBars: the palette of command buttons for the main window's toolbars.
#include "frmKXCustomToolBars.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "frmKXMain.h"
#include "guiHosts.h"
#include "guiToolbars.h"

namespace {

// One palette group: a list row, a hidden panel and a vertical toolbar holding its commands.
struct Group {
    const char *caption;  // the group's name, and its palette toolbar's caption
    const char *palette;  // the palette toolbar's name
    std::vector<const char *> actions;
};

// The order here is the order of list rows, panels and palettes. Action names the main window
// cannot resolve are skipped when the palette is built.
const std::array<Group, TfrmCustomToolBars::kGroupCount> kGroups = {{
    {"File",
     "tbarFile",
     {"actFileNew", "actFileOpen", "actFileSave", "actFileSaveAll", "actProjectCreate",
      "actProjectOpen", "actProjectSave", "actProjectSaveAs", "actProjectClose"}},
    {"Print", "tbarPrint", {"actPrint", "actPrintSetup", "actPrintPreview"}},
    {"Edit",
     "tbarEdit",
     {"actEditCut", "actEditCopy", "actEditPaste", "actUndo", "actRedo", "actFind", "actReplace",
      "actFindNext", "actAltFindNext", "actGoto", "actPreviousError", "actNextError", "actGrep",
      "actShowCodeTemplates"}},
    {"Compile",
     "tbarCompile",
     {"actEditMode", "actCompile", "actCompileToTargetFlash", "actCompileToTargetRAM",
      "actCompileToTargetFlashRam", "actCompileToBinFlash", "actCompileToBinFlashRam",
      "actCompileBIOS"}},
    {"Run",
     "tbarRun",
     {"actRun", "actStop", "actStepOver", "actTraceInto", "actToggleBreakpoint",
      "actSourceStepOver", "actSourceTraceInto", "actRunNoPoll", "actToggleHardBrkPt",
      "actClearAllBrkPts", "actPollTarget", "actResetProgram", "actCloseSerialPort"}},
    {"Inspect",
     "tbarWatch",
     {"actAddWatch", "actDeleteWatch", "actEvaluateExpression", "actDeleteAllWatches",
      "actUpdateWatchWindow", "actDisassembleAtCursor", "actDisassembleAtAddress",
      "actDumpAtAddress", "actGotoExePoint"}},
    {"Options", "tbarOptions", {"actProjectOptions", "actEnvOptions"}},
    {"Debug Windows",
     "tbarDebug",
     {"actToggleStdio", "actToggleAsm", "actToggleStack", "actToggleReg", "actToggleMessages",
      "actToggleWatch", "actMinimizeDebug"}},
    {"Window View",
     "tbarView",
     {"actWindowCascade", "actWindowTileHorizontal", "actWindowTileVertical",
      "actWindowMinimizeAll", "actWindowArrangeAll"}},
    {"Help",
     "tbarHelp",
     {"actFunctionLookup", "actTip", "actInformation", "actOnlineDoc", "actIORegisters",
      "actKeyWords", "actOperators", "actFuncRef", "actInstructionRef", "actKeystrokes",
      "actContents", "actTechSupport"}},
}};

// The row pitch of the palette: each button is 22 pixels high and each label is centred in its
// button's row.
constexpr int kButtonHeight = 22;
constexpr int kLabelGap = 8;

// Removes the mnemonic markers, so "&Open" is labelled "Open".
QString label_caption(const QAction *action)
{
    QString caption = action->text();
    caption.remove('&');
    return caption;
}

} // namespace

// A tool window that stays on top and deletes itself when closed. Choosing a row in the list
// switches the shown panel.
TfrmCustomToolBars::TfrmCustomToolBars(TfrmMainWindow *main)
    : QDialog(main, Qt::Tool | Qt::WindowStaysOnTopHint), m_main(main)
{
    setObjectName(QStringLiteral("frmCustomToolBars"));
    setWindowTitle(tr("Customize Menu Buttons"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *columns = new QHBoxLayout(this);
    lbToolButtonGroups = new QListWidget(this);
    lbToolButtonGroups->setMaximumWidth(120);
    ScrollBox1 = new QScrollArea(this);
    // The holder is not resized by the scroll area; lbToolButtonGroupsClick sizes it to the shown
    // panel.
    m_holder = new QWidget;
    ScrollBox1->setWidget(m_holder);
    ScrollBox1->setWidgetResizable(false);
    columns->addWidget(lbToolButtonGroups);
    columns->addWidget(ScrollBox1, 1);
    auto *buttons = new QVBoxLayout;
    btnClose = new QPushButton(tr("&Close"), this);
    BitBtn1 = new QPushButton(tr("&Help"), this);
    buttons->addWidget(btnClose);
    buttons->addWidget(BitBtn1);
    buttons->addStretch(1);
    columns->addLayout(buttons);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { guarded([&] { m_main->ShowHelpContext(3); }); });
    connect(lbToolButtonGroups, &QListWidget::currentRowChanged, this,
            [this](int row) { guarded([&] { lbToolButtonGroupsClick(row); }); });
    // Runs after every widget exists, because it installs the main window's event filter on them.
    FormCreate();
    resize(420, 360);
}

TfrmCustomToolBars::~TfrmCustomToolBars() = default;

void TfrmCustomToolBars::FormCreate()
{
    // Every part of the dialog takes drops: a main-window button dropped here is taken off.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(lbToolButtonGroups),
                       ScrollBox1->viewport(), m_holder}) {
        // The main window's filter receives the drag and drop events of every part of the palette.
        w->setAcceptDrops(true);
        w->installEventFilter(m_main);
    }
    for (int group = 0; group < kGroupCount; ++group)
        AddGroup(group);
    // Choosing row 0 here runs no click handler, so no panel is shown yet; showEvent shows it.
    // m_current points at the first panel so that a later row change hides it.
    QSignalBlocker quiet(lbToolButtonGroups);
    lbToolButtonGroups->setCurrentRow(0);
    m_current = m_panels.front();
}

void TfrmCustomToolBars::AddGroup(int group)
{
    const Group &definition = kGroups[static_cast<std::size_t>(group)];
    lbToolButtonGroups->addItem(QString::fromLatin1(definition.caption));
    auto *panel = new QWidget(m_holder);
    panel->setObjectName(QString::fromLatin1(definition.caption));
    panel->setAcceptDrops(true);
    panel->installEventFilter(m_main);
    panel->hide();
    auto *palette = new QToolBar(panel);
    palette->setObjectName(QString::fromLatin1(definition.palette));
    palette->setWindowTitle(QString::fromLatin1(definition.caption));
    palette->setOrientation(Qt::Vertical);
    palette->setMovable(false);
    palette->setIconSize(QSize(16, 16));
    palette->setToolButtonStyle(Qt::ToolButtonIconOnly);
    palette->setAcceptDrops(true);
    palette->installEventFilter(m_main);
    // Spacing and margins are zeroed so the buttons stack exactly at the 22-pixel pitch the labels
    // assume.
    if (palette->layout()) {
        palette->layout()->setSpacing(0);
        palette->layout()->setContentsMargins(0, 0, 0, 0);
    }
    for (const char *name : definition.actions)
        if (QAction *action = m_main->CommandAction(name))
            palette->addAction(action);
    // The shared separator action comes last, after the group's commands.
    palette->addAction(m_main->actSeparator);
    // The buttons' group is that of the main window's toolbar of the same caption: -1 when
    // there is none.
    const int home = m_main->ToolBarGroup(definition.caption);
    const QList<QAction *> actions = palette->actions();
    int right = 0;
    for (int index = 0; index < actions.size(); ++index) {
        QAction *action = actions[index];
        auto *button = qobject_cast<QToolButton *>(palette->widgetForAction(action));
        if (!button)
            continue;
        const int kind = action == m_main->actSeparator ? 3 : 0;
        // The tag packs the index into bits 16 and up, the home group into bits 8–15 and the kind
        // into bits 0–7. With index 2, home 4 and kind 0 it is (2<<16)|(4<<8) = 132096; a home of
        // -1 is stored as 255.
        button->setProperty(kToolButtonTagProperty, ((index & 0xFFFF) << 16) | ((home & 0xFF) << 8) | kind);
        button->setFixedSize(23, kButtonHeight);
        // The palette shows what each command is, not its state: a checked command ("Poll
        // Target" while polling runs) stands there unchecked and raised, now and whenever its
        // state changes.
        if (action->isCheckable()) {
            button->setCheckable(false);
            connect(action, &QAction::changed, button, [button] { button->setCheckable(false); });
        }
        button->setEnabled(true);
        button->setAcceptDrops(true);
        button->installEventFilter(m_main);
        auto *label = new QLabel(label_caption(action), panel);
        // The label carries a pointer to its button, so a drag that starts on the label can find
        // the button.
        label->setProperty(kToolButtonTagProperty, QVariant::fromValue<QObject *>(button));
        label->setCursor(Qt::OpenHandCursor);
        label->setAcceptDrops(true);
        label->installEventFilter(m_main);
        label->adjustSize();
        // The label sits just right of the 23-pixel button, centred in its row. With index 3 and a
        // label 16 pixels high, y = 66 + 3 = 69.
        label->move(23 + kLabelGap, index * kButtonHeight + (kButtonHeight - label->height()) / 2);
        right = std::max(right, label->x() + label->width());
    }
    palette->adjustSize();
    // The panel is wide enough for its widest label plus a gap, and at least one row high for
    // every action.
    panel->resize(std::max(right, palette->width()) + kLabelGap,
                  std::max(palette->height(), static_cast<int>(actions.size()) * kButtonHeight));
    // Both vectors are indexed by group, in the same order as the list rows.
    m_panels.push_back(panel);
    m_palettes.push_back(palette);
}

// Returns the panel's labels sorted top to bottom, which is button order because y grows with the
// index.
std::vector<QLabel *> TfrmCustomToolBars::Labels(int group) const
{
    std::vector<QLabel *> labels;
    for (QLabel *label : Panel(group)->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        labels.push_back(label);
    std::sort(labels.begin(), labels.end(),
              [](const QLabel *a, const QLabel *b) { return a->y() < b->y(); });
    return labels;
}

void TfrmCustomToolBars::lbToolButtonGroupsClick(int row)
{
    // A row of -1 (no current row) or out of range changes nothing.
    if (row < 0 || row >= static_cast<int>(m_panels.size()))
        return;
    if (m_current)
        m_current->hide();
    m_current = m_panels[static_cast<std::size_t>(row)];
    m_current->move(0, 0);
    m_current->show();
    // The holder's size is the scroll range that ScrollRange reports: 20 pixels wider than the
    // panel and exactly its height.
    m_holder->resize(m_current->width() + 20, m_current->height());
}

QSize TfrmCustomToolBars::ScrollRange() const { return m_holder->size(); }

// The palette is a tool window: a window manager maps it without the keyboard, and with none
// nothing hands it over, so Escape and the arrows went to the main window until the dialog was
// clicked. It takes the keyboard itself, the group list first.
void TfrmCustomToolBars::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The panel is shown on every showing, because FormCreate chose the first row without signals.
    lbToolButtonGroupsClick(lbToolButtonGroups->currentRow());
    // A show that comes from the window system leaves the keyboard where it is; only the program's
    // own show takes it.
    if (event->spontaneous())
        return;
    raise();
    activateWindow();
    lbToolButtonGroups->setFocus(Qt::ActiveWindowFocusReason);
}

// Close is the dialog's cancel button: Escape (which rejects without a close event), the title
// bar's close and Close all pass through here, and each ends customising once.
void TfrmCustomToolBars::done(int result)
{
    QDialog::done(result);
    EndOnce();
}

void TfrmCustomToolBars::closeEvent(QCloseEvent *event)
{
    // QDialog's close handling may itself reject the dialog, which runs done as well, so EndOnce
    // can be reached twice here.
    QDialog::closeEvent(event);
    if (event->isAccepted())
        EndOnce();
}

void TfrmCustomToolBars::EndOnce()
{
    // The flag makes EndCustomizing run exactly once however many close paths fire.
    if (m_ended)
        return;
    m_ended = true;
    guarded([&] { m_main->EndCustomizing(); });
}
