// says: error 10: Unmatched ')'.
int twice(int v)
{
    return v * 2;
}
int main()
{
    return twice(3);
}
)
