// says: error 3: Web group "nobody" was not defined
int w;
#web w groups=nobody
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
