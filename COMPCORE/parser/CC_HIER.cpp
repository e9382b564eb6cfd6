// CC_HIER: the one-pass expression parser (see CC_HIER.h). Read from the bottom up: characters,
// numbers and character constants, string literals and the literal pool, the look-ahead bundle,
// the primaries, the node operations and type spellings, the unary and postfix levels with
// "sizeof", the binary levels, the conditional, the assignment frame, the entries and the
// constant expressions.
#include "CC_HIER.h"
#include "codegen/CC_Z80OP.h"
#include "CC_CHAIN.h"
#include "CC_PARSE.h"

#include "CC_COSTATE.h"

#include "core/CC_ADDR.h"
#include "CC_ARGREV.h"
#include "codegen/CC_ASM.h"
#include "CC_CALL.h"
#include "codegen/CC_CONV.h"
#include "CC_DECL.h"
#include "CC_DECLR.h"
#include "core/CC_ER.h"
#include "core/CC_MISC.h"
#include "driver/CC_FIOZ8.h"
#include "input/CC_GLINE.h"
#include "driver/CC_GO.h"
#include "CC_IEXPR.h"
#include "input/CC_IN.h"
#include "CC_LABELS.h"
#include "linker/CC_RELOC.h"
#include "CC_SIZEOF.h"
#include "core/CC_STAB.h"
#include "codegen/CC_STUBS.h"
#include "codegen/CC_Z80.h"
#include "codegen/CC_Z80BLT.h"
#include "codegen/CC_Z80CALL.h"
#include "codegen/CC_Z80EX.h"
#include "codegen/CC_Z80GEN.h"
#include "codegen/CC_Z80LOAD.h"
#include "codegen/CC_Z80PIO.h"
#include "codegen/CC_Z80START.h"
#include "codegen/CC_Z80UN.h"
#include "CC_WEB.h"
#include "parser/cparser/CParserFrame.h"
#include "core/SEAM_CODEGEN.h"
#include "settings/guiKXPreferences.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <algorithm>
#include <cctype>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// ---- module state (reset at the start of every compile) ------------------------------------------

bool g_comparison_hint = false;
bool g_assignment_hint = false;
uint16_t g_nesting = 0;
bool g_last_was_assignment = false;
// Whether the conditional level that ended last read a "?" at its own level.
bool g_conditional_read = false;
// Whether the assignment level that ended last was an assignment or a "?:" at its own level:
// a structure it gives is a value, no place.
bool g_last_gave_value = false;
bool g_stack_reset_requested = false;
// The count of reported errors at the last end of an outermost expression.
int g_errors_at_last_check = 0;
uint16_t g_stack_allowance = 0;
uint16_t g_last_constant_type = 0;
bool g_last_constant_refused = false;
uint32_t g_last_constant_value = 0;
// Set while a comparison that is not the top one of the condition is compiled.
bool g_inner_comparison = false;
// Parentheses open in the primary level: the descent costs host stack per level, so a text
// nested deeper than this is refused instead of exhausting it.
int g_paren_depth = 0;
constexpr int kMaxParenDepth = 100;
// Set when a nesting past that bound was refused, until the next expression starts.
bool g_nesting_refused = false;
// The int a refused cast to a structure left in place of the structure, until the next
// expression starts: a member taken from it was the cast's, and is read over without a word.
const object *g_refused_structure = nullptr;
int16_t g_condition_inversion = 0;
uint16_t g_auto_references = 0;
bool g_auto_blocked = false;
uint8_t g_expression_flag = 0;

// The text of the number being read: every character `scan_number` consumes.
std::string g_number_text;
// Set once the number being scanned was said to be bad: the rest of its word goes with it
// without another word.
bool g_number_said = false;
// The last string literal read.
std::string g_current_literal;

// A literal as its nodes see it: its own text, its label and its one dimension (length plus
// one). Nodes point into these records, which live until the next compile starts: a literal read
// later never changes a node made earlier.
struct LiteralRecord {
    std::string text;
    std::string label;
    uint16_t dimension = 0;
};
std::deque<LiteralRecord> g_literal_records;

// ---- reading the input ------------------------------------------------------------------------------

char at() { return *input_pointer(); }

// The commas the comma level that ended last read at its own level (not in brackets inside it):
// a group whose comma level read one holds a comma expression.
int g_commas_read = 0;
// Where the last group holding a comma expression ended (blanks after it read), that group
// being left as a value: a prefix "++", "--" or "&" whose operand ends there takes no place.
const char *g_comma_group_end = nullptr;

// What a comma expression gives is a value, no place: "(1, y) = 2" and "(1, y)++" are refused
// where the assignment follows the group (the value itself compiles as before). The node says
// nothing more after it.
void refuse_assigned_comma_result(object *node)
{
    if (node->quiet)
        return;
    while (is_blank_char(at()))
        advance_input(1);
    const char *p = input_pointer();
    const bool assigned = (p[0] == '=' && p[1] != '=') || compound_assignment_length() > 0 ||
                          std::strncmp(p, "++", 2) == 0 || std::strncmp(p, "--", 2) == 0;
    if (!assigned) {
        g_comma_group_end = input_pointer();
        return;
    }
    error_here(msg(kMsgExprNeedLvalue));
    node->quiet = 1;
}

// "++(1, y)" and "&(1, y)": the operand of a prefix operator that needs a place ends with a
// comma expression's group. Refused as the assignment to the group is, once.
void refuse_comma_result_operand(object *node)
{
    while (is_blank_char(at()))
        advance_input(1);
    if (node->quiet || g_comma_group_end != input_pointer())
        return;
    error_here(msg(kMsgExprNeedLvalue));
    node->quiet = 1;
}

// Consumes the character under the input pointer, noting it for bracket matching.
void consume()
{
    note_bracket(at(), current_line(), current_column());
    advance_input(1);
}

// Consumes a character of a number and appends it to the number text.
void take_number_char()
{
    g_number_text += at();
    consume();
}

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// While literal text is read, brackets inside it are not noted.
class InLiteral {
public:
    InLiteral() { set_bracket_suppression(true); }
    ~InLiteral() { set_bracket_suppression(false); }
    InLiteral(const InLiteral &) = delete;
    InLiteral &operator=(const InLiteral &) = delete;
};

void set_constant(object *node, uint16_t type, uint32_t value)
{
    set_object(node, 0, type, 0, nullptr, value, nullptr, 0, true, false);
}

void set_float_constant(object *node, float f)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    set_constant(node, 7, bits);
}

// ---- escapes --------------------------------------------------------------------------------------

// The letters after a backslash that have an entry; "x" has none (a hexadecimal escape), "u"
// stands for "x".
struct Escape {
    char letter;
    char byte;
};
constexpr Escape kEscapes[] = {
    {'a', 0x07}, {'b', 0x08}, {'c', 'c'}, {'d', 'd'}, {'e', 'e'}, {'f', 0x0C}, {'g', 'g'},
    {'h', 'h'},  {'i', 'i'},  {'j', 'j'}, {'k', 'k'}, {'l', 'l'}, {'m', 'm'}, {'n', 0x0A},
    {'o', 'o'},  {'p', 'p'},  {'q', 'q'}, {'r', 0x0D}, {'s', 's'}, {'t', 0x09}, {'u', 'x'},
    {'v', 0x0B}, {'w', 'w'},  {'y', 'y'}, {'z', 'z'},
};

bool is_hex_digit(char c) { return is_decimal_digit(c) || (to_upper_char(c) >= 'A' && to_upper_char(c) <= 'F'); }

// "\" digit {digit}: the first digit and up to three more, 8 bits kept; 8 and 9 report 454.
char octal_escape()
{
    const char *const from = input_pointer();
    uint32_t value = 0;
    for (int digits = 0; digits < 4 && is_decimal_digit(at()); ++digits) {
        const int digit = at() - '0';
        if (digit > 7)
            error_here(msg(kMsgExprNotOctal));
        consume();
        value = (value << 3) + static_cast<uint32_t>(digit);
    }
    // "\777" is more than a character holds: its low 8 bits are kept, and that is said.
    if (value > 0xFF) {
        const std::string text(from, input_pointer());
        serious_warning_here(msg(kMsgExprEscapeTooWide), text.c_str());
    }
    return static_cast<char>(value & 0xFF);
}

// "\x" (or "\X") with one or two hexadecimal digits.
char hex_escape()
{
    if (!is_hex_digit(at())) {
        error_here(msg(kMsgExprBadHex));
        return 0;
    }
    uint8_t value = 0;
    for (int digits = 0; digits < 2 && is_hex_digit(at()); ++digits) {
        value = static_cast<uint8_t>((value << 4) + digit_value(at()));
        consume();
    }
    return static_cast<char>(value);
}

// "\B" and every binary digit after it, 8 bits kept.
char binary_escape()
{
    if (at() != '0' && at() != '1') {
        error_here(msg(kMsgExprBadBinary));
        return 0;
    }
    uint8_t value = 0;
    while (at() == '0' || at() == '1') {
        value = static_cast<uint8_t>((value << 1) + (at() - '0'));
        consume();
    }
    return static_cast<char>(value);
}

// ---- numbers --------------------------------------------------------------------------------------

// exponent = "E" [ ( "+" | "-" | digit ) digits ]
void scan_exponent()
{
    take_number_char();  // "E"
    if (at() == '+' || at() == '-')
        take_number_char();
    // "1e" and "1e+" are no number: said once, and the constant goes on as what came before.
    if (!is_decimal_digit(at())) {
        error_here("%s", msg(kMsgExprExponentDigits));
        g_number_said = true;
        g_number_text += '0';
        return;
    }
    scan_digits();
}

// fraction = "." digits [ exponent ]
void scan_fraction()
{
    take_number_char();  // "."
    if (to_upper_char(scan_digits()) == 'E')
        scan_exponent();
}

// The number text as a float constant. Above 3e+38 it is out of range (453) and becomes 0.
void finish_floating_number(object *node)
{
    // A second point ("1.2.3") makes no number and no member: said once, and the digits and
    // points after it go with the number, which stands as its first part.
    if (at() == '.' && is_decimal_digit(input_pointer()[1])) {
        const char *from = input_pointer();
        while (at() == '.' || is_decimal_digit(at()))
            consume();
        const std::string rest(from, input_pointer());
        error_here(msg(kMsgExprTwoPoints), (g_number_text + rest).c_str());
        g_number_said = true;
    }
    double value = 0.0;
    const char *first = g_number_text.data();
    const char *last = first + g_number_text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    (void)end;
    if (ec == std::errc::result_out_of_range)
        value = g_number_text.find('-') == std::string::npos ? HUGE_VAL : 0.0;
    else if (ec != std::errc())
        value = 0.0;
    if (value > 3e+38) {
        error_here(msg(kMsgExprFloatRange));
        value = 0.0;
    }
    set_float_constant(node, static_cast<float>(value));
}

// The type of an integer number without a suffix: int below 0x8000; a decimal number, or any
// number above 0xFFFF, long below 0x80000000 and unsigned long from there; an octal or
// hexadecimal number from 0x8000 to 0xFFFF unsigned int.
uint16_t plain_integer_type(uint32_t value, int base)
{
    if (value < 0x8000)
        return 2;
    if (base == 10 || value > 0xFFFF)
        return value < 0x80000000u ? 4 : 5;
    return 3;
}

}  // namespace

// ---- characters -------------------------------------------------------------------------------------

char to_upper_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_number_digit(char c)
{
    const char u = to_upper_char(c);
    return is_decimal_digit(c) || (u >= 'A' && u <= 'F');
}

int digit_value(char c) { return is_decimal_digit(c) ? c - '0' : to_upper_char(c) - 55; }

// ---- numbers and character constants ---------------------------------------------------------------

char scan_digits()
{
    while (is_decimal_digit(at()))
        take_number_char();
    return at();
}

namespace {

// The suffix of an integer (U, L, UL, LU; F makes it a float) or of a floating number (F).
void scan_integer_suffix(object *node, uint32_t value, int base)
{
    switch (to_upper_char(at())) {
    case 'F':
        consume();
        set_float_constant(node, static_cast<float>(value));
        return;
    case 'L': {
        consume();
        uint16_t type = 4;
        if (to_upper_char(at()) == 'U') {
            consume();
            type = 5;
        } else if (value >= 0x80000000u) {
            type = 5;
        }
        set_constant(node, type, value);
        return;
    }
    case 'U': {
        consume();
        uint16_t type = 3;
        if (to_upper_char(at()) == 'L') {
            consume();
            type = 5;
        } else if (value > 0xFFFF) {
            type = 5;
        }
        set_constant(node, type, value);
        return;
    }
    default:
        set_constant(node, plain_integer_type(value, base), value);
        return;
    }
}

// Letters, digits or underscores right after a number's suffix ("70000Lx", "40000LL", "0x1G",
// "2.5L"), or digits grouped by separators ("1'000"), make no number and no name: the whole word
// from `from` on is said once as the bad number it is, and the constant stands as read so far.
// A number said to be bad already ("0x", "1e", "1.2.3", "09") takes the rest of its word along
// without another word.
void refuse_letters_after_number(const char *from)
{
    if (!is_identifier_char(static_cast<unsigned char>(at())) &&
        !is_digit_separator(from, input_pointer()))
        return;
    while (is_identifier_char(static_cast<unsigned char>(at())) ||
           is_digit_separator(from, input_pointer()))
        consume();
    if (g_number_said)
        return;
    const std::string text(from, input_pointer());
    error_here(msg(kMsgExprBadSuffix), text.c_str());
}

}  // namespace

int scan_number(object *node)
{
    g_number_text.clear();
    g_number_said = false;
    const char *const from = input_pointer();
    if (at() == '.') {
        scan_fraction();
        finish_floating_number(node);
        refuse_letters_after_number(from);
        return 1;
    }
    if (!is_decimal_digit(at()))
        return 0;

    int base = 10;
    if (at() == '0') {
        base = 8;
        take_number_char();
        if (to_upper_char(at()) == 'X') {
            base = 16;
            take_number_char();
            // "0x" without a digit is no number: said once, and it goes on as 0.
            if (!is_number_digit(at())) {
                error_here(msg(kMsgExprBadHex));
                g_number_said = true;
            }
        }
    }
    // Overflow wraps: the value is kept in 32 bits, and an integer that loses digits so is said.
    uint32_t value = 0;
    bool wrapped = false;
    while (is_number_digit(at())) {
        const int digit = digit_value(at());
        if (digit > 9 && base != 16)
            break;
        if (base == 8 && digit > 7) {
            error_here(msg(kMsgExprNotOctal));
            // The rest of the bad number goes with it, so that it is not read as another token.
            while (is_decimal_digit(at()))
                consume();
            g_number_said = true;
            break;
        }
        take_number_char();
        const uint64_t wide = base == 10 ? uint64_t(value) * 10 + uint64_t(digit)
                                         : (uint64_t(value) << (base == 8 ? 3 : 4)) + uint64_t(digit);
        wrapped = wrapped || wide > 0xFFFFFFFFu;
        value = static_cast<uint32_t>(wide);
    }
    const char next = to_upper_char(at());
    if (wrapped && next != '.' && next != 'E') {
        const std::string text(from, input_pointer());
        serious_warning_here(msg(kMsgExprConstantTooWide), text.c_str());
    }

    if (next == '.' || next == 'E') {
        if (next == '.')
            scan_fraction();
        else
            scan_exponent();
        finish_floating_number(node);
    } else {
        scan_integer_suffix(node, value, base);
    }
    refuse_letters_after_number(from);
    return 1;
}

char parse_char_escape()
{
    const char c = at();
    if (c == '\0')
        return 0;
    consume();
    if (c != '\\')
        return c;
    const char e = at();
    if (e == '\0')  // a backslash that ends the text stands for itself
        return c;
    for (const Escape &entry : kEscapes)
        if (entry.letter == e) {
            consume();
            // A letter the table gives back as it stands ("\q") is no escape C knows: the
            // backslash is likely a slip, and is said.
            if (entry.byte == e)
                serious_warning_here(msg(kMsgExprUnknownEscape), e, e);
            return entry.byte;
        }
    if (is_decimal_digit(e))
        return octal_escape();
    consume();
    if (e == 'x' || e == 'X')
        return hex_escape();
    if (e == 'B')
        return binary_escape();
    if (to_upper_char(e) >= 'A' && to_upper_char(e) <= 'Z')
        serious_warning_here(msg(kMsgExprUnknownEscape), e, e);
    return e;
}

void report_open_literal(char quote)
{
    // The macro expansion says it of the C lines it reads; not twice.
    if (!open_literal_said_at(current_line()))
        report_missing_char(quote);
    note_literal_left_open(current_line());
}

std::size_t open_literal_length(const char *text, char quote, const char *enders)
{
    for (const char *p = text; *p; ++p) {
        if (*p == quote)
            return kLiteralClosed;
        if (*p == '\\' && p[1])
            ++p;
    }
    const auto ends_it = [enders](char c) { return c != 0 && std::strchr(enders, c) != nullptr; };
    std::size_t end = 0;
    if (quote == '\'') {
        // A quote right before what ends the operand (a call's ")" or ",", the ";") holds no
        // character: what ends the operand stays where it is.
        end = text[0] == '\\' && text[1] ? 2 : text[0] && !ends_it(text[0]) ? 1 : 0;
        // "f(',);": a "," that no argument follows is the character.
        if (text[0] == ',') {
            const char *rest = text + 1;
            while (is_blank_char(*rest))
                ++rest;
            if (*rest == '\0' || *rest == ')' || *rest == ';')
                end = 1;
        }
        while (text[end] && !ends_it(text[end]))
            ++end;
        return end;
    }
    end = std::strlen(text);
    while (end > 0 && (is_blank_char(text[end - 1]) || ends_it(text[end - 1])))
        --end;
    return end;
}

