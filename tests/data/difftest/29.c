/* csmith seed 29, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Polls UCSR0A until the UDRE0 bit reports the transmit data register empty, then writes the
   character to UDR0. Returning 0 tells avr-libc's stdio the character was accepted, so printf
   output leaves one byte at a time with no buffering here. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream with kx_putc as its put function and no get function.
   platform_main_begin points stdout at it, so every printf after that call reaches the USART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host builds define the fixed-width names from char, int and long, so each name takes whatever
   width the host compiler gives that type. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table of 256 CRC remainders, one per byte value. crc32_gentab fills it, and crc32_byte
   reads it using the low byte of context xor input as the index. */
uint32_t crc32_tab[256];
/* Running CRC register: crc32_gentab sets it to all ones, crc32_byte folds in one byte per call,
   and main xors it with all ones again before printing. */
uint32_t crc32_context;

/* Builds the table bit by bit for the reflected CRC-32 polynomial and resets the context, so it
   has to run before the first crc32_byte call. Example: i = 128 halves seven times to 1 with no
   xor. The eighth step then sees the low bit set and gives (1 >> 1) ^ 0xEDB88320, so
   crc32_tab[128] is 0xEDB88320. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            /* A set low bit means the polynomial applies at this position, so the value is shifted
               and the polynomial xored in; otherwise the value is only shifted. */
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    crc32_context = 0xFFFFFFFFUL;
}

/* Table-driven step that consumes eight bits at once: the low byte of context xor b picks the
   table entry, and the remaining 24 bits shift down to meet it. The 0x00FFFFFF mask keeps the
   shifted value within 24 bits, so the context never exceeds 32 bits even where unsigned long is
   wider. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value least significant byte first, four bytes in all; a CRC depends on byte order, so
   changing this order changes every checksum. Example: 0x12345678 feeds 0x78, 0x56, 0x34, 0x12.
   Signed globals arrive converted to uint32_t, so -1 feeds four 0xFF bytes, and only the low 32
   bits are ever read. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, turns on the USART transmitter through UCSR0B and routes stdout to kx_out; main calls it
   before anything prints. On other targets stdout is left as the host provides it. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the finished checksum as hex. On AVR, interrupts are then disabled and the core put to
   sleep, so the program parks here rather than returning from main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Clearing the global interrupt flag first means no interrupt handler runs to wake the core
       out of sleep_mode. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the true sum would leave the 16-bit signed range. The checks compare
   one operand against the bound minus the other, so the overflowing sum is never formed, and mixed
   signs pass straight through. Example: 30000 + 5000 has 30000 > 32767 - 5000 = 27767, so the
   result is 30000, while 30000 + (-5000) gives 25000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule over the 32-bit signed range: 2147483647 + 1 returns 2147483647, and -2147483648 +
   (-1) returns -2147483648. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No range check here: the sum is reduced modulo one more than the return type's maximum when
   converted back, so with a 16-bit type 65535 + 1 yields 0. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor and -32768 / -1, whose quotient 32768 does not fit, both return the dividend
   unchanged. Otherwise C division truncates toward zero, so -7 / 2 gives -3 and 7 / 0 gives 7. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Same guards as the 16-bit version, with the 32-bit minimum as the one dividend that cannot be
   divided by -1. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Unsigned division needs only the zero-divisor guard: 10 / 0 returns 10 and 10 / 3 returns 3. */
uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Returns left unchanged for a negative left operand, a negative count, a count of 16 or more, or
   when a set bit would reach the sign bit. The last test uses 32767 >> right as the largest value
   that still fits. For left 0x4000 and right 1, 0x4000 exceeds 16383, so 0x4000 comes back; 3 << 2
   gives 12. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same as the signed-count version; an unsigned count cannot be negative, so only its upper bound
   is checked. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Rejects counts outside 0..15 and any shift that would push a set bit past bit 15, comparing
   against 65535 >> right. Example: 0x8000 << 1 has 0x8000 > 32767 and returns 0x8000. The cast
   keeps the shift in unsigned int, so the operand is never shifted as a signed int after
   promotion. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Guards the same two cases as division, because -32768 % -1 overflows in the implied division.
   The remainder takes the sign of the dividend: -7 % 3 gives -1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Checks each sign combination against a division bound, so an overflowing product is never
   formed; in that case si1 is returned. Examples: 200 * 200 has 200 > 32767 / 200 = 163 and
   returns 200. -200 * -200 has -200 < 32767 / -200 = -163 and returns -200. 100 * 300 gives 30000,
   and a zero si1 yields 0. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

/* Both operands are multiplied as unsigned int, and the product is reduced to the return type's
   range on return with no overflow check. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative left operands are returned unshifted because right-shifting a negative signed value is
   implementation-defined in C. Counts outside 0..15 also return left. Example: 0x7000 >> 4 gives
   0x0700. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* The operand is unsigned, so only the count needs checking: 0xFFFF >> 16 returns 0xFFFF
   unchanged, while 0xFFFF >> 15 gives 1. */
uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Returns si1 when subtracting would leave the 16-bit signed range: a negative si2 can push past
   32767, a positive one past -32768. Example: 32000 - (-1000) has 32000 > 32767 + (-1000) = 31767
   and returns 32000. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* 32-bit form of the same test: -2147483648 - 1 returns -2147483648. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wraps with no check: 0 - 1 gives the return type's maximum. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -32768 has no positive counterpart in 16 bits, so it is returned as is; every other value is
   negated. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* Unsigned negation wraps: a non-zero si becomes the type's maximum plus one minus si, so 1 gives
   the maximum, while 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* Outer loop counter of func_1 and the value func_1 returns through l_90. kx_set_globals sets it
   to 1, but func_1 overwrites it before any read. */
static int32_t g_2;
static uint16_t g_8[2][4];
static uint32_t g_28[4];
static int32_t g_68;
static uint16_t g_85;
static uint32_t g_89;
static int16_t g_107;
static int16_t g_117;
/* After kx_set_globals, g_122 points at g_107, g_121 and g_578 both point at g_122, and g_577
   points at g_578. So *g_122, **g_578 and ***g_577 all read g_107 until one of the links is
   repointed. */
