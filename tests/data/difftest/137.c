/* csmith seed 137, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 flag in UCSR0A shows the USART0 data register is empty, then writes
   the character to UDR0. It always returns 0, so stdio never sees a write error. The stream
   argument is not read. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream built on kx_putc. platform_main_begin makes it stdout, so the final
   printf goes out over USART0. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without stdint.h these names come from the basic types. int16_t and uint16_t are plain int and
   unsigned int, so their width is the target's int width. The safe_ helpers below still test the
   fixed limits 32767 and -32768 whatever that width is. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One CRC-32 remainder per byte value. crc32_gentab must fill it before the first crc32_byte call,
   or every step would XOR with zeros. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab presets it to all ones, and main inverts it once more before
   printing. */
uint32_t crc32_context;

/* Builds the table for the reflected CRC-32 polynomial 0xEDB88320. Each byte value is shifted
   right eight times, and the polynomial is XORed in whenever the low bit was 1. Example: 128
   shifts down to 1 in seven zero-bit steps, and the eighth step gives 0 ^ 0xEDB88320, so
   crc32_tab[128] is 0xEDB88320. */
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
    /* The preset sits here, so rebuilding the table also restarts the checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* One table-driven step. The low byte of register XOR b picks the entry, and the register
       shifted right by 8 (masked to 24 bits) is XORed with it. Example: register 0xFFFFFFFF and b
       = 0x7F give index 0x80, so the new register is 0x00FFFFFF ^ 0xEDB88320 = 0xED477CDF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the four bytes of val lowest first, so the checksum depends on both the values and the
   order of calls in main. vname and flag are ignored. A negative int16_t argument is converted to
   uint32_t first, so -1 feeds four 0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Only the USART0 transmitter is enabled. This and the stdout redirect must come before any
       printf. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX matches uint32_t being unsigned long in both branches of the typedefs. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled, sleep_mode puts the core to sleep after the output and no
       interrupt can wake it. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the exact sum would leave -32768..32767. Overflow is possible only
   when both operands share a sign, so each sign case compares si1 with the room left. Example:
   32000 + 1000 trips 32000 > 32767 - 1000 = 31767 and returns 32000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* The 32-bit form of the same test, with limits 2147483647 and -2147483648. For example,
   2147483647 + 1 returns 2147483647. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No bound test: the unsigned sum wraps within the type's range. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or -32768 / -1 whose quotient 32768 does not fit, returns the dividend.
   Otherwise C division truncates toward zero, so -7 / 2 gives -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Unsigned division needs only the zero-divisor guard, which yields the dividend. */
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

/* Shifts only a non-negative value, by a count of 0..15, and only when no bit would pass 32767;
   any other input comes back unchanged. Example: 0x2000 << 2 is refused because 8192 exceeds 32767
   >> 2 = 8191, so 8192 is returned. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* An unsigned count cannot be negative, so only its upper bound and the overflow limit are tested. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* A zero divisor and -2147483648 % -1 return the dividend. Otherwise the remainder takes the
   dividend's sign, so -7 % 3 is -1. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Splits on the operands' signs and divides the limit by one operand to see whether the other
   still fits, returning si1 when the product would leave -32768..32767. Example: 200 * 200 fails
   200 > 32767 / 200 = 163 and returns 200. -200 * -200 fails -200 < 32767 / -200 = -163 and
   returns -200. When si1 is 0, the si1 != 0 test keeps 32767 / si1 from running. */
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

/* No bound test. The product is formed in unsigned int and cut to the return type, so with a
   16-bit type 0xD0E4 * 2 returns 0xA1C8. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values and counts outside 0..15 come back unchanged, so only non-negative values are
   ever shifted right. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

/* A count outside 0..15 returns left unchanged. */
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

/* Returns si1 when the exact difference would leave -32768..32767: subtracting a negative can pass
   the top, and subtracting a positive can pass the bottom. Example: -32768 - 1 has -32768 < -32768
   + 1, so -32768 is returned. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* 32-bit form with limits 2147483647 and -2147483648. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned subtraction wraps, so 0 - 1 yields the type's largest value. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negating an unsigned value gives its complement within the type's range: 1 becomes the largest
   uint32_t and 0 stays 0. */
uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* Every g_ global gets its starting value from kx_set_globals. main feeds all the non-pointer ones
   into the checksum after func_1. */
