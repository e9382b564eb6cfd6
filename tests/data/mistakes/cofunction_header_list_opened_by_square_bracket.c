// says: error 4: Missing character '('.
// A cofunction header's "(" written as "[" before a parameter's type is read as its "(", not as
// an instance count.
cofunc int twice[int v)
{
    return v * 2;
}
int main()
{
    int r;
    r = 0;
    costate {
        waitfordone { r = twice(3); }
    }
    printf("%d\n", r);
    return 0;
}
