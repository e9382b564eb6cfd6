// constants_past_their_space.c with its mistake mended: it compiles with no message.


const char t1[300] = { 1 };
const char t2[300] = { 2 };
int main()
{
    int r;
    r = 0;
    r = t1[0] + t2[0];
    return r;
}
