// io_address_a_variable.c with its mistake mended: it compiles with no message.


int n;
ioi char port @ 0x30;
int main()
{
    int r;
    r = 0;
    r = port;
    return r;
}
