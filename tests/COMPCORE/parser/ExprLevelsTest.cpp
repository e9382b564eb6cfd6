// The expression levels through the real compile entry: expression statements over globals in
// RAM compiled into root code and run on the board stand-in, "#if" conditions, string literals
// in the constant area, and the comparison hint of a condition.
#include <gtest/gtest.h>

#include "CompileRunFixture.h"
#include "OutputTestSupport.h"

#include "core/CC_ADDR.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_GO.h"
#include "parser/CC_HIER.h"
#include "input/CC_IN.h"
#include "parser/CC_LABELS.h"
#include "core/CC_OBJ.h"
#include "core/CC_STAB.h"
#include "codegen/CC_Z80CALL.h"
#include "codegen/CC_Z80GEN.h"
#include "core/SEAM_DECL.h"
#include "settings/guiKXPreferences.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace compile_run;

// Globals and statements for the compile-and-run fixture until the declaration and statement
// parsers exist, one per top-level line:
//   "typedef" name ";"             an int type name
//   type name [ "=" number ] ";"   a global in RAM (from 0x9000), its value laid into memory
//                                  before the run; type: char int unsigned long "unsigned long"
//                                  float void
//   "if" "(" condition ")" statement [ "else" statement ]
//                                  the condition compiled as a condition is (with the look-ahead
//                                  tree unless `lookahead` is off) and a jump on it
//   expression ";"                 an expression statement
// The code of the statements runs from `first_code` to `code_end`.
class ExpressionLines : public DeclarationSeam {
public:
    std::map<uint16_t, uint8_t> *preset = nullptr;
    bool lookahead = true;
    std::optional<uint32_t> first_code;
    uint32_t code_end = 0;  // behind the last statement (library modules follow the program)
    std::vector<bool> hints;  // the comparison hint of each condition
    std::map<std::string, uint16_t> addresses;

    // Called once for each top-level line: a type name or a global is tried first, and each of
    // them leaves the input alone when it does not match; anything else is compiled as a
    // statement. It always returns true, so one bad line never stops the parse.
    bool parse_external_declaration() override
    {
        // Blank lines and line ends are skipped first so that the keyword and type matches start
        // on the next real word.
        skip_blanks_across_lines();
        if (declare_type_name() || declare_global())
            return true;
        // The position is taken before the first statement's code is generated, so `first_code`
        // marks the start of the statement code and not its end.
        if (!first_code)
            first_code = current_code_cache().current;
        if (match_keyword("if"))
            if_statement();
        else
            statement();
        // Updated after each statement, so at the end it lies behind the last one; the "nop" the
        // fixture appends is compiled here.
        code_end = current_code_cache().current;
        return true;
    }

private:
    // Next free RAM address for a global. It grows by the size of each declared type; e.g. "int a;
    // long l;" puts a at 0x9000 and l at 0x9002 and leaves 0x9006.
    uint16_t m_next = 0x9000;

    // A statement that does not end with its ";" is reported, and the rest of its line left.
    void statement()
    {
        // The expression is parsed and its code generated before the ";" is looked for, so the
        // code stays even when the ";" is missing.
        parse_expression_statement();
        skip_blanks_across_lines();
        if (!match_text(";")) {
            report_missing(";");
            clear_line();
        }
    }

    // Lays out the code as: conditional jump to the else part, the then statement, then, only when
    // "else" follows, a "jp" over the else statement. Each jump is emitted with `kDummyAddress`
    // and patched once its target is known.
    void if_statement()
    {
        expect_text("(");
        object condition;
        // The last argument chooses the look-ahead tree through `lookahead`. The hint is read
        // right after the condition is parsed and before ")" is consumed.
        parse_expression_list(&condition, 1, 0, lookahead ? 1 : 0);
        hints.push_back(comparison_hint());
        expect_text(")");
        // The target is not known yet, so the returned record is kept for `patch_jump`.
        const BranchRecord to_else = gen_conditional_jump(&condition, kDummyAddress, 1, false);
        statement();
        skip_blanks_across_lines();
        if (!match_keyword("else")) {
            // With no "else", the jump lands just behind the then statement.
            patch_jump(to_else, current_code_cache().current);
            return;
        }
        // Emitted before `to_else` is patched, so the else part starts behind this "jp" and the
        // then branch skips the else code.
        const BranchRecord to_end = gen_jump(kDummyAddress, kOpJp);
        patch_jump(to_else, current_code_cache().current);
        statement();
        patch_jump(to_end, current_code_cache().current);
    }

