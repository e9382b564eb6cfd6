// array_assigned_in_waitfordone.c with its mistake mended: it compiles with no message.


int samples[4];
cofunc int measure(int channel)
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
                samples[0] = measure(1);
            }
            r = samples[0];
        }
        if (r)
            break;
    }
    return r;
}
