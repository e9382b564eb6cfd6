// CC_STRUCT: structures, unions and enumerations, after the word that names them.
// A tag reference names (or forward-declares) a tag; a definition enters the tag of the current
// scope, lays its members out without padding (a union's all at offset 0) and marks it defined.
// Members are symbols under a name made unique for their tag; enumeration constants are int
// constants of the scope.
#include "CC_DECL.h"
#include "CC_DECLR.h"

#include "core/CC_ER.h"
#include "CC_HIER.h"
#include "input/CC_IN.h"
#include "CC_LABELS.h"
#include "core/CC_OBJ.h"
#include "core/CC_STAB.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Definitions nested in member declarations are read recursively: their depth is bounded.
constexpr int kMaxStructNesting = 16;
int g_struct_depth = 0;
// The tags whose definitions are being read, outermost first: a member of one of them holds
// itself.
std::vector<int32_t> g_defining;
// Reports when the outermost definition began: a "}" missing at the end of the input is
// reported only when nothing inside was (one fault, one message).
int g_reports_at_start = 0;

// The largest structure: its size is kept in 16 bits.
constexpr uint32_t kMaxStructSize = 0xFFFF;

char peek()
{
    skip_blanks_across_lines();
    return *input_pointer();
}

const char *kind_word(int kind)
{
    switch (kind) {
    case kTagUnion: return "union";
    case kTagEnum: return "enum";
    default: return "struct";
    }
}

// An optional tag name at the cursor (empty when none).
std::string read_tag_name()
{
    char name[kMaxIdentifier + 1] = {};
    if (is_identifier_start(static_cast<unsigned char>(peek())))
        (void)scan_identifier(name, true, false);
    return name;
}

void report_missing_close()
{
    if (errors_seen() == g_reports_at_start)
        report_missing("}");
}

// Skips to the "}" that closes a list whose "{" was consumed, and past it.
void skip_to_close()
{
    int depth = 1;
    for (;;) {
        const char c = peek();
        if (c == 0) {
            report_missing_close();
            return;
        }
        advance_input(1);
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            return;
    }
}

bool at_scope(int32_t code) { return tag_scope(code) == (local_scope() ? 1 : 0); }

// A tag of the current scope for a definition: a fresh one unless this scope has it already.
int32_t definition_tag(int kind, const std::string &name, bool &redefined)
{
    redefined = false;
    if (!name.empty()) {
        const int32_t known = find_tag(name.c_str());
        if (known >= 0 && at_scope(known)) {
            if (tag_defined(known)) {
                error_here(msg(kMsgDeclPreviouslyDefined), name.c_str());
                redefined = true;
            }
            return known;
        }
    }
    // An unnamed tag gets a name no source can write, so that every one is a tag of its own.
    const std::string entered = name.empty() ? make_unique_label(".") : name;
    return add_tag(kind, entered.c_str());
}

struct Layout {
    int32_t code;
    bool is_union;
    bool redefined;
    uint32_t offset = 0;  // the next member's offset (structure)
    uint32_t size = 0;    // the largest member (union)
    bool refused = false; // a member's size was refused with its message
    std::set<std::string> names;  // the members this definition declared so far
};

