// One mistake in a declaration or an expression, one message: a dimension out of range, too many
// dimensions or levels, words that make no type, an unknown type name, a structure never
// defined, a void object, indexes on a function, a mistyped member or parameter and the like are
// each said once, at the declaration's line, and the many uses of the name after it say nothing
// more; an undeclared name is said at each use and nothing beside it; a mistake in an expression
// is said at its statement, and the brackets after it say nothing. Every program compiles clean
// once its mistake is mended. kxcc compiles each one for the Vireon 2000, the 3000 and the Z180.
#include "KxccSupport.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace kxcc_test;

struct Mistake {
    std::string name;
    std::string program;     // with the mistake
    std::string mended;      // the same program with the mistake mended
    std::vector<int> lines;  // the line of each message it must give, in line order
    std::string says = {};   // when given: what the one message says
};
void PrintTo(const Mistake &m, std::ostream *os) { *os << m.name; }

// A program whose main declares `locals` and then uses the names: the globals from line 1,
// "sink" behind them, main's "{" two lines later, its locals from the line after.
std::string in_main(const std::string &globals, const std::string &locals,
                    const std::string &uses)
{
    return globals + "int sink(int v) { return v; }\nint main()\n{\n" + locals +
           "    int r;\n    r = 0;\n" + uses + "    return r;\n}\n";
}

// The line main's locals begin at, behind `global_lines` lines of globals.
int locals_line(int global_lines) { return global_lines + 4; }

