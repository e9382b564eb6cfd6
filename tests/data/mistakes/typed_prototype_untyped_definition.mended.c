// typed_prototype_untyped_definition.c with its mistake mended: it compiles with no message.
Typed int twice(int a);
Typed int twice(int a)
{
    return a * 2;
}
int main()
{
    int r;
    r = twice(2);
    return r;
}
