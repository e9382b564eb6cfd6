// The runtime library where it reads bytes as data and computes addresses, on every processor
// variant and on the Vireon 3000 with separate instruction and data spaces, debug code or not:
// there a data read in the root segment reaches other bytes than the code's, so the library
// keeps what it reads in the constants and gives data addresses for data. Each row is one
// program compiled and run on the eight variants, printing the same text on each.
#include "KxccSupport.h"

namespace {

using namespace kxcc_test;

struct RuntimeCase {
    const char *name;
    std::string source;
    const char *output;
};
void PrintTo(const RuntimeCase &c, std::ostream *os) { *os << c.name; }

// Root code throughout: the slices' and cofunctions' entries lie in the root segment, where the
// spaces are apart. The schedule, one line per pass k (G = k):
//   the first slice aborts at even k and prints "a" at odd k;
//   the second yields, prints s2 (k = 1), waits for G > 2 (k = 3: s3), yields, ends at k = 4;
//   the costatement prints c1, yields, waits for G >= 2 (c2 at k = 2), does not abort (G is 2),
//   prints c3 and ends; it starts again at k = 3 and goes on at k = 4 (G is 4);
//   tw ends at k = 2 (r2) with its everytime count; ix ends at k = 2, first of its
//   waitforfirstdone (f1 11); the single-user su ends at k = 1 and 3 (u7).
// A root function of some 6 KB in front of main moves the slices' entries up to where the
// byte behind a jump's operand, entered one byte late, is a relative jump ("jr", 0x18) or a
// "djnz" (0x10): a wrong entry runs wild there instead of passing over a harmless byte.
std::string padding_function()
{
    std::string f = "root int pad_fn(int v)\n{\n";
    for (int i = 0; i < 150; ++i)
        f += "    v = v * 3 + " + std::to_string(i) + "; if (v > 1000) v = v - 999;\n";
    return f + "    return v;\n}\n";
}

const char kConcurrent[] = R"(int G, ev;
root cofunc int tw(int a) { int t; everytime { ev++; } t = a; yield; t = t + a; yield; return t; }
root cofunc int ix[2](int a) { int t; t = a; yield; t = t + 1; yield; return t; }
root scofunc int su(int a) { yield; return a + 6; }
root void main() {
  int k, r, x, y, f, u;
  for (k = 0; k < 5; k++) {
    G = k;
    slice(88, 1) { if (G % 2 == 0) abort; printf("a "); }
    slice(96, 1) { yield; printf("s2 "); waitfor(G > 2); printf("s3 "); yield; }
    costate { printf("c1 "); yield; waitfor(G >= 2); printf("c2 "); if (G == 3) abort; printf("c3 "); }
    costate { waitfordone { r = tw(k + 1); } printf("r%d ", r); }
    costate { f = waitforfirstdone { x = ix[0](10); y = ix[1](20); } printf("f%d %d ", f, x); }
    costate { waitfordone { u = su(1); } printf("u%d ", u); }
    printf("|\n");
  }
  printf("ev %d\n", ev);
}
)";

const std::vector<RuntimeCase> kCases = {
    // The words printf writes for an infinity, a NaN and a null string, also cut by a
    // precision and padded by a width, through printf and sprintf.
    {"PrintfWords",
     R"(unsigned long bits[3];
int main() {
  char b[80];
  float *f;
  bits[0] = 0x7F800000UL; bits[1] = 0xFF800000UL; bits[2] = 0x7FC00000UL;
  f = (float *)bits;
  printf("%f %f %f [%s] [%8s] [%.3s] [%-7s]\n", f[0], f[1], f[2], (char *)0, (char *)0, (char *)0,
         (char *)0);
  sprintf(b, "%5f|%-5f|%+f|%s", f[0], f[2], f[0], (char *)0);
  printf("%s\n", b);
  return 0;
}
)",
     "inf -inf nan [(null)] [  (null)] [] [(null) ]\n  inf|nan  |+inf|(null)\n"},
    {"RootSlicesAndCofunctions", padding_function() + kConcurrent,
     "c1 |\na s2 u7 |\nc2 c3 r2 f1 11 |\na s3 c1 u7 |\nc2 c3 |\nev 5\n"},
    // paddr of root constants, of a variable and of an automatic hands xmem2root the bytes a
    // C read gives, and root2xmem writes where C reads.
    {"PhysicalAddressesOfData",
     R"(const long KV = 0x12345678L;
const char KS[] = "spaces";
long g;
int main() {
  long b;
  char s[8];
  int a, c;
  b = 0;
  xmem2root(&b, paddr(&KV), 4);
  xmem2root(s, paddr(KS), 7);
  printf("%lx %s\n", b, s);
  g = 0x0BADF00DL;
  b = 0;
  xmem2root(&b, paddr(&g), 4);
  a = 0x5A5A;
  c = 0;
  xmem2root(&c, paddr(&a), 2);
  root2xmem(paddr(&g), &KV, 4);
  printf("%lx %x %lx\n", b, c, g);
  return 0;
}
)",
     "12345678 spaces\nbadf00d 5a5a 12345678\n"},
};

class SeparateSpacesRuntime
    : public Folder,
      public ::testing::WithParamInterface<std::tuple<RuntimeCase, ProcessorVariant>> {};

TEST_P(SeparateSpacesRuntime, GivesWhatOneSpaceGives)
{
    const auto &[c, variant] = GetParam();
    expect_program_prints(dir, variant, "runtime", c.source, c.output);
}

INSTANTIATE_TEST_SUITE_P(All, SeparateSpacesRuntime,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kRunVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

}  // namespace
