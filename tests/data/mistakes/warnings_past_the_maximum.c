// says: warning 13: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 14: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 15: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 16: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 17: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 18: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 19: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 20: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 21: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// says: warning 22: Initialized variables are placed in flash as constants. Use keyword 'const' to remove this warning.
// note: 10 warnings reached; further warnings suppressed.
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
    return w1 - 1;
}
