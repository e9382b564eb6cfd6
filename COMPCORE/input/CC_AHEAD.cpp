// CC_AHEAD: look-ahead in the program text for error recovery (see the header).
#include "CC_AHEAD.h"

#include "CC_GLINE.h"
#include "CC_IN.h"
#include "core/CC_OBJ.h"
#include "core/CC_STAB.h"
#include "parser/CC_DECLR.h"

#include <cstring>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The lines of the text from `from`, split as the program reader splits them (LF, CR LF or a
// lone CR).
std::vector<std::string_view> split_lines(std::string_view text, std::size_t from = 0)
{
    std::vector<std::string_view> lines;
    std::size_t pos = from;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n' && text[end] == '\r')
            ++pos;
        else if (pos < text.size() && text[end] == '\n')
            ++pos;
    }
    return lines;
}

// Whether the line, from `at`, begins with the directive word (not a longer word).
bool directive_word(std::string_view line, std::size_t at, std::string_view word)
{
    return line.substr(at, word.size()) == word &&
           (at + word.size() >= line.size() || !word_char(line[at + word.size()]));
}

enum class LineKind { neutral, c, assembly, asm_open, asm_close };

// The words that begin an assembly statement: the instructions of both processors and the
// assembler's data and placement directives.
const std::set<std::string> &assembly_words()
{
    static const std::set<std::string> words = [] {
        std::set<std::string> w = {"db", "dw", "ds", "dl", "dc", "defb", "defw", "defs", "equ",
                                   "org", "align", "even", "odd", "sjp", "ldp"};
        for (const char *m :
             {"adc", "add", "and", "bit", "call", "ccf", "cp", "in", "out", "in0", "out0", "cpl",
              "bool", "dec", "mul", "djnz", "ioi", "ex", "exx", "ioe", "altd", "ei", "inc",
              "ipset", "ipres", "di", "im", "jp", "jr", "ld", "ldd", "lddr", "ldi", "ldir", "mlt",
              "neg", "nop", "or", "halt", "lret", "lcall", "ljp", "tst", "otim", "otimr", "otdm",
              "otdmr", "tstio", "pop", "push", "res", "ret", "reti", "slp", "rl", "rla", "rlc",
              "rlca", "rld", "rr", "rra", "rrc", "rrca", "retn", "rst", "sbc", "scf", "set",
              "sla", "sra", "srl", "sub", "xor", "uma", "ums", "lddsr", "ldisr", "lsdr", "lsir",
              "lsddr", "lsidr", "setusr", "sures", "rdmode", "syscall", "idet", "cpi", "cpir",
              "cpd", "cpdr", "ini", "inir", "ind", "indr", "outi", "otir", "outd", "otdr", "daa",
              "rrd", "sll"})
            w.insert(m);
        return w;
    }();
    return words;
}

// Whether the text from `at` is an assembly statement: an instruction or directive word
// followed by its operands (not by an assignment, as a C variable of that name would be).
bool assembly_statement(std::string_view line, std::size_t at)
{
    std::size_t end = at;
    while (end < line.size() && word_char(line[end]))
        ++end;
    if (end == at)
        return false;
    std::string word(line.substr(at, end - at));
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!assembly_words().count(word))
        return false;
    if (end < line.size() && !blank(line[end]) && line[end] != ';')
        return false;
    while (end < line.size() && blank(line[end]))
        ++end;
    if (end >= line.size() || line[end] == ';')
        return true;
    if (line[end] == '=' && line.substr(end, 2) != "==")
        return false;
    static const char *const kAssignments[] = {"+=", "-=", "*=", "/=", "%=", "&=", "|=",
                                               "^=", "++", "--", "<<=", ">>="};
    for (const char *a : kAssignments)
        if (line.substr(end, std::char_traits<char>::length(a)) == a)
            return false;
    return true;
}

