// says: error 8: Cannot initialize the auto variable 'lv'.
// says: error 9: 1'000 is no number: a number ends with its suffix.
// An initialised automatic is refused with its initialiser read over whole, its number's groups
// with it: the declaration ends at its ";", and the static after it says only its own number.
int main()
{
    long m;
    long lv = -1'000;
    static const long s = 1'000;
    m = s;
    printf("%ld\n", m);
    return 0;
}
