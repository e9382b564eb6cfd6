// says: error 7: Unmatched #endasm.
int main()
{
    int r;
    r = 0;
    r = 1;
#endasm
    return r;
}
