// Preprocessor: keyword matching, the macro table, reporters by compile mode, expansion limits.
#include "driver/CC_DUM.h"
#include "InputHarness.h"

#include <gtest/gtest.h>

using namespace input_test;

// One row of the word-boundary table: `matched` is what match_keyword returns and `advance` is how
// far it moves the input pointer, which stays where it was on a miss.
struct KeywordCase {
    const char *name;
    const char *input;
    const char *word;
    int matched;
    std::size_t advance;
};
// Each word is tried against text that goes on with a name character (no match, pointer unmoved)
// and against text where the word ends; "+" before another "+" still matches, so an operator needs
// no boundary after it, and a quote ends "#use" just as a blank ends "int".
static const KeywordCase kKeywords[] = {
    {"int_not_in_integer", "integer", "int", 0, 0},
    {"int_before_blank", "int x", "int", 1, 3},
    {"operator_needs_no_boundary", "++", "+", 1, 1},
    {"use_not_in_useix", "#useix", "#use", 0, 0},
    {"use_before_quote", "#use\"a\"", "#use", 1, 4},
};
class PreprocKeyword : public ::testing::TestWithParam<KeywordCase> {};
// The pointer is set first because match_keyword reads the shared input pointer; the second check
// measures how far it moved from the start of the case's text.
TEST_P(PreprocKeyword, WordBoundary) {
    set_input_pointer(GetParam().input);
    EXPECT_EQ(match_keyword(GetParam().word), GetParam().matched);
    EXPECT_EQ(static_cast<std::size_t>(input_pointer() - GetParam().input), GetParam().advance);
}
// Each row's name becomes its test name, so a failing row shows up by name; every parameterised
// suite below uses the same naming lambda.
INSTANTIATE_TEST_SUITE_P(All, PreprocKeyword, ::testing::ValuesIn(kKeywords),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(PreprocMacroTable, RedefinitionRulesAndBuiltins) {
    // The second #define differs from the first only in spacing and passes silently, while the
    // third has a different body and is reported, so X keeps its first value and the line "X"
    // becomes "1"; undefining the never-defined NOPE adds no message, so only two summaries are
    // expected.
    Result r = run_text("#define X 1\n#define X  1 \n#define X 2\nX\n#undef __DATE__\n#undef NOPE\n");
    EXPECT_EQ(r.texts(), "1\n");
    EXPECT_EQ(summaries(r), (std::vector<std::string>{"Invalid redefinition of macro 'X'.",
                                                      "The builtin macro __DATE__ cannot be undefined."}));
}

// The name hash over signed bytes, with the top nibble folded back in on long names; the macro
// table and the named emit-cache table both spread their names with it.
TEST(PreprocMacroTable, NameHashFoldsSignedBytes) {
    // The empty name hashes to 0, and the macro table's bucket is the hash taken modulo 4001, as
    // the last check shows.
    EXPECT_EQ(macro_name_hash(""), 0u);
    EXPECT_EQ(macro_name_hash("AB"), 0x452u);
    EXPECT_EQ(macro_name_hash("\xFF"), 0x0FFFFF0Fu) << "a byte above 127 counts as negative";
    EXPECT_EQ(macro_name_hash("long_macro_name"), 0x0DA404F5u);
    EXPECT_EQ(MacroSymbolTable<macroinfo>::bucket_of("long_macro_name"), 0x0DA404F5u % 4001);
}

TEST(PreprocMacroTable, BoardTypeIsKeptWithoutPermission) {
    // The set-up lambda runs before the text is read: with permission off, the _BOARD_TYPE_ it
    // defines survives the #undef and still expands, and the refusal is the only message.
    Result r = run_text("#undef _BOARD_TYPE_\n_BOARD_TYPE_\n", [] {
        set_board_type_permission(false);
        define_macro("_BOARD_TYPE_", "0x1200");
    });
    EXPECT_EQ(r.texts(), "0x1200\n");
    EXPECT_EQ(summaries(r), std::vector<std::string>{"Redefinition of _BOARD_TYPE_ is not allowed."});
}

// get_flash_size follows a macro's value through other macros until it reaches a number and scales
// it by 0x1000: FLASH_SIZE to FLASH_MB to 0x40 gives 0x40000, and 128 gives 0x80000; an empty
// table and a self-referring FLASH_SIZE both give 0 rather than looping.
TEST(PreprocMacroTable, FlashSizeFollowsMacrosAndStopsOnCycles) {
    // The macro table outlives a single test, so each step starts from a cleared table.
    macro_table().clear();
    EXPECT_EQ(get_flash_size(), 0u);
    define_macro("FLASH_SIZE", "FLASH_MB");
    define_macro("FLASH_MB", "0x40");
    EXPECT_EQ(get_flash_size(), 0x40000u);
    macro_table().clear();
    define_macro("FLASH_SIZE", "FLASH_SIZE");
    EXPECT_EQ(get_flash_size(), 0u);
    // The board set-up's own macro serves when "FLASH_SIZE" comes to no number.
    define_macro("_FLASH_SIZE_", "128");
    EXPECT_EQ(get_flash_size(), 0x80000u);
    macro_table().clear();
    define_macro("_FLASH_SIZE_", "128");
    define_macro("FLASH_SIZE", "0x40");
    EXPECT_EQ(get_flash_size(), 0x40000u) << "a program's own FLASH_SIZE comes first";
    // Cleared again so tests that follow see neither FLASH_SIZE nor _FLASH_SIZE_.
    macro_table().clear();
}

// Mode word 1 records a trivial warning without throwing but throws xWatch on an error; mode 2
// throws on a serious warning unless the first warning switch is off; mode 0 throws xCCErrOvflo on
// the first fatal only.
TEST(PreprocReporters, CompileModesDecideBetweenRecordAndThrow) {
    // Both resets clear error and input state that an earlier test may have left behind.
    reset_errors();
    reset_input_state();
    set_warning_switches(1, 1);
    set_compile_mode_word(1);
    EXPECT_NO_THROW(trivial_warning_here("%s", "quiet"));
    EXPECT_THROW(error_here("%s", "bad"), xWatch);
    set_compile_mode_word(2);
    EXPECT_THROW(serious_warning_here("%s", "loud"), xWatch);
    set_warning_switches(0, 1);
    EXPECT_NO_THROW(serious_warning_here("%s", "off"));
    set_compile_mode_word(0);
    set_warning_switches(1, 1);
    // The message list starts empty, so the single record counted below is the first fatal; the
    // second fatal neither throws nor adds a record.
    EXPECT_EQ(gMessageList, nullptr);
    EXPECT_THROW(fatal_here("%s", "first"), xCCErrOvflo);
    EXPECT_NO_THROW(fatal_here("%s", "second"));
    EXPECT_EQ(message_record_count(), 1);
    // The fatal state is reset so later tests are not cut short by it.
    reset_error_seen_and_fatal();
    reset_input_state();
}

// With 33 parameters and 33 arguments both limits are exceeded: M's definition is refused
// outright, so M is not in the table, and the call of G is reported for its argument count.
TEST(PreprocExpansion, LimitsOfDefinitionsAndCalls) {
    std::string params, args;
    // Builds "p0,p1,...,p32" and "1,1,...,1", 33 entries each, with no comma before the first.
    for (int i = 0; i < 33; ++i) {
        params += (i ? ",p" : "p") + std::to_string(i);
        args += i ? ",1" : "1";
    }
    Result r = run_text("#define M(" + params + ") x\n#define G(a) a\nG(" + args + ")\n");
    EXPECT_EQ(summaries(r), (std::vector<std::string>{"Parameter limit exceeded in macro definition.",
                                                      "Too many arguments in macro call."}));
    EXPECT_EQ(find_macro_value("M"), nullptr);
}

// With 128 different macros on one line, 127 expand to "v" and one call is removed, giving a
// single nesting message and still one output line.
TEST(PreprocExpansion, At128DifferentMacrosInOneLineTheCallIsRemoved) {
    std::string src, line;
    for (int i = 0; i < 128; ++i) {
        src += "#define M" + std::to_string(i) + " v\n";
        line += "M" + std::to_string(i) + " ";
    }
    Result r = run_text(src + line + "\n");
    ASSERT_EQ(r.lines.size(), 1u);
    // The source line holds only "M" names, digits and blanks, so each 'v' in the result marks one
    // macro that expanded.
    std::size_t vs = std::count(r.lines[0].text.begin(), r.lines[0].text.end(), 'v');
    EXPECT_EQ(vs, 127u);
    EXPECT_EQ(summaries(r), std::vector<std::string>{"Too many nested macros."});
}

// Macro calls nested in arguments past the limit end the preprocessing there: what follows is
// never read, so the stump of the line cannot bring messages of its own.
TEST(PreprocExpansion, ArgumentsNestedPastTheLimitEndWithTheOneMessage) {
    // Builds "F(F(...F(1)...))" of the given depth, followed by a line "never" that must be
    // missing from the output once preprocessing stops.
    auto nested = [](int depth) {
        std::string calls, closes(std::size_t(depth), ')');
        for (int i = 0; i < depth; ++i)
            calls += "F(";
        return "#define F(x) ((x) + 1)\nint v = " + calls + "1" + closes + ";\nnever\n";
    };
    // Depth 64 passes without messages; depth 66 stops the run with one message.
    Result fits = run_text(nested(64));
    EXPECT_TRUE(fits.messages.empty());
    EXPECT_FALSE(fits.stopped);
    Result deeper = run_text(nested(66));
    EXPECT_TRUE(deeper.stopped);
    EXPECT_EQ(summaries(deeper), std::vector<std::string>{"Too many nested macros."});
    EXPECT_EQ(deeper.texts().find("never"), std::string::npos) << deeper.texts();
}

TEST(PreprocExpansion, RunawayExpansionEndsWithFatalMessage) {
    // Each A_i expands to two copies of A_(i-1), so A19 becomes 2^19 copies of "x x", that is 2^20
    // = 1,048,576 x's, too long for the line buffer, and the run stops before "never".
    std::string src = "#define A0 x x\n";
    for (int i = 1; i < 20; ++i)
        src += "#define A" + std::to_string(i) + " A" + std::to_string(i - 1) + " A" +
               std::to_string(i - 1) + "\n";
    Result r = run_text(src + "A19\nnever\n");
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(summaries(r), std::vector<std::string>{"Not enough memory for long line."});
}

TEST(PreprocExpansion, EscapeByteInParameterisedBodyIsRefused) {
    // The literal is split after \x1b so the "0" is not absorbed into the hex escape; F has a
    // parameter, so the body is refused and F is never defined.
    Result r = run_text("#define F(a) a \x1b" "0\x1b\nF(1)\n");
    EXPECT_EQ(find_macro_value("F"), nullptr);
    EXPECT_EQ(summaries(r), std::vector<std::string>{"Illegal control character in macro body."});
}

TEST(PreprocExpansion, ExpandedCharactersKeepTheMacroNamePosition) {
    Result r = run_text("#define TWO 1 + 1\nx =   TWO;\n");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].text, "x = 1 + 1;");
    EXPECT_EQ(r.lines[0].line, 2);
}

