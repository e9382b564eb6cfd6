// macro_name_a_number.c with its mistake mended: it compiles with no message.
#define X3 1
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
