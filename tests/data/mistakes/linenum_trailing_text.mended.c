// "#linenum 12" names its own line 12: the next line is 13.
#linenum 12
int main()
{
    printf("%d\n", 1);
    return 0;
}
