// says: warning 3: #precompile must be used in the BIOS, or in a library used by the BIOS.
// says: error 3: Precompile function undefined: nosuch.
#precompile nosuch
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