static int32_t g_2;
static uint32_t g_29;
static int32_t g_32;
static int16_t g_34;
/* Indexed by counters that run 0..2 in func_1 and func_12; g_220 points at element 1. */
static int16_t g_37[3];
static int32_t g_43;
static uint16_t g_67;
static int32_t g_73;
static uint32_t g_74;
static uint32_t g_88;
static uint16_t g_147[4][1];
static int32_t g_158;
static int32_t g_159;
static uint16_t g_160;
static uint32_t g_173[4][2];
static int32_t *g_174[1][3];
/* After kx_set_globals, g_201 → g_202 → g_203 → g_204 → g_73. So ****g_201, ***g_202, **g_203 and
   *g_204 all reach g_73. */
static int32_t *g_204;
static int32_t **g_203;
static int32_t ***g_202;
static int32_t ****g_201;
static int16_t g_219;
static int16_t *g_220;
static uint16_t **g_250;
static int32_t g_270;
/* Each entry is null or aimed at g_29 or g_88 by kx_set_globals. func_1 overwrites entries [3][2]
   and [0][3]. */
static uint32_t *g_272[4][4];
static uint32_t g_280;
static uint32_t g_289;
/* After kx_set_globals, g_300 → g_301 → g_302 → g_34, so ***g_300, **g_301 and *g_302 all reach
   g_34. */
static int16_t *g_302;
static int16_t **g_301;
static int16_t ***g_300;
static uint32_t g_319;



static uint32_t  func_1(void);
static int32_t * func_5(uint16_t  p_6, uint16_t  p_7, int16_t  p_8, int32_t * p_9);
static uint32_t  func_12(uint32_t  p_13, int16_t  p_14, uint16_t  p_15, int32_t * p_16, int32_t * p_17);
static uint32_t  func_18(int32_t * p_19, uint32_t  p_20, uint32_t  p_21, uint8_t  p_22, uint32_t  p_23);




/* main ignores the return value; what counts is the global state left behind. A 16-pass loop over
   g_2 chains func_18, func_12 and func_5. Then one of two branches is chosen by a test on g_43. */
