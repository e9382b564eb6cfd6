// says: error 2: A cofunction can have from 1 to 62 instances.
cofunc int measure[63](int channel)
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
