// The file to import is there: this program itself.
#ximport "ximport_of_a_missing_file.mended.c" blob
int main()
{
    return 0;
}
