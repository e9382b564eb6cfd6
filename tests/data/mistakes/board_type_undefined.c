// says: error 2: Redefinition of _BOARD_TYPE_ is not allowed.
#undef _BOARD_TYPE_
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
