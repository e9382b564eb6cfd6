// call_with_a_gap_of_empty_arguments.c with its mistake mended: it compiles with no message.
struct rb { char buf[8]; int head; };
struct rb rb;
// Declared before main, so main's calls are read against these three parameters before the
// definition below.
int rb_put(struct rb *r, int at, char c);
int main()
{
    int k;
    for (k = 0; k < 2; k++) {
        costate {
            rb_put(&rb, k, 'y');
            yield;
        }
    }
    for (k = 0; k < 2; k++) {
        costate {
            rb_put(&rb, 1, 'x');
            yield;
        }
    }
    printf("%d\n", rb.buf[0]);
    return 0;
}
int rb_put(struct rb *r, int at, char c)
{
    // Masking at with 7 keeps every store inside buf's eight bytes: at 9 would write buf[1].
    r->buf[at & 7] = c;
    return at;
}
