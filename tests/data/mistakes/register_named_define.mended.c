// kxcc: --project register_named_define.mended.kxp
// A macro of the project's Defines is said once, at the project, though the BIOS compile
// defines it too.
int main()
{
    int r;
    r = ACC;
    printf("%d\n", r);
    return 0;
}