std::vector<Mistake> mistakes()
{
    std::vector<Mistake> m;
    // The same declaration at global scope (line 1) and as main's local (line 4).
    const auto both = [&m](const std::string &name, const std::string &declaration,
                           const std::string &mended, const std::string &uses) {
        m.push_back({name + "Global", in_main(declaration, "", uses), in_main(mended, "", uses),
                     {1}});
        m.push_back({name + "Local", in_main("", "    " + declaration, uses),
                     in_main("", "    " + mended, uses), {locals_line(0)}});
    };
    const std::string array_uses = "    big[1] = 1;\n    big[2] = big[1] + 2;\n    r = big[3];\n"
                                   "    r = sink(big[4]);\n    r = sizeof(big) > 0;\n    r = *big;\n";
    both("DimensionTooLarge", "char big[40000];\n", "char big[400];\n", array_uses);
    both("DimensionZero", "int big[0];\n", "int big[10];\n", array_uses);
    both("DimensionNegative", "int big[-3];\n", "int big[10];\n", array_uses);
    both("DimensionNotConstant", "int big[3 +];\n", "int big[3 + 7];\n", array_uses);
    both("DimensionsTooLargeTogether", "char big[200][200];\n", "char big[20][20];\n",
         "    big[1][2] = 1;\n    r = big[3][4];\n    r = sink(big[5][6]);\n");
    both("DimensionTooLargeBesideAnother", "long la[40000][4];\n", "long la[100][4];\n",
         "    la[1][2] = 1;\n    r = sizeof(la) > 0;\n    r = sizeof(la[1]) + la[3][0];\n");
    both("EightDimensions", "char m[2][2][2][2][2][2][2][2];\n", "char m[2][2][2][2][2][2][2];\n",
         "    m[0][0][0][0][0][0][0] = 1;\n    r = m[1][1][1][1][1][1][1];\n");
    both("EightLevels", "int *******(*fp8)(void);\n", "int (*fp8)(void);\n",
         "    if (fp8) {\n        fp8();\n        r = (*fp8)();\n    }\n");
    const char *const kTypeWords[][2] = {
        {"long char", "long"},  {"unsigned float", "float"}, {"short long", "short"},
        {"long long", "long"},  {"int int", "int"},          {"char unsigned", "char"},
        {"long double", "float"}, {"void int", "int"},        {"signed char", "char"},
    };
    for (const auto &[words, type] : kTypeWords) {
        std::string name = "Type";
        for (std::istringstream in(words); in;) {
            std::string word;
            if (in >> word)
                name += char(word[0] - 'a' + 'A') + word.substr(1);
        }
        both(name, std::string(words) + " x;\n", std::string(type) + " x;\n",
             "    x = 1;\n    x += 2;\n    x++;\n    r = x + sink(x);\n    if (x > 2)\n"
             "        r = -x;\n");
    }
    both("UnknownTypeName", "mytype q;\n", "int q;\n",
         "    q = 1;\n    r = q + 2;\n    q++;\n    r = sink(q);\n");
    both("UnknownTypeNameWithTwoDeclarators", "mytype a, b;\n", "int a, b;\n",
         "    a = 1;\n    b = a;\n    r = b;\n");
    both("UndefinedStructure", "struct nosuch sv;\n",
         "struct nosuch { int a; int b; int c; int d; } sv;\n",
         "    sv.a = 1;\n    sv.b = sv.a + 2;\n    r = sv.c;\n    r = sink(sv.d);\n");
    both("VoidObject", "void v;\n", "int v;\n", "    v = 1;\n    r = v + 1;\n");
    both("MemberOfUnknownType", "struct S { mytype a; int b; } s;\n",
         "struct S { int a; int b; } s;\n", "    s.a = 1;\n    s.b = 2;\n    r = s.a + s.b;\n");
    both("MemberNoDeclaration", "struct S { int a; 5; int b; } s;\n",
         "struct S { int a; int b; } s;\n", "    s.a = 1;\n    s.b = 2;\n    r = s.a;\n");
    // A bit-field's width, which members do not take here: said once for the declaration, and
    // every member of it stands.
    both("BitFields", "struct S { unsigned a : 1, b : 2; int c; } s;\n",
         "struct S { unsigned a, b; int c; } s;\n",
         "    s.a = 1;\n    s.b = s.a;\n    s.c = 2;\n    r = s.b + s.c;\n");
    both("MemberNameTwice", "struct S { int a; int a; } s;\n", "struct S { int a; int b; } s;\n",
         "    s.a = 1;\n    r = s.a;\n");
    both("NameDeclaredTwice", "int x; long x;\n", "int x; long y;\n", "    x = 2;\n    r = x;\n");
    both("InitialiserOfADimensionZero", "static const int t[0] = { 1, 2, 3 };\n",
         "static const int t[3] = { 1, 2, 3 };\n", "    r = t[1] + t[2];\n    r = sink(t[0]);\n");
    both("InitialiserOfADimensionTooLarge", "static const char t[40000] = { 1, 2 };\n",
         "static const char t[2] = { 1, 2 };\n", "    r = t[1];\n    r = sink(t[0]);\n");

    // A member's refused dimension keeps its clamped size: the structure, the members after it,
    // the objects of it beside others in a frame or the data and a structure holding it say
    // nothing more of their sizes.
    both("MemberDimensionTooLarge", "union word { int whole; char bytes[40000]; } w, v;\n",
         "union word { int whole; char bytes[400]; } w, v;\n",
         "    w.whole = 1;\n    v.bytes[2] = 3;\n    r = w.whole + v.bytes[2];\n"
         "    r = sink(sizeof(w) > 0);\n");
    both("MemberDimensionTooLargeBeforeAnother",
         "struct S { char a[40000]; char b[30000]; int c; } s;\n",
         "struct S { char a[400]; char b[300]; int c; } s;\n",
         "    s.c = 1;\n    s.b[2] = 3;\n    r = s.c + s.a[1] + s.b[2];\n");
    both("StructureHoldingARefusedOne",
         "struct In { char a[40000]; }; struct Out { struct In i; int z; } o, p;\n",
         "struct In { char a[400]; }; struct Out { struct In i; int z; } o, p;\n",
         "    o.z = 1;\n    p.i.a[3] = 2;\n    r = o.z + p.i.a[3];\n");
    m.push_back({"TypedefOfAStructureWithARefusedMember",
                 in_main("typedef union U { char a[0]; int b; } T;\nT x, y[2];\n", "",
                         "    x.b = 1;\n    y[1].b = 2;\n    r = x.b + y[1].b;\n"),
                 in_main("typedef union U { char a[4]; int b; } T;\nT x, y[2];\n", "",
                         "    x.b = 1;\n    y[1].b = 2;\n    r = x.b + y[1].b;\n"),
                 {1}});

    const std::string scalar_uses = "    x = 1;\n    r = x + 1;\n";
    m.push_back({"UnknownTypeOfAPointer", in_main("mytype *q, x;\n", "", scalar_uses),
                 in_main("int *q, x;\n", "", scalar_uses), {1}});
    m.push_back({"UnknownTypeOfALocalPointer",
                 in_main("", "    mytype *p;\n", "    p = &r;\n    r = p != 0;\n    r = sink(*p);\n"),
                 in_main("", "    int *p;\n", "    p = &r;\n    r = p != 0;\n    r = sink(*p);\n"),
                 {locals_line(0)}});
    m.push_back({"TypedefOfAnUnknownType", in_main("typedef mytype T;\nT x;\n", "", scalar_uses),
                 in_main("typedef int T;\nT x;\n", "", scalar_uses), {1}});
    m.push_back({"TypedefOfARefusedArray",
                 in_main("typedef int T[0];\nT x;\n", "", "    x[1] = 1;\n    r = x[2];\n"),
                 in_main("typedef int T[4];\nT x;\n", "", "    x[1] = 1;\n    r = x[2];\n"), {1}});
    m.push_back({"EnumNeverDefined", in_main("enum nosuch x;\n", "", scalar_uses),
                 in_main("enum nosuch { A, B };\nenum nosuch x;\n", "", scalar_uses), {1}});
    m.push_back({"TagOfAnotherKind",
                 in_main("struct S { int a; };\nunion S u;\n", "", "    u.a = 1;\n    r = u.a;\n"),
                 in_main("struct S { int a; };\nstruct S u;\n", "", "    u.a = 1;\n    r = u.a;\n"),
                 {2}});
    m.push_back({"RegisterAtGlobalScope", in_main("register int x;\n", "", scalar_uses),
                 in_main("int x;\n", "", scalar_uses), {1}});
    m.push_back({"AutoAtGlobalScope", in_main("auto int x;\n", "", scalar_uses),
                 in_main("int x;\n", "", scalar_uses), {1}});
    m.push_back({"ConstTwice", in_main("const int const x = 1;\n", "", "    r = x + 1;\n"),
                 in_main("const int x = 1;\n", "", "    r = x + 1;\n"), {1}});
    m.push_back({"ConstWithoutInitialiser", in_main("const int x;\n", "", "    r = x + 1;\n"),
                 in_main("const int x = 2;\n", "", "    r = x + 1;\n"), {1}});
    m.push_back({"UndeclaredNameInAnInitialiser",
                 in_main("const int x = nowhere;\n", "", "    r = x + 1;\n"),
                 in_main("const int x = 2;\n", "", "    r = x + 1;\n"), {1}});
    m.push_back({"UndeclaredNameInADimension",
                 in_main("int a[nowhere];\n", "", "    a[1] = 2;\n    r = a[2];\n"),
                 in_main("int a[4];\n", "", "    a[1] = 2;\n    r = a[2];\n"), {1}});
    m.push_back({"MissingBracket", in_main("int a[3;\n", "", "    a[1] = 1;\n    r = a[2];\n"),
                 in_main("int a[3];\n", "", "    a[1] = 1;\n    r = a[2];\n"), {1}});
    m.push_back({"StringTooLong", in_main("const char s[3] = \"abcd\";\n", "", "    r = s[1];\n"),
                 in_main("const char s[5] = \"abcd\";\n", "", "    r = s[1];\n"), {1}});
    m.push_back({"ArrayWithoutDimension",
                 in_main("int a[];\n", "", "    a[1] = 1;\n    r = a[2];\n"),
                 in_main("int a[4];\n", "", "    a[1] = 1;\n    r = a[2];\n"), {1}});
    m.push_back({"StaticLocalDimensionZero",
                 in_main("", "    static int t[0];\n", "    t[1] = 1;\n    r = t[2];\n"),
                 in_main("", "    static int t[4];\n", "    t[1] = 1;\n    r = t[2];\n"),
                 {locals_line(0)}});
    m.push_back({"UnknownTypeWithAnInitialiser",
                 in_main("", "    mytype q = 3;\n", "    r = q + 1;\n"),
                 in_main("", "    static const int q = 3;\n", "    r = q + 1;\n"), {locals_line(0)}});
    m.push_back({"IndexedLocalFunction", in_main("", "    int g[2](void);\n", "    r = g();\n"),
                 in_main("", "    int g(void);\n", "    r = g();\n") +
                     "int g(void) { return 0; }\n",
                 {locals_line(0)}});
    m.push_back({"CastToAnUnknownType", in_main("", "", "    r = (mytype)3;\n"),
                 in_main("", "", "    r = (int)3;\n"), {6}});

    // Functions: the definition goes on as the function it declares.
    m.push_back({"IndexedFunction",
                 "int f[4](int a) { return a; }\nint main()\n{\n    return f(1) - 1;\n}\n",
                 "int f(int a) { return a; }\nint main()\n{\n    return f(1) - 1;\n}\n", {1}});
    m.push_back({"UnknownParameterType",
                 "int f(mytype a, int b) { return a + b; }\nint main()\n{\n"
                 "    return f(1, 2) - 3;\n}\n",
                 "int f(int a, int b) { return a + b; }\nint main()\n{\n"
                 "    return f(1, 2) - 3;\n}\n",
                 {1}});
    m.push_back({"ParameterDimensionZero",
                 "int f(int a[0]) { return a[1]; }\nint main()\n{\n    int b[2];\n"
                 "    b[1] = 0;\n    return f(b);\n}\n",
                 "int f(int a[2]) { return a[1]; }\nint main()\n{\n    int b[2];\n"
                 "    b[1] = 0;\n    return f(b);\n}\n",
                 {1}});
    // Dimensions after a function's parameter list (a function returns no array): said once,
    // and the declaration goes on as the function it is.
    m.push_back({"FunctionReturningAnArray",
                 "int g(void)[3];\nint main()\n{\n    return g() - 1;\n}\nint g(void) { return 1; }\n",
                 "int g(void);\nint main()\n{\n    return g() - 1;\n}\nint g(void) { return 1; }\n",
                 {1}});
    m.push_back({"FunctionDefinitionReturningAnArray",
                 "int g(void)[3] { return 1; }\nint main()\n{\n    return g() - 1;\n}\n",
                 "int g(void) { return 1; }\nint main()\n{\n    return g() - 1;\n}\n", {1}});
    m.push_back({"ParameterNameTwice",
                 "int f(int a, int a) { return a; }\nint main()\n{\n    return f(1, 2) - 1;\n}\n",
                 "int f(int a, int b) { return a; }\nint main()\n{\n    return f(1, 2) - 1;\n}\n",
                 {1}});
    m.push_back({"ParameterNameTwiceInAPrototype",
                 "int f(int a, int a);\nint main()\n{\n    return f(1, 2) - 1;\n}\n"
                 "int f(int a, int b) { return a; }\n",
                 "int f(int a, int b);\nint main()\n{\n    return f(1, 2) - 1;\n}\n"
                 "int f(int a, int b) { return a; }\n",
                 {1}});
    // A parameter list that cannot be read (a value given a parameter, statements pasted into
    // it across lines): its message, and the definition goes on from the list's own ")" as the
    // function it is, its calls saying nothing; a list that never closes ends with its ";", and
    // the declarations after it stand.
    const std::string calls_f = "int main()\n{\n    return f(1, 2, 3) - 4;\n}\n";
    const std::string calls_f4 = "int main()\n{\n    return f(1, 2, \"s\", 3) - 6;\n}\n";
    m.push_back({"ValueGivenAParameter",
                 "int f(int a, int b = 0, int c) { return a + c; }\n" + calls_f,
                 "int f(int a, int b, int c) { return a + c; }\n" + calls_f, {1}});
    m.push_back({"StatementsPastedIntoAParameterList",
                 "int f(int a, int r = 0;\n    p = (void *)0;\n    q char *s, int c) {\n"
                 "    return a + c + sizeof(\")\");\n}\n" + calls_f4,
                 "int f(int a, int r,\n    char *s, int c) {\n"
                 "    return a + c + sizeof(\")\");\n}\n" + calls_f4,
                 {1}});
    m.push_back({"ParameterListNeverClosed",
                 "int f(int a, int b;\nint g(int x) { return (x); }\nint main()\n{\n"
                 "    return g(1) - 1;\n}\n",
                 "int f(int a, int b);\nint g(int x) { return (x); }\nint main()\n{\n"
                 "    return g(1) - 1;\n}\n",
                 {1}});
    m.push_back({"TypedefTwice", in_main("typedef int T;\ntypedef long T;\nT x;\n", "", scalar_uses),
                 in_main("typedef int T;\ntypedef long U;\nT x;\n", "", scalar_uses), {2}});
    m.push_back({"RefusedReturnType",
                 "long char f(int a) { return a; }\nint main()\n{\n    int r;\n    r = f(1);\n"
                 "    return f(2) + r - 3;\n}\n",
                 "long f(int a) { return a; }\nint main()\n{\n    int r;\n    r = f(1);\n"
                 "    return f(2) + r - 3;\n}\n",
                 {1}});
    m.push_back({"UnknownReturnType",
                 "mytype f(int a) { return a; }\nint main()\n{\n    return f(1) - 1;\n}\n",
                 "int f(int a) { return a; }\nint main()\n{\n    return f(1) - 1;\n}\n", {1}});

    // Type words with a structure, union or enumeration word among them, a word that begins no
    // type, the name twice: one message, the name declared (its uses say nothing) and the
    // declaration after it (main's "int r;") read as it stands, at either scope.
    const std::string flag_uses = "    flags[1] = 2;\n    r = flags[2] + sink(flags[3]);\n";
    both("TypeUnsignedStruct", "unsigned struct flags[4];\n", "unsigned flags[4];\n", flag_uses);
    both("TypeIntStruct", "int struct flags[4];\n", "int flags[4];\n", flag_uses);
    both("TypeUnsignedCharStruct", "unsigned char struct flags[4];\n",
         "unsigned char flags[4];\n", flag_uses);
    both("TypeLongUnion", "long union flags[4];\n", "long flags[4];\n", flag_uses);
    both("TypeIntEnum", "int enum flags[4];\n", "int flags[4];\n", flag_uses);
    both("StructWithoutTag", "struct flags[4];\n", "int flags[4];\n", flag_uses);
    both("UnionWithoutTag", "union flags[4];\n", "int flags[4];\n", flag_uses);
    both("EnumWithoutTag", "enum flags[4];\n", "int flags[4];\n", flag_uses);
    both("TypeSignedVoid", "signed void flags[4];\n", "int flags[4];\n", flag_uses);
    both("NameTwiceInADeclarator", "int flags flags[4];\n", "int flags[4];\n", flag_uses);
    // Two names where one declarator stands: said once; both names and the declarators after
    // them are declared, so that none of their uses says anything.
    const std::string abc_uses = "    c = 1;\n    r = c + a + b;\n    c++;\n    r = sink(c);\n"
                                 "    r = c * 2;\n";
    both("TwoNamesInADeclarator", "int a b, c;\n", "int a, b, c;\n", abc_uses);
    both("ThreeNamesInADeclarator", "int a b c;\n", "int a, b, c;\n", abc_uses);
    both("NameTwiceBeforeAnotherDeclarator", "long a a, b, c;\n", "long a, b, c;\n", abc_uses);
    both("TwoNamesAfterAnArray", "int t[2] a, b, c;\n", "int t[2], a, b, c;\n", abc_uses);
    // A name beside the array's name: the array's uses in "sizeof" say nothing either.
    both("NameBesideAnArraysNameUsedInSizeof", "int ia iaq[5];\n", "int ia[5];\n",
         "    r = sizeof(ia[0]) + sizeof(&ia[0] + 1);\n    r = sizeof(ia) + ia[1];\n");
    both("NameBesideAnArraysNameDereferencedInSizeof", "long la laq[3][4];\n", "long la[3][4];\n",
         "    r = sizeof(*(la + 1)) + sizeof(la[1] + 2);\n    r = la[1][2];\n");
    m.push_back({"TwoNamesInAStaticLocal", in_main("", "    static int a b, c;\n", abc_uses),
                 in_main("", "    static int a, b, c;\n", abc_uses), {locals_line(0)}});
    both("TypeIntStructWithATag", "int struct T *flags[4];\n", "int *flags[4];\n",
         "    flags[1] = &r;\n    r = *flags[1] + sink(flags[3] != 0);\n");
    m.push_back({"TypeIntConstStructLocal",
                 in_main("struct T { int a; };\n", "    int const struct T flags[4];\n", flag_uses),
                 in_main("struct T { int a; };\n", "    int flags[4];\n", flag_uses),
                 {locals_line(1)}});
    m.push_back({"TypeIntConstStructGlobal",
                 in_main("struct T { int a; };\nint const struct T flags[4];\n", "", flag_uses),
                 in_main("struct T { int a; };\nint flags[4];\n", "", flag_uses), {2}});
    m.push_back({"KeywordBeforeTheTypeLocal",
                 in_main("", "    segchain int flags[4];\n", flag_uses),
                 in_main("", "    int flags[4];\n", flag_uses), {locals_line(0)}});
    both("StorageClassTwice", "static extern int x;\n", "static int x;\n", scalar_uses);
    both("PlacementTwice", "root xmem int x[4];\n", "root int x[4];\n",
         "    x[1] = 2;\n    r = x[1] + sink(x[2]);\n");
    both("CofunctionObject", "cofunc int x[4];\n", "int x[4];\n",
         "    x[1] = 2;\n    r = x[1] + sink(x[2]);\n");

    // Members: a structure defined nowhere and a void member are each said as what they are,
    // once, and the structure and its other members stand.
    both("MemberOfAnUndefinedStructure", "struct U { struct Undef u; int a; } x;\n",
         "struct Undef { int b; }; struct U { struct Undef u; int a; } x;\n",
         "    x.a = 1;\n    r = x.a + sink(x.a);\n");
    both("VoidMember", "struct V { void v; int a; } x;\n", "struct V { int v; int a; } x;\n",
         "    x.a = 1;\n    r = x.a + sink(x.a);\n");
    // Members take no storage class and no placement: such words, one, doubled or before the
    // member's name, are one bad type; the structure stands, the member refused, and the objects
    // of it declared on later lines, its members and its size say nothing more.
    const std::string pair_uses = "    last.low = 1;\n    last.high = 2;\n"
                                  "    r = last.low + last.high + sizeof(last) + sizeof(first);\n";
    const std::string pair_mended = "struct pair {\n    char low;\n    char high;\n};\n"
                                    "struct pair first;\nstruct pair last;\n";
    const auto member_words = [&](const std::string &name, const std::string &member) {
        m.push_back({name,
                     in_main("struct pair {\n    " + member + "\n    char high;\n};\n"
                             "struct pair first;\nstruct pair last;\n", "", pair_uses),
                     in_main(pair_mended, "", pair_uses), {2}});
    };
    member_words("MemberTwoPlacementWords", "xmem anymem char low;");
    member_words("MemberRootAndXmem", "root xmem char low;");
    member_words("MemberOnePlacementWord", "xmem char low;");
    member_words("MemberTwoStorageWords", "static extern char low;");
    member_words("MemberStorageAndPlacementWords", "extern root char low;");
    member_words("MemberPlacementWordBeforeItsName", "char xmem low;");
    member_words("MemberTwoWordsBeforeItsName", "char static anymem low;");
    member_words("MemberPlacementWordsOnBothSides", "xmem char anymem low;");
    both("UnionMemberStorageWordsBeforeASecondName",
         "union U { int a, static extern b; char c; } u;\n", "union U { int a, b; char c; } u;\n",
         "    u.a = 1;\n    u.b = 2;\n    r = u.a + u.b + u.c + sizeof(u);\n");
    both("MemberTypedefWord", "struct T { typedef int a; int b; } t;\n",
         "struct T { int a; int b; } t;\n", "    t.a = 1;\n    t.b = 2;\n    r = t.a + t.b;\n");
    // A member too large: its dimension's message alone, however the structure is used (taken
    // and returned by value, its size asked).
    const std::string big_uses = "struct S g;\nint take(struct S s) { return s.ok; }\n"
                                 "struct S give(void) { return g; }\nint main()\n{\n    int r;\n"
                                 "    r = sizeof(struct S) + sizeof(struct S[4]);\n"
                                 "    r = take(g) + r;\n    g = give();\n    return r - r;\n}\n";
    m.push_back({"MemberTooLargeInFunctions",
                 "struct S { int ok; char c[99999999]; int last; };\n" + big_uses,
                 "struct S { int ok; char c[99]; int last; };\n" + big_uses, {1}});

    // An input that cannot be read: its message alone, and the name it was to give stands.
    const std::string data_uses = "    r = data != 0;\n    r = sink(data > 4);\n";
    m.push_back({"ImportOfAMissingFile", in_main("#ximport \"nosuch.bin\" data\n", "", data_uses),
                 in_main("#ximport \"prog.c\" data\n", "", data_uses), {1}});
    m.push_back({"CompressedImportOfAMissingFile",
                 in_main("#zimport \"nosuch.bin\" data\n", "", data_uses),
                 in_main("#ximport \"prog.c\" data\n", "", data_uses), {1}});

    // Constants without digits, a comma expression assigned, a structure never defined measured
    // and the address of a structure a call returns: one message at the statement.
    m.push_back({"HexadecimalWithoutDigits", in_main("", "", "    r = 0x;\n    r = sink(r);\n"),
                 in_main("", "", "    r = 0x1;\n    r = sink(r);\n"), {6}});
    m.push_back({"ExponentWithoutDigits",
                 in_main("float z;\n", "", "    z = 1e;\n    r = z > 0;\n"),
                 in_main("float z;\n", "", "    z = 1e1;\n    r = z > 0;\n"), {7}});
    m.push_back({"ExponentSignWithoutDigits",
                 in_main("float z;\n", "", "    z = 2.5e+;\n    r = z > 0;\n"),
                 in_main("float z;\n", "", "    z = 2.5e+1;\n    r = z > 0;\n"), {7}});
    m.push_back({"CommaExpressionAssigned",
                 in_main("int y;\n", "", "    (1, y) = 2;\n    r = y;\n"),
                 in_main("int y;\n", "", "    r = (1, y) + 2;\n    r = y;\n"), {7}});
    // A comma inside brackets within the group makes no comma expression of the group.
    m.push_back({"CommaExpressionAroundAnIndexAssigned",
                 in_main("int t[4];\n", "", "    (1, t[(2, 1)])++;\n    r = t[1];\n"),
                 in_main("int t[4];\n", "", "    (t[(2, 1)])++;\n    r = t[1] + sink((1, 2));\n"),
                 {7}});
    m.push_back({"SizeOfAStructureNeverDefined",
                 in_main("", "", "    r = sizeof(struct nosuch);\n    r = sink(r);\n"),
                 in_main("", "", "    r = sizeof(struct nosuch *);\n    r = sink(r);\n"), {6}});
    const std::string returns = "struct S { int a; int b; };\n"
                                "struct S f(void) { struct S s; s.a = 1; s.b = 2; return s; }\n";
    for (const auto &[name, use] :
         {std::pair<const char *, const char *>{"AddressOfAReturnedStructure", "    p = &f();\n"},
          {"AddressOfAReturnedStructureInParentheses", "    p = &(f());\n"},
          {"AddressOfAReturnedStructureCast", "    r = (int)&f();\n"},
          {"AddressOfAReturnedStructureCompared", "    r = &f() == 0;\n"}})
        m.push_back({name,
                     in_main(returns, "    struct S *p, v;\n", std::string(use) + "    p = &v;\n"),
                     in_main(returns, "    struct S *p, v;\n", "    v = f();\n    p = &v;\n"),
                     {9}});

    // After a refused declaration the compile goes on: the next mistake, which has nothing
    // to do with it, is said at its own line.
    m.push_back({"RefusedDeclarationThenAnotherMistake",
                 in_main("int big[0];\n", "", "    big[1] = 1;\n    r = big[2] +;\n"),
                 in_main("int big[4];\n", "", "    big[1] = 1;\n    r = big[2] + 1;\n"),
                 {1, 8}});

    // Assembly blocks: an "#asm" that no "#endasm" closes is said at the "#asm", its block the
    // assembly lines after it and the C after them compiled as C; an "#endasm" that closes
    // nothing is said at the "#endasm", the assembly lines before it that lost their "#asm" read
    // over with it; in a function or at the top level.
    const std::string five_uses = "int main()\n{\n    return five() - 5;\n}\n";
    const auto five = [&](const std::string &block) {
        return "int five(void)\n{\n    int v;\n    v = 5;\n" + block + "    return v;\n}\n" +
               five_uses;
    };
    const std::string unmatched_asm = "Unmatched '#asm'.";
    const std::string unmatched_endasm = "Unmatched #endasm.";
    const std::string block = "#asm\n    nop\n    ld a, 1\n#endasm\n";
    m.push_back({"AsmWithoutEndasm", five("#asm\n    nop\n    ld a, 1\n"), five(block), {5},
                 unmatched_asm});
    m.push_back({"AsmWithoutEndasmBeforeAnotherBlock",
                 five("#asm\n    nop\n    v = v + 0;\n#asm\n    ld a, 2\n#endasm\n"),
                 five("#asm\n    nop\n#endasm\n    v = v + 0;\n#asm\n    ld a, 2\n#endasm\n"),
                 {5}, unmatched_asm});
    m.push_back({"AsmTwice", five("#asm\n" + block), five(block), {5}, unmatched_asm});
    m.push_back({"EndasmWithoutAsm", five("    nop\n    ld a, 1\n#endasm\n"), five(block), {7},
                 unmatched_endasm});
    m.push_back({"EndasmAlone", five("#endasm\n"), five(""), {5}, unmatched_endasm});
    m.push_back({"EndasmTwice", five(block + "#endasm\n"), five(block), {9}, unmatched_endasm});
    const std::string top_block = "#asm\nnine::\n    ld hl, 9\n    ret\n#endasm\n";
    const std::string nine_uses = "int nine(void);\nint main()\n{\n    return nine() - 9;\n}\n";
    m.push_back({"TopLevelAsmWithoutEndasm", "#asm\nnine::\n    ld hl, 9\n    ret\n" + nine_uses,
                 top_block + nine_uses, {1}, unmatched_asm});
    m.push_back({"TopLevelEndasmWithoutAsm", "nine::\n    ld hl, 9\n    ret\n#endasm\n" + nine_uses,
                 top_block + nine_uses, {4}, unmatched_endasm});
    // The global labels of assembly lines that lost their "#asm" are names the program uses:
    // taking one's address after the "#endasm" says nothing more.
    const std::string nine_address = "int (*fp)();\nint main()\n{\n    fp = nine;\n"
                                     "    return (*fp)() - 9;\n}\n";
    m.push_back({"TopLevelEndasmWithoutAsmBeforeItsLabelsAddress",
                 "; nine: nine\nnine::\n    ld hl, 9\n    ret\n#endasm\n" + nine_address,
                 "#asm\n; nine: nine\nnine::\n    ld hl, 9\n    ret\n#endasm\n" + nine_address,
                 {5}, unmatched_endasm});
    m.push_back({"EndasmWithoutAsmInAFunctionBeforeItsLabelsAddress",
                 "int five(void)\n{\n    int v;\n    v = 5;\n    nop\nten::\n    ld hl, 10\n"
                 "#endasm\n    return v;\n}\nint (*fp)();\n"
                     "int main()\n{\n    fp = ten;\n    return five() - 5;\n}\n",
                 "int five(void)\n{\n    int v;\n    v = 5;\n#asm\n    nop\nten::\n    ld hl, 10\n"
                 "#endasm\n    return v;\n}\nint (*fp)();\n"
                     "int main()\n{\n    fp = ten;\n    return five() - 5;\n}\n",
                 {8}, unmatched_endasm});

    // A function header without the "{" of its body: said once at the header, the body read as
    // the function's (its statements, its "switch" and "case" labels, its closing "}").
    const std::string scale_body = "    int r;\n    r = v * 2;\n"
                                   "    switch (r) {\n    case 2: r = 3; break;\n"
                                   "    default: break;\n    }\n    return r;\n}\n";
    const std::string scale_uses = "int main()\n{\n    return scale(1) - 3;\n}\n";
    m.push_back({"FunctionBodyWithoutItsBrace", "int scale(int v)\n" + scale_body + scale_uses,
                 "int scale(int v)\n{\n" + scale_body + scale_uses, {1}, "'{'"});
    m.push_back({"MainWithoutItsBrace",
                 "int g;\nint main()\n    g = 2;\n    if (g > 1)\n        g = 0;\n    return g;\n}\n",
                 "int g;\nint main()\n{\n    g = 2;\n    if (g > 1)\n        g = 0;\n    return g;\n}\n",
                 {2}, "'{'"});
    m.push_back({"BraceOfABodyOnTheHeadersLineDeleted",
                 "int twice(int a, int b)\n    return (a + b) * 2;\n}\n"
                 "int main()\n{\n    return twice(1, 2) - 6;\n}\n",
                 "int twice(int a, int b) {\n    return (a + b) * 2;\n}\n"
                 "int main()\n{\n    return twice(1, 2) - 6;\n}\n",
                 {1}, "'{'"});

    // A conditional without its "#endif": said once at the "#if", the text after it read as
    // its branch says (to the end of the program); what that leaves open says nothing.
    const std::string cond_main = "int main()\n{\n    int r;\n    r = 1;\n";
    m.push_back({"IfWithoutEndifSkippingTheRest",
                 cond_main + "#if 0\n    r = 2;\n#else\n    r = 3;\n    return r - 3;\n}\n",
                 cond_main + "#if 0\n    r = 2;\n#else\n    r = 3;\n#endif\n    return r - 3;\n}\n",
                 {5}, "Unterminated conditional directive."});
    m.push_back({"IfWithoutEndifCompilingTheRest",
                 cond_main + "#if 1\n    r = 2;\n    return r - 2;\n}\n",
                 cond_main + "#if 1\n    r = 2;\n#endif\n    return r - 2;\n}\n", {5},
                 "Unterminated conditional directive."});
    m.push_back({"IfdefWithoutEndifAtTheTopLevel",
                 "#ifdef NOSUCH\nint helper(void) { return 1; }\n" + cond_main +
                     "    return r - 1;\n}\n",
                 "#ifdef NOSUCH\nint helper(void) { return 1; }\n#endif\n" + cond_main +
                     "    return r - 1;\n}\n",
                 {1}, "Unterminated conditional directive."});
    m.push_back({"InnerEndifDeleted",
                 "#ifndef KQ\n#define KQ 1\n#ifdef KB\nint b;\n" + cond_main + "    return r - KQ;\n}\n"
                     "#endif\n",
                 "#ifndef KQ\n#define KQ 1\n#ifdef KB\nint b;\n#endif\n" + cond_main +
                     "    return r - KQ;\n}\n#endif\n",
                 {1}, "Unterminated conditional directive."});

    // A placement word on a parameter: said once, naming the word; the parameter stands.
    const std::string add_uses = "int main()\n{\n    return add(1, 2) - 3;\n}\n";
    for (const char *word : {"root", "xmem", "anymem"}) {
        const std::string w = word;
        m.push_back({"ParameterPlaced" + std::string(1, char(w[0] - 'a' + 'A')) + w.substr(1),
                     "int add(int a, " + w + " int b) { return a + b; }\n" + add_uses,
                     "int add(int a, int b) { return a + b; }\n" + add_uses, {1}, "'" + w + "'"});
    }
    m.push_back({"PlacementWordOnAPrototypesParameter",
                 "int add(root int a, int b);\n" + add_uses +
                     "int add(int a, int b) { return a + b; }\n",
                 "int add(int a, int b);\n" + add_uses + "int add(int a, int b) { return a + b; }\n",
                 {1}, "'root'"});
    // A label defined twice in an "#asm" block, or a C label with an "#asm" label's name: said
    // at the second definition's line.
    m.push_back({"AsmLabelTwice",
                 "int main()\n{\n#asm\nlab1:\n    nop\nlab1:\n    nop\n#endasm\n    return 0;\n}\n",
                 "int main()\n{\n#asm\nlab1:\n    nop\nlab2:\n    nop\n#endasm\n    return 0;\n}\n",
                 {6}});
    m.push_back({"CLabelWithAnAsmLabelsName",
                 "int main()\n{\n#asm\nlab2:\n    nop\n#endasm\nlab2:\n    return 0;\n}\n",
                 "int main()\n{\n#asm\nlab2:\n    nop\n#endasm\nlab3:\n    return 0;\n}\n",
                 {7}});

    // A macro called with the wrong number of arguments: said at the call, which stands as an
    // operand of its own; a call whose list never closes ends with its line's ";".
    const std::string add_macro = "#define ADD(a, b) ((a) + (b))\n";
    m.push_back({"MacroCalledWithTooFewArguments",
                 in_main(add_macro, "", "    r = ADD(1);\n    r = sink(r) + ADD(r, 2);\n"),
                 in_main(add_macro, "", "    r = ADD(1, 0);\n    r = sink(r) + ADD(r, 2);\n"), {7},
                 "Wrong number of arguments in macro call."});
    m.push_back({"MacroCalledWithTooManyArguments",
                 in_main(add_macro, "", "    r = sink(ADD(1, 2, 3)) * 2;\n    r = sink(r);\n"),
                 in_main(add_macro, "", "    r = sink(ADD(1, 2)) * 2;\n    r = sink(r);\n"), {7},
                 "Wrong number of arguments in macro call."});
    m.push_back({"MacroCallLeftOpen",
                 in_main(add_macro, "", "    r = ADD(1, 2;\n    r = sink(r);\n    r = r + 1;\n"),
                 in_main(add_macro, "", "    r = ADD(1, 2);\n    r = sink(r);\n    r = r + 1;\n"),
                 {7}, "')'"});
    // A case label that is no constant is that one mistake, whatever labels stand beside it.
    m.push_back({"CaseLabelNotConstantBesideCaseZero",
                 in_main("int k;\n", "",
                         "    switch (r) {\n    case 0: r = 2; break;\n    case k: r = 3; break;\n"
                         "    case k + 1: r = 4; break;\n    }\n"),
                 in_main("int k;\n", "",
                         "    switch (r) {\n    case 0: r = 2; break;\n    case 1: r = 3; break;\n"
                         "    case 2: r = 4; break;\n    }\n"),
                 {9, 10}, "Constant expression expected."});
    // A waitfordone list: an item that is no call of a cofunction is said as such, once; calls
    // not separated by ";" are said once, and both calls stand.
    const auto costate_main = [](const std::string &list) {
        return "cofunc int f(int a) { return a; }\nint n, m, x;\nint main()\n{\n    for (;;) {\n"
               "        costate {\n            waitfordone { " + list + " }\n        }\n"
               "        if (n > 2)\n            break;\n    }\n    return 0;\n}\n";
    };
    m.push_back({"WaitfordoneOfAnExpressionWithACall", costate_main("n = n + f(x);"),
                 costate_main("n = f(x);"), {7}, "Expecting a cofunction"});
    m.push_back({"WaitfordoneOfAnUndeclaredFunction", costate_main("n = g(x);"),
                 costate_main("n = f(x);"), {7}, "Expecting a cofunction"});
    m.push_back({"WaitfordoneIntoAnUndeclaredVariable", costate_main("q = f(x);"),
                 costate_main("n = f(x);"), {7}, "q is out of scope"});
    m.push_back({"WaitfordoneCallsWithoutASemicolon", costate_main("n = f(1) m = f(2);"),
                 costate_main("n = f(1); m = f(2);"), {7}, "Expects ';'."});
    // Assembly labels: a global label defined twice in a top-level block is said once, at the
    // second; a C line in a top-level block has no function to go into.
    m.push_back({"TopLevelAsmLabelTwice",
                 "#asm\nnine::\n    ld hl, 9\n    ret\nnine::\n    ld hl, 8\n    ret\n#endasm\n" +
                     nine_uses,
                 "#asm\nnine::\n    ld hl, 9\n    ret\neight::\n    ld hl, 8\n    ret\n#endasm\n" +
                     nine_uses,
                 {5}, "nine"});
    // A C function and an "#asm" label of the same name, in either order: said once, at the
    // later definition.
    const std::string twice_c = "int twice(int v) { return v + v; }\n";
    const auto twice_label = [](const char *name) {
        return std::string("#asm\n") + name + "::\n    ld hl, 5\n    ret\n#endasm\n";
    };
    const std::string twice_uses = "int main()\n{\n    return twice(3) - 6;\n}\n";
    m.push_back({"CFunctionThenAnAsmLabelOfItsName", twice_c + twice_label("twice") + twice_uses,
                 twice_c + twice_label("thrice") + twice_uses, {3}, "twice"});
    m.push_back({"AsmLabelThenACFunctionOfItsName", twice_label("twice") + twice_c + twice_uses,
                 twice_label("thrice") + twice_c + twice_uses, {6}, "twice"});
    m.push_back({"CFunctionThenAnAsmLabelOfItsNameInAFunction",
                 twice_c + twice_uses + "void other(void)\n{\n" + twice_label("twice") + "}\n",
                 twice_c + twice_uses + "void other(void)\n{\n" + twice_label("thrice") + "}\n",
                 {9}, "twice"});
    const std::string main_alone = "int main()\n{\n    return 0;\n}\n";
    m.push_back({"CLineInATopLevelAsmBlock", "#asm\nc return 1;\n#endasm\n" + main_alone,
                 "#asm\n    nop\n#endasm\n" + main_alone, {2}, "needs a function"});
    // Of a top-level block's C lines only what needs a function's frame is refused, once for
    // its line; the mended line is a C statement the block compiles where it stands.
    const auto top_level_c_line = [&m, &main_alone](const std::string &name,
                                                     const std::string &line) {
        const std::string head = "int r1;\nint f(int a) { return a * 3; }\n#asm\nsets::\n";
        const std::string tail = "    ret\n#endasm\n" + main_alone;
        m.push_back({name, head + "    c " + line + "\n" + tail,
                     head + "    c if (r1 > 2) r1 = f(r1); else r1 = 1;\n" + tail, {5},
                     "needs a function"});
    };
    top_level_c_line("CLineReturnUnderACondition", "if (r1) return 1;");
    top_level_c_line("CLineLabel", "here: r1 = 1;");
    top_level_c_line("CLineGoto", "goto there;");
    top_level_c_line("CLineAutomatic", "{ int k; k = f(2); r1 = k; }");
    // The one-line "asm" is a statement: in an expression it is said once, its instruction read
    // over with it; a "}" on its line, which it would take for an instruction, is said once and
    // closes the block around it.
    m.push_back({"AsmInAnExpression", in_main("", "", "    r = (asm nop);\n    r = sink(r);\n"),
                 in_main("", "", "    asm nop\n    r = sink(r);\n"), {6}, "asm"});
    m.push_back({"AsmLineBeforeABrace",
                 in_main("", "", "    if (r == 0) { asm nop }\n    r = sink(r);\n"),
                 in_main("", "", "    if (r == 0) { asm nop\n    }\n    r = sink(r);\n"), {6},
                 "rest of its line"});
    m.push_back({"AsmCLineBeforeABrace",
                 in_main("", "", "    if (r == 0) { asm c r = sink(2); }\n    r = sink(r);\n"),
                 in_main("", "", "    if (r == 0) { asm c r = sink(2);\n    }\n    r = sink(r);\n"),
                 {6}, "rest of its line"});
    // Words that only a function takes, on an object: said once, the names stand.
    both("InterruptObject", "interrupt int x[4];\n", "int x[4];\n",
         "    x[1] = 2;\n    r = x[1] + sink(x[2]);\n");
    m.push_back({"LongCallObject", in_main("__lcall__ *p;\n", "", "    r = p != 0;\n    r = sink(*p);\n"),
                 in_main("int *p;\n", "", "    r = p != 0;\n    r = sink(*p);\n"), {1},
                 "__lcall__"});
    m.push_back({"KeywordBeforeTheTypeGlobal", in_main("segchain int flags[4];\n", "", flag_uses),
                 in_main("int flags[4];\n", "", flag_uses), {1}, "segchain"});
    both("CofunctionMember", "struct S { int a; cofunc int f; int b; } s;\n",
         "struct S { int a; int f; int b; } s;\n", "    s.a = 1;\n    r = s.a + s.b;\n");
    // A union's member written twice (all its members stand at offset 0): said once.
    both("UnionMemberTwice", "union { int a; int a; } u;\n", "union { int a; int b; } u;\n",
         "    u.a = 1;\n    r = u.a;\n");
    both("TaggedUnionMemberTwice", "union U { char a; char a; } u;\n",
         "union U { char a; char b; } u;\n", "    u.a = 1;\n    r = u.a;\n");

    // A placement word between the type and the name of an object: one bad type, the name
    // declared.
    both("PlacementWordBeforeTheName", "char xmem low;\n", "char low;\n",
         "    low = 1;\n    r = low + sink(low);\n");
    // A structure an assignment or a "?:" gives is a value, no place: its address and an
    // assignment to it are refused once.
    const std::string gives = "struct S { int a; int b; } g, h;\n"
                              "struct S f(void) { struct S s; s.a = 1; s.b = 2; return s; }\n";
    m.push_back({"AddressOfAStructureAssignment",
                 in_main(gives, "    struct S *p;\n", "    p = &(g = f());\n    r = p->a;\n"),
                 in_main(gives, "    struct S *p;\n", "    g = f();\n    p = &g;\n    r = p->a;\n"),
                 {9}, "lvalue"});
    m.push_back({"StructureConditionalAssigned",
                 in_main(gives, "", "    (r ? g : h) = f();\n    r = g.a + (r ? g : h).b;\n"),
                 in_main(gives, "", "    g = f();\n    r = g.a + (r ? g : h).b;\n"), {8},
                 "lvalue"});

    // An undeclared name: its message at each use (lines 6 on), nothing beside.
    m.push_back({"UndeclaredName",
                 in_main("", "", "    nowhere = 1;\n    r = nowhere + 1;\n    r = sink(nowhere);\n"),
                 in_main("int nowhere;\n", "",
                         "    nowhere = 1;\n    r = nowhere + 1;\n    r = sink(nowhere);\n"),
                 {6, 7, 8}});
    m.push_back({"UndeclaredArray",
                 in_main("", "", "    tab[1] = 1;\n    r = tab[2] + 1;\n    r = tab[3][4];\n"),
                 in_main("int tab[4][5];\n", "",
                         "    tab[1][0] = 1;\n    r = tab[2][0] + 1;\n    r = tab[3][4];\n"),
                 {6, 7, 8}});
    m.push_back({"UndeclaredStructure",
                 in_main("", "", "    nowhere.a = 1;\n    r = nowhere->b;\n"),
                 in_main("struct { int a; int b; } nowhere, *pn;\n", "",
                         "    nowhere.a = 1;\n    pn = &nowhere;\n    r = pn->b;\n"),
                 {6, 7}});
    m.push_back({"UndeclaredInConditions",
                 in_main("", "",
                         "    if (nowhere > 1)\n        r = 2;\n    while (nowhere)\n        break;\n"
                         "    r = nowhere ? 1 : 2;\n    switch (nowhere) { case 1: r = 3; }\n"),
                 in_main("int nowhere;\n", "",
                         "    if (nowhere > 1)\n        r = 2;\n    while (nowhere)\n        break;\n"
                         "    r = nowhere ? 1 : 2;\n    switch (nowhere) { case 1: r = 3; }\n"),
                 {6, 8, 10, 11}});
    m.push_back({"UndeclaredOperands",
                 in_main("", "",
                         "    nowhere++;\n    --nowhere;\n    nowhere += 2;\n    r = &nowhere != 0;\n"
                         "    r = *nowhere;\n    r = (*nowhere)(1);\n"),
                 in_main("int nowhere, *pw;\n", "",
                         "    nowhere++;\n    --nowhere;\n    nowhere += 2;\n    pw = &nowhere;\n"
                         "    r = *pw;\n"),
                 {6, 7, 8, 9, 10, 11}});

    // A structure that cannot be laid out (holding itself, a cofunction among its members, no
    // members at all): said once at its definition; the objects of it declared on later lines
    // and their members say nothing.
    const std::string self_uses = "    x.a = 1;\n    x.s.a = 2;\n    r = x.a + x.s.b + y.b;\n"
                                  "    r = sink(sizeof(x) + sizeof(y));\n";
    m.push_back({"StructureHoldingItself",
                 in_main("struct S { int a; struct S s; int b; } x;\nstruct S y;\n", "",
                         self_uses),
                 in_main("struct S { int a; struct T { int a; int b; } s; int b; } x;\n"
                         "struct S y;\n", "", self_uses),
                 {1}});
    const std::string member_uses = "    x.a = 1;\n    y.b = 2;\n    r = x.a + y.b + sizeof(y);\n";
    m.push_back({"CofunctionAsAMember",
                 in_main("struct S { int a; cofunc int f(void); int b; } x;\nstruct S y;\n", "",
                         member_uses),
                 in_main("struct S { int a; int f; int b; } x;\nstruct S y;\n", "", member_uses),
                 {1}});
    m.push_back({"CofunctionAsTheOnlyMember",
                 in_main("struct S { cofunc int f(void); };\nstruct S x, y;\n", "",
                         "    r = sizeof(x) + sizeof(struct S);\n    x = y;\n"),
                 in_main("struct S { int f; };\nstruct S x, y;\n", "",
                         "    r = sizeof(x) + sizeof(struct S);\n    x = y;\n"),
                 {1}});
    both("StructureWithoutMembers", "struct P { } p, q;\n", "struct P { int a; } p, q;\n",
         "    p = q;\n    r = sizeof(p) + sizeof(struct P);\n    r = sink(sizeof(q));\n");
    m.push_back({"StructureWithoutMembersUsedLater",
                 in_main("struct P { };\nstruct P p, q;\nunion U { };\nunion U u;\n", "",
                         "    p = q;\n    r = sizeof(p) + sizeof(struct P) + sizeof(u);\n"),
                 in_main("struct P { int a; };\nstruct P p, q;\nunion U { char c; };\nunion U u;\n",
                         "", "    p = q;\n    r = sizeof(p) + sizeof(struct P) + sizeof(u);\n"),
                 {1, 3}});

    // A number with two points, an "else" without its "if", a function defined inside another,
    // a line of a directive that does not exist, the processor's macro undefined: the one
    // message at its line, and what comes after it compiles as it stands.
    m.push_back({"NumberWithTwoPoints",
                 in_main("float z;\n", "", "    z = 1.2.3;\n    r = z > 1;\n    z = 4.5;\n"),
                 in_main("float z;\n", "", "    z = 1.23;\n    r = z > 1;\n    z = 4.5;\n"), {7},
                 "1.2.3"});
    m.push_back({"ElseWithoutIf",
                 in_main("", "", "    r = 1;\n    else r = 2;\n    r = sink(r) + 1;\n"),
                 in_main("", "", "    if (r) r = 1;\n    else r = 2;\n    r = sink(r) + 1;\n"),
                 {7}, "'else'"});
    m.push_back({"ElseWithoutIfBeforeABlock",
                 in_main("", "",
                         "    r = 1;\n    else {\n        r = 2;\n    }\n    r = sink(r);\n"),
                 in_main("", "",
                         "    if (r) r = 1;\n    else {\n        r = 2;\n    }\n"
                         "    r = sink(r);\n"),
                 {7}, "'else'"});
    m.push_back({"FunctionDefinedInsideAnother",
                 in_main("", "    int g(int a) { return a + 1; }\n",
                         "    r = g(1);\n    r = r + g(2);\n"),
                 "int g(int a) { return a + 1; }\n" +
                     in_main("", "", "    r = g(1);\n    r = r + g(2);\n"),
                 {locals_line(0)}, "inside another function"});
    m.push_back({"FunctionDefinedInsideAnotherOnLines",
                 in_main("", "    long g(int a, char *p)\n    {\n        if (a)\n"
                         "            return *p;\n        return a;\n    }\n",
                         "    r = g(1, \"x\");\n"),
                 "long g(int a, char *p)\n{\n    if (a)\n        return *p;\n    return a;\n}\n" +
                     in_main("", "", "    r = g(1, \"x\");\n"),
                 {locals_line(0)}, "inside another function"});
    m.push_back({"UnknownDirectiveAtTheTop",
                 "#line 12x\n" + in_main("int g;\n", "", "    r = g;\n"),
                 "#linenum 1\n" + in_main("int g;\n", "", "    r = g;\n"), {1}, "#line"});
    m.push_back({"UnknownDirectiveInAFunction",
                 in_main("", "", "    r = 1;\n#line 12x\n    r = sink(r);\n"),
                 in_main("", "", "    r = 1;\n\n    r = sink(r);\n"), {7}, "#line"});
    m.push_back({"ProcessorMacroUndefined", "#undef TARGETCPU\n" + in_main("", "", "    r = 1;\n"),
                 "#undef MYMACRO\n" + in_main("", "", "    r = 1;\n"), {1}, "TARGETCPU"});
    // A relative jump to a label too far ahead: said at the jump, not at the label.
    std::string far_block = "#asm\n    jr far_on\n";
    for (int i = 0; i < 140; ++i)
        far_block += "    nop\n";
    far_block += "far_on:\n    nop\n#endasm\n";
    std::string far_mended = far_block;
    far_mended.replace(far_mended.find("jr far_on"), 2, "jp");
    m.push_back({"RelativeJumpTooFarAhead", in_main("", "", "    r = 1;\n" + far_block),
                 in_main("", "", "    r = 1;\n" + far_mended), {8}});

    // Conditional groups out of order: a branch after the group's "#else" is said at its line,
    // and skipped with the rest of the group, whichever branch ran.
    const std::string g_uses = "    r = g + 1;\n";
    m.push_back({"SecondElseAfterATakenBranch",
                 in_main("#if 1\nint g;\n#else\nint h;\n#else\nint g2;\n#endif\n", "", g_uses),
                 in_main("#if 1\nint g;\n#else\nint h;\n#endif\n", "", g_uses), {5},
                 "#else after"});
    m.push_back({"SecondElseAfterTheElseRan",
                 in_main("#if 0\nint h;\n#else\nint g;\n#else\nint g;\n#endif\n", "", g_uses),
                 in_main("#if 0\nint h;\n#else\nint g;\n#endif\n", "", g_uses), {5},
                 "#else after"});
    m.push_back({"ElifAfterElse",
                 in_main("#ifdef NOSUCH\nint h;\n#else\nint g;\n#elif 1\nint g;\n#endif\n", "",
                         g_uses),
                 in_main("#ifdef NOSUCH\nint h;\n#elif 1\nint g;\n#else\nint g2;\n#endif\n", "",
                         g_uses),
                 {5}, "#elif after"});
    m.push_back({"ElifAfterElseInASkippedGroup",
                 in_main("int g;\n#if 0\n#if 1\nint h;\n#else\n#elif 1\n#endif\n#endif\n", "",
                         g_uses),
                 in_main("int g;\n#if 0\n#if 1\nint h;\n#elif 1\n#else\n#endif\n#endif\n", "",
                         g_uses),
                 {6}, "#elif after"});

    // A constant instance past an indexed cofunction's (run-time error 229 else), and a
    // structure of another type returned.
    const auto indexed = [](const std::string &index) {
        return "cofunc int acc[2](int v) { return v + 1; }\nint n;\nint main()\n{\n"
               "    for (;;) {\n        costate {\n            waitfordone { n = acc[" +
               index + "](1); }\n        }\n        if (n)\n            break;\n    }\n"
               "    return n - 2;\n}\n";
    };
    m.push_back({"CofunctionInstancePastTheLast", indexed("5"), indexed("1"), {7},
                 "out of bounds"});
    m.push_back({"CofunctionInstanceJustPastTheLast", indexed("2"), indexed("0"), {7},
                 "out of bounds"});
    m.push_back({"CofunctionInstanceNegative", indexed("-1"), indexed("1"), {7},
                 "out of bounds"});
    const std::string two_structures = "struct P { int a; int b; };\nstruct Q { int a; int b; };\n"
                                       "struct P gp;\nstruct Q gq;\n";
    m.push_back({"StructureOfAnotherTypeReturned",
                 in_main(two_structures + "struct P f(void)\n{\n    return gq;\n}\n", "",
                         "    gp = f();\n    r = gp.a;\n"),
                 in_main(two_structures + "struct P f(void)\n{\n    return gp;\n}\n", "",
                         "    gp = f();\n    r = gp.a;\n"),
                 {7}, "incompatible"});
    m.push_back({"StructureOfAnotherSizeReturnedFromACofunction",
                 two_structures + "struct R { char c; };\nstruct R gr;\n"
                 "cofunc struct P cf(void)\n{\n    return gr;\n}\nint main()\n{\n"
                 "    costate {\n        waitfordone { gp = cf(); }\n    }\n    return gp.a;\n}\n",
                 two_structures + "struct R { char c; };\nstruct R gr;\n"
                 "cofunc struct P cf(void)\n{\n    return gp;\n}\nint main()\n{\n"
                 "    costate {\n        waitfordone { gp = cf(); }\n    }\n    return gp.a;\n}\n",
                 {9}, "incompatible"});
    return m;
}

