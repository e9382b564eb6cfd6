// xdata_of_a_structure.c with its mistake mended: it compiles with no message.
xdata xd { 1 };
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
