// says: error 4: Only cofunctions can be indexed.
// Indexes before a function's list that are no cofunction's: the one mistake; the name's uses
// say nothing more.
int table[3](int);
int main()
{
    int r;
    r = table[0](1);
    r = r + table[1](2);
    r = r + table[2](3);
    return r;
}
int table(int a) { return a - a; }
