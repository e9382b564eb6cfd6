// says: error 4: Non-constant xdata not supported in this version of Korvex. Use xalloc instead.
// xdata is a list of constants placed in xmem, never a dimension to fill at run time: the
// declaration is refused once and the program after it reads on.
xdata table[4];
xdata more { 5, 6 };
int main()
{
    return 0;
}
