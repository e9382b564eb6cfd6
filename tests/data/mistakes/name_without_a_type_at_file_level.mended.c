// name_without_a_type_at_file_level.c with its mistake mended: it compiles with no message.
int r;
int count;
int main()
{
    r = 0;
    return r;
}
