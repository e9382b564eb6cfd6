// enum_member_not_a_name.c with its mistake mended: it compiles with no message.
enum E { E1, E3 } e;
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
