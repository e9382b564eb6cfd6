/* csmith seed 111, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A reports that the USART data register can take another byte,
   then writes the character to UDR0. It returns 0 for every character, so stdio never sees a write
   error from this stream. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends each character through kx_putc. It only takes effect once
   platform_main_begin has made it stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Hosts that skip the AVR branch declare the fixed-width names here instead of taking them from
   <stdint.h>. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One 32-bit remainder per byte value. crc32_gentab must fill it before the first crc32_byte call,
   and main keeps that order by calling crc32_gentab ahead of every transparent_crc. */
uint32_t crc32_tab[256];
/* Running checksum register. crc32_gentab sets it to all ones, each crc32_byte folds in one byte,
   and main inverts it with all ones before printing. */
uint32_t crc32_context;

/* Builds the table one byte value at a time using the CRC-32 polynomial in its bit-reversed form.
   Each entry takes eight steps, and each step shifts right and XORs in the polynomial whenever the
   bit shifted out is 1. For i = 128, the first seven steps shift out zeros and leave 1, and the
   eighth step turns that into 0xEDB88320 itself. Entry 0 stays 0. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Resetting the register here ties the start of a checksum to table building. Calling
       crc32_gentab a second time would throw away every byte already folded in. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Table step: the low byte of the register XOR the input byte picks an entry, and that entry
       is XORed into the register shifted down by one byte. The mask keeps the top byte zero after
       the shift. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value least significant byte first, so 0x12345678 adds 0x78, 0x56, 0x34 and 0x12 in
   that order. A signed global passed here is converted to uint32_t first, so -1 contributes four
   0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Must run before the first printf. On AVR it enables the USART transmitter and points stdout at
   kx_out; on other hosts it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum as an unsigned long in hex. On AVR it then disables interrupts and sleeps,
   so no interrupt can wake the core after printing. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* This helper and the other checked helpers below return si1 unchanged when the plain operation
   would overflow, divide by zero or shift out of range, and return the plain result otherwise.
   Example: 30000 + 5000 fails the test 30000 > 32767 - 5000 = 27767, so 30000 comes back. 30000 +
   2000 gives 32000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule at 32-bit bounds. The tests fire only when both operands share a sign, because an
   addition of mixed signs cannot overflow. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No check here: the conversion to uint16_t on return reduces the sum. With a 16-bit uint16_t,
   65535 + 2 returns 1. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

/* Unsigned sum, wrapping modulo 2^32 as C defines for unsigned long arithmetic. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Two cases return si1: a zero divisor, and -32768 / -1, whose true quotient 32768 does not fit.
   So 7 / 0 yields 7 and -32768 / -1 yields -32768. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Same two guards as the 16-bit division, applied at the 32-bit minimum. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Unsigned division only needs the zero guard: 9 / 0 returns 9, and 9 / 2 returns 4. */
uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Refuses a negative left value, a negative count, a count of 16 or more, and any left value above
   32767 >> right. With right = 13 the limit is 32767 >> 13 = 3, so 5 comes back as 5 while 3
   becomes 24576. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* With an unsigned count only the upper bound on right applies; the other guards match the
   signed-count version. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The cap is 65535 rather than 32767, and the shift runs in unsigned int. With right = 15 only 0
   and 1 pass the limit 65535 >> 15 = 1, so 1 becomes 32768 and 3 stays 3. */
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

/* Mirrors the checked division: a zero divisor and -32768 % -1 both return si1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* A zero divisor returns si1, so 10 % 0 is 10. */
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

/* Branches on the signs of both operands, so each limit comes from a division that cannot itself
   overflow. For 200 * 200 the limit is 32767 / 200 = 163, and 200 > 163, so 200 is returned. For
   -2 * -20000 the limit is 32767 / -2 = -16383, and -20000 is below it, so -2 is returned. A zero
   si1 passes every test and yields 0. */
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

/* Negative left values and counts outside 0 to 15 come back unshifted, so the shift only ever sees
   a non-negative value. Example: 100 >> 3 gives 12. */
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

/* An unsigned left value can be shifted whatever its size; only the count is checked. */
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

