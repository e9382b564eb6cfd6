// says: error 9: Cannot initialize the auto variable 'm'.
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
