// exponent_without_digits.c with its mistake mended: it compiles with no message.
float f;
int main()
{
    f = 1.5e2;
    return 0;
}
