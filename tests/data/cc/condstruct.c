/* "?:" of two structures of the same type is that structure, read from the branch the
   condition picks: assigned whole, its members read, through a pointer too. */
struct pt { int x, y; } s, t, r, *p;
int flag;

int main()
{
    s.x = 1;
    s.y = 2;
    t.x = 3;
    t.y = 4;
    p = &t;
    for (flag = 0; flag < 2; flag++) {
        r = flag ? s : t;
        printf("%d %d %d %d\n", r.x, r.y, (flag ? s : *p).y, (flag ? *p : s).x);
    }
    return 0;
}
