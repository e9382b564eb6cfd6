// CC_ARGREV: the reversed argument text of a call, and the index an indexed cofunction's call
// compiles behind its arguments.
#include "CC_ARGREV.h"

#include "CC_HIER.h"
#include "CC_LABELS.h"
#include "input/CC_GLINE.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int g_depth = 0;           // active guards
// The ")" behind the ";" at which the last list broke off, and its line (none: null).
const char *g_list_closer = nullptr;
uint32_t g_list_closer_line = 0;
int g_argument_count = 0;  // of the last list read
int g_blank_arguments = 0;  // of them, those with nothing in them (a list of more than one)
bool g_list_left_open = false;  // the last list read was broken off at a ";"
uint32_t g_literal_left_open_line = 0;  // of the last literal said left open (none: 0)
std::vector<MatchBlockInfo> g_brackets_around_open_literal;  // open when it was said

struct Position {
    uint32_t line = 0;
    unsigned short column = 0;
};

struct Argument {
    std::string text;
    std::vector<Position> positions;
    void add(char c, Position p)
    {
        text.push_back(c);
        positions.push_back(p);
    }
};

// One list read at the input pointer up to its closing ")" (consumed).
struct ReadList {
    std::vector<Argument> arguments{1};
    std::vector<Position> separators;  // of the top-level commas
    Position close;                    // of the ")" (or where the list broke off)
    bool too_long = false;
    bool open = false;                 // broken off at a ";" with no ")" before it
    bool literal_left_open = false;    // said already: the ")" it took along is no more news
};

// The end of a line ends a list that cannot go on to the next one: inside a reversed text (its
// own ")" ends every list in it), at the end of the input, or where the lexer may not cross.
bool list_breaks_off_at_line_end()
{
    return g_depth > 0 || end_of_input() || no_line_crossing();
}

