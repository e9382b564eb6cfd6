// IniFile: the line-preserving profile file.
#include "IniFile.h"

#include "FileReplace.h"
#include "RegularFile.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// "[name]" gives the name; anything else nothing.
std::optional<std::string_view> section_name(std::string_view line)
{
    line = trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

bool is_comment(std::string_view line)
{
    line = trim(line);
    return line.empty() || line.front() == ';' || line.front() == '#';
}

// The key of a key line: the text before "=", trimmed; nothing for other lines.
std::optional<std::string_view> key_name(std::string_view line)
{
    if (is_comment(line))
        return std::nullopt;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(0, eq));
}

// A name as the comparison sees it: every byte folded to lower case.
std::string folded(std::string_view name)
{
    std::string out(name);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The value of a key line: after "=", trimmed, up to a NUL byte.
std::string value_of(std::string_view line)
{
    std::string_view value = trim(line.substr(line.find('=') + 1));
    return std::string(value.substr(0, value.find('\0')));
}

// Why names or a value cannot go into a profile file; empty when they can.
std::string refusal(std::string_view section, std::string_view key, std::string_view value)
{
    const auto has_any = [](std::string_view text, std::string_view bytes) {
        return text.find_first_of(bytes) != std::string_view::npos;
    };
    static constexpr std::string_view kBreaks("\r\n\0", 3);
    if (trim(section).empty() || has_any(section, kBreaks) || has_any(section, "]"))
        return "The section name \"" + std::string(section) + "\" cannot be written.";
    if (trim(key).empty() || has_any(key, kBreaks) || has_any(key, "=") ||
        section_name(key) || is_comment(key))
        return "The key name \"" + std::string(key) + "\" cannot be written.";
    if (has_any(value, kBreaks))
        return "The value of \"" + std::string(key) + "\" holds a line break or NUL byte.";
    return {};
}

} // namespace

// ---- the index -----------------------------------------------------------------------------------

void IniFile::clear_index()
{
    m_headers.clear();
    m_first_section.clear();
    m_section_keys.clear();
}

void IniFile::index_lines()
{
    clear_index();
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (const auto name = section_name(m_lines[i])) {
            m_first_section.emplace(folded(*name), m_headers.size());
            m_headers.push_back(i);
        }
}

const IniFile::SectionKeys &IniFile::keys_of(std::size_t section) const
{
    const auto [at, made] = m_section_keys.try_emplace(section);
    SectionKeys &keys = at->second;
    if (!made)
        return keys;
    const std::size_t header = m_headers[section];
    const std::size_t end =
        section + 1 < m_headers.size() ? m_headers[section + 1] : m_lines.size();
    for (std::size_t i = header + 1; i < end; ++i)
        if (const auto key = key_name(m_lines[i])) {
            keys.first.emplace(folded(*key), i - header);  // the first of a name counts
            keys.last_key = i - header;
        }
    return keys;
}

