// says: error 3: Authentication method missing (e.g., "none", "basic", "digest", or "ssl").
int w;
#web w auth=magic
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
