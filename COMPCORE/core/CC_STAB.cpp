// CC_STAB: symbol tables, keywords, character classes, the identifier scanner and tag tables.
// Both symbol tables are open-addressing hash tables of entry indexes into one shared symbol
// area; names live in one shared name area. A slot whose entry lies outside its table's live
// range [entry start, next free entry) is a leftover of an emptied scope: it ends a lookup and
// may be reused by an insertion. Every insertion leaves at least one empty slot, so a lookup
// always ends. Overflow of the slots, the symbol area or the name area ends the compile with
// xCCErrOvflo before anything is written.
#include "CC_STAB.h"

#include "CC_ER.h"
#include "input/CC_IN.h"
#include "CC_OBJ.h"
#include "guiExceptions.h"
#include "guiInterface.h"
#include "StringResources.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>

// ---- character classes ------------------------------------------------------------------------

namespace {

// Gives every byte exactly one class value, or 0, by testing in a fixed order. Because the blank
// and line-end tests come before the last test, bytes 9, 12, 26, 10 and 13 keep their own classes
// instead of counting as letters. Any byte above 127, and the control bytes 1 to 31 not classed
// earlier except 27, count as letters: byte 200 gives kClassLetter. Bytes 0 and 27 and the
// punctuation not listed stay 0.
constexpr std::array<uint8_t, 256> make_char_classes() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        uint8_t k = 0;
        bool ascii_alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (ascii_alpha)
            k = kClassLetter;
        else if (c >= '0' && c <= '9')
            k = kClassDigit;
        else if (c == ' ' || c == 9 || c == 12 || c == 26)
            k = kClassBlank;
        else if (c == 10 || c == 13)
            k = kClassLineEnd;
        else if (c == '_')
            k = kClassUnderscore;
        else if (c == '.')
            k = kClassPeriod;
        else if (c > 127 || (c >= 1 && c <= 31 && c != 27))
            k = kClassLetter;
        t[static_cast<std::size_t>(c)] = k;
    }
    return t;
}

// Built during compilation, so the table is complete before any scanning starts.
constexpr std::array<uint8_t, 256> kCharClasses = make_char_classes();
// If the order of tests changes so that underscore, byte 0 or byte 27 get a different class, the
// build fails here.
static_assert(kCharClasses['_'] == kClassUnderscore && kCharClasses[0] == 0 && kCharClasses[27] == 0);

} // namespace

// Has nothing to do, so calling it at any point changes nothing.
void build_char_classes() {} // the table is built at compile time

// Indexing by unsigned char sends bytes above 127 to entries 128 to 255 instead of negative
// indexes.
uint8_t char_class(unsigned char c) { return kCharClasses[c]; }

// ---- keywords ---------------------------------------------------------------------------------

namespace {

// The position of a text in this array is the index that keyword_index returns and keyword_text
// accepts.
constexpr const char *kKeywords[kKeywordCount] = {
    "abandon", "abort", "align", "always_on", "anymem", "asm", "auto", "bbram", "break", "case",
    "char", "cofunc", "const", "continue", "costate", "debug", "default", "do", "else", "enum",
    "extern", "firsttime", "float", "for", "goto", "if", "init_on", "int", "interrupt",
    "interrupt_vector", "__lcall__", "long", "nodebug", "norst", "nouseix", "protected", "ret",
    "return", "root", "segchain", "shared", "short", "size", "sizeof", "speed", "static",
    "struct", "switch", "typedef", "union", "unsigned", "useix", "waitfor", "waitfordone",
    "while", "xdata", "xmem", "xmemok", "xstring", "yield",
};

// Multiplies by 17 and adds each character as a signed char, over at most 16 characters, and wraps
// to 16 bits. For example, "do" gives 100, then 100*17+111 = 1811. Names that agree in their first
// 16 characters hash the same, so keyword_index still compares the full texts.
constexpr uint16_t keyword_hash_of(const char *text) {
    uint16_t h = 0;
    for (int i = 0; i < 16 && text[i]; ++i)
        h = static_cast<uint16_t>(h * 17 + static_cast<signed char>(text[i]));
    return h;
}

// Holds one bit for each possible 16-bit hash, set for each keyword's hash, plus each keyword's
// hash by index. If two keywords shared a hash, keyword_index would stop at the first of them and
// never return the second, so a collision is asserted against.
struct KeywordSet {
    std::array<uint64_t, 65536 / 64> bits{};
    std::array<uint16_t, kKeywordCount> hashes{};
    bool collision = false;
    KeywordSet() {
        for (int i = 0; i < kKeywordCount; ++i) {
            uint16_t h = keyword_hash_of(kKeywords[i]);
            uint64_t &word = bits[h / 64];
            uint64_t bit = uint64_t{1} << (h % 64);
            // Reads the bit before setting it, so a hash that an earlier keyword already set marks
            // a collision.
            collision = collision || (word & bit);
            word |= bit;
            hashes[static_cast<std::size_t>(i)] = h;
        }
        assert(!collision && "keyword hash collision");
    }
};

// A function-local static, built on the first keyword lookup and kept for the rest of the run.
const KeywordSet &keyword_set() {
    static const KeywordSet set;
    return set;
}

} // namespace

uint16_t keyword_hash_value(const char *text) { return keyword_hash_of(text); }

// The bitset test rejects most identifiers with one lookup. The linear scan over the stored hashes
// runs only when some keyword has this hash.
int keyword_index(const char *name) {
    const KeywordSet &ks = keyword_set();
    uint16_t h = keyword_hash_of(name);
    if (!(ks.bits[h / 64] & (uint64_t{1} << (h % 64))))
        return -1;
    for (int i = 0; i < kKeywordCount; ++i)
        if (ks.hashes[static_cast<std::size_t>(i)] == h)
            return std::strcmp(kKeywords[i], name) == 0 ? i : -1;
    return -1;
}

