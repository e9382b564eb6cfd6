// The Memory Dump Setup dialog: its checks of the address, the count and the file name, the
// space buttons, the whole flash written in 4 KB reads with its progress lines, a range written
// as dump lines, the replace question, and files that are never left half written.
#include "GuiHarness.h"
#include "DebuggerDoubles.h"
#include "HostDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "debug/frmKXDumpAtAddress.h"
#include "input/CC_IN.h"
#include "settings/guiEnvironment.h"
#include "settings/guiKXPreferences.h"

namespace {

namespace fs = std::filesystem;

// Keeps every status line of every box.
class LineBox : public HeadlessStatusBox {
public:
    explicit LineBox(std::vector<std::string> &lines) : m_lines(lines) {}
    // The text is recorded in call order; the four integer arguments are ignored.
    void SetMessageLabel(const std::string &text, int, int, int, int) override
    {
        m_lines.push_back(text);
    }

private:
    // This is a reference to the fixture's vector, so the lines survive after the box is closed
    // and destroyed; the vector must outlive every LineBox.
    std::vector<std::string> &m_lines;
};

class DumpToFile : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Target reads now go to the recording debugger, which writes each call into m_journal as
        // text; TearDown puts the hook back to nullptr.
        set_debugger_operations(&m_dbg);
        // Calling Main() before SetBoxFactory leaves the fixture's factory as the one in force for
        // the rest of the test.
        Main(); // the IDE installs its own status box first
        // Every status box opened after this is a LineBox, and every box appends to the same
        // m_status vector, so the progress lines of successive boxes form one ordered list.
        gDialogControl.SetBoxFactory([this] { return std::make_unique<LineBox>(m_status); });
        m_dialog = std::make_unique<TfrmDumpAtAddress>(nullptr, &Main());
        // FormShow runs once here, so each test starts from the state the dialog has when first
        // shown.
        m_dialog->FormShow();
    }
    void TearDown() override
    {
        // The dialog is destroyed while the status box and debugger it was built against are still
        // installed.
        m_dialog.reset();
        gDialogControl.CloseStatusBox();
        // Clearing the factory keeps LineBox, and its reference to this fixture's vector, out of
        // later tests.
        gDialogControl.SetBoxFactory(nullptr);
        set_debugger_operations(nullptr);
        GuiTest::TearDown();
    }
    // The dialog filled as the user would.
    void Fill(const char *address, bool to_file, bool flash, const char *count,
              const std::string &file)
    {
        m_dialog->chkSaveToFile->setChecked(to_file);
        m_dialog->chkSaveFlash->setChecked(flash);
        // setChecked alone emits no clicked signal, so two clicks run the flash handlers and still
        // leave the box checked; they can override the chkSaveToFile value set above.
        if (flash)
            m_dialog->chkSaveFlash->click(), m_dialog->chkSaveFlash->click();
        // Editing the combo's text is what updates the space buttons (see the physical address
        // test below).
        m_dialog->cboDumpAddress->setEditText(QString::fromLatin1(address));
        m_dialog->edtNumBytes->setText(QString::fromLatin1(count));
        m_dialog->edtFileName->setText(QString::fromStdString(file));
    }
    // This returns an empty string when no box was shown; the tests stream it as the failure text
    // of an ASSERT.
    std::string LastBox() const { return m_boxes.shown.empty() ? "" : m_boxes.shown.back().text; }

    DebuggerJournal m_journal;
    // m_journal is declared first because m_dbg is built with a reference to it, and members are
    // constructed in declaration order.
    RecordingDebugger m_dbg{m_journal};
    std::vector<std::string> m_status;
    std::unique_ptr<TfrmDumpAtAddress> m_dialog;
};

struct RefusalCase {
    const char *name;
    const char *address;
    bool to_file;
    const char *count;
    const char *file;
    const char *message;
    const char *focus; // object name of the control given the focus
};
// This text is expected for window dumps, where to_file is false; kBadRangeAddress is expected for
// range dumps, and the two differ only in the number of n's for a physical address.
const char *const kBadAddress =
    "Bad Address\nFormat should be either:\n[0x]nnnn\t(logical address) or\nmm:nnnn\t(xpc:offset) "
    "or\n[0x]nnnnn (physical address)";
const char *const kBadRangeAddress =
    "Bad Address\nFormat should be either:\n[0x]nnnn\t(logical address) or\nmm:nnnn\t(xpc:offset) "
    "or\n[0x]nnnnnn (physical address)";
