// frmKXRegisters: the registers window, its lines and its two dialogs.
#include "frmKXRegisters.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "link/TC.h"
#include "shell/frmKXMain.h"
#include "guiDebugger.h"
#include "shell/guiHosts.h"
#include "FontRecord.h"

// ---- lines and values ------------------------------------------------------------------------------

namespace {

// One editable register line: its label and where its value lies in the set.
struct RegisterRow {
    // The text put before the value; every label is five characters, so the values line up in the
    // list.
    const char *label;
    // Empty for SP, PC and XPC; register_prompt also refuses those lines by index, so the empty
    // name is never shown.
    const char *prompt_name; // "" for the lines that cannot be changed
    // For the A line this is AF as a whole; register_lines and step_register pick out its high
    // byte.
    uint16_t TargetRegisterSet::*word; // null for PC and XPC, which come from PC
};

// The index here is the row of the register list: the kLine constants below and the selected row
// of lbxMainRegisters both index this table.
constexpr std::array<RegisterRow, kRegisterLineCount> kRegisterRows = {{
    {"A  : ", "A", &TargetRegisterSet::AF},
    {"BC : ", "BC", &TargetRegisterSet::BC},
    {"DE : ", "DE", &TargetRegisterSet::DE},
    {"HL : ", "HL", &TargetRegisterSet::HL},
    {"AF': ", "AF'", &TargetRegisterSet::AF2},
    {"BC': ", "BC'", &TargetRegisterSet::BC2},
    {"DE': ", "DE'", &TargetRegisterSet::DE2},
    {"HL': ", "HL'", &TargetRegisterSet::HL2},
    {"IX : ", "IX", &TargetRegisterSet::IX},
    {"IY : ", "IY", &TargetRegisterSet::IY},
    {"SP : ", "", &TargetRegisterSet::SP},
    {"PC : ", "", nullptr},
    {"XPC: ", "", nullptr},
}};
// kLineSP is also the boundary of editing: register_line_editable and register_prompt accept only
// indices below it.
constexpr int kLineA = 0, kLineSP = 10, kLinePC = 11, kLineXPC = 12;

// Indexed by bit number of AF's low byte: bit 0 is C, bit 2 is O, bit 6 is Z, bit 7 is S; the bits
// labelled x are still listed with their value.
constexpr std::array<const char *, 8> kFlagLabels = {"C: ", "x: ", "O: ", "x: ",
                                                     "x: ", "x: ", "Z: ", "S: "};

// Formats "0x" plus upper-case hex padded to at least digits: hex(0x3A, 2) gives "0x3A", hex(5, 4)
// gives "0x0005"; a wider value is printed in full, and the 16-byte buffer holds "0x" with eight
// digits and the terminator.
std::string hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// When set, the dialogs of this file run through it instead of exec; it stays empty until
// set_registers_modal_runner gives it a function.
RegistersModalRunner g_modal_runner;

int run_modal(QDialog &dialog) { return g_modal_runner ? g_modal_runner(dialog) : dialog.exec(); }

} // namespace

// A shows only AF's high byte with two digits, PC its low 16 bits, and XPC bits 16 to 23 of PC
// with four digits: PC 0x0E1234 gives "PC : 0x1234" and "XPC: 0x000E".
std::array<std::string, kRegisterLineCount> register_lines(const TargetRegisterSet &r)
{
    std::array<std::string, kRegisterLineCount> lines;
    for (int i = 0; i < kRegisterLineCount; ++i) {
        const RegisterRow &row = kRegisterRows[static_cast<std::size_t>(i)];
        std::string value;
        if (i == kLineA)
            value = hex(r.AF >> 8, 2);
        else if (i == kLinePC)
            value = hex(r.PC & 0xFFFF, 4);
        else if (i == kLineXPC)
            value = hex((r.PC >> 16) & 0xFF, 4);
        else
            value = hex(r.*row.word, 4);
        lines[static_cast<std::size_t>(i)] = row.label + value;
    }
    return lines;
}

// One line per bit of AF's low byte, 0 or 1: AF 0x0041 sets bits 0 and 6, so "C: 1" and "Z: 1",
// the other six lines ending in 0.
std::array<std::string, 8> flag_lines(const TargetRegisterSet &r)
{
    std::array<std::string, 8> lines;
    for (std::size_t bit = 0; bit < lines.size(); ++bit)
        lines[bit] = std::string(kFlagLabels[bit]) + (((r.AF >> bit) & 1) ? "1" : "0");
    return lines;
}

