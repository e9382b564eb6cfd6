// old_style_declaration_of_no_parameter.c with its mistake mended: it compiles with no message.
int f(a)
int a;
{
    return a;
}
int main()
{
    int r;
    r = 0;
    r = f(1);
    return r;
}