    // "typedef" name ";": an int type name.
    bool declare_type_name()
    {
        // Returns false without consuming input, so `declare_global` and the statement path still
        // see the line.
        if (!match_keyword("typedef"))
            return false;
        // Holds up to `kMaxIdentifier` characters plus the terminating zero.
        char name[kMaxIdentifier + 1];
        (void)scan_identifier(name, false, false);
        (void)add_symbol(name, 0, 2, 0, 7, nullptr, 0);
        expect_text(";");
        return true;
    }

    // Matches a type from the table, then a name, an optional "=" number and a ";". It returns
    // false with the lexer restored when no type matches.
    bool declare_global()
    {
        struct Type {
            const char *words;
            uint16_t code;
            uint16_t size;
        };
        // The first entry that matches wins, so "unsigned long" has to come before "unsigned".
        // Otherwise "unsigned long x" would be read as an unsigned named "long". The size is both
        // the number of bytes preset and the step of `m_next`.
        static const Type kTypes[] = {{"unsigned long", 5, 4}, {"unsigned", 3, 2}, {"char", 1, 1},
                                      {"int", 2, 2},           {"long", 4, 4},     {"float", 7, 4},
                                      {"void", 12, 2}};
        const Type *type = nullptr;
        for (const Type &t : kTypes) {
            // A partial match, such as "unsigned" with no "long" after it for the first entry,
            // must be undone before the next entry is tried.
            const LexerPlace start = lexer_place();
            std::istringstream words(t.words);
            std::string word;
            bool all = true;
            // Each word of the entry must follow as a keyword, with blanks between; the loop stops
            // at the first mismatch.
            while (all && words >> word) {
                (void)skip_blanks();
                all = match_keyword(word.c_str());
            }
            if (all) {
                type = &t;
                break;
            }
            // Restored only when the entry failed, so a match leaves the input behind the type
            // words.
            restore_lexer_place(start);
        }
        if (!type)
            return false;
        char name[kMaxIdentifier + 1];
        (void)scan_identifier(name, false, false);
        // The symbol gets the table's code for its type and the current RAM address. `addresses`
        // records the same address so tests can see that the declaration was read.
        symbol *entry = add_symbol(name, 0, type->code, 0, 1, nullptr, 0);
        entry->address[0] = make_addr(0, m_next);
        addresses[name] = m_next;
        // The character returned after the blanks decides whether an initialiser follows.
        if (skip_blanks() == '=') {
            advance_input(1);
            (void)skip_blanks();
            char *end = nullptr;
            const char *text = input_pointer();
            uint32_t bits = 0;
            // For the float entry the text is read with `strtof` and its bit pattern is kept.
            // Other types go through `strtoll` with base 0, so "0xFFF9" is read as hex, and -7
            // gives the bits 0xFFFFFFF9.
            if (type->code == 7) {
                const float f = std::strtof(text, &end);
                std::memcpy(&bits, &f, sizeof bits);
            } else {
                bits = static_cast<uint32_t>(std::strtoll(text, &end, 0));
            }
            // Only the characters the conversion consumed are skipped. If no number was read,
            // `end` equals `text`, nothing is consumed, and `expect_text(";")` meets the bad text.
            advance_input(static_cast<std::size_t>(end - text));
            // The bytes are laid low byte first, and only `size` of them. "int a = -7" puts 0xF9
            // at 0x9000 and 0xFF at 0x9001; "char ch = 200" gives a single byte.
            for (uint16_t i = 0; i < type->size; ++i)
                (*preset)[static_cast<uint16_t>(m_next + i)] = static_cast<uint8_t>(bits >> (8 * i));
        }
        // The address advances whether or not the global has an initialiser.
        m_next = static_cast<uint16_t>(m_next + type->size);
        expect_text(";");
        return true;
    }
};

// The compile-and-run fixture with the lines above and the 16- and 32-bit runtime routines.
class ExprRun : public CompileRun {
protected:
    ExpressionLines lines;

