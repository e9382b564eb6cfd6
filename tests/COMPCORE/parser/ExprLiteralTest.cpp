// The bottom of the expression parser: numbers, character constants and escapes, literal text,
// string literals with the literal pool, and the bundle that runs the generated parser.
#include <gtest/gtest.h>

#include "InputHarness.h"

#include "core/CC_ER.h"
#include "parser/CC_HIER.h"
#include "input/CC_IN.h"
#include "core/CC_OBJ.h"
#include "core/CC_STAB.h"
#include "codegen/CC_STUBS.h"
#include "parser/cparser/CParserFrame.h"
#include "core/SEAM_SETTINGS.h"
#include "core/guiExceptions.h"
#include "settings/guiKXPreferences.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The lexer over one line of text (no line crossing), fresh messages and an empty pool.
class ExprText : public ::testing::Test {
protected:
    // The text the lexer reads, kept as a member so the pointer handed to set_input_pointer stays
    // valid until the case ends.
    std::string text;

    // Message lists, input state, symbol tables, parser state, pending output and settings are all
    // reset first, so nothing from an earlier case can show up in this case's messages, symbols or
    // pool.
    void SetUp() override
    {
        reset_errors();
        reset_error_seen_and_fatal();
        reset_input_state();
        set_warning_switches(1, 1);
        set_compile_mode_word(0);
        allocate_symbol_tables(200);
        reset_expression_parser();
        reset_pending_output();
        reset_settings_to_defaults();
    }
    void TearDown() override
    {
        // Line crossing is switched off first, because read turns it on and every later test would
        // otherwise inherit it.
        set_no_line_crossing(false);
        reset_settings_to_defaults();
        reset_pending_output();
        reset_expression_parser();
        reset_errors();
        reset_error_seen_and_fatal();
        reset_input_state();
    }
    void read(const std::string &t)
    {
        // The text is stored before the pointer is set, since the pointer is taken from this
        // member's buffer and assigning afterwards could move that buffer.
        text = t;
        set_input_pointer(text.c_str());
        // With line crossing off, the lexer stops at the end of this one text, which is what the
        // rest() checks rely on.
        set_no_line_crossing(true);
    }
    // The unconsumed text, used to check exactly how far a scan moved.
    std::string rest() const { return input_pointer(); }
    // Summaries come in the order collect_messages gives them and are not sorted, so a case also
    // fixes the order of its messages.
    static std::vector<std::string> summaries()
    {
        std::vector<std::string> out;
        for (const input_test::Message &m : input_test::collect_messages())
            out.push_back(m.summary);
        return out;
    }
};

// For float constants the node's value field holds the float's bits; memcpy reads its first
// sizeof(float) bytes as a float without breaking aliasing rules.
float float_of(const object &node)
{
    float f;
    std::memcpy(&f, &node.value, sizeof f);
    return f;
}

// ---- numbers ------------------------------------------------------------------------------------

