// says: error 6: Misplaced case, no enclosing switch.
int main()
{
    int r;
    r = 0;
case 1:
    r = 1;
    return r;
}
