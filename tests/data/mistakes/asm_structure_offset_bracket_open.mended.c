// asm_structure_offset_bracket_open.c with its mistake mended: it compiles with no message.
struct S { int a; int b; } s;
int main()
{
    int r;
    r = 0;
#asm
    ld hl,[s]+b
#endasm
    return r;
}