// One member declarator, read: left out after 422 or when the structure would grow too large.
void enter_member(Layout &l, int32_t type, uint16_t sharing)
{
    const DeclaratorResult &r = declarator_result();
    const bool held = !reaches_through_pointer(r.word);
    bool faulty = false;
    if (is_tag_type(type) && !tag_defined(type) && held) {
        // A structure within itself, or one defined nowhere yet, has no size: the member
        // stands, refused, so that its uses say nothing more.
        if (std::find(g_defining.begin(), g_defining.end(), type) != g_defining.end())
            error_here("%s", msg(kMsgDeclContainsItself));
        else
            error_here("%s", msg(kMsgDeclStructBeforeDefinition));
        faulty = true;
    } else if (type == kTypeVoid && decl_level(r.word, 0) == kDeclNone) {
        error_here("%s", msg(kMsgDeclVoidObject));
        faulty = true;
    } else if (r.size == 0) {
        error_here("%s", msg(kMsgDeclDimensionMissing));
    }
    // A refused member (its dimension, its type, a refused structure) has no size the user
    // meant: it takes one byte of the layout, so the structure's size, the frames and copies of
    // it and "sizeof" of it say nothing more than its one message.
    const bool refused = faulty || r.refused || (is_tag_type(type) && tag_refused(type) && held);
    l.refused |= refused;
    const uint32_t room = refused ? 1 : r.size;
    uint32_t offset = l.is_union ? 0 : l.offset;
    bool placed = true;
    if (offset + room > kMaxStructSize) {
        if (!l.refused) {
            error_here(msg(kMsgDeclStructTooLarge), kMaxStructSize);
            return;
        }
        // Kept as a name whose uses say nothing, placed at the start.
        offset = 0;
        placed = false;
    }
    char name[kMaxIdentifier + 1];
    std::memcpy(name, r.name, sizeof name);
    (void)mangle_local_name(name, static_cast<unsigned>(l.code));
    const bool local = local_scope();
    const uint8_t kind = local ? 253 : 255;
    symbol *known = find_symbol(name, true, local ? kLocalTable : kGlobalTable);
    // A definition of the tag again may repeat a member as it was; within one definition a
    // name is one member only (a union's members all stand at offset 0, so the place is no test).
    const bool twice = !l.names.insert(r.name).second;
    if (known) {
        const bool same = static_cast<uint16_t>(known->value) == static_cast<uint16_t>(offset) &&
                          known->declarator == r.word && known->type == type;
        if (!same || twice)
            error_here(msg(kMsgDeclPreviouslyDefined), r.name);
    } else {
        symbol *m = add_symbol(name, r.word, type, static_cast<int16_t>(offset), kind, r.dims,
                               r.dim_count);
        m->prototype = r.prototype;
        m->flags[0] = static_cast<uint8_t>((m->flags[0] & ~(3u << kSymSharingShift)) |
                                           (sharing << kSymSharingShift));
        m->size = static_cast<uint16_t>(r.size);
        m->refused = refused || !placed;
        if (!l.redefined)
            (void)add_tag_member(l.code, m);
    }
    if (!placed)
        return;
    if (l.is_union)
        l.size = std::max(l.size, room);
    else
        l.offset = offset + room;
}

constexpr const char *kStorageOrPlacementWords[] = {"static", "extern", "typedef", "auto",
                                                    "register", "root", "xmem", "anymem"};

// A storage class or placement word at the cursor: consumed, with its spelling; else nothing.
const char *storage_or_placement_word()
{
    (void)peek();
    for (const char *word : kStorageOrPlacementWords)
        if (match_text(word))
            return word;
    return nullptr;
}

// Storage class and placement words (and "const" among them) before a member's type or before
// its name: the first said as a bad type unless the declaration said one already, all read over,
// the member's declarators refused.
bool read_storage_words_in_member(bool said)
{
    const char *first = storage_or_placement_word();
    if (!first)
        return false;
    if (!said)
        error_here(msg(kMsgDeclBadType), first, first);
    while (storage_or_placement_word() || match_text("const")) {
    }
    mark_declaration_type_refused();
    return true;
}

