// The operand-shape matrix: every binary operator (arithmetic, shifts, bitwise, comparisons,
// "&&", "||" and the compound assignments), with every left operand shape against every right
// operand shape, over the six operand types (unsigned char, int, unsigned, long, unsigned long,
// float), compiled by kxcc and run by kxrun --console on each processor with and without debug
// code. Every result must equal the one the host model below computes with the target's types.
//
// Left shapes: a variable, a constant, an initialised global, a read through a pointer, an
// element at a computed index, a call's result, a computed subexpression, ++/-- before and after
// on a global, on an automatic and through a pointer, a cast, each unary operator on a
// variable, and "-" and "~" on an initialised global. Right
// shapes: the same, and "?:" (also with a comparison as the arm taken), "&&", "||", an element
// whose index holds ++/-- through a pointer, a multiply or divide by each constant from 2 to 10,
// a call through a function pointer (a variable, an element of an array, a structure member, a
// parameter) whose argument is of the left operand's type against a parameter of the right
// one's, and a comma expression whose last element emits no code under "&&", "||", "!" and
// "?:". A compound assignment takes the shapes that name an object on its left.
//
// The rows are fixed (no random draw): for operator o, left shape i and right shape j the pair
// of types rotates with (i, j, o), so that each operator meets every pair of types with every
// left shape and with every right shape; the whole matrix is run twice, the second time with
// the pairs of types rotated by half. The left operand reads only objects of its own ("_L"),
// the right one only others ("_R"), so no row modifies what the other side reads. A row whose
// value C or our runtime leave open (a division by zero, a shift count outside the width, a
// float that does not fit the integer it becomes, an integer beyond 2^24 made a float, a folded
// int that overflows) takes the next pair of types instead. Each row stores its value into a
// variable of its type and prints it (an integer as unsigned long, a float by its bits), so a
// wrong result names its row.
//
// The rows are cut into parts, each a program of its own, so that ctest runs the parts and the
// processors in parallel.
#include "KxccSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kxcc_test;

enum Ty : uint8_t { kChar = 1, kInt = 2, kUnsigned = 3, kLong = 4, kULong = 5, kFloat = 7 };
constexpr Ty kTypes[] = {kChar, kInt, kUnsigned, kLong, kULong, kFloat};
constexpr Ty kIntegerTypes[] = {kChar, kInt, kUnsigned, kLong, kULong};

int width(Ty t) { return t == kChar ? 8 : t == kInt || t == kUnsigned ? 16 : 32; }
bool is_signed(Ty t) { return t == kInt || t == kLong; }
const char *c_name(Ty t)
{
    switch (t) {
    case kChar: return "unsigned char";
    case kInt: return "int";
    case kUnsigned: return "unsigned";
    case kLong: return "long";
    case kULong: return "unsigned long";
    case kFloat: return "float";
    }
    return "?";
}
const char *letter(Ty t)
{
    switch (t) {
    case kChar: return "c";
    case kInt: return "i";
    case kUnsigned: return "u";
    case kLong: return "l";
    case kULong: return "g";
    case kFloat: return "f";
    }
    return "?";
}

// ---- the host model ----------------------------------------------------------------------------

struct Val {
    Ty t = kInt;
    uint32_t bits = 0;
    float f = 0;
    int64_t integer() const
    {
        if (!is_signed(t))
            return bits;
        return width(t) == 16 ? int64_t(int16_t(bits)) : int64_t(int32_t(bits));
    }
    bool truth() const { return t == kFloat ? f != 0 : bits != 0; }
    uint32_t printed() const
    {
        if (t != kFloat)
            return static_cast<uint32_t>(integer());
        uint32_t b = 0;
        std::memcpy(&b, &f, sizeof b);
        return b;
    }
};

Val int_val(Ty t, int64_t v)
{
    const uint64_t mask = width(t) == 32 ? 0xFFFFFFFFull : (1ull << width(t)) - 1;
    return {t, static_cast<uint32_t>(static_cast<uint64_t>(v) & mask), 0};
}
Val float_val(float f) { return {kFloat, 0, f}; }

std::optional<Val> convert(const Val &v, Ty to)
{
    if (v.t == kFloat && to == kFloat)
        return v;
    if (to == kFloat) {
        const float f = static_cast<float>(v.integer());
        if (std::fabs(f) > 16777216.0f || static_cast<int64_t>(f) != v.integer())
            return std::nullopt;
        return float_val(f);
    }
    if (v.t == kFloat) {
        if (!std::isfinite(v.f))
            return std::nullopt;
        const double whole = std::trunc(static_cast<double>(v.f));
        const double low = is_signed(to) ? -std::ldexp(1.0, width(to) - 1) : 0.0;
        const double high = std::ldexp(1.0, is_signed(to) ? width(to) - 1 : width(to));
        if (!(whole >= low && whole < high))
            return std::nullopt;
        return int_val(to, static_cast<int64_t>(whole));
    }
    return int_val(to, v.integer());
}

