// says: error 3: Need function definition or declaration.
int r;
count;
int main()
{
    r = 0;
    return r;
}
