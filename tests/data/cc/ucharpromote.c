/* An unsigned char promotes to int wherever it is read from: through a pointer, from an element
   at a computed index, under unary "+", whatever the other operand is read through. */
unsigned char gac[4], *pc, *pb, gc;
int gai[4], *pi, gi;
unsigned gu;
int ix;
long r;

void automatics(void)
{
    unsigned char lc, la[3], *lp;
    int li;
    lc = 167;
    la[2] = 3;
    li = 2;
    lp = &la[2];
    r = *lp - *pi;            printf("%ld ", r);
    r = la[li] - gai[ix];     printf("%ld ", r);
    r = -(+lc);               printf("%ld ", r);
    r = ~(+lc);               printf("%ld ", r);
    printf("%d %d\n", *lp < gai[ix] - 8, la[li] > -(*pi));
}

int main(void)
{
    gac[1] = 1; gac[2] = 200; gai[3] = 5; gi = 3; gu = 1; ix = 3; gc = 167;
    pc = &gac[1]; pb = &gac[2]; pi = &gai[3];
    r = *pc - *pi;            printf("%ld ", r);
    r = gac[gu] - gai[ix];    printf("%ld ", r);
    r = *pc - *pb;            printf("%ld ", r);
    r = *pb / (-gi);          printf("%ld ", r);
    r = *pc - (+gi);          printf("%ld ", r);
    r = *pc - gi;             printf("%ld\n", r);
    printf("%d %d %d %d ", gac[gu] < gai[ix] - 8, *pb > -1, gac[gu + 1] > -(*pi), *pc - *pi < 0);
    printf("%d %d\n", gac[gu] * -*pi, (*pb + *pc) / -gai[ix]);
    r = ~(+gc);               printf("%ld ", r);
    r = -(+gc);               printf("%ld ", r);
    r = ~gc;                  printf("%ld ", r);
    r = +gc - 200;            printf("%ld ", r);
    r = -(+gac[gu + 1]);      printf("%ld ", r);
    r = ~(+*pb);              printf("%ld ", r);
    printf("%d %u\n", (int)sizeof(+gc), -(+gc) < 0);
    automatics();
    return 0;
}