struct Processor {
    const char *name;
    const char *cpu;
};
void PrintTo(const Processor &p, std::ostream *os) { *os << p.name; }
constexpr Processor kProcessors[] = {{"Vireon2000", "2000"}, {"Vireon3000", "3000"}, {"Z180", "z180"}};

// The messages of kxcc's standard error ("error ..." or "warning ...").
std::vector<std::string> messages(const std::string &err)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("error ", 0) == 0 || line.rfind("warning ", 0) == 0 ||
            (line.rfind("note: ", 0) == 0 && line.find("created successfully") == std::string::npos))
            lines.push_back(line);
    return lines;
}

// The line a message stands at in prog.c ("error prog.c:12:5: ..."), 0 for another place.
int message_line(const std::string &message)
{
    const std::size_t at = message.find(" prog.c:");
    if (at == std::string::npos)
        return 0;
    return std::atoi(message.c_str() + at + 8);
}

using Param = std::tuple<Mistake, Processor>;

class KxccDeclarationMistake : public Folder, public ::testing::WithParamInterface<Param> {
protected:
    ToolRun compile(const std::string &program)
    {
        write_file(dir / "prog.c", program);
        fs::remove(dir / "prog.bin");
        return run(dir, tool("kxcc"), std::string("--cpu ") + std::get<1>(GetParam()).cpu + " '" +
                                          (dir / "prog.c").string() + "'");
    }
};

