// says: error 9: The slice context buffer of 24 bytes cannot keep what its body holds on the stack at this suspension: it needs at least 27 bytes.
char b[24];
int g;
int main()
{
    slice(b, 24, 1) {
        {
            char held[8];
            yield;
            g = 1;
        }
    }
    return 0;
}
