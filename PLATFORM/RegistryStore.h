// RegistryStore: our typed registry tree, kept in one file under the user's configuration
// directory ($XDG_CONFIG_HOME/korvex/registry.kxreg unless a path is given).
//
// A tree of keys; each key holds named values of three types: string, 32-bit integer and binary
// (a float is an 8-byte binary double, a bool an integer). Key and value names compare without
// regard to ASCII case but keep the case they were created with; the empty value name is a name
// like any other. Values enumerate in creation order, and rewriting a value keeps its place.
//
// Every change is made in memory and also noted in a journal. `flush` writes the file: under an
// exclusive lock on "<file>.lock" it reads the file as it is now (another process may have saved
// since), replays the journal onto it, writes the result to a temporary file and renames that
// over the file. Two processes therefore keep each other's values, and a reader always sees a
// whole file. A write that cannot happen leaves the old file as it was.
//
// A record whose type letter and value name read but whose value does not damages that value
// alone, by one rule for every kind: an integer past 32 bits, an empty number or letters; a
// binary value with a digit that is no hex digit, an odd count of digits or no "x"; a string
// with a cut or unknown escape, a control byte or no closing quote; a record of a type letter
// the store does not know. The value is kept as it stood, reads as missing under every type
// (its reader takes the default, and may name it through `unreadable_value`) and is written back
// as it stood until it is replaced; every other value is used.
// A string whose quotes hold a raw line break (a hand's edit) runs on over the lines that read
// as no line of their own: it is one such value, kept with its line breaks as it stood.
// A file cut short (its last line without its end, or no end marker) is read as far as it goes:
// a record on the cut line is such a value too (its value may be cut anywhere, so it is never
// taken, nor written back: it would then read whole), a cut key line is left out, and a copy of
// the file as it stood is kept beside it (see `keep_copy_aside`) and named by `damage()` as a
// damaged file's is; the file itself stays in use. A file that holds everything but the end of
// its end marker ("EN") lost nothing and is read whole.
// A file whose structure cannot be read (no settings header, a key line or a value name that
// cannot be read, a value before any key, text after the end marker) is renamed aside to
// "<file>.damaged" (".damaged.1", ... when taken) and `damage()` says so, once, for the caller
// to report. What could be read of it is not thrown away: when the file opens with the settings
// header, every key whose line reads and every value whose record reads under such a key is
// kept, written at once as the new file (so every other store made on it finds the same; a
// signal that would end the process waits, in the calling thread, until that file is whole), and
// the store starts from that; a value below a key line that cannot be read is left out, since
// its key is not known. A file without the header (another program's, binary bytes) gives
// nothing and the store starts empty. A file past kRegMaxFileBytes is not read at all: it is set
// aside whole as a damaged one is, said the same way, and the store starts empty. A path that is
// no ordinary file (a folder, FIFO or device) is never read nor replaced: the store starts empty,
// reports it, and refuses to flush. The file is the store's own and is never written through a link: when
// the name is a symbolic link to a settings file kept elsewhere, its values are read through
// the link, and a flush puts a file of the store's own in the link's place; the file it pointed
// to keeps every byte. So does the other name of a hard-linked file. A link to anything else
// that is an ordinary file (the user's notes) counts as damaged, and the link itself is set
// aside, never its target. The lock file is never opened through a link either. The store never
// throws for bad input.
//
// A session (`RegistrySession`) makes the many store objects of one occasion (the IDE's
// start-up, its close) one read and one write of the file: while it is open, a store made on its
// file takes the session's tree instead of reading the file, and its flush hands its changes to
// the session instead of writing; the session writes them once, merged as any flush is, when it
// is committed.
//
// Loading is linear in the file's size, and so is the memory a tree takes. Many store objects
// are made one after another on one file (each reader of the IDE's start-up makes its own, and
// each saver of its close), so the tree last parsed or written is kept with the bytes it stands
// for: a store whose file still holds those bytes (compared piece by piece as the file is read,
// never copied whole) shares that tree instead of parsing it again. Keys are shared between
// trees and copied on write: a store's first change copies the root, and each change the keys
// on its path that another tree still holds, so a change costs its path, not the tree. A flush
// whose file still holds the bytes the store read writes the store's own tree, which becomes
// the tree kept; one whose file changed meanwhile reads it again and replays the journal.
//
// The file, text, one record a line:
//   "KXREG 1"                             first line
//   K "name" "name" ...                   a key: its path from the root, one quoted name each
//   S "name" "text"                       a string value of the key above
//   I "name" -123                         an integer value (decimal, 32-bit signed)
//   B "name" x0a1bff                      a binary value ("x", then hex, two digits a byte)
//   "END"                                 last line
// Lines may also end with CR LF; a flush writes LF. Keys follow their parent; values follow
// their key. Inside quotes every byte below 0x20, 0x7F,
// '"' and '\' is written as \xHH; other bytes stand for themselves.
// Std-only (and POSIX for the lock).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RegType : uint8_t { String, Integer, Binary };

