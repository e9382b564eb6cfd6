// says: error 3: Array dimension must be at least 1.
int counts[4];
int spare[0];
int main()
{
    counts[0] = 2;
    return counts[0] - 2;
}