// What a line of program text is, read on its own. A label alone on its line could be C's or
// the assembler's: neutral, like blank lines, comments and other directives.
LineKind classify(std::string_view line, bool &in_comment)
{
    std::size_t p = 0;
    if (in_comment) {
        const std::size_t close = line.find("*/");
        if (close == std::string_view::npos)
            return LineKind::neutral;
        in_comment = false;
        p = close + 2;
    }
    while (p < line.size() && blank(line[p]))
        ++p;
    if (p >= line.size())
        return LineKind::neutral;
    if (line[p] == '#') {
        if (directive_word(line, p, "#asm"))
            return LineKind::asm_open;
        if (directive_word(line, p, "#endasm"))
            return LineKind::asm_close;
        return LineKind::neutral;
    }
    if (line.substr(p, 2) == "//")
        return LineKind::neutral;
    if (line.substr(p, 2) == "/*") {
        const std::size_t close = line.find("*/", p + 2);
        if (close == std::string_view::npos) {
            in_comment = true;
            return LineKind::neutral;
        }
        std::string_view rest = line.substr(close + 2);
        const std::size_t more = rest.find_first_not_of(" \t");
        if (more == std::string_view::npos)
            return LineKind::neutral;
        return classify(rest, in_comment);
    }
    if (line[p] == ';')
        return LineKind::assembly;  // an assembly comment
    // "c" and a C statement: a line of an assembly block.
    if ((line[p] == 'c' || line[p] == 'C') && p + 1 < line.size() && blank(line[p + 1]))
        return LineKind::assembly;
    std::size_t end = p;
    while (end < line.size() && word_char(line[end]))
        ++end;
    if (end > p && end < line.size() && line[end] == ':' && line.substr(p, end - p) != "default") {
        std::size_t q = end + 1;
        if (q < line.size() && line[q] == ':')
            ++q;
        while (q < line.size() && blank(line[q]))
            ++q;
        if (q >= line.size())
            return LineKind::neutral;
        if (line[q] == ';')
            return LineKind::assembly;
        return assembly_statement(line, q) ? LineKind::assembly : LineKind::c;
    }
    if (assembly_statement(line, p))
        return LineKind::assembly;
    // "name equ value".
    std::size_t second = end;
    while (second < line.size() && blank(line[second]))
        ++second;
    if (end > p && second > end && directive_word(line, second, "equ"))
        return LineKind::assembly;
    // A C line that opens a comment it does not close.
    for (std::size_t k = p; k + 1 < line.size(); ++k) {
        if (line[k] == '"' || line[k] == '\'')
            break;
        if (line[k] == '/' && line[k + 1] == '/')
            break;
        if (line[k] == '/' && line[k + 1] == '*') {
            const std::size_t close = line.find("*/", k + 2);
            if (close == std::string_view::npos) {
                in_comment = true;
                break;
            }
            k = close + 1;
        }
    }
    return LineKind::c;
}

// The assembly delimiters of one compile's program text and what pairs them.
struct AsmPairing {
    uint32_t compile = 0;
    const char *data = nullptr;
    std::size_t size = 0;
    bool valid = false;
    std::vector<std::pair<uint32_t, uint32_t>> unclosed;  // "#asm" line, the line its block ends before
    std::vector<StrayEndasm> strays;
};

AsmPairing g_pairing;

const AsmPairing *pairing()
{
    const std::optional<ProgramTextAhead> ahead = program_text_ahead();
    if (!ahead)
        return nullptr;
    AsmPairing &p = g_pairing;
    if (p.valid && p.compile == ahead->compile && p.data == ahead->text.data() &&
        p.size == ahead->text.size())
        return &p;
    p = AsmPairing{};
    p.compile = ahead->compile;
    p.data = ahead->text.data();
    p.size = ahead->text.size();
    p.valid = true;

    const std::vector<std::string_view> lines = split_lines(ahead->text);
    std::vector<LineKind> kinds(lines.size() + 1, LineKind::neutral);  // by line number
    std::vector<uint16_t> columns(lines.size() + 1, 1);
    bool in_comment = false;
    bool in_block = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool comment = in_block ? false : in_comment;
        LineKind k = classify(lines[i], comment);
        if (!in_block)
            in_comment = comment;
        if (k == LineKind::asm_open)
            in_block = true;
        else if (k == LineKind::asm_close)
            in_block = false;
        kinds[i + 1] = k;
        const std::size_t first = lines[i].find_first_not_of(" \t");
        columns[i + 1] = static_cast<uint16_t>(
            std::min<std::size_t>(first == std::string_view::npos ? 1 : first + 1, 65535));
    }
    const uint32_t last = static_cast<uint32_t>(lines.size());
    const auto block_end = [&](uint32_t open) {
        uint32_t l = open + 1;
        while (l <= last && (kinds[l] == LineKind::assembly || kinds[l] == LineKind::neutral))
            ++l;
        return l;
    };
    uint32_t open = 0;
    for (uint32_t l = 1; l <= last; ++l) {
        if (kinds[l] == LineKind::asm_open) {
            if (open)
                p.unclosed.emplace_back(open, block_end(open));
            open = l;
        } else if (kinds[l] == LineKind::asm_close) {
            if (open) {
                open = 0;
                continue;
            }
            StrayEndasm stray{l, l, columns[l]};
            // Labels, blank lines and comments among them go with them.
            for (uint32_t b = l; b > 1; --b) {
                const LineKind k = kinds[b - 1];
                if (k != LineKind::assembly && k != LineKind::neutral)
                    break;
                stray.first = b - 1;
            }
            p.strays.push_back(stray);
        }
    }
    if (open)
        p.unclosed.emplace_back(open, block_end(open));
    return &p;
}

