// says: error 2: Bad type mytype.
mytype q;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
