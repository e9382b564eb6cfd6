// initialiser_opened_by_closing_brace.c with its mistake mended: it compiles with no message.

const long d[2] = { 1, 2 };
int main()
{
    printf("%ld\n", d[0] + d[1]);
    return 0;
}
