// says: error 2: Expecting web variable name.
#web 5
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
