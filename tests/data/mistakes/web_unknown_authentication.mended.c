// web_unknown_authentication.c with its mistake mended: it compiles with no message.
int w;
#web w auth=basic
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
