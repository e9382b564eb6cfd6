// says: error 3: Unable to open input file: {folder}/no_such_file.txt.
// The file to import is not there.
#ximport "no_such_file.txt" blob
int main()
{
    return 0;
}
