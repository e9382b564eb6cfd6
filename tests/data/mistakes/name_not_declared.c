// says: error 6: nosuch is out of scope/ not declared.
int main()
{
    int r;
    r = 0;
    r = nosuch + 1;
    return r;
}
