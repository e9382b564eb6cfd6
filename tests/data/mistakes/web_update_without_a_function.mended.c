// web_update_without_a_function.c with its mistake mended: it compiles with no message.
int w;
void up(void) {}
#web w
#web_update w up
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
