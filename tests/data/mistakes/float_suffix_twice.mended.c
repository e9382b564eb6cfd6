float g;
int main()
{
    g = 2.0f;
    printf("%d\n", g > 1.0);
    return 0;
}