std::string operand_enders_here()
{
    std::string enders = ",;";
    switch (innermost_bracket_kind()) {
    case 6:
        enders += ')';
        break;
    case 4:
        enders += ']';
        break;
    case 2: {
        // "c = '};": a "}" with the statement's ";" behind it is no block's end.
        const char *p = std::strchr(input_pointer(), '}');
        if (p) {
            ++p;
            while (is_blank_char(*p))
                ++p;
        }
        if (!p || *p != ';')
            enders += '}';
        break;
    }
    default:
        break;
    }
    return enders;
}

int scan_char_constant(object *node)
{
    while (is_blank_char(at()))
        advance_input(1);
    if (at() != '\'')
        return 0;
    consume();
    // Left open (said once): its value its first character, the rest of it read over up to what
    // ends the operand.
    if (const std::size_t open =
            open_literal_length(input_pointer(), '\'', operand_enders_here().c_str());
        open != kLiteralClosed) {
        report_open_literal('\'');
        InLiteral literal;
        const char *end = input_pointer() + open;
        set_constant(node, 1, static_cast<uint8_t>(open ? parse_char_escape() : 0));
        // Its value stands for the fault said: no check of a constant says more of it
        // ("v[');": no index out of bounds).
        node->quiet = 1;
        if (input_pointer() < end)
            advance_input(static_cast<std::size_t>(end - input_pointer()));
        return 1;
    }
    char c = 0;
    {
        InLiteral literal;
        c = parse_char_escape();
    }
    set_constant(node, 1, static_cast<uint8_t>(c));
    if (at() == '\'') {
        consume();
        return 1;
    }
    // More characters before a closing quote on the line ('xy'): one constant too long, read
    // through its quote, its first character its value.
    const char *p = input_pointer();
    while (*p && *p != '\'') {
        if (*p == '\\' && p[1])
            ++p;
        ++p;
    }
    if (*p != '\'') {
        report_missing_char('\'');
        return 1;
    }
    error_here("%s", "Character constant holds more than one character.");
    {
        InLiteral literal;
        advance_input(static_cast<std::size_t>(p - input_pointer()) + 1);
    }
    return 1;
}

int scan_number_or_char(object *node) { return scan_number(node) || scan_char_constant(node) ? 1 : 0; }

// ---- string literals and the literal pool ------------------------------------------------------------

namespace {

// read_literal_text, whose text also ends at `stop` when given.
std::size_t read_literal_chars(std::string &out, std::size_t size, char delimiter,
                               const char *stop)
{
    InLiteral literal;
    out.clear();
    const auto at_end = [delimiter, stop] {
        return at() == '\0' || input_pointer() == stop ||
               (delimiter ? at() == delimiter : is_blank_char(at()));
    };
    const std::size_t room = size ? size - 1 : 0;
    bool cut = false;
    while (!at_end()) {
        const char c = parse_char_escape();
        if (out.size() < room)
            out += c;
        else
            cut = true;  // read and dropped
    }
    if (cut)
        serious_warning_here(msg(kMsgExprLiteralCut));
    if (delimiter && at() == delimiter)
        consume();
    return out.size();
}

}  // namespace

std::size_t read_literal_text(std::string &out, std::size_t size, char delimiter)
{
    return read_literal_chars(out, size, delimiter, nullptr);
}

const std::string &current_literal() { return g_current_literal; }

uint16_t literal_length(const object *node)
{
    if (node->sym != placeholder_symbol() || !node->literal || !node->dims || node->dim_count < 1)
        return 0;
    return static_cast<uint16_t>(node->dims[0] - 1);
}

uint16_t parse_string_literal(object *node, bool pool)
{
    while (is_blank_char(at()))
        advance_input(1);
    if (at() != '"')
        return 0;
    consume();
    // Left open (said once): its text what stands before the brackets and separators that end
    // the line, which are read as the program's.
    const std::size_t open =
        open_literal_length(input_pointer(), '"', operand_enders_here().c_str());
    if (open != kLiteralClosed) {
        report_open_literal('"');
        read_literal_chars(g_current_literal, kMaxLiteralLength + 1, '"', input_pointer() + open);
    } else {
        read_literal_text(g_current_literal, kMaxLiteralLength + 1, '"');
    }

    LiteralRecord &record = g_literal_records.emplace_back();
    record.text = g_current_literal;
    record.dimension = static_cast<uint16_t>(record.text.size() + 1);
    symbol *placeholder = placeholder_symbol();

    if (!pool) {
        record.label = make_unique_label("__STR");
        (void)add_symbol(record.label.c_str(), kDeclArray, 11, 0, 11, nullptr, 0);
        set_object(node, 0, 1, kDeclArray, placeholder, 0, &record.dimension, 1, false, false);
    } else {
        lit_map_entry *entry = nullptr;
        if (IdePreferences().string_literal_optimization)
            entry = find_pooled_literal(record.text);
        const uint16_t mode = compile_mode_word();
        if (entry && mode != 0) {
            // The debugger's expressions add no labels: the copy is reached by its address.
            record.label = entry->label;
            set_object(node, 0, 1, kDeclPointer, nullptr, entry->address, nullptr, 0, true, false);
            node->name = record.label.c_str();
            node->literal = record.text.data();
            return record.dimension;
        }
        if (entry) {
            record.label = entry->label;
        } else if (mode == 0 || mode == 2) {
            record.label = make_unique_label("__STR");
            (void)add_symbol(record.label.c_str(), kDeclPointer, 11, 0, 11, nullptr, 0);
            pool_literal(record.label, record.text);
        }
        // A pooled literal stays an array of its own dimension, written or not: "sizeof" and
        // subscripts see the same object wherever it lies.
        set_object(node, 3, 1, kDeclArray, placeholder, 0, &record.dimension, 1, false, false);
    }
    node->name = record.label.c_str();
    node->literal = record.text.data();
    return record.dimension;
}

// ---- the look-ahead bundle ---------------------------------------------------------------------------

StringParserBlackBox::StringParserBlackBox()
    : m_log(std::make_unique<CParserMessageLog>()), m_set(std::make_unique<CParserSet>()),
      m_previous(setCurrentParserSet(m_set.get()))
{
    m_set->attach_message_log(m_log.get());
}

StringParserBlackBox::~StringParserBlackBox()
{
    // The set's nodes (and the tree handed out) go with it.
    setCurrentParserSet(m_previous);
}

AST *StringParserBlackBox::parse(const char *text) { return parseExpressionTree(text); }

bool is_comparison_tree(const AST *tree)
{
    if (!tree)
        return false;
    const int token = tree->token_type();
    return token >= ctok::EQUAL && token <= ctok::GREATERTHANOREQUALTO;
}

// ---- the look-ahead tree in the levels ----------------------------------------------------------------

namespace {

// A level steps down over the tree nodes of its own operators, so that its first operand gets the
// leftmost subtree and the right operand of each operator, in the order of the text, the subtree
// beside the left one of that operator. Each node stepped over hands its mark down.
class LevelTree {
public:
    LevelTree(AST *tree, std::initializer_list<int> tokens)
    {
        while (tree && is_one_of(tree->token_type(), tokens)) {
            m_steps.push_back(tree);
            AST *down = tree->first_child();
            if (down)
                down->mark = tree->mark;
            tree = down;
        }
        m_first = tree;
        m_next = m_steps.size();
    }
    AST *first() const { return m_first; }
    // The operator node whose right operand `next_right` handed out last.
    AST *last_operator() const { return m_next < m_steps.size() ? m_steps[m_next] : nullptr; }
    AST *next_right()
    {
        if (m_next == 0)
            return nullptr;
        AST *left = m_steps[--m_next]->first_child();
        AST *right = left ? left->right_sibling() : nullptr;
        if (right)
            right->mark = m_steps[m_next]->mark;
        return right;
    }

private:
    static bool is_one_of(int token, std::initializer_list<int> tokens)
    {
        for (int t : tokens)
            if (t == token)
                return true;
        return false;
    }
    std::vector<AST *> m_steps;
    AST *m_first = nullptr;
    std::size_t m_next = 0;
};

// ---- small helpers of the levels ----------------------------------------------------------------------

object *fresh_node() { return gObjectPool.new_object(); }
uint32_t code_here() { return current_code_cache().current; }

// Before each operator test: a blank or control character under the pointer is skipped, across
// lines unless the expression may not cross them.
void skip_white()
{
    if (static_cast<unsigned char>(at()) < '!')
        skip_blanks_across_lines();
}

// Nothing is left of the node's value but a harmless constant.
void make_int_zero(object *node) { set_constant(node, 2, 0); }
void make_unsigned_zero(object *node) { set_constant(node, 3, 0); }

// A constant becomes the int 1 when it is true, else 0.
void make_truth_constant(object *node)
{
    const bool truth = !obj_const_equals(node, 0.0);
    set_constant(node, 2, truth ? 1 : 0);
}

// A structure or union itself (a const one too: the const flag is no declarator level).
bool is_struct_value(const object *node)
{
    return decl_level(node->declarator, 0) == kDeclNone && node->type >= 16;
}

// Consumes a bracketed group: from the opener under the pointer (or, with `depth` 1, from just
// behind an opener already consumed) to its closer, across lines where the expression may cross
// them. A group in parentheses or square brackets ends at a ";" too: no expression holds one.
void skip_group(char open, char close, int depth = 0)
{
    do {
        skip_white();
        const char c = at();
        if (c == '\0' || (c == ';' && open != '{'))
            return;
        consume();
        if (c == open)
            ++depth;
        else if (c == close)
            --depth;
    } while (depth > 0);
}


// ---- the stack check at the end of an outermost expression ----------------------------------------------

// The temporary and automatic stack counted from nothing again: from what every expression of
// the statement has below it.
void restart_stack_tracking()
{
    g_stack_reset_requested = false;
    set_stack_offset(static_cast<int16_t>(-g_stack_allowance));
    set_pending_stack_adjustments(0, value_model_obj_host().pending_adjust_2());
}

void check_expression_stack(const object *node)
{
    // What stays on the stack below the expression's value, and a structure value lying there.
    int expected = g_stack_allowance;
    if (node->kind == 254 && is_struct_value(node))
        expected += type_size(node->type);
    // A mistake of the program reported since the last check (in this expression or in text
    // read on the way to it) left code and nodes where the mistake stopped them: the stack is
    // not counted then, only started afresh from what the statement will release.
    const bool mistake_since = errors_seen() != g_errors_at_last_check;
    g_errors_at_last_check = errors_seen();
    if (g_stack_reset_requested || mistake_since) {
        restart_stack_tracking();
        set_stack_offset(static_cast<int16_t>(-expected));
        return;
    }
    const int tracked = stack_offset();
    if (expected != (tracked < 0 ? -tracked : tracked)) {
        set_stack_offset(static_cast<int16_t>(-expected));
        error_here(msg(kMsgExprTemporaryStack));
    }
    const int16_t automatic = value_model_obj_host().pending_adjust_1();
    if (automatic < 0) {
        set_pending_stack_adjustments(0, value_model_obj_host().pending_adjust_2());
        error_here(msg(kMsgExprAutomaticStack));
    }
}

// One assignment level open: counted while it runs. When an exception leaves the outermost one,
// the stack tracking starts afresh.
class NestingLevel {
public:
    NestingLevel() : m_exceptions(std::uncaught_exceptions()) { ++g_nesting; }
    ~NestingLevel()
    {
        --g_nesting;
        if (std::uncaught_exceptions() > m_exceptions && g_nesting == 0)
            restart_stack_tracking();
    }
    NestingLevel(const NestingLevel &) = delete;
    NestingLevel &operator=(const NestingLevel &) = delete;

private:
    int m_exceptions;
};

// The first of the operator texts that stands at the input pointer, consumed; nullptr when none.
const char *match_operator(std::initializer_list<const char *> texts)
{
    for (const char *text : texts)
        if (match_text(text))
            return text;
    return nullptr;
}

bool is_commutative_operator(const char *op)
{
    return op[0] == '&' || op[0] == '*' || op[0] == '+' || op[0] == '^' || op[0] == '|';
}

// The const flag of every declarator level (bit 2 of each group).
constexpr uint32_t kConstFlags = 0x44444444u;

}  // namespace

// ---- primaries ----------------------------------------------------------------------------------------

bool is_builtin_call(const char *name)
{
    while (is_blank_char(at()))
        advance_input(1);
    const LexerPlace start = lexer_place();
    if (match_text(name)) {
        while (is_blank_char(at()))
            advance_input(1);
        if (at() == '(' && !find_symbol(name, false, kLocalTable)) {
            const symbol *entry = find_symbol(name, false, kGlobalTable);
            if (entry && decl_level(entry->declarator, 0) == kDeclFunction &&
                entry->address[0] == kDummyAddress)
                return true;
        }
    }
    restore_lexer_place(start);
    return false;
}

int builtin_function_code()
{
    enum Condition { kAlways, kInlineIo, kIpset };
    struct Builtin {
        const char *name;
        int code;
        Condition condition;
    };
    static constexpr Builtin kBuiltins[] = {
        {"CofuncMaxInstance", 1, kAlways}, {"BIT", 4, kAlways},      {"bit", 4, kAlways},
        {"SET", 5, kAlways},               {"set", 5, kAlways},      {"RES", 6, kAlways},
        {"res", 6, kAlways},               {"WrPortI", 32, kInlineIo}, {"RdPortI", 33, kInlineIo},
        {"BitRdPortI", 34, kInlineIo},     {"BitWrPortI", 35, kInlineIo},
        {"ipset", 17, kIpset},             {"ipres", 18, kIpset},
    };
    for (const Builtin &b : kBuiltins) {
        // The Z180 has no internal I/O registers: its calls are refused as calls (compile_call).
        if (b.condition == kInlineIo && (compiler_options().inline_io == 0 || cpu_flag() != 1))
            continue;
        if (b.condition == kIpset && cpu_flag() != 1)
            continue;
        if (is_builtin_call(b.name))
            return b.code;
    }
    return 0;
}

namespace {

// A string or character literal under the input pointer, read over up to and with its closing
// quote (or to the end of the line): a bracket inside it is no bracket.
void skip_quoted()
{
    const char quote = at();
    advance_input(1);
    for (char c = at(); c != '\0'; c = at()) {
        advance_input(1);
        if (c == quote)
            return;
        if (c == '\\' && at() != '\0')
            advance_input(1);
    }
}

}  // namespace

// The brackets opened in what is skipped are counted, so recovery never stops at the closer of
// one it read over, nor at the end of a line inside one; a closer it did not see opened (the
// caller's) and a ";" end it whatever the count.
void error_recovery()
{
    std::string open;  // the closers awaited, innermost last
    for (;;) {
        const char c = at();
        if (c == '\0') {
            if (open.empty())
                return;
            skip_blanks_across_lines();
            if (at() == '\0')
                return;
            continue;
        }
        if (c == ';')
            return;
        if (c == '"' || c == '\'') {
            skip_quoted();
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            open += c == '(' ? ')' : c == '[' ? ']' : '}';
            consume();
            continue;
        }
        if (c == ')' || c == ']' || c == '}') {
            const std::size_t inner = open.rfind(c);
            if (inner == std::string::npos)
                return;
            // A closer of an outer bracket closes the ones left open inside it too.
            open.erase(inner);
            consume();
            continue;
        }
        if (c == ',' && open.empty())
            return;
        if (is_identifier_char(static_cast<unsigned char>(c))) {
            while (is_identifier_char(static_cast<unsigned char>(at())))
                consume();
        } else {
            consume();
        }
    }
}

object *name_primary(object *node, const char *name)
{
    // "asm" is a statement, never a value: said once, and its instruction read over with it.
    static constexpr uint32_t kMsgInvalidSymbol = 2015;
    if (std::strcmp(name, "asm") == 0) {
        error_here(msg(kMsgInvalidSymbol), name);
        error_recovery();
        make_unsigned_zero(node);
        node->quiet = 1;
        return node;
    }
    symbol *entry = find_symbol(name, false, kLocalTable);
    if (entry && entry->kind == 2 && g_auto_references == 0)
        g_auto_references = 1;
    if (!entry)
        entry = find_symbol(name, false, kGlobalTable);
    // A refused macro's use: said at its definition, a value with nothing more to say.
    if (!entry && std::strcmp(name, kRefusedMacroStandIn) == 0) {
        make_unsigned_zero(node);
        node->quiet = 1;
        return node;
    }
    if (!entry) {
        skip_white();
        if (at() != '(') {
            // Said at each use, and only there: what the use does with the name says nothing.
            error_here(msg(kMsgExprNotDeclared), name);
            make_unsigned_zero(node);
            node->quiet = 1;
            return node;
        }
        entry = add_symbol(name, kDeclFunction, 2, 0, 1, nullptr, 0);
    }
    entry->flags[0] |= 0x02;  // referenced