TEST_P(KxccDeclarationMistake, IsOneMessageAndTheMendedProgramCompiles)
{
    const Mistake &c = std::get<0>(GetParam());
    const ToolRun bad = compile(c.program);
    const std::vector<std::string> said = messages(bad.err);
    std::vector<int> lines;
    for (const std::string &message : said) {
        lines.push_back(message_line(message));
        EXPECT_EQ(message.find("nternal"), std::string::npos) << message;
    }
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, c.lines) << bad.err;
    if (!c.says.empty() && !said.empty()) {
        EXPECT_NE(said[0].find(c.says), std::string::npos) << said[0];
    }
    EXPECT_EQ(bad.status, 1);
    EXPECT_FALSE(fs::exists(dir / "prog.bin"));

    const ToolRun mended = compile(c.mended);
    EXPECT_EQ(mended.status, 0) << mended.err;
    EXPECT_TRUE(messages(mended.err).empty()) << mended.err;
    EXPECT_TRUE(fs::exists(dir / "prog.bin"));
}

INSTANTIATE_TEST_SUITE_P(All, KxccDeclarationMistake,
                         ::testing::Combine(::testing::ValuesIn(mistakes()),
                                            ::testing::ValuesIn(kProcessors)),
                         [](const auto &i) {
                             return std::get<0>(i.param).name + "_" + std::get<1>(i.param).name;
                         });

