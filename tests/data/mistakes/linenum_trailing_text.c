// says: error 3: Garbage at end of #linenum statement.
// "#linenum 12 x" is no line number: the x is said, not dropped.
#linenum 12 x
int main()
{
    printf("%d\n", 1);
    return 0;
}
