// cofunction_with_no_instances.c with its mistake mended: it compiles with no message.
cofunc int measure[2](int channel)
{
    return channel * 3;
}
int main()
{
    int r;
    r = 0;
    for (;;) {
        costate {
            waitfordone {
                r = measure[0](1);
            }
        }
        if (r)
            break;
    }
    return r - 3;
}
