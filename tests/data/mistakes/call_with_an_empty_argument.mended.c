// call_with_an_empty_argument.c with its mistake mended: it compiles with no message.
struct rb { char buf[8]; int head; };
struct rb rb;
int rb_put(struct rb *r, int at, char c);
int main()
{
    int n;
    n = 0;
    rb.head = 1;
    if (rb_put(&rb, 1, 'y') > 0)
        n = 1;
    while (rb_put(&rb, 2, 'x') > 5)
        n++;
    printf("%d\n", n);
    return 0;
}
int rb_put(struct rb *r, int at, char c)
{
    r->buf[at & 7] = c;
    return at;
}
