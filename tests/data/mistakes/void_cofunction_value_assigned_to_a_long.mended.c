// void_cofunction_value_assigned_to_a_long.c with its mistake mended: it compiles with no message.

long total;
cofunc void add(long amount)
{
    total = total + amount;
}
cofunc long added(long amount)
{
    total = total + amount;
    return total;
}
int main()
{
    long seen;
    seen = 0;
    costate { waitfordone { seen = added(5L); } }
    return seen > 0;
}
