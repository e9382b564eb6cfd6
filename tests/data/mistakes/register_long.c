// says: error 5: Variable has 4 bytes, register only valid for 2 bytes.
int main()
{
    int r;
    register long l;
    r = 0;
    r = 1;
    l = 2;
    return r;
}
