// structure_too_large.c with its mistake mended: it compiles with no message.
struct log {
    char first[30000];
    char second[30000];
};
int main()
{
    return 0;
}
