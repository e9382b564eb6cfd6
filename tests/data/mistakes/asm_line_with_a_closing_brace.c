// says: error 6: A one-line asm takes the rest of its line: the '}' after it is no instruction.
int main()
{
    int r;
    r = 0;
    if (r) { asm nop }
    return r;
}
