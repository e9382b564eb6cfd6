// array_of_functions.c with its mistake mended: it compiles with no message.
int f(int a);
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
