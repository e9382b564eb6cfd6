/* A switch on a long or unsigned long compares the whole value: case labels are 16-bit, so a
   value whose high word no label's value has goes to default (or past the switch). */
long gl;
const long kl = 0x10007L;

int sw(long v)
{
    switch (v) {
    case 2: return 1;
    case -1: return 2;
    case 0x7FFF: return 4;
    case 0x8000: return 5;
    default: return 3;
    }
}

int swu(unsigned long v)
{
    switch (v) {
    case 2: return 1;
    case 65535U: return 2;
    case -2: return 4;
    default: return 3;
    }
}

int swn(long v)
{
    int r;
    r = 9;
    switch (v) {
    case 1: r = 1; break;
    case -3: r = 2; break;
    }
    return r;
}

xmem int swx(long v)
{
    switch (v) {
    case 7: return 1;
    case -7: return 2;
    default: return 3;
    }
}

int swi(int v)
{
    switch (v) {
    case 2: return 1;
    case -1: return 2;
    default: return 3;
    }
}

int main(void)
{
    printf("%d %d %d %d ", sw(2L), sw(0x10002L), sw(-1L), sw(0xFFFFL));
    printf("%d %d %d %d\n", sw(0x7FFFL), sw(0x8000L), sw(0xFFFF8000L), sw(0xFFFF0002L));
    printf("%d %d %d %d %d\n", swu(2UL), swu(0x10002UL), swu(0xFFFFFFFFUL), swu(65535UL),
           swu(0xFFFFFFFEUL));
    printf("%d %d %d %d %d ", swn(1L), swn(0x10001L), swn(-3L), swn(0xFFFDL), swn(5L));
    gl = -8L;
    printf("%d %d %d %d ", swx(gl + 1L), swx(gl + 15L), swx(0x70007L), swx(-0x10007L));
    printf("%d %d %d ", swi(2), swi(-1), swi(0xFFFF));
    switch (kl) {
    case 7: printf("7\n"); break;
    default: printf("other\n"); break;
    }
    return 0;
}
