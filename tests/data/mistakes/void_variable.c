// says: error 2: No variable can be of type void.
void v;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
