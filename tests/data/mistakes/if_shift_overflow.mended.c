/*
 * top is 1 only if each shift test holds, among them -8 >> 1 giving -4.
 */
#if (1 << 31) && (~0 >> 31) && (-8 >> 1) == -4
const int top = 1;
#else
const int top = 0;
#endif
int main()
{
    printf("%d\n", top);
    return 0;
}
