/* The value of a structure assignment is the structure, whatever its right side: assigned from
   a call that returns one, from a variable or along a chain, it is passed whole as an argument
   and its members read. */
struct S { int a; int b; };
struct T { long x; char n[3]; int y; };
struct S g, h, s_i;
struct T t, t2;

int f8(struct S p) { return p.b; }
int sum(struct S p, int k) { return p.a * 100 + p.b + k; }
long tsum(struct T p) { return p.x + p.n[0] + p.n[2] + p.y; }
struct S f11(void) { struct S s; s.a = 3; s.b = -1; return s; }
struct T mk(long x) { struct T v; v.x = x; v.n[0] = 1; v.n[1] = 2; v.n[2] = 3; v.y = -40; return v; }

int main()
{
    struct S loc;
    int r;

    r = f8(g = f11());
    printf("%d %d %d\n", r, g.a, g.b);
    r = sum(g = f11(), 7);
    printf("%d\n", r);
    r = sum(h = g = f11(), 5);
    printf("%d %d %d\n", r, h.a, h.b);
    s_i.a = 7;
    s_i.b = 9;
    printf("%d\n", f8(g = s_i));
    printf("%d\n", f8(loc = f11()));
    printf("%ld\n", tsum(t = mk(100000L)));
    printf("%ld %ld\n", t.x, tsum(t2 = t));
    return 0;
}
