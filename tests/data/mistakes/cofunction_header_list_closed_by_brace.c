// says: error 3: Missing character ')'.
// A cofunction header's ")" written as "}" closes its list where the body follows.
cofunc int twice(int v} {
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