static int16_t *g_122;
static int16_t **g_121;
static int32_t g_129;
/* Starts pointing at g_129; func_1 stores through it, and the other functions repoint it. */
static int32_t *g_128;
static int32_t g_151;
static int32_t g_156;
static int32_t g_159;
static uint32_t g_160;
static int16_t g_185[2];
static uint8_t g_190;
static uint8_t *g_189;
static uint32_t g_212[2][2];
static int32_t g_214;
static uint32_t g_215;
static uint32_t g_221[4][2];
static uint16_t g_250;
static uint8_t g_252;
static uint32_t g_282;
static uint8_t g_303;
static int16_t *****g_304[2];
static uint32_t g_360;
static int16_t g_366;
static uint16_t g_387;
static int32_t *g_390;
static uint32_t g_420;
/* Starts pointing at g_156, which func_1 reads through it; func_35 can repoint it. */
static int32_t *g_455;
static uint32_t g_504;
static uint32_t g_542[2];
static uint32_t g_546;
/* g_555 and g_556[0][0] start at g_8[0][3], so reads through them see that element's current
   count. */
static uint16_t *g_555;
static uint16_t *g_556[1][1];
static int16_t g_558;
static uint8_t ****g_563[1];
static uint32_t g_568;
static int16_t * *g_578;
static int16_t * **g_577;
static uint16_t g_591[2];
static int32_t g_603;
static int32_t g_604;
static int32_t g_605[2][4];
static int16_t g_606;
static int16_t g_607;
static uint32_t g_611;
static uint32_t g_618;



static int32_t  func_1(void);
static int16_t  func_35(uint8_t  p_36, uint32_t  p_37, int32_t * p_38, int32_t * p_39);
static int32_t  func_41(uint8_t  p_42, int32_t * p_43);
static int16_t  func_47(uint8_t  p_48, int32_t  p_49, uint32_t  p_50, int32_t * p_51);




/* Counts g_2 from 24 down to 3, evaluating one long expression per pass, then decrements g_28[0],
   sets g_2 to 13, and stores one combined result through several global pointers. Traced from the
   values kx_set_globals leaves, it ends with g_8[0][3] = 0xBE4F, g_28[0] = 0xFFFFFFFE, g_129 = 13,
   g_190 = 13 and g_504 = 0, and returns 13. */
static int32_t  func_1(void)
{ 
    uint32_t l_21[2];
    uint8_t l_23[3][2];
    int32_t l_24;
    int32_t *l_25;
    int32_t *l_26;
    int32_t *l_27[1];
    int32_t *l_90;
    uint32_t l_557;
    uint8_t **l_561;
    uint8_t ***l_560[1];
    uint8_t ****l_559;
    uint8_t l_585;
    int32_t l_609;
    int32_t l_616;
    int16_t ***l_630;
    int16_t ****l_629;
    uint32_t *l_633;
    uint32_t l_634;
    int32_t l_635;
    uint32_t l_636;
    int i, j;
    l_21[0] = 4294967290U;
    l_21[1] = 4294967290U;
    l_23[0][0] = 0x4B;
    l_23[0][1] = 252U;
    l_23[1][0] = 252U;
    l_23[1][1] = 252U;
    l_23[2][0] = 0x2C;
    l_23[2][1] = 252U;
    l_24 = 0x65F4B3F4;
    l_25 = &l_24;
    l_26 = &g_2;
    l_90 = &g_2;
    l_557 = 9U;
    l_561 = &g_189;
    l_559 = &l_560[0];
    l_585 = 0xBE;
    l_609 = 0x5F7A6B63;
    l_616 = (-3);
    l_630 = (void*)0;
    l_629 = &l_630;
    l_633 = &g_504;
    l_634 = 0x2E83BECE;
    l_635 = (-1);
    l_636 = 0x40691F05;
    for (i = 0; i < 1; i++)
        l_27[i] = &l_24;
    for (i = 0; i < 1; i++)
        l_560[i] = &l_561;
    /* Runs for g_2 = 24 down to 3, which is 22 passes, and leaves g_2 at 2. Each pass adds one to
       g_8[0][3], taking it from 0xBE39 to 0xBE4F. */
    for (g_2 = 24; (g_2 > 2); g_2--)
    { 
        int32_t l_7;
        int32_t *l_22;
        l_7 = 0x5CA9869E;
        l_22 = &l_7;
        /* The outer comma makes the stored value l_23[0][0], so l_24 becomes 0x4B on every pass;
           the modulo chain before it runs only for its side effects. Inside it, the comma
           operators order the post-increment of g_8[0][3] before the later reads of it, and the
           write through l_22 replaces l_7. */
        l_24 = ((safe_mod_func_int16_t_s_s(0x6FF5, (((l_7 , (g_8[0][3]++)) , ((*l_22) = (safe_sub_func_int32_t_s_s(g_2, (safe_div_func_int16_t_s_s(((g_8[0][3] && ((safe_add_func_int16_t_s_s((((safe_sub_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_u(0xC1DE, g_8[0][3])) ^ g_8[0][3]), l_21[1])) , l_7) | 0U), (-1))) <= g_8[0][3])) & g_8[0][1]), g_8[0][0])))))) && l_21[1]))) , l_23[0][0]);
    }
    /* Takes g_28[0] from 0xFFFFFFFF to 0xFFFFFFFE; main feeds this value into the checksum. */
    --g_28[0];
    /* The initial assignment leaves g_2 at 13, and since 13 < -28 is false the body does not run.
       So 13 is the value later read through l_26 and l_90. */
    for (g_2 = 13; (g_2 < (-28)); g_2 = safe_sub_func_uint32_t_u_u(g_2, 3))
    { 
        int16_t l_46;
        uint32_t *l_52;
        int32_t *l_59;
        uint8_t *l_60[2];
        uint8_t *l_61;
        uint8_t *l_62;
        uint32_t *l_88;
        uint8_t *****l_562[4];
        int32_t l_567;
        int32_t l_589;
        int32_t l_590;
        uint32_t l_602;
        int32_t l_608;
        int32_t l_610;
        int i;
        l_46 = (-8);
        l_52 = &g_28[0];
        l_59 = &l_24;
        l_61 = (void*)0;
        l_62 = &l_23[2][0];
        l_88 = &g_89;
        l_562[0] = &l_559;
        l_562[1] = &l_559;
        l_562[2] = &l_559;
        l_562[3] = &l_559;
        l_567 = 0xBE9ACBB1;
        l_589 = (-5);
        l_590 = 0xA8280FFA;
        l_602 = 4294967295U;
        l_608 = 0xCBA64E35;
        l_610 = 1;
        for (i = 0; i < 2; i++)
            l_60[i] = &l_23[0][0];
    }
    /* With the values traced above, l_24 is 0x4B, so the test against 0xC37ECDA4 stores 0 in
       g_504. 0 < g_156 compares as unsigned, with -1 becoming all ones, so it is 1. Then 1 < 9, 1
       != l_634 and 1 > g_28[0] give 0, the modulo by 0 returns -2, and the comma writes g_107 (9)
       back to itself. l_629 equals &l_630, so the shift and product give 0, (0 || 0xCDB8) != g_303
       is 1, and g_2 (13) goes into g_129. Both shift counts are 0xBE4F, at least 16, so 13 reaches
       g_190. */
    l_636 = ((((**l_561) = (safe_lshift_func_int16_t_s_u((safe_lshift_func_uint16_t_u_u((((*g_128) = (((safe_mul_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s((l_629 != &l_630), ((*g_122) = ((safe_mod_func_int16_t_s_s((-2), (g_420 & ((((((*l_633) = ((*l_25) > 0xC37ECDA4)) < (*g_455)) < (***g_577)) != l_634) > g_28[0])))) , (**g_578))))), l_635)) || 0xCDB8) != g_303)) , (*l_26)), (*g_555))), (*g_555)))) , g_605[1][3]) > 5);
    /* Returns g_2 through l_90, which is 13 on this path; main does not use the result. */
    return (*l_90);
}



