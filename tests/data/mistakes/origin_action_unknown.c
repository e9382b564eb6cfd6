// says: error 6: Origin directive is missing a declaration parameters or a apply/resume action.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// A declared origin is named again with "apply" or "resume".
#rvarorg keep 0x0 0xD0FF 0x100
#rvarorg keep again
int main()
{
    return 0;
}
