// parenthesis_open_at_the_end.c with its mistake mended: it compiles with no message.
int main()
{
    return 0;
}
// The last line of the file opens a group that nothing closes.
const int limit = (4 * 3 + 2);
