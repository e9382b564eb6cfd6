// says: error 6: A declaration after a statement: a block declares its variables before its first statement.
int g;
int main()
{
    asm nop
    int k;
    k = 2;
    g = k + 1;
    printf("%d\n", g - k);
    return 0;
}
