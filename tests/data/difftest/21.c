/* csmith seed 21, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 reports the USART0 data register empty, then writes one byte; returning 0
   tells stdio the character was accepted. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream routed through kx_putc; once platform_main_begin points stdout at it,
   every printf goes out over USART0. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Used in place of <stdint.h> when not building for AVR, so these widths follow the host's int and
   long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for the byte-at-a-time CRC: entry n holds the remainder for the byte value n.
   crc32_gentab fills it. */
uint32_t crc32_tab[256];
/* Running CRC shared by crc32_byte and transparent_crc. It starts at all ones and is inverted once
   at the end in main. */
uint32_t crc32_context;

/* Must run before any transparent_crc call, because it both fills the table and resets
   crc32_context. Calling it late would throw away bytes already folded in. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight shifts, one per bit of the byte; whenever a 1 bit drops off the low end, the
           polynomial is XORed in. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Folds in one byte. For example, with context 0xFFFFFFFF and b = 0x00 the index is 0xFF, so
       the new context is 0x00FFFFFF XOR crc32_tab[0xFF]. The mask after the shift keeps the top
       byte clear. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val in as four bytes, least significant first. The name and flag arguments do not change
   the result, so the checksum depends only on the values and the order of the calls. */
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
    /* Enables the USART0 transmitter and redirects stdout. This has to happen before the first
       printf, which is in platform_main_end. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX prints the value in hex as an unsigned long, which matches uint32_t being unsigned long. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are turned off before sleeping so no handler runs afterwards; the program stops
       here instead of returning from main. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Signed overflow is undefined, so the sum is checked against the limits first, and the left
       operand comes back unchanged on overflow. Example: for 30000 + 5000, 32767 - 5000 = 27767
       and 30000 > 27767, so the result is 30000. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned addition wraps by the language rules, so no check is needed; the sum is reduced to
       uint16_t on return. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Division by zero and the one quotient that does not fit (-32768 / -1 = 32768) both return
       the dividend unchanged. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* For unsigned division only a zero divisor needs guarding, and it yields si1. */
    if (si2 == 0) return si1;
    return si1 / si2;
}

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values, negative counts and counts of 16 or more return left untouched, because
       those shifts are undefined. */
    if (left < 0 || right < 0 || right >= 16) return left;
    /* Rejects shifts that would carry a set bit into the sign position. Example: for left = 5 and
       right = 13, 32767 >> 13 = 3 and 5 > 3, so 5 comes back; left = 3 gives 3 << 13 = 24576. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* Same test against 65535. Example: for left 3 and right 15, 65535 >> 15 = 1, so 3 is returned
       as it is. The cast keeps the shift unsigned after promotion. */
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Guards the same two cases as the division helper, since in C a remainder is undefined
       whenever its quotient cannot be represented. */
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

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each sign combination is checked against a bound found by division, so the product is never
       formed when it would overflow. Example: for 200 * 200, 32767 / 200 = 163 and 200 > 163, so
       200 is returned. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* Example for si1 <= 0: with -200 and 200, -32768 / 200 = -163 and -200 < -163, so -200 is
           returned. The si1 != 0 test stops the division by zero when si1 is 0, and the product 0
           is returned. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Both operands are widened to unsigned int so the multiply wraps rather than overflowing a
       promoted int. With a 16-bit uint16_t, 0x100 * 0x100 returns 0. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left is returned as it is, which avoids the implementation-defined result of
       right-shifting a negative number. */
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* Only the count needs checking, because an unsigned right shift never overflows. */
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Subtraction can overflow only when the operands have opposite signs. Example: for -30000 -
       5000, -32768 + 5000 = -27768 and -30000 < -27768, so -30000 is returned. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned subtraction wraps, so 0 - 1 gives the largest value of the type. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* -(-32768) cannot be represented, so the minimum value is returned unchanged. */
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* Every global gets its value in kx_set_globals. After func_1 returns, main feeds each of them
   into the checksum except the pointers g_51, g_248 and g_305. */