Ty promoted(Ty t) { return t == kChar ? kInt : t; }
Ty common(Ty a, Ty b) { return std::max(promoted(a), promoted(b)); }

bool tame(float f) { return std::isfinite(f) && std::fabs(f) <= 16777216.0f; }

// "a op b" for a binary operator that is not an assignment; none where the model leaves it open.
std::optional<Val> binary(const std::string &op, const Val &a, const Val &b, bool folded)
{
    if (op == "&&")
        return int_val(kInt, a.truth() && b.truth());
    if (op == "||")
        return int_val(kInt, a.truth() || b.truth());
    if (op == "<<" || op == ">>") {
        if (a.t == kFloat || b.t == kFloat)
            return std::nullopt;
        const Ty t = promoted(a.t);
        const int64_t count = convert(b, promoted(b.t))->integer();
        if (count < 0 || count >= width(t))
            return std::nullopt;
        const Val x = *convert(a, t);
        if (op == "<<") {
            if (folded && t == kInt && (x.integer() << count > 32767 || x.integer() < 0))
                return std::nullopt;
            return int_val(t, static_cast<int64_t>(static_cast<uint64_t>(x.bits) << count));
        }
        return int_val(t, x.integer() >> count);
    }
    const Ty t = common(a.t, b.t);
    const auto x = convert(a, t), y = convert(b, t);
    if (!x || !y)
        return std::nullopt;
    if (op == "<" || op == ">" || op == "<=" || op == ">=" || op == "==" || op == "!=") {
        const double p = t == kFloat ? x->f : double(x->integer());
        const double q = t == kFloat ? y->f : double(y->integer());
        const bool r = op == "<" ? p < q : op == ">" ? p > q : op == "<=" ? p <= q
                     : op == ">=" ? p >= q : op == "==" ? p == q : p != q;
        return int_val(kInt, r);
    }
    if (t == kFloat) {
        float r = 0;
        if (op == "+") r = x->f + y->f;
        else if (op == "-") r = x->f - y->f;
        else if (op == "*") r = x->f * y->f;
        else if (op == "/") {
            if (y->f == 0)
                return std::nullopt;
            r = x->f / y->f;
        } else
            return std::nullopt;
        if (!tame(r))
            return std::nullopt;
        return float_val(r);
    }
    const int64_t p = x->integer(), q = y->integer();
    int64_t r = 0;
    // Two unsigned longs' product passes 64 bits: wrapped, it keeps the 32 bits the type keeps
    // (a signed long's exact product always fits).
    const auto wrap = [](uint64_t v) { return static_cast<int64_t>(v); };
    if (op == "+") r = wrap(uint64_t(p) + uint64_t(q));
    else if (op == "-") r = wrap(uint64_t(p) - uint64_t(q));
    else if (op == "*") r = wrap(uint64_t(p) * uint64_t(q));
    else if (op == "/" || op == "%") {
        if (q == 0)
            return std::nullopt;
        if (is_signed(t) && q == -1 && p == (t == kInt ? -32768 : -2147483648LL))
            return std::nullopt;
        r = op == "/" ? p / q : p % q;
    } else if (op == "&") r = p & q;
    else if (op == "|") r = p | q;
    else if (op == "^") r = p ^ q;
    else
        return std::nullopt;
    if (folded && is_signed(t) && r != int_val(t, r).integer())
        return std::nullopt;  // a folded constant keeps its exact value
    return int_val(t, r);
}

// ---- shapes ------------------------------------------------------------------------------------

enum Shape : int {
    kVar, kConst, kInit, kPtr, kIndex, kCall, kSub,
    kPreIncG, kPreDecG, kPostIncG, kPostDecG,
    kPreIncA, kPreDecA, kPostIncA, kPostDecA,
    kPreIncP, kPreDecP, kPostIncP, kPostDecP,
    kCast, kNeg, kCpl, kNot, kPlus, kNegInit, kCplInit,
    kLeftShapes,
    kCond = kLeftShapes, kCondCmp, kAnd, kOr, kIndexIncP,
    kMul2, kMul10 = kMul2 + 8, kDiv2, kDiv10 = kDiv2 + 8,
    kFpVar, kFpArray, kFpMember, kFpParam,
    kCommaAnd, kCommaOr, kCommaNot, kCommaCond,
    kRightShapes
};

