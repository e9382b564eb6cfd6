// eight_dimensions.c with its mistake mended: it compiles with no message.
char m[2][2][2][2][2][2][2];
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
