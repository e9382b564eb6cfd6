/*
 * Turns the compile statistics into the texts of an information dialog and shows them.
 * `info_texts` gives each memory area its base, top and size in hexadecimal (logical addresses
 * with four digits, physical ones with five), then the totals, the lines compiled, the time, the
 * speed and the board ID. `TfrmInfo` builds a grid of named labels once. Each time it is shown,
 * `FormShow` reads the current statistics, preferences and compiler options, runs `info_texts`,
 * copies every text into its label, and hides the root-constants top and size where `info_texts`
 * says so.
 */
#include "frmKXInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <cstdio>

#include "core/CC_ADDR.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_GO.h"
#include "guiHosts.h"
#include "core/guiInterface.h"
#include "settings/guiKXPreferences.h"

namespace {

constexpr uint32_t kMsgCodeBytes = 1000;  // "%lu bytes"
constexpr uint32_t kMsgDataBytes = 1001;  // "%lu bytes"
constexpr uint32_t kMsgLines = 1002;      // "%lu"
constexpr uint32_t kMsgSeconds = 1003;    // "%u seconds"
constexpr uint32_t kMsgSpeed = 1004;      // "%lu lines/minute"
constexpr uint32_t kMsgNoSpeed = 1010;    // "N/A"

// Formats one value with a printf pattern. Sixteen bytes hold the longest result used here: "0x",
// eight hex digits and the terminator.
std::string hex(const char *format, uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
// The widths are minimums: a value wider than four or five digits prints in full.
std::string logical(uint32_t value) { return hex("%04X", value); }
std::string physical(uint32_t value) { return hex("%05X", value); }

// Bytes from `low` to `high`, both included; an area whose high end lies below its low end
// holds nothing.
uint32_t extent(uint32_t low, uint32_t high) { return high >= low ? high - low + 1 : 0; }

} // namespace

TInfoTexts info_texts(const CompileStatistics &s, bool watch_expressions, bool separate_id)
{
    // Before any compile there is no area at all: every size is 0.
    const bool compiled = s.recorded;
    // Worked example: a base of 0x0000 and a top of 0x1FFF give a size of 0x2000.
    auto size = [compiled](uint32_t low, uint32_t high) { return compiled ? extent(low, high) : 0; };
    TInfoTexts t;
    const uint32_t root_size = size(s.root_code_base, s.root_code_top);
    t.rootBase = logical(s.root_code_base);
    t.rootTop = logical(s.root_code_top);
    t.rootSize = logical(root_size);
    // Both ends become physical addresses before the size is taken, so the row and the size count
    // physical bytes.
    const uint32_t xmem_base = addr_to_physical(s.xmem_code_base);
    const uint32_t xmem_top = addr_to_physical(s.xmem_code_top);
    // The top is the last byte the compile wrote, as for root code: the size counts it, so
    // that the row and the total code size agree.
    const uint32_t xmem_size = size(xmem_base, xmem_top);
    t.xmemBase = physical(xmem_base);
    t.xmemTop = physical(xmem_top);
    t.xmemSize = physical(xmem_size);
    if (watch_expressions) {
        t.watchBase = logical(s.watch_code_base);
        t.watchTop = logical(s.watch_code_top);
        t.watchSize = logical(size(s.watch_code_base, s.watch_code_top));
    } else {
        // With watch expressions off, the row shows dashes and a zero size.
        t.watchBase = "  -------";
        t.watchTop = "  -------";
        t.watchSize = "  0000";
    }
    t.stackBase = logical(s.stack_base);
    t.stackTop = logical(s.stack_top);
    t.stackSize = logical(size(s.stack_base, s.stack_top));
    // Root data grows downwards: its base is the higher address.
    const uint32_t data_size = size(s.root_data_top, s.root_data_base);
    t.rootdataBase = logical(s.root_data_base);
    t.rootdataTop = logical(s.root_data_top);
    t.rootdataSize = logical(data_size);
    if (separate_id) {
        const uint32_t base = addr_to_physical(s.root_constants_base);
        const uint32_t top = addr_to_physical(s.root_constants_top);
        t.rootconstBase = physical(base);
        t.rootconstTop = physical(top);
        // A compile that placed no constants apart (the option was set after it, or its
        // processor has no such space) wrote nothing there: the area is empty.
        t.rootconstSize = physical(s.root_constants_recorded ? size(base, top) : 0);
    } else {
        // The base cell carries the note, and `FormShow` hides the top and size cells through this
        // flag.
        t.rootconst_shown = false;
        t.rootconstBase = "Only in Separate I&D";
    }
    // The total code counts the XMEM and root code sizes, so it matches the two rows.
    t.totalCode = GetResString(kMsgCodeBytes, static_cast<unsigned long>(xmem_size + root_size));
    t.totalData = GetResString(kMsgDataBytes, static_cast<unsigned long>(data_size));
    t.linesCompiled = GetResString(kMsgLines, static_cast<unsigned long>(s.lines_compiled));
    // The tick count wraps after 2^32 ms; the difference taken in 32 bits stays right.
    const uint32_t elapsed = s.end_tick - s.start_tick;
    // Whole seconds, truncated: 1999 ms shows as 1.
    t.compileTime = GetResString(kMsgSeconds, static_cast<unsigned>(elapsed / 1000));
    // A compile measured at 0 ms has no speed, and the division below would divide by zero.
    if (elapsed == 0) {
        t.compileSpeed = GetResString(kMsgNoSpeed);
    } else {
        // Worked example: 12000 lines in 30000 ms give 12000 * 60000 / 30000 = 24000 lines per
        // minute. The product is taken in 64 bits because lines * 60000 leaves 32 bits once the
        // count passes 71582.
        const uint64_t per_minute = uint64_t{s.lines_compiled} * 60000u / elapsed;
        t.compileSpeed = GetResString(kMsgSpeed, static_cast<unsigned long>(per_minute));
    }
    // A board ID of 0 means none is known yet, so the user is told how to get one.
    t.boardID = s.board_id ? hex("0x%04X", s.board_id) : "compile to detect";
    return t;
}

TfrmInfo::TfrmInfo(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmInfo");
    setWindowTitle("Information");
    auto *grid = new QGridLayout(this);
    // Every value cell is a named, right-aligned plain-text label, so no text is ever read as rich
    // text.
    auto value = [this](const char *name) {
        QLabel *label = named_control<QLabel>(this, name);
        // Four-digit values line up on the right with five-digit physical addresses.
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    int row = 0;
    // Row 0 holds the column headings; every caption goes in column 0.
    grid->addWidget(new QLabel("Base", this), row, 1, Qt::AlignRight);
    grid->addWidget(new QLabel("Top", this), row, 2, Qt::AlignRight);
    grid->addWidget(new QLabel("Size", this), row, 3, Qt::AlignRight);
    // Each area takes the next row: its caption, then base, top and size in columns 1 to 3, with
    // the labels stored through the member references.
    auto area = [&](const char *caption, QLabel *&base, QLabel *&top, QLabel *&size,
                    const char *base_name, const char *top_name, const char *size_name) {
        ++row;
        grid->addWidget(new QLabel(caption, this), row, 0);
        base = value(base_name);
        top = value(top_name);
        size = value(size_name);
        grid->addWidget(base, row, 1);
        grid->addWidget(top, row, 2);
        grid->addWidget(size, row, 3);
    };
    area("Root code:", rootBase, rootTop, rootSize, "rootBase", "rootTop", "rootSize");
    area("Watch code:", watchBase, watchTop, watchSize, "watchBase", "watchTop", "watchSize");
    area("Stack:", stackBase, stackTop, stackSize, "stackBase", "stackTop", "stackSize");
    area("Root data:", rootdataBase, rootdataTop, rootdataSize, "rootdataBase", "rootdataTop",
         "rootdataSize");
    area("Root constants:", rootconstBase, rootconstTop, rootconstSize, "rootconstBase",
         "rootconstTop", "rootconstSize");
    area("XMEM code:", xmemBase, xmemTop, xmemSize, "xmemBase", "xmemTop", "xmemSize");
    // A total takes the next row, and its single value spans columns 1 to 3.
    auto total = [&](const char *caption, QLabel *&label, const char *name) {
        ++row;
        grid->addWidget(new QLabel(caption, this), row, 0);
        label = value(name);
        grid->addWidget(label, row, 1, 1, 3);
    };
    total("Total code size:", totalCode, "totalCode");
    total("Total data size:", totalData, "totalData");
    total("Lines compiled:", linesCompiled, "linesCompiled");
    total("Compile time:", compileTime, "compileTime");
    total("Compile speed:", compileSpeed, "compileSpeed");
    total("Board ID:", boardID, "boardID");
    btnOK = named_control<QPushButton>(this, "btnOK", "&OK");
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // The OK button sits under the size column in a last row of its own.
    grid->addWidget(btnOK, ++row, 3);
}

void TfrmInfo::FormShow()
{
    const TInfoTexts t = info_texts(compile_statistics(),
                                    IdePreferences().enable_watch_expressions,
                                    compiler_options().separate_id != 0);
    // Each label is paired with its text, so one loop fills them all; the order carries no
    // meaning.
    const std::pair<QLabel *, const std::string *> labels[] = {
        {rootBase, &t.rootBase},           {rootTop, &t.rootTop},
        {rootSize, &t.rootSize},           {watchBase, &t.watchBase},
        {watchTop, &t.watchTop},           {watchSize, &t.watchSize},
        {stackBase, &t.stackBase},         {stackTop, &t.stackTop},
        {stackSize, &t.stackSize},         {rootdataBase, &t.rootdataBase},
        {rootdataTop, &t.rootdataTop},     {rootdataSize, &t.rootdataSize},
        {rootconstBase, &t.rootconstBase}, {rootconstTop, &t.rootconstTop},
        {rootconstSize, &t.rootconstSize}, {xmemBase, &t.xmemBase},
        {xmemTop, &t.xmemTop},             {xmemSize, &t.xmemSize},
        {totalCode, &t.totalCode},         {totalData, &t.totalData},
        {linesCompiled, &t.linesCompiled}, {compileTime, &t.compileTime},
        {compileSpeed, &t.compileSpeed},   {boardID, &t.boardID}};
    for (const auto &[label, text] : labels)
        label->setText(QString::fromStdString(*text));
    // Only the top and size cells hide; the base cell stays to show the note.
    rootconstTop->setVisible(t.rootconst_shown);
    rootconstSize->setVisible(t.rootconst_shown);
}

void TfrmInfo::showEvent(QShowEvent *event)
{
    // The labels are filled before the base show runs, so the dialog first appears with the
    // current figures. A failure inside `FormShow` is caught by `guarded` and does not stop the
    // show.
    guarded([&] { FormShow(); });
    QDialog::showEvent(event);
}
