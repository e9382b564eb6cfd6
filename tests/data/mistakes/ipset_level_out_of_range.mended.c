// ipset_level_out_of_range.c with its mistake mended: it compiles with no message.


int main()
{
    int r;
    r = 0;
    ipset(3);
    return r;
}
