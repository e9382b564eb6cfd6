/* Assigns the plain character 'q' to c and prints its code with %d. */
char c;
int main()
{
    c = 'q';
    printf("%d\n", c);
    return 0;
}
