// says: error 15: u1 is out of scope/ not declared.
// says: error 16: u2 is out of scope/ not declared.
// says: error 17: u3 is out of scope/ not declared.
// says: error 18: u4 is out of scope/ not declared.
// says: error 19: u5 is out of scope/ not declared.
// says: error 20: u6 is out of scope/ not declared.
// says: error 21: u7 is out of scope/ not declared.
// says: error 22: u8 is out of scope/ not declared.
// says: error 23: u9 is out of scope/ not declared.
// says: error 24: u10 is out of scope/ not declared.
// note: 10 errors reached; further errors suppressed.
// Past the maximum the list keeps, the rest is dropped and said once.
int main()
{
    u1 = 1;
    u2 = 1;
    u3 = 1;
    u4 = 1;
    u5 = 1;
    u6 = 1;
    u7 = 1;
    u8 = 1;
    u9 = 1;
    u10 = 1;
    u11 = 1;
    return 0;
}
