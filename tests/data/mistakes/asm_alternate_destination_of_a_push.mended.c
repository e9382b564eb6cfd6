// asm_alternate_destination_of_a_push.c with its mistake mended: it compiles with no message.


int main()
{
    int r;
    r = 0;
#asm
    push hl
    pop hl
#endasm
    return r;
}
