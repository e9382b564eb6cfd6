// says: error 6: Bad or Missing Opcode
int main()
{
#asm
    ld hl, 1
    incr hl
#endasm
    printf("ok\n");
    return 0;
}