// True for every index below kLineSP, so the SP, PC and XPC lines are never edited from the list.
bool register_line_editable(int line) { return line < kLineSP; }

TargetRegisterSet step_register(TargetRegisterSet r, int line, int delta)
{
    if (line == kLineA) {
        const auto a = static_cast<uint8_t>((r.AF >> 8) + delta);
        r.AF = static_cast<uint16_t>((a << 8) | (r.AF & 0xFF));
    } else if (line > kLineA && line < kLineSP) {
        uint16_t &word = r.*kRegisterRows[static_cast<std::size_t>(line)].word;
        word = static_cast<uint16_t>(word + delta);
    }
    return r;
}

// Returns an empty string for a negative index or the SP, PC and XPC lines; the caller takes empty
// as nothing to edit.
std::string register_prompt(int line)
{
    if (line < 0 || line >= kLineSP)
        return {};
    return std::string("Enter new value for ") + kRegisterRows[static_cast<std::size_t>(line)].prompt_name;
}

// value = blanks [ "+" | "-" ] ( digits | ( "0x" | "0X" ) hexdigits ) blanks, within 32 bits
// (a hexadecimal value up to 0xFFFFFFFF, taken as its 32-bit pattern).
std::optional<int32_t> register_value(std::string_view text)
{
    // Only spaces are trimmed; a tab or other blank makes the digit loop refuse the text.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The 0x prefix is looked for after the sign, so "-0x10" is read as -16.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // Nothing left after sign and prefix ("", "-", "0x") is not a number.
    if (text.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        // Checking after every digit stops the 64-bit sum well before it could overflow and holds
        // every value to 32 bits.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // Decimal text must fit a signed 32-bit value (-2147483648 to 2147483647); hexadecimal text
    // skips this, so "0xFFFFFFFF" gives -1.
    if (base == 10 && value > (negative ? 0x80000000ull : 0x7FFFFFFFull))
        return std::nullopt;
    const auto bits = static_cast<uint32_t>(value);
    // Negating in unsigned arithmetic keeps the edge case defined: "-2147483648" gives the bit
    // pattern 0x80000000, the lowest int32_t.
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}

std::string invalid_value_text(const std::string &text)
{
    return "'" + text + "' is not a valid integer value";
}

// An empty runner sends the dialogs back to exec.
void set_registers_modal_runner(RegistersModalRunner runner) { g_modal_runner = std::move(runner); }

// ---- the dialogs -----------------------------------------------------------------------------------

namespace {

QPushButton *ok_button(QDialog *dialog)
{
    // Default, so Enter in an edit presses OK.
    auto *button = new QPushButton(QObject::tr("&OK"), dialog);
    button->setDefault(true);
    return button;
}

// Converts an edit's text; a bad one is named in an error box.
std::optional<int32_t> converted(QLineEdit *edit)
{
    // On a bad text the error box names it and the caller gets nullopt, deciding itself what to do
    // next.
    const std::string text = edit->text().toStdString();
    if (auto value = register_value(text))
        return value;
    ShowAppMessageBox(invalid_value_text(text), "Error", kMbOk | kMbIconError);
    return std::nullopt;
}

} // namespace

// The dialog writes its values straight into the caller's register set on OK; that set must
// outlive the dialog.
TfrmChangeRegisters::TfrmChangeRegisters(QWidget *owner, TargetRegisterSet *registers)
    : QDialog(owner), m_registers(registers)
{
    setObjectName(QStringLiteral("frmChangeRegisters"));
    setWindowTitle(tr("Change Register Values"));
    auto *group = new QGroupBox(tr(" Registers "), this);
    auto *grid = new QGridLayout(group);
    // Puts a label in column 2*column and its edit in the next column, giving two label and edit
    // pairs per row: the main set on the left, the alternate set on the right.
    auto edit = [&](const char *label, int row, int column, uint16_t value) {
        auto *line = new QLineEdit(QString::fromStdString(hex(value, 4)), group);
        grid->addWidget(new QLabel(tr(label), group), row, column * 2);
        grid->addWidget(line, row, column * 2 + 1);
        return line;
    };
    const TargetRegisterSet &r = *registers;
    // The A field is filled with the whole AF word, and OK writes it back to AF whole, so the
    // flags byte can be changed here too.
    edtA = edit("A :", 0, 0, r.AF);
    edtaltA = edit("AF' :", 0, 1, r.AF2);
    edtBC = edit("BC :", 1, 0, r.BC);
    edtaltBC = edit("BC' :", 1, 1, r.BC2);
    edtDE = edit("DE :", 2, 0, r.DE);
    edtaltDE = edit("DE' :", 2, 1, r.DE2);
    edtHL = edit("HL :", 3, 0, r.HL);
    edtaltHL = edit("HL' :", 3, 1, r.HL2);
    edtIX = edit("IX :", 4, 0, r.IX);
    edtIY = edit("IY : ", 4, 1, r.IY);
    btnOK = ok_button(this);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    connect(btnOK, &QPushButton::clicked, this, [this] { guarded([&] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // The tab order goes row by row, each main register followed by its alternate.
    QWidget::setTabOrder(edtA, edtaltA);
    QWidget::setTabOrder(edtaltA, edtBC);
    QWidget::setTabOrder(edtBC, edtaltBC);
    QWidget::setTabOrder(edtaltBC, edtDE);
    QWidget::setTabOrder(edtDE, edtaltDE);
    QWidget::setTabOrder(edtaltDE, edtHL);
    QWidget::setTabOrder(edtHL, edtaltHL);
    QWidget::setTabOrder(edtaltHL, edtIX);
    QWidget::setTabOrder(edtIX, edtIY);
}

void TfrmChangeRegisters::btnOKClick()
{
    struct Field {
        QLineEdit *edit;
        uint16_t TargetRegisterSet::*word;
    };
    // The fields are converted main set first, then the alternates, then IX and IY, which is not
    // the tab order; a bad field stops the rest of this order.
    const std::array<Field, 10> fields = {{{edtA, &TargetRegisterSet::AF},
                                           {edtBC, &TargetRegisterSet::BC},
                                           {edtDE, &TargetRegisterSet::DE},
                                           {edtHL, &TargetRegisterSet::HL},
                                           {edtaltA, &TargetRegisterSet::AF2},
                                           {edtaltBC, &TargetRegisterSet::BC2},
                                           {edtaltDE, &TargetRegisterSet::DE2},
                                           {edtaltHL, &TargetRegisterSet::HL2},
                                           {edtIX, &TargetRegisterSet::IX},
                                           {edtIY, &TargetRegisterSet::IY}}};
    // The fields are taken in order until a bad one, which is named; the dialog closes with
    // OK all the same, so the registers taken before it are written.
    for (const Field &field : fields) {
        // Each value is cut to 16 bits on storing: "0x12345" stores 0x2345 and "-1" stores 0xFFFF.
        const std::optional<int32_t> value = converted(field.edit);
        if (!value)
            break;
        (*m_registers).*field.word = static_cast<uint16_t>(*value);
    }
    accept();
}

// word16 false means the word is AF and only its high byte, A, is replaced.
TfrmChangeSingleReg::TfrmChangeSingleReg(QWidget *owner, bool word16, uint16_t *word)
    : QDialog(owner), m_word16(word16), m_word(word)
{
    setObjectName(QStringLiteral("frmChangeSingleReg"));
    lblNewValue = new QLabel(tr("New Register Value"), this);
    edtNewRegisterValue = new QLineEdit(this);
    btnOK = ok_button(this);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    connect(btnOK, &QPushButton::clicked, this, [this] { guarded([&] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblNewValue);
    layout->addWidget(edtNewRegisterValue);
    layout->addLayout(buttons);
}

void TfrmChangeSingleReg::btnOKClick()
{
    // A bad text is named and the dialog closes with the register as it was (A keeps its
    // value: nothing of the word changes before the text is known to be a number).
    const std::optional<int32_t> converted_value = converted(edtNewRegisterValue);
    // The dialog still ends as Accepted, so actNewRegisterValueExecute writes its unchanged copy
    // of the registers.
    if (!converted_value) {
        accept();
        return;
    }
    // For A only the low byte of the value goes into the high byte and F is kept: AF 0x1241 with
    // "0x1FF" becomes 0xFF41; a 16-bit register takes the value cut to 16 bits.
    const auto value = static_cast<uint32_t>(*converted_value);
    const uint16_t old = *m_word;
    *m_word = m_word16 ? static_cast<uint16_t>(value)
                       : static_cast<uint16_t>((old & 0x00FFu) | ((value & 0xFFu) << 8));
    accept();
}

// ---- the window ----------------------------------------------------------------------------------

namespace {
// The first and default geometry, handed to TfrmDockable and to the host window.
const QRect kFormBounds(0, 0, 300, 300);

// A row outside the list, such as a saved -1 or a line past the end, leaves no current row instead
// of selecting something else.
void select_row(QListWidget *list, int row)
{
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
    else
        list->setCurrentRow(-1);
}
} // namespace

TfrmRegisters::TfrmRegisters(TfrmMainWindow *main, bool as_child, bool dockable)
    : TfrmDockable(main, QStringLiteral("frmRegisters"), as_child, dockable, kFormBounds)
{
    SetCaption(QStringLiteral("Register Contents"));
    if (Host())
        Host()->setGeometry(kFormBounds);
    // The sink passes the debugger's lines to this window; the destructor unhooks it so nothing
    // reaches a destroyed window.
    m_sink.SetWindow(this);

    lbxRegisters = new QListWidget(this);
    // Several history lines can be selected so they can be copied together.
    lbxRegisters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pnlRegister = new QWidget(this);
    splRegister = new QSplitter(Qt::Horizontal, pnlRegister);
    lbxMainRegisters = new QListWidget(splRegister);
    lbxFlags = new QListWidget(splRegister);
    // Neither list can be dragged down to nothing.
    splRegister->setChildrenCollapsible(false);
    // The register pane keeps its width; the flags take what the window gains or loses.
    splRegister->setStretchFactor(0, 0);
    splRegister->setStretchFactor(1, 1);
    auto *panel = new QVBoxLayout(pnlRegister);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(splRegister);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbxRegisters);
    layout->addWidget(pnlRegister);

    // The window's actions: caption, short cut, handler.
    struct ActionRow {
        QAction *TfrmRegisters::*action;
        const char *caption;
        QKeyCombination keys;
        void (TfrmRegisters::*run)();
    };
    static const ActionRow kActions[] = {
        {&TfrmRegisters::actChangeRegisters, "&Change Register Value(s)",
         Qt::CTRL | Qt::ALT | Qt::Key_R, &TfrmRegisters::actChangeRegistersExecute},
        {&TfrmRegisters::actSwitchEditable, "Switch to &Editable View",
         Qt::CTRL | Qt::ALT | Qt::Key_E, &TfrmRegisters::actSwitchEditableExecute},
        {&TfrmRegisters::actSwitchHistory, "Switch to &History View",
         Qt::CTRL | Qt::ALT | Qt::Key_H, &TfrmRegisters::actSwitchHistoryExecute},
        {&TfrmRegisters::actIncrementRegister, "&Increment Register",
         Qt::CTRL | Qt::ALT | Qt::Key_I, &TfrmRegisters::actIncrementRegisterExecute},
        {&TfrmRegisters::actDecrementRegister, "&Decrement Register",
         Qt::CTRL | Qt::ALT | Qt::Key_D, &TfrmRegisters::actDecrementRegisterExecute},
        {&TfrmRegisters::actNewRegisterValue, "&New Register Value...",
         Qt::CTRL | Qt::ALT | Qt::Key_N, &TfrmRegisters::actNewRegisterValueExecute},
        {&TfrmRegisters::actToggleFlag, "&Toggle Flag", Qt::CTRL | Qt::ALT | Qt::Key_T,
         &TfrmRegisters::actToggleFlagExecute},
        {&TfrmRegisters::actCopy, "C&opy", Qt::CTRL | Qt::Key_C, &TfrmRegisters::actCopyExecute},
        {&TfrmRegisters::actCopyOldStyle, "", Qt::CTRL | Qt::Key_Insert,
         &TfrmRegisters::actCopyExecute},
    };
    // Each action is added to the window with a shortcut that fires only while the focus is inside
    // it; UpdateActions runs before the handler so the handler's isEnabled check sees the current
    // state.
    for (const ActionRow &row : kActions) {
        auto *a = new QAction(tr(row.caption), this);
        a->setShortcut(QKeySequence(row.keys));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, run = row.run] {
            UpdateActions();
            guarded([&] { (this->*run)(); });
        });
        // Stores the new action in the member the row names, so the menus and handlers below can
        // reach it.
        this->*row.action = a;
    }
    // The actions act only while they are enabled.
    for (QAction *a : actions())
        a->setEnabled(true);

    puChangeRegisters = new QMenu(this);
    // The menu item triggers actChangeRegisters instead of showing it, so the item can carry its
    // own caption with the ellipsis.
    puChangeRegisters->addAction(tr("&Change Register Value(s)..."), this,
                                 [this] { actChangeRegisters->trigger(); });
    puChangeRegisters->addAction(actCopy);
    puChangeRegisters->addSeparator();
    puChangeRegisters->addAction(actSwitchEditable);
    puChangeRegister = new QMenu(this);
    puChangeRegister->addAction(actDecrementRegister);
    puChangeRegister->addAction(actIncrementRegister);
    puChangeRegister->addAction(actNewRegisterValue);
    puChangeRegister->addSeparator();
    puChangeRegister->addAction(actSwitchHistory);
    puFlags = new QMenu(this);
    puFlags->addAction(actToggleFlag);
    puFlags->addSeparator();
    puFlags->addAction(actSwitchHistory);
    // Each list opens its own menu at the click point, after UpdateActions, so the items' enabled
    // state fits the current selection and run state.
    auto popup = [this](QListWidget *list, QMenu *menu) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list, menu](QPoint at) {
            UpdateActions();
            menu->popup(list->viewport()->mapToGlobal(at));
        });
    };
    popup(lbxRegisters, puChangeRegisters);
    popup(lbxMainRegisters, puChangeRegister);
    popup(lbxFlags, puFlags);
    for (QListWidget *list : {lbxRegisters, lbxMainRegisters, lbxFlags})
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    // A double click goes through the action's trigger, so it does nothing while the action is
    // disabled.
    connect(lbxMainRegisters, &QListWidget::itemDoubleClicked, this,
            [this] { actNewRegisterValue->trigger(); });
    connect(lbxFlags, &QListWidget::itemDoubleClicked, this,
            [this] { actToggleFlag->trigger(); });

    // The saved colours and font are applied alike to all three lists.
    const RegisterWindowSettings &settings = IdePreferences().registers;
    TFont font;
    ApplyFontRecord(font, settings.font);
    for (QListWidget *list : {lbxRegisters, lbxMainRegisters, lbxFlags}) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, colour_of(settings.background_colour));
        palette.setColor(QPalette::Text, colour_of(settings.font.colour));
        list->setPalette(palette);
        list->setFont(font.font);
    }
    // The remembered register and flag rows; BeginUpdate selects them again each time the lists
    // are rebuilt.
    m_register_line = settings.window_value_1;
    m_flag_line = settings.window_value_2;
    ShowEditable(settings.show_editable);
    // Runs after the view is chosen, so the splitter sizes are set on the panel that is shown.
    RestorePosition();
}

