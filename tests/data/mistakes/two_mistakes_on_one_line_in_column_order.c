// says: error 10: y is out of scope/ not declared.
// says: error 10: Invalid expression.
// says: error 11: Undefined (but used) local symbol nowhere
// says: error 11: z is out of scope/ not declared.
// The messages of one line stand in the order of their columns, whether the parse said the
// left one first (line 10) or last (line 11: an undefined label is said at the function's end).
int main()
{
    int r;
    r = y + 1 $;
    if (r) goto nowhere; r = z;
    return r;
}
