// says: error 6: ']' expected.
// A local array's dimension closed by ")": said once, read as the "]"; the array is declared
// with its size and its uses say nothing.
int main()
{
    int v[4);
    v[0] = 1;
    v[3] = 2;
    printf("%d\n", v[0] + v[3]);
    return 0;
}
