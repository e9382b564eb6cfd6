// says: warning 6: Origin one collides with origin two starting at physical address 0x8a800.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// Two origins never share memory.
#xcodorg one 0x7C 0xE000 0x1000 apply
#xcodorg two 0x7C 0xE800 0x1000
int main()
{
    return 0;
}