static uint16_t g_9;
static int32_t g_19;
static uint8_t g_23;
static uint32_t g_44;
static int32_t g_48;
/* Indexed only as g_52[i][0], since the second dimension has one element. */
static uint16_t g_52[4][1];
/* Points at g_52[0][0] after kx_set_globals; func_25 repoints it and writes through it via l_62. */
static uint16_t *g_51[1];
static uint32_t g_69[2];
static uint32_t g_73;
static uint32_t g_76;
static int32_t g_81;
static uint16_t g_85[2][4];
static uint8_t g_87;
static int32_t g_99;
static int16_t g_125;
static uint16_t g_169;
static uint8_t g_200;
static int32_t g_204;
static uint16_t g_216;
static uint16_t g_221[3][3];
static int16_t *g_248;
static uint16_t g_279[2];
static int16_t g_301;
static uint8_t g_302;
static int32_t *g_305[1];
static int32_t g_319;



static uint16_t  func_1(void);
static uint16_t  func_13(uint32_t  p_14, uint32_t  p_15, uint8_t  p_16, uint16_t * p_17, uint32_t  p_18);
static int16_t  func_25(uint16_t * p_26, uint32_t  p_27);
static int32_t * func_31(uint8_t  p_32);




static uint16_t  func_1(void)
{ 
    int32_t l_2;
    int16_t l_7;
    uint16_t *l_28;
    int32_t l_226;
    uint32_t l_282;
    int32_t l_300;
    int32_t l_309;
    int32_t l_310;
    int32_t l_311;
    int32_t l_312[3];
    uint16_t l_313;
    int32_t *l_316;
    int32_t *l_317;
    int32_t *l_318[4];
    int32_t l_320;
    uint16_t l_321;
    uint16_t l_324[4];
    int i;
    l_2 = 0x0CF5720E;
    l_7 = (-4);
    l_28 = (void*)0;
    l_226 = 1;
    l_282 = 0x3C660A79;
    l_300 = 0xED616F42;
    l_309 = 0xC5CBDCE6;
    l_310 = 0x06E08489;
    l_311 = 0;
    l_313 = 0x9320;
    l_316 = (void*)0;
    l_317 = &l_309;
    l_318[0] = &l_300;
    l_318[1] = &l_300;
    l_318[2] = &l_300;
    l_318[3] = &l_300;
    l_320 = 0xFE563360;
    l_321 = 65533U;
    for (i = 0; i < 3; i++)
        l_312[i] = 0xEBE375A3;
    for (i = 0; i < 4; i++)
        l_324[i] = 1U;
    /* l_2 was just given a nonzero constant, so this test takes the first branch. */
    if (l_2)
    { 
        uint16_t *l_8;
        int32_t l_22;
        uint16_t *l_222;
        uint16_t *l_223;
        int32_t *l_224;
        l_8 = &g_9;
        l_22 = 9;
        l_222 = &g_221[0][2];
        l_223 = &g_169;
        /* In the statement below, comma operators drop both func_13's result (stored into
           g_221[0][2]) and the modulo comparison, so the value negated is l_2 itself. -l_2 is
           negative and never equals 0x1C401594, so g_169 becomes 0, both products are 0 and g_81
           is set to 0. The calls and the stores to g_9 and g_23 still take effect. */
        l_224 = &g_81;
        (*l_224) = (safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(((*l_8) |= l_7), ((*l_223) = ((safe_unary_minus_func_int32_t_s((((safe_mod_func_int32_t_s_s((((((*l_222) = func_13(g_19, (safe_sub_func_int32_t_s_s((l_22 , (g_23 = g_19)), (+func_25(l_28, g_19)))), g_76, l_8, g_76)) | 2) == l_22) , g_169), g_76)) >= (-2)) , l_2))) == 0x1C401594)))), l_7));
    }
    else
    { 
        int32_t *l_225[4][3];
        uint32_t l_247;
        int32_t *l_250;
        int16_t *l_288;
        uint8_t l_306;
        int i, j;
        l_225[0][0] = &g_48;
        l_225[0][1] = &g_81;
        l_225[0][2] = &g_48;
        l_225[1][0] = &g_48;
        l_225[1][1] = &g_48;
        l_225[1][2] = &g_81;
        l_225[2][0] = &g_81;
        l_225[2][1] = &g_81;
        l_225[2][2] = &g_81;
        l_225[3][0] = &g_81;
        l_225[3][1] = &g_48;
        l_225[3][2] = &g_48;
        l_247 = 1U;
        l_250 = &g_81;
        l_288 = (void*)0;
        l_306 = 4U;
        l_226 = 0xFD20B681;
        /* l_2 is reused as the loop counter, running from -10 up to 22. */
        for (l_2 = (-10); (l_2 < 23); l_2++)
        { 
            uint16_t l_249[2];
            int32_t **l_251;
            int32_t **l_252;
            int i;
            l_251 = (void*)0;
            l_252 = &l_225[2][0];
            for (i = 0; i < 2; i++)
                l_249[i] = 1U;
            for (g_9 = 17; (g_9 >= 25); ++g_9)
            { 
                uint8_t *l_237[1][1];
                int32_t l_238;
                int i, j;
                l_238 = (-6);
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_237[i][j] = &g_200;
                }
                g_81 = (l_249[1] = (g_48 |= ((safe_lshift_func_int16_t_s_u((((((safe_rshift_func_uint16_t_u_s(l_7, 4)) , (safe_mod_func_uint16_t_u_u((((((++g_23) , (safe_lshift_func_int16_t_s_u((0 != (safe_div_func_uint32_t_u_u(l_238, (safe_rshift_func_uint16_t_u_s(l_247, (((0 || (-9)) && 0x64D3AAD8) && l_226)))))), l_226))) , (void*)0) != g_248) == g_52[3][0]), l_238))) && 2U) >= g_87) != l_7), 2)) == l_2)));
            }
            (*l_252) = l_250;
            /* Runs once: g_19 starts at 0, passes the >= 0 test, and the decrement to -1 ends the
               loop. So g_52[g_19][g_19] below reads g_52[0][0]. */
            for (g_19 = 0; (g_19 >= 0); g_19 -= 1)
            { 
                uint16_t *l_257;
                int16_t *l_272[1][4];
                int32_t l_273[1][2];
                int32_t l_274;
                int i, j;
                /* l_257 points at l_249[0], which the statements below pre-increment and then XOR
                   with g_52[0][0]. */
                l_257 = &l_249[0];
                l_274 = 0x0694299C;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_272[i][j] = &g_125;
                }
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_273[i][j] = 1;
                }
                (*l_250) = (g_52[g_19][g_19] & (safe_sub_func_int16_t_s_s((safe_mul_func_int16_t_s_s((-1), 0xA5E1)), (++(*l_257)))));
                /* The outer shift count is **l_252, which is g_81 reached through l_225[2][0]. A
                   count that is negative or at least 16 leaves the sum unshifted. */
                g_48 = (safe_rshift_func_int16_t_s_s((safe_add_func_int32_t_s_s((safe_sub_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s(((*l_257) ^= g_52[g_19][g_19]), 14)), ((safe_sub_func_int16_t_s_s((l_274 = (g_125 = (l_273[0][0] ^= g_52[g_19][g_19]))), (safe_lshift_func_uint16_t_u_u((((void*)0 == l_28) > (safe_sub_func_int32_t_s_s((0x6EF0 < l_2), 0xF87B300B))), 8)))) <= 0U))), g_169)), (**l_252)));
            }
            (*l_252) = &g_81;
        }
        /* The loop starts with g_44 = 0, and the inner loop at the end of the body returns from
           func_1 on its first pass. */
        for (g_44 = 0; (g_44 <= 0); g_44 += 1)
        { 
            int32_t *l_280[2][1];
            int32_t **l_281;
            uint32_t l_297;
            int32_t l_298[3][4];
            int i, j;
            l_281 = &l_280[0][0];
            l_297 = 2U;
            l_298[0][0] = 0x877D17E8;
            l_298[0][1] = 8;
            l_298[0][2] = 0x877D17E8;
            l_298[0][3] = 8;
            l_298[1][0] = 0x877D17E8;
            l_298[1][1] = 8;
            l_298[1][2] = 0x877D17E8;
            l_298[1][3] = 8;
            l_298[2][0] = 0x877D17E8;
            l_298[2][1] = 8;
            l_298[2][2] = 0x877D17E8;
            l_298[2][3] = 8;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_280[i][j] = &g_81;
            }
            /* g_279[1] starts at 6 and l_7 is -4, whose low bits are ...1100, so the AND leaves 4. */
            g_279[1] &= l_7;
            (*l_281) = l_280[0][0];
            l_282--;
            if ((safe_sub_func_uint16_t_u_u((!((void*)0 == l_288)), (safe_lshift_func_int16_t_s_u((safe_div_func_uint32_t_u_u(1U, ((safe_sub_func_uint32_t_u_u(g_69[0], (safe_rshift_func_int16_t_s_u(((0xFA01 < l_297) | l_298[1][1]), (**l_281))))) | l_7))), 15)))))
            { 
                int32_t l_299;
                l_299 = (-6);
                (*l_281) = (*l_281);
                g_302--;
                (**l_281) = g_87;
            }
            else
            { 
                /* l_225[0][1] holds &g_81, so g_305[0] points at g_81 again. */
                g_305[0] = l_225[0][1];
                l_306--;
            }
            for (g_23 = 0; (g_23 <= 2); g_23 += 1)
            { 
                int i, j;
                /* g_44 is 0 here, so this returns g_52[2][0] and leaves g_23 at 0. */
                return g_52[(g_44 + 2)][g_44];
            }
        }
        l_313--;
    }
    /* l_324[3] is 1. main ignores the returned value, so only the globals func_1 leaves behind
       reach the checksum. */
    l_321++;
    return l_324[3];
}