// ---- the accepted neighbours of the refused shapes -------------------------------------------

// What the refusals above leave alone compiles without a word and runs: a structure reaching
// itself through a pointer, structures returned as the function's own type (through a typedef,
// from a cofunction whose return type defines its tag), constant instances of an indexed
// cofunction within its count, conditional groups in order and "#if" arithmetic that stays within
// 32 bits, a number with one point and a relative jump in range.
constexpr const char *kNeighbours =
    "struct N { int a; struct N *next; };\n"
    "struct P { int a; int b; };\n"
    "typedef struct P PT;\n"
    "struct P gp;\n"
    "struct P make(int a) { struct P p; p.a = a; p.b = a * 2; return p; }\n"
    "PT make2(int a) { PT p; p.a = a + 1; p.b = 0; return p; }\n"
    "cofunc struct Z { int z; } mk(int v) { struct Z s; s.z = v * 3; return s; }\n"
    "cofunc int acc[2](int v) { return v + 10; }\n"
    "#if 0x7ffffffe + 1 > 0 && (1 << 30) > 0 && -2147483647 / -1 == 2147483647 && (1 << 31)\n"
    "int arith = 1;\n"
    "#else\n"
    "int arith = 0;\n"
    "#endif\n"
    "#if 0\n"
    "int order = 0;\n"
    "#elif 1\n"
    "int order = 1;\n"
    "#elif 1\n"
    "int order = 2;\n"
    "#else\n"
    "int order = 3;\n"
    "#endif\n"
    "int main()\n"
    "{\n"
    "    struct N n1, n2;\n"
    "    struct Z z;\n"
    "    int r0, r1, b;\n"
    "    float f;\n"
    "    n1.a = 4;\n"
    "    n1.next = &n2;\n"
    "    n2.a = 5;\n"
    "    n2.next = 0;\n"
    "    gp = make(3);\n"
    "    b = gp.b;\n"
    "    gp = make2(5);\n"
    "    f = 1.5;\n"
    "    r0 = r1 = 0;\n"
    "    z.z = 0;\n"
    "    for (;;) {\n"
    "        costate {\n"
    "            waitfordone { r0 = acc[0](1); }\n"
    "            waitfordone { r1 = acc[1](2); }\n"
    "            waitfordone { z = mk(4); }\n"
    "        }\n"
    "        if (z.z == 12)\n"
    "            break;\n"
    "    }\n"
    "#asm\n"
    "    jr near_on\n"
    "    nop\n"
    "near_on:\n"
    "#endasm\n"
    "    if (r0 > 100)\n"
    "        r0 = 0;\n"
    "    else\n"
    "        r0 = r0 + 0;\n"
    "    printf(\"%d %d %d %d %d %d %d %d %d\\n\", n1.next->a, b, gp.a, r0, r1, z.z, arith,\n"
    "           order, (int)(f * 2));\n"
    "    return 0;\n"
    "}\n";

