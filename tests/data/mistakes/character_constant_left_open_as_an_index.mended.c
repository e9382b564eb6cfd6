// character_constant_left_open_as_an_index.c with its mistake mended: it compiles with no
// message.
int main()
{
    int x, v[4];
    v[1] = 7;
    x = v[')' - 40];
    x = v[1];
    printf("%d\n", x);
    return 0;
}