/* For a negative si2 the upper limit is 32767 + si2, and for a positive si2 the lower limit is
   -32768 + si2. Example: 32000 - (-1000) fails 32000 > 31767, so 32000 is returned. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* Same two limits at 32-bit width. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* No check here: 0 - 1 wraps to 65535 where uint16_t is 16 bits. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negation wraps through the uint16_t return, so 1 becomes 65535 and 0 stays 0 with a 16-bit
   uint16_t. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








static uint32_t g_2;
static int32_t g_9;
static int32_t g_17;
static uint32_t g_24;
static uint16_t g_33;
static uint32_t g_42;
static uint32_t g_46;
/* After kx_set_globals, g_62 and every g_77 entry point at g_63[0][0], and func_51 always returns
   that same address. */
static int32_t g_63[3][1];
static int32_t *g_62;
static int32_t *g_77[4];
/* Points at g_77[1], so **g_76 reads whatever g_77[1] points to: g_63[0][0] until func_1 stores
   another address through g_76. */
static int32_t **g_76;
static uint32_t *g_126;
static int16_t *g_155;
static int16_t g_158;
static uint8_t g_171;
static uint16_t g_199[2][1];
static int16_t g_248;
static int32_t g_249;



static uint8_t  func_1(void);
static uint16_t  func_3(uint32_t  p_4, uint32_t  p_5, int32_t  p_6);
static int32_t ** func_11(int32_t  p_12, uint16_t  p_13, int32_t  p_14, uint32_t  p_15);
static int32_t * func_51(uint32_t * p_52, int32_t * p_53, int32_t  p_54, uint32_t  p_55, uint32_t * p_56);




/* Returns l_221[0][0] narrowed to uint8_t, and main discards it. func_1 reaches the checksum only
   through the globals it writes. */
