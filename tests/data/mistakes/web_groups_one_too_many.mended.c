// web_groups_one_too_many.c with its mistake mended: it compiles with no message.
#web_groups g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
