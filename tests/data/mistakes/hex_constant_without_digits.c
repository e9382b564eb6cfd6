// says: error 6: Invalid hexadecimal sequence.
int main()
{
    int r;
    r = 0;
    r = 0x;
    return r;
}