/* p_17 is only compared with other addresses and never dereferenced. */
static uint16_t  func_13(uint32_t  p_14, uint32_t  p_15, uint8_t  p_16, uint16_t * p_17, uint32_t  p_18)
{ 
    int32_t *l_123[3][4];
    int32_t **l_122;
    uint32_t **l_143;
    int32_t * *l_151;
    int i, j;
    l_123[0][0] = &g_48;
    l_123[0][1] = (void*)0;
    l_123[0][2] = &g_48;
    l_123[0][3] = (void*)0;
    l_123[1][0] = &g_48;
    l_123[1][1] = (void*)0;
    l_123[1][2] = &g_48;
    l_123[1][3] = (void*)0;
    l_123[2][0] = &g_48;
    l_123[2][1] = (void*)0;
    l_123[2][2] = &g_48;
    l_123[2][3] = (void*)0;
    /* l_122 aims at l_123[1][3], which starts null; the statements below store pointers through
       it. */
    l_122 = &l_123[1][3];
    l_143 = (void*)0;
    l_151 = &l_123[2][2];
    /* (void*)0 == &g_44 is 0, so the test computes 0 - g_52[1][0] in unsigned arithmetic. That
       result is nonzero, and the first branch taken, whenever g_52[1][0] is nonzero. */
    if ((safe_sub_func_uint32_t_u_u(((void*)0 == &g_44), g_52[1][0])))
    { 
        int32_t l_116;
        int16_t *l_124[2][1];
        int32_t l_126;
        int32_t l_127;
        int32_t l_128;
        uint16_t *l_129[3];
        int32_t l_130;
        int i, j;
        l_116 = 0xDCB97209;
        l_126 = 0x455FDE6E;
        l_127 = 0x72CF6FB2;
        l_128 = 0xEB3B5FD3;
        l_130 = 0x4F97B649;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_124[i][j] = &g_125;
        }
        /* In the statement below, l_116 takes g_48 and l_130 takes the comparison, but the final
           comma operator yields *l_122, so l_123[1][3] keeps the value it had. */
        for (i = 0; i < 3; i++)
            l_129[i] = &g_85[1][2];
        (*l_122) = ((l_130 = ((l_116 = g_48) > (((l_128 &= ((p_14 , (safe_mul_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((!g_99), 1U)), (l_126 = ((l_122 != (void*)0) != p_15))))) > l_127)) || g_44) >= g_52[0][0]))) , (*l_122));
    }
    else
    { 
        int16_t l_142[1];
        int16_t *l_144;
        uint16_t *l_145;
        uint16_t *l_146;
        int16_t *l_147;
        int32_t l_148;
        uint16_t *l_167;
        int32_t l_168[2];
        int32_t l_185;
        uint8_t l_205;
        uint32_t l_206;
        int i;
        l_144 = &g_125;
        l_145 = (void*)0;
        l_146 = &g_85[1][2];
        l_147 = &l_142[0];
        l_148 = 0xAA54D713;
        l_167 = &g_85[1][2];
        l_185 = 0;
        l_205 = 1U;
        l_206 = 0U;
        for (i = 0; i < 1; i++)
            l_142[i] = 0x9008;
        for (i = 0; i < 2; i++)
            l_168[i] = 0x10200D09;
        /* The stores to g_125 (via l_144), g_85[1][2] (via l_146) and l_142[0] (via l_147) happen
           inside this test, before its result decides the branch. */
        if ((safe_sub_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(((safe_rshift_func_uint16_t_u_u((!((*l_147) = (safe_lshift_func_uint16_t_u_s(((*l_146) = (safe_sub_func_uint16_t_u_u(l_142[0], ((*l_144) = ((((void*)0 != l_143) , p_17) == &g_125))))), 13)))), l_148)) <= g_44), 0U)), p_14)))
        { 
            int32_t * *l_149;
            int32_t * **l_150[3];
            int i;
            l_149 = &l_123[1][3];
            for (i = 0; i < 3; i++)
                l_150[i] = &l_149;
            l_151 = l_149;
            /* When p_14 is zero, func_13 returns g_169 straight away. */
            if (p_14)
            { 
                int32_t l_166;
                l_166 = 6;
                /* The != and <= comparisons collapse to 1, so the second factor is g_125 with bit
                   0 cleared. The p_15 && term only decides whether the nested safe_ calls run. */
                l_168[0] = (safe_mul_func_uint16_t_u_u(l_142[0], (1U ^ (((((p_15 && (safe_add_func_int16_t_s_s(p_16, (((safe_sub_func_int16_t_s_s((safe_mod_func_int32_t_s_s((safe_add_func_int16_t_s_s((safe_add_func_int16_t_s_s(((((safe_add_func_int32_t_s_s(p_16, p_18)) , g_19) && 0x71C4A646) >= 6U), l_166)), p_16)), 1)), 0xEA1F)) , l_167) == p_17)))) != g_52[0][0]) <= 65535U) || l_166) | g_125))));
                (*l_122) = &l_166;
            }
            else
            { 
                return g_169;
            }
        }
        else
        { 
            uint32_t l_170;
            l_170 = 4294967292U;
            /* Where uint16_t is 16 bits, the return converts 4294967292 to 65532. */
            return l_170;
        }
        /* Reloads g_85[1][2], which the branch test above has just overwritten. */
        l_168[0] = g_85[1][2];
        /* l_185 is still 0 from its initialisation, and &= keeps it 0. The statement matters for
           its store into g_44. */
        l_185 &= ((safe_add_func_int32_t_s_s(((p_18 & (g_44 &= (safe_sub_func_uint32_t_u_u(l_168[0], (safe_div_func_int32_t_s_s((safe_sub_func_int32_t_s_s(((safe_mul_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u(((((l_168[0] == (safe_div_func_uint32_t_u_u((0x5D18 ^ l_168[0]), l_168[0]))) && 0x3822EE1B) , p_14) || g_48), l_142[0])), p_14)) && g_87), g_76)), g_87)))))) ^ 0xA9AF56AD), 1U)) >= p_16);
        /* g_81 serves as the loop counter and leaves the loop as 9. */
        for (g_81 = 0; (g_81 != 9); ++g_81)
        { 
            int16_t l_193[2];
            int32_t l_198;
            uint8_t *l_199;
            uint32_t **l_201;
            uint32_t *l_203;
            uint32_t **l_202;
            int i;
            l_198 = 1;
            l_199 = &g_200;
            l_201 = (void*)0;
            l_203 = (void*)0;
            l_202 = &l_203;
            for (i = 0; i < 2; i++)
                l_193[i] = 1;
            /* g_19 counts from -6 and is left at 24. Each pass ORs the same 0-or-1 value into
               l_168[0], so the loop acts like a single OR. */
            for (g_19 = (-6); (g_19 < 24); ++g_19)
            { 
                l_168[0] |= (!p_18);
            }
            /* Working right to left, l_142[0], l_168[0], g_85[1][2] and l_185 are updated, g_200
               is XORed with a 0-or-1 result, and func_31 is then called with the new g_200.
               func_31 returns &g_48, which is not null, so g_204 gets bit 0 set. */
            g_204 |= (((*l_202) = func_31(((*l_199) ^= ((((safe_div_func_int16_t_s_s(((g_87 != ((l_185 |= (l_193[1] = g_81)) && (safe_mul_func_uint16_t_u_u((((((*l_167) = (safe_mul_func_int16_t_s_s((l_168[0] = ((*l_147) = (1 & (g_23 == ((p_16 , 1) <= l_168[0]))))), 0xFA9E))) || l_168[0]) , g_69[0]) != l_198), l_193[1])))) == (-1)), l_198)) , &g_69[0]) == &p_14) > l_148)))) != (void*)0);
            /* The comma operators discard everything except l_206, which is 0 from its
               initialisation, so the test comes out false. */
            if (((((void*)0 != &g_52[0][0]) , 9) , ((g_87 || (p_14 | l_205)) , l_206)))
            { 
                int32_t **l_209;
                int32_t **l_210;
                int32_t **l_211;
                int32_t **l_212;
                int32_t **l_213;
                int32_t **l_214;
                int32_t *l_215;
                l_209 = (void*)0;
                l_210 = &l_123[2][2];
                l_211 = &l_123[1][2];
                l_212 = &l_123[1][3];
                l_213 = &l_123[1][3];
                l_214 = &l_123[1][3];
                l_215 = &l_168[1];
                g_216 &= (safe_sub_func_uint16_t_u_u((l_142[0] ^ (l_198 = g_85[1][3])), (((l_215 = l_203) == (void*)0) , (((g_44 = ((**l_202) ^= 1U)) == l_193[1]) != 4294967290U))));
                (*l_212) = &l_185;
                (*l_211) = (void*)0;
                (*l_215) &= 0;
            }
            else
            { 
                int32_t *l_217;
                uint32_t l_218[1];
                int i;
                l_217 = &l_185;
                for (i = 0; i < 1; i++)
                    l_218[i] = 4294967292U;
                l_217 = l_217;
                l_218[0]++;
            }
        }
    }
    /* func_1 stores this value into g_221[0][2]. */
    return g_221[0][0];
}



