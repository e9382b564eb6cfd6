// says: error 2: Chain has no name.
#funcchain
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
