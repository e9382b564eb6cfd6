// says: error 3: A one-line asm stands inside a function.
int g;
asm c g = 1;
int main()
{
    printf("%d\n", g);
    return 0;
}