struct NumberCase {
    const char *name;
    const char *text;
    // The type code scan_number must set; 7 is the one the test compares as a float.
    uint16_t type;
    double value;  // a float's value, or the integer value
    // What the input pointer must show after the scan: the number and its suffix are consumed, the
    // next character is not.
    const char *rest;
    // The expected message summaries, in order; empty when the text is a valid number.
    std::vector<std::string> messages;
};
// Worked cases: 4294967297 is 2^32 + 1, so its low 32 bits are 1 and it gets the same type as
// "123". In "0719 " the octal digits 071 give 7*8 + 1 = 57, and the 9 is reported and consumed,
// leaving the blank. 1e39 is above the float range and yields 0 with a message, while 1e-60
// silently becomes 0.
const NumberCase kNumbers[] = {
    {"small_decimal", "123", 2, 123, "", {}},
    {"hex", "0x1F", 2, 31, "", {}},
    {"octal", "017;", 2, 15, ";", {}},
    {"hex_8000_unsigned", "0x8000", 3, 0x8000, "", {}},
    {"hex_ffff_unsigned", "0xFFFF", 3, 0xFFFF, "", {}},
    {"octal_100000_unsigned", "0100000", 3, 0x8000, "", {}},
    {"decimal_32768_long", "32768", 4, 32768, "", {}},
    {"decimal_65536_long", "65536", 4, 65536, "", {}},
    {"hex_10000_long", "0x10000", 4, 0x10000, "", {}},
    {"four_thousand_million_unsigned_long", "4000000000", 5, 4000000000u, "", {}},
    {"hex_80000000_unsigned_long", "0x80000000", 5, 0x80000000u, "", {}},
    {"u_suffix", "10U", 3, 10, "", {}},
    {"u_suffix_large", "70000U", 5, 70000, "", {}},
    {"ul_suffix", "7ul", 5, 7, "", {}},
    {"l_suffix", "5L", 4, 5, "", {}},
    {"lu_suffix", "5LU", 5, 5, "", {}},
    {"l_suffix_large", "2147483648L", 5, 0x80000000u, "", {}},
    {"overflow_wraps", "4294967297", 2, 1, "",
     {"The constant 4294967297 does not fit in 32 bits: its low 32 bits are used."}},
    {"thirty_two_digits_wrap", "12345678901234567890123456789012", 5, 2426419732u, "",
     {"The constant 12345678901234567890123456789012 does not fit in 32 bits: its low 32 bits are used."}},
    {"octal_digit_8", "08+1", 2, 0, "+1", {"Not octal digit."}},
    {"octal_digit_9_later", "0719 ", 2, 57, " ", {"Not octal digit."}},
    {"float_suffix", "3F", 7, 3.0, "", {}},
    // A number without the digits its prefix or exponent calls for: one message, and it goes
    // on as the value before them.
    {"exponent_without_digits", "1E", 7, 1.0, "",
     {"Exponent digits expected in floating constant."}},
    {"exponent_sign_without_digits", "2e+;", 7, 2.0, ";",
     {"Exponent digits expected in floating constant."}},
    {"fraction_exponent_without_digits", "2.5e-)", 7, 2.5, ")",
     {"Exponent digits expected in floating constant."}},
    {"hex_without_digits", "0x;", 2, 0, ";", {"Invalid hexadecimal sequence."}},
    {"hex_without_digits_with_a_suffix", "0XL", 4, 0, "", {"Invalid hexadecimal sequence."}},
    {"exponent", "1e5", 7, 1e5, "", {}},
    {"fraction_exponent", "2.5E-3", 7, 2.5e-3, "", {}},
    {"leading_point", ".5)", 7, 0.5, ")", {}},
    {"fraction_takes_no_suffix", "1.5F", 7, 1.5, "", {"1.5F is no number: a number ends with its suffix."}},
    {"long_fraction", "1.0000000000000000000000000000000000000001", 7, 1.0, "", {}},
    {"float_out_of_range", "1e39", 7, 0, "", {"Floating constant out of range."}},
    {"float_tiny_is_zero", "1e-60", 7, 0, "", {}},
    {"float_far_out_of_range", "1e999", 7, 0, "", {"Floating constant out of range."}},
};

class Numbers : public ExprText, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(Numbers, TypeValueAndWhatIsLeft)
{
    const NumberCase &c = GetParam();
    read(c.text);
    object node;
    // scan_number returns 1 for every case here, even those with messages, so a malformed number
    // still produces a node.
    ASSERT_EQ(scan_number(&node), 1);
    EXPECT_EQ(node.kind, 0);
    EXPECT_EQ(node.type, c.type);
    // Float values are compared after rounding the double to float, so 2.5e-3 matches the float
    // the scanner stored. The other values are compared as 32-bit integers, which keeps 4000000000
    // exact.
    if (c.type == 7)
        EXPECT_EQ(float_of(node), static_cast<float>(c.value));
    else
        EXPECT_EQ(node.value, static_cast<uint32_t>(c.value));
    EXPECT_EQ(rest(), c.rest);
    EXPECT_EQ(summaries(), c.messages);
}
// Each instance is named after its case, so a failure names the text that broke.
INSTANTIATE_TEST_SUITE_P(All, Numbers, ::testing::ValuesIn(kNumbers),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ExprText, NoNumberConsumesNothing)
{
    read("abc");
    object node;
    // Both scanners return 0 on text that starts with a letter and leave the input pointer where
    // it was.
    EXPECT_EQ(scan_number(&node), 0);
    EXPECT_EQ(scan_number_or_char(&node), 0);
    EXPECT_EQ(rest(), "abc");
}

