/* Defines point before first takes it, so first(p) prints 4. */
struct point { int x, y; };
int first(v)
struct point v;
{
    return v.x;
}
int main()
{
    struct point p;
    p.x = 4;
    p.y = 5;
    printf("%d\n", first(p));
    return 0;
}