static uint32_t  func_1(void)
{ 
    uint32_t l_25;
    int32_t *l_144;
    int32_t ** l_143[2][2];
    uint8_t l_153;
    uint16_t *l_207;
    uint32_t l_209[3];
    uint16_t l_257;
    int32_t l_286;
    uint32_t *l_295;
    int16_t **l_299;
    int16_t ** *l_298[2];
    int16_t l_312;
    uint32_t l_350[1][1];
    uint16_t l_365;
    uint32_t l_366[4][1];
    int i, j;
    /* l_25 is never written afterwards, so each ^ l_25 and , l_25 in the first loop contributes 0. */
    l_25 = 0U;
    /* l_144 aliases g_43 for the rest of the function. The branch test, several results and the
       return all go through it. */
    l_144 = &g_43;
    l_143[0][0] = (void*)0;
    l_143[0][1] = (void*)0;
    l_143[1][0] = (void*)0;
    l_143[1][1] = (void*)0;
    l_153 = 1U;
    l_207 = &g_67;
    l_257 = 0xDF04;
    l_286 = (-1);
    l_295 = &l_25;
    l_299 = &g_220;
    l_312 = 0x9B1B;
    l_365 = 65535U;
    for (i = 0; i < 3; i++)
        l_209[i] = 0x74FC3CE8;
    for (i = 0; i < 2; i++)
        l_298[i] = &l_299;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_350[i][j] = 4294967295U;
    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_366[i][j] = 0xF58D30C1;
    }
    /* g_2 itself is the counter, stepped by the saturating 16-bit add. Nothing in the body writes
       g_2, so the body runs for 0 through 15 and g_2 is left at 16 for the checksum. */
    for (g_2 = 0; (g_2 <= 15); g_2 = safe_add_func_int16_t_s_s(g_2, 1))
    { 
        /* Each pass evaluates one nested expression. First, func_18's arguments update g_29, g_32,
           g_34 and g_37[0] through l_28, l_33 and l_36. func_18's result then becomes func_12's
           first argument, and func_12's result is stored in g_29. The combined value goes to
           func_5, whose return, always &g_73, replaces l_134. */
        int32_t *l_24;
        uint32_t *l_28;
        int32_t *l_30;
        int32_t *l_31[2][1];
        int16_t *l_33;
        int16_t *l_35;
        int16_t *l_36;
        int32_t *l_134;
        int32_t **l_133;
        int32_t l_145;
        uint16_t *l_146;
        int32_t ***l_148;
        int32_t l_152[1];
        uint32_t l_194;
        int32_t l_208;
        uint32_t l_240;
        uint32_t l_258[4];
        int i, j;
        l_24 = &g_2;
        l_28 = &g_29;
        l_30 = (void*)0;
        l_33 = &g_34;
        l_35 = (void*)0;
        l_36 = &g_37[0];
        l_134 = &g_43;
        /* l_133 points at l_134, so the (*l_133) = func_5(...) store retargets l_134 and leaves
           g_43 alone. */
        l_133 = &l_134;
        l_145 = 0xB517F45F;
        l_146 = &g_147[2][0];
        l_148 = &l_133;
        l_194 = 5U;
        l_208 = 0;
        l_240 = 0x2D75E762;
        l_258[0] = 4294967286U;
        l_258[1] = 4294967286U;
        l_258[2] = 4294967286U;
        l_258[3] = 4294967286U;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_31[i][j] = &g_32;
        }
        for (i = 0; i < 1; i++)
            l_152[i] = 0x607BE1BD;
        (*l_133) = func_5((((safe_sub_func_uint32_t_u_u(((*l_28) = func_12(func_18(l_24, (l_25 ^ (((0x4431 ^ (((*l_36) = ((*l_33) &= ((((g_32 = ((((*l_28) ^= ((((0x7C629C4D ^ (safe_add_func_uint32_t_u_u((l_24 == &g_2), (*l_24)))) && (*l_24)) >= l_25) > (*l_24))) || 1U) & g_2)) , (*l_24)) , &g_2) == (void*)0))) <= (-1))) , l_25) , l_25)), g_2, g_2, l_25), l_25, g_2, l_30, l_28)), g_2)) & 0xE575) , (*l_24)), g_2, g_2, &g_2);
    }
    /* The inner comma yields 1U, so the test is g_43 ^ 1 and is true unless g_43 is exactly 1. The
       discarded part still dereferences g_220, reading g_37[1]. */
    if (((*l_144) ^ ((+(((((0xC7D5 == (safe_mul_func_int16_t_s_s((*g_220), 0x4779))) > (*l_144)) <= g_37[1]) >= (*l_144)) & (*l_144))) , 1U)))
    { 
        uint16_t l_273[3];
        int32_t l_277[4];
        int i;
        l_273[0] = 0U;
        l_273[1] = 0U;
        l_273[2] = 0U;
        l_277[0] = 0x2D3900B7;
        l_277[1] = 0x2D3900B7;
        l_277[2] = 0x2D3900B7;
        l_277[3] = 0x2D3900B7;
        /* g_88 is the counter, stepped by 2 through the saturating 16-bit add. It gives 24 passes
           and leaves g_88 at 48. */
        for (g_88 = 0; (g_88 <= 47); g_88 = safe_add_func_int16_t_s_s(g_88, 2))
        { 
            /* g_29 takes 7, 11, 15 and 19 and exits at 23. Both statements in the body copy g_204
               onto itself through the chain, so the pointers stay as they were. */
            for (g_29 = 7; (g_29 < 23); g_29 = safe_add_func_int32_t_s_s(g_29, 4))
            { 
                (***g_201) = (**g_202);
                (*g_203) = (**g_202);
            }
        }
        /* The first pass returns from inside the g_270 loop, so this body runs once, with l_153 at
           0. The statements before that return do several things. g_272[3][2] is aimed at g_29.
           g_37[0] receives l_274[1] converted to int16_t. g_43 gets that value shifted left by 4,
           or unchanged if the shift would overflow. Finally g_43 is complemented by ^= -1. */
        for (l_153 = 0; (l_153 <= 2); l_153 += 1)
        { 
            uint32_t **l_271;
            uint32_t l_274[2];
            int i;
            l_271 = (void*)0;
            for (i = 0; i < 2; i++)
                l_274[i] = 0x0E0531CC;
            (*l_144) = ((safe_lshift_func_int16_t_s_s(g_37[l_153], 2)) , (safe_lshift_func_int16_t_s_u((g_37[l_153] = ((((g_37[l_153] == ((g_160 , ((g_272[3][2] = (g_270 , &g_29)) != &l_25)) && (****g_201))) == l_273[1]) <= l_274[1]) , l_274[1])), 4)));
            (*l_144) ^= (-1);
            /* Returns 0x715459EB on its first pass, leaving g_270 at 0. */
            for (g_270 = 0; (g_270 <= 2); g_270 += 1)
            { 
                int32_t l_275;
                l_275 = 0x715459EB;
                return l_275;
            }
        }
        l_277[2] = (!(*l_144));
        for (g_2 = 0; (g_2 != 11); g_2++)
        { 
            uint8_t l_290;
            int32_t **l_307[3][1];
            int i, j;
            l_290 = 0xD2;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_307[i][j] = &g_204;
            }
            /* The unsigned decrement wraps at zero. The for loop then resets g_280 to 0, runs
               once, and leaves it at 1. */
            g_280--;
            for (g_280 = 0; (g_280 <= 0); g_280 += 1)
            { 
                uint32_t **l_283;
                uint32_t *l_288;
                uint32_t **l_287;
                int i, j;
                l_283 = &g_272[0][3];
                l_288 = &g_289;
                l_287 = &l_288;
                /* Both pointer stores run before the comparison. The quotient is thrown away by
                   the comma, so l_288 is left aimed at g_29. null != &g_29 is 1, and 1 & 6U is 0,
                   so l_290 becomes 0. */
                l_290 = ((((*l_283) = (void*)0) != ((*l_287) = ((safe_div_func_uint16_t_u_u(l_286, (-6))) , &g_29))) & 6U);
            }
            for (g_160 = 0; (g_160 < 37); ++g_160)
            { 
                (*l_144) = (safe_div_func_uint32_t_u_u((l_295 == &g_29), (((safe_mul_func_int16_t_s_s((l_298[0] != g_300), (((((safe_lshift_func_int16_t_s_s((safe_add_func_int32_t_s_s(0, (****g_201))), 2)) || l_290) , l_307[2][0]) != (*g_202)) == 0x233B764B))) < (***g_202)) , 1)));
            }
            /* Reads g_73 through the chain; a non-zero value ends the g_2 loop. */
            if ((***g_202))
                break;
        }
    }
    else
    { 
        uint16_t l_313;
        int32_t *l_329;
        int16_t **l_353;
        int16_t **l_354;
        l_313 = 0x474B;
        l_329 = (void*)0;
        l_353 = &g_220;
        l_354 = &g_302;
        /* g_67 is ANDed with g_73 through l_207 before the comparison, and **g_301 reads g_34. */
        if ((((*l_207) &= g_73) != (0xF8E88EC7 <= (safe_add_func_int16_t_s_s((*l_144), ((safe_mul_func_int16_t_s_s((((((l_312 > (((g_250 == g_250) | 0U) , (*l_144))) , 0x43EB) ^ (**g_301)) || 4294967295U) && 0U), 0x45E0)) >= l_313))))))
        { 
            int32_t l_318;
            l_318 = 4;
            /* With l_318 at 4, the final || makes the value 1, so g_43 and g_319 both become 1.
               The left side is still evaluated. Because ***g_300 is g_34, the safe_mod call that
               writes g_73 through g_204 runs only when g_34 is 0. */
            g_319 = ((*l_144) = ((((((***g_300) || (safe_mod_func_int32_t_s_s(8, ((*g_204) = ((safe_rshift_func_int16_t_s_s(((g_219 , (g_147[2][0] , &g_202)) == &g_202), (*g_220))) ^ (*l_144)))))) == 0x4D613FC0) && (*l_144)) && 8U) || l_318));
        }
        else
        { 
            int16_t ***l_327;
            int32_t l_328;
            l_327 = &g_301;
            l_328 = 0xB4C23AA3;
            /* The globals g_29 and g_319 serve as loop indices. All four g_147 entries are set to
               65535, leaving g_29 at 4 and g_319 at 1. */
            for (g_29 = 0; g_29 < 4; g_29 += 1)
            {
                for (g_319 = 0; g_319 < 1; g_319 += 1)
                {
                    g_147[g_29][g_319] = 65535U;
                }
            }
            (*l_144) = (7U && ((0xE737CADD > (safe_mul_func_uint16_t_u_u(l_313, ((safe_unary_minus_func_uint32_t_u((safe_sub_func_int32_t_s_s((((safe_mul_func_int16_t_s_s((l_327 != &l_299), g_34)) , l_313) <= (**g_203)), l_328)))) || l_313)))) < (***g_202)));
        }
        /* The ^= flips bits of g_34 through g_302 as a side effect. l_329 is null, so the
           comparison with &g_32 is always true and this first branch is the one that runs. */
        if (((((((*l_144) , &g_147[1][0]) == &g_147[2][0]) , ((*g_302) ^= 0xE101)) , l_329) != &g_32))
        { 
            uint32_t l_339;
            int32_t l_347;
            uint32_t *l_348[3];
            uint32_t **l_349;
            uint32_t *l_351[2];
            int i;
            l_339 = 0U;
            l_347 = 0x4F62906D;
            l_349 = &l_348[0];
            for (i = 0; i < 3; i++)
                l_348[i] = (void*)0;
            for (i = 0; i < 2; i++)
                l_351[i] = &g_88;
            /* The trailing || 1 makes the stored value 1, so g_73 becomes 1 through g_203 and the
               first branch runs. On the way, --l_339 wraps l_339 from 0 to the largest uint32_t,
               which that branch then stores into g_73. l_295 is set to null through l_349. */
            if (((**g_203) = ((((!(l_347 = (safe_mul_func_int16_t_s_s(((safe_mul_func_int16_t_s_s((safe_mod_func_uint32_t_u_u(((l_295 = ((*l_349) = ((safe_rshift_func_int16_t_s_s((g_37[0] , (((--l_339) || (-7)) ^ (safe_add_func_int16_t_s_s((safe_unary_minus_func_uint32_t_u(0xE7CC66A4)), (safe_add_func_uint32_t_u_u(l_347, ((0x092AB5C4 && (*l_144)) , 0x60068C18))))))), (**g_301))) , l_348[0]))) != &g_88), l_350[0][0])), 0x28AC)) ^ l_313), (*l_144))))) && (*l_144)) & l_313) || 1)))
            { 
                (**g_203) = l_339;
            }
            else
            { 
                uint8_t l_352;
                l_352 = 0xC4;
                (*g_203) = (l_352 , (***g_201));
                return l_313;
            }
        }
        else
        { 
            int32_t *l_367[4][4];
            int i, j;
            l_367[0][0] = (void*)0;
            l_367[0][1] = (void*)0;
            l_367[0][2] = &g_270;
            l_367[0][3] = (void*)0;
            l_367[1][0] = (void*)0;
            l_367[1][1] = &g_270;
            l_367[1][2] = &g_270;
            l_367[1][3] = (void*)0;
            l_367[2][0] = &g_270;
            l_367[2][1] = (void*)0;
            l_367[2][2] = &g_270;
            l_367[2][3] = &g_270;
            l_367[3][0] = (void*)0;
            l_367[3][1] = (void*)0;
            l_367[3][2] = &g_270;
            l_367[3][3] = (void*)0;
            if ((l_353 != ((*g_300) = l_354)))
            { 
                int32_t l_355;
                l_355 = 0x17C04BF7;
                return l_355;
            }
            else
            { 
                uint8_t l_356;
                l_356 = 254U;
                l_367[3][2] = (l_356 , (*g_203));
            }
        }
    }
    /* Returns g_43 as read through l_144, converted to uint32_t. */
    return (*l_144);
}



