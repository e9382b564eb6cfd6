/* Loads 1 into hl, increments it, prints ok, returns 0. */
int main()
{
#asm
    ld hl, 1
    inc hl
#endasm
    printf("ok\n");
    return 0;
}