TfrmRegisters::~TfrmRegisters() { m_sink.SetWindow(nullptr); }

TfrmDockable *TfrmRegisters::Make(TfrmMainWindow &main)
{
    const RegisterWindowSettings &settings = IdePreferences().registers;
    return new TfrmRegisters(&main, settings.child, settings.dockable);
}

// Gives null when the window is not a registers window.
TGuiInterface *TfrmRegisters::AdapterOf(TfrmDockable &window)
{
    auto *registers = qobject_cast<TfrmRegisters *>(&window);
    return registers ? &registers->Sink() : nullptr;
}

// Appends to the history list and scrolls to the bottom so the newest line stays in view.
void TfrmRegisters::AddLine(const std::string &text)
{
    lbxRegisters->addItem(QString::fromStdString(text));
    QScrollBar *bar = lbxRegisters->verticalScrollBar();
    bar->setValue(bar->maximum());
    lbxRegisters->scrollToBottom();
}

// Rebuilds both lists from one copy of gTargetRegisters; clearing drops the selection, so the
// remembered rows are selected again afterwards.
void TfrmRegisters::BeginUpdate()
{
    const TargetRegisterSet registers = gTargetRegisters;
    lbxMainRegisters->clear();
    for (const std::string &line : register_lines(registers))
        lbxMainRegisters->addItem(QString::fromStdString(line));
    select_row(lbxMainRegisters, m_register_line);
    lbxFlags->clear();
    for (const std::string &line : flag_lines(registers))
        lbxFlags->addItem(QString::fromStdString(line));
    select_row(lbxFlags, m_flag_line);
    UpdateActions();
}

