// declaration_missing_semicolon.c with its mistake mended: it compiles with no message.
int a, b;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
