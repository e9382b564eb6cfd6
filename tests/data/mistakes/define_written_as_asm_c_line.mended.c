/* The #define stands outside the #asm block, and the c line inside it uses Q to store 1 in k. */
int f(int v) { return v + 1; }
int k;
#define Q 1
int main()
{
#asm
    c k = Q;
#endasm
    printf("%d\n", k);
    return 0;
}
int after(void) { return 1; }
