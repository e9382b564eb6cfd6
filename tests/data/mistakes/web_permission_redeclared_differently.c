// says: error 6: Permissions do not match previously defined permissions for web variable "w".
#web_groups admin
int w;
#web w groups=admin(rw)
#web w groups=admin(ro)
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
