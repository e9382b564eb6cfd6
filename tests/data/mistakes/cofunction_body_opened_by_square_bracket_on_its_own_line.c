// says: error 4: Missing character '{'.
// A cofunction body's "{" written as "[" on the line after its header is said at that "[".
cofunc int twice(int v)
    [
    return v * 2;
}
int main()
{
    int r;
    r = 0;
    costate {
        waitfordone { r = twice(3); }
    }
    printf("%d\n", r);
    return 0;
}
