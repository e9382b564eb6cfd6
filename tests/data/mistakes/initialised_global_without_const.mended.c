// initialised_global_without_const.c with its mistake mended: it compiles with no message.
const int g = 5;
int main()
{
    int r;
    r = 0;
    r = g;
    return r;
}
