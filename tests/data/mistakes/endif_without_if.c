// says: error 7: No matching #if, #ifdef, or #ifndef.
int main()
{
    int r;
    r = 0;
    r = 1;
#endif
    return r;
}
