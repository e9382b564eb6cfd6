// asm_line_with_a_closing_brace.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    if (r) {
        asm nop
    }
    return r;
}