ReadList read_list()
{
    ReadList list;
    int depth = 0;
    int braces = 0;  // of a waitfordone's list inside an argument
    int squares = 0;  // subscripts open inside the list
    bool in_string = false, in_char = false;
    while (is_blank_char(*input_pointer()))
        advance_input(1);
    for (;;) {
        const char c = *input_pointer();
        if (c == '\0') {
            if (list_breaks_off_at_line_end())
                break;
            skip_blanks_across_lines();
            if (*input_pointer() == '\0')
                break;
            // Lines reach the lexer without their outer blanks: the line end between two
            // characters stays a blank, so that "sizeof" at a line's end and "x" at the next
            // line's start do not run into one word.
            Argument &current = list.arguments.back();
            if (!in_string && !in_char && !list.too_long && !current.text.empty() &&
                !is_blank_char(current.text.back()))
                current.add(' ', Position{current_line(), current_column()});
            continue;
        }
        const Position here{current_line(), current_column()};
        list.close = here;
        // A ";" outside every bracket ends the statement: the list was left open before it, and
        // the ";" and what follows it are the statement's, not the list's.
        if (c == ';' && !in_string && !in_char && braces == 0) {
            list.open = true;
            // The groups opened in the list are left open with it: closed in its text, they
            // say nothing more ("f((1;", "f(g(1, 2;").
            for (; depth > 0; --depth)
                list.arguments.back().add(')', here);
            // "cf(1, 2L;)": the ")" right behind the ";" is the list's, put on the wrong side.
            const char *after = input_pointer() + 1;
            while (is_blank_char(*after))
                ++after;
            if (*after == ')') {
                g_list_closer = after;
                g_list_closer_line = here.line;
            }
            break;
        }
        advance_input(1);
        Argument &current = list.arguments.back();
        if (in_string || in_char) {
            current.add(c, here);
            if (c == '\\' && *input_pointer() != '\0') {
                current.add(*input_pointer(), Position{current_line(), current_column()});
                advance_input(1);
            } else if (c == (in_string ? '"' : '\'')) {
                in_string = in_char = false;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            // One left open on its line ends where its operand ends: said once, and closed
            // in the list's text (a character constant with its first character), so
            // that the rest of the line stays the list's.
            const char *text = input_pointer();
            // A "]" or "}" with nothing of its kind open in the list ends no operand of it
            // ("f(']);"): it is the literal's.
            std::string enders = ",;)";
            if (squares > 0)
                enders += ']';
            if (braces > 0)
                enders += '}';
            const std::size_t open =
                list.too_long ? kLiteralClosed : open_literal_length(text, c, enders.c_str());
            if (open != kLiteralClosed) {
                report_open_literal(c);
                list.literal_left_open = true;
                const std::size_t kept =
                    c == '"' || text[0] == '\\' ? open : std::min<std::size_t>(open, 1);
                current.add(c, here);
                // A character constant with nothing in it stands for the character 0.
                if (c == '\'' && kept == 0) {
                    current.add('\\', here);
                    current.add('0', here);
                }
                for (std::size_t k = 0; k < open; ++k) {
                    if (k < kept)
                        current.add(*input_pointer(), Position{current_line(), current_column()});
                    advance_input(1);
                }
                current.add(c, Position{current_line(), current_column()});
                continue;
            }
            (c == '"' ? in_string : in_char) = true;
        } else if (c == '{' && closer_ahead_on_line(input_pointer()) == ')') {
            ++depth;  // "f{p)": a call's "(" of the wrong kind, read as it by the parse
        } else if (c == '{' && closer_ahead_on_line(input_pointer()) == ']') {
            // "buf{k]": a subscript's "[" of the wrong kind, no bracket of the list; its "]"
            // closes it
            ++squares;
        } else if (c == '{') {
            ++braces;
        } else if (c == '}') {
            braces -= braces > 0 ? 1 : 0;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == '[') {
            ++squares;
        } else if (c == ']' && squares > 0) {
            --squares;
        } else if (c == ']' && depth == 0 && braces == 0 && !list.literal_left_open &&
                   closer_said_by_matcher(')', ']', static_cast<int>(here.line), here.column)) {
            // "f(1];": the list's ")" written as "]", said once by the matcher, which took the
            // list's "(" off with it; the list ends here, and its "(" is noted again for the ")"
            // the call reads at the end of its text.
            note_bracket('(', static_cast<int>(here.line), here.column);
            break;
        } else if (c == ',' && depth == 0) {
            list.separators.push_back(here);
            if (list.arguments.size() == static_cast<size_t>(kMaxCallArguments))
                list.too_long = true;
            if (!list.too_long)
                list.arguments.emplace_back();
            continue;
        }
        if (!list.too_long)
            current.add(c, here);
    }
    return list;
}

// The characters of a list and their positions, the arguments in the order given.
struct PositionedText {
    std::string text;
    std::unique_ptr<ExpandableBuffer<uint32_t>> lines =
        std::make_unique<ExpandableBuffer<uint32_t>>();
    std::unique_ptr<ExpandableBuffer<unsigned short>> columns =
        std::make_unique<ExpandableBuffer<unsigned short>>();
    void put(char c, Position p)
    {
        text.push_back(c);
        (void)lines->append(p.line);
        (void)columns->append(p.column);
    }
    void put(const Argument &a)
    {
        for (size_t k = 0; k < a.text.size(); ++k)
            put(a.text[k], a.positions[k]);
    }
    LexerPlace place() const
    {
        return LexerPlace{text.c_str(), text.c_str(), 0, lines.get(), columns.get()};
    }
};

bool blank(const std::string &text)
{
    for (char c : text)
        if (!is_blank_char(c))
            return false;
    return true;
}

}  // namespace

