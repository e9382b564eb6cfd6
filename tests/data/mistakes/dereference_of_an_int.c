// says: error 7: Not a pointer, cannot dereference.
int a;
int main()
{
    int r;
    r = 0;
    r = *a;
    return r;
}
