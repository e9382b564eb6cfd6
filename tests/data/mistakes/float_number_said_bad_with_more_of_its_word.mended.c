// float_number_said_bad_with_more_of_its_word.c with its mistakes mended: it compiles with no
// message.
float f;
int main()
{
    float a, b;
    a = 2.0;
    f = 1.0e5;
    b = 1e1 + a;
    a = a + 2.5e+1;
    b = 1.2;
    if (a + b + f > 0)
        printf("positive\n");
    return 0;
}
