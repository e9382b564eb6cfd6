// says: error 6: Invalid binary sequence.
char *s;
int main()
{
    int r;
    s = "a\Bz";
    r = 0;
    return r;
}
