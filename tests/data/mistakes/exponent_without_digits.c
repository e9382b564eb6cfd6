// says: error 5: Exponent digits expected in floating constant.
float f;
int main()
{
    f = 1.5e;
    return 0;
}
