// case_twice.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    switch (r) {
    case 1:
        r = 1;
        break;
    case 2:
        r = 2;
    }
    return r;
}
