// says: error 9: Unmatched '}'.
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
}
