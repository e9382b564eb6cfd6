// says: warning 9: Label already in xmem called by lcall.
// "lcall page, label" calls a root label in the page given; a label placed in xmem has its own
// page, which the one-operand "lcall label" takes. The Z180 has no lcall.
// cpu: 2000 3000
void far(void);
int main()
{
#asm
    lcall 0x7C, far
#endasm
    return 0;
}
xmem void far(void)
{
}
