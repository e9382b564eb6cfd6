/* Structures, unions and arrays of structures declared in inner blocks (a bare block, if and
   else, while, do, for, switch cases, nested blocks), in functions that have no frame pointer
   (no parameters and no automatics of their own), one that has, and one declared "nouseix":
   their members stored and read, passed to printf, assigned whole, picked by "?:", reached
   through pointers and passed by value; automatic, and static with and without initialisers
   (an initialised one is constant: it lies in flash).
   The arrays of 70 structures put what follows them out of reach of one displacement byte. */
struct pt { int x, y; };
struct rec { long l; char c; int a[3]; };
union un { long l; int i; char c; };

int flag, n;

int sum(struct pt p) { return p.x * 10 + p.y; }
struct pt make(int x)
{
    struct pt v;
    v.x = x;
    v.y = -x;
    return v;
}

void bare()
{
    {
        struct pt s, t, r;
        union un w, v;
        struct rec b;
        struct pt far[70];
        struct pt last;
        s.x = 1; s.y = 2; t.x = 3; t.y = 4;
        r = flag ? s : t;
        printf("bare %d %d %d %d %d %d\n", r.x, r.y, (flag ? s : t).y, (flag ? t : s).x, s.x,
               t.y);
        w.l = 0x12345678L;
        b.l = 70000L; b.c = 'q'; b.a[0] = s.x + t.y; b.a[2] = -6;
        printf("%x %d %ld %c %d %d\n", w.i, w.c, b.l, b.c, b.a[0], b.a[2]);
        t = s;
        s.y = 9;
        r = make(20 + flag);
        printf("%d %d %d %d %d\n", t.y, s.y, sum(t), r.x, r.y);
        far[69] = r;
        last = far[69];
        last.y = last.y + far[69].x + s.y;
        printf("%d %d %d\n", last.x, last.y, sum(far[69]));
        v.l = 70000L;
        far[0] = t;
        w = flag ? v : w;
        printf("%ld %d %d %d\n", w.l, (flag ? w : v).i, (flag ? far[0] : far[69]).y,
               (flag ? far[69] : far[0]).x);
    }
}

void bodies()
{
    if (flag) {
        struct pt s;
        s.x = flag; s.y = 20;
        printf("if %d %d\n", s.x, s.y);
    } else {
        union un w;
        w.i = 0x4142;
        printf("else %c %d\n", w.c, w.i);
    }
    n = 2;
    while (n > 0) {
        struct pt a[3];
        a[n].x = n * 10; a[n].y = n;
        a[0] = a[n];
        printf("while %d %d %d\n", a[n].x, a[n].y, a[0].x + a[0].y);
        n--;
    }
    do {
        struct rec b;
        struct rec *p;
        p = &b;
        p->l = -1L; p->a[1] = 33; p->c = 'd';
        printf("do %ld %d %c\n", b.l, b.a[1], b.c);
    } while (n);
    for (n = 0; n < 2; n++) {
        struct pt s, t, r;
        s.x = n; s.y = 1; t.x = 5; t.y = 6;
        r = n ? s : t;
        printf("for %d %d %d %d\n", r.x, r.y, (n ? t : s).y, (n ? s : t).x);
    }
    switch (flag) {
    case 0: {
        struct pt s;
        s.y = 44;
        printf("case %d\n", s.y);
        break;
    }
    default: {
        union un w;
        w.l = 0x10000L + flag;
        printf("default %d %ld\n", w.i, w.l);
    }
    }
}

void nested()
{
    {
        struct pt outer[2];
        outer[0].x = 1; outer[0].y = 2; outer[1].x = 3; outer[1].y = 4;
        {
            struct pt inner, *p;
            inner = outer[1];
            p = &outer[0];
            inner.y = inner.y + p->y;
            {
                union un w;
                w.i = inner.x + inner.y;
                printf("nested %d %d %d\n", inner.x, inner.y, w.i);
            }
            outer[0] = inner;
        }
        printf("%d %d %d\n", outer[0].x, outer[0].y, sum(outer[1]));
    }
}

void statics()
{
    {
        static const struct pt fixed[2] = {{7, 8}, {9, 10}};
        static struct pt kept;
        static union un u;
        kept.x = kept.x + fixed[1].x;
        kept.y = fixed[0].y;
        u.i = kept.x;
        printf("static %d %d %d %d\n", kept.x, kept.y, u.c, sum(fixed[flag - 2]));
    }
}

int framed(int k)
{
    if (k) {
        struct pt s, far[70], t;
        s.x = k; s.y = k + 1;
        far[69] = s;
        t = far[69];
        t.y = t.y + far[69].x;
        printf("framed %d %d %d\n", t.x, t.y, sum(far[69]));
        return t.y;
    }
    return -1;
}

nouseix int noframe(int v)
{
    struct pt s;
    s.x = v; s.y = v * 2;
    {
        struct pt t;
        union un w;
        t = s;
        t.y = t.y + 1;
        w.l = 100000L;
        return t.x + t.y + (int)(w.l / 1000L);
    }
}

int main()
{
    int i;
    bare();
    flag = 1;
    bare();
    flag = 0;
    bodies();
    flag = 3;
    bodies();
    nested();
    statics();
    statics();
    i = framed(4);
    printf("%d %d\n", i, framed(0));
    printf("%d\n", noframe(3));
    return 0;
}
