// declarator_too_complicated.c with its mistake mended: it compiles with no message.
int **a[2];
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
