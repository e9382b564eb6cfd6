// says: error 2: The maximum number of webgroups is 16.
#web_groups g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15, g16
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