    void SetUp() override
    {
        // The base setup runs first; then the lines get the fixture's `preset` map before they are
        // installed as the declaration seam, since any initialised global writes into it.
        CompileRun::SetUp();
        lines.preset = &preset;
        set_declaration_seam(&lines);
        // The runtime libraries are read from the target's lib directory, relative to
        // `KX_TEST_DATA`, and registered under the names that the "#use" lines ask for.
        const std::string lib = std::string(KX_TEST_DATA) + "/../../TARGET/lib/";
        add_library("INT16.LIB", output_test::read_text(lib + "INT16.LIB"));
        add_library("INT32.LIB", output_test::read_text(lib + "INT32.LIB"));
    }

    // Compiles the program (the runtime libraries used) and runs its statements.
    ::testing::AssertionResult compile_and_run(const std::string &program)
    {
        // The run stops at the "nop" behind the statements; the library modules follow it. A
        // run-time error (the BIOS's routine) would end the run in a loop.
        const uint16_t status = compile("#use INT16.LIB\n#use INT32.LIB\n" + program +
                                        "#asm\n nop\nrterror_::\n jr rterror_\n#endasm\n");
        // A non-zero compile status fails the run and shows the compiler's messages.
        if (status != 0)
            return ::testing::AssertionFailure() << "status " << status << "\n" << messages_text();
        // With no statement compiled, there is no start address to run from.
        if (!lines.first_code)
            return ::testing::AssertionFailure() << "no statement";
        // The run starts at the first statement and may take up to 20000 steps. It stops at the
        // breakpoint placed on `code_end`, which is where the appended "nop" lies.
        const vsim::RunResult r = run(addr_offset(*lines.first_code), 20000,
                                      vsim::Breakpoint{addr_offset(lines.code_end), -1});
        // Any other stop counts as a failure, for example the step budget used up in the
        // `rterror_` loop.
        if (r.reason != vsim::StopReason::breakpoint)
            return ::testing::AssertionFailure() << "the run did not reach the end of the code";
        // The result is the check that SP holds 0xE000 when the run stops.
        return reg("SP", 0xE000);
    }
    uint32_t code_end() const { return lines.code_end; }
    // The summaries come in the order the messages were reported; the exact-list comparisons below
    // depend on that.
    std::vector<std::string> summaries() const
    {
        std::vector<std::string> out;
        for (const Message &m : messages())
            out.push_back(m.summary);
        return out;
    }
};

// ---- values against C ---------------------------------------------------------------------------

const char *const kGlobals = "int a = -7;\n"
                             "int b = 3;\n"
                             "int c = 1;\n"
                             "int z = 0;\n"
                             "unsigned u = 0xFFF9;\n"
                             "long l = 70000;\n"
                             "char ch = 200;\n";

// `reg` names the register holding the result. Long results are read as DE for the low word and BC
// for the high word, as the two "l * 3 + a" cases show.
struct ValueCase {
    const char *name;
    const char *expression;
    const char *reg;
    uint32_t value;
};
// a = -7, b = 3, c = 1, z = 0, u = 0xFFF9, l = 70000, ch = 200
const ValueCase kValues[] = {
    {"precedence", "(a + 3) * b - a / 4", "HL", static_cast<uint16_t>((-7 + 3) * 3 - -7 / 4)},
    {"remainder_of_negative", "a % b", "HL", static_cast<uint16_t>(-7 % 3)},
    {"shift_right_signed", "a >> 3", "HL", static_cast<uint16_t>(-7 >> 3)},
    {"shift_right_unsigned", "u >> 3", "HL", 0xFFF9 >> 3},
    {"division_truncates", "a / 8", "HL", 0},
    {"relational_groups_left", "a < b < c", "HL", 0},
    {"shift_before_relational", "a << 2 < b", "HL", 1},
    {"long_times_int_plus_int_low", "l * 3 + a", "DE", static_cast<uint16_t>(70000 * 3 - 7)},
    {"long_times_int_plus_int_high", "l * 3 + a", "BC", (70000 * 3 - 7) >> 16},
    {"equality_below_bitwise_and", "b & 1 == 1", "HL", 1},
    {"bitwise_levels", "b | c ^ 2 & 6", "HL", 3 | (1 ^ (2 & 6))},
    {"additive_left_to_right", "b - c - 1", "HL", 1},
    {"comma_takes_the_last", "(a, b)", "HL", 3},
    {"unary_minus_of_a_variable", "-a", "HL", 7},
    {"logical_not_of_a_variable", "!z", "HL", 1},
    {"complement_of_a_variable", "~b", "HL", static_cast<uint16_t>(~3)},
    {"char_promotes", "ch + 100", "HL", 300},
    {"nested_parentheses", "((((b))))", "HL", 3},
};

