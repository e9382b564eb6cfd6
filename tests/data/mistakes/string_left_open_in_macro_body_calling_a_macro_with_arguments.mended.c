/* SHOW prints its argument doubled, so main prints 4 then 6. */
#define TWICE(v) ((v) * 2)
#define SHOW(v) printf("%d\n", TWICE(v))
int main()
{
    SHOW(2);
    SHOW(3);
    return 0;
}
