// says: warning 4: Function of type void returning a value.
void f(int a)
{
    return a;
}
int main()
{
    int r;
    r = 0;
    f(1);
    return r;
}