ReverseFunctionArguments::ReverseFunctionArguments()
{
    ReadList list = read_list();
    g_list_left_open = list.open;
    g_blank_arguments = 0;
    if (list.open && !list.literal_left_open)
        error_here(msg(kMsgListNotClosed), ")");
    if (list.too_long) {
        error_here(msg(kMsgCallTooLong));
        g_argument_count = 0;
        return;
    }
    const size_t n = list.arguments.size();
    g_argument_count = (n == 1 && blank(list.arguments[0].text)) ? 0 : static_cast<int>(n);
    g_blank_arguments = n > 1 ? static_cast<int>(std::count_if(
                                    list.arguments.begin(), list.arguments.end(),
                                    [](const Argument &a) { return blank(a.text); }))
                              : 0;
    if (g_depth >= kMaxCallNesting) {
        // The list has been read over and is not compiled: the calls inside it, however deep
        // they go, take no more of the parser's stack.
        error_here(msg(kMsgCallsTooDeep));
        g_argument_count = 0;
        return;
    }

    PositionedText out;
    for (size_t i = n; i-- > 0;) {
        out.put(list.arguments[i]);
        if (i != 0)
            out.put(',', list.separators[i - 1]);
    }
    out.put(')', list.close);
    m_text = std::move(out.text);
    m_lines = std::move(out.lines);
    m_columns = std::move(out.columns);

    m_saved = lexer_place();
    restore_lexer_place(LexerPlace{m_text.c_str(), m_text.c_str(), 0, m_lines.get(), m_columns.get()});
    ++g_depth;
    m_active = true;
}

ReverseFunctionArguments::~ReverseFunctionArguments()
{
    if (!m_active)
        return;
    --g_depth;
    restore_lexer_place(m_saved);
}

bool read_over_closer_of_open_list()
{
    if (g_list_closer == nullptr || input_pointer() != g_list_closer ||
        current_line() != g_list_closer_line)
        return false;
    g_list_closer = nullptr;
    advance_input(1);
    return true;
}

void note_literal_left_open(uint32_t line)
{
    g_literal_left_open_line = line;
    g_brackets_around_open_literal.clear();
    if (line != 0)
        g_brackets_around_open_literal = open_brackets();
}

bool closer_taken_by_open_literal(char c, uint32_t line)
{
    if ((c != ')' && c != ']') || g_literal_left_open_line == 0)
        return false;
    // The parse may have read over blanks to a later line before it missed the closer
    // ("if (g(");') > 0)" with the statement on the next line): the bracket it closes was
    // open around the literal, which took its closer along.
    const std::vector<MatchBlockInfo> open = open_brackets();
    const bool around = !open.empty() && open.size() <= g_brackets_around_open_literal.size() &&
                        open.back().kind == (c == ')' ? 6 : 4) && [&open] {
                            const MatchBlockInfo &then = g_brackets_around_open_literal[open.size() - 1];
                            return then.kind == open.back().kind && then.line == open.back().line &&
                                   then.column == open.back().column;
                        }();
    if (line != g_literal_left_open_line && !around)
        return false;
    take_missed_closer(c);
    return true;
}

int reversed_argument_count() { return g_argument_count; }
int reversed_blank_argument_count() { return g_blank_arguments; }
int reversed_argument_depth() { return g_depth; }
bool reversed_list_left_open() { return g_list_left_open; }

void set_reversed_argument_count(int count) { g_argument_count = count; }

// ---- a list kept for two readings ----------------------------------------------------------------

struct ArgumentListCopy::Text : PositionedText {};

ArgumentListCopy::ArgumentListCopy() : m_copy(std::make_unique<Text>())
{
    while (is_blank_char(*input_pointer()))
        advance_input(1);
    if (*input_pointer() != '(')
        return;
    const Position open{current_line(), current_column()};
    advance_input(1);
    ReadList list = read_list();
    if (list.open && !list.literal_left_open)
        error_here(msg(kMsgListNotClosed), ")");
    m_copy->put('(', open);
    for (size_t i = 0; i < list.arguments.size(); ++i) {
        if (i != 0)
            m_copy->put(',', list.separators[i - 1]);
        m_copy->put(list.arguments[i]);
    }
    m_copy->put(')', list.close);
    m_saved = lexer_place();
    m_saved_no_crossing = no_line_crossing();
    // The copy holds the whole list: nothing is read beyond it.
    set_no_line_crossing(true);
    restore_lexer_place(m_copy->place());
    m_active = true;
}

ArgumentListCopy::~ArgumentListCopy()
{
    if (!m_active)
        return;
    set_no_line_crossing(m_saved_no_crossing);
    restore_lexer_place(m_saved);
}

