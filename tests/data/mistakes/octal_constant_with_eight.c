// says: error 6: Not octal digit.
int main()
{
    int r;
    r = 0;
    r = 08;
    return r;
}
