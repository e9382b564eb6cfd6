/* The one-line asm stands inside main, and printf then shows g. */
int g;
int main()
{
    asm c g = 1;
    printf("%d\n", g);
    return 0;
}
