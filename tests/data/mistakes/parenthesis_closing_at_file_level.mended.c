// parenthesis_closing_at_file_level.c with its mistake mended: it compiles with no message.
int twice(int v)
{
    return v * 2;
}
int main()
{
    return twice(3);
}
