// says: error 3: " is missing/expected.
#define SHOW(x) printf(x)
#define HELLO SHOW("hello\n)
int main()
{
    HELLO;
    HELLO;
    return 0;
}