/* p_27 is overwritten as a loop counter before it is read, so the value passed in does not matter. */
static int16_t  func_25(uint16_t * p_26, uint32_t  p_27)
{ 
    uint16_t l_36;
    int32_t *l_53[4][1];
    uint16_t **l_62;
    int32_t l_63;
    int32_t l_95;
    uint32_t *l_107;
    uint32_t **l_106;
    uint32_t *l_112;
    int16_t l_113[1];
    int i, j;
    l_36 = 0xC195;
    l_53[0][0] = (void*)0;
    l_53[1][0] = (void*)0;
    l_53[2][0] = (void*)0;
    l_53[3][0] = (void*)0;
    /* g_51[0] is repointed at l_36 in the test further down, so the later **l_62 store lands in
       l_36. */
    l_62 = &g_51[0];
    l_63 = 0x574F207E;
    l_95 = 0x68F7E2F8;
    l_107 = &g_76;
    l_106 = &l_107;
    l_112 = (void*)0;
    for (i = 0; i < 1; i++)
        l_113[i] = 0x57A5;
    /* The counter goes 0 then 7 through the checked add. 7 fails < 5, so the body runs once with
       p_27 = 0 and the code below sees p_27 = 7. */
    for (p_27 = 0; (p_27 < 5); p_27 = safe_add_func_uint32_t_u_u(p_27, 7))
    { 
        int16_t l_35;
        uint32_t l_37;
        int32_t *l_50;
        int32_t **l_49;
        l_35 = 0xDE98;
        l_37 = 0x7DFCC86F;
        l_50 = &g_48;
        /* func_31 returns &g_48, so l_50 keeps pointing at g_48; the call matters for its stores
           to g_44 and g_48. */
        l_49 = &l_50;
        (*l_49) = func_31((safe_mul_func_uint16_t_u_u((g_19 < (((l_35 & (0x7FB0 ^ ((g_19 , ((p_27 & l_36) >= 0x589D)) , l_35))) || l_37) >= l_35)), l_36)));
        if (p_27)
            continue;
    }
    /* ORs 1 into g_48 whenever g_51[0] is not the address of l_36. */
    g_48 |= (&l_36 != g_51[0]);
    /* The test ORs a 0-or-1 result into g_52[0][0] and sets g_51[0] to &l_36. &g_44 != &g_44 is 0,
       so that inner shift count is 0. A uint16_t result is never below 0, so the else branch runs. */
    if (((safe_lshift_func_uint16_t_u_u((safe_add_func_uint16_t_u_u((+(g_52[0][0] |= (((safe_unary_minus_func_int16_t_s(p_27)) & ((safe_lshift_func_int16_t_s_u(((p_26 != ((*l_62) = &l_36)) >= g_48), (&g_44 != &g_44))) , g_19)) <= l_63))), 0x4B5B)), g_19)) < 0))
    { 
        return g_48;
    }
    else
    { 
        uint32_t *l_68;
        uint32_t *l_72;
        int32_t l_79;
        int32_t l_80[3][2];
        int32_t l_82;
        uint16_t *l_83;
        uint16_t *l_84[4];
        int32_t l_86[1];
        int32_t l_88[3];
        uint32_t *l_96;
        int i, j;
        l_68 = &g_69[0];
        l_72 = &g_73;
        l_79 = (-1);
        l_82 = 1;
        l_83 = (void*)0;
        l_96 = &g_44;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 2; j++)
                l_80[i][j] = (-1);
        }
        for (i = 0; i < 4; i++)
            l_84[i] = &g_85[1][2];
        for (i = 0; i < 1; i++)
            l_86[i] = 1;
        for (i = 0; i < 3; i++)
            l_88[i] = 7;
        /* The = and &= chain passes g_52[2][0] on to g_48, l_79, l_80[0][0] and g_81. From the
           kx_set_globals values, g_73 gets g_69[0]'s old value 4294967293 and g_69[0] becomes
           4294967294. */
        l_88[2] = ((safe_div_func_uint16_t_u_u((((safe_rshift_func_int16_t_s_s((((*l_72) = ((*l_68)++)) , (safe_div_func_int32_t_s_s((g_73 < (g_87 ^= ((l_86[0] = ((**l_62) = (((g_76 == (safe_add_func_uint16_t_u_u(0x5411, ((g_44 != (g_81 &= (l_80[0][0] &= (l_79 = (g_48 = g_52[2][0]))))) && 65528U)))) ^ p_27) ^ l_82))) >= 65535U))), g_76))), 15)) || l_82) ^ (-1)), 7)) == l_82);
        /* g_44 is overwritten through l_96, and the final comma makes l_80[0][0] the value ORed
           into g_48. */
        g_48 |= (((safe_sub_func_int16_t_s_s(g_81, (p_27 == (((l_53[1][0] != ((safe_add_func_uint32_t_u_u(((*l_96) = ((l_95 , l_80[0][0]) | 0xA2D9)), 0x278FB872)) , &p_27)) || l_88[2]) > l_80[1][1])))) , p_27) , l_80[0][0]);
        /* The left side of >= is 0 or 1 from ||, and 0x87F3 is larger, so g_81 becomes 0. */
        g_81 = ((p_27 || (safe_mod_func_int32_t_s_s((g_99 == (safe_rshift_func_uint16_t_u_s((l_86[0] > (safe_div_func_int16_t_s_s((&l_84[0] != &g_51[0]), 1U))), 1))), 0xA04F9330))) >= 0x87F3);
    }
    /* The trailing comma yields (void*)0 != &g_99, which is 1, so bit 0 of g_81 flips. p_27 |=
       0x771DC5CD and the repointing of l_107 at g_44 still run inside the discarded part. */
    g_81 ^= (((((safe_add_func_uint32_t_u_u((l_53[1][0] != ((*l_106) = &g_44)), (safe_mod_func_int16_t_s_s(0x12DE, ((safe_lshift_func_int16_t_s_s((((4294967295U && (p_27 |= 0x771DC5CD)) || 1) , p_27), g_85[1][2])) , p_27))))) > 7U) && l_113[0]) , (void*)0) != &g_99);
    /* p_27 was 7, so it is now 0x771DC5CF, and the int16_t return keeps only what fits. */
    return p_27;
}



