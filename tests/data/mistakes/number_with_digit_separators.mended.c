// number_with_digit_separators.c with its mistakes mended: it compiles with no message.
#define TWICE(a) ((a) * 2)
const long big = 100000;
int main()
{
    long lv, m;
    lv = -1000; // it's said once
    lv = lv + 0x7FFF;
    m = 2500L;
    m = m + 1000000;
    m = (long)1.50 + lv;
    m = m + TWICE(3000) + TWICE('a');
    printf("%ld %ld %ld\n", big, lv, m);
    return 0;
}
