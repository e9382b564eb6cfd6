// square_bracket_closing_at_file_level.c with its mistake mended: it compiles with no message.
int table[4];
int main()
{
    table[1] = 2;
    return table[1];
}
