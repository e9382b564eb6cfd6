/* Global "#asm" labels used as C data and as C functions: extern objects declared before and
   after their block, a block before and after the use, a structure, a table in a "#asm const"
   block, a label C never declared taken as a function pointer, a root assembly function with a
   prototype called directly and through a table of pointers. */
extern int gv;
extern char tbl[];
struct pt { int x; int y; };
extern struct pt org;
extern int late;
int rd_late() { return late; }
int twice(int v);

#asm
gv:: dw 4321
tbl:: db 10, 20, 30
org:: dw -5, 17
; twice(v): v * 2, v the first parameter of a root function
twice::
    ld hl, 2
    add hl, sp
    ld e, (hl)
    inc hl
    ld d, (hl)
    ex de, hl
    add hl, hl
    ret
answer::
    ld hl, 42
    ret
#endasm

#asm const
ctab:: db "abc", 0
cw:: dw 1000, 2000, 3000
#endasm

extern char ctab[];
extern int cw[];
extern char lab[];
int lab_sum(void);

int (*fp)();
int (*ops[2])(int);

int main()
{
    printf("%d %d %d %d\n", gv, tbl[1], org.x, org.y);
    printf("%s %d %d %d\n", ctab, cw[2], rd_late(), late);
    fp = answer;
    ops[0] = twice;
    ops[1] = lab_sum;
    printf("%d %d %d %d\n", (*fp)(), twice(-21), (*ops[0])(300), (*ops[1])(0));
    printf("%d %d\n", lab[0] + lab[2], tbl[0] + tbl[2]);
    return 0;
}

#asm
late:: dw 555
lab:: db 1, 2, 3
; lab_sum(): the three bytes of lab added up
lab_sum::
    ld hl, lab
    ld a, (hl)
    inc hl
    add a, (hl)
    inc hl
    add a, (hl)
    ld l, a
    ld h, 0
    ret
#endasm
