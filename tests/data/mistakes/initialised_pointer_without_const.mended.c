// initialised_pointer_without_const.c with its mistake mended: it compiles with no message.
int x;
int * const p = &x;
// What it points to may be constant too, with or without the pointer.
const int y = 4;
const int * const q = &y;
const int *r0 = &y;
int main()
{
    int r;
    r = 0;
    r = *p + *q + *r0;
    return r;
}