// Expansion markers travel beside the characters, so the marker bytes in user text are text
// (26 is a blank of the logical line, like any other blank).
struct ControlByteCase {
    // `source` is the whole program text and `expected` the exact joined output texts.
    const char *name;
    std::string source;
    std::string expected;
};
// As in the test above, each string is split after \x1b where a digit follows, keeping the digit
// out of the hex escape.
static const ControlByteCase kControlBytes[] = {
    {"marker_sequence_in_plain_text", "x \x1b\x1a\x1d\x05 y\n", "x \x1b \x1d\x05 y\n"},
    {"marker_sequence_in_object_body", "#define M a\x1b\x1a\x1d\x01 b\nM M\n",
     "a\x1b \x1d\x01 b a\x1b \x1d\x01 b\n"},
    {"escape_digit_escape_in_object_body", "#define EM a\x1b" "0\x1b\nEM\n", "a\x1b" "0\x1b\n"},
    {"escape_digit_escape_without_parameters", "#define EM() q\x1b" "0\x1b\nEM()\n", "q\x1b" "0\x1b\n"},
    // Inside a literal the sequence survives whole: read as an exit marker of F's slot it would
    // reopen F, and G's F(1) would expand a second time.
    {"exit_marker_sequence_in_literal_argument",
     "#define G F(1)\n#define F(a) a G\nF(\"\x1b\x1a\x1d\x01\")\n",
     "\"\x1b\x1a\x1d\x01\" F(1)\n"},
    // Read as an entry marker it would leave M open, and the second M would stay unexpanded.
    {"entry_marker_sequence_in_literal_body", "#define M 'm' \"\x1b\x1a\x1d\xff\"\nM M\n",
     "'m' \"\x1b\x1a\x1d\xff\" 'm' \"\x1b\x1a\x1d\xff\"\n"},
};
class PreprocControlBytes : public ::testing::TestWithParam<ControlByteCase> {};
// Besides matching the text exactly, no row may produce any message.
TEST_P(PreprocControlBytes, KeptAsWritten) {
    Result r = run_text(GetParam().source);
    EXPECT_EQ(r.texts(), GetParam().expected);
    EXPECT_TRUE(r.messages.empty());
}
INSTANTIATE_TEST_SUITE_P(All, PreprocControlBytes, ::testing::ValuesIn(kControlBytes),
                         [](const auto &i) { return std::string(i.param.name); });