bool is_keyword(const char *name) { return keyword_index(name) >= 0; }

// Any index outside 0 to kKeywordCount-1 gives nullptr.
const char *keyword_text(int index) {
    return index >= 0 && index < kKeywordCount ? kKeywords[index] : nullptr;
}

// ---- the identifier scanner ---------------------------------------------------------------------

int scan_identifier(char *buffer, bool across_lines, bool accept_other) {
    // The buffer is emptied first, so a caller always sees a terminated text, even when the
    // function returns 0.
    buffer[0] = 0;
    // Without across_lines, only blank-class bytes are skipped, so a line end stops the skip. With
    // it, the cross-line skip runs only when the current byte is below 33.
    if (!across_lines) {
        while (char_class(static_cast<unsigned char>(*input_pointer())) & kClassBlank)
            advance_input(1);
    } else if (static_cast<unsigned char>(*input_pointer()) < 33) {
        skip_blanks_across_lines();
    }
    int found = is_identifier_start(static_cast<unsigned char>(*input_pointer())) ? 1 : 0;
    // Returns 0 with the input left at the offending character, having consumed only the blanks.
    if (!found && !accept_other)
        return 0;
    // When accept_other lets a run through that does not begin with an identifier start, its
    // characters are consumed but nothing is kept, and the buffer stays empty.
    std::size_t kept = 0;
    while (is_identifier_char(static_cast<unsigned char>(*input_pointer()))) {
        char c = next_char(); // noted for bracket matching, column advanced
        // Characters past kMaxIdentifier are consumed but dropped, so the buffer needs
        // kMaxIdentifier+1 bytes.
        if (found && kept < kMaxIdentifier)
            buffer[kept++] = c;
    }
    buffer[kept] = 0;
    return found;
}

// ---- symbol tables ------------------------------------------------------------------------------

