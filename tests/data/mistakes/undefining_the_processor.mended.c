// undefining_the_processor.c with its mistake mended: it compiles with no message.
#undef LEVEL
int main()
{
    return 0;
}