const char *shape_name(int s)
{
    static const char *kNames[] = {
        "variable", "constant", "initialised", "pointer", "index", "call", "subexpression",
        "++global", "--global", "global++", "global--", "++auto", "--auto", "auto++", "auto--",
        "++*p", "--*p", "(*p)++", "(*p)--", "cast", "-", "~", "!", "+", "-initialised",
        "~initialised",
        "?:", "?:comparison", "&&", "||", "index(*p)++"};
    static const char *kLater[] = {"fp-variable", "fp-array", "fp-member", "fp-parameter",
                                   "comma&&", "comma||", "!comma", "comma?:"};
    static char text[16];
    if (s < kMul2)
        return kNames[s];
    if (s >= kFpVar)
        return kLater[s - kFpVar];
    std::snprintf(text, sizeof text, s <= kMul10 ? "*%d" : "/%d", s <= kMul10 ? s - kMul2 + 2 : s - kDiv2 + 2);
    return text;
}

// The objects of one side of every type, as the program declares them; the model's state of
// every object by name.
using State = std::map<std::string, Val>;

Val initial(Ty t, bool left, int which)
{
    // Left values reach the high words; right ones stay small, so that shift counts and
    // divisors are mostly usable.
    static const int64_t kLeft[6][3] = {
        {200, 167, 3}, {-1234, 800, 77}, {40000, 1001, 65000},
        {0x4BC80123, -300000, 100000}, {0x80001234, 70000, 5}, {0, 0, 0}};
    static const int64_t kRight[6][3] = {
        {3, 5, 7}, {5, 3, 6}, {2, 7, 4}, {6, 4, 3}, {5, 2, 7}, {0, 0, 0}};
    static const float kLeftF[3] = {22.25f, -6.5f, 1000.5f};
    static const float kRightF[3] = {2.5f, 4.0f, 1.25f};
    if (t == kFloat)
        return float_val(left ? kLeftF[which] : kRightF[which]);
    const int row = t == kChar ? 0 : t == kInt ? 1 : t == kUnsigned ? 2 : t == kLong ? 3 : 4;
    return int_val(t, left ? kLeft[row][which] : kRight[row][which]);
}

struct Operand {
    Operand(std::string t, Val value, bool is_constant, std::string o = {})
        : text(std::move(t)), v(value), constant(is_constant), object(std::move(o))
    {
    }
    std::string text;
    Val v;
    bool constant = false;
    std::string object;  // for an lvalue: the object's name in the state
};

class Model {
public:
    State state;

    // The names: g (variable), t (behind p), k (initialised), a (array), h (what f returns),
    // l (automatic), then the type letter and the side: "gl_L".
    static std::string name(const char *what, Ty t, bool left)
    {
        return std::string(what) + letter(t) + (left ? "_L" : "_R");
    }

    void reset_globals()
    {
        for (bool left : {true, false}) {
            for (Ty t : kTypes) {
                state[name("g", t, left)] = initial(t, left, 0);
                state[name("t", t, left)] = initial(t, left, 1);
                state[name("k", t, left)] = initial(t, left, 2);
                state[name("h", t, left)] = initial(t, left, 1);
                for (int k = 0; k < 4; ++k)
                    state[name("a", t, left) + "[" + std::to_string(k) + "]"] =
                        initial(t, left, k % 3);
            }
            state[left ? "q_L" : "q_R"] = int_val(kInt, left ? 5 : 6);
        }
    }
    void reset_automatics()
    {
        for (bool left : {true, false})
            for (Ty t : kTypes)
                state[name("l", t, left)] = initial(t, left, 2);
    }

    // The index of the computed-index shape: (x + 1) & 3 with x 1 on the left, 2 on the right.
    static int index_of(bool left) { return ((left ? 1 : 2) + 1) & 3; }

