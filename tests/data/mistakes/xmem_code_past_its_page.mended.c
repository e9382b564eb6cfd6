// xmem_code_past_its_page.c with its mistake mended: it compiles with no message.


int g, h;
long q, r;
xmem int big(int a)
{
    g = (q * r > 0L);
    return g;
}
int main(void) { return big(3); }
