// variables_past_the_data_space.c with its mistake mended: it compiles with no message.
char big1[3000];
char big2[3000];
int main()
{
    int r;
    r = 0;
    r = big1[1] + big2[1];
    return r;
}