    uint8_t kind = entry->kind;
    uint32_t offset = 0;
    switch (entry->kind) {
    case 1:
    case 252:
        break;
    case 254:  // a static function or variable: stored by name as any global
        kind = 1;
        break;
    case 2:
        if (g_auto_blocked) {
            // Said once: what the use does with the value says nothing more.
            error_here(msg(kMsgExprAutoNotAllowed));
            make_unsigned_zero(node);
            node->quiet = 1;
            return node;
        }
        offset = static_cast<uint32_t>(static_cast<int32_t>(entry->value));
        if (inside_slice())
            error_here("%s", msg(kMsgCoSliceAutomatic));
        break;
    case 3:
    case 4:
    case 5:
        kind = 3;
        break;
    case 8:
    case 9:  // enumeration constants
        set_constant(node, 2, static_cast<uint32_t>(static_cast<int32_t>(entry->value)));
        return node;
    default:  // a name that is no value (a type name): said once, as a refused name is
        error_here(msg(kMsgExprNotAName));
        make_unsigned_zero(node);
        node->quiet = 1;
        return node;
    }
    const uint32_t first = decl_level(entry->declarator, 0);
    set_object(node, kind, static_cast<uint16_t>(entry->type), entry->declarator, entry, offset,
               entry->dims, entry->dim_count, first == kDeclNone || first == kDeclPointer, false);
    node->flags[1] = static_cast<uint8_t>((node->flags[1] & ~0x40) | ((entry->flags[1] & 0x20) << 1));
    obj_take_io_space(node, entry);
    node->quiet = entry->refused ? 1 : 0;
    // An array that is not writable (its initialiser put it among the constants): its elements
    // are not either, as the variable of its kind is not.
    node->read_only_data = first == kDeclArray && !is_writable(node) ? 1 : 0;
    return node;
}

object *parse_primary(object *node, uint16_t already_open, AST *tree)
{
    LevelTree t(tree, {ctok::IDENTIFIER, ctok::STRING, ctok::OCTALINT, ctok::DECIMALINT,
                       ctok::HEXADECIMALINT, ctok::CHARACTER, ctok::FLOATONE, ctok::FLOATTWO});
    node->quiet = 0;
    skip_white();
    if (already_open || at() == '(') {
        if (!already_open)
            consume();
        if (g_paren_depth >= kMaxParenDepth) {
            if (!g_nesting_refused)
                error_here(msg(kMsgExprTooDeep), kMaxParenDepth);
            g_nesting_refused = true;
            make_int_zero(node);
            skip_group('(', ')', 1);  // the rest of the group whose "(" was consumed
            return node;
        }
        ++g_paren_depth;
        struct Depth {
            ~Depth() { --g_paren_depth; }
        } depth;
        const std::size_t brackets = bracket_depth();
        const int reports = errors_seen();
        parse_comma_level(node, 1, t.first());
        const bool comma_expression = g_commas_read != 0;
        // A structure an assignment or a "?:" gives is a value as a comma expression's is
        // (a scalar one carries no place already): "&(g = f())", "(c ? g : h) = f()".
        const bool structure_value =
            g_last_gave_value && node->declarator == 0 && node->type >= kTypeFirstTag;
        skip_white();
        if (at() == ')') {
            consume();
            if (comma_expression || structure_value)
                refuse_assigned_comma_result(node);
            return node;
        }
        // "(1 + 2]": the "]" is said by the bracket matcher, and read as the ")".
        if (closer_said_by_matcher(')', at(), current_line(), current_column())) {
            if (at() != '\0')
                advance_input(1);
            return node;
        }
        // The parse goes on as if the ")" were there; an expression that already reported
        // what is wrong inside gets no second report for it.
        if (closer_taken_by_open_literal(')', current_line()))
            return node;
        if (errors_seen() == reports)
            report_missing_char(')');
        if (bracket_depth() == brackets)
            note_bracket(')', current_line(), current_column());
        return node;
    }
    if (const int code = builtin_function_code()) {
        node->builtin_id = static_cast<uint8_t>(code);
        return node;
    }
    char name[kMaxIdentifier + 1];
    if (scan_identifier(name, false, false))
        return name_primary(node, name);
    // A web guard of a wildcard reference names its parameter "@".
    if (at() == '@' && find_symbol("@", false, kLocalTable)) {
        consume();
        return name_primary(node, "@");
    }
    if (scan_number_or_char(node))
        return node;
    if (parse_string_literal(node, g_expression_flag == 0))
        return node;
    error_here(msg(kMsgExprInvalid));
    make_int_zero(node);
    node->quiet = 1;  // what is done with it says nothing more ("y / )" divides by no zero)
    error_recovery();
    return node;
}

// ---- built-in calls -------------------------------------------------------------------------------------

namespace {

// The bit and port built-ins: the prototype their arguments are checked against, how many they
// take and the type of their value.
struct BuiltinShape {
    int code;
    const char *prototype;
    int arguments;
    uint16_t result_type;
};
constexpr BuiltinShape kBuiltinShapes[] = {
    {4, "bit", 2, 3},
    {5, "set", 2, 12},
    {6, "res", 2, 12},
    {kBuiltinWrPortI, "WrPortI", 3, 12},
    {kBuiltinRdPortI, "RdPortI", 1, 2},
    {kBuiltinBitRdPortI, "BitRdPortI", 2, 2},
    {kBuiltinBitWrPortI, "BitWrPortI", 4, 12},
};

const BuiltinShape *builtin_shape(int code)
{
    for (const BuiltinShape &shape : kBuiltinShapes)
        if (shape.code == code)
            return &shape;
    return nullptr;
}

// "CofuncMaxInstance(name)": the instance count of a cofunction as an int constant. Anything
// else is reported and the expression goes on with a value of no type.
void compile_cofunction_max_instance(object *node)
{
    skip_white();
    bool open = false;
    if (match_text("(")) {
        open = true;
        skip_white();
        char name[kMaxIdentifier + 1];
        if (scan_identifier(name, false, false) && find_symbol(name, false, kGlobalTable)) {
            const uint32_t instances = cofunction_count(function_flag_word(name));
            skip_white();
            if (instances != 0 && match_text(")")) {
                set_constant(node, 2, instances);
                return;
            }
        }
    }
    error_here("%s", msg(kMsgExprCofuncMaxInstance));
    error_recovery();
    if (open && at() == ')')
        consume();
    // The expression goes on with a harmless int: no register holds a value for it.
    make_int_zero(node);
}

// The ")" of a built-in's list; a missing one is reported and taken as read.
void close_builtin_list()
{
    skip_white();
    if (at() == ')') {
        consume();
        return;
    }
    if (closer_said_by_matcher(')', at(), current_line(), current_column())) {
        if (at() != '\0')
            advance_input(1);
        return;
    }
    report_missing_char(')');
    note_bracket(')', current_line(), current_column());
}

}  // namespace

bool check_builtin_arguments(object *node, int code)
{
    const BuiltinShape *shape = builtin_shape(code);
    if (!shape)
        return false;
    bool counted = false;
    const int saved_count = reversed_argument_count();
    skip_white();
    if (!match_text("(")) {
        report_missing_char('(');
        return false;
    }
    {
        ReverseFunctionArguments reversed;
        symbol *own = node->sym;
        // The libraries may declare the bit functions in their upper-case spelling only.
        symbol *prototype = find_symbol(shape->prototype, false, kGlobalTable);
        if (!prototype && code <= 6) {
            std::string upper = shape->prototype;
            for (char &ch : upper)
                ch = to_upper_char(ch);
            prototype = find_symbol(upper.c_str(), false, kGlobalTable);
        }
        if (prototype)
            node->sym = prototype;
        if (IdePreferences().function_prototypes) {
            if (!node->sym)
                error_here(msg(kMsgExprBuiltinPrototype), "unknown");
            else if (function_prototype(node->sym->name).empty())
                error_here(msg(kMsgExprBuiltinPrototype), node->sym->name);
        }
        object callee = *node;
        callee.kind = 1;
        callee.declarator = kDeclFunction;
        // The arguments report what is wrong with them when they are compiled for real; a wrong
        // count is the built-in's own message (2155) below, not the prototype's count warning
        // beside it.
        const bool was_reporting = reporting();
        set_reporting(false);
        const std::vector<PrototypeEntry> parameters = checked_prototype(&callee, false);
        object *argument = fresh_node();
        uint16_t bytes = 0;
        (void)push_argument_list(parameters, &callee, argument, bytes, false);
        set_reporting(was_reporting);
        node->sym = own;
        counted = reversed_argument_count() == shape->arguments;
        if (!counted)
            error_here("%s", msg(kMsgExprBuiltinArguments));
    }
    set_reversed_argument_count(saved_count);
    return counted;
}

bool compile_builtin_call(object *node)
{
    const int code = node->builtin_id;
    node->builtin_id = 0;
    const int saved_count = reversed_argument_count();
    skip_white();
    if (code == 1) {
        compile_cofunction_max_instance(node);
        set_reversed_argument_count(saved_count);
        return true;
    }
    if (at() != '(')
        return false;
    if (code == 17) {
        consume();
        const uint16_t level = parse_constant_expression();
        close_builtin_list();
        gen_ipset(static_cast<int16_t>(level));
    } else if (code == 18) {
        consume();
        skip_white();
        close_builtin_list();
        gen_ipres();
    } else if (const BuiltinShape *shape = builtin_shape(code)) {
        flush_pending_value();
        // The list is read once and kept: the checking pass and the expansion read the same
        // characters, over as many lines as it spans.
        ArgumentListCopy list;
        // The check compiles the arguments as any expression (a computed bit number loads and
        // adds); what it writes is never sent (the output is suppressed) and is taken back
        // with the stack depth and the literal pool, so that no code of it is left.
        const uint32_t start = code_here();
        bool counted = false;
        {
            const LiteralPool pooled = literal_pool();
            DiscardedCode discarded;
            set_asm_dry_run_depth(asm_dry_run_depth() + 1);
            counted = check_builtin_arguments(node, code);
            set_asm_dry_run_depth(asm_dry_run_depth() - 1);
            restore_literal_pool(pooled);
        }
        if (code_here() != start)
            error_here("%s", msg(kMsgExprBuiltinCode));
        // An expansion of the wrong number of arguments would only add reports of its own: the
        // list is left as read.
        list.rewind();
        if (!counted) {
        } else if (code <= 6) {
            gen_bit_builtin(code == 4 ? kBitTest : code == 5 ? kBitSet : kBitReset, kBitMemory);
        } else {
            gen_io_builtin_call(code);
        }
        obj_set(node, 255, shape->result_type, 0, false);
        node->sym = nullptr;
    } else {
        return false;
    }
    if (code == 17 || code == 18) {
        obj_set(node, 255, 12, 0, false);
        node->sym = nullptr;
    }
    set_reversed_argument_count(saved_count);
    return true;
}

// ---- node operations shared by the levels --------------------------------------------------------------

namespace {

bool g_bare_increment = false;

constexpr uint8_t kValueNotNeeded = 0x10;  // flags[1]
constexpr uint8_t kAddressKept = 0x20;     // flags[1]
constexpr uint8_t kWritable = 0x40;        // flags[1]

bool has_lvalue_flag(const object *node) { return (node->flags[0] & 0x01) != 0; }

// The lvalue flag and the lvalue byte beside it.
void set_lvalue(object *node, bool on)
{
    node->flags[0] = static_cast<uint8_t>(on ? node->flags[0] | 0x01 : node->flags[0] & ~0x01);
    node->flags[3] = on ? 1 : 0;
}


uint32_t first_level(const object *node) { return decl_level(node->declarator, 0); }

// A level in front of the node's levels (the new first level).
void push_level(object *node, uint32_t level) { node->declarator = (node->declarator << 4) | level; }

}  // namespace

void set_writable(object *node) { node->flags[1] |= kWritable; }
bool is_writable(const object *node) { return (node->flags[1] & kWritable) != 0; }

static bool points_into_read_only(const object *node)
{
    if (!node->read_only_data)
        return false;
    const uint32_t first = first_level(node);
    return first == kDeclArray || (first == kDeclPointer && !has_lvalue_flag(node));
}

// The place a dereference reached: writable unless it lies in the read-only data.
static void mark_element_place(object *node, bool read_only)
{
    node->read_only_data = read_only ? 1 : 0;
    if (read_only)
        node->flags[1] = static_cast<uint8_t>(node->flags[1] & ~kWritable);
    else
        set_writable(node);
}

void dereference_node(object *node)
{
    node->dereferenced = 1;
    uint32_t first = first_level(node);
    if (first != kDeclArray && first != kDeclPointer) {
        error_here(msg(kMsgExprNotAPointer));
        first = kDeclArray;
    }
    if (first == kDeclArray) {
        if (node->dim_count == 0 || !node->dims) {
            node->declarator >>= 4;
            set_lvalue(node, true);
            return;
        }
        ++node->dims;
        --node->dim_count;
    }
    if (node->kind == 0)
        gen_load_value(node);
    node->declarator >>= 4;
    set_lvalue(node, first_level(node) != kDeclArray);
}

int require_lvalue(const object *node)
{
    bool lvalue = false;
    switch (node->kind) {
    case 255:
        lvalue = has_lvalue_flag(node);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 252:
        lvalue = has_lvalue_flag(node) || (node->declarator == 0 && node->type < 16) ||
                 first_level(node) == kDeclPointer;
        break;
    default:
        // A constant carries the lvalue flag of a plain value, and a stacked value is no place.
        break;
    }
    if (lvalue)
        return 1;
    QuietReports quiet(node->quiet != 0);
    error_here(msg(kMsgExprNeedLvalue));
    return 0;
}

int is_directly_addressable(const object *node)
{
    switch (node->kind) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 252:
        return 1;
    case 2:
    case 5:
        if (obj_short_offset(node) != 0)
            return 1;
        return obj_size(node, 1) == 2 && obj_stack_offset(node) + 2 < 256 ? 1 : 0;
    default:
        return 0;
    }
}

void add_int_constant(const char *op, object *node, int32_t value)
{
    object *constant = fresh_node();
    set_constant(constant, 2, static_cast<uint32_t>(value));
    gen_binary_operation(op, node, constant);
}

void add_char_constant(const char *op, object *node, int32_t value)
{
    object *constant = fresh_node();
    set_constant(constant, 1, static_cast<uint32_t>(value) & 0xFF);
    gen_char_store_operation(op, node, constant);
}

