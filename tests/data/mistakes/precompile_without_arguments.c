// says: error 3: The #precompile directive must have arguments.
// says: warning 3: #precompile must be used in the BIOS, or in a library used by the BIOS.
#precompile
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
