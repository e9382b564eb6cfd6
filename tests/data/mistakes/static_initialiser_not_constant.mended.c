// static_initialiser_not_constant.c with its mistake mended: it compiles with no message.
int n;
const int t[2] = { 1, 2 };
int main()
{
    int r;
    r = 0;
    r = t[0];
    return r;
}
