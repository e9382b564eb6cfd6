/* A top-level C line adds each g from 0 to 2 into s; main prints s. */
int g, s;
#asm
    c for (g = 0; g < 3; g++) { s = s + g; }
#endasm
int main()
{
    printf("%d\n", s);
    return 0;
}
