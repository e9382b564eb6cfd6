// says: warning 2: Value of DATAWAITSUSED unchanged by pragma.
#pragma DATAWAITSUSED maybe
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
