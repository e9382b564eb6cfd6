// condition_group_left_open_before_block.c with its mistake mended: it compiles with no message.

int a, b;
int main()
{
    a = 1;
    b = 2;
    if ((a < b)) {
        a = 3;
    }
    printf("%d\n", a);
    return 0;
}