// SELF expands once and keeps its own name; P goes to Q and stops at P, and Q goes to P and stops
// at Q; on the last line SELF and P each expand once again, so blocking a name does not carry over
// to a later line.
TEST(PreprocExpansion, SelfAndMutualReferenceExpandOnceAcrossLines) {
    Result r = run_text("#define SELF (SELF + 1)\n#define P Q\n#define Q P\nSELF\nP\nQ\nSELF P\n");
    EXPECT_EQ(r.texts(), "(SELF + 1)\nP\nQ\n(SELF + 1) P\n");
}

// The chain N126 down to N0 is 127 nested macros and expands to "end" silently; adding N127 makes
// 128 and brings the nesting message, the same count that stops the line of 128 macros above.
TEST(PreprocExpansion, OneHundredTwentySevenNestedMacrosAreAccepted) {
    std::string src = "#define N0 end\n";
    for (int i = 1; i < 127; ++i)
        src += "#define N" + std::to_string(i) + " N" + std::to_string(i - 1) + "\n";
    Result r = run_text(src + "N126\n");
    EXPECT_EQ(r.texts(), "end\n");
    EXPECT_TRUE(r.messages.empty());
    Result deeper = run_text(src + "#define N127 N126\nN127\n");
    EXPECT_EQ(summaries(deeper), std::vector<std::string>{"Too many nested macros."});
}

