// web_groups_not_a_name.c with its mistake mended: it compiles with no message.
#web_groups admin
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
