// two_mistakes_on_one_line_in_column_order.c with its mistakes mended: it compiles with no message.
int main()
{
    int r, y, z;
    y = 2;
    z = 3;
    r = y + 1;
    if (r) goto somewhere; r = z;
somewhere:
    return r;
}
