/* With no blank before '(', SQ(3) expands to ((3)*(3)) and prints 9. */
#define SQ(x) ((x)*(x))
int main()
{
    int y;
    y = SQ(3);
    printf("%d\n", y);
    return 0;
}