// A global label ("name::") that begins an assembly line that lost its "#asm": the block it
// stood in is not assembled, but C may use the name the label gave (take its address, call it).
// The name is entered as the block would have entered it, a function entry, with no address:
// its uses then say nothing more than the "#endasm" did, and nothing of the compile is written.
void enter_lost_global_label(const char *line)
{
    while (blank(*line))
        ++line;
    const char *end = line;
    while (word_char(*end))
        ++end;
    if (end == line || std::isdigit(static_cast<unsigned char>(*line)) || end[0] != ':' ||
        end[1] != ':')
        return;
    const std::string name(line, end);
    if (name.size() > kMaxIdentifier || find_symbol(name.c_str(), false, kGlobalTable))
        return;
    symbol *s = add_symbol(name.c_str(), kDeclFunction, 2, 0, kStorageStaticGlobal, nullptr, 0);
    if (s)
        s->asm_label = true;
}

}  // namespace

std::optional<uint32_t> unclosed_asm_block_end(uint32_t asm_line)
{
    const AsmPairing *p = pairing();
    if (!p)
        return std::nullopt;
    for (const auto &[line, end] : p->unclosed)
        if (line == asm_line)
            return end;
    return std::nullopt;
}

std::optional<StrayEndasm> stray_endasm_covering(uint32_t line)
{
    const AsmPairing *p = pairing();
    if (!p)
        return std::nullopt;
    for (const StrayEndasm &s : p->strays)
        if (line >= s.first && line <= s.line)
            return s;
    return std::nullopt;
}

bool unopened_brace_ahead(const char *rest)
{
    const std::optional<ProgramTextAhead> ahead = program_text_ahead();
    if (!ahead)
        return false;
    std::vector<std::string_view> lines = split_lines(ahead->text, ahead->next);
    if (rest)
        lines.insert(lines.begin(), std::string_view(rest));
    int depth = 0;
    bool in_comment = false;
    bool in_block = false;
    bool first = true;
    for (std::string_view line : lines) {
        const bool own_line = !first;
        first = false;
        std::size_t p = 0;
        if (!in_comment && own_line) {
            const std::size_t at = line.find_first_not_of(" \t");
            if (at != std::string_view::npos && line[at] == '#') {
                if (directive_word(line, at, "#asm"))
                    in_block = true;
                else if (directive_word(line, at, "#endasm"))
                    in_block = false;
                continue;
            }
        }
        if (in_block)
            continue;
        for (; p < line.size(); ++p) {
            const char c = line[p];
            if (in_comment) {
                if (c == '*' && p + 1 < line.size() && line[p + 1] == '/') {
                    in_comment = false;
                    ++p;
                }
                continue;
            }
            if (c == '/' && p + 1 < line.size() && line[p + 1] == '/')
                break;
            if (c == '/' && p + 1 < line.size() && line[p + 1] == '*') {
                in_comment = true;
                ++p;
            } else if (c == '"' || c == '\'') {
                for (++p; p < line.size() && line[p] != c; ++p)
                    if (line[p] == '\\')
                        ++p;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (--depth < 0)
                    return true;
            }
        }
    }
    return false;
}

bool read_over_unknown_directive()
{
    const char *p = input_pointer();
    if (*p != '#')
        return false;
    std::size_t n = 1;
    while (word_char(p[n]))
        ++n;
    error_here(msg(kMsgUnknownDirective), std::string(p, n).c_str());
    clear_line();
    return true;
}

bool read_over_stray_endasm()
{
    // A statement kept to its line (an assembly block's C line) reads over no line after it.
    if (no_line_crossing())
        return false;
    const uint32_t line = current_line();
    std::optional<StrayEndasm> stray = stray_endasm_covering(line);
    if (!stray) {
        // Without the program's text to look at: the "#endasm" line alone.
        const char *p = input_pointer();
        if (std::strncmp(p, "#endasm", 7) != 0 || word_char(p[7]))
            return false;
        stray = StrayEndasm{line, line, current_column()};
    }
    // The assembly lines go with their "#endasm": compiled as C they would only say so again.
    const auto used_up = [] { return end_of_input() && !*input_pointer(); };
    while (!used_up() && current_line() <= stray->line) {
        enter_lost_global_label(input_pointer());
        clear_line();
        skip_blanks_across_lines();
    }
    report_bracket_error(static_cast<int>(stray->line), stray->column, msg(kMsgUnmatchedEndasm));
    return true;
}
