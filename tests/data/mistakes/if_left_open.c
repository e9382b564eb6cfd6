// says: error 2: Unterminated conditional directive.
#if 1
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
