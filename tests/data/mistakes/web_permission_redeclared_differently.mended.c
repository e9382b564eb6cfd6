// web_permission_redeclared_differently.c with its mistake mended: it compiles with no message.
#web_groups admin
int w;
#web w groups=admin(rw)
#web w groups=admin(rw)
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
