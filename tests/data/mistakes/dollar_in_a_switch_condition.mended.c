// dollar_in_a_switch_condition.c with its mistake mended: it compiles with no message.
int main()
{
    int i;
    i = 3;
    switch (i & 1) {
    case 1: i = 5; break;
    }
    printf("%d\n", i);
    return 0;
}
