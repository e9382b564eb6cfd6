// web_groups_redeclared_differently.c with its mistake mended: it compiles with no message.
#web_groups admin, guest
int w;
#web w groups=admin(ro)
#web w groups=admin(ro)
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