class ExprValues : public ExprRun, public ::testing::WithParamInterface<ValueCase> {};

// Each value is computed by C on the same numbers. For example, "(a + 3) * b - a / 4" is -12 -
// (-1) = -11, i.e. 0xFFF5. "a < b < c" is (1 < 1) = 0. "l * 3 + a" is 209993, with high word 3.
// "ch + 100" is 300, so ch is read as 200 and not as a negative byte.
TEST_P(ExprValues, MatchC)
{
    const ValueCase &c = GetParam();
    // Each case is the globals followed by one expression statement, whose value is left in the
    // registers.
    ASSERT_TRUE(compile_and_run(std::string(kGlobals) + c.expression + ";\n"));
    EXPECT_TRUE(reg(c.reg, c.value)) << c.expression;
}
INSTANTIATE_TEST_SUITE_P(All, ExprValues, ::testing::ValuesIn(kValues),
                         [](const auto &i) { return std::string(i.param.name); });

// "&&" and "||" give 0 or 1 on every path, whatever the type of the operand that decides.
struct TruthCase {
    const char *name;
    const char *expression;
    uint16_t value;
};
// The constant cases check that a decided left operand still yields 0 or 1, and that a constant
// which does not decide hands the result over to the right operand.
const TruthCase kTruths[] = {
    {"and_both_true", "a && b", 1},       {"and_left_false", "z && b", 0},
    {"and_right_false", "a && z", 0},     {"or_both_false", "z || z", 0},
    {"or_left_true", "a || z", 1},        {"or_right_true", "z || b", 1},
    {"or_long_left_true", "l || z", 1},   {"and_long_left_true", "l && b", 1},
    {"or_char_left_true", "ch || z", 1},  {"and_char_left_true", "ch && c", 1},
    {"constant_left_decides_or", "1 || z", 1},
    {"constant_left_decides_and", "0 && b", 0},
    {"constant_left_hands_over_or", "0 || b", 1},
    {"constant_left_hands_over_and", "1 && z", 0},
    {"chained", "z || a && b", 1},
};

class ExprTruths : public ExprRun, public ::testing::WithParamInterface<TruthCase> {};

TEST_P(ExprTruths, AreZeroOrOne)
{
    const TruthCase &c = GetParam();
    ASSERT_TRUE(compile_and_run(std::string(kGlobals) + c.expression + ";\n"));
    EXPECT_TRUE(reg("HL", c.value)) << c.expression;
}
INSTANTIATE_TEST_SUITE_P(All, ExprTruths, ::testing::ValuesIn(kTruths),
                         [](const auto &i) { return std::string(i.param.name); });

// b is 0, so "a / b" could only run by calling the division routine. An equal `code_end` for "1;"
// and for the decided "||" and "&&" shows that no code was generated for the right operand.
TEST_F(ExprRun, DecidedOperandLeavesNoCode)
{
    const std::string globals = "int a = 5;\nint b = 0;\n";
    ASSERT_TRUE(compile_and_run(globals + "1;\n"));
    const uint32_t plain_end = code_end();
    ASSERT_TRUE(compile_and_run(globals + "1 || a / b;\n"));
    EXPECT_TRUE(reg("HL", 1));
    EXPECT_EQ(code_end(), plain_end) << "neither the division nor the routine it calls is there";
    ASSERT_TRUE(compile_and_run(globals + "0 && a / b;\n"));
    EXPECT_TRUE(reg("HL", 0));
    EXPECT_EQ(code_end(), plain_end);
}

// ---- the conditional ----------------------------------------------------------------------------

