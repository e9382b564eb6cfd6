// Random expressions over the target's types (int and unsigned of 16 bits, long of 32, char
// unsigned, IEEE single float), made from a seed, compiled by kxcc into one program and run by
// kxrun --console on each processor with and without debug code. Every result must equal the
// one the host model below computes with the target's types.
//
// Each expression is a statement "DEST = expression;" whose destination is a variable or a
// pointer to one, of the expression's own type or of another (the assignment converts). Its
// operands take every shape an operand has (`Shape`): a variable; a constant; an initialised const
// global, which lies in flash; a variable read through a pointer; an array element at a computed
// index; the result of a call (a function that returns its argument, converted by its prototype,
// and one that returns a computed long converted to its own type); a computed subexpression; "++"
// and "--" before and after, on a global, on an automatic and through a pointer; a cast; each unary
// operator; "?:", "&&" and "||"; an add, subtract, multiply, divide or remainder by a small
// constant of any integer type, an unsigned char too; an inner assignment; a member of a structure
// a call returns (a scalar one, an element of an array one at a computed index, one of the
// structure inside it); a call through a pointer to a function (a variable, an element of an array,
// a structure member, a parameter), its argument converted by the pointer's prototype; a comma
// expression "(comparison, last)" whose last element (a constant, a variable) emits no code, tested
// by "&&", "||", "!" or "?:". Each shape stands anywhere, also as the right operand while a left
// value waits in registers. The program keeps every stored value's bits in an array and prints them
// in hex at the end, so a wrong result names its expression.
//
// An incremented variable is read by nothing else in its statement (C leaves two accesses
// unsequenced), so the model knows its value before and after; an increment in a branch that
// "?:", "&&" or "||" does not evaluate leaves it as it was.
//
// A shift takes the type of its promoted left operand; its count is of any integer type, a
// constant or an expression masked into the left operand's width.
//
// The model leaves out what C or our runtime leave open: a division by zero, the most negative
// value divided by -1, shift counts outside the left operand's width, a float that does not fit
// the integer it is converted to, and floats beyond 2^24 in magnitude (whose rounding on the way
// from an integer is the library's own). A candidate expression that meets one is drawn again.
//
// The test in CI compiles one program from a fixed seed. "./kx randexpr N [--first SEED]" runs
// the same generator over N seeds (RandomExpressionSeeds, below, with KX_RANDEXPR_SEEDS and
// KX_RANDEXPR_FIRST) and counts the wrong results by the shapes their expressions hold.
#include "KxccSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <random>
#include <utility>
#include <vector>

namespace {

using namespace kxcc_test;

// Type codes as the compiler numbers them.
enum Ty : uint8_t { kChar = 1, kInt = 2, kUnsigned = 3, kLong = 4, kULong = 5, kFloat = 7 };
constexpr Ty kTypes[] = {kChar, kInt, kUnsigned, kLong, kULong, kFloat};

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
    case kULong: return "ul";
    case kFloat: return "f";
    }
    return "?";
}

// A value of a type: integers as their bits in the type's width, floats as a float.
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
    // What the program keeps of a stored value: an integer converted to unsigned long (an int
    // widened with its sign), a float's bits.
    uint32_t stored_bits() const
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

// Floats stay where an integer converts to them exactly and back without doubt.
bool tame(float f) { return std::isfinite(f) && std::fabs(f) <= 16777216.0f; }

