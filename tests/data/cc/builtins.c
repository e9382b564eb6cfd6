/* The built-ins the runtime library declares like its functions: ipset and ipres around a
   critical section, the instance count of an indexed cofunction, and the bit operations in both
   spellings, used in C with the library's own prototypes. */
int count;
unsigned char flags[2];

cofunc int acc[3](int a) { count = count + a; return count; }

int main()
{
    int instances;
    ipset(3);
    count = 7;
    ipres();
    instances = CofuncMaxInstance(acc);
    printf("%d %d\n", instances, count);

    flags[0] = 0;
    flags[1] = 0x80;
    SET(flags, 1);
    set(flags, 10);
    RES(flags, 15);
    set(&flags[0], 7);
    res(flags, 1);
    printf("%x %x %d %d %d %d\n", flags[0], flags[1], BIT(flags, 7), bit(flags, 10),
           bit(flags, 1), BIT(flags, 15));
    return 0;
}