TEST_F(ExprRun, ConditionalWithALongBranchIsLong)
{
    // s is 0 and t is 1. "s ? l : b" gives b sign-extended to 32 bits: BC 0xFFFF and DE 0xFFF9. l
    // is 70000 = 0x11170, so the t cases give BC 1 and DE 0x1170.
    const std::string globals = "int s = 0;\nint t = 1;\nlong l = 70000;\nint b = -7;\n";
    ASSERT_TRUE(compile_and_run(globals + "s ? l : b;\n"));
    EXPECT_TRUE(reg("BC", 0xFFFF)) << "b sign-extended";
    EXPECT_TRUE(reg("DE", 0xFFF9));
    ASSERT_TRUE(compile_and_run(globals + "t ? l : b;\n"));
    EXPECT_TRUE(reg("BC", 1));
    EXPECT_TRUE(reg("DE", 70000 - 65536));
    ASSERT_TRUE(compile_and_run(globals + "t ? b : l;\n"));
    EXPECT_TRUE(reg("BC", 0xFFFF)) << "converted behind the long branch";
    EXPECT_TRUE(reg("DE", 0xFFF9));
    ASSERT_TRUE(compile_and_run(globals + "s ? b : l;\n"));
    EXPECT_TRUE(reg("BC", 1));
}

TEST_F(ExprRun, ConstantConditionStillEmitsBothBranches)
{
    const std::string globals = "int a = 11;\nint b = 22;\n";
    // a lies at 0x9000 and b at 0x9002, so a load of b reads as the three bytes below, with the
    // address low byte first.
    ASSERT_TRUE(compile_and_run(globals + "1 ? a : b;\n"));
    EXPECT_TRUE(reg("HL", 11));
    const std::vector<uint8_t> load_b = {0x2A, 0x02, 0x90};  // ld hl, (b)
    bool found = false;
    // Every byte position between the first statement and the end of the code is tried as the
    // start of the three-byte sequence.
    for (uint32_t at = *lines.first_code; at + 3 <= code_end() && !found; ++at)
        found = sent_at(at, 3) == load_b;
    EXPECT_TRUE(found) << "the third operand is compiled too";
}

TEST_F(ExprRun, MissingColonIsReportedAndTheParseGoesOn)
{
    // A single message shows that the bad line did not cause follow-on reports for "b;".
    compile("int a = 1;\nint b = 2;\na ? a b;\nb;\n");
    EXPECT_EQ(summaries(), std::vector<std::string>{"Missing character ':'."});
}

// ---- conditions and the comparison hint ----------------------------------------------------------

struct HintCase {
    const char *name;
    const char *condition;
    bool hint;
};
// The hint column is what `comparison_hint()` must give with the look-ahead tree; without it,
// every case expects false.
const HintCase kConditions[] = {
    {"equal", "x == 1", true},         {"not_equal", "x != 1", true},
    {"less", "x < 2", true},           {"greater_equal", "x >= 2", true},
    {"comparison_of_a_comparison", "x == y < 2", true},
    {"parenthesised_comparison", "x == (y < 2)", false},
    {"and_of_comparisons", "x == 1 && y == 2", false},
    {"plain_value", "x", false},       {"sum", "x + y", false},
};

class ExprConditions : public ExprRun, public ::testing::WithParamInterface<HintCase> {};

// Each condition runs for three values of x with the hints and without: the same results.
TEST_P(ExprConditions, SameResultsWithAndWithoutTheHints)
{
    const HintCase &c = GetParam();
    for (const char *x : {"0", "1", "2"}) {
        std::map<bool, uint32_t> results;
        for (bool lookahead : {true, false}) {
            // Fresh lines for each compile reset `first_code`, `hints`, `addresses` and the RAM
            // addresses. The `preset` pointer must be set again, because a new `ExpressionLines`
            // holds null.
            lines = ExpressionLines{};
            lines.preset = &preset;
            lines.lookahead = lookahead;
            // Cleared so that no earlier value of x stays in memory for this run.
            preset.clear();
            const std::string program = std::string("int x = ") + x + ";\nint y = 1;\n" +
                                        "if (" + c.condition + ") 100; else 200;\n";
            ASSERT_TRUE(compile_and_run(program)) << program;
            // HL ends as 100 or 200, whichever branch the condition chose.
            results[lookahead] = cpu.hl();
            ASSERT_EQ(lines.hints.size(), 1u);
            // The hint is expected only when the look-ahead tree was used and the case marks it.
            EXPECT_EQ(lines.hints[0], lookahead && c.hint) << c.condition;
        }
        EXPECT_EQ(results[true], results[false]) << c.condition << " with x = " << x;
    }
}
INSTANTIATE_TEST_SUITE_P(All, ExprConditions, ::testing::ValuesIn(kConditions),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ExprRun, AComparisonConditionJumpsOnTheFlags)
{
    const std::string program = "int x = 1;\nif (x == 1) 100; else 200;\n";
    lines.lookahead = false;
    ASSERT_TRUE(compile_and_run(program));
    EXPECT_TRUE(reg("HL", 100));
    const uint32_t without = code_end() - *lines.first_code;
    // The new lines keep their default `lookahead` of true, so this second compile uses the
    // look-ahead tree.
    lines = ExpressionLines{};
    lines.preset = &preset;
    ASSERT_TRUE(compile_and_run(program));
    EXPECT_TRUE(reg("HL", 100));
    EXPECT_LT(code_end() - *lines.first_code, without) << "no truth value is formed in HL";
}

