// RegistryStore: the typed registry tree in one file, merged under a lock on every flush.
// The file format and the merge are described in the header.
#include "RegistryStore.h"

#include "AsciiCase.h"
#include "FileReplace.h"
#include "HexDigit.h"
#include "RegularFile.h"
#include "StopSignals.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace fs = std::filesystem;

// ---- the tree ----------------------------------------------------------------------------------

// Subkeys are shared between trees: a store's copy of a tree it shares (with the tree last
// parsed, see read_tree) copies only the root, and each change copies the keys on its path that
// another tree still holds (copy on write). A store of a million keys therefore costs a change
// what the path to it costs, not a copy of the whole tree.
// A key's values and subkeys are found by folded name. A list of a few entries is searched in
// order; a longer one through `slots`, an open-addressing table of places (0 is a free slot,
// place + 1 a taken one) at most half full. A table costs 8 bytes or so an entry, where a map
// of strings cost some 80, which is most of a large store's memory; a key without a table pays
// a pointer for it.
namespace {
// One table of places: a single pointer while there is none (most keys hold a few values and no
// subkeys, and a large store is mostly such keys), its size in the first word when there is.
class SlotTable {
public:
    SlotTable() = default;
    SlotTable(const SlotTable &other) { *this = other; }
    SlotTable &operator=(const SlotTable &other)
    {
        if (this == &other)
            return *this;
        m_words.reset();
        if (other.m_words) {
            const std::size_t words = other.size() + 1;
            m_words = std::make_unique<uint32_t[]>(words);
            std::memcpy(m_words.get(), other.m_words.get(), words * sizeof(uint32_t));
        }
        return *this;
    }
    SlotTable(SlotTable &&) noexcept = default;
    SlotTable &operator=(SlotTable &&) noexcept = default;

    bool empty() const { return !m_words; }
    std::size_t size() const { return m_words ? m_words[0] : 0; }
    uint32_t operator[](std::size_t i) const { return m_words[i + 1]; }
    uint32_t &operator[](std::size_t i) { return m_words[i + 1]; }
    void clear() { m_words.reset(); }
    // `size` free slots.
    void assign_free(std::size_t size)
    {
        m_words = std::make_unique<uint32_t[]>(size + 1);  // zeroed: every slot free
        m_words[0] = static_cast<uint32_t>(size);
    }

private:
    std::unique_ptr<uint32_t[]> m_words;
};
} // namespace

struct RegistryStore::Key {
    std::string name;
    std::vector<RegValue> values;                // creation order
    std::vector<std::shared_ptr<Key>> subkeys;   // creation order; shared, see above
    SlotTable value_slots;                       // empty while `values` is short
    SlotTable subkey_slots;                      // empty while `subkeys` is short
};

// A change made, noted to be made again on the file's tree when another process saved since
// this store read it. A change costs the journal its kind, its key's path and its value's name,
// never the value: the replay takes the value from the store's own tree, which holds what the
// last change of that name left (a value set, then deleted or its key deleted, is taken out
// again by the later entry). A store filled from scratch (kxreg's copy, a large import) thus
// holds its values once, not once in the tree and once in the journal.
struct RegistryStore::Change {
    enum class Kind : uint8_t { CreateKey, SetValue, DeleteValue, DeleteKey };
    Kind kind;
    std::string path;  // the key's path, its names joined by '\\' (no name holds one)
    std::string name;  // SetValue and DeleteValue: the value's name
};

namespace {

using Key = RegistryStore::Key;

// Lists this long or shorter are searched in order.
constexpr std::size_t kLinearNames = 8;

std::vector<std::string> split_path(std::string_view path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string join_path(const std::vector<std::string> &parts)
{
    std::string text;
    for (const std::string &p : parts) {
        if (!text.empty())
            text += '\\';
        text += p;
    }
    return text;
}

// FNV-1a over the folded name.
uint64_t folded_hash(std::string_view name)
{
    uint64_t h = 0xcbf29ce484222325u;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(fold_ascii(c));
        h *= 0x100000001b3u;
    }
    return h;
}

const std::string &name_of(const RegValue &value) { return value.name; }
const std::string &name_of(const std::shared_ptr<Key> &key) { return key->name; }

// The place of the entry of that name, or the list's size when there is none.
template <class Item>
std::size_t find_place(const std::vector<Item> &items, const SlotTable &slots,
                       std::string_view name)
{
    if (slots.empty()) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (same_ascii_without_case(name_of(items[i]), name))
                return i;
        return items.size();
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = folded_hash(name) & mask;; i = (i + 1) & mask) {
        const uint32_t slot = slots[i];
        if (slot == 0)
            return items.size();
        if (same_ascii_without_case(name_of(items[slot - 1]), name))
            return slot - 1;
    }
}

template <class Item>
void put_slot(const std::vector<Item> &items, SlotTable &slots, std::size_t place)
{
    const std::size_t mask = slots.size() - 1;
    std::size_t i = folded_hash(name_of(items[place])) & mask;
    while (slots[i] != 0)
        i = (i + 1) & mask;
    slots[i] = static_cast<uint32_t>(place + 1);
}

// Builds the table for the whole list again (none for a short list).
template <class Item>
void index_all(const std::vector<Item> &items, SlotTable &slots)
{
    slots.clear();
    if (items.size() <= kLinearNames)
        return;
    std::size_t size = 32;
    while (size < 2 * items.size())
        size *= 2;
    slots.assign_free(size);
    for (std::size_t place = 0; place < items.size(); ++place)
        put_slot(items, slots, place);
}

// The entry just appended to the list enters its table.
template <class Item>
void index_last(const std::vector<Item> &items, SlotTable &slots)
{
    if (items.size() <= kLinearNames)
        return;
    if (slots.empty() || 2 * items.size() > slots.size()) {
        index_all(items, slots);
        return;
    }
    put_slot(items, slots, items.size() - 1);
}

Key *find_subkey(const Key &key, std::string_view name)
{
    const std::size_t at = find_place(key.subkeys, key.subkey_slots, name);
    return at == key.subkeys.size() ? nullptr : key.subkeys[at].get();
}

Key *walk(Key &root, const std::vector<std::string> &path)
{
    Key *key = &root;
    for (const std::string &part : path) {
        key = find_subkey(*key, part);
        if (!key)
            return nullptr;
    }
    return key;
}

// The subkey held in `slot`, made this tree's own first when another tree holds it too.
Key &own_subkey(std::shared_ptr<Key> &slot)
{
    if (slot.use_count() > 1)
        slot = std::make_shared<Key>(*slot);
    return *slot;
}

// The key at the path, each key on the way made this tree's own (see above) for a change; null
// when it does not exist.
Key *walk_owning(Key &root, const std::vector<std::string> &path)
{
    Key *key = &root;
    for (const std::string &part : path) {
        const std::size_t at = find_place(key->subkeys, key->subkey_slots, part);
        if (at == key->subkeys.size())
            return nullptr;
        key = &own_subkey(key->subkeys[at]);
    }
    return key;
}

