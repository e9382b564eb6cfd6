// type_name_assigned.c with its mistake mended: it compiles with no message.
typedef int Count;
Count total;
int main()
{
    int r;
    r = 0;
    total = 3;
    r = total;
    return r;
}
