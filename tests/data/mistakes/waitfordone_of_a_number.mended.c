// waitfordone_of_a_number.c with its mistake mended: it compiles with no message.
int main()
{
    int r;
    r = 0;
    costate { r = 5; }
    return r;
}
