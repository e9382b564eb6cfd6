// IniFile: profile (INI) files as the compiler, the settings and the project read and write
// them. Section and key names are compared without regard to case; a key is "name = value"
// (blanks around "=" and at the ends dropped); lines starting with ";" or "#", lines without
// "=", and text above the first section are kept but hold no key. Where a section or a key
// appears twice, the first one counts, for reading and for writing.
//
// The lines are kept as read, in order, so the file's layout is never lost: a write changes the
// value of the key's line in place (the text up to "=" and the blanks after it stay), puts a new
// key after the last key of its section and a new section at the end. A line ends with CR, LF or
// CR LF; every line is written back with its own end (a new line with the file's first one, CR
// LF in a file without any), and every other byte of every other line unchanged, so a round trip
// changes only the edited values.
//
// The file is read into one buffer, and split once, in one pass, into line spans over it and an
// index of the sections (every header, in order, and the first of each name in a hash table of
// the folded names); a section's keys are indexed the first time one of them is asked for. No
// line is copied and no name folded to be read: only a changed or added line is kept on its
// own. Looking a key up, or writing one, so costs the same in a file of a hundred thousand
// sections as in one of ten, and a large or hostile file is read in about the time it takes to
// find its line ends.
//
// A file-backed object writes at once: each write reads the file again (so writes of another
// object in between are kept), changes the one line and replaces the whole file atomically
// (FileReplace). An object that holds its writes (hold_writes) changes only its lines and
// replaces the file once, at commit, with all of them. A file without owner write permission is
// read-only: writing it fails, and nothing changes.
//
// A file whose bytes are no text settings file (ini_text_refusal: a NUL byte or a control
// character outside a key's value, as in any binary file) is not read: it holds no keys, and no
// write changes it. Only start_over, for a user who saves over it, replaces it whole. A NUL byte
// inside a key's value leaves the file text: the value reads up to it, and the line keeps it.
// Standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A profile larger than this, or one that is no ordinary file (a folder, FIFO or device), cannot
// be read: it is never waited for, and never written over.
inline constexpr std::size_t kIniMaxFileBytes = std::size_t(16) << 20;

// How a line of the file ends: as read, or New for a line put in (written with the file's
// first end); None only for a last line without an end.
enum class IniLineEnd : uint8_t { New, None, Lf, Cr, CrLf };

class IniFile;

// The lines of an IniFile as they stand (a view: valid until the file object changes).
class IniLines {
public:
    class iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using reference = std::string_view;
        using pointer = void;
        using iterator_category = std::forward_iterator_tag;
        iterator() = default;
        iterator(const IniLines *lines, std::size_t at) : m_lines(lines), m_at(at) {}
        std::string_view operator*() const { return (*m_lines)[m_at]; }
        iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        iterator operator++(int)
        {
            iterator was = *this;
            ++m_at;
            return was;
        }
        bool operator==(const iterator &o) const { return m_at == o.m_at; }

    private:
        const IniLines *m_lines = nullptr;
        std::size_t m_at = 0;
    };
    explicit IniLines(const IniFile &file) : m_file(&file) {}
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t i) const;
    std::string_view back() const { return (*this)[size() - 1]; }
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, size()); }

private:
    const IniFile *m_file;
};

class IniFile {
public:
    IniFile() = default;
    // The file at `path`; read at once (see load). Writes go to that file.
    explicit IniFile(std::string path);

    // Binds the object to the file and reads it; false (and no lines) when it cannot be read
    // or is no text settings file (not_text() says why then). A missing file is created by the
    // first write; a file that exists but cannot be read is never written.
    [[nodiscard]] bool load(const std::string &path);
    // Why the file, as last read, is no text settings file; empty when it is one (or missing).
    const std::string &not_text() const { return m_not_text; }
    // Uses the text as the contents; the object has no file and writes change only the lines.
    void load_text(std::string_view text);

    // The keys whose value holds a NUL byte (read up to it), as section and key names; only
    // the line that counts for a key (the first) is looked at.
    std::vector<std::pair<std::string, std::string>> keys_cut_at_nul() const;
    // True when the section holds at least one key.
    [[nodiscard]] bool section_has_keys(std::string_view section) const;
    // The value of a key (up to a NUL byte, should the line hold one), or nothing when the key
    // is missing.
    [[nodiscard]] std::optional<std::string> read_string(std::string_view section,
                                                         std::string_view key) const;
    std::string read_string(std::string_view section, std::string_view key,
                            std::string_view fallback) const;
    // The key's value as parse_ini_integer reads it; the fallback when the key is missing or
    // its text is no such number.
    int64_t read_integer(std::string_view section, std::string_view key, int64_t fallback) const;

    // Sets the key's value, then writes the file (when the object has one). False, with the
    // reason in error(), when the names or the value cannot be written (empty names, a line
    // break or NUL byte, "=" in a key, "]" in a section name) or the file cannot be written;
    // neither the file nor the lines change then.
    [[nodiscard]] bool write_string(std::string_view section, std::string_view key,
                                    std::string_view value);
    // The value in decimal.
    [[nodiscard]] bool write_integer(std::string_view section, std::string_view key,
                                     int64_t value);
    const std::string &error() const { return m_error; }

