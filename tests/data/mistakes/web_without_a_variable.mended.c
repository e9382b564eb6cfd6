// web_without_a_variable.c with its mistake mended: it compiles with no message.
int w;
#web w
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
