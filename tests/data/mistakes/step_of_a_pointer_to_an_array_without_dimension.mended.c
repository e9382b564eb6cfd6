// step_of_a_pointer_to_an_array_without_dimension.c with its mistake mended.
int rows[2][3];
int main()
{
    int (*p)[3];
    p = rows;
    p++;
    return 0;
}