// C's conversion as an assignment makes it; none where the model leaves it open.
std::optional<Val> convert(const Val &v, Ty to)
{
    if (v.t == kFloat && to == kFloat)
        return v;
    if (to == kFloat) {
        const float f = static_cast<float>(v.integer());
        if (!tame(f) || static_cast<int64_t>(f) != v.integer())
            return std::nullopt;
        return float_val(f);
    }
    if (v.t == kFloat) {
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
// The usual arithmetic conversions for these widths: the larger code wins (a long holds every
// unsigned of 16 bits).
Ty common(Ty a, Ty b) { return std::max(promoted(a), promoted(b)); }

// The shapes an operand takes; an expression knows which it holds.
enum Shape : uint32_t {
    kShapeVariable = 1u << 0,
    kShapeConstant = 1u << 1,
    kShapeFlash = 1u << 2,           // an initialised const global
    kShapePointer = 1u << 3,         // a variable read through a pointer
    kShapeIndexed = 1u << 4,         // an element at a computed index
    kShapeCall = 1u << 5,
    kShapeComputed = 1u << 6,        // a binary operation
    kShapeIncGlobal = 1u << 7,       // ++ or -- on a global
    kShapeIncAutomatic = 1u << 8,    // on an automatic
    kShapeIncPointer = 1u << 9,      // through a pointer
    kShapeCast = 1u << 10,
    kShapeUnary = 1u << 11,
    kShapeConditional = 1u << 12,
    kShapeLogical = 1u << 13,
    kShapeSmallConstant = 1u << 14,  // plus, minus, times, divided by or modulo a small constant
    kShapeAssignment = 1u << 15,     // an inner assignment
    kShapeShift = 1u << 16,
    kShapeFloatIncrement = 1u << 17,  // ++ or -- of a float, with one of the three above
    kShapeCallMember = 1u << 18,      // a member or an element of a structure a call returns
    kShapePointerCall = 1u << 19,     // a call through a pointer to a function
    kShapeCommaTruth = 1u << 20,      // "(comparison, last)" tested by "&&", "||", "!" or "?:"
};
constexpr int kShapeCount = 21;
constexpr uint32_t kAllShapes = (1u << kShapeCount) - 1;
constexpr const char *kShapeNames[kShapeCount] = {
    "variable", "constant", "flash", "pointer", "indexed", "call", "computed", "incglobal",
    "incautomatic", "incpointer", "cast", "unary", "conditional", "logical", "smallconstant",
    "assignment", "shift", "floatincrement", "callmember", "pointercall", "commatruth"};

// A variable an expression may increment or decrement: its slot in the model's state.
struct Effect {
    int slot;
    Val v;
};

struct Expr {
    std::string text;
    Val v;
    bool constant = false;  // folded by the compiler: an int that overflows keeps its exact value
    uint32_t shapes = 0;
    std::vector<Effect> effects;  // what evaluating it stores into the incremented variables

    Expr() = default;
    Expr(std::string t, Val value, bool folded = false, uint32_t shape = 0)
        : text(std::move(t)), v(value), constant(folded), shapes(shape)
    {
    }
};

// `a` and `b` both evaluated: their shapes and effects together.
void join(Expr &into, const Expr &from)
{
    into.shapes |= from.shapes;
    into.effects.insert(into.effects.end(), from.effects.begin(), from.effects.end());
}

// An int result outside the int's range: C leaves it undefined, and the compiler keeps a
// folded one exact (a product of macros keeps its value), so a constant one is not drawn.
bool int_overflows(Ty t, int64_t exact) { return t == kInt && (exact < -32768 || exact > 32767); }

// The variables an expression increments: per type, a global ("w"), an automatic of the
// function the statement stands in ("a"), and a global reached through a pointer ("*pw" to "x").
enum IncKind { kIncGlobal = 0, kIncAutomatic = 1, kIncPointer = 2 };
int inc_slot(Ty t, IncKind kind)
{
    int index = 0;
    while (kTypes[index] != t)
        ++index;
    return index * 3 + kind;
}
constexpr int kIncSlots = 18;

class Generator {
public:
    Generator(uint32_t seed, uint32_t shapes) : m_rng(seed), m_allowed(shapes) {}

    struct Variable {
        std::string name;
        Val v;
    };
    std::vector<Variable> variables;  // "v": read as variables and through pointers ("*r")
    std::vector<Variable> flash;      // "k": initialised const globals
    std::vector<Variable> elements;   // "e<type>[4]": four of each type
    Val state[kIncSlots];             // the incremented variables' values now

    void make_variables()
    {
        for (Ty t : kTypes)
            for (int k = 0; k < 4; ++k)
                variables.push_back({std::string("v") + letter(t) + std::to_string(k), draw_value(t)});
        for (Ty t : kTypes)
            for (int k = 0; k < 2; ++k)
                flash.push_back({std::string("k") + letter(t) + std::to_string(k), draw_value(t)});
        for (Ty t : kTypes)
            for (int k = 0; k < 4; ++k)
                elements.push_back({std::string("e") + letter(t) + "[" + std::to_string(k) + "]",
                                    draw_value(t)});
        for (Ty t : kTypes)
            for (IncKind kind : {kIncGlobal, kIncAutomatic, kIncPointer})
                state[inc_slot(t, kind)] = draw_value(t);
    }

    // A value drawn for an automatic as a function begins.
    Val fresh_automatic(Ty t)
    {
        const Val v = draw_value(t);
        state[inc_slot(t, kIncAutomatic)] = v;
        return v;
    }

    // A statement begins: no variable is incremented in it yet.
    void begin_statement() { m_incremented.clear(); }
    void apply(const Expr &e)
    {
        for (const Effect &effect : e.effects)
            state[effect.slot] = effect.v;
    }

    // An expression of about `depth` levels whose value the model knows, or none.
    std::optional<Expr> expression(int depth)
    {
        if (depth <= 0 || pick(5) == 0)
            return leaf();
        switch (pick(16)) {
        case 0: return allowed(kShapeUnary) ? unary(depth) : binary(depth);
        case 1: return allowed(kShapeCast) ? cast(depth) : binary(depth);
        case 2: return allowed(kShapeConditional) ? conditional(depth) : binary(depth);
        case 3: return allowed(kShapeLogical) ? logical(depth) : binary(depth);
        case 4: return allowed(kShapeAssignment) ? inner_assignment(depth) : binary(depth);
        case 5: return allowed(kShapeSmallConstant) ? small_constant(depth) : binary(depth);
        case 6: return allowed(kShapeCall) ? call(depth) : binary(depth);
        case 7: return allowed(kShapeIndexed) ? indexed(depth) : binary(depth);
        case 8: return allowed(kShapeCallMember) ? call_member(depth) : binary(depth);
        case 9: return allowed(kShapePointerCall) ? pointer_call(depth) : binary(depth);
        case 10: return allowed(kShapeCommaTruth) ? comma_truth(depth) : binary(depth);
        default: return binary(depth);
        }
    }

    int pick(int n) { return static_cast<int>(m_rng() % static_cast<uint32_t>(n)); }
    Ty any_type() { return kTypes[pick(6)]; }

    // The constant text of a value of its type, as an initialiser or a statement writes it.
    static std::string value_text(const Val &v)
    {
        char text[64];
        switch (v.t) {
        case kFloat: std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v.f)); break;
        case kChar: std::snprintf(text, sizeof text, "%u", v.bits); break;
        case kUnsigned: std::snprintf(text, sizeof text, "%uu", v.bits); break;
        case kULong: std::snprintf(text, sizeof text, "%luUL", static_cast<unsigned long>(v.bits)); break;
        case kInt:
            if (v.integer() == -32768)
                return "(-32767-1)";
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v.integer()));
            break;
        case kLong:
            if (v.integer() == -2147483647LL - 1)
                return "(-2147483647L-1L)";
            std::snprintf(text, sizeof text, "%lldL", static_cast<long long>(v.integer()));
            break;
        }
        return text;
    }

