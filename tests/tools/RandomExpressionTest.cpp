// Random expressions over the target's types (int and unsigned of 16 bits, long of 32, char
// unsigned, IEEE single float), made from a fixed seed here, compiled by kxcc into one program
// and run by kxrun --console on each processor with and without debug code. Every result must
// equal the one the host model below computes with the target's types.
//
// Each expression is a statement "DEST = expression;" whose destination is a variable or a
// pointer to one, of the expression's own type or of another (the assignment converts); its
// operands are variables, variables read through pointers and constants; inner assignments,
// also through pointers, give their stored value to the expression around them, and "?:",
// "&&" and "||" stand anywhere, also in right operands while a left value waits.
// The program keeps every stored value's bits in an array and prints them in hex at the end, so
// a wrong result names its expression.
//
// A shift takes the type of its promoted left operand; its count is of any integer type, a
// constant or an expression masked into the left operand's width.
//
// The model leaves out what C or our runtime leave open: a division by zero, the most negative
// value divided by -1, shift counts outside the left operand's width, a float that does not fit
// the integer it is converted to, and floats beyond 2^24 in magnitude (whose rounding on the way
// from an integer is the library's own). A candidate expression that meets one is drawn again.
#include "KxccSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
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

struct Expr {
    std::string text;
    Val v;
    bool constant = false;  // folded by the compiler: an int that overflows keeps its exact value
};

// An int result outside the int's range: C leaves it undefined, and the compiler keeps a
// folded one exact (a product of macros keeps its value), so a constant one is not drawn.
bool int_overflows(Ty t, int64_t exact) { return t == kInt && (exact < -32768 || exact > 32767); }

class Generator {
public:
    explicit Generator(uint32_t seed) : m_rng(seed) {}

    struct Variable {
        std::string name;
        Val v;
    };
    std::vector<Variable> variables;

    void make_variables()
    {
        for (Ty t : kTypes)
            for (int k = 0; k < 4; ++k)
                variables.push_back({std::string("v") + letter(t) + std::to_string(k), draw_value(t)});
    }

    // An expression of about `depth` levels whose value the model knows, or none.
    std::optional<Expr> expression(int depth)
    {
        if (depth <= 0 || pick(5) == 0)
            return leaf();
        switch (pick(12)) {
        case 0: return unary(depth);
        case 1: return cast(depth);
        case 2: return conditional(depth);
        case 3: return logical(depth);
        case 4: return inner_assignment(depth);
        default: return binary(depth);
        }
    }

