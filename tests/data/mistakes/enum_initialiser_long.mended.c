// enum_initialiser_long.c with its mistake mended: it compiles with no message.
enum E { E1 = 5 } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
