// says: error 3: Invalid type for a web selection variables.
float w;
#web w select("a", "b")
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
