// web_selection_of_a_float.c with its mistake mended: it compiles with no message.
int w;
#web w select("a", "b")
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