/* Writes 0xB046F15C into g_212[1][1] and xors it into g_282 on entry. It then branches on global
   flags and on comparisons of pointer chains, updating globals through p_38, p_39, g_455 and
   g_128, with early returns on several paths. The int16_t result is p_36, p_37 or a local,
   converted to that type. */
static int16_t  func_35(uint8_t  p_36, uint32_t  p_37, int32_t * p_38, int32_t * p_39)
{ 
    int32_t l_279;
    uint32_t *l_280;
    uint32_t *l_281;
    int16_t * *l_299;
    int16_t * **l_298;
    int16_t * ***l_297;
    int16_t * ****l_296[3];
    int32_t l_307;
    uint8_t l_309;
    uint8_t l_316;
    int32_t l_329;
    int32_t l_330[1];
    uint32_t l_331[3];
    int32_t l_423;
    int32_t *l_454[1];
    int32_t * *l_550;
    int32_t * **l_549;
    uint16_t *l_554[2];
    uint16_t **l_553[4];
    int i;
    l_279 = 0xB046F15C;
    l_280 = &g_212[1][1];
    l_281 = &g_282;
    l_299 = &g_122;
    l_298 = &l_299;
    l_297 = &l_298;
    l_307 = 9;
    l_309 = 0x51;
    l_316 = 255U;
    l_329 = 0x4A773127;
    l_423 = 0x37BCFEE0;
    l_550 = &g_128;
    l_549 = &l_550;
    l_553[0] = &l_554[0];
    l_553[1] = &l_554[0];
    l_553[2] = &l_554[0];
    l_553[3] = &l_554[0];
    for (i = 0; i < 3; i++)
        l_296[i] = &l_297;
    for (i = 0; i < 1; i++)
        l_330[i] = 0x37FF6474;
    for (i = 0; i < 3; i++)
        l_331[i] = 0xA2020E37;
    for (i = 0; i < 1; i++)
        l_454[i] = &g_156;
    for (i = 0; i < 2; i++)
        l_554[i] = &g_250;
    /* The assignments set g_212[1][1] to 0xB046F15C and xor that value into g_282. The comma then
       discards the result and compares &g_122 with itself, so the first branch is taken on every
       call. */
    if (((((*l_281) ^= ((*l_280) = l_279)) , &g_122) == &g_122))
    { 
        int16_t * ** *l_301;
        int16_t * ** **l_300;
        int32_t l_302;
        int32_t l_308;
        int32_t **l_335;
        int16_t ***l_384;
        int16_t l_385;
        int16_t l_453;
        l_301 = &l_298;
        l_300 = &l_301;
        l_302 = (-1);
        l_308 = 0x6E5EAA20;
        l_335 = (void*)0;
        l_384 = &g_121;
        l_385 = (-1);
        l_453 = 4;
        /* The outer comma makes the condition 0x5B2CF9DC, which is non-zero, so this branch is
           taken after the calls on the left, which read *p_38, have been evaluated. */
        if (((safe_mul_func_uint16_t_u_u(g_212[1][1], (safe_rshift_func_uint16_t_u_s(g_185[1], (safe_lshift_func_int16_t_s_u(((((safe_mod_func_int16_t_s_s((0xF5BE6E70 & (safe_div_func_int32_t_s_s((!(((*p_38) & (safe_lshift_func_int16_t_s_s(((l_296[2] != l_300) == g_117), l_302))) != (-1))), (*p_38)))), 0x8B84)) & 9) & l_279) || p_37), g_214)))))) , 0x5B2CF9DC))
        { 
            int32_t *l_305;
            int32_t **l_306[1];
            int i;
            l_305 = &g_159;
            for (i = 0; i < 1; i++)
                l_306[i] = &g_128;
            (*l_305) = ((*p_38) = (((g_303 & (0xDCD8 >= 4U)) , &l_301) == g_304[1]));
            g_128 = &l_302;
            l_309++;
        }
        else
        { 
            /* Sets all four g_28 entries to the 32-bit maximum, leaving g_252 at 4. */
            for (g_252 = 0; g_252 < 4; g_252 += 1)
            {
                g_28[g_252] = 4294967295U;
            }
        }
        if (g_303)
        { 
            uint16_t *l_327;
            int32_t *l_328[3][1];
            int i, j;
            l_327 = &g_250;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_328[i][j] = &l_307;
            }
lbl_339:
            /* Both ! and > yield 0 or 1, so g_129 is masked down to its low bit or to 0. Along the
               way, the assignment through l_327 stores the modulo-and-division result in g_250. */
            g_129 &= ((!(safe_rshift_func_uint16_t_u_s(((+(g_185[0] & (&g_303 != (void*)0))) , ((l_316 == ((safe_mul_func_int16_t_s_s((safe_add_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u(((*l_327) = ((safe_div_func_uint32_t_u_u((safe_mod_func_uint16_t_u_u((((*p_38) && 0x36DC97C7) || (*g_122)), g_151)), 1)) ^ (-9))), p_37)), l_279)), 0xB8BD)) , g_68)) != g_156)), 4))) > l_309);
            l_331[2]++;
            (*p_38) ^= ((g_151 && (+(p_36 , ((p_37 ^ ((&p_38 == l_335) > g_215)) && g_215)))) <= 65535U);
            /* The count is the negated g_190. Any non-zero g_190 negates to at least 65281, which
               fails the count check, and 0 shifts by nothing. So the call always returns l_331[2]
               as an int16_t, and the branch depends only on that value being non-zero. */
            if ((safe_rshift_func_int16_t_s_s(l_331[2], (safe_unary_minus_func_uint16_t_u(g_190)))))
            { 
                /* While g_117 is non-zero, this jumps back to lbl_339, repeating the updates of
                   g_129, g_250, l_331[2] and *p_38. With g_117 zero, p_36 is returned instead. */
                if (g_117)
                    goto lbl_339;
                return p_36;
            }
            else
            { 
                /* g_85-- yields the old value before decrementing, and the negation of that old
                   value is masked into g_68. */
                g_68 &= (safe_unary_minus_func_uint16_t_u((g_85--)));
            }
        }
        else
        { 
            uint16_t *l_347;
            int32_t l_361;
            int16_t ***l_368;
            int16_t ****l_367;
            int32_t l_369[4][1];
            int i, j;
            l_347 = &g_250;
            l_361 = 0x3C6DC5CB;
            l_368 = &g_121;
            l_367 = &l_368;
            l_369[0][0] = 0;
            l_369[1][0] = 0x727D7274;
            l_369[2][0] = 0;
            l_369[3][0] = 0x727D7274;
            /* Whichever branch follows, evaluating this condition narrows g_250 by p_37 and ORs
               g_360 into l_361, since both sit in function arguments that are always evaluated. */
            if ((safe_rshift_func_uint16_t_u_s((safe_sub_func_int16_t_s_s((((*l_347) &= p_37) <= (g_85 , (safe_mod_func_uint16_t_u_u((safe_add_func_int16_t_s_s((safe_sub_func_int16_t_s_s((l_316 > ((safe_mul_func_int16_t_s_s(((safe_rshift_func_int16_t_s_u((safe_add_func_uint16_t_u_u((l_361 |= g_360), ((((safe_sub_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s(((-1) & p_37), g_366)), 3)) , (void*)0) != l_367) && p_37))), g_68)) > l_329), 4)) >= (*g_122))), p_36)), g_303)), l_309)))), l_369[0][0])), 12)))
            { 
                int32_t *l_386[1];
                int32_t **l_391;
                int i;
                l_391 = &l_386[0];
                for (i = 0; i < 1; i++)
                    l_386[i] = &l_330[0];
                l_308 = (safe_lshift_func_int16_t_s_u((((((safe_mod_func_uint16_t_u_u(((*l_347) |= 0xE0DA), (0U | ((safe_add_func_int32_t_s_s(((*p_38) |= (safe_add_func_uint32_t_u_u(((safe_rshift_func_int16_t_s_u((+(!((((safe_sub_func_int16_t_s_s((9U ^ p_37), ((((*l_367) = l_384) != (*l_301)) >= 0x8FAB4A5D))) , p_37) == 0x83AB) ^ 0xD996))), l_330[0])) >= g_85), 0xC5DE5531))), 0x84F825FF)) , 65533U)))) | l_385) ^ 5) < 0) >= g_28[0]), p_36));
                /* g_387 counts down from 65535, once each time this branch runs. */
                g_387--;
                (*l_391) = g_390;
            }
            else
            { 
                (*p_38) = (+0x0E1E20A6);
            }
        }
        /* Both sides resolve to l_299: **l_297 goes through l_298, and **l_301 reads *l_298
           because l_301 holds &l_298. With neither link changed, the test is false and the else
           branch runs. */
        if (((**l_297) != (**l_301)))
        { 
            int32_t l_412;
            uint32_t l_413;
            int16_t l_414;
            int32_t l_415;
            l_412 = 0x710D7219;
            l_413 = 0x07CD17B0;
            l_414 = (-1);
            l_415 = 0xD4FAC490;
            /* The body returns l_416 (0x541F) on its first pass, after OR-ing into *p_38 and
               zeroing l_412, so g_107 is left at 0. */
            for (g_107 = 0; (g_107 < 8); g_107 = safe_add_func_int32_t_s_s(g_107, 8))
            { 
                uint16_t l_416;
                l_416 = 0x541F;
                (*p_38) |= ((l_415 = (safe_add_func_int32_t_s_s((+(((safe_rshift_func_int16_t_s_u(p_37, 4)) < (p_37 || (safe_lshift_func_uint16_t_u_u((((safe_mul_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s(((safe_mul_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u(g_214, ((safe_mul_func_uint16_t_u_u(((l_412 = 0) , 0xA0E1), g_185[0])) > p_36))) ^ l_316), g_107)) == l_413), 4)) , 65526U), (*g_122))) , 2U) != l_414), g_117)))) != l_316)), 0xDD11A40C))) >= 65531U);
                return l_416;
            }
            /* Returns p_37 on the first pass, after decrementing g_420 and copying *p_39 into
               l_423, leaving g_107 at 24. */
            for (g_107 = 24; (g_107 > (-7)); g_107--)
            { 
                int32_t *l_419[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_419[i] = &g_68;
                g_420--;
                l_423 = (*p_39);
                return p_37;
            }
            /* Runs once with g_252 = 0: g_390 is pointed at l_330[0], then at g_129 along with
               g_128, and finally cleared, so only g_128 keeps the new target. */
            for (g_252 = 0; (g_252 <= 0); g_252 += 1)
            { 
                int32_t **l_424;
                int32_t **l_425[4];
                int i;
                l_424 = &g_390;
                for (i = 0; i < 4; i++)
                    l_425[i] = &g_128;
                l_330[0] ^= (-4);
                (*l_424) = &l_330[g_252];
                g_128 = ((*l_424) = &g_129);
                (*l_424) = (void*)0;
            }
            for (g_282 = 25; (g_282 < 17); g_282 = safe_sub_func_uint16_t_u_u(g_282, 8))
            { 
                (*l_300) = (void*)0;
                (*p_38) ^= (*p_39);
            }
        }
        else
        { 
            uint32_t l_452;
            int32_t l_456;
            l_452 = 4294967295U;
            l_456 = 0xC4BDB0D1;
            /* If the shifted value is non-zero, g_455 is pointed at g_156, and that value is ANDed
               into l_456 and xored into l_308. Otherwise the else branch runs and the function
               returns p_37. */
            if ((safe_lshift_func_int16_t_s_s((*g_122), ((+((((((safe_add_func_uint32_t_u_u(g_2, (((p_37 , ((safe_rshift_func_int16_t_s_u((safe_div_func_uint32_t_u_u((safe_div_func_uint16_t_u_u((((safe_mod_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_s(((safe_div_func_uint16_t_u_u(((((~(safe_rshift_func_uint16_t_u_u((65535U || (safe_rshift_func_int16_t_s_u((p_37 & (*p_38)), 6))), l_452))) == p_36) != l_423) ^ (*p_39)), l_453)) ^ p_36), 7)), l_330[0])) < (*g_122)), p_36)) ^ l_452) <= l_423), g_8[0][3])), 0x3FAE984D)), 0)) > l_330[0])) , p_37) ^ p_37))) == l_452) <= 0xF196) <= p_36) & l_307) >= g_151)) <= 0xA4263F55))))
            { 
                g_455 = l_454[0];
                l_456 &= (*g_455);
                l_308 ^= (*g_455);
            }
            else
            { 
                int32_t **l_457[1][1];
                uint16_t *l_461;
                int i, j;
                l_461 = &g_85;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_457[i][j] = &l_454[0];
                }
                /* From here, g_455 aliases the caller's p_39 and g_390 points at g_159. The next
                   line xors g_360 into g_85, and the ! then masks g_159 down to 0 or its low bit. */
                g_455 = p_39;
                g_390 = &g_159;
                (*g_390) &= (!(safe_rshift_func_uint16_t_u_s(((*l_461) ^= g_360), 2)));
                return p_37;
            }
        }
    }
    else
    { 
        uint32_t l_478;
        int32_t l_500;
        int32_t l_501[1];
        int16_t * * *l_523[3][3];
        int16_t * * **l_522;
        int16_t l_526;
        int16_t * **l_539[3];
        int i, j;
        l_478 = 0xC7EED556;
        l_500 = 0xD0B0A703;
        l_523[0][0] = &l_299;
        l_523[0][1] = &l_299;
        l_523[0][2] = &l_299;
        l_523[1][0] = &l_299;
        l_523[1][1] = &l_299;
        l_523[1][2] = &l_299;
        l_523[2][0] = &l_299;
        l_523[2][1] = &l_299;
        l_523[2][2] = &l_299;
        l_522 = &l_523[1][2];
        l_526 = 8;
        for (i = 0; i < 1; i++)
            l_501[i] = 0xE796462E;
        for (i = 0; i < 3; i++)
            l_539[i] = &l_299;
        /* l_279 runs from 0 to 29. The inner loop sets g_303 to 0 and tests g_303 == 46, which is
           false, so its return is not reached and g_303 is left at 0. */
        for (l_279 = 0; (l_279 <= 29); ++l_279)
        { 
            uint8_t l_466;
            l_466 = 0x19;
            for (g_303 = 0; (g_303 == 46); g_303 = safe_add_func_int16_t_s_s(g_303, 1))
            { 
                return l_466;
            }
        }
        /* Sets g_68 to 0; the test g_68 == 7 fails at once, so the body is skipped. */
        for (g_68 = 0; (g_68 == 7); g_68++)
        { 
            int16_t **l_471;
            uint32_t l_482;
            int32_t l_487[3];
            int i;
            l_471 = &g_122;
            l_482 = 0xE2AE666A;
            for (i = 0; i < 3; i++)
                l_487[i] = 5;
            for (g_420 = 0; (g_420 < 30); g_420 = safe_add_func_uint16_t_u_u(g_420, 7))
            { 
                int16_t **l_472;
                l_472 = (void*)0;
                p_38 = p_38;
                (*g_455) ^= (l_471 == (l_472 = l_472));
            }
            if ((0x3F78986A != 0xA4A9C36C))
            { 
                uint16_t *l_474;
                int32_t l_477;
                int32_t l_481;
                l_474 = &g_85;
                l_477 = (-1);
                l_481 = 0x1BE45C61;
                (*p_38) = (+(((*l_474)++) && 5));
                if (l_477)
                    continue;
                ++l_478;
                ++l_482;
            }
            else
            { 
                l_487[2] = ((safe_lshift_func_int16_t_s_u(p_36, p_36)) <= 5U);
            }
        }
        for (l_279 = 0; (l_279 == (-28)); l_279 = safe_sub_func_int32_t_s_s(l_279, 4))
        { 
            uint8_t **l_499;
            uint8_t ***l_498;
            uint8_t ****l_497;
            int32_t l_502;
            int32_t l_503;
            uint16_t *l_516;
            uint16_t *l_517;
            int32_t **l_552;
            l_499 = (void*)0;
            l_498 = &l_499;
            l_497 = &l_498;
            l_502 = (-4);
            l_503 = 5;
            l_516 = (void*)0;
            l_517 = &g_8[0][1];
            l_552 = &l_454[0];
            (*g_455) = ((safe_div_func_int32_t_s_s((+(safe_rshift_func_int16_t_s_u(p_37, ((((((*l_281) = (safe_mod_func_int32_t_s_s(((((void*)0 == l_497) || (&g_212[1][1] != (p_37 , &p_37))) || (*g_455)), 0x44A76F00))) <= (*p_39)) >= p_36) | 0xAB017C3F) > g_303)))), l_478)) > p_36);
            g_504++;
            if (((((safe_mod_func_uint16_t_u_u(g_221[1][0], l_502)) | ((+(l_501[0] = (safe_div_func_uint32_t_u_u(((safe_mod_func_int32_t_s_s(((l_502 >= ((****l_297) = p_37)) , (((*l_517) = ((safe_rshift_func_int16_t_s_s(((((*g_455) = (-7)) >= l_502) && l_501[0]), (*g_122))) , l_502)) || 0xD6BC)), l_503)) <= (*p_39)), (-4))))) & p_36)) >= 0x2233) , 0x7AA4B5FE))
            { 
                uint16_t l_527;
                l_527 = 65533U;
                (*g_455) = ((safe_mul_func_int16_t_s_s(p_36, (safe_sub_func_uint32_t_u_u(((void*)0 == l_522), (safe_rshift_func_uint16_t_u_s((((*p_39) , ((l_526 >= p_36) != (*g_122))) != g_366), p_36)))))) < l_527);
            }
            else
            { 
                int16_t ***l_540;
                int32_t l_541;
                int32_t l_545[1];
                int32_t * ***l_551;
                int i;
                l_540 = &g_121;
                l_541 = 0xA9B29655;
                l_551 = &l_549;
                for (i = 0; i < 1; i++)
                    l_545[i] = 0x03372EAD;
                /* The post-decrement through l_517 lowers g_8[0][1] and passes its old value as
                   the subtrahend. */
                l_503 = ((((safe_div_func_int32_t_s_s(((safe_sub_func_uint16_t_u_u(((**l_298) != l_516), ((*l_517)--))) , ((safe_div_func_uint32_t_u_u((safe_add_func_uint32_t_u_u(((*g_122) != 0x4F2D), (+(l_539[2] != l_540)))), 0x7B65C4D5)) , 0)), g_366)) < (*p_38)) | p_36) || 0x6C04FA03);
                /* g_542[0] and g_546 each count down by one per pass of the enclosing loop. */
                --g_542[0];
                g_546--;
                (*l_551) = l_549;
            }
            (*l_552) = (void*)0;
        }
    }
    (*g_455) = ((g_556[0][0] = (g_555 = &g_250)) != (void*)0);
    /* p_37 is converted to int16_t on return, so only its low bits survive where int16_t is
       narrower than uint32_t. */
    return p_37;
}



