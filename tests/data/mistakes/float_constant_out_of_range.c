// says: error 7: Floating constant out of range.
float f;
int main()
{
    int r;
    r = 0;
    f = 1e40;
    return r;
}
