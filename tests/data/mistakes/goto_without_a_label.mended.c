// goto_without_a_label.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    goto out;
out:
    r = 1;
    return r;
}