// `ctx` is filled positionally; the four strings are the expected texts of TARGETCPU, NO_BIOS,
// DEBUG_RST and _TARGETLESS_COMPILE_.
struct PredefinedCase {
    const char *name;
    PredefinedMacroContext ctx;
    const char *targetcpu, *no_bios, *debug_rst, *targetless;
};
// In each row TARGETCPU names the CPU whose number, as checked by the loop in the test, equals the
// context's second field.
static const PredefinedCase kPredefined[] = {
    {"vireon_with_bios", {true, 1, true, 0, false}, "F80", "0", "1", "0"},
    {"z180_without_bios_rst_kernel", {true, 0, false, 1, true}, "Z180", "1", "0", "1"},
    {"i80386", {true, 5, true, 0, false}, "I80386", "0", "1", "0"},
};
class PreprocPredefined : public ::testing::TestWithParam<PredefinedCase> {};
// The table is emptied of LEFT_OVER and then holds exactly 10 macros: the six CPU numbers plus the
// four checked texts.
TEST_P(PreprocPredefined, BiosCompileInstallsThemInAnEmptyTable) {
    const PredefinedCase &c = GetParam();
    macro_table().clear();
    define_macro("LEFT_OVER", "1");
    install_predefined_macros(c.ctx);
    EXPECT_EQ(find_macro_value("LEFT_OVER"), nullptr);
    // Each CPU name's text is its index, from 0 for Z180 to 5 for I80386.
    const char *cpus[] = {"Z180", "F80", "I8086", "I80186", "I80286", "I80386"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(find_macro_value(cpus[i])->text, std::to_string(i)) << cpus[i];
    EXPECT_EQ(find_macro_value("TARGETCPU")->text, c.targetcpu);
    EXPECT_EQ(find_macro_value("NO_BIOS")->text, c.no_bios);
    EXPECT_EQ(find_macro_value("DEBUG_RST")->text, c.debug_rst);
    EXPECT_EQ(find_macro_value("_TARGETLESS_COMPILE_")->text, c.targetless);
    EXPECT_EQ(macro_table().size(), 10u);
}
INSTANTIATE_TEST_SUITE_P(All, PreprocPredefined, ::testing::ValuesIn(kPredefined),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(PreprocPredefinedProgram, ProgramCompileKeepsWhatTheBiosLeft) {
    macro_table().clear();
    define_macro("FROM_BIOS", "1");
    // A default context leaves what was already defined in place and adds no TARGETCPU.
    install_predefined_macros(PredefinedMacroContext{});
    EXPECT_NE(find_macro_value("FROM_BIOS"), nullptr);
    EXPECT_EQ(find_macro_value("TARGETCPU"), nullptr);
}

// With a false first argument, date and time are both set: __DATE__ is 11 characters between
// quotes with blanks at indices 4 and 7, and __TIME__ is 10 characters with colons at indices 3
// and 6.
TEST(PreprocBuiltins, DateAndTimeAreQuotedTexts) {
    macro_table().clear();
    update_builtin_macros(false, 0, false);
    const std::string date = find_macro_value("__DATE__")->text;
    const std::string time = find_macro_value("__TIME__")->text;
    ASSERT_EQ(date.size(), 13u) << date;
    EXPECT_EQ(date.front(), '"');
    EXPECT_EQ(date.back(), '"');
    EXPECT_EQ(date[4], ' ');
    EXPECT_EQ(date[7], ' ');
    ASSERT_EQ(time.size(), 10u) << time;
    EXPECT_EQ(time[3], ':');
    EXPECT_EQ(time[6], ':');
    // A true first argument sets __LINE__ from the number, here "42", and leaves __DATE__
    // unchanged.
    update_builtin_macros(true, 42, false);
    EXPECT_EQ(find_macro_value("__LINE__")->text, "42");
    EXPECT_EQ(find_macro_value("__DATE__")->text, date) << "a line update leaves the date";
}

// In the rows, severity 0 stops the run with xCCErrOvflo, 1 and 2 report without stopping, and 3
// stays silent; a non-constant operand yields 0.
struct ConstExprCase {
    const char *name;
    const char *operand;
    uint8_t severity;
    int32_t value;
    const char *message; // "" none
    bool stops;
};
// The first row checks precedence: 0x10 + 2 * 3 is 16 + 6 = 22.
static const ConstExprCase kConstExpr[] = {
    {"value", "0x10 + 2 * 3", 1, 22, "", false},
    {"identifier_fatal", "addr", 0, 0, "Constant expression expected.", true},
    {"identifier_error", "addr", 1, 0, "Constant expression expected.", false},
    {"identifier_warning", "addr", 2, 0, "Constant expression expected.", false},
    {"identifier_silent", "addr", 3, 0, "", false},
};
class PreprocConstExpr : public ::testing::TestWithParam<ConstExprCase> {};
TEST_P(PreprocConstExpr, SeverityDecidesTheReport) {
    const ConstExprCase &c = GetParam();
    reset_errors();
    reset_error_seen_and_fatal();
    reset_input_state();
    set_warning_switches(1, 1);
    set_input_pointer(c.operand);
    // v starts at -1 and is compared only when the call returned normally.
    int32_t v = -1;
    bool stopped = false;
    try {
        v = expect_const_expr(c.severity);
    } catch (const xCCErrOvflo &) {
        stopped = true;
    }
    EXPECT_EQ(stopped, c.stops);
    if (!stopped) {
        EXPECT_EQ(v, c.value);
    }
    auto got = collect_messages();
    // An empty message text means the row expects no message at all.
    if (*c.message == 0) {
        EXPECT_TRUE(got.empty());
    } else {
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].summary, c.message);
    }
    // Reset again because the fatal row leaves the fatal state set.
    reset_error_seen_and_fatal();
    reset_input_state();
}
INSTANTIATE_TEST_SUITE_P(All, PreprocConstExpr, ::testing::ValuesIn(kConstExpr),
                         [](const auto &i) { return std::string(i.param.name); });

