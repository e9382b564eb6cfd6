// array_dimension_zero.c with its mistake mended: it compiles with no message.
int counts[4];
int spare[1];
int main()
{
    counts[0] = 2;
    return counts[0] - 2;
}