private:
    std::mt19937 m_rng;
    uint32_t m_allowed;
    std::set<int> m_incremented;  // slots incremented in this statement

    bool allowed(uint32_t shape) const { return (m_allowed & shape) != 0; }

    Val draw_value(Ty t)
    {
        static const int64_t kEdges[] = {0, 1, -1, 127, 128, 255, 32767, -32768, 65535,
                                         2147483647, -2147483647 - 1, 100000, -70000};
        if (t == kFloat) {
            const float f = static_cast<float>(pick(20001) - 10000) / 8.0f;
            return float_val(pick(4) == 0 ? f * 64.0f : f);
        }
        if (pick(3) == 0)
            return int_val(t, kEdges[pick(13)]);
        const uint32_t raw = static_cast<uint32_t>(m_rng());
        return int_val(t, pick(2) ? int64_t(int32_t(raw)) : int64_t(raw % 200) - 100);
    }

    std::optional<Expr> leaf()
    {
        switch (pick(8)) {
        case 0:
        case 1:
            if (allowed(kShapeConstant))
                return constant();
            break;
        case 2:
            if (allowed(kShapeFlash)) {
                const Variable &k = flash[static_cast<size_t>(pick(static_cast<int>(flash.size())))];
                return Expr{k.name, k.v, false, kShapeFlash};
            }
            break;
        case 3:
            if (allowed(kShapeIncGlobal | kShapeIncAutomatic | kShapeIncPointer))
                if (auto e = increment())
                    return e;
            break;
        default:
            break;
        }
        const Variable &var = variables[static_cast<size_t>(pick(static_cast<int>(variables.size())))];
        if (allowed(kShapePointer) && pick(4) == 0)  // read through the variable's pointer ("r" for "v")
            return Expr{"*r" + var.name.substr(1), var.v, false, kShapePointer};
        return Expr{var.name, var.v, false, kShapeVariable};
    }

    // "++" or "--", before or after, on a variable no other operand of the statement touches.
    std::optional<Expr> increment()
    {
        const Ty t = any_type();
        static constexpr IncKind kKinds[] = {kIncGlobal, kIncAutomatic, kIncPointer};
        static constexpr uint32_t kKindShapes[] = {kShapeIncGlobal, kShapeIncAutomatic, kShapeIncPointer};
        const int k = pick(3);
        if (!allowed(kKindShapes[k]))
            return std::nullopt;
        const int slot = inc_slot(t, kKinds[k]);
        if (m_incremented.count(slot) || (t == kFloat && !allowed(kShapeFloatIncrement)))
            return std::nullopt;
        const Val old = state[slot];
        const bool up = pick(2) == 0, before = pick(2) == 0;
        Val now;
        if (t == kFloat) {
            now = float_val(old.f + (up ? 1.0f : -1.0f));
            if (!tame(now.f))
                return std::nullopt;
        } else {
            now = int_val(t, old.integer() + (up ? 1 : -1));
        }
        m_incremented.insert(slot);
        const std::string l = letter(t);
        const std::string name = k == kIncGlobal ? "w" + l : k == kIncAutomatic ? "a" + l : "(*pw" + l + ")";
        const std::string op = up ? "++" : "--";
        Expr e{"(" + (before ? op + name : name + op) + ")", before ? now : old, false,
               kKindShapes[k] | (t == kFloat ? kShapeFloatIncrement : 0u)};
        e.effects.push_back({slot, now});
        return e;
    }

    Expr constant()
    {
        const Ty t = any_type();
        char text[48];
        switch (t) {
        case kChar: {
            const int v = pick(256);
            std::snprintf(text, sizeof text, "(unsigned char)%d", v);
            return {text, int_val(kChar, v), true, kShapeConstant};
        }
        case kInt: {
            const int v = pick(32768);
            std::snprintf(text, sizeof text, "%d", v);
            return {text, int_val(kInt, v), true, kShapeConstant};
        }
        case kUnsigned: {
            const unsigned v = static_cast<unsigned>(pick(65536));
            std::snprintf(text, sizeof text, "%uu", v);
            return {text, int_val(kUnsigned, v), true, kShapeConstant};
        }
        case kLong: {
            const long v = static_cast<long>(m_rng() % 0x7FFFFFFFu);
            std::snprintf(text, sizeof text, "%ldL", v);
            return {text, int_val(kLong, v), true, kShapeConstant};
        }
        case kULong: {
            const unsigned long v = m_rng();
            std::snprintf(text, sizeof text, "%luUL", v);
            return {text, int_val(kULong, static_cast<int64_t>(v)), true, kShapeConstant};
        }
        case kFloat: {
            const float f = static_cast<float>(pick(4000)) / 8.0f;
            std::snprintf(text, sizeof text, "%.3f", static_cast<double>(f));
            return {text, float_val(f), true, kShapeConstant};
        }
        }
        return {"0", int_val(kInt, 0)};
    }

    std::optional<Expr> unary(int depth)
    {
        auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        const Ty t = promoted(a->v.t);
        Expr e;
        switch (pick(4)) {
        case 0: {  // -
            if (t == kFloat) {
                e = Expr{"-(" + a->text + ")", float_val(-a->v.f), a->constant};
                break;
            }
            const int64_t exact = -convert(a->v, t)->integer();
            if (a->constant && int_overflows(t, exact))
                return std::nullopt;
            e = Expr{"-(" + a->text + ")", int_val(t, exact), a->constant};
            break;
        }
        case 1:  // ~
            if (t == kFloat)
                return std::nullopt;
            e = Expr{"~(" + a->text + ")", int_val(t, ~convert(a->v, t)->integer()), a->constant};
            break;
        case 2:  // + promotes as the others do
            e = Expr{"+(" + a->text + ")", *convert(a->v, t), a->constant};
            break;
        default:
            e = Expr{"!(" + a->text + ")", int_val(kInt, a->v.truth() ? 0 : 1), a->constant};
            break;
        }
        join(e, *a);
        e.shapes |= kShapeUnary;
        return e;
    }

    // An operand and its value converted to a type drawn for it (a cast's, an assignment's).
    struct Converted {
        Expr operand;
        Ty to;
        Val value;
    };
    std::optional<Converted> converted_operand(int depth)
    {
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        const Ty to = any_type();
        const auto v = convert(a->v, to);
        if (!v)
            return std::nullopt;
        return Converted{*a, to, *v};
    }

    std::optional<Expr> cast(int depth)
    {
        const auto c = converted_operand(depth);
        if (!c)
            return std::nullopt;
        Expr e{std::string("(") + c_name(c->to) + ")(" + c->operand.text + ")", c->value,
               c->operand.constant};
        join(e, c->operand);
        e.shapes |= kShapeCast;
        return e;
    }

    std::optional<Expr> conditional(int depth)
    {
        const auto c = expression(depth - 1);
        if (!c)
            return std::nullopt;
        return conditional_of(*c, depth);
    }

    // "(c) ? (a) : (b)" with arms drawn here.
    std::optional<Expr> conditional_of(const Expr &c, int depth)
    {
        const auto a = expression(depth - 1);
        const auto b = expression(depth - 1);
        if (!a || !b)
            return std::nullopt;
        const Ty t = common(a->v.t, b->v.t);
        const auto va = convert(a->v, t), vb = convert(b->v, t);
        if (!va || !vb)
            return std::nullopt;
        Expr e{"((" + c.text + ") ? (" + a->text + ") : (" + b->text + "))",
               c.v.truth() ? *va : *vb, c.constant && a->constant && b->constant};
        join(e, c);
        join(e, c.v.truth() ? *a : *b);  // the other branch does not run
        e.shapes |= a->shapes | b->shapes | kShapeConditional;
        return e;
    }

    std::optional<Expr> logical(int depth)
    {
        const auto a = expression(depth - 1);
        const auto b = expression(depth - 1);
        if (!a || !b)
            return std::nullopt;
        return logical_of(*a, *b, pick(2) == 0);
    }

    // "(a) && (b)" (`both`) or "(a) || (b)": the right operand runs only when the left one
    // does not decide.
    static Expr logical_of(const Expr &a, const Expr &b, bool both)
    {
        const bool value = both ? (a.v.truth() && b.v.truth()) : (a.v.truth() || b.v.truth());
        Expr e{"(" + a.text + (both ? ") && (" : ") || (") + b.text + ")",
               int_val(kInt, value ? 1 : 0), a.constant && b.constant};
        join(e, a);
        if (a.v.truth() == both)
            join(e, b);
        e.shapes |= b.shapes | kShapeLogical;
        return e;
    }

    // "(first, last)": `first` a comparison or a "!", `last` a constant or a variable, which
    // emit no code of their own; its truth is tested by "&&", "||", "!" or "?:". A comparison
    // whose value disagrees with the last element's truth shows a test that reads the
    // comparison's flags instead of the last element.
    std::optional<Expr> comma_truth(int depth)
    {
        static const char *const kComparisons[] = {"==", "!=", "<", ">", "<=", ">="};
        std::optional<Expr> first;
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        if (pick(2) == 0) {
            const auto b = expression(depth - 1);
            if (!b)
                return std::nullopt;
            first = combine(kComparisons[pick(6)], *a, *b);
        } else {
            first = Expr{"!(" + a->text + ")", int_val(kInt, a->v.truth() ? 0 : 1)};
            join(*first, *a);
        }
        if (!first)
            return std::nullopt;
        Expr last = constant();
        if (pick(2) == 0) {
            const Variable &var = variables[static_cast<size_t>(pick(static_cast<int>(variables.size())))];
            last = Expr{var.name, var.v, false, kShapeVariable};
        }
        Expr comma{"(" + first->text + ", " + last.text + ")", last.v};
        join(comma, *first);
        join(comma, last);
        comma.shapes |= kShapeCommaTruth;
        switch (pick(4)) {
        case 0:
        case 1: {
            const auto other = expression(depth - 1);
            if (!other)
                return std::nullopt;
            const bool both = pick(2) == 0;
            return pick(2) == 0 ? logical_of(comma, *other, both) : logical_of(*other, comma, both);
        }
        case 2: {
            Expr e{"!" + comma.text, int_val(kInt, comma.v.truth() ? 0 : 1)};
            join(e, comma);
            e.shapes |= kShapeUnary;
            return e;
        }
        default:
            return conditional_of(comma, depth);
        }
    }
    // "(s = e)" or "(*q = e)" into a scratch variable that no expression reads.
    std::optional<Expr> inner_assignment(int depth)
    {
        const auto c = converted_operand(depth);
        if (!c)
            return std::nullopt;
        const Ty to = c->to;
        const bool pointer = pick(2) == 0;
        const std::string target = pointer ? std::string("*q") + letter(to) : std::string("s") + letter(to);
        Expr e{"(" + target + " = " + c->operand.text + ")", c->value};
        join(e, c->operand);
        e.shapes |= kShapeAssignment;
        return e;
    }

    // "e<type>[(index) & 3]": the index any integer expression.
    std::optional<Expr> indexed(int depth)
    {
        const auto index = expression(depth - 1);
        if (!index || index->v.t == kFloat)
            return std::nullopt;
        const Ty t = any_type();
        const int k = static_cast<int>(convert(index->v, promoted(index->v.t))->integer() & 3);
        int first = 0;
        while (kTypes[first] != t)
            ++first;
        Expr e{std::string("e") + letter(t) + "[(" + index->text + ") & 3]",
               elements[static_cast<size_t>(first * 4 + k)].v};
        join(e, *index);
        e.shapes |= kShapeIndexed;
        return e;
    }

    // "id<type>(e)" returns its argument, which the prototype converted; "sum<type>(e, n)"
    // returns the long e + n, converted to its own type by the return.
    std::optional<Expr> call(int depth)
    {
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        const Ty t = any_type();
        std::optional<Val> v;
        std::string text;
        if (pick(2) == 0) {
            v = convert(a->v, t);
            text = std::string("id") + letter(t) + "(" + a->text + ")";
        } else {
            const auto wide = convert(a->v, kLong);
            if (!wide)
                return std::nullopt;
            const int n = pick(4);
            const int64_t sum = wide->integer() + n;
            if (sum > 2147483647LL)
                return std::nullopt;
            v = convert(int_val(kLong, sum), t);
            text = std::string("sum") + letter(t) + "(" + a->text + ", " + std::to_string(n) + ")";
        }
        if (!v)
            return std::nullopt;
        Expr e{text, *v};
        join(e, *a);
        e.shapes |= kShapeCall;
        return e;
    }

    // A member of the structure "mk(e)" returns (`call_member_functions`): a scalar one
    // "mk(e).m<type>", an element of an array one "mk(e).a<type>[(index) & 1]" or a member of
    // the structure inside "mk(e).in.n<type>", of any type. The argument goes to mk's long.
    std::optional<Expr> call_member(int depth)
    {
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        const auto wide = convert(a->v, kLong);
        if (!wide || wide->integer() > 2147483647LL - 32)
            return std::nullopt;
        const Ty t = any_type();
        const std::string l = letter(t);
        std::string text = "mk(" + a->text + ").";
        int place = 0;
        std::optional<Expr> index;
        switch (pick(3)) {
        case 0:
            text += "m" + l;
            break;
        case 1:
            index = expression(depth - 1);
            if (!index || index->v.t == kFloat)
                return std::nullopt;
            place = 1 + static_cast<int>(convert(index->v, promoted(index->v.t))->integer() & 1);
            text += "a" + l + "[(" + index->text + ") & 1]";
            break;
        default:
            place = 3;
            text += "in.n" + l;
            break;
        }
        const auto v = member_value(wide->integer(), t, place);
        if (!v)
            return std::nullopt;
        Expr e{text, *v};
        join(e, *a);
        if (index)
            join(e, *index);
        e.shapes |= kShapeCallMember;
        return e;
    }

