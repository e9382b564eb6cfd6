// square_bracket_open_at_the_end.c with its mistake mended: it compiles with no message.
char name[8];
int main()
{
    return name[0];
}
char * const second = &name[1];
