// says: error 9: Cannot initialize the auto variable 'm'.
// An initialised local in a C line: its refused initialiser is read over whole, the ';' inside
// its string with it.
int main()
{
    int r;
    r = 0;
#asm
    c char *m = "x;y";
#endasm
    return r;
}
