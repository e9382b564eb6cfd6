// says: error 2: No more options to pop.
#memmap pop
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
