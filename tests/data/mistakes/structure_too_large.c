// says: error 5: Structure is too large; its size cannot exceed 65535 bytes.
struct log {
    char first[30000];
    char second[30000];
    char third[30000];
};
int main()
{
    return 0;
}
