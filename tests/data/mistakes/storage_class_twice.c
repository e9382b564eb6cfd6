// says: error 3: Only one storage class can be given: 'extern' follows 'static'.
int total;
static extern int count;
int main()
{
    total = 1;
    return total - 1;
}
