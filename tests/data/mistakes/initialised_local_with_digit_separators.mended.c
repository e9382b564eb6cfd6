// initialised_local_with_digit_separators.c with its mistakes mended: it compiles with no message.
int main()
{
    long m;
    long lv;
    static const long s = 1000;
    lv = -1000;
    m = s + lv;
    printf("%ld\n", m);
    return 0;
}