    // From now on writes check the file as it was last read and change only the lines; commit()
    // then replaces the file once with all of them (many keys saved together cost one write and
    // never leave the file half saved).
    void hold_writes() { m_holding = true; }
    // Writes what was held, when anything changed, and ends the holding; false, with the reason
    // in error(), when the file cannot be written or is read-only (the old file stays whole then).
    [[nodiscard]] bool commit();
    // The text becomes the whole contents, whatever the file holds (the way a user's save
    // replaces a file that is no text settings file); writes are held from now on, and commit()
    // replaces the file with the text and them.
    void start_over(std::string_view text);

    IniLines lines() const { return IniLines(*this); }
    std::size_t line_count() const { return m_lines.size(); }
    // The text of line i, without its end.
    std::string_view line(std::size_t i) const
    {
        const Line &l = m_lines[i];
        return l.added ? std::string_view(m_added[l.at])
                       : std::string_view(m_text).substr(l.at, l.size);
    }
    // The contents as written: every line with its own end.
    std::string text() const;
    const std::string &path() const { return m_path; }

private:
    enum class FileState { None, Missing, Read, Unreadable, NotText };
    FileState read_file();
    // The index of the lines: built from them, kept by every change of them.
    void index_lines();
    void clear_index();
    // The first section of that name (its place among the sections), if any.
    std::optional<std::size_t> find_section(std::string_view section) const;
    // The line of the first key of that name in the first section of that name.
    std::optional<std::size_t> find_key(std::string_view section, std::string_view key) const;
    // Sets the key in the lines (see above for where lines go) and keeps the index.
    void set_key(std::string_view section, std::string_view key, std::string_view value);
    bool fail(std::string why);
    std::string not_text_failure() const;

    // Splits m_text (taken as the whole contents) into its lines and indexes them.
    void split_text();

    std::string m_path;
    // A line: a span of m_text as read, or (added) a line put in or changed, in m_added.
    // Eight bytes a line: a large file's lines cost little memory to list.
    struct Line {
        uint32_t at = 0;         // offset in m_text, or index in m_added
        uint32_t size : 28 = 0;  // of a span of m_text (a file is far smaller than 256 MB)
        uint32_t added : 1 = 0;
        IniLineEnd end : 3 = IniLineEnd::New;
    };
    std::string m_text;                // the contents as read (a byte order mark included)
    std::vector<std::string> m_added;  // lines put in or changed
    std::vector<Line> m_lines;
    // Puts the text in m_added as line i's text (its end stays).
    void set_line(std::size_t i, std::string text);
    IniLineEnd m_new_line_end = IniLineEnd::CrLf;
    bool m_byte_order_mark = false;  // the text began with UTF-8's; it is written back first
    std::string m_error;
    std::string m_not_text;
    FileState m_state = FileState::None;  // what the last read of the file found
    bool m_holding = false;
    bool m_held_changes = false;

    // Every section header in file order, a later one of a name too (it ends the section
    // before it), and the first section of each name by its name folded to lower case as the
    // comparison folds it. A section's keys are indexed when a key of it is first asked for
    // (a file of many sections costs no more than its headers): the first line of each key
    // name, as its distance from the header, and the distance of the section's last key line
    // (0: no key). A key line put in goes after the last key of its section, so only the
    // headers after it move.
    struct SectionKeys {
        std::unordered_map<std::string, std::size_t> first;
        std::size_t last_key = 0;
    };
    std::vector<uint32_t> m_headers;
    // Open addressing over the folded names' hashes: a slot holds the hash and the section's
    // place + 1 (0: empty); the table is kept at most half full.
    struct SectionSlot {
        uint32_t hash = 0;
        uint32_t section = 0;
    };
    std::vector<SectionSlot> m_first_section;
    std::size_t m_named_sections = 0;
    // Adds the section (its place among m_headers) unless one of its name is already there.
    void add_first_section(std::size_t section, std::string_view name);
    std::string_view header_name(std::size_t section) const;
    mutable std::unordered_map<std::size_t, SectionKeys> m_section_keys;
    const SectionKeys &keys_of(std::size_t section) const;
};

inline std::size_t IniLines::size() const { return m_file->line_count(); }
inline std::string_view IniLines::operator[](std::size_t i) const { return m_file->line(i); }

// Why the bytes are no text settings file: a NUL byte, or a control character other than tab,
// form feed and vertical tab, on a line outside the value of a key ("name=value"), as a binary
// file has them (Ctrl-Z at the very end, an old editor's end-of-file mark, is text). Empty when
// every line reads as text; else the reason, naming the line ("line 3 holds a NUL byte").
std::string ini_text_refusal(std::string_view text);

// An integer key's text: optional sign, then decimal digits or "0x" and hexadecimal digits,
// nothing else. Nothing when the text is no such number or does not fit 32 bits.
std::optional<int64_t> parse_ini_integer(std::string_view text);

// Whether the file lacks owner write permission (the read-only attribute of a profile file).
[[nodiscard]] bool file_is_read_only(const std::string &path);
// Gives the file owner write permission and keeps its other permissions; false when that failed.
[[nodiscard]] bool clear_read_only(const std::string &path);
