// auto_initialised_under_auto.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    auto int a;
    a = 1;
    r = 0;
    r = a;
    return r;
}