// Without a main window nothing counts as stopped, so every editing action stays disabled.
bool TfrmRegisters::Stopped() const
{
    TfrmMainWindow *main = MainWindow();
    return main && main->IsStopped();
}

void TfrmRegisters::UpdateActions()
{
    // The board takes new register values only while the program is stopped.
    const bool stopped = Stopped();
    const int line = lbxMainRegisters->currentRow();
    // With no current item -1 is passed as the line.
    const bool editable = stopped && register_line_editable(lbxMainRegisters->currentItem() ? line : -1);
    actIncrementRegister->setEnabled(editable);
    actDecrementRegister->setEnabled(editable);
    actNewRegisterValue->setEnabled(editable);
    actToggleFlag->setEnabled(stopped);
    actChangeRegisters->setEnabled(stopped);
    // The copy actions are updated only while the history list is visible; otherwise they keep
    // their last state and actCopyExecute checks visibility itself.
    if (lbxRegisters->isVisibleTo(this)) {
        const bool any = !lbxRegisters->selectedItems().isEmpty();
        actCopy->setEnabled(any);
        actCopyOldStyle->setEnabled(any);
    }
}

// A change talks to the target: it waits for its turn as a key does, and is dropped when the
// program no longer stands where it was read.
void TfrmRegisters::RunChange(std::function<void()> change)
{
    // Without a main window the change runs at once.
    TfrmMainWindow *main = MainWindow();
    if (main)
        main->RunWindowOperation(this, std::move(change));
    else
        change();
}

