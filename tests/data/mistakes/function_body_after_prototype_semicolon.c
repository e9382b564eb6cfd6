// says: error 3: A body with no function header before it: a definition has no ';' between its header and its '{'.
int triple(int a);
{
    return a * 3;
}
int main()
{
    printf("%d\n", triple(2));
    return 0;
}
