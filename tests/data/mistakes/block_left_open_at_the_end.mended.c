// block_left_open_at_the_end.c with its mistake mended: it compiles with no message.

int g;
int main()
{
    g = 1;
    return 0;
}
void f(void)
{
    if (g) {
        g = 2;
    }
}
