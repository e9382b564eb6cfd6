// says: error 9: Invalid expression.
// The same with a C line: its backslash is no C token, said once where it stands, and the block
// ends at its "#endasm".
int k;
int main()
{
    k = 1;
#asm
    c k = k + 1; \
#endasm
    printf("%d\n", k);
    return 0;
}