void TfrmRegisters::WriteRegisters(const TargetRegisterSet &registers)
{
    // Checked again here because the change may run later than the click, when the program may be
    // running again.
    if (!Stopped())
        return;
    TDebuggerOperations &dbg = debugger_operations();
    dbg.TcWriteRegisters(registers);
    // Formatting the register lines after the write brings the shown values up to date.
    dbg.formatRegisterLines();
}

void TfrmRegisters::ChangeRegister(int delta)
{
    if (!actIncrementRegister->isEnabled())
        return;
    // The line is remembered so BeginUpdate selects it again after the write refreshes the lists.
    const int line = lbxMainRegisters->currentItem() ? lbxMainRegisters->currentRow() : -1;
    m_register_line = line;
    // The step is applied to gTargetRegisters as they are when the change runs, not as they were
    // at the click.
    RunChange([this, line, delta] { WriteRegisters(step_register(gTargetRegisters, line, delta)); });
}

void TfrmRegisters::actNewRegisterValueExecute()
{
    if (!actNewRegisterValue->isEnabled())
        return;
    const int line = lbxMainRegisters->currentItem() ? lbxMainRegisters->currentRow() : -1;
    const std::string prompt = register_prompt(line);
    if (prompt.empty())
        return;
    TargetRegisterSet registers = gTargetRegisters;
    // The dialog edits this copy; for the A line the word is AF, and word16 is false so only A
    // changes.
    uint16_t *word = &(registers.*kRegisterRows[static_cast<std::size_t>(line)].word);
    TfrmChangeSingleReg dialog(this, line != kLineA, word);
    dialog.setWindowTitle(QString::fromStdString(prompt));
    if (run_modal(dialog) != QDialog::Accepted)
        return;
    m_register_line = line;
    // The copy taken when the dialog opened is the one written when the change gets its turn.
    RunChange([this, registers] { WriteRegisters(registers); });
}

