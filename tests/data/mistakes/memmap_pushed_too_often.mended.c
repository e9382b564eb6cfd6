// memmap_pushed_too_often.c with its mistake mended: it compiles with no message.
#memmap push xmem
#memmap pop
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