// As walk_owning, making the keys that are missing.
Key &walk_creating(Key &root, const std::vector<std::string> &path)
{
    Key *key = &root;
    for (const std::string &part : path) {
        const std::size_t at = find_place(key->subkeys, key->subkey_slots, part);
        if (at < key->subkeys.size()) {
            key = &own_subkey(key->subkeys[at]);
            continue;
        }
        key->subkeys.push_back(std::make_shared<Key>());
        Key *next = key->subkeys.back().get();
        next->name = part;
        index_last(key->subkeys, key->subkey_slots);
        key = next;
    }
    return *key;
}

RegValue *find_value(Key &key, std::string_view name)
{
    const std::size_t at = find_place(key.values, key.value_slots, name);
    return at == key.values.size() ? nullptr : &key.values[at];
}

// A rewrite keeps the value's place and the case its name was created with.
void put_value(Key &key, RegValue value)
{
    if (RegValue *old = find_value(key, value.name)) {
        value.name = std::move(old->name);
        *old = std::move(value);
        return;
    }
    key.values.push_back(std::move(value));
    index_last(key.values, key.value_slots);
}

bool remove_value(Key &key, std::string_view name)
{
    const std::size_t at = find_place(key.values, key.value_slots, name);
    if (at == key.values.size())
        return false;
    key.values.erase(key.values.begin() + static_cast<std::ptrdiff_t>(at));
    index_all(key.values, key.value_slots);
    return true;
}

bool remove_key(Key &root, const std::vector<std::string> &path)
{
    if (path.empty())
        return false;
    Key *parent = walk_owning(root, std::vector<std::string>(path.begin(), path.end() - 1));
    if (!parent)
        return false;
    const std::size_t at = find_place(parent->subkeys, parent->subkey_slots, path.back());
    if (at == parent->subkeys.size())
        return false;
    parent->subkeys.erase(parent->subkeys.begin() + static_cast<std::ptrdiff_t>(at));
    index_all(parent->subkeys, parent->subkey_slots);
    return true;
}

// A store's own copy of a shared tree: the root alone, its subkeys shared until changed.
std::shared_ptr<Key> copy_tree(const Key &root) { return std::make_shared<Key>(root); }

bool holds_cut_value(const Key &key)
{
    for (const RegValue &v : key.values)
        if (v.cut)
            return true;
    for (const auto &sub : key.subkeys)
        if (holds_cut_value(*sub))
            return true;
    return false;
}

// Takes out the values cut with their file (they are never written back, see the header), so
// that the tree written is the tree the text reads as; the keys that hold one are copied first
// where another tree shares them. Keys lie at most kRegMaxKeyDepth deep.
void drop_cut_values(Key &key)
{
    const auto first = std::remove_if(key.values.begin(), key.values.end(),
                                      [](const RegValue &v) { return v.cut; });
    if (first != key.values.end()) {
        key.values.erase(first, key.values.end());
        index_all(key.values, key.value_slots);
    }
    for (auto &slot : key.subkeys)
        if (holds_cut_value(*slot))
            drop_cut_values(own_subkey(slot));
}

std::vector<uint8_t> double_bytes(double value)
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    std::vector<uint8_t> bytes(8);
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    return bytes;
}

double bytes_double(const std::vector<uint8_t> &bytes)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

// ---- the file format ---------------------------------------------------------------------------

constexpr std::string_view kHeader = "KXREG 1";
constexpr std::string_view kTrailer = "END";
constexpr char kHex[] = "0123456789abcdef";

bool needs_escape(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7F || c == '"' || c == '\\';
}

// Where the first byte from `from` on that needs an escape stands (the text's size when none
// does). Eight bytes are looked at a time: a value of many megabytes is scanned at every save.
std::size_t plain_run_end(std::string_view text, std::size_t from)
{
    constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    const auto has_zero = [](uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    while (from + 8 <= text.size()) {
        uint64_t w;
        std::memcpy(&w, text.data() + from, 8);
        // A byte below 0x20, or one equal to 0x7F, '"' or '\'.
        if (((w - ones * 0x20) & ~w & highs) != 0 || has_zero(w ^ (ones * 0x7F)) ||
            has_zero(w ^ (ones * '"')) || has_zero(w ^ (ones * '\\')))
            break;
        from += 8;
    }
    while (from < text.size() && !needs_escape(text[from]))
        ++from;
    return from;
}

// Runs of plain bytes go in whole: a value of many megabytes is a few appends, not one a byte.
void put_quoted(std::string &out, std::string_view text)
{
    out += '"';
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t to = plain_run_end(text, from);
        out.append(text.data() + from, to - from);
        if (to == text.size())
            break;
        const auto c = static_cast<unsigned char>(text[to]);
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
        from = to + 1;
    }
    out += '"';
}

// One key's value lines.
void put_values(std::string &out, const Key &key)
{
    for (const RegValue &v : key.values) {
        // Written as it stood, a value cut with its file would read whole (a number cut short
        // reads as a smaller one): the copy kept of the file holds it.
        if (v.cut)
            continue;
        if (v.unreadable) {
            // As it stood, whatever its type letter.
            out += v.tag;
            out += ' ';
            put_quoted(out, v.name);
            out += ' ';
            out += v.text;
            out += '\n';
            continue;
        }
        switch (v.type) {
        case RegType::String:
            out += "S ";
            put_quoted(out, v.name);
            out += ' ';
            put_quoted(out, v.text);
            break;
        case RegType::Integer:
            out += "I ";
            put_quoted(out, v.name);
            out += ' ';
            {
                char digits[16];
                const auto done = std::to_chars(digits, digits + sizeof digits, v.integer);
                out.append(digits, done.ptr);
            }
            break;
        case RegType::Binary:
            out += "B ";
            put_quoted(out, v.name);
            out += " x";
            for (const uint8_t b : v.data) {
                out += kHex[b >> 4];
                out += kHex[b & 15];
            }
            break;
        }
        out += '\n';
    }
}

// Where a key's lines stand in a text the store wrote: its first line, its value lines and each
// subkey's lines (with theirs below it), the last entry of `child_begins` being where the key's
// lines end. Kept for the keys whose text is worth copying rather than writing again: those of
// many lines and those of large values.
struct KeyText {
    const Key *key;
    std::size_t begin = 0;
    std::size_t values_begin = 0, values_end = 0;
    std::vector<std::size_t> child_begins;
};
struct TextMap {
    std::vector<KeyText> keys;  // in the order of their first lines
    std::unordered_map<const Key *, std::size_t> index;
};
constexpr std::size_t kMappedKeyBytes = 4096;
constexpr std::size_t kMappedValueBytes = 4096;

// The text written last, its tree and its map: a save writes a key that both trees share (the
// keys no change touched, see "the tree") by copying its lines from there.
struct PreviousText {
    const std::string *text = nullptr;
    const Key *root = nullptr;
    const TextMap *map = nullptr;
};

bool same_values(const std::vector<RegValue> &a, const std::vector<RegValue> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const RegValue &x = a[i], &y = b[i];
        if (x.name != y.name || x.type != y.type || x.unreadable != y.unreadable ||
            x.tag != y.tag || x.integer != y.integer || x.text != y.text || x.data != y.data)
            return false;
    }
    return true;
}

