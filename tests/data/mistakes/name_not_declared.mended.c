// name_not_declared.c with its mistake mended: it compiles with no message.
int nosuch;
int main()
{
    int r;
    r = 0;
    r = nosuch + 1;
    return r;
}
