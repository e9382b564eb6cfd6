// says: error 2: Garbage at end of #class statement.
#class auto extra
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