// The preprocessor reads names by the scanner's one rule: a byte from 128 up is a letter, so
// such a name is defined, expanded and undefined like any other.
struct IdentifierCase {
    const char *name;
    const char *input;
    const char *texts;
    std::vector<std::string> summaries;
};
// "a\xFF\x80" expands while the plain "a" after it stays, so high bytes belong to the name; an
// undefined high-byte name passes through as text, and a name starting with a digit is refused
// with a message and no output.
static const IdentifierCase kIdentifiers[] = {
    {"e9_first", "#define \xE9t 7\n\xE9t\n", "7\n", {}},
    {"high_byte_inside", "#define a\xFF\x80 2\na\xFF\x80 a\n", "2 a\n", {}},
    {"undef", "#define \xE9 1\n#undef \xE9\n\xE9\n", "\xE9\n", {}},
    {"ifdef", "#define \xE9t\n#ifdef \xE9t\nyes\n#endif\n", "yes\n", {}},
    {"digit_first", "#define 9x 1\n", "", {"Illegal symbol name '9x'."}},
};
class PreprocIdentifier : public ::testing::TestWithParam<IdentifierCase> {};
TEST_P(PreprocIdentifier, OneRuleWithTheScanner) {
    Result r = run_text(GetParam().input);
    EXPECT_EQ(r.texts(), GetParam().texts);
    EXPECT_EQ(summaries(r), GetParam().summaries);
}
INSTANTIATE_TEST_SUITE_P(All, PreprocIdentifier, ::testing::ValuesIn(kIdentifiers),
                         [](const auto &i) { return std::string(i.param.name); });
