// pragma_datawaitsused_without_on_or_off.c with its mistake mended: it compiles with no message.
#pragma DATAWAITSUSED on
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
