// says: error 2: Invalid argument name.
int twice(int while)
{
    return 2;
}
int main()
{
    int r;
    r = 0;
    r = twice(1);
    return r;
}
