// IniFile: the line-preserving profile file.
#include "IniFile.h"

#include "FileReplace.h"
#include "RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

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

// A byte as the comparison sees it: A-Z folded to lower case.
char fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A name as the comparison sees it: every byte folded to lower case.
std::string folded(std::string_view name)
{
    std::string out(name);
    for (char &c : out)
        c = fold(c);
    return out;
}

bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

// FNV-1a of the folded name, its bits then mixed (names alike, "S1" .. "S300000", would
// otherwise crowd the table's low bits); never 0.
uint32_t name_hash(std::string_view name)
{
    uint64_t h = 14695981039346656037ULL;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(fold(c));
        h *= 1099511628211ULL;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    return static_cast<uint32_t>(h) ? static_cast<uint32_t>(h) : 1;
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
    m_named_sections = 0;
    m_section_keys.clear();
}

std::string_view IniFile::header_name(std::size_t section) const
{
    return section_name(line(m_headers[section])).value_or(std::string_view());
}

void IniFile::add_first_section(std::size_t section, std::string_view name)
{
    if (4 * (m_named_sections + 1) > 3 * m_first_section.size()) {
        // Grown to twice the size, the names placed again.
        std::vector<SectionSlot> old(std::max<std::size_t>(16, 2 * m_first_section.size()));
        old.swap(m_first_section);
        const std::size_t mask = m_first_section.size() - 1;
        for (const SectionSlot &slot : old)
            if (slot.section != 0) {
                std::size_t i = slot.hash & mask;
                while (m_first_section[i].section != 0)
                    i = (i + 1) & mask;
                m_first_section[i] = slot;
            }
    }
    const uint32_t hash = name_hash(name);
    const std::size_t mask = m_first_section.size() - 1;
    std::size_t i = hash & mask;
    for (; m_first_section[i].section != 0; i = (i + 1) & mask)
        if (m_first_section[i].hash == hash &&
            same_name(header_name(m_first_section[i].section - 1), name))
            return;  // the first of a name counts
    m_first_section[i] = {hash, static_cast<uint32_t>(section + 1)};
    ++m_named_sections;
}

void IniFile::index_lines()
{
    clear_index();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view text = line(i);
        // Only a line whose first byte past the blanks is "[" can be a header.
        const std::size_t first = text.find_first_not_of(" \t");
        if (first != std::string_view::npos && text[first] == '[' && section_name(text))
            m_headers.push_back(static_cast<uint32_t>(i));
    }
    // The table made once at its size.
    std::size_t slots = 16;
    while (3 * slots < 4 * (m_headers.size() + 1))
        slots *= 2;
    m_first_section.assign(slots, SectionSlot{});
    for (std::size_t s = 0; s < m_headers.size(); ++s)
        add_first_section(s, header_name(s));
}

void IniFile::set_line(std::size_t i, std::string text)
{
    Line &l = m_lines[i];
    if (l.added) {
        m_added[l.at] = std::move(text);
        return;
    }
    l.added = true;
    l.at = static_cast<uint32_t>(m_added.size());
    l.size = 0;
    m_added.push_back(std::move(text));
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
        if (const auto key = key_name(line(i))) {
            keys.first.emplace(folded(*key), i - header);  // the first of a name counts
            keys.last_key = i - header;
        }
    return keys;
}

std::optional<std::size_t> IniFile::find_section(std::string_view section) const
{
    if (m_first_section.empty())
        return std::nullopt;
    const uint32_t hash = name_hash(section);
    const std::size_t mask = m_first_section.size() - 1;
    for (std::size_t i = hash & mask; m_first_section[i].section != 0; i = (i + 1) & mask)
        if (m_first_section[i].hash == hash &&
            same_name(header_name(m_first_section[i].section - 1), section))
            return m_first_section[i].section - 1;
    return std::nullopt;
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
    const auto added_line = [this](std::string text) {
        Line l;
        l.added = true;
        l.at = static_cast<uint32_t>(m_added.size());
        m_added.push_back(std::move(text));
        return l;
    };
    if (!place) {
        if (!m_lines.empty() && !trim(line(m_lines.size() - 1)).empty())
            m_lines.push_back(added_line({}));
        const std::size_t header = m_lines.size();
        m_lines.push_back(added_line("[" + std::string(section) + "]"));
        m_lines.push_back(added_line(std::string(key) + "=" + std::string(value)));
        // A key line that reads as a header ("[a" set to "]") is indexed as any file's is.
        const auto name = section_name(line(header));
        if (!name || section_name(line(m_lines.size() - 1))) {
            index_lines();
            return;
        }
        m_headers.push_back(static_cast<uint32_t>(header));
        add_first_section(m_headers.size() - 1, *name);
        return;
    }
    if (const auto line_number = find_key(section, key)) {
        const std::string_view old = line(*line_number);
        std::size_t keep = old.find('=') + 1;
        while (keep < old.size() && (old[keep] == ' ' || old[keep] == '\t'))
            ++keep;
        set_line(*line_number, std::string(old.substr(0, keep)) + std::string(value));
        // The text up to "=" stays, and with it the key; a value that makes the line read as
        // a header makes it one, as it would in the file read again.
        if (section_name(line(*line_number)))
            index_lines();
        return;
    }
    SectionKeys &keys = m_section_keys.at(*place);  // made by find_key
    const std::size_t at = m_headers[*place] + keys.last_key + 1;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   added_line(std::string(key) + "=" + std::string(value)));
    if (section_name(line(at))) {
        index_lines();
        return;
    }
    // The new line is the section's last key; no key line of the section lies after it, so
    // only the sections below move down.
    keys.last_key += 1;
    if (const auto name = key_name(line(at)))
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

