// says: error 6: Groups do not match previously defined groups for web variable "w".
#web_groups admin, guest
int w;
#web w groups=admin(ro)
#web w groups=guest(ro)
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