// The keys in depth-first order, each after its parent. The walk keeps its own stack: how deep
// the tree goes is the file's business, not the call stack's.
// `expected` is about how long the text will be (the file it was read from): one buffer then
// takes it all, where growing it step by step would copy a large store's text many times over.
// With `previous`, a key the tree shares with the tree written last is copied from that text
// whole, below keys of its map; and the keys worth it are mapped in `map`. A save that changed
// one key of a million then costs a copy of the text, not a million keys written again.
std::string serialize_tree(const Key &root, std::size_t expected = 0,
                           const PreviousText &previous = {}, TextMap *map = nullptr)
{
    std::string out;
    out.reserve(expected + expected / 8 + 64);
    out += kHeader;
    out += '\n';
    const auto old_entry = [&](const Key *old) -> const KeyText * {
        if (!old || !previous.map)
            return nullptr;
        const auto found = previous.map->index.find(old);
        return found == previous.map->index.end() ? nullptr : &previous.map->keys[found->second];
    };
    // Copies the lines [from, to) of the previous text, and the map's entries of the keys that
    // begin there.
    const auto copy_lines = [&](std::size_t from, std::size_t to) {
        const std::size_t at = out.size();
        out.append(*previous.text, from, to - from);
        if (!map)
            return;
        const auto &keys = previous.map->keys;
        auto it = std::lower_bound(keys.begin(), keys.end(), from,
                                   [](const KeyText &k, std::size_t pos) { return k.begin < pos; });
        for (; it != keys.end() && it->begin < to; ++it) {
            KeyText moved = *it;
            moved.begin = moved.begin - from + at;
            moved.values_begin = moved.values_begin - from + at;
            moved.values_end = moved.values_end - from + at;
            for (std::size_t &b : moved.child_begins)
                b = b - from + at;
            map->index[moved.key] = map->keys.size();
            map->keys.push_back(std::move(moved));
        }
    };
    // One key's own lines, its values copied when they are the previous text's; its map entry
    // begun when it is worth one (the place in `map->keys`, or none).
    const auto start_key = [&](const Key &key, std::string_view path_text, const KeyText *old,
                               bool line) -> std::optional<std::size_t> {
        const std::size_t begin = out.size();
        if (line) {
            out += 'K';
            out += path_text;
            out += '\n';
        }
        const std::size_t values_begin = out.size();
        if (old && old->values_end - old->values_begin >= kMappedValueBytes &&
            same_values(key.values, old->key->values))
            out.append(*previous.text, old->values_begin, old->values_end - old->values_begin);
        else
            put_values(out, key);
        if (!map || (key.subkeys.empty() && out.size() - values_begin < kMappedValueBytes))
            return std::nullopt;
        map->keys.push_back(KeyText{&key, begin, values_begin, out.size(), {}});
        return map->keys.size() - 1;
    };
    // A key's entry is kept when its lines (with its subkeys') are many: a save reaches a
    // changed key through the entries of the keys above it. The entries of a key's subkeys come
    // after its own, and those of a small key are small: dropping one drops the last entry.
    const auto end_key = [&](std::size_t entry, bool root) {
        KeyText &k = map->keys[entry];
        k.child_begins.push_back(out.size());
        if (root || out.size() - k.begin >= kMappedKeyBytes ||
            k.values_end - k.values_begin >= kMappedValueBytes) {
            map->index[k.key] = entry;
            return;
        }
        assert(entry + 1 == map->keys.size() && "a small key's subkeys are small");
        map->keys.pop_back();
    };
    // The path of the key being written, quoted as its line holds it, and where each level's
    // part of it begins: a key's line is its parent's and one name more, never all its names
    // quoted again.
    std::string path_text;
    std::vector<std::size_t> part_starts;
    struct Level {
        const Key *key;
        std::size_t next;                 // the subkey to write next
        const KeyText *old;               // the same key's place in the previous text
        std::optional<std::size_t> entry; // its own entry in `map`
    };
    std::vector<Level> stack;
    {
        const KeyText *old = old_entry(previous.root);
        // The root's own line only when it holds values: its subkeys carry their whole paths.
        stack.push_back({&root, 0, old, start_key(root, path_text, old, !root.values.empty())});
    }
    while (!stack.empty()) {
        Level &top = stack.back();
        if (top.next == top.key->subkeys.size()) {
            if (top.entry)
                end_key(*top.entry, stack.size() == 1);
            stack.pop_back();
            if (!part_starts.empty()) {
                path_text.resize(part_starts.back());
                part_starts.pop_back();
            }
            continue;
        }
        const std::size_t i = top.next++;
        const Key &sub = *top.key->subkeys[i];
        if (top.entry)
            map->keys[*top.entry].child_begins.push_back(out.size());
        // The same key at the same path in the previous tree: at the same place when nothing
        // before it went, else found by name.
        const Key *old_sub = nullptr;
        std::size_t old_at = 0;
        if (top.old) {
            const auto &old_subkeys = top.old->key->subkeys;
            old_at = i < old_subkeys.size() && (old_subkeys[i].get() == &sub ||
                                                 old_subkeys[i]->name == sub.name)
                         ? i
                         : find_place(old_subkeys, top.old->key->subkey_slots, sub.name);
            if (old_at < old_subkeys.size())
                old_sub = old_subkeys[old_at].get();
        }
        if (old_sub == &sub) {
            // Unchanged since it was written (a shared key is never changed): its lines as they
            // stand, with those of the unchanged keys that follow it there, in one copy.
            const auto &subkeys = top.key->subkeys;
            const auto &old_subkeys = top.old->key->subkeys;
            const std::vector<std::size_t> &old_begins = top.old->child_begins;
            std::size_t next = i + 1, old_next = old_at + 1;
            while (next < subkeys.size() && old_next < old_subkeys.size() &&
                   subkeys[next] == old_subkeys[old_next]) {
                if (top.entry)
                    map->keys[*top.entry].child_begins.push_back(
                        out.size() + old_begins[old_next] - old_begins[old_at]);
                ++next;
                ++old_next;
            }
            copy_lines(old_begins[old_at], old_begins[old_next]);
            top.next = next;
            continue;
        }
        part_starts.push_back(path_text.size());
        path_text += ' ';
        put_quoted(path_text, sub.name);
        const KeyText *old = old_entry(old_sub);
        stack.push_back({&sub, 0, old, start_key(sub, path_text, old, true)});
    }
    out += kTrailer;
    out += '\n';
    return out;
}

// Reads the records of one line. Every malformation is reported with its line number.
class Parser {
public:
    Parser(std::string_view line, std::size_t number) : m_line(line), m_number(number) {}

