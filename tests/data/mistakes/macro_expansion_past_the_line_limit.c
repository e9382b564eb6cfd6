// says: error 12: Not enough memory for long line.
// Five levels of eight-fold macros make a line of 32768 terms, past what the input holds for
// one line.
#define A1 1+1+1+1+1+1+1+1
#define A2 A1+A1+A1+A1+A1+A1+A1+A1
#define A3 A2+A2+A2+A2+A2+A2+A2+A2
#define A4 A3+A3+A3+A3+A3+A3+A3+A3
#define A5 A4+A4+A4+A4+A4+A4+A4+A4
int n;
int main()
{
    n = A5;
    return 0;
}
