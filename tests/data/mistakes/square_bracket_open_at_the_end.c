// says: error 7: Unmatched '['.
char name[8];
int main()
{
    return name[0];
}
char * const second = &name[1
