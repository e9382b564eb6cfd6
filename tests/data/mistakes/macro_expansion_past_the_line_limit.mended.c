// macro_expansion_past_the_line_limit.c with its mistake mended: 512 terms.
#define A1 1+1+1+1+1+1+1+1
#define A2 A1+A1+A1+A1+A1+A1+A1+A1
#define A3 A2+A2+A2+A2+A2+A2+A2+A2
#define A4 A3+A3+A3+A3+A3+A3+A3+A3
#define A5 A4+A4+A4+A4+A4+A4+A4+A4
int n;
int main()
{
    n = A3;
    return 0;
}
