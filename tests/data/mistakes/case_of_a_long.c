// says: error 7: Need 2-byte or smaller constant value.
int main()
{
    int r;
    r = 0;
    switch (r) {
    case 100000L:
        r = 1;
    }
    return r;
}