namespace {

// Sizes the name area at one full-length key plus its terminator for each symbol slot. It also
// scales the 512- and 256-entry margins of reserve_symbol_areas into bytes.
constexpr std::size_t kNameBytesPerSymbol = 33;
// Marks a slot that has not been used since the table was last cleared. A stale index fails live()
// as well, but insert_at_hash counts only kNoEntry slots as new.
constexpr int32_t kNoEntry = -1;

// The entries of one table occupy [entry_start, next_entry) of g_area, below entry_limit. Its
// names occupy [name_start, next_name) of g_names, below name_limit. used_slots also counts stale
// slots, so it grows until the slots are cleared or rolled back.
struct Table {
    std::vector<int32_t> slots; // entry index or kNoEntry
    std::size_t used_slots = 0; // slots that are not kNoEntry
    std::size_t entry_start = 0, entry_limit = 0, next_entry = 0;
    // The index of the entry that add_symbol returned last; kNoEntry after the table is cleared.
    int32_t last_entry = kNoEntry;
    std::size_t name_start = 0, name_limit = 0, next_name = 0;
};

// A slot written while the compile mode word is non-zero, so that rollback_global_symbols can
// empty it again.
struct HashfixSlot {
    SymbolTableId table;
    std::size_t slot;
};

// Global entries grow upward from 0 and local entries from the local start. Only
// allocate_symbol_tables resizes the vector, so symbol pointers stay valid until it runs again.
std::vector<symbol> g_area;          // the symbol area
std::vector<char> g_names;           // the name area
Table g_tables[2];                   // global, local
std::vector<HashfixSlot> g_hashfix;  // capacity: the global slot count
// The global next_entry recorded by set_global_symbol_mark; rollback_global_symbols drops the
// entries from this index upward.
std::size_t g_global_mark = 0;
// The entry that find_symbol found last. It is reset whenever that entry is dropped.
symbol *g_last_found = nullptr;
bool g_local_scope = false;
std::vector<std::size_t> g_block_marks; // local entry index where each open block began
bool g_placement_xmem = false;
bool g_at_sign_names = false;
// Set nodes never move, so the c_str pointers kept in symbol::file stay valid until
// reset_global_symbols clears the set.
std::set<std::string, std::less<>> g_decl_files; // stable texts for symbol::file
const char kNoFile[] = "";

Table &table_of(SymbolTableId id) { return g_tables[id]; }

// kNoEntry fails the first test. An index left behind by an emptied scope or a rolled-back entry
// fails the range test.
bool live(const Table &t, int32_t idx) {
    return idx >= 0 && static_cast<std::size_t>(idx) >= t.entry_start &&
           static_cast<std::size_t>(idx) < t.next_entry;
}

// The stored form of a name: identifier characters only, at most 32 (with the at-sign option a
// name starting with "@" is that one character).
void make_key(const char *name, char key[kMaxIdentifier + 1]) {
    std::size_t n = 0;
    if (g_at_sign_names && name[0] == '@') {
        key[n++] = '@';
    } else {
        while (n < kMaxIdentifier && (is_identifier_char(static_cast<unsigned char>(name[n])) ||
                                      name[n] == '`')) { // "`" comes from mangle_local_name
            key[n] = name[n];
            ++n;
        }
    }
    key[n] = 0;
}

// Sums the bytes into s and doubles-and-adds them into t, with unsigned wrap-around. For example,
// "ab" gives s=195 and t=2*97+98=292, so 195+876=1071, which is slot 47 of 128.
std::size_t hash_slot(const char *key, std::size_t slot_count) {
    uint32_t s = 0, t = 0;
    for (const char *p = key; *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        s += c;
        t = 2 * t + c;
    }
    return (s + 3 * t) % slot_count;
}

// Reported both when the slots run out and when an entry area overflows.
const char *const kHashFull = "Hash table full, increase symbol table size.";

// Reports at the current position, optionally shows the box with the title from resource 16, and
// then throws. It never returns, so callers can treat what follows it as unreachable on overflow.
[[noreturn]] void stop_compile(const char *error, const char *box) {
    error_here("%s", error);
    if (box)
        ShowAppMessageBox(box, std::string(string_resource(16)), 0);
    throw xCCErrOvflo(KX_HERE);
}

// Probes linearly from the hash slot. insert_at_hash places an entry in the first non-live slot of
// its sequence, so the first non-live slot met here ends the search. With kind_filter, only kinds
// 253 and 255 match; a same-named entry of another kind is passed over and probing goes on.
symbol *find_in(SymbolTableId id, const char *key, bool kind_filter) {
    Table &t = table_of(id);
    const std::size_t n = t.slots.size();
    if (n == 0)
        return nullptr;
    std::size_t slot = hash_slot(key, n);
    for (std::size_t probes = 0; probes < n; ++probes, slot = (slot + 1) % n) {
        int32_t idx = t.slots[slot];
        if (!live(t, idx))
            return nullptr;
        symbol &e = g_area[static_cast<std::size_t>(idx)];
        if (std::strcmp(e.name, key) == 0 && (!kind_filter || e.kind == 253 || e.kind == 255))
            return &e;
    }
    error_here("%s", kHashFull); // unreachable while one slot stays empty
    return nullptr;
}

// Takes the first non-live slot. A stale slot is reused without raising used_slots, because it was
// counted when first filled. An empty slot is taken only if one empty slot remains afterwards:
// with 128 slots and 127 used, 127+1 >= 128 stops the compile.
void insert_at_hash(SymbolTableId id, int32_t idx, const char *key) {
    Table &t = table_of(id);
    const std::size_t n = t.slots.size();
    std::size_t slot = hash_slot(key, n);
    for (std::size_t probes = 0; probes < n; ++probes, slot = (slot + 1) % n) {
        int32_t old = t.slots[slot];
        if (live(t, old))
            continue;
        if (old == kNoEntry) {
            if (t.used_slots + 1 >= n) // keep one empty slot so every lookup ends
                break;
            ++t.used_slots;
        }
        t.slots[slot] = idx;
        // Each slot written during a compile with a non-zero mode word is recorded for rollback.
        // The list's capacity is fixed by allocate_symbol_tables, so on overflow the slot stays
        // written but unrecorded.
        if (compile_mode_word() != 0) {
            if (g_hashfix.size() < g_hashfix.capacity())
                g_hashfix.push_back(HashfixSlot{id, slot});
            else
                error_here("%s", "Internal limit: Hashfix table overflow.");
        }
        return;
    }
    stop_compile(kHashFull, nullptr);
}

// Copies the current file name into g_decl_files once and returns the set's copy, so the entry's
// pointer outlives the caller's text. A null or empty name gives kNoFile.
const char *stable_file_name() {
    const char *f = get_error_file_name();
    if (!f || !*f)
        return kNoFile;
    return g_decl_files.emplace(f).first->c_str();
}

// Resource 491 serves as the format when it exists; otherwise the built-in text does.
void report_previously_defined_name(const char *name) {
    std::string_view text = string_resource(491);
    error_here(text.empty() ? "%s previously defined." : text.data(), name);
}

// Takes a pointer difference, so e must point into g_area.
std::size_t symbol_index(const symbol *e) { return static_cast<std::size_t>(e - g_area.data()); }

// Builds a temporary node from the entry and asks obj_size with mode 1, so an array records the
// bytes of the whole array. Results above 65535 are clamped: int[40000] gives 80000, stored as
// 65535.
uint16_t computed_size(symbol *e) {
    object node;
    obj_from_symbol(&node, e);
    uint32_t size = obj_size(&node, 1);
    return static_cast<uint16_t>(std::min<uint32_t>(size, 0xFFFF));
}

// Checks room for two entries and for the name before writing anything. With entry_limit 100,
// next_entry 98 passes, while 99 stops the compile, so the last entry position is never filled.
symbol *make_entry(SymbolTableId id, const char *key, uint32_t declarator, int32_t type,
                   int16_t value, uint8_t kind, const uint16_t *dims, int dim_count) {
    Table &t = table_of(id);
    if (t.entry_limit < t.next_entry + 2)
        stop_compile(kHashFull, id == kGlobalTable
                                    ? "Global symbol table overflow, increase symbol table size."
                                    : "Local symbol table overflow, increase symbol table size.");
    std::size_t len = std::strlen(key);
    if (t.next_name + len + 1 > t.name_limit)
        stop_compile("Symbol ID space exhausted, use shorter names.",
                     "Symbol ID space exhausted, use shorter names.");

    std::size_t idx = t.next_entry;
    symbol &e = g_area[idx];
    e = symbol{};
    e.name = &g_names[t.next_name];
    std::memcpy(e.name, key, len + 1);
    t.next_name += len + 1;
    e.end_offset = static_cast<uint32_t>(idx + 1);
    e.flags[0] = (g_placement_xmem && kind != 1 && kind != 252) ? 1 : 0;
    // obj_from_symbol copies bit 5 of this byte into the node's writable bit, so a new entry reads
    // as writable until a caller clears the bit.
    e.flags[1] = 0x20;
    e.attribute = 4;
    e.type = static_cast<int16_t>(type);
    e.kind = kind;
    e.declarator = declarator;
    e.value = value;
    e.line = current_line();
    e.column = current_column();
    e.file = stable_file_name();
    // More than kMaxDims dimensions are cut to kMaxDims when asserts are off. A null dims pointer
    // gives zero (unknown) dimensions.
    assert(dim_count >= 0 && dim_count <= symbol::kMaxDims && "at most 7 array dimensions");
    e.dim_count = static_cast<uint8_t>(std::clamp(dim_count, 0, symbol::kMaxDims));
    for (int i = 0; i < e.dim_count; ++i)
        e.dims[i] = dims ? dims[i] : 0;
    // Must follow the type, declarator and dims assignments, because computed_size reads them
    // through obj_from_symbol.
    e.size = computed_size(&e);
    // Inserted before next_entry advances. If the insertion stops the compile, the half-made entry
    // never enters the table's live range.
    insert_at_hash(id, static_cast<int32_t>(idx), key);
    t.next_entry = idx + 1;
    return &e;
}

// Tests the first declarator level (its low two bits) for kDeclFunction.
bool is_function_declarator(uint32_t declarator) { return (declarator & 3) == 3; }

// The slot of the local hash table that holds entry `idx` of `key`.
std::size_t local_slot_of(const char *key, int32_t idx) {
    const Table &t = table_of(kLocalTable);
    const std::size_t n = t.slots.size();
    std::size_t slot = hash_slot(key, n);
    for (std::size_t probes = 0; probes < n && t.slots[slot] != idx; ++probes)
        slot = (slot + 1) % n;
    return slot;
}

// A block's own entry for a name declared outside the block: it takes the older entry's place
// in the probe sequence, so lookups meet it first, and the older entry moves to the new slot.
symbol *shadow_entry(symbol *outer, const char *key, uint32_t declarator, int32_t type,
                     int16_t value, uint8_t kind, const uint16_t *dims, int dim_count) {
    const auto outer_index = static_cast<int32_t>(symbol_index(outer));
    symbol *inner = make_entry(kLocalTable, key, declarator, type, value, kind, dims, dim_count);
    const auto inner_index = static_cast<int32_t>(symbol_index(inner));
    Table &t = table_of(kLocalTable);
    std::swap(t.slots[local_slot_of(key, outer_index)], t.slots[local_slot_of(key, inner_index)]);
    return inner;
}

// What the name of an entry that left scope becomes: no key holds its control character, so
// lookups pass over the entry while probe sequences through its slot stay unbroken.
char g_out_of_scope_name[] = "\x01";

} // namespace

