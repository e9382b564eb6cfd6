// KorvexLexer: the editor's text styles and the line scanner behind the colouring.
#include "KorvexLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFont>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "codegen/CC_ASMTAB.h"
#include "core/CC_STAB.h"
#include "MemoOptions.h"
#include "shell/guiHosts.h"

namespace {

// The built-in looks: name, background and text colour (0xRRGGBB as written here), bold,
// italic, underline, and whether the background is the editor's own.
struct StyleRow {
    // The name is the one the style table shows and the one description() returns.
    const char *name;
    uint32_t background, foreground;
    // When memo_background is set, defaultPaper takes the editor's own background option instead
    // of the row's background.
    bool bold, italic, underline, memo_background;
};
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kMaroon = 0x800000, kGray = 0x808080,
                   kGreen = 0x008000, kBlue = 0x0000FF, kNavy = 0x000080, kRed = 0xFF0000,
                   kLime = 0x00FF00, kTeal = 0x008080;
// Row k is style number k: korvex_default_styles copies the rows in this order, and korvex_style
// indexes the result by style number.
constexpr StyleRow kStyles[] = {
    {"Whitespace", kWhite, kBlack, false, false, false, false},
    {"String", kWhite, kMaroon, false, false, false, false},
    {"Comment", kWhite, kGray, false, true, false, false},
    {"Identifier", kWhite, kBlack, false, false, false, false},
    {"Integer", kWhite, kGreen, false, false, false, false},
    {"Float", kWhite, kGreen, false, false, false, false},
    {"Reserved words", kWhite, kBlue, true, false, false, false},
    {"Delimiters", kWhite, kBlack, false, false, false, false},
    {"Defines", kWhite, kGreen, false, false, false, false},
    {"Assembler", kWhite, kBlack, true, false, false, false},
    {"Html tags", kWhite, kBlue, false, false, false, true},
    {"Html params", kWhite, kBlue, false, false, false, true},
    {"Url", kWhite, kBlue, false, false, true, true},
    {"Registers", kWhite, kBlue, false, false, false, false},
    {"BreakPoint", kRed, kWhite, false, false, false, false},
    {"Error line", kMaroon, kWhite, false, false, false, false},
    {"Marked Block", kNavy, kWhite, false, false, false, false},
    {"Search Match", kNavy, kWhite, false, false, false, false},
    {"Emphasis", kWhite, kBlack, true, false, false, true},
    {"System Variable", kWhite, kBlue, false, false, false, true},
    {"Script Whitespace", kWhite, kTeal, false, false, false, true},
    {"Script Delimiters", kWhite, kBlack, false, false, false, true},
    {"Script Comment", kWhite, kGray, false, true, false, true},
    {"Script String", kWhite, kMaroon, false, false, false, true},
    {"Script Number", kWhite, kBlue, false, false, false, true},
    {"Script ResWord", kWhite, kBlack, true, false, false, true},
    {"ExecutionPoint", kLime, kBlack, false, false, false, false},
};
// Adding a style constant without a row here, or a row without a constant, stops the build.
static_assert(sizeof kStyles / sizeof kStyles[0] == kKorvexStyleCount, "one row per style");

// The marks' families: the attribute letters after the family's prefix.
constexpr const char *kMarkAttributes[] = {"___", "B__", "_I_", "__U", "BI_", "B_U", "_IU", "BIU"};

// 0xRRGGBB as a settings colour, 0x00BBGGRR.
constexpr TColor tcolor(uint32_t rgb)
{
    // Red and blue swap bytes and green stays in place: maroon, 0x800000, becomes 0x000080.
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

// Line ends are not blanks; lines reach the scanner without them.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
bool is_word_start(char c)
{
    // The cast keeps bytes past 0x7F from reaching isalpha as negative values, which the function
    // does not accept.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool is_word_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
// Only ASCII digits count, whatever the locale.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Lowering the text lets directive and register names match in any case.
std::string lower(std::string_view text)
{
    std::string s(text);
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool is_register_name(std::string_view word)
{
    // The set is built on the first call only, holds lowercased names, and skips table entries
    // whose name is null or empty.
    static const std::set<std::string> names = [] {
        std::set<std::string> s;
        for (const reg_type &r : kAsmRegisterTable)
            if (r.name && *r.name)
                s.insert(lower(r.name));
        return s;
    }();
    return names.count(lower(word)) != 0;
}

// The end of a number that starts at `i`: a "0x" hex run, or digits with a fraction and an
// exponent, each followed by letters (suffixes, or an assembler radix letter).
std::size_t number_end(std::string_view line, std::size_t i, bool &is_float)
{
    const std::size_t n = line.size();
    is_float = false;
    // A hex number takes every word character after "0x", suffix letters included, and never
    // counts as a float.
    if (line[i] == '0' && i + 1 < n && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
        i += 2;
        while (i < n && is_word_char(line[i]))
            ++i;
        return i;
    }
    while (i < n && is_digit(line[i]))
        ++i;
    // A fraction makes the number a float: "1.5", "12." and ".5" (a scan that starts at the dot).
    if (i < n && line[i] == '.') {
        is_float = true;
        ++i;
        while (i < n && is_digit(line[i]))
            ++i;
    }
    // An exponent counts only when a digit follows the optional sign. In "1e+" nothing is taken
    // here, the suffix loop takes the "e", and the number stops at '+' as an integer.
    if (i < n && (line[i] == 'e' || line[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (line[j] == '+' || line[j] == '-'))
            ++j;
        if (j < n && is_digit(line[j])) {
            is_float = true;
            i = j;
            while (i < n && is_digit(line[i]))
                ++i;
        }
    }
    // Trailing letters join the number, so "10UL" and the assembler form "0FFh" are each one
    // integer token.
    while (i < n && is_word_char(line[i]))
        ++i;
    return i;
}

// The end of a quoted text that starts at `i`; a backslash takes the next byte with it. An
// unclosed quote runs to the end of the line.
std::size_t quoted_end(std::string_view line, std::size_t i)
{
    // The quote character that opened the text is the only one that closes it, so a ' inside "..."
    // does not end it.
    const char quote = line[i++];
    while (i < line.size()) {
        // An escaped quote does not close the text. A backslash on the last byte jumps past the
        // end; the loop then stops and the end of the line is returned.
        if (line[i] == '\\') {
            i += 2;
            continue;
        }
        if (line[i++] == quote)
            return i;
    }
    // The string state is not carried over, so the next line starts outside any quote.
    return line.size();
}

} // namespace

// Builds one style per kStyles row in order, then two families of eight marks each. The first
// family, "Bp___" to "BpBIU", copies the breakpoint look; the second, "Exe___" to "ExeBIU", copies
// the execution-point look. The letters set bold, italic and underline, so "BpB_U" is the
// breakpoint look, bold and underlined but not italic.
std::vector<TTextStyle> korvex_default_styles()
{
    std::vector<TTextStyle> styles;
    for (const StyleRow &row : kStyles) {
        TTextStyle style{row.name, tcolor(row.background), tcolor(row.foreground)};
        style.Bold = row.bold;
        style.Italic = row.italic;
        style.Underline = row.underline;
        style.UseMemoColor = row.memo_background;
        styles.push_back(style);
    }
    const auto family = [&](const char *prefix, int like) {
        for (const char *attributes : kMarkAttributes) {
            // The row is copied before push_back grows the vector, so a reallocation cannot leave
            // the copy pointing at freed memory.
            TTextStyle mark = styles[static_cast<std::size_t>(like)];
            mark.Name = std::string(prefix) + attributes;
            mark.Bold = attributes[0] == 'B';
            mark.Italic = attributes[1] == 'I';
            mark.Underline = attributes[2] == 'U';
            styles.push_back(mark);
        }
    };
    family("Bp", kStyleBreakPoint);
    family("Exe", kStyleExecutionPoint);
    return styles;
}

// The table is the one in the global memo options, so changes made there are what the lexer paints
// with.
std::vector<TTextStyle> &KorvexParser() { return GlobalMemoOptions().TextStyles; }

const TTextStyle &korvex_style(int style)
{
    const std::vector<TTextStyle> &table = KorvexParser();
    // A style number outside the table falls back to row 0, Whitespace.
    return table[style >= 0 && static_cast<std::size_t>(style) < table.size()
                     ? static_cast<std::size_t>(style)
                     : 0];
}

// line = [ blanks "#" blanks directive-word ] tokens
// A directive line's word is a define; "#asm" opens an assembly block for the lines after it and
// "#endasm" closes it. In a block, ';' starts a comment, register names are registers and every
// other word or sign is assembler. Comments "/* */" may span lines; "//" ends the line.
void style_korvex_line(std::string_view line, uint8_t &state, std::vector<uint8_t> &styles)
{
    const std::size_t n = line.size();
    // Every byte starts as whitespace, so blanks and anything the scan skips keep that style.
    styles.assign(n, kStyleWhitespace);
    auto fill = [&](std::size_t from, std::size_t to, int style) {
        std::fill(styles.begin() + static_cast<std::ptrdiff_t>(from),
                  styles.begin() + static_cast<std::ptrdiff_t>(std::min(to, n)),
                  static_cast<uint8_t>(style));
    };

    std::size_t i = 0;
    bool directive = false;
    // A directive's change to the assembly bit is held in `after` and applied only when the line
    // is done, so that the rest of the directive line keeps its entry state.
    uint8_t after = state;
    // Inside an open comment a '#' is comment text, not a directive.
    if (!(state & kLexInComment)) {
        std::size_t first = 0;
        while (first < n && is_blank(line[first]))
            ++first;
        if (first < n && line[first] == '#') {
            std::size_t word = first + 1;
            while (word < n && is_blank(line[word]))
                ++word;
            std::size_t end = word;
            while (end < n && is_word_char(line[end]))
                ++end;
            // "  # ASM" yields the name "asm". The blanks, the '#' and the word are styled as
            // Define, and the rest of the line is scanned normally.
            const std::string name = lower(line.substr(word, end - word));
            fill(first, end, kStyleDefine);
            if (name == "asm")
                after |= kLexInAsm;
            else if (name == "endasm")
                after &= static_cast<uint8_t>(~kLexInAsm);
            directive = true;
            i = end;
        }
    }
    // The "#asm" and "#endasm" lines themselves are scanned as C, even inside a block.
    const bool in_asm = (state & kLexInAsm) && !directive;

    while (i < n) {
        if (state & kLexInComment) {
            const std::size_t close = line.find("*/", i);
            const std::size_t end = close == std::string_view::npos ? n : close + 2;
            fill(i, end, kStyleComment);
            if (close != std::string_view::npos)
                state &= static_cast<uint8_t>(~kLexInComment);
            i = end;
            continue;
        }
        const char c = line[i];
        const char next = i + 1 < n ? line[i + 1] : '\0';
        if (is_blank(c)) {
            ++i;
        } else if (c == '/' && next == '*') {
            fill(i, i + 2, kStyleComment);
            state |= kLexInComment;
            i += 2;
        } else if ((c == '/' && next == '/') || (in_asm && c == ';')) {
            fill(i, n, kStyleComment);
            i = n;
        } else if (c == '"' || c == '\'') {
            const std::size_t end = quoted_end(line, i);
            fill(i, end, kStyleString);
            i = end;
        } else if (is_digit(c) || (c == '.' && is_digit(next))) {
            bool is_float = false;
            const std::size_t end = number_end(line, i, is_float);
            // In an assembly block, a float-shaped number is shown as an integer.
            fill(i, end, is_float && !in_asm ? kStyleFloat : kStyleInteger);
            i = end;
        } else if (is_word_start(c)) {
            std::size_t end = i;
            while (end < n && is_word_char(line[end]))
                ++end;
            const std::string word(line.substr(i, end - i));
            int style = kStyleIdentifier;
            // Inside a block no word is a reserved word: each word is either a register or
            // assembler.
            if (in_asm)
                style = is_register_name(word) ? kStyleRegister : kStyleAssembler;
            else if (is_keyword(word.c_str()))
                style = kStyleReservedWord;
            fill(i, end, style);
            i = end;
        } else {
            fill(i, i + 1, in_asm ? kStyleAssembler : kStyleDelimiter);
            ++i;
        }
    }
    state = static_cast<uint8_t>((state & kLexInComment) | (after & kLexInAsm));
}

// QScintilla asks for the looks of its own styles too (the default style, 32, among them);
// those numbers are the marks' looks in the table, which colour no text: they take the
// whitespace's look.
static const TTextStyle &text_style(int style)
{
    // Numbers outside the text styles map to Whitespace before the table lookup, so the mark rows
    // never colour text.
    return korvex_style(style >= 0 && style < kKorvexStyleCount ? style : kStyleWhitespace);
}

TKorvexLexer::TKorvexLexer(QObject *parent) : QsciLexerCustom(parent) {}

QString TKorvexLexer::description(int style) const
{
    // The marks and QScintilla's own style numbers get no name.
    if (style < 0 || style >= kKorvexStyleCount)
        return {};
    return QString::fromStdString(korvex_style(style).Name);
}

QColor TKorvexLexer::defaultColor(int style) const
{
    return colour_of(text_style(style).FontColor);
}

QColor TKorvexLexer::defaultPaper(int style) const
{
    const TTextStyle &look = text_style(style);
    // Styles flagged to use the editor's background follow the editor colour option.
    return colour_of(look.UseMemoColor ? GlobalMemoOptions().Color : look.Color);
}

QFont TKorvexLexer::defaultFont(int style) const
{
    const TMemoEnvOptions &options = GlobalMemoOptions();
    // The font is rebuilt from the options on each call, so a change of font name or size applies
    // the next time the styles are asked for.
    QFont font(QString::fromStdString(options.FontName));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(options.FontSize);
    const TTextStyle &look = text_style(style);
    font.setBold(look.Bold);
    font.setItalic(look.Italic);
    font.setUnderline(look.Underline);
    return font;
}

// The background ends at the last character of a line instead of filling to the edge of the
// window.
bool TKorvexLexer::defaultEolFill(int) const { return false; }

// Styling always starts at a line start; each line takes the state its predecessor left in the
// line state, and leaves its own there for the next call.
void TKorvexLexer::styleText(int start, int end)
{
    QsciScintilla *ed = editor();
    if (!ed || end <= start)
        return;
    const long length = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // Using end - 1 keeps a range that ends exactly at a line start from pulling that line in.
    const long first = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    const long last = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end - 1);
    uint8_t state = first > 0 ? static_cast<uint8_t>(ed->SendScintilla(
                                    QsciScintillaBase::SCI_GETLINESTATE, first - 1))
                              : 0;
    // Styling restarts at the start of the first line even when `start` falls inside it, because
    // the scanner works on whole lines.
    startStyling(static_cast<int>(
        ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, first)));
    std::vector<uint8_t> styles;
    std::string text;
    for (long line = first; line <= last; ++line) {
        const long from = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const long to = ed->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
        // When the next line's start comes back below this line's end, as it does past the last
        // line, the document length stands in.
        long next = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
        if (next < to)
            next = length;
        // The buffer is one byte longer for the terminating NUL that GETTEXTRANGE writes, and is
        // cut back afterwards.
        text.assign(static_cast<std::size_t>(to - from) + 1, '\0');
        ed->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, from, to, text.data());
        text.resize(static_cast<std::size_t>(to - from));
        style_korvex_line(text, state, styles);
        std::size_t run = 0;
        // Equal neighbours merge into runs: {1,1,1,7,3,3} gives setStyling(3,1), (1,7) and (2,3).
        // An empty line produces no run.
        for (std::size_t k = 1; k <= styles.size(); ++k) {
            if (k == styles.size() || styles[k] != styles[run]) {
                setStyling(static_cast<int>(k - run), styles[run]);
                run = k;
            }
        }
        // The line-end bytes are styled as whitespace so that styling stays contiguous up to the
        // next line's start.
        if (next > to)
            setStyling(static_cast<int>(next - to), kStyleWhitespace);
        // The next line, in this call or a later one, reads its entry state from here.
        ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, static_cast<long>(state));
    }
}
