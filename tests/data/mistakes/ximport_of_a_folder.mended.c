// A file of the folder is imported: this program itself.
#ximport "ximport_of_a_folder.mended.c" blob
int main()
{
    return 0;
}
