// says: warning 2: Macro name "iir" matches a register name. Change the macro name to remove this warning.
#define iir 3
int main()
{
    int r;
    r = 0;
    r = iir;
    return r;
}
