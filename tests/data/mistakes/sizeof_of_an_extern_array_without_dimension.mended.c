// sizeof_of_an_extern_array_without_dimension.c with its mistake mended.
extern int t[3];
int main()
{
    int n;
    t[0] = 1;
    n = sizeof t;
    return n;
}
int t[3];