// For a limit of 1000, this gives 1000 entries, 33000 name bytes, 1250 global slots and
// max(250,128) = 250 local slots. Every vector is reassigned, so symbol pointers from before
// become invalid. The global reset comes first because the local bounds depend on the global next
// entry.
void allocate_symbol_tables(uint16_t sym_limit) {
    std::size_t n = std::max<std::size_t>(sym_limit, 16);
    g_area.assign(n, symbol{});
    g_names.assign(n * kNameBytesPerSymbol, 0);
    g_tables[kGlobalTable].slots.assign(n + n / 4, kNoEntry);
    g_tables[kLocalTable].slots.assign(std::max<std::size_t>(n / 4, 128), kNoEntry);
    g_hashfix.clear();
    g_hashfix.reserve(n + n / 4);
    reset_global_symbols();
    place_local_symbol_table();
}

// Locals begin at three quarters of the areas, or behind the globals when these have grown past
// that point (the boundary slides up at global scope): live global entries and names are never
// handed to the local table.
void place_local_symbol_table() {
    Table &g = g_tables[kGlobalTable];
    Table &l = g_tables[kLocalTable];
    const std::size_t n = g_area.size();
    // With 1000 entries and 500 globals, locals begin at 750. With 900 globals they begin at 900.
    // The min keeps the start inside the area.
    l.entry_start = l.next_entry = std::max(3 * n / 4, std::min(g.next_entry, n));
    l.entry_limit = n;
    l.name_start = l.next_name = std::max(3 * g_names.size() / 4, std::min(g.next_name, g_names.size()));
    l.name_limit = g_names.size();
    // The global limits end where the local parts begin, so the two tables never hand out the same
    // entry or name byte.
    g.entry_limit = l.entry_start;
    g.name_limit = l.name_start;
    std::fill(l.slots.begin(), l.slots.end(), kNoEntry);
    l.used_slots = 0;
    l.last_entry = kNoEntry;
    g_block_marks.clear();
}

// The local bounds are left as they are, which is why allocate_symbol_tables places the local
// table afterwards. Every global entry, file text and mark is dropped.
void reset_global_symbols() {
    Table &g = g_tables[kGlobalTable];
    std::fill(g.slots.begin(), g.slots.end(), kNoEntry);
    g.used_slots = 0;
    g.entry_start = g.next_entry = 0;
    g.entry_limit = 3 * g_area.size() / 4;
    g.name_start = g.next_name = 1; // names begin one byte into the area
    g.name_limit = 3 * g_names.size() / 4;
    g.last_entry = kNoEntry;
    g_hashfix.clear();
    g_global_mark = 0;
    g_last_found = nullptr;
    g_decl_files.clear();
}