    int pick(int n) { return static_cast<int>(m_rng() % static_cast<uint32_t>(n)); }
    Ty any_type() { return kTypes[pick(6)]; }

private:
    std::mt19937 m_rng;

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
        if (pick(3) == 0)
            return constant();
        const Variable &var = variables[static_cast<size_t>(pick(static_cast<int>(variables.size())))];
        if (pick(4) == 0)  // read through the variable's pointer ("r" for "v")
            return Expr{"*r" + var.name.substr(1), var.v};
        return Expr{var.name, var.v};
    }

    Expr constant()
    {
        const Ty t = any_type();
        char text[48];
        switch (t) {
        case kChar: {
            const int v = pick(256);
            std::snprintf(text, sizeof text, "(unsigned char)%d", v);
            return {text, int_val(kChar, v), true};
        }
        case kInt: {
            const int v = pick(32768);
            std::snprintf(text, sizeof text, "%d", v);
            return {text, int_val(kInt, v), true};
        }
        case kUnsigned: {
            const unsigned v = static_cast<unsigned>(pick(65536));
            std::snprintf(text, sizeof text, "%uu", v);
            return {text, int_val(kUnsigned, v), true};
        }
        case kLong: {
            const long v = static_cast<long>(m_rng() % 0x7FFFFFFFu);
            std::snprintf(text, sizeof text, "%ldL", v);
            return {text, int_val(kLong, v), true};
        }
        case kULong: {
            const unsigned long v = m_rng();
            std::snprintf(text, sizeof text, "%luUL", v);
            return {text, int_val(kULong, static_cast<int64_t>(v)), true};
        }
        case kFloat: {
            const float f = static_cast<float>(pick(4000)) / 8.0f;
            std::snprintf(text, sizeof text, "%.3f", static_cast<double>(f));
            return {text, float_val(f), true};
        }
        }
        return {"0", int_val(kInt, 0)};
    }

    std::optional<Expr> unary(int depth)
    {
        const auto a = expression(depth - 1);
        if (!a)
            return std::nullopt;
        const Ty t = promoted(a->v.t);
        switch (pick(3)) {
        case 0: {  // -
            if (t == kFloat)
                return Expr{"-(" + a->text + ")", float_val(-a->v.f), a->constant};
            const int64_t exact = -convert(a->v, t)->integer();
            if (a->constant && int_overflows(t, exact))
                return std::nullopt;
            return Expr{"-(" + a->text + ")", int_val(t, exact), a->constant};
        }
        case 1:  // ~
            if (t == kFloat)
                return std::nullopt;
            return Expr{"~(" + a->text + ")", int_val(t, ~convert(a->v, t)->integer()), a->constant};
        default:
            return Expr{"!(" + a->text + ")", int_val(kInt, a->v.truth() ? 0 : 1), a->constant};
        }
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
        return Expr{std::string("(") + c_name(c->to) + ")(" + c->operand.text + ")", c->value,
                    c->operand.constant};
    }

    std::optional<Expr> conditional(int depth)
    {
        const auto c = expression(depth - 1);
        const auto a = expression(depth - 1);
        const auto b = expression(depth - 1);
        if (!c || !a || !b)
            return std::nullopt;
        const Ty t = common(a->v.t, b->v.t);
        const auto va = convert(a->v, t), vb = convert(b->v, t);
        if (!va || !vb)
            return std::nullopt;
        return Expr{"((" + c->text + ") ? (" + a->text + ") : (" + b->text + "))",
                    c->v.truth() ? *va : *vb, c->constant && a->constant && b->constant};
    }

    std::optional<Expr> logical(int depth)
    {
        const auto a = expression(depth - 1);
        const auto b = expression(depth - 1);
        if (!a || !b)
            return std::nullopt;
        const bool both = pick(2) == 0;
        const bool value = both ? (a->v.truth() && b->v.truth()) : (a->v.truth() || b->v.truth());
        return Expr{"(" + a->text + (both ? ") && (" : ") || (") + b->text + ")",
                    int_val(kInt, value ? 1 : 0), a->constant && b->constant};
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
        return Expr{"(" + target + " = " + c->operand.text + ")", c->value};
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
            return Expr{integer_text(type, n), int_val(type, n), true};
        }
        const auto e = expression(depth - 1);
        if (!e || e->v.t == kFloat)
            return std::nullopt;
        const Ty t = common(e->v.t, type);
        const auto mask = static_cast<uint32_t>(bits - 1);
        return Expr{"(" + e->text + ") & " + integer_text(type, mask),
                    int_val(t, convert(e->v, t)->integer() & mask), e->constant};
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
        const std::string text = "(" + a->text + ") " + op + " (" + b->text + ")";
        const bool constant = a->constant && b->constant;

        if (op == "<<" || op == ">>") {
            const Ty t = promoted(a->v.t);
            const Val x = *convert(a->v, t);
            const int n = static_cast<int>(b->v.integer());
            if (op == ">>")
                return Expr{text, int_val(t, x.integer() >> n), constant};
            if (constant && (x.integer() < 0 || int_overflows(t, x.integer() << n)))
                return std::nullopt;
            return Expr{text, int_val(t, static_cast<int64_t>(uint64_t(x.bits) << n)), constant};
        }
        const Ty t = common(a->v.t, b->v.t);
        const auto x = convert(a->v, t), y = convert(b->v, t);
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
};

