// kxccgold: the host model of the programs in tests/data/cc: prints what the program CASE
// (CASE.c there) must print on the board, computed on the host with the target's types (int
// and unsigned of 16 bits, long of 32, char unsigned, IEEE single float) and the results our
// runtime library documents where C leaves them open (TARGET/lib/CONTRACT.md: the most
// negative value divided by -1 is itself; shift counts are taken modulo 32, and a 16-bit value
// shifted by 16 or more gives 0, or -1 for a negative one shifted right; float to an integer
// truncates, then keeps the low bits). The golden files (CASE.out) are its output; a test
// checks that they still are.
//   kxccgold CASE
#include "ToolMain.h"
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace {

using i16 = int16_t;
using u16 = uint16_t;
using i32 = int32_t;
using u32 = uint32_t;

// ---- the target's operators ----------------------------------------------------------------

i16 add16(i16 a, i16 b) { return static_cast<i16>(static_cast<u16>(a + b)); }
i16 sub16(i16 a, i16 b) { return static_cast<i16>(static_cast<u16>(a - b)); }
i16 mul16(i16 a, i16 b) { return static_cast<i16>(static_cast<u16>(static_cast<u32>(a) * static_cast<u32>(b))); }
i16 div16(i16 a, i16 b) { return (a == INT16_MIN && b == -1) ? a : static_cast<i16>(a / b); }
i16 mod16(i16 a, i16 b) { return (a == INT16_MIN && b == -1) ? 0 : static_cast<i16>(a % b); }
i16 shl16(i16 a, int count)
{
    const int k = count & 31;
    return k >= 16 ? 0 : static_cast<i16>(static_cast<u16>(static_cast<u16>(a) << k));
}
i16 sar16(i16 a, int count)
{
    const int k = count & 31;
    return k >= 16 ? (a < 0 ? -1 : 0) : static_cast<i16>(a >> k);
}
u16 shr16(u16 a, int count)
{
    const int k = count & 31;
    return k >= 16 ? 0 : static_cast<u16>(a >> k);
}

i32 add32(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) + static_cast<u32>(b)); }
i32 sub32(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) - static_cast<u32>(b)); }
i32 mul32(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) * static_cast<u32>(b)); }
i32 div32(i32 a, i32 b) { return (a == INT32_MIN && b == -1) ? a : a / b; }
i32 mod32(i32 a, i32 b) { return (a == INT32_MIN && b == -1) ? 0 : a % b; }
i32 shl32(i32 a, int count) { return static_cast<i32>(static_cast<u32>(a) << (count & 31)); }
i32 sar32(i32 a, int count) { return a >> (count & 31); }
u32 shr32(u32 a, int count) { return a >> (count & 31); }

// Float to an integer of `bits`: truncated toward zero, then the low bits (NaN and the
// infinities give 0).
u32 float_bits(float f, int bits)
{
    if (std::isnan(f) || std::isinf(f))
        return 0;
    const int64_t whole = static_cast<int64_t>(std::trunc(static_cast<double>(f)));
    const uint64_t mask = bits == 32 ? 0xFFFFFFFFull : (1ull << bits) - 1;
    return static_cast<u32>(static_cast<uint64_t>(whole) & mask);
}

// %d of an int, %u of an unsigned, %ld of a long, %lu of an unsigned long, %f of a float.
int d(i16 v) { return v; }
unsigned u(u16 v) { return v; }
long ld(i32 v) { return v; }
unsigned long lu(u32 v) { return v; }
double f(float v) { return v; }

// ---- the programs ------------------------------------------------------------------------------

void int16_case()
{
    const i16 values[8] = {7, -7, 100, -100, 32767, -32768, 1, -1};
    const i16 divisors[5] = {3, -3, 7, -1, 2};
    const int counts[7] = {0, 1, 3, 15, 16, 31, 32};
    for (i16 a : values) {
        for (i16 b : divisors)
            std::printf("%d %d: %d %d %d %d %d\n", d(a), d(b), d(add16(a, b)), d(sub16(a, b)),
                        d(mul16(a, b)), d(div16(a, b)), d(mod16(a, b)));
        std::printf("%d: %d %d %d %d %d\n", d(a), d(mul16(a, 3)), d(mul16(a, 10)),
                    d(mul16(a, -5)), d(mul16(a, 256)), 0);
        const u16 w = static_cast<u16>(a);
        std::printf("%u: %u %u %u %u %x %X\n", u(w), u(w / 7), u(w % 7),
                    u(static_cast<u16>(w * 5u)), u(static_cast<u16>(w + 4000u)), u(w), u(w));
        for (int c : counts)
            std::printf("<<%d %d %d %u\n", c, d(shl16(a, c)), d(sar16(a, c)), u(shr16(w, c)));
    }
}

void long_case()
{
    const i32 values[7] = {7, -7, 100000, -100000, 2147483647, INT32_MIN, -1};
    const i32 divisors[4] = {3, -70000, -1, 65536};
    const int counts[8] = {0, 1, 15, 16, 31, 32, 33, 255};
    for (i32 a : values) {
        const u32 ua = static_cast<u32>(a);
        for (i32 b : divisors) {
            const u32 ub = static_cast<u32>(b);
            std::printf("%ld %ld: %ld %ld %ld %ld %ld\n", ld(a), ld(b), ld(add32(a, b)),
                        ld(sub32(a, b)), ld(mul32(a, b)), ld(div32(a, b)), ld(mod32(a, b)));
            std::printf("%lu %lu: %lu %lu %lx\n", lu(ua), lu(ub), lu(ua / ub), lu(ua % ub),
                        lu(ua * ub));
            std::printf("%d%d%d%d%d%d %d%d%d%d\n", a < b, a > b, a <= b, a >= b, a == b, a != b,
                        ua < ub, ua > ub, ua <= ub, ua >= ub);
        }
        for (int c : counts)
            std::printf("<<%d %ld %ld %lu\n", c, ld(shl32(a, c)), ld(sar32(a, c)),
                        lu(shr32(ua, c)));
    }
}

void float_case()
{
    const float values[6] = {1.5f, -2.25f, 0.1f, 1000000.0f, 0.0f, 3.0f};
    for (float a : values) {
        for (float b : values) {
            const float quotient = b == 0 ? 0.0f : a / b;
            std::printf("%f %f: %f %f %f %f", f(a), f(b), f(a + b), f(a - b), f(a * b),
                        f(quotient));
            std::printf(" %d%d%d%d%d%d\n", a < b, a > b, a <= b, a >= b, a == b, a != b);
        }
    }
}

void convert_case()
{
    const i32 sources[6] = {0, 65, 300, -2, 70000, -123456};
    for (i32 l : sources) {
        const uint8_t c = static_cast<uint8_t>(l);
        const i16 n = static_cast<i16>(l);
        std::printf("%ld: %d %d %u %lu %f\n", ld(l), c, d(n), u(static_cast<u16>(l)),
                    lu(static_cast<u32>(l)), f(static_cast<float>(l)));
        const uint8_t c7 = static_cast<uint8_t>(n & 0x7F);
        std::printf(" c %d %u %ld %lu %f\n", c7, u(c7), ld(c7), lu(c7), f(c7));
        std::printf(" i %u %ld %lu %f %d\n", u(static_cast<u16>(n)), ld(n),
                    lu(static_cast<u32>(static_cast<i32>(n))), f(static_cast<float>(n)), c7);
        const u16 w = static_cast<u16>(l);
        std::printf(" u %d %ld %lu %f\n", d(static_cast<i16>(w)), ld(w), lu(w),
                    f(static_cast<float>(w)));
        const u32 ul = static_cast<u32>(l);
        std::printf(" ul %d %u %ld %f\n", d(static_cast<i16>(ul)), u(static_cast<u16>(ul)),
                    ld(static_cast<i32>(ul)), f(static_cast<float>(ul)));
        const float x = static_cast<float>(l) * 1.25f;
        std::printf(" f %f %d %d %u %ld %lu\n", f(x), static_cast<int>(float_bits(x, 8)),
                    d(static_cast<i16>(float_bits(x, 16))), u(static_cast<u16>(float_bits(x, 16))),
                    ld(static_cast<i32>(float_bits(x, 32))), lu(float_bits(x, 32)));
    }
}

