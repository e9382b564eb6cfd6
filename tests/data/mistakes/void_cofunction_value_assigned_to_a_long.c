// says: error 17: Conversion between these types cannot be performed.
// A cofunction that gives no value has none to store.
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
    costate { waitfordone { seen = add(5L); } }
    return seen > 0;
}