/* Returns &g_73 through l_132 whatever the arguments; p_6, p_7 and p_8 are not read. Its lasting
   effects are on g_73 and g_43. */
static int32_t * func_5(uint16_t  p_6, uint16_t  p_7, int16_t  p_8, int32_t * p_9)
{ 
    int32_t *l_119;
    int32_t **l_118;
    int16_t *l_124[3];
    int16_t **l_123;
    int32_t *l_131[1];
    int32_t *l_132;
    int i;
    l_119 = &g_73;
    l_118 = &l_119;
    l_123 = &l_124[0];
    l_132 = &g_73;
    for (i = 0; i < 3; i++)
        l_124[i] = &g_37[0];
    for (i = 0; i < 1; i++)
        l_131[i] = &g_73;
    (*l_118) = (void*)0;
    /* g_73 starts at -19, which fails == 4. The body is skipped and g_73 stays -19. */
    for (g_73 = (-19); (g_73 == 4); ++g_73)
    { 
        int32_t *l_122;
        int16_t ***l_125;
        int16_t ***l_126;
        int16_t ***l_127;
        l_122 = &g_43;
        l_125 = (void*)0;
        l_126 = (void*)0;
        l_127 = &l_123;
        (*l_122) = (*p_9);
        (*l_127) = l_123;
    }
    /* In the same way, g_43 is set to 12 and the == -25 test fails at once, so g_43 stays 12. */
    for (g_43 = 12; (g_43 == (-25)); g_43 = safe_sub_func_int32_t_s_s(g_43, 7))
    { 
        int32_t *l_130[3];
        int i;
        for (i = 0; i < 3; i++)
            l_130[i] = &g_73;
        (*l_118) = l_130[0];
    }
    /* Folds g_2 (via p_9 from func_1) into g_73. Example: *p_9 = 0 leaves -19, and *p_9 = 2 gives
       -19 | 2 = -17. */
    g_73 |= (*p_9);
    return l_132;
}



