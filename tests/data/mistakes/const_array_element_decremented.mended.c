/* t is read through pointer arithmetic and never written: *(t + 2) - 1 prints 29. */
const int t[3] = { 10, 20, 30 };
int main()
{
    printf("%d\n", *(t + 2) - 1);
    return 0;
}
