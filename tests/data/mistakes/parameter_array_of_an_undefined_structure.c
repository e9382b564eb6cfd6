// says: error 4: Struct use before definition.
// An array parameter of a structure defined nowhere: its elements have no size, said once at the
// parameter; its uses say nothing more.
void t(struct nosuch v[4])
{
    v[0].x = 1;
}
int main()
{
    return 0;
}
