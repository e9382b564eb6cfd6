// says: error 10: Invalid expression.
// A "," too many at the end of a call's list: the empty argument it makes is the one mistake,
// not also a count above the prototype's.
struct rb { char buf[8]; int head; };
struct rb rb;
int rb_put(struct rb *r, int at, char c);
int main()
{
    int n;
    n = rb_put(&rb, 2, 'x', );
    printf("%d\n", n);
    return 0;
}
int rb_put(struct rb *r, int at, char c)
{
    r->buf[at & 7] = c;
    return at;
}
