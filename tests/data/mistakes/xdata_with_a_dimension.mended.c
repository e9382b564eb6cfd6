// xdata_with_a_dimension.c with its mistake mended.
xdata table { 1, 2, 3, 4 };
xdata more { 5, 6 };
int main()
{
    return 0;
}
