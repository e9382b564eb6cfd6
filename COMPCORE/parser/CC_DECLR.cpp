// CC_DECLR: the declaration reader, type specifiers, declarators and parameter lists.
// A declaration is read front to back: leading words (function attributes, storage class,
// qualifiers, memory words) in any order, the type, then the declarator list, which the definer
// (CC_DEFINE) reads one declarator at a time through `parse_declarator`. A declarator's levels
// are kept in one word, four bits per level with the outermost lowest, so that adding a level
// shifts the word up and puts the new level in the lowest group.
#include "CC_DECLR.h"

#include "input/CC_AHEAD.h"

#include "CC_DECL.h"
#include "core/CC_ER.h"
#include "driver/CC_FIOZ8.h"
#include "input/CC_GLINE.h"
#include "CC_HIER.h"
#include "CC_INASM.h"
#include "input/CC_IN.h"
#include "CC_LABELS.h"
#include "CC_PARSE.h"
#include "core/CC_OBJ.h"
#include "core/CC_STAB.h"
#include "CC_XDATA.h"
#include "core/SEAM_CODEGEN.h"
#include "core/SEAM_DECL.h"
#include "settings/guiKXPreferences.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

DeclaratorResult g_result;

// The typedef named by the declaration being read: each declarator takes its levels and
// dimensions over.
const symbol *g_typedef = nullptr;
// The const flag of the declaration's type.
bool g_const = false;
// The declaration's type was refused with its message (words that do not make a type together,
// a name that is no type): every declarator of it declares its name, refused.
bool g_type_refused = false;
// A declarator is being read: the results are program-wide, so a nested read would spoil them.
bool g_reading = false;

// Parentheses around inner declarators add no level, so their nesting is bounded on its own.
constexpr int kMaxDeclaratorNesting = 16;

LocalDeclarationScope g_local;

// The parameter list of a function whose declarator is nested ("int (*f(int a))(int)"): the
// declarator goes on past the list, so the list's text (with its closing ")") and the source
// positions of its characters are kept here for the definer to read.
AsmLineText g_held_parameters;

// A function level's parameter list as the declarator reads it: the name's own function's (its
// function record keeps it), or one reached through a pointer or an array. The latter is
// recorded only once the whole declarator is read: each recorded list names the one its result
// reaches, and the levels further out are read after it.
struct LevelList {
    bool own = false;
    bool typed = false;  // each parameter has a type: recorded; otherwise calls go unconverted
    bool varargs = false;
    std::vector<PrototypeEntry> parameters;
};
// The function levels of the declarator being read, first level first (inner parentheses are
// read before the levels around them).
std::vector<LevelList> g_function_lists;

char peek()
{
    skip_blanks_across_lines();
    return *input_pointer();
}

bool is_ident_here() { return is_identifier_start(static_cast<unsigned char>(peek())); }

// ---- declarator states -------------------------------------------------------------------------

struct State {
    uint32_t word = 0;  // levels only: the base group is composed at the end
    int levels = 0;
    uint16_t dims[kMaxDimensions] = {};
    int dim_count = 0;
    bool too_complicated = false;  // reported once per declarator
    bool too_many_dims = false;
    bool bad_dimension = false;    // a dimension refused (and reported) as it was read
    // Indexes before a parameter list that are no cofunction's instance count, said as they were
    // read: the name stands refused, and its uses say nothing more.
    bool levels_refused = false;
};

void report_too_complicated(State &s)
{
    if (!s.too_complicated)
        error_here("%s", msg(kMsgDeclTooComplicated));
    s.too_complicated = true;
}

void report_too_many_dims(State &s)
{
    if (!s.too_many_dims)
        error_here(msg(kMsgDeclTooManyDims), kMaxDimensions);
    s.too_many_dims = true;
}

// One level more, outermost: 416 when the state holds 7 already (nothing added).
bool add_level(State &s, uint32_t code, bool constant)
{
    if (s.levels >= kMaxDeclaratorLevels) {
        report_too_complicated(s);
        return false;
    }
    s.word = (s.word << 4) | code | (constant ? 4u : 0u);
    ++s.levels;
    return true;
}

// `outer` takes `inner` as its outermost levels, and the inner dimensions in front of its own.
void put_inside(State &outer, const State &inner)
{
    // What the inner part reported already is not reported again for the whole.
    outer.too_complicated |= inner.too_complicated;
    outer.too_many_dims |= inner.too_many_dims;
    outer.bad_dimension |= inner.bad_dimension;
    outer.levels_refused |= inner.levels_refused;
    if (outer.dim_count + inner.dim_count > kMaxDimensions) {
        report_too_many_dims(outer);
        return;
    }
    if (outer.levels + inner.levels > kMaxDeclaratorLevels) {
        report_too_complicated(outer);
        return;
    }
    outer.word = (outer.word << (4 * inner.levels)) | inner.word;
    outer.levels += inner.levels;
    uint16_t dims[kMaxDimensions];
    std::memcpy(dims, inner.dims, sizeof(uint16_t) * inner.dim_count);
    std::memcpy(dims + inner.dim_count, outer.dims, sizeof(uint16_t) * outer.dim_count);
    outer.dim_count += inner.dim_count;
    std::memcpy(outer.dims, dims, sizeof(uint16_t) * outer.dim_count);
    outer.too_complicated |= inner.too_complicated;
    outer.too_many_dims |= inner.too_many_dims;
}

// Skips a group whose "(" was consumed, up to and with its ")".
void skip_parenthesised()
{
    int depth = 1;
    while (depth > 0) {
        const char c = peek();
        if (c == 0)
            return;
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        advance_input(1);
    }
}

struct Dimension {
    uint16_t value = 0;
    bool refused = false;  // reported: the value is the one read, clamped to 1 to 32767
};

// Where a dimension's "]" stands written as another bracket ("a[4[, int b)", "v[4);",
// "a[4}"), in the text behind its "[" on the line: a "(" "[" or "{" that what may follow a
// dimension follows (a "," ")" ";" "=" "[" or the line's end), or a ")" or "}" that closes
// nothing opened in the dimension. Null when its "]" is there, or when it is missing altogether.
const char *dimension_closer_of_another_kind(const char *p)
{
    const auto follows_a_dimension = [](const char *q) {
        while (is_blank_char(*q))
            ++q;
        return *q == '\0' || std::strchr(",);=[", *q) != nullptr;
    };
    int parentheses = 0, squares = 0;
    for (; *p; ++p) {
        const char c = *p;
        if (c == '"' || c == '\'') {
            for (++p; *p && *p != c; ++p)
                if (*p == '\\' && p[1])
                    ++p;
            if (!*p)
                return nullptr;
        } else if (c == ']') {
            if (squares == 0)
                return nullptr;
            --squares;
        } else if (c == ';') {
            return nullptr;
        } else if (c == '(' || c == '[' || c == '{') {
            if (follows_a_dimension(p + 1))
                return p;
            if (c == '{')
                return nullptr;
            ++(c == '(' ? parentheses : squares);
        } else if (c == ')' || c == '}') {
            if (c == '}' || parentheses == 0)
                return squares == 0 ? p : nullptr;
            --parentheses;
        }
    }
    return nullptr;
}

