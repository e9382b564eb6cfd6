// says: warning 2: Nouseix ignored for cofunctions.
cofunc nouseix int work(int a) { return a; }
int main()
{
    int r;
    r = 0;
    costate { waitfordone { r = work(1); } }
    return r;
}
