// says: error 5: 2.0ff is no number: a number ends with its suffix.
float g;
int main()
{
    g = 2.0ff;
    printf("%d\n", g > 1.0);
    return 0;
}