// ---- string literals in the constant area ----------------------------------------------------------

TEST_F(ExprRun, EqualLiteralsShareOneCopy)
{
    // HL holds the literal's address after the statement runs.
    ASSERT_TRUE(compile_and_run("\"abc\";\n"));
    const uint16_t first = static_cast<uint16_t>(cpu.hl());
    EXPECT_TRUE(memory(first, {'a', 'b', 'c', 0}));
    ASSERT_TRUE(compile_and_run("\"abc\";\n\"xyz\";\n\"abc\";\n"));
    const uint16_t shared = static_cast<uint16_t>(cpu.hl());
    EXPECT_TRUE(memory(shared, {'a', 'b', 'c', 0}));
    // The constant area holds "abc" and "xyz" with their terminators, 4 + 4 bytes; the second
    // "abc" reuses the first copy.
    EXPECT_EQ(constant_cache().current - kConstants, 8u) << "one copy each";
}

TEST_F(ExprRun, WithoutTheOptimizationEveryLiteralHasItsCopy)
{
    // With the optimization off, the two equal literals take 4 bytes each, which is again 8 in
    // all.
    IdePreferences().string_literal_optimization = false;
    ASSERT_TRUE(compile_and_run("\"abc\";\n\"abc\";\n"));
    EXPECT_TRUE(memory(static_cast<uint16_t>(cpu.hl()), {'a', 'b', 'c', 0}));
    EXPECT_EQ(constant_cache().current - kConstants, 8u);
}

TEST_F(ExprRun, LiteralsWithZeroBytesKeepThemAndStayApart)
{
    // "a\0c" and "a\0b" are 4 bytes each, terminator included. They differ only behind the inner
    // zero, so the comparison must cover the whole literal for them to stay apart. HL points at
    // the second one.
    ASSERT_TRUE(compile_and_run("\"a\\0c\";\n\"a\\0b\";\n"));
    EXPECT_TRUE(memory(static_cast<uint16_t>(cpu.hl()), {'a', 0, 'b', 0}));
    EXPECT_EQ(constant_cache().current - kConstants, 8u);
}

// ---- "#if" through the compile ------------------------------------------------------------------------

struct IfCase {
    const char *name;
    const char *condition;
    bool active;
    std::vector<std::string> messages;
};
// `active` says whether the "g;" inside the section is compiled. For example, "g * 0" makes the
// section inactive without any message, while "0x10000" and "70000 > 65535" make it active.
const IfCase kIfs[] = {
    {"division_by_zero", "10 / 0", true, {"Division by constant zero."}},
    {"conditional", "1 ? 1 : 0", false, {"Constant expression expected."}},
    {"global", "g", false, {"Constant expression expected."}},
    {"undeclared", "NOPE", false, {"NOPE is out of scope/ not declared."}},
    {"operand_missing", "1 +", true, {"Invalid expression."}},
    {"upper_bits_count", "0x10000", true, {}},
    {"variable_times_zero", "g * 0", false, {}},
    {"long_compare", "70000 > 65535", true, {}},
    {"stray_text", "1 2", true, {"Invalid expression."}},
    {"octal", "08", false, {"Not octal digit."}},
};

class ExprIf : public ExprRun, public ::testing::WithParamInterface<IfCase> {};