static uint8_t  func_1(void)
{ 
    int32_t l_7;
    uint32_t l_18;
    int32_t l_220;
    uint16_t l_221[1][1];
    int32_t l_252;
    uint8_t l_275;
    int i, j;
    l_7 = 0x950BA1BF;
    l_18 = 0xAE49A2F3;
    l_220 = 2;
    l_252 = 0x019E2E31;
    l_275 = 1U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_221[i][j] = 65535U;
    }
    /* func_3 returns its first argument converted to uint16_t, so this test holds only when g_2
       survives that conversion unchanged. With a 16-bit uint16_t only the low 16 bits of g_2
       remain, and the else branch runs. */
    if ((g_2 == func_3(g_2, l_7, l_7)))
    { 
        int32_t *l_10;
        int32_t *l_16;
        uint32_t *l_23;
        uint16_t *l_31;
        uint16_t *l_32;
        int32_t ***l_214[1][3];
        int32_t *l_215;
        int32_t *l_216;
        int32_t *l_217;
        int32_t *l_218;
        int32_t *l_219[1];
        int i, j;
        l_10 = &l_7;
        l_16 = &g_17;
        l_23 = &g_24;
        l_31 = (void*)0;
        l_32 = &g_33;
        l_215 = &g_63[0][0];
        l_216 = &g_63[1][0];
        l_217 = &g_63[1][0];
        l_218 = (void*)0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_214[i][j] = &g_76;
        }
        for (i = 0; i < 1; i++)
            l_219[i] = (void*)0;
        (*l_10) = g_2;
        /* The argument side effects finish before func_11 starts. g_17 and l_7 become -1, and g_24
           is incremented. g_33 takes l_18 modulo the uint16_t form of -3; with 16-bit values that
           is 41715 % 65533 = 41715. The comma discards the whole shift chain, so the third
           argument is always 0x3650DFA0. g_76 then takes func_11's result. */
        g_76 = func_11((l_7 = ((*l_16) = (-1))), l_18, ((safe_rshift_func_uint16_t_u_s((safe_rshift_func_int16_t_s_u(((((*l_23)++) || g_24) | (safe_rshift_func_uint16_t_u_u(((*l_32) = (safe_mod_func_uint16_t_u_u(l_18, (-3)))), 11))), 6)), 11)) , 0x3650DFA0), g_2);
        (*g_76) = &l_7;
        /* Drops the single element from 65535 to 65534 on this path; that value is what func_1
           returns. */
        --l_221[0][0];
    }
    else
    { 
        uint32_t *l_235;
        int32_t l_253;
        uint32_t l_260[2][3];
        int i, j;
        l_235 = &g_24;
        l_253 = 0xB853B961;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_260[i][j] = 0x83E07017;
        }
        /* Makes 23 passes and leaves g_46 at 23 for the checksum. Every inner loop below starts
           over on each pass. */
        for (g_46 = 0; (g_46 < 23); ++g_46)
        { 
            uint32_t l_237;
            int32_t l_238;
            int32_t *l_257;
            int32_t *l_258;
            int32_t *l_259[4];
            uint16_t *l_276;
            int i;
            l_237 = 2U;
            l_238 = 0;
            l_257 = (void*)0;
            l_258 = &l_7;
            l_276 = &l_221[0][0];
            for (i = 0; i < 4; i++)
                l_259[i] = &g_9;
            /* g_33 steps through 11, 20, 29, 38, 47 and 56 and stops at 65. The body therefore
               runs six times per outer pass, and g_33 is left at 65. */
            for (g_33 = 11; (g_33 <= 59); g_33 = safe_add_func_uint32_t_u_u(g_33, 9))
            { 
                uint32_t *l_232;
                uint32_t **l_233;
                uint32_t **l_234[1][3];
                uint16_t *l_236[4][4];
                int i, j;
                /* The statement after the fill loops stores l_232 into g_126 and l_235, so g_126
                   points at g_24. &g_46 != l_235 is then 1, and g_199[1][0] receives it. The sum
                   written through g_62 is then replaced by l_237 = 2. */
                l_232 = &g_24;
                l_233 = &g_126;
                l_236[0][0] = &g_33;
                l_236[0][1] = &g_33;
                l_236[0][2] = &l_221[0][0];
                l_236[0][3] = &g_199[0][0];
                l_236[1][0] = &l_221[0][0];
                l_236[1][1] = &g_199[1][0];
                l_236[1][2] = &l_221[0][0];
                l_236[1][3] = &l_221[0][0];
                l_236[2][0] = &l_221[0][0];
                l_236[2][1] = &l_221[0][0];
                l_236[2][2] = &l_221[0][0];
                l_236[2][3] = &l_221[0][0];
                l_236[3][0] = &g_33;
                l_236[3][1] = &l_221[0][0];
                l_236[3][2] = &g_199[0][0];
                l_236[3][3] = &l_221[0][0];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_234[i][j] = &l_232;
                }
                (*g_62) = (safe_add_func_int16_t_s_s((safe_sub_func_int16_t_s_s(0x4D1D, g_17)), (g_199[1][0] = (&g_46 != (l_235 = ((*l_233) = l_232))))));
                (*g_62) = l_237;
                /* On this path g_62 and g_77[1] both still point at g_63[0][0]. So **g_76 reads
                   the 2 just stored, and l_238 stays 0 (0 & 2). */
                l_238 &= (**g_76);
            }
            /* Runs once: g_158 starts at -20, and safe_add(-20, 9) = -11 fails the < -19 test, so
               g_158 leaves the loop at -11. */
            for (g_158 = (-20); (g_158 < (-19)); g_158 = safe_add_func_int16_t_s_s(g_158, 9))
            { 
                int16_t *l_247;
                uint8_t l_254;
                uint16_t *l_255[4];
                int32_t *l_256;
                int i;
                l_247 = &g_248;
                l_254 = 0x59;
                l_255[0] = &g_199[1][0];
                l_255[1] = &g_199[1][0];
                l_255[2] = &g_199[1][0];
                l_255[3] = &g_199[1][0];
                /* The compound statement that follows writes globals while it builds its value.
                   g_248 becomes -1, and g_249 is ANDed with that -1, so it keeps its value. *g_62
                   receives 1, because the || with 0xE7DB is always true. g_199[1][0] is ORed with
                   a 0-or-1 comparison. The final result is ORed into l_7 through l_256. */
                l_256 = &l_7;
                (*l_256) |= (safe_add_func_uint16_t_u_u(((((safe_lshift_func_int16_t_s_s(((g_199[1][0] |= (((safe_div_func_uint16_t_u_u(((((&l_235 == (void*)0) , l_18) && (((*g_62) = (((g_249 &= ((*l_247) = (-1))) > ((safe_add_func_int16_t_s_s(0x4D6A, l_252)) & 0U)) || 0xE7DB)) == g_17)) | l_253), l_238)) < l_254) , 3U)) < l_253), l_221[0][0])) ^ l_221[0][0]) >= g_46) >= g_158), g_9));
            }
            /* l_260[0][1] counts the outer passes, and the next statement reads it through a
               comma. Inside that statement, *l_276 aliases l_221[0][0], so the assignment there
               sets func_1's return value. The ^= lands in g_63[0][0] via g_62. */
            ++l_260[0][1];
            (*g_62) ^= ((l_253 & 0x50AB) == (((+(~(((safe_add_func_uint16_t_u_u(((*l_276) = ((safe_lshift_func_int16_t_s_u((0x94481D4D ^ (((!(safe_sub_func_uint16_t_u_u((((safe_lshift_func_uint16_t_u_s((+(((void*)0 == &l_221[0][0]) , l_18)), 14)) & 1U) | 5U), 1U))) , l_275) , 0x179F8ACB)), 3)) , l_260[0][1])), g_249)) , &g_199[0][0]) == (void*)0))) < g_9) , 1U));
        }
    }
    return l_221[0][0];
}



