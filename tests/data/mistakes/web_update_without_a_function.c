// says: error 4: No #web_update function specificed.
int w;
#web w
#web_update w
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
