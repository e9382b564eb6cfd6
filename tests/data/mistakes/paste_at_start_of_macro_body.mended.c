/* REG(n) pastes reg and n, so REG(1) names reg1 and 6 prints. */
#define REG(n) reg ## n
int reg1, reg2, reg3;
int main()
{
    REG(1) = 1;
    REG(2) = 2;
    REG(3) = 3;
    printf("%d\n", reg1 + reg2 + reg3);
    return 0;
}
