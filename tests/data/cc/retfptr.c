/* Calls through the pointer a call returns convert each argument to that pointer's prototype,
   as a call by name or through a pointer variable does: the pointer returned through a typedef
   (of the pointer, or of the function type), or by the nested declarator, dereferenced, from
   an xmem function, from a call through a structure member or a pointer variable, and a result
   that points to a function returning a pointer again. A result without a prototype passes
   each argument in its own size. The prototype still converts when what returns the pointer
   has none itself (a function, or a pointer to one, called or dereferenced), through a pointer
   declared by a typedef of a function type inside a body, and from a function whose result is
   declared only inside a body (called, or through its address). */
typedef long (*HF)(int, long);
typedef long FN(int, long);
long h1(int a, long b) { return b + a; }
long h2(int a, long b) { return b - a; }
int narrow(unsigned char c, int d) { return c + d; }
float half(float x) { return x / 2; }

HF lookup(int k) { return k == 1 ? h1 : h2; }
long (*pick(int k))(int, long)
{
    if (k == 2)
        return h2;
    return h1;
}
HF (*chooser(int k))(int) { return lookup; }
int (*narrowing(void))(unsigned char, int) { return narrow; }
float (*halving(void))(float) { return half; }
xmem long (*far_pick(int k))(int, long) { return k ? h1 : h2; }
long (*loose(void))() { return h1; }
FN *getfn(int k) { return h2; }
long (*first(void))(int, long) { return h1; }
long (*unvoid())(int, long) { return h2; }
long (*(*unlisted)())(int, long);

struct T { HF (*get)(int); } t;
HF (*getter)(int);

int main()
{
    typedef long LOCALFN(int, long);
    long (*later(int k))(int, long);
    LOCALFN *lp;
    HF f;
    long big;
    int i;
    big = 0x12345L;
    i = 6;
    t.get = lookup;
    getter = lookup;
    f = lookup(1);
    printf("%ld %ld %ld\n", f(5, 6), lookup(1)(5, 6), pick(1)(5, 6));
    printf("%ld %ld %ld\n", pick(2)(i, 100), (*pick(1))(i, i), (*lookup(2))(big, 100));
    printf("%ld %ld %ld\n", chooser(0)(1)(5, 6), getter(2)(i, 7), t.get(1)(i, 7));
    printf("%d %d\n", narrowing()(0x1FF, 2), narrowing()(big, big));
    printf("%ld %ld\n", (long)halving()(7), (long)(*halving())(big));
    printf("%ld %ld\n", far_pick(1)(5, 6), far_pick(0)(big, i));
    printf("%ld\n", loose()(5, 6L));
    printf("%ld %ld\n", getfn(0)(i, big), (*getfn(0))(big, 100));
    unlisted = first;
    lp = h2;
    printf("%ld %ld %ld\n", unlisted()(5, 6), (*unlisted)()(i, big), lp(big, 100));
    unlisted = later;
    printf("%ld %ld %ld\n", unlisted(0)(big, 100), (*unlisted)(1)(i, 7), (*lp)(i, big));
    printf("%ld %ld %ld\n", later(1)(5, 6), (*later(0))(big, i), unvoid()(big, 100));
    printf("%ld %ld\n", (*later)(1)(5, 6), (*unvoid)()(big, 100));
    return 0;
}

long (*later(int k))(int, long) { return k ? h1 : h2; }
