// says: error 7: Only one origin directive may immediately follow another origin directive.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An origin has one follower; more origins make a chain.
#xcodorg one 0x7C 0xE000 0x1000
#xcodorg two 0x7D 0xE000 0x1000 follows one
#xcodorg three 0x7E 0xE000 0x1000 follows one
int main()
{
    return 0;
}
