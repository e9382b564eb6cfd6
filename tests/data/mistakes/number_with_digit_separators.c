// says: error 15: 1'000 is no number: a number ends with its suffix.
// says: error 16: 0x7F'FF is no number: a number ends with its suffix.
// says: error 17: 2'500L is no number: a number ends with its suffix.
// says: error 18: 1'000'000 is no number: a number ends with its suffix.
// says: error 19: 1.5'0 is no number: a number ends with its suffix.
// says: error 20: 3'000 is no number: a number ends with its suffix.
// C groups no digits: an apostrophe inside a number opens no character constant, also in a
// macro's argument, and the number with all its groups is said once; what follows it on the
// line reads as it stands.
#define TWICE(a) ((a) * 2)
const long big = 100000;
int main()
{
    long lv, m;
    lv = -1'000; // it's said once
    lv = lv + 0x7F'FF;
    m = 2'500L;
    m = m + 1'000'000;
    m = (long)1.5'0 + lv;
    m = m + TWICE(3'000) + TWICE('a');
    printf("%ld %ld %ld\n", big, lv, m);
    return 0;
}
