// frmKXDumpAtAddress: the Memory Dump Setup dialog (see frmKXDumpAtAddress.h).
#include "frmKXDumpAtAddress.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "FileReplace.h"
#include "controls/guiComboHistory.h"
#include "core/CC_ADDR.h"
#include "core/guiInterface.h"
#include "debug/guiDebugger.h"
#include "debugger/ParseAddressText.h"
#include "driver/CC_DUM.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_GO.h"
#include "core/CC_MISC.h"
#include "debugger/DumpRows.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXMain.h"
#include "shell/guiHosts.h"

namespace {

// Both message numbers go through GetResString with the file name as the format argument, so each
// text receives the name of the file that failed.
constexpr uint32_t kMsgUnableToOpen = 782; // "Unable to open file %s"
constexpr uint32_t kMsgCannotWriteFile = 7146; // "Unable to write file '%s'."
constexpr const char *kErrorWritingFlash = "Error writing flash file";
constexpr int kHelpContext = 5;
// SaveComboHistory in done keeps at most this many entries of the address combo under the kHistory
// key, and FormShow reloads them on each show.
constexpr int kHistoryMaximum = 10;
constexpr const char *kHistory = "DumpAt addresses";
// WriteFlash reads the flash in pieces of this size: a count of 10000 is read as 4096, 4096 and
// then 1808 bytes.
constexpr uint32_t kFlashChunk = 4096;
// ByteCount's upper bound: 1048576 is accepted and 1048577 is refused, whichever path asks.
constexpr uint32_t kMaxCount = 1048576; // the whole physical space

// Shown when the address fails to parse while Save to file is off; the range path uses
// kBadRangeAddress instead.
constexpr const char *kBadAddress =
    "Bad Address\nFormat should be either:\n[0x]nnnn\t(logical address) or\nmm:nnnn\t(xpc:offset) "
    "or\n[0x]nnnnn (physical address)";
// A range written to a file shows the physical form with six digits.
constexpr const char *kBadRangeAddress =
    "Bad Address\nFormat should be either:\n[0x]nnnn\t(logical address) or\nmm:nnnn\t(xpc:offset) "
    "or\n[0x]nnnnnn (physical address)";
// Shown for address kind 4 on both the plain and the range path, before any file is checked or
// written.
constexpr const char *kNeedsXpc = "Logical addresses above 0xe000 require an XPC value (mm:nnnn).";

// Trims Qt whitespace before converting, so an entry of only blanks counts as blank in the checks
// below.
std::string trimmed(const QString &text) { return text.trimmed().toStdString(); }

// The hourglass for a scope.
struct BusyCursor {
    // The override cursor is pushed here and popped in the destructor, so it is restored on every
    // exit from the scope, early returns and exceptions included.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Copying would pop the cursor twice for one push, so each object owns exactly one push.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

// Only builds the controls, the layouts and the connections; the values come from the preferences
// in FormShow on each show.
TfrmDumpAtAddress::TfrmDumpAtAddress(QWidget *owner, TfrmMainWindow *main)
    : QDialog(owner), m_main(main)
{
    setObjectName(QStringLiteral("frmDumpAtAddress"));
    setWindowTitle(QStringLiteral("Memory Dump Setup"));
    gboxMemoryDump = named_control<QGroupBox>(this, "gboxMemoryDump", " Memory Dump ");
    lblDumpAddress = named_control<QLabel>(gboxMemoryDump, "lblDumpAddress", "&Dump Address");
    cboDumpAddress = named_control<QComboBox>(gboxMemoryDump, "cboDumpAddress");
    KeepTypedText(cboDumpAddress);
    // NoInsert keeps Enter from adding the typed text to the list; the history is written once, in
    // done.
    cboDumpAddress->setInsertPolicy(QComboBox::NoInsert);
    lblDumpAddress->setBuddy(cboDumpAddress);
    pnlSeparateID = named_control<QWidget>(gboxMemoryDump, "pnlSeparateID");
    rdbDataSpace = named_control<QRadioButton>(pnlSeparateID, "rdbDataSpace", "D&ata Space");
    rdbCodeSpace = named_control<QRadioButton>(pnlSeparateID, "rdbCodeSpace", "Cod&e Space");
    chkSaveFlash = named_control<QCheckBox>(gboxMemoryDump, "chkSaveFlash",
                                            "&Save entire flash to file");
    chkSaveToFile = named_control<QCheckBox>(gboxMemoryDump, "chkSaveToFile", "Save to &file");
    pnlSaveToFile = named_control<QWidget>(gboxMemoryDump, "pnlSaveToFile");
    lblNumBytes = named_control<QLabel>(pnlSaveToFile, "lblNumBytes", "Number of &bytes");
    edtNumBytes = named_control<QLineEdit>(pnlSaveToFile, "edtNumBytes");
    lblNumBytes->setBuddy(edtNumBytes);
    lblFileName = named_control<QLabel>(pnlSaveToFile, "lblFileName", "File &name");
    edtFileName = named_control<QLineEdit>(pnlSaveToFile, "edtFileName");
    lblFileName->setBuddy(edtFileName);
    btnFileName = named_control<QPushButton>(pnlSaveToFile, "btnFileName", "...");
    btnOK = named_control<QPushButton>(this, "btnOK", "&OK");
    btnCancel = named_control<QPushButton>(this, "btnCancel", "&Cancel");
    btnHelp = named_control<QPushButton>(this, "btnHelp", "&Help");
    // As the default button, Enter in any field runs btnOKClick and its validation.
    btnOK->setDefault(true);

    auto *spaces = new QHBoxLayout(pnlSeparateID);
    spaces->setContentsMargins(0, 0, 0, 0);
    spaces->addWidget(rdbDataSpace);
    spaces->addWidget(rdbCodeSpace);
    auto *file_row = new QHBoxLayout;
    file_row->addWidget(edtFileName, 1);
    file_row->addWidget(btnFileName);
    auto *file_form = new QFormLayout(pnlSaveToFile);
    file_form->setContentsMargins(0, 0, 0, 0);
    file_form->addRow(lblNumBytes, edtNumBytes);
    file_form->addRow(lblFileName, file_row);
    auto *group = new QVBoxLayout(gboxMemoryDump);
    auto *address_row = new QHBoxLayout;
    address_row->addWidget(lblDumpAddress);
    address_row->addWidget(cboDumpAddress, 1);
    group->addLayout(address_row);
    group->addWidget(pnlSeparateID);
    group->addWidget(chkSaveFlash);
    group->addWidget(chkSaveToFile);
    group->addWidget(pnlSaveToFile);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gboxMemoryDump);
    layout->addLayout(buttons);
    // With a fixed-size layout the dialog grows and shrinks as pnlSaveToFile and pnlSeparateID are
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // clicked is emitted only for user clicks, not for setChecked, so the programmatic changes in
    // FormShow and chkSaveFlashClick do not re-enter these handlers.
    connect(chkSaveToFile, &QCheckBox::clicked, this, [this] { guarded([this] { chkSaveToFileClick(); }); });
    connect(chkSaveFlash, &QCheckBox::clicked, this, [this] { guarded([this] { chkSaveFlashClick(); }); });
    // Both radio buttons store the same value, the Data button's state after the click, so either
    // click records the choice at once.
    for (QRadioButton *space : {rdbDataSpace, rdbCodeSpace})
        connect(space, &QRadioButton::clicked, this, [this] {
            IdePreferences().memory_dump.data_space = rdbDataSpace->isChecked();
        });
    // editTextChanged fires on every keystroke and on setCurrentIndex in FormShow, so the space
    // buttons follow the address as it is typed.
    connect(cboDumpAddress, &QComboBox::editTextChanged, this, [this] { cboDumpAddressChange(); });
    connect(btnFileName, &QPushButton::clicked, this, [this] { guarded([this] { btnFileNameClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { guarded([this] { btnOKClick(); }); });
    // reject ends in done, so Cancel and Escape save the address history just as OK does.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        guarded([this] {
            if (m_main)
                m_main->ShowHelpContext(kHelpContext);
        });
    });
}

