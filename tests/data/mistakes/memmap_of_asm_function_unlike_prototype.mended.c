// memmap_of_asm_function_unlike_prototype.c with its mistake mended: it compiles with no message.
root int f(void);
#asm root
f::
    ld hl,1
    ret
#endasm
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
