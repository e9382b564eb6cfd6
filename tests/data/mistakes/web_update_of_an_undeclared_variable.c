// says: error 4: Web variable 'w' is not declared.
int w;
void up(void) {}
#web_update w up
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
