// waitfordone_under_a_pushed_element_address.c with its mistake mended: it compiles with no message.


int samples[4];
int next_slot(void) { return 2; }
cofunc int measure(int channel)
{
    yield;
    return channel * 3;
}
int main()
{
    int r, done;
    r = 0;
    for (;;) {
        costate {
            done = waitfordone { r = measure(1); }
            samples[next_slot()] = done;
        }
        if (r)
            break;
    }
    return samples[2] - 1;
}