    bool at_end() const { return m_pos == m_line.size(); }
    bool blank()
    {
        if (m_pos < m_line.size() && m_line[m_pos] == ' ') {
            ++m_pos;
            return true;
        }
        return false;
    }
    std::optional<std::string> quoted()
    {
        if (m_pos >= m_line.size() || m_line[m_pos] != '"')
            return std::nullopt;
        std::string text;
        for (++m_pos; m_pos < m_line.size(); ++m_pos) {
            // A run of plain bytes is taken whole.
            const std::size_t to = plain_run_end(m_line, m_pos);
            text.append(m_line.data() + m_pos, to - m_pos);
            m_pos = to;
            if (m_pos == m_line.size())
                break;
            const char ch = m_line[m_pos];
            if (ch == '"') {
                ++m_pos;
                return text;
            }
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x20 || c == 0x7F)
                return std::nullopt;  // the writer escapes these: a hand's edit
            if (ch == '\\') {
                if (m_pos + 3 >= m_line.size() || m_line[m_pos + 1] != 'x')
                    return std::nullopt;
                const int hi = hex_digit(m_line[m_pos + 2]), lo = hex_digit(m_line[m_pos + 3]);
                if (hi < 0 || lo < 0)
                    return std::nullopt;
                text += static_cast<char>(hi * 16 + lo);
                m_pos += 3;
            }
        }
        return std::nullopt;  // no closing quote
    }
    std::string_view rest() const { return m_line.substr(m_pos); }
    // integer = [ "-" ] digit { digit }, from -2147483648 to 2147483647 (leading zeros are
    // allowed: they change no number).
    std::optional<int32_t> integer()
    {
        const std::string_view rest = m_line.substr(m_pos);
        if (rest.empty())
            return std::nullopt;
        const std::size_t i = rest[0] == '-' ? 1 : 0;
        if (i == rest.size())
            return std::nullopt;
        int64_t value = 0;
        for (std::size_t k = i; k < rest.size(); ++k) {
            if (rest[k] < '0' || rest[k] > '9')
                return std::nullopt;
            value = value * 10 + (rest[k] - '0');
            if (value > int64_t(INT32_MAX) + 1)
                return std::nullopt;
        }
        if (i)
            value = -value;
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        m_pos = m_line.size();
        return static_cast<int32_t>(value);
    }
    std::optional<std::vector<uint8_t>> hex()
    {
        const std::string_view rest = m_line.substr(m_pos);
        if (rest.empty() || rest[0] != 'x' || (rest.size() - 1) % 2 != 0)
            return std::nullopt;
        std::vector<uint8_t> bytes;
        bytes.reserve((rest.size() - 1) / 2);
        for (std::size_t k = 1; k < rest.size(); k += 2) {
            const int hi = hex_digit(rest[k]), lo = hex_digit(rest[k + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
        }
        m_pos = m_line.size();
        return bytes;
    }
    std::string error(const std::string &what) const
    {
        return "line " + std::to_string(m_number) + ": " + what;
    }

private:
    std::string_view m_line;
    std::size_t m_number;
    std::size_t m_pos = 0;
};

// What a file's parse found.
enum class Parsed : uint8_t {
    Whole,     // every line read
    Cut,       // every line read up to where the file was cut short: `root` holds them
    Damaged,   // a settings file whose structure is damaged: `root` holds what could be read
    Foreign,   // no settings file at all: nothing of it is used
};

// One line of the file: its text without the line end, where its text ends in the file, where
// the next line begins, and whether the file ends inside it (no line end).
struct FileLine {
    std::string_view text;
    std::size_t text_end = 0;
    std::size_t next = 0;
    bool cut = false;
};

FileLine line_at(const std::string &content, std::size_t start)
{
    std::size_t end = content.find('\n', start);
    const bool cut = end == std::string::npos;
    if (cut)
        end = content.size();
    std::size_t text_end = end;
    if (text_end > start && content[text_end - 1] == '\r')
        --text_end;
    return {std::string_view(content.data() + start, text_end - start), text_end, end + 1, cut};
}

// Whether a line stands as a line of its own: the end marker, a key line, or a record whose
// type letter and name read. A line that does not is what a raw line break in a string left.
bool reads_as_line(std::string_view line)
{
    if (line == kTrailer)
        return true;
    if (line.size() < 3 || line[1] != ' ' || line[2] != '"')
        return false;
    const auto letter = static_cast<unsigned char>(line[0]);
    if (letter <= 0x20 || letter >= 0x7F || letter == '"')
        return false;
    if (line[0] == 'K')
        return true;
    Parser p(line.substr(1), 0);
    if (!p.blank() || !p.quoted())
        return false;
    return p.at_end() || p.blank();
}

// Whether a value that opens with a quote closes it (an escape's next byte never closes).
bool quote_closes(std::string_view value)
{
    if (value.empty() || value[0] != '"')
        return true;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (value[i] == '\\')
            ++i;
        else if (value[i] == '"')
            return true;
    }
    return false;
}

// Parses the whole file into root; `why` says what was wrong first. A value whose record names
// it but whose value cannot be read is kept as it stood (see the header); a line that cannot be
// placed in the tree at all is the file's damage, and the parse goes on with the next line:
// values below a key line that cannot be read are left out with it. A file cut short is read as
// far as it goes (Cut, unless it is damaged besides).
Parsed parse_tree(const std::string &content, Key &root, std::string &why)
{
    std::size_t start = 0, number = 0;
    bool header = false, trailer = false;
    Key *key = nullptr;
    // Below a key line that cannot be read, values have no key to go to.
    bool key_lost = false;
    std::string damage, cut_short;
    auto damaged = [&](std::size_t line, const std::string &what) {
        if (damage.empty())
            damage = "line " + std::to_string(line) + ": " + what;
    };
    while (start < content.size()) {
        const FileLine at = line_at(content, start);
        const std::string_view line = at.text;
        start = at.next;
        ++number;
        if (!header) {
            if (at.cut || line != kHeader) {
                why = "line 1: not a settings file";
                return Parsed::Foreign;
            }
            header = true;
            continue;
        }
        if (trailer) {
            damaged(number, "text after the end marker");
            break;
        }
        // The end marker, also when only its own end was cut: nothing of the file is lost.
        if (line == kTrailer || (at.cut && !line.empty() && kTrailer.starts_with(line))) {
            trailer = true;
            continue;
        }
        if (at.cut)
            cut_short = "line " + std::to_string(number) + ": the file ends inside a line";
        Parser p(line.substr(line.empty() ? 0 : 1), number);
        const char tag = line.empty() ? '\0' : line[0];
        if (tag == 'K') {
            // A key line cut short may name another key: it is left out.
            if (at.cut)
                break;
            std::vector<std::string> path;
            bool read = true;
            while (read && !p.at_end()) {
                std::optional<std::string> name;
                if (!p.blank() || !(name = p.quoted()) || name->empty() ||
                    name->find('\\') != std::string::npos) {
                    damaged(number, "a key path that cannot be read");
                    read = false;
                } else if (path.size() == kRegMaxKeyDepth) {
                    damaged(number, "a key path deeper than " + std::to_string(kRegMaxKeyDepth) +
                                        " levels");
                    read = false;
                } else {
                    path.push_back(std::move(*name));
                }
            }
            key = read ? &walk_creating(root, path) : nullptr;
            key_lost = !read;
            continue;
        }
        // A record is a printable type letter, a blank and the value's quoted name; what
        // follows is the value. On the line the file was cut in, a record that does not read
        // was cut: nothing more is wrong.
        const auto letter = static_cast<unsigned char>(tag);
        if (letter <= 0x20 || letter >= 0x7F || letter == '"') {
            if (!at.cut)
                damaged(number, "a line that is no record");
            continue;
        }
        if (!key) {
            if (!key_lost && !at.cut)
                damaged(number, "a value before any key");
            continue;
        }
        RegValue value;
        std::optional<std::string> name;
        // A record may end after its name: that is an empty value, the value's own damage.
        if (!p.blank() || !(name = p.quoted()) || (!p.blank() && !p.at_end())) {
            if (!at.cut)
                damaged(number, "a value name that cannot be read");
            continue;
        }
        value.name = std::move(*name);
        std::string_view stood = p.rest();
        bool cut = at.cut;
        // A string whose quote stays open runs on over the lines that are no lines of their
        // own (a raw line break a hand put in it), up to the line that closes it.
        if (tag == 'S' && !cut && !quote_closes(stood)) {
            const std::size_t stood_begin = static_cast<std::size_t>(stood.data() - content.data());
            std::size_t stood_end = at.text_end;
            while (start < content.size()) {
                const FileLine more = line_at(content, start);
                if (reads_as_line(more.text) ||
                    (more.cut && !more.text.empty() && kTrailer.starts_with(more.text)))
                    break;
                stood_end = more.text_end;
                start = more.next;
                ++number;
                if (more.cut) {
                    cut = true;
                    cut_short = "line " + std::to_string(number) + ": the file ends inside a line";
                    break;
                }
                if (quote_closes(std::string_view(content.data() + stood_begin,
                                                  stood_end - stood_begin)))
                    break;
            }
            stood = std::string_view(content.data() + stood_begin, stood_end - stood_begin);
            p = Parser(stood, number);
        }
        bool read = false;
        if (tag == 'S') {
            value.type = RegType::String;
            if (std::optional<std::string> text = p.quoted(); text && p.at_end()) {
                value.text = std::move(*text);
                read = true;
            }
        } else if (tag == 'I') {
            value.type = RegType::Integer;
            if (const std::optional<int32_t> n = p.integer()) {
                value.integer = *n;
                read = true;
            }
        } else if (tag == 'B') {
            value.type = RegType::Binary;
            if (std::optional<std::vector<uint8_t>> bytes = p.hex()) {
                value.data = std::move(*bytes);
                read = true;
            }
        }
        // A hand's edit or another program's record damages this value only: it is kept as it
        // stands, for its reader to name and replace. A record the file was cut in is never
        // taken, whatever it reads as.
        if (!read || cut) {
            value.unreadable = true;
            value.cut = cut;
            value.tag = tag;
            value.text = stood;
            value.integer = 0;
            value.data.clear();
        }
        put_value(*key, std::move(value));
    }
    if (!header) {
        why = "the file is empty";
        return Parsed::Foreign;
    }
    if (!trailer && cut_short.empty())
        cut_short = "line " + std::to_string(number) + ": the file is cut short (no end marker)";
    if (!damage.empty()) {
        why = damage;
        return Parsed::Damaged;
    }
    if (!cut_short.empty()) {
        why = cut_short;
        return Parsed::Cut;
    }
    return Parsed::Whole;
}