public:
    // What mk(v) stores in the member of type `t` at `place`: 0 the scalar, 1 and 2 the
    // array's elements, 3 the inner structure's; as the program's "v + K" converts to it.
    static std::optional<Val> member_value(int64_t v, Ty t, int place)
    {
        if (t == kFloat)
            return float_val(static_cast<float>((v & 1023) + place));
        return convert(int_val(kLong, v + 5 * place + t), t);
    }

private:

    // A call through a pointer to "id<type>" or "sum<type>", whose prototype converts the
    // argument: a pointer variable ("pid<type>"), an element of an array of pointers
    // ("aid<type>[k]"), a structure member ("fn.id<type>", "pfn->sum<type>"), a parameter of
    // the function the statement stands in ("qid<type>") or the pointer a call returns
    // ("gid<type>(k)", "(*gsum<type>(k))").
    std::optional<Expr> pointer_call(int depth)
    {
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        const Ty t = any_type();
        const bool sum = pick(2) == 0;
        std::optional<Val> v;
        int n = 0;
        if (!sum) {
            v = convert(a->v, t);
        } else {
            const auto wide = convert(a->v, kLong);
            if (!wide)
                return std::nullopt;
            n = pick(4);
            const int64_t total = wide->integer() + n;
            if (total > 2147483647LL)
                return std::nullopt;
            v = convert(int_val(kLong, total), t);
        }
        if (!v)
            return std::nullopt;
        const std::string callee = std::string(sum ? "sum" : "id") + letter(t);
        std::string through;
        switch (pick(7)) {
        case 0: through = "p" + callee; break;
        case 1: through = "a" + callee + "[" + std::to_string(pick(2)) + "]"; break;
        case 2: through = "fn." + callee; break;
        case 3: through = "pfn->" + callee; break;
        case 4: through = "g" + callee + "(" + std::to_string(pick(2)) + ")"; break;
        case 5: through = "(*g" + callee + "(" + std::to_string(pick(2)) + "))"; break;
        default: through = "q" + callee; break;
        }
        Expr e{through + "(" + a->text + (sum ? ", " + std::to_string(n) : std::string()) + ")", *v};
        join(e, *a);
        e.shapes |= kShapePointerCall;
        return e;
    }

    // "(e) * K", "(e) / K" or "(e) % K" with a small int constant K; half of the time a step by
    // a constant below 5 of any integer type (`small_step`).
    std::optional<Expr> small_constant(int depth)
    {
        static const int kSmall[] = {2, 3, 4, 5, 6, 7, 8, 10, 16, 100};
        static const char *const kOps[] = {"*", "/", "%"};
        if (pick(2) == 0)
            return small_step(depth);
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        const int k = kSmall[pick(10)];
        const Expr b{std::to_string(k), int_val(kInt, k), true, 0};
        auto e = combine(kOps[pick(3)], *a, b);
        if (e)
            e->shapes |= kShapeSmallConstant;
        return e;
    }

    // "(e) + K" or "(e) - K" with K from 0 to 3 (a few increments of the register), or "(e) * K",
    // "(e) / K" or "(e) % K" with K from 1 to 4; K is an unsigned char half of the time, else of
    // another integer type. A char meeting a char constant promotes to int all the same: 0 minus
    // (unsigned char)1 is -1. Half of the steps by "+" or "-" go towards the nearer end of the
    // integer left operand's range, where a carry or borrow leaves its width.
    std::optional<Expr> small_step(int depth)
    {
        static const char *const kOps[] = {"+", "-", "*", "/", "%"};
        static constexpr Ty kConstantTypes[] = {kInt, kUnsigned, kLong, kULong};
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        int op = pick(5);
        if (op < 2 && a->v.t != kFloat && pick(2) == 0)
            op = a->v.bits >> (width(a->v.t) - 1) == (is_signed(a->v.t) ? 0u : 1u) ? 0 : 1;
        const auto k = static_cast<uint32_t>(op < 2 ? pick(4) : pick(4) + 1);
        const Ty type = pick(2) == 0 ? kChar : kConstantTypes[pick(4)];
        const Expr b{integer_text(type, k), int_val(type, k), true, 0};
        auto e = combine(kOps[op], *a, b);
        if (e)
            e->shapes |= kShapeSmallConstant;
        return e;
    }

    // An integer constant of type `t` as the program writes it.
    static std::string integer_text(Ty t, uint32_t v)
    {
        char text[48];
        switch (t) {
        case kChar: std::snprintf(text, sizeof text, "(unsigned char)%u", v); break;
        case kInt: std::snprintf(text, sizeof text, "%u", v); break;
        case kUnsigned: std::snprintf(text, sizeof text, "%uu", v); break;
        case kLong: std::snprintf(text, sizeof text, "%uL", v); break;
        default: std::snprintf(text, sizeof text, "%uUL", v); break;
        }
        return text;
    }

    // A shift count below `bits`, of any integer type (the shift keeps its left operand's type
    // whatever the count's): a constant, or an expression masked into the range, "(e) & 15L",
    // computed into registers while the shifted value waits.
    std::optional<Expr> shift_count(int bits, int depth)
    {
        static constexpr Ty kCountTypes[] = {kChar, kInt, kUnsigned, kLong, kULong};
        const Ty type = kCountTypes[pick(5)];
        if (pick(2) == 0) {
            const auto n = static_cast<uint32_t>(pick(bits));
            return Expr{integer_text(type, n), int_val(type, n), true, kShapeConstant};
        }
        const auto e = expression(depth - 1);
        if (!e || e->v.t == kFloat)
            return std::nullopt;
        const Ty t = common(e->v.t, type);
        const auto mask = static_cast<uint32_t>(bits - 1);
        Expr out{"(" + e->text + ") & " + integer_text(type, mask),
                 int_val(t, convert(e->v, t)->integer() & mask), e->constant};
        join(out, *e);
        return out;
    }

    std::optional<Expr> binary(int depth)
    {
        static const char *const kOps[] = {"+", "-", "*", "/", "%", "<<", ">>", "&", "|", "^",
                                           "==", "!=", "<", ">", "<=", ">="};
        const std::string op = kOps[pick(16)];
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        std::optional<Expr> b;
        if (op == "<<" || op == ">>") {
            const Ty t = promoted(a->v.t);
            if (t == kFloat)
                return std::nullopt;
            b = shift_count(width(t), depth);
        } else {
            b = expression(depth - 1);
        }
        if (!b)
            return std::nullopt;
        auto e = combine(op, *a, *b);
        if (e)
            e->shapes |= (op == "<<" || op == ">>") ? kShapeShift : kShapeComputed;
        return e;
    }

    // "(a) op (b)" with both evaluated.
    static std::optional<Expr> combine(const std::string &op, const Expr &a, const Expr &b)
    {
        auto e = compute(op, a, b);
        if (e) {
            join(*e, a);
            join(*e, b);
        }
        return e;
    }

    static std::optional<Expr> compute(const std::string &op, const Expr &a, const Expr &b)
    {
        const std::string text = "(" + a.text + ") " + op + " (" + b.text + ")";
        const bool constant = a.constant && b.constant;

        if (op == "<<" || op == ">>") {
            const Ty t = promoted(a.v.t);
            const Val x = *convert(a.v, t);
            const int n = static_cast<int>(b.v.integer());
            if (op == ">>")
                return Expr{text, int_val(t, x.integer() >> n), constant};
            if (constant && (x.integer() < 0 || int_overflows(t, x.integer() << n)))
                return std::nullopt;
            return Expr{text, int_val(t, static_cast<int64_t>(uint64_t(x.bits) << n)), constant};
        }
        const Ty t = common(a.v.t, b.v.t);
        const auto x = convert(a.v, t), y = convert(b.v, t);
        if (!x || !y)
            return std::nullopt;
        if (op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=") {
            const double l = t == kFloat ? double(x->f) : double(x->integer());
            const double r = t == kFloat ? double(y->f) : double(y->integer());
            const bool value = op == "==" ? l == r : op == "!=" ? l != r : op == "<" ? l < r
                               : op == ">" ? l > r : op == "<=" ? l <= r : l >= r;
            return Expr{text, int_val(kInt, value ? 1 : 0), constant};
        }
        if (t == kFloat) {
            float f = 0;
            if (op == "+")
                f = x->f + y->f;
            else if (op == "-")
                f = x->f - y->f;
            else if (op == "*")
                f = x->f * y->f;
            else if (op == "/" && y->f != 0)
                f = x->f / y->f;
            else
                return std::nullopt;  // "%" and the bitwise operators take no float
            if (!tame(f))
                return std::nullopt;
            return Expr{text, float_val(f), constant};
        }
        const int64_t l = x->integer(), r = y->integer();
        const int64_t most_negative = -(int64_t(1) << (width(t) - 1));
        if ((op == "/" || op == "%") && (r == 0 || (is_signed(t) && l == most_negative && r == -1)))
            return std::nullopt;
        int64_t value = 0;
        if (op == "+")
            value = l + r;
        else if (op == "-")
            value = l - r;
        else if (op == "*")
            value = static_cast<int64_t>(static_cast<uint64_t>(l) * static_cast<uint64_t>(r));
        else if (op == "/")
            value = l / r;
        else if (op == "%")
            value = l % r;
        else if (op == "&")
            value = l & r;
        else if (op == "|")
            value = l | r;
        else
            value = l ^ r;
        if (constant && int_overflows(t, value))
            return std::nullopt;
        return Expr{text, int_val(t, value), constant};
    }
};

