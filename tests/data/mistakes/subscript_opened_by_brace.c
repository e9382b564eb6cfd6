// says: error 8: Missing character '['.
// A subscript opened by "{" and closed by "]": the "{" is read as the "[".
int buf[4];
int main()
{
    int k;
    k = 1;
    buf{k] = 3;
    printf("%d\n", buf[1]);
    return 0;
}
