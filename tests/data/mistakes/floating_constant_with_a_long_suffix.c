// says: error 5: 2.5L is no number: a number ends with its suffix.
float g;
int main()
{
    g = 2.5L;
    printf("%d\n", g > 1.0);
    return 0;
}
