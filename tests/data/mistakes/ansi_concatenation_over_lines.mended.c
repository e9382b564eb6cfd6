// ansi_concatenation_over_lines.c with its mistake mended: it compiles with no message.
char *s;
int main()
{
    int r;
    r = 0;
    s = "ab" "cd";
    return r;
}
