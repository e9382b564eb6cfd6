// says: error 2: Invalid symbol '3d'.
#ximport "ximport_name_not_a_symbol.c" 3d
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
