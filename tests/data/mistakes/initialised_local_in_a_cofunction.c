// says: error 7: Cannot initialize an auto variable.
// A cofunction's locals are auto whatever "#class" says (no "#class" default at fault): its
// initialised local is an auto's initialiser, even under "#class static".
#class static
cofunc int cf(int a)
{
    int k = 4;
    yield;
    return a + k;
}
int main()
{
    int r;
    r = 0;
    while (r == 0) {
        costate {
            waitfordone { r = cf(1); }
        }
    }
    printf("%d\n", r);
    return 0;
}
