// indexed_function_used.c with its mistake mended: it compiles with no message.
int table(int);
int main()
{
    int r;
    r = table(1);
    r = r + table(2);
    r = r + table(3);
    return r;
}
int table(int a) { return a - a; }