/* Its result is p_4 converted to uint16_t, and it writes no global. Callers see only that
   conversion plus the side effects of their own argument expressions. */
static uint16_t  func_3(uint32_t  p_4, uint32_t  p_5, int32_t  p_6)
{ 
    int32_t *l_8[2];
    int i;
    for (i = 0; i < 2; i++)
        l_8[i] = &g_9;
    p_6 ^= 0xCF09CC25;
    return p_4;
}



/* func_1 calls this once. On every call the first pass of the g_42 loop reaches the return inside
   the g_46 loop, so the result is g_76. */
static int32_t ** func_11(int32_t  p_12, uint16_t  p_13, int32_t  p_14, uint32_t  p_15)
{ 
    uint32_t *l_40;
    uint32_t *l_41[3][4];
    int32_t l_43;
    int32_t l_44;
    uint32_t *l_45;
    int32_t *l_68;
    uint16_t *l_72;
    int32_t *l_75[4][4];
    int32_t **l_74;
    int32_t l_94[2];
    uint32_t **l_125[3];
    uint32_t l_135[2][3];
    uint32_t **l_136;
    int i, j;
    l_40 = (void*)0;
    l_41[0][0] = &g_42;
    l_41[0][1] = &g_42;
    l_41[0][2] = &g_42;
    l_41[0][3] = &g_42;
    l_41[1][0] = &g_42;
    l_41[1][1] = (void*)0;
    l_41[1][2] = &g_42;
    l_41[1][3] = &g_42;
    l_41[2][0] = &g_42;
    l_41[2][1] = &g_42;
    l_41[2][2] = &g_42;
    l_41[2][3] = &g_42;
    l_43 = 0x7D869E77;
    l_44 = 0xBC41BBBB;
    l_45 = &g_46;
    l_68 = &g_63[0][0];
    l_72 = &g_33;
    l_74 = &l_75[0][0];
    l_136 = &l_41[0][0];
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_75[i][j] = &l_43;
    }
    for (i = 0; i < 2; i++)
        l_94[i] = 0;
    for (i = 0; i < 3; i++)
        l_125[i] = &l_45;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_135[i][j] = 4294967290U;
    }
    /* The dividend is 0xB5A7 & (g_2 <= p_14); 0xB5A7 is odd, so only the 0-or-1 comparison
       survives. g_9 gets a 0-or-1 value from func_3, so it never equals 0xD4965DA1. The divisor is
       therefore 0 << 7 = 0, and the checked modulo returns the comparison itself. Along the way
       l_43 becomes p_13 and g_46 is ANDed in place. */
    l_44 = (safe_mod_func_int16_t_s_s((0xB5A7 & (g_2 <= p_14)), (safe_lshift_func_uint16_t_u_u(((g_9 = func_3((((*l_45) &= (((safe_rshift_func_int16_t_s_s((func_3(p_15, func_3((l_43 = p_13), l_44, g_42), g_9) ^ g_17), 2)) && g_33) >= g_24)) > g_17), p_12, g_17)) == 0xD4965DA1), 7))));