/* Returns &g_48 on every call. Along the way it stores 0x34E2 into g_44 and a 0-or-1 result into
   g_48. */
static int32_t * func_31(uint8_t  p_32)
{ 
    int16_t l_42;
    uint32_t *l_43;
    int32_t *l_47;
    l_42 = 0x34E2;
    l_43 = &g_44;
    /* Example: with g_19 = 0x1647C2C9 the || yields 1 without evaluating the division, the product
       is 1, and 1 / g_19 is 0. 0 <= p_32 holds for any unsigned p_32, so g_48 becomes 1. */
    l_47 = &g_48;
    (*l_47) = ((safe_div_func_int32_t_s_s((safe_mul_func_int16_t_s_s((((*l_43) = l_42) , 1), (g_19 || (safe_div_func_uint16_t_u_u((g_19 ^ (0x6E16511C | 0)), p_32))))), g_19)) <= p_32);
    (*l_47) = (*l_47);
    return &g_48;
}





/* Sets every global at run time; main calls it before anything reads them, and each call restores
   the same starting state. */
static void kx_set_globals(void)
{
    g_9 = 0U;
    g_19 = 0x1647C2C9;
    g_23 = 0x3A;
    g_44 = 0x949F0DC4;
    g_48 = 0x925B974D;
    g_52[0][0] = 0x015E;
    g_52[1][0] = 0x015E;
    g_52[2][0] = 0x015E;
    g_52[3][0] = 0x015E;
    g_51[0] = &g_52[0][0];
    g_69[0] = 4294967293U;
    g_69[1] = 4294967293U;
    g_73 = 0xC0996BD0;
    g_76 = 1U;
    g_81 = 0x8EB26348;
    g_85[0][0] = 1U;
    g_85[0][1] = 0xE326;
    g_85[0][2] = 1U;
    g_85[0][3] = 0xE326;
    g_85[1][0] = 1U;
    g_85[1][1] = 0xE326;
    g_85[1][2] = 1U;
    g_85[1][3] = 0xE326;
    g_87 = 0xFD;
    g_99 = 0;
    g_125 = 0;
    g_169 = 0x940E;
    g_200 = 1U;
    g_204 = (-7);
    g_216 = 0x3E40;
    g_221[0][0] = 1U;
    g_221[0][1] = 1U;
    g_221[0][2] = 1U;
    g_221[1][0] = 0U;
    g_221[1][1] = 0U;
    g_221[1][2] = 0U;
    g_221[2][0] = 1U;
    g_221[2][1] = 1U;
    g_221[2][2] = 1U;
    g_248 = (void*)0;
    g_279[0] = 6U;
    g_279[1] = 6U;
    g_301 = 3;
    g_302 = 1U;
    g_305[0] = &g_81;
    g_319 = 0x2E38B1C7;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Globals are set before func_1 runs, and the table is built before the first transparent_crc.
       platform_main_begin must come before the only printf. */
    kx_set_globals();
    /* With print_hash_value at 0 the index printf calls never run, so the only output is the
       checksum line. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* The checksum depends on the order of these calls, since each continues the same running CRC.
       Signed values are converted to uint32_t first, so a g_125 of -1 is fed as four 0xFF bytes. */
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_52[i][j], "g_52[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_69[i], "g_69[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_73, "g_73", print_hash_value);
    transparent_crc(g_76, "g_76", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_85[i][j], "g_85[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_125, "g_125", print_hash_value);
    transparent_crc(g_169, "g_169", print_hash_value);
    transparent_crc(g_200, "g_200", print_hash_value);
    transparent_crc(g_204, "g_204", print_hash_value);
    transparent_crc(g_216, "g_216", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_221[i][j], "g_221[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_279[i], "g_279[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_301, "g_301", print_hash_value);
    transparent_crc(g_302, "g_302", print_hash_value);
    transparent_crc(g_319, "g_319", print_hash_value);
    /* XORing with all ones finishes the CRC-32 convention, undoing the all-ones start set in
       crc32_gentab. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
