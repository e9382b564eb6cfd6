// says: warning 3: Used previously as not Typed.
Typed int twice(int a);
int twice(int a)
{
    return a * 2;
}
int main()
{
    int r;
    r = twice(2);
    return r;
}
