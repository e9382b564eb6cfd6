// says: error 7: Cannot initialize the auto variable 't'.
// A local is auto (the "#class auto" default) and an auto takes no initialiser: the refused
// list is the one mistake, not also the array's missing dimension, and the lines of the list
// are read over with it.
int main()
{
    char t[] = {1, 2,
                3, 4};
    int r;
    r = 0;
    r = 1;
    return r;
}
