// says: error 3: Missing character ')'.
// A header's ")" written as "}" closes its list where the body follows.
int twice(int v} {
    return v * 2;
}
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
