// Random whole programs, made from a seed, compiled by kxcc and run by kxrun --console on each
// processor with and without debug code. The generator builds every statement and expression as
// text and, beside it, as a step of an interpreter over the same tree that computes with the
// target's types (int and unsigned of 16 bits, long of 32, char unsigned of 8, wrap-around, the
// promotions of a 16-bit int); the program mixes what it computes into a checksum and prints it
// after every call main makes, and the interpreter's run of main gives the lines it must print.
//
// A program holds: structures of 1 to 33 bytes with scalar, array, nested structure and
// function pointer members, passed to and returned from functions by value; functions of up to
// eight mixed parameters in levels (a function calls only those of lower levels, so every run
// ends), some of them "xmem", some recursive to a bounded depth; pointers to functions in
// variables, tables, structure members and parameters, and returned by calls (through a typedef,
// by the nested declarator, dereferenced, from a function that returns a pointer to such a
// function, with a list or without one), whose prototypes' parameter types differ from the arguments' (the call converts);
// pointers to chars, ints, longs and structures; local
// frames past 255 bytes; if/else, for, while, do, switch with fall-through and default,
// break, continue and forward goto.
//
// What C leaves open is never generated: a divisor is "((e) & 15) + 1", a shift count is masked
// into its operand's width, no operation has two constant operands (the compiler keeps a folded
// int exact), a call is a statement of its own (its effects are ordered), every variable is set
// before it is read, loops count a counter nothing else writes.
//
// Each program also has a concurrent form that must print the same (render, below): main's
// statements in a costatement, a share of the functions cofunctions (some indexed) called through
// "waitfordone", yields and waitfors between statements that change no value; it is compiled as
// written and under "#memmap xmem", "#class static" and "#useix", on every processor variant and
// on the Vireon 3000 with separate instruction and data spaces.
//
// The test in CI runs three fixed seeds with every shape the compiler gets right (kCiWithout
// names those left out), and the concurrent forms of two more. "./kx randprog N [--first SEED]
// [--without SHAPE,...] [--concurrent]" runs the generator over N seeds (RandomProgramSeeds,
// below), with --concurrent their concurrent forms; KX_RANDPROG_TRACE=1 makes the programs print
// the checksum after every step that mixes or stores a value, to find the first statement that
// goes wrong.
#include "KxccSupport.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kxcc_test;

// ---- the target's arithmetic ---------------------------------------------------------------

enum Ty : uint8_t { kChar = 1, kInt = 2, kUnsigned = 3, kLong = 4, kULong = 5 };
constexpr Ty kScalars[] = {kChar, kInt, kUnsigned, kLong, kULong};

int bit_width(Ty t) { return t == kChar ? 8 : t <= kUnsigned ? 16 : 32; }
int byte_size(Ty t) { return bit_width(t) / 8; }
// The number a value's bits stand for in its type.
int64_t number(Ty t, uint32_t bits)
{
    if (t == kInt)
        return static_cast<int16_t>(bits);
    if (t == kLong)
        return static_cast<int32_t>(bits);
    return bits;
}
// A number wrapped into a type's width.
uint32_t wrap(Ty t, int64_t v)
{
    const auto u = static_cast<uint32_t>(static_cast<uint64_t>(v));
    return bit_width(t) == 32 ? u : u & ((1u << bit_width(t)) - 1);
}
uint32_t cast_to(Ty from, uint32_t bits, Ty to) { return wrap(to, number(from, bits)); }
Ty promote(Ty t) { return t == kChar ? kInt : t; }
// The usual arithmetic conversions at these widths: a long holds every 16-bit unsigned.
Ty arithmetic(Ty a, Ty b) { return std::max(promote(a), promote(b)); }

std::string type_name(Ty t, bool plain_char = false)
{
    switch (t) {
    case kChar: return plain_char ? "char" : "unsigned char";
    case kInt: return "int";
    case kUnsigned: return "unsigned";
    case kLong: return "long";
    case kULong: return "unsigned long";
    }
    return "?";
}

// A constant of a type as C writes it, with the value's own bits.
std::string literal(Ty t, uint32_t bits)
{
    const int64_t n = number(t, bits);
    switch (t) {
    case kChar: return std::to_string(n);
    case kInt: return n == -32768 ? "(-32767-1)" : std::to_string(n);
    case kUnsigned: return std::to_string(n) + "u";
    case kLong: return n == INT32_MIN ? "(-2147483647L-1L)" : std::to_string(n) + "L";
    case kULong: return std::to_string(n) + "UL";
    }
    return "0";
}

// ---- shapes a program may leave out --------------------------------------------------------

enum Shape : uint32_t {
    kFptrConvert = 1u << 0,  // a call through a pointer converts its arguments
    kCommaLogic = 1u << 1,   // a comma expression as an operand of "&&" or "||"
    kCallMember = 1u << 2,   // a member or element of a structure a call returns
    kLabelName = 1u << 3,    // a label named like a variable
    kXmem = 1u << 4,
    kBigFrame = 1u << 5,     // locals past 255 bytes of frame
    kRecursion = 1u << 6,
    kGotoShape = 1u << 7,
    kFptr = 1u << 8,         // pointers to functions
    kStructArg = 1u << 9,    // structures passed by value
    kCharStep = 1u << 10,    // a char constant below 4 (added or subtracted as a step)
    kRetFptr = 1u << 11,     // a call through the pointer a call returns
    kBigCode = 1u << 12,     // one xmem function whose code crosses 32 KB or 64 KB
    kLocalProto = 1u << 13,  // bodies in reverse order, some callees declared only inside callers
    // Of the concurrent form only (the program's draws never look at them):
    kCofStruct = 1u << 14,      // a cofunction that returns a structure
    kCofStructCall = 1u << 15,  // a cofunction that stores a structure a call returns
    kCofIndexed = 1u << 16,     // indexed cofunctions
    kCofSingle = 1u << 17,      // single-user cofunctions
    kDeclaration = 1u << 18,    // a one-line block that declares a tag, enum, literal, static...
};
constexpr int kShapeCount = 19;
constexpr uint32_t kAllShapes = (1u << kShapeCount) - 1;
constexpr const char *kShapeNames[kShapeCount] = {"fptrconvert", "commalogic", "callmember",
                                                  "labelname",   "xmem",       "bigframe",
                                                  "recursion",   "goto",       "fptr",
                                                  "structarg",   "charstep",   "retfptr",
                                                  "bigcode",     "localproto", "cofstruct",
                                                  "cofstructcall", "cofindexed", "cofsingle",
                                                  "declaration"};

// ---- the interpreter's state ---------------------------------------------------------------

using Slots = std::vector<uint32_t>;  // an object: its scalars (and pointers) in order

struct TooLong {};  // the program would run longer than the budget: it is drawn again

struct Env {
    std::vector<Slots> globals;
    std::map<int, uint32_t> statics;  // the block statics by number, once set
    std::vector<std::vector<Slots>> frames;
    std::string out;
    long steps = 0, limit = 0;
    int label = -1;  // the label a goto on its way out of blocks is looking for
    Slots returned;
};

enum Flow { kNormal, kBreak, kContinue, kReturn, kGoto };
using Run = std::function<Flow(Env &)>;
using Eval = std::function<uint32_t(Env &)>;
// Where an object's scalar lies: the object and the slot in it.
struct Ref {
    Slots *object;
    int at;
};
using Locate = std::function<Ref(Env &)>;

struct VarRef {
    bool global;
    int id;
    Slots &in(Env &env) const { return global ? env.globals[id] : env.frames.back()[id]; }
};

// ---- types of the generated program --------------------------------------------------------

struct CType {
    enum Kind { kScalar, kStruct, kFunction } kind = kScalar;
    Ty t = kInt;
    int id = 0;  // the structure or the pointer's signature
    bool operator==(const CType &o) const
    {
        return kind == o.kind && (kind == kScalar ? t == o.t : id == o.id);
    }
};
CType scalar(Ty t) { return {CType::kScalar, t, 0}; }

struct Field {
    std::string name;
    CType type;
    int count = 0;  // an array member's length
    int slot = 0;   // its first slot in the structure
};
struct StructDef {
    std::string name;
    std::vector<Field> fields;
    int slots = 0, bytes = 0;
};
// The prototype of the functions a pointer reaches.
struct Signature {
    Ty result;
    std::vector<Ty> params;
    std::vector<int> targets;  // the functions of exactly this prototype
};

struct Var {
    std::string name;
    CType type;      // of the variable, an array's element or what the pointer points to
    int count = 0;   // an array's length
    VarRef ref{true, 0};
    bool readonly = false;  // a loop counter, the depth of a recursion
    bool pointer = false;   // points into `into` (an array), at an element below `reach`
    VarRef into{true, 0};
    int reach = 0;
};

struct Function {
    std::string name;
    bool returns = false;
    CType result;
    std::vector<CType> params;
    int level = 0;
    bool xmem = false;
    bool recursive = false;  // its first parameter is the depth left
    std::vector<int> local_slots;
    Run body;
    // What the concurrent form needs to know: who calls it directly, whether a caller takes a
    // member of what it returns ("f(a).m", which a waitfordone cannot hold), whether it stores a
    // structure a call returns.
    std::set<int> callers;
    bool member_called = false;
    bool stores_struct_call = false;
};

struct Expr {
    std::string text;
    Ty t = kInt;
    bool constant = false;
    bool comma = false;
    Eval eval;
};
struct Place {
    std::string text;
    CType type;
    Locate at;
    bool plain = false;  // a variable named alone
};
struct Stmt {
    std::string text;
    Run run;
};

uint32_t read_slot(const Ref &r) { return (*r.object)[static_cast<size_t>(r.at)]; }

// ---- the concurrent form --------------------------------------------------------------------

// Which functions the concurrent form makes cofunctions, and the seed of its waits.
struct Transform {
    std::vector<bool> cofunction;
    std::vector<int> instances;  // of an indexed cofunction (2 or 3), else 0
    std::vector<bool> single_user;
    int main_index = -1;
    uint32_t seed = 0;
};

// The marked text without its marks (`t` null), or moved into the concurrent constructs: main's
// statements in a costatement that a loop runs until its last statement, the functions `t`
// names made cofunctions, each direct call of one inside "waitfordone { ... }", and between the
// statements of those and of main a "yield", a "waitfor" that passes at the third test or a
// yield under a condition, none of which changes a value the program computes (only "cwait",
// which nothing mixes into the checksum). An indexed cofunction is declared with its instances
// ("f3[2](...)") and each call takes the next instance in turn.
std::string render(const std::string &marked, const Transform *t)
{
    std::mt19937 rng(t ? t->seed : 0);
    std::map<int, int> turns;  // per indexed cofunction: its calls so far
    // "fN(" in `text` from `from` on, not inside another name, made "fN[k](".
    const auto index_name = [](std::string &text, size_t from, int n, int k) {
        const std::string name = "f" + std::to_string(n) + "(";
        for (size_t at = text.find(name, from); at != std::string::npos; at = text.find(name, at + 1))
            if (at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) {
                text.insert(at + name.size() - 1, "[" + std::to_string(k) + "]");
                return;
            }
    };
    std::string out;
    size_t at = 0;
    while (at < marked.size()) {
        size_t end = marked.find('\n', at);
        end = end == std::string::npos ? marked.size() : end + 1;
        const std::string line = marked.substr(at, end - at);
        at = end;
        if (line.find('\x01') == std::string::npos) {
            out += line;
            continue;
        }
        std::string rendered;
        bool drop = false;
        // The indexed cofunction whose name comes next on the line, and the index it takes.
        int indexed = -1, index = 0;
        size_t indexed_from = 0;
        for (size_t i = 0; i < line.size();) {
            if (line[i] != '\x01') {
                rendered += line[i++];
                continue;
            }
            const char kind = line[i + 1];
            const size_t close = line.find('\x02', i);
            const int n = std::stoi(line.substr(i + 2, close - i - 2));
            i = close + 1;
            const bool cof = t && n >= 0 && static_cast<size_t>(n) < t->cofunction.size() && t->cofunction[n];
            const int instances = cof ? t->instances[static_cast<size_t>(n)] : 0;
            switch (kind) {
            case 'H':
                rendered += !cof ? "" : t->single_user[static_cast<size_t>(n)] ? "scofunc " : "cofunc ";
                if (instances)
                    indexed = n, index = instances, indexed_from = rendered.size();
                break;
            case 'A': rendered += t ? "auto " : ""; break;
            case 'C':
                rendered += cof ? "waitfordone { " : "";
                if (instances)
                    indexed = n, index = turns[n]++ % instances, indexed_from = rendered.size();
                break;
            case 'E': rendered += cof ? " }" : ""; break;
            case 'Y': {
                drop = true;
                if (!t || !(cof || n == t->main_index))
                    break;
                const uint32_t r = rng() % 100;
                drop = r >= 50;
                rendered += r < 25 ? "yield;" : r < 40 ? "waitfor(++cwait % 3u == 0u);" : "if (++cwait & 1u) yield;";
                break;
            }
            case 'M':
                drop = !t;
                rendered += "    cdone = 0;\n    for (;;) {\n    costate {";
                break;
            case 'N':
                drop = !t;
                rendered += "    cdone = 1;\n    }\n    if (cdone)\n        break;\n    }";
                break;
            }
        }
        if (indexed >= 0)
            index_name(rendered, indexed_from, indexed, index);
        if (!drop)
            out += rendered;
    }
    return out;
}

// ---- the assembly form ----------------------------------------------------------------------