std::optional<std::size_t> IniFile::find_section(std::string_view section) const
{
    const auto found = m_first_section.find(folded(section));
    if (found == m_first_section.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::size_t> IniFile::find_key(std::string_view section, std::string_view key) const
{
    const auto place = find_section(section);
    if (!place)
        return std::nullopt;
    const SectionKeys &keys = keys_of(*place);
    const auto found = keys.first.find(folded(key));
    if (found == keys.first.end())
        return std::nullopt;
    return m_headers[*place] + found->second;
}

void IniFile::set_key(std::string_view section, std::string_view key, std::string_view value)
{
    const auto place = find_section(section);
    if (!place) {
        if (!m_lines.empty() && !trim(m_lines.back()).empty()) {
            m_lines.emplace_back();
            m_ends.push_back(IniLineEnd::New);
        }
        const std::size_t header = m_lines.size();
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(std::string(key) + "=" + std::string(value));
        m_ends.resize(m_lines.size(), IniLineEnd::New);
        // A key line that reads as a header ("[a" set to "]") is indexed as any file's is.
        const auto name = section_name(m_lines[header]);
        if (!name || section_name(m_lines.back())) {
            index_lines();
            return;
        }
        m_first_section.emplace(folded(*name), m_headers.size());
        m_headers.push_back(header);
        return;
    }
    if (const auto line_number = find_key(section, key)) {
        std::string &line = m_lines[*line_number];
        std::size_t keep = line.find('=') + 1;
        while (keep < line.size() && (line[keep] == ' ' || line[keep] == '\t'))
            ++keep;
        line = line.substr(0, keep) + std::string(value);
        // The text up to "=" stays, and with it the key; a value that makes the line read as
        // a header makes it one, as it would in the file read again.
        if (section_name(line))
            index_lines();
        return;
    }
    SectionKeys &keys = m_section_keys.at(*place);  // made by find_key
    const std::size_t at = m_headers[*place] + keys.last_key + 1;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   std::string(key) + "=" + std::string(value));
    m_ends.insert(m_ends.begin() + static_cast<std::ptrdiff_t>(at), IniLineEnd::New);
    if (section_name(m_lines[at])) {
        index_lines();
        return;
    }
    // The new line is the section's last key; no key line of the section lies after it, so
    // only the sections below move down.
    keys.last_key += 1;
    if (const auto name = key_name(m_lines[at]))
        keys.first.emplace(folded(*name), keys.last_key);
    for (std::size_t s = *place + 1; s < m_headers.size(); ++s)
        ++m_headers[s];
}

// ---- reading -----------------------------------------------------------------------------------

IniFile::IniFile(std::string path)
{
    (void)load(path);
}

bool IniFile::load(const std::string &path)
{
    m_path = path;
    m_state = read_file();
    return m_state == FileState::Read;
}

namespace {

// What tells one version of a file from another: a write that replaces it gives it another
// inode, one in place another size or time.
struct FileSignature {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified, changed;
    bool operator==(const FileSignature &o) const
    {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<FileSignature> signature_of(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileSignature{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// A large file is kept as last read: the project and the settings read one file again for
// each part of a load, and a file of hundreds of thousands of lines (damaged or hostile) would
// be split and indexed each time. Ordinary profiles, a few kilobytes, are read afresh.
constexpr off_t kKeptFileBytes = off_t(256) << 10;

std::mutex g_kept_mutex;

} // namespace

IniFile::FileState IniFile::read_file()
{
    static std::optional<std::pair<FileSignature, IniFile>> kept;
    m_not_text.clear();
    m_lines.clear();
    m_ends.clear();
    clear_index();
    m_new_line_end = IniLineEnd::CrLf;
    std::error_code ec;
    const fs::file_status status = fs::status(m_path, ec);
    if (!fs::exists(status))
        return FileState::Missing;
    // A FIFO, a device or a folder is never read (nor written over), and a file is read only
    // up to a limit: no profile is that large, and reading one cannot wait or eat memory.
    const std::optional<FileSignature> signature = signature_of(m_path);
    const bool large = signature && signature->size >= kKeptFileBytes;
    if (large) {
        const std::lock_guard<std::mutex> lock(g_kept_mutex);
        if (kept && kept->first == *signature && kept->second.m_path == m_path) {
            const IniFile &same = kept->second;
            m_lines = same.m_lines;
            m_ends = same.m_ends;
            m_new_line_end = same.m_new_line_end;
            m_byte_order_mark = same.m_byte_order_mark;
            m_headers = same.m_headers;
            m_first_section = same.m_first_section;
            m_section_keys = same.m_section_keys;
            return FileState::Read;
        }
    }
    std::vector<uint8_t> bytes;
    if (read_regular_file(m_path, kIniMaxFileBytes, bytes) != RegularFileStatus::Read)
        return FileState::Unreadable;
    const std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    // Lines of a binary file would be kept and written back around the keys put in: such a
    // file holds nothing for us, and only a user's save replaces it (start_over).
    m_not_text = ini_text_refusal(text);
    if (!m_not_text.empty())
        return FileState::NotText;
    load_text(text);
    if (large && bytes.size() == static_cast<std::size_t>(signature->size) &&
        signature_of(m_path) == signature) {
        const std::lock_guard<std::mutex> lock(g_kept_mutex);
        kept.emplace(*signature, *this);
    }
    return FileState::Read;
}

// A CR, an LF or the pair ends a line; each line keeps its own end for the write, and the first
// end found is the one new lines get (CR LF in a file without any).
void IniFile::load_text(std::string_view text)
{
    m_lines.clear();
    m_ends.clear();
    m_new_line_end = IniLineEnd::CrLf;
    // An editor's UTF-8 byte order mark is no part of the first line: left there it would
    // hide the first section's name, and a write would add that section a second time.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    m_byte_order_mark = text.starts_with(kByteOrderMark);
    if (m_byte_order_mark)
        text.remove_prefix(kByteOrderMark.size());
    // A line for each line end at most (CR LF counts twice): a large file is split without
    // moving its lines again as the list grows.
    std::size_t ends = 0;
    for (const char c : text)
        ends += c == '\n' || c == '\r';
    m_lines.reserve(ends + 1);
    m_ends.reserve(ends + 1);
    bool first_end = true;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            m_lines.emplace_back(text.substr(start));
            m_ends.push_back(IniLineEnd::None);
            break;
        }
        const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        const IniLineEnd kind = pair ? IniLineEnd::CrLf
                                : text[end] == '\r' ? IniLineEnd::Cr
                                                    : IniLineEnd::Lf;
        m_lines.emplace_back(text.substr(start, end - start));
        m_ends.push_back(kind);
        if (first_end)
            m_new_line_end = kind;
        first_end = false;
        start = end + (pair ? 2 : 1);
    }
    index_lines();
}

bool IniFile::section_has_keys(std::string_view section) const
{
    const auto place = find_section(section);
    return place && keys_of(*place).last_key != 0;
}

std::vector<std::pair<std::string, std::string>> IniFile::keys_cut_at_nul() const
{
    std::vector<std::pair<std::string, std::string>> keys;
    std::string_view section;
    bool in_section = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string &line = m_lines[i];
        if (const auto name = section_name(line)) {
            section = *name;
            in_section = true;
            continue;
        }
        const auto key = key_name(line);
        if (!in_section || !key || line.find('\0', line.find('=')) == std::string::npos)
            continue;
        if (find_key(section, *key) == i)
            keys.emplace_back(std::string(section), std::string(*key));
    }
    return keys;
}

std::optional<std::string> IniFile::read_string(std::string_view section,
                                                std::string_view key) const
{
    const auto line = find_key(section, key);
    if (!line)
        return std::nullopt;
    return value_of(m_lines[*line]);
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view fallback) const
{
    return read_string(section, key).value_or(std::string(fallback));
}

int64_t IniFile::read_integer(std::string_view section, std::string_view key,
                              int64_t fallback) const
{
    const auto text = read_string(section, key);
    if (!text)
        return fallback;
    return parse_ini_integer(*text).value_or(fallback);
}

namespace {

const char *line_end_text(IniLineEnd end)
{
    switch (end) {
    case IniLineEnd::Lf:
        return "\n";
    case IniLineEnd::Cr:
        return "\r";
    case IniLineEnd::CrLf:
        return "\r\n";
    case IniLineEnd::New:
    case IniLineEnd::None:
        break;
    }
    return "";
}

} // namespace

std::string IniFile::text() const
{
    std::string out = m_byte_order_mark ? "\xEF\xBB\xBF" : "";
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        IniLineEnd end = i < m_ends.size() ? m_ends[i] : IniLineEnd::New;
        // A last line without an end gets one only when lines were put in after it.
        if (end == IniLineEnd::New || (end == IniLineEnd::None && i + 1 < m_lines.size()))
            end = m_new_line_end;
        out += line_end_text(end);
    }
    return out;
}

// ---- writing -----------------------------------------------------------------------------------

bool IniFile::fail(std::string why)
{
    m_error = std::move(why);
    return false;
}

bool IniFile::write_string(std::string_view section, std::string_view key,
                           std::string_view value)
{
    if (std::string why = refusal(section, key, value); !why.empty())
        return fail(std::move(why));
    section = trim(section);
    key = trim(key);
    if (m_path.empty()) {
        set_key(section, key, value);
        return true;
    }
    if (m_holding) {
        if (m_state == FileState::Unreadable)
            return fail("The file cannot be read.");
        if (m_state == FileState::NotText)
            return fail(not_text_failure());
        if (m_state == FileState::Read && file_is_read_only(m_path))
            return fail("The file is read-only.");
        set_key(section, key, value);
        m_held_changes = true;
        return true;
    }
    // The file as it is now, so that what others wrote since stays.
    const FileState state = m_state = read_file();
    if (state == FileState::Unreadable)
        return fail("The file cannot be read.");
    if (state == FileState::NotText)
        return fail(not_text_failure());
    if (state == FileState::Read && file_is_read_only(m_path))
        return fail("The file is read-only.");
    const std::vector<std::string> lines_before = m_lines;
    const std::vector<IniLineEnd> ends_before = m_ends;
    set_key(section, key, value);
    std::string reason;
    if (!replace_file_contents(m_path, text(), reason)) {
        m_lines = lines_before;
        m_ends = ends_before;
        index_lines();
        return fail("The file cannot be written: " + reason + ".");
    }
    return true;
}

bool IniFile::commit()
{
    const bool changed = m_held_changes;
    m_holding = m_held_changes = false;
    if (!changed || m_path.empty())
        return true;
    if (file_is_read_only(m_path))
        return fail("The file is read-only.");
    std::string reason;
    if (!replace_file_contents(m_path, text(), reason))
        return fail("The file cannot be written: " + reason + ".");
    m_state = FileState::Read;
    return true;
}

void IniFile::start_over(std::string_view text)
{
    load_text(text);
    m_not_text.clear();
    m_state = FileState::Read;
    m_holding = m_held_changes = true;
}

std::string IniFile::not_text_failure() const
{
    return "The file is not a text settings file (" + m_not_text + ").";
}

bool IniFile::write_integer(std::string_view section, std::string_view key, int64_t value)
{
    return write_string(section, key, std::to_string(value));
}

// ---- files -------------------------------------------------------------------------------------

bool file_is_read_only(const std::string &path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return fs::exists(status) &&
           (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool clear_read_only(const std::string &path)
{
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    return !ec;
}

std::string ini_text_refusal(std::string_view text)
{
    while (!text.empty() && text.back() == '\x1A')
        text.remove_suffix(1);
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++number;
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        // A key's value may hold anything but a line break: it reads up to a NUL byte.
        if (!section_name(line) && !is_comment(line) && line.find('=') != std::string_view::npos)
            line = line.substr(0, line.find('='));
        for (const char ch : line) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == 0)
                return "line " + std::to_string(number) + " holds a NUL byte";
            if ((c < 0x20 && c != '\t' && c != '\f' && c != '\v') || c == 0x7F) {
                char code[8];
                std::snprintf(code, sizeof code, "0x%02X", unsigned(c));
                return "line " + std::to_string(number) + " holds the control character " + code;
            }
        }
    }
    return {};
}

std::optional<int64_t> parse_ini_integer(std::string_view text)
{
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    return negative ? -value : value;
}