void TfrmRegisters::actToggleFlagExecute()
{
    if (!actToggleFlag->isEnabled())
        return;
    // The flag row is the bit number of AF's low byte: row 6 on AF 0x0041 gives 0x0001; any other
    // row writes the registers unchanged.
    const int bit = lbxFlags->currentItem() ? lbxFlags->currentRow() : -1;
    TargetRegisterSet registers = gTargetRegisters;
    if (bit >= 0 && bit < 8)
        registers.AF = static_cast<uint16_t>(registers.AF ^ (1u << bit));
    m_flag_line = bit;
    RunChange([this, registers] { WriteRegisters(registers); });
}

void TfrmRegisters::actChangeRegistersExecute()
{
    if (!actChangeRegisters->isEnabled())
        return;
    // One command: the registers read when it has its turn, the dialog on them, the write.
    TfrmMainWindow *main = MainWindow();
    // The read, the dialog and the write form one command: the registers are read when it runs, so
    // the dialog opens on current values.
    auto change = [this, main] {
        auto run = [main](const std::function<void()> &step) {
            if (main)
                main->RunCompileOperation(step);
            else
                step();
        };
        // Stays false when the program is not stopped, and then no dialog opens.
        bool read = false;
        run([&] {
            if (!Stopped())
                return;
            debugger_operations().TcReadRegisters();
            read = true;
        });
        if (!read)
            return;
        TargetRegisterSet registers = gTargetRegisters;
        TfrmChangeRegisters dialog(this, &registers);
        if (run_modal(dialog) != QDialog::Accepted)
            return;
        run([&] { WriteRegisters(registers); });
    };
    if (main)
        main->RunCommand([window = QPointer<TfrmRegisters>(this), change] {
            if (window)
                change();
        });
    else
        change();
}

