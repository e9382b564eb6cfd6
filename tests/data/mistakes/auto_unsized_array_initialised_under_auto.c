// says: error 6: Cannot initialize an auto variable.
// An array written "auto" takes no initialiser: said once, not also as a missing dimension.
int main()
{
    int r;
    auto int t[] = {1, 2, 3};
    r = 0;
    r = 1;
    return r;
}
