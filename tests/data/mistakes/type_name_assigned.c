// says: error 8: Expecting function or variable name.
typedef int Count;
Count total;
int main()
{
    int r;
    r = 0;
    Count = 3;
    r = total;
    return r;
}
