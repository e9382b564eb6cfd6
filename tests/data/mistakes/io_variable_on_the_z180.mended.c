// io_variable_on_the_z180.c with its mistake mended: it compiles with no message.


char port;
int main()
{
    int r;
    r = 0;
    r = port;
    return r;
}
