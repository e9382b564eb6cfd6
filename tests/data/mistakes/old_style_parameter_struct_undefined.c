// says: error 3: Struct use before definition.
int first(v)
struct point v;
{
    return 1;
}
int main()
{
    printf("%d\n", 0);
    return 0;
}
