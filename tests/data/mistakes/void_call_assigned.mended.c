// void_call_assigned.c with its mistake mended: it compiles with no message.
void f(void) {}
int main()
{
    int r;
    r = 0;
    f();
    return r;
}
