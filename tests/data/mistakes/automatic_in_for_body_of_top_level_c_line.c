// says: error 4: A C statement in an assembly block needs a function around it.
int g, s;
#asm
    c for (g = 0; g < 3; g++) { int t; t = g; s = s + t; }
#endasm
int main()
{
    printf("%d\n", s);
    return 0;
}
