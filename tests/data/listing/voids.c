/* The listing and map golden program of void functions: "(void)" parameter lists, plain and
   unsigned chars, a switch with a default, functions that end without "return", an xmem
   function and library calls. */
#use STRING.LIB

struct pair {
    char low;
    char high;
};

char letters[8];
unsigned char flags;
struct pair last;
int hits;

void count_hit(void)
{
    hits++;
}

char pick(char c)
{
    switch (c) {
    case 'a':
        return 'x';
    case 'b':
        return 'y';
    default:
        return c;
    }
}

void fill(char *to, char first, int n)
{
    int i;
    for (i = 0; i < n; i++) {
        to[i] = pick(first + i);
        count_hit();
    }
    to[n] = 0;
}

xmem void remember(char lo, char hi)
{
    last.low = lo;
    last.high = hi;
    switch (hi) {
    case 1:
        flags = flags | 1;
        break;
    default:
        flags = flags | 2;
    }
}

xmem int total(void)
{
    return last.low + last.high + hits;
}

int main(void)
{
    fill(letters, 'a', 4);
    remember(letters[0], letters[1]);
    printf("%s %d %d %d\n", letters, strlen(letters), total(), flags);
    return 0;
}