void program_case()
{
    struct point {
        i16 x, y;
        i32 weight;
    };
    const point a{3, -4, 100000};
    point b = a;
    b.x = add16(b.x, 5);
    b.weight = mul32(b.weight, 2);
    std::printf("%d %d %ld / %d %d %ld\n", d(a.x), d(a.y), ld(a.weight), d(b.x), d(b.y),
                ld(b.weight));
    const u32 word = 0x12345678;  // stored least significant byte first
    std::printf("%x %x %x %x\n", word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF, word >> 24);
    const i16 squares[6] = {0, 1, 4, 9, 16, 25};
    i16 total = 0;
    for (i16 v : squares)
        total = add16(total, v);
    const char name[] = "korvex";
    std::printf("%s %d %d\n", name, d(total), static_cast<int>(sizeof name));
    i16 (*op)(i16) = [](i16 v) { return mul16(v, 2); };
    std::printf("%d", d(op(21)));
    op = [](i16 v) { return sub16(0, v); };
    std::printf(" %d\n", d(op(21)));
    i16 fact7 = 1;
    for (i16 k = 2; k <= 7; ++k)
        fact7 = mul16(fact7, k);
    std::printf("%d %d\n", d(fact7), 1);
    static i16 calls = 10;
    const auto counter = [] { return ++calls; };
    const i16 first = counter(), second = counter();
    std::printf("%d %d %d\n", d(first), d(second), d(counter()));
    const char *dense[] = {"zero", "one", "two", "three", "four"};
    for (int i = -1; i < 7; ++i)
        std::printf("%s ", i >= 0 && i <= 4 ? dense[i] : "many");
    const auto sparse = [](int k) {
        switch (k) {
        case -1000: return 1;
        case 7: return 2;
        case 300: return 3;
        case 30000: return 4;
        default: return 0;
        }
    };
    std::printf("\n%d %d %d %d %d\n", sparse(-1000), sparse(7), sparse(300), sparse(30000),
                sparse(8));
    int i = 0;
    do
        ++i;
    while (i < 5);
    std::printf("goto %d\n", i);
}

void printf_case()
{
    std::printf("[%d] [%i] [%u] [%x] [%X] [%c] [%s] [%%]\n", -42, 42, 65000u, 0xBEEFu, 0xBEEFu,
                'k', "text");
    std::printf("[%6d] [%-6d] [%06d] [%+d] [% d] [%+d]\n", 42, 42, -42, 42, 42, -42);
    std::printf("[%8x] [%-8X] [%08x] [%#x] [%#X]\n", 0x1Fu, 0x1Fu, 0x1Fu, 255u, 255u);
    std::printf("[%10s] [%-10s] [%.2s] [%5c]\n", "abc", "abc", "abc", 'z');
    std::printf("[%ld] [%lu] [%lx] [%12ld] [%-12lu] [%012lx]\n", -100000L, 4000000000UL,
                0xDEADBEEFUL, -7L, 7UL, 0xABCUL);
    std::printf("[%f] [%.2f] [%10.3f] [%-10.1f] [%+.0f] [%#.0f] [%f]\n", f(3.14159f), f(2.5f),
                f(-1.0625f), f(0.5f), f(2.5f), f(3.0f), f(1234567.0f));
    std::printf("[%*d] [%-*d] [%.*f]\n", 5, 1, 5, 1, 3, f(1.5f));
    char buffer[40];
    const int n = std::snprintf(buffer, sizeof buffer, "%s-%d-%x", "id", 12, 255u);
    std::printf("%s %d %d\n", buffer, n, static_cast<int>(std::strlen(buffer)));
}

// xmemcall.c: functions in extended memory reached every way (direct, forward, pointers,
// "#asm", a chain).
i32 xmem_later(int n, i32 v)
{
    for (; n > 0; --n)
        v = add32(mul32(v, 3), n);
    return v;
}

i32 xmem_mixed(int n, i32 v)
{
    i32 acc = v;
    for (int i = 0; i < n; ++i) {
        switch (i & 3) {
        case 0: acc = sub32(mul32(acc, 7), i); break;
        case 1: acc = add32(acc, mul32(mul16(static_cast<i16>(i), 3), 1000)); break;
        case 2: acc = acc ^ 0x5A5A; break;
        default: acc = div32(acc, 3); break;
        }
    }
    return acc;
}

void xmemcall_case()
{
    const i16 triple14 = mul16(14, 3);
    std::printf("%d %d\n", d(triple14), d(add16(mul16(4, 3), sub16(4, 100))));
    std::printf("%ld %ld\n", ld(xmem_later(5, 2)), ld(xmem_mixed(9, 100)));
    std::printf("%ld %ld\n", ld(xmem_mixed(6, -40)), ld(add32(xmem_mixed(5, 1), 1)));
    std::printf("%ld %ld\n", ld(sub32(xmem_later(3, 10), 1)), ld(add32(xmem_later(4, -3), 1)));
    std::printf("%d: %ld\n", 0, ld(xmem_later(2, 50)));
    std::printf("%d: %ld\n", 1, ld(xmem_mixed(3, 50)));
    std::printf("%d: %ld\n", 2, ld(xmem_later(4, 50)));
    std::printf("%d\n", d(mul16(21, 3)));
    std::printf("%d\n", 10);
}

// compare.c: comparisons and logical operators are ints, folded or not.
void compare_case()
{
    std::printf("1 7\n");
    std::printf("2 2 2 2 2\n");
    std::printf("%d %d %d\n", 0.5f == 1.0f / 2.0f, 1, 0);
    std::printf("0 1 1 1\n");
    std::printf("1 0 2\n");
    std::printf("40 3 -1\n");
}

// asmfwd.c: forward references of "#asm" in a function body.
void asmfwd_case() { std::printf("%d %d %d\n", 42, d(mul16(5, 3)), 1234); }

// builtins.c: ipset/ipres and CofuncMaxInstance from C; the bit operations on two bytes.
void builtins_case()
{
    std::printf("3 7\n");
    uint8_t flags[2] = {0, 0x80};
    const auto set = [&flags](unsigned n) { flags[n / 8] |= uint8_t(1u << (n & 7)); };
    const auto res = [&flags](unsigned n) { flags[n / 8] &= uint8_t(~(1u << (n & 7))); };
    const auto bit = [&flags](unsigned n) { return (flags[n / 8] >> (n & 7)) & 1; };
    set(1);
    set(10);
    res(15);
    set(7);
    res(1);
    std::printf("%x %x %d %d %d %d\n", flags[0], flags[1], bit(7), bit(10), bit(1), bit(15));
}

