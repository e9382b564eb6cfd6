// says: error 14: Invalid expression.
// An argument left out between two others, in a call that is a condition, with the prototype
// declared: the empty argument is the one mistake; the count agrees with the prototype.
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
    while (rb_put(&rb, , 'x') > 5)
        n++;
    printf("%d\n", n);
    return 0;
}
int rb_put(struct rb *r, int at, char c)
{
    r->buf[at & 7] = c;
    return at;
}
