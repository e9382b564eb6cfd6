/* Stores the escape '\377', octal 255, which fits eight bits, then prints c. */
char c;
int main()
{
    c = '\377';
    printf("%d\n", c);
    return 0;
}
