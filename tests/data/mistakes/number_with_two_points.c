// says: error 5: 1.5.2 is no number: a number has at most one decimal point.
float f;
int main()
{
    f = 1.5.2;
    return 0;
}
