/* A function's value is converted to the function's type as an assignment converts it,
   whatever type and shape the returned expression has. */
unsigned char rd(unsigned x, int n) { return x + n; }
/* rp returns only the low byte of 0xFFFE, which is 254, so main's rp(0xFFFE) == 254 gives 1. */
unsigned char rp(unsigned x) { return x; }
unsigned char rl(long x) { return x * 3L; }
unsigned char rf(float x) { return x + 1.5; }
unsigned char rcc(unsigned char a, unsigned char b) { return a + b; }
int ri(long x) { return x + 1L; }
unsigned ru(long x) { return x - 1L; }
long rlc(unsigned char c, int i) { return c + i; }
unsigned long rul(int i) { return i * 2; }
float rfl(long x) { return x / 2L; }
long rlf(float x) { return x * 2.0; }
int ric(unsigned char c) { return c * 2; }
xmem unsigned char rx(unsigned x) { return x + 1; }
int gi;
unsigned char gc;
long gl;
float f;

int main(void)
{
    /* gi gets 254, not 65534, because the call's value is already an unsigned char. */
    gi = rd(0xFFFE, 0);
    gc = rd(0xFFFE, 0);
    /* rd(0x1FE, 0) returns 0xFE, so the division gives 127, not 255. */
    printf("%d %d %d %d %d\n", gi, gc, rd(0xFFFE, 0) == 254, rp(0xFFFE) == 254, rd(0x1FE, 0) / 2);
    gl = rl(0x1234L);
    /* rcc(200, 100) returns 300 cut to 44, so 44 < 100 gives 1; rx(0x2FF) returns 0x300 cut to 0,
       so the last value is -1. */
    printf("%ld %d %d %d %d\n", gl, rf(200.25), rcc(200, 100), rcc(200, 100) < 100, rx(0x2FF) - 1);
    printf("%d %u %ld %lu ", ri(0x12345L), ru(0x10000L), rlc(200, -300), rul(-5));
    f = rfl(7L);
    printf("%08lx %ld %d\n", *(unsigned long *)&f, rlf(-2.75), ric(200));
    return 0;
}
