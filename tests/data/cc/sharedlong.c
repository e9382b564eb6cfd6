/* Shared and protected long and float values: stored, read back, used in arithmetic and
   copied as whole structures, which read and write them with interrupts held off. */
shared long sl;
shared float sf;
protected long pl;
shared unsigned long su;
struct Pair { long a; int b; };
shared struct Pair sp;
struct Pair plain;

int main()
{
    long t;
    sl = 5;
    sl = sl * 100000L + 7;
    sf = 1.5;
    sf = sf * 4;
    pl = -70000L;
    su = 0xFEDCBA98UL;
    t = sl + pl;
    printf("%ld %ld %ld %lx\n", sl, pl, t, su);
    printf("%d\n", (int)(sf * 10));
    plain.a = 123456789L;
    plain.b = -3;
    sp = plain;
    plain.a = 0;
    plain = sp;
    printf("%ld %d\n", plain.a, plain.b);
    return 0;
}
