// says: error 9: ' is missing/expected.
// says: error 10: ' is missing/expected.
// A character constant left open whose character is a ")" or a "}" that closes nothing before
// the statement's ";": the closer is the constant's, each is one message, and the block
// goes on.
int main()
{
    char a, b;
    a = ');
    b = '};
    printf("%d %d\n", a, b);
    return 0;
}
