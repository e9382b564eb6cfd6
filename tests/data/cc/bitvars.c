/* The bit built-ins with bit numbers known only at run time, in both spellings: a variable, a
   computed number, numbers past a byte's width, on an int and on the bytes of an array. */
unsigned char flags[4];

int main()
{
    int k, n, i;
    k = 5;
    set(&k, k + 2);
    printf("%d\n", k);
    n = 9;
    SET(flags, n);
    set(flags, n - 6);
    SET(flags, n * 3 - 2);
    RES(flags, n - 6);
    res(&flags[1], n - 8);
    set(&flags[1], n - 8 + 7);
    for (i = 0; i < 32; i++)
        printf("%d", (i & 1) ? bit(flags, i) : BIT(flags, i));
    printf("\n");
    for (i = 0; i < 32; i += 5)
        SET(flags, i);
    printf("%x %x %x %x\n", flags[0], flags[1], flags[2], flags[3]);
    RES(&k, k - 126);
    printf("%d %d %d\n", k, BIT(&k, k - 3), bit(&k, k - 4));
    return 0;
}