TfrmDumpAtAddress::~TfrmDumpAtAddress() = default;

bool TfrmDumpAtAddress::DataSpace() const { return rdbDataSpace->isChecked(); }
std::string TfrmDumpAtAddress::GetDumpAddress() const
{
    return cboDumpAddress->currentText().toStdString();
}

// m_showing stays true for the whole method, so chkSaveFlashClick and chkSaveToFileClick, when
// reached from here, do not write back the preferences being loaded.
void TfrmDumpAtAddress::FormShow()
{
    m_showing = true;
    const DumpWindowSettings &prefs = IdePreferences().memory_dump;
    // A stored flash dump also checks Save to file, since the flash is only ever written to a
    // file.
    chkSaveToFile->setChecked(prefs.save_to_file || prefs.save_flash);
    chkSaveFlash->setChecked(prefs.save_flash);
    pnlSaveToFile->setVisible(chkSaveToFile->isChecked());
    // The choice exists when the loaded program keeps its instructions and data apart.
    const bool separate = separate_instruction_data();
    pnlSeparateID->setVisible(separate);
    // Without separate spaces Data is always checked and Code unchecked, whatever the stored
    // choice; with them, the stored choice decides.
    rdbDataSpace->setChecked(!separate || prefs.data_space);
    rdbCodeSpace->setChecked(separate && !prefs.data_space);
    edtFileName->setText(QString::fromStdString(prefs.dump_file));
    // The flash size is fetched on each show, before chkSaveFlashClick puts it into the byte
    // count.
    m_flash_size = get_flash_size();
    // Applies the flash box's state to the other controls (locking or restoring the count and
    // address) with m_showing still set.
    chkSaveFlashClick();
    LoadComboHistory(cboDumpAddress, kHistory);
    // Setting the index also fires editTextChanged, so cboDumpAddressChange sets the space buttons
    // for the restored address.
    if (cboDumpAddress->count() > 0)
        cboDumpAddress->setCurrentIndex(0);
    cboDumpAddress->setFocus();
    m_showing = false;
}

