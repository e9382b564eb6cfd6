// variable_address_in_a_constant_product.c with its mistake mended: it compiles with no message.
int a;
const int k = 2;
int main()
{
    int r;
    r = 0;
    r = k;
    return r;
}
