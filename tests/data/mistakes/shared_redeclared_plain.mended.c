// shared_redeclared_plain.c with its mistake mended: it compiles with no message.
extern shared int s;
shared int s;
int main()
{
    int r;
    r = 0;
    r = s;
    return r;
}
