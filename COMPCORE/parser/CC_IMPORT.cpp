// CC_IMPORT: "#ximport" and "#zimport". Reads the directive, finds and reads the file (or the
// utility's output), reserves xmem code space through the allocator (CC_XDATA) and sends the
// length word and the bytes through the xmem code cache.
// Every failure is a compile error at the directive that ends it; the parse goes on with the
// next item. No file stays open past the directive, and what was measured is what is placed.
#include "CC_IMPORT.h"

#include "core/CC_ER.h"
#include "driver/CC_FIOZ8.h"
#include "input/CC_GLINE.h"
#include "driver/CC_GO.h"
#include "input/CC_IN.h"
#include "CC_LABELS.h"
#include "core/CC_MISC.h"
#include "core/MeasuringCopy.h"
#include "core/OwnOutputFile.h"
#include "core/CC_STAB.h"
#include "CC_XDATA.h"
#include "KxzFormat.h"
#include "ProcessRunner.h"
#include "RegularFile.h"
#include "core/SEAM_LINKER.h"
#include "core/SEAM_SETTINGS.h"
#include "core/guiInterface.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// The longest file name the directive reads (the host's path buffers hold 260 bytes).
constexpr std::size_t kMaxNameLength = 259;
// Nothing larger than the physical address space can be placed.
constexpr std::size_t kMaxImportBytes = std::size_t(kPhysicalMask) + 1;
constexpr uint32_t kCompressedBit = 0x80000000u;
// The import kind in bits 3-4 of the first flag byte of the map's record.
constexpr uint8_t kImportFlagShift = 3;
constexpr uint8_t kImportXimport = 1;
constexpr uint8_t kImportZimport = 2;

// "directory/name"; a name that is a full path stays as it is, and no directory adds nothing.
std::string join_path(const std::string &dir, const std::string &name)
{
    if (dir.empty() || name.starts_with('/'))
        return name;
    return dir.ends_with('/') ? dir + name : dir + "/" + name;
}

// The messages name a file by its own name: the directive on the reported line gives the rest,
// and a summary has room for a name, not for a long path.
std::string base_name_of(const std::string &path)
{
    return std::filesystem::path(path).filename().string();
}