// bitvars.c: the bit operations with bit numbers computed at run time (address + n / 8, bit
// n % 8), on an int (little-endian) and on four bytes.
void bitvars_case()
{
    uint8_t mem[6] = {};  // k in 0..1, flags in 2..5
    const auto set = [&mem](unsigned at, unsigned n) { mem[at + n / 8] |= uint8_t(1u << (n & 7)); };
    const auto res = [&mem](unsigned at, unsigned n) { mem[at + n / 8] &= uint8_t(~(1u << (n & 7))); };
    const auto bit = [&mem](unsigned at, unsigned n) { return (mem[at + n / 8] >> (n & 7)) & 1; };
    const auto k = [&mem] { return int(mem[0] | mem[1] << 8); };
    mem[0] = 5;
    set(0, unsigned(k() + 2));
    std::printf("%d\n", k());
    const unsigned n = 9;
    set(2, n);
    set(2, n - 6);
    set(2, n * 3 - 2);
    res(2, n - 6);
    res(3, n - 8);
    set(3, n - 8 + 7);
    for (unsigned i = 0; i < 32; i++)
        std::printf("%d", bit(2, i));
    std::printf("\n");
    for (unsigned i = 0; i < 32; i += 5)
        set(2, i);
    std::printf("%x %x %x %x\n", mem[2], mem[3], mem[4], mem[5]);
    res(0, unsigned(k() - 126));
    std::printf("%d %d %d\n", k(), bit(0, unsigned(k() - 3)), bit(0, unsigned(k() - 4)));
}

// octal.c: %o as the host's printf gives it, NULL a null pointer (2 bytes).
void octal_case()
{
    std::printf("[%o] [%o] [%5o] [%-5o] [%05o] [%#o] [%#o] [%.3o] [%#5o]\n", 0u, 8u, 64u, 7u, 9u,
                8u, 0u, 5u, 8u);
    std::printf("[%lo] [%12lo] [%#lo] [%o] [%-8lo]\n", 2147483647UL, 65536UL, 8UL, 65535u, 9UL);
    std::printf("1 1 2\n");
}

// fnreturn.c: functions returning pointers to functions, picked and called.
void fnreturn_case()
{
    std::printf("%d %d %d %d %d\n", add16(30, 12), sub16(30, 12), add16(5, 6), 1,
                sub16(100, 1));
}

// retfptr.c: each call through a returned pointer with its arguments converted to the
// pointer's parameter types (int 16 bits, unsigned char 8, float single), the results as longs.
void retfptr_case()
{
    const auto h1 = [](i16 a, i32 b) { return static_cast<i32>(static_cast<u32>(b) + static_cast<u32>(a)); };
    const auto h2 = [](i16 a, i32 b) { return static_cast<i32>(static_cast<u32>(b) - static_cast<u32>(a)); };
    const auto narrow = [](uint8_t c, i16 d) { return add16(c, d); };
    const auto half = [](float x) { return static_cast<i32>(x / 2); };
    const i32 big = 0x12345;
    const i16 i = 6;
    const i16 big_int = static_cast<i16>(big);
    std::printf("%" PRId32 " %" PRId32 " %" PRId32 "\n", h1(5, 6), h1(5, 6), h1(5, 6));
    std::printf("%" PRId32 " %" PRId32 " %" PRId32 "\n", h2(i, 100), h1(i, i), h2(big_int, 100));
    std::printf("%" PRId32 " %" PRId32 " %" PRId32 "\n", h1(5, 6), h2(i, 7), h1(i, 7));
    std::printf("%d %d\n", narrow(static_cast<uint8_t>(0x1FF), 2),
                narrow(static_cast<uint8_t>(big), big_int));
    std::printf("%" PRId32 " %" PRId32 "\n", half(7.0f), half(static_cast<float>(big)));
    std::printf("%" PRId32 " %" PRId32 "\n", h1(5, 6), h2(big_int, i));
    std::printf("%" PRId32 "\n", h1(5, 6));
    std::printf("%" PRId32 " %" PRId32 "\n", h2(i, big), h2(big_int, 100));
    std::printf("%" PRId32 " %" PRId32 " %" PRId32 "\n", h1(5, 6), h1(i, big), h2(big_int, 100));
    std::printf("%" PRId32 " %" PRId32 " %" PRId32 "\n", h2(big_int, 100), h1(i, 7), h2(i, big));
    std::printf("%" PRId32 " %" PRId32 " %" PRId32 "\n", h1(5, 6), h2(big_int, i), h2(big_int, 100));
    std::printf("%" PRId32 " %" PRId32 "\n", h1(5, 6), h2(big_int, 100));
}

// octalzero.c: the same formats through the host's printf and snprintf.
void octalzero_case()
{
    char buf[40];
    std::printf("%c\n", '0');
    int r = std::printf("[%#.0o]\n", 0u);
    std::printf("%d\n", r);
    r = std::snprintf(buf, sizeof buf, "[%c%#.0o]", '0', 0u);
    std::printf("%d %s\n", r, buf);
    std::printf("[%c%#.0lo][%c%#.0x][%c%#.0X][%c%.0o]\n", '0', 0UL, '0', 0u, '0', 0u, '0', 0u);
    std::printf("[%c%#3.0o][%c%#-3.0o][%c%#.1o][%c%#.3o][%c%#.3o]\n", '0', 0u, '0', 0u, '0', 0u,
                '0', 8u, '0', 0u);
    r = std::snprintf(buf, sizeof buf, "[%c%#5.0o][%c%#.0o][%c%#.0x]", '7', 0u, '0', 0u, '0', 0u);
    std::printf("%d %s\n", r, buf);
}

// xmemread.c: the import of xmemread.txt (its length, then its first line), an xdata table of
// ints, a root buffer written through its physical address (the lowest byte first), the same
// across a 64 KB boundary, and two spans outside the 1 MB physical space refused.
void xmemread_case()
{
    const std::string text = "first line of the import\nsecond line\n";
    std::printf("%zu [%s]\n", text.size(), text.substr(0, text.find('\n')).c_str());
    std::printf("%d %d\n", 10, 40);
    const u16 word = 0x1234;
    const u32 value = 0x56789ABCu;
    std::printf("%x %x %x %" PRIx32 "\n", word & 0xFF, word >> 8, word, value);
    std::printf("kx\n");
    const u32 across = 0x11223344u;
    std::printf("%" PRIx32 " %x %x\n", across, (across >> 8) & 0xFF, (across >> 16) & 0xFF);
    std::printf("-1 -1 z\n");
}

// xmempages.c: 16-bit mixing rounds (acc * 5 + k, then acc ^ (acc >> 3), k counting up from a
// base), spread over long xmem functions that call each other.
u16 mix64(u16 acc, int base)
{
    for (int j = 0; j < 64; ++j) {
        acc = static_cast<u16>(acc * 5u + static_cast<u16>(base + j));
        acc = static_cast<u16>(acc ^ (acc >> 3));
    }
    return acc;
}

u16 mix_a(u16 acc, int rounds)
{
    for (int r = 0; r < rounds; ++r)
        acc = mix64(mix64(acc, r), r + 64);
    return acc;
}

u16 mix_b(u16 acc, int rounds)
{
    for (int r = 0; r < rounds; ++r) {
        acc = mix64(mix64(acc, r * 2), r * 3);
        acc = static_cast<u16>(acc + mix_a(acc, 1));
    }
    return acc;
}

i32 mix_c(u16 (*f)(u16, int), u16 acc)
{
    i32 total = 0;
    for (int r = 0; r < 3; ++r) {
        acc = mix64(mix64(acc, r + 7), r + 9);
        total = static_cast<i32>(static_cast<u32>(total) + f(acc, 2));
    }
    return total;
}

void xmempages_case()
{
    std::printf("%u %u\n", mix_a(1, 1), mix_a(12345, 3));
    std::printf("%u\n", mix_b(7, 2));
    std::printf("%" PRId32 " %" PRId32 "\n", mix_c(mix_a, 3), mix_c(mix_b, 99));
}

