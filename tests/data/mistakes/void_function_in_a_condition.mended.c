// void_function_in_a_condition.c with its mistake mended: it compiles with no message.
void f(void) {}
int main()
{
    int r;
    r = 0;
    f();
    r = 1;
    return r;
}
