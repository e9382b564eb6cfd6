// ximport_name_not_a_symbol.c with its mistake mended: it compiles with no message.
#ximport "ximport_name_not_a_symbol.mended.c" d3
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