    // `other`: the type of the argument a call through a function pointer passes (the other
    // side's type, so that every pair of argument and parameter types is met).
    std::optional<Operand> shape(int s, Ty t, bool left, Ty other = kInt)
    {
        const std::string side = left ? "_L" : "_R";
        const std::string g = name("g", t, left);
        switch (s) {
        case kVar: return Operand{g, state[g], false, g};
        case kConst: {
            const Val v = initial(t, left, 1);
            char text[40];
            switch (t) {
            case kChar: std::snprintf(text, sizeof text, "%u", v.bits); return Operand{text, int_val(kInt, v.bits), true};
            case kInt: std::snprintf(text, sizeof text, "%lld", (long long)v.integer());
                return Operand{v.integer() < 0 ? std::string("(") + text + ")" : text, v, true};
            case kUnsigned: std::snprintf(text, sizeof text, "%uu", v.bits); break;
            case kLong: std::snprintf(text, sizeof text, "%lldL", (long long)v.integer());
                return Operand{v.integer() < 0 ? std::string("(") + text + ")" : text, v, true};
            case kULong: std::snprintf(text, sizeof text, "%uUL", v.bits); break;
            case kFloat: std::snprintf(text, sizeof text, "%.4f", double(v.f));
                return Operand{v.f < 0 ? std::string("(") + text + ")" : text, v, true};
            }
            return Operand{text, v, true};
        }
        case kInit: {
            const std::string k = name("k", t, left);
            return Operand{k, state[k], false};
        }
        case kPtr: {
            const std::string o = name("t", t, left);
            return Operand{"*" + name("p", t, left), state[o], false, o};
        }
        case kIndex: {
            const std::string o = name("a", t, left) + "[" + std::to_string(index_of(left)) + "]";
            return Operand{name("a", t, left) + "[(ix" + side + " + 1) & 3]", state[o], false, o};
        }
        case kIndexIncP: {
            Val &q = state[left ? "q_L" : "q_R"];
            const int64_t before = q.integer();
            q = int_val(kInt, before + 1);
            const std::string o = name("a", t, left) + "[" + std::to_string(before & 3) + "]";
            return Operand{name("a", t, left) + "[((*pq" + side + ")++) & 3]", state[o], false};
        }
        case kCall: return Operand{name("f", t, left) + "()", state[name("h", t, left)], false};
        case kSub: {
            const auto v = binary("+", state[g], state[name("t", t, left)], false);
            if (!v)
                return std::nullopt;
            return Operand{"(" + g + " + " + name("t", t, left) + ")", *v, false};
        }
        case kPreIncG: case kPreDecG: case kPostIncG: case kPostDecG:
            return step(s - kPreIncG, g, g);
        case kPreIncA: case kPreDecA: case kPostIncA: case kPostDecA: {
            const std::string l = name("l", t, left);
            return step(s - kPreIncA, l, l);
        }
        case kPreIncP: case kPreDecP: case kPostIncP: case kPostDecP:
            return step(s - kPreIncP, "*" + name("p", t, left), name("t", t, left));
        case kCast: {
            static const std::map<Ty, Ty> kFrom = {{kChar, kLong}, {kInt, kChar}, {kUnsigned, kInt},
                                                   {kLong, kUnsigned}, {kULong, kInt}, {kFloat, kInt}};
            const Ty from = kFrom.at(t);
            const auto v = convert(state[name("g", from, left)], t);
            if (!v)
                return std::nullopt;
            return Operand{std::string("(") + c_name(t) + ")" + name("g", from, left), *v, false};
        }
        case kNeg: case kCpl: case kPlus: case kNegInit: case kCplInit: {
            // The unary operators on a variable, and "-" and "~" on an initialised global.
            const bool init = s == kNegInit || s == kCplInit;
            const std::string o = init ? name("k", t, left) : g;
            const Ty p = promoted(t);
            const Val x = *convert(state[o], p);
            const bool neg = s == kNeg || s == kNegInit;
            const std::string op = neg ? "-" : s == kPlus ? "+" : "~";
            if (s == kPlus)
                return Operand{op + o, x, false};
            if (p == kFloat)
                return neg ? std::optional<Operand>(Operand{op + o, float_val(-x.f), false})
                           : std::nullopt;
            return Operand{op + o, int_val(p, neg ? -x.integer() : ~x.integer()), false};
        }
        case kNot: return Operand{"!" + g, int_val(kInt, !state[g].truth()), false};
        case kCond: {
            // ix_L & 1 is 1, ix_R & 1 is 0.
            const std::string o = left ? g : name("t", t, left);
            return Operand{"((ix" + side + " & 1) ? " + g + " : " + name("t", t, left) + ")",
                           *convert(state[o], promoted(t)), false};
        }
        case kCondCmp: {
            const std::string tt = name("t", t, left);
            const auto cmp = binary("<", state[tt], state[g], false);
            const Ty type = common(t, kInt);
            const auto v = left ? convert(state[g], type) : convert(*cmp, type);
            if (!v)
                return std::nullopt;
            return Operand{"((ix" + side + " & 1) ? " + g + " : (" + tt + " < " + g + "))", *v, false};
        }
        case kFpVar: case kFpArray: case kFpMember: case kFpParam: {
            // "T s<t>(T x, int n)" gives back x when n is 1: an argument pushed in its own size
            // instead of the parameter's moves n, and the call gives 0.
            const std::string arg = name("g", other, left);
            const auto v = convert(state[arg], t);
            if (!v)
                return std::nullopt;
            const std::string l = letter(t);
            const std::string callee = s == kFpVar     ? name("fp", t, left)
                                       : s == kFpArray ? name("fa", t, left) + "[ix" + side + " & 1]"
                                       : s == kFpMember ? "fs" + side + ".m" + l
                                                        : "q" + l + side;
            return Operand{callee + "(" + arg + ", 1)", *v, false};
        }
        case kCommaAnd: case kCommaOr: case kCommaNot: case kCommaCond: {
            // Comma expressions whose last element emits no code, behind a comparison that
            // disagrees with it ("g != g" is 0, "g == g" 1): the truth tested must be the last
            // element's. Right values are never 0.
            const std::string differs = "(" + g + " != " + g + ", " + g + ")";
            const std::string tt = name("t", t, left);
            if (s == kCommaAnd)
                return Operand{"(ix" + side + " && " + differs + ")", int_val(kInt, state[g].truth()), false};
            if (s == kCommaOr)
                return Operand{"((" + g + " == " + g + ", 0) || " + differs + ")",
                               int_val(kInt, state[g].truth()), false};
            if (s == kCommaNot)
                return Operand{"!" + differs, int_val(kInt, !state[g].truth()), false};
            const auto v = convert(state[g].truth() ? state[g] : state[tt], promoted(t));
            if (!v)
                return std::nullopt;
            return Operand{"(" + differs + " ? " + g + " : " + tt + ")", *v, false};
        }
        case kAnd: case kOr: {
            const std::string tt = name("t", t, left);
            const auto v = binary(s == kAnd ? "&&" : "||", state[g], state[tt], false);
            return Operand{"(" + g + (s == kAnd ? " && " : " || ") + tt + ")", *v, false};
        }
        default: {
            const bool mul = s <= kMul10;
            const int k = mul ? s - kMul2 + 2 : s - kDiv2 + 2;
            const auto v = binary(mul ? "*" : "/", state[g], int_val(kInt, k), false);
            if (!v)
                return std::nullopt;
            return Operand{"(" + g + (mul ? " * " : " / ") + std::to_string(k) + ")", *v, false};
        }
        }
    }

private:
    // ++x, --x, x++, x-- (kind 0..3) on the object `o` written as `text`.
    std::optional<Operand> step(int kind, const std::string &text, const std::string &o)
    {
        Val &x = state[o];
        const Val before = x;
        const int delta = kind == 0 || kind == 2 ? 1 : -1;
        Val after;
        if (x.t == kFloat) {
            after = float_val(x.f + float(delta));
        } else {
            after = int_val(x.t, x.integer() + delta);
        }
        x = after;
        static const char *kForms[] = {"++%s", "--%s", "%s++", "%s--"};
        char buf[64];
        std::snprintf(buf, sizeof buf, kForms[kind], text.c_str());
        const std::string t = kind >= 2 && text[0] == '*' ? std::string("(") + text + ")" : text;
        std::snprintf(buf, sizeof buf, kForms[kind], t.c_str());
        return Operand{std::string("(") + buf + ")", kind < 2 ? after : before, false, o};
    }
};

