// guiTCBoards: the targetless key of the settings store, the built-in CPU revisions, the board
// catalogue and the default lists, and the seeding that writes what is missing.
#include "guiTCBoards.h"

#include "core/guiInterface.h"

namespace {

// The page reads these lists as comma text; the crystal speeds are written quoted.
constexpr std::array<const char *, 17> kCrystalSpeeds = {
    "1.8432",  "3.6864",  "5.5296",  "7.3728",  "9.2160",  "11.0592",
    "12.9024", "14.7456", "16.5888", "18.4320", "20.2752", "22.1184",
    "23.9616", "24.5760", "25.8048", "27.6480", "29.4912"};

// One default RTI field: a two-letter code and the key name that a board file line uses for that
// field.
struct RtiField {
    const char *code;
    const char *key;
};
// default_rti_fields adds these pairs in this order, with the code as name and the key as value.
// seed_targetless_store stores that list only while the RTI fields value reads empty, so a list
// that is already stored is kept as it is.
constexpr std::array<RtiField, 8> kRtiFields = {{
    {"FS", "Flash Size (KBytes)"},
    {"RS", "RAM Size (KBytes)"},
    {"CS", "Crystal Speed (MHz)"},
    {"CN", "CPU Name"},
    {"CI", "CPU ID"},
    {"CV", "CPU Revision"},
    {"BN", "Board Name"},
    {"BI", "Board ID"},
}};

// The text is taken by value and the copy is changed. With a comma separator, "11.0592" becomes
// "11,0592". Text without a '.' comes back unchanged.
std::string with_separator(std::string text, char decimal_separator)
{
    for (char &c : text)
        if (c == '.')
            c = decimal_separator;
    return text;
}

} // namespace

// ---- the store ---------------------------------------------------------------------------------

TTargetlessStore::TTargetlessStore(std::string base_path, const std::string &file)
    : m_base(std::move(base_path)), m_reg(file)
{
    // The settings are checked once on opening; save checks them again after each flush.
    report_settings_damage(m_reg);
}

// An empty sub key names the targetless key itself, where the four default lists live. A non-empty
// sub key is appended after a backslash, giving the key that holds the board or CPU records.
std::string TTargetlessStore::key_path(std::string_view sub_key) const
{
    std::string path = m_base + kTargetlessKey;
    if (!sub_key.empty())
        path += "\\" + std::string(sub_key);
    return path;
}

std::string TTargetlessStore::read(std::string_view sub_key, std::string_view name)
{
    // Reading opens the key with false and write opens it with true. A key that cannot be opened
    // reads as an empty string, the same as a missing value.
    if (!m_reg.open_key(key_path(sub_key), false))
        return {};
    refuse_unusable_value(m_reg, std::string(name), RegType::String, "");
    // A missing value also reads as "". So the Build functions and seed_targetless_store treat
    // absent and empty values alike, and they write over both.
    std::string text = m_reg.read_string(name).value_or("");
    m_reg.close_key();
    return text;
}

bool TTargetlessStore::write(std::string_view sub_key, std::string_view name,
                             std::string_view value)
{
    // Opening and writing share one failure path. The registry's last error is kept for error(),
    // and the key is closed even when the open itself failed.
    if (!m_reg.open_key(key_path(sub_key), true) || !m_reg.write_string(name, value)) {
        m_error = m_reg.last_error();
        m_reg.close_key();
        return false;
    }
    m_reg.close_key();
    // Only writes that succeed are counted. seed_targetless_store skips saving while this count
    // stays zero.
    ++m_changes;
    return true;
}

std::vector<std::string> TTargetlessStore::list(std::string_view sub_key)
{
    if (!m_reg.open_key(key_path(sub_key), false))
        return {};
    // Under the boards and CPUs sub keys these names are the board IDs and the CPU idents, because
    // those are the names the records are written under.
    std::vector<std::string> names = m_reg.value_names();
    m_reg.close_key();
    return names;
}

