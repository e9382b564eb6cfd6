// says: error 10: Invalid expression.
// says: error 11: Invalid expression.
// says: error 12: Invalid expression.
// A "$" reference stands only in a guard's expression: elsewhere that is the one mistake,
// whatever follows the "$" (no name, a variable, a member), read over with it.
struct Cfg { int port; } cfg;
int g;
int main()
{
    g = $1;
    g = g + $g * 2;
    g = $cfg.port;
    printf("%d\n", g);
    return 0;
}
