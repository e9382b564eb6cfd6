/* Functions of "#asm xmem" blocks called from C: with an xmem prototype, an anymem one, one
   without a placement word and none at all (a label C never declared, through a pointer),
   from root and from xmem code, called before their block and after it. An xmem function is
   entered as a C one is: through its root entry stub, its first parameter above the stub's
   return address and the long call, left with "lret" (the Vireon) or "ret" into the bouncer
   (the Z180). */
xmem int ax(int a);
anymem int ay(int a);
int az(int a);
long al(long a);

#if TARGETCPU == Z180
#define ARG 6
#define LRET ret
#else
#define ARG 5
#define LRET lret
#endif

int early() { return ax(100) + az(0); }

#asm xmem
; ax(a): a * 2
ax::
    ld hl, ARG
    add hl, sp
    ld e, (hl)
    inc hl
    ld d, (hl)
    ex de, hl
    add hl, hl
    LRET
; ay(a): a + 1
ay::
    ld hl, ARG
    add hl, sp
    ld e, (hl)
    inc hl
    ld d, (hl)
    ex de, hl
    inc hl
    LRET
az::
    ld hl, 99
    LRET
aq::
    ld hl, 123
    LRET
; al(a): the long a with its two words swapped (a long comes back in BC:DE, BC the high word)
al::
    ld hl, ARG
    add hl, sp
    ld c, (hl)
    inc hl
    ld b, (hl)
    inc hl
    ld e, (hl)
    inc hl
    ld d, (hl)
    LRET
#endasm

int (*fp)();
int (*table[3])(int);

xmem int from_xmem(int v) { return ax(v) + ay(v); }

int main()
{
    printf("%d %d %d %d\n", ax(5), ay(7), az(1), early());
    fp = aq;
    table[0] = ax;
    table[1] = ay;
    table[2] = az;
    printf("%d %d %d %d\n", (*fp)(), (*table[0])(21), (*table[1])(-1), (*table[2])(3));
    printf("%d %lx\n", from_xmem(1000), al(0x12345678L));
    return 0;
}
