// web_group_not_defined.c with its mistake mended: it compiles with no message.
#web_groups nobody
int w;
#web w groups=nobody
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