void TfrmDumpAtAddress::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimized, so
    // those leave the user's edits alone; only the application's own show reloads the settings.
    if (!event->spontaneous())
        guarded([this] { FormShow(); });
}

void TfrmDumpAtAddress::done(int result)
{
    SaveComboHistory(cboDumpAddress, kHistory, kHistoryMaximum);
    QDialog::done(result);
}

// ---- handlers --------------------------------------------------------------------------------

void TfrmDumpAtAddress::chkSaveToFileClick()
{
    // The panel always follows the box, but the preference changes only on a user click, not while
    // FormShow runs.
    pnlSaveToFile->setVisible(chkSaveToFile->isChecked());
    if (!m_showing)
        IdePreferences().memory_dump.save_to_file = chkSaveToFile->isChecked();
}

void TfrmDumpAtAddress::chkSaveFlashClick()
{
    const bool flash = chkSaveFlash->isChecked();
    if (flash) {
        // An enabled count field means flash mode was off, so the user's count is kept before it
        // is overwritten: typing 256 and checking the box keeps "256", and unchecking brings it
        // back.
        if (edtNumBytes->isEnabled())
            m_kept_count = edtNumBytes->text();
        edtNumBytes->setText(QString::number(m_flash_size));
        chkSaveToFile->setChecked(true);
        pnlSaveToFile->setVisible(true);
    } else if (!edtNumBytes->isEnabled()) {
        edtNumBytes->setText(m_kept_count);
    }
    // WriteFlash always reads from physical 0, so the address, the count and Save to file are
    // locked; the disabled count still holds the flash size that ByteCount later checks.
    chkSaveToFile->setEnabled(!flash);
    for (QWidget *w : std::initializer_list<QWidget *>{edtNumBytes, lblNumBytes, cboDumpAddress,
                                                       lblDumpAddress})
        w->setEnabled(!flash);
    if (!m_showing) {
        IdePreferences().memory_dump.save_flash = flash;
        IdePreferences().memory_dump.save_to_file = chkSaveToFile->isChecked();
    }
}

