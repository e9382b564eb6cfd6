// says: error 3: Missing function name.
#makechain ch
#funcchain ch
int main()
{
    int r;
    r = 0;
    ch();
    return r;
}
