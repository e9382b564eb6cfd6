// case_outside_a_switch.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    switch (r) {
    case 1:
        r = 1;
    }
    return r;
}
