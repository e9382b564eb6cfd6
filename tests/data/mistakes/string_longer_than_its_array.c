// says: error 2: String is too long.
const char s[3] = "abcdef";
int main()
{
    int r;
    r = 0;
    r = s[0];
    return r;
}