/* Target of the goto in the g_33 loop further down; the jump restarts the g_42 loop from 0 with
   fresh locals. */
lbl_149:
    for (g_42 = 0; (g_42 < 36); g_42++)
    { 
        int16_t l_69;
        uint32_t *l_70;
        int32_t *l_73;
        int32_t l_95;
        int32_t l_97[4][2];
        int i, j;
        l_69 = 8;
        l_70 = &g_24;
        l_73 = &l_44;
        l_95 = 0x7C395B56;
        l_97[0][0] = 1;
        l_97[0][1] = 1;
        l_97[1][0] = 1;
        l_97[1][1] = 1;
        l_97[2][0] = 1;
        l_97[2][1] = 1;
        l_97[3][0] = 1;
        l_97[3][1] = 0xB4C6B90E;
        /* Seven passes, with g_9 running from -25 up to -19; the loop leaves g_9 at -18. */
        for (g_9 = (-25); (g_9 != (-18)); g_9++)
        { 
            uint16_t *l_57[1][1];
            int32_t l_64;
            uint32_t *l_65;
            int32_t **l_66;
            int32_t **l_67[4];
            int i, j;
            l_64 = 0xB64D43D0;
            l_65 = &g_46;
            l_66 = (void*)0;
            l_67[0] = &g_62;
            l_67[1] = &g_62;
            l_67[2] = &g_62;
            l_67[3] = &g_62;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_57[i][j] = &g_33;
            }
            /* func_51 ignores its arguments and returns &g_63[0][0], so l_68 lands there. The
               comma inside the second argument makes g_62 point at g_9 whatever the comparison
               before it yields. */
            l_68 = func_51(&g_46, (g_62 = ((((void*)0 == l_57[0][0]) == ((safe_add_func_uint32_t_u_u((safe_sub_func_uint32_t_u_u((4294967295U >= 0), 0x39B7C392)), 0x5889E59F)) <= g_33)) , &g_9)), l_64, g_24, l_65);
            /* l_69 was set to 8 at the top of this pass, and nothing in this loop changes it, so
               each pass continues here. */
            if (l_69)
                continue;
            l_73 = func_51(l_70, &g_9, p_14, (+((void*)0 == l_72)), l_70);
        }
        /* Entered with g_46 = 0, so the first pass of the g_42 loop returns g_76 here, with g_42
           at 0 and g_9 at -18. */
        for (g_46 = 0; (g_46 <= 2); g_46 += 1)
        { 
            return g_76;
        }
        /* Uses g_24 and g_33 as indexes to set all three g_63 rows to -1, leaving g_24 at 3 and
           g_33 at 1. */
        for (g_24 = 0; g_24 < 3; g_24 += 1)
        {
            for (g_33 = 0; g_33 < 1; g_33 += 1)
            {
                g_63[g_24][g_33] = (-1);
            }
        }
        /* -23 converts to a large uint32_t, so the test holds on entry. Each step passes p_15
           through the uint16_t addition, which narrows it. */
        for (p_15 = (-23); (p_15 > 13); p_15 = safe_add_func_uint16_t_u_u(p_15, 2))
        { 
            int16_t l_89;
            int32_t l_96;
            int32_t l_98;
            int32_t l_100;
            int32_t l_101[4];
            int32_t l_123;
            int16_t *l_124;
            int i;
            l_89 = (-9);
            l_96 = (-10);
            l_98 = 0x0D67C409;
            l_100 = 0xDE7498C5;
            l_123 = 1;
            l_124 = &l_69;
            for (i = 0; i < 4; i++)
                l_101[i] = 0xD8298C98;
            /* p_14 counts down from 22 through the uint16_t subtraction and stops at 10, giving
               twelve passes. */
            for (p_14 = 22; (p_14 != 10); p_14 = safe_sub_func_uint16_t_u_u(p_14, 1))
            { 
                uint16_t l_88;
                int32_t *l_90;
                int32_t *l_91;
                int32_t *l_92;
                int32_t *l_93[4][3];
                int16_t l_99[3];
                uint32_t l_102;
                int i, j;
                l_88 = 0x4365;
                l_90 = (void*)0;
                l_91 = &g_63[0][0];
                l_92 = (void*)0;
                l_93[0][0] = &g_63[0][0];
                l_93[0][1] = &g_63[0][0];
                l_93[0][2] = &g_63[0][0];
                l_93[1][0] = &g_63[0][0];
                l_93[1][1] = &g_63[0][0];
                l_93[1][2] = &g_63[0][0];
                l_93[2][0] = &g_63[0][0];
                l_93[2][1] = &g_63[0][0];
                l_93[2][2] = &g_63[0][0];
                l_93[3][0] = &g_63[0][0];
                l_93[3][1] = &g_63[0][0];
                l_93[3][2] = &g_63[0][0];
                l_102 = 4294967295U;
                for (i = 0; i < 3; i++)
                    l_99[i] = 1;
                /* The equality is 0 or 1, so the sum is 9923 or 9924. Shifting right by 7 gives
                   77, and shifting that right by 15 gives 0, so g_9 is cleared. */
                g_9 &= (safe_rshift_func_uint16_t_u_s((safe_rshift_func_int16_t_s_s((safe_add_func_uint16_t_u_u((8 == ((p_13 && p_15) ^ ((((g_24 & (g_63[2][0] >= 0)) | 1) || l_88) , g_63[2][0]))), 0x26C3)), 7)), 15));
                l_102++;
                (*g_62) ^= (safe_add_func_uint32_t_u_u(0xE657869F, 0U));
            }
            (*l_68) = ((safe_div_func_int16_t_s_s((((**g_76) != ((*l_45) = (safe_add_func_int32_t_s_s((g_9 = (((*l_124) |= ((safe_sub_func_int16_t_s_s((safe_add_func_int32_t_s_s((**g_76), (safe_add_func_uint16_t_u_u((((*l_70) = (((&l_96 != &l_95) != (safe_mod_func_uint32_t_u_u((((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u(((*l_73) | g_9), p_12)), (**l_74))) < p_13) > p_12), 0xA6C637B4))) , g_33)) , p_14), l_123)))), g_33)) > (*l_73))) ^ g_63[2][0])), l_100)))) >= p_12), 0x07A5)) | 0xE3A2);
        }
    }
    /* func_51 always returns &g_63[0][0], which is not null, so this branch runs and func_11
       returns &g_77[3]. The argument expressions still run first, and they store l_45, which
       points at g_46, into g_126. */
    if ((((*l_136) = func_51((g_126 = l_45), &g_63[2][0], ((safe_rshift_func_int16_t_s_u(p_14, ((safe_lshift_func_int16_t_s_u(((safe_sub_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s((((void*)0 == &g_46) && p_15), (*l_68))), (-9))) , g_46), 5)) , (**l_74)))) || p_12), l_135[1][1], &g_46)) != (void*)0))
    { 
        uint32_t l_139;
        int32_t **l_140[4][1];
        int32_t **l_141;
        int i, j;
        l_139 = 0U;
        l_141 = &g_77[3];
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_140[i][j] = &g_62;
        }
        (*l_68) = (safe_add_func_int16_t_s_s(((l_139 >= p_14) | l_139), ((*l_72) = ((((g_62 = &l_43) == (*g_76)) , p_12) ^ g_9))));
        return l_141;
    }
    else
    { 
        uint32_t l_146[3];
        int32_t **l_156;
        int32_t l_177;
        int32_t **l_212;
        int i;
        l_156 = &l_68;
        l_177 = 0xFD3FFD62;
        l_212 = &l_75[0][2];
        for (i = 0; i < 3; i++)
            l_146[i] = 0xB82EDC07;
        /* g_24 indexes rows of l_94 and l_135 here, so it only takes the values 0 and 1. */
        for (g_24 = 0; (g_24 <= 1); g_24 += 1)
        { 
            uint16_t *l_170[4][4];
            int i, j;
            l_170[0][0] = &g_33;
            l_170[0][1] = &g_33;
            l_170[0][2] = &g_33;
            l_170[0][3] = &g_33;
            l_170[1][0] = &g_33;
            l_170[1][1] = &g_33;
            l_170[1][2] = &g_33;
            l_170[1][3] = &g_33;
            l_170[2][0] = &g_33;
            l_170[2][1] = &g_33;
            l_170[2][2] = &g_33;
            l_170[2][3] = &g_33;
            l_170[3][0] = &g_33;
            l_170[3][1] = &g_33;
            l_170[3][2] = &g_33;
            l_170[3][3] = &g_33;
            (*l_68) = (l_94[g_24] = 0x9F1C0895);
            for (g_33 = 0; (g_33 <= 1); g_33 += 1)
            { 
                int16_t l_142;
                int32_t *l_143;
                int32_t *l_144;
                int32_t *l_145[1][1];
                int i, j;
                l_142 = 0x150E;
                l_143 = &l_94[g_24];
                l_144 = &l_94[0];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_145[i][j] = &g_9;
                }
                --l_146[1];
                /* Any nonzero p_15 jumps back to lbl_149 and re-enters the g_42 loop from 0. */
                if (p_15)
                    goto lbl_149;
            }
            /* l_44 is reused as a counter from 0 to 1, so l_135[g_24][l_44 + 1] reads only columns
               1 and 2 of the three. */
            for (l_44 = 0; (l_44 <= 1); l_44 += 1)
            { 
                int32_t *l_150;
                int16_t *l_157;
                int32_t *l_163;
                int32_t *l_164[4];
                int i, j;
                l_150 = &g_63[2][0];
                l_157 = &g_158;
                l_163 = (void*)0;
                for (i = 0; i < 4; i++)
                    l_164[i] = &g_9;
                l_150 = &l_94[l_44];
                /* Every l_135 entry holds the nonzero 4294967290U, so this breaks on the first
                   pass. */
                if (l_135[g_24][(l_44 + 1)])
                    break;
                (*l_150) = ((**l_156) = (((((*l_157) = (safe_lshift_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s(l_94[g_24], ((g_155 = g_155) == (void*)0))) != ((void*)0 != l_156)), l_94[g_24]))) & g_24) < g_42) , p_13));
                (**l_156) = ((**l_156) | (g_9 |= ((p_15 > ((((safe_div_func_int32_t_s_s((safe_lshift_func_uint16_t_u_s(((**l_74) , ((void*)0 != &p_15)), p_14)), (**l_74))) <= l_94[g_24]) < 65535U) , l_94[g_24])) < p_15)));
            }
            /* p_15 is reused as a counter for 0 and 1, and the loop ends early when p_12 is
               nonzero. */
            for (p_15 = 0; (p_15 <= 1); p_15 += 1)
            { 
                int i, j;
                (*l_68) = (((1U > (((((safe_lshift_func_uint16_t_u_u(((((safe_unary_minus_func_uint16_t_u(((l_170[2][3] = l_170[2][3]) != (((l_135[g_24][(p_15 + 1)] , l_135[p_15][g_24]) == l_94[p_15]) , (void*)0)))) , 0x5171) || 0x0A2A) == (**l_156)), p_14)) || 0) , 0xCAA3) <= g_171) > 0)) , l_94[g_24]) , (-1));
                if (p_12)
                    break;
            }
        }
        /* Returns &g_77[3] at the end of its first pass, after the g_17 loop has run for 2, 1 and
           0. */
        for (p_14 = 0; (p_14 <= 1); p_14 = safe_add_func_int16_t_s_s(p_14, 6))
        { 
            uint32_t l_184;
            l_184 = 0xE4DB81D2;
            /* g_17 counts down 2, 1, 0 and indexes l_146[g_17] and l_41[g_17][g_17 + 1]. The
               column reaches 3, the last of the four. */
            for (g_17 = 2; (g_17 >= 0); g_17 -= 1)
            { 
                int32_t *l_174;
                int32_t *l_175;
                int32_t *l_176;
                int32_t *l_178;
                int32_t *l_179;
                int32_t *l_180;
                int32_t *l_181;
                int32_t *l_182;
                int32_t *l_183[1][4];
                uint16_t *l_198;
                uint32_t ***l_200;
                int16_t *l_203[3][4];
                int i, j;
                l_174 = &g_63[0][0];
                l_175 = &g_9;
                l_176 = &l_94[1];
                l_178 = &g_9;
                l_179 = &g_63[0][0];
                l_180 = &l_94[0];
                l_181 = &l_44;
                l_182 = &l_177;
                l_183[0][0] = &g_63[0][0];
                l_183[0][1] = &g_63[0][0];
                l_183[0][2] = &g_63[0][0];
                l_183[0][3] = &g_63[0][0];
                l_198 = &g_199[1][0];
                l_200 = &l_136;
                l_203[0][0] = &g_158;
                l_203[0][1] = &g_158;
                l_203[0][2] = &g_158;
                l_203[0][3] = &g_158;
                l_203[1][0] = &g_158;
                l_203[1][1] = &g_158;
                l_203[1][2] = &g_158;
                l_203[1][3] = &g_158;
                l_203[2][0] = &g_158;
                l_203[2][1] = &g_158;
                l_203[2][2] = &g_158;
                l_203[2][3] = &g_158;
                l_184++;
                (**l_156) = (safe_rshift_func_uint16_t_u_s((~((safe_sub_func_int16_t_s_s((safe_mul_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s(((*l_198) |= ((*l_72)--)), ((&l_41[g_17][(g_17 + 1)] == ((*l_200) = (void*)0)) <= 5))), ((((l_146[g_17] != (safe_sub_func_int16_t_s_s((g_158 = 1), l_184))) , 4294967287U) == p_12) , (**l_156)))), (*l_181))) == 0x7672F530)), p_13));
            }
            return &g_77[3];
        }
        /* The inner l_43 loop returns &g_77[1] on its first pass, so this loop returns during its
           first pass as well. */
        for (p_15 = 0; (p_15 <= 2); p_15 += 1)
        { 
            int32_t *l_210;
            int32_t **l_211;
            l_210 = &l_94[0];
            l_211 = &l_75[0][0];
            (*l_210) = (0x3641282E & ((*l_68) = ((safe_sub_func_int32_t_s_s((safe_lshift_func_int16_t_s_u((*l_68), 1)), ((**g_76) < (((safe_rshift_func_int16_t_s_u(p_13, 8)) , ((*l_72) ^= (**l_156))) , 0x5274B8B9)))) , (*g_126))));
            for (l_43 = 2; (l_43 >= 0); l_43 -= 1)
            { 
                int32_t **l_213;
                l_213 = &g_77[1];
                return l_213;
            }
        }
        (**l_156) = (&g_42 != &p_15);
    }
    return &g_77[1];
}



