// says: error 2: Web group name expected.
#web_groups 3
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
