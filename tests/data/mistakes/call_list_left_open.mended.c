/* Prints 2: f returns 1 whatever its argument, and after is prototyped before main but defined
   below it. */
int f(int v) { return 1; }
int after(void);
int x;
int main()
{
    x = f(1);
    printf("%d\n", x + after());
    return 0;
}
int after(void) { return 1; }
