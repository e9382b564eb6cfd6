// A string of the C line holds an escaped quote before a brace, which closes nothing; the
// block's brace stands on a line of its own.
char *m;
int main()
{
    if (!m) {
        asm c m = "\"}";
    }
    printf("%s\n", m);
    return 0;
}
