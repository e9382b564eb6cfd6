// errors_past_the_maximum.c with its mistakes mended: it compiles with no message.
int u1, u2, u3, u4, u5, u6, u7, u8, u9, u10, u11;
int main()
{
    u1 = 1;
    u2 = 1;
    u3 = 1;
    u4 = 1;
    u5 = 1;
    u6 = 1;
    u7 = 1;
    u8 = 1;
    u9 = 1;
    u10 = 1;
    u11 = 1;
    return 0;
}
