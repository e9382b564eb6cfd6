// says: error 5: Local variables of a block are too large; together they cannot exceed 32767 bytes.
int main()
{
    char first[2000];
    char second[31000];
    first[0] = 0;
    second[0] = first[0];
    return second[0];
}
