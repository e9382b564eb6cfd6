/* A store through a pointer converts the value to the pointed-to type as an assignment does,
   for every pair of widths (char, int, unsigned, long, unsigned long, float) both ways, and
   "(*p = v)" has the stored value. A float is shown by its bits. */
unsigned char c, *pc;
int i, *pi;
unsigned u, *pu;
long l, *pl;
unsigned long ul, *pul;
float f, *pf;

unsigned char vc;
int vi;
unsigned vu;
long vl, vlf;
unsigned long vul, vulf;
float vf;

void show(void)
{
    printf("%u %d %u %ld %lu %lx\n", (unsigned)c, i, u, l, ul, *(unsigned long *)pf);
}

int main()
{
    pc = &c;
    pi = &i;
    pu = &u;
    pl = &l;
    pul = &ul;
    pf = &f;
    vc = 231;
    vi = -1234;
    vu = 54321u;
    vl = 0x12345678L;
    vlf = -1193046L;
    vul = 0xFEDCBA98UL;
    vulf = 0xFEDCBA00UL;
    vf = 1234.75;

    *pc = vc; *pi = vc; *pu = vc; *pl = vc; *pul = vc; *pf = vc;
    show();
    *pc = vi; *pi = vi; *pu = vi; *pl = vi; *pul = vi; *pf = vi;
    show();
    *pc = vu; *pi = vu; *pu = vu; *pl = vu; *pul = vu; *pf = vu;
    show();
    *pc = vl; *pi = vl; *pu = vl; *pl = vl; *pul = vl; *pf = vlf;
    show();
    *pc = vul; *pi = vul; *pu = vul; *pl = vul; *pul = vul; *pf = vulf;
    show();
    *pc = vf; *pi = vf; *pu = vf; *pl = vf; *pul = vf; *pf = vf;
    show();

    printf("%ld %ld %ld %ld\n", (long)(*pc = vl), (*pi = vl) + 0L, (long)(*pu = vl), *pl = vi);
    printf("%ld %ld %ld %ld\n", (long)(*pi = vf), (long)(*pf = vi), (long)((*pc = vl) + 1),
           (long)(*pul = vi));
    return 0;
}
