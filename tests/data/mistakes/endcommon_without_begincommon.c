// says: error 2: #endcommon without #begincommon.
#endcommon
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
