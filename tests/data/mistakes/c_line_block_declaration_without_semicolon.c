// says: error 6: ; is missing/expected.
// A declaration of a top-level C line's block lacks its ";" before the "}": said once there; the
// block declares no function, so no "(" is missing, and the block and the "#asm" close.
int g;
#asm
c { typedef int TT }
#endasm
int main()
{
    g = 3;
    printf("%d\n", g);
    return 0;
}
