// says: error 8: Undefined (but used) local symbol out
// A goto names a label of its own function.
int main()
{
    int r;
    r = 0;
    if (r == 0) {
        goto out;
    }
    r = 1;
    return r;
}
