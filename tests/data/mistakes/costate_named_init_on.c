// says: error 6: Invalid costate name ("init_on" and "always_on" are reserved words).
int main()
{
    int r;
    r = 0;
    costate init_on { r = 1; }
    return r;
}