// The boundaries are kept, and all local entries, names, slots and block marks are dropped.
// g_last_found is reset when it points at a local entry.
void clear_local_symbols() {
    Table &l = g_tables[kLocalTable];
    std::fill(l.slots.begin(), l.slots.end(), kNoEntry);
    l.used_slots = 0;
    l.last_entry = kNoEntry;
    l.next_entry = l.entry_start;
    l.next_name = l.name_start;
    g_block_marks.clear();
    if (g_last_found && symbol_index(g_last_found) >= l.entry_start &&
        symbol_index(g_last_found) < g_area.size())
        g_last_found = nullptr;
}

// The boundary slides only while the local table is empty: its entries never move under it.
void reserve_symbol_areas() {
    if (g_local_scope)
        return;
    Table &g = g_tables[kGlobalTable];
    Table &l = g_tables[kLocalTable];
    if (l.next_entry != l.entry_start || l.next_name != l.name_start)
        return;
    const std::size_t n = g_area.size();
    // With 1000 entries and 300 globals, 700 > 512, so locals begin at 556. The global table then
    // has room for 256 more entries until the boundary slides again. This can place locals below
    // three quarters.
    if (n - g.next_entry > 512) {
        l.entry_start = l.next_entry = g.next_entry + 256;
        g.entry_limit = l.entry_start;
        l.entry_limit = n;
    }
    const std::size_t names = g_names.size();
    // The same rule in bytes: the slide happens when more than 16896 bytes remain, and the
    // boundary is placed 8448 bytes past the global names.
    if (names - g.next_name > 512 * kNameBytesPerSymbol) {
        l.name_start = l.next_name = g.next_name + 256 * kNameBytesPerSymbol;
        g.name_limit = l.name_start;
        l.name_limit = names;
    }
}

// Looks in the given table only, with the key's truncation, so a name longer than kMaxIdentifier
// finds the entry of its first kMaxIdentifier characters.
symbol *find_symbol(const char *name, bool kind_filter, SymbolTableId table) {
    char key[kMaxIdentifier + 1];
    make_key(name, key);
    symbol *e = find_in(table, key, kind_filter);
    if (e)
        g_last_found = e;
    return e;
}

symbol *last_symbol_found() { return g_last_found; }

namespace {
bool g_keyword_said_by_caller = false;
} // namespace

// Saves the previous value and restores it on destruction, so nested guards unwind correctly.
// While one is alive, add_symbol does not warn about names that are keywords.
KeywordNameSaidByCaller::KeywordNameSaidByCaller() : m_was(g_keyword_said_by_caller) {
    g_keyword_said_by_caller = true;
}
KeywordNameSaidByCaller::~KeywordNameSaidByCaller() { g_keyword_said_by_caller = m_was; }

symbol *add_symbol(const char *name, uint32_t declarator, int32_t type, int16_t value,
                   uint8_t kind, const uint16_t *dims, int dim_count) {
    assert(!g_area.empty() && "allocate_symbol_tables runs before any declaration");
    char key[kMaxIdentifier + 1];
    make_key(name, key);
    // The boundary between the areas may slide only at global scope.
    if (!g_local_scope)
        reserve_symbol_areas();
    if (is_keyword(key) && !g_keyword_said_by_caller)
        serious_warning_here(kKeywordAsIdentifier, key);

    SymbolTableId id = kLocalTable;
    bool filter = false;
    // Kinds 1, 7, 9, 252, 254 and 255 go to the global table and all others to the local one.
    // Kinds 253 and 255 look up with the kind filter.
    switch (kind) {
    case 1: case 7: case 9: case 252: case 254: id = kGlobalTable; break;
    case 255: id = kGlobalTable; filter = true; break;
    case 253: filter = true; break;
    default: break;
    }
    // The table choice above uses 254, but the entry itself is stored as kind 3.
    const uint8_t stored_kind = kind == 254 ? 3 : kind;
    Table &t = table_of(id);

    symbol *e = find_in(id, key, filter);
    if (!e) {
        e = make_entry(id, key, declarator, type, value, stored_kind, dims, dim_count);
        t.last_entry = static_cast<int32_t>(symbol_index(e));
        return e;
    }
    // Inside an open block, a name found among the entries made before that block gets a shadowing
    // entry, unless either kind is 11.
    if (id == kLocalTable && !g_block_marks.empty() && symbol_index(e) < g_block_marks.back() &&
        stored_kind != 11 && e->kind != 11) {
        e = shadow_entry(e, key, declarator, type, value, stored_kind, dims, dim_count);
        t.last_entry = static_cast<int32_t>(symbol_index(e));
        return e;
    }

    // A global entry marked as an assembler label is taken over in place by a label or function
    // declaration, and the mark is cleared.
    if (e->asm_label && id == kGlobalTable &&
        (kind == 252 || is_function_declarator(declarator))) {
        e->asm_label = false;
        e->declarator = declarator;
        e->type = type;
        e->kind = stored_kind;
        e->value = value;
        e->dim_count = static_cast<uint8_t>(std::clamp(dim_count, 0, symbol::kMaxDims));
        for (int i = 0; i < symbol::kMaxDims; ++i)
            e->dims[i] = (dims && i < dim_count) ? dims[i] : 0;
        t.last_entry = static_cast<int32_t>(symbol_index(e));
        return e;
    }
    // A repeated function declaration keeps a non-zero value once set. A second non-zero value
    // reports the name, and a different type or declarator reports an error.
    if (is_function_declarator(declarator) && is_function_declarator(e->declarator)) {
        if (declarator == e->declarator && type == e->type) {
            if (e->value == 0)
                e->value = value;
            else if (value != 0)
                report_previously_defined_name(key);
        } else {
            error_here("%s", "Return type (re)declared differently after use.");
        }
    } else if (((kind == 1 && e->kind == 252) || (kind == 252 && (e->kind == 1 || e->kind == 252))) &&
               type == e->type && declarator == e->declarator) {
        // Compares each dimension that both sides give as non-zero. A kind-1 declaration then
        // writes its own dimensions, zeros included, while a kind-252 one fills only the
        // dimensions still zero: old [10] with new [0] keeps 10 under 252 and becomes 0 under 1.
        const int count = std::clamp(std::max<int>(dim_count, e->dim_count), 0, symbol::kMaxDims);
        bool mismatch = false;
        for (int i = 0; i < count; ++i) {
            uint16_t old_dim = i < e->dim_count ? e->dims[i] : 0;
            uint16_t new_dim = (dims && i < dim_count) ? dims[i] : 0;
            if (old_dim && new_dim && old_dim != new_dim)
                mismatch = true;
        }
        if (mismatch)
            error_here("Type does not match declaration on line %d of file %s.", e->line,
                       e->file ? e->file : kNoFile);
        for (int i = 0; i < count; ++i) {
            uint16_t new_dim = (dims && i < dim_count) ? dims[i] : 0;
            if (kind == 252 && i < e->dim_count && e->dims[i] != 0)
                continue;
            e->dims[i] = new_dim;
        }
        e->dim_count = static_cast<uint8_t>(count);
        // The entry's recorded position moves to the current declaration only when a file name is
        // known.
        const char *current = get_error_file_name();
        if (current && *current) {
            e->file = stable_file_name();
            e->line = current_line();
            e->column = current_column();
        }
    } else {
        if (kind == 1)
            e->value = value;
        // For kinds 253 and 255, the last three characters of the key are cut before reporting:
        // "abcde" is shown as "ab", and a key of three or fewer characters as empty. A kind-252
        // repeat keeps the entry without a report.
        if (kind == 253 || kind == 255) {
            std::string shown(key);
            shown.resize(shown.size() > 3 ? shown.size() - 3 : 0);
            report_previously_defined_name(shown.c_str());
        } else if (kind != 252) {
            report_previously_defined_name(key);
        }
    }
    // Every path that returns a found entry also records it as the table's last entry.
    t.last_entry = static_cast<int32_t>(symbol_index(e));
    return e;
}

