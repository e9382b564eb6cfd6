// says: error 2: Unknown directive #frobnicate: the line is left out.
#frobnicate 3
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
