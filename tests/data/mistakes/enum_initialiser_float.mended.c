// enum_initialiser_float.c with its mistake mended: it compiles with no message.
enum E { E1 = 1 } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
