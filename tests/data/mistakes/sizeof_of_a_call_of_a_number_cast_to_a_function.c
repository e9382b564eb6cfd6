// says: error 8: Invalid function call.
// A number becomes something to call by a cast to a pointer to a function, "(int (*)())": the
// cast "(int ())" makes it no function.
int main()
{
    unsigned bytes;
    bytes = 0;
    bytes = sizeof(((int ())0x4000)());
    return bytes;
}
