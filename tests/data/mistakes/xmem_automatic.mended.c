/* Keeps the xmem variable as a static local and the count as a plain automatic. */
int main()
{
    static xmem int kept;
    int count;
    count = 3;
    kept = count + 1;
    printf("%d %d\n", count, kept);
    return 0;
}