// member-declaration = [ "shared" | "protected" ] type declarator { "," declarator } ";"
// false after a bad type (reported; the list is read over).
bool member_declaration(Layout &l)
{
    uint16_t sharing = kShareNone;
    if (match_text("shared"))
        sharing = kShareShared;
    else if (match_text("protected"))
        sharing = kShareProtected;
    (void)peek();
    const uint32_t line = current_line();
    const DeclarationFrontState front = save_declaration_front();
    (void)match_text("const");
    // A member takes no storage class and no placement: such words before its type, one or
    // several, are one bad type named by the first; the member stands with the type after
    // them, refused, and so does the structure.
    bool bad_words = read_storage_words_in_member(false);
    (void)peek();
    int32_t type = read_tag_word_without_tag();
    if (type == kTypeNone)
        type = parse_type_or_typedef();
    if (type == kTypeNone && bad_words)
        type = kTypeInt;
    // A member whose type name is none is reported once and goes on as an int: the structure
    // and the members after it stand.
    if (type == kTypeNone)
        type = read_unknown_type_name(TypePlace::member);
    if (type == kTypeNone || type == kTypeBadStruct) {
        if (type == kTypeNone) {
            char name[kMaxIdentifier + 1] = {};
            (void)scan_identifier(name, true, true);
            error_here(msg(kMsgDeclBadType), name, name);
        }
        restore_declaration_front(front);
        return false;
    }
    // A bit-field's width (": constant"), which members here do not take, is said once for the
    // declaration as the ";" it stands in place of and read over: each such member stands as a
    // member of its type, and the declarators after it are read as usual.
    bool width_reported = false;
    for (;;) {
        // "char xmem low;": the same words misplaced before the name.
        bad_words |= read_storage_words_in_member(bad_words);
        (void)parse_declarator(type, true);
        enter_member(l, type, sharing);
        if (peek() == ':') {
            if (!width_reported)
                report_missing(";");
            width_reported = true;
            for (char c = peek(); c != 0 && c != ',' && c != ';' && c != '}'; c = peek())
                advance_input(1);
        }
        if (peek() != ',')
            break;
        advance_input(1);
    }
    restore_declaration_front(front);
    if (peek() == ';') {
        advance_input(1);
        return true;
    }
    if (!width_reported)
        report_missing(";");
    // What stands between the last declarator and its ";" (stray words) is read over with the
    // ";": that one message stands for it, and the members after it are read as usual. A member
    // that begins in the next line, where only the ";" was left out, is read as the next.
    if (is_identifier_start(static_cast<unsigned char>(peek())) && current_line() != line)
        return true;
    for (char c = peek(); c != 0 && c != '}'; c = peek()) {
        advance_input(1);
        if (c == ';')
            break;
    }
    return true;
}

}  // namespace

bool reaches_through_pointer(uint32_t word)
{
    for (int level = 0; level <= kMaxDeclaratorLevels; ++level) {
        const uint32_t code = decl_level(word, level);
        if (code == kDeclPointer || code == kDeclFunction)
            return true;
        if (code == kDeclNone)
            return false;
    }
    return false;
}

