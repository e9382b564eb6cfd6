// says: warning 5: The escape \777 does not fit in a character: its low 8 bits are used.
char c;
int main()
{
    c = '\777';
    printf("%d\n", c);
    return 0;
}