// "[" constant-expression "]" or "[]": the dimension (0 for "[]"). A dimension outside 1 to
// 32767 is reported and goes on clamped to that range, so no size is computed from a wrapped
// value; one whose expression reported a fault goes on as 1. A "]" written as another bracket
// is said once and read as the "]": the expression is read from a copy of the text before it.
Dimension read_dimension()
{
    if (peek() == ']') {
        advance_input(1);
        return {};
    }
    Dimension d{1, false};
    const int reports = errors_seen();
    const char *const other_closer = dimension_closer_of_another_kind(input_pointer());
    const int32_t read = [other_closer] {
        UnnotedDimension dimension;
        if (!other_closer)
            return static_cast<int32_t>(parse_long_constant_expression());
        // The copy ends in the "]" the bracket stands for, at the bracket's place.
        const LexerPlace saved = lexer_place();
        std::string text;
        ExpandableBuffer<uint32_t> lines;
        ExpandableBuffer<unsigned short> columns;
        for (;;) {
            const bool last = input_pointer() == other_closer;
            text.push_back(last ? ']' : *input_pointer());
            (void)lines.append(current_line());
            (void)columns.append(current_column());
            if (last)
                break;
            advance_input(1);
        }
        restore_lexer_place(LexerPlace{text.c_str(), text.c_str(), 0, &lines, &columns});
        const auto value = static_cast<int32_t>(parse_long_constant_expression());
        restore_lexer_place(saved);
        advance_input(static_cast<std::size_t>(other_closer - input_pointer()));
        return value;
    }();
    if (errors_seen() != reports) {
        d.refused = true;
    } else if (read > kMaxDimension) {
        error_here(msg(kMsgDeclDimensionTooLarge), kMaxDimension);
        d = {static_cast<uint16_t>(kMaxDimension), true};
    } else if (read < 1) {
        error_here("%s", msg(kMsgDeclDimensionTooSmall));
        d.refused = true;
    } else {
        d.value = static_cast<uint16_t>(read);
    }
    if (peek() == ']') {
        advance_input(1);
    } else {
        error_here("%s", msg(kMsgDeclBracketExpected));
        if (other_closer && input_pointer() == other_closer)
            advance_input(1);
    }
    return d;
}

// The instance count a cofunction takes from its first dimension: 1 to 62 (63 would mean "not
// given", 64 would leave no count at all). Anything else is reported and taken as 62: the
// declaration asked for an indexed cofunction, whose calls are indexed, and a count of 1 would
// make it a simple one that refuses every such call once more.
uint32_t instance_count(uint16_t dimension)
{
    if (dimension >= 1 && dimension <= 62)
        return dimension;
    error_here("%s", msg(kMsgDeclInstanceCount));
    return 62;
}

void set_cofunction_count(uint32_t count)
{
    uint32_t &word = current_decl_flags().word;
    word = (word & ~kDeclCofuncMask) | ((count & 0x3F) << kDeclCofuncShift);
}

// A parameter list whose "(" was consumed names parameters (not "()" or "(void)" alone).
bool has_parameters_here()
{
    const char *p = input_pointer();
    while (*p == ' ' || *p == '\t')
        ++p;
    return is_identifier_start(static_cast<unsigned char>(*p)) || std::strncmp(p, "...", 3) == 0;
}

// Reads a parameter list whose "(" was consumed up to and with its ")", keeping each character
// with its source line and column.
void hold_parameter_list()
{
    g_held_parameters = AsmLineText{};
    int depth = 1;
    while (depth > 0) {
        if (*input_pointer() == 0) {
            // The list goes on in the next line: a blank keeps its words apart.
            skip_blanks_across_lines();
            if (*input_pointer() == 0)
                return;
            g_held_parameters.text += ' ';
            g_held_parameters.lines.push_back(current_line());
            g_held_parameters.columns.push_back(current_column());
        }
        const char c = *input_pointer();
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        g_held_parameters.text += c;
        g_held_parameters.lines.push_back(current_line());
        g_held_parameters.columns.push_back(current_column());
        advance_input(1);
    }
}

}  // namespace