/* Reads and rewrites g_68 through the aliases l_92, l_93 and l_94, all of which point at it,
   together with g_107, g_117, g_8 and g_129. It chooses one of two branches by comparing the value
   xored into g_107 with 1, and returns *p_43. */
static int32_t  func_41(uint8_t  p_42, int32_t * p_43)
{ 
    int32_t *l_91;
    int32_t *l_92;
    int32_t *l_93;
    int32_t *l_94;
    int32_t *l_95[3][4];
    uint32_t l_96[3];
    int16_t *l_106;
    int16_t ***l_172;
    uint8_t ** l_268;
    uint8_t ** *l_267;
    uint8_t **l_271;
    uint8_t ** *l_270[3];
    int i, j;
    l_91 = (void*)0;
    l_92 = &g_68;
    l_93 = &g_68;
    l_94 = &g_68;
    l_95[0][0] = (void*)0;
    l_95[0][1] = &g_68;
    l_95[0][2] = &g_68;
    l_95[0][3] = &g_68;
    l_95[1][0] = &g_68;
    l_95[1][1] = &g_68;
    l_95[1][2] = &g_68;
    l_95[1][3] = &g_68;
    l_95[2][0] = (void*)0;
    l_95[2][1] = (void*)0;
    l_95[2][2] = &g_68;
    l_95[2][3] = &g_68;
    l_106 = &g_107;
    l_172 = &g_121;
    l_268 = &g_189;
    l_267 = &l_268;
    l_271 = &g_189;
    for (i = 0; i < 3; i++)
        l_96[i] = 1U;
    for (i = 0; i < 3; i++)
        l_270[i] = &l_271;
    l_96[0]++;
    /* safe_unary_minus_func_int16_t_s(-1) is 1, so this branch runs when the product xored into
       g_107 leaves it equal to 1. The xor into g_107 takes effect whichever branch follows. */
    if (((safe_unary_minus_func_int16_t_s((-1))) == ((*l_106) ^= (safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(((((safe_add_func_int32_t_s_s((p_42 == ((void*)0 == &g_89)), (0x90E5 | g_8[0][3]))) > (*p_43)) , l_95[2][3]) != (void*)0), (*l_92))), (*l_93))))))
    { 
        uint32_t l_110;
        uint16_t *l_115;
        int16_t *l_116;
        int32_t **l_118;
        l_110 = 4294967295U;
        l_115 = &g_8[0][3];
        l_116 = &g_117;
        l_118 = &l_95[2][0];
        (*l_94) &= (safe_rshift_func_uint16_t_u_s(((((*l_116) = ((((((*l_115) = (g_8[0][3] && ((l_110 > g_89) == (safe_mod_func_uint16_t_u_u((((*l_106) = (0x882C > (safe_div_func_uint16_t_u_u(l_110, p_42)))) ^ p_42), 0x63C4))))) , l_110) <= p_42) & p_42) || 0x1D9E)) , p_42) >= g_89), 1));
        (*l_118) = &g_68;
        /* l_110 takes 0 and 1, and the inner loop runs g_117 over 0 and 1. The indices used are
           g_8[0][2], g_8[0][l_110+2], g_8[1][3] and g_8[1][l_110+2], all inside the 2 by 4 array,
           and g_117 ends at 2. */
        for (l_110 = 0; (l_110 <= 1); l_110 += 1)
        { 
            int16_t **l_119;
            int16_t ***l_120;
            l_119 = &l_116;
            l_120 = &l_119;
            g_121 = ((*l_120) = l_119);
            for (g_117 = 0; (g_117 <= 1); g_117 += 1)
            { 
                int i, j;
                (*l_94) = (safe_add_func_int32_t_s_s(g_8[g_117][(g_117 + 2)], g_8[g_117][(l_110 + 2)]));
            }
        }
    }
    else
    { 
        uint32_t l_130[3];
        int32_t l_153;
        int32_t l_158[1];
        int i;
        l_153 = (-8);
        for (i = 0; i < 3; i++)
            l_130[i] = 0xB510901D;
        for (i = 0; i < 1; i++)
            l_158[i] = (-1);
        /* -16 converts to the unsigned type's maximum minus 15, which is above 26, so the test
           fails at once and g_85 is left at that value. */
        for (g_85 = (-16); (g_85 <= 26); g_85 = safe_add_func_int32_t_s_s(g_85, 9))
        { 
            uint32_t l_149[3];
            int32_t l_150;
            uint16_t *l_152;
            int32_t l_154;
            int32_t l_155;
            int32_t l_157;
            int i;
            l_150 = 0x28E9C849;
            l_152 = &g_8[0][3];
            l_154 = 8;
            l_155 = 0x71B159BD;
            l_157 = 0xF923AD0E;
            for (i = 0; i < 3; i++)
                l_149[i] = 0xF5CE3371;
            /* Counts g_68 from 1 down to 0, pointing g_128 at g_68 on each pass, and leaves g_68
               at -1. */
            for (g_68 = 1; (g_68 >= 0); g_68 -= 1)
            { 
                int32_t **l_127[1][1];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_127[i][j] = &l_92;
                }
                g_128 = &g_68;
            }
            /* l_130[2] goes from 0xB510901D to 0xB510901E. The long expression below also writes
               g_8[0][3] through l_152, masks g_68 through l_92 and sets l_149[1], then stores its
               result in g_129. */
            l_130[2]++;
            g_129 = (safe_mul_func_int16_t_s_s((p_42 != g_107), ((safe_mul_func_uint16_t_u_u(((*l_152) = ((safe_mod_func_int32_t_s_s((safe_sub_func_int32_t_s_s((0x0BEB1403 > l_130[2]), (((*l_92) &= ((safe_mod_func_int32_t_s_s((safe_mod_func_int16_t_s_s((((((((l_149[1] = ((((((safe_sub_func_uint16_t_u_u(((safe_add_func_uint16_t_u_u(g_107, l_130[1])) | 1U), 0x7A08)) , p_42) ^ (-1)) , 0x1AEE78B5) != 0) ^ l_130[0])) >= (*p_43)) , 0U) >= 0x070A5162) != (**g_121)) < l_130[2]) != l_150), (**g_121))), 4294967293U)) , (**g_121))) == l_130[2]))), g_151)) || 0x312A)), g_28[0])) != p_42)));
            /* g_160 counts down once per pass of the enclosing loop. */
            g_160--;
        }
    }
    /* The xor through l_92 changes g_68 as a side effect of evaluating the dividend. A zero g_129
       makes safe_div_func_int32_t_s_s return the dividend instead of dividing. */
    if ((safe_div_func_int32_t_s_s((safe_sub_func_uint16_t_u_u(g_8[0][3], (safe_mod_func_uint16_t_u_u(((~((safe_sub_func_int32_t_s_s((*p_43), ((*l_92) ^= (((void*)0 == l_172) <= ((safe_mul_func_int16_t_s_s(p_42, 1U)) == (-9)))))) ^ p_42)) & (*g_122)), p_42)))), g_129)))
    { 
        int16_t *l_177[3][4];
        int32_t l_184;
        int32_t *l_188;
        uint8_t *l_193[4];
        int32_t **l_237;
        int32_t **l_238;
        int16_t *l_248;
        int i, j;
        l_177[0][0] = &g_117;
        l_177[0][1] = &g_117;
        l_177[0][2] = &g_117;
        l_177[0][3] = &g_117;
        l_177[1][0] = &g_117;
        l_177[1][1] = &g_117;
        l_177[1][2] = &g_117;
        l_177[1][3] = &g_117;
        l_177[2][0] = &g_117;
        l_177[2][1] = &g_117;
        l_177[2][2] = &g_117;
        l_177[2][3] = &g_117;
        l_184 = (-1);
        l_188 = (void*)0;
        l_237 = (void*)0;
        l_238 = &l_93;
        l_248 = &g_185[0];
        for (i = 0; i < 4; i++)
            l_193[i] = &g_190;
    }
    else
    { 
        int32_t **l_278[2][2];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_278[i][j] = &l_95[1][2];
        }
        (*l_92) ^= ((safe_div_func_uint16_t_u_u(0x305E, 0xAD0D)) || (safe_mod_func_uint32_t_u_u(0xAD86DD0F, (*p_43))));
        g_128 = (void*)0;
    }
    /* Returns the value at p_43, read after all the writes above, so it reflects them if p_43
       points at one of the globals written here. */
    return (*p_43);
}



