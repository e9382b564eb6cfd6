/* The listing and map golden program that reaches extended memory: functions placed in xmem,
   called from root and from xmem, with parameters and autos on their frames, a loop, and a
   function pointer to an xmem function passed to another. */

xmem int table_sum(int count)
{
    int i;
    int sum;
    sum = 0;
    for (i = 0; i < count; i++)
        sum = sum + i * 3;
    return sum;
}

xmem long widen(int (*f)(int), int n)
{
    long result;
    result = f(n);
    return result * 2L;
}

root int plain(int v)
{
    return table_sum(v) + 1;
}

int main()
{
    long r;
    int (*fp)(int);
    fp = table_sum;
    r = widen(fp, 4);
    printf("%d %ld\n", plain(3), r);
    return 0;
}
