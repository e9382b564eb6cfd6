// slice_holds_too_much.c with its mistake mended: it compiles with no message.
char b[40];
int g;
int main()
{
    slice(b, 40, 1) {
        {
            char held[8];
            yield;
            g = 1;
        }
    }
    return 0;
}