// Cut: read as far as the file goes (see parse_tree); `why` says where it was cut.
enum class FileState : uint8_t { Missing, Read, Cut, Damaged, Unreadable };

// The tree parsed last and the bytes it was parsed from: the next store that reads the same
// bytes takes this tree instead of parsing them again (the IDE's start-up makes a store for
// every reader, each of which would parse the whole file). The tree is never changed while it
// is here: a store copies it before its first change.
struct ParsedFile {
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<Key> tree;
    // Where keys stand in `bytes`, when the store wrote them (none for a file parsed).
    std::shared_ptr<const TextMap> map;
};
std::mutex g_last_parsed_mutex;
ParsedFile g_last_parsed;

// Whether the ordinary file at the path holds exactly these bytes: read through a buffer of a
// fixed size and compared as it comes. Opening never waits (a FIFO is no match).
bool file_holds(const std::string &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                static_cast<std::size_t>(st.st_size) == bytes.size();
    std::vector<char> buffer(same ? std::size_t(1) << 20 : 0);
    std::size_t at = 0;
    while (same) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            same = got == 0 && at == bytes.size();
            break;
        }
        const auto n = static_cast<std::size_t>(got);
        same = n <= bytes.size() - at && std::memcmp(buffer.data(), bytes.data() + at, n) == 0;
        at += n;
    }
    ::close(fd);
    return same;
}

// Reads the file. Read: `bytes` is what it holds and `tree` its tree, a shared one (see above);
// Cut: the same, the tree the caller's own (a cut file's is never shared), and `why` says where
// the file was cut. Every other state leaves both alone; Damaged and Unreadable say why, and
// Damaged gives what could be read of a settings file in `salvage` (null for a file that is
// none).
FileState read_tree(const std::string &path, std::shared_ptr<const std::string> &bytes,
                    std::shared_ptr<Key> &tree, std::string &why,
                    std::shared_ptr<Key> *salvage = nullptr)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return FileState::Missing;
    // A file that still holds the bytes last parsed (every store of the start-up and the close
    // finds it so) is compared piece by piece, never read whole into memory of its own.
    ParsedFile last;
    {
        const std::lock_guard<std::mutex> hold(g_last_parsed_mutex);
        last = g_last_parsed;
    }
    if (last.bytes && file_holds(path, *last.bytes)) {
        bytes = last.bytes;
        tree = last.tree;
        return FileState::Read;
    }
    auto text = std::make_shared<std::string>();
    switch (read_regular_text(path, kRegMaxFileBytes, *text)) {
    case RegularFileStatus::Read:
        break;
    case RegularFileStatus::NotOpened:
        why = std::string("cannot open the file: ") + std::strerror(errno ? errno : EIO);
        return FileState::Unreadable;
    case RegularFileStatus::NotRegular:
        why = S_ISDIR(st.st_mode) ? "it is a folder, not a file"
                                  : "it is not an ordinary file (a FIFO, socket or device)";
        return FileState::Unreadable;
    case RegularFileStatus::TooLarge:
        // Refused unread, and set aside whole as a damaged file is (see the header).
        why = "the file is larger than " + std::to_string(kRegMaxFileBytes >> 20) + " MB";
        return FileState::Damaged;
    case RegularFileStatus::ReadError:
        why = std::string("cannot read the file: ") + std::strerror(errno ? errno : EIO);
        return FileState::Unreadable;
    }
    auto parsed = std::make_shared<Key>();
    switch (parse_tree(*text, *parsed, why)) {
    case Parsed::Whole:
        break;
    case Parsed::Cut:
        bytes = text;
        tree = parsed;
        return FileState::Cut;
    case Parsed::Damaged:
        if (salvage)
            *salvage = std::move(parsed);
        return FileState::Damaged;
    case Parsed::Foreign:
        return FileState::Damaged;
    }
    bytes = text;
    tree = parsed;
    const std::lock_guard<std::mutex> hold(g_last_parsed_mutex);
    g_last_parsed = ParsedFile{std::move(text), std::move(parsed), nullptr};
    return FileState::Read;
}

