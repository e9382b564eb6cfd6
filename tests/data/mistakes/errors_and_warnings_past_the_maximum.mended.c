// errors_and_warnings_past_the_maximum.c with its mistakes mended: it compiles with no message.
const int w1 = 1;
const int w2 = 2;
const int w3 = 3;
const int w4 = 4;
const int w5 = 5;
const int w6 = 6;
const int w7 = 7;
const int w8 = 8;
const int w9 = 9;
const int w10 = 10;
const int w11 = 11;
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
