// says: error 5: Missing character '{'.
// A body's "{" written as ')' alone on the line after its header: said at it, and the
// body read as the function's.
int twice(int v)
)
    return v * 2;
}
int main()
{
    printf("%d\n", twice(3));
    return 0;
}
