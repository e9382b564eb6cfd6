// call_opened_by_brace.c with its mistake mended: it compiles with no message.

int f(int v) { return v + 1; }
int main()
{
    int k, p;
    p = 3;
    k = f(p);
    printf("%d\n", k);
    return 0;
}
