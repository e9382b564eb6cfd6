// storage_class_twice.c with its mistake mended: it compiles with no message.
int total;
static int count;
int main()
{
    total = 1;
    return total - 1;
}
