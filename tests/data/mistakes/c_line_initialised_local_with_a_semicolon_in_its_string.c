// says: error 9: Keyword 'const' can only be used with globals and static locals.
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
