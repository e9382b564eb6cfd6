// says: error 2: Array dimension must be at least 1.
cofunc int measure[0](int channel)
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