/* Writes a shift of 0xF849 into g_68 through l_80, decrements g_85, and returns g_68 through l_81
   as an int16_t. The loop over p_50 only sets p_50 to 28. */
static int16_t  func_47(uint8_t  p_48, int32_t  p_49, uint32_t  p_50, int32_t * p_51)
{ 
    uint32_t l_69[4];
    int32_t l_78;
    uint32_t *l_79;
    int32_t *l_80;
    int32_t *l_81;
    int32_t *l_82;
    int32_t *l_83;
    int32_t *l_84;
    int i;
    l_69[0] = 0x53F201F9;
    l_69[1] = 0x53F201F9;
    l_69[2] = 0x53F201F9;
    l_69[3] = 0x53F201F9;
    l_78 = (-1);
    l_79 = &l_69[1];
    l_80 = &g_68;
    l_81 = &g_68;
    l_82 = &l_78;
    l_83 = &l_78;
    l_84 = &g_68;
    /* p_50 is set to 28, and 28 == 60 is false, so the body is skipped and p_50 stays 28 for the
       later modulo. */
    for (p_50 = 28; (p_50 == 60); ++p_50)
    { 
        int32_t *l_67[2];
        int i;
        for (i = 0; i < 2; i++)
            l_67[i] = &g_68;
        l_69[1] ^= (safe_lshift_func_uint16_t_u_u(p_50, 5));
    }
    (*l_80) = (safe_rshift_func_int16_t_s_s(0xF849, (((0x53575542 || (safe_add_func_int32_t_s_s((*p_51), ((*l_79) = ((safe_sub_func_uint16_t_u_u(((1U ^ (l_78 |= ((((safe_mod_func_uint32_t_u_u((p_50 , 5U), p_50)) >= g_2) , &g_2) != &g_68))) || l_69[1]), l_69[1])) < g_68))))) , 0x8BA6) || 0x59D7)));
    g_85--;
    /* l_81 also points at g_68, so this returns the value just stored through l_80, converted to
       int16_t. */
    return (*l_81);
}