// Each case holds one bad input, the one message expected and the control left with the focus. An
// address of only spaces counts as blank, and the count must lie in 1..1048576, so 0, -5 and an
// out-of-range 99999999999 get the range message, while "abc" gets the integer message.
const RefusalCase kRefusals[] = {
    {"blank_address", "  ", false, "", "", "Start address cannot be blank", "cboDumpAddress"},
    {"needs_xpc", "E000", false, "", "", "Logical addresses above 0xe000 require an XPC value (mm:nnnn).",
     "cboDumpAddress"},
    {"bad_address", "12", false, "", "", kBadAddress, "cboDumpAddress"},
    {"range_bad_address", "0x12", true, "10", "f.out", kBadRangeAddress, "cboDumpAddress"},
    {"range_no_count", "2340", true, "", "f.out", "Must specify number of bytes to dump",
     "edtNumBytes"},
    {"range_no_file", "2340", true, "10", "", "Filename cannot be blank", "edtFileName"},
    {"range_needs_xpc", "E000", true, "10", "f.out",
     "Logical addresses above 0xe000 require an XPC value (mm:nnnn).", "cboDumpAddress"},
    {"count_not_a_number", "2340", true, "abc", "f.out", "'abc' is not a valid integer value",
     "edtNumBytes"},
    {"count_zero", "2340", true, "0", "f.out", "The number of bytes must be between 1 and 1048576.",
     "edtNumBytes"},
    {"count_negative", "2340", true, "-5", "f.out",
     "The number of bytes must be between 1 and 1048576.", "edtNumBytes"},
    {"count_huge", "2340", true, "99999999999", "f.out",
     "The number of bytes must be between 1 and 1048576.", "edtNumBytes"},
};
class DumpRefusal : public DumpToFile, public ::testing::WithParamInterface<RefusalCase> {};
TEST_P(DumpRefusal, ShowsTheMessageAndWritesNothing)
{
    const RefusalCase &c = GetParam();
    m_dialog->show();
    // A blank file name stays blank instead of becoming the test folder's own path.
    Fill(c.address, c.to_file, false, c.count, c.file[0] ? Path(c.file) : std::string());
    EXPECT_FALSE(m_dialog->ValidateDumpRequest());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, c.message);
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");
    QWidget *focus = m_dialog->focusWidget();
    ASSERT_NE(focus, nullptr);
    // The combo's line edit has the focus for the combo.
    const QString name = focus->objectName().isEmpty() && focus->parentWidget()
                             ? focus->parentWidget()->objectName()
                             : focus->objectName();
    // The object name is compared with the RefusalCase's focus field.
    EXPECT_EQ(name.toStdString(), c.focus);
    EXPECT_FALSE(fs::exists(Path("f.out")));
    // No target read may happen before validation has passed.
    EXPECT_TRUE(m_journal.calls.empty());
    EXPECT_FALSE(m_dialog->WrittenToFile());
}
// Each instance is named after its case, for example
// All/DumpRefusal.ShowsTheMessageAndWritesNothing/count_zero.
INSTANTIATE_TEST_SUITE_P(All, DumpRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(DumpToFile, WindowDumpSetsTheRequestFlags)
{
    // In the xpc:offset form, the expected 0x1C000 equals 0x0e * 0x1000 + 0xe000.
    Fill("0e:e000", false, false, "", "");
    ASSERT_TRUE(m_dialog->ValidateDumpRequest());
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(Main().GetDumpXpcOffset(), 1);
    EXPECT_EQ(Main().GetDumpPhysical(), 0);
    EXPECT_EQ(m_dialog->Physical(), 0x1C000u);
    EXPECT_FALSE(m_dialog->WrittenToFile());
    // The same dialog is validated again; five hex digits are taken as a physical address and kept
    // as typed.
    Fill("1A2B0", false, false, "", "");
    ASSERT_TRUE(m_dialog->ValidateDumpRequest());
    EXPECT_EQ(Main().GetDumpPhysical(), 1);
    EXPECT_EQ(m_dialog->Physical(), 0x1A2B0u);
}

TEST_F(DumpToFile, APhysicalAddressChoosesCodeSpaceAndLocksTheButtons)
{
    m_dialog->cboDumpAddress->setEditText(QStringLiteral("12345"));
    EXPECT_TRUE(m_dialog->rdbCodeSpace->isChecked());
    EXPECT_FALSE(m_dialog->rdbDataSpace->isEnabled());
    EXPECT_FALSE(m_dialog->rdbCodeSpace->isEnabled());
    // After the physical address, a text that is no address leaves the buttons locked.
    m_dialog->cboDumpAddress->setEditText(QStringLiteral("zz"));  // bad: nothing changes
    EXPECT_FALSE(m_dialog->rdbCodeSpace->isEnabled());
    m_dialog->cboDumpAddress->setEditText(QStringLiteral("2340"));
    EXPECT_TRUE(m_dialog->rdbDataSpace->isEnabled());
}

TEST_F(DumpToFile, WholeFlashIsReadInFourKilobyteChunksAndWrittenByteExact)
{
    // The board set-up of a compile to the target says the flash size in 4 KB units; the
    // dialog takes its byte count from there, the user types none (the box is disabled).
    macro_table().clear();
    // A size of 3 units gives 3 * 4096 = 12288 bytes, the count expected in the box.
    define_macro("_FLASH_SIZE_", "3");
    // The macro table is cleared when the scope ends, even when an ASSERT returns early.
    struct ClearMacros {
        ~ClearMacros() { macro_table().clear(); }
    } clear_macros;
    // FormShow runs again now that the macro is defined.
    m_dialog->FormShow();
    m_dialog->chkSaveFlash->click();
    EXPECT_TRUE(m_dialog->chkSaveToFile->isChecked());
    EXPECT_FALSE(m_dialog->chkSaveToFile->isEnabled());
    EXPECT_FALSE(m_dialog->cboDumpAddress->isEnabled());
    EXPECT_FALSE(m_dialog->edtNumBytes->isEnabled());
    EXPECT_EQ(m_dialog->edtNumBytes->text().toStdString(), "12288");
    // In whole-flash mode an address that cannot be parsed does not stop validation.
    m_dialog->cboDumpAddress->setEditText(QStringLiteral("not an address"));
    const std::string file = Path("f.out");
    m_dialog->edtFileName->setText(QString::fromStdString(file));
    ASSERT_TRUE(m_dialog->ValidateDumpRequest()) << LastBox();
    EXPECT_TRUE(m_dialog->WrittenToFile());
    // Three full 4 KB reads, at 0x0, 0x1000 and 0x2000, make up the 12288 bytes.
    EXPECT_EQ(m_journal.calls, (std::vector<std::string>{"TcReadPhysicalMemory 0x0 4096",
                                                         "TcReadPhysicalMemory 0x1000 4096",
                                                         "TcReadPhysicalMemory 0x2000 4096"}));
    // Each status line carries the running total, not the chunk size.
    EXPECT_EQ(m_status, (std::vector<std::string>{"Writing 4096 of 12288 bytes to " + file,
                                                  "Writing 8192 of 12288 bytes to " + file,
                                                  "Writing 12288 of 12288 bytes to " + file}));
    const std::string bytes = Read(file);
    ASSERT_EQ(bytes.size(), 12288u);
    for (uint32_t i = 0; i < 12288; ++i)
        ASSERT_EQ(uint8_t(bytes[i]), m_dbg.flash(i)) << "byte " << i;
    // The file that was written becomes the remembered dump file in the preferences.
    EXPECT_EQ(IdePreferences().memory_dump.dump_file, file);
}

// The short last read, when a count is given to the dialog as a number.
TEST_F(DumpToFile, AWholeFlashCountThatIsNoMultipleEndsWithAShortRead)
{
    m_dialog->chkSaveFlash->click();
    // 5000 = 4096 + 904, so the second read, at 0x1000, asks for 904 bytes.
    m_dialog->edtNumBytes->setText(QStringLiteral("5000"));
    const std::string file = Path("f.out");
    m_dialog->edtFileName->setText(QString::fromStdString(file));
    ASSERT_TRUE(m_dialog->ValidateDumpRequest()) << LastBox();
    EXPECT_EQ(m_journal.calls, (std::vector<std::string>{"TcReadPhysicalMemory 0x0 4096",
                                                         "TcReadPhysicalMemory 0x1000 904"}));
    EXPECT_EQ(Read(file).size(), 5000u);
}

TEST_F(DumpToFile, AReadErrorMidwayLeavesTheOldFileWhole)
{
    const std::string file = Write("f.out", "old contents");
    // Yes answers the replace question that the existing file raises.
    m_boxes.answers.push_back(kIdYes);
    // The second, short read throws, after the first 4096 bytes have already been read.
    m_journal.fail = [](const std::string &call) {
        if (call == "TcReadPhysicalMemory 0x1000 904")
            throw xTCErr(5033, KX_HERE);
    };
    m_dialog->chkSaveFlash->click();
    m_dialog->edtNumBytes->setText(QStringLiteral("5000"));
    m_dialog->edtFileName->setText(QString::fromStdString(file));
    // The error is not caught by the dialog; it comes out of ValidateDumpRequest.
    EXPECT_THROW((void)m_dialog->ValidateDumpRequest(), xTCErr);
    EXPECT_EQ(Read(file), "old contents");
    EXPECT_EQ(gDialogControl.Box(), nullptr); // the status box went with the error
    // Every name in the folder other than f.out itself must not contain "f.out", so no scratch
    // file from the failed write remains.
    for (const auto &entry : fs::directory_iterator(m_dir))
        EXPECT_TRUE(entry.path().filename() == "f.out" ||
                    entry.path().filename().string().find("f.out") == std::string::npos)
            << "a scratch file stayed: " << entry.path();
}

// A write that fails once the file could be opened (the disk full, a size limit) says that the
// write failed and why, not that the file could not be opened; the old file stays whole and the
// dialog stays open.
struct WriteFailureCase {
    const char *name;
    bool flash;
    const char *said;  // the box's first words
};
class DumpWriteFailure : public DumpToFile,
                         public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(DumpWriteFailure, SaysTheWriteFailedAndWhy)
{
    const WriteFailureCase &c = GetParam();
    const std::string file = Write("f.out", "old contents");
    m_boxes.answers.push_back(kIdYes);
    // A count of 4096 is more than the 1000-byte limit set below, in both modes.
    Fill("2340", true, c.flash, "4096", file);
    // Files of this process may grow no larger than 1000 bytes while the dialog writes.
    struct FileSizeLimit {
        rlimit old{};
        void (*old_handler)(int) = nullptr;
        // The soft RLIMIT_FSIZE is lowered to 1000 bytes and SIGXFSZ is ignored, so a write past
        // the limit fails with EFBIG instead of killing the process; the destructor restores both
        // the limit and the handler.
        FileSizeLimit()
        {
            ::getrlimit(RLIMIT_FSIZE, &old);
            old_handler = ::signal(SIGXFSZ, SIG_IGN);
            rlimit small = old;
            small.rlim_cur = 1000;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        ~FileSizeLimit()
        {
            ::setrlimit(RLIMIT_FSIZE, &old);
            ::signal(SIGXFSZ, old_handler);
        }
    };
    bool written = true;
    {
        // The inner scope lifts the limit before the file is read back and before the test
        // framework writes its output.
        FileSizeLimit limit;
        written = m_dialog->ValidateDumpRequest();
    }
    EXPECT_FALSE(written);
    ASSERT_EQ(m_boxes.shown.size(), 2u) << "the replace question, then one box";
    const std::string &box = m_boxes.shown.back().text;
    // rfind with position 0 checks that the box text begins with the expected words.
    EXPECT_EQ(box.rfind(c.said, 0), 0u) << box;
    EXPECT_NE(box.find(file), std::string::npos) << box;
    // The reason must be the system's text for EFBIG.
    EXPECT_NE(box.find(std::strerror(EFBIG)), std::string::npos) << "why: " << box;
    EXPECT_EQ(box.find("Unable to open"), std::string::npos) << box;
    EXPECT_EQ(Read(file), "old contents");
}

const WriteFailureCase kWriteFailures[] = {
    {"range", false, "Unable to write file '"},
    {"whole_flash", true, "Error writing flash file "},
};
INSTANTIATE_TEST_SUITE_P(All, DumpWriteFailure, ::testing::ValuesIn(kWriteFailures),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(DumpToFile, OneByteWritesOneBlockOfEightLines)
{
    const std::string file = Path("range.out");
    Fill("0x2345", true, false, "1", file);
    ASSERT_TRUE(m_dialog->ValidateDumpRequest()) << LastBox();
    // The call receives 0x2340, the typed 0x2345 with its low four bits cleared.
    EXPECT_EQ(m_journal.calls, (std::vector<std::string>{"fillMemoryDumpToFile 0x2340 1"}));
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(lines, 8);
    // The start moves on past what was written.
    EXPECT_EQ(Main().GetDumpAddress(), 0x23C5u);
}

TEST_F(DumpToFile, NoToReplaceKeepsTheOldFile)
{
    const std::string file = Write("f.out", "old");
    // No to the replace question ends validation with false, before any read.
    m_boxes.answers.push_back(kIdNo);
    Fill("2340", true, false, "16", file);
    EXPECT_FALSE(m_dialog->ValidateDumpRequest());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, file + " already exists, do you want to replace it?");
    EXPECT_EQ(m_boxes.shown[0].caption, "Save File");
    EXPECT_EQ(Read(file), "old");
    EXPECT_TRUE(m_journal.calls.empty());
}

// Each address the dialog closes with goes to the top of "DumpAt addresses", which keeps ten;
// the next dialog starts with the latest.
TEST_F(DumpToFile, AddressHistoryKeepsTheLatestTen)
{
    // With the fixture's dialog gone, the twelve dialogs below are the only ones open.
    m_dialog.reset();
    for (int i = 0; i < 12; ++i) {
        TfrmDumpAtAddress dialog(nullptr, &Main());
        dialog.FormShow();
        // The addresses are typed in hex from 2000 to 20b0 in steps of 0x10; the last one, i = 11,
        // is 20b0.
        dialog.cboDumpAddress->setEditText(QString::number(0x2000 + i * 0x10, 16));
        ASSERT_TRUE(dialog.ValidateDumpRequest()) << LastBox();
        // The address is committed to the history when the dialog closes with accept().
        dialog.accept();
    }
    TfrmDumpAtAddress dialog(nullptr, &Main());
    dialog.FormShow();
    ASSERT_EQ(dialog.cboDumpAddress->count(), 10);
    EXPECT_EQ(dialog.GetDumpAddress(), "20b0");
    // Item 9 is 2020, the third address typed, so 2000 and 2010, the two oldest, were dropped.
    EXPECT_EQ(dialog.cboDumpAddress->itemText(9).toStdString(), "2020");
    // The history is also stored under the "DumpAt addresses" key, newest first.
    const std::optional<ComboHistory> stored = ReadComboHistory("DumpAt addresses");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->items.front(), "20b0");
}

struct PlaceCase {
    const char *name;
    const char *file; // under the test folder
    bool flash;       // the whole flash, else a range
    const char *link_to = nullptr; // `file` is made a symbolic link to this, under the folder
};
// A name longer than a file name may be, in a folder that takes new files.
const std::string kTooLong(300, 'n');
// Each place cannot be written, in both range and whole-flash modes. "folder" is an existing
// folder, "locked" is made read-only, and the link cases are symbolic links that point into a
// folder that does not exist.
const PlaceCase kPlaces[] = {
    {"missing_folder", "no/such/f.out", false},
    {"a_folder", "folder", false},
    {"read_only_folder", "locked/f.out", false},
    {"flash_missing_folder", "no/such/f.out", true},
    {"flash_a_folder", "folder", true},
    {"flash_read_only_folder", "locked/f.out", true},
    {"flash_link_into_a_missing_folder", "dump.out", true, "no/such/f.out"},
    {"flash_name_too_long", kTooLong.c_str(), true},
    {"link_into_a_missing_folder", "dump.out", false, "no/such/f.out"},
};
class DumpPlace : public DumpToFile, public ::testing::WithParamInterface<PlaceCase> {};
TEST_P(DumpPlace, AMessageAndNoFile)
{
    // Permissions do not stop root from writing, so the read-only cases are skipped when running
    // as root.
    if (std::string(GetParam().name).find("read_only_folder") != std::string::npos &&
        ::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    fs::create_directories(Path("folder"));
    fs::create_directories(Path("locked"));
    ::chmod(Path("locked").c_str(), 0555);
    const std::string file = Path(GetParam().file);
    if (GetParam().link_to)
        fs::create_symlink(Path(GetParam().link_to), file);
    // The count of 16 is valid, so only the file's place can make validation fail.
    Fill("2340", true, GetParam().flash, "16", file);
    EXPECT_FALSE(m_dialog->ValidateDumpRequest());
    ::chmod(Path("locked").c_str(), 0755);
    // One message, before anything was read from the target.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(LastBox(), "Unable to open file " + file);
    EXPECT_TRUE(m_journal.calls.empty());
    std::error_code ec;
    // With the error_code overload, a path that cannot be reached gives false instead of throwing.
    EXPECT_FALSE(fs::is_regular_file(file, ec));
    // The read-only folder holds no file, not even a scratch one.
    EXPECT_TRUE(fs::is_empty(Path("locked")));
    if (GetParam().link_to) {
        EXPECT_TRUE(fs::is_symlink(file)) << "the link stays as it was";
    }
}
INSTANTIATE_TEST_SUITE_P(All, DumpPlace, ::testing::ValuesIn(kPlaces),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace
