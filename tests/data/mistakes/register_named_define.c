// says: warning register_named_define.kxp:1: Macro name "A" matches a register name. Change the macro name to remove this warning.
// kxcc: --project register_named_define.kxp
// A macro of the project's Defines is said once, at the project, though the BIOS compile
// defines it too.
int main()
{
    int r;
    r = A;
    printf("%d\n", r);
    return 0;
}
