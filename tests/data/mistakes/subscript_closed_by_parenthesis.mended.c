// subscript_closed_by_parenthesis.c with its mistake mended: it compiles with no message.
int t[3];
int main()
{
    int k;
    t[1] = 5;
    k = t[1] + 1;
    return k;
}
