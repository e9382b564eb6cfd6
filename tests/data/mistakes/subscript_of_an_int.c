// says: error 7: Cannot subscript object 'a' of type 'int'; an array or pointer is required.
int a;
int main()
{
    int r;
    r = 0;
    r = a[1];
    return r;
}
