// subscript_opened_by_brace.c with its mistake mended: it compiles with no message.

int buf[4];
int main()
{
    int k;
    k = 1;
    buf[k] = 3;
    printf("%d\n", buf[1]);
    return 0;
}
