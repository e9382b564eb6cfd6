// says: error 6: Undefined symbol.
int main()
{
    int r;
    r = 0;
    costate { waitfordone { 5; } }
    return r;
}
