// char_array_filled_by_its_string.c with its mistake mended: it compiles with no message.
const char s[4] = "abc";
int main()
{
    int r;
    r = 0;
    r = s[0];
    return r;
}
