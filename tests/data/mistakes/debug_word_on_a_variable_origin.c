// says: error 5: Debug expressions only apply to root or xmem code origin directives.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// "debug" chooses the code an origin takes: variables have none.
#rvarorg keep 0x0 0xD0FF 0x100 debug
int main()
{
    return 0;
}