int32_t parse_struct_or_union(int kind)
{
    const std::string name = read_tag_name();
    if (peek() != '{') {
        if (name.empty()) {
            report_missing("{");
            return kTypeBadStruct;
        }
        const int32_t known = find_tag(name.c_str());
        if (known < 0)
            return add_tag(kind, name.c_str());
        if (tag_kind(known) != kind)
            error_here(msg(kMsgDeclTagKind), name.c_str(), kind_word(tag_kind(known)),
                       kind_word(kind));
        return known;
    }
    advance_input(1);
    if (g_struct_depth == 0)
        g_reports_at_start = errors_seen();
    if (g_struct_depth >= kMaxStructNesting) {
        error_here("%s", msg(kMsgDeclTooComplicated));
        skip_to_close();
        return kTypeBadStruct;
    }
    ++g_struct_depth;
    struct Depth {
        ~Depth() { --g_struct_depth; }
    } depth;
    // The words that make the declared name a function of a kind ("cofunc struct { int z; }
    // mk()") are the declaration's, not its members': set aside while the members are read.
    constexpr uint32_t kWords =
        kDeclCofuncMask | kDeclSingleUser | kDeclInterruptMask | kDeclLongCall;
    struct FunctionWords {
        uint32_t &word = current_decl_flags().word;
        const uint32_t kept = word & kWords;
        FunctionWords() { word &= ~kWords; }
        ~FunctionWords() { word = (word & ~kWords) | kept; }
    } function_words;

    Layout l{0, kind == kTagUnion, false, 0, 0, false, {}};
    l.code = definition_tag(kind, name, l.redefined);
    if (l.code < 0 || l.code == kTagRefused) {
        skip_to_close();
        return kTypeBadStruct;
    }
    g_defining.push_back(l.code);
    struct Defining {
        ~Defining() { g_defining.pop_back(); }
    } defining;
    for (;;) {
        const char c = peek();
        if (c == '}') {
            advance_input(1);
            break;
        }
        if (c == 0) {
            report_missing_close();
            break;
        }
        if (!member_declaration(l)) {
            // The definition is cut at its bad member, said once: the tag stands refused, so
            // that the objects of it declared later say nothing of its size.
            (void)set_tag_defined(l.code, 1);
            if (!l.redefined) {
                (void)set_tag_size(l.code, 1);
                (void)set_tag_refused(l.code);
            }
            skip_to_close();
            return kTypeBadStruct;
        }
    }
    // A definition without members is said once; the tag stands refused.
    if (l.names.empty() && !l.refused && errors_seen() == g_reports_at_start) {
        error_here(msg(kMsgDeclNoMembers), kind_word(kind), name.empty() ? "" : " ",
                   name.c_str());
        l.refused = true;
        l.offset = l.size = 1;
    }
    if (!l.redefined) {
        (void)set_tag_size(l.code, static_cast<uint16_t>(l.is_union ? l.size : l.offset));
        (void)set_tag_defined(l.code, 1);
        if (l.refused)
            (void)set_tag_refused(l.code);
    }
    return l.code;
}

int32_t parse_enum()
{
    const std::string name = read_tag_name();
    if (peek() != '{') {
        if (name.empty()) {
            report_missing("{");
            return kTypeInt;
        }
        const int32_t known = find_tag(name.c_str());
        if (known < 0)
            error_here(msg(kMsgDeclEnumUndefined), name.c_str(), name.c_str());
        else if (tag_kind(known) != kTagEnum)
            error_here(msg(kMsgDeclTagKind), name.c_str(), kind_word(tag_kind(known)), "enum");
        return kTypeInt;
    }
    advance_input(1);
    g_reports_at_start = errors_seen();
    if (!name.empty()) {
        const int32_t known = find_tag(name.c_str());
        if (known >= 0 && at_scope(known))
            error_here(msg(kMsgDeclPreviouslyDefined), name.c_str());
        else
            (void)add_tag(kTagEnum, name.c_str());
    }
    if (parse_enumerator_list())
        advance_input(1);  // the "}"
    return kTypeInt;
}

int parse_enumerator_list()
{
    int32_t value = 0;
    for (;;) {
        const char c = peek();
        if (c == '}')
            return 1;
        if (c == 0) {
            report_missing_close();
            return 0;
        }
        if (!is_identifier_start(static_cast<unsigned char>(c))) {
            error_here("%s", msg(kMsgDeclEnumName));
            skip_to_close();
            return 0;
        }
        char name[kMaxIdentifier + 1];
        (void)scan_identifier(name, true, false);
        if (peek() == '=') {
            advance_input(1);
            value = static_cast<int16_t>(parse_constant_expression());
            const uint16_t type = last_constant_type();
            if (type == kTypeUnsigned || type == kTypeLong || type == kTypeUnsignedLong)
                trivial_warning_here("%s", msg(kMsgDeclEnumTypeWarning));
            else if (type != kTypeInt && type != kTypeChar)
                error_here("%s", msg(kMsgDeclEnumType));
        }
        (void)add_symbol(name, 4, kTypeInt, static_cast<int16_t>(value),
                         local_scope() ? 8 : 9, nullptr, 0);
        const char next = peek();
        if (next == ',') {
            advance_input(1);
        } else if (next != '}') {
            error_here("%s", msg(kMsgDeclEnumSeparator));
            skip_to_close();
            return 0;
        }
        value = static_cast<int16_t>(value + 1);
    }
}
