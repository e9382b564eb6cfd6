// says: error 2: Only one of root, xmem and anymem can be given: 'xmem' follows 'root'.
root xmem int twice(int x)
{
    return x * 2;
}
int main()
{
    return twice(0);
}
