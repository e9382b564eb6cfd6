// says: warning 5: \q is no escape: the character 'q' stands for itself.
char c;
int main()
{
    c = '\q';
    printf("%d\n", c);
    return 0;
}