// cofunc.c: main's loop of 8 passes. A cofunction that yields y times returns y passes after
// the one it was called in (an abort at once, with -1 as the waitfordone's value); a waitfordone
// goes on to what follows it in the pass its last call returns. The unnamed costatement starts
// again the pass after it ends; the named one ("init_on") runs once.
void cofunc_case()
{
    for (int pass = 0; pass < 8; ++pass) {
        if (pass % 2 == 1)  // twice yields once: called at even passes, back at odd ones
            std::printf("%d: twice %d %d\n", pass, add16(21, 21), 1);
        if (pass == 2)  // acc yields twice, each instance with its own local
            std::printf("%d: acc %d %d\n", pass, add16(10, 1), add16(20, 1));
        if (pass == 4) {  // outer: inner's yield, then its own
            std::printf("%d: outer %d\n", pass, mul16(add16(3, 1), 2));
            std::printf("%d: stop %d %d\n", pass, -1, 7);
        }
        if (pass == 5)
            std::printf("%d: far %d\n", pass, add16(5, 100));
    }
}

// asmccall.c: xmem functions called from C statements in "#asm", in root and in xmem code.
i16 triple16(i16 v) { return mul16(v, 3); }
i32 widen32(i32 a, i16 b) { return add32(mul32(a, 10), b); }
void asmccall_case()
{
    const i16 h = triple16(5);
    const i32 w = widen32(-12345, 7);
    const i16 k = add16(triple16(h), 1);
    std::printf("%d %ld %d %d\n", d(h), ld(w), d(k), d(triple16(5)));
    const i16 h2 = add16(triple16(4), triple16(2));
    std::printf("%d %ld\n", d(h2), ld(widen32(w, h2)));
}

// asmdata.c: "#asm" labels as C data (extern objects, a structure, a constant table) and as C
// functions (a prototype, a label C never declared, through pointers).
void asmdata_case()
{
    std::printf("%d %d %d %d\n", 4321, 20, -5, 17);
    std::printf("%s %d %d %d\n", "abc", 3000, 555, 555);
    std::printf("%d %d %d %d\n", 42, d(mul16(-21, 2)), d(mul16(300, 2)), 1 + 2 + 3);
    std::printf("%d %d\n", 1 + 3, 10 + 30);
}

// asmxmem.c: "#asm xmem" functions called from C: a * 2, a + 1, 99, 123 and a long's two words
// swapped.
void asmxmem_case()
{
    const auto ax = [](i16 a) { return mul16(a, 2); };
    const auto ay = [](i16 a) { return add16(a, 1); };
    std::printf("%d %d %d %d\n", d(ax(5)), d(ay(7)), 99, d(add16(ax(100), 99)));
    std::printf("%d %d %d %d\n", 123, d(ax(21)), d(ay(-1)), 99);
    std::printf("%d %lx\n", d(add16(ax(1000), ay(1000))), 0x56781234ul);
}

// lcallfn.c: long-call functions.
void lcallfn_case()
{
    i16 fact = 1;
    for (i16 n = 2; n <= 7; ++n)
        fact = mul16(fact, n);
    const auto fwd = [](i16 a, i32 b) { return add16(a, static_cast<i16>(b / 1000)); };
    std::printf("%ld %d %d\n", ld(mul32(-70000, 3)), d(fact), d(add16(fwd(4, 100000), 1)));
    std::printf("%d %ld %d %d\n", 120, ld(mul32(12345, -2)), 10 - 3, 3 * 5);
    std::printf("%d %ld %d\n", 9 + 1, ld(mul32(-40000, 2)), d(fwd(-3, 2500)));
}

// blockstatic.c: initialised statics of inner blocks read back.
void blockstatic_case()
{
    i16 x = add16(3, 0x0E);
    std::printf("%d\n", d(x));
    x = add16(x, 9);  // pick(0) adds other[2]
    std::printf("%ld %d\n", ld(123456), d(x));
    std::printf("%ld\n", ld(add32(add32(add32(1, 2), 3), add32(add32(40000, 50000), -60000))));
    std::printf("%d %d\n", d(mul16(100, 3)), 0);
    std::printf("%d %d\n", 'n', static_cast<int>(0.5f * 10));
    std::printf("%d\n", d(mul16(-5, 6)));
}

// sharedlong.c: shared and protected longs, a float and a structure copied both ways.
void sharedlong_case()
{
    const i32 sl = add32(mul32(5, 100000), 7);
    const i32 pl = -70000;
    std::printf("%ld %ld %ld %lx\n", ld(sl), ld(pl), ld(add32(sl, pl)), lu(0xFEDCBA98u));
    std::printf("%d\n", static_cast<int>(1.5f * 4 * 10));
    std::printf("%ld %d\n", ld(123456789), -3);
}

// sizeofdecay.c: arrays in arithmetic are pointers (2 bytes); arrays and elements keep theirs.
void sizeofdecay_case()
{
    std::printf("2 2 2 2\n2 %d 2\n%d %d 2 2\n2 2\n3\n", 4 * 4, 5 * 2, 3 * 4 * 4);
}

// condtype.c: "?:" takes the usual arithmetic conversions of its branches.
void condtype_case()
{
    const i16 i = -5;
    const uint8_t c = 200;
    const u16 u = 40000;
    const i32 l = -70000;
    for (int flag = 0; flag < 2; ++flag) {
        const i16 int_or_char = flag ? i : i16(c), char_or_int = flag ? i16(c) : i;
        const u16 unsigned_or_int = flag ? u : static_cast<u16>(i);
        std::printf("%ld %ld ", ld(int_or_char), ld(char_or_int));
        std::printf("%d %d ", int_or_char < 0, sub16(char_or_int, 300) < 0);
        std::printf("%ld %d ", ld(flag ? u : u16(c)), unsigned_or_int > 0);
        std::printf("%ld %ld ", ld(flag ? l : i32(c)), ld(i32(c) - 300));
        std::printf("%d %d\n", d(flag ? i16(uint8_t(add16(i, 1000))) : i),
                    d(flag ? i16(uint8_t(i)) : i));
    }
}

