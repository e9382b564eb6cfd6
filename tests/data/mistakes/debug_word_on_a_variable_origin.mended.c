// debug_word_on_a_variable_origin.c with its mistake mended: it compiles with no message.
// "debug" chooses the code an origin takes: variables have none.
#rvarorg keep 0x0 0xD0FF 0x100
int main()
{
    return 0;
}
