// step_of_a_pointer_to_an_undefined_structure.c with its mistake mended.
struct node { int v; } n1[2];
int main()
{
    struct node *p;
    p = n1;
    p++;
    return 0;
}
