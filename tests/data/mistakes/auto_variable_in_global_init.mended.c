// auto_variable_in_global_init.c with its mistake mended: it compiles with no message.
int count()
{
    static int n;
#GLOBAL_INIT
    {
        n = 10;
    }
    n++;
    return n;
}
int main()
{
    int r;
    r = count();
    return r;
}