/* From func_1, p_17 is &g_29 and p_16 is null, so writes through p_17 land in g_29. The outer loop
   reuses parameter p_15 as its counter and the inner loop uses g_43, so both are overwritten. */
static uint32_t  func_12(uint32_t  p_13, int16_t  p_14, uint16_t  p_15, int32_t * p_16, int32_t * p_17)
{ 
    int32_t l_106;
    l_106 = (-1);
lbl_117:
    for (p_15 = 0; (p_15 <= 2); p_15 += 1)
    { 
        int32_t * l_111;
        int16_t l_116;
        l_111 = &g_73;
        l_116 = 3;
        for (g_43 = 0; (g_43 <= 2); g_43 += 1)
        { 
            int32_t l_110;
            int i;
            l_110 = 1;
            /* Stores g_37[p_15] >> 6 into *p_17; negative values are stored unchanged. A zero
               result returns p_13 at once. */
            if (((*p_17) = (safe_rshift_func_int16_t_s_s(g_37[p_15], 6))))
            { 
                uint8_t l_103;
                l_103 = 0x69;
                /* A non-zero g_67 leaves the g_43 loop before the OR with 0x69. */
                if (g_67)
                    break;
                (*p_17) |= l_103;
            }
            else
            { 
                return p_13;
            }
            /* p_13 is converted to uint16_t for the call. A non-zero product returns p_15, the
               current outer counter. */
            if ((safe_mul_func_uint16_t_u_u(0xD0E4, p_13)))
            { 
                return p_15;
            }
            else
            { 
                uint32_t l_108;
                uint16_t *l_109;
                l_108 = 0x5F6D39C2;
                l_109 = &g_67;
                (*p_17) = l_106;
                /* -0x5F6D39C2 as uint32_t is 0xA092C63E, so with a 16-bit uint16_t g_67 gains the
                   bits 0xC63E. l_110 gets the 0-or-1 comparison with p_14 ORed in. g_32 is read
                   and discarded by the comma. */
                l_110 |= ((g_32 , ((*l_109) |= (safe_unary_minus_func_uint32_t_u(l_108)))) >= p_14);
                /* l_108 is a non-zero constant, so execution always jumps back to lbl_117 and
                   restarts the outer loop with p_15 at 0. By then g_67 is non-zero, so on the next
                   pass a non-zero shift result leaves the inner loop through the g_67 test. */
                if (l_108)
                    goto lbl_117;
            }
            g_73 ^= l_106;
        }
        /* Only locals change here, and the next loop resets g_67. */
        for (g_67 = 0; (g_67 <= 2); g_67 += 1)
        { 
            int32_t *l_113;
            int32_t **l_112;
            l_113 = &g_73;
            l_112 = &l_113;
            (*l_112) = l_111;
        }
        /* l_116 >> 12 is 3 >> 12 = 0, so g_73 is XORed with 0 and unchanged. The loop leaves g_67
           at 3, or at 0 if g_37[0] is non-zero. */
        for (g_67 = 0; (g_67 <= 2); g_67 += 1)
        { 
            (*l_111) ^= (safe_rshift_func_uint16_t_u_s(l_116, 12));
            if (g_37[0])
                break;
        }
    }
    /* Reassigns only the local parameter. The result is g_73 converted to uint32_t. */
    p_17 = p_16;
    return g_73;
}



