// says: error 2: Out of variable data space.
char big1[30000];
char big2[30000];
int main()
{
    int r;
    r = 0;
    r = big1[1] + big2[1];
    return r;
}
