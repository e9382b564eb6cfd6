// waitfordone_held_without_its_semicolon.c with its mistake mended: it compiles with no message.
int samples[4];
int next_slot(void) { return 2; }
cofunc int measure(int channel)
{
    yield;
    return channel * 3;
}
int main()
{
    int r;
    r = 0;
    for (;;) {
        costate {
            r = waitfordone measure(1);
        }
        if (r)
            break;
    }
    return samples[2] - r;
}
