// lcall_with_a_page_to_xmem.c with its mistake mended: it compiles with no message.
// "lcall label" takes the page of the label placed in xmem.
// cpu: 2000 3000
void far(void);
int main()
{
#asm
    lcall far
#endasm
    return 0;
}
xmem void far(void)
{
}