struct RegValue {
    std::string name;
    RegType type = RegType::String;
    // The file's record held a value that cannot be read: `text` keeps it as it stood (what
    // followed the name) and `tag` its record's type letter, which may be one the store does
    // not know.
    bool unreadable = false;
    char tag = 0;
    // The record stood on the line the file was cut in: unreadable, and never written back.
    bool cut = false;
    std::string text;             // String (and an unreadable value as it stood)
    int32_t integer = 0;          // Integer
    std::vector<uint8_t> data;    // Binary
};

// Limits: longer names and larger values are refused on writing and read as missing.
inline constexpr std::size_t kRegMaxKeyName = 255;
inline constexpr std::size_t kRegMaxValueName = 16383;
inline constexpr std::size_t kRegMaxValueBytes = 1u << 20;
// Keys lie at most this many levels below the root: a deeper path is refused on opening, and a
// file that holds one is damaged.
inline constexpr std::size_t kRegMaxKeyDepth = 512;
// A settings file larger than this is refused (set aside, see above). Start-up and close take
// time and memory linear in the file's size, about 2 and 5 seconds and 400 MB for a million
// keys (35 MB) on a busy machine: this bounds them at about twice that.
inline constexpr std::size_t kRegMaxFileBytes = std::size_t(64) << 20;

// Drops the tree last parsed (see "Loading" above): the next store made reads and parses its
// file whatever it holds. For a tool that checks what a file parses to.
void forget_last_parsed();

// The file a store uses when it is given no path.
std::string default_registry_path();

// Moves a file that cannot be used to the first free "<file>.damaged[.N]" of its folder; the
// new name, or empty when it could not be moved. A link is moved itself, never its target.
std::string set_aside(const std::string &path);
// Keeps `bytes` (a file as it was read, which a later write would change) beside the file as
// the first free "<file><suffix>[.N]", made new, never through a link; a kept copy that holds
// exactly these bytes already is named instead of making another. The name, or empty when no
// copy could be made.
std::string keep_copy_aside(const std::string &path, const std::string &bytes,
                            std::string_view suffix = ".damaged");

class RegistryStore {
public:
    // Reads the file (a missing file is an empty tree).
    explicit RegistryStore(std::string path = default_registry_path());
    ~RegistryStore();
    RegistryStore(const RegistryStore &) = delete;
    RegistryStore &operator=(const RegistryStore &) = delete;

    const std::string &path() const { return m_path; }

    // A damaged file found when the store was made or flushed: what was wrong and where the file
    // went. Cleared by take_damage, so a caller reports it once.
    struct Damage {
        std::string file;     // the store's file
        std::string kept_as;  // where it was moved (empty when it could not be moved)
        std::string reason;
        // The readable part of the file was kept (and written as the new file).
        bool kept_readable = false;
        // A file cut short: `kept_as` is a copy, and the file itself is read and used.
        bool copied = false;
    };
    const std::optional<Damage> &damage() const { return m_damage; }
    std::optional<Damage> take_damage();

    // ---- keys: paths from the root, names separated by '\' (empty names are skipped) -------
    // Makes the key current. Without `can_create` a missing key fails and nothing changes.
    [[nodiscard]] bool open_key(std::string_view path, bool can_create);
    void close_key();
    bool has_current_key() const { return m_current_open; }
    const std::string &current_path() const { return m_current_text; }
    bool key_exists(std::string_view path) const;
    // Removes the key and everything below it; false when it does not exist or is the root.
    bool delete_key(std::string_view path);
    // Subkeys of the current key, in creation order.
    std::vector<std::string> key_names() const;