// Whether a rendered line is a whole statement by itself: it ends in ";" or "}", opens no
// bracket it does not close (outside quotes) and continues none ("}", "else").
bool whole_statement_line(const std::string &line)
{
    const size_t first = line.find_first_not_of(' ');
    const size_t last = line.find_last_not_of(" \n");
    if (first == std::string::npos || (line[last] != ';' && line[last] != '}') || line[first] == '}' ||
        line.compare(first, 4, "else") == 0)
        return false;
    int round = 0, curly = 0;
    char quote = 0;
    for (size_t i = first; i <= last; ++i) {
        const char c = line[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else {
            round += c == '(' ? 1 : c == ')' ? -1 : 0;
            curly += c == '{' ? 1 : c == '}' ? -1 : 0;
            if (round < 0 || curly < 0)
                return false;
        }
    }
    return round == 0 && curly == 0 && quote == 0;
}

// The plain program with each one-line statement that begins a statement of a body (the line
// after a yield point) made the C line of an "#asm" block of its own, under origins that put the
// code in a first xmem origin of `first_size` bytes with a large follower, every function in
// xmem code. A block that would run past the first origin's end moves whole to the follower.
std::string render_assembly(const std::string &marked, uint32_t first_size)
{
    char origins[200];
    std::snprintf(origins, sizeof origins,
                  "#xcodorg xa 0x30 0xE000 0x%X apply\n"
                  "#xcodorg xb 0x30 0x%X 0x40000 follows xa\n"
                  "#memmap xmem\n",
                  first_size, 0xE000 + first_size);
    std::string out = origins;
    bool statement_begins = false;
    size_t at = 0;
    while (at < marked.size()) {
        size_t end = marked.find('\n', at);
        end = end == std::string::npos ? marked.size() : end + 1;
        const std::string line = marked.substr(at, end - at);
        at = end;
        const bool yield_point = line.find("\x01Y") != std::string::npos;
        const std::string rendered = render(line, nullptr);
        if (statement_begins && !yield_point && whole_statement_line(rendered)) {
            const size_t first = rendered.find_first_not_of(' ');
            const size_t last = rendered.find_last_not_of(" \n");
            out += "#asm\n" + rendered.substr(0, first) + "c " +
                   rendered.substr(first, last + 1 - first) + "\n#endasm\n";
        } else {
            out += rendered;
        }
        statement_begins = yield_point;
    }
    return out;
}

// ---- the generator -------------------------------------------------------------------------

struct Program {
    std::string source;
    std::string expected;
    // The same program moved into the concurrent constructs (see render_concurrent): it must
    // print the same.
    std::string concurrent;
    int cofunctions = 0;
    // The same program with its one-line statements as C lines of "#asm" blocks, every function
    // in xmem code, in a first xmem origin of a few KB that another follows: the blocks near its
    // end are measured before they are placed (see render_assembly). It must print the same.
    std::string assembly;
};

// Marks in the text the generator writes, each "\x01" KIND NUMBER "\x02", NUMBER a function's
// index; the plain rendering drops them, the concurrent one turns them into its constructs:
// 'H' before a function's head ("cofunc "), 'A' before a local of a recursive function ("auto ",
// which keeps it on the stack under "#class static"), 'Y' alone on a line between two statements
// of a body (a yield, a waitfor or nothing), 'C' ... 'E' around a statement that calls the
// function directly ("waitfordone { ... }"), 'M' and 'N' on lines of their own around main's
// statements (the costatement and the loop that runs it until it is done).
std::string mark(char kind, int n)
{
    return std::string("\x01") + kind + std::to_string(n) + "\x02";
}

class Generator {
public:
    // `big_code`: the bytes of code the big function should pass (0: none).
    Generator(uint32_t seed, uint32_t shapes, int functions, int big_code = 0)
        : m_rng(seed), m_seed(seed), m_shapes(shapes), m_function_count(functions),
          m_big_code(big_code)
    {
    }

    Program make();

private:
    std::mt19937 m_rng;
    uint32_t m_seed;
    uint32_t m_shapes;
    int m_function_count;
    int m_big_code;
    std::optional<Stmt> m_big_call;  // main's call of the big function, when there is one
    int m_traced = 0;  // mixing statements made
    int m_declarations = 0;  // blocks that declare what they use
    std::vector<StructDef> m_structs;
    std::vector<Signature> m_sigs;
    std::vector<Var> m_globals;
    std::vector<int> m_sig_tables;  // per prototype: its global table of four pointers
    std::vector<Function> m_functions;

    // The function being made.
    struct Scope {
        int function = -1;
        int level = 0;
        std::vector<Var> locals;
        std::vector<int> ready;          // locals set so far (all once the body begins)
        std::vector<int> counters;       // loop counters free for a nested loop
        std::vector<int> active;         // loop counters of the loops around
        int loops = 0;
        int switches = 0;
        std::vector<std::pair<int, std::string>> ahead;  // labels a goto may reach
        std::set<std::string> label_names;
        int next_label = 0;
        int calls = 0;
    } m_scope;

    bool allowed(uint32_t shape) const { return (m_shapes & shape) != 0; }
    int pick(int n) { return static_cast<int>(m_rng() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    Ty any_scalar() { return kScalars[pick(5)]; }

    int slots_of(const CType &t) const
    {
        return t.kind == CType::kStruct ? m_structs[static_cast<size_t>(t.id)].slots : 1;
    }
    int bytes_of(const CType &t) const
    {
        return t.kind == CType::kStruct ? m_structs[static_cast<size_t>(t.id)].bytes
               : t.kind == CType::kFunction ? 2
                                            : byte_size(t.t);
    }
    // "T name[count]" of any type (the brackets inside a function pointer's parentheses).
    std::string declare(const CType &t, std::string name, int count = 0)
    {
        if (count)
            name += "[" + std::to_string(count) + "]";
        if (t.kind == CType::kStruct)
            return "struct " + m_structs[static_cast<size_t>(t.id)].name + " " + name;
        if (t.kind == CType::kFunction) {
            const Signature &s = m_sigs[static_cast<size_t>(t.id)];
            std::string text = type_name(s.result) + " (*" + name + ")(";
            for (size_t i = 0; i < s.params.size(); ++i)
                text += (i ? ", " : "") + type_name(s.params[i]);
            return text + ")";
        }
        return type_name(t.t, chance(30)) + " " + name;
    }

    uint32_t draw_bits(Ty t)
    {
        static const int64_t kEdges[] = {0, 1, -1, 127, 128, 255, 32767, -32768, 65535, 100000,
                                         -70000, 2147483647};
        if (chance(30))
            return wrap(t, kEdges[pick(12)]);
        return wrap(t, chance(50) ? int64_t(int32_t(m_rng())) : int64_t(pick(200)) - 100);
    }

    void make_types();
    void make_globals();
    std::string function_head(const Function &f);
    std::vector<std::string> m_heads;  // each function's head, for its prototype and its definition
    std::string make_function(int index);
    std::string make_selectors();
    std::string make_init(Env &env);
    std::string make_main();
    std::string make_big_function();

    // Variables the scope reads: its locals set so far and the globals.
    std::vector<const Var *> visible(bool writable);
    std::optional<Place> scalar_place(int depth, bool writable);
    Place var_place(const Var &v, int depth);
    Place member_of(const Place &base, const Field &f, int depth);
    Place descend(Place p, int depth);
    std::optional<Place> struct_place(int id, bool writable);
    std::optional<Place> function_place(int sig, bool writable);
    std::optional<Expr> function_pointer(int sig);

    Expr expr(int depth);
    Expr leaf();
    Expr constant();
    Expr binary(int depth);
    Expr masked(int depth, uint32_t mask);
    Expr read(const Place &p);

    Stmt statement(int depth, const std::string &ind);
    Stmt block(int depth, const std::string &ind, int count);
    Stmt assign(const std::string &ind);
    Stmt struct_copy(const Var &v);
    Stmt store(const std::string &ind, const Place &target);
    Stmt mix(const std::string &ind, const Expr &e);
    Stmt declaration(const std::string &ind);
    std::optional<Stmt> call(const std::string &ind);
    Stmt loop(int depth, const std::string &ind);
    Stmt switch_statement(int depth, const std::string &ind);
    Stmt if_statement(int depth, const std::string &ind);
    std::optional<Stmt> jump(const std::string &ind);
    std::vector<Stmt> mix_leaves(const Place &p, const std::string &ind);
    struct Args {
        std::string text;
        std::vector<std::function<Slots(Env &)>> eval;
    };
    std::optional<Args> arguments(const std::vector<CType> &params, bool exact, int skip = 0);
    Stmt call_into(const std::string &ind, const std::string &callee_text, int callee_fixed,
                   Eval callee_index, const CType &result, bool returns, Args args);
    Stmt returned_pointer_call(const std::string &ind, int sig, Args args);
    Stmt call_statement(const std::string &ind, const std::string &call_text,
                        const std::function<Slots(Env &)> &do_call, const CType &result, bool returns,
                        int callee_fixed);

    Slots invoke(Env &env, int f, std::vector<Slots> args) const;
    // A line between two statements of the body being made, where the concurrent form may wait.
    std::string yield_point(const std::string &ind) const
    {
        return m_scope.function >= 0 ? ind + mark('Y', m_scope.function) + "\n" : "";
    }
};

// ---- types and globals -----------------------------------------------------------------------

void Generator::make_types()
{
    // Prototypes of the functions pointers reach; two or three functions each.
    if (allowed(kFptr)) {
        const int sigs = 2 + pick(2);
        for (int s = 0; s < sigs; ++s) {
            Signature sig{any_scalar(), {}, {}};
            const int n = 1 + pick(4);
            for (int k = 0; k < n; ++k)
                sig.params.push_back(any_scalar());
            m_sigs.push_back(sig);
        }
    }
    const int structs = 3 + pick(3);
    for (int s = 0; s < structs; ++s) {
        StructDef d;
        d.name = "S" + std::to_string(s);
        const int target = s == 0 ? 1 : 1 + pick(33);
        while (d.bytes < target) {
            Field f;
            f.name = "m" + std::to_string(d.fields.size());
            const int kind = pick(10);
            if (kind < 5) {
                f.type = scalar(any_scalar());
            } else if (kind < 7) {
                f.type = scalar(any_scalar());
                f.count = 2 + pick(3);
            } else if (kind < 9 && s > 0) {
                f.type = {CType::kStruct, kInt, pick(s)};
                if (pick(3) == 0)
                    f.count = 2;
            } else if (!m_sigs.empty()) {
                f.type = {CType::kFunction, kInt, pick(static_cast<int>(m_sigs.size()))};
            } else {
                f.type = scalar(kChar);
            }
            const int bytes = bytes_of(f.type) * std::max(f.count, 1);
            if (d.bytes + bytes > target) {
                if (d.fields.empty() || target - d.bytes < 1)
                    break;
                f.type = scalar(kChar);
                f.count = target - d.bytes > 1 ? target - d.bytes : 0;
            }
            f.slot = d.slots;
            d.slots += slots_of(f.type) * std::max(f.count, 1);
            d.bytes += bytes_of(f.type) * std::max(f.count, 1);
            d.fields.push_back(f);
        }
        if (d.fields.empty()) {
            d.fields.push_back({"m0", scalar(kChar), 0, 0});
            d.slots = d.bytes = 1;
        }
        m_structs.push_back(d);
    }
}

void Generator::make_globals()
{
    const auto add = [&](const std::string &name, CType t, int count) {
        Var v;
        v.name = name;
        v.type = t;
        v.count = count;
        v.ref = {true, static_cast<int>(m_globals.size())};
        m_globals.push_back(v);
        return static_cast<int>(m_globals.size()) - 1;
    };
    // A pointer into the array `array`, at an element below `reach` (half its length).
    const auto add_pointer = [&](const std::string &prefix, CType t, int array, int reach) {
        Var p;
        p.name = prefix + std::to_string(m_globals.size());
        p.type = t;
        p.pointer = true;
        p.into = {true, array};
        p.reach = reach;
        p.ref = {true, static_cast<int>(m_globals.size())};
        m_globals.push_back(p);
    };
    add("ck", scalar(kULong), 0);  // the checksum, written only by mixing
    m_globals[0].readonly = true;
    for (Ty t : kScalars) {
        for (int k = 0; k < 2; ++k)
            add("g" + std::to_string(m_globals.size()), scalar(t), 0);
        add_pointer("gp", scalar(t), add("ga" + std::to_string(m_globals.size()), scalar(t), 8), 4);
    }
    for (int s = 0; s < static_cast<int>(m_structs.size()); ++s) {
        const CType t{CType::kStruct, kInt, s};
        add("gs" + std::to_string(m_globals.size()), t, 0);
        if (pick(2) == 0)
            add_pointer("gsp", t, add("gsa" + std::to_string(m_globals.size()), t, 4), 2);
    }
    for (int s = 0; s < static_cast<int>(m_sigs.size()); ++s) {
        const CType t{CType::kFunction, kInt, s};
        add("gf" + std::to_string(m_globals.size()), t, 0);
        m_sig_tables.push_back(add("gft" + std::to_string(m_globals.size()), t, 4));
    }
}

// ---- places and expressions ------------------------------------------------------------------

std::vector<const Var *> Generator::visible(bool writable)
{
    std::vector<const Var *> out;
    for (const Var &v : m_globals)
        if (!(writable && v.readonly) && v.name != "ck")
            out.push_back(&v);
    for (int id : m_scope.ready) {
        const Var &v = m_scope.locals[static_cast<size_t>(id)];
        if (!(writable && v.readonly))
            out.push_back(&v);
    }
    if (!writable)  // the counters of the loops around, read only
        for (int id : m_scope.active)
            out.push_back(&m_scope.locals[static_cast<size_t>(id)]);
    return out;
}

Expr Generator::read(const Place &p)
{
    const Locate at = p.at;
    return Expr{p.text, p.type.t, false, false, [at](Env &env) { return read_slot(at(env)); }};
}

// "(e) & mask": an index or a count within range whatever e is; constant when e is (the
// compiler folds it, and a shift of a constant by it with it).
Expr Generator::masked(int depth, uint32_t mask)
{
    Expr e;
    if (depth > 0) {
        e = expr(depth - 1);
    } else {
        // A variable named alone or a constant: indices stay short.
        std::vector<const Var *> plain;
        for (const Var *v : visible(false))
            if (v->type.kind == CType::kScalar && v->count == 0 && !v->pointer)
                plain.push_back(v);
        if (plain.empty() || chance(20))
            e = constant();
        else
            e = read(var_place(*plain[static_cast<size_t>(pick(static_cast<int>(plain.size())))], 0));
    }
    const Ty t = promote(e.t);
    const Eval inner = e.eval;
    const Ty from = e.t;
    return Expr{"(" + e.text + ") & " + std::to_string(mask), t, e.constant, false,
                [inner, from, t, mask](Env &env) { return cast_to(from, inner(env), t) & mask; }};
}

Place Generator::var_place(const Var &v, int depth)
{
    const VarRef ref = v.ref;
    if (v.pointer) {
        const VarRef into = v.into;
        const int size = slots_of(v.type);
        if (pick(3) == 0) {
            const Locate at = [ref, into](Env &env) {
                return Ref{&into.in(env), static_cast<int>(ref.in(env)[0])};
            };
            if (v.type.kind == CType::kStruct)
                return Place{"(*" + v.name + ")", v.type, [at, size](Env &env) {
                                 Ref r = at(env);
                                 r.at *= size;
                                 return r;
                             }};
            return Place{"*" + v.name, v.type, at};
        }
        const Expr k = masked(depth, static_cast<uint32_t>(v.reach - 1));
        const Eval index = k.eval;
        return Place{v.name + "[" + k.text + "]", v.type, [ref, into, index, size](Env &env) {
                         const int at = static_cast<int>(ref.in(env)[0] + index(env)) * size;
                         return Ref{&into.in(env), at};
                     }};
    }
    if (v.count == 0)
        return Place{v.name, v.type, [ref](Env &env) { return Ref{&ref.in(env), 0}; }, true};
    const int size = slots_of(v.type);
    // A large array is reached at a computed index and, past its first 256 bytes, at a fixed one.
    if (v.count > 8 && pick(3) == 0) {
        const int k = v.count - 1 - pick(8);
        return Place{v.name + "[" + std::to_string(k) + "]", v.type,
                     [ref, k, size](Env &env) { return Ref{&ref.in(env), k * size}; }};
    }
    uint32_t mask = 1;
    while (mask * 2 <= static_cast<uint32_t>(v.count))
        mask *= 2;
    const Expr k = masked(depth, mask - 1);
    const Eval index = k.eval;
    return Place{v.name + "[" + k.text + "]", v.type, [ref, index, size](Env &env) {
                     return Ref{&ref.in(env), static_cast<int>(index(env)) * size};
                 }};
}

Place Generator::member_of(const Place &base, const Field &f, int depth)
{
    std::string text = base.text;
    if (text.size() > 3 && text.rfind("(*", 0) == 0 && text.back() == ')' && pick(2) == 0)
        text = text.substr(2, text.size() - 3) + "->" + f.name;
    else
        text += "." + f.name;
    const Locate at = base.at;
    const int slot = f.slot;
    if (f.count == 0)
        return Place{text, f.type, [at, slot](Env &env) {
                         Ref r = at(env);
                         r.at += slot;
                         return r;
                     }};
    const int size = slots_of(f.type);
    if (pick(2) == 0) {
        const int k = pick(f.count);
        return Place{text + "[" + std::to_string(k) + "]", f.type, [at, slot, k, size](Env &env) {
                         Ref r = at(env);
                         r.at += slot + k * size;
                         return r;
                     }};
    }
    uint32_t mask = 1;
    while (mask * 2 <= static_cast<uint32_t>(f.count))
        mask *= 2;
    const Expr k = masked(depth, mask - 1);
    const Eval index = k.eval;
    return Place{text + "[" + k.text + "]", f.type, [at, slot, index, size](Env &env) {
                     Ref r = at(env);
                     r.at += slot + static_cast<int>(index(env)) * size;
                     return r;
                 }};
}

// A structure place down to one of its scalars (never a pointer to a function).
Place Generator::descend(Place p, int depth)
{
    while (p.type.kind == CType::kStruct) {
        const StructDef &d = m_structs[static_cast<size_t>(p.type.id)];
        std::vector<const Field *> fields;
        for (const Field &f : d.fields)
            if (f.type.kind != CType::kFunction)
                fields.push_back(&f);
        if (fields.empty())
            return p;
        p = member_of(p, *fields[static_cast<size_t>(pick(static_cast<int>(fields.size())))], depth);
    }
    return p;
}

std::optional<Place> Generator::scalar_place(int depth, bool writable)
{
    const auto vars = visible(writable);
    for (int tries = 0; tries < 8; ++tries) {
        const Var &v = *vars[static_cast<size_t>(pick(static_cast<int>(vars.size())))];
        if (v.type.kind == CType::kFunction)
            continue;
        Place p = descend(var_place(v, depth), depth);
        if (p.type.kind == CType::kScalar)
            return p;
    }
    return std::nullopt;
}

std::optional<Place> Generator::struct_place(int id, bool writable)
{
    std::vector<const Var *> fits;
    for (const Var *v : visible(writable))
        if (v->type.kind == CType::kStruct && v->type.id == id)
            fits.push_back(v);
    if (fits.empty())
        return std::nullopt;
    return var_place(*fits[static_cast<size_t>(pick(static_cast<int>(fits.size())))], 1);
}

// A variable, table element or structure member that holds a pointer to a function.
std::optional<Place> Generator::function_place(int sig, bool writable)
{
    std::vector<Place> fits;
    for (const Var *v : visible(writable)) {
        if (v->type.kind == CType::kFunction && v->type.id == sig && !v->pointer)
            fits.push_back(var_place(*v, 1));
        if (v->type.kind == CType::kStruct && !v->pointer && v->count == 0)
            for (const Field &f : m_structs[static_cast<size_t>(v->type.id)].fields)
                if (f.type.kind == CType::kFunction && f.type.id == sig && f.count == 0)
                    fits.push_back(member_of(var_place(*v, 1), f, 1));
    }
    if (fits.empty())
        return std::nullopt;
    return fits[static_cast<size_t>(pick(static_cast<int>(fits.size())))];
}

// A pointer to a function as an argument: a place that holds one or a function's name.
std::optional<Expr> Generator::function_pointer(int sig)
{
    const Signature &s = m_sigs[static_cast<size_t>(sig)];
    if (pick(3) == 0 && !s.targets.empty()) {
        const uint32_t f = static_cast<uint32_t>(s.targets[static_cast<size_t>(pick(static_cast<int>(s.targets.size())))]);
        return Expr{m_functions[f].name, kInt, false, false, [f](Env &) { return f; }};
    }
    if (auto p = function_place(sig, false))
        return read(*p);
    return std::nullopt;
}

Expr Generator::constant()
{
    const Ty t = any_scalar();
    uint32_t bits = draw_bits(t);
    if (number(t, bits) < 0)
        bits = wrap(t, -number(t, bits) / 2);  // a literal's value; a negative one is folded
    if (t == kChar && bits < 4 && !allowed(kCharStep))
        bits += 4;
    std::string text = literal(t, bits);
    if (t == kChar)
        text = "(unsigned char)" + text;
    return Expr{text, t, true, false, [bits](Env &) { return bits; }};
}

Expr Generator::leaf()
{
    if (chance(25))
        return constant();
    if (auto p = scalar_place(0, false))
        return read(*p);
    return constant();
}

Expr Generator::binary(int depth)
{
    static const char *const kOps[] = {"+", "-", "*", "/", "%", "<<", ">>", "&", "|", "^",
                                       "==", "!=", "<", ">", "<=", ">="};
    const std::string op = kOps[pick(16)];
    Expr a = expr(depth - 1);
    Expr b;
    if (op == "/" || op == "%") {
        const Expr m = masked(depth - 1, 15);
        const Eval inner = m.eval;
        b = Expr{"(" + m.text + ") + 1", m.t, m.constant, false,
                 [inner, t = m.t](Env &env) { return wrap(t, number(t, inner(env)) + 1); }};
    } else if (op == "<<" || op == ">>") {
        b = masked(depth - 1, static_cast<uint32_t>(bit_width(promote(a.t)) - 1));
    } else {
        b = expr(depth - 1);
    }
    if (a.constant && b.constant) {
        if (auto p = scalar_place(1, false))
            a = read(*p);
        else
            a = Expr{"ck", kULong, false, false, [](Env &env) { return env.globals[0][0]; }};
    }
    const Eval ea = a.eval, eb = b.eval;
    const Ty ta = a.t, tb = b.t;
    const std::string text = "(" + a.text + ") " + op + " (" + b.text + ")";
    if (op == "<<" || op == ">>") {
        const Ty t = promote(ta);
        const bool left = op == "<<";
        return Expr{text, t, false, false, [ea, eb, ta, tb, t, left](Env &env) {
                        const int64_t x = number(t, cast_to(ta, ea(env), t));
                        const int n = static_cast<int>(number(tb, eb(env)));
                        return left ? wrap(t, static_cast<int64_t>(static_cast<uint64_t>(x) << n))
                                    : wrap(t, x >> n);
                    }};
    }
    const Ty t = arithmetic(ta, tb);
    const char c0 = op[0], c1 = op.size() > 1 ? op[1] : 0;
    const bool compare = op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
    return Expr{text, compare ? kInt : t, false, false, [ea, eb, ta, tb, t, c0, c1](Env &env) {
                    const int64_t x = number(t, cast_to(ta, ea(env), t));
                    const int64_t y = number(t, cast_to(tb, eb(env), t));
                    switch (c0) {
                    case '+': return wrap(t, x + y);
                    case '-': return wrap(t, x - y);
                    case '*': return wrap(t, static_cast<int64_t>(static_cast<uint64_t>(x) * static_cast<uint64_t>(y)));
                    case '/': return wrap(t, x / y);
                    case '%': return wrap(t, x % y);
                    case '&': return wrap(t, x & y);
                    case '|': return wrap(t, x | y);
                    case '^': return wrap(t, x ^ y);
                    case '=': return uint32_t(x == y);
                    case '!': return uint32_t(x != y);
                    case '<': return uint32_t(c1 ? x <= y : x < y);
                    default: return uint32_t(c1 ? x >= y : x > y);
                    }
                }};
}

Expr Generator::expr(int depth)
{
    if (depth <= 0 || chance(20))
        return leaf();
    switch (pick(12)) {
    case 0: {  // unary
        Expr a = expr(depth - 1);
        if (a.constant)
            return a;
        const Ty t = promote(a.t), from = a.t;
        const Eval ea = a.eval;
        const int which = pick(3);
        static const char *const kUnary[] = {"-", "~", "!"};
        return Expr{std::string(kUnary[which]) + "(" + a.text + ")", which == 2 ? kInt : t, false, false,
                    [ea, t, from, which](Env &env) {
                        const int64_t x = number(t, cast_to(from, ea(env), t));
                        return which == 0 ? wrap(t, -x) : which == 1 ? wrap(t, ~x) : uint32_t(x == 0);
                    }};
    }
    case 1: {  // cast
        Expr a = expr(depth - 1);
        if (a.constant)
            return a;
        const Ty to = any_scalar(), from = a.t;
        const Eval ea = a.eval;
        return Expr{"(" + type_name(to) + ")(" + a.text + ")", to, false, false,
                    [ea, from, to](Env &env) { return cast_to(from, ea(env), to); }};
    }
    case 2: {  // ?:
        const Expr c = expr(depth - 1), a = expr(depth - 1), b = expr(depth - 1);
        const Ty t = arithmetic(a.t, b.t), ta = a.t, tb = b.t;
        const Eval ec = c.eval, ea = a.eval, eb = b.eval;
        return Expr{"(" + c.text + ") ? (" + a.text + ") : (" + b.text + ")", t,
                    c.constant && a.constant && b.constant, false,
                    [ec, ea, eb, ta, tb, t](Env &env) {
                        return ec(env) ? cast_to(ta, ea(env), t) : cast_to(tb, eb(env), t);
                    }};
    }
    case 3: {  // && and ||
        Expr a = expr(depth - 1), b = expr(depth - 1);
        // Often a comparison and then a variable or a constant, whose code leaves the
        // comparison's truth behind.
        if (allowed(kCommaLogic) && chance(30)) {
            const Expr first = binary(depth), last = leaf();
            const Eval e1 = first.eval, e2 = last.eval;
            (chance(50) ? a : b) = Expr{"(" + first.text + ", " + last.text + ")", last.t, last.constant, true,
                                        [e1, e2](Env &env) {
                                            e1(env);
                                            return e2(env);
                                        }};
        }
        if (!allowed(kCommaLogic) && (a.comma || b.comma))
            return a.comma ? b : a;
        if (a.constant && b.constant)
            return a;
        const bool both = pick(2) == 0;
        const Eval ea = a.eval, eb = b.eval;
        return Expr{"(" + a.text + (both ? ") && (" : ") || (") + b.text + ")", kInt, false, false,
                    [ea, eb, both](Env &env) {
                        const bool x = ea(env) != 0;
                        if (both ? !x : x)
                            return uint32_t(x);
                        return uint32_t(eb(env) != 0);
                    }};
    }
    case 4: {  // a comma expression
        const Expr a = expr(depth - 1), b = expr(depth - 1);
        const Eval ea = a.eval, eb = b.eval;
        return Expr{"(" + a.text + ", " + b.text + ")", b.t, b.constant, true,
                    [ea, eb](Env &env) {
                        ea(env);
                        return eb(env);
                    }};
    }
    default:
        return binary(depth);
    }
}

// ---- statements ------------------------------------------------------------------------------

Stmt Generator::mix(const std::string &ind, const Expr &e)
{
    const Eval ee = e.eval;
    const Ty t = e.t;
    // Traced, the program prints the checksum after every step of it (to find the first
    // statement that goes wrong).
    const bool trace = std::getenv("KX_RANDPROG_TRACE") != nullptr;
    const std::string tag = "t" + std::to_string(m_traced++);
    return Stmt{ind + "ck = ck * 31UL + (" + e.text + ");\n" +
                    (trace ? ind + "printf(\"%lx %lx " + tag + "\\n\", ck, (unsigned long)(" + e.text + "));\n" : ""),
                [ee, t, trace, tag](Env &env) {
                    uint32_t &ck = env.globals[0][0];
                    const uint32_t v = cast_to(t, ee(env), kULong);
                    ck = ck * 31u + v;
                    if (trace) {
                        char line[32];
                        std::snprintf(line, sizeof line, "%lx %lx ", static_cast<unsigned long>(ck),
                                      static_cast<unsigned long>(v));
                        env.out += line + tag + "\n";
                    }
                    return kNormal;
                }};
}

// Every scalar of a structure place mixed into the checksum.
std::vector<Stmt> Generator::mix_leaves(const Place &p, const std::string &ind)
{
    std::vector<Stmt> out;
    if (p.type.kind == CType::kScalar) {
        out.push_back(mix(ind, read(p)));
        return out;
    }
    if (p.type.kind != CType::kStruct)
        return out;
    for (const Field &f : m_structs[static_cast<size_t>(p.type.id)].fields) {
        for (int k = 0; k < std::max(f.count, 1); ++k) {
            const Locate at = p.at;
            const int slot = f.slot + k * slots_of(f.type);
            const Place member{p.text + "." + f.name + (f.count ? "[" + std::to_string(k) + "]" : ""),
                               f.type, [at, slot](Env &env) {
                                   Ref r = at(env);
                                   r.at += slot;
                                   return r;
                               }};
            for (Stmt &s : mix_leaves(member, ind))
                out.push_back(std::move(s));
        }
    }
    return out;
}

Stmt Generator::assign(const std::string &ind)
{
    auto place = scalar_place(2, true);
    if (!place)
        return mix(ind, expr(2));
    Stmt s = store(ind, *place);
    if (!std::getenv("KX_RANDPROG_TRACE"))
        return s;
    // Traced, the value stored is printed too.
    const std::string tag = "a" + std::to_string(m_traced++);
    const Run run = s.run;
    const Locate at = place->at;
    s.text += ind + "printf(\"%lx " + tag + "\\n\", (unsigned long)(" + place->text + "));\n";
    s.run = [run, at, tag, t = place->type.t](Env &env) {
        const Flow f = run(env);
        char line[32];
        std::snprintf(line, sizeof line, "%lx ", static_cast<unsigned long>(cast_to(t, read_slot(at(env)), kULong)));
        env.out += line + tag + "\n";
        return f;
    };
    return s;
}

// "place = e;", "place op= e;", "place++;" and the like.
Stmt Generator::store(const std::string &ind, const Place &target)
{
    const Place *place = &target;
    const Ty pt = place->type.t;
    const Locate at = place->at;
    const int form = pick(10);
    if (form == 0) {  // ++ or --
        const bool up = pick(2) == 0;
        const std::string op = up ? "++" : "--";
        // "(*p)--", not "*p--", which steps the pointer.
        return Stmt{ind + (pick(2) ? op + place->text : "(" + place->text + ")" + op) + ";\n",
                    [at, pt, up](Env &env) {
                        const Ref r = at(env);
                        uint32_t &v = (*r.object)[static_cast<size_t>(r.at)];
                        v = wrap(pt, number(pt, v) + (up ? 1 : -1));
                        return kNormal;
                    }};
    }
    const Expr e = expr(1 + pick(2));
    const Eval ee = e.eval;
    const Ty et = e.t;
    if (form <= 3) {  // a compound assignment
        static const char kOps[] = {'+', '-', '&', '|', '^', '*'};
        const char op = kOps[pick(6)];
        const Ty t = arithmetic(pt, et);
        return Stmt{ind + place->text + " " + op + "= " + e.text + ";\n", [at, ee, pt, et, t, op](Env &env) {
                        const uint32_t y0 = ee(env);
                        const Ref r = at(env);
                        uint32_t &v = (*r.object)[static_cast<size_t>(r.at)];
                        const int64_t x = number(t, cast_to(pt, v, t)), y = number(t, cast_to(et, y0, t));
                        const int64_t z = op == '+' ? x + y : op == '-' ? x - y : op == '&' ? (x & y)
                                          : op == '|' ? (x | y) : op == '^' ? (x ^ y)
                                          : static_cast<int64_t>(static_cast<uint64_t>(x) * static_cast<uint64_t>(y));
                        v = cast_to(t, wrap(t, z), pt);
                        return kNormal;
                    }};
    }
    return Stmt{ind + place->text + " = " + e.text + ";\n", [at, ee, pt, et](Env &env) {
                    const uint32_t v = cast_to(et, ee(env), pt);
                    const Ref r = at(env);
                    (*r.object)[static_cast<size_t>(r.at)] = v;
                    return kNormal;
                }};
}

// Arguments for parameters: pure expressions converted by the call, or of the exact types.
std::optional<Generator::Args> Generator::arguments(const std::vector<CType> &params, bool exact, int skip)
{
    Args a;
    for (size_t i = static_cast<size_t>(skip); i < params.size(); ++i) {
        const CType &p = params[i];
        std::string text;
        if (p.kind == CType::kScalar) {
            const Expr e = expr(1 + pick(2));
            const Eval ee = e.eval;
            const Ty from = e.t, to = p.t;
            text = exact && from != to ? "(" + type_name(to) + ")(" + e.text + ")" : e.text;
            a.eval.push_back([ee, from, to](Env &env) { return Slots{cast_to(from, ee(env), to)}; });
        } else if (p.kind == CType::kStruct) {
            const auto s = struct_place(p.id, false);
            if (!s)
                return std::nullopt;
            const Locate at = s->at;
            const int n = slots_of(p);
            text = s->text;
            a.eval.push_back([at, n](Env &env) {
                const Ref r = at(env);
                return Slots(r.object->begin() + r.at, r.object->begin() + r.at + n);
            });
        } else {
            const auto f = function_pointer(p.id);
            if (!f)
                return std::nullopt;
            const Eval ee = f->eval;
            text = f->text;
            a.eval.push_back([ee](Env &env) { return Slots{ee(env)}; });
        }
        a.text += (a.text.empty() ? "" : ", ") + text;
    }
    return a;
}

Slots Generator::invoke(Env &env, int f, std::vector<Slots> args) const
{
    const Function &fn = m_functions[static_cast<size_t>(f)];
    if (env.frames.size() > 64)
        throw TooLong{};
    std::vector<Slots> frame(fn.local_slots.size());
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = i < args.size() ? std::move(args[i]) : Slots(static_cast<size_t>(fn.local_slots[i]), 0u);
    env.frames.push_back(std::move(frame));
    const Flow flow = fn.body(env);
    env.frames.pop_back();
    if (flow != kReturn)
        return {};
    return std::move(env.returned);
}

// "place = callee(args);", "callee(args);" or, of a structure's member, "place = callee(args).m;".
Stmt Generator::call_into(const std::string &ind, const std::string &callee_text, int callee_fixed,
                          Eval callee_index, const CType &result, bool returns, Args args)
{
    const auto argv = args.eval;
    const Generator *self = this;
    const auto do_call = [self, argv, callee_fixed, callee_index](Env &env) {
        std::vector<Slots> values;
        for (const auto &a : argv)
            values.push_back(a(env));
        const int f = callee_fixed >= 0 ? callee_fixed : static_cast<int>(callee_index(env));
        return self->invoke(env, f, std::move(values));
    };
    const std::string call_text = callee_text + "(" + args.text + ")";
    Stmt s = call_statement(ind, call_text, do_call, result, returns, callee_fixed);
    if (callee_fixed >= 0) {
        // "IND C<f> statement E<f>": the concurrent form waits for it when f is a cofunction.
        Function &callee = m_functions[static_cast<size_t>(callee_fixed)];
        callee.callers.insert(m_scope.function);
        s.text = ind + mark('C', callee_fixed) + s.text.substr(ind.size(), s.text.size() - ind.size() - 1) +
                 mark('E', callee_fixed) + "\n";
    }
    return s;
}

Stmt Generator::call_statement(const std::string &ind, const std::string &call_text,
                               const std::function<Slots(Env &)> &do_call, const CType &result, bool returns,
                               int callee_fixed)
{
    if (!returns || chance(10))
        return Stmt{ind + call_text + ";\n", [do_call](Env &env) {
                        do_call(env);
                        return kNormal;
                    }};
    if (result.kind == CType::kStruct) {
        if (m_scope.function >= 0)
            m_functions[static_cast<size_t>(m_scope.function)].stores_struct_call = true;
        // A member of the returned structure, or the whole of it into a variable.
        if (allowed(kCallMember) && chance(30)) {
            const StructDef &d = m_structs[static_cast<size_t>(result.id)];
            const Field &f = d.fields[static_cast<size_t>(pick(static_cast<int>(d.fields.size())))];
            if (f.type.kind == CType::kScalar) {
                const int k = f.count ? pick(f.count) : 0;
                const int slot = f.slot + k;
                auto target = scalar_place(1, true);
                if (target && target->plain) {
                    if (callee_fixed >= 0)
                        m_functions[static_cast<size_t>(callee_fixed)].member_called = true;
                    const Locate at = target->at;
                    const Ty to = target->type.t, from = f.type.t;
                    return Stmt{ind + target->text + " = " + call_text + "." + f.name +
                                    (f.count ? "[" + std::to_string(k) + "]" : "") + ";\n",
                                [do_call, at, slot, from, to](Env &env) {
                                    const Slots v = do_call(env);
                                    const Ref r = at(env);
                                    (*r.object)[static_cast<size_t>(r.at)] = cast_to(from, v[static_cast<size_t>(slot)], to);
                                    return kNormal;
                                }};
                }
            }
        }
        std::vector<const Var *> fits;
        for (const Var *v : visible(true))
            if (v->type == result && v->count == 0 && !v->pointer)
                fits.push_back(v);
        if (fits.empty())
            return Stmt{ind + call_text + ";\n", [do_call](Env &env) {
                            do_call(env);
                            return kNormal;
                        }};
        const Var &v = *fits[static_cast<size_t>(pick(static_cast<int>(fits.size())))];
        const VarRef ref = v.ref;
        return Stmt{ind + v.name + " = " + call_text + ";\n", [do_call, ref](Env &env) {
                        Slots value = do_call(env);
                        ref.in(env) = std::move(value);
                        return kNormal;
                    }};
    }
    // A scalar into a variable named alone: the call's effects come before the store.
    std::vector<const Var *> fits;
    for (const Var *v : visible(true))
        if (v->type.kind == CType::kScalar && v->count == 0 && !v->pointer)
            fits.push_back(v);
    const Var &v = *fits[static_cast<size_t>(pick(static_cast<int>(fits.size())))];
    const VarRef ref = v.ref;
    const Ty from = result.t, to = v.type.t;
    return Stmt{ind + v.name + " = " + call_text + ";\n", [do_call, ref, from, to](Env &env) {
                    const Slots value = do_call(env);
                    ref.in(env)[0] = cast_to(from, value[0], to);
                    return kNormal;
                }};
}

std::optional<Stmt> Generator::call(const std::string &ind)
{
    const Function &self = m_functions[static_cast<size_t>(m_scope.function)];
    // Through a pointer held in a variable, a table, a member or a parameter.
    if (!m_sigs.empty() && chance(35)) {
        const int sig = pick(static_cast<int>(m_sigs.size()));
        const Signature &s = m_sigs[static_cast<size_t>(sig)];
        if (s.targets.empty() || m_functions[static_cast<size_t>(s.targets[0])].level >= m_scope.level)
            return std::nullopt;
        const auto p = function_place(sig, false);
        if (!p)
            return std::nullopt;
        std::vector<CType> params;
        for (Ty t : s.params)
            params.push_back(scalar(t));
        auto args = arguments(params, !allowed(kFptrConvert));
        if (!args)
            return std::nullopt;
        if (allowed(kRetFptr) && chance(40))
            return returned_pointer_call(ind, sig, *args);
        const Locate at = p->at;
        const std::string callee = pick(4) == 0 ? "(*" + p->text + ")" : p->text;
        return call_into(ind, callee, -1, [at](Env &env) { return read_slot(at(env)); },
                         scalar(s.result), true, *args);
    }
    // A direct call of a function below this one, or of this one one level deeper.
    if (self.recursive && chance(25)) {
        auto args = arguments(self.params, false, 1);
        if (!args)
            return std::nullopt;
        args->text = "d - 1" + (args->text.empty() ? "" : ", " + args->text);
        args->eval.insert(args->eval.begin(), [](Env &env) {
            return Slots{wrap(kInt, number(kInt, env.frames.back()[0][0]) - 1)};
        });
        Stmt s = call_into(ind + "    ", self.name, m_scope.function, nullptr, self.result, self.returns, *args);
        const Run inner = s.run;
        return Stmt{ind + "if (d > 0) {\n" + s.text + ind + "}\n", [inner](Env &env) {
                        if (number(kInt, env.frames.back()[0][0]) > 0)
                            return inner(env);
                        return kNormal;
                    }};
    }
    std::vector<int> lower;
    for (int i = 0; i < m_scope.function; ++i)
        if (m_functions[static_cast<size_t>(i)].level < m_scope.level)
            lower.push_back(i);
    if (lower.empty())
        return std::nullopt;
    const int f = lower[static_cast<size_t>(pick(static_cast<int>(lower.size())))];
    const Function &callee = m_functions[static_cast<size_t>(f)];
    std::optional<Args> args;
    if (callee.recursive) {
        args = arguments(callee.params, false, 1);
        if (args) {
            const Expr d = masked(1, 3);
            const Eval de = d.eval;
            args->text = d.text + (args->text.empty() ? "" : ", " + args->text);
            args->eval.insert(args->eval.begin(), [de](Env &env) { return Slots{de(env)}; });
        }
    } else {
        args = arguments(callee.params, false);
    }
    if (!args)
        return std::nullopt;
    return call_into(ind, callee.name, f, nullptr, callee.result, callee.returns, *args);
}

// The functions that return a pointer of each prototype, the element of its table at "k & 3":
// "rsN" declared through a typedef, "rpN" by the nested declarator, "rcN", which returns a
// pointer to rsN, and "rlN", which returns it as a pointer to a function without a list (the
// list of what that function returns still converts).
std::string Generator::make_selectors()
{
    if (!allowed(kRetFptr))
        return "";
    std::string text;
    for (int s = 0; s < static_cast<int>(m_sigs.size()); ++s) {
        const Signature &sig = m_sigs[static_cast<size_t>(s)];
        const std::string n = std::to_string(s);
        const std::string table = m_globals[static_cast<size_t>(m_sig_tables[static_cast<size_t>(s)])].name;
        std::string params;
        for (size_t i = 0; i < sig.params.size(); ++i)
            params += (i ? ", " : "") + type_name(sig.params[i]);
        const auto placed = [&] { return allowed(kXmem) && chance(35) ? "xmem " : ""; };
        text += "typedef " + type_name(sig.result) + " (*RF" + n + ")(" + params + ");\n";
        text += placed() + std::string("RF") + n + " rs" + n + "(unsigned k) { return " + table + "[k & 3]; }\n";
        text += placed() + type_name(sig.result) + " (*rp" + n + "(unsigned k))(" + params + ")\n{\n    return " +
                table + "[k & 3];\n}\n";
        text += placed() + std::string("RF") + n + " (*rc" + n + "(void))(unsigned) { return rs" + n + "; }\n";
        text += placed() + std::string("RF") + n + " (*rl" + n + "(void))() { return rs" + n + "; }\n";
    }
    return text + "\n";
}

// "callee(args)" where the callee is what a selector returns, maybe dereferenced: the pointer's
// prototype converts the arguments, as a call through a variable does.
Stmt Generator::returned_pointer_call(const std::string &ind, int sig, Args args)
{
    const Expr k = expr(1);
    const std::string n = std::to_string(sig);
    static const char *const kSelectors[] = {"rs", "rp", "rc", "rl"};
    const int which = pick(4);
    // What rlN returns takes its argument unconverted: it is given the unsigned rsN reads.
    const std::string selector_argument = which == 3 ? "(unsigned)(" + k.text + ")" : k.text;
    std::string callee = std::string(kSelectors[which]) + n + (which >= 2 ? "()" : "") + "(" +
                         selector_argument + ")";
    if (chance(30))
        callee = "(*" + callee + ")";
    const int table = m_sig_tables[static_cast<size_t>(sig)];
    const Eval ek = k.eval;
    const Ty from = k.t;
    return call_into(ind, callee, -1,
                     [table, ek, from](Env &env) {
                         const uint32_t at = cast_to(from, ek(env), kUnsigned) & 3;
                         return env.globals[static_cast<size_t>(table)][at];
                     },
                     scalar(m_sigs[static_cast<size_t>(sig)].result), true, std::move(args));
}

Stmt Generator::if_statement(int depth, const std::string &ind)
{
    const Expr c = expr(2);
    const Eval ec = c.eval;
    const Stmt then = block(depth - 1, ind, 1 + pick(3));
    if (chance(50)) {
        const Run r = then.run;
        return Stmt{ind + "if (" + c.text + ")\n" + then.text, [ec, r](Env &env) {
                        return ec(env) ? r(env) : kNormal;
                    }};
    }
    const Stmt otherwise = block(depth - 1, ind, 1 + pick(3));
    const Run r = then.run, o = otherwise.run;
    return Stmt{ind + "if (" + c.text + ")\n" + then.text + ind + "else\n" + otherwise.text,
                [ec, r, o](Env &env) { return ec(env) ? r(env) : o(env); }};
}

Stmt Generator::loop(int depth, const std::string &ind)
{
    const int counter = m_scope.counters.back();
    m_scope.counters.pop_back();
    const std::string lc = m_scope.locals[static_cast<size_t>(counter)].name;
    const int times = 1 + pick(4);
    const std::string n = std::to_string(times);
    m_scope.active.push_back(counter);
    ++m_scope.loops;
    const int form = pick(4);
    const Stmt body = block(depth - 1, ind, 1 + pick(4));
    --m_scope.loops;
    m_scope.active.pop_back();
    m_scope.counters.push_back(counter);
    const Run b = body.run;
    std::string text;
    switch (form) {
    case 0:
        text = ind + "for (" + lc + " = 0; " + lc + " < " + n + "; " + lc + "++)\n" + body.text;
        break;
    case 1:  // the counter steps first in the body (a continue must not skip it)
        text = ind + lc + " = " + n + ";\n" + ind + "while (" + lc + " > 0) {\n" + ind + "    " + lc +
               "--;\n" + body.text + ind + "}\n";
        break;
    case 2:
        text = ind + lc + " = " + n + ";\n" + ind + "do {\n" + ind + "    " + lc + "--;\n" + body.text +
               ind + "} while (" + lc + " > 0);\n";
        break;
    default:
        text = ind + lc + " = " + n + ";\n" + ind + "while (" + lc + "-- > 0)\n" + body.text;
        break;
    }
    // A body's break ends the loop, continue goes on to the next round; a return or a goto
    // leaves it.
    return Stmt{text, [b, counter, times, form](Env &env) {
                    // Fetched anew each time: a call in the body moves the frames.
                    const auto slot = [&env, counter]() -> uint32_t & {
                        return env.frames.back()[static_cast<size_t>(counter)][0];
                    };
                    const auto value = [&slot] { return number(kInt, slot()); };
                    const auto step = [&slot](int by) { slot() = wrap(kInt, number(kInt, slot()) + by); };
                    slot() = static_cast<uint32_t>(form == 0 ? 0 : times);
                    for (;;) {
                        // The test before the round.
                        if (form == 0 && value() >= times)
                            break;
                        if (form == 1 && value() <= 0)
                            break;
                        if (form == 3) {
                            const int64_t before = value();
                            step(-1);
                            if (before <= 0)
                                break;
                        }
                        if (form == 1 || form == 2)
                            step(-1);
                        const Flow f = b(env);
                        if (f == kBreak)
                            break;
                        if (f == kReturn || f == kGoto)
                            return f;
                        // The step or the test after it.
                        if (form == 0)
                            step(1);
                        if (form == 2 && value() <= 0)
                            break;
                    }
                    return kNormal;
                }};
}

// A block's statements run from `start`; a goto to one of its labels resumes there.
Flow run_from(Env &env, const std::vector<Run> &runs, const std::vector<std::pair<int, size_t>> &labels, size_t start)
{
    size_t i = start;
    while (i < runs.size()) {
        if (++env.steps > env.limit)
            throw TooLong{};
        const Flow f = runs[i](env);
        if (f == kNormal) {
            ++i;
            continue;
        }
        if (f == kGoto) {
            const auto it = std::find_if(labels.begin(), labels.end(),
                                         [&](const auto &l) { return l.first == env.label; });
            if (it != labels.end()) {
                env.label = -1;
                i = it->second;
                continue;
            }
        }
        return f;
    }
    return kNormal;
}

Stmt Generator::switch_statement(int depth, const std::string &ind)
{
    const bool masked_selector = chance(60);
    const Expr sel = masked_selector ? masked(2, 7) : expr(2);
    const Ty st = promote(sel.t), from = sel.t;
    const Eval es = sel.eval;
    ++m_scope.switches;
    const int cases = 1 + pick(4);
    std::set<int64_t> used;
    std::vector<Run> runs;
    std::vector<std::pair<uint32_t, size_t>> entries;
    size_t default_at = SIZE_MAX;
    std::string text = ind + "switch (" + sel.text + ") {\n";
    for (int c = 0; c <= cases; ++c) {
        if (c == cases && chance(30))
            break;
        if (c == cases) {
            text += ind + "default:\n";
            default_at = runs.size();
        } else {
            const int64_t v = masked_selector ? pick(8) : (chance(50) ? pick(8) : pick(201) - 100);
            if (!used.insert(v).second)
                continue;
            text += ind + "case " + std::to_string(v) + ":\n";
            entries.push_back({wrap(st, v), runs.size()});
        }
        const int n = pick(3);
        for (int k = 0; k < n; ++k) {
            const Stmt s = statement(depth - 1, ind + "    ");
            text += yield_point(ind + "    ") + s.text;
            runs.push_back(s.run);
        }
        if (chance(60)) {  // else falls through into the next case
            text += ind + "    break;\n";
            runs.push_back([](Env &) { return kBreak; });
        }
    }
    text += ind + "}\n";
    --m_scope.switches;
    return Stmt{text, [es, st, from, runs, entries, default_at](Env &env) {
                    const uint32_t v = cast_to(from, es(env), st);
                    size_t start = default_at;
                    for (const auto &e : entries)
                        if (e.first == v)
                            start = e.second;
                    if (start == SIZE_MAX)
                        return kNormal;
                    const Flow f = run_from(env, runs, {}, start);
                    return f == kBreak ? kNormal : f;
                }};
}

// break, continue, return or goto, mostly under a condition.
std::optional<Stmt> Generator::jump(const std::string &ind)
{
    const Function &self = m_functions[static_cast<size_t>(m_scope.function)];
    Stmt s;
    const int kind = pick(4);
    if (kind == 0 && (m_scope.loops > 0 || m_scope.switches > 0)) {
        s = Stmt{ind + "    break;\n", [](Env &) { return kBreak; }};
    } else if (kind == 1 && m_scope.loops > 0) {
        s = Stmt{ind + "    continue;\n", [](Env &) { return kContinue; }};
    } else if (kind == 2 && !m_scope.ahead.empty()) {
        const auto &[label, name] = m_scope.ahead[static_cast<size_t>(pick(static_cast<int>(m_scope.ahead.size())))];
        const int id = label;
        s = Stmt{ind + "    goto " + name + ";\n", [id](Env &env) {
                     env.label = id;
                     return kGoto;
                 }};
    } else if (kind == 3) {
        if (!self.returns) {
            s = Stmt{ind + "    return;\n", [](Env &) { return kReturn; }};
        } else if (self.result.kind == CType::kScalar) {
            const Expr e = expr(2);
            const Eval ee = e.eval;
            const Ty from = e.t, to = self.result.t;
            s = Stmt{ind + "    return " + e.text + ";\n", [ee, from, to](Env &env) {
                         env.returned = Slots{cast_to(from, ee(env), to)};
                         return kReturn;
                     }};
        } else {
            const auto p = struct_place(self.result.id, false);
            if (!p)
                return std::nullopt;
            const Locate at = p->at;
            const int n = slots_of(self.result);
            s = Stmt{ind + "    return " + p->text + ";\n", [at, n](Env &env) {
                         const Ref r = at(env);
                         env.returned = Slots(r.object->begin() + r.at, r.object->begin() + r.at + n);
                         return kReturn;
                     }};
        }
    } else {
        return std::nullopt;
    }
    const Expr c = expr(2);
    const Eval ec = c.eval;
    const Run r = s.run;
    return Stmt{ind + "if (" + c.text + ")\n" + s.text, [ec, r](Env &env) { return ec(env) ? r(env) : kNormal; }};
}

Stmt Generator::statement(int depth, const std::string &ind)
{
    for (;;) {
        const int kind = pick(20);
        if (kind < 7)
            return assign(ind);
        if (kind < 9) {
            if (allowed(kDeclaration) && chance(35))
                return declaration(ind);
            return mix(ind, expr(1 + pick(2)));
        }
        if (kind < 12) {
            if (m_scope.calls < 12)
                if (auto s = call(ind)) {
                    ++m_scope.calls;
                    return *s;
                }
            continue;
        }
        if (kind == 12) {  // a structure copied whole
            const int id = pick(static_cast<int>(m_structs.size()));
            auto to = struct_place(id, true), from = struct_place(id, false);
            if (!to || !from)
                continue;
            const Locate a = to->at, b = from->at;
            const int n = slots_of(to->type);
            return Stmt{ind + to->text + " = " + from->text + ";\n", [a, b, n](Env &env) {
                            const Ref src = b(env);
                            const Slots value(src.object->begin() + src.at, src.object->begin() + src.at + n);
                            const Ref dst = a(env);
                            std::copy(value.begin(), value.end(), dst.object->begin() + dst.at);
                            return kNormal;
                        }};
        }
        if (kind == 13) {  // a pointer moved within its array
            std::vector<const Var *> pointers;
            for (const Var *v : visible(true))
                if (v->pointer)
                    pointers.push_back(v);
            if (pointers.empty())
                continue;
            const Var &p = *pointers[static_cast<size_t>(pick(static_cast<int>(pointers.size())))];
            const Var *into = nullptr;
            for (const Var *v : visible(false))
                if (!v->pointer && v->ref.global == p.into.global && v->ref.id == p.into.id)
                    into = v;
            if (!into)
                continue;
            const Expr k = masked(1, static_cast<uint32_t>(p.reach - 1));
            const Eval ek = k.eval;
            const VarRef ref = p.ref;
            const std::string text = pick(2) ? p.name + " = &" + into->name + "[" + k.text + "]"
                                             : p.name + " = " + into->name + " + (" + k.text + ")";
            return Stmt{ind + text + ";\n", [ref, ek](Env &env) {
                            ref.in(env)[0] = ek(env);
                            return kNormal;
                        }};
        }
        if (kind == 14 && !m_sigs.empty()) {  // a pointer to a function set
            const int sig = pick(static_cast<int>(m_sigs.size()));
            auto to = function_place(sig, true);
            auto from = function_pointer(sig);
            if (!to || !from)
                continue;
            const Locate at = to->at;
            const Eval ef = from->eval;
            return Stmt{ind + to->text + " = " + from->text + ";\n", [at, ef](Env &env) {
                            const uint32_t f = ef(env);
                            const Ref r = at(env);
                            (*r.object)[static_cast<size_t>(r.at)] = f;
                            return kNormal;
                        }};
        }
        if (kind == 15)
            if (auto s = jump(ind))
                return *s;
        if (depth <= 0)
            continue;
        if (kind == 16 || kind == 17) {
            if (m_scope.counters.empty())
                continue;
            return loop(depth, ind);
        }
        if (kind == 18)
            return if_statement(depth, ind);
        return switch_statement(depth, ind);
    }
}

// A block on one line that declares what it uses and mixes a value of it into the checksum: a
// structure tag, an enum tag with its constants, an untagged structure, a string literal (an
// escaped quote, braces, "$" and ";" in it), a block static (kept from call to call) beside a
// constant one with its initialiser, or a typedef. In the assembly form it is a C line like the other one-line statements,
// and near the first origin's end its block is measured before it is placed.
Stmt Generator::declaration(const std::string &ind)
{
    const std::string id = std::to_string(m_declarations++);
    const std::string v = "qv" + id;
    const Ty t = any_scalar();
    const std::string tn = type_name(t);
    const auto mix_in = [](Env &env, Ty type, uint32_t bits) {
        uint32_t &ck = env.globals[0][0];
        ck = ck * 31u + cast_to(type, bits, kULong);
    };
    const std::string mixed = " ck = ck * 31UL + (";
    const int form = pick(6);
    if (form == 3) {  // a string literal and a character constant
        const std::string shown = "q" + id + "\\\"}{;$";  // as C writes it
        const std::string value = "q" + id + "\"}{;$";       // what it holds
        const int k = pick(static_cast<int>(value.size()));
        const uint32_t c = static_cast<unsigned char>(value[static_cast<size_t>(k)]);
        return Stmt{ind + "{ char *" + v + "; " + v + " = \"" + shown + "\";" + mixed + v + "[" +
                        std::to_string(k) + "] + '}'); }\n",
                    [mix_in, c](Env &env) {
                        mix_in(env, kInt, c + '}');
                        return kNormal;
                    }};
    }
    if (form == 1) {  // an enum tag, its constants and an object of it
        const int first = pick(100) - 50;
        const Expr e = expr(1 + pick(2));
        const Eval ee = e.eval;
        const Ty et = e.t;
        const std::string tag = "qe" + id;
        const Ty r = arithmetic(kInt, et);
        return Stmt{ind + "{ enum " + tag + " { " + tag + "_0 = " + std::to_string(first) + ", " +
                        tag + "_1, " + tag + "_2 }; enum " + tag + " " + v + "; " + v + " = " +
                        tag + "_2;" + mixed + v + " + (" + e.text + ")); }\n",
                    [mix_in, ee, et, r, first](Env &env) {
                        const uint32_t a = cast_to(kInt, wrap(kInt, first + 2), r);
                        const uint32_t b = cast_to(et, ee(env), r);
                        mix_in(env, r, wrap(r, int64_t(a) + int64_t(b)));
                        return kNormal;
                    }};
    }
    const Expr e = expr(1 + pick(2));
    const Eval ee = e.eval;
    const Ty et = e.t;
    std::string text;
    switch (form) {
    case 0:  // a structure tag and an object of it
        text = "{ struct qt" + id + " { " + tn + " a; char pad[" + std::to_string(1 + pick(4)) +
               "]; " + tn + " b; } " + v + "; " + v + ".a = (" + e.text + "); " + v + ".b = " + v +
               ".a;" + mixed + v + ".b); }\n";
        break;
    case 2:  // an untagged structure
        text = "{ struct { char c; " + tn + " a; } " + v + "; " + v + ".c = 7; " + v + ".a = (" +
               e.text + ");" + mixed + v + ".a); }\n";
        break;
    case 4: {  // a block static (0 before the program runs) and a constant one
        const uint32_t constant = draw_bits(t);
        const int n = m_declarations - 1;
        const Ty r = arithmetic(t, et);
        return Stmt{ind + "{ static const " + tn + " qk" + id + " = " + literal(t, constant) +
                        "; static " + tn + " " + v + "; " + v + " = " + v + " + (" + e.text + ");" +
                        mixed + v + ");" + mixed + "qk" + id + "); }\n",
                    [mix_in, ee, et, t, r, constant, n](Env &env) {
                        uint32_t &kept = env.statics.try_emplace(n, 0u).first->second;
                        const uint32_t a = cast_to(t, kept, r);
                        const uint32_t b = cast_to(et, ee(env), r);
                        kept = cast_to(r, wrap(r, int64_t(a) + int64_t(b)), t);
                        mix_in(env, t, kept);
                        mix_in(env, t, constant);
                        return kNormal;
                    }};
    }
    default:  // a typedef and an object of it
        text = "{ typedef " + tn + " qy" + id + "; qy" + id + " " + v + "; " + v + " = (" + e.text +
               ");" + mixed + v + "); }\n";
        break;
    }
    return Stmt{ind + text, [mix_in, ee, et, t](Env &env) {
                    mix_in(env, t, cast_to(et, ee(env), t));
                    return kNormal;
                }};
}

// "{ statements }", with a label a goto in the statements before it may reach.
Stmt Generator::block(int depth, const std::string &ind, int count)
{
    const std::string inner = ind + "    ";
    int label = -1;
    size_t label_at = 0;
    std::string label_name;
    if (allowed(kGotoShape) && chance(25)) {
        label = m_scope.next_label++;
        label_at = static_cast<size_t>(1 + pick(count));
        label_name = "L" + std::to_string(label);
        if (allowed(kLabelName) && chance(50)) {
            const auto vars = visible(false);
            const std::string &name = vars[static_cast<size_t>(pick(static_cast<int>(vars.size())))]->name;
            if (!m_scope.label_names.count(name))
                label_name = name;
        }
        m_scope.label_names.insert(label_name);
        m_scope.ahead.push_back({label, label_name});
    }
    std::string text = ind + "{\n";
    std::vector<Run> runs;
    std::vector<std::pair<int, size_t>> labels;
    for (int k = 0; k <= count; ++k) {
        if (label >= 0 && static_cast<size_t>(k) == label_at) {
            m_scope.ahead.pop_back();
            text += label_name + ": ;\n";
            labels.push_back({label, runs.size()});
            runs.push_back([](Env &) { return kNormal; });
        }
        if (k == count)
            break;
        const Stmt s = statement(depth, inner);
        text += yield_point(inner) + s.text;
        runs.push_back(s.run);
    }
    text += ind + "}\n";
    return Stmt{text, [runs, labels](Env &env) { return run_from(env, runs, labels, 0); }};
}

// ---- functions -------------------------------------------------------------------------------

// "v = <a structure of its type>;": a structure variable set from one set before (every
// structure type has a global).
Stmt Generator::struct_copy(const Var &v)
{
    const auto from = struct_place(v.type.id, false);
    const Locate at = from->at;
    const VarRef ref = v.ref;
    const int n = slots_of(v.type);
    return Stmt{"    " + v.name + " = " + from->text + ";\n", [ref, at, n](Env &env) {
                    const Ref r = at(env);
                    ref.in(env) = Slots(r.object->begin() + r.at, r.object->begin() + r.at + n);
                    return kNormal;
                }};
}


std::string Generator::function_head(const Function &f)
{
    std::string head = f.xmem ? "xmem " : "";
    head += f.returns ? declare(f.result, "") : "void ";
    if (head.back() != ' ')
        head += ' ';
    head += f.name + "(";
    if (f.params.empty())
        head += "void";
    for (size_t i = 0; i < f.params.size(); ++i)
        head += (i ? ", " : "") + declare(f.params[i], f.recursive && i == 0 ? "d" : "p" + std::to_string(i));
    return head + ")";
}

std::string Generator::make_function(int index)
{
    Function &f = m_functions[static_cast<size_t>(index)];
    m_scope = Scope{};
    m_scope.function = index;
    m_scope.level = f.level;
    const auto add_local = [&](const std::string &name, CType t, int count) {
        Var v;
        v.name = name;
        v.type = t;
        v.count = count;
        v.ref = {false, static_cast<int>(m_scope.locals.size())};
        m_scope.locals.push_back(v);
        f.local_slots.push_back(slots_of(t) * std::max(count, 1));
        return static_cast<int>(m_scope.locals.size()) - 1;
    };
    for (size_t i = 0; i < f.params.size(); ++i) {
        const int id = add_local(f.recursive && i == 0 ? "d" : "p" + std::to_string(i), f.params[i], 0);
        m_scope.locals[static_cast<size_t>(id)].readonly = f.recursive && i == 0;
        m_scope.ready.push_back(id);
    }
    std::string decls, init;
    // A recursive function's locals stay automatic under "#class static" in the concurrent form.
    const std::string local = "    " + (f.recursive ? mark('A', index) : "");
    // A frame past 255 bytes: a large array declared first, the other locals beyond it.
    if (allowed(kBigFrame) && chance(30)) {
        const Ty t = chance(50) ? kChar : any_scalar();
        const int count = 300 / byte_size(t) + pick(20);
        const int big = add_local("big", scalar(t), count);
        decls += local + declare(scalar(t), "big") + "[" + std::to_string(count) + "];\n";
        Var p;
        p.name = "bp";
        p.type = scalar(t);
        p.pointer = true;
        p.into = {false, big};
        p.reach = 1;
        while (p.reach * 4 <= count)
            p.reach *= 2;
        p.ref = {false, static_cast<int>(m_scope.locals.size())};
        m_scope.locals.push_back(p);
        f.local_slots.push_back(1);
        decls += local + declare(scalar(t), "*bp") + ";\n";
    }
    for (int k = 0; k < 3; ++k) {
        const int id = add_local("lc" + std::to_string(k), scalar(kInt), 0);
        m_scope.locals[static_cast<size_t>(id)].readonly = true;
        m_scope.counters.push_back(id);
        decls += local + "int lc" + std::to_string(k) + ";\n";
    }
    const int scalars = 2 + pick(5);
    for (int k = 0; k < scalars; ++k) {
        const CType t = scalar(any_scalar());
        add_local("v" + std::to_string(k), t, 0);
        decls += local + declare(t, "v" + std::to_string(k)) + ";\n";
    }
    if (chance(40)) {
        const CType t = scalar(any_scalar());
        add_local("va", t, 4);
        decls += local + declare(t, "va") + "[4];\n";
    }
    std::vector<int> struct_types;
    if (f.returns && f.result.kind == CType::kStruct)
        struct_types.push_back(f.result.id);
    for (int k = pick(3); k > 0; --k)
        struct_types.push_back(pick(static_cast<int>(m_structs.size())));
    for (size_t k = 0; k < struct_types.size(); ++k) {
        const CType t{CType::kStruct, kInt, struct_types[k]};
        add_local("vs" + std::to_string(k), t, 0);
        decls += local + declare(t, "vs" + std::to_string(k)) + ";\n";
    }
    if (!m_sigs.empty() && chance(30)) {
        const CType t{CType::kFunction, kInt, pick(static_cast<int>(m_sigs.size()))};
        add_local("vf", t, 0);
        decls += local + declare(t, "vf") + ";\n";
    }

    // Every local is set before the body reads it, from what is set already.
    std::vector<Run> runs;
    for (size_t id = f.params.size(); id < m_scope.locals.size(); ++id) {
        const Var &v = m_scope.locals[id];
        if (v.readonly)
            continue;
        init += yield_point("    ");
        const VarRef ref = v.ref;
        if (v.pointer) {
            const Expr k = masked(1, static_cast<uint32_t>(v.reach - 1));
            const Eval ek = k.eval;
            init += "    " + v.name + " = &big[" + k.text + "];\n";
            runs.push_back([ref, ek](Env &env) {
                ref.in(env)[0] = ek(env);
                return kNormal;
            });
        } else if (v.type.kind == CType::kScalar && v.count == 0) {
            const Expr e = expr(2);
            const Eval ee = e.eval;
            const Ty from = e.t, to = v.type.t;
            init += "    " + v.name + " = " + e.text + ";\n";
            runs.push_back([ref, ee, from, to](Env &env) {
                ref.in(env)[0] = cast_to(from, ee(env), to);
                return kNormal;
            });
        } else if (v.type.kind == CType::kScalar) {
            // "for (lc0 = 0; lc0 < N; lc0++) a[lc0] = lc0 * K + e;"
            const Expr e = expr(1);
            const Eval ee = e.eval;
            const Ty from = e.t, to = v.type.t;
            const int k = 1 + pick(300), n = v.count;
            init += "    for (lc0 = 0; lc0 < " + std::to_string(n) + "; lc0++)\n        " + v.name +
                    "[lc0] = lc0 * " + std::to_string(k) + " + (" + e.text + ");\n";
            const Ty t = arithmetic(kInt, from);
            runs.push_back([ref, ee, from, to, t, k, n](Env &env) {
                const uint32_t base = ee(env);
                env.steps += n;  // each round counts towards the budget
                for (int i = 0; i < n; ++i) {
                    const int64_t product = number(kInt, wrap(kInt, int64_t(i) * k));
                    ref.in(env)[static_cast<size_t>(i)] =
                        cast_to(t, wrap(t, product + number(t, cast_to(from, base, t))), to);
                }
                return kNormal;
            });
        } else if (v.type.kind == CType::kStruct) {
            const Stmt copy = struct_copy(v);
            init += copy.text;
            runs.push_back(copy.run);
        } else {
            const auto from = function_pointer(v.type.id);
            if (!from) {
                ADD_FAILURE() << "no function pointer to copy";
                continue;
            }
            const Eval ef = from->eval;
            init += "    " + v.name + " = " + from->text + ";\n";
            runs.push_back([ref, ef](Env &env) {
                ref.in(env)[0] = ef(env);
                return kNormal;
            });
        }
        m_scope.ready.push_back(static_cast<int>(id));
    }
    // The body, then the final return of a scalar or of the first structure local.
    init += yield_point("    ");
    const Stmt body = block(f.level == 0 ? 1 : 2, "    ", 3 + pick(f.level == 0 ? 4 : 7));
    runs.push_back(body.run);
    std::string tail;
    if (f.returns && f.result.kind == CType::kScalar) {
        const Expr e = expr(2);
        const Eval ee = e.eval;
        const Ty from = e.t, to = f.result.t;
        tail = "    return " + e.text + ";\n";
        runs.push_back([ee, from, to](Env &env) {
            env.returned = Slots{cast_to(from, ee(env), to)};
            return kReturn;
        });
    } else if (f.returns) {
        const auto vs0 = std::find_if(m_scope.locals.begin(), m_scope.locals.end(),
                                      [](const Var &v) { return v.name == "vs0"; });
        const auto id = static_cast<size_t>(vs0->ref.id);
        tail = "    return vs0;\n";
        runs.push_back([id](Env &env) {
            env.returned = env.frames.back()[id];
            return kReturn;
        });
    }
    f.body = [runs](Env &env) { return run_from(env, runs, {}, 0); };
    return m_heads[static_cast<size_t>(index)] + "\n{\n" + decls + init + body.text + yield_point("    ") + tail +
           "}\n\n";
}
// "xmem void big(void)": straight-line stores and mixes of globals until the source is long
// enough for the code to pass m_big_code bytes on every processor; main calls it once.
std::string Generator::make_big_function()
{
    if (m_big_code == 0)
        return "";
    m_scope = Scope{};
    // The code takes 1.16 to 1.28 bytes per character of the text over the processor variants:
    // text of three quarters of `m_big_code` makes 0.87 to 0.96 of it in code.
    std::string text;
    std::vector<Run> runs;
    while (text.size() < static_cast<size_t>(m_big_code) * 3 / 4) {
        const Stmt s = chance(50) ? assign("    ") : mix("    ", expr(2));
        text += s.text;
        runs.push_back(s.run);
    }
    m_big_call = Stmt{"    big();\n", [runs](Env &env) {
                          for (const Run &r : runs)
                              (void)r(env);
                          return kNormal;
                      }};
    return "xmem void big(void)\n{\n" + text + "}\n\n";
}

// Every scalar (and pointer to a function) of an object's type: its text after the object's
// name and its slot.
struct Leaf {
    std::string suffix;
    CType type;
    int slot;
};
void leaves_of(const std::vector<StructDef> &structs, const CType &t, const std::string &suffix, int slot,
               std::vector<Leaf> &out)
{
    if (t.kind != CType::kStruct) {
        out.push_back({suffix, t, slot});
        return;
    }
    for (const Field &f : structs[static_cast<size_t>(t.id)].fields) {
        const int size = f.type.kind == CType::kStruct ? structs[static_cast<size_t>(f.type.id)].slots : 1;
        if (f.count == 0)
            leaves_of(structs, f.type, suffix + "." + f.name, slot + f.slot, out);
        for (int k = 0; k < f.count; ++k)
            leaves_of(structs, f.type, suffix + "." + f.name + "[" + std::to_string(k) + "]",
                      slot + f.slot + k * size, out);
    }
}

// init(): every global set to a drawn value (a pointer into its array, a pointer to a function
// to one of its prototype's functions), in the text and in the interpreter's globals.
std::string Generator::make_init(Env &env)
{
    std::string text = "void init(void)\n{\n";
    env.globals.clear();
    for (const Var &v : m_globals) {
        Slots slots(static_cast<size_t>(v.pointer ? 1 : slots_of(v.type) * std::max(v.count, 1)), 0u);
        if (v.pointer) {
            const int k = pick(v.reach);
            text += "    " + v.name + " = &" + m_globals[static_cast<size_t>(v.into.id)].name + "[" +
                    std::to_string(k) + "];\n";
            slots[0] = static_cast<uint32_t>(k);
        } else {
            std::vector<Leaf> leaves;
            for (int k = 0; k < std::max(v.count, 1); ++k)
                leaves_of(m_structs, v.type, v.count ? "[" + std::to_string(k) + "]" : "",
                          k * slots_of(v.type), leaves);
            for (const Leaf &l : leaves) {
                uint32_t bits;
                std::string value;
                if (l.type.kind == CType::kFunction) {
                    const auto &targets = m_sigs[static_cast<size_t>(l.type.id)].targets;
                    bits = static_cast<uint32_t>(targets[static_cast<size_t>(pick(static_cast<int>(targets.size())))]);
                    value = m_functions[bits].name;
                } else {
                    bits = v.name == "ck" ? 0u : draw_bits(l.type.t);
                    value = literal(l.type.t, bits);
                }
                slots[static_cast<size_t>(l.slot)] = bits;
                text += "    " + v.name + l.suffix + " = " + value + ";\n";
            }
        }
        env.globals.push_back(std::move(slots));
    }
    return text + "}\n\n";
}

// main: every function of a level above the lowest called once (and a few of the lowest), the
// checksum printed after each; at the end every global and local mixed in and printed.
std::string Generator::make_main()
{
    const int index = static_cast<int>(m_functions.size()) - 1;
    m_scope = Scope{};
    m_scope.function = index;
    m_scope.level = 99;
    std::string decls, text;
    std::vector<Run> runs;
    const auto add_local = [&](const std::string &name, CType t) {
        Var v;
        v.name = name;
        v.type = t;
        v.ref = {false, static_cast<int>(m_scope.locals.size())};
        m_scope.locals.push_back(v);
        m_functions.back().local_slots.push_back(slots_of(t));
        decls += "    " + declare(t, name) + ";\n";
    };
    for (Ty t : kScalars)
        add_local("r" + std::to_string(m_scope.locals.size()), scalar(t));
    for (int s = 0; s < static_cast<int>(m_structs.size()); ++s)
        add_local("m" + std::to_string(m_scope.locals.size()), {CType::kStruct, kInt, s});
    text += mark('M', index) + "\n    init();\n";
    for (size_t id = 0; id < m_scope.locals.size(); ++id) {
        const Var &v = m_scope.locals[id];
        const VarRef ref = v.ref;
        if (v.type.kind == CType::kScalar) {
            const uint32_t bits = draw_bits(v.type.t);
            text += "    " + v.name + " = " + literal(v.type.t, bits) + ";\n";
            runs.push_back([ref, bits](Env &env) {
                ref.in(env)[0] = bits;
                return kNormal;
            });
        } else {
            const Stmt copy = struct_copy(v);
            text += copy.text;
            runs.push_back(copy.run);
        }
        m_scope.ready.push_back(static_cast<int>(id));
    }
    const Stmt print{"    printf(\"%lx\\n\", ck);\n", [](Env &env) {
                         char line[16];
                         std::snprintf(line, sizeof line, "%lx\n", static_cast<unsigned long>(env.globals[0][0]));
                         env.out += line;
                         return kNormal;
                     }};
    if (m_big_call) {
        text += yield_point("    ") + m_big_call->text + print.text;
        runs.push_back(m_big_call->run);
        runs.push_back(print.run);
    }
    std::vector<Stmt> mixes;
    for (size_t id = 0; id < m_scope.locals.size(); ++id) {
        const Var &v = m_scope.locals[id];
        const VarRef ref = v.ref;
        for (Stmt &s : mix_leaves(Place{v.name, v.type, [ref](Env &env) { return Ref{&ref.in(env), 0}; }, true}, "    "))
            mixes.push_back(std::move(s));
    }
    for (int f = 0; f < index; ++f) {
        const Function &callee = m_functions[static_cast<size_t>(f)];
        if (callee.level == 0 && !chance(30))
            continue;
        std::optional<Args> args = arguments(callee.params, false, callee.recursive ? 1 : 0);
        if (!args)
            continue;
        if (callee.recursive) {
            const int depth = pick(6);
            args->text = std::to_string(depth) + (args->text.empty() ? "" : ", " + args->text);
            args->eval.insert(args->eval.begin(), [depth](Env &) { return Slots{static_cast<uint32_t>(depth)}; });
        }
        const Stmt s = call_into("    ", callee.name, f, nullptr, callee.result, callee.returns, *args);
        text += yield_point("    ") + s.text + yield_point("    ");
        runs.push_back(s.run);
        for (int k = 0; k < 2; ++k) {
            const Stmt &m = mixes[static_cast<size_t>(pick(static_cast<int>(mixes.size())))];
            text += m.text;
            runs.push_back(m.run);
        }
        text += print.text;
        runs.push_back(print.run);
    }
    for (const Stmt &m : mixes) {
        text += m.text;
        runs.push_back(m.run);
    }
    // The globals are mixed in by functions of 40 statements each (main alone would outgrow
    // what root code space holds for one function).
    std::string sums;
    int statements = 0;
    for (const Var &g : m_globals) {
        if (g.pointer || g.name == "ck")
            continue;
        for (int k = 0; k < std::max(g.count, 1); ++k) {
            const VarRef ref = g.ref;
            const int at = k * slots_of(g.type);
            const Place p{g.name + (g.count ? "[" + std::to_string(k) + "]" : ""), g.type,
                          [ref, at](Env &env) { return Ref{&ref.in(env), at}; }};
            for (const Stmt &m : mix_leaves(p, "    ")) {
                if (statements % 40 == 0) {
                    const std::string name = "sum" + std::to_string(statements / 40);
                    sums += (statements ? "}\n\n" : "") + std::string("void ") + name + "(void)\n{\n";
                    text += "    " + name + "();\n";
                }
                ++statements;
                sums += m.text;
                runs.push_back(m.run);
            }
        }
    }
    if (statements)
        sums += "}\n\n";
    text += print.text + mark('N', index) + "\n";
    runs.push_back(print.run);
    m_functions.back().body = [runs](Env &env) { return run_from(env, runs, {}, 0); };
    // main grows with the program: in root code it could end past what root code space holds
    // once the libraries follow it (the anymem threshold is measured before a function starts).
    return sums + (allowed(kXmem) ? "xmem " : "") + "int main()\n{\n" + decls + text + "    return 0;\n}\n";
}

Program Generator::make()
{
    make_types();
    make_globals();
    // The functions: those pointers reach first (two of each prototype), then a few more leaves,
    // then the levels above, each calling only lower ones.
    for (int s = 0; s < static_cast<int>(m_sigs.size()); ++s)
        for (int k = 0; k < 2; ++k) {
            Function f;
            f.returns = true;
            f.result = scalar(m_sigs[static_cast<size_t>(s)].result);
            for (Ty t : m_sigs[static_cast<size_t>(s)].params)
                f.params.push_back(scalar(t));
            m_sigs[static_cast<size_t>(s)].targets.push_back(static_cast<int>(m_functions.size()));
            m_functions.push_back(f);
        }
    const int first_upper = static_cast<int>(m_functions.size()) + 2;
    const int count = std::max(m_function_count, first_upper + 3);
    while (static_cast<int>(m_functions.size()) < count) {
        const int i = static_cast<int>(m_functions.size());
        Function f;
        f.level = i < first_upper ? 0 : 1 + (i - first_upper) * 3 / (count - first_upper);
        const int kind = pick(10);
        f.returns = kind < 8;
        f.result = kind < 5 ? scalar(any_scalar()) : CType{CType::kStruct, kInt, pick(static_cast<int>(m_structs.size()))};
        f.recursive = allowed(kRecursion) && f.level > 0 && chance(25);
        if (f.recursive)
            f.params.push_back(scalar(kInt));
        const int n = pick(9 - static_cast<int>(f.params.size()));
        for (int k = 0; k < n; ++k) {
            if (allowed(kStructArg) && chance(20))
                f.params.push_back({CType::kStruct, kInt, pick(static_cast<int>(m_structs.size()))});
            else if (f.level > 0 && !m_sigs.empty() && chance(10))
                f.params.push_back({CType::kFunction, kInt, pick(static_cast<int>(m_sigs.size()))});
            else
                f.params.push_back(scalar(any_scalar()));
        }
        m_functions.push_back(f);
    }
    for (size_t i = 0; i < m_functions.size(); ++i) {
        Function &f = m_functions[i];
        f.name = "f" + std::to_string(i);
        f.xmem = allowed(kXmem) && chance(35);
    }
    Function main_function;
    main_function.name = "main";
    main_function.level = 99;
    m_functions.push_back(main_function);

    std::string source = "/* generated */\n";
    for (const StructDef &d : m_structs) {
        source += "struct " + d.name + " {\n";
        for (const Field &f : d.fields)
            source += "    " + declare(f.type, f.name, f.count) + ";\n";
        source += "};\n";
    }
    for (const Var &v : m_globals)
        source += declare(v.type, (v.pointer ? "*" : "") + v.name, v.count) + ";\n";
    // With "localproto", about half the functions no pointer reaches and not in xmem are declared
    // only inside the bodies that may call them, and the bodies come in reverse order, so every
    // call of such a function is converted by the declaration inside its caller. The choice is
    // made from the seed, not drawn: the draws, and so the program, are those without the shape.
    std::set<size_t> targets;
    for (const Signature &sig : m_sigs)
        targets.insert(sig.targets.begin(), sig.targets.end());
    std::vector<bool> local_only(m_functions.size(), false);
    for (size_t i = 0; i + 1 < m_functions.size(); ++i) {
        m_heads.push_back(mark('H', static_cast<int>(i)) + function_head(m_functions[i]));
        local_only[i] = allowed(kLocalProto) && !m_functions[i].xmem && !targets.count(i) &&
                        ((m_seed ^ uint32_t(i) * 2654435761u) >> 11) % 2 == 1;
        if (!local_only[i])
            source += m_heads.back() + ";\n";
    }
    source += "\n" + make_selectors();
    Env env;
    const std::string init = make_init(env);
    std::string bodies;
    for (size_t i = 0; i + 1 < m_functions.size(); ++i) {
        std::string body = make_function(static_cast<int>(i));
        if (!allowed(kLocalProto)) {
            bodies += body;
            continue;
        }
        std::string declarations;
        for (size_t callee = 0; callee < i; ++callee)
            if (local_only[callee])
                declarations += "    " + m_heads[callee] + ";\n";
        body.insert(body.find("\n{\n") + 3, declarations);
        bodies = body + bodies;
    }
    const std::string big = make_big_function();
    const std::string main_text = make_main();
    const std::string marked = source + init + bodies + big + main_text;
    Program p;
    p.source = render(marked, nullptr);
    // The concurrent form: from the top level down, a function whose callers are all cofunctions
    // or main becomes one at three chances in five, drawn apart from the program's draws. One a
    // pointer reaches, a recursive one, one declared only inside its callers and one whose caller
    // takes a member of what it returns stay plain functions.
    Transform t;
    t.seed = m_seed * 2246822519u + 374761393u;
    t.main_index = static_cast<int>(m_functions.size()) - 1;
    t.cofunction.assign(m_functions.size(), false);
    t.instances.assign(m_functions.size(), 0);
    t.single_user.assign(m_functions.size(), false);
    std::mt19937 draw(t.seed);
    for (int i = t.main_index - 1; i >= 0; --i) {
        const Function &f = m_functions[static_cast<size_t>(i)];
        if (f.recursive || targets.count(static_cast<size_t>(i)) || local_only[static_cast<size_t>(i)] ||
            f.member_called || f.callers.empty() ||
            (f.returns && f.result.kind == CType::kStruct && !allowed(kCofStruct)) ||
            (f.stores_struct_call && !allowed(kCofStructCall)))
            continue;
        const bool callers_wait = std::all_of(f.callers.begin(), f.callers.end(), [&](int c) {
            return c == t.main_index || t.cofunction[static_cast<size_t>(c)];
        });
        if (callers_wait && draw() % 5 < 3) {
            t.cofunction[static_cast<size_t>(i)] = true;
            ++p.cofunctions;
            // One in three indexed, of two or three instances (drawn also when the shape is left
            // out, so that the choice of the others stays).
            const uint32_t indexed = draw(), count = draw(), single = draw();
            if (indexed % 3 == 0 && allowed(kCofIndexed))
                t.instances[static_cast<size_t>(i)] = 2 + static_cast<int>(count % 2);
            // One in four single-user (one caller at a time holds it, as every call here does).
            t.single_user[static_cast<size_t>(i)] = single % 4 == 0 && allowed(kCofSingle);
        }
    }
    p.concurrent = "unsigned cwait;\nint cdone;\n" + render(marked, &t);
    p.assembly = render_assembly(marked, 0x300 + (m_seed * 2654435761u >> 8) % 0xD00);
    // Some 20,000 statements run in well under 100 million instructions on every processor.
    env.limit = 20000;
    invoke(env, static_cast<int>(m_functions.size()) - 1, {});
    p.expected = env.out;
    return p;
}

// A program from a seed; one that would run too long is drawn again from a seed made from it.
// Of three seeds in a row one has an xmem function of some 40 KB of code, one of some 80 KB.
Program make_program(uint32_t seed, uint32_t shapes = kAllShapes, int functions = 30)
{
    const int big_code = (shapes & kBigCode) && (shapes & kXmem) ? (seed % 3) * 44 * 1024 : 0;
    for (uint32_t attempt = 0;; ++attempt) {
        try {
            return Generator(seed * 7919u + attempt * 104729u, shapes, functions, big_code).make();
        } catch (const TooLong &) {
        }
    }
}

struct Variant {
    const char *name;
    const char *cpu;
    bool debug;
    bool separate = false;  // separate instruction and data spaces (a Vireon 3000)
};
void PrintTo(const Variant &v, std::ostream *os) { *os << v.name; }
const Variant kProcessors[] = {
    {"v2000", "2000", true}, {"v2000_nodebug", "2000", false}, {"v3000", "3000", true},
    {"v3000_nodebug", "3000", false}, {"z180", "z180", true}, {"z180_nodebug", "z180", false},
};
// The concurrent form runs on these and on the Vireon 3000 with its spaces apart.
const Variant kConcurrentVariants[] = {
    {"v2000", "2000", true},         {"v2000_nodebug", "2000", false}, {"v3000", "3000", true},
    {"v3000_nodebug", "3000", false}, {"z180", "z180", true},          {"z180_nodebug", "z180", false},
    {"v3000_separate", "3000", true, true},
};

// The compile's or the run's failure (empty when both went well) and what the program printed.
struct RunResult {
    std::string failure;
    std::string printed;
};

RunResult compile_and_run(const fs::path &dir, const std::string &text, const Variant &v)
{
    const fs::path source = dir / "prog.c", image = dir / "prog.bin";
    write_file(source, text);
    const std::string cpu = std::string("--cpu ") + v.cpu;
    const ToolRun cc = run(dir, tool("kxcc"), cpu + (v.debug ? "" : " --nodebug") +
                                                  (v.separate ? std::string(" --separate-id")
                                                              : kxcc_test::separate_id_option(v.cpu)) +
                                                  extra_kxcc_options() + " -o '" +
                                                  image.string() + "' '" + source.string() + "'");
    if (cc.status != 0)
        return {"kxcc: " + cc.err, ""};
    // An internal error said as a warning (an assembly block larger than measured) is a fault too.
    if (cc.err.find("Internal error") != std::string::npos)
        return {"kxcc: " + cc.err.substr(cc.err.find("Internal error")), ""};
    const ToolRun program = run(dir, tool("kxrun"), "--console --max 1000000000 " + cpu + extra_kxrun_options() + " '" + image.string() + "'");
    if (program.status != 0)
        return {"kxrun: " + program.err, program.out};
    return {"", program.out};
}

uint32_t shapes_without(const std::string &names, std::string &unknown)
{
    uint32_t shapes = kAllShapes;
    std::istringstream in(names);
    for (std::string name; std::getline(in, name, ',');) {
        if (name.empty())
            continue;
        const auto it = std::find(std::begin(kShapeNames), std::end(kShapeNames), name);
        if (it == std::end(kShapeNames)) {
            unknown = name;
            return 0;
        }
        shapes &= ~(1u << (it - std::begin(kShapeNames)));
    }
    return shapes;
}

// The shapes CI leaves out: those the compiler still gets wrong (none now).
constexpr const char *kCiWithout = "";
constexpr uint32_t kCiSeeds[] = {1, 2, 3};

TEST(RandomProgramModel, ComputesWithTheTargetsWidths)
{
    EXPECT_EQ(cast_to(kLong, 0x12345678u, kChar), 0x78u);
    EXPECT_EQ(number(kInt, cast_to(kULong, 0xFFFF8000u, kInt)), -32768);
    EXPECT_EQ(cast_to(kInt, wrap(kInt, -5), kULong), 0xFFFFFFFBu);
    EXPECT_EQ(cast_to(kUnsigned, 65531u, kLong), 65531u);
    EXPECT_EQ(arithmetic(kChar, kChar), kInt);
    EXPECT_EQ(arithmetic(kInt, kUnsigned), kUnsigned);
    EXPECT_EQ(arithmetic(kUnsigned, kLong), kLong);
    EXPECT_EQ(wrap(kInt, 32767 + 1), 0x8000u);
    EXPECT_EQ(literal(kInt, 0x8000u), "(-32767-1)");
}

TEST(RandomProgramModel, TheProgramIsTheSameForTheSameSeed)
{
    const Program a = make_program(kCiSeeds[0]), b = make_program(kCiSeeds[0]);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.expected, b.expected);
    EXPECT_NE(a.source, make_program(kCiSeeds[0] + 1).source);
}

// A shape left out is absent from the text; the names are checked.
// The functions a body declares (a line "    TYPE name(...);" inside it).
int functions_declared_inside_bodies(const std::string &source)
{
    int count = 0;
    std::istringstream text(source);
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("    ", 0) != 0 || line.size() < 6 || line.compare(line.size() - 2, 2, ");") != 0 ||
            line.find('=') != std::string::npos || line.find("(*") != std::string::npos)
            continue;  // not a statement, nor a pointer to a function
        for (const char *type : {"char ", "int ", "long ", "unsigned ", "struct ", "void ", "float "})
            if (line.compare(4, std::strlen(type), type) == 0) {
                count += line.find('(') != std::string::npos;
                break;
            }
    }
    return count;
}

