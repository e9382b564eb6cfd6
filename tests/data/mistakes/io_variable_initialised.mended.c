// io_variable_initialised.c with its mistake mended: it compiles with no message.


ioi char port @ 0x30;
int main()
{
    int r;
    r = 0;
    r = port;
    return r;
}
