// sizeof_of_a_call_of_a_number_cast_to_a_function.c with its mistake mended: it compiles with no
// message.

int main()
{
    unsigned bytes;
    bytes = 0;
    bytes = sizeof(((int (*)())0x4000)());
    return bytes;
}