TEST(RandomProgramModel, LeavesOutTheShapesNamed)
{
    std::string unknown;
    const uint32_t shapes = shapes_without("xmem,fptr,bigframe", unknown);
    EXPECT_EQ(unknown, "");
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        const Program p = make_program(seed, shapes);
        EXPECT_EQ(p.source.find("xmem "), std::string::npos);
        EXPECT_EQ(p.source.find("(*gf"), std::string::npos);
        EXPECT_EQ(p.source.find("(*vf"), std::string::npos);
        EXPECT_EQ(p.source.find(" big["), std::string::npos);
    }
    const Program p = make_program(1, shapes_without("retfptr,declaration", unknown));
    EXPECT_EQ(p.source.find("typedef"), std::string::npos);
    EXPECT_EQ(p.source.find("qv"), std::string::npos);
    EXPECT_EQ(functions_declared_inside_bodies(make_program(1, shapes_without("localproto", unknown)).source), 0);
    EXPECT_GT(functions_declared_inside_bodies(make_program(1, kAllShapes).source), 0);
    EXPECT_EQ(shapes_without("xmem,nosuch", unknown), 0u);
    EXPECT_EQ(unknown, "nosuch");
}

// The fixed seeds hold every kind of statement the generator makes.
TEST(RandomProgramModel, DrawsEveryStatement)
{
    std::string unknown;
    std::string all;
    for (uint32_t seed : kCiSeeds)
        all += make_program(seed, shapes_without(kCiWithout, unknown)).source;
    for (const char *text : {"xmem ", "switch (", "default:", "do {", "while (", "for (", "goto ",
                             "break;", "continue;", " big[", "(*", "struct S", "return vs0;", "d - 1",
                             " = rs", " = rp", " = rl", "()(", " = (*r", "{ struct qt", "{ enum qe",
                             "{ struct { char c;", "\\\"}{;$\";", "{ static const ", "{ typedef "})
        EXPECT_NE(all.find(text), std::string::npos) << text;
}

