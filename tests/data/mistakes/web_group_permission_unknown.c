// says: error 4: Expecting web permission "rw" or "ro".
#web_groups admin
int w;
#web w groups=admin(rx)
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
