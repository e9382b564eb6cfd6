// says: error 6: No active whiles.
int main()
{
    int r;
    r = 0;
    break;
    return r;
}
