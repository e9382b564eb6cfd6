// asm_expression_operand_then_garbage.c with its mistake mended: it compiles with no message.
char g;
int main()
{
    int r;
    r = 0;
#asm
    ld a, 1 + 2
    ld (g), a
#endasm
    r = g;
    return r;
}
