// says: error 6: Expecting web variable name.
// says: error 7: Invalid struct reference.
// In a guard a "$" reference that begins with no variable, or names a member of a variable
// that has none, is said once, and the rest of the reference is read over with it.
int rate, limit;
#web rate ($1 < 100)
#web limit ($limit.top < 100)
int main()
{
    rate = 5;
    limit = 7;
    printf("%d %d\n", rate, limit);
    return 0;
}
