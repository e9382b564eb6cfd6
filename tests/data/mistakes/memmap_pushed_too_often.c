// says: error 21: Too many options stacked up.
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
#memmap push xmem
// Twenty pushes of xmem stand above with no pop, more than the option stack takes.
int main()
{
    int r;
    r = 0;
    // main itself only gives back 1.
    r = 1;
    return r;
}
