/* Unary operators on initialised constant globals, which are placed in flash: each gives the value C
   gives, alone, inside an expression and stored through a pointer. */
const long kl = 100000L;
const unsigned long kul = 5UL;
const float kf = 22.25;
const unsigned char kc = 200;
const int ki = -300;
const unsigned ku = 40000u;
const long gkl = 0x12345678L;
long l, *gph;
unsigned long ul;
float f, *gpf;
int i;
unsigned u;

int main(void)
{
    l = -kl;       printf("%ld ", l);
    l = ~kl;       printf("%ld ", l);
    l = +kl;       printf("%ld ", l);
    l = !kl;       printf("%ld ", l);
    ul = -kul;     printf("%lu ", ul);
    ul = ~kul;     printf("%lu\n", ul);
    f = -kf;       printf("%08lx ", *(unsigned long *)&f);
    f = +kf;       printf("%08lx ", *(unsigned long *)&f);
    i = !kf;       printf("%d\n", i);
    l = -kc;       printf("%ld ", l);
    l = ~kc;       printf("%ld ", l);
    i = -ki;       printf("%d ", i);
    i = ~ki;       printf("%d ", i);
    u = -ku;       printf("%u ", u);
    u = ~ku;       printf("%u\n", u);
    l = 5L + -kl;  printf("%ld ", l);
    l = -kl * 2L;  printf("%ld ", l);
    l = (~kl) / 3L; printf("%ld ", l);
    f = -kf + 1.0; printf("%08lx\n", *(unsigned long *)&f);
    gph = &l;
    *gph = ~gkl;   printf("%lx ", l);
    *gph = -gkl;   printf("%lx ", l);
    gpf = &f;
    *gpf = -kf;    printf("%08lx\n", *(unsigned long *)&f);
    return 0;
}