struct Program {
    std::string source;
    std::vector<std::string> statements;
    std::vector<uint32_t> expected;  // what each statement stores, as the program prints it
    std::vector<bool> is_float;      // compared as floats: a zero equals a negative zero
    std::vector<uint32_t> shapes;    // the shapes each statement's expression holds
};

// The structures and the function whose members the callmember shape reads: "mk(v)" fills
// every member from v as `Generator::member_value` models it.
std::string call_member_functions()
{
    std::string in = "struct RIn {", out = "struct ROut {", body;
    for (Ty t : kTypes) {
        const std::string l = letter(t), type = c_name(t);
        in += " " + type + " n" + l + ";";
        out += " " + type + " m" + l + "; " + type + " a" + l + "[2];";
        const auto value = [&](int place) {
            return t == kFloat ? "(v & 1023L) + " + std::to_string(place)
                               : "v + " + std::to_string(5 * place + t) + "L";
        };
        body += "    o.m" + l + " = " + value(0) + ";\n    o.a" + l + "[0] = " + value(1) + ";\n";
        body += "    o.a" + l + "[1] = " + value(2) + ";\n    o.in.n" + l + " = " + value(3) + ";\n";
    }
    return in + " };\n" + out + " struct RIn in; };\n\nstruct ROut mk(long v)\n{\n    struct ROut o;\n" +
           body + "    return o;\n}\n\n";
}

