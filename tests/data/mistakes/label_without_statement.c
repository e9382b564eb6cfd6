// says: error 8: Label done has no statement: a label cannot stand before '}'.
int g;
void f(int a)
{
    if (a)
        goto done;
    g = 2;
done:
}
int main()
{
    f(1);
    printf("%d\n", g);
    return 0;
}
