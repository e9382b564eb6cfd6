// stray_character_at_file_level.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
