// says: error 8: A one-line asm takes the rest of its line: the '}' after it is no instruction.
// A string of the C line holds an escaped quote before a brace, which closes nothing; the
// brace after the line is the one mistake.
char *m;
int main()
{
    if (!m) {
        asm c m = "\"}"; }
    printf("%s\n", m);
    return 0;
}
