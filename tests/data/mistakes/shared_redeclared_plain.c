// says: error 3: s has inconsistent shared attribute declaration.
extern shared int s;
int s;
int main()
{
    int r;
    r = 0;
    r = s;
    return r;
}
