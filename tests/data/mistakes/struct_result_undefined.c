// says: error 3: Struct use before definition.
struct pair *first(void);
struct pair take(void)
{
    return *first();
}
int main()
{
    printf("%d\n", 0);
    return 0;
}
