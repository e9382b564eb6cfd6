// says: warning 2: A char array that has an initializer the same length as the array will not be null-terminated.
const char s[3] = "abc";
int main()
{
    int r;
    r = 0;
    r = s[0];
    return r;
}
