// says: error 5: Shared & protected: for Global,External and Pointers only.
int main()
{
    int r;
    shared int s;
    r = 0;
    s = 1;
    r = s;
    return r;
}
