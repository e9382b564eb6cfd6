// says: error 3: level is not a function: only functions can be called with __lcall__.
int total;
__lcall__ int level;
int main()
{
    total = 1;
    return total - 1;
}