TEST_P(ExprIf, DecidesTheSectionAndReports)
{
    const IfCase &c = GetParam();
    // The global g exists, so conditions that use it reach the constant check rather than the
    // undeclared-name report.
    compile(std::string("int g = 5;\n#if ") + c.condition + "\ng;\n#endif\nint after;\n");
    EXPECT_EQ(summaries(), c.messages);
    // `first_code` is set only when the "g;" inside the section was compiled.
    EXPECT_EQ(lines.first_code.has_value(), c.active) << "the section's statement";
    EXPECT_EQ(lines.addresses.count("after"), 1u) << "the line after the group is read";
}
INSTANTIATE_TEST_SUITE_P(All, ExprIf, ::testing::ValuesIn(kIfs),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ExprRun, FaultyConditionLeavesNoCode)
{
    ASSERT_EQ(compile("int g = 5;\n1;\n"), 0) << messages_text();
    const uint32_t end = code_end();
    // The `lines` object is not reset here; only `code_end` is compared. It stays equal to the
    // plain program's, so the faulty condition added no code.
    compile("int g = 5;\n#if g ? g + 1 : g\n#endif\n1;\n");
    EXPECT_EQ(code_end(), end);
}

// ---- bad input -----------------------------------------------------------------------------------------

struct BadCase {
    const char *name;
    const char *statement;
    std::vector<std::string> messages;
};
// The prelude declares a as an int, v as a void global and t as a type name. Each case expects
// exactly these summaries, compared without regard to order.
const BadCase kBad[] = {
    {"operand_missing", "a +;", {"Invalid expression."}},
    {"operand_missing_before_parenthesis", "(a * );", {"Invalid expression."}},
    {"stray_character", "a @ b;", {"; is missing/expected."}},
    {"unclosed_parenthesis", "(a + 1;", {"Missing character ')'."}},
    {"void_operand", "v || a;", {"Illegal use of type void."}},
    {"type_name", "t + 1;", {"Expecting function or variable name."}},
    {"call_of_an_undefined_function", "f(1, 2);", {"Undefined (but used) global label f"}},
    {"assignment_to_a_constant", "1 = a;", {"Invalid expression - need lvalue."}},
    {"waitfordone_outside_a_costatement", "waitfordone { a; }",
     {"No enclosing costate, construct waitfordone not valid."}},
    // Outside a guard the "$" is the one mistake: the name after it is read over with it.
    {"web_reference_outside_a_guard", "$a;", {"Invalid expression."}},
    {"character_with_two", "'ab';", {"Character constant holds more than one character."}},
};

class ExprBad : public ExprRun, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ExprBad, ReportedAndTheNextLineIsRead)
{
    const BadCase &c = GetParam();
    // "int after;" follows the bad statement; its entry in `addresses` proves that the parse went
    // on to the next line.
    compile(std::string("int a = 1;\nvoid v;\ntypedef t;\n") + c.statement + "\nint after;\n");
    // Both lists are sorted, so several messages may arrive in any order.
    std::vector<std::string> got = summaries(), expected = c.messages;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << c.statement;
    EXPECT_EQ(lines.addresses.count("after"), 1u);
}
INSTANTIATE_TEST_SUITE_P(All, ExprBad, ::testing::ValuesIn(kBad),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ExprRun, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    // 15000 parentheses each way give a single "nested too deeply" report, and the test process
    // survives to check that the following line was read.
    const std::string deep = std::string(15000, '(') + "1" + std::string(15000, ')');
    compile(deep + ";\nint after;\n");
    EXPECT_EQ(summaries(), std::vector<std::string>{"Expression nested too deeply."});
    EXPECT_EQ(lines.addresses.count("after"), 1u);
}

TEST_F(ExprRun, DeepNestingAcrossLinesIsOneGroup)
{
    // 100,000 parentheses on ten lines, and ten lines that close them.
    std::string across;
    for (int i = 0; i < 10; ++i)
        across += std::string(10000, '(') + "\n";
    across += "1\n";
    for (int i = 0; i < 10; ++i)
        across += std::string(10000, ')') + "\n";
    // The nesting spans twenty lines, yet it gives a single report, and "after2" is still
    // declared.
    compile(across + ";\nint after2;\n");
    EXPECT_EQ(summaries(), std::vector<std::string>{"Expression nested too deeply."});
    EXPECT_EQ(lines.addresses.count("after2"), 1u);
}

}  // namespace