/* Ignores every argument and always returns &g_63[0][0]. */
static int32_t * func_51(uint32_t * p_52, int32_t * p_53, int32_t  p_54, uint32_t  p_55, uint32_t * p_56)
{ 
    return &g_63[0][0];
}





/* Gives every global its starting value at run time, and must run before anything reads them. g_76
   points at g_77[1], which points at g_63[0][0], as g_62 does. So **g_76 and *g_62 start on the
   same element. */
static void kx_set_globals(void)
{
    g_2 = 0x5F5C184C;
    g_9 = 1;
    g_17 = 0;
    g_24 = 0xA6FDD8FB;
    g_33 = 65526U;
    g_42 = 1U;
    g_46 = 0xD0046BAC;
    g_63[0][0] = 0x13944077;
    g_63[1][0] = 0x13944077;
    g_63[2][0] = 0x13944077;
    g_62 = &g_63[0][0];
    g_77[0] = &g_63[0][0];
    g_77[1] = &g_63[0][0];
    g_77[2] = &g_63[0][0];
    g_77[3] = &g_63[0][0];
    g_76 = &g_77[1];
    g_126 = (void*)0;
    g_155 = (void*)0;
    g_158 = 0x6105;
    g_171 = 1U;
    g_199[0][0] = 1U;
    g_199[1][0] = 1U;
    g_248 = 0x7DDA;
    g_249 = 0;
}

/* The order matters. Globals are set, stdout is connected, the table is built and the register
   reset, and func_1 runs. Then every non-pointer global is folded into the checksum in a fixed
   order, so reordering these calls changes the printed value. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* Zero here, so the per-element index lines below are never printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_33, "g_33", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_63[i][j], "g_63[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_158, "g_158", print_hash_value);
    transparent_crc(g_171, "g_171", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_199[i][j], "g_199[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_248, "g_248", print_hash_value);
    transparent_crc(g_249, "g_249", print_hash_value);
    /* XOR with all ones completes the CRC-32 value before platform_main_end prints it. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