std::string directory_of(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A directive that failed takes the rest of its line with it (the identifier and whatever
// follows): one report, not a second one for what the directive would have read.
void drop_rest_of_line() { clear_line(); }

// '"' name '"': the name after an optional opening quote, up to the closing one. The end of the
// line or a name longer than the path buffers is 2013.
std::optional<std::string> read_file_name()
{
    (void)skip_blanks();
    if (*input_pointer() == '"')
        advance_input(1);
    std::string name;
    for (;;) {
        const char c = *input_pointer();
        if (name.size() > kMaxNameLength || c == '\0' || c == '\r' || c == '\n') {
            error_here("%s", msg(kMsgImportUnclosedName));
            drop_rest_of_line();
            return std::nullopt;
        }
        advance_input(1);
        if (c == '"')
            return name;
        name += c == '\\' ? '/' : c;
    }
}

// Where the file is looked for: as written, beside the current source file, in the program
// directory. A name written relative is taken as written from the source's folder: the
// process's working folder is the user's, and a lookup there would find files by accident.
std::vector<std::string> candidate_paths(const std::string &name)
{
    const std::string source_folder = directory_of(normalize_separators(input_file_name()));
    const std::string beside_source = join_path(source_folder, name);
    return {beside_source, beside_source,
            join_path(normalize_separators(program_directory()), name)};
}

// The identifier that names the data; 2015 with the text that stands there instead, or when it is
// a keyword (a macro of that name would take the keyword from the rest of the program).
std::optional<std::string> read_identifier()
{
    (void)skip_blanks();
    const char *before = input_pointer();
    char name[kMaxIdentifier + 1];
    if (scan_identifier(name, false, true) && !is_keyword(name))
        return std::string(name);
    std::string shown(before, input_pointer());
    if (shown.empty() && static_cast<unsigned char>(*before) > ' ')
        shown = *before;
    error_here(msg(kMsgImportInvalidSymbol), shown.c_str());
    drop_rest_of_line();
    return std::nullopt;
}

// The bytes to place, or nothing after the report that ended the directive. `too_large` is set
// for a file beyond the physical address space, which is reported as the allocator reports
// space that is not there.
struct ImportBytes {
    std::vector<uint8_t> bytes;
    bool too_large = false;
};

std::optional<ImportBytes> read_plain(const std::vector<std::string> &candidates)
{
    ImportBytes in;
    for (const std::string &path : candidates) {
        const RegularFileStatus status = read_regular_file(path, kMaxImportBytes, in.bytes);
        if (status == RegularFileStatus::Read)
            return in;
        if (status == RegularFileStatus::TooLarge) {
            in.too_large = true;
            return in;
        }
    }
    error_here(msg(kMsgImportCannotOpen), candidates[1].c_str());
    drop_rest_of_line();
    return std::nullopt;
}

ProcessResult run_utility(const std::vector<std::string> &argv)
{
    end_run_ahead_here();  // nothing is started for a copy of the compile
    ProcessOptions options;
    options.capture_error_output = true;
    options.pump = [] { gDialogControl.PumpStatusBoxMessages(); };
    return run_process(argv, options);
}

std::uintmax_t file_size_of(const std::string &path)
{
    std::error_code ec;
    const std::uintmax_t n = std::filesystem::file_size(path, ec);
    return ec ? 0 : n;
}

// The utility is a plain file name looked up in the program directory and nowhere else: a
// project file must not be able to make a compile start whatever program it names. The reason
// a name is refused, or nothing when it is plain.
std::string utility_name_refusal(const std::string &name)
{
    if (name.empty())
        return "no compression utility is named";
    if (name.find_first_of("/\\") != std::string::npos)
        return "the compression utility must be a plain file name in the Korvex executable "
               "directory, not a path: '" + name + "'";
    if (name == "." || name == "..")
        return "'" + name + "' is not a file name";
    return {};
}

// 2149 or 2150: the summary, then what went wrong with which file (the utility's own reason
// when it gave one). The message's own advice follows only where it helps: the utility was not
// found or could not start (`with_advice`), or its output is missing.
void report_compression_fault(uint32_t id, const std::string &what, bool with_advice = false)
{
    std::string summary, detail;
    split_message(msg(id), summary, &detail);
    const bool advice = with_advice || id != kMsgCompressionFailed;
    error_here("%s", (summary + "\a\a" + what + (advice ? "\n" + detail : "")).c_str());
    drop_rest_of_line();
}

std::string describe(const ProcessResult &r)
{
    switch (r.outcome) {
    case ProcessOutcome::Exited:
        return "it ended with exit code " + std::to_string(r.exit_code);
    case ProcessOutcome::NotStarted:
        return std::string("it could not be started: ") + std::strerror(r.error);
    case ProcessOutcome::Killed:
        return "it was ended by signal " + std::to_string(r.signal);
    default:
        return "its end was not seen";
    }
}

// The folder every "#zimport" input is compressed in (a copy of it with its time, then the
// utility's output beside the copy), one folder per file by its path's hash: the utility writes
// beside its input, and a compile writes nothing beside a file it only reads.
std::string g_import_cache_folder;

std::string import_cache_folder()
{
    return g_import_cache_folder.empty()
               ? (std::filesystem::path(user_cache_folder()) / "zimport").string()
               : g_import_cache_folder;
}

// The copies the compile under way made in the cache: a compile that fails takes them away again
// (with their folders and what the utility wrote there), so that nothing of its own stays behind.
std::vector<std::filesystem::path> g_copies_made;

// A copy of the input in the cache, as new as the file (copied again when its size or time
// differ, and the output made from the old copy dropped: the file may have gone back to an
// older time). The copy's path, or nothing with the reason.
std::optional<std::string> cached_copy(const std::string &input, std::string &why)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string key = fs::weakly_canonical(input, ec).string();
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(std::hash<std::string>{}(key)));
    const fs::path folder = fs::path(import_cache_folder()) / hash;
    const fs::path copy = folder / fs::path(input).filename();
    fs::create_directories(folder, ec);
    if (ec) {
        why = "cannot make the cache folder " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    // Something other than a file in the copy's place is never opened (a FIFO would hold the
    // compile).
    const fs::file_status in_place = fs::symlink_status(copy, ec);
    if (fs::exists(in_place) && !fs::is_regular_file(in_place)) {
        why = "'" + copy.string() + "' exists and is not a regular file";
        return std::nullopt;
    }
    const fs::file_time_type time = fs::last_write_time(input, ec);
    // A file whose size the system gives as 0 may have content all the same (the kernel's
    // files under /proc): its size says nothing, so it is copied afresh each time.
    std::error_code size_ec, time_ec;
    const std::uintmax_t reported = fs::file_size(input, size_ec);
    const bool same = reported != 0 && !size_ec && fs::is_regular_file(copy, ec) &&
                      fs::file_size(copy, size_ec) == reported &&
                      fs::last_write_time(copy, time_ec) == time && !size_ec && !time_ec;
    if (same)
        return copy.string();
    ec.clear();
    const fs::path output = copy.string() + ".KXZ";
    if (fs::is_regular_file(fs::symlink_status(output, ec)))
        fs::remove(output, ec);
    ec.clear();
    // Copied by what a read gives, not by the size the system reports; more than the utility
    // takes is refused by what the file holds.
    std::vector<uint8_t> bytes;
    const RegularFileStatus status = read_regular_file(input, kKxzMaxInput, bytes);
    if (status != RegularFileStatus::Read) {
        why = input + ": " + regular_file_refusal(input, status, kKxzMaxInput);
        return std::nullopt;
    }
    g_copies_made.push_back(copy);  // a copy cut short by a failure is this compile's too
    // A copy of the compile's own: whatever link stands at its name is replaced, not written
    // through.
    std::string reason;
    if (!write_own_output(copy.string(),
                          std::string_view(reinterpret_cast<const char *>(bytes.data()),
                                           bytes.size()),
                          reason)) {
        why = "cannot copy " + input + " into " + folder.string() + ": " + reason;
        return std::nullopt;
    }
    fs::last_write_time(copy, time, ec);
    if (ec) {
        why = "cannot copy " + input + " into " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    return copy.string();
}

// What the utility said on its standard error (its last non-empty line), else how it ended.
std::string utility_reason(const ProcessResult &r)
{
    std::string text = r.error_output;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (const std::size_t nl = text.rfind('\n'); nl != std::string::npos)
        text = text.substr(nl + 1);
    if (text.empty())
        return describe(r);
    return text + " (" + describe(r) + ")";
}

std::optional<ImportBytes> read_compressed(const std::vector<std::string> &candidates)
{
    // The import cache's files are the compile's: a copy running ahead goes no further.
    end_run_ahead_here();
    const std::string *chosen = nullptr;
    for (const std::string &candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) {
            chosen = &candidate;
            break;
        }
    }
    if (!chosen) {
        error_here(msg(kMsgImportCannotOpen), candidates[1].c_str());
        drop_rest_of_line();
        return std::nullopt;
    }
    // A folder, FIFO or device is never handed to the utility (which would have to open it),
    // nor a file past what it takes (nothing larger than the target's memory can be unpacked
    // there): refused by its size, before anything is copied.
    const bool regular = is_regular_file_path(*chosen);
    if (!regular || file_size_of(*chosen) > kKxzMaxInput) {
        std::string summary = msg(kMsgImportCannotOpen);
        char text[512];
        std::snprintf(text, sizeof text, summary.c_str(), chosen->c_str());
        const std::string why = regular_file_refusal(
            *chosen, regular ? RegularFileStatus::TooLarge : RegularFileStatus::NotRegular,
            kKxzMaxInput);
        error_here("%s", (std::string(text) + "\a\a" + *chosen + ": " + why + ".").c_str());
        drop_rest_of_line();
        return std::nullopt;
    }
    // The utility writes beside its input: it is given a copy in the cache, so that nothing is
    // written beside the user's file (nor in the program directory), and a ".KXZ" that stands
    // beside the file is never taken for its compressed form.
    std::string why;
    const std::optional<std::string> copy = cached_copy(*chosen, why);
    if (!copy) {
        report_compression_fault(kMsgCompressionFailed, why + ".");
        return std::nullopt;
    }
    const std::string input = *copy;
    const std::string output = input + ".KXZ";
    // The cache is the compile's own: a link there is never followed (to a file of the user's,
    // it would be taken for the output, or written through).
    std::error_code ec;
    const auto output_status = std::filesystem::symlink_status(output, ec);
    if (std::filesystem::exists(output_status) && !std::filesystem::is_regular_file(output_status)) {
        error_here("Compressed file %s exists and is not a regular file.", base_name_of(output).c_str());
        drop_rest_of_line();
        return std::nullopt;
    }
    if (!compressed_file_is_current(input, output)) {
        const std::string name = normalize_separators(gZimportUtility);
        if (const std::string refused = utility_name_refusal(gZimportUtility); !refused.empty()) {
            report_compression_fault(kMsgCompressionFailed, refused + ".");
            return std::nullopt;
        }
        const std::string utility = join_path(normalize_separators(program_directory()), name);
        const ProcessResult ran = run_utility({utility, input});
        if (!ran.succeeded()) {
            // The user knows the file by its own name, not by the cache's copy.
            std::string reason = utility_reason(ran);
            for (std::size_t at = 0; (at = reason.find(input, at)) != std::string::npos;
                 at += chosen->size())
                reason.replace(at, input.size(), *chosen);
            report_compression_fault(kMsgCompressionFailed,
                                     "The utility " + utility + " did not compress " + *chosen +
                                         ": " + reason + ".",
                                     ran.outcome == ProcessOutcome::NotStarted);
            return std::nullopt;
        }
    }
    ImportBytes in;
    const RegularFileStatus status = read_regular_file(output, kMaxImportBytes, in.bytes);
    if (status == RegularFileStatus::TooLarge) {
        in.too_large = true;
        return in;
    }
    if (status != RegularFileStatus::Read) {
        report_compression_fault(kMsgCompressionNoOutput, "It could not be read: " + output + ".");
        return std::nullopt;
    }
    // What our utility writes is checked whole before it is placed: a cut or damaged file would
    // only fail on the target. Another utility's format is placed as it stands.
    std::string fault;
    if (in.bytes.empty() && file_size_of(input) != 0)
        fault = "is empty, but " + base_name_of(input) + " is not";
    else if (kxz_looks_like_ours(in.bytes)) {
        std::vector<uint8_t> decoded;
        fault = kxz_decompress(in.bytes, decoded);
    }
    if (!fault.empty()) {
        error_here("Compressed file %s %s.", base_name_of(output).c_str(), fault.c_str());
        drop_rest_of_line();
        return std::nullopt;
    }
    return in;
}

// The map's record of the import: name, address of the length word, size (low 16 bits of the
// length), where the directive stands, and its kind in flag bits 3-4.
void record_import(const std::string &name, ADDR24 at, std::size_t length, bool compressed,
                   uint16_t line)
{
    std::string copy = name;  // the list copies the record and its name
    symbol record;
    record.name = copy.data();
    record.address[0] = at;
    record.size = static_cast<uint16_t>(length);
    record.line = line;
    record.file = get_error_file_name();
    record.flags[0] = static_cast<uint8_t>((compressed ? kImportZimport : kImportXimport)
                                           << kImportFlagShift);
    linker_seam().mapfile_add_symbol(record);
}

// Length word, then the bytes.
void place(EmitCache &cache, const std::vector<uint8_t> &bytes, bool compressed)
{
    // Data in the xmem code, placed where its whole length fits: a run of its own.
    const CodeRun run(0);
    const uint32_t length = static_cast<uint32_t>(bytes.size()) | (compressed ? kCompressedBit : 0);
    for (int shift = 0; shift < 32; shift += 8)
        cache.EmitByte(static_cast<uint8_t>(length >> shift));
    emit_xmem_bytes(cache, bytes.data(), bytes.size());
}

// Steps after the bytes are known: the space, the name, the map's record, the bytes.
void allocate_and_place(const ImportBytes &in, bool compressed, uint16_t line)
{
    std::optional<ADDR24> at;
    if (in.too_large)
        error_here("%s", msg(kMsgOutOfXmemCode));
    else
        at = allocCodeSpace(static_cast<uint32_t>(in.bytes.size()) + 4);
    const std::optional<std::string> identifier = read_identifier();
    if (!identifier)
        return;
    // Without room nothing is placed; the name still stands for an address, 0.
    char value[32];
    std::snprintf(value, sizeof value, "0x%lxL",
                  at ? static_cast<unsigned long>(addr_to_physical(*at)) : 0ul);
    (void)define_macro(*identifier, value);
    if (!at)
        return;

    record_import(*identifier, *at, in.bytes.size(), compressed, line);
    EmitCache &cache = xmem_code_cache();
    cache.SetAddress(*at);
    place(cache, in.bytes, compressed);
    record_listing_range(*at, cache.current, kListData);
}

}  // namespace