bool TTargetlessStore::remove(std::string_view sub_key, std::string_view name)
{
    if (!m_reg.open_key(key_path(sub_key), false))
        return false;
    // A value that is not there returns false and counts as no change, so Delete1Click then skips
    // the save.
    const bool removed = m_reg.delete_value(name);
    m_reg.close_key();
    if (removed)
        ++m_changes;
    return removed;
}

bool TTargetlessStore::save()
{
    // Nothing written since opening reaches the file until this flush. The error is taken only on
    // failure, so after a successful save error() may still hold an older message.
    const bool ok = m_reg.flush();
    report_settings_damage(m_reg);
    if (!ok)
        m_error = m_reg.last_error();
    return ok;
}

std::string ReadTargetlessValue(TTargetlessStore &store, std::string_view sub_key,
                                std::string_view name)
{
    return store.read(sub_key, name);
}

bool WriteTargetlessValue(TTargetlessStore &store, std::string_view sub_key,
                          std::string_view name, std::string_view value)
{
    return store.write(sub_key, name, value);
}

// The output vector is replaced, not appended to, so Startup reuses one vector for the board names
// and then for the CPU names.
void ListTargetlessValueNames(TTargetlessStore &store, std::string_view sub_key,
                              std::vector<std::string> &names)
{
    names = store.list(sub_key);
}

void report_store_failure(const TTargetlessStore &store, const std::string &what)
{
    // The boards live in the settings store: a settings folder said to be unusable is not
    // said again for them.
    if (failure_said_as_settings_folder(settings_registry_path()))
        return;
    // The caller's sentence goes on the first line and the store's last error on the second.
    ShowAppMessageBox(what + "\n" + store.error(), "Error", kMbOk | kMbIconError);
}

// ---- built-in CPU revisions --------------------------------------------------------------------

const std::array<CpuRevisionRow, 6> kCpuRevisions = {{
    {"2000r0", "0x00", "Vireon 2000 revision A"},
    {"2000r1", "0x01", "Vireon 2000 revision B"},
    {"2000r2", "0x02", "Vireon 2000 revision C"},
    {"2000r3", "0x03", "Vireon 2000 revision D"},
    {"3000r0", "0x100", "Vireon 3000 revision A"},
    {"3000r1", "0x101", "Vireon 3000 revision B"},
}};

// The record holds the ident, the revision ID text and the display name under their field names.
// Its comma text is the value stored under the ident.
TStringList cpu_revision_record(const CpuRevisionRow &row)
{
    TStringList record;
    record.add(kCpuIdent, row.ident);
    record.add(kCpuRevision, row.revision);
    record.add(kCpuName, row.name);
    return record;
}

// Only revisions that are not yet stored are written. A value that reads non-empty is kept, so an
// edited record survives every later seeding.
bool BuildCpuRevisionTable(TTargetlessStore &store)
{
    for (const CpuRevisionRow &row : kCpuRevisions) {
        if (!ReadTargetlessValue(store, kCpusSubKey, row.ident).empty())
            continue;
        // The first failed write ends the loop with false. Writes made before it stay counted in
        // changes, and seed_targetless_store still saves them.
        if (!WriteTargetlessValue(store, kCpusSubKey, row.ident,
                                  cpu_revision_record(row).comma_text()))
            return false;
    }
    return true;
}

// ---- the built-in board catalogue --------------------------------------------------------------