// Parses on every edit only for feedback: kind 3 forces Code and disables both buttons, kinds 1, 2
// and 4 enable them, and any other kind leaves them as they were.
void TfrmDumpAtAddress::cboDumpAddressChange()
{
    uint32_t address = 0;
    TAddressParseResult result;
    ParseAddressText(cboDumpAddress->currentText().toStdString(), address, true, result, true,
                     true);
    switch (result.kind) {
    case 1:
    case 2:
    case 4:
        rdbDataSpace->setEnabled(true);
        rdbCodeSpace->setEnabled(true);
        break;
    case 3:
        rdbCodeSpace->setChecked(true);
        rdbDataSpace->setEnabled(false);
        rdbCodeSpace->setEnabled(false);
        break;
    default:
        break;
    }
}

void TfrmDumpAtAddress::btnFileNameClick()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    // An Open dialog with must_exist off, so a name that does not exist yet can be chosen as the
    // output.
    request.must_exist = false;
    request.file_name = edtFileName->text().toStdString();
    request.filter = "Output file (*.out)|*.out|";
    std::unique_ptr<TFileDialog> dialog = make_file_dialog(request);
    // A null dialog or a cancelled one leaves the file name as typed.
    if (dialog && dialog->Execute())
        edtFileName->setText(QString::fromStdString(dialog->FileName()));
}

void TfrmDumpAtAddress::btnOKClick()
{
    // The dialog closes only when validation, and any file write it starts, succeed; otherwise it
    // stays open with the focus on the field at fault.
    if (ValidateDumpRequest())
        accept();
}

// ---- validation ------------------------------------------------------------------------------

int TfrmDumpAtAddress::ParseAddress()
{
    // Stores the kind, the address word and the physical address in members that
    // ValidateDumpRequest and WriteRange read afterwards.
    uint32_t address = 0;
    TAddressParseResult result;
    ParseAddressText(cboDumpAddress->currentText().toStdString(), address, true, result, true,
                     true);
    m_kind = result.kind;
    m_address = address;
    if (m_kind == 3) {
        // The physical form is the number typed, not the address word made from it.
        m_physical = addr_to_physical(address) & kPhysicalMask;
        uint32_t typed = 0;
        const std::string text = result.text;
        // from_chars takes no "0x", so a leading lowercase "0x" of the parsed text is skipped:
        // "0x12345" reads as 0x12345 before the mask; if it cannot be read, the addr_to_physical
        // value stays.
        const char *digits = text.c_str() + (text.rfind("0x", 0) == 0 ? 2 : 0);
        if (std::from_chars(digits, text.c_str() + text.size(), typed, 16).ec == std::errc())
            m_physical = typed & kPhysicalMask;
    } else {
        // The physical form is the XPC times 4096 plus the offset: XPC 0x10 with offset 0x0100
        // gives 0x10100 before the mask. Kind 2 replaces it with addr_to_physical.
        m_physical = (uint32_t(addr_xpc(address)) * 4096 + addr_offset(address)) & kPhysicalMask;
        if (m_kind == 2)
            m_physical = addr_to_physical(address);
    }
    return m_kind;
}

bool TfrmDumpAtAddress::Refuse(const std::string &text, unsigned icon, QWidget *focus)
{
    // Always returns false, so callers can fail the validation with a single return Refuse(...).
    ShowAppMessageBox(text, "Error", kMbOk | icon);
    if (focus)
        focus->setFocus();
    return false;
}