// The functions the map places in xmem ("02:e000") that the source does not declare "xmem".
int placed_in_xmem_by_size(const std::string &source, const std::string &map)
{
    std::set<std::string> declared;
    std::istringstream text(source);
    for (std::string line; std::getline(text, line);)
        if (line.rfind("xmem ", 0) == 0) {
            const size_t open = line.find('(');
            if (line.compare(open, 2, "(*") == 0) {  // "xmem T (*name(...))(...)"
                declared.insert(line.substr(open + 2, line.find('(', open + 2) - open - 2));
                continue;
            }
            const size_t start = line.find_last_of(" *", open) + 1;
            declared.insert(line.substr(start, open - start));
        }
    int count = 0;
    std::istringstream lines(map);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string address, size, name, file;
        if (words >> address >> size >> name >> file && fs::path(file).filename() == "prog.c" && address.size() == 7 &&
            address[2] == ':' && !declared.count(name))
            ++count;
    }
    return count;
}

// The size the map gives a function of prog.c (0 when it names none).
long function_size_in_map(const std::string &map, const std::string &function)
{
    std::istringstream lines(map);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string address, size, name, file;
        if (words >> address >> size >> name >> file && name == function && fs::path(file).filename() == "prog.c")
            return std::strtol(size.c_str(), nullptr, 10);
    }
    return 0;
}