/* Gives every global its starting value at run time, pointer targets included. It must run before
   func_1, which reads through g_122, g_128, g_189, g_455, g_555 and g_577, and before the
   checksum, which reads the integer globals. */
static void kx_set_globals(void)
{
    g_2 = 1;
    g_8[0][0] = 0xBE39;
    g_8[0][1] = 65535U;
    g_8[0][2] = 0xBE39;
    g_8[0][3] = 0xBE39;
    g_8[1][0] = 65535U;
    g_8[1][1] = 65535U;
    g_8[1][2] = 0x47B8;
    g_8[1][3] = 65535U;
    g_28[0] = 4294967295U;
    g_28[1] = 4294967295U;
    g_28[2] = 4294967295U;
    g_28[3] = 4294967295U;
    g_68 = 0x3E235BD6;
    g_85 = 65535U;
    g_89 = 0U;
    g_107 = 9;
    g_117 = 0xC3FC;
    g_122 = &g_107;
    g_121 = &g_122;
    g_129 = 7;
    g_128 = &g_129;
    g_151 = 0;
    g_156 = (-1);
    g_159 = 0;
    g_160 = 9U;
    g_185[0] = 0x24AF;
    g_185[1] = 0x24AF;
    g_190 = 0x8D;
    g_189 = &g_190;
    g_212[0][0] = 0xCA53C526;
    g_212[0][1] = 0xCA53C526;
    g_212[1][0] = 0xCA53C526;
    g_212[1][1] = 0xCA53C526;
    g_214 = 0x484EFA1E;
    g_215 = 1U;
    g_221[0][0] = 0x5FCEFCC5;
    g_221[0][1] = 0x5FCEFCC5;
    g_221[1][0] = 0x5FCEFCC5;
    g_221[1][1] = 0x5FCEFCC5;
    g_221[2][0] = 0x5FCEFCC5;
    g_221[2][1] = 0x5FCEFCC5;
    g_221[3][0] = 0x5FCEFCC5;
    g_221[3][1] = 0x5FCEFCC5;
    g_250 = 0U;
    g_252 = 247U;
    g_282 = 0U;
    g_303 = 0xF3;
    g_304[0] = (void*)0;
    g_304[1] = (void*)0;
    g_360 = 0x627CF50B;
    g_366 = (-5);
    g_387 = 65535U;
    g_390 = (void*)0;
    g_420 = 0x53FD55D3;
    g_455 = &g_156;
    g_504 = 0U;
    g_542[0] = 0x46B2950B;
    g_542[1] = 0x46B2950B;
    g_546 = 0x988D1FD5;
    g_555 = &g_8[0][3];
    g_556[0][0] = &g_8[0][3];
    g_558 = 0xD60F;
    g_563[0] = (void*)0;
    g_568 = 4294967286U;
    g_578 = &g_122;
    g_577 = &g_578;
    g_591[0] = 0xB0AC;
    g_591[1] = 0xB0AC;
    g_603 = 0xE60C9BEE;
    g_604 = 0xFAF56826;
    g_605[0][0] = 1;
    g_605[0][1] = 1;
    g_605[0][2] = 0xC560F953;
    g_605[0][3] = 1;
    g_605[1][0] = 1;
    g_605[1][1] = 0x990EE0F5;
    g_605[1][2] = 0x990EE0F5;
    g_605[1][3] = 1;
    g_606 = 0x292F;
    g_607 = (-1);
    g_611 = 0x690FBF8F;
    g_618 = 4294967287U;
}

