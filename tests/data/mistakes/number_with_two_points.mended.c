// number_with_two_points.c with its mistake mended: it compiles with no message.
float f;
int main()
{
    f = 1.52;
    return 0;
}
