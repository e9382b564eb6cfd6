// says: error 3: Unable to open input file: {folder}/..
// A folder is no file to import.
#ximport "." blob
int main()
{
    return 0;
}