// ---- character constants and escapes -------------------------------------------------------------

struct CharCase {
    const char *name;
    const char *text;
    // One byte, compared with the node's whole value field, so the scanner must not leave sign
    // bits or higher bytes set.
    uint8_t value;
    const char *rest;
    std::vector<std::string> messages;
};
// Worked values: \x41 and \101 both give 65, as hex 41 and octal 101. \B101 reads 101 in binary,
// which is 5. In 'ab' only the first character is kept, and the rest of the constant is consumed
// with a message.
const CharCase kChars[] = {
    {"plain", "'a'", 'a', "", {}},
    {"hex", "'\\x41'", 65, "", {}},
    {"hex_one_digit", "'\\xA'", 10, "", {}},
    {"octal", "'\\101'", 65, "", {}},
    {"octal_zero", "'\\0'", 0, "", {}},
    {"binary", "'\\B101'", 5, "", {}},
    {"u_is_x", "'\\u'", 'x', "", {}},
    {"unknown_letter_itself", "'\\q'", 'q', "", {"\\q is no escape: the character 'q' stands for itself."}},
    {"newline", "'\\n'", 10, "", {}},
    {"b_is_backspace", "'\\b'", 8, "", {}},
    {"quote", "'\\''", '\'', "", {}},
    {"backslash", "'\\\\'", '\\', "", {}},
    {"octal_8", "'\\8'", 8, "", {"Not octal digit."}},
    {"two_characters", "'ab'", 'a', "", {"Character constant holds more than one character."}},
    {"hex_without_digits", "'\\x'", 0, "", {"Invalid hexadecimal sequence."}},
    {"binary_without_digits", "'\\B'", 0, "", {"Invalid binary sequence."}},
    {"backslash_ends_line", "'\\", '\\', "", {"Missing character '''."}},
    {"quote_ends_line", "'", 0, "", {"Missing character '''."}},
    {"blank_before", "  'z'+", 'z', "+", {}},
};

class Chars : public ExprText, public ::testing::WithParamInterface<CharCase> {};

