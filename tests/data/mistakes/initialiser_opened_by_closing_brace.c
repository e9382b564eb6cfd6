// says: error 3: Missing character '{'.
// An initialiser list opened by "}" and closed by "}": the first is read as the "{".
const long d[2] = } 1, 2 };
int main()
{
    printf("%ld\n", d[0] + d[1]);
    return 0;
}
