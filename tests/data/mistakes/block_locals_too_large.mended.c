// block_locals_too_large.c with its mistake mended: it compiles with no message.
int main()
{
    char first[2000];
    char second[1000];
    first[0] = 0;
    second[0] = first[0];
    return second[0];
}
