// says: error 2: The builtin macro __LINE__ cannot be undefined.
#undef __LINE__
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
