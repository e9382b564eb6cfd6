// says: error 10: Duplicate case statements are not allowed.
int main()
{
    int r;
    r = 0;
    switch (r) {
    case 1:
        r = 1;
        break;
    case 1:
        r = 2;
    }
    return r;
}
