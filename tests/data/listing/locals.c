/* The listing and map golden program: library calls (string and stdio), parameters and autos of
   every storage kind, structures, unions, pointers, arrays and function pointers, a loop and an
   "#asm" block. Its listing echoes each line exactly; its map lists every frame variable. */
#use STRING.LIB

struct point {
    int x;
    int y;
};

union word {
    unsigned int whole;
    char bytes[2];
};

int counter;
unsigned long total;
char banner[12];
struct point origin;
int (*handler)(int);
char *names[3];
int grid[2][3];
const int limit = 9;

int twice(int value)
{
    return value + value;
}

int scale(struct point *p, int by)
{
    int old;
    old = p->x;
    p->x = p->x * by;
    p->y = p->y * by;
    return old;
}

useix int mix(int a, char b)
{
    int both;
    both = a + b;
    return both;
}

int walk(char *text, int (*step)(int))
{
    static int calls;
    register int sum;
    auto int i;
    unsigned char uc;
    long wide;
    char buffer[8];
    struct point pt;
    union word w;
    int *cursor;
    sum = 0;
    calls++;
    for (i = 0; text[i] != 0; i++) {
        uc = text[i];
        sum = sum + step(uc);
    }
    wide = sum;
    buffer[0] = 0;
    pt.x = 2;
    pt.y = 3;
    w.whole = 0x4142;
    cursor = &pt.x;
    return (int)wide + *cursor + w.bytes[0] + buffer[0] + calls + mix(sum, uc);
}

int main()
{
    int length;
#asm
    ld hl, 1
    ld (counter), hl
#endasm
    strcpy(banner, "listing");
    length = strlen(banner);
    origin.x = 4;
    origin.y = 5;
    handler = twice;
    total = scale(&origin, 2);
    printf("%d %d %d %d\n", length, walk(banner, handler), origin.x, counter);
    return 0;
}
