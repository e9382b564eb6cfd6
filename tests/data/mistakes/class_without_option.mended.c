// class_without_option.c with its mistake mended: it compiles with no message.
#class auto
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
