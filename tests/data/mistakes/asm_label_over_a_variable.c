// says: error 4: Assembly label 'v' overrides variable 'v' on line 2 in asm_label_over_a_variable.c.
int v;
#asm
v::
    nop
#endasm
int main()
{
    int r;
    r = 0;
    r = v;
    return r;
}
