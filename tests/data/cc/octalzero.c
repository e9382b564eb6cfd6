/* "#" with %o makes the first digit a 0, also where the value 0 with a precision of 0 leaves no
   digit: then "#" supplies the one 0, whatever a conversion before it left behind (an earlier
   %c of '0' here). The other alternate forms beside it: %#x and %#X add nothing to a 0, and a
   precision's leading zeros already give %#o its 0. */
int main()
{
    int r;
    char buf[40];
    printf("%c\n", '0');
    r = printf("[%#.0o]\n", 0);
    printf("%d\n", r);
    r = sprintf(buf, "[%c%#.0o]", '0', 0);
    printf("%d %s\n", r, buf);
    printf("[%c%#.0lo][%c%#.0x][%c%#.0X][%c%.0o]\n", '0', 0L, '0', 0, '0', 0, '0', 0);
    printf("[%c%#3.0o][%c%#-3.0o][%c%#.1o][%c%#.3o][%c%#.3o]\n", '0', 0, '0', 0, '0', 0, '0', 8,
           '0', 0);
    r = sprintf(buf, "[%c%#5.0o][%c%#.0o][%c%#.0x]", '7', 0, '0', 0, '0', 0);
    printf("%d %s\n", r, buf);
    return 0;
}
