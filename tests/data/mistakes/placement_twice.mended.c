// placement_twice.c with its mistake mended: it compiles with no message.
xmem int twice(int x)
{
    return x * 2;
}
int main()
{
    return twice(0);
}
