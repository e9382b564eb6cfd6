// root_code_past_its_space.c with its mistake mended: it compiles with no message.


long g;
// The thirty lines of big are one step repeated, each reading and rewriting the global g.
root void big(void)
{
    // With g starting at zero, the steps give 1, 4, 13, 40: times three plus one.
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
    g = g * 3 + 1;
}
int main()
{
    int r;
    r = 0;
    // main returns r, still 0, whatever big leaves in g.
    big();
    return r;
}
