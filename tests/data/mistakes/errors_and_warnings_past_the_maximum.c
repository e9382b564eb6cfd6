// says: warning 23: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 24: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 25: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 26: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 27: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 28: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 29: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 30: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 31: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 32: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: error 36: u1 is out of scope/ not declared.
// says: error 37: u2 is out of scope/ not declared.
// says: error 38: u3 is out of scope/ not declared.
// says: error 39: u4 is out of scope/ not declared.
// says: error 40: u5 is out of scope/ not declared.
// says: error 41: u6 is out of scope/ not declared.
// says: error 42: u7 is out of scope/ not declared.
// says: error 43: u8 is out of scope/ not declared.
// says: error 44: u9 is out of scope/ not declared.
// says: error 45: u10 is out of scope/ not declared.
// note: 10 errors and 10 warnings reached; further messages suppressed.
// Past the maximum the list keeps, the rest is dropped and said once.
int w1 = 1;
int w2 = 2;
int w3 = 3;
int w4 = 4;
int w5 = 5;
int w6 = 6;
int w7 = 7;
int w8 = 8;
int w9 = 9;
int w10 = 10;
int w11 = 11;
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
