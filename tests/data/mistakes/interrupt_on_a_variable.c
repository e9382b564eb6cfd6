// says: error 3: level is not a function: only functions can be interrupt service routines.
int total;
interrupt int level;
int main()
{
    total = 1;
    return total - 1;
}
