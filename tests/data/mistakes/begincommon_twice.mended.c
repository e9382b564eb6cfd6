// begincommon_twice.c with its mistake mended: it compiles with no message.
#begincommon
int a;
int b;
#endcommon
int main()
{
    int r;
    r = 0;
    r = a + b;
    return r;
}
