// says: error 6: Assignment to read-only variable not allowed.
union V { long n; const int ca[2]; };
const union V u = { 0x00080007L };
int main()
{
    u.ca[0] = 9;
    printf("%d\n", u.ca[0]);
    return 0;
}