std::optional<uint32_t> TfrmDumpAtAddress::ByteCount()
{
    const std::string text = trimmed(edtNumBytes->text());
    long long value = 0;
    const char *end = text.c_str() + text.size();
    // from_chars rejects a leading '+', so one is skipped: "+100" gives 100, "12abc" stops at 'a'
    // and is refused as not an integer, and "-5" parses but fails the range check.
    const auto parsed = std::from_chars(text.c_str() + (text.rfind('+', 0) == 0 ? 1 : 0), end, value);
    if (text.empty() || parsed.ec == std::errc::invalid_argument || parsed.ptr != end) {
        Refuse("'" + edtNumBytes->text().toStdString() + "' is not a valid integer value",
               kMbIconError, edtNumBytes);
        return std::nullopt;
    }
    // Nothing to write, or more than the physical space (a read of minutes no one can stop).
    if (parsed.ec == std::errc::result_out_of_range || value < 1 || value > kMaxCount) {
        // A number too large for a long long (result_out_of_range) gets this range message, not
        // the not-an-integer one.
        Refuse("The number of bytes must be between 1 and " + std::to_string(kMaxCount) + ".",
               kMbIconError, edtNumBytes);
        return std::nullopt;
    }
    return uint32_t(value);
}

bool TfrmDumpAtAddress::ValidateDumpRequest()
{
    // Reset first, so a refused or failed attempt never reports a file as written.
    m_written_to_file = false;
    const std::string address_text = trimmed(cboDumpAddress->currentText());
    const std::string file = trimmed(edtFileName->text());
    // Without a file only the address is needed; the main window is told its form (physical,
    // xpc:offset) and the space, and nothing is written.
    if (!chkSaveToFile->isChecked()) {
        if (address_text.empty())
            return Refuse("Start address cannot be blank", kMbIconError, cboDumpAddress);
        const int kind = ParseAddress();
        // Kind 4 parsed but lacks an XPC, so it gets its own message before the general
        // bad-address check.
        if (kind == 4)
            return Refuse(kNeedsXpc, kMbIconExclamation, cboDumpAddress);
        if (kind == 0)
            return Refuse(kBadAddress, kMbIconExclamation, cboDumpAddress);
        if (m_main) {
            m_main->SetDumpPhysical(kind == 3);
            m_main->SetDumpXpcOffset(kind == 1);
            m_main->SetDumpDataSpace(rdbDataSpace->isChecked());
        }
        return true;
    }
    // The flash path never parses the address, since the combo is locked while flash mode is on.
    if (chkSaveFlash->isChecked()) {
        if (file.empty())
            return Refuse("Filename cannot be blank", kMbIconError, edtFileName);
        const std::optional<uint32_t> count = ByteCount();
        if (!count)
            return false;
        // The file name is stored before the write, so it is remembered even when writing fails.
        IdePreferences().memory_dump.dump_file = file;
        m_written_to_file = true;
        if (m_main)
            m_main->SetDumpDataSpace(rdbDataSpace->isChecked());
        return WriteFlash(file, *count);
    }
    // The range checks run in a fixed order: address, blank count, blank file, XPC, then the
    // count's value, so a bad address is reported ahead of a blank count.
    const int kind = ParseAddress();
    if (kind == 0)
        return Refuse(kBadRangeAddress, kMbIconExclamation, cboDumpAddress);
    if (trimmed(edtNumBytes->text()).empty())
        return Refuse("Must specify number of bytes to dump", kMbIconError, edtNumBytes);
    if (file.empty())
        return Refuse("Filename cannot be blank", kMbIconError, edtFileName);
    if (kind == 4)
        return Refuse(kNeedsXpc, kMbIconExclamation, cboDumpAddress);
    const std::optional<uint32_t> count = ByteCount();
    if (!count)
        return false;
    IdePreferences().memory_dump.dump_file = file;
    m_written_to_file = true;
    if (m_main) {
        m_main->SetDumpPhysical(kind == 3);
        m_main->SetDumpXpcOffset(kind == 1);
        m_main->SetDumpDataSpace(rdbDataSpace->isChecked());
    }
    return WriteRange(file, *count);
}

// ---- writing ---------------------------------------------------------------------------------

