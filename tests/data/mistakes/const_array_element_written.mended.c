/* t is writable: the first loop fills it with 1 to 5, so t[2] = 99 prints 1 2 99 4 5. */
unsigned char t[5];
int main()
{
    int i;
    for (i = 0; i < 5; ++i)
        t[i] = i + 1;
    t[2] = 99;
    for (i = 0; i < 5; ++i)
        printf("%d ", t[i]);
    return 0;
}
