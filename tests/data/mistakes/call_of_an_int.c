// says: error 7: Need a function call.
int a;
int main()
{
    int r;
    r = 0;
    r = a(1);
    return r;
}
