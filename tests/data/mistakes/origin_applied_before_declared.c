// says: error 5: Undefined origin directive 'keep'. Origin directive must be declared before use.
// The Z180 takes no origin directives: its layout is fixed.
// cpu: 2000 3000
// An action names an origin declared before it.
#rvarorg keep apply
int main()
{
    return 0;
}
