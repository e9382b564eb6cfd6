// says: error 4: Missing character '{'.
// A body's "{" written as "[" on the line after its header is said at that "[".
int twice(int v)
[
    return v * 2;
}
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