/* From func_1, p_19 is &g_2. It updates g_43, takes one of two branches, and then sets g_73 to 0
   or 1 and returns g_32, unless the early return of p_22 fires first. */
static uint32_t  func_18(int32_t * p_19, uint32_t  p_20, uint32_t  p_21, uint8_t  p_22, uint32_t  p_23)
{ 
    int32_t *l_41;
    int32_t **l_40;
    int32_t *l_42[4][2];
    int32_t l_46;
    uint32_t *l_47[4];
    int i, j;
    l_41 = &g_2;
    l_40 = &l_41;
    l_42[0][0] = &g_2;
    l_42[0][1] = &g_2;
    l_42[1][0] = &g_2;
    l_42[1][1] = &g_2;
    l_42[2][0] = &g_2;
    l_42[2][1] = &g_2;
    l_42[3][0] = &g_2;
    l_42[3][1] = &g_2;
    l_46 = 9;
    for (i = 0; i < 4; i++)
        l_47[i] = (void*)0;
    /* The pointer comparison is always 0, since l_41 is set to &g_2 and compared with &g_2. g_43
       ^= 9 runs as a side effect. The remainder by g_32 returns the dividend when g_32 is 0. The
       new p_20 lives only in this call. */
    if (((safe_mod_func_uint32_t_u_u((p_20 = ((((((((*l_40) = &g_2) != &g_2) >= (g_43 ^= 9)) < (safe_rshift_func_uint16_t_u_u(p_20, 10))) || ((((0x5D2300B6 < 4) || 4294967295U) | l_46) , g_34)) >= g_37[0]) ^ 0xB9EC499E)), g_32)) <= g_34))
    { 
        int32_t l_48;
        l_48 = 1;
        l_48 = g_29;
        /* With p_19 at &g_2 the comparison is false, so g_43 becomes 0; l_41 is redirected to
           p_19. */
        g_43 = (((*l_40) = p_19) == &g_43);
    }
    else
    { 
        int32_t **l_49;
        int32_t ***l_50;
        uint32_t l_70;
        int16_t *l_81[4];
        int32_t l_96;
        int i;
        l_49 = &l_42[0][1];
        l_50 = &l_40;
        l_70 = 0x398D9B3E;
        l_81[0] = &g_37[1];
        l_81[1] = &g_37[1];
        l_81[2] = &g_37[1];
        l_81[3] = &g_37[1];
        l_96 = 3;
        (*l_50) = l_49;
        /* After (*l_50) = l_49, l_40 points at l_42[0][1] while l_41 still points at g_2, so this
           tests g_2. */
        if ((*l_41))
        { 
            int32_t *l_53;
            l_53 = &g_43;
            /* Writes through l_40 and **l_50 both land in l_42[0][1]. With p_19 at &g_2, this
               branch is entered only when g_2 is non-zero, so the first pass breaks with g_43 at
               0. */
            for (g_43 = 0; (g_43 < 15); g_43 = safe_add_func_int32_t_s_s(g_43, 8))
            { 
                (*l_40) = p_19;
                (**l_50) = p_19;
                if ((*p_19))
                    break;
                (**l_50) = l_53;
            }
        }
        else
        { 
            uint32_t l_54;
            int16_t l_66;
            int32_t l_71[3];
            uint32_t l_87;
            int i;
            l_54 = 1U;
            l_66 = 0;
            l_87 = 7U;
            for (i = 0; i < 3; i++)
                l_71[i] = 0;
            --l_54;
            /* The whole subtraction is ANDed with 0x485C before the XOR, so only those bits of
               g_67 can change. **l_49 and ***l_50 both read g_2 through l_42[0][1]. */
            g_67 ^= ((safe_sub_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((((safe_div_func_int16_t_s_s((!0x904C), 0x8B73)) < 0) < ((((((safe_sub_func_int16_t_s_s(((9U | g_37[0]) | p_22), (**l_49))) != 4294967290U) & (***l_50)) && l_66) , &p_20) == &g_29)), p_21)), 0)) & 0x485C);
            /* A shift count (*p_19 ^ g_37[2]) that is negative or at least 16 leaves g_43
               unshifted in the comparison. */
            if (((safe_rshift_func_int16_t_s_s(g_43, ((*p_19) ^ g_37[2]))) == (((l_70 || (p_21 != (*p_19))) && (-1)) < p_23)))
            { 
                int32_t l_72;
                uint16_t *l_86;
                int32_t l_95;
                l_72 = 0x781F8E38;
                l_86 = (void*)0;
                l_95 = 2;
                /* Unsigned decrement, wrapping from 0 to the largest value. */
                g_74--;
                /* g_67 is set to g_73 inside the argument list, before g_88 is ORed with the
                   0-or-1 comparison. */
                g_88 |= (0xEA544638 == (safe_div_func_int16_t_s_s(((safe_add_func_int32_t_s_s(l_72, (l_81[0] != ((safe_mul_func_uint16_t_u_u((**l_40), (safe_div_func_uint16_t_u_u((((g_67 = g_73) <= 0x9CCA) != l_87), 0xC24A)))) , (void*)0)))) , p_22), (***l_50))));
                l_95 = (safe_mul_func_uint16_t_u_u(p_22, (safe_add_func_int32_t_s_s((***l_50), (safe_rshift_func_uint16_t_u_s(p_22, 3))))));
            }
            else
            { 
                /* Returns p_22 and so skips the final update of g_73. */
                return p_22;
            }
            (*l_49) = (void*)0;
        }
        /* The statement after this if overwrites g_73 again; l_96 keeps the copy of g_37[0]. */
        g_73 = (l_96 = g_37[0]);
    }
    /* p_22 is discarded by the comma, and g_73 ends as 0 or 1. The inner test compares g_67 with
       g_32 - 8, or with g_32 itself if that subtraction would pass -32768. */
    g_73 = (1U >= (safe_add_func_int16_t_s_s((p_22 , 0x9E62), (g_67 != (safe_sub_func_int16_t_s_s(g_32, 8U))))));
    return g_32;
}