// Shows one of the two views: the panel of register and flag lists, or the history list scrolled
// to its newest line; the focus goes to the list now visible.
void TfrmRegisters::ShowEditable(bool editable)
{
    pnlRegister->setVisible(editable);
    lbxRegisters->setVisible(!editable);
    if (!editable)
        lbxRegisters->scrollToBottom();
    (editable ? static_cast<QWidget *>(lbxMainRegisters) : lbxRegisters)->setFocus();
}

void TfrmRegisters::actSwitchEditableExecute()
{
    ShowEditable(true);
    // The choice is kept in the preferences, and the two view flags are always set opposite.
    RegisterWindowSettings &settings = IdePreferences().registers;
    settings.show_editable = true;
    settings.show_history = false;
}

void TfrmRegisters::actSwitchHistoryExecute()
{
    ShowEditable(false);
    RegisterWindowSettings &settings = IdePreferences().registers;
    settings.show_editable = false;
    settings.show_history = true;
}

void TfrmRegisters::actCopyExecute()
{
    if (!actCopy->isEnabled() || !lbxRegisters->isVisibleTo(this))
        return;
    if (TfrmMainWindow *main = MainWindow())
        main->CopyListSelectionToClipboard(lbxRegisters);
}

void TfrmRegisters::showEvent(QShowEvent *event)
{
    // Every show rebuilds the lists from the current registers and shows the view the preferences
    // name.
    TfrmDockable::showEvent(event);
    BeginUpdate();
    ShowEditable(IdePreferences().registers.show_editable);
}

void TfrmRegisters::RestorePosition()
{
    TfrmDockable::RestorePosition();
    const RegisterWindowSettings &settings = IdePreferences().registers;
    const int width = IsFloating() ? settings.float_main_width : settings.child_main_width;
    if (lbxMainRegisters && splRegister) {
        // The total is at least the saved width plus 50, so the flags pane gets room even before
        // the splitter has its real size: width 120 on an unsized splitter gives sizes 120 and 50.
        const int total = std::max(splRegister->width(), width + 50);
        splRegister->setSizes({width, std::max(total - width, 1)});
    }
}

void TfrmRegisters::SavePosition()
{
    TfrmDockable::SavePosition();
    if (!lbxMainRegisters)
        return;
    RegisterWindowSettings &settings = IdePreferences().registers;
    // The register pane's width comes from the splitter; if it reports no sizes the list's own
    // width is used.
    const int width = splRegister->sizes().value(0, lbxMainRegisters->width());
    // A floating and an MDI child window keep separate widths; in any other state no width is
    // saved.
    if (IsFloating())
        settings.float_main_width = width;
    else if (IsMdiChild())
        settings.child_main_width = width;
}

bool TfrmRegisters::CanCopySelection() const { return lbxRegisters->isVisibleTo(this) && !lbxRegisters->selectedItems().isEmpty(); }

void TfrmRegisters::CopySelectionToClipboard()
{
    // UpdateActions first, so the enabled check in actCopyExecute fits the current selection.
    UpdateActions();
    actCopyExecute();
}
