// statements_nested_too_deep.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    if (r) if (r) if (r) if (r) if (r) if (r) if (r) if (r) if (r) if (r) r = 1;
    return r;
}
