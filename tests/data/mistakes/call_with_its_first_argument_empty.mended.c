// call_with_its_first_argument_empty.c with its mistake mended: it compiles with no message.
struct rb { char buf[8]; int head; };
struct rb rb;
int main()
{
    int n;
    n = 0;
    n = rb_put(&rb, 3, 'y');
    n = n + rb_put(&rb, 0, 'x');
    printf("%d\n", n);
    return 0;
}
int rb_put(struct rb *r, int at, char c)
{
    r->buf[at & 7] = c;
    return at;
}