class RandomPrograms : public Folder, public ::testing::WithParamInterface<Variant> {};

TEST_P(RandomPrograms, PrintWhatTheHostModelComputes)
{
    std::string unknown;
    int moved = 0;
    std::set<long> big_sizes;
    for (uint32_t seed : kCiSeeds) {
        const Program p = make_program(seed, shapes_without(kCiWithout, unknown));
        const RunResult r = compile_and_run(dir, p.source, GetParam());
        EXPECT_EQ(r.failure, "") << "seed " << seed;
        if (r.printed != p.expected)
            ADD_FAILURE() << "seed " << seed << ": " << first_difference(r.printed, p.expected);
        const std::string map = read_file(dir / "prog.map");
        moved += placed_in_xmem_by_size(p.source, map);
        big_sizes.insert(function_size_in_map(map, "big"));
    }
    // The programs are large enough that functions without the keyword land in xmem too.
    EXPECT_GT(moved, 0);
    // One function's code passes 32 KB, another's 64 KB.
    std::string sizes;
    for (long n : big_sizes)
        sizes += " " + std::to_string(n);
    EXPECT_TRUE(std::any_of(big_sizes.begin(), big_sizes.end(), [](long n) { return n > 32768 && n < 65536; }))
        << "sizes of big():" << sizes;
    EXPECT_TRUE(std::any_of(big_sizes.begin(), big_sizes.end(), [](long n) { return n > 65536; }))
        << "sizes of big():" << sizes;
}

