// says: error 12: Exponent digits expected in floating constant.
// says: error 13: Exponent digits expected in floating constant.
// says: error 14: Exponent digits expected in floating constant.
// says: error 15: 1.2.3 is no number: a number has at most one decimal point.
// A floating number already said to be bad takes the rest of its word along without another
// word: the letters, digits and groups after it are no second mistake.
float f;
int main()
{
    float a, b;
    a = 2.0;
    f = 1.0e'5;
    b = 1ex + a;
    a = a + 2.5e+q;
    b = 1.2.3x;
    if (a + b + f > 0)
        printf("positive\n");
    return 0;
}
