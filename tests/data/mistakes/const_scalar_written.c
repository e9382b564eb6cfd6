// says: error 7: Assignment to read-only variable not allowed.
const int c = 1;
int main()
{
    int r;
    r = 0;
    c = 2;
    r = c;
    return r;
}
