// says: error 5: Cannot initialize an auto variable.
int main()
{
    int r;
    auto int a = 1;
    r = 0;
    r = a;
    return r;
}