const char *const kOperators[] = {"+", "-", "*", "/", "%", "<<", ">>", "&", "|", "^",
                                  "<", ">", "<=", ">=", "==", "!=", "&&", "||",
                                  "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "&=", "|=", "^="};
constexpr int kOperatorCount = sizeof kOperators / sizeof kOperators[0];

bool integers_only(const std::string &op)
{
    const std::string base = op.size() > 1 && op.back() == '=' && op != "==" && op != "<=" &&
                                     op != ">=" && op != "!="
                                 ? op.substr(0, op.size() - 1)
                                 : op;
    return base == "%" || base == "<<" || base == ">>" || base == "&" || base == "|" || base == "^";
}
bool compound(const std::string &op)
{
    return op.size() >= 2 && op.back() == '=' && op != "==" && op != "<=" && op != ">=" && op != "!=";
}

struct Row {
    std::string reset;  // statements that set what the row modifies to the model's values
    std::string text;   // the statement's expression
    Ty type;            // the type of its value
    uint32_t expected;  // what the program prints for it
    std::string label;  // operator, shapes and types
};

struct Matrix {
    std::vector<std::vector<Row>> functions;  // each function's rows, in order
    std::string source;
};

// The left shapes a compound assignment can take: they name an object.
constexpr int kCompoundLeft[] = {kVar, kPtr, kIndex, kPostIncA /* the automatic, see below */};

std::string left_text_for_compound(int s, Ty t)
{
    switch (s) {
    case kVar: return Model::name("g", t, true);
    case kPtr: return "*" + Model::name("p", t, true);
    case kIndex: return Model::name("a", t, true) + "[(ix_L + 1) & 3]";
    default: return Model::name("l", t, true);
    }
}
std::string left_object_for_compound(int s, Ty t)
{
    switch (s) {
    case kVar: return Model::name("g", t, true);
    case kPtr: return Model::name("t", t, true);
    case kIndex: return Model::name("a", t, true) + "[" + std::to_string(Model::index_of(true)) + "]";
    default: return Model::name("l", t, true);
    }
}

float float_of(uint32_t bits)
{
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// A value as a constant of the program (converted by the assignment it is written into).
std::string literal(const Val &v)
{
    char text[40];
    if (v.t == kFloat)
        std::snprintf(text, sizeof text, "%.9g", double(v.f));  // enough digits to come back
    else if (is_signed(v.t))
        std::snprintf(text, sizeof text, "%lldL", (long long)v.integer());
    else
        std::snprintf(text, sizeof text, "%uUL", v.bits);
    return std::string(text);
}

constexpr int kRowsPerFunction = 24;
// How many pairs of types each operator and pair of shapes meets.
constexpr int kRotations = 2;
constexpr size_t kFunctionsPerPart = 40;

// Every row of the matrix, in the order the program runs them, with the model's values.
std::vector<std::vector<Row>> make_rows()
{
    Model m;
    m.reset_globals();
    m.reset_automatics();
    std::vector<std::vector<Row>> functions(1);
    int skipped = 0;
    for (int rotation = 0; rotation < kRotations; ++rotation)
    for (int o = 0; o < kOperatorCount; ++o) {
        const std::string op = kOperators[o];
        const bool assign = compound(op);
        const int left_count = assign ? int(std::size(kCompoundLeft)) : kLeftShapes;
        for (int li = 0; li < left_count; ++li) {
            const int ls = assign ? kCompoundLeft[li] : li;
            for (int rs = 0; rs < kRightShapes; ++rs) {
                bool done = false;
                // A right shape whose value no pair of types makes usable (a "!" as divisor, a
                // negated shift count) is kept in the row with a guard around it: "| 1" (a
                // float: "+ 0.5") under a division, "& 7" as a shift count.
                for (int attempt = 0; attempt < 72 && !done; ++attempt) {
                    const bool guarded = attempt >= 36;
                    const int pairs = integers_only(op) ? 25 : 36;
                    const int n = (rs + 7 * li + 11 * o + 18 * rotation + attempt % 36) % pairs;
                    Ty lt = integers_only(op) ? kIntegerTypes[n / 5] : kTypes[n / 6];
                    Ty rt = integers_only(op) ? kIntegerTypes[n % 5] : kTypes[n % 6];
                    if ((ls == kCpl || ls == kCplInit) && lt == kFloat)
                        continue;
                    if ((rs == kCpl || rs == kCplInit) && rt == kFloat)
                        continue;
                    if (functions.back().size() >= kRowsPerFunction) {
                        functions.emplace_back();
                        m.reset_automatics();
                        // Each part is a program of its own, set up afresh.
                        if ((functions.size() - 1) % kFunctionsPerPart == 0)
                            m.reset_globals();
                    }
                    const State saved = m.state;
                    std::optional<Operand> l, r;
                    std::optional<Val> v;
                    std::string text;
                    auto guard = [&](std::optional<Operand> &right) {
                        if (!right || !guarded)
                            return;
                        const std::string base = assign ? op.substr(0, op.size() - 1) : op;
                        std::optional<Val> g;
                        std::string tail;
                        if (base == "/" || base == "%") {
                            if (right->v.t == kFloat) {
                                g = binary("+", right->v, float_val(0.5f), false);
                                tail = " + 0.5";
                            } else {
                                g = binary("|", right->v, int_val(kInt, 1), false);
                                tail = " | 1";
                            }
                        } else if (base == "<<" || base == ">>") {
                            g = binary("&", right->v, int_val(kInt, 7), false);
                            tail = " & 7";
                        }
                        if (!g) {
                            right.reset();
                            return;
                        }
                        right = Operand("(" + right->text + tail + ")", *g, false);
                    };
                    if (assign) {
                        r = m.shape(rs, rt, false, lt);
                        guard(r);
                        if (r) {
                            const std::string obj = left_object_for_compound(ls, lt);
                            const std::string base = op.substr(0, op.size() - 1);
                            const auto value = binary(base, m.state[obj], r->v, false);
                            if (value)
                                v = convert(*value, lt);
                            if (v)
                                m.state[obj] = *v;
                            text = left_text_for_compound(ls, lt) + " " + op + " " + r->text;
                        }
                    } else {
                        l = m.shape(ls, lt, true);
                        const State after_left = m.state;
                        r = m.shape(rs, rt, false, lt);
                        guard(r);
                        // The right operand of "&&" and "||" that the left one decides is not
                        // evaluated: its increments do not happen.
                        if (l && ((op == "&&" && !l->v.truth()) || (op == "||" && l->v.truth())))
                            m.state = after_left;
                        if (l && r) {
                            v = binary(op, l->v, r->v, l->constant && r->constant);
                            text = l->text + " " + op + " " + r->text;
                        }
                    }
                    if (!v || (v->t == kFloat && !tame(v->f))) {
                        m.state = saved;
                        continue;
                    }
                    // What the row modifies is set to the model's value just before it, so
                    // that one wrong row does not make wrong every later row that reads it.
                    std::string reset;
                    for (const auto &[object, before] : saved)
                        if (m.state[object].printed() != before.printed())
                            reset += object + " = " + literal(before) + "; ";
                    char label[96];
                    std::snprintf(label, sizeof label, "%s: left %s %s, right %s %s", op.c_str(),
                                  shape_name(ls), c_name(lt), shape_name(rs), c_name(rt));
                    functions.back().push_back(Row{reset, text, v->t, v->printed(), label});
                    done = true;
                }
                if (!done)
                    ++skipped;
            }
        }
    }
    (void)skipped;
    return functions;
}

// The program of the functions [first, last): the objects of both sides, the functions (each
// sets its automatics first), and main, which calls them in order.
std::string make_program(const std::vector<std::vector<Row>> &functions, size_t first, size_t last)
{
    Model m;
    m.reset_globals();
    m.reset_automatics();
    std::ostringstream s;
    for (bool left : {true, false}) {
        const std::string side = left ? "_L" : "_R";
        for (Ty t : kTypes) {
            const char *n = c_name(t);
            s << n << " " << Model::name("g", t, left) << ", " << Model::name("t", t, left) << ", "
              << Model::name("h", t, left) << ", *" << Model::name("p", t, left) << ", "
              << Model::name("a", t, left) << "[4];\n";
            s << n << " " << Model::name("k", t, left) << " = " << literal(m.state[Model::name("k", t, left)])
              << ";\n";
            s << n << " " << Model::name("f", t, left) << "(void) { return " << Model::name("h", t, left)
              << "; }\n";
            // What the calls through function pointers reach, and the pointers.
            s << n << " " << Model::name("s", t, left) << "(" << n
              << " x, int n) { if (n != 1) x = 0; return x; }\n";
            s << n << " (*" << Model::name("fp", t, left) << ")(" << n << ", int), (*"
              << Model::name("fa", t, left) << "[2])(" << n << ", int);\n";
        }
        s << "int ix" << side << ", q" << side << ", *pq" << side << ";\n";
        s << "struct fns" << side << " {";
        for (Ty t : kTypes)
            s << " " << c_name(t) << " (*m" << letter(t) << ")(" << c_name(t) << ", int);";
        s << " } fs" << side << ";\n";
    }
    for (Ty t : kTypes)
        s << c_name(t) << " r" << letter(t) << ";\n";
    for (Ty t : kTypes) {
        s << "void o" << letter(t) << "(void) { printf(\"%lx\\n\", ";
        if (t == kFloat)
            s << "*(unsigned long *)&rf";
        else
            s << "(unsigned long)r" << letter(t);
        s << "); }\n";
    }
    s << "void setup(void)\n{\n";
    for (bool left : {true, false}) {
        const std::string side = left ? "_L" : "_R";
        for (Ty t : kTypes) {
            for (const char *w : {"g", "t", "h"})
                s << "    " << Model::name(w, t, left) << " = " << literal(m.state[Model::name(w, t, left)]) << ";\n";
            for (int k = 0; k < 4; ++k)
                s << "    " << Model::name("a", t, left) << "[" << k << "] = "
                  << literal(m.state[Model::name("a", t, left) + "[" + std::to_string(k) + "]"]) << ";\n";
            s << "    " << Model::name("p", t, left) << " = &" << Model::name("t", t, left) << ";\n";
            const std::string callee = Model::name("s", t, left);
            s << "    " << Model::name("fp", t, left) << " = " << callee << "; "
              << Model::name("fa", t, left) << "[0] = " << callee << "; "
              << Model::name("fa", t, left) << "[1] = " << callee << "; fs" << side << ".m"
              << letter(t) << " = " << callee << ";\n";
        }
        s << "    ix" << side << " = " << (left ? 1 : 2) << "; q" << side << " = " << (left ? 5 : 6)
          << "; pq" << side << " = &q" << side << ";\n";
    }
    s << "}\n";
    (void)first;
    // The parts take the pointers of the right side as parameters too.
    std::string parameters, arguments;
    for (Ty t : kTypes) {
        const char *n = c_name(t);
        parameters += std::string(parameters.empty() ? "" : ", ") + n + " (*q" + letter(t) + "_R)(" +
                      n + ", int)";
        arguments += std::string(arguments.empty() ? "" : ", ") + Model::name("s", t, false);
    }
    for (size_t f = first; f < last; ++f) {
        s << "void part" << f << "(" << parameters << ")\n{\n";
        for (bool left : {true, false})
            for (Ty t : kTypes)
                s << "    " << c_name(t) << " " << Model::name("l", t, left) << ";\n";
        for (bool left : {true, false})
            for (Ty t : kTypes)
                s << "    " << Model::name("l", t, left) << " = "
                  << literal(m.state[Model::name("l", t, left)]) << ";\n";
        for (const Row &row : functions[f])
            s << "    " << row.reset << "r" << letter(row.type) << " = " << row.text << "; o" << letter(row.type) << "();\n";
        s << "}\n";
    }
    s << "int main(void)\n{\n    setup();\n";
    for (size_t f = first; f < last; ++f)
        s << "    part" << f << "(" << arguments << ");\n";
    s << "    return 0;\n}\n";
    return s.str();
}

const std::vector<std::vector<Row>> &all_rows()
{
    static const std::vector<std::vector<Row>> rows = make_rows();
    return rows;
}

int part_count() { return int((all_rows().size() + kFunctionsPerPart - 1) / kFunctionsPerPart); }

// The programs the matrix is cut into. Written out so that listing the tests does not build the
// 40,000 rows: every process of this test binary would otherwise pay for them at start.
constexpr int kPartCount = 61;

using Variant = ProcessorVariant;
const auto &kVariants = kProcessorVariants;

// The model's own sanity on rows whose values are known by hand.
TEST(OperandShapeModel, ComputesWithTheTargetsWidths)
{
    EXPECT_EQ(binary("+", int_val(kInt, 32767), int_val(kInt, 1), false)->integer(), -32768);
    EXPECT_FALSE(binary("+", int_val(kInt, 32767), int_val(kInt, 1), true).has_value());
    EXPECT_EQ(binary("<", int_val(kInt, -1), int_val(kUnsigned, 1), false)->integer(), 0);
    EXPECT_EQ(binary("<", int_val(kInt, -1), int_val(kLong, 1), false)->integer(), 1);
    EXPECT_EQ(binary("-", int_val(kChar, 1), int_val(kInt, 5), false)->integer(), -4);
    EXPECT_FALSE(binary("<<", int_val(kInt, 1), int_val(kInt, 16), false).has_value());
    EXPECT_FALSE(binary("/", int_val(kLong, 1), int_val(kChar, 0), false).has_value());
    EXPECT_EQ(binary(">>", int_val(kInt, -8), int_val(kInt, 1), false)->integer(), -4);
    Model m;
    m.reset_globals();
    m.reset_automatics();
    const auto inc = m.shape(kPostIncP, kLong, true);
    ASSERT_TRUE(inc.has_value());
    EXPECT_EQ(inc->text, "((*pl_L)++)");
    EXPECT_EQ(inc->v.integer(), -300000);
    EXPECT_EQ(m.state["tl_L"].integer(), -299999);
}

// Every operator meets every left shape with every right shape.
TEST(OperandShapeModel, EveryOperatorMeetsEveryPairOfShapes)
{
    std::map<std::string, int> seen;
    size_t rows = 0;
    for (const auto &f : all_rows())
        for (const Row &row : f) {
            ++rows;
            seen[row.label.substr(0, row.label.find(':'))]++;
        }
    EXPECT_EQ(seen.size(), size_t(kOperatorCount));
    for (const auto &[op, count] : seen)
        EXPECT_GE(count, kRotations * (compound(op) ? 4 * kRightShapes : kLeftShapes * kRightShapes)) << op;
    EXPECT_GT(rows, 40000u);
    EXPECT_EQ(part_count(), kPartCount) << "the matrix's rows changed: set kPartCount so every part runs";
}

class OperandShapeMatrix : public Folder,
                           public ::testing::WithParamInterface<std::tuple<Variant, int>> {};

TEST_P(OperandShapeMatrix, EveryResultIsTheHostModels)
{
    const auto &[variant, part] = GetParam();
    const auto &rows = all_rows();
    const size_t first = size_t(part) * kFunctionsPerPart;
    const size_t last = std::min(rows.size(), first + kFunctionsPerPart);
    const fs::path source = dir / "matrix.c", image = dir / "matrix.bin";
    write_file(source, make_program(rows, first, last));
    if (const char *keep = std::getenv("KX_MATRIX_KEEP"))
        write_file(fs::path(keep) / ("matrix" + std::to_string(part) + ".c"), read_file(source));
    const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " -o '" +
                                                  image.string() + "' '" + source.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const ToolRun program =
        run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun + " '" + image.string() + "'");
    EXPECT_EQ(program.status, 0) << program.err;

    std::istringstream lines(program.out);
    std::string line;
    size_t count = 0, wrong = 0, printed = 0;
    for (size_t f = first; f < last; ++f) {
        for (const Row &row : rows[f]) {
            ++count;
            if (!std::getline(lines, line))
                continue;
            ++printed;
            char want[16];
            std::snprintf(want, sizeof want, "%lx", static_cast<unsigned long>(row.expected));
            if (line == want)
                continue;
            // A float is compared by value: the model's zero and the library's may differ in sign.
            if (row.type == kFloat && float_of(static_cast<uint32_t>(std::strtoul(line.c_str(), nullptr, 16))) ==
                                          float_of(row.expected))
                continue;
            if (++wrong <= 200)
                ADD_FAILURE() << row.label << "\n  " << row.text << "\n  printed " << line
                              << " (expected " << want << ")";
        }
    }
    EXPECT_EQ(printed, count) << "the program printed only " << printed << " results";
    EXPECT_EQ(wrong, 0u) << "of " << count << " rows";
}

INSTANTIATE_TEST_SUITE_P(All, OperandShapeMatrix,
                         ::testing::Combine(::testing::ValuesIn(kProcessorVariants),
                                            ::testing::Range(0, kPartCount)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_part" +
                                    std::to_string(std::get<1>(i.param));
                         });

}  // namespace
