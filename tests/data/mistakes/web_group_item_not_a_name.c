// says: error 3: Web group name is missing.
int w;
#web w groups=3
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
