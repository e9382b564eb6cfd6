// says: error 7: Variables declared as auto cannot be declared bbram as well.
// The Z180 takes no origin directives: no battery-backed origin sets its variables apart.
// cpu: 2000 3000
#rvarorg keep 0x0 0xD0FF 0x100 batterybacked
int main()
{
    auto bbram int count;
    int r;
    r = 0;
    count = 1;
    r = count;
    return r;
}
