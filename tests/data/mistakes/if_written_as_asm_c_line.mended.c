/* main's assembly block has a c line that runs a C if, setting k to 1 when it is 0, then main
   prints k. */
int f(int v) { return v + 1; }
int k;
int main()
{
#asm
    c if (k == 0) k = 1;
#endasm
    printf("%d\n", k);
    return 0;
}
int after(void) { return 1; }
