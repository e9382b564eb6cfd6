// string_longer_than_its_array.c with its mistake mended: it compiles with no message.
const char s[7] = "abcdef";
int main()
{
    int r;
    r = 0;
    r = s[0];
    return r;
}