// name[0..28] then "_", "`"+(n>>4) and "A"+(n&15); a longer name keeps its last character at 28.
// Numbers up to 431 give "`".."z"; larger ones continue with bytes 128..255 (letters), so the
// suffix never holds a byte that ends an identifier.
static char mangle_high_letter(unsigned number) {
    unsigned k = number >> 4;
    if (k <= 26)
        return static_cast<char>(96 + k);
    return static_cast<char>(128 + (k - 27) % 128);
}

// Works in place, so the buffer needs 33 bytes. For example, "count" with number 37 gives
// "count_bF", since 37>>4 = 2 gives 'b' and 37&15 = 5 gives 'F'. A 40-character name keeps 28
// characters plus its last one, then adds the three-character suffix, for 32 in all. The function
// always returns 1.
int mangle_local_name(char *name, unsigned number) {
    if (is_keyword(name))
        serious_warning_here(kKeywordAsIdentifier, name);
    std::size_t len = std::strlen(name);
    if (len > 29) {
        name[28] = name[len - 1];
        len = 29;
    }
    name[len++] = '_';
    name[len++] = mangle_high_letter(number);
    name[len++] = static_cast<char>(65 + (number & 15));
    name[len] = 0;
    return 1;
}

// n counts from the table's entry start. Out of range gives nullptr.
symbol *symbol_entry(SymbolTableId table, std::size_t n) {
    const Table &t = table_of(table);
    if (n >= t.next_entry - t.entry_start)
        return nullptr;
    return &g_area[t.entry_start + n];
}

void set_local_scope(bool local) { g_local_scope = local; }
bool local_scope() { return g_local_scope; }
void set_placement_switch(bool xmem) { g_placement_xmem = xmem; }
void set_at_sign_names(bool on) { g_at_sign_names = on; }

// Entries made from this index on belong to the new block. add_symbol compares found entries
// against this mark to decide on shadowing.
void open_local_block() { g_block_marks.push_back(table_of(kLocalTable).next_entry); }

// A close without an open is ignored. Entries of kinds 11 and 253 keep their names and stay
// findable. The others stay live, keep their slots and name bytes, and are released only by
// clear_local_symbols.
void close_local_block() {
    if (g_block_marks.empty())
        return;
    const std::size_t mark = g_block_marks.back();
    g_block_marks.pop_back();
    const Table &t = table_of(kLocalTable);
    for (std::size_t i = std::max(mark, t.entry_start); i < t.next_entry; ++i) {
        symbol &e = g_area[i];
        if (e.kind != 11 && e.kind != 253)
            e.name = g_out_of_scope_name;
    }
}

// Includes the entries already renamed out of scope. The result is empty when no block is open.
std::vector<symbol *> local_block_symbols() {
    std::vector<symbol *> out;
    if (g_block_marks.empty())
        return out;
    const Table &t = table_of(kLocalTable);
    for (std::size_t i = std::max(g_block_marks.back(), t.entry_start); i < t.next_entry; ++i)
        out.push_back(&g_area[i]);
    return out;
}

void set_global_symbol_mark() { g_global_mark = g_tables[kGlobalTable].next_entry; }