INSTANTIATE_TEST_SUITE_P(All, RandomPrograms, ::testing::ValuesIn(kProcessors),
                         [](const auto &i) { return std::string(i.param.name); });

// The concurrent forms CI runs, with every shape.
constexpr uint32_t kCiConcurrentSeeds[] = {28, 33};

TEST(RandomProgramModel, TheConcurrentFormMovesTheCodeIntoCostatementsAndCofunctions)
{
    std::string unknown, concurrent, plain;
    for (uint32_t seed : kCiConcurrentSeeds) {
        const Program p = make_program(seed);
        EXPECT_GT(p.cofunctions, 2) << "seed " << seed;
        concurrent += p.concurrent;
        plain += p.source;
    }
    for (const char *text : {"    costate {", "\ncofunc ", "cofunc xmem ", "\nscofunc ", "waitfordone { ", "    yield;",
                             "waitfor(++cwait", "if (++cwait & 1u) yield;", "](", "[0]("})
        EXPECT_NE(concurrent.find(text), std::string::npos) << text;
    // The program as the generator wrote it keeps none of it, nor a mark.
    for (const char *text : {"costate", "cofunc", "waitfor", "yield", "cwait", "auto ", "\x01", "\x02"})
        EXPECT_EQ(plain.find(text), std::string::npos) << text;
    // A recursive function's locals stay automatic under "#class static" (the seed's program as
    // it was before the declaring blocks were drawn).
    const Program p = make_program(kCiSeeds[0], shapes_without("declaration", unknown));
    ASSERT_NE(p.source.find("d - 1"), std::string::npos);
    EXPECT_NE(p.concurrent.find("    auto int lc0;"), std::string::npos);
    // Leaving a shape out keeps the program and changes only which functions become cofunctions.
    const Program all = make_program(kCiConcurrentSeeds[0]);
    const Program some = make_program(kCiConcurrentSeeds[0], shapes_without("cofstruct,cofstructcall", unknown));
    EXPECT_EQ(all.source, some.source);
    EXPECT_EQ(all.expected, some.expected);
    EXPECT_NE(all.concurrent, some.concurrent) << "the fixed seeds hold cofunctions with structures";
}

