// says: error 13: Invalid structure assignment, different sizes.
struct small {
    int a;
};
struct large {
    int a;
    int b;
};
struct small s;
struct large l;
int main()
{
    s = l;
    return 0;
}
