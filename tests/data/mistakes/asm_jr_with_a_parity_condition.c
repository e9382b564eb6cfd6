// says: error 10: Invalid Flag
// The Vireons read the line as no instruction at all.
// cpu: z180
int main()
{
    int r;
    r = 0;
#asm
back:
    jr po,back
#endasm
    return r;
}
