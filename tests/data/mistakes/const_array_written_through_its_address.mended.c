/* t is not const, so storing 40 through t + 1 is allowed, and t[1] prints 40. */
unsigned char t[5];
int main()
{
    *(t + 1) = 40;
    printf("%d\n", t[1]);
    return 0;
}
