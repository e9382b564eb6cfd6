// says: error 9: Syntax error - or garbage at end of program.
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
@
