// const_without_initialiser.c with its mistake mended: it compiles with no message.
const int c = 3;
int main()
{
    int r;
    r = 0;
    r = c;
    return r;
}
