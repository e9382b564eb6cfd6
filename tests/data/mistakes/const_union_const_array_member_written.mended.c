/* ca is never written directly: u.n sets the union's bytes, and ca[0] reads its first int from
   them. */
union V { long n; const int ca[2]; };
union V u;
int main()
{
    u.n = 0x00080007L;
    printf("%d\n", u.ca[0]);
    return 0;
}
