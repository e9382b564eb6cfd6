// character_constant_of_a_closer_left_open.c with its mistake mended: it compiles with no
// message.
int main()
{
    char a, b;
    a = ')';
    b = '}';
    printf("%d %d\n", a, b);
    return 0;
}