// ID, description, CPU, crystal whole MHz and fraction, RAM KB, flash KB. The IDs that share a
// high byte stand together; the description names the CPU clock (twice the crystal, or the
// crystal itself on four boards) and the memory as the board is sold, which need not be the
// sizes the compiler uses.
const std::array<CatalogueRow, kCatalogueRows> kBoardCatalogue = {{
    {"0x0101", "29MHz Starter Board 01-01, 128K SRAM, 256K Flash", "2000r3", "29", "4912", "128", "256"},
    {"0x0100", "14MHz Starter Board 01-00, 128K SRAM, 128K Flash", "2000r3", "7", "3728", "128", "128"},
    {"0x0102", "14MHz Starter Board 01-02, 128K SRAM, 128K Flash", "2000r3", "7", "3728", "128", "128"},
    {"0x0800", "22MHz Core Module 08-00, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0806", "22MHz Core Module 08-06, 512K SRAM, 512K Flash", "2000r3", "11", "0592", "512", "512"},
    {"0x0801", "22MHz Core Module 08-01, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0802", "22MHz Core Module 08-02, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0803", "22MHz Core Module 08-03, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0804", "22MHz, Core Module 08-04, 256K SRAM, 256K Flash", "2000r3", "11", "0592", "256", "256"},
    {"0x0B00", "22MHz Ethernet Core 0B-00, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0B01", "22MHz Ethernet Core 0B-01, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0B02", "22MHz Ethernet Core 0B-02, 512K SRAM, 512K Flash", "2000r3", "11", "0592", "512", "512"},
    {"0x0B03", "22MHz Ethernet Core 0B-03, 512K Flash, 512K SRAM", "2000r3", "11", "0592", "512", "512"},
    {"0x1500", "29MHz Network Core 15-00, 128K SRAM, 256K Flash", "3000r0", "14", "7456", "128", "256"},
    {"0x1502", "29MHz Network Core 15-02, 128K SRAM, 256K Flash", "3000r0", "14", "7456", "128", "256"},
    {"0x1504", "29MHz Network Core 15-04, 512K SRAM, 256K Flash", "3000r0", "14", "7456", "512", "256"},
    {"0x1501", "29MHz Network Core 15-01, 256K+256K SRAM, 256K Flash", "3000r0", "14", "7456", "512", "256"},
    {"0x1503", "29MHz Network Core 15-03, 512K SRAM, 256K Flash", "3000r0", "14", "7456", "512", "256"},
    {"0x1700", "29MHz Network Core Plus 17-00, 128K SRAM, 256K Flash", "3000r0", "14", "7456", "128", "256"},
    {"0x1701", "29MHz Network Core Plus 17-01, 128K SRAM, 256K Flash", "3000r0", "14", "7456", "128", "256"},
    {"0x1704", "29MHz Network Core Plus 17-04, 128K SRAM, 256K Flash", "3000r0", "14", "7456", "128", "256"},
    {"0x1702", "29MHz Network Core Plus 17-02, 512K SRAM, 512K Flash", "3000r0", "14", "7456", "512", "512"},
    {"0x1705", "29MHz Network Core Plus 17-05, 512K SRAM, 512K Flash, battery-backed clock", "3000r0", "14", "7456", "512", "512"},
    {"0x1200", "7MHz Low-Power Core 12-00, 512K SRAM, 256K Flash", "3000r0", "3", "6864", "512", "256"},
    {"0x1201", "7MHz Low-Power Core 12-01, 512K SRAM, 256K Flash", "3000r0", "3", "6864", "512", "256"},
    {"0x0202", "22MHz Controller Board 02-02, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0201", "22MHz Controller Board 02-01, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0200", "22MHz Controller Board 02-00, 128K SRAM, 128K Flash", "2000r3", "11", "0592", "128", "128"},
    {"0x0700", "22MHz Operator Panel 07-00, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0701", "22MHz Operator Panel 07-01, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0702", "22MHz Operator Panel 07-02, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0703", "22MHz Operator Panel 07-03, 128K+128K SRAM, 256K Flash", "2000r3", "11", "0592", "256", "256"},
    {"0x0900", "12MHz Relay Controller 09-00, 128K SRAM, 256K Flash", "2000r3", "12", "9024", "128", "256"},
    {"0x0E00", "12MHz Data Logger 0E-00, 128K SRAM, 256K Flash", "2000r3", "12", "9024", "128", "256"},
    {"0x0A00", "9MHz Serial Terminal 0A-00, 128K SRAM, 256K Flash", "2000r3", "9", "2160", "128", "256"},
    {"0x0F00", "25MHz I/O Controller 0F-00, 128K SRAM, 256K Flash", "2000r3", "12", "9024", "128", "256"},
    {"0x0F01", "22MHz, I/O Controller 0F-01, 256K SRAM, 256K Flash", "2000r3", "11", "0592", "256", "256"},
    {"0x1000", "22MHz Motion Controller 10-00, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x1001", "22MHz Motion Controller 10-01, 256K SRAM, 256K Flash", "2000r3", "11", "0592", "256", "256"},
    {"0x1300", "29MHz Wireless Core 13-00, 128K SRAM, 256K Flash", "3000r0", "14", "7456", "128", "256"},
    {"0x1301", "29MHz Wireless Core 13-01, 128K SRAM, 256K Flash", "3000r0", "14", "7456", "128", "256"},
    {"0x1302", "29MHz Wireless Core 13-02, 512K SRAM, 512K Flash, radio", "3000r0", "14", "7456", "512", "512"},
    {"0x1400", "44MHz High-Speed Core 14-00, 512K SRAM, 512K Flash", "3000r1", "22", "1184", "512", "512"},
    {"0x1402", "44MHz High-Speed Core 14-02, 512K Flash, 512K SRAM", "3000r1", "22", "1184", "512", "512"},
    {"0x1600", "36MHz Fieldbus Gateway 16-00, 128K SRAM, 256K Flash", "3000r0", "18", "4320", "128", "256"},
    {"0x1610", "36MHz Fieldbus Gateway 16-10, 512K SRAM, 256K Flash, 2 serial ports", "3000r0", "18", "4320", "512", "256"},
    {"0x1E00", "44MHz Display Controller 1E-00, 128K SRAM, 256K Flash", "3000r0", "22", "1184", "128", "256"},
    {"0x1E01", "44MHz Display Controller 1E-01, 512K SRAM, 512K+512K Flash", "3000r0", "22", "1184", "512", "512"},
    {"0x1F00", "44MHz Display Controller Plus 1F-00, 128K SRAM, 256K Flash", "3000r0", "22", "1184", "128", "256"},
    {"0x1F01", "44MHz Display Controller Plus 1F-01, 512K SRAM, 512K Flash", "3000r0", "22", "1184", "512", "512"},
    {"0x0301", "22MHz Prototyping Board 03-01, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0300", "22MHz Prototyping Board 03-00, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0302", "22MHz Prototyping Board 03-02, 256K SRAM, 256K Flash", "2000r3", "11", "0592", "256", "256"},
    {"0x0D00", "22MHz Keypad Terminal 0D-00, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0D01", "22MHz, Keypad Terminal 0D-01, 512K SRAM, 256K Flash", "2000r3", "11", "0592", "512", "256"},
    {"0x1100", "29MHz Industrial Core 11-00, 128K SRAM, 256K Flash", "3000r0", "14", "7456", "128", "256"},
    {"0x1102", "29MHz Industrial Core 11-02, 512K SRAM, 256K Flash", "3000r0", "14", "7456", "512", "256"},
    {"0x1101", "36MHz Industrial Core 11-01, 128K SRAM, 256K Flash", "3000r0", "18", "4320", "128", "256"},
    {"0x1103", "22MHz Industrial Core 11-03, 512K SRAM, 256K Flash, isolated inputs", "3000r0", "11", "0592", "512", "256"},
    {"0x0502", "22MHz Sensor Board 05-02, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0C00", "22MHz Compact Core 0C-00, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0C01", "22MHz Compact Core 0C-01, 256K Flash, 256K SRAM", "2000r3", "11", "0592", "256", "256"},
    {"0x0601", "22MHz Modem Board 06-01, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
    {"0x0603", "22MHz Modem Board 06-03, 128K SRAM, 256K Flash", "2000r3", "11", "0592", "128", "256"},
}};

// The crystal is joined from its whole and fraction parts with the separator. For example, "11"
// and "0592" give "11.0592", or "11,0592" with a comma. Note that this record puts the crystal
// before RAM, while add_board writes RAM first; readers look fields up by name.
TStringList catalogue_record(const CatalogueRow &row, char decimal_separator)
{
    TStringList record;
    record.add(kBoardId, row.id);
    record.add(kBoardName, row.description);
    record.add(kBoardCpu, row.cpu);
    record.add(kBoardCrystal, std::string(row.mhz) + decimal_separator + row.fraction);
    record.add(kBoardRam, row.ram_kb);
    record.add(kBoardFlash, row.flash_kb);
    return record;
}

// Same rule as the CPU table: IDs already stored keep their records. A catalogue row removed from
// the store therefore comes back at the next seeding.
bool BuildBoardCatalogue(TTargetlessStore &store, char decimal_separator)
{
    for (const CatalogueRow &row : kBoardCatalogue) {
        if (!ReadTargetlessValue(store, kBoardsSubKey, row.id).empty())
            continue;
        // The first failed write ends the loop with false; earlier rows stay written.
        if (!WriteTargetlessValue(store, kBoardsSubKey, row.id,
                                  catalogue_record(row, decimal_separator).comma_text()))
            return false;
    }
    return true;
}

// ---- default lists -----------------------------------------------------------------------------

std::string default_crystal_speeds(char decimal_separator)
{
    // Each speed is quoted and the speeds are comma-joined, giving "1.8432","3.6864",… with the
    // separator swapped in. Unquoted, "1,8432" would read back as two list entries under a comma
    // separator.
    std::string text;
    for (const char *speed : kCrystalSpeeds) {
        if (!text.empty())
            text += ',';
        text += '"' + with_separator(speed, decimal_separator) + '"';
    }
    return text;
}

// This is the code-to-key list that is stored as the RTI fields value when none is stored.
TStringList default_rti_fields()
{
    TStringList fields;
    for (const RtiField &field : kRtiFields)
        fields.add(field.code, field.key);
    return fields;
}

// The order matters: first the catalogue, then the CPU table, then the four lists. Each step runs
// only while every step before it has succeeded. A list value is written only when it reads empty,
// so lists already stored are kept. The result is false if filling or saving failed.
bool seed_targetless_store(TTargetlessStore &store, char decimal_separator)
{
    // All four list texts are built up front, even those that end up not being written.
    const std::pair<const char *, std::string> lists[] = {
        {kCrystalSpeedsValue, default_crystal_speeds(decimal_separator)},
        {kRamSizesValue, kDefaultRamSizes},
        {kFlashSizesValue, kDefaultFlashSizes},
        {kRtiFieldsValue, default_rti_fields().comma_text()},
    };
    // Because of &&, the CPU table is not built when the catalogue fails.
    bool written = BuildBoardCatalogue(store, decimal_separator) && BuildCpuRevisionTable(store);
    for (const auto &[name, text] : lists) {
        if (!written)
            break;
        // The empty sub key puts these lists on the targetless key itself.
        if (ReadTargetlessValue(store, "", name).empty())
            written = WriteTargetlessValue(store, "", name, text);
    }
    // A filling failure is reported here, but whatever was written before it is still saved below.
    if (!written)
        report_store_failure(store, "The board store could not be filled.");
    // With nothing written there is nothing to flush, and the result is simply the filling
    // outcome.
    if (store.changes() == 0)
        return written;
    // A save failure is reported separately and returns false even when filling succeeded.
    if (!store.save()) {
        report_store_failure(store, "The board store could not be saved.");
        return false;
    }
    return written;
}
