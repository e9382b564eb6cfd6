// says: error 11: Invalid expression.
// The first argument left out, the function declared only by its definition below: refused
// where it stands (it was read over without a word), and the rest compiles.
struct rb { char buf[8]; int head; };
struct rb rb;
int main()
{
    int n;
    n = 0;
    n = rb_put(&rb, 3, 'y');
    n = n + rb_put(, &rb, 'x');
    printf("%d\n", n);
    return 0;
}
int rb_put(struct rb *r, int at, char c)
{
    r->buf[at & 7] = c;
    return at;
}
