// says: error 2: "#include" not supported. Please use "#use" instead.
#include "stdio.h"
int main()
{
    int r;
    r = 0;
    r = 1;
    return r;
}