/* Gives every g_ global its starting value at run time. It must run before func_1, which
   dereferences g_220, g_201, g_203, g_204 and g_300. */
static void kx_set_globals(void)
{
    g_2 = 0x5C68EC0A;
    g_29 = 4294967295U;
    g_32 = 0x18BC698D;
    g_34 = 7;
    g_37[0] = 0x87C5;
    g_37[1] = 0x87C5;
    g_37[2] = 0x87C5;
    g_43 = 7;
    g_67 = 0xB590;
    g_73 = 0x1337FB34;
    g_74 = 0xD8DA357B;
    g_88 = 0xA55A05D9;
    g_147[0][0] = 0U;
    g_147[1][0] = 0U;
    g_147[2][0] = 0U;
    g_147[3][0] = 0U;
    g_158 = 0x4666DC25;
    g_159 = (-9);
    g_160 = 4U;
    g_173[0][0] = 2U;
    g_173[0][1] = 2U;
    g_173[1][0] = 0xB52A3243;
    g_173[1][1] = 2U;
    g_173[2][0] = 2U;
    g_173[2][1] = 0xB52A3243;
    g_173[3][0] = 2U;
    g_173[3][1] = 2U;
    g_174[0][0] = (void*)0;
    g_174[0][1] = (void*)0;
    g_174[0][2] = (void*)0;
    g_204 = &g_73;
    g_203 = &g_204;
    g_202 = &g_203;
    g_201 = &g_202;
    g_219 = (-5);
    g_220 = &g_37[1];
    g_250 = (void*)0;
    g_270 = 1;
    g_272[0][0] = (void*)0;
    g_272[0][1] = &g_29;
    g_272[0][2] = &g_88;
    g_272[0][3] = &g_88;
    g_272[1][0] = (void*)0;
    g_272[1][1] = &g_88;
    g_272[1][2] = (void*)0;
    g_272[1][3] = &g_29;
    g_272[2][0] = &g_29;
    g_272[2][1] = &g_88;
    g_272[2][2] = &g_29;
    g_272[2][3] = &g_29;
    g_272[3][0] = &g_88;
    g_272[3][1] = &g_88;
    g_272[3][2] = (void*)0;
    g_272[3][3] = &g_88;
    g_280 = 0x382288B6;
    g_289 = 4294967295U;
    g_302 = &g_34;
    g_301 = &g_302;
    g_300 = &g_301;
    g_319 = 0U;
}

/* Order matters. Globals are set first, then the UART, then crc32_gentab, which fills the table
   and presets the register before any transparent_crc call. print_hash_value stays 0, so the index
   printf lines never run. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Globals enter the checksum in a fixed order, arrays row by row; changing the order or the
       set changes the printed value. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_34, "g_34", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_37[i], "g_37[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_73, "g_73", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_88, "g_88", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_147[i][j], "g_147[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_158, "g_158", print_hash_value);
    transparent_crc(g_159, "g_159", print_hash_value);
    transparent_crc(g_160, "g_160", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_173[i][j], "g_173[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_219, "g_219", print_hash_value);
    transparent_crc(g_270, "g_270", print_hash_value);
    transparent_crc(g_280, "g_280", print_hash_value);
    transparent_crc(g_289, "g_289", print_hash_value);
    transparent_crc(g_319, "g_319", print_hash_value);
    /* The final XOR inverts the register, completing the standard CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
