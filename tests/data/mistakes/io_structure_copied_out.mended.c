// io_structure_copied_out.c with its mistake mended: it compiles with no message.


struct S { char a, b; } s;
ioi struct S port @ 0x30;
int main()
{
    int r;
    r = 0;
    port = s;
    return r;
}
