// says: error 3: level is not a function: only functions can be cofunctions.
int total;
cofunc int level;
int main()
{
    total = 1;
    return total - 1;
}