void ArgumentListCopy::rewind()
{
    if (m_active)
        restore_lexer_place(m_copy->place());
}

// ---- an indexed cofunction's index kept for its call ------------------------------------------------

struct KeptIndexText::Text : PositionedText {};

KeptIndexText::KeptIndexText() : m_copy(std::make_unique<Text>()) {}
KeptIndexText::~KeptIndexText() = default;

namespace {

// Reads an index's text as far as its own line goes: the brackets open in it carry over from
// line to line.
struct IndexScan {
    enum class Stop { closed, mistake, line_end };
    std::vector<char> open;  // "(" and "[" open inside the index

    // From `p` on: `end` is left at the index's "]" (closed), at the mistake, or at the line's end.
    Stop scan(const char *p, const char *&end)
    {
        for (;;) {
            end = p;
            const char c = *p;
            if (c == '\0')
                return Stop::line_end;
            if (c == '"' || c == '\'') {
                const char *past = c_literal_end(p);
                if (!past)
                    return Stop::mistake;
                p = past;
                continue;
            }
            if (c == '(' || c == '[') {
                open.push_back(c);
            } else if (c == ')' || c == ']') {
                if (open.empty())
                    return c == ']' ? Stop::closed : Stop::mistake;
                if (open.back() != (c == ')' ? '(' : '['))
                    return Stop::mistake;
                open.pop_back();
            } else if (c == '{' || c == '}' || c == ';') {
                return Stop::mistake;
            }
            ++p;
        }
    }
};

}  // namespace

std::unique_ptr<KeptIndexText> keep_index_text()
{
    IndexScan scan;
    const char *end = nullptr;
    IndexScan::Stop stop = scan.scan(input_pointer(), end);
    if (stop == IndexScan::Stop::mistake ||
        (stop == IndexScan::Stop::line_end && (no_line_crossing() || end_of_input())))
        return nullptr;
    auto kept = std::unique_ptr<KeptIndexText>(new KeptIndexText());
    KeptIndexText::Text &copy = *kept->m_copy;
    for (;;) {
        while (input_pointer() != end) {
            copy.put(*input_pointer(), Position{current_line(), current_column()});
            advance_input(1);
        }
        if (stop == IndexScan::Stop::closed) {
            copy.put(']', Position{current_line(), current_column()});
            advance_input(1);
            kept->m_closed = true;
            break;
        }
        if (stop == IndexScan::Stop::mistake || no_line_crossing())
            break;
        // Lines reach the lexer without their outer blanks: the line end stays a blank.
        skip_blanks_across_lines();
        if (*input_pointer() == '\0')
            break;
        if (!copy.text.empty() && !is_blank_char(copy.text.back()))
            copy.put(' ', Position{current_line(), current_column()});
        stop = scan.scan(input_pointer(), end);
    }
    if (!kept->m_closed)
        return kept;
    // Noted now, in the order a reading in place notes them: the "]" closes the "[" before the
    // call's own brackets are read.
    const char *text = copy.text.c_str();
    for (std::size_t k = 0; k < copy.text.size();) {
        const char c = text[k];
        if (c == '"' || c == '\'') {
            k = static_cast<std::size_t>(c_literal_end(text + k) - text);
            continue;
        }
        if (std::strchr("()[]", c))
            note_bracket(c, static_cast<int>((*copy.lines)[k]), (*copy.columns)[k]);
        ++k;
    }
    return kept;
}

KeptIndexText::Reading::Reading(const KeptIndexText &kept)
    : m_saved(lexer_place()), m_saved_no_crossing(no_line_crossing())
{
    if (kept.m_closed)
        m_noted = std::make_unique<BracketsNotedAlready>();
    // The copy holds the whole index: nothing is read beyond it.
    set_no_line_crossing(true);
    restore_lexer_place(kept.m_copy->place());
}

KeptIndexText::Reading::~Reading()
{
    set_no_line_crossing(m_saved_no_crossing);
    restore_lexer_place(m_saved);
}
