// conditional_without_second_branch.c with its mistake mended: it compiles with no message.
int main()
{
    int sum;
    sum = 4;
    sum = sum > 3 ? 1 : 2;
    printf("%d\n", sum);
    return 0;
}
