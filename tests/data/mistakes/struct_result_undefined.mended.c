/* take copies one through first's pointer; main prints one.a, 7. */
struct pair { int a, b; };
struct pair one;
struct pair *first(void)
{
    return &one;
}
struct pair take(void)
{
    return *first();
}
int main()
{
    struct pair p;
    one.a = 7;
    p = take();
    printf("%d\n", p.a);
    return 0;
}