// ptrstore.c: stores through pointers convert as assignments do; floats shown by their bits.
void ptrstore_case()
{
    auto bits = [](float v) {
        u32 b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    // One row: the value every integer target receives (its bits, sign-extended) and the float.
    auto show = [&](i32 w, float to_float) {
        std::printf("%u %d %u %ld %lu %lx\n", unsigned(uint8_t(w)), d(i16(u16(w))), u(u16(w)),
                    ld(w), lu(u32(w)), lu(bits(to_float)));
    };
    show(231, 231.0f);
    show(-1234, -1234.0f);
    show(54321, 54321.0f);
    show(0x12345678, -1193046.0f);
    show(i32(0xFEDCBA98u), 4275878400.0f);
    const float vf = 1234.75f;
    const i32 truncated = i32(float_bits(vf, 32));
    show(truncated, vf);
    std::printf("%ld %ld %ld %ld\n", ld(0x78), ld(0x5678), ld(0x5678), ld(-1234));
    std::printf("%ld %ld %ld %ld\n", ld(truncated), ld(-1234), ld(0x78 + 1), ld(-1234));
}

// structarg.c: a structure assignment's value is the structure.
void structarg_case()
{
    const i16 a = 3, b = -1;
    std::printf("%d %d %d\n", d(b), d(a), d(b));
    std::printf("%d\n", d(a * 100 + b + 7));
    std::printf("%d %d %d\n", d(a * 100 + b + 5), d(a), d(b));
    std::printf("%d\n%d\n", 9, d(b));
    const i32 x = 100000, tsum = x + 1 + 3 - 40;
    std::printf("%ld\n%ld %ld\n", ld(tsum), ld(x), ld(tsum));
}

// leftwaits.c: every operator with a computed, compared or returned left value and right
// operands that branch or read through pointers, per width. A char takes part as an int (its
// value is unsigned), the result is stored in the width's variable.
enum Kind { kInt = 2, kLong = 4, kFloat = 7 };
struct Num {
    Kind kind;
    i32 i;
    float fl;
};
Num num_int(i32 v) { return {kInt, v, 0}; }
Num widen(Num x, Kind kind)
{
    if (x.kind == kind)
        return x;
    if (kind == kFloat)
        return {kFloat, 0, static_cast<float>(x.i)};
    return {kind, x.i, 0};
}
bool truth(Num x) { return x.kind == kFloat ? x.fl != 0.0f : x.i != 0; }

// A comparison's truth (an int), or nothing for another operator.
template <typename T>
std::optional<Num> compare(const std::string &op, T a, T b)
{
    if (op == "<") return num_int(a < b);
    if (op == ">") return num_int(a > b);
    if (op == "<=") return num_int(a <= b);
    if (op == ">=") return num_int(a >= b);
    if (op == "==") return num_int(a == b);
    if (op == "!=") return num_int(a != b);
    return std::nullopt;
}

Num operate(const std::string &op, Num x, Num y)
{
    if (op == "&&")
        return num_int(truth(x) && truth(y));
    if (op == "||")
        return num_int(truth(x) || truth(y));
    // A shift has the type of its left operand; the other operators the wider of the two.
    const bool shift = op == "<<" || op == ">>";
    const Kind kind = shift ? x.kind : std::max(x.kind, y.kind);
    x = widen(x, kind);
    if (!shift)
        y = widen(y, kind);
    if (kind == kFloat) {
        const float a = x.fl, b = y.fl;
        if (const std::optional<Num> truth = compare(op, a, b))
            return *truth;
        const float r = op == "*" ? a * b : op == "/" ? a / b : op == "+" ? a + b : a - b;
        return {kFloat, 0, r};
    }
    const i32 a = x.i, b = y.i;
    if (const std::optional<Num> truth = compare(op, a, b))
        return *truth;
    if (kind == kLong) {
        i32 r = 0;
        if (op == "*") r = mul32(a, b);
        else if (op == "/") r = div32(a, b);
        else if (op == "%") r = mod32(a, b);
        else if (op == "+") r = add32(a, b);
        else if (op == "-") r = sub32(a, b);
        else if (op == "<<") r = shl32(a, static_cast<int>(b));
        else if (op == ">>") r = sar32(a, static_cast<int>(b));
        else if (op == "&") r = a & b;
        else if (op == "^") r = a ^ b;
        else r = a | b;
        return {kLong, r, 0};
    }
    const i16 a16 = static_cast<i16>(a), b16 = static_cast<i16>(b);
    i16 r = 0;
    if (op == "*") r = mul16(a16, b16);
    else if (op == "/") r = div16(a16, b16);
    else if (op == "%") r = mod16(a16, b16);
    else if (op == "+") r = add16(a16, b16);
    else if (op == "-") r = sub16(a16, b16);
    else if (op == "<<") r = shl16(a16, b);
    else if (op == ">>") r = sar16(a16, b);
    else if (op == "&") r = static_cast<i16>(a16 & b16);
    else if (op == "^") r = static_cast<i16>(a16 ^ b16);
    else r = static_cast<i16>(a16 | b16);
    return num_int(r);
}

// The value as the width's variable holds it (`byte`: an unsigned char).
Num store(Num x, Kind kind, bool byte)
{
    if (kind == kFloat)
        return widen(x, kFloat);
    if (kind == kLong)
        return {kLong, x.kind == kFloat ? static_cast<i32>(float_bits(x.fl, 32)) : x.i, 0};
    const i32 bits = x.kind == kFloat ? static_cast<i32>(float_bits(x.fl, 16)) : x.i;
    return num_int(byte ? (bits & 0xFF) : static_cast<i16>(bits));
}

struct WidthModel {
    Kind kind;
    bool byte;
    const char *computed;  // the operator of the computed left value
    Num a, b, y, z, v;
};

void leftwaits(const WidthModel &w)
{
    const auto keep = [&w](Num x) { return store(x, w.kind, w.byte); };
    const Num one = num_int(1), zero = num_int(0);
    const Num gl = {kLong, 70000, 0}, gi0 = zero;
    const Num lefts[3] = {keep(operate(w.computed, w.a, w.b)), operate("<", one, num_int(2)),
                          keep(operate("-", w.a, w.b))};
    const Num rights[12] = {
        w.y, w.z, w.y, operate("&&", num_int(2), w.y),
        operate("+", operate("&&", gi0, w.y), w.z), operate("||", zero, w.y),
        operate("||", num_int(2), w.y), w.v, w.v, operate("<", gi0, gl).i ? w.v : w.y,
        operate("+", operate("<", w.y, w.z), num_int(2)), operate("+", one, w.z)};
    const char *integral[] = {"*", "/", "%", "+", "-", "<<", ">>", "<", ">",
                              "<=", ">=", "==", "!=", "&", "^", "|", "&&", "||"};
    const char *floating[] = {"*", "/", "+", "-", "<", ">", "<=", ">=", "==", "!=", "&&", "||"};
    for (const Num &left : lefts) {
        const bool is_float = w.kind == kFloat;
        const std::size_t count = is_float ? std::size(floating) : std::size(integral);
        for (std::size_t n = 0; n < count; ++n) {
            const std::string op = is_float ? floating[n] : integral[n];
            for (std::size_t r = 0; r < std::size(rights); ++r) {
                const Num value = keep(operate(op, left, rights[r]));
                const char *gap = r + 1 < std::size(rights) ? " " : "\n";
                if (is_float)
                    std::printf("%f%s", f(value.fl), gap);
                else if (w.kind == kLong)
                    std::printf("%ld%s", ld(value.i), gap);
                else
                    std::printf("%d%s", static_cast<int>(value.i), gap);
            }
        }
    }
}

// Char, int, long and float, in the order of the program.
void leftwaits_case()
{
    leftwaits({kInt, true, "^", num_int(0xF0), num_int(0x3C), num_int(3), num_int(5), num_int(6)});
    leftwaits({kInt, false, "|", num_int(-300), num_int(7), num_int(3), num_int(5), num_int(9)});
    leftwaits({kLong, false, "*", {kLong, -100000, 0}, {kLong, 3, 0}, {kLong, 65541, 0},
               {kLong, 9, 0}, {kLong, 123456, 0}});
    const auto fl = [](float x) { return Num{kFloat, 0, x}; };
    leftwaits({kFloat, false, "*", fl(1.5f), fl(-2.25f), fl(2.5f), fl(-0.5f), fl(0.25f)});
}

// rightread.c: left values beside right operands read through pointers, indexed, called or
// branching, and compound assignments.
void rightread_case()
{
    const i32 a = 5, b = 1;
    const i32 la[3] = {100, add32(200, 300), 300};  // la[1] += la[2]
    std::printf("%ld %ld %d %ld %ld\n", ld(add32(add32(a, 1), b)), ld(mul32(a | 2, b)),
                (a | 2) == b, ld(sub32(a | 2, b)), ld(sub32(a | 2, b)));
    const u32 ua = 0x80000001u, ub = 3;
    std::printf("%lu %f\n", lu((ua | 2) + ub), f(1.5f * 2 - 0.25f));
    const i16 less = 1;  // i < k
    std::printf("%d %d %d %d %d\n", d(add16(less, 30)), d(add16(less, mul16(2, 10))),
                d(add16(less, 5 < 9)), d(add16(less, a == 0)), d(mul16(add16(1, 2), a < b)));
    std::printf("%d %ld %ld %d %d\n", d(add16(5, 3)), ld(sub32(7, 1)), ld(la[1]), d(add16(10, 1)),
                (5 ^ 9) + 5);
    std::printf("%ld %ld %ld\n", ld(la[1]), ld(add32(mul32(a, 3), la[2])),
                ld(add32(add32(mul32(a, 3), la[2]), b)));
}

// branchstore.c: stores through computed addresses whose value branches.
void branchstore_case()
{
    const i32 l = 100000;
    const i16 c = 20;
    std::printf("%d %ld %d %d %d %d %d\n", 5, ld(l), 1, 300, add16(1, 1), d(c), 9);
    std::printf("%f %f %d %d %d %ld\n", f(1.5f), f(0.5f), 1, 77, d(add16(20, 9)),
                ld(sub32(l, 1)));
}

// signedzero.c: float results by their bits. None of the program's operands is a NaN, so every
// NaN is one an invalid operation made: 0xFFC00000 on the board, whatever NaN the host makes.
u32 zero_bits(float v)
{
    if (std::isnan(v))
        return 0xFFC00000u;
    u32 b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

void signedzero_case()
{
    const auto b = [](float v) { return lu(zero_bits(v)); };
    const float inf = 1e38f * 10.0f;
    const float values[8] = {0.0f, -0.0f, 2.5f, -2.5f, 1e-30f, -1e-30f, inf, -inf};
    for (float a : values)
        for (float c : values)
            std::printf("%08lx %08lx: %08lx %08lx %08lx %08lx\n", b(a), b(c), b(a + c), b(a - c),
                        b(a * c), b(a / c));
    for (float a : values) {
        std::printf("%08lx +: %08lx %08lx %08lx %08lx %08lx %08lx\n", b(a), b(a + 0.0f),
                    b(0.0f + a), b(a + -0.0f), b(a - 0.0f), b(a - -0.0f), b(0.0f - a));
        std::printf("%08lx *: %08lx %08lx %08lx %08lx %08lx %08lx\n", b(a), b(a * 0.0f),
                    b(0.0f * a), b(a * -0.0f), b(a * 0.0f), b(a * 1.0f), b(-a));
        std::printf("%08lx /: %08lx %08lx %08lx %08lx %08lx %08lx\n", b(a), b(0.0f / a),
                    b(-0.0f / a), b(a / 1.0f), b(a * 0.0f), b(a + 0.0f), b(0.0f / a));
    }
    for (i16 n : {i16(0), i16(-3), i16(3)}) {
        const float x = n;
        std::printf("%d: %08lx %08lx %08lx %08lx %08lx\n", d(n), b(x * 0.0f), b(x * -0.0f),
                    b(x + -0.0f), b(0.0f / x), b(x - -0.0f));
    }
    std::printf("%08lx %08lx %08lx %08lx %08lx %08lx\n", b(-1.0f * 0.0f), b(0.0f * -1.0f),
                b(-0.0f * 2.0f), b(-0.0f * -0.0f), b(-0.0f / 2.0f), b(0.0f / -2.0f));
    std::printf("%08lx %08lx %08lx %08lx %08lx %08lx\n", b(-0.0f + -0.0f), b(-0.0f + 0.0f),
                b(0.0f + -0.0f), b(-0.0f - 0.0f), b(0.0f - 0.0f), b(-0.0f - -0.0f));
    std::printf("%08lx %08lx %08lx %08lx %08lx\n", b(2.0f - 2.0f), b(-2.0f + 2.0f), b(-(0.0f)),
                b(1e-30f * -1e-30f), b(-1e-30f / 1e30f));
    // -0 and -0.5 to int, long, unsigned, unsigned long and char: all 0.
    std::printf("0 0 0 0 0\n0 0 0 0 0\n0 0 0 0\n");
    const float nz = -0.0f;
    std::printf("%d %d %d %d %d %s\n", nz != 0.0f, !(nz != 0.0f), nz == 0.0f, nz < 0.0f,
                nz == 0.0f, nz != 0.0f ? "true" : "false");
    std::printf("%f %.0f %.2f %f %f\n", f(nz), f(nz), f(nz), f(-1e-30f), f(-0.0f));
}

// condstruct.c: "?:" of two structures of one type picks the whole structure.
void condstruct_case()
{
    struct Pt {
        int x, y;
    };
    const Pt s{1, 2}, t{3, 4};
    for (int flag = 0; flag < 2; ++flag) {
        const Pt r = flag ? s : t;
        std::printf("%d %d %d %d\n", r.x, r.y, (flag ? s : t).y, (flag ? t : s).x);
    }
}

// blockstruct.c: structures, unions and arrays of structures in inner blocks, with and without
// a frame pointer. A union's int and char are the low bytes of its long (little-endian).
struct BlockPt {
    i16 x, y;
};
i16 block_sum(BlockPt p) { return add16(mul16(p.x, 10), p.y); }
BlockPt block_make(i16 x) { return {x, static_cast<i16>(-x)}; }
i16 low16(i32 l) { return static_cast<i16>(static_cast<u16>(static_cast<u32>(l))); }
int low8(i32 l) { return static_cast<int>(static_cast<uint8_t>(static_cast<u32>(l))); }

void blockstruct_bare(int flag)
{
    BlockPt s{1, 2}, t{3, 4};
    BlockPt r = flag ? s : t;
    std::printf("bare %d %d %d %d %d %d\n", r.x, r.y, (flag ? s : t).y, (flag ? t : s).x, s.x,
                t.y);
    const i32 w = 0x12345678;
    const i16 a0 = add16(s.x, t.y), a2 = -6;
    std::printf("%x %d %ld %c %d %d\n", u(static_cast<u16>(low16(w))), low8(w), ld(70000), 'q',
                d(a0), d(a2));
    t = s;
    s.y = 9;
    r = block_make(static_cast<i16>(20 + flag));
    std::printf("%d %d %d %d %d\n", t.y, s.y, d(block_sum(t)), r.x, r.y);
    const BlockPt far69 = r;
    BlockPt last = far69;
    last.y = add16(add16(last.y, far69.x), s.y);
    std::printf("%d %d %d\n", last.x, last.y, d(block_sum(far69)));
    // far[0] holds t; w becomes v (70000) when flag is set
    const BlockPt far0 = t;
    const i32 v = 70000, picked = flag ? v : w;
    std::printf("%ld %d %d %d\n", ld(picked), d(low16(flag ? picked : v)),
                (flag ? far0 : far69).y, (flag ? far69 : far0).x);
}

void blockstruct_bodies(int flag)
{
    if (flag)
        std::printf("if %d %d\n", flag, 20);
    else
        std::printf("else %c %d\n", low8(0x4142), d(0x4142));
    for (int n = 2; n > 0; --n)
        std::printf("while %d %d %d\n", n * 10, n, n * 10 + n);
    std::printf("do %ld %d %c\n", ld(-1), 33, 'd');
    for (int n = 0; n < 2; ++n) {
        const BlockPt s{static_cast<i16>(n), 1}, t{5, 6};
        const BlockPt r = n ? s : t;
        std::printf("for %d %d %d %d\n", r.x, r.y, (n ? t : s).y, (n ? s : t).x);
    }
    if (flag == 0) {
        std::printf("case %d\n", 44);
    } else {
        const i32 w = add32(0x10000, flag);
        std::printf("default %d %ld\n", d(low16(w)), ld(w));
    }
}

void blockstruct_case()
{
    blockstruct_bare(0);
    blockstruct_bare(1);
    blockstruct_bodies(0);
    blockstruct_bodies(3);
    // nested: the inner block's copy of outer[1], grown by outer[0].y, goes back to outer[0]
    BlockPt outer[2] = {{1, 2}, {3, 4}};
    BlockPt inner = outer[1];
    inner.y = add16(inner.y, outer[0].y);
    std::printf("nested %d %d %d\n", inner.x, inner.y, d(add16(inner.x, inner.y)));
    outer[0] = inner;
    std::printf("%d %d %d\n", outer[0].x, outer[0].y, d(block_sum(outer[1])));
    // statics: kept grows by fixed[1].x at each call; flag is 3 there
    const BlockPt fixed[2] = {{7, 8}, {9, 10}};
    BlockPt kept{0, 0};
    for (int call = 0; call < 2; ++call) {
        kept.x = add16(kept.x, fixed[1].x);
        kept.y = fixed[0].y;
        std::printf("static %d %d %d %d\n", kept.x, kept.y, low8(kept.x),
                    d(block_sum(fixed[3 - 2])));
    }
    // framed(4): far[69] holds s, t its copy grown by its x
    const BlockPt s{4, 5};
    const i16 framed = add16(s.y, s.x);
    std::printf("framed %d %d %d\n", s.x, framed, d(block_sum(s)));
    std::printf("%d %d\n", d(framed), -1);
    // noframe(3): 3 + (6 + 1) + 100000 / 1000
    const i16 t_y = add16(mul16(3, 2), 1);
    std::printf("%d\n", d(add16(add16(3, t_y), static_cast<i16>(div32(100000, 1000)))));
}

// shifttype.c: a shift has the type of its promoted left operand; the count's own type (char,
// int, unsigned, long, unsigned long) only gives the count. A char is promoted to int.
u16 shlu16(u16 a, int count) { return static_cast<u16>(shl16(static_cast<i16>(a), count)); }
u32 shlu32(u32 a, int count) { return static_cast<u32>(shl32(static_cast<i32>(a), count)); }

void shifttype_by_count(i16 i, i32 l, int k)
{
    const i16 c = 200, uc = 129;  // as int
    const u16 w = 0xC000;
    const u32 ul = 0x80000001u;
    const auto byte = [](i16 v) { return static_cast<int>(static_cast<uint8_t>(v)); };
    std::printf("%d:\n", k);
    std::printf("%ld %ld %ld %ld %ld %ld\n", ld(shl16(c, k)), ld(sar16(uc, k)), ld(shl16(i, k)),
                ld(sar16(i, k)), ld(shlu16(w, k)), ld(shr16(w, k)));
    std::printf("%ld %ld %ld %ld %ld %ld\n", ld(shl16(c, k)), ld(shl16(uc, k)), ld(shl16(i, k)),
                ld(sar16(i, k)), ld(sar16(i, k)), ld(shr16(w, k)));
    std::printf("%d %d %d %d %u %u %d\n", d(shl16(c, k)), d(shl16(uc, k)), d(shl16(i, k)),
                d(sar16(i, k)), u(shlu16(w, k)), u(shr16(w, k)), k);
    std::printf("%d %d %d %u %d\n", d(sar16(c, k)), d(sar16(i, k)), d(shl16(i, k)),
                u(shr16(w, k)), k);
    std::printf("%ld %ld %ld %lu %lu %lu\n", ld(shl32(l, k)), ld(sar32(l, k)), ld(sar32(l, k)),
                lu(shlu32(ul, k)), lu(shr32(ul, k)), lu(shr32(ul, k)));
    std::printf("%ld %ld %lu %lu %d\n", ld(shl32(l, k)), ld(sar32(l, k)), lu(shlu32(ul, k)),
                lu(shr32(ul, k)), k);
    std::printf("%d %d %d %d %u %u\n", byte(shl16(c, k)), byte(sar16(uc, k)), d(shl16(i, k)),
                d(sar16(i, k)), u(shlu16(w, k)), u(shr16(w, k)));
    std::printf("%ld %ld %d %d\n", ld(shl16(i, k)), ld(shr16(w, k)), d(sar16(i, k)),
                d(shl16(c, k)));
    std::printf("%ld %ld %lu %lu\n", ld(shl32(l, k)), ld(sar32(l, k)), lu(shr32(ul, k)),
                lu(shlu32(ul, k)));
}

void shifttype_case()
{
    const int counts[7] = {0, 1, 4, 9, 15, 17, 31};
    for (int pass = 0; pass < 2; ++pass) {
        const i16 i = pass ? -300 : 0x4000;
        const i32 l = pass ? -70000 : 0x40000000;
        const u32 ul = 0x80000001u;
        std::printf("pass %d\n", pass);
        for (int k = 0; k < 5; ++k)
            shifttype_by_count(i, l, counts[k]);
        for (int k = 5; k < 7; ++k)
            std::printf("%d: %ld %ld %lu %lu\n", counts[k], ld(shl32(l, counts[k])),
                        ld(sar32(l, counts[k])), lu(shlu32(ul, counts[k])),
                        lu(shr32(ul, counts[k])));
    }
    std::printf("%ld %ld %ld %ld %ld %ld\n", ld(shl16(0x2000, 1)), ld(shr16(0xC000, 2)),
                ld(shlu16(40000, 1)), ld(sar16(-300, 2)), ld(shl16(200, 2)),
                ld(shl32(0x40000000, 1)));
    std::printf("%d %u %u %d %d %d\n", d(shl16(0x2000, 1)), u(shr16(0xC000, 2)),
                u(shlu16(40000, 1)), d(sar16(-300, 2)), d(shl16(200, 2)), 5);
    // The sizes of int, unsigned and long results, then of the compound assignments' targets.
    const unsigned word = sizeof(i16), longword = sizeof(i32);
    std::printf("%u %u %u %u %u %u %u %u\n", word, word, word, word, word, longword, longword, word);
    std::printf("%u %u %u\n", unsigned(sizeof(uint8_t)), word, longword);
}

// ---- cases of the second round: promotions, flash operands, returns, switches ----------

u32 bits_of(float f)
{
    u32 b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// An unsigned char read through a pointer, an index or under "+" is an int like any other.
void ucharpromote_case()
{
    const uint8_t c1 = 1, c2 = 200, gc = 167;
    const i16 five = 5, gi = 3;
    std::printf("%ld %ld %ld %ld %ld %ld\n", ld(sub16(c1, five)), ld(sub16(c1, five)),
                ld(sub16(c1, c2)), ld(div16(c2, i16(-gi))), ld(sub16(c1, gi)), ld(sub16(c1, gi)));
    std::printf("%d %d %d %d ", c1 < five - 8, c2 > -1, c2 > -five, sub16(c1, five) < 0);
    std::printf("%d %d\n", d(mul16(c1, i16(-five))), d(div16(i16(c2 + c1), i16(-five))));
    std::printf("%ld %ld %ld %ld %ld %ld ", ld(i16(~i16(gc))), ld(i16(-gc)), ld(i16(~i16(gc))),
                ld(sub16(gc, 200)), ld(i16(-c2)), ld(i16(~i16(c2))));
    std::printf("%d %u\n", int(sizeof(i16)), unsigned(i16(-gc) < 0));
    const uint8_t lc = 167, la2 = 3;
    std::printf("%ld %ld %ld %ld ", ld(sub16(la2, five)), ld(sub16(la2, five)), ld(i16(-lc)),
                ld(i16(~i16(lc))));
    std::printf("%d %d\n", la2 < five - 8, la2 > -five);
}

// Unary operators on initialised (flash) globals.
void flashunary_case()
{
    const i32 kl = 100000;
    const u32 kul = 5;
    const float kf = 22.25f;
    const uint8_t kc = 200;
    const i16 ki = -300;
    const u16 ku = 40000;
    const i32 gkl = 0x12345678;
    std::printf("%ld %ld %ld %ld %lu %lu\n", ld(-kl), ld(~kl), ld(kl), ld(!kl), lu(0u - kul),
                lu(~kul));
    std::printf("%08lx %08lx %d\n", lu(bits_of(-kf)), lu(bits_of(kf)), d(!kf));
    std::printf("%ld %ld %d %d %u %u\n", ld(-i32(kc)), ld(~i32(kc)), d(i16(-ki)), d(i16(~ki)),
                u(u16(0u - ku)), u(u16(~ku)));
    std::printf("%ld %ld %ld %08lx\n", ld(5 + -kl), ld(-kl * 2), ld(~kl / 3),
                lu(bits_of(-kf + 1.0f)));
    std::printf("%lx %lx %08lx\n", lu(u32(~gkl)), lu(0u - u32(gkl)), lu(bits_of(-kf)));
}

// The returned value converted to the function's type.
void retconvert_case()
{
    const uint8_t rd = uint8_t(0xFFFE + 0), rd2 = uint8_t(0x1FE);
    std::printf("%d %d %d %d %d\n", d(rd), d(rd), rd == 254, uint8_t(0xFFFE) == 254, rd2 / 2);
    const uint8_t rl = uint8_t(0x1234 * 3), rf = uint8_t(int(200.25f + 1.5f));
    const uint8_t rcc = uint8_t(200 + 100), rx = uint8_t(0x2FF + 1);
    std::printf("%ld %d %d %d %d\n", ld(rl), rf, rcc, rcc < 100, rx - 1);
    std::printf("%d %u %ld %lu ", d(i16(0x12345 + 1)), u(u16(0x10000 - 1)), ld(200 - 300),
                lu(u32(i32(mul16(-5, 2)))));
    std::printf("%08lx %ld %d\n", lu(bits_of(float(7 / 2))), ld(i32(-2.75f * 2.0f)), d(200 * 2));
}

// A long switch value matches a 16-bit case label only with the label's own high word.
int long_switch(i32 v, const std::initializer_list<std::pair<i32, int>> &cases, int otherwise)
{
    for (const auto &[label, result] : cases)
        if (label == v)
            return result;
    return otherwise;
}

void longswitch_case()
{
    const auto sw = [](i32 v) { return long_switch(v, {{2, 1}, {-1, 2}, {0x7FFF, 4}, {0x8000, 5}}, 3); };
    const auto swu = [](u32 v) {
        return long_switch(i32(v), {{2, 1}, {0xFFFF, 2}, {-2, 4}}, 3);
    };
    const auto swn = [](i32 v) { return long_switch(v, {{1, 1}, {-3, 2}}, 9); };
    const auto swx = [](i32 v) { return long_switch(v, {{7, 1}, {-7, 2}}, 3); };
    const auto swi = [](i16 v) { return long_switch(v, {{2, 1}, {-1, 2}}, 3); };
    std::printf("%d %d %d %d ", sw(2), sw(0x10002), sw(-1), sw(0xFFFF));
    std::printf("%d %d %d %d\n", sw(0x7FFF), sw(0x8000), sw(i32(0xFFFF8000u)), sw(i32(0xFFFF0002u)));
    std::printf("%d %d %d %d %d\n", swu(2), swu(0x10002), swu(0xFFFFFFFFu), swu(65535),
                swu(0xFFFFFFFEu));
    std::printf("%d %d %d %d %d ", swn(1), swn(0x10001), swn(-3), swn(0xFFFD), swn(5));
    const i32 gl = -8;
    std::printf("%d %d %d %d ", swx(gl + 1), swx(gl + 15), swx(0x70007), swx(-0x10007));
    std::printf("%d %d %d ", swi(2), swi(-1), swi(i16(0xFFFF)));
    std::printf("%s\n", long_switch(0x10007, {{7, 1}}, 0) ? "7" : "other");
}

// Structures returned and thrown away: each call counts once.
void structdiscard_case()
{
    int a1 = 40, b2 = 10, c3 = 20, c5 = 30, k = 0;
    const int local = 7;
    ++a1, ++b2, ++c3, ++c5;
    std::printf("%d %d %d %d %d\n", a1, b2, c3, c5, local);
    ++a1, k = 3;
    std::printf("%d ", k);
    k = ++a1;
    std::printf("%d ", k);
    if (++a1 == 44)
        std::printf("yes ");
    ++a1, ++c3;
    k = ++c3;
    std::printf("%d %d ", k, a1);
    const int s1 = ++a1;
    const int s3 = ++c3;
    std::printf("%d %d\n", s1, s3);
    // take(f1(), 5, f3()): the arguments are evaluated last first.
    ++c3;
    ++a1;
    std::printf("%d ", a1 * 100 + 5 + c3);
    std::printf("%d\n", a1 * 100 + 1 + c3);
    int i = 0;
    for (; i < 3; ++a1)
        i++;
    k = i;
    for (++c3; i < 5; ++c3, ++c5)
        i++;
    k = k + i;
    for (i = 0; i < 2; ++a1)
        i++;
    ++c5;
    std::printf("%d %d %d %d %d\n", k, a1, c3, c5, local);
}

// The loops whose closing jump goes back about 128 bytes.
void backjumpdo_case()
{
    int n = 0, c = 0;
    u32 g = 0;
    do {
        n += 7;
        ++c;
        ++g;
    } while (g < 5);
    std::printf("%d %d\n", n, c);
}
void backjumpfor_case()
{
    int n = 0;
    for (u32 g = 0; g < 5; ++g)
        n += 10;
    std::printf("%d %d\n", n, 0);
}

struct Case {
    const char *name;
    void (*print)();
};

constexpr Case kCases[] = {
    {"int16", int16_case},     {"long", long_case},       {"float", float_case},
    {"convert", convert_case}, {"program", program_case}, {"printf", printf_case},
    {"xmemcall", xmemcall_case}, {"compare", compare_case}, {"asmfwd", asmfwd_case},
    {"builtins", builtins_case}, {"bitvars", bitvars_case}, {"octal", octal_case}, {"fnreturn", fnreturn_case},
    {"xmemread", xmemread_case}, {"xmempages", xmempages_case}, {"cofunc", cofunc_case},
    {"asmccall", asmccall_case}, {"blockstatic", blockstatic_case},
    {"asmdata", asmdata_case}, {"asmxmem", asmxmem_case}, {"lcallfn", lcallfn_case},
    {"sharedlong", sharedlong_case}, {"sizeofdecay", sizeofdecay_case},
    {"condtype", condtype_case}, {"ptrstore", ptrstore_case}, {"structarg", structarg_case},
    {"leftwaits", leftwaits_case}, {"rightread", rightread_case}, {"branchstore", branchstore_case},
    {"signedzero", signedzero_case},
    {"shifttype", shifttype_case}, {"condstruct", condstruct_case},
    {"blockstruct", blockstruct_case}, {"ucharpromote", ucharpromote_case},
    {"flashunary", flashunary_case}, {"retconvert", retconvert_case},
    {"longswitch", longswitch_case}, {"structdiscard", structdiscard_case},
    {"backjumpdo", backjumpdo_case}, {"backjumpfor", backjumpfor_case},
    {"retfptr", retfptr_case}, {"octalzero", octalzero_case},
};

}  // namespace

static int tool_main(int argc, char **argv)
{
    if (argc == 2)
        for (const Case &c : kCases)
            if (std::strcmp(argv[1], c.name) == 0) {
                c.print();
                return 0;
            }
    std::fprintf(stderr, "usage: kxccgold CASE (one of:");
    for (const Case &c : kCases)
        std::fprintf(stderr, " %s", c.name);
    std::fprintf(stderr, ")\n");
    return 1;
}

int main(int argc, char **argv)
{
    return kxtools::run_tool("kxccgold", [&] { return tool_main(argc, argv); });
}
