// warnings_past_the_maximum.c with its mistakes mended: it compiles with no message.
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
int main()
{
    return w1 - 1;
}
