// says: error 16: Invalid class storage.
// says: error 16: Array with address expected.
// An array is no place a cofunction's value is stored to: its element is.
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
                samples = measure(1);
            }
            r = samples[0];
        }
        if (r)
            break;
    }
    return r;
}
