/* "?:" of an int and a char has the int's type, whichever branch runs: the char branch is
   widened as a char and the int keeps its sign; with an unsigned or a long the wider type wins,
   and a char result in registers (a cast, an assignment's value) is widened whole. */
int i, flag;
unsigned char c, c2;
unsigned u;
long l, r;

int main()
{
    i = -5;
    c = 200;
    u = 40000;
    l = -70000L;
    for (flag = 0; flag < 2; flag++) {
        r = flag ? i : c;
        printf("%ld %ld ", r, (long)(flag ? c : i));
        printf("%d %d ", (flag ? i : c) < 0, (flag ? c : i) - 300 < 0);
        printf("%ld %d ", (long)(flag ? u : c), (flag ? u : i) > 0);
        printf("%ld %ld ", flag ? l : c, (flag ? c : c) - 300L);
        printf("%d %d\n", flag ? (unsigned char)(i + 1000) : i, flag ? (c2 = i) : i);
    }
    return 0;
}
