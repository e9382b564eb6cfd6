// says: error 5: Authentications do not match previously defined authentications for web variable "w".
int w;
#web w auth=basic
#web w auth=digest
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