// Empties every recorded slot of either table and counts each only once. A slot recorded twice is
// already kNoEntry the second time.
void rollback_global_symbols() {
    for (const HashfixSlot &h : g_hashfix) {
        Table &t = table_of(h.table);
        if (t.slots[h.slot] != kNoEntry) {
            t.slots[h.slot] = kNoEntry;
            --t.used_slots;
        }
    }
    g_hashfix.clear();
    Table &g = g_tables[kGlobalTable];
    if (g_global_mark < g.next_entry) {
        g.next_entry = g_global_mark;
        // names of the dropped entries go back too
        std::size_t name_end = g.name_start;
        for (std::size_t i = g.entry_start; i < g.next_entry; ++i)
            name_end = std::max(name_end, static_cast<std::size_t>(g_area[i].name - g_names.data()) +
                                              std::strlen(g_area[i].name) + 1);
        g.next_name = name_end;
    }
    // Resets g_last_found when it points into the dropped global range.
    if (g_last_found && symbol_index(g_last_found) >= g_global_mark &&
        symbol_index(g_last_found) < g_tables[kLocalTable].entry_start)
        g_last_found = nullptr;
}

void clear_hashfix_list() { g_hashfix.clear(); }
std::size_t hashfix_count() { return g_hashfix.size(); }

SymbolTableInfo symbol_table_info(SymbolTableId table) {
    const Table &t = table_of(table);
    return SymbolTableInfo{t.slots.size(), t.entry_start, t.entry_limit, t.next_entry,
                           t.name_start, t.name_limit, t.next_name};
}
std::size_t symbol_area_size() { return g_area.size(); }
std::size_t name_area_size() { return g_names.size(); }

// ---- tag tables ---------------------------------------------------------------------------------

namespace {

// Each record's members form a chain of indexes, through TagMember::next, into the member list of
// the same table.
struct TagTable {
    std::vector<TagRecord> tags;
    std::vector<TagMember> members;
};

// A type code is 16 plus the index, with global records first and local ones after all globals. So
// a local code depends on how many global tags exist.
TagTable g_tags[2]; // global, local

TagTable &new_tag_table(TagTable &t, std::size_t tags, std::size_t members) {
    t.tags.clear();
    t.members.clear();
    t.tags.reserve(tags);
    t.members.reserve(members);
    return t;
}

// The record a type code names, with its table; nullptr when the code is no tag.
TagRecord *tag_record(int32_t code, TagTable **table = nullptr) {
    if (code < 16)
        return nullptr;
    std::size_t i = static_cast<std::size_t>(code - 16);
    const std::size_t globals = g_tags[0].tags.size();
    TagTable *t = nullptr;
    if (i < globals) {
        t = &g_tags[0];
    } else if (i - globals < g_tags[1].tags.size()) {
        t = &g_tags[1];
        i -= globals;
    } else {
        return nullptr;
    }
    if (table)
        *table = t;
    return &t->tags[i];
}

// An empty name never matches, so each tag without a name gets a record of its own.
int32_t find_in_scope(int scope, const char *cut) {
    const TagTable &t = g_tags[scope];
    for (std::size_t i = 0; i < t.tags.size(); ++i)
        if (cut[0] && std::strcmp(t.tags[i].name, cut) == 0)
            return static_cast<int32_t>(16 + (scope ? g_tags[0].tags.size() : 0) + i);
    return -1;
}

void cut_tag_name(const char *name, char out[kMaxIdentifier + 1]) {
    std::size_t n = 0;
    while (name && name[n] && n < kMaxIdentifier) {
        out[n] = name[n];
        ++n;
    }
    out[n] = 0;
}

} // namespace

// A kind outside kTagStruct to kTagEnum is refused. A name already in the current scope returns
// -1, but a global of the same name does not stop a local one.
int32_t add_tag(int kind, const char *name) {
    if (kind < kTagStruct || kind > kTagEnum)
        return kTagRefused;
    const int scope = g_local_scope ? 1 : 0;
    char cut[kMaxIdentifier + 1];
    cut_tag_name(name, cut);
    if (find_in_scope(scope, cut) >= 0)
        return -1;
    const std::size_t total = g_tags[0].tags.size() + g_tags[1].tags.size();
    // At most 32752 records in the two tables together.
    if (16 + total >= 0x8000) // type codes are signed 16-bit
        return kTagRefused;
    TagRecord r;
    r.kind = static_cast<int16_t>(kind);
    std::memcpy(r.name, cut, sizeof r.name);
    g_tags[scope].tags.push_back(r);
    return static_cast<int32_t>(16 + (scope ? g_tags[0].tags.size() : 0) + g_tags[scope].tags.size() - 1);
}

// In local scope, the local tags are searched first, so a local tag hides a global one of the same
// name.
int32_t find_tag(const char *name) {
    char cut[kMaxIdentifier + 1];
    cut_tag_name(name, cut);
    if (g_local_scope) {
        int32_t code = find_in_scope(1, cut);
        if (code >= 0)
            return code;
    }
    return find_in_scope(0, cut);
}

int tag_scope(int32_t code) {
    TagTable *t = nullptr;
    if (!tag_record(code, &t))
        return -1;
    return t == &g_tags[0] ? 0 : 1;
}

int tag_kind(int32_t code) {
    const TagRecord *r = tag_record(code);
    return r ? r->kind : -1;
}

int32_t tag_size(int32_t code) {
    const TagRecord *r = tag_record(code);
    return r ? r->size : -1;
}

const char *tag_name(int32_t code) {
    const TagRecord *r = tag_record(code);
    return r ? r->name : nullptr;
}

int tag_defined(int32_t code) {
    const TagRecord *r = tag_record(code);
    return r ? r->defined : 0;
}

