// case_of_a_long.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    switch (r) {
    case 1000:
        r = 1;
    }
    return r;
}