// Each fixed seed's concurrent form prints what the program prints, under every placement.
class RandomConcurrentForms : public Folder, public ::testing::WithParamInterface<Variant> {};

TEST_P(RandomConcurrentForms, PrintWhatThePlainProgramPrints)
{
    // The declaring one-line blocks are the assembly form's: the concurrent forms keep the
    // programs they were written for (the Z180's root holds them).
    std::string unknown;
    for (uint32_t seed : kCiConcurrentSeeds) {
        const Program p = make_program(seed, shapes_without("declaration", unknown));
        uint32_t code = 0;  // the xmem code of the "xmem" placement, which "follows" draws its end in
        for (const Placement &at : kPlacements) {
            if (at.follows && std::string(GetParam().cpu) == "z180")
                continue;
            const std::string origins = at.follows ? follows_origins(seed, code) : std::string();
            const RunResult r = compile_and_run(dir, origins + at.line + p.concurrent, GetParam());
            if (std::string(at.name) == "xmem")
                code = xmem_code_in_map(read_file(dir / "prog.map"));
            EXPECT_EQ(r.failure, "") << "seed " << seed << " " << at.name;
            if (r.printed != p.expected)
                ADD_FAILURE() << "seed " << seed << " " << at.name << ": " << first_difference(r.printed, p.expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, RandomConcurrentForms, ::testing::ValuesIn(kConcurrentVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// The assembly form of a fixed seed (one without the big function): many of its statements are
// C lines of blocks in a first xmem origin that another follows, and it prints what the
// program prints on the Vireon processors, with separate spaces too.
TEST(RandomProgramModel, TheAssemblyFormMakesStatementsCLinesOfBlocks)
{
    const Program p = make_program(kCiSeeds[2]);
    size_t blocks = 0;
    for (size_t at = p.assembly.find("#asm\n"); at != std::string::npos; at = p.assembly.find("#asm\n", at + 1))
        ++blocks;
    EXPECT_GT(blocks, 40u);
    // Blocks on one line that declare what they use are C lines too.
    size_t declaring = 0;
    std::istringstream lines(p.assembly);
    for (std::string line; std::getline(lines, line);)
        declaring += line.find("c { ") != std::string::npos && line.find(" qv") != std::string::npos;
    EXPECT_GT(declaring, 2u);
    EXPECT_NE(p.assembly.find(" follows xa\n#memmap xmem\n"), std::string::npos);
    for (const char *text : {"\x01", "\x02", "costate", "yield"})
        EXPECT_EQ(p.assembly.find(text), std::string::npos) << text;
}

// The assembly form of "./kx randprog" runs on every Vireon variant.
const Variant kAssemblyRunVariants[] = {
    {"v2000", "2000", true},          {"v2000_nodebug", "2000", false},
    {"v3000", "3000", true},          {"v3000_nodebug", "3000", false},
    {"v3000_separate", "3000", true, true}, {"v3000_separate_nodebug", "3000", false, true}};

const Variant kAssemblyVariants[] = {
    {"v2000", "2000", true}, {"v3000_nodebug", "3000", false}, {"v3000_separate", "3000", true, true}};

class RandomAssemblyForms : public Folder, public ::testing::WithParamInterface<Variant> {};

TEST_P(RandomAssemblyForms, PrintWhatThePlainProgramPrints)
{
    const Program p = make_program(kCiSeeds[2]);
    const RunResult r = compile_and_run(dir, p.assembly, GetParam());
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.printed, p.expected) << first_difference(r.printed, p.expected);
}

INSTANTIATE_TEST_SUITE_P(All, RandomAssemblyForms, ::testing::ValuesIn(kAssemblyVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// "./kx randprog N [--first SEED] [--without SHAPE,...] [--functions K] [--concurrent]": N
// programs from seed SEED on (KX_RANDPROG_SEEDS, KX_RANDPROG_FIRST, KX_RANDPROG_WITHOUT,
// KX_RANDPROG_FUNCTIONS), each on every processor variant and in its assembly form on every
// Vireon variant, with separate spaces too (seedN.asm.c when kept; KX_RANDPROG_ASSEMBLY=1, from
// "--assembly", runs the assembly form only); with KX_RANDPROG_CONCURRENT=1 their concurrent forms
// instead, each under every placement on every variant and on the Vireon 3000
// with its spaces apart ("follows" on the Vireon only). At the end, per variant (and placement): programs run, wrong and failed
// to compile (by their first message). A program that went wrong is kept as
// kx-randprog-kept/seedN.c in the temporary folder (seedN.conc.c for the concurrent form, the
// placements that went wrong named in seedN.failed), with what it must print in seedN.expected.
// Without KX_RANDPROG_SEEDS the test is skipped.
TEST(RandomProgramSeeds, PrintWhatTheHostModelComputes)
{
    const uint64_t seeds = env_count("KX_RANDPROG_SEEDS", 0);
    if (seeds == 0)
        GTEST_SKIP() << "run by ./kx randprog N";
    const uint64_t first = env_count("KX_RANDPROG_FIRST", 1);
    const int functions = static_cast<int>(env_count("KX_RANDPROG_FUNCTIONS", 30));
    const char *without = std::getenv("KX_RANDPROG_WITHOUT");
    std::string unknown;
    const uint32_t shapes = shapes_without(without ? without : "", unknown);
    std::string names;
    for (const char *n : kShapeNames)
        names += std::string(names.empty() ? "" : ", ") + n;
    ASSERT_EQ(unknown, "") << "no shape " << unknown << " (shapes: " << names << ")";
    const char *concurrent_switch = std::getenv("KX_RANDPROG_CONCURRENT");
    const bool concurrent = concurrent_switch && std::string(concurrent_switch) == "1";
    // What each program is compiled as: its name in the tally, the text before the program's,
    // the variant.
    struct Form {
        std::string name;
        std::string line;
        Variant variant;
        bool assembly = false;  // the assembly form (Vireon only: the Z180 has no origins)
        bool follows = false;   // the origins of the "follows" placement go before `line`
        bool xmem = false;      // the "xmem" placement, whose map gives the code "follows" draws in
        bool measure_only = false;  // run only for the code size "follows" draws in, not counted
    };
    std::vector<Form> forms;
    if (concurrent) {
        for (const Placement &at : kPlacements)
            for (const Variant &v : kConcurrentVariants)
                if (!at.follows || std::string(v.cpu) != "z180")
                    forms.push_back({std::string(at.name) + " " + v.name, at.line, v, false, at.follows,
                                     std::string(at.name) == "xmem"});
    } else {
        const char *assembly_switch = std::getenv("KX_RANDPROG_ASSEMBLY");
        if (!assembly_switch || std::string(assembly_switch) != "1") {
            for (const Variant &v : kProcessors)
                forms.push_back({v.name, "", v});
            // The program as written with every function in xmem code, in a first origin whose
            // end the seed draws inside that code, with a large follower (the Vireon only: the
            // Z180 has no origin directives); its "xmem" compile gives the code size.
            for (const Variant &v : kAssemblyRunVariants) {
                forms.push_back({std::string("xmem ") + v.name, "#memmap xmem\n", v, false, false, true});
                forms.push_back({std::string("follows ") + v.name, "#memmap xmem\n", v, false, true});
            }
        }
        for (const Variant &v : kAssemblyRunVariants)
            forms.push_back({std::string("asm ") + v.name, "", v, true});
    }
    // KX_RANDPROG_ONLY ("--only"): the forms named as the tally names them ("follows v2000",
    // "asm v3000_separate", "z180"), separated by commas. The "xmem" form of a variant still runs
    // before its "follows" form, whose first origin's end is drawn in the code it took, but is
    // not counted.
    const char *only_env = std::getenv("KX_RANDPROG_ONLY");
    const std::string only = only_env && *only_env ? "," + std::string(only_env) + "," : "";
    const auto named = [&only](const std::string &name) {
        return only.empty() || only.find("," + name + ",") != std::string::npos;
    };
    for (const Form &form : forms)
        if (form.follows && named(form.name) && !named("xmem " + std::string(form.variant.name)))
            for (Form &xmem : forms)
                if (xmem.xmem && std::string(xmem.variant.name) == form.variant.name)
                    xmem.measure_only = true;
    std::erase_if(forms, [&named](const Form &form) { return !named(form.name) && !form.measure_only; });
    ASSERT_FALSE(forms.empty()) << "no form is named " << only_env;
    const fs::path dir = short_temp_root() / ("kx-randprog-" + std::to_string(::getpid()));
    const fs::path kept = short_temp_root() / "kx-randprog-kept";
    fs::create_directories(dir);
    // Per processor variant: programs run, wrong, refused (and by which first message).
    struct Tally {
        uint64_t ran = 0, wrong = 0, failed = 0, too_large = 0;
        std::map<std::string, uint64_t> messages;
    };
    std::map<std::string, Tally> tally;
    uint64_t cofunctions = 0;
    for (uint64_t seed = first; seed < first + seeds; ++seed) {
        const Program p = make_program(static_cast<uint32_t>(seed), shapes, functions);
        cofunctions += static_cast<uint64_t>(p.cofunctions);
        bool keep = false;
        std::string failed;
        std::map<std::string, uint32_t> code;  // by variant: the xmem code "follows" draws in
        for (const Form &form : forms) {
            const Variant &v = form.variant;
            const std::string &text = concurrent ? p.concurrent : form.assembly ? p.assembly : p.source;
            const std::string origins = form.follows ? follows_origins(seed, code[v.name]) : std::string();
            const RunResult r = compile_and_run(dir, origins + form.line + text, v);
            if (form.xmem)
                code[v.name] = xmem_code_in_map(read_file(dir / "prog.map"));
            if (form.measure_only)
                continue;
            Tally &t = tally[form.name];
            ++t.ran;
            // The Z180's cofunctions lie in root whatever their placement: a concurrent form
            // whose cofunctions fill it is refused as too large, which is no wrong result.
            if (concurrent && std::string(v.cpu) == "z180" &&
                r.failure.find("Out of root code space") != std::string::npos) {
                ++t.too_large;
                continue;
            }
            // A function is put in root while more than the anymem threshold is left there, so
            // one larger than the threshold (a concurrent form's main holds all its statements)
            // can overflow root. Such a program must still run right once every function it
            // leaves unplaced goes to xmem; only then is the refusal counted as too large.
            if (r.failure.find("Out of root code space") != std::string::npos) {
                const RunResult all_xmem = compile_and_run(dir, origins + form.line + "#memmap anymem 65536\n" + text, v);
                if (all_xmem.failure.empty() && all_xmem.printed == p.expected) {
                    ++t.too_large;
                    continue;
                }
            }
            if (!r.failure.empty() && r.failure.rfind("kxcc", 0) == 0) {
                ++t.failed;
                // Counted by the first error without its place: "prog.c:L:C: text" as its text.
                const std::string said = failure_from_first_error(r.failure);
                std::string line = said.substr(0, said.find('\n'));
                const size_t place = line.find("prog.c:");
                if (place != std::string::npos) {
                    const size_t text = line.find(": ", place);
                    line = line.substr(0, place) + (text == std::string::npos ? "" : line.substr(text + 2));
                }
                ++t.messages[line];
                std::printf("seed %llu %s: %s\n", static_cast<unsigned long long>(seed), form.name.c_str(),
                            said.substr(0, 300).c_str());
                failed += form.name + ": " + said.substr(0, 300) + "\n";
                keep = true;
            } else if (r.printed != p.expected || !r.failure.empty()) {
                ++t.wrong;
                const std::string what = first_difference(r.printed, p.expected) + " " + r.failure.substr(0, 200);
                std::printf("seed %llu %s: %s\n", static_cast<unsigned long long>(seed), form.name.c_str(),
                            what.c_str());
                failed += form.name + ": " + what + "\n";
                keep = true;
            }
        }
        if (keep) {
            fs::create_directories(kept);
            const std::string stem = "seed" + std::to_string(seed);
            write_file(kept / (stem + ".c"), p.source);
            if (concurrent)
                write_file(kept / (stem + ".conc.c"), p.concurrent);
            else
                write_file(kept / (stem + ".asm.c"), p.assembly);
            write_file(kept / (stem + ".expected"), p.expected);
            write_file(kept / (stem + ".failed"), failed);
        }
        std::fflush(stdout);
    }
    fs::remove_all(dir);
    std::string summary = "\nseeds " + std::to_string(first) + " to " + std::to_string(first + seeds - 1) +
                          ", " + std::to_string(functions) + " functions each" +
                          (concurrent ? ", their concurrent forms (" + std::to_string(cofunctions) + " cofunctions)"
                                      : std::string()) +
                          (separate_id_option("3000").empty()
                               ? ""
                               : ", the Vireon 3000's with separate instruction and data") +
                          "\n";
    uint64_t bad = 0;
    for (const Form &form : forms) {
        if (form.measure_only)
            continue;
        const Tally &t = tally[form.name];
        const std::string &name = form.name;
        char line[200];
        std::snprintf(line, sizeof line, "%-24s %6llu programs, %4llu wrong, %4llu failed to compile",
                      name.c_str(), static_cast<unsigned long long>(t.ran),
                      static_cast<unsigned long long>(t.wrong), static_cast<unsigned long long>(t.failed));
        summary += line;
        if (t.too_large)
            summary += ", " + std::to_string(t.too_large) + " too large for root";
        summary += "\n";
        for (const auto &[message, n] : t.messages)
            summary += "    " + message + ": " + std::to_string(n) + "\n";
        bad += t.wrong + t.failed;
    }
    std::fputs(summary.c_str(), stdout);
    EXPECT_EQ(bad, 0u);
}

}  // namespace
