/* A do-while whose closing conditional jump goes back exactly 128 bytes before the truth test
   is placed in front of it (the Vireon 2000 and 3000 with debug code): the jump reaches the
   loop's top whatever the test adds to its distance. */
unsigned long g48;
int n;
unsigned char c, d;
void h(void)
{
  g48 = 0;
  do {
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    c = c + 1;
    g48 += 1;
  } while (g48 < 5);
}
int main(void) {
  n = 0; c = 0;
  h();
  printf("%d %d\n", n, c);
  return 0;
}
