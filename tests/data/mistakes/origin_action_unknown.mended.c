// origin_action_unknown.c with its mistake mended: it compiles with no message.
// A declared origin is named again with "apply" or "resume".
#rvarorg keep 0x0 0xD0FF 0x100
#rvarorg keep resume
int main()
{
    return 0;
}