bool TfrmDumpAtAddress::MayWrite(const std::string &file)
{
    // Every check here runs before any memory is read. It returns false after an error box, or the
    // user's answer when a file would be replaced.
    const std::filesystem::path path(normalize_separators(file));
    std::error_code ec;
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // A folder, FIFO or device at the name is no file to replace: none is asked about.
    const bool other = std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec);
    // The file takes its place through a scratch file beside it: a folder this process cannot
    // write is told before anything is read from the target, and nothing is left there.
    if (other || !std::filesystem::is_directory(folder, ec) ||
        ::access(folder.c_str(), W_OK | X_OK) != 0) {
        ShowAppMessageBox(GetResString(kMsgUnableToOpen, file.c_str()), "Error",
                          kMbOk | kMbIconError);
        return false;
    }
    // Whatever else keeps the file from being written (a link into a folder that is not there,
    // a name too long) is found now too, not after the whole flash was read.
    std::string reason;
    if (!can_replace_file(normalize_separators(file), reason)) {
        ShowAppMessageBox(GetResString(kMsgUnableToOpen, file.c_str()), "Error",
                          kMbOk | kMbIconError);
        return false;
    }
    // Only an existing regular file reaches this question, and answering No keeps the dialog open.
    if (std::filesystem::exists(path, ec))
        return ShowAppMessageBox(file + " already exists, do you want to replace it?", "Save File",
                                 kMbYesNo | kMbIconQuestion) == kIdYes;
    return true;
}

// The file could be opened (MayWrite made sure of it); what failed is the write.
bool TfrmDumpAtAddress::Store(const std::string &file, const std::string &bytes, bool flash)
{
    std::string reason;
    // On failure, reason from replace_file_contents goes on a second line, under wording that
    // differs between a flash dump and a range dump.
    if (replace_file_contents(normalize_separators(file), bytes, reason))
        return true;
    const std::string what = flash ? std::string(kErrorWritingFlash) + " " + file
                                   : GetResString(kMsgCannotWriteFile, file.c_str());
    ShowAppMessageBox(what + "\n" + reason, "Error", kMbOk | kMbIconError);
    return false;
}

bool TfrmDumpAtAddress::WriteFlash(const std::string &file, uint32_t count)
{
    if (!MayWrite(file))
        return false;
    // The status box is skipped in splash mode, but CloseBox calls CloseStatusBox on every exit
    // whether or not the box was opened.
    if (!gDialogControl.SplashMode())
        gDialogControl.ShowStatusBox(false, "Memory Dump", "");
    struct CloseBox {
        ~CloseBox() { gDialogControl.CloseStatusBox(); }
    } close_box;
    BusyCursor busy;
    std::string bytes;
    // Reserving the full count means the appends in the loop never reallocate.
    bytes.reserve(count);
    std::vector<uint8_t> chunk(kFlashChunk);
    for (uint32_t done = 0; done < count;) {
        // Only the last piece is shorter than a full chunk, and done always ends exactly at count.
        const uint32_t length = std::min(kFlashChunk, count - done);
        debugger_operations().TcReadPhysicalMemory(done, length, chunk.data());
        bytes.append(reinterpret_cast<const char *>(chunk.data()), length);
        done += length;
        ShowMessageLine(false, "Writing %ld of %ld bytes to %s", long(done), long(count),
                        file.c_str());
    }
    // The file is written once, after the whole read, so a refused write leaves the target as it
    // was.
    return Store(file, bytes, true);
}

bool TfrmDumpAtAddress::WriteRange(const std::string &file, uint32_t count)
{
    if (!MayWrite(file))
        return false;
    BusyCursor busy;
    // Rounds up to whole dump blocks: a count of 1 gives one block, and a count of kDumpBlockBytes
    // plus 1 gives two.
    const int blocks = int((count + kDumpBlockBytes - 1) / kDumpBlockBytes);
    std::ostringstream text;
    // The start has its low four bits cleared, so 0x12345 dumps from 0x12340, up to 15 bytes
    // before the address typed.
    debugger_operations().fillMemoryDumpToFile(m_physical & ~uint32_t(0xF), blocks, text);
    if (!Store(file, text.str(), false))
        return false;
    if (m_main)
        m_main->SetDumpAddress(addr_add(m_address, int32_t(blocks) * int32_t(kDumpBlockBytes)));
    return true;
}
