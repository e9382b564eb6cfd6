// goto_an_undefined_label.c with its mistake mended: it compiles with no message.
// A goto names a label of its own function.
int main()
{
    int r;
    r = 0;
    if (r == 0) {
        goto out;
    }
    r = 1;
out:
    return r;
}
