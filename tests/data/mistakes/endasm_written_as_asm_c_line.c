// says: error 7: #endasm is a directive, not a C statement: it cannot be a C line of an assembly block.
int f(int v) { return v + 1; }
int k;
int main()
{
#asm
    c #endasm
#endasm
    printf("%d\n", k);
    return 0;
}
int after(void) { return 1; }
