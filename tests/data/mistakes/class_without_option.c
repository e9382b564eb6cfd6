// says: error 2: Bad or missing option to #class.
#class
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
