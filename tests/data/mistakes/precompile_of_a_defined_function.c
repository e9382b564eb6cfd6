// says: warning 3: #precompile must be used in the BIOS, or in a library used by the BIOS.
int f(void) { return 1; }
#precompile f
int main()
{
    int r;
    r = 0;
    r = f();
    return r;
}
