// says: error 4: #begincommon inside a common area.
#begincommon
int a;
#begincommon
int b;
#endcommon
int main()
{
    int r;
    r = 0;
    r = a + b;
    return r;
}