int is_bare_increment()
{
    const char *p = input_pointer();
    while (is_blank_char(*p))
        ++p;
    if (!is_identifier_start(static_cast<unsigned char>(*p)))
        return 0;
    for (int n = 0; n < 31 && is_identifier_char(static_cast<unsigned char>(*p)); ++n) {
        if (char_class(static_cast<unsigned char>(*p)) & kClassLead)
            ++p;  // the second byte of a double-byte character
        if (*p)
            ++p;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    if ((p[0] != '+' && p[0] != '-') || p[1] != p[0])
        return 0;
    p += 2;
    return *p == ')' || *p == ';' || *p == '\0' ? 1 : 0;
}

void set_bare_increment_hint(bool on) { g_bare_increment = on; }
bool bare_increment_hint() { return g_bare_increment; }

// ---- type spellings ------------------------------------------------------------------------------------

std::string format_type_name(uint16_t type, uint32_t declarator, const char *tag)
{
    static constexpr const char *kBaseNames[16] = {
        "null",   "char",   "int",     "unsigned int", "long",    "unsigned long",
        "type 6", "float",  "type 8",  "type 9",       "type 10", "label",
        "void",   "type 13", "type 14", "type 15",
    };
    std::string base = type < 16 ? kBaseNames[type] : "struct";
    std::string levels;
    uint32_t previous = kDeclNone;
    int level = 0;
    for (; level < 8; ++level) {
        const uint32_t group = declarator >> (4 * level);
        const uint32_t kind = group & 3;
        if (kind == kDeclNone)
            break;
        const bool constant = (group & 4) != 0;
        if (kind == kDeclArray)
            levels = "[]" + levels;
        else if (kind == kDeclPointer)
            levels = (constant ? "* const " : "*") + levels;
        else
            levels = "(" + levels + (previous == kDeclPointer ? ")()" : ")");
        previous = kind;
    }
    if (level < 8 && ((declarator >> (4 * level)) & 4))
        base = "const " + base;
    if (type >= 17 && tag)
        base += std::string(" ") + tag;
    return base + levels;
}

std::string format_declaration(const symbol &declared)
{
    static constexpr const char *kBaseNames[16] = {
        "int",    "char",          "int",     "unsigned int", "long",    "unsigned long",
        "type 6", "float",         "type 8",  "type 9",       "type 10", "label",
        "void",   "type 13",       "type 14", "type 15",
    };
    const int32_t type = declared.type;
    std::string base;
    if (type >= kTypeFirstTag) {
        base = tag_kind(type) == kTagUnion ? "union" : "struct";
        if (const char *tag = tag_name(type); tag && *tag)
            base = base + " " + tag;
    } else {
        base = type >= 0 ? kBaseNames[type] : "struct";
    }
    std::string text = declared.name ? declared.name : "";
    int arrays = 0;
    int level = 0;
    for (; level < 8; ++level) {
        const uint32_t group = declared.declarator >> (4 * level);
        const uint32_t kind = group & 3;
        if (kind == kDeclNone)
            break;
        if (kind == kDeclPointer) {
            text = ((group & 4) ? "* const " : "*") + text;
            continue;
        }
        // A suffix binds tighter than "*": a pointer taken so far is put in parentheses.
        if (!text.empty() && text.front() == '*')
            text = "(" + text + ")";
        if (kind == kDeclFunction) {
            text += "()";
            continue;
        }
        const int at = arrays++;
        text += at < declared.dim_count && declared.dims[at] != 0
                    ? "[" + std::to_string(declared.dims[at]) + "]"
                    : std::string("[]");
    }
    if (level < 8 && ((declared.declarator >> (4 * level)) & 4))
        base = "const " + base;
    return text.empty() ? base : base + " " + text;
}

// ---- unary and postfix levels --------------------------------------------------------------------------

// Operators, casts and subscripts nest by recursion, each costing host stack: they count toward
// the same bound as open parentheses. A refused nesting makes the levels above it leave their
// operators unapplied, so one report stands for the whole text.
NestedOperand::NestedOperand() : m_entered(g_paren_depth < kMaxParenDepth)
{
    if (m_entered)
        ++g_paren_depth;
    else if (!g_nesting_refused)
        error_here(msg(kMsgExprTooDeep), kMaxParenDepth);
    if (!m_entered)
        g_nesting_refused = true;
}

NestedOperand::~NestedOperand()
{
    if (m_entered)
        --g_paren_depth;
}

bool nesting_refused() { return g_nesting_refused; }

namespace {

// The numbering of the index stubs of indexed cofunction accesses.
uint16_t g_cofunction_index = 0;

// An indexed cofunction's index read at its "[" and waiting for the call that runs it: kept as
// text, to be compiled where its code runs (behind the arguments the call pushes), or compiled
// already where it stood (a mistake in it), `number` then its stub's. Innermost last: the
// arguments of a call may hold accesses of their own, each taken by its own call.
struct PendingIndex {
    const object *callee = nullptr;
    uint32_t instances = 0;
    std::unique_ptr<KeptIndexText> text;
    uint16_t number = 0;
};
std::vector<PendingIndex> g_pending_indices;

// The dimension list of a function's address: one element.
constexpr uint16_t kFunctionAddressDims[1] = {1};

}  // namespace

uint32_t cofunction_instances(const object *node)
{
    const uint32_t own = (static_cast<uint32_t>(node->flags[0]) >> 4) | ((node->flags[1] & 0x03u) << 4);
    if (own != 0 || !node->sym || node->sym == placeholder_symbol() || !node->sym->name ||
        decl_level(node->sym->declarator, 0) != kDeclFunction)
        return own;
    // The function itself, or its address: the name left without a call, "&" of it, an indexed
    // cofunction's element. The level the address put in front hides no cofunction.
    if (first_level(node) != kDeclFunction && decl_level(node->declarator, 1) != kDeclFunction)
        return own;
    // A function's declaration keeps the count in what the function-definition parser records.
    return cofunction_count(function_flag_word(node->sym->name));
}

bool refuse_cofunction_value(const object *value)
{
    if (decl_level(value->declarator, 1) != kDeclFunction || cofunction_instances(value) == 0)
        return false;
    error_here("%s", msg(kMsgAssignCofunction));
    return true;
}

void skip_operand()
{
    int depth = 0;
    for (;;) {
        skip_white();
        const char c = at();
        if (c == '\0' || c == ';')
            return;
        if (depth == 0 && (c == ',' || c == ')' || c == ']' || c == '}'))
            return;
        consume();
        if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
    }
}

void require_closing(char c)
{
    skip_white();
    if (at() == c) {
        consume();
        return;
    }
    // A closer of the other kind is the bracket matcher's to say, and is read as `c`.
    if (closer_said_by_matcher(c, at(), current_line(), current_column())) {
        if (at() != '\0')
            advance_input(1);
        return;
    }
    if (closer_taken_by_open_literal(c, current_line()))
        return;
    report_missing_char(c);
    note_bracket(c, current_line(), current_column());
}

namespace {

// A program-wide declaration being read (a dimension holding a cast or "sizeof") keeps its
// declarator context through a type name read here.
class DeclaratorContextKept {
public:
    DeclaratorContextKept() : m_saved(save_declarator_context()) {}
    ~DeclaratorContextKept() { restore_declarator_context(m_saved); }
    DeclaratorContextKept(const DeclaratorContextKept &) = delete;
    DeclaratorContextKept &operator=(const DeclaratorContextKept &) = delete;

private:
    DeclaratorContext m_saved;
};

// While one lives, what the code generator tracks for the expression around an operand of
// "sizeof" (the pending value, the stack offset, the condition state, the HL contents) is put
// back as it was when it ends: the type evaluator emits nothing, but it clears the condition
// state at the start of its operand as any expression does.
class OuterExpressionKept {
public:
    OuterExpressionKept()
        : m_pending(pending_value()), m_keep(pending_keep_as_address()), m_stack(stack_offset()),
          m_result_in_registers(comparison_result_in_registers()),
          m_flags_set(comparison_flags_set())
    {
    }
    ~OuterExpressionKept()
    {
        set_stack_offset(m_stack);
        clear_pending_value();
        if (m_pending)
            set_pending_value(m_pending, m_keep);
        set_condition_state(m_result_in_registers, m_flags_set);
    }
    OuterExpressionKept(const OuterExpressionKept &) = delete;
    OuterExpressionKept &operator=(const OuterExpressionKept &) = delete;

private:
    object *m_pending;
    bool m_keep;
    int16_t m_stack;
    bool m_result_in_registers;
    bool m_flags_set;
};

// The operand of "sizeof" evaluated for its type alone (CC_SIZEOF): code emitted on the way is
// a fault of the evaluator, told as such.
template <typename Evaluate>
void evaluate_type_only(Evaluate evaluate)
{
    const uint32_t before = code_here();
    {
        OuterExpressionKept outer;
        evaluate();
    }
    if (code_here() != before)
        error_here("%s", "Internal Error: code emitted during sizeof.");
}

// A type name at the input pointer (a type specifier, else a typedef name): its type code,
// consumed; 0 and nothing consumed when none stands there.
int32_t read_type_name()
{
    skip_white();
    return parse_type_or_typedef();
}

// After a "(": a name declared nowhere, pointer stars, ")" and then the start of an operand (a
// name, a number, a character or string constant, "("): a cast to a type name that is none, as
// no parenthesised expression reads. Looked at in the line's text, nothing consumed.
bool unknown_cast_type_here()
{
    skip_white();
    const char *p = input_pointer();
    if (!is_identifier_start(static_cast<unsigned char>(*p)))
        return false;
    const char *from = p;
    while (is_identifier_char(static_cast<unsigned char>(*p)))
        ++p;
    const std::string name(from, static_cast<std::size_t>(p - from));
    if (name.size() > kMaxIdentifier || is_keyword(name.c_str()) ||
        find_symbol(name.c_str(), false, kLocalTable) ||
        find_symbol(name.c_str(), false, kGlobalTable))
        return false;
    while (*p == ' ' || *p == '\t' || *p == '*')
        ++p;
    if (*p != ')')
        return false;
    ++p;
    while (*p == ' ' || *p == '\t')
        ++p;
    return is_identifier_char(static_cast<unsigned char>(*p)) || *p == '(' || *p == '\'' ||
           *p == '"';
}

// ---- prefix operators ----

// "*": the operand's value is the address of the result.
void apply_indirection(object *node)
{
    if (!check_not_void(node))
        return;
    const bool read_only = points_into_read_only(node);
    if (has_lvalue_flag(node))
        gen_load_value(node);
    dereference_node(node);
    mark_element_place(node, read_only);
}

// "&": a static object's address is a constant (an array level in front); any other address is
// computed into HL (a pointer level in front). A function's address stays as it is.
void apply_address_of(object *node, bool was_lvalue)
{
    if (!check_not_void(node))
        return;
    const uint32_t first = first_level(node);
    // A structure a call left on the stack is a value, no place: it has no address to take.
    const bool stored_structure = is_struct_value(node) && node->kind != 254;
    if (!stored_structure && first != kDeclArray && first != kDeclFunction &&
        !require_lvalue(node)) {
        make_int_zero(node);
        return;
    }
    const bool function_address = first == kDeclArray &&
                                  decl_level(node->declarator, 1) == kDeclFunction;
    if (!function_address) {
        if (first == kDeclArray ||
            (node->sym && node->kind != 2 && node->kind != 254 && node->kind != 255)) {
            push_level(node, kDeclArray);
            node->address_of = 1;
        } else {
            gen_load_address_hl(node);
            set_obj_flag(node, addressInRegisters, false);
            push_level(node, kDeclPointer);
        }
    }
    node->flags[0] = static_cast<uint8_t>(node->flags[0] & ~0x01);
    node->flags[3] = was_lvalue ? 1 : 0;
}

// "+", "-", "~" and "!" on a compiled operand. A char operand is promoted to int, and "-" and
// "~" give an int as C gives one: the negation of a char 200 is -200, not 56.
void apply_arithmetic_prefix(char c, object *node)
{
    if (!check_not_void(node))
        return;
    // A const operand (an initialised global in flash) is a value like any other: its const
    // flags are no declarator level, and the result is no longer const.
    const bool scalar = (node->declarator & ~kConstFlags) == 0;
    if (node->kind == 0) {
        if (node->type == 1 && scalar && (c == '-' || c == '~' || c == '+'))
            node->type = 2;
        switch (c) {
        case '!':
            set_constant(node, 2, obj_const_equals(node, 0.0) ? 1 : 0);
            break;
        case '-':
            if (node->type == 7) {
                float f;
                std::memcpy(&f, &node->value, sizeof f);
                f = -f;
                std::memcpy(&node->value, &f, sizeof f);
            } else {
                watch_negation_overflow(node->value,
                                        node->declarator == 0 && (node->type == 2 || node->type == 4));
                node->value = 0u - node->value;
            }
            break;
        case '~':
            node->value = ~node->value;
            break;
        default:  // "+"
            break;
        }
        // An unsigned result wraps at 16 bits as the code would: -40661u is 24875.
        if (node->declarator == 0 && node->type == 3)
            node->value &= 0xFFFFu;
        return;
    }
    const uint16_t type = scalar ? node->type : uint16_t(12);
    gen_load_value(node);
    if (scalar)
        node->declarator = 0;
    if (type == 4 || type == 5 || type == 7) {
        switch (c) {
        case '!':
            if (type == 7)
                gen_logical_not_float();
            else
                gen_logical_not_long();
            node->type = 2;
            node->declarator = 0;
            break;
        case '-':
            if (type == 7)
                gen_negate_float();
            else
                gen_negate_long();
            break;
        case '~':
            if (type == 7)
                error_here(msg(kMsgCgIncompatible));
            else
                gen_complement_long();
            break;
        default:
            break;
        }
        if (c != '!')
            set_obj_condition_state(node, 0, 0);
        return;
    }
    // A char is an int under every one of them, "+" included.
    if (type == 1)
        ConvertCCObject(node, 2, false, 0);
    if (c == '+')
        return;
    if (c == '!') {
        gen_logical_not_int();
        node->type = 2;
        node->declarator = 0;
        return;
    }
    if (c == '-')
        gen_negate_int();
    else
        gen_complement_int();
    // The flags a comparison left no longer speak for the value: the inline forms happen to set
    // them from the result, the routines the size flag calls keep the comparison's.
    set_obj_condition_state(node, 0, 0);
}

// "(" type-name abstract-declarator ")" unary, after the type name was read.
void compile_cast(int32_t type, object *node, AST *tree)
{
    (void)parse_abstract_declarator(type);
    const DeclaratorResult declarator = declarator_result();
    require_closing(')');
    if (declarator.dim_count > 1)
        error_here(msg(kMsgExprTooManyDimensions), kMaxDimensions);
    uint32_t word = declarator.word;
    if ((word & 3) == kDeclArray)
        word = (word & ~3u) | kDeclPointer;
    const uint32_t cast_first = word & 3;

    parse_unary_expression(node, tree);
    node->read_only_data = 0;  // a pointer the program made: where it points is its own business
    QuietReports quiet(node->quiet != 0);
    if (g_nesting_refused || !check_not_void(node))
        return;
    const uint32_t operand_first = first_level(node);
    const uint16_t cast_type = static_cast<uint16_t>(type < 0 ? 0 : type);
    if (cast_type == kTypeVoid && word == 0 && is_struct_value(node)) {
        // A structure thrown away: one a call left on the stack gives its room back.
        if (node->kind == 254)
            discard_stack_value(node);
        node->kind = 255;
        node->type = kTypeVoid;
        node->declarator = 0;
        return;
    }
    const int reports = errors_seen();
    ConvertCCObject(node, cast_type, cast_first != kDeclNone,
                    kConvWarnLostDigits | kConvMaskChar);
    if (word == 0 && cast_type >= kTypeFirstTag && errors_seen() != reports) {
        // A value refused as a structure: what stands for it is no object to address.
        if (node->kind == 254)
            discard_stack_value(node);
        make_int_zero(node);
        g_refused_structure = node;
        return;
    }

    if (cast_type == 12 && word == 0) {
        node->type = 12;
        node->declarator = 0;
        return;
    }
    node->type = cast_type;
    // A call through the cast value converts its arguments to the cast's list.
    node->prototype = declarator.prototype;
    if (cast_first == kDeclPointer && operand_first == kDeclArray) {
        node->declarator = (word & ~3u) | kDeclArray;
        return;
    }
    if (node->declarator == ((kDeclFunction << 4) | kDeclArray))
        gen_load_value(node);
    node->declarator = word;
}

// ---- increments ----

// The value of a float operand before an increment, kept on the stack while the new value is
// computed and stored: an undo by the opposite operator would not give it back exactly. With
// the address of the operand on the stack (`address_kept`), the old value goes below it.
object *keep_float_value(object *node, bool address_kept)
{
    gen_load_value(node);
    if (address_kept)
        gen_pop_register(kRidHL);
    object *saved = fresh_node();
    *saved = *node;
    gen_push_value(saved);
    if (address_kept)
        gen_push_register(kRidHL);
    return saved;
}

// "++" or "--" (`op` "+" or "-") on a compiled operand, before (`pre`) or after it.
void compile_increment(object *node, const char *op, bool pre)
{
    const bool bare = g_bare_increment;
    g_bare_increment = false;
    if (g_nesting_refused)
        return;
    // A structure or union has no value to step: refused before any code is made for it.
    if (is_struct_value(node)) {
        report_invalid_operator_type(op);
        if (node->kind == 254)
            discard_stack_value(node);
        make_int_zero(node);
        return;
    }
    // A value that is no place ("5++") is that one mistake: its being read-only says nothing more.
    if (!require_lvalue(node)) {
        set_lvalue(node, false);
        return;
    }
    if (!is_writable(node))
        error_here(msg(kMsgExprReadOnly));
    bool address_kept = false;
    if (!is_directly_addressable(node) && node->kind != 254) {
        gen_load_address_hl(node);
        set_pending_value(node, true);
        flush_pending_value();
        address_kept = true;
    }
    object *target = fresh_node();
    *target = *node;
    if (node->kind == 254) {
        node->kind = 255;
        set_obj_flag(node, addressInRegisters, address_kept);
    }
    const bool value_needed = !bare && (node->flags[1] & kValueNotNeeded) == 0;
    const bool is_float = node->type == 7 && node->declarator == 0;
    object *saved = nullptr;
    if (!pre && value_needed && is_float)
        saved = keep_float_value(node, address_kept);

    if (node->type == 1 && node->declarator == 0)
        add_char_constant(op, node, 1);
    else
        add_int_constant(op, node, 1);

    target->flags[0] = static_cast<uint8_t>((target->flags[0] & ~0x02) | (node->flags[0] & 0x02));
    target->flags[1] = static_cast<uint8_t>((target->flags[1] & ~kAddressKept) |
                                            (node->flags[1] & kAddressKept));
    gen_store_registers(target);
    node->flags[1] &= static_cast<uint8_t>(~kAddressKept);

    if (bare) {
        node->flags[1] |= kValueNotNeeded;
    } else if (value_needed && !pre) {
        if (saved) {
            gen_load_value(saved);
            *node = *saved;
        } else if (node->type == 1 && node->declarator == 0) {
            add_char_constant(op[0] == '+' ? "-" : "+", node, 1);
        } else {
            add_int_constant(op[0] == '+' ? "-" : "+", node, 1);
        }
        node->computed = 1;
    } else if (!value_needed && pre) {
        node->flags[1] &= static_cast<uint8_t>(~kValueNotNeeded);
        gen_load_value(node);
    }
    set_obj_flag(node, addressInRegisters, false);
}

// ---- postfix operators ----

}  // namespace

symbol *find_member(const char *name, uint16_t type)
{
    char mangled[kMaxIdentifier + 1] = {};
    std::snprintf(mangled, sizeof mangled, "%.32s", name);
    (void)mangle_local_name(mangled, type);
    if (symbol *m = find_symbol(mangled, true, kLocalTable))
        return m;
    return find_symbol(mangled, true, kGlobalTable);
}

namespace {

// The node becomes the member: its type, levels, dimensions and storage bits; an lvalue.
void take_member_description(object *node, const symbol *member)
{
    node->type = static_cast<uint16_t>(member->type);
    node->declarator = member->declarator;
    node->dims = member->dims;
    node->dim_count = member->dim_count;
    node->prototype = member->prototype;
    node->flags[0] = static_cast<uint8_t>((node->flags[0] & ~0x0C) | (member->flags[0] & 0x0C));
    set_lvalue(node, true);
    node->quiet |= member->refused ? 1 : 0;
}

// The place a member stands for: a member of a structure among the constants (an initialised
// one, an element of one, or one a pointer into them reaches) is no place to write, and
// neither is an element of its array or structure members, as for an array among the
// constants. A pointer member points wherever the program made it point.
void mark_member_place(object *node, bool read_only)
{
    if (read_only)
        node->flags[1] = static_cast<uint8_t>(node->flags[1] & ~kWritable);
    else
        set_writable(node);
    node->read_only_data = read_only && first_level(node) != kDeclPointer ? 1 : 0;
}

// A member of the structure whose address the registers hold (or whose value is a pointer in
// them): the offset is added at run time; any other node moves its own offset. `read_only`: the
// structure lies among the constants.
void apply_member(object *node, const symbol *member, bool read_only)
{
    const int32_t offset = static_cast<int16_t>(member->value);
    if (node->kind == 255 && (has_lvalue_flag(node) || first_level(node) == kDeclPointer)) {
        const uint16_t type = node->type;
        set_obj_flag(node, addressInRegisters, false);
        node->type = 1;
        node->declarator = kDeclPointer;
        add_int_constant("+", node, offset);
        node->type = type;
        node->declarator = 0;
    } else {
        node->value += static_cast<uint32_t>(offset);
    }
    take_member_description(node, member);
    mark_member_place(node, read_only);
}

// The member name after "." or "->": its entry for the node's structure type, else nullptr
// (nothing read when no name stands there).
symbol *read_member_name(const object *node)
{
    skip_white();
    char name[kMaxIdentifier + 1];
    if (!scan_identifier(name, false, false))
        return nullptr;
    return find_member(name, node->type);
}

void report_bad_member_access(object *node)
{
    if (node->quiet) {
        // What stands for a fault reported already has no members to look for: the member's
        // name is read over, and what follows it is read as usual.
        skip_white();
        char name[kMaxIdentifier + 1];
        (void)scan_identifier(name, false, false);
        make_int_zero(node);
        return;
    }
    error_here(msg(kMsgExprBadStructReference));
    error_recovery();
    make_int_zero(node);
    node->quiet = 1;
}

// "->" member, the arrow consumed.
void compile_arrow(object *node)
{
    const uint32_t first = first_level(node);
    symbol *member = first == kDeclPointer || first == kDeclArray ? read_member_name(node) : nullptr;
    if (!member) {
        report_bad_member_access(node);
        return;
    }
    const bool read_only = points_into_read_only(node);
    gen_load_value(node);
    set_obj_flag(node, addressInRegisters, false);
    apply_member(node, member, read_only);
}

// A member of a structure a call left on the stack that is an array or a structure itself:
// the structure stays where it lies (its bytes added to `held`) and the member becomes an
// object addressed through HL at its place there, so an index or a further member after it
// works as through any pointer. The postfix chain releases the structure when it ends.
void address_member_on_stack(object *node, const symbol *member, uint16_t *held)
{
    *held = static_cast<uint16_t>(*held + obj_size(node, 1));
    flush_pending_value();
    {
        const CodeRun run(4);  // an address made from the stack pointer
        outasm("ld hl, 0");
        gen_add_hl_sp();
    }
    node->kind = 255;
    node->declarator = kDeclPointer;
    node->dims = nullptr;
    node->dim_count = 0;
    set_obj_flag(node, addressInRegisters, false);
    set_lvalue(node, false);
    apply_member(node, member, false);
}

// The end of a postfix chain that addressed a member of a structure on the stack: the value is
// taken into the registers and the structure's bytes released below it. An array or a structure
// left over would be an address into the released room: refused.
void release_held_structure(object *node, uint16_t held)
{
    const bool whole_object = is_struct_value(node) || first_level(node) == kDeclArray;
    if (whole_object) {
        error_here(msg(kMsgExprBadStructReference));
        node->kind = 255;
    } else {
        gen_load_value(node);
        set_lvalue(node, false);
        if (obj_flag(node, inByteRegister)) {
            // A byte in A: the Z180 releases words with "pop af".
            outasm("ld l, a");
            outasm("ld h, 0");
            set_obj_flag(node, inByteRegister, false);
        }
    }
    gen_adjust_stack(static_cast<int16_t>(held), true);
    add_stack_offset(static_cast<int16_t>(held));
    if (whole_object)
        make_int_zero(node);
}

// "." member, the period consumed. A structure value on the stack (a returned one) gives up
// the member's bytes and releases the rest; an array or structure member keeps it `held`. The
// stand-in of a refused cast to a structure gives its member name nothing to say.
void compile_dot(object *node, uint16_t *held)
{
    if (node == g_refused_structure && node->kind == 0 && node->declarator == 0) {
        char name[kMaxIdentifier + 1];
        skip_white();
        (void)scan_identifier(name, false, false);
        return;
    }
    symbol *member = is_struct_value(node) ? read_member_name(node) : nullptr;
    if (!member) {
        report_bad_member_access(node);
        return;
    }
    const bool read_only = !is_writable(node);
    if (node->kind == 255 && has_lvalue_flag(node)) {
        apply_member(node, member, read_only);
        return;
    }
    if (node->kind != 254) {
        node->value += static_cast<uint32_t>(static_cast<int32_t>(member->value));
        take_member_description(node, member);
        mark_member_place(node, read_only);
        return;
    }
    object *part = fresh_node();
    obj_from_symbol(part, member);
    if (is_struct_value(part) || first_level(part) == kDeclArray) {
        address_member_on_stack(node, member, held);
        return;
    }
    const uint16_t whole = type_size(node->type);
    const uint16_t offset = static_cast<uint16_t>(member->value);
    const uint16_t size = static_cast<uint16_t>(obj_size(part, 1));
    // The stack gives up whole words: a char member is popped with the byte beside it (the one
    // below it, or for the first member the one above) and its own byte kept. The structure's
    // own size is released in all, as much as the call reserved.
    const bool byte = size == 1;
    const uint16_t start = byte && offset > 0 ? static_cast<uint16_t>(offset - 1) : offset;
    const uint16_t taken = byte ? 2 : size;
    gen_adjust_stack(static_cast<int16_t>(start), false);
    part->declarator &= ~0xFu;
    part->kind = 254;
    if (byte)
        part->type = 3;
    set_lvalue(part, false);
    gen_load_value(part);
    if (byte) {
        if (offset > 0)
            outasm("ld l, h");
        outasm("ld h, 0");
    }
    gen_adjust_stack(static_cast<int16_t>(whole - start - taken), true);
    add_stack_offset(static_cast<int16_t>(whole - taken));
    set_object(node, 255, static_cast<uint16_t>(member->type), member->declarator, nullptr, 0,
               member->dims, member->dim_count, false, false);
    node->prototype = member->prototype;
    node->quiet |= member->refused ? 1 : 0;
}

// The dimension a subscript is checked against (0: none).
uint16_t subscript_dimension(const object *node)
{
    if (first_level(node) != kDeclArray)
        return 0;
    if (node->dims && node->dim_count > 0)
        return node->dims[0];
    if (node->sym == placeholder_symbol() && node->literal)
        return static_cast<uint16_t>(std::strlen(node->literal) + 1);
    return 0;
}

// A run-time index at or above the dimension (taken unsigned, so a negative one too) calls
// "abound_e": HL = -dimension + index sets the carry exactly then. HL holds the index after.
void gen_index_check(object *index, uint16_t dimension)
{
    flush_pending_value();
    const bool word = index->declarator == 0 && (index->type == 2 || index->type == 3);
    if (word) {
        MoveObject m(index);
        m.load(kRidDE, false, false);
    } else {
        gen_load_value(index);
        ConvertCCObject(index, 2, false, 0);
        gen_exchange_de_hl();
    }
    outasm("ld hl, %d", -static_cast<int32_t>(dimension));
    gen_add_hl_de();
    gen_exchange_de_hl();
    if (cpu_flag() == 1) {
        const std::string past = make_unique_label("KXLAB");
        outasm("jp nc, %s", past.c_str());
        (void)gen_call_named("abound_e");
        define_label(past.c_str(), current_code_cache().current, kLabelLocal);
    } else {
        (void)gen_conditional_call("abound_e", 3);
    }
    obj_set(index, 255, 2, 0, false);
}

// "[" index "]", the bracket consumed.
void compile_subscript(object *node)
{
    NestedOperand nested;
    if (!nested.entered()) {
        skip_group('[', ']', 1);
        return;
    }
    const uint32_t first = first_level(node);
    const bool indexable = first == kDeclArray || first == kDeclPointer;
    if (!indexable && !g_nesting_refused) {
        const char *name = obj_name(node);
        const char *tag = node->sym && node->sym != placeholder_symbol() ? node->sym->name : nullptr;
        QuietReports quiet(node->quiet != 0);
        error_here(msg(kMsgExprCannotSubscript), name ? name : "unknown",
                   format_type_name(node->type, node->declarator, tag).c_str());
    }
    const uint16_t dimension = subscript_dimension(node);
    if (indexable && node->kind == 255)
        defer_load(node, false);
    object *index = fresh_node();
    parse_comma_level(index, 0, nullptr);
    if (!indexable || g_nesting_refused) {
        (void)claim_pending_value(node);
        require_closing(']');
        // The element of what cannot be indexed stands for the fault reported.
        if (!indexable) {
            make_int_zero(node);
            node->quiet = 1;
        }
        return;
    }
    QuietReports quiet(node->quiet != 0 || index->quiet != 0);
    node->quiet |= index->quiet;
    if (dimension != 0) {
        if (index->kind == 0) {
            ConvertCCObject(index, 2, false, 0);
            if (static_cast<int16_t>(index->value) >= static_cast<int32_t>(dimension))
                error_here(msg(kMsgExprIndexOutOfBounds));
        } else if (compiler_options().rtc_indices != 0) {
            gen_index_check(index, dimension);
        }
        node->work[0] = 1;  // the checked-subscript word
    }
    (void)claim_pending_value(node);
    const bool read_only = points_into_read_only(node);
    gen_binary_operation("+", node, index);
    if (first_level(node) == kDeclPointer && (node->kind != 255 || has_lvalue_flag(node)))
        gen_load_value(node);
    dereference_node(node);
    mark_element_place(node, read_only);
    require_closing(']');
}

// The code of an indexed cofunction's index at the input pointer (its "[" read), for a
// cofunction of `instances`: the label "cofif_%04x_1" of the next stub number, then the index
// converted to int and loaded into HL, its "]" read. The stub's number.
uint16_t compile_index_code(uint32_t instances)
{
    ++g_cofunction_index;
    const uint16_t number = g_cofunction_index;
    char entry[32];
    std::snprintf(entry, sizeof entry, "cofif_%04x_1", number);
    define_label(entry, current_code_cache().current, kLabelGlobal);
    object *index = fresh_node();
    parse_comma_level(index, 0, nullptr);
    ConvertCCObject(index, 2, false, 0);
    // A constant past the instances would only fail at run time: said here.
    if (index->kind == 0 && instances > 1 && static_cast<uint16_t>(index->value) >= instances)
        error_here(msg(kMsgExprIndexOutOfBounds));
    gen_load_value(index);
    require_closing(']');
    return number;
}

// The index compiled where it stands: out of line, between a jump over it and a jump back to
// "cofif_%04x_2", where a call goes on that enters it at "cofif_%04x_1". The stub's number.
uint16_t compile_index_where_it_stands(uint32_t instances)
{
    const std::string past = make_unique_label("KXLAB");
    outasm("jp %s", past.c_str());
    const uint16_t number = compile_index_code(instances);
    outasm("jp cofif_%04x_2", number);
    define_label(past.c_str(), current_code_cache().current, kLabelLocal);
    return number;
}

// An indexed cofunction's "[" index "]", the "[" read. The index's code runs when the call has
// pushed its arguments: it is kept and compiled there (`compile_cofunction_index_at_call`),
// where the stack's depth is the one it runs at, so that the automatics and parameters it reads
// are found. One with a mistake on its line is compiled where it stands, as written.
void compile_cofunction_index(object *node)
{
    const uint32_t instances = cofunction_instances(node);
    if (instances == 1) {
        // No call of a simple cofunction enters an index: it is compiled only for its mistakes.
        error_here(msg(kMsgExprIndexedSimpleCofunc));
        (void)compile_index_where_it_stands(instances);
        return;
    }
    PendingIndex pending{node, instances, keep_index_text(), 0};
    if (!pending.text || !pending.text->closed()) {
        std::optional<KeptIndexText::Reading> reading;
        if (pending.text)
            reading.emplace(*pending.text);
        pending.number = compile_index_where_it_stands(instances);
        pending.text.reset();
    }
    g_pending_indices.push_back(std::move(pending));
}

// The index kept for `node` that no call took (none follows the access, or the call was
// refused before its index): compiled now, where it stood, so that its mistakes are said.
void settle_cofunction_index(const object *node)
{
    if (g_pending_indices.empty() || g_pending_indices.back().callee != node)
        return;
    PendingIndex pending = std::move(g_pending_indices.back());
    g_pending_indices.pop_back();
    if (!pending.text)
        return;
    KeptIndexText::Reading reading(*pending.text);
    (void)compile_index_where_it_stands(pending.instances);
}

// The indices read by one postfix level are never left to a later one, even when an error
// unwinds it.
class PendingIndicesOfLevel {
public:
    PendingIndicesOfLevel() : m_depth(g_pending_indices.size()) {}
    ~PendingIndicesOfLevel()
    {
        if (g_pending_indices.size() > m_depth)
            g_pending_indices.erase(g_pending_indices.begin() + static_cast<std::ptrdiff_t>(m_depth),
                                    g_pending_indices.end());
    }
    PendingIndicesOfLevel(const PendingIndicesOfLevel &) = delete;
    PendingIndicesOfLevel &operator=(const PendingIndicesOfLevel &) = delete;

private:
    std::size_t m_depth;
};

// After a call the node is its result (`kind` 255 in the registers, 254 a structure on the
// stack), no longer the called name. `result_prototype`: the list of the function the result
// points to (0 none), which a call through it converts to.
void become_call_result(object *node, uint8_t kind, uint16_t result_prototype)
{
    node->computed = 1;
    node->kind = kind;
    node->sym = nullptr;
    node->read_only_data = 0;  // what a call gives points wherever the callee made it point
    node->prototype = result_prototype;
    node->dims = nullptr;
    node->dim_count = 0;
    set_lvalue(node, false);
    set_obj_flag(node, inByteRegister, false);
    set_obj_flag(node, noLoadNeeded, false);
}

// A chain's name followed by "(": its routine runs; it takes no arguments and gives no value.
void compile_chain_call(object *node)
{
    const symbol *chain = node->sym;
    skip_white();
    if (at() == ')') {
        consume();
    } else {
        error_here("'%s' is a function chain: it is called without arguments.", chain->name);
        skip_group('(', ')', 1);
    }
    emit_chain_call(*chain);
    node->type = 12;  // void
    node->declarator = 0;
    become_call_result(node, 255, 0);
}

// The library's functions that reach the Vireon's internal or external I/O registers: the Z180
// has neither, and its library has no bodies for them.
bool vireon_io_function(const symbol *function)
{
    static constexpr const char *kNames[] = {"WrPortI", "RdPortI", "BitWrPortI", "BitRdPortI",
                                             "IBIT",    "ISET",    "IRES",       "EBIT",
                                             "ESET",    "ERES"};
    if (!function || function->address[0] != kDummyAddress || !function->file)
        return false;
    const std::string_view file(function->file);
    if (file.size() < 4 || !equal_ignoring_case(file.substr(file.size() - 4), ".LIB"))
        return false;
    for (const char *name : kNames)
        if (std::strcmp(function->name, name) == 0)
            return true;
    return false;
}

// A value followed by "(": a function, or a pointer to one, is called (CC_CALL) and the node
// becomes the result: in the registers, or a structure lying on the stack. Anything else is
// reported (445) and the list is read over.
void compile_call(object *node)
{
    if (!cpu_is_f80() && first_level(node) == kDeclFunction && vireon_io_function(node->sym)) {
        error_here(msg(kMsgExprVireonIo), node->sym->name);
        skip_group('(', ')', 1);
        node->declarator >>= 4;
        make_int_zero(node);
        return;
    }
    // A function designator in brackets ("(sq)(4)") is still the function.
    call_function_designator(node);
    if (first_level(node) == kDeclPointer && decl_level(node->declarator, 1) == kDeclFunction) {
        gen_load_value(node);
        node->kind = 255;
        node->declarator >>= 4;
        set_obj_flag(node, addressInRegisters, false);
    }
    if (is_defined_chain(node->sym)) {
        compile_chain_call(node);
        return;
    }
    if (first_level(node) != kDeclFunction) {
        if (node->quiet) {
            // What stands for a fault reported already is no function to call: its arguments
            // are read for their own faults, and the call says nothing more.
            skip_white();
            if (at() != ')') {
                object *arguments = fresh_node();
                parse_comma_level(arguments, 0, nullptr);
            }
            require_closing(')');
        } else {
            error_here("%s", msg(kMsgExprNeedFunction));
            skip_group('(', ')', 1);
        }
        make_int_zero(node);
        node->quiet = 1;
        return;
    }
    const uint16_t result_prototype = call_result_prototype(node);
    const bool by_address = structure_result_by_address(node);
    gen_function_call(node);
    const bool structure = node->type >= 16 && decl_level(node->declarator, 1) == kDeclNone;
    node->declarator >>= 4;
    become_call_result(node, structure && !by_address ? 254 : 255, result_prototype);
    if (structure && by_address)
        set_obj_flag(node, addressInRegisters, true);
}

}  // namespace

// The list a function's address carries. A function without a list of its own (declared
// without a prototype, here or inside a body) takes any arguments, yet the pointer its call
// returns still converts: it carries a list that says both.
static uint16_t designator_prototype(const char *name)
{
    const uint16_t own = prototype_offset(name);
    const uint16_t result = function_result_prototype(name);
    if (own != 0 || result == 0)
        return own;
    return record_parameter_list({}, true, result);
}

// A function name left without a call stands for the function's address.
void finish_function_designator(object *node, bool address_taken)
{
    node->declarator = (node->declarator << 4) | kDeclArray;
    node->dims = kFunctionAddressDims;
    node->dim_count = 1;
    symbol *function = node->sym;
    if (!function || function == placeholder_symbol())
        return;
    // The address carries the function's list to a call through it ("(*f)(x)", "(c ? f : g)(x)").
    if (function->name)
        node->prototype = designator_prototype(function->name);
    if (no_bouncers()) {
        if (address_taken)
            function->flags[2] |= 0x01;
        return;
    }
    const ADDR24 address = function->address[0];
    if (address != kDummyAddress && addr_offset(address) >= window_start())
        error_here(msg(kMsgExprXmemFunction), function->name);
}

void call_function_designator(object *node)
{
    if (first_level(node) != kDeclArray || node->dims != kFunctionAddressDims ||
        decl_level(node->declarator, 1) != kDeclFunction)
        return;
    if (node->kind == 254 || node->kind == 255) {
        node->declarator = (node->declarator & ~0xFu) | kDeclPointer;
        return;
    }
    node->declarator >>= 4;
    node->dims = node->sym ? node->sym->dims : nullptr;
    node->dim_count = node->sym ? node->sym->dim_count : 0;
}

void compile_cofunction_index_at_call(const object *callee)
{
    char label[32];
    if (g_pending_indices.empty() || g_pending_indices.back().callee != callee) {
        // No index was read for this call (an indexed cofunction called without one, said
        // already): it is sent to the latest stub, as the call's words are still compiled.
        std::snprintf(label, sizeof label, "cofif_%04x_1", g_cofunction_index);
        outasm("jp %s", label);
        std::snprintf(label, sizeof label, "cofif_%04x_2", g_cofunction_index);
        define_label(label, current_code_cache().current, kLabelGlobal);
        return;
    }
    PendingIndex pending = std::move(g_pending_indices.back());
    g_pending_indices.pop_back();
    uint16_t number = pending.number;
    if (pending.text) {
        KeptIndexText::Reading reading(*pending.text);
        number = compile_index_code(pending.instances);
    } else {
        std::snprintf(label, sizeof label, "cofif_%04x_1", number);
        outasm("jp %s", label);
    }
    std::snprintf(label, sizeof label, "cofif_%04x_2", number);
    define_label(label, current_code_cache().current, kLabelGlobal);
}

object *parse_postfix_expression(object *node, uint16_t already_open, AST *tree)
{
    LevelTree t(tree, {ctok::DOT, ctok::POINTERTO, ctok::LSQUAREBRACKET, ctok::LPARENTHESIS});
    parse_primary(node, already_open, t.first());
    if (node->builtin_id) {
        if (compile_builtin_call(node))
            return node;
        // Only a built-in's name followed by "(" is taken for one: nothing else comes here.
        error_here("%s", msg(kMsgExprInvalid));
        make_int_zero(node);
        return node;
    }
    uint16_t held = 0;  // bytes of a structure on the stack whose member the chain reads
    const PendingIndicesOfLevel indices;
    for (;;) {
        skip_white();
        if (first_level(node) == kDeclFunction && cofunction_instances(node) != 0) {
            // "cf{i](x)": the "{" stands for the index's "[", as a subscript's does.
            const bool index_opened_wrong =
                at() == '{' && cofunction_instances(node) != 1 &&
                closer_ahead_on_line(input_pointer() + 1) == ']' && wrong_opener_read_as('[', true);
            if (index_opened_wrong || at() == '[') {
                if (!index_opened_wrong)
                    consume();
                compile_cofunction_index(node);
                skip_white();
            } else if (cofunction_instances(node) != 1) {
                error_here(msg(kMsgExprSimpleIndexedCofunc));
            }
        }
        const char c = at();
        const bool call_follows =
            c == '(' || (c == '{' && closer_ahead_on_line(input_pointer() + 1) == ')');
        if (!call_follows)
            settle_cofunction_index(node);
        if (c == '(') {
            consume();
            compile_call(node);
            settle_cofunction_index(node);
            continue;
        }
        if (c == '-') {
            if (input_pointer()[1] != '>')
                break;
            consume();
            consume();
            compile_arrow(node);
        } else if (c == '.') {
            consume();
            compile_dot(node, &held);
        } else if (c == '[') {
            consume();
            compile_subscript(node);
        } else if (c == '{' && closer_ahead_on_line(input_pointer() + 1) == ')' &&
                   wrong_opener_read_as('(', true)) {
            // "f{p)": the "{" stands for the call's "(".
            compile_call(node);
            settle_cofunction_index(node);
            continue;
        } else if (c == '{' && closer_ahead_on_line(input_pointer() + 1) == ']' &&
                   wrong_opener_read_as('[', true)) {
            // "buf{k]": the "{" stands for the subscript's "[".
            compile_subscript(node);
        } else {
            break;
        }
    }
    if (held)
        release_held_structure(node, held);
    if (first_level(node) == kDeclFunction)
        finish_function_designator(node, true);
    return node;
}

object *parse_unary_expression(object *node, AST *tree)
{
    LevelTree t(tree, {ctok::SIZEOF, ctok::PLUSPLUS, ctok::MINUSMINUS, ctok::ONESCOMPLEMENT,
                       ctok::NOT, ctok::MINUS, ctok::STAR, ctok::AMPERSAND, ctok::WAITFORDONE,
                       ctok::Eof});
    skip_white();
    if (match_keyword("waitfordone")) {
        parse_waitfordone(node, 0);
        return node;
    }
    if (match_keyword("waitforfirstdone")) {
        parse_waitfordone(node, 1);
        return node;
    }
    if (match_keyword("sizeof")) {
        (void)parse_sizeof_operand(node);
        return node;
    }
    const char c = at();
    const bool increment = (c == '+' || c == '-') && input_pointer()[1] == c;
    if (c == '$') {
        consume();
        compile_web_value_reference(node);
        return node;
    }
    if (increment || c == '*' || c == '&' || c == '+' || c == '-' || c == '~' || c == '!') {
        NestedOperand nested;
        if (!nested.entered()) {
            make_int_zero(node);
            skip_operand();
            return node;
        }
        g_comma_group_end = nullptr;
        if (increment) {
            const char *op = scan_increment_operator();
            parse_unary_expression(node, t.first());
            refuse_comma_result_operand(node);
            QuietReports quiet(node->quiet != 0);
            compile_increment(node, op, true);
            return node;
        }
        const bool was_lvalue = c == '&' && has_lvalue_flag(node);
        consume();
        parse_unary_expression(node, t.first());
        if (g_nesting_refused)
            return node;
        if (c == '&')
            refuse_comma_result_operand(node);
        QuietReports quiet(node->quiet != 0);
        if (c == '*')
            apply_indirection(node);
        else if (c == '&')
            apply_address_of(node, was_lvalue);
        else
            apply_arithmetic_prefix(c, node);
        return node;
    }
    if (c == '(') {
        consume();
        DeclaratorContextKept context;
        if (const int32_t type = read_type_name()) {
            NestedOperand nested;
            if (!nested.entered()) {
                make_int_zero(node);
                skip_group('(', ')', 1);  // the rest of the type name
                skip_operand();
                return node;
            }
            compile_cast(type, node, t.first());
            return node;
        }
        if (unknown_cast_type_here()) {
            // A cast to a name that is no type: said once, the cast goes on as one to int, and
            // what it gives stands for the fault.
            NestedOperand nested;
            char name[kMaxIdentifier + 1];
            (void)scan_identifier(name, false, false);
            error_here(msg(kMsgDeclBadType), name, name);
            if (!nested.entered()) {
                make_int_zero(node);
                skip_group('(', ')', 1);
                skip_operand();
                return node;
            }
            compile_cast(kTypeInt, node, t.first());
            node->quiet = 1;
            return node;
        }
        parse_postfix_expression(node, 1, t.first());
    } else {
        parse_postfix_expression(node, 0, t.first());
    }
    skip_white();
    if (const char *op = scan_increment_operator()) {
        QuietReports quiet(node->quiet != 0);
        compile_increment(node, op, false);
    }
    return node;
}

uint32_t operand_size(const object *node)
{
    if (!check_not_void(node))
        return 0;
    const bool function = obj_is_function(node) && node->declarator != 0 &&
                          first_level(node) != kDeclPointer;
    uint32_t size = 0;
    bool said = false;  // an array without dimension is named where it is measured
    if (node->address_of) {
        size = 2;  // "&" made a constant address
    } else if (!function && node->type != 11) {
        object pointer = *node;
        push_level(&pointer, kDeclPointer);
        size = array_object_size(&pointer, &said);
    }
    if (size == 0 && node->type != 12 && !said) {
        if (const char *name = obj_name(node))
            error_here(msg(kMsgExprSizeUnknown), name);
        else
            error_here("%s", "The size of this object cannot be determined.");
    }
    return size;
}

// "sizeof" operand = "(" type-name abstract-declarator ")" | "(" expression ")" | unary
std::optional<uint16_t> parse_sizeof_operand(object *node)
{
    DeclaratorContextKept context;
    NestedOperand nested;
    if (!nested.entered()) {
        make_unsigned_zero(node);
        skip_operand();
        return std::nullopt;
    }
    const int reports = errors_seen();
    uint32_t size = 0;
    bool by_type = false;
    skip_white();
    if (at() == '(') {
        consume();
        if (const int32_t type = read_type_name()) {
            (void)parse_abstract_declarator(type);
            size = declarator_result().size;
            by_type = true;
            // A structure or union never defined (through no pointer) has no size to give.
            if (size == 0 && errors_seen() == reports && is_tag_type(type) &&
                !tag_defined(type) && !declarator_result().refused) {
                const char *kind = tag_kind(type) == kTagUnion ? "union " : "struct ";
                const std::string named = kind + std::string(tag_name(type) ? tag_name(type) : "");
                error_here(msg(kMsgExprSizeUnknown), named.c_str());
            }
        } else {
            node->computed = 0;
            evaluate_type_only([node] { sizeof_comma_expression(node, 1); });
        }
        // An operand that already reported what is wrong inside gets no second report for a
        // missing ")".
        skip_white();
        if (at() == ')')
            consume();
        else if (errors_seen() == reports)
            require_closing(')');
        else
            note_bracket(')', current_line(), current_column());
    } else {
        evaluate_type_only([node] { sizeof_unary(node); });
    }
    // The size of what stands for a fault reported already (a refused declaration, a type
    // named by one) says nothing more, also when the values it went on with make it too large.
    const bool quiet = by_type ? declarator_result().refused : node->quiet != 0;
    if (!by_type) {
        QuietReports quiet_operand(quiet);
        size = operand_size(node);
    }
    if (size >= 0x8000) {
        QuietReports quiet_size(quiet);
        error_here(msg(kMsgExprSizeTooLarge));
        size = 0;
    }
    set_constant(node, 3, size);
    if (errors_seen() != reports)
        return std::nullopt;
    return static_cast<uint16_t>(size);
}

// ---- binary levels ------------------------------------------------------------------------------------

void binary_step(const char *op, LevelRoutine next, object *left, AST *tree, bool stored_as_char)
{
    set_condition_inversion_count(0);
    object *right = fresh_node();
    if (!(is_commutative_operator(op) && left->kind != 255))
        defer_load(left, false);
    next(right, tree);
    (void)claim_pending_value(left);
    QuietReports quiet(left->quiet != 0 || right->quiet != 0);
    left->quiet |= right->quiet;
    // An address computed from one into the read-only data ("t + 1") points there still.
    const bool read_only = (op[0] == '+' || op[0] == '-') && op[1] == '\0' &&
                           (points_into_read_only(left) || points_into_read_only(right));
    if (stored_as_char)
        gen_char_store_operation(op, left, right);
    else
        gen_binary_operation(op, left, right);
    const uint32_t result_first = first_level(left);
    left->read_only_data =
        read_only && (result_first == kDeclArray || result_first == kDeclPointer) ? 1 : 0;
    // An operator that keeps its left operand as it stands (a multiply by 1 folded away) leaves
    // a left value the right operand pushed on the stack: the result is taken back into the
    // registers, where every other operator leaves its result, so no use of it leaves a word.
    if (left->kind == 254 && !is_struct_value(left))
        gen_load_value(left);
    skip_white();
}

namespace {

// A level of one-character operators (`texts`) over the level below it (`operand`); an operator
// character that begins a compound assignment ends the level.
object *character_level(object *node, AST *tree, const char *texts,
                        std::initializer_list<int> tokens, LevelRoutine operand)
{
    LevelTree t(tree, tokens);
    operand(node, t.first());
    for (;;) {
        skip_white();
        const char c = at();
        if (c == '\0' || !std::strchr(texts, c) || compound_assignment_length())
            return node;
        consume();
        const char op[2] = {c, '\0'};
        binary_step(op, operand, node, t.next_right());
    }
}

}  // namespace

object *parse_multiplicative(object *node, AST *tree)
{
    return character_level(node, tree, "*/%", {ctok::STAR, ctok::DIVIDE, ctok::MOD},
                           &parse_unary_expression);
}

object *parse_additive(object *node, AST *tree)
{
    return character_level(node, tree, "+-", {ctok::PLUS, ctok::MINUS}, &parse_multiplicative);
}

object *parse_shift(object *node, AST *tree)
{
    LevelTree t(tree, {ctok::SHIFTLEFT, ctok::SHIFTRIGHT});
    parse_additive(node, t.first());
    for (;;) {
        skip_white();
        if ((at() != '<' && at() != '>') || compound_assignment_length())
            return node;
        const char *op = match_operator({"<<", ">>"});
        if (!op)
            return node;
        binary_step(op, &parse_additive, node, t.next_right());
    }
}

namespace {

// One comparison whose text was consumed: the left operand waits while the right one is
// compiled by `next`. Only the comparison at the top of the look-ahead tree may leave its truth
// in the flags alone; any other is an operand whose value is needed.
void comparison_step(const char *op, LevelRoutine next, object *left, LevelTree &tree)
{
    set_condition_inversion_count(0);
    defer_load(left, false);
    object *right = fresh_node();
    next(right, tree.next_right());
    (void)claim_pending_value(left);
    QuietReports quiet(left->quiet != 0 || right->quiet != 0);
    left->quiet |= right->quiet;
    const AST *node = tree.last_operator();
    const bool saved = g_inner_comparison;
    g_inner_comparison = !node || node->parent() != nullptr;
    gen_binary_operation(op, left, right);
    g_inner_comparison = saved;
}

}  // namespace

object *parse_relational(object *node, AST *tree)
{
    LevelTree t(tree, {ctok::LESSTHAN, ctok::GREATERTHAN, ctok::LESSTHANOREQUALTO,
                       ctok::GREATERTHANOREQUALTO});
    parse_shift(node, t.first());
    for (;;) {
        skip_white();
        const char c = at();
        if ((c != '<' && c != '>') || input_pointer()[1] == c)
            return node;
        const char *op = match_operator({"<=", ">=", "<", ">"});
        if (!op)
            return node;
        comparison_step(op, &parse_shift, node, t);
    }
}

object *parse_equality(object *node, AST *tree)
{
    LevelTree t(tree, {ctok::EQUAL, ctok::NOTEQUAL});
    parse_relational(node, t.first());
    for (;;) {
        skip_white();
        const char *op = match_operator({"==", "!="});
        if (!op)
            return node;
        comparison_step(op, &parse_relational, node, t);
    }
}

namespace {

struct LogicalLevel {
    const char *text;
    int token;
};
constexpr LogicalLevel kLogicalLevels[5] = {
    {"||", ctok::OR}, {"&&", ctok::AND}, {"|", ctok::BITWISEOR}, {"^", ctok::BITWISEXOR},
    {"&", ctok::AMPERSAND},
};

// A value that waits in registers for an operator whose right operand is being compiled goes
// onto the stack before that operand branches (or tests a truth, which takes HL and A): the
// operator pops it on every path, so it must be pushed on every path, ahead of the first jump.
void save_waiting_value(const object *deciding)
{
    const object *waiting = pending_value();
    if (waiting && waiting != deciding)
        flush_pending_value();
}

// "||" (level 0) and "&&" (level 1) after their text was consumed. The value is the int 0 or 1 on
// every path: a constant left operand decides alone or hands over to the right one; otherwise a
// jump on the left value leads past the right operand to the value that decides.
void short_circuit_step(int level, object *left, AST *right_tree)
{
    // A void left operand has no truth: reported once, it counts as 0.
    {
        QuietReports quiet(left->quiet != 0);
        if (!check_not_void(left))
            make_int_zero(left);
    }
    const bool left_constant = left->kind == 0;
    // A constant left operand emits no jump: the value waiting for this operator stays where it
    // is, and whatever the right operand compiles saves it when it needs to (every branch and
    // every line that would overwrite it does).
    if (!left_constant)
        save_waiting_value(left);
    BranchRecord decided{};
    if (left_constant) {
        make_truth_constant(left);
    } else {
        g_comparison_hint = false;
        decided = gen_conditional_jump(left, kDummyAddress, level, false);
    }
    const bool dead = left_constant && (level == 0 ? left->value != 0 : left->value == 0);

    object *right = fresh_node();
    {
        DiscardedCode guard(dead);
        parse_logical_level(right, level + 1, right_tree);
    }
    QuietReports quiet(right->quiet != 0);
    left->quiet |= right->quiet;
    if (!check_not_void(right))
        make_int_zero(right);
    if (right->kind == 0)
        make_truth_constant(right);

    if (!left_constant) {
        gen_truth_test(right);
        const BranchRecord joined = gen_jump(kDummyAddress, kOpJp);
        patch_jump(decided, code_here());
        gen_load_new_value(level == 0 ? 1 : 0);
        patch_jump(joined, code_here());
        (void)clear_condition_state();
        set_object(left, 255, 2, 0, nullptr, 0, nullptr, 0, false, false);
        return;
    }
    if (right->kind == 0) {
        gen_binary_operation(kLogicalLevels[level].text, left, right);
        return;
    }
    if (dead) {
        gen_load_value(left);
        (void)clear_condition_state();
        return;
    }
    gen_truth_test(right);
    *left = *right;
}

}  // namespace

object *parse_logical_level(object *node, int level, AST *tree)
{
    if (level >= 5)
        return parse_equality(node, tree);
    const LogicalLevel &row = kLogicalLevels[level];
    LevelTree t(tree, {row.token});
    parse_logical_level(node, level + 1, t.first());
    for (;;) {
        skip_white();
        if (at() != row.text[0])
            return node;
        if (row.text[1] == '\0' && input_pointer()[1] == row.text[0])
            return node;  // "|" is not taken from "||", nor "&" from "&&"
        set_condition_inversion_count(0);
        if (compound_assignment_length() || !match_text(row.text))
            return node;
        if (level <= 1) {
            short_circuit_step(level, node, t.next_right());
            continue;
        }
        defer_load(node, false);
        object *right = fresh_node();
        parse_logical_level(right, level + 1, t.next_right());
        (void)clear_condition_state();
        (void)claim_pending_value(node);
        QuietReports quiet(node->quiet != 0 || right->quiet != 0);
        node->quiet |= right->quiet;
        gen_binary_operation(row.text, node, right);
        (void)clear_condition_state();
    }
}

// ---- the conditional ------------------------------------------------------------------------------------

namespace {

// Where the branches of "?:" meet, neither branch's comparison speaks for the value: a comparison
// in one branch leaves HL holding 0 or 1 (and the flags set from it), the other branch any value.
// What follows must test the value itself.
void forget_branch_truth(object *node)
{
    set_obj_condition_state(node, 0, 0);
    (void)clear_condition_state();
}

// One branch of "?:" into the primary registers. A char branch is widened as a char (its byte
// zero-extended in HL) and is from then on an int, as C's promotions make it: the load alone
// would leave it typed unsigned (the widened byte of a char load), and the two branches would
// then meet as unsigned. A structure goes there by its address, as a structure read through a
// pointer; a structure a call left on the stack has no address to give and stays there: when
// the branches meet, a structure in one branch's stack makes the result such a value, the other
// branch's copied there as well.
void load_conditional_branch(object *branch)
{
    if (is_struct_value(branch)) {
        if (branch->kind != 254)
            gen_load_address_hl(branch);
        return;
    }
    const bool plain_char = branch->type == 1 && first_level(branch) == kDeclNone;
    gen_load_value(branch);
    if (!plain_char || branch->kind != 255 || obj_flag(branch, addressInRegisters))
        return;
    if (obj_flag(branch, inByteRegister)) {
        gen_widen_a_to_hl();
        set_obj_flag(branch, inByteRegister, false);
    } else if (branch->type == 1) {
        outasm("ld h, %d", 0);  // a char result held in L may leave H as it was
    }
    branch->type = 2;
}

}  // namespace

object *parse_conditional(object *node, AST *tree)
{
    const bool question = tree && tree->token_type() == ctok::QUESTIONMARK;
    AST *condition_tree = question ? tree->first_child() : tree;
    AST *second_tree = condition_tree && question ? condition_tree->right_sibling() : nullptr;
    AST *third_tree = second_tree ? second_tree->right_sibling() : nullptr;

    parse_logical_level(node, 0, condition_tree);
    skip_white();
    if (at() != '?') {
        g_conditional_read = false;
        return node;
    }
    consume();
    set_condition_inversion_count(0);
    save_waiting_value(node);
    BranchRecord to_third{};
    {
        QuietReports quiet(node->quiet != 0);
        gen_load_value(node);
        g_comparison_hint = false;
        to_third = gen_conditional_jump(node, kDummyAddress, 1, false);
    }

    const int16_t branch_stack = stack_offset();
    object *second = fresh_node();
    // A branch left out ("c ? : 2") is said once where it is missing; it stands for 0 and says
    // nothing more.
    skip_white();
    if (at() == ':') {
        error_here(msg(kMsgExprInvalid));
        make_int_zero(second);
        second->quiet = 1;
    } else {
        parse_conditional(second, second_tree);
    }
    const bool second_zero = obj_const_equals(second, 0.0);
    const bool second_on_stack = is_struct_value(second) && second->kind == 254;
    load_conditional_branch(second);
    skip_white();
    const bool colon = at() == ':';
    if (colon)
        consume();
    else
        report_missing_char(':');
    BranchRecord to_end = gen_jump(kDummyAddress, kOpJp);
    patch_jump(to_third, code_here());
    // The third branch runs with the stack the second found.
    set_stack_offset(branch_stack);

    // Without its ":" the third branch is read where it stands ("c ? a b"); where nothing stands
    // ("c ? 1;") the missing ":" is the one mistake, and the branch stands for 0.
    object *third = fresh_node();
    skip_white();
    if (colon || (at() != '\0' && !std::strchr(";,)]}", at()))) {
        parse_conditional(third, third_tree);
    } else {
        make_int_zero(third);
        third->quiet = 1;
    }
    const bool third_zero = obj_const_equals(third, 0.0);
    const bool third_on_stack = is_struct_value(third) && third->kind == 254;
    const bool returned_struct = second_on_stack || third_on_stack;
    load_conditional_branch(third);
    // The branches meet: a branch that stands for a fault reported has no type to hold against
    // the other.
    const bool quiet_branch = second->quiet != 0 || third->quiet != 0;
    QuietReports quiet(quiet_branch);
    third->quiet = quiet_branch ? 1 : 0;

    // A structure meets only the same structure; against anything else the pair is refused
    // once (and a structure a call returned, which has no address, is refused as the load of
    // one would be). The refused result is an int, so the rest of the expression goes on
    // without a second complaint about the structure.
    const bool second_struct = is_struct_value(second), third_struct = is_struct_value(third);
    if (second_struct || third_struct) {
        const bool same = second_struct && third_struct && second->type == third->type;
        if (!same) {
            report_incompatible_operands();
            // Whatever a branch left on the stack goes: the refused result is an int.
            if (third_on_stack)
                discard_stack_value(third);
            if (second_on_stack) {
                const BranchRecord past = gen_jump(kDummyAddress, kOpJp);
                patch_jump(to_end, code_here());
                set_stack_offset(static_cast<int16_t>(branch_stack - tag_size(second->type)));
                discard_stack_value(second);
                to_end = past;
            }
            set_stack_offset(branch_stack);
            *node = *third;
            node->type = 2;
            node->declarator = 0;
            node->kind = 255;
            set_obj_flag(node, addressInRegisters, false);
            patch_jump(to_end, code_here());
            forget_branch_truth(node);
            g_conditional_read = true;
            return node;
        }
        *node = *third;
        if (returned_struct) {
            // The result is a structure on the stack: a branch that gave an address (in HL)
            // copies its structure there, the second behind the third's code.
            const uint16_t size = static_cast<uint16_t>(tag_size(third->type));
            if (!third_on_stack) {
                flush_pending_value();
                set_obj_flag(third, addressInRegisters, true);
                third->kind = 255;
                push_structure_argument(third, size);
            }
            if (!second_on_stack) {
                flush_pending_value();
                const BranchRecord past = gen_jump(kDummyAddress, kOpJp);
                patch_jump(to_end, code_here());
                set_stack_offset(branch_stack);
                set_obj_flag(second, addressInRegisters, true);
                second->kind = 255;
                push_structure_argument(second, size);
                to_end = past;
            }
            *node = *third;
            node->kind = 254;
        }
        patch_jump(to_end, code_here());
        forget_branch_truth(node);
        g_conditional_read = true;
        return node;
    }

    // Whole declarator words are compared, but a const flag is no declarator level.
    const uint32_t second_levels = second->declarator & ~kConstFlags;
    const uint32_t third_levels = third->declarator & ~kConstFlags;
    uint16_t type = second->type;
    uint32_t declarator = second->declarator;
    if (second_levels == 0 && third_levels == 0) {
        if (second->type != third->type) {
            type = std::max(second->type, third->type);
            if (type > 3) {
                if (third->type == type) {
                    // The second branch's value is converted behind the third branch.
                    const BranchRecord past = gen_jump(kDummyAddress, kOpJp);
                    patch_jump(to_end, code_here());
                    object converted = *second;
                    ConvertCCObject(&converted, type, false, 0);
                    to_end = past;
                } else {
                    ConvertCCObject(third, type, false, 0);
                }
            }
        }
    } else if (third_levels == 0) {
        if (!third_zero)
            report_incompatible_operands();
    } else if (second_levels != third_levels || second->type != third->type) {
        if (second_zero) {
            type = third->type;
            declarator = third->declarator;
        } else {
            report_incompatible_operands();
        }
    }
    *node = *third;
    node->type = type;
    node->declarator = declarator;
    patch_jump(to_end, code_here());
    forget_branch_truth(node);
    g_conditional_read = true;
    return node;
}

// ---- assignment -----------------------------------------------------------------------------------------

int scan_operator_chars(char *buffer)
{
    const char *p = input_pointer();
    int n = 0;
    if ((p[0] == '<' || p[0] == '>') && p[1] == p[0])
        n = 2;
    else if (p[0] && std::strchr("%&*+-/^|", p[0]))
        n = 1;
    for (int i = 0; i < n; ++i)
        buffer[i] = p[i];
    buffer[n] = '\0';
    return n;
}

int compound_assignment_length()
{
    char op[3];
    const int n = scan_operator_chars(op);
    return n > 0 && input_pointer()[n] == '=' ? n + 1 : 0;
}

int scan_assignment_operator(char *buffer)
{
    skip_white();
    const int length = compound_assignment_length();
    if (length) {
        (void)scan_operator_chars(buffer);
        for (int i = 0; i < length; ++i)
            consume();
    } else if (at() == '=' && input_pointer()[1] != '=') {
        buffer[0] = '\0';
        consume();
    } else {
        return 0;
    }
    set_condition_inversion_count(0);
    return 1;
}

const char *scan_increment_operator()
{
    const char c = at();
    if ((c != '+' && c != '-') || input_pointer()[1] != c)
        return nullptr;
    consume();
    consume();
    return c == '+' ? "+" : "-";
}

namespace {

// Assignments open inside one another ("a = b = c = ..."): each costs host stack, so a longer
// chain is refused.
int g_assignment_depth = 0;
constexpr int kMaxAssignmentDepth = 100;
// The program-wide switch of the run-time pointer check (a compile to a file sets it from its
// settings for its own duration).
bool g_pointer_checking = true;

bool has_level(const object *node) { return first_level(node) != kDeclNone; }

// The rest of a refused expression, across its lines: up to the ";" (or the closer) that ends
// it, not consumed.
void skip_rest_of_expression()
{
    for (;;) {
        error_recovery();
        if (at() != '\0')
            return;
        skip_white();
        if (at() == '\0')
            return;
    }
}

bool is_indirect_level(uint32_t level) { return level == kDeclArray || level == kDeclPointer; }

// A store through a pointer is checked at run time when the item is compiled with the checks
// and with debug code, the target is no automatic variable or checked subscript (its counter
// field is 0), and the program-wide switch is on. Without a write-permission table placed by
// the link there is nothing to check against, and no check.
bool pointer_check_wanted(const object *target)
{
    const uint32_t word = saved_decl_flags().word;
    return (word & kDeclPointerChecks) && (word & kDeclDebugRst) && target->work[0] == 0 &&
           g_pointer_checking && start_up_layout().page_map_address != kDummyAddress;
}

// The spelling of a node's type in a message; a tag is spelled by its own name.
std::string spelled_type(const object *node)
{
    const char *tag = node->type >= kTypeFirstTag ? tag_name(node->type) : nullptr;
    return format_type_name(node->type, node->declarator, tag);
}

// One assignment open: counted while it runs.
class AssignmentDepth {
public:
    AssignmentDepth() { ++g_assignment_depth; }
    ~AssignmentDepth() { --g_assignment_depth; }
    AssignmentDepth(const AssignmentDepth &) = delete;
    AssignmentDepth &operator=(const AssignmentDepth &) = delete;
};

// The copy of an equal-sized structure value into the target, whose address the caller pushed.
// A value lying on the stack (a structure a call returned) is copied where it lies: the source
// is the stack top, the destination the address pushed below it; both are released afterwards.
// Either way the target's address is left in HL: the assignment's value is the structure
// itself, whatever its right side was.
void copy_structure(object *target, object *value, uint16_t size)
{
    if (value->kind != 254) {
        gen_block_copy(value, target, size);
        return;
    }
    ObjHost &host = value_model_obj_host();
    const int depth = std::abs(stack_offset()) + host.pending_adjust_1() +
                      std::abs(host.pending_adjust_2());
    object source{}, destination{};
    set_stack_place(&source, value->type, 0, -depth);
    set_stack_place(&destination, 12, kDeclPointer, size - depth);
    source.flags[0] = static_cast<uint8_t>((source.flags[0] & ~0x0C) | (target->flags[0] & 0x0C));
    destination.flags[0] =
        static_cast<uint8_t>((destination.flags[0] & ~0x0C) | (value->flags[0] & 0x0C));
    gen_block_copy(&source, &destination, size);
    const auto released = static_cast<int16_t>(size + 2);
    gen_adjust_stack(released, true);
    add_stack_offset(released);
    target->kind = 255;
    set_obj_flag(target, addressInRegisters, true);
    set_obj_flag(target, inByteRegister, false);
}

}  // namespace

// ---- the run-time pointer check -------------------------------------------------------------------------
// The address the store goes to is in HL. The table holds one byte per 256-byte page of the
// logical space at physical address P (on a 256-byte boundary): A, H and L address the page's
// entry (P plus the address's high byte), and bit 0 of the entry ends in the carry. A page that
// may not be written calls "bound_e". The lines use the Vireon set's "bool", "ldp" and "rr hl";
// the Z180 set has none of them, so it gets no check.
//   ex de, hl ; bool hl | ld h, P[15:8] ; ld l, d ; xor a | ld a, P[23:16] ; ldp hl, (hl)
//   rr hl ; ex de, hl ; jp c, past ; call bound_e ; past:
void gen_pointer_check()
{
    if (cpu_flag() != 1)
        return;
    const uint32_t table = addr_to_physical(start_up_layout().page_map_address);
    outasm("ex de, hl");
    const unsigned high = (table >> 8) & 0xFF;
    if (high == 0)
        outasm("bool hl");
    else
        outasm("ld h, %u", high);
    outasm("ld l, d");
    if (table < 0xFFFF)
        outasm("xor a");
    else
        outasm("ld a, %u", (table >> 16) & 0xFF);
    outasm("ldp hl, (hl)");
    outasm("rr hl");
    outasm("ex de, hl");
    const std::string past = make_unique_label("KXLAB");
    outasm("jp c, %s", past.c_str());
    outasm("call bound_e");
    define_label(past.c_str(), current_code_cache().current, kLabelLocal);
}

void set_pointer_checking(bool on) { g_pointer_checking = on; }
bool pointer_checking() { return g_pointer_checking; }

// ---- type checks of an assignment -------------------------------------------------------------------------

int classify_assignment(int32_t target_type, int32_t value_type, uint32_t target_word,
                        uint32_t value_word)
{
    const uint32_t target_first = decl_level(target_word, 0);
    const uint32_t value_first = decl_level(value_word, 0);
    if (is_indirect_level(target_first) && is_indirect_level(value_first) &&
        (target_type == kTypeVoid || value_type == kTypeVoid ||
         compiler_options().type_check.pointers == 0))
        return kAssignCompatible;
    if ((target_type == kTypeVoid && target_first == kDeclNone) ||
        (value_type == kTypeVoid && value_first == kDeclNone))
        return kAssignVoid;
    if (target_type == value_type) {
        // Array and pointer levels match each other; const flags are not compared.
        for (int level = 0; level < 8; ++level) {
            const uint32_t t = decl_level(target_word, level);
            const uint32_t v = decl_level(value_word, level);
            if (t == kDeclNone || v == kDeclNone)
                return t == v ? kAssignCompatible : kAssignLevels;
            if (t != v && !(is_indirect_level(t) && is_indirect_level(v)))
                return kAssignLevels;
        }
        return kAssignCompatible;
    }
    if (target_type < kTypeFirstTag && value_type < kTypeFirstTag)
        return target_first == kDeclNone && value_first == kDeclNone ? kAssignCompatible
                                                                     : kAssignScalarPointer;
    return kAssignStructure;
}

void report_assignment_mismatch(int mismatch, const object *target, const object *value)
{
    switch (mismatch) {
    case kAssignStructure:
        trivial_warning_here("%s", msg(kMsgAssignStructType));
        return;
    case kAssignLevels:
        trivial_warning_here(msg(kMsgAssignTypeMismatch), spelled_type(value).c_str(),
                             spelled_type(target).c_str());
        return;
    case kAssignVoid:
        error_here("%s", msg(kMsgAssignVoid));
        return;
    case kAssignScalarPointer:
        trivial_warning_here(msg(kMsgAssignIncompatible), spelled_type(target).c_str(),
                             spelled_type(value).c_str());
        return;
    default:
        return;
    }
}

// ---- the assignment level ----------------------------------------------------------------------------------

object *parse_assignment(object *node, uint16_t mode, AST *tree)
{
    NestingLevel level;
    const bool assigns = tree && tree->token_type() >= ctok::ASSIGNEQUAL &&
                         tree->token_type() <= ctok::BITWISEOREQUAL;
    AST *target_tree = assigns ? tree->first_child() : tree;
    node->work[0] = 0;  // the assignment's counter field
    parse_conditional(node, target_tree);
    const bool conditional = g_conditional_read;
    char op[3];
    bool assigned = false;
    if (scan_assignment_operator(op)) {
        assigned = true;
        gen_assignment(node, op, mode, target_tree ? target_tree->right_sibling() : nullptr);
    }
    g_last_was_assignment = assigned;
    g_last_gave_value = assigned || conditional;
    if (g_nesting == 1)
        check_expression_stack(node);
    return node;
}

object *parse_assignment_value(object *node, AST *tree) { return parse_assignment(node, 1, tree); }

object *gen_assignment(object *target, const char *op, uint16_t mode, AST *tree)
{
    object *value = fresh_node();
    if (g_assignment_depth >= kMaxAssignmentDepth) {
        error_here(msg(kMsgAssignChainTooLong), kMaxAssignmentDepth);
        skip_rest_of_expression();
        make_int_zero(target);
        return target;
    }
    AssignmentDepth depth;

    if (!require_lvalue(target)) {
        // Nothing can be stored: the value is read for its own effects, and a structure a
        // call left on the stack for the store is given back.
        parse_assignment(value, 1, tree);
        if (value->kind == 254 && is_struct_value(value))
            discard_stack_value(value);
        *target = *value;
        target->quiet = 1;  // the assignment's fault is reported
        return target;
    }
    if (!is_directly_addressable(target) && target->kind != 255) {
        if (target->kind == 2)
            target->work[0] = 1;
        gen_load_address_hl(target);
    }
    if (target->kind == 255) {
        if (pointer_check_wanted(target))
            gen_pointer_check();
        defer_load(target, true);
    }

    const bool target_struct = is_struct_value(target);
    const int errors_before_value = errors_seen();
    {
        const JumpFixupLevel fixups;
        if (op[0] == '\0') {
            if (target_struct) {
                if (target->kind == 255)
                    (void)claim_pending_value(target);
                else
                    gen_load_address_hl(target);
                gen_push_value(target);
            }
            parse_assignment(value, 1, tree);
        } else {
            *value = *target;
            const bool char_target = target->type == kTypeChar && !has_level(target);
            binary_step(op, &parse_assignment_value, value, tree, char_target);
        }
        resolve_jump_fixups(static_cast<int16_t>(g_nesting));
    }

    // A value that reported an error as it was read (a "?:" of a structure and an int) has
    // said what is wrong with it: its stand-in type is not held against the target again.
    const bool value_refused = errors_seen() != errors_before_value;
    QuietReports quiet(target->quiet != 0 || value->quiet != 0);
    target->quiet |= value->quiet;
    // Two structures of different sizes are refused below (439): that says what is wrong, and
    // the warning that their types differ would say it again.
    const bool sizes_refused = op[0] == '\0' && target_struct && is_struct_value(value) &&
                               tag_size(target->type) != tag_size(value->type);
    if (!value_refused && !sizes_refused)
        report_assignment_mismatch(
            classify_assignment(target->type, value->type, target->declarator, value->declarator),
            target, value);
    (void)refuse_cofunction_value(value);

    // A target reached through a pointer was checked where the pointer was made; any other
    // must be writable (initialised data lies among the constants).
    const bool through_pointer =
        has_level(target) ||
        (target->kind == 255 &&
         (obj_flag(target, addressInRegisters) || first_level(target) == kDeclPointer));
    if (!(through_pointer && target->dereferenced && !target->read_only_data) &&
        !is_writable(target))
        error_here("%s", msg(kMsgExprReadOnly));

    const bool value_struct = is_struct_value(value);
    if (target_struct || value_struct) {
        if (op[0] != '\0') {
            // The operator has refused the structure already.
        } else if (target_struct && value_struct) {
            const int32_t target_size = tag_size(target->type);
            if (target_size == tag_size(value->type)) {
                copy_structure(target, value, static_cast<uint16_t>(target_size));
                target->kind = 255;
                return target;
            }
            error_here("%s", msg(kMsgAssignStructSize));
        } else if (!value_refused) {
            error_here("%s", msg(kMsgCgIncompatible));
        }
        // No store of the wrong size: the target's address, pushed or still waiting, is given
        // up, and a structure value left on the stack is released.
        if (value->kind == 254 && value_struct)
            discard_stack_value(value);
        (void)claim_pending_value(target);
        if (target->kind == 254)
            gen_stack_adjust_tracked(2);
        make_int_zero(target);
        return target;
    }

    const bool target_pointer = has_level(target);
    if (mode == 0 && value->kind == 0 &&
        (target->kind == 1 || target->kind == 2 || target->kind == 3 || target->kind == 252 ||
         target->kind == 255)) {
        (void)claim_pending_value(target);
        ConvertCCObject(value, target->type, target_pointer, 0);
        gen_store(target, value);
        *target = *value;
        return target;
    }
    if (value->kind != 255 || obj_flag(value, addressInRegisters)) {
        if (target->type == kTypeChar && !target_pointer)
            gen_load_value_as_int(value);
        else
            gen_load_value(value);
    }
    // The value is converted while the target's address still waits: a conversion that needs
    // the address's registers (a long's low word moved into HL, a call of a conversion routine)
    // pushes it first, and the store takes it back from the stack.
    ConvertCCObject(value, target->type, target_pointer, 0);
    (void)claim_pending_value(target);
    set_obj_flag(target, inByteRegister, obj_flag(value, inByteRegister));
    gen_store_registers(target);
    return target;
}

// ---- the comma level and the entries ------------------------------------------------------------------------

// comma = assignment { "," assignment }
// Each element starts with no comparison known: the flags and the 0/1 a comparison left belong
// to the element that made it, and a last element that emits no code (a constant, a plain
// variable) must not be taken for it.
object *parse_comma_level(object *node, uint16_t mode, AST *tree)
{
    (void)clear_condition_state();
    LevelTree t(tree, {ctok::COMMA});
    parse_assignment(node, mode, t.first());
    for (int commas = 0;; ++commas) {
        skip_white();
        if (at() != ',') {
            g_commas_read = commas;
            return node;
        }
        consume();
        if (node->kind == 254 && is_struct_value(node))
            discard_stack_value(node);
        (void)clear_condition_state();
        parse_assignment(node, mode, t.next_right());
    }
}

namespace {

// One expression entry: the node pool's mark, the generated parser's bundle and, when asked for,
// its tree with the two hints. Everything is given back when the entry ends, also by exception.
// The comparison hint stays as the entry set it: the jump that the condition compiler emits on
// the value after the entry reads it too.
class ExpressionEntry {
public:
    ExpressionEntry(uint16_t mode, uint8_t lookahead)
    {
        gObjectPool.push_mark();
        g_nesting_refused = false;
        g_refused_structure = nullptr;
        if (mode == 1 && lookahead)
            m_tree = m_box.parse(input_pointer());
        g_comparison_hint = is_comparison_tree(m_tree);
        g_assignment_hint = false;
        if (m_tree && m_tree->token_type() == ctok::ASSIGNEQUAL && m_tree->first_child()) {
            const AST *value = m_tree->first_child()->right_sibling();
            const int token = value ? value->token_type() : 0;
            g_assignment_hint = token == ctok::OCTALINT || token == ctok::DECIMALINT ||
                                token == ctok::HEXADECIMALINT;
        }
    }
    ~ExpressionEntry()
    {
        g_assignment_hint = false;
        gObjectPool.pop_mark();
    }
    ExpressionEntry(const ExpressionEntry &) = delete;
    ExpressionEntry &operator=(const ExpressionEntry &) = delete;

    AST *tree() const { return m_tree; }

private:
    StringParserBlackBox m_box;
    AST *m_tree = nullptr;
};

}  // namespace

object *parse_expression(object *result, uint16_t mode, uint8_t flag, uint8_t lookahead)
{
    ExpressionEntry entry(mode, lookahead);
    g_expression_flag = flag;
    object *node = fresh_node();
    parse_assignment(node, mode, entry.tree());
    *result = *node;
    return result;
}

object *parse_call_argument(object *result)
{
    NestingLevel level;
    gObjectPool.push_mark();
    object *node = fresh_node();
    // The argument read before this one (the one behind it in the source) may have been a
    // comparison: its flags say nothing of this one.
    (void)clear_condition_state();
    parse_assignment(node, 1, nullptr);
    *result = *node;
    gObjectPool.pop_mark();
    return result;
}

object *parse_expression_list(object *result, uint16_t mode, uint8_t /*flag*/, uint8_t lookahead)
{
    ExpressionEntry entry(mode, lookahead);
    object *node = fresh_node();
    parse_comma_level(node, mode, entry.tree());
    *result = *node;
    return result;
}

void discard_stack_value(object *node)
{
    gen_stack_adjust_tracked(static_cast<int16_t>(obj_size(node, 1)));
    node->kind = 255;
}

void parse_value_expression(uint16_t mode)
{
    gObjectPool.push_mark();
    object *node = fresh_node();
    // An increment alone needs no undo only where its value is not read: a loop condition
    // "n--)" tests the value.
    g_bare_increment = mode == 0 && is_bare_increment();
    parse_expression_list(node, mode, 0, 0);
    g_bare_increment = false;
    if (node->type < 16 || node->declarator != 0) {
        if (mode != 0 || node->kind != 0)
            gen_load_value_as_int(node);
    } else if (node->kind == 254) {
        discard_stack_value(node);
    }
    gObjectPool.pop_mark();
}

void parse_expression_statement()
{
    gObjectPool.push_mark();
    object *node = fresh_node();
    g_bare_increment = is_bare_increment();
    parse_expression_list(node, 0, 0, 0);
    g_bare_increment = false;
    if (!g_last_was_assignment) {
        if (is_struct_value(node)) {
            if (node->kind == 254)
                discard_stack_value(node);
            else
                gen_load_address_hl(node);
        } else {
            gen_load_value(node);
        }
    }
    gObjectPool.pop_mark();
}

// ---- constant expressions ---------------------------------------------------------------------------------

namespace {

// The constant expression at the input pointer: its node, or nullopt after 427.
std::optional<object> constant_expression()
{
    gObjectPool.push_mark();
    object *node = fresh_node();
    parse_expression(node, 1, 0, 0);
    const object result = *node;
    gObjectPool.pop_mark();
    if (result.kind == 0)
        return result;
    error_here(msg(kMsgExprNotConstant));
    return std::nullopt;
}

}  // namespace

uint16_t parse_constant_expression()
{
    const std::optional<object> node = constant_expression();
    g_last_constant_refused = !node;
    if (!node)
        return 0;
    g_last_constant_type = node->type;
    g_last_constant_value = node->value;
    return static_cast<uint16_t>(node->value);
}

uint32_t parse_long_constant_expression()
{
    const std::optional<object> node = constant_expression();
    g_last_constant_refused = !node;
    if (!node)
        return 0;
    g_last_constant_type = node->type;
    return node->value;
}

uint16_t last_constant_type() { return g_last_constant_type; }
bool last_constant_refused() { return g_last_constant_refused; }
uint32_t last_constant_value() { return g_last_constant_value; }

// ---- code that is thrown away ------------------------------------------------------------------------

DiscardedCode::DiscardedCode(bool active) : m_active(active)
{
    if (!m_active)
        return;
    if (pending_value())
        flush_pending_value();
    // What the cache holds so far leaves before the suppression: the rewind flushes.
    m_cache = &current_code_cache();
    if (m_cache->positioned)
        m_cache->Flush();
    m_start = m_cache->current;
    m_stack = stack_offset();
    raise_code_suppression();
}

DiscardedCode::~DiscardedCode()
{
    if (!m_active)
        return;
    if (m_cache->current != m_start)
        m_cache->SetAddress(m_start);
    set_stack_offset(m_stack);
    lower_code_suppression();
}

// ---- state read by other units ----------------------------------------------------------------------

bool comparison_hint() { return g_comparison_hint; }
bool condition_flag_tracking()
{
    return g_comparison_hint && g_nesting <= 1 && !g_inner_comparison;
}
bool assignment_hint() { return g_assignment_hint; }
uint16_t expression_nesting_count() { return g_nesting; }
int16_t condition_inversion_count() { return g_condition_inversion; }
void set_condition_inversion_count(int16_t count) { g_condition_inversion = count; }
uint16_t automatic_reference_count() { return g_auto_references; }
void block_auto_references(bool blocked) { g_auto_blocked = blocked; }
uint8_t expression_flag() { return g_expression_flag; }
bool last_was_assignment() { return g_last_was_assignment; }
void request_stack_tracking_reset() { g_stack_reset_requested = true; }
void set_expression_stack_allowance(uint16_t bytes) { g_stack_allowance = bytes; }
uint16_t expression_stack_allowance() { return g_stack_allowance; }

void reset_expression_parser()
{
    reset_call_state();
    g_comparison_hint = g_assignment_hint = false;
    g_nesting = 0;
    g_last_was_assignment = false;
    g_stack_reset_requested = false;
    g_errors_at_last_check = 0;
    g_stack_allowance = 0;
    g_last_constant_type = 0;
    g_last_constant_value = 0;
    g_paren_depth = 0;
    g_inner_comparison = false;
    g_condition_inversion = 0;
    g_auto_references = 0;
    g_auto_blocked = false;
    g_expression_flag = 0;
    g_bare_increment = false;
    g_assignment_depth = 0;
    g_nesting_refused = false;
    g_refused_structure = nullptr;
    g_cofunction_index = 0;
    g_pending_indices.clear();
    g_number_text.clear();
    g_current_literal.clear();
    g_literal_records.clear();
    reset_sizeof_evaluator();
}

// ---- condition jumps ------------------------------------------------------------------------------

namespace {

// The relative jumps "jr nz/z/nc/c" and the absolute jump of the same condition.
uint8_t absolute_form(uint8_t relative_opcode)
{
    switch (relative_opcode) {
    case 0x20: return 0xC2;
    case 0x28: return 0xCA;
    case 0x30: return 0xD2;
    case 0x38: return 0xDA;
    default: return 0;
    }
}

}  // namespace

BranchRecord compile_condition_jump(uint32_t target, int condition, const char *closing)
{
    object *node = gObjectPool.new_object();
    set_condition_inversion_count(-1);
    parse_expression_list(node, 1, 0, 1);
    // An empty closer: the condition's "(" was missing and said; a ")" here is its own.
    if (*closing) {
        expect_text(closing);
    } else {
        skip_white();
        if (at() == ')')
            advance_input(1);
    }
    int16_t count = static_cast<int16_t>(condition_inversion_count() - 1);
    if (count < 0)
        count = 1;
    const int jump_condition = condition ^ count;
    // The truth test and its jump are one run: a backward distance is measured from where the
    // test begins, and the jump may be written again where it stands.
    const CodeRun run(kGeneratedLineRoom);

    // Only a known target is reached relatively: a placeholder is the dummy address 0, which code
    // near physical 0 would otherwise reach with a displacement that the patch then overwrites.
    const ADDR24 at = current_code_cache().current;
    const int32_t distance = addr_diff(target, at) - 2;
    const bool relative = target != kDummyAddress && addr_xpc(target) == addr_xpc(at) &&
                          distance < 0 && distance >= -128;
    BranchRecord jump;
    if (relative) {
        jump = gen_conditional_jump(node, static_cast<uint32_t>(distance) & 0xFFFF, jump_condition,
                                    true);
        // The truth test the code generator puts before the jump moves it away from the target:
        // beyond the reach of a displacement it becomes the absolute jump.
        const uint8_t absolute = absolute_form(jump.opcode);
        if (absolute && addr_diff(target, addr_add(jump.operand, 1)) < -128) {
            codegen_seam().set_code_address(addr_add_in_page(jump.operand, -1));
            jump = gen_jump(target, absolute);
        }
    } else {
        jump = gen_conditional_jump(node, target, jump_condition, false);
    }
    set_condition_inversion_count(0);
    return jump;
}
