// web_reference_outside_a_guard.c with its mistakes mended: it compiles with no message.
struct Cfg { int port; } cfg;
int g;
int main()
{
    g = 1;
    g = g + g * 2;
    g = cfg.port;
    printf("%d\n", g);
    return 0;
}
