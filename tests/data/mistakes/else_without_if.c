// says: error 6: 'else' without an 'if' before it.
int main()
{
    int r;
    r = 0;
    else r = 1;
    return r;
}
