// global_register.c with its mistake mended: it compiles with no message.
int g;
int main()
{
    int r;
    r = 0;
    r = g;
    return r;
}
