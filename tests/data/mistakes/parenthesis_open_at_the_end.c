// says: error 7: Unmatched '('.
int main()
{
    return 0;
}
// The last line of the file opens a group that nothing closes.
const int limit = (4 * 3 + 2