float float_of_bits(uint32_t bits)
{
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// `count` statements from `seed`, spread over functions of 25 statements each.
Program make_program(uint32_t seed, int count)
{
    Generator g(seed);
    g.make_variables();
    Program p;
    std::string globals, setup = "void set_variables(void)\n{\n", bodies;
    for (Ty t : kTypes) {
        const std::string l = letter(t);
        globals += std::string(c_name(t)) + " d" + l + ", s" + l + ", *p" + l + ", *q" + l + ";\n";
        setup += "    p" + l + " = &d" + l + ";\n    q" + l + " = &s" + l + ";\n";
    }
    for (const auto &var : g.variables) {
        const std::string pointer = "r" + var.name.substr(1);
        globals += std::string(c_name(var.v.t)) + " " + var.name + ", *" + pointer + ";\n";
        setup += "    " + pointer + " = &" + var.name + ";\n";
        char value[64];
        if (var.v.t == kFloat)
            std::snprintf(value, sizeof value, "%.3f", static_cast<double>(var.v.f));
        else  // the bits, converted from an unsigned long constant as an assignment converts
            std::snprintf(value, sizeof value, "%luUL", static_cast<unsigned long>(var.v.bits));
        setup += "    " + var.name + " = " + value + ";\n";
    }
    setup += "}\n\n";

    int function = 0;
    while (static_cast<int>(p.statements.size()) < count) {
        const auto e = g.expression(1 + g.pick(4));
        if (!e)
            continue;
        const Ty to = g.pick(3) == 0 ? g.any_type() : e->v.t;
        const auto stored = convert(e->v, to);
        if (!stored)
            continue;
        const bool pointer = g.pick(3) == 0;
        const std::string l = letter(to);
        const std::string k = std::to_string(p.statements.size());
        if (p.statements.size() % 25 == 0) {
            if (!p.statements.empty())
                bodies += "}\n\n";
            bodies += "void part" + std::to_string(function++) + "(void)\n{\n";
        }
        const std::string statement = (pointer ? "*p" : "d") + l + " = " + e->text + ";";
        bodies += "    " + statement + "\n";
        bodies += to == kFloat ? "    results[" + k + "] = *(unsigned long *)&df;\n"
                               : "    results[" + k + "] = d" + l + ";\n";
        p.statements.push_back(statement);
        p.expected.push_back(stored->stored_bits());
        p.is_float.push_back(to == kFloat);
    }
    bodies += "}\n\n";

    p.source = "/* Generated from seed " + std::to_string(seed) + ". */\n" + globals +
               "unsigned long results[" + std::to_string(count) + "];\n\n" + setup + bodies +
               "int main()\n{\n    int k;\n    set_variables();\n";
    for (int f = 0; f < function; ++f)
        p.source += "    part" + std::to_string(f) + "();\n";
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
}

TEST(RandomExpressionModel, TheProgramIsTheSameForTheSameSeed)
{
    const Program a = make_program(kSeed, 40), b = make_program(kSeed, 40);
    EXPECT_EQ(a.source, b.source);
    EXPECT_NE(a.source, make_program(kSeed + 1, 40).source);
}

struct Variant {
    const char *name;
    const char *kxcc;
    const char *kxrun;
};
const Variant kVariants[] = {
    {"v2000", "--cpu 2000", "--cpu 2000"},
    {"v2000_nodebug", "--cpu 2000 --nodebug", "--cpu 2000"},
    {"v3000", "--cpu 3000", "--cpu 3000"},
    {"v3000_nodebug", "--cpu 3000 --nodebug", "--cpu 3000"},
    {"z180", "--cpu z180", "--cpu z180"},
    {"z180_nodebug", "--cpu z180 --nodebug", "--cpu z180"},
};

class RandomExpressions : public Folder, public ::testing::WithParamInterface<Variant> {};

TEST_P(RandomExpressions, EveryResultIsTheHostModels)
{
    const Program p = make_program(kSeed, kStatements);
    const fs::path source = dir / "random.c", image = dir / "random.bin";
    write_file(source, p.source);
    const ToolRun cc = run(dir, tool("kxcc"), std::string(GetParam().kxcc) + " -o '" +
                                                  image.string() + "' '" + source.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const ToolRun program =
        run(dir, tool("kxrun"), std::string("--console ") + GetParam().kxrun + " '" + image.string() + "'");
    EXPECT_EQ(program.status, 0) << program.err;

    std::istringstream lines(program.out);
    std::string line;
    size_t k = 0, wrong = 0;
    for (; k < p.statements.size() && std::getline(lines, line); ++k) {
        char want[16];
        std::snprintf(want, sizeof want, "%lx", static_cast<unsigned long>(p.expected[k]));
        if (line == want)
            continue;
        if (p.is_float[k] &&
            float_of_bits(static_cast<uint32_t>(std::strtoul(line.c_str(), nullptr, 16))) ==
                float_of_bits(p.expected[k]))
            continue;
        ++wrong;
        ADD_FAILURE() << "statement " << k << ": " << p.statements[k] << "\n  printed " << line
                      << " (expected " << want << ")";
    }
    EXPECT_EQ(k, p.statements.size()) << "the program printed only " << k << " results";
    EXPECT_EQ(wrong, 0u);
}

INSTANTIATE_TEST_SUITE_P(All, RandomExpressions, ::testing::ValuesIn(kVariants),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
