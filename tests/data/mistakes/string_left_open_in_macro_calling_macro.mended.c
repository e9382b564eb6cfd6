/* Each HELLO becomes printf of a closed string; main prints hello twice. */
#define SHOW(x) printf(x)
#define HELLO SHOW("hello\n")
int main()
{
    HELLO;
    HELLO;
    return 0;
}
