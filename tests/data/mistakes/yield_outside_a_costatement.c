// says: error 6: No enclosing costate, construct yield not valid.
int main()
{
    int r;
    r = 0;
    yield;
    return r;
}
