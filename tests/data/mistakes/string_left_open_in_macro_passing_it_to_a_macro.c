// says: error 3: " is missing/expected.
#define PR(f, v) printf(f, v)
#define SHOW(v) PR("%d\n, v)
int main()
{
    SHOW(2);
    return 0;
}