// Enum records have no size, defined or refused state, so these setters return -1 for them and for
// codes that are not tags.
int set_tag_size(int32_t code, uint16_t size) {
    TagRecord *r = tag_record(code);
    if (!r || r->kind == kTagEnum)
        return -1;
    r->size = size;
    return 0;
}

int set_tag_defined(int32_t code, uint8_t defined) {
    TagRecord *r = tag_record(code);
    if (!r || r->kind == kTagEnum)
        return -1;
    r->defined = defined;
    return 0;
}

bool tag_refused(int32_t code) {
    const TagRecord *r = tag_record(code);
    return r && r->refused;
}

int set_tag_refused(int32_t code) {
    TagRecord *r = tag_record(code);
    if (!r || r->kind == kTagEnum)
        return -1;
    r->refused = true;
    return 0;
}

// Appends to the table's member list and links the new member after the record's last one. Members
// therefore come back in the order of these calls.
int add_tag_member(int32_t code, symbol *member) {
    TagTable *t = nullptr;
    TagRecord *r = tag_record(code, &t);
    if (!r || r->kind == kTagEnum)
        return -1;
    auto idx = static_cast<int32_t>(t->members.size());
    t->members.push_back(TagMember{member, -1});
    if (r->last_member >= 0)
        t->members[static_cast<std::size_t>(r->last_member)].next = idx;
    else
        r->first_member = idx;
    r->last_member = idx;
    return 0;
}

// Start with cursor -1 and call until nullptr. The cursor is left unchanged at the end.
symbol *next_tag_member(int32_t code, int32_t &cursor) {
    TagTable *t = nullptr;
    const TagRecord *r = tag_record(code, &t);
    if (!r)
        return nullptr;
    int32_t next;
    if (cursor < 0)
        next = r->first_member;
    else if (static_cast<std::size_t>(cursor) < t->members.size())
        next = t->members[static_cast<std::size_t>(cursor)].next;
    else
        next = -1;
    if (next < 0)
        return nullptr;
    cursor = next;
    return t->members[static_cast<std::size_t>(next)].member;
}

// Checks only the range of codes in use, without fetching the record.
bool is_tag_type(int32_t code) {
    return code >= 16 &&
           static_cast<std::size_t>(code) < 16 + g_tags[0].tags.size() + g_tags[1].tags.size();
}

void clear_local_tags() { new_tag_table(g_tags[1], 128, 256); }
void clear_global_tags() { new_tag_table(g_tags[0], 512, 1024); }

// Copies only the global records and members. Restoring replaces them, while local codes keep
// following the global count.
void save_global_tags(TagTableSnapshot &out) {
    out.tags = g_tags[0].tags;
    out.members = g_tags[0].members;
}

void restore_global_tags(const TagTableSnapshot &in) {
    g_tags[0].tags = in.tags;
    g_tags[0].members = in.members;
}

// ---- the global table saved with the BIOS compile state -------------------------------------------

struct GlobalSymbolSnapshot {
    std::size_t area_size = 0;          // geometry the snapshot belongs to
    std::size_t name_area_size = 0;
    Table table;                        // the global table's slots and bounds
    std::vector<symbol> entries;        // [entry start, next entry)
    // Each entry's name as an offset into the name area, so that restoring can rebuild pointers
    // into the live area.
    std::vector<std::size_t> name_offsets;
    // The file texts are copied as strings, because reset_global_symbols clears the set their
    // pointers came from.
    std::vector<std::string> files;
    std::vector<char> names;            // [0, next name)
    std::size_t global_mark = 0;
};

// Copies the global table with its slots, its live entries, and the name area up to next_name.
std::shared_ptr<const GlobalSymbolSnapshot> save_global_symbols() {
    auto snap = std::make_shared<GlobalSymbolSnapshot>();
    const Table &g = g_tables[kGlobalTable];
    snap->area_size = g_area.size();
    snap->name_area_size = g_names.size();
    snap->table = g;
    snap->entries.assign(g_area.begin() + static_cast<std::ptrdiff_t>(g.entry_start),
                         g_area.begin() + static_cast<std::ptrdiff_t>(g.next_entry));
    for (const symbol &e : snap->entries) {
        snap->name_offsets.push_back(e.name ? static_cast<std::size_t>(e.name - g_names.data()) : 0);
        snap->files.emplace_back(e.file ? e.file : "");
    }
    snap->names.assign(g_names.begin(), g_names.begin() + static_cast<std::ptrdiff_t>(g.next_name));
    snap->global_mark = g_global_mark;
    return snap;
}

// Returns false without changing anything when the area sizes differ, since the stored indexes and
// offsets would not fit.
bool restore_global_symbols(const GlobalSymbolSnapshot &snap) {
    if (snap.area_size != g_area.size() || snap.name_area_size != g_names.size())
        return false;
    Table &g = g_tables[kGlobalTable];
    g = snap.table;
    std::copy(snap.names.begin(), snap.names.end(), g_names.begin());
    for (std::size_t i = 0; i < snap.entries.size(); ++i) {
        symbol &e = g_area[g.entry_start + i];
        e = snap.entries[i];
        // the copies point into the live areas, never into the snapshot
        e.name = e.name ? g_names.data() + snap.name_offsets[i] : nullptr;
        e.file = snap.files[i].empty() ? kNoFile : g_decl_files.emplace(snap.files[i]).first->c_str();
    }
    g_global_mark = snap.global_mark;
    // The restored slots are not in the hashfix list, so a later rollback leaves them alone.
    // Placing the local table afterwards drops every local entry.
    g_hashfix.clear();
    g_last_found = nullptr;
    place_local_symbol_table();
    return true;
}
