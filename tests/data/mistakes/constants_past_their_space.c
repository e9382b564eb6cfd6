// says: error 4: Out of constant data space.
// On the Z180 constants lie in root code space: there the same program runs out of root code.
// cpu: 2000 3000
const char t1[30000] = { 1 };
const char t2[30000] = { 2 };
int main()
{
    int r;
    r = 0;
    r = t1[0] + t2[0];
    return r;
}
