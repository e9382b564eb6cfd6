// memmap_threshold_out_of_range.c with its mistake mended: it compiles with no message.
#memmap anymem 100
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
