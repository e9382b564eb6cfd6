// CC_ARGREV: the argument list of a call read again from its last argument to its first.
// Arguments are pushed last to first, but the one-pass compiler generates code while it reads;
// so at the "(" of a call the whole list is read, a new text holding the arguments in reverse
// order is built, and the lexer reads that text instead. Every character of the new text keeps
// the source line and column it came from, so diagnostics point into the source file. Used by
// the bit and port-I/O built-ins of the code generator (CC_Z80BLT) and by the calls. An indexed
// cofunction's index is kept the same way, to be compiled behind its call's arguments.
#pragma once

#include "input/CC_IN.h"

#include <cstdint>
#include <memory>
#include <string>

class BracketsNotedAlready;

// A guard created at the input pointer just behind a call's "(". Active when the list could be
// read: the lexer then reads "last, ..., first)" (an empty list: ")"), and the destructor puts
// it back behind the list's ")" with the source's line and column maps. Inactive after error
// 489 (more than 50 arguments) or 610 (more than kMaxCallNesting lists open at once): the list
// has been read over and the input stands behind it.
// Guards nest (an argument that holds a call); each is destroyed before the one outside it.
class ReverseFunctionArguments {
public:
    ReverseFunctionArguments();
    ~ReverseFunctionArguments();
    ReverseFunctionArguments(const ReverseFunctionArguments &) = delete;
    ReverseFunctionArguments &operator=(const ReverseFunctionArguments &) = delete;

    [[nodiscard]] bool active() const { return m_active; }
    // The text the lexer reads while the guard is active.
    [[nodiscard]] const std::string &text() const { return m_text; }

private:
    LexerPlace m_saved;
    std::string m_text;
    std::unique_ptr<ExpandableBuffer<uint32_t>> m_lines;
    std::unique_ptr<ExpandableBuffer<unsigned short>> m_columns;
    bool m_active = false;
};

// A list broken off at a ";" with a ")" right behind it ("cf(1, 2L;)"): that ")" is the list's,
// said with the list. At the input pointer (where the statement after the ";" begins) it is read
// over without a word; true then.
bool read_over_closer_of_open_list();
// A literal said left open at `line`: a string runs to its line's end, a character constant to
// its operand's. 0 forgets it (a new compile).
void note_literal_left_open(uint32_t line);
// A ")" or "]" the parse misses at `line` behind the literal said left open ("if (g(");') > 0)"):
// the literal took it along when it stood on the literal's line or closes a bracket open around
// the literal; it is taken as there without a word. False (nothing done) otherwise.
bool closer_taken_by_open_literal(char c, uint32_t line);
// The number of arguments of the last list read (0 for an empty list).
int reversed_argument_count();
// Of them, the arguments with nothing in them ("f(a, , b)", "f(a, b, )"): each is refused
// where it stands, and what it stood for (an argument forgotten, or a "," too many) is not known.
int reversed_blank_argument_count();
// Guards active right now.
int reversed_argument_depth();
// The last list read was broken off at a ";": how many arguments it was meant to hold is not
// known, so it is not counted against the prototype.
bool reversed_list_left_open();
// Puts back a count saved before a nested list was read.
void set_reversed_argument_count(int count);

// The argument list at the input pointer ("(" ... ")", across lines) read once and kept, the
// arguments in their own order and every character at its source position: while the copy
// lives the lexer reads it, from its "(" and again after `rewind`, and never beyond its ")";
// afterwards the input stands behind the list. A built-in's checking pass and its expansion so
// read the same characters. Inactive (nothing read) when no "(" stands at the input pointer.
class ArgumentListCopy {
public:
    ArgumentListCopy();
    ~ArgumentListCopy();
    ArgumentListCopy(const ArgumentListCopy &) = delete;
    ArgumentListCopy &operator=(const ArgumentListCopy &) = delete;

    [[nodiscard]] bool active() const { return m_active; }
    void rewind();

private:
    struct Text;
    std::unique_ptr<Text> m_copy;
    LexerPlace m_saved;
    bool m_saved_no_crossing = false;
    bool m_active = false;
};

// An indexed cofunction's index, its "[" read, kept from the input pointer through its "]" with
// every character at its source position: the call compiles it where its code runs, behind the
// arguments the call pushed, so that it reads automatics and parameters at the stack depth there.
class KeptIndexText {
public:
    KeptIndexText();
    ~KeptIndexText();
    KeptIndexText(const KeptIndexText &) = delete;
    KeptIndexText &operator=(const KeptIndexText &) = delete;

    // The copy ends with the index's "]". Otherwise the index ran over lines into a mistake
    // (a ";", a brace, a closer of the other kind, a literal left open), before which it ends.
    [[nodiscard]] bool closed() const { return m_closed; }

    // While one lives the lexer reads the copy from its start, never beyond its end; the
    // brackets of a closed copy, noted as it was kept, are not noted again.
    class Reading {
    public:
        explicit Reading(const KeptIndexText &kept);
        ~Reading();
        Reading(const Reading &) = delete;
        Reading &operator=(const Reading &) = delete;

    private:
        LexerPlace m_saved;
        bool m_saved_no_crossing = false;
        std::unique_ptr<BracketsNotedAlready> m_noted;
    };

private:
    friend std::unique_ptr<KeptIndexText> keep_index_text();
    struct Text;
    std::unique_ptr<Text> m_copy;
    bool m_closed = false;
};

// Keeps the index at the input pointer (its "[" read): read through its "]", across lines, its
// brackets noted as a reading in place notes them, the input left behind the "]". Null, and
// nothing read, when a mistake ends it on the line it starts on, or that line cannot be left:
// it is compiled where it stands, as written.
[[nodiscard]] std::unique_ptr<KeptIndexText> keep_index_text();

inline constexpr int kMaxCallArguments = 50;
inline constexpr int kMaxCallNesting = 18;

enum : uint32_t {
    kMsgCallTooLong = 489,      // "Function call too long."
    kMsgCallsTooDeep = 610,     // "Internal limit: Calls nested too deep."
    kMsgListNotClosed = 492,    // "%s is missing/expected."
};
