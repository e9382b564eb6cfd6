// web_reference_naming_nothing_in_a_guard.c with its mistakes mended: it compiles with no message.
int rate, limit;
#web rate ($rate < 100)
#web limit ($limit < 100)
int main()
{
    rate = 5;
    limit = 7;
    printf("%d %d\n", rate, limit);
    return 0;
}