class KxccAcceptedNeighbours : public Folder,
                               public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(KxccAcceptedNeighbours, CompileCleanAndRun)
{
    expect_program_prints(dir, GetParam(), "neighbours", kNeighbours, "5 6 6 11 12 12 1 1 3\n");
}

INSTANTIATE_TEST_SUITE_P(All, KxccAcceptedNeighbours, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// The neighbours of directive and declaration words that are refused when they are wrong: a
// directive's line ended by a comment, "#memmap" words alone, pushed and popped between items,
// one of useix and nouseix, a static xmem local, a label before a statement, a K&R parameter and
// a result of structures defined before them, "#if" arithmetic that stays in 32 bits (the sign
// bit filled by 1 << 31 included), and the line "#linenum" names.
const char kDirectiveNeighbours[] =
    "#ifdef NOT_DEFINED // a comment after the name\n"
    "const int flagged = 1;\n"
    "#else\n"
    "const int flagged = 0;\n"
    "#endif\n"
    "#ifndef NOT_DEFINED /* a comment */\n"
    "const int unflagged = 1;\n"
    "#endif\n"
    "#if (1 << 31) && -(-2147483647) == 2147483647 && (-8 >> 1) == -4 && (~0 & 0xFF) == 255\n"
    "const int folded = 1;\n"
    "#else\n"
    "const int folded = 0;\n"
    "#endif\n"
    "#memmap xmem\n"
    "int twice(int a) { return a + a; }\n"
    "#memmap push root\n"
    "useix int sum(int a, int b) { return a + b; }\n"
    "#memmap pop\n"
    "nouseix int diff(int a, int b) { return a - b; }\n"
    "#memmap\n"
    "struct point { int x, y; };\n"
    "int first(v)\n"
    "struct point v;\n"
    "{\n"
    "    return v.x;\n"
    "}\n"
    "struct point one;\n"
    "struct point *where(void) { return &one; }\n"
    "struct point take(void) { return *where(); }\n"
    "int skip(int a)\n"
    "{\n"
    "    static xmem int kept;\n"
    "    if (a)\n"
    "        goto done;\n"
    "    kept = 9;\n"
    "    a = 5;\n"
    "done:\n"
    "    a = a + 1;\n"
    "    return a + kept;\n"
    "}\n"
    "#linenum 500 /* main is line 501 */\n"
    "int main()\n"
    "{\n"
    "    struct point p;\n"
    "    int s1, s0;\n"
    "    one.x = 7;\n"
    "    p = take();\n"
    "    s1 = skip(1);\n"
    "    s0 = skip(0);\n"
    "    printf(\"%d %d %d %d %d %d %d %d %d %d\\n\", __LINE__, flagged, unflagged, folded,\n"
    "           twice(4), sum(2, 3), diff(2, 3), first(p), s1, s0);\n"
    "    return 0;\n"
    "}\n";

class KxccDirectiveNeighbours : public Folder,
                                public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(KxccDirectiveNeighbours, CompileCleanAndRun)
{
    expect_program_prints(dir, GetParam(), "directives", kDirectiveNeighbours,
                          "509 0 1 1 8 5 -1 7 2 15\n");
}

INSTANTIATE_TEST_SUITE_P(All, KxccDirectiveNeighbours, ::testing::ValuesIn(kProcessorVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- one mistake that used to cascade ----------------------------------------------------------

// A constant or a comment left open, a construct refused where it stands, a parameter of a tag
// defined nowhere, type words behind a pointer's "*": one message at the mistake's line, and the
// text after it (the rest of the call, the function after main, the parameter's uses) says
// nothing more.
std::vector<Mistake> cascades()
{
    std::vector<Mistake> m;
    // A call of f (whose parameter is `parameter`) in main, whose function `after` is defined
    // behind main: the call's statement at line 6.
    const auto open_in_call = [&m](const std::string &name, const std::string &parameter,
                                   const std::string &statement, const std::string &mended) {
        const auto program = [&](const std::string &line) {
            return "int f(" + parameter + ") { return 1; }\nint after(void);\nint x;\n"
                   "int main()\n{\n    " + line + "\n    return x + after();\n}\n"
                   "int after(void) { return 1; }\n";
        };
        m.push_back({name, program(statement), program(mended), {6}});
    };
    open_in_call("CharacterLeftOpenInAnAssignedCall", "int v", "x = f('a);", "x = f('a');");
    open_in_call("CharacterOfTwoLeftOpenInACall", "int v", "f('ab);", "f('a');");
    open_in_call("CharacterLeftOpenBeforeASecondArgument", "int v, int w", "x = f('a, 2);",
                 "x = f('a', 2);");
    open_in_call("EscapeLeftOpenInACall", "int v", "x = f('\\n);", "x = f('\\n');");
    open_in_call("StringLeftOpenInAnAssignedCall", "char *v", "x = f(\"abc);", "x = f(\"abc\");");
    open_in_call("StringLeftOpenInACall", "char *v", "f(\"abc);", "f(\"abc\");");
    m.push_back({"StringLeftOpenAtFileLevel",
                 "const char iz[] = \"abc;\nint main()\n{\n    return iz[3];\n}\n",
                 "const char iz[] = \"abc\";\nint main()\n{\n    return iz[3];\n}\n", {1}});
    m.push_back({"CommentLeftOpenInAFunction",
                 "int f(int v) { return v; }\nint main()\n{\n    int x;\n    x = 1;\n"
                 "    /* the rest\n    if (x) {\n        x = f(x);\n    }\n    return x;\n}\n",
                 "int f(int v) { return v; }\nint main()\n{\n    int x;\n    x = 1;\n"
                 "    /* the rest */\n    if (x) {\n        x = f(x);\n    }\n    return x;\n}\n",
                 {6}, "Comment open"});
    // A waitfordone refused where it stands: its list read over, its statement ended.
    const std::string cf = "cofunc int cf(int a) { return a; }\nint n;\n";
    const std::string run_w = "int main()\n{\n    w();\n    return n - n;\n}\n";
    m.push_back({"WaitfordoneOutsideACostatement",
                 cf + "void w(void)\n{\n    waitfordone { n = cf(1); }\n    n = n + 1;\n}\n" + run_w,
                 cf + "void w(void)\n{\n    costate { waitfordone { n = cf(1); } }\n"
                      "    n = n + 1;\n}\n" + run_w,
                 {5}, "waitfordone"});
    m.push_back({"WaitfordoneInsideEverytime",
                 cf + "cofunc int outer(int a)\n{\n    everytime {\n        waitfordone { n = cf(1); }\n"
                      "        n = n + 1;\n    }\n    return a;\n}\nint main()\n{\n    return 0;\n}\n",
                 cf + "cofunc int outer(int a)\n{\n    everytime {\n        n = 2;\n"
                      "        n = n + 1;\n    }\n    return a;\n}\nint main()\n{\n    return 0;\n}\n",
                 {6}, "everytime"});
    for (const char *word : {"everytime", "abandon"}) {
        const std::string w = word;
        const auto plain = [](const std::string &block) {
            return "int n;\nvoid f(void)\n{\n    n = 1;\n    " + block +
                   " { n = 2; }\n    n = n + 1;\n}\nint main()\n{\n    f();\n    return n - 3;\n}\n";
        };
        m.push_back({std::string(1, char(w[0] - 'a' + 'A')) + w.substr(1) + "InAPlainFunction",
                     plain(w), plain(""), {5}, w});
    }
    const std::string tag_uses = "    int r;\n    r = val + 1;\n    r = r + val * 2;\n"
                                 "    r = -val + (val << 1) + sink(val);\n    return r;\n}\n";
    const std::string sink = "int sink(int v) { return v; }\n";
    const std::string tag_main = "int main()\n{\n    return f(1) - 11;\n}\n";
    m.push_back({"ParameterOfAnUndefinedUnion", sink + "int f(union u32 val)\n{\n" + tag_uses + tag_main,
                 sink + "int f(int val)\n{\n" + tag_uses + tag_main, {2}, "Struct"});
    const std::string tag_main2 = "int main()\n{\n    return f(0, 1) - 11;\n}\n";
    m.push_back({"ParameterOfAnUndefinedStructure",
                 sink + "int f(int a, struct nosuch val)\n{\n" + tag_uses + tag_main2,
                 sink + "int f(int a, int val)\n{\n" + tag_uses + tag_main2, {2}, "Struct"});
    m.push_back({"LocalOfAnUndefinedUnion",
                 sink + "int f(int a)\n{\n    union u32 val;\n" + tag_uses + tag_main,
                 sink + "int f(int a)\n{\n    int val;\n" + tag_uses + tag_main,
                 {4}, "Struct"});
    // Type words behind the "*" of a function's name: said once, the body the function's.
    const std::string fact_body = "{\n    if (n < 2)\n        return 1;\n    return n * fact(n - 1);\n}\n"
                                  "int main()\n{\n    return fact(3) - 6;\n}\n";
    m.push_back({"LongCallWithTypeWordsBehindAPointer",
                 "__lcall__ * int fact(int n)\n" + fact_body,
                 "__lcall__ int fact(int n)\n" + fact_body, {1}});
    m.push_back({"TypeWordsBehindAPointer", "* int fact(int n)\n" + fact_body,
                 "int fact(int n)\n" + fact_body, {1}});
    return m;
}

INSTANTIATE_TEST_SUITE_P(Cascades, KxccDeclarationMistake,
                         ::testing::Combine(::testing::ValuesIn(cascades()),
                                            ::testing::ValuesIn(kProcessors)),
                         [](const auto &i) {
                             return std::get<0>(i.param).name + "_" + std::get<1>(i.param).name;
                         });

// ---- one mistake in an expression --------------------------------------------------------------

// A misspelt member, a stray character and a missing operand, each with a bracketed operand, an
// index, a call or a "?:" behind it in the same statement: the mistake's message alone, at its
// line; what follows it in brackets is read over with them, and the statements after it compile
// as they stand.
struct ExpressionMistake {
    const char *name;
    const char *statement;  // with the mistake, at line 9
    const char *mended;
    const char *says = nullptr;  // when given: what the message says
};
void PrintTo(const ExpressionMistake &m, std::ostream *os) { *os << m.name; }

constexpr ExpressionMistake kExpressionMistakes[] = {
    {"MisspeltMemberBeforeParenthesis", "y = rb.tial + (y);", "y = rb.tail + (y);"},
    {"MisspeltMemberAssignedParenthesis", "rb.tial = (rb.tail + 1);", "rb.tail = (rb.tail + 1);"},
    {"MisspeltMemberBeforeIndex", "y = rb.buff[2];", "y = rb.buf[2];"},
    {"MisspeltMemberBeforeCall", "y = rb.tial + sink((y));", "y = rb.tail + sink((y));"},
    {"MisspeltMemberBeforeConditional", "y = rb.tial ? (y) : tab[1];",
     "y = rb.tail ? (y) : tab[1];"},
    {"MisspeltMemberThroughPointer", "y = prb->tial + (y);", "y = prb->tail + (y);"},
    {"MisspeltMemberInAnIndex", "y = tab[(rb.tial)];", "y = tab[(rb.tail)];"},
    {"MisspeltMemberInAnArgument", "y = sink(rb.tial + (y)) + sink(2);",
     "y = sink(rb.tail + (y)) + sink(2);"},
    {"MisspeltMemberInACondition", "if (rb.tial + (y)) y = tab[(y)];",
     "if (rb.tail + (y)) y = tab[(y)];"},
    {"MisspeltMemberBeforeBracketsAcrossLines", "y = rb.tial + (y +\n        1);",
     "y = rb.tail + (y +\n        1);"},
    {"MisspeltMemberBeforeAStringWithABracket", "y = rb.tial + sink(sizeof(\")\"));",
     "y = rb.tail + sink(sizeof(\")\"));"},
    {"StrayCharacterBeforeParenthesis", "y = 1 + # (y);", "y = 1 + (y);"},
    {"StrayCharacterFirst", "y = @ + (y);", "y = 2 + (y);"},
    {"StrayCharacterBeforeIndex", "y = @ + tab[(y) & 3];", "y = 2 + tab[(y) & 3];"},
    {"StrayCharacterBeforeCall", "y = @ sink((y));", "y = sink((y));"},
    {"StrayCharacterBeforeConditional", "y = @ ? (y) : 1;", "y = y ? (y) : 1;"},
    {"MissingOperandBeforeParenthesis", "y = (y *) + (y);", "y = (y * 2) + (y);"},
    {"MissingOperandBeforeIndex", "y = tab[y &] + tab[(y) & 3];", "y = tab[y & 3] + tab[(y) & 3];"},
    {"MissingOperandBeforeCall", "y = sink(y /) + sink((y));", "y = sink(y / 2) + sink((y));"},
    {"MissingOperandBeforeConditional", "y = (y &&) ? (y) : 1;", "y = (y && 1) ? (y) : 1;"},
    // A character constant of more than one character: read through its closing quote.
    {"CharacterConstantOfTwo", "y = 'xy' + (y);", "y = 'x' + (y);", "more than one character"},
    {"CharacterConstantOfThreeInACall", "y = sink('abc') + tab[1];", "y = sink('a') + tab[1];",
     "more than one character"},
    {"CharacterConstantWithAnEscapeAndMore", "y = '\\nq' + (y);", "y = '\\n' + (y);",
     "more than one character"},
    {"CharacterConstantInACondition", "if (y == 'no') y = tab[(y)];",
     "if (y == 'n') y = tab[(y)];", "more than one character"},
    // What a comma expression gives is no place, before an operator as after one.
    {"IncrementOfACommaExpression", "++(1, y);", "++y;"},
    {"DecrementOfACommaExpression", "--(1, rb.tail);", "--rb.tail;"},
    {"AddressOfACommaExpression", "y = sink(&(1, y) != 0);", "y = sink(&y != 0);"},
};

std::string expression_program(const char *statement)
{
    return std::string("struct R { char buf[4]; int tail; } rb, *prb;\nint tab[4];\nint y;\n"
                       "int sink(int v) { return v; }\nint main()\n{\n    int r;\n    prb = &rb;\n"
                       "    ") +
           statement +
           "\n    r = sink(y) + rb.tail + tab[2];\n    y = (r + 1) * 2;\n    return r - r;\n}\n";
}

using ExpressionParam = std::tuple<ExpressionMistake, Processor>;

class KxccExpressionMistake : public Folder,
                              public ::testing::WithParamInterface<ExpressionParam> {
protected:
    ToolRun compile(const std::string &program)
    {
        write_file(dir / "prog.c", program);
        fs::remove(dir / "prog.bin");
        return run(dir, tool("kxcc"), std::string("--cpu ") + std::get<1>(GetParam()).cpu + " '" +
                                          (dir / "prog.c").string() + "'");
    }
};

TEST_P(KxccExpressionMistake, IsOneMessageAtItsLineAndTheMendedProgramCompiles)
{
    const ExpressionMistake &c = std::get<0>(GetParam());
    const ToolRun bad = compile(expression_program(c.statement));
    const std::vector<std::string> said = messages(bad.err);
    ASSERT_EQ(said.size(), 1u) << bad.err;
    EXPECT_EQ(message_line(said[0]), 9) << said[0];
    if (c.says) {
        EXPECT_NE(said[0].find(c.says), std::string::npos) << said[0];
    }
    EXPECT_EQ(said[0].find("nternal"), std::string::npos) << said[0];
    EXPECT_EQ(bad.status, 1);
    EXPECT_FALSE(fs::exists(dir / "prog.bin"));

    const ToolRun mended = compile(expression_program(c.mended));
    EXPECT_EQ(mended.status, 0) << mended.err;
    EXPECT_TRUE(messages(mended.err).empty()) << mended.err;
    EXPECT_TRUE(fs::exists(dir / "prog.bin"));
}

INSTANTIATE_TEST_SUITE_P(All, KxccExpressionMistake,
                         ::testing::Combine(::testing::ValuesIn(kExpressionMistakes),
                                            ::testing::ValuesIn(kProcessors)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

// ---- one warning --------------------------------------------------------------------------------

// A program that compiles with one thing worth a warning: the warning once, at its line, and the
// image written; the mended program without a word.
struct WarnedCase {
    const char *name;
    const char *program;
    const char *mended;
    int line;
};
void PrintTo(const WarnedCase &m, std::ostream *os) { *os << m.name; }

constexpr WarnedCase kWarned[] = {
    {"LocalAsmLabelWithALibraryRoutinesName",
     "int main()\n{\n#asm\nstrcpy:\n    ret\n#endasm\n    return 0;\n}\n",
     "int main()\n{\n#asm\nmycpy:\n    ret\n#endasm\n    return 0;\n}\n", 4},
    {"ConstantPastThirtyTwoBits", "long a;\nint main()\n{\n    a = 4294967296;\n    return a != 0;\n}\n",
     "long a;\nint main()\n{\n    a = 4294967295;\n    return a != 0;\n}\n", 4},
    {"HexadecimalConstantPastThirtyTwoBits",
     "long a;\nint main()\n{\n    a = 0x1FFFFFFFF;\n    return a != 0;\n}\n",
     "long a;\nint main()\n{\n    a = 0xFFFFFFFF;\n    return a != 0;\n}\n", 4},
    {"ConstantOfThirtyThreeDigits",
     "long a;\nint main()\n{\n    a = 123456789012345678901234567890123L;\n    return a != 0;\n}\n",
     "long a;\nint main()\n{\n    a = 1234567890L;\n    return a != 0;\n}\n", 4},
    // An interrupt routine given parameters: warned at its header, not at its body.
    {"InterruptRoutineWithParameters",
     "int k;\ninterrupt void isr(int a)\n{\n    k = a;\n}\nint main()\n{\n    return k;\n}\n",
     "int k;\ninterrupt void isr(void)\n{\n    k = 1;\n}\nint main()\n{\n    return k;\n}\n", 2},
    // A cofunction (or a function) called without the arguments its prototype asks for.
    {"CofunctionCalledWithoutArguments",
     "cofunc int cf(int a, int b) { return a + b; }\nint n;\nint main()\n{\n    for (;;) {\n"
     "        costate {\n            waitfordone { n = cf(); }\n        }\n        if (n)\n"
     "            break;\n    }\n    return 0;\n}\n",
     "cofunc int cf(int a, int b) { return a + b; }\nint n;\nint main()\n{\n    for (;;) {\n"
     "        costate {\n            waitfordone { n = cf(1, 2); }\n        }\n        if (n)\n"
     "            break;\n    }\n    return 0;\n}\n",
     7},
    // "#if" arithmetic past 32 bits: warned as a constant past them is.
    {"IfSumPastThirtyTwoBits",
     "#if 0x7fffffff + 1 > 0\nint a;\n#endif\nint main()\n{\n    return 0;\n}\n",
     "#if 0x7ffffffe + 1 > 0\nint a;\n#endif\nint main()\n{\n    return 0;\n}\n", 1},
    {"IfShiftPastThirtyTwoBits",
     "int main()\n{\n#if 1 << 99\n    return 1;\n#endif\n    return 0;\n}\n",
     "int main()\n{\n#if 1 << 9\n    return 1;\n#endif\n    return 0;\n}\n", 3},
    {"IfQuotientPastThirtyTwoBits",
     "int x;\n#if 0\n#elif -2147483648 / -1\nint y;\n#endif\nint main()\n{\n    return 0;\n}\n",
     "int x;\n#if 0\n#elif -2147483647 / -1\nint y;\n#endif\nint main()\n{\n    return 0;\n}\n", 3},
    {"IfProductPastThirtyTwoBitsTwice",
     "#if 65536 * 65536 + 65536 * 65536\nint a;\n#endif\nint main()\n{\n    return 0;\n}\n",
     "#if 65536 * 16383 + 65536 * 16383\nint a;\n#endif\nint main()\n{\n    return 0;\n}\n", 1},
    {"FunctionCalledWithoutArguments",
     "int f(int a, int b) { return a + b; }\nint main()\n{\n    return f();\n}\n",
     "int f(int a, int b) { return a + b; }\nint main()\n{\n    return f(0, 0);\n}\n", 4},
};

using WarnedParam = std::tuple<WarnedCase, Processor>;

class KxccOneWarning : public Folder, public ::testing::WithParamInterface<WarnedParam> {
protected:
    ToolRun compile(const std::string &program)
    {
        write_file(dir / "prog.c", program);
        fs::remove(dir / "prog.bin");
        return run(dir, tool("kxcc"), std::string("--cpu ") + std::get<1>(GetParam()).cpu + " '" +
                                          (dir / "prog.c").string() + "'");
    }
};

TEST_P(KxccOneWarning, IsSaidOnceAtItsLine)
{
    const WarnedCase &c = std::get<0>(GetParam());
    const ToolRun warned = compile(c.program);
    std::vector<std::string> said = messages(warned.err);
    ASSERT_EQ(said.size(), 1u) << warned.err;
    EXPECT_EQ(said[0].rfind("warning ", 0), 0u) << said[0];
    EXPECT_EQ(message_line(said[0]), c.line) << said[0];
    EXPECT_EQ(warned.status, 0) << warned.err;
    EXPECT_TRUE(fs::exists(dir / "prog.bin"));

    const ToolRun mended = compile(c.mended);
    EXPECT_EQ(mended.status, 0) << mended.err;
    EXPECT_TRUE(messages(mended.err).empty()) << mended.err;
}

INSTANTIATE_TEST_SUITE_P(All, KxccOneWarning,
                         ::testing::Combine(::testing::ValuesIn(kWarned),
                                            ::testing::ValuesIn(kProcessors)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

}  // namespace