TEST_P(Chars, ValueAndWhatIsLeft)
{
    const CharCase &c = GetParam();
    read(c.text);
    object node;
    // scan_char_constant returns 1 even when it gives a message, and every case expects kind 0 and
    // type 1 whatever the escape.
    ASSERT_EQ(scan_char_constant(&node), 1);
    EXPECT_EQ(node.kind, 0);
    EXPECT_EQ(node.type, 1);
    EXPECT_EQ(node.value, c.value);
    EXPECT_EQ(rest(), c.rest);
    EXPECT_EQ(summaries(), c.messages);
}
INSTANTIATE_TEST_SUITE_P(All, Chars, ::testing::ValuesIn(kChars),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- literal text -------------------------------------------------------------------------------

TEST_F(ExprText, LiteralTextResolvesEscapesAndKeepsZeroBytes)
{
    // After the C++ escapes the input is a, backslash 0, b, backslash x41, backslash quote, q, a
    // quote, then " tail". That resolves to six bytes, including a zero byte, an 'A' and a quote;
    // the closing quote is consumed but not stored.
    read("a\\0b\\x41\\\"q\" tail");
    std::string out;
    EXPECT_EQ(read_literal_text(out, 100, '"'), 6u);
    // The length is given explicitly, because building the string from the literal alone would
    // stop at the zero byte and compare only "a".
    EXPECT_EQ(out, std::string("a\0bA\"q", 6));
    EXPECT_EQ(rest(), " tail");
    EXPECT_TRUE(summaries().empty());
}

TEST_F(ExprText, LiteralTextWithoutDelimiterEndsAtABlank)
{
    read("name.lib rest");
    std::string out;
    // A zero delimiter stops at the blank without consuming it; the 8 returned is the number of
    // characters stored.
    EXPECT_EQ(read_literal_text(out, 100, 0), 8u);
    EXPECT_EQ(out, "name.lib");
    EXPECT_EQ(rest(), " rest");
}

TEST_F(ExprText, LiteralTextTooLongIsCutAndTheRestDropped)
{
    read("abcdefgh\" x");
    std::string out;
    // A limit of 4 keeps 3 characters. The rest of the literal, up to and including its closing
    // quote, is skipped, so scanning resumes at " x" with one message.
    EXPECT_EQ(read_literal_text(out, 4, '"'), 3u);
    EXPECT_EQ(out, "abc");
    EXPECT_EQ(rest(), " x");
    EXPECT_EQ(summaries(), std::vector<std::string>{"Literal string too long, truncated."});
}

TEST_F(ExprText, UnclosedLiteralStopsAtTheEndOfTheLine)
{
    read("abc\\");
    std::string out;
    // With no closing quote, the trailing backslash is stored as an ordinary character, the count
    // includes it, and all the input is consumed.
    EXPECT_EQ(read_literal_text(out, 100, '"'), 4u);
    EXPECT_EQ(out, "abc\\");
    EXPECT_EQ(rest(), "");
}

// ---- string literals and the pool ---------------------------------------------------------------

TEST_F(ExprText, StringLiteralIsACharArrayOfItsLengthPlusOne)
{
    read("\"abc\" + 1");
    object node;
    // The return is the array size, length plus terminator, so "abc" gives 4. With pooling on, the
    // node has kind 3 and a dimension of 4, while literal_length stays 3.
    EXPECT_EQ(parse_string_literal(&node, true), 4);
    EXPECT_EQ(node.kind, 3);
    EXPECT_EQ(node.type, 1);
    EXPECT_EQ(decl_level(node.declarator, 0), kDeclArray);
    EXPECT_EQ(node.sym, placeholder_symbol());
    ASSERT_EQ(node.dim_count, 1);
    EXPECT_EQ(node.dims[0], 4);
    EXPECT_EQ(literal_length(&node), 3);
    EXPECT_EQ(obj_array_size(&node), 4u);
    EXPECT_EQ(rest(), " + 1");
    // rfind at position 0 is a prefix test: the label must begin with "__STR__QB".
    EXPECT_EQ(std::string(node.name).rfind("__STR__QB", 0), 0u) << node.name;
}

TEST_F(ExprText, NoStringLiteralConsumesNothing)
{
    read("abc");
    object node;
    // A non-literal returns 0 and leaves the input untouched, as the number scanners do.
    EXPECT_EQ(parse_string_literal(&node, true), 0);
    EXPECT_EQ(rest(), "abc");
}

TEST_F(ExprText, EqualLiteralsShareOnePoolEntry)
{
    read("\"hi\" \"hi\" \"ho\"");
    object a, b, c;
    parse_string_literal(&a, true);
    parse_string_literal(&b, true);
    parse_string_literal(&c, true);
    EXPECT_STREQ(a.name, b.name);
    EXPECT_STRNE(a.name, c.name);
    // Two distinct texts make two entries: the second "hi" reuses the first one's label instead of
    // adding an entry.
    EXPECT_EQ(literal_pool().size(), 2u);
}

TEST_F(ExprText, WithoutTheOptimizationEveryLiteralHasItsOwnLabel)
{
    IdePreferences().string_literal_optimization = false;
    read("\"hi\" \"hi\"");
    object a, b;
    parse_string_literal(&a, true);
    parse_string_literal(&b, true);
    EXPECT_STRNE(a.name, b.name);
    // With the preference off, each literal gets its own label, yet both still enter the pool, so
    // the pool holds two entries with the same text "hi".
    ASSERT_EQ(literal_pool().size(), 2u);
    for (const auto &[text, entry] : literal_pool())
        EXPECT_EQ(text, "hi");
}

TEST_F(ExprText, LiteralsDifferingAfterAZeroByteAreNotMerged)
{
    // The three texts are a, zero, b / a, zero, c / a, zero, b. They differ only after the zero
    // byte, so merging must compare all three bytes, not stop at the zero.
    read("\"a\\0b\" \"a\\0c\" \"a\\0b\"");
    object a, b, c;
    // Each call returns 4: three bytes, counting the zero byte, plus the terminator.
    EXPECT_EQ(parse_string_literal(&a, true), 4);
    EXPECT_EQ(parse_string_literal(&b, true), 4);
    parse_string_literal(&c, true);
    EXPECT_STRNE(a.name, b.name);
    EXPECT_STREQ(a.name, c.name);
    ASSERT_EQ(literal_pool().size(), 2u);
    // The pool's first entry is the b text, since "a\0b" sorts before "a\0c".
    EXPECT_EQ(literal_pool().begin()->first, std::string("a\0b", 3));
}

TEST_F(ExprText, ANodeKeepsItsTextWhenTheNextLiteralIsRead)
{
    read("\"first\" \"second one\"");
    object a, b;
    parse_string_literal(&a, true);
    // The label is copied before the next parse, so the check below can tell whether the node's
    // name changed.
    const std::string label = a.name;
    parse_string_literal(&b, true);
    // The node's literal text, label and dimension stay those of "first", while current_literal
    // moves on to the newest literal.
    EXPECT_STREQ(a.literal, "first");
    EXPECT_EQ(a.name, label);
    EXPECT_EQ(a.dims[0], 6);
    EXPECT_EQ(current_literal(), "second one");
}

// A literal whose pooled copy was written already is still an array of its own dimension there.
TEST_F(ExprText, WrittenPooledLiteralStaysAnArray)
{
    read("\"abc\" \"abc\"");
    object first, again;
    parse_string_literal(&first, true);
    lit_map_entry *entry = find_pooled_literal("abc");
    ASSERT_NE(entry, nullptr);
    // Marks the entry as already written at 0x6000, so the second parse meets a pooled literal
    // whose copy exists.
    entry->emitted = 1;
    entry->address = 0x6000;
    EXPECT_EQ(parse_string_literal(&again, true), 4);
    EXPECT_EQ(again.kind, 3);
    EXPECT_EQ(decl_level(again.declarator, 0), kDeclArray);
    EXPECT_EQ(obj_array_size(&again), 4u);
    EXPECT_STREQ(again.name, first.name);
}

TEST_F(ExprText, UnpooledLiteralIsAConstantArrayUnderItsOwnLabel)
{
    read("\"hi\" \"hi\"");
    object a, b;
    // Without pooling the return is still length plus terminator, 3 for "hi". The node has kind 0
    // instead of 3, and nothing enters the pool.
    EXPECT_EQ(parse_string_literal(&a, false), 3);
    parse_string_literal(&b, false);
    EXPECT_EQ(a.kind, 0);
    EXPECT_EQ(decl_level(a.declarator, 0), kDeclArray);
    EXPECT_STRNE(a.name, b.name);
    EXPECT_TRUE(literal_pool().empty());
}

TEST_F(ExprText, LiteralOfFortyThousandCharactersIsCut)
{
    // The literal's 40000 characters are more than kMaxLiteralLength. The text is built at run
    // time and followed by a closing quote and a semicolon.
    read("\"" + std::string(40000, 'x') + "\";");
    object node;
    // Return and length are capped at the maximum. The characters past it and the closing quote
    // are skipped, leaving only ";" and one message.
    EXPECT_EQ(parse_string_literal(&node, true), kMaxLiteralLength + 1);
    EXPECT_EQ(literal_length(&node), kMaxLiteralLength);
    EXPECT_EQ(rest(), ";");
    EXPECT_EQ(summaries(), std::vector<std::string>{"Literal string too long, truncated."});
}

// The pool writes what was pooled: each entry once, zero bytes and terminator included.
TEST_F(ExprText, PooledLiteralsAreWrittenWithTheirZeroBytes)
{
    read("\"a\\0b\"");
    object node;
    parse_string_literal(&node, true);
    ASSERT_EQ(literal_pool().size(), 1u);
    const auto &[stored, entry] = *literal_pool().begin();
    // The stored key keeps the zero byte, three bytes in all. The entry is not yet emitted and
    // carries the same label as the node.
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_EQ(entry.emitted, 0);
    EXPECT_EQ(entry.label, node.name);
}

// ---- the look-ahead bundle ------------------------------------------------------------------------

TEST(StringParserBlackBox, NestedBundlesPutTheOuterOneBack)
{
    // The parser set in force before any bundle; it must be current again when the last bundle
    // ends.
    CParserSet *before = currentParserSet();
    {
        StringParserBlackBox outer;
        // Constructing a bundle makes its own set current. Destroying it restores whatever was
        // current before, so the inner bundle restores the outer one and the outer one restores
        // the original.
        EXPECT_EQ(currentParserSet(), &outer.set());
        {
            StringParserBlackBox inner;
            EXPECT_EQ(currentParserSet(), &inner.set());
            EXPECT_NE(inner.parse("a == 1;"), nullptr);
        }
        EXPECT_EQ(currentParserSet(), &outer.set());
        AST *tree = outer.parse("b < 2;");
        ASSERT_NE(tree, nullptr);
    }
    EXPECT_EQ(currentParserSet(), before);
}

TEST(StringParserBlackBox, AnExceptionFreesEveryObject)
{
    // Live node and token counts before the parse. After the exception unwinds the bundle, both
    // must be back at these numbers and the original set must be current.
    const int nodes = liveTreeNodeCount();
    const int tokens = liveTokenCount();
    CParserSet *before = currentParserSet();
    try {
        StringParserBlackBox box;
        // The type-name query throws while "(T) x;" is being parsed, so the exception leaves from
        // inside the generated parser.
        box.set().set_type_name_query([](std::string_view) -> bool { throw xUserCancel(KX_HERE); });
        (void)box.parse("(T) x;");
        // Reached only if parse returned normally, meaning the exception was swallowed or the
        // query was never asked.
        ADD_FAILURE() << "the query's exception did not pass through";
    } catch (const xUserCancel &) {
    }
    EXPECT_EQ(currentParserSet(), before);
    EXPECT_EQ(liveTreeNodeCount(), nodes);
    EXPECT_EQ(liveTokenCount(), tokens);
}

struct HintCase {
    const char *name;
    const char *text;
    // Whether is_comparison_tree must report the tree's top operator as a comparison.
    bool comparison;
};
// The top operator decides. "a < 1 && b" has a comparison inside but && on top, so the answer is
// false. "x == " is incomplete, and for whatever parse returns for it the answer must be false.
const HintCase kHints[] = {
    {"equal", "x == 1;", true},     {"not_equal", "x != 1)", true},
    {"less_equal", "x <= y;", true}, {"greater", "x > y;", true},
    {"assignment", "x = 1;", false}, {"sum", "x + 1;", false},
    {"logical_and", "a < 1 && b;", false}, {"no_tree", "x == ", false},
};
class ComparisonTree : public ::testing::TestWithParam<HintCase> {};
TEST_P(ComparisonTree, TopTokenDecides)
{
    // A fresh bundle per case, so each parse runs under its own parser set.
    StringParserBlackBox box;
    EXPECT_EQ(is_comparison_tree(box.parse(GetParam().text)), GetParam().comparison);
}
INSTANTIATE_TEST_SUITE_P(All, ComparisonTree, ::testing::ValuesIn(kHints),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
