// origin_applied_before_declared.c with its mistake mended: it compiles with no message.
// An action names an origin declared before it.
#rvarorg keep 0x0 0xD0FF 0x100
#rvarorg keep apply
int main()
{
    return 0;
}
