// says: error 9: Keyword 'const' can only be used with globals and static locals.
// The same in the block form of a C line: the statements after the refused declaration are
// compiled as they stand.
int main()
{
    int r;
    r = 0;
#asm
    c { char *m = "x;y"; r = 1; }
#endasm
    return r;
}
