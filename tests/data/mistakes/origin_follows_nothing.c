// says: error 6: Missing origin name in follows expression.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// "follows" names the origin followed.
#xcodorg first 0x7C 0xE000 0x1000
#xcodorg second 0x7D 0xE000 0x1000 follows
int main()
{
    return 0;
}
