// ximport_file_name_too_long.c with its mistake mended: it compiles with no message.
// A file name longer than any path the compiler keeps.
#ximport "ximport_file_name_too_long.mended.c" data
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
