// call_with_a_comma_too_many.c with its mistake mended: it compiles with no message.
struct rb { char buf[8]; int head; };
struct rb rb;
int rb_put(struct rb *r, int at, char c);
int main()
{
    int n;
    n = rb_put(&rb, 2, 'x');
    printf("%d\n", n);
    return 0;
}
int rb_put(struct rb *r, int at, char c)
{
    r->buf[at & 7] = c;
    return at;
}