float float_of_bits(uint32_t bits)
{
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// A value as the set-up function stores it: a float's text, an integer's bits converted from
// an unsigned long constant as an assignment converts.
std::string stored_text(const Val &v)
{
    char value[64];
    if (v.t == kFloat)
        std::snprintf(value, sizeof value, "%.3f", static_cast<double>(v.f));
    else
        std::snprintf(value, sizeof value, "%luUL", static_cast<unsigned long>(v.bits));
    return value;
}

// `count` statements from `seed` with the operand shapes `shapes`, spread over functions of 25
// statements each.
// KX_RANDEXPR_WRAP moves every part into a concurrent construct, each value what it was:
// "cofunc" (each part a cofunction that yields after every fifth statement, called through
// "waitfordone" from a costatement of main), "indexed" (instance 1 of a cofunction of two),
// "scofunc" (a single-user cofunction) or "costate" (each part's statements inside a
// costatement of the part) or "cline" (each statement the C line of an "#asm" block in a plain
// function, the compile checking that every block's code stays within the bound its text
// gives, KX_CHECK_ASM_BLOCK_BOUNDS). Anything else (or nothing): the plain functions.
std::string wrap_mode()
{
    const char *wrap = std::getenv("KX_RANDEXPR_WRAP");
    const std::string mode = wrap ? wrap : "";
    return mode == "cofunc" || mode == "indexed" || mode == "scofunc" || mode == "costate" ||
                   mode == "cline"
               ? mode
               : "";
}

// KX_RANDEXPR_DIRECTIVES: directives in front of every program, separated by commas and
// written without their "#" ("useix,class static", "memmap xmem").
std::string directives_in_front()
{
    const char *given = std::getenv("KX_RANDEXPR_DIRECTIVES");
    std::string out;
    std::istringstream names(given ? given : "");
    for (std::string name; std::getline(names, name, ',');)
        if (!name.empty())
            out += "#" + name + "\n";
    return out;
}

Program make_program(uint32_t seed, int count, uint32_t shapes = kAllShapes)
{
    const std::string wrap = wrap_mode();
    const bool cofunction = !wrap.empty() && wrap != "costate" && wrap != "cline";
    Generator g(seed, shapes);
    g.make_variables();
    Program p;
    std::string globals, setup = "void set_variables(void)\n{\n", bodies, functions;
    // The structure of pointers, and the parameters each part takes (the same pointers).
    std::string members, parameters, arguments;
    for (Ty t : kTypes) {
        const std::string l = letter(t), type = c_name(t);
        globals += type + " d" + l + ", s" + l + ", *p" + l + ", *q" + l + ";\n";
        setup += "    p" + l + " = &d" + l + ";\n    q" + l + " = &s" + l + ";\n";
        globals += type + " e" + l + "[4];\n";
        globals += type + " w" + l + ", x" + l + ", *pw" + l + ";\n";
        setup += "    pw" + l + " = &x" + l + ";\n";
        setup += "    w" + l + " = " + stored_text(g.state[inc_slot(t, kIncGlobal)]) + ";\n";
        setup += "    x" + l + " = " + stored_text(g.state[inc_slot(t, kIncPointer)]) + ";\n";
        functions += type + " id" + l + "(" + type + " x)\n{\n    return x;\n}\n\n";
        functions += type + " sum" + l + "(long x, int n)\n{\n    return x + n;\n}\n\n";
        // The pointers the calls through pointers go by, each at "id<type>" or "sum<type>".
        globals += type + " (*pid" + l + ")(" + type + "), (*aid" + l + "[2])(" + type + ");\n";
        globals += type + " (*psum" + l + ")(long, int), (*asum" + l + "[2])(long, int);\n";
        for (const char *f : {"id", "sum"})
            setup += "    p" + std::string(f) + l + " = " + f + l + "; a" + f + l + "[0] = " + f + l +
                     "; a" + f + l + "[1] = " + f + l + "; fn." + f + l + " = " + f + l + ";\n";
        members += " " + type + " (*id" + l + ")(" + type + "); " + type + " (*sum" + l +
                   ")(long, int);";
        // The pointers calls return: an element of the array, declared through a typedef and
        // by the nested declarator.
        functions += "typedef " + type + " (*ID" + l + ")(" + type + ");\nID" + l + " gid" + l +
                     "(int k)\n{\n    return aid" + l + "[k & 1];\n}\n\n";
        functions += type + " (*gsum" + l + "(int k))(long, int)\n{\n    return asum" + l +
                     "[k & 1];\n}\n\n";
        parameters += std::string(parameters.empty() ? "" : ", ") + type + " (*qid" + l + ")(" +
                      type + "), " + type + " (*qsum" + l + ")(long, int)";
        arguments += std::string(arguments.empty() ? "" : ", ") + "id" + l + ", sum" + l;
    }
    globals += "struct fns {" + members + " } fn, *pfn;\n";
    setup += "    pfn = &fn;\n";
    for (const auto &var : g.variables) {
        const std::string pointer = "r" + var.name.substr(1);
        globals += std::string(c_name(var.v.t)) + " " + var.name + ", *" + pointer + ";\n";
        setup += "    " + pointer + " = &" + var.name + ";\n";
        setup += "    " + var.name + " = " + stored_text(var.v) + ";\n";
    }
    for (const auto &k : g.flash)
        globals += std::string("const ") + c_name(k.v.t) + " " + k.name + " = " +
                   Generator::value_text(k.v) + ";\n";
    for (const auto &e : g.elements)
        setup += "    " + e.name + " = " + stored_text(e.v) + ";\n";
    setup += "}\n\n";

    int function = 0;
    size_t opened_at = SIZE_MAX;  // the statement count the last function began at
    const std::string wrap_end = wrap == "costate" ? "    }\n}\n\n"
                                 : cofunction      ? "    return 0;\n}\n\n"
                                                   : "}\n\n";
    while (static_cast<int>(p.statements.size()) < count) {
        if (p.statements.size() % 25 == 0 && opened_at != p.statements.size()) {
            opened_at = p.statements.size();
            if (!p.statements.empty())
                bodies += wrap_end;
            const std::string name = "part" + std::to_string(function++);
            if (wrap == "cofunc")
                bodies += "cofunc int " + name + "(" + parameters + ")\n{\n";
            else if (wrap == "indexed")
                bodies += "cofunc int " + name + "[2](" + parameters + ")\n{\n";
            else if (wrap == "scofunc")
                bodies += "scofunc int " + name + "(" + parameters + ")\n{\n";
            else
                bodies += "void " + name + "(" + parameters + ")\n{\n";
            for (Ty t : kTypes)
                bodies += std::string("    ") + c_name(t) + " a" + letter(t) + ";\n";
            for (Ty t : kTypes)
                bodies += std::string("    a") + letter(t) + " = " +
                          Generator::value_text(g.fresh_automatic(t)) + ";\n";
            if (wrap == "costate")
                bodies += "    costate {\n";
        }
        g.begin_statement();
        const auto e = g.expression(1 + g.pick(4));
        if (!e)
            continue;
        const Ty to = g.pick(3) == 0 ? g.any_type() : e->v.t;
        const auto stored = convert(e->v, to);
        if (!stored)
            continue;
        g.apply(*e);
        const bool pointer = g.pick(3) == 0;
        const std::string l = letter(to);
        const std::string k = std::to_string(p.statements.size());
        const std::string statement = (pointer ? "*p" : "d") + l + " = " + e->text + ";";
        bodies += wrap == "cline" ? "#asm\nc " + statement + "\n#endasm\n"
                                  : "    " + statement + "\n";
        bodies += to == kFloat ? "    results[" + k + "] = *(unsigned long *)&df;\n"
                               : "    results[" + k + "] = d" + l + ";\n";
        if (cofunction && p.statements.size() % 5 == 4)
            bodies += "    yield;\n";
        p.statements.push_back(statement);
        p.expected.push_back(stored->stored_bits());
        p.is_float.push_back(to == kFloat);
        p.shapes.push_back(e->shapes);
    }
    bodies += wrap_end;

    p.source = "/* Generated from seed " + std::to_string(seed) + ". */\n" +
               directives_in_front() + globals +
               "unsigned long results[" + std::to_string(count) + "];\n\n" + functions +
               call_member_functions() + setup +
               bodies + "int main()\n{\n    int k" + (cofunction ? ", done" : "") +
               ";\n    set_variables();\n";
    if (cofunction) {
        p.source += "    done = 0;\n    while (!done) {\n        costate {\n";
        for (int f = 0; f < function; ++f)
            p.source += "            waitfordone { part" + std::to_string(f) +
                        (wrap == "indexed" ? "[1]" : "") + "(" + arguments + "); }\n";
        p.source += "            done = 1;\n        }\n    }\n";
    } else {
        for (int f = 0; f < function; ++f)
            p.source += "    part" + std::to_string(f) + "(" + arguments + ");\n";
    }
    p.source += "    for (k = 0; k < " + std::to_string(count) +
                "; k++)\n        printf(\"%lx\\n\", results[k]);\n    return 0;\n}\n";
    return p;
}

constexpr uint32_t kSeed = 0x80B5EED;
constexpr int kStatements = 500;

// The model's own sanity: its arithmetic at the target's widths, on a few known rows.
TEST(RandomExpressionModel, ComputesWithTheTargetsWidths)
{
    EXPECT_EQ(convert(int_val(kLong, 0x12345678), kChar)->bits, 0x78u);
    EXPECT_EQ(convert(int_val(kLong, 0x12345678), kInt)->integer(), 0x5678);
    EXPECT_EQ(convert(int_val(kInt, -5), kLong)->integer(), -5);
    EXPECT_EQ(convert(int_val(kUnsigned, 65531), kLong)->integer(), 65531);
    EXPECT_EQ(common(kChar, kInt), kInt);
    EXPECT_EQ(common(kUnsigned, kLong), kLong);
    EXPECT_EQ(common(kChar, kChar), kInt);
    EXPECT_FALSE(convert(float_val(70000.0f), kInt).has_value());
    EXPECT_EQ(convert(float_val(-2.75f), kInt)->integer(), -2);
    // mk(v)'s members: "v + K" converted to the member's type, a float from v's low ten bits.
    EXPECT_EQ(Generator::member_value(300, kChar, 0)->bits, uint32_t((300 + kChar) & 0xFF));
    EXPECT_EQ(Generator::member_value(-70000, kInt, 3)->integer(), int16_t(-70000 + 15 + kInt));
    EXPECT_EQ(Generator::member_value(-1, kFloat, 2)->f, 1025.0f);
}

TEST(RandomExpressionModel, TheProgramIsTheSameForTheSameSeed)
{
    const Program a = make_program(kSeed, 40), b = make_program(kSeed, 40);
    EXPECT_EQ(a.source, b.source);
    EXPECT_NE(a.source, make_program(kSeed + 1, 40).source);
}

using Variant = ProcessorVariant;
const auto &kVariants = kRunVariants;

// What a program's run gave: the statements whose printed result differs from the model's.
struct Outcome {
    std::string failure;       // the compile or the run failed: why
    size_t printed = 0;        // results printed
    std::vector<size_t> wrong;
    std::vector<std::string> got;
};

Outcome compile_and_run(const fs::path &dir, const Program &p, const Variant &variant)
{
    Outcome o;
    const fs::path source = dir / "random.c", image = dir / "random.bin";
    write_file(source, p.source);
    const std::string kxcc = variant.kxcc;
    const std::string cpu = kxcc.substr(6, kxcc.find(' ', 6) - 6);  // after "--cpu "
    const bool apart = kxcc.find("--separate-id") != std::string::npos;
    if (wrap_mode() == "cline")
        ::setenv("KX_CHECK_ASM_BLOCK_BOUNDS", "1", 1);
    const ToolRun cc = run(dir, tool("kxcc"), kxcc + (apart ? "" : separate_id_option(cpu)) + extra_kxcc_options() + " -o '" +
                                                  image.string() + "' '" + source.string() + "'");
    if (cc.status != 0) {
        o.failure = "kxcc: " + cc.err;
        return o;
    }
    const ToolRun program =
        run(dir, tool("kxrun"), std::string("--console ") + variant.kxrun + extra_kxrun_options() +
                                    " '" + image.string() + "'");
    if (program.status != 0)
        o.failure = "kxrun: " + program.err;
    std::istringstream lines(program.out);
    std::string line;
    for (; o.printed < p.statements.size() && std::getline(lines, line); ++o.printed) {
        const size_t k = o.printed;
        char want[16];
        std::snprintf(want, sizeof want, "%lx", static_cast<unsigned long>(p.expected[k]));
        if (line == want)
            continue;
        if (p.is_float[k] &&
            float_of_bits(static_cast<uint32_t>(std::strtoul(line.c_str(), nullptr, 16))) ==
                float_of_bits(p.expected[k]))
            continue;
        o.wrong.push_back(k);
        o.got.push_back(line);
    }
    return o;
}

class RandomExpressions : public Folder, public ::testing::WithParamInterface<Variant> {};

TEST_P(RandomExpressions, EveryResultIsTheHostModels)
{
    const Program p = make_program(kSeed, kStatements);
    const Outcome o = compile_and_run(dir, p, GetParam());
    EXPECT_EQ(o.failure, "");
    for (size_t i = 0; i < o.wrong.size(); ++i) {
        char want[16];
        std::snprintf(want, sizeof want, "%lx", static_cast<unsigned long>(p.expected[o.wrong[i]]));
        ADD_FAILURE() << "statement " << o.wrong[i] << ": " << p.statements[o.wrong[i]]
                      << "\n  printed " << o.got[i] << " (expected " << want << ")";
    }
    EXPECT_EQ(o.printed, p.statements.size()) << "the program printed only " << o.printed << " results";
    EXPECT_EQ(o.wrong.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(All, RandomExpressions, ::testing::ValuesIn(kRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// Every shape of the generator is drawn in a program of the size the test runs.
TEST(RandomExpressionModel, DrawsEveryShape)
{
    const Program p = make_program(kSeed, kStatements);
    uint32_t seen = 0;
    for (const uint32_t shapes : p.shapes)
        seen |= shapes;
    EXPECT_EQ(seen, kAllShapes);
}

// "./kx randexpr N [--first SEED] [--without SHAPE,...]": N programs of every shape (but those
// named) from seed SEED on (KX_RANDEXPR_SEEDS, KX_RANDEXPR_FIRST, KX_RANDEXPR_WITHOUT;
// KX_RANDEXPR_STATEMENTS per program, default 500), each on every processor variant. At the end the counts: expressions run and wrong per variant, and the wrong ones by
// the shapes they hold (one expression counts under each of its shapes); the first few wrong
// expressions of each variant are printed, and a program with a wrong result or that did not
// compile or run is kept as kx-randexpr-kept/seedN.c in the temporary folder. Without
// KX_RANDEXPR_SEEDS the test is skipped.
TEST(RandomExpressionSeeds, EveryResultIsTheHostModels)
{
    const uint64_t seeds = env_count("KX_RANDEXPR_SEEDS", 0);
    if (seeds == 0)
        GTEST_SKIP() << "run by ./kx randexpr N";
    const uint64_t first = env_count("KX_RANDEXPR_FIRST", 1);
    const int statements = static_cast<int>(env_count("KX_RANDEXPR_STATEMENTS", 500));
    // KX_RANDEXPR_WITHOUT: shapes left out, their names separated by commas.
    uint32_t shapes = kAllShapes;
    const char *without = std::getenv("KX_RANDEXPR_WITHOUT");
    for (std::istringstream names(without ? without : ""); ;) {
        std::string name;
        if (!std::getline(names, name, ','))
            break;
        int bit = 0;
        while (bit < kShapeCount && name != kShapeNames[bit])
            ++bit;
        ASSERT_LT(bit, kShapeCount) << "no shape " << name;
        shapes &= ~(1u << bit);
    }
    const fs::path dir = short_temp_root() / ("kx-randexpr-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::map<std::string, uint64_t> run_count, wrong_count, failed;
    std::map<std::string, std::map<std::string, uint64_t>> by_shape, failure_kinds;
    std::map<std::string, int> shown;
    for (uint64_t seed = first; seed < first + seeds; ++seed) {
        const Program p = make_program(static_cast<uint32_t>(seed), statements, shapes);
        for (const Variant &variant : kRunVariants) {
            const Outcome o = compile_and_run(dir, p, variant);
            run_count[variant.name] += o.printed;
            wrong_count[variant.name] += o.wrong.size();
            if (!o.failure.empty() || !o.wrong.empty()) {
                // The program is kept for a look at it.
                const fs::path kept = short_temp_root() / "kx-randexpr-kept";
                fs::create_directories(kept);
                write_file(kept / ("seed" + std::to_string(seed) + ".c"), p.source);
            }
            if (!o.failure.empty()) {
                ++failed[variant.name];
                // By the first error, not a warning before it: "error random.c:L:C: text" counts
                // under its text.
                const std::string said = failure_from_first_error(o.failure);
                std::string first = said.substr(0, said.find('\n'));
                const size_t text = first.find(": ", first.find("random.c:"));
                if (text != std::string::npos)
                    first = first.substr(0, first.find(": ") + 2) + first.substr(text + 2);
                ++failure_kinds[variant.name][first];
                std::printf("seed %llu %s: %s\n", static_cast<unsigned long long>(seed), variant.name,
                            said.substr(0, 300).c_str());
            }
            for (size_t i = 0; i < o.wrong.size(); ++i) {
                const uint32_t shapes = p.shapes[o.wrong[i]];
                for (int bit = 0; bit < kShapeCount; ++bit)
                    if (shapes & (1u << bit))
                        ++by_shape[variant.name][kShapeNames[bit]];
                // The first twenty of each variant.
                if (shown[variant.name]++ < 20)
                    std::printf("seed %llu %s: statement %zu: %s\n  printed %s (expected %lx)\n",
                                static_cast<unsigned long long>(seed), variant.name, o.wrong[i],
                                p.statements[o.wrong[i]].c_str(), o.got[i].c_str(),
                                static_cast<unsigned long>(p.expected[o.wrong[i]]));
            }
        }
        std::fflush(stdout);
    }
    fs::remove_all(dir);
    uint64_t wrong = 0;
    std::printf("\nseeds %llu to %llu, %d statements each%s\n", static_cast<unsigned long long>(first),
                static_cast<unsigned long long>(first + seeds - 1), statements,
                separate_id_option("3000").empty()
                    ? ""
                    : ", the Vireon 3000's with separate instruction and data");
    if (!wrap_mode().empty())
        std::printf("every part inside the concurrent constructs: %s\n", wrap_mode().c_str());
    if (!directives_in_front().empty())
        std::printf("in front of every program:\n%s", directives_in_front().c_str());
    for (const Variant &variant : kRunVariants) {
        std::printf("%-22s %8llu expressions, %6llu wrong, %llu programs failed\n", variant.name,
                    static_cast<unsigned long long>(run_count[variant.name]),
                    static_cast<unsigned long long>(wrong_count[variant.name]),
                    static_cast<unsigned long long>(failed[variant.name]));
        for (const auto &[shape, n] : by_shape[variant.name])
            std::printf("    wrong holding %s: %llu\n", shape.c_str(), static_cast<unsigned long long>(n));
        for (const auto &[kind, n] : failure_kinds[variant.name])
            std::printf("    programs failed: %s: %llu\n", kind.c_str(), static_cast<unsigned long long>(n));
        wrong += wrong_count[variant.name] + failed[variant.name];
    }
    EXPECT_EQ(wrong, 0u);
}

}  // namespace
