/* A for loop without debug code closes with its condition copied behind the body; its
   backward jump of about 128 bytes reaches the body's start. */
unsigned long g48;
int n;
unsigned char c;
void h(void)
{
  for (g48 = 0; g48 < 5; g48 += 1) {
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
    n = n + 1;
  }
}
int main(void) {
  n = 0; c = 0;
  h();
  printf("%d %d\n", n, c);
  return 0;
}
