// expression_missing_operand.c with its mistake mended: it compiles with no message.
int a;
int main()
{
    int r;
    r = 0;
    r = a + 1;
    return r;
}