// An exclusive advisory lock on "<file>.lock" for as long as the object lives.
class FileLock {
public:
    explicit FileLock(const std::string &path)
    {
        // Never opened through a link: made new through a dangling one, the lock file would be
        // a file of ours put wherever the link leads. A link there gives way to a file.
        const std::string name = path + ".lock";
        const int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
        m_fd = ::open(name.c_str(), flags, 0600);
        if (m_fd < 0 && errno == ELOOP && ::unlink(name.c_str()) == 0)
            m_fd = ::open(name.c_str(), flags, 0600);
        struct stat st {};
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
            errno = EINVAL;
            m_error = name + " is not an ordinary file";
            return;
        }
        if (m_fd < 0) {
            m_error = std::strerror(errno);
            return;
        }
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno == EINTR)
                continue;
            m_error = std::strerror(errno);
            ::close(m_fd);
            m_fd = -1;
            return;
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_UN);
            ::close(m_fd);
        }
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    bool locked() const { return m_fd >= 0; }
    const std::string &error() const { return m_error; }

private:
    int m_fd = -1;
    std::string m_error;
};

} // namespace

// A link at the name is moved itself, never followed: what it points to may be any file of the
// user's, and only the settings folder is the store's to rearrange.
std::string set_aside(const std::string &path)
{
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        std::string target = path + ".damaged";
        if (n > 0)
            target += "." + std::to_string(n);
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        fs::rename(path, target, ec);
        return ec ? std::string() : target;
    }
    return std::string();
}

std::string keep_copy_aside(const std::string &path, const std::string &bytes,
                            std::string_view suffix)
{
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        std::string target = path + std::string(suffix);
        if (n > 0)
            target += "." + std::to_string(n);
        const fs::file_status status = fs::symlink_status(target, ec);
        if (fs::exists(status)) {
            // The same bytes kept before (a start that finds the same value again) are named,
            // not kept once more.
            if (fs::is_regular_file(status) && file_holds(target, bytes))
                return target;
            continue;
        }
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return std::string();
        }
        bool ok = write_all(fd, bytes) == 0 && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        if (ok)
            return target;
        ::unlink(target.c_str());
        return std::string();
    }
    return std::string();
}