IniFile::FileState IniFile::read_file()
{
    m_not_text.clear();
    m_text.clear();
    m_added.clear();
    m_lines.clear();
    clear_index();
    m_new_line_end = IniLineEnd::CrLf;
    m_byte_order_mark = false;
    std::error_code ec;
    const fs::file_status status = fs::status(m_path, ec);
    if (!fs::exists(status))
        return FileState::Missing;
    // A FIFO, a device or a folder is never read (nor written over), and a file is read only
    // up to a limit: no profile is that large, and reading one cannot wait or eat memory.
    std::string text;
    if (read_regular_text(m_path, kIniMaxFileBytes, text) != RegularFileStatus::Read)
        return FileState::Unreadable;
    // Lines of a binary file would be kept and written back around the keys put in: such a
    // file holds nothing for us, and only a user's save replaces it (start_over).
    m_not_text = ini_text_refusal(text);
    if (!m_not_text.empty())
        return FileState::NotText;
    m_text = std::move(text);
    split_text();
    return FileState::Read;
}

void IniFile::load_text(std::string_view text)
{
    m_text.assign(text);
    split_text();
}

// A CR, an LF or the pair ends a line; each line keeps its own end for the write, and the first
// end found is the one new lines get (CR LF in a file without any).
void IniFile::split_text()
{
    m_added.clear();
    m_lines.clear();
    m_new_line_end = IniLineEnd::CrLf;
    const std::string_view text(m_text);
    // An editor's UTF-8 byte order mark is no part of the first line: left there it would
    // hide the first section's name, and a write would add that section a second time.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    m_byte_order_mark = text.starts_with(kByteOrderMark);
    std::size_t start = m_byte_order_mark ? kByteOrderMark.size() : 0;
    // A line for each line end at most (CR LF counts twice): the list is made once.
    std::size_t ends = 0;
    for (const char c : text)
        ends += static_cast<std::size_t>((c == '\n') | (c == '\r'));
    m_lines.reserve(ends + 1);
    bool first_end = true;
    const char *const base = text.data();
    const char *const last = base + text.size();
    const auto find_byte = [](const char *from, const char *to, char c) {
        return static_cast<const char *>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
    };
    // The first LF and CR (nullptr: none left), found again below once passed.
    const char *next_lf = base;
    const char *next_cr = base;
    if (start < text.size()) {
        next_lf = find_byte(base + start, last, '\n');
        next_cr = find_byte(base + start, last, '\r');
    }
    while (start < text.size()) {
        // The next LF and the next CR are each looked for again only once passed, so a file
        // of one end kind is not searched to its end for the other at every line.
        const std::size_t rest = text.size() - start;
        if (next_lf && next_lf < base + start)
            next_lf = find_byte(base + start, last, '\n');
        if (next_cr && next_cr < base + start)
            next_cr = find_byte(base + start, last, '\r');
        const char *stop = !next_cr ? next_lf : !next_lf ? next_cr : std::min(next_lf, next_cr);
        Line l;
        l.at = static_cast<uint32_t>(start);
        if (!stop) {
            l.size = static_cast<uint32_t>(rest);
            l.end = IniLineEnd::None;
            m_lines.push_back(l);
            break;
        }
        const std::size_t end = static_cast<std::size_t>(stop - base);
        const bool pair = *stop == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        l.size = static_cast<uint32_t>(end - start);
        l.end = pair ? IniLineEnd::CrLf : *stop == '\r' ? IniLineEnd::Cr : IniLineEnd::Lf;
        m_lines.push_back(l);
        if (first_end)
            m_new_line_end = l.end;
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
    // Every line is text read (a line put in never holds a NUL byte): a text without one has
    // no such key, and its lines need no look.
    if (std::memchr(m_text.data(), '\0', m_text.size()) == nullptr)
        return keys;
    std::string_view section;
    bool in_section = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view line = this->line(i);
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
    return value_of(this->line(*line));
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
    out.reserve(m_text.size() + 64);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += line(i);
        IniLineEnd end = m_lines[i].end;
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
    const std::vector<Line> lines_before = m_lines;
    const std::vector<std::string> added_before = m_added;
    set_key(section, key, value);
    std::string reason;
    if (!replace_file_contents(m_path, text(), reason)) {
        m_lines = lines_before;
        m_added = added_before;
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
        // A byte loop: find_first_of would search the two ends for every byte of the file.
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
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
