// cofunction_header_list_opened_by_square_bracket.c with its mistake mended: it compiles with no message.

cofunc int twice(int v)
{
    return v * 2;
}
int main()
{
    int r;
    r = 0;
    costate {
        waitfordone { r = twice(3); }
    }
    printf("%d\n", r);
    return 0;
}