namespace {

// Writes the text to a temporary file beside the target, syncs it and renames it over the
// target; the old file stays whole when anything fails.
bool write_atomically(const std::string &path, const std::string &text, std::string &why)
{
    // Made new, never opened through whatever stands at the name (a link left by a process
    // that ended with this number would have its target emptied).
    const std::string temp = path + ".tmp." + std::to_string(::getpid());
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0600);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        fd = ::open(temp.c_str(), flags, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = true;
    if (const int error = write_all(fd, text)) {
        why = std::strerror(error);
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

// The journal's replay: each change made again, to the tree of the file as it is now; a value
// set is taken from `own`, the store's own tree (see Change).
void apply_change(Key &root, const RegistryStore::Change &change, Key &own)
{
    using Kind = RegistryStore::Change::Kind;
    const std::vector<std::string> path = split_path(change.path);
    switch (change.kind) {
    case Kind::CreateKey:
        walk_creating(root, path);
        return;
    case Kind::SetValue: {
        Key &key = walk_creating(root, path);
        const Key *own_key = walk(own, path);
        const std::size_t at =
            own_key ? find_place(own_key->values, own_key->value_slots, change.name) : 0;
        if (own_key && at < own_key->values.size())
            put_value(key, own_key->values[at]);
        return;
    }
    case Kind::DeleteValue:
        if (Key *key = walk_owning(root, path))
            remove_value(*key, change.name);
        return;
    case Kind::DeleteKey:
        remove_key(root, path);
        return;
    }
}
} // namespace

// ---- the store ---------------------------------------------------------------------------------

void forget_last_parsed()
{
    const std::lock_guard<std::mutex> hold(g_last_parsed_mutex);
    g_last_parsed = ParsedFile{};
}

std::string default_registry_path()
{
    std::string base;
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/korvex/registry.kxreg";
}

// ---- sessions ----------------------------------------------------------------------------------

namespace {
std::mutex g_sessions_mutex;
std::unordered_map<std::string, RegistrySession *> g_sessions;
} // namespace

RegistrySession::RegistrySession(std::string path)
{
    m_store.reset(new RegistryStore(path, RegistryStore::SessionTag{}));
    const std::lock_guard<std::mutex> hold(g_sessions_mutex);
    const bool added = g_sessions.emplace(std::move(path), this).second;
    assert(added && "one session on a file at a time");
    (void)added;
}

RegistrySession::~RegistrySession()
{
    const std::lock_guard<std::mutex> hold(g_sessions_mutex);
    for (auto it = g_sessions.begin(); it != g_sessions.end(); ++it)
        if (it->second == this) {
            g_sessions.erase(it);
            break;
        }
}

bool RegistrySession::commit() { return m_store->flush(); }

RegistrySession *RegistrySession::open_on(const std::string &path)
{
    const std::lock_guard<std::mutex> hold(g_sessions_mutex);
    const auto found = g_sessions.find(path);
    return found == g_sessions.end() ? nullptr : found->second;
}

// ---- the store ---------------------------------------------------------------------------------

RegistryStore::RegistryStore(std::string path) : m_path(std::move(path))
{
    // In a session the file was read when it opened: this store starts from the session's tree
    // (shared, copied on its first change) and hands its changes back to it (flush).
    if (RegistrySession *session = RegistrySession::open_on(m_path)) {
        RegistryStore &own = session->store();
        m_root = own.m_root;
        m_root_shared = true;
        own.m_root_shared = true;
        // What the file holds is the session's business: a flush after the session (a store
        // that outlives it) merges its changes into the file as it then stands.
        m_base_known = false;
        return;
    }
    read_file();
}

RegistryStore::RegistryStore(std::string path, SessionTag) : m_path(std::move(path))
{
    read_file();
}

void RegistryStore::read_file()
{
    std::string why;
    FileState state = read_tree(m_path, m_base_bytes, m_root, why);
    if (state == FileState::Damaged) {
        // Look again under the lock: another process may just have written a whole file.
        FileLock lock(m_path);
        why.clear();
        std::shared_ptr<Key> salvage;
        state = read_tree(m_path, m_base_bytes, m_root, why, &salvage);
        if (state == FileState::Damaged) {
            // A signal that would end the process waits until the file is whole again: the
            // store is never left without its file, nor a scratch file beside it.
            const kxsignals::StopSignalsHeld held;
            m_damage = Damage{m_path, set_aside(m_path), why};
            // What could be read becomes the file at once: every store made on it after this
            // one (each reader of the start-up makes its own) finds the same values.
            std::string write_why;
            if (salvage && !m_damage->kept_as.empty()) {
                auto text = std::make_shared<std::string>(serialize_tree(*salvage));
                if (write_atomically(m_path, *text, write_why)) {
                    m_root = std::move(salvage);
                    m_base_bytes = std::move(text);
                    m_damage->kept_readable = true;
                }
            }
        }
    }
    // A file cut short stays in use, read as far as it goes; what it held is kept beside it,
    // since the next save writes the file whole without what the cut line held.
    if (state == FileState::Cut) {
        m_damage = Damage{m_path, keep_copy_aside(m_path, *m_base_bytes), why, true, true};
        m_read_cut = true;
    }
    if (state == FileState::Unreadable)
        m_damage = Damage{m_path, std::string(), why};
    // The tree stands for the file as it is (missing, once a damaged one went aside, or the
    // readable part written in its place) only when the file was read or is not there.
    m_base_known = state == FileState::Read || state == FileState::Cut ||
                   state == FileState::Missing ||
                   (state == FileState::Damaged && !m_damage->kept_as.empty());
    m_root_shared = state == FileState::Read;
    if (!m_root)
        m_root = std::make_shared<Key>();
}

RegistryStore::~RegistryStore() = default;

std::shared_ptr<const std::string> RegistryStore::bytes_read() const
{
    return m_base_known ? m_base_bytes : nullptr;
}

std::optional<RegistryStore::Damage> RegistryStore::take_damage()
{
    std::optional<Damage> d = std::move(m_damage);
    m_damage.reset();
    return d;
}

void RegistryStore::fail(std::string why) { m_last_error = std::move(why); }

RegistryStore::Key *RegistryStore::resolve(const std::vector<std::string> &path) const
{
    return walk(*m_root, path);
}

// Every change goes through here first: a tree other stores read is copied before it changes.
RegistryStore::Key &RegistryStore::own_root()
{
    if (m_root_shared) {
        m_root = copy_tree(*m_root);
        m_root_shared = false;
    }
    return *m_root;
}

bool RegistryStore::open_key(std::string_view path, bool can_create)
{
    std::vector<std::string> parts = split_path(path);
    if (parts.size() > kRegMaxKeyDepth) {
        fail("a key path deeper than " + std::to_string(kRegMaxKeyDepth) + " levels");
        return false;
    }
    for (const std::string &p : parts)
        if (p.size() > kRegMaxKeyName) {
            fail("a key name longer than " + std::to_string(kRegMaxKeyName) + " bytes");
            return false;
        }
    std::string text = join_path(parts);
    if (!resolve(parts)) {
        if (!can_create) {
            fail("no key " + text);
            return false;
        }
        walk_creating(own_root(), parts);
        m_journal.push_back(Change{Change::Kind::CreateKey, text, std::string()});
    }
    m_current = std::move(parts);
    m_current_text = std::move(text);
    m_current_open = true;
    return true;
}

void RegistryStore::close_key()
{
    m_current.clear();
    m_current_text.clear();
    m_current_open = false;
}

bool RegistryStore::key_exists(std::string_view path) const
{
    return resolve(split_path(path)) != nullptr;
}

bool RegistryStore::delete_key(std::string_view path)
{
    std::vector<std::string> parts = split_path(path);
    if (parts.empty() || !resolve(parts) || !remove_key(own_root(), parts))
        return false;
    m_journal.push_back(Change{Change::Kind::DeleteKey, join_path(parts), std::string()});
    if (m_current_open && !resolve(m_current))
        close_key();
    return true;
}

std::vector<std::string> RegistryStore::key_names() const
{
    std::vector<std::string> names;
    if (const Key *key = m_current_open ? resolve(m_current) : nullptr)
        for (const auto &k : key->subkeys)
            names.push_back(k->name);
    return names;
}

std::vector<std::string> RegistryStore::value_names() const
{
    std::vector<std::string> names;
    if (const Key *key = m_current_open ? resolve(m_current) : nullptr)
        for (const RegValue &v : key->values)
            names.push_back(v.name);
    return names;
}

const RegValue *RegistryStore::current_value(std::string_view name) const
{
    Key *key = m_current_open ? resolve(m_current) : nullptr;
    return key ? find_value(*key, name) : nullptr;
}

bool RegistryStore::value_exists(std::string_view name) const
{
    return current_value(name) != nullptr;
}

std::optional<RegType> RegistryStore::value_type(std::string_view name) const
{
    const RegValue *v = current_value(name);
    if (!v || (v->unreadable && v->tag != 'S' && v->tag != 'I' && v->tag != 'B'))
        return std::nullopt;
    return v->type;
}

std::optional<std::string> RegistryStore::unreadable_value(std::string_view name) const
{
    const RegValue *v = current_value(name);
    if (!v || !v->unreadable)
        return std::nullopt;
    return v->text;
}

std::optional<char> RegistryStore::unreadable_tag(std::string_view name) const
{
    const RegValue *v = current_value(name);
    if (!v || !v->unreadable)
        return std::nullopt;
    return v->tag;
}

bool RegistryStore::unreadable_cut(std::string_view name) const
{
    const RegValue *v = current_value(name);
    return v && v->unreadable && v->cut;
}

std::optional<std::size_t> RegistryStore::oversized_value(std::string_view name) const
{
    const RegValue *v = current_value(name);
    if (!v || v->unreadable)
        return std::nullopt;
    const std::size_t size = v->type == RegType::String   ? v->text.size()
                             : v->type == RegType::Binary ? v->data.size()
                                                          : 0;
    if (size <= kRegMaxValueBytes)
        return std::nullopt;
    return size;
}

std::optional<std::string> RegistryStore::read_string(std::string_view name) const
{
    const RegValue *v = current_value(name);
    if (!v || v->unreadable || v->type != RegType::String || v->text.size() > kRegMaxValueBytes)
        return std::nullopt;
    return v->text;
}

std::optional<int32_t> RegistryStore::read_integer(std::string_view name) const
{
    const RegValue *v = current_value(name);
    if (!v || v->type != RegType::Integer || v->unreadable)
        return std::nullopt;
    return v->integer;
}

std::optional<double> RegistryStore::read_float(std::string_view name) const
{
    const RegValue *v = current_value(name);
    if (!v || v->unreadable || v->type != RegType::Binary || v->data.size() != 8)
        return std::nullopt;
    return bytes_double(v->data);
}

std::optional<bool> RegistryStore::read_bool(std::string_view name) const
{
    const std::optional<int32_t> n = read_integer(name);
    if (!n)
        return std::nullopt;
    return *n != 0;
}

std::optional<std::vector<uint8_t>> RegistryStore::read_binary(std::string_view name) const
{
    const RegValue *v = current_value(name);
    if (!v || v->unreadable || v->type != RegType::Binary || v->data.size() > kRegMaxValueBytes)
        return std::nullopt;
    return v->data;
}

bool RegistryStore::set_value(RegValue value)
{
    if (!m_current_open) {
        fail("no key is open");
        return false;
    }
    if (value.name.size() > kRegMaxValueName) {
        fail("a value name longer than " + std::to_string(kRegMaxValueName) + " bytes");
        return false;
    }
    if (value.text.size() > kRegMaxValueBytes || value.data.size() > kRegMaxValueBytes) {
        fail("a value larger than " + std::to_string(kRegMaxValueBytes) + " bytes");
        return false;
    }
    if (!resolve(m_current)) {
        fail("the open key no longer exists");
        return false;
    }
    std::string name = value.name;
    put_value(*walk_owning(own_root(), m_current), std::move(value));
    // A key made and then given its first value is one entry: setting a value makes its key on
    // the replay too. A value written again right after itself is one entry as well (the replay
    // takes the last value from the tree either way).
    if (!m_journal.empty() && m_journal.back().path == m_current_text) {
        Change &last = m_journal.back();
        if (last.kind == Change::Kind::CreateKey)
            m_journal.pop_back();
        else if (last.kind == Change::Kind::SetValue && last.name == name)
            return true;
    }
    m_journal.push_back(Change{Change::Kind::SetValue, m_current_text, std::move(name)});
    return true;
}

namespace {
RegValue named(std::string_view name, RegType type)
{
    RegValue v;
    v.name = name;
    v.type = type;
    return v;
}
} // namespace

bool RegistryStore::write_string(std::string_view name, std::string_view text)
{
    RegValue v = named(name, RegType::String);
    v.text = text;
    return set_value(std::move(v));
}

bool RegistryStore::write_integer(std::string_view name, int32_t value)
{
    RegValue v = named(name, RegType::Integer);
    v.integer = value;
    return set_value(std::move(v));
}

bool RegistryStore::write_float(std::string_view name, double value)
{
    RegValue v = named(name, RegType::Binary);
    v.data = double_bytes(value);
    return set_value(std::move(v));
}

bool RegistryStore::write_bool(std::string_view name, bool value)
{
    return write_integer(name, value ? 1 : 0);
}

bool RegistryStore::write_binary(std::string_view name, const void *data, std::size_t size)
{
    if (size > kRegMaxValueBytes) {
        fail("a value larger than " + std::to_string(kRegMaxValueBytes) + " bytes");
        return false;
    }
    RegValue v = named(name, RegType::Binary);
    const auto *bytes = static_cast<const uint8_t *>(data);
    v.data.assign(bytes, bytes + (bytes ? size : 0));
    return set_value(std::move(v));
}

bool RegistryStore::delete_value(std::string_view name)
{
    if (!current_value(name) || !remove_value(*walk_owning(own_root(), m_current), name))
        return false;
    m_journal.push_back(Change{Change::Kind::DeleteValue, m_current_text, std::string(name)});
    return true;
}

bool RegistryStore::has_changes() const { return !m_journal.empty(); }

std::string RegistryStore::serialize() const { return serialize_tree(*m_root); }

void RegistryStore::absorb(RegistryStore &member)
{
    using Kind = Change::Kind;
    for (Change &change : member.m_journal) {
        const std::vector<std::string> path = split_path(change.path);
        switch (change.kind) {
        case Kind::CreateKey:
            if (resolve(path))
                continue;
            walk_creating(own_root(), path);
            break;
        case Kind::SetValue: {
            // The value as the member's last change of that name left it; a later entry takes
            // out one that went again.
            const Key *from = walk(*member.m_root, path);
            const std::size_t at =
                from ? find_place(from->values, from->value_slots, change.name) : 0;
            if (!from || at == from->values.size())
                continue;
            put_value(walk_creating(own_root(), path), from->values[at]);
            break;
        }
        case Kind::DeleteValue: {
            const Key *key = resolve(path);
            if (!key || find_place(key->values, key->value_slots, change.name) ==
                            key->values.size())
                continue;
            remove_value(*walk_owning(own_root(), path), change.name);
            break;
        }
        case Kind::DeleteKey:
            if (!resolve(path) || !remove_key(own_root(), path))
                continue;
            break;
        }
        m_journal.push_back(std::move(change));
    }
    member.m_journal.clear();
    member.m_root = m_root;
    member.m_root_shared = true;
    m_root_shared = true;
}

bool RegistryStore::flush()
{
    if (m_journal.empty())
        return true;
    // In a session the changes go to the session's store, which writes them all at once.
    if (RegistrySession *session = RegistrySession::open_on(m_path);
        session && &session->store() != this) {
        session->store().absorb(*this);
        if (m_current_open && !resolve(m_current))
            close_key();
        return true;
    }
    std::error_code ec;
    const fs::path parent = fs::path(m_path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) {
            fail("cannot make the folder " + parent.string() + ": " + ec.message());
            return false;
        }
    }
    FileLock lock(m_path);
    if (!lock.locked()) {
        fail("cannot lock " + m_path + ": " + lock.error());
        return false;
    }
    // The file as it is now. When it still holds what this store read (or is still missing),
    // this store's tree is the merge already; else the journal is replayed onto the file's tree.
    std::shared_ptr<const std::string> now_bytes;
    std::shared_ptr<Key> now_tree;
    std::string why;
    std::shared_ptr<Key> salvage;
    const FileState state = read_tree(m_path, now_bytes, now_tree, why, &salvage);
    std::shared_ptr<Key> merged;
    // A damaged file set aside is replaced before a signal may end the process (see the
    // constructor).
    std::optional<kxsignals::StopSignalsHeld> held;
    switch (state) {
    case FileState::Missing:
        if (m_base_known && !m_base_bytes)
            merged = m_root;
        break;
    case FileState::Read:
    case FileState::Cut:
        if (m_base_known && m_base_bytes && *m_base_bytes == *now_bytes) {
            merged = m_root;
            break;
        }
        merged = state == FileState::Read ? copy_tree(*now_tree) : now_tree;
        // Cut short since this store read it: what the cut line held is kept beside it.
        if (state == FileState::Cut) {
            m_damage = Damage{m_path, keep_copy_aside(m_path, *now_bytes), why, true, true};
            m_read_cut = true;
        }
        break;
    case FileState::Damaged:
        held.emplace();
        m_damage = Damage{m_path, set_aside(m_path), why};
        if (m_damage->kept_as.empty()) {
            fail("cannot move the damaged file " + m_path + " aside");
            return false;
        }
        // The changes go onto what could be read of it, as a start-up's load keeps it.
        if (salvage) {
            merged = std::move(salvage);
            m_damage->kept_readable = true;
        }
        break;
    case FileState::Unreadable:
        fail(m_path + ": " + why);
        return false;
    }
    if (!merged) {
        merged = std::make_shared<Key>();
        for (const Change &change : m_journal)
            apply_change(*merged, change, *m_root);
    } else if (merged != m_root) {
        for (const Change &change : m_journal)
            apply_change(*merged, change, *m_root);
    }
    if (m_read_cut) {
        if (merged == m_root && m_root_shared) {
            merged = copy_tree(*m_root);
            m_root_shared = false;
        }
        drop_cut_values(*merged);
    }
    // The file is the store's own: the new one takes the name itself, so a link there is
    // replaced (its target keeps its bytes) and so is a hard-linked name (the file's other names
    // keep theirs).
    PreviousText previous;
    ParsedFile last;
    {
        const std::lock_guard<std::mutex> hold(g_last_parsed_mutex);
        last = g_last_parsed;
    }
    if (last.map && now_bytes && last.bytes == now_bytes)
        previous = PreviousText{last.bytes.get(), last.tree.get(), last.map.get()};
    auto map = std::make_shared<TextMap>();
    auto text = std::make_shared<std::string>(
        serialize_tree(*merged, now_bytes ? now_bytes->size() : 0, previous, map.get()));
    if (!write_atomically(m_path, *text, why)) {
        fail("cannot write " + m_path + ": " + why);
        return false;
    }
    // The tree written is the file's tree now: the next store made on the file (every saver of
    // the close makes its own) shares it instead of parsing the file again, and this store copies
    // it, as any sharer does, before its next change.
    {
        const std::lock_guard<std::mutex> hold(g_last_parsed_mutex);
        g_last_parsed = ParsedFile{text, merged, std::move(map)};
    }
    m_root = std::move(merged);
    m_root_shared = true;
    m_base_bytes = std::move(text);
    m_base_known = true;
    m_read_cut = false;
    m_journal.clear();
    if (m_current_open && !resolve(m_current))
        close_key();
    return true;
}
