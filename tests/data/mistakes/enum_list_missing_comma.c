// says: error 2: Expecting '}' or ',' in the enum list.
enum E { E1 E2 } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
