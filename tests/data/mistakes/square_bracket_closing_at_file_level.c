// says: error 7: Unmatched ']'.
int table[4];
int main()
{
    table[1] = 2;
    return table[1];
}]