void import_data_file(bool compressed)
{
    const uint16_t line = current_line();
    const std::optional<std::string> name = read_file_name();
    if (!name)
        return;
    // The name the directive gives, as it stands behind the file name (read for real later):
    // an input that cannot be read is said once, and the name still stands for an address, 0,
    // so that its uses say nothing more.
    std::string given;
    const char *p = input_pointer();
    while (*p == ' ' || *p == '\t')
        ++p;
    if (is_identifier_start(static_cast<unsigned char>(*p)))
        while (is_identifier_char(static_cast<unsigned char>(*p)) && given.size() < kMaxIdentifier)
            given += *p++;
    const std::vector<std::string> candidates = candidate_paths(*name);
    const std::optional<ImportBytes> in =
        compressed ? read_compressed(candidates) : read_plain(candidates);
    if (!in) {
        // Quietly: the one message is the input's (a name defined already keeps its text).
        if (!given.empty() && !find_macro_value(given))
            replace_macro_text(given, "0x0L");
        return;
    }
    // The allocator makes the xmem code cache current; the directive leaves current what was.
    EmitCache &previous = current_code_cache();
    allocate_and_place(*in, compressed, line);
    set_current_code_cache(previous);
}

void set_import_cache_folder(const std::string &folder) { g_import_cache_folder = folder; }

ImportCopiesScope::ImportCopiesScope() { g_copies_made.clear(); }

ImportCopiesScope::~ImportCopiesScope()
{
    namespace fs = std::filesystem;
    // A copy's folder holds that one file's copy and what the utility made of it (also what a
    // utility cut short left there): the folder goes whole.
    if (!m_kept) {
        for (const fs::path &copy : g_copies_made) {
            std::error_code ec;
            fs::remove_all(copy.parent_path(), ec);
        }
    }
    g_copies_made.clear();
}

bool run_compression_utility(const std::vector<std::string> &argv)
{
    return run_utility(argv).succeeded();
}

bool compressed_file_is_current(const std::string &input_name, const std::string &compressed_name)
{
    if (input_name.empty() || compressed_name.empty())
        return false;
    std::error_code ec;
    const std::string input = normalize_separators(input_name);
    const std::string output = normalize_separators(compressed_name);
    if (!std::filesystem::exists(input, ec) || !std::filesystem::exists(output, ec))
        return false;
    return file_write_time(input) < file_write_time(output);
}
