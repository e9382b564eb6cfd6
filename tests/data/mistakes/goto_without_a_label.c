// says: error 6: Bad label in goto.
int main()
{
    int r;
    r = 0;
    goto 5;
    return r;
}