bool header_ends_after(const char *p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0' || *p == '{' || *p == '[' || *p == ';';
}

namespace {

// Parameter lists being read: a parameter's name is no header's.
int g_parameter_lists = 0;
struct InParameterList {
    InParameterList() { ++g_parameter_lists; }
    ~InParameterList() { --g_parameter_lists; }
    InParameterList(const InParameterList &) = delete;
    InParameterList &operator=(const InParameterList &) = delete;
};

// Declarations of a block being read: a block declares no function, also where no function is
// around it (the block of a C line in an "#asm" block outside every function).
int g_block_declarations = 0;
struct InBlockDeclaration {
    explicit InBlockDeclaration(bool block) : block(block) { g_block_declarations += block; }
    ~InBlockDeclaration() { g_block_declarations -= block; }
    bool block;
    InBlockDeclaration(const InBlockDeclaration &) = delete;
    InBlockDeclaration &operator=(const InBlockDeclaration &) = delete;
};

// The parameter list of a function reached through a pointer or an array, its "(" consumed,
// read up to and with its ")":
//   list = "void" | param { "," param } [ "," "..." ]     param = type declarator
// Typed when each parameter has a type ("(void)" is an empty list); an old-style list of names,
// an empty one or one that does not read as types is not, and is read over as before. What the
// parameters are named is of no account.
LevelList read_pointer_parameter_list()
{
    LevelList list;
    if (!has_parameters_here()) {
        skip_parenthesised();
        return list;
    }
    const DeclaratorContext context = save_declarator_context();
    const AsmLineText held = g_held_parameters;
    std::vector<LevelList> levels = std::move(g_function_lists);
    const int reports = errors_seen();
    std::vector<PrototypeEntry> &parameters = list.parameters;
    bool typed = true;
    const InParameterList in_list;
    for (;;) {
        if (peek() == '.' && std::strncmp(input_pointer(), "...", 3) == 0) {
            advance_input(3);
            list.varargs = true;
            break;
        }
        while (match_text("const") || match_text("register"))
            (void)peek();
        g_typedef = nullptr;
        g_const = false;
        const int32_t type = parse_type_or_typedef();
        if (type == kTypeNone) {
            typed = false;
            break;
        }
        (void)peek();
        (void)match_text("const");
        (void)parse_declarator(type, true);
        uint32_t word = declarator_result().word;
        // An array parameter is passed as a pointer to its first element.
        if (decl_level(word, 0) == kDeclArray)
            word = (word & ~0xFu) | kDeclPointer;
        const bool lone_void = type == kTypeVoid && word == 0;
        if (!lone_void)
            parameters.push_back({0, static_cast<uint16_t>(type), word});
        if (peek() != ',' || lone_void)
            break;
        advance_input(1);
    }
    restore_declarator_context(context);
    g_held_parameters = held;
    g_function_lists = std::move(levels);
    if (peek() == ')') {
        advance_input(1);
    } else {
        typed = false;
        skip_parenthesised();
    }
    list.typed = typed && errors_seen() == reports;
    return list;
}

// A level's list as recorded, naming `reached`, the list of the function its result points to.
// A level without a typed list converts nothing, yet a call through the pointer its call
// returns still must: with such a list known, the level is recorded as one that takes any
// arguments unconverted, "..." alone, as a level without a list does.
uint16_t record_level(const LevelList &level, uint16_t reached)
{
    if (level.typed)
        return record_parameter_list(level.parameters, level.varargs, reached);
    return reached != 0 ? record_parameter_list({}, true, reached) : 0;
}

// An abstract declarator's "(" opens an inner declarator when a "*", "(" or "[" follows it;
// otherwise it is a function's parameter list.
bool opens_inner_declarator()
{
    const char *p = input_pointer() + 1;
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p && std::strchr("*([", *p);
}

// A word that begins a type specifier stands at p.
bool type_word_at(const char *p)
{
    static constexpr const char *kWords[] = {"char",   "int",    "short",  "long",
                                             "float",  "double", "void",   "unsigned",
                                             "signed", "struct", "union",  "enum"};
    for (const char *word : kWords) {
        const std::size_t n = std::strlen(word);
        if (std::strncmp(p, word, n) == 0 && !is_identifier_char(static_cast<unsigned char>(p[n])))
            return true;
    }
    return false;
}

// A header's parameter list opened by a bracket of the wrong kind ("int f[int a)", "int f}int a)",
// "cofunc int cf{int a)", "int f)int a)", "int main[)"): outside every function, block and
// parameter list, after the name the text up to the first closer at its own depth is a parameter list
// (it begins with a type, a typedef's name or "...", or is empty), and after that closer the
// header ends ("{", "[", ";" or the line's end). A "[" closed by "]" is a dimension's, whatever
// it holds. Nothing is read.
bool wrong_kind_list_opener_here()
{
    if (g_parameter_lists > 0 || g_block_declarations > 0 || local_scope())
        return false;
    const char *p = input_pointer();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char opener = *p;
    if (opener == '\0' || !std::strchr("[{)]}", opener))
        return false;
    const char *q = p + 1;
    while (*q == ' ' || *q == '\t')
        ++q;
    bool type = std::strncmp(q, "...", 3) == 0 || type_word_at(q);
    if (!type && is_identifier_start(static_cast<unsigned char>(*q))) {
        std::string word;
        for (const char *w = q; is_identifier_char(static_cast<unsigned char>(*w)); ++w)
            word += *w;
        // The words a parameter's type may begin with besides a type's own.
        static const char *const kQualifierWords[] = {"const", "register", "shared", "protected",
                                                      "far", "near"};
        for (const char *w : kQualifierWords)
            type = type || word == w;
        const symbol *t = type ? nullptr : find_symbol(word.c_str(), false, kGlobalTable);
        type = type || (t && t->kind == kStorageTypedefGlobal);
    }
    // An empty list: "int main[)"; "[]" is an array's.
    const bool empty = *q == ')' || *q == '}' || (*q == ']' && opener != '[');
    if (!type && !empty)
        return false;
    int depth = 0;
    for (; *q; ++q) {
        if (*q == '"' || *q == '\'') {
            const char *end = c_literal_end(q);
            if (!end)
                return false;
            q = end - 1;
        } else if (*q == '(' || *q == '[') {
            ++depth;
        } else if ((*q == ')' || *q == ']') && depth > 0) {
            --depth;
        } else if (*q == ')' || *q == ']' || *q == '}') {
            if (opener == '[' && *q == ']')
                return false;
            return header_ends_after(q + 1);
        } else if (*q == '{' || *q == ';') {
            return false;
        }
    }
    return false;
}

// The declarator's name was written twice ("int flags flags[4];"): reported, and the declarator
// goes on after the second as the one meant, refused.
bool g_name_twice = false;

void read_name_written_twice(const char *name)
{
    const char *p = input_pointer();
    while (*p == ' ' || *p == '\t')
        ++p;
    const std::size_t n = std::strlen(name);
    if (n == 0 || std::strncmp(p, name, n) != 0 ||
        is_identifier_char(static_cast<unsigned char>(p[n])))
        return;
    advance_input(static_cast<std::size_t>(p - input_pointer()));
    error_here("%s", msg(kMsgDeclBadDeclaration));
    advance_input(n);
    g_name_twice = true;
}

struct Read {
    int result = 0;  // 1 "()" consumed, 2 the parameters start at the cursor
    bool function_outermost = false;
};

// Type words where the name of a pointer stands ("__lcall__ * int f(...)"): the type was given
// already, so the words and the "*" in front of them are one misplaced mistake, said once at
// them; they are read over and the name after them is declared with the type alone.
bool read_over_type_words_after_pointer(State &s, const State &before)
{
    static const char *const kTypeWords[] = {"int", "char", "long", "short", "unsigned",
                                             "signed", "float", "double", "void"};
    const auto type_word = [] {
        (void)peek();
        for (const char *word : kTypeWords)
            if (match_keyword(word))
                return true;
        return false;
    };
    if (s.levels == before.levels || !type_word())
        return false;
    error_here("%s", msg(kMsgExprNotAName));
    for (;;) {
        if (peek() == '*')
            advance_input(1);
        else if (!type_word())
            break;
    }
    s = before;
    return true;
}

// declarator = { "*" [ "const" ] } ( name | "(" declarator ")" | nothing ) { "[" dim "]" }
//              [ "(" [ parameters ] ")" ]
Read read_declarator(State &s, bool with_name, int depth, char *name)
{
    Read r;
    const State before = s;
    for (;;) {
        if (peek() != '*')
            break;
        advance_input(1);
        bool constant = false;
        if (peek() && match_text("const"))
            constant = true;
        (void)add_level(s, kDeclPointer, constant);
    }
    if (with_name && depth == 0)
        (void)read_over_type_words_after_pointer(s, before);

    State inner;
    bool has_inner = false;
    bool named = false;
    const char c = peek();
    if (with_name && is_identifier_start(static_cast<unsigned char>(c))) {
        named = true;
        (void)scan_identifier(name, true, false);
        read_name_written_twice(name);
    } else if (c == '(' && (with_name || opens_inner_declarator())) {
        advance_input(1);
        if (depth >= kMaxDeclaratorNesting) {
            report_too_complicated(s);
            skip_parenthesised();
        } else {
            const int reports = errors_seen();
            const Read in = read_declarator(inner, with_name, depth + 1, name);
            has_inner = true;
            if (in.function_outermost)
                r = in;
            if (peek() == ')')
                advance_input(1);
            else if (errors_seen() == reports)  // a fault inside was reported already
                error_here("%s", msg(kMsgDeclParenExpected));
        }
    }

    // The parameter list of the name's own function opened by a bracket of the wrong kind: said
    // once, and read as the "(" it stands for.
    const bool list_opened_wrong = named && depth == 0 && wrong_kind_list_opener_here();
    if (list_opened_wrong) {
        (void)peek();
        report_missing_char('(');
    }
    const bool cofunction_pending =
        cofunction_count(current_decl_flags().word) == kCofuncCountPending;
    uint16_t indexes[kMaxDimensions];
    int index_count = 0;
    bool arrays = false;
    int array_levels = 0;  // array levels this loop added (the lowest groups of the word)
    while (!list_opened_wrong && peek() == '[') {
        advance_input(1);
        const Dimension read = read_dimension();
        s.bad_dimension |= read.refused;
        // A refused instance count was reported with the dimension: the cofunction stays an
        // indexed one (see instance_count), so that its indexed calls say nothing more.
        const uint16_t dim = cofunction_pending && read.refused ? 62 : read.value;
        if (cofunction_pending) {
            if (index_count < kMaxDimensions)
                indexes[index_count++] = dim;
            continue;
        }
        arrays = true;
        if (s.dim_count >= kMaxDimensions) {
            report_too_many_dims(s);
            continue;
        }
        if (add_level(s, kDeclArray, g_const)) {
            s.dims[s.dim_count++] = dim;
            ++array_levels;
        }
    }
    if (cofunction_pending && index_count > 0 && peek() != '(') {
        // No function follows: the indexes were dimensions after all.
        for (int i = 0; i < index_count; ++i)
            if (add_level(s, kDeclArray, g_const) && s.dim_count < kMaxDimensions)
                s.dims[s.dim_count++] = indexes[i];
    }

    if (list_opened_wrong || peek() == '(') {
        if (index_count > 0) {
            set_cofunction_count(instance_count(indexes[0]));
        } else if (arrays) {
            // Indexes before a parameter list that are no cofunction's instance count: the
            // declarator goes on as the function it is, without them.
            error_here("%s", msg(kMsgDeclIndexedFunction));
            s.levels_refused = true;
            s.word >>= 4 * array_levels;
            s.levels -= array_levels;
            s.dim_count -= array_levels;
            arrays = false;
        }
        advance_input(1);
        const bool outermost = !arrays && !(has_inner && inner.levels > 0);
        (void)add_level(s, kDeclFunction, false);
        if (cofunction_count(current_decl_flags().word) == kCofuncCountPending)
            set_cofunction_count(1);
        LevelList level;
        level.own = outermost && depth == 0;
        // An empty list closed by "]" or "}" where the header ends: the ")" of the wrong kind,
        // said once and read as it.
        const char closer = peek();
        const bool closed_wrong = level.own && (closer == ']' || closer == '}') &&
                                  header_ends_after(input_pointer() + 1);
        if (closed_wrong)
            report_missing_char(')');
        if (closer == ')' || closed_wrong) {
            advance_input(1);
            if (level.own)
                r = Read{1, true};
            // The name's own function inside parentheses ("long (*f())(int, long)"): its
            // record keeps what its result points to, as with parameters.
            level.own = level.own || (outermost && with_name);
        } else if (level.own) {
            // The function-definition compiler reads the parameters.
            const char *p = input_pointer();
            const bool params = is_identifier_start(static_cast<unsigned char>(*p)) ||
                                std::strncmp(p, "...", 3) == 0;
            r = Read{params ? 2 : 1, true};
            if (!params)
                skip_parenthesised();
        } else if (outermost && with_name && has_parameters_here()) {
            // The name's own function inside parentheses: its parameters are the definition's,
            // but the declarator goes on after them, so they are kept for the definer.
            hold_parameter_list();
            r = Read{2, true};
            level.own = true;
        } else {
            // The parameters of a function that is not what the name declares (a pointer to a
            // function, or what a function's result points to): kept for the calls through it.
            level = read_pointer_parameter_list();
            if (outermost)
                r = Read{1, true};
        }
        g_function_lists.push_back(std::move(level));
    }
    if (has_inner)
        put_inside(s, inner);
    if (has_inner && inner.levels > 0 && r.function_outermost && decl_level(s.word, 0) != kDeclFunction)
        r = Read{};
    return r;
}

// The declaration's own base group: the const flag, with the typedef's levels below it.
bool compose_base(State &base)
{
    base.word = g_const ? 4u : 0u;
    if (!g_typedef)
        return true;
    const int levels = declarator_levels(g_typedef->declarator);
    base.word = (base.word << (4 * levels)) | g_typedef->declarator;
    base.levels = levels;
    // One dimension per array level of the typedef.
    int given = 0;
    for (int i = 0; i < levels; ++i) {
        if (decl_level(g_typedef->declarator, i) != kDeclArray)
            continue;
        if (base.dim_count >= kMaxDimensions)
            break;
        base.dims[base.dim_count++] = given < g_typedef->dim_count ? g_typedef->dims[given] : 0;
        ++given;
    }
    return true;
}

// The list of a typedef's first function level. A typedef of a function type at global scope
// was declared as a function is, and the function record of its name holds the list; one
// inside a function keeps its list on its own entry (a record of its name is another's).
uint16_t typedef_prototype(const symbol &entry)
{
    if (decl_level(entry.declarator, 0) != kDeclFunction || !entry.name || entry.prototype != 0)
        return entry.prototype;
    const bool global = find_symbol(entry.name, false, kGlobalTable) == &entry;
    return global ? prototype_offset(entry.name) : 0;
}

int read_into_results(int32_t type, bool with_name)
{
    if (g_reading) {
        error_here("%s", msg(kMsgDeclTooComplicated));
        return 0;
    }
    g_reading = true;
    struct Guard {
        ~Guard() { g_reading = false; }
    } guard;

    char name[kMaxIdentifier + 1] = {};
    g_result = DeclaratorResult{};
    g_held_parameters = AsmLineText{};
    g_function_lists.clear();
    g_name_twice = false;
    State base;
    compose_base(base);
    State s;
    const Read r = read_declarator(s, with_name, 0, name);
    // The lists from the outermost level in: each names the list its result reaches, the last
    // one read the typedef's (the typedef's levels lie further out), and the name's own
    // function's is kept for its function record.
    uint16_t reached = g_typedef ? typedef_prototype(*g_typedef) : 0;
    for (auto level = g_function_lists.rbegin(); level != g_function_lists.rend(); ++level) {
        if (level->own) {
            g_result.result_prototype = reached;
            reached = 0;
        } else {
            reached = record_level(*level, reached);
        }
    }
    g_result.prototype = reached;

    // The levels read are the outermost: those of the typedef, then the base group, lie
    // above them. A typedef merged past 7 levels or dimensions is reported as any declarator.
    base.too_complicated = s.too_complicated;
    base.too_many_dims = s.too_many_dims;
    put_inside(base, s);
    std::memcpy(g_result.name, name, sizeof name);
    g_result.word = base.word;
    g_result.dim_count = base.dim_count;
    std::memcpy(g_result.dims, base.dims, sizeof(uint16_t) * base.dim_count);
    g_result.result = r.function_outermost ? r.result : 0;
    // "cofunc int x[4];": only a function is a cofunction (the word leaves its instance count
    // pending until a function level takes it). Said once for the declaration, whose names
    // stand refused.
    if (with_name && name[0] && decl_level(base.word, 0) != kDeclFunction &&
        cofunction_count(current_decl_flags().word) == kCofuncCountPending && !g_type_refused) {
        error_here(msg(kMsgDeclCofuncObject), name);
        g_type_refused = true;
    }
    // A declaration refused already (its type, the typedef it names) makes every declarator
    // of it refused: the one message stands for all their uses.
    g_result.refused = base.too_complicated || base.too_many_dims || base.bad_dimension ||
                       g_name_twice || base.levels_refused || g_type_refused ||
                       (g_typedef && g_typedef->refused);
    // A function that returns a const value: const places data, and a function's result is none.
    // The refused "const" is dropped: the result is the type written without it, so that a
    // structure's function returns its structure ("const struct P f()") with nothing more said.
    if (with_name && r.function_outermost && declarator_levels(base.word) == 1 &&
        (base.word & (4u << 4)) != 0) {
        error_here("%s", msg(kMsgDeclConstLocal));
        g_result.word &= ~(4u << 4);
    }
    // A dimension refused already was that declarator's message: the product of the values it
    // went on with is not said again.
    const int reports = errors_seen();
    g_result.size = declarator_size(g_result.word, type, g_result.dims, g_result.dim_count,
                                    &g_result.element_size, !base.bad_dimension);
    if (errors_seen() != reports)
        g_result.refused = true;  // the product of the dimensions is too large
    return g_result.result;
}

}  // namespace

const DeclaratorResult &declarator_result() { return g_result; }

uint16_t record_local_function_list(bool at_cursor, uint16_t result)
{
    const LevelList level = at_cursor ? read_pointer_parameter_list() : LevelList{};
    return record_level(level, result);
}

const AsmLineText &held_parameter_list() { return g_held_parameters; }
LocalDeclarationScope &local_declaration_scope() { return g_local; }

int declarator_levels(uint32_t word)
{
    int n = 0;
    while (n < kMaxDeclaratorLevels + 1 && decl_level(word, n) != kDeclNone)
        ++n;
    return n;
}

uint32_t declarator_size(uint32_t word, int32_t type, const uint16_t *dims, int dim_count,
                         uint32_t *element_size, bool report)
{
    uint32_t product = 1;
    int dim = 0;
    for (int level = 0; level <= kMaxDeclaratorLevels; ++level) {
        const uint32_t code = decl_level(word, level);
        if (code == kDeclArray) {
            const uint32_t d = dim < dim_count ? dims[dim] : 0;
            ++dim;
            product *= d;
            if (product > static_cast<uint32_t>(kMaxDimension)) {
                if (report)
                    error_here(msg(kMsgDeclProductTooLarge), kMaxDimension);
                product = 1;
            }
            continue;
        }
        const uint32_t element = code == kDeclNone ? type_size(type) : 2;
        if (element_size)
            *element_size = element;
        return product * element;
    }
    if (element_size)
        *element_size = 0;
    return 0;
}

int parse_declarator(int32_t type, bool with_name) { return read_into_results(type, with_name); }
int parse_abstract_declarator(int32_t type) { return read_into_results(type, false); }

// ---- type specifiers ------------------------------------------------------------------------------

namespace {

// type-specifier = "short" [ "int" ] | "void" | "long" [ "int" ] | "float" | "double"
//                | "unsigned" [ "long" [ "int" ] | "short" [ "int" ] | "int" | "char" ]
//                | "char" | "int" | struct-or-union | enum
int32_t read_type_words()
{
    (void)peek();
    if (match_text("short")) {
        (void)peek();
        (void)match_text("int");
        return kTypeInt;
    }
    if (match_text("void"))
        return kTypeVoid;
    if (match_text("long")) {
        (void)peek();
        (void)match_text("int");
        return kTypeLong;
    }
    if (match_text("float") || match_text("double"))
        return kTypeFloat;
    if (match_text("unsigned")) {
        (void)peek();
        if (match_text("long")) {
            (void)peek();
            (void)match_text("int");
            return kTypeUnsignedLong;
        }
        if (match_text("short")) {
            (void)peek();
            (void)match_text("int");
            return kTypeUnsigned;
        }
        if (match_text("int"))
            return kTypeUnsigned;
        if (match_text("char"))
            return kTypeChar;
        return kTypeUnsigned;
    }
    if (match_text("char"))
        return kTypeChar;
    if (match_text("int"))
        return kTypeInt;
    if (match_text("struct"))
        return parse_struct_or_union(kTagStruct);
    if (match_text("union"))
        return parse_struct_or_union(kTagUnion);
    if (match_text("enum"))
        return parse_enum();
    return kTypeNone;
}

// A word that begins a type specifier stands at the cursor.
bool type_word_here()
{
    (void)peek();
    return type_word_at(input_pointer());
}

// The text from `from` to the cursor with its blanks made single, at most 64 characters.
std::string spelled_words(const char *from)
{
    std::string text;
    for (const char *p = from; p < input_pointer() && text.size() < 64; ++p) {
        const bool blank = *p == ' ' || *p == '\t';
        if (blank && (text.empty() || text.back() == ' '))
            continue;
        text += blank ? ' ' : *p;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

namespace {

// The character after the name at the cursor and the blanks behind it, in the line's text.
char after_name_here()
{
    const char *p = input_pointer();
    while (is_identifier_char(static_cast<unsigned char>(*p)))
        ++p;
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p;
}

// A name at the cursor that what ends a declarator's name follows ("[", "=", ",", ";", ")"):
// the name the declaration declares, not a tag.
bool declared_name_here()
{
    if (!is_ident_here())
        return false;
    const char c = after_name_here();
    return c != '\0' && std::strchr("[=,;)", c) != nullptr;
}

// "const" with a type word behind it, among type words ("int const struct T x").
bool const_before_type_word()
{
    if (!is_ident_here())
        return false;
    const LexerPlace place = lexer_place();
    const bool found = match_text("const") && type_word_here();
    restore_lexer_place(place);
    return found;
}

// One type word after those that made the type, read over. A structure, union or enumeration
// word takes the definition or the tag behind it along, but never the name the declaration
// declares: that one stays for the declarator.
void read_extra_type_word()
{
    if (match_text("const")) {
        g_const = true;
        return;
    }
    static constexpr const char *kTagWords[] = {"struct", "union", "enum"};
    for (const char *word : kTagWords) {
        if (!match_text(word))
            continue;
        // Neither a tag nor a definition behind it ("char struct *p;"): the word alone.
        if (declared_name_here() || (!is_ident_here() && peek() != '{'))
            return;
        if (word[0] == 'e')
            (void)parse_enum();
        else
            (void)parse_struct_or_union(word[0] == 's' ? kTagStruct : kTagUnion);
        return;
    }
    char name[kMaxIdentifier + 1];
    if (read_type_words() == kTypeNone)
        (void)scan_identifier(name, true, false);  // "signed", which begins no type here
}

}  // namespace

// Type words that make no type together ("long char", "unsigned float", "short long",
// "unsigned struct") are one fault: reported once with the words, read over, and the declaration
// goes on with the type the first words make, refused.
int32_t parse_type_specifier()
{
    (void)peek();
    const char *from = input_pointer();
    const uint32_t line = current_line();
    const int32_t type = read_type_words();
    if (type == kTypeNone || !(type_word_here() || const_before_type_word()))
        return type;
    const char *extra = input_pointer();
    while (type_word_here() || const_before_type_word())
        read_extra_type_word();
    // Words read across a line end are spelled from the first extra one.
    const std::string words = spelled_words(current_line() == line ? from : extra);
    error_here(msg(kMsgDeclBadType), words.c_str(), words.c_str());
    g_type_refused = true;
    // "void int": no object is of type void, so the refused names go on as ints.
    return type == kTypeVoid ? kTypeInt : type;
}

// A typedef name at the cursor (local table first): its entry, consumed; else nothing consumed.
// The local table is read outside a function too: there it holds what the blocks of a top-level
// C line declare (it is emptied before every top-level item), and nothing else.
static const symbol *read_typedef_name()
{
    if (!is_ident_here())
        return nullptr;
    const LexerPlace start = lexer_place();
    char name[kMaxIdentifier + 1];
    (void)scan_identifier(name, true, false);
    for (SymbolTableId table : {kLocalTable, kGlobalTable}) {
        const symbol *s = find_symbol(name, false, table);
        if (s && (s->kind == kStorageTypedefLocal || s->kind == kStorageTypedefGlobal))
            return s;
        if (s)
            break;
    }
    restore_lexer_place(start);
    return nullptr;
}

// The type of a declaration: a specifier or a typedef name (remembered for the declarators).
DeclarationFrontState save_declaration_front()
{
    DeclarationFrontState state{g_typedef, g_const, g_type_refused};
    g_typedef = nullptr;
    g_const = false;
    g_type_refused = false;
    return state;
}

void restore_declaration_front(const DeclarationFrontState &state)
{
    g_typedef = state.typedef_entry;
    g_const = state.constant;
    g_type_refused = state.type_refused;
}

void mark_declaration_type_refused() { g_type_refused = true; }

DeclaratorContext save_declarator_context()
{
    DeclaratorContext context{g_result, save_declaration_front(), g_reading};
    g_reading = false;
    return context;
}

void restore_declarator_context(const DeclaratorContext &context)
{
    g_result = context.result;
    restore_declaration_front(context.front);
    g_reading = context.reading;
}

int32_t read_unknown_type_name(TypePlace place)
{
    if (!is_ident_here())
        return kTypeNone;
    // Looked at in the line's text, nothing consumed: the name, and what follows it.
    const auto identifier_end = [](const char *p) {
        while (is_identifier_char(static_cast<unsigned char>(*p)))
            ++p;
        return p;
    };
    const auto blanks_end = [](const char *p) {
        while (*p == ' ' || *p == '\t')
            ++p;
        return p;
    };
    const char *from = input_pointer();
    const char *past = identifier_end(from);
    const std::size_t length = static_cast<std::size_t>(past - from);
    const std::string name(from, std::min<std::size_t>(length, kMaxIdentifier));
    const char *next = blanks_end(past);
    static constexpr const char *kTypeWords[] = {"char",   "int",    "short", "long",  "float",
                                                 "double", "void",   "signed", "unsigned",
                                                 "struct", "union",  "enum"};
    const auto type_word_at = [&](const char *p) {
        const std::string word(p, static_cast<std::size_t>(identifier_end(p) - p));
        return std::find(std::begin(kTypeWords), std::end(kTypeWords), word) !=
               std::end(kTypeWords);
    };
    // A keyword that no declaration takes before its type ("segchain int x;", where the words a
    // declaration may begin with were read already) is a word that makes no type.
    if (is_keyword(name.c_str()) &&
        !((place == TypePlace::local || place == TypePlace::global) && type_word_at(next)))
        return kTypeNone;
    const bool name_follows = is_identifier_start(static_cast<unsigned char>(*next));
    bool unknown = false;
    if (place == TypePlace::local) {
        // A name declared nowhere, then a name (after pointer stars, "mytype *p;") and what
        // ends a declarator after it: no statement reads so but a product of names declared
        // nowhere, which is a fault as well.
        const bool declared = find_symbol(name.c_str(), false, kLocalTable) ||
                              find_symbol(name.c_str(), false, kGlobalTable);
        while (*next == '*')
            next = blanks_end(next + 1);
        const bool declarator_follows = is_identifier_start(static_cast<unsigned char>(*next));
        const char after = *blanks_end(identifier_end(next));
        const bool type_follows = type_word_at(next);
        unknown = !declared && declarator_follows &&
                  (type_follows || after == ';' || after == ',' || after == '=' || after == '[');
    } else {
        unknown = name_follows || *next == '*';
    }
    if (!unknown)
        return kTypeNone;
    char read[kMaxIdentifier + 1];
    (void)scan_identifier(read, true, false);
    error_here(msg(kMsgDeclBadType), read, read);
    g_type_refused = true;
    // "signed char": the type words after the name give the type ("signed void": an int).
    const int32_t type = parse_type_specifier();
    return type == kTypeNone || type == kTypeVoid ? kTypeInt : type;
}

// A structure, union or enumeration word that the name a declaration declares follows at once
// ("struct flags[4];") lacks its tag: reported once as words that make no type, and the
// declaration goes on with its name, refused. "struct S;" declares a tag, and is left alone.
int32_t read_tag_word_without_tag()
{
    (void)peek();
    const char *from = input_pointer();
    for (const char *word : {"struct", "union", "enum"}) {
        const LexerPlace place = lexer_place();
        if (!match_text(word))
            continue;
        if (!declared_name_here() || after_name_here() == ';' || after_name_here() == ')') {
            restore_lexer_place(place);
            return kTypeNone;
        }
        const std::string words = spelled_words(from);
        error_here(msg(kMsgDeclBadType), words.c_str(), words.c_str());
        g_type_refused = true;
        return kTypeInt;
    }
    return kTypeNone;
}

int32_t parse_type_or_typedef()
{
    const int32_t type = parse_type_specifier();
    if (type != kTypeNone)
        return type;
    if (const symbol *t = read_typedef_name()) {
        g_typedef = t;
        return t->type;
    }
    return kTypeNone;
}

void reset_declaration_parser()
{
    g_typedef = nullptr;
    g_const = false;
    g_type_refused = false;
    g_reading = false;
    g_local = LocalDeclarationScope{};
}

// ---- declarations ----------------------------------------------------------------------------------

namespace {

struct Front {
    int32_t storage = 0;
    bool storage_written = false;  // "auto" or another class was written
    uint16_t sharing = kShareNone;
    bool protect = false;
    uint8_t io = kIoNone;   // "ioi", "ioe"
    bool anything = false;  // a leading word was read
    const char *storage_word = nullptr;    // the storage class word written first
    const char *placement_word = nullptr;  // "root", "xmem" or "anymem", the first written
    const char *ix_word = nullptr;         // "useix" or "nouseix", the first written
};

// A second storage class word, or a second placement word, is one fault of the declaration:
// said once, and its names are declared refused.
void note_storage_word(Front &f, const char *word)
{
    if (f.storage_word && !g_type_refused) {
        error_here(msg(kMsgDeclStorageTwice), word, f.storage_word);
        g_type_refused = true;
    }
    if (!f.storage_word)
        f.storage_word = word;
}

void note_placement_word(Front &f, const char *word)
{
    if (f.placement_word && !g_type_refused) {
        error_here(msg(kMsgDeclPlacementTwice), word, f.placement_word);
        g_type_refused = true;
    }
    if (!f.placement_word)
        f.placement_word = word;
}

// "useix" and "nouseix" in one declaration contradict each other: said once (the same word twice
// asks for nothing new).
void note_ix_word(Front &f, const char *word)
{
    if (f.ix_word && std::strcmp(f.ix_word, word) != 0 && !g_type_refused) {
        error_here(msg(kMsgDeclIxWordsBoth), word, f.ix_word);
        g_type_refused = true;
    }
    if (!f.ix_word)
        f.ix_word = word;
}

// The memory word ("root", "xmem", "anymem") of the declaration being read; kPlaceNone.
uint16_t g_memory_word = kPlaceNone;

bool inside_library_or_bios()
{
    const LineInputState state = line_input_state();
    return state == LineInputState::module_bodies || state == LineInputState::pending_modules ||
           state == LineInputState::library_header || compile_conditions().bios_marker != 0;
}

// One leading word at the cursor, applied; false when none stands there.
bool leading_word(Front &f, bool global)
{
    uint32_t &word = current_decl_flags().word;
    if (!is_ident_here())
        return false;
    if (match_text("Typed")) {
        word |= kDeclTyped;
    } else if (match_text("firsttime")) {
        word |= kDeclFirstTime;
    } else if (match_text("debug")) {
        select_xmem_code_cache(current_decl_flags(), 1);
        word |= kDeclDebug;
    } else if (match_text("nodebug")) {
        select_xmem_code_cache(current_decl_flags(), 0);
        word &= ~kDeclDebug;
    } else if (match_text("step") || match_text("rst")) {
        word |= kDeclDebug;
    } else if (match_text("nostep") || match_text("norst")) {
        word &= ~kDeclDebug;
    } else if (match_text("useix")) {
        note_ix_word(f, "useix");
        word |= kDeclUseIx;
    } else if (match_text("nouseix")) {
        note_ix_word(f, "nouseix");
        if (cofunction_count(word) != 0)
            trivial_warning_here("%s", msg(kMsgDeclNouseixCofunc));
        else
            word &= ~kDeclUseIx;
    } else if (match_text("interrupt")) {
        uint32_t kind = 2;
        (void)skip_blanks();
        if (match_text("reti"))
            kind = 1;
        else if (codegen_seam().cpu_flag() == 0 && match_text("retn"))
            kind = 3;  // the Z180 set has "retn"; elsewhere the word is left to the type reader
        else
            (void)match_text("ret");
        word = (word & ~kDeclInterruptMask) | (kind << kDeclInterruptShift);
    } else if (const bool single = match_text("scofunc"); single || match_text("cofunc")) {
        if (word & kDeclLongCall)
            error_here("%s", msg(kMsgDeclLcallCofunc));
        word = (word & ~kDeclCofuncMask) | (kCofuncCountPending << kDeclCofuncShift) | kDeclUseIx;
        if (single)
            word |= kDeclSingleUser;
    } else if (match_text("__lcall__")) {
        if (cofunction_count(word) != 0)
            error_here("%s", msg(kMsgDeclLcallCofunc));
        word |= kDeclLongCall;
    } else if (match_text("speed")) {
        word &= ~kDeclSize;
    } else if (match_text("size")) {
        word |= kDeclSize;
    } else if (match_text("root")) {
        note_placement_word(f, "root");
        apply_placement(kPlaceRoot);
        g_memory_word = kPlaceRoot;
    } else if (match_text("xmem")) {
        note_placement_word(f, "xmem");
        apply_placement(kPlaceXmem);
        g_memory_word = kPlaceXmem;
    } else if (match_text("anymem")) {
        note_placement_word(f, "anymem");
        apply_placement(kPlaceAnymem);
        g_memory_word = kPlaceAnymem;
    } else if (match_text("volatile")) {
    } else if (match_text("ioi")) {
        f.io = kIoInternal;
    } else if (match_text("ioe")) {
        f.io = kIoExternal;
    } else if (match_text("shared")) {
        f.sharing = kShareShared;
    } else if (match_text("protected")) {
        f.sharing = kShareProtected;
        f.protect = true;
    } else if (match_text("extern")) {
        note_storage_word(f, "extern");
        f.storage = kStorageExtern;
        f.storage_written = true;
    } else if (match_text("typedef")) {
        note_storage_word(f, "typedef");
        f.storage = global ? kStorageTypedefGlobal : kStorageTypedefLocal;
        f.storage_written = true;
    } else if (match_text("static")) {
        note_storage_word(f, "static");
        f.storage = global ? kStorageStaticGlobal : kStorageStaticLocal;
        f.storage_written = true;
    } else if (match_text("const")) {
        g_const = true;
    } else if (match_text("register")) {
        if (global) {
            error_here("%s", msg(kMsgDeclRegisterGlobal));
        } else {
            note_storage_word(f, "register");
            f.storage = kStorageRegister;
            f.storage_written = true;
        }
    } else if (match_text("auto")) {
        if (global) {
            error_here("%s", msg(kMsgDeclAutoGlobal));
        } else {
            note_storage_word(f, "auto");
            f.storage = kStorageAuto;
            f.storage_written = true;
        }
    } else if (match_text("bbram")) {
        if (&battery_backed_cache() != &data_cache()) {
            if (f.storage == kStorageAuto) {
                error_here("%s", msg(kMsgDeclAutoBbram));
            } else {
                f.storage = global ? kStorageStaticGlobal : kStorageStaticLocal;
                f.storage_written = true;
                f.protect = true;
            }
        }
    } else {
        return false;
    }
    f.anything = true;
    return true;
}

// The entry of the name the last declarator declared: the local table first.
symbol *last_declared_entry()
{
    const char *name = declarator_result().name;
    if (!name[0])
        return nullptr;
    symbol *entry = find_symbol(name, false, kLocalTable);
    return entry ? entry : find_symbol(name, false, kGlobalTable);
}

// Up to and past the ";" in the rest of the line, if one stands there outside quotes.
void skip_to_semicolon_in_line()
{
    const char *p = input_pointer();
    int depth = 0;
    for (char quote = 0; *p; ++p) {
        if (quote) {
            if (*p == '\\' && p[1])
                ++p;
            else if (*p == quote)
                quote = 0;
        } else if (*p == '"' || *p == '\'') {
            quote = *p;
        } else if (*p == '{') {
            ++depth;
        } else if (*p == '}') {
            if (--depth < 0)
                return;  // the block's end: no ";" of this declaration before it
        } else if (*p == ';' && depth == 0) {
            advance_input(static_cast<std::size_t>(p - input_pointer()) + 1);
            return;
        }
    }
}

// Something a declarator can start with.
bool declarator_can_start()
{
    const char c = peek();
    return c == '*' || c == '(' || is_identifier_start(static_cast<unsigned char>(c));
}

// One declaration: 1 read, 0 nothing that is a declaration stands here.
int one_declaration(bool global)
{
    const int reports = errors_seen();
    g_typedef = nullptr;
    g_const = false;
    g_type_refused = false;
    skip_blanks_across_lines();
    if (*input_pointer() == 0 && end_of_input())
        return global ? 1 : 0;
    if (parse_xmem_declaration(!global))
        return 1;
    if (!global)
        current_decl_flags() = persistent_decl_flags();
    const InBlockDeclaration in_block(!global);

    const uint32_t line = current_line();  // where the declaration begins
    Front f;
    f.storage = global ? kStorageNoneGlobal : kStorageNoneLocal;
    g_memory_word = kPlaceNone;
    const LexerPlace start = lexer_place();
    while (leading_word(f, global)) {
    }
    int32_t type = read_tag_word_without_tag();
    if (type == kTypeNone)
        type = parse_type_or_typedef();
    if (type == kTypeNone)
        type = read_unknown_type_name(global ? TypePlace::global : TypePlace::local);
    if (type == kTypeBadStruct) {
        // The structure reported what is wrong with it: the names declared with it stand.
        type = kTypeInt;
        g_type_refused = true;
    }
    const uint32_t flag_word = current_decl_flags().word;
    const bool interrupt = (flag_word & kDeclInterruptMask) != 0;
    if (type == kTypeNone && interrupt)
        type = kTypeInt;

    if (!global && type != kTypeNone && !f.storage_written && inside_library_or_bios() &&
        cofunction_count(flag_word) == 0 && IdePreferences().storage_class_warning &&
        !watch_compile())
        trivial_warning_here("%s", msg(kMsgDeclClassWarning));

    if (type != kTypeNone && peek() && match_text("const")) {
        if (g_const)
            error_here("%s", msg(kMsgDeclDuplicateConst));
        g_const = true;
    }
    // A placement word between the type and the name ("char xmem low;") places nothing there:
    // one bad type, named by the word; the names after it stand, refused.
    if (type != kTypeNone && peek()) {
        for (const char *word : {"root", "xmem", "anymem"}) {
            const std::size_t n = std::strlen(word);
            const char *p = input_pointer();
            if (std::strncmp(p, word, n) != 0 ||
                is_identifier_char(static_cast<unsigned char>(p[n])))
                continue;
            advance_input(n);
            if (!g_type_refused)
                error_here(msg(kMsgDeclBadType), word, word);
            g_type_refused = true;
            break;
        }
    }

    bool implicit = false;
    if (type == kTypeNone) {
        if (!global && f.storage == kStorageNoneLocal && !(flag_word & kDeclTyped) && !interrupt) {
            restore_lexer_place(start);
            return 0;
        }
        // Nothing of a declaration read and nothing a declarator starts with: garbage, which
        // the caller reports once.
        if (!f.anything && !g_const && !declarator_can_start()) {
            restore_lexer_place(start);
            return 0;
        }
        if (f.storage == kStorageNoneGlobal)
            implicit = true;
        if (f.storage == kStorageAuto && g_const)
            error_here("%s", msg(kMsgDeclConstLocal));
        type = kTypeInt;
    }

    set_sharing_marker(f.sharing);
    set_io_attribute(f.io);
    const int32_t answer = define_declarators(type, f.storage,
                                              global ? kContextGlobal : kContextLocal, implicit,
                                              f.protect);
    g_typedef = nullptr;
    g_type_refused = false;
    if (global) {
        if (answer == 1)
            return 1;
        if (answer == 2) {
            // A name with neither a type nor a function behind it ("x;") is said once: its
            // ";" closes it, not garbage to say again.
            skip_blanks_across_lines();
            return match_text(";") ? 1 : 0;
        }
    }
    // A declaration that reported a fault already may have lost its ";" over it.
    skip_blanks_across_lines();
    if (match_text(";"))
        return 1;
    if (errors_seen() == reports) {
        const bool word_follows = current_line() == line &&
                                  is_identifier_start(static_cast<unsigned char>(*input_pointer()));
        if (word_follows) {
            // "int flags other[4];": the name declared stands for what was meant, refused, so
            // that its uses say nothing more.
            error_here("%s", msg(kMsgDeclBadDeclaration));
            if (symbol *entry = last_declared_entry())
                entry->refused = true;
        } else {
            report_missing(";");
        }
    }
    // What stands between the declaration and its ";" in the same line is read over with it:
    // the one message stands for it, and the next declaration is read as it stands.
    if (current_line() == line)
        skip_to_semicolon_in_line();
    return 1;
}

}  // namespace

int parse_declarations(int global)
{
    if (global)
        return one_declaration(true);
    int read = 0;
    for (;;) {
        // Assembly lines that lost their "#asm" are no declarations: the statements read them
        // over with their "#endasm".
        (void)peek();
        if (stray_endasm_covering(current_line()))
            return read;
        if (!one_declaration(false))
            return read;
        read = 1;
        const char c = peek();
        if (c == 0 || c == '#')
            return read;
    }
}

// ---- parameters -------------------------------------------------------------------------------------

namespace {

// A placement word at the input ("root", "xmem", "anymem"), not consumed; null for none.
const char *placement_word_here()
{
    for (const char *word : {"root", "xmem", "anymem"}) {
        const std::size_t n = std::strlen(word);
        const char *p = input_pointer();
        if (std::strncmp(p, word, n) == 0 && !is_identifier_char(static_cast<unsigned char>(p[n])))
            return word;
    }
    return nullptr;
}

}  // namespace

int parse_parameter_list()
{
    const InParameterList in_list;
    int count = -1;
    const uint32_t flags = current_decl_flags().word;
    for (;;) {
        int32_t storage = 0;
        for (;;) {
            (void)peek();
            if (match_text("shared") || match_text("protected")) {
            } else if (match_text("register")) {
                storage = kStorageAuto;
            } else if (match_text("const")) {
                error_here("%s", msg(kMsgDeclConstLocal));
            } else if (const char *word = placement_word_here()) {
                // Said once; the parameter is read as it stands without the word.
                error_here("'%s' cannot be used on a parameter: parameters are passed on the "
                           "stack.",
                           word);
                advance_input(std::strlen(word));
            } else {
                break;
            }
            (void)peek();
        }
        if (peek() == '.' && std::strncmp(input_pointer(), "...", 3) == 0) {
            advance_input(3);
            const uint32_t n = cofunction_count(flags);
            if (n >= 2 && n <= 62)
                error_here("%s", msg(kMsgDeclIndexedVarargs));
            count = 1;
        } else {
            if (!is_ident_here())
                return count;
            g_typedef = nullptr;
            g_const = false;
            g_type_refused = false;
            int32_t type = parse_type_or_typedef();
            if (type == kTypeNone)
                type = read_unknown_type_name(TypePlace::parameter);
            if (type == kTypeBadStruct) {
                type = kTypeInt;
                g_type_refused = true;
            }
            if (type != kTypeNone && match_text("const"))
                error_here("%s", msg(kMsgDeclConstLocal));
            if (type == kTypeNone) {
                if (count >= 1)
                    trivial_warning_here("%s", msg(kMsgDeclNonAnsiAfterAnsi));
                else
                    count = 0;
                type = kTypeInt;
            } else if (count == 0) {
                trivial_warning_here("%s", msg(kMsgDeclAnsiAfterNonAnsi));
            } else {
                count = (count < 0 ? -count : count) + 1;
            }
            (void)define_declarators(type, storage ? storage : kStorageParameter,
                                     kContextParameter, false, false);
            g_typedef = nullptr;
            g_type_refused = false;
        }
        const char c = peek();
        if (c == ',') {
            advance_input(1);
            continue;
        }
        // The list's ")" written as "]" or "}" where the header ends: the header says it.
        if (c == ')' || c == ';' || c == '{' || c == 0 ||
            ((c == ']' || c == '}') && header_ends_after(input_pointer() + 1)))
            return count;
        report_missing(",");
        return count;
    }
}

namespace {

// Words that begin a statement: none of them begins a declaration outside a function.
bool is_statement_word(const std::string &word)
{
    static const char *const kWords[] = {
        "abandon", "abort",  "break",  "case",    "continue", "costate",     "default",
        "do",      "else",   "for",    "goto",    "if",       "return",      "sizeof",
        "switch",  "while",  "waitfor", "waitfordone", "yield", "always_on", "init_on",
    };
    for (const char *w : kWords)
        if (word == w)
            return true;
    return false;
}

// Words of the declaration front that are not reserved.
bool is_declaration_word(const std::string &word)
{
    static const char *const kWords[] = {
        "void", "signed", "double", "volatile", "ioi", "ioe", "Typed", "scofunc", "step", "nostep",
        "rst",
    };
    for (const char *w : kWords)
        if (word == w)
            return true;
    return false;
}

// Whether the rest of the line closes a bracket it did not open before a ";" at its own depth:
// the tail of a list that began on an earlier line.
bool line_closes_outer_bracket()
{
    int depth = 0;
    char quote = 0;
    for (const char *p = input_pointer(); *p; ++p) {
        if (quote) {
            if (*p == '\\' && p[1])
                ++p;
            else if (*p == quote)
                quote = 0;
        } else if (*p == '"' || *p == '\'') {
            quote = *p;
        } else if (*p == '(' || *p == '[') {
            ++depth;
        } else if (*p == ')' && depth == 0) {
            return true;
        } else if ((*p == ')' || *p == ']') && depth > 0) {
            --depth;
        } else if ((*p == ';' || *p == '{' || *p == '}') && depth == 0) {
            return false;
        }
    }
    return false;
}

// After a ";" met inside a parameter list the parameter parser could not read:
// whether the declaration ended there. It goes on when what follows cannot begin a declaration
// outside a function anyway (statements pasted into the list: an assignment, a call's
// statement, a statement word), or when its line closes the list; a type, storage or placement
// word, a typedef name, a name followed by "(", a directive, a brace or the end of the input
// begin what comes after the declaration.
bool declaration_ends_here()
{
    skip_blanks_across_lines();
    const char *p = input_pointer();
    if (*p == 0 || *p == '#' || *p == '{' || *p == '}')
        return true;
    if (line_closes_outer_bracket())
        return false;
    if (!is_identifier_start(static_cast<unsigned char>(*p)))
        return false;
    std::string word;
    while (is_identifier_char(static_cast<unsigned char>(*p)))
        word += *p++;
    if (is_statement_word(word))
        return false;
    if (is_keyword(word.c_str()) || is_declaration_word(word))
        return true;
    const symbol *s = find_symbol(word.c_str(), false, kGlobalTable);
    if (s && s->kind == kStorageTypedefGlobal)
        return true;
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '(';
}

}  // namespace

BrokenListEnd skip_broken_parameter_list()
{
    // Brackets opened inside the list close inside it: the list's own ")" is the first that
    // closes none opened inside it. A "{" or "}" is no part of a list, inside brackets or not.
    int depth = 0;
    char quote = 0;
    set_bracket_suppression(true);
    BrokenListEnd end = BrokenListEnd::stopped;
    for (;;) {
        if (*input_pointer() == 0) {
            quote = 0;  // a quote left open ends with its line
            skip_blanks_across_lines();
            if (*input_pointer() == 0)
                break;
        }
        const char c = *input_pointer();
        if (quote) {
            if (c == '\\' && input_pointer()[1])
                advance_input(1);
            else if (c == quote)
                quote = 0;
            advance_input(1);
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' && depth == 0) {
            advance_input(1);
            end = BrokenListEnd::closed;
            break;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if ((c == ']' || c == '}') && depth == 0 && header_ends_after(input_pointer() + 1)) {
            // The list's ")" written as "]" or "}": where the header ends behind it, it closes
            // the list (the parameter parser said the list's mistake already).
            advance_input(1);
            end = BrokenListEnd::closed;
            break;
        } else if (c == '{' || c == '}') {
            break;
        } else if (c == ';') {
            // Inside brackets too: a bracket left open must not carry the list over the
            // declarations after it.
            advance_input(1);
            if (declaration_ends_here()) {
                end = BrokenListEnd::declaration_ended;
                break;
            }
            continue;
        }
        advance_input(1);
    }
    set_bracket_suppression(false);
    return end;
}

namespace {

// The names of an old-style list declared with no type ("a; b;" after "f(a, b)"): the list of
// declarations is what is missing, said once. Such declarations are read over as far as they
// name the list's own parameters, so that the body after them is read as the function's.
void read_over_typeless_parameter_declarations()
{
    while (is_ident_here()) {
        const char *from = input_pointer();
        const char *past = from;
        while (is_identifier_char(static_cast<unsigned char>(*past)))
            ++past;
        const std::string name(from, std::min<std::size_t>(static_cast<std::size_t>(past - from),
                                                           kMaxIdentifier));
        if (!find_symbol(name.c_str(), false, kLocalTable))
            return;
        const char *next = past;
        while (*next == ' ' || *next == '\t')
            ++next;
        if (*next != ',' && *next != ';')
            return;
        advance_input(static_cast<std::size_t>(next + 1 - from));
    }
}

}  // namespace

int parse_old_style_parameters()
{
    const InParameterList in_list;
    int read = 0;
    for (;;) {
        const char c = peek();
        if (c == 0 || c == '#' || c == '{')
            return read;
        for (;;) {
            if (match_text("shared") || match_text("protected") || match_text("register")) {
            } else if (match_text("const")) {
                error_here("%s", msg(kMsgDeclConstLocal));
            } else {
                break;
            }
            (void)peek();
        }
        g_typedef = nullptr;
        g_const = false;
        g_type_refused = false;
        int32_t type = parse_type_or_typedef();
        if (type == kTypeNone)
            type = read_unknown_type_name(TypePlace::parameter);
        if (type == kTypeNone) {
            if (!read) {
                error_here("%s", msg(kMsgDeclOldStyleMissing));
                read_over_typeless_parameter_declarations();
            }
            return read;
        }
        if (type == kTypeBadStruct) {
            type = kTypeInt;
            g_type_refused = true;
        }
        (void)define_declarators(type, kStorageOldParameter, kContextOldParameter, false, false);
        g_typedef = nullptr;
        g_type_refused = false;
        expect_text(";");
        read = 1;
    }
}

// ---- the declaration seam -----------------------------------------------------------------------------

namespace {

class DeclarationParser : public DeclarationSeam {
public:
    bool parse_external_declaration() override
    {
        // (A compile starts with no error seen: a refusal left from the one before counts not.)
        const bool after_refused = m_refused && errors_seen() > 0;
        m_refused = false;
        const int errors = errors_seen();
        // A closer that closes nothing is said by the bracket matcher: that error counts as the
        // item's as much as a parser's, and one left behind by a refused header carries the
        // refusal on to the body after it.
        if (read_over_stray_closer()) {
            m_refused = after_refused || errors_seen() != errors;
            return true;
        }
        // The header before a body reads the body too: a "{" that begins an item has none. A
        // header refused already (a bracket of the wrong kind in it) leaves its body here: that
        // body is no second mistake.
        if (peek() == '{') {
            read_over_body_without_header(!after_refused);
            return true;
        }
        const bool read = parse_declarations(1) != 0;
        m_refused = errors_seen() != errors;
        return read;
    }

private:
    bool m_refused = false;  // the item before this one said an error
};

DeclarationParser g_parser;

}  // namespace

DeclarationSeam &declaration_parser_seam() { return g_parser; }

uint16_t declared_memory_word() { return g_memory_word; }