    // ---- values of the current key ----------------------------------------------------------
    std::vector<std::string> value_names() const;  // creation order
    bool value_exists(std::string_view name) const;
    // Nothing for a missing value and for an unreadable one of a type letter the store does
    // not know.
    std::optional<RegType> value_type(std::string_view name) const;
    // A value the file held but that cannot be read (an integer more than 32 bits wide, an
    // odd hex digit, a cut escape, an unknown type letter): the text it held after its name, as
    // the file holds it. Every typed read gives nothing for it. Nothing for a usable or a
    // missing value.
    std::optional<std::string> unreadable_value(std::string_view name) const;
    // Its record's type letter as the file holds it ('S', 'I', 'B' or one the store does not
    // know); nothing for a usable or a missing value.
    std::optional<char> unreadable_tag(std::string_view name) const;
    // Whether an unreadable value's record stood on the line the file was cut in.
    bool unreadable_cut(std::string_view name) const;
    // A value the file held readably but past kRegMaxValueBytes, which every read gives as
    // missing: its size in bytes. Nothing for any other value.
    std::optional<std::size_t> oversized_value(std::string_view name) const;
    // The value when it exists and has the asked-for type (a float: binary of 8 bytes);
    // nothing otherwise, also for a value beyond the limits.
    std::optional<std::string> read_string(std::string_view name) const;
    std::optional<int32_t> read_integer(std::string_view name) const;
    std::optional<double> read_float(std::string_view name) const;
    std::optional<bool> read_bool(std::string_view name) const;
    std::optional<std::vector<uint8_t>> read_binary(std::string_view name) const;
    // False (and nothing changes) without a current key, or for a name or value beyond the
    // limits; `last_error` says why.
    [[nodiscard]] bool write_string(std::string_view name, std::string_view text);
    [[nodiscard]] bool write_integer(std::string_view name, int32_t value);
    [[nodiscard]] bool write_float(std::string_view name, double value);
    [[nodiscard]] bool write_bool(std::string_view name, bool value);
    [[nodiscard]] bool write_binary(std::string_view name, const void *data, std::size_t size);
    bool delete_value(std::string_view name);

    // ---- the file -----------------------------------------------------------------------------
    // Merges the changes since the last flush into the file, as described above. True when
    // there was nothing to write or the file was written; false leaves the file as it was and
    // keeps the changes for another try.
    [[nodiscard]] bool flush();
    bool has_changes() const;
    const std::string &last_error() const { return m_last_error; }

    // The whole tree as text in the file's format (tests and tools).
    std::string serialize() const;
    // The bytes the store's tree was read from (the file as it stood when the store, or the
    // session it was made in, read it); nothing when the file was missing or is not known.
    std::shared_ptr<const std::string> bytes_read() const;

    struct Key;     // one key of the tree
    struct Change;  // one journal entry

private:
    friend class RegistrySession;
    struct SessionTag {};
    RegistryStore(std::string path, SessionTag);
    void read_file();
    // The changes of a store made in this one's session, made again here (and noted in this
    // one's journal); the store then shares this one's tree.
    void absorb(RegistryStore &member);
    Key *resolve(const std::vector<std::string> &path) const;
    Key &own_root();
    const RegValue *current_value(std::string_view name) const;
    bool set_value(RegValue value);
    void fail(std::string why);

    std::string m_path;
    // The tree; while `m_root_shared` it is also the tree other stores read (see above) and is
    // copied before any change.
    std::shared_ptr<Key> m_root;
    bool m_root_shared = false;
    // What the tree was read from: the file's bytes (null: the file was missing), and whether
    // that is known at all (not after an unreadable file).
    std::shared_ptr<const std::string> m_base_bytes;
    bool m_base_known = false;
    std::vector<Change> m_journal;
    std::vector<std::string> m_current;
    std::string m_current_text;  // its names joined, as the journal's entries hold the path
    bool m_current_open = false;
    std::optional<Damage> m_damage;
    std::string m_last_error;
    // The tree holds values cut with their file, which the next flush takes out.
    bool m_read_cut = false;
};

// The session of one occasion on one file (see the head of this file). Sessions do not nest: a
// second one on a file whose session is open is refused by an assert. Destroyed without a
// commit, it writes nothing; the stores made in it then flush to the file themselves.
class RegistrySession {
public:
    explicit RegistrySession(std::string path = default_registry_path());
    ~RegistrySession();
    RegistrySession(const RegistrySession &) = delete;
    RegistrySession &operator=(const RegistrySession &) = delete;

    // The session's own store: its file as read when the session opened (its damage says what
    // was wrong with it), with every change the stores of the session flushed.
    RegistryStore &store() { return *m_store; }
    // Writes what the session gathered to the file, once (a flush of its store); the session
    // stays open. False, with the store's last_error, as a failed flush.
    [[nodiscard]] bool commit();

    // The session open on that file, or null.
    static RegistrySession *open_on(const std::string &path);

private:
    std::unique_ptr<RegistryStore> m_store;
};