/* Order matters: globals are set, output is routed, the table is built and the context reset, and
   func_1 runs. Then each integer global is folded into the CRC in a fixed order before the
   inverted result is printed; pointer globals are not fed in. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value 0, none of the index printf calls below run, so the only output is the
       final checksum line. */
    print_hash_value = 0;
    platform_main_begin();
    /* Must come before the first transparent_crc, because it fills crc32_tab and resets
       crc32_context to all ones. */
    crc32_gentab();
    func_1();
    /* g_2 is 13 after func_1, as traced, so the first four bytes fed are 0x0D, 0x00, 0x00, 0x00. */
    transparent_crc(g_2, "g_2", print_hash_value);
    /* Row-major walk, g_8[0][0] through g_8[0][3] and then row 1, so the index order is part of
       the checksum. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_8[i][j], "g_8[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_28[i], "g_28[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_89, "g_89", print_hash_value);
    transparent_crc(g_107, "g_107", print_hash_value);
    transparent_crc(g_117, "g_117", print_hash_value);
    transparent_crc(g_129, "g_129", print_hash_value);
    transparent_crc(g_151, "g_151", print_hash_value);
    /* g_156 is -1, which converts to uint32_t as all ones and feeds four 0xFF bytes. */
    transparent_crc(g_156, "g_156", print_hash_value);
    transparent_crc(g_159, "g_159", print_hash_value);
    transparent_crc(g_160, "g_160", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_185[i], "g_185[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_190, "g_190", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_212[i][j], "g_212[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_214, "g_214", print_hash_value);
    transparent_crc(g_215, "g_215", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_221[i][j], "g_221[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_250, "g_250", print_hash_value);
    transparent_crc(g_252, "g_252", print_hash_value);
    transparent_crc(g_282, "g_282", print_hash_value);
    transparent_crc(g_303, "g_303", print_hash_value);
    transparent_crc(g_360, "g_360", print_hash_value);
    transparent_crc(g_366, "g_366", print_hash_value);
    transparent_crc(g_387, "g_387", print_hash_value);
    transparent_crc(g_420, "g_420", print_hash_value);
    transparent_crc(g_504, "g_504", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_542[i], "g_542[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_546, "g_546", print_hash_value);
    transparent_crc(g_558, "g_558", print_hash_value);
    transparent_crc(g_568, "g_568", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_591[i], "g_591[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_603, "g_603", print_hash_value);
    transparent_crc(g_604, "g_604", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_605[i][j], "g_605[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_606, "g_606", print_hash_value);
    transparent_crc(g_607, "g_607", print_hash_value);
    transparent_crc(g_611, "g_611", print_hash_value);
    transparent_crc(g_618, "g_618", print_hash_value);
    /* The final xor with all ones completes the CRC-32; had no byte been fed, the result would be
       0xFFFFFFFF ^ 0xFFFFFFFF = 0. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
