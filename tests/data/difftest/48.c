/* csmith seed 48, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Polls UDRE0 until the transmit buffer can accept a byte, then stores c in UDR0; the 0 it returns
   tells stdio the write succeeded. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stream around kx_putc; it carries output only once platform_main_begin points stdout
   at it. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host fallback: the fixed-width names take the widths of the host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Each entry is its index after eight right shifts that xor in the constant whenever a 1 bit drops
   out; the context is reset to all ones here too, so this call must come before the first
   transparent_crc. */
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
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* With the context at all ones and b = 0x00 the index is 0xFF, so the context becomes
       0x00FFFFFF xored with crc32_tab[255]. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Bytes of val go in low to high; the name and flag arguments do not affect the result. */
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
    /* Turns on the USART transmitter so the stream installed next can send. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts masked, sleep_mode leaves no interrupt handler to run after the checksum
       line. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Overflow is tested before adding, and only for operands of the same sign; 30000 + 10000
       meets 30000 > 32767 - 10000 = 22767 and returns 30000, while mixed signs always add. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* At 32 bits the limit minus the other operand is formed first, so the check itself cannot
       overflow. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned sums wrap instead of being checked; the return conversion keeps the result within
       uint16_t. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 for a zero divisor and for -32768 / -1, whose quotient 32768 does not fit in 16
       bits; otherwise the quotient truncates toward zero. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* A zero divisor returns the dividend, so 500 / 0 yields 500. */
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
    if (left < 0 || right < 0 || right >= 16) return left;
    /* left must not exceed 32767 >> right for the shifted value to stay positive; with right = 9
       the limit is 63, so 64 comes back as 64. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* right is unsigned, so only its upper bound is tested. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same guards as the 16-bit remainder: a zero divisor or the minimum value over -1 returns
       si1. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* The only guard for an unsigned remainder is against a zero divisor. */
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Splits on the operand signs and compares with a quotient of the limit, so no overflowing
       product is formed: 200 * 200 meets 200 > 32767 / 200 = 163 and returns 200; -1 * -32768
       reaches the last test, where -32768 < 32767 / -1 = -32767 returns -1. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Multiplies as unsigned int and lets the return conversion bring the product into uint16_t. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    /* Negative operands and counts outside 0 to 15 return left unchanged. */
    return left >> right;
}

int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* left is unsigned, so only the signed count is range-checked. */
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    /* Only counts of 16 or more are refused; 0x8000 >> 15 gives 1. */
    if (right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* 100 - (-32700) is refused: 100 > 32767 + (-32700) = 67, so 100 comes back. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned differences wrap instead of being checked. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    /* In uint32_t, 0 - 1 wraps to 0xFFFFFFFF. */
    return si1 - si2;
}








static int32_t g_2[1];
static int32_t g_3[1];
static uint16_t g_20;
static int16_t g_24;
static uint32_t g_41;
static int32_t g_75;
/* kx_set_globals fills column 0 with &g_3[0] and the other columns with null, and points g_81 at
   g_82[1][0], so each store through *g_81 rewrites that one slot. */
static int32_t *g_82[3][3];
static int32_t **g_81;
static uint32_t g_84;
static uint32_t g_102;
static int16_t g_105[2];
static int16_t g_122;
static uint16_t g_131[3][4];
/* g_169 points at g_41 and g_168[0][0] at g_169, so *g_169 reads g_41. */
static uint32_t *g_169;
static uint32_t **g_168[1][1];
/* g_254 points at g_131[2][2], g_253 at g_254, and both g_252 and g_258 at g_253, so *g_254,
   **g_253, ***g_252 and ***g_258 all read g_131[2][2]. */
static uint16_t * g_254;
static uint16_t * *g_253;
static uint16_t * **g_252;
static uint16_t * **g_258;
static uint32_t g_293;
/* g_314 points at g_81, so **g_314 names the same slot g_82[1][0]. */
static int32_t ***g_314;
static uint32_t ***g_320;
/* g_319 points at g_320, which holds null, and g_325 is null; the comparisons that use them test
   pointer identity only. */
static uint32_t ****g_319;
static uint32_t *****g_325;
static int32_t g_347;



static uint8_t  func_1(void);
static int32_t  func_4(uint16_t  p_5, uint32_t  p_6, int32_t  p_7, int32_t  p_8, uint32_t  p_9);
static uint16_t  func_12(int16_t  p_13, uint16_t  p_14, int32_t  p_15, uint32_t  p_16, int16_t  p_17);
static int32_t * func_26(uint32_t  p_27);




/* Runs chains of guarded arithmetic over the globals and returns a byte; main discards it, so only
   the globals it changes reach the checksum. */
static uint8_t  func_1(void)
{ 
    int32_t l_18;
    uint16_t *l_19;
    int16_t *l_23[1];
    int32_t l_129;
    uint16_t *l_130[4][2];
    int32_t l_132;
    uint16_t l_133;
    uint32_t l_308;
    uint32_t *** *l_323;
    uint32_t *** * *l_322[4][4];
    int i, j;
    l_18 = 0x902DAFBB;
    l_19 = &g_20;
    l_129 = 1;
    l_130[0][0] = &g_131[2][2];
    l_130[0][1] = (void*)0;
    l_130[1][0] = &g_131[2][2];
    l_130[1][1] = &g_131[2][2];
    l_130[2][0] = (void*)0;
    l_130[2][1] = &g_131[2][2];
    l_130[3][0] = &g_131[2][2];
    l_130[3][1] = (void*)0;
    l_132 = 0xDCD2DC6F;
    l_133 = 0x155C;
    l_308 = 0x4C05448F;
    l_323 = &g_320;
    for (i = 0; i < 1; i++)
        l_23[i] = &g_24;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_322[i][j] = &l_323;
    }
    /* The loop stores 0 in g_3[0], passes its test on entry and returns g_2[0] on the first pass,
       so g_3[0] reaches the checksum as 0; g_2[0] = -3 becomes the uint8_t 253. */
    for (g_3[0] = 0; (g_3[0] <= 0); g_3[0] += 1)
    { 
        int i;
        return g_2[g_3[0]];
    }
    /* func_12 gets g_20 after its increment and a freshly assigned g_24; its result modulo l_18
       goes to l_129, but the comma makes l_18 itself the value xored into l_132, and that xor
       result is func_4's first argument. */
    if (func_4((l_132 ^= ((l_129 = (safe_mod_func_uint16_t_u_u(func_12(l_18, (++(*l_19)), l_18, ((void*)0 == l_19), (g_24 = ((g_3[0] || l_18) | 0xBA7B7E80))), l_18))) , l_18)), g_131[2][2], l_18, l_133, l_133))
    { 
        uint16_t l_237[1];
        int32_t *l_238;
        int32_t l_244;
        int32_t l_245;
        int32_t l_246;
        int16_t *l_310;
        int32_t ***l_313;
        int32_t ****l_312[3][2];
        int i, j;
        l_238 = &g_3[0];
        l_244 = (-1);
        l_245 = 1;
        l_246 = 3;
        l_310 = (void*)0;
        l_313 = (void*)0;
        l_312[0][0] = &l_313;
        l_312[0][1] = &l_313;
        l_312[1][0] = &l_313;
        l_312[1][1] = &l_313;
        l_312[2][0] = &l_313;
        l_312[2][1] = &l_313;
        for (i = 0; i < 1; i++)
            l_237[i] = 0xBFA4;
        /* The outer comma makes the whole test the constant 0x82172DE9, which is nonzero, so this
           branch runs after the inner assignment has already written g_3[0]. */
        if (((((*g_169) , l_129) & ((*l_238) = ((safe_mul_func_int16_t_s_s((((g_131[2][2] > l_133) || ((safe_lshift_func_int16_t_s_u(((safe_add_func_uint32_t_u_u((((0x83D353EA || l_237[0]) >= 0xF6E9) || (-1)), l_18)) , g_20), 9)) ^ g_105[0])) > 0x63D9), 0x21AC)) > l_237[0]))) , 0x82172DE9))
        { 
            (*l_238) = 0x7709794D;
        }
        else
        { 
            int32_t *l_239;
            int32_t l_240;
            int32_t *l_241;
            int32_t l_242;
            int32_t *l_243[4][3];
            uint32_t l_247;
            uint16_t l_272;
            int i, j;
            l_239 = &g_75;
            l_240 = 1;
            l_241 = (void*)0;
            l_242 = 0x3750E86C;
            l_247 = 4294967295U;
            l_272 = 0x7334;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 3; j++)
                    l_243[i][j] = &g_3[0];
            }
            /* l_247 starts at 4294967295 and wraps to 0. */
            ++l_247;
lbl_276:
            /* l_242 starts at 0, so 0 > 19 fails on entry; a jump to lbl_276 re-runs this loop
               header. */
            for (l_242 = 0; (l_242 > 19); l_242 = safe_add_func_uint32_t_u_u(l_242, 5))
            { 
                uint16_t * ***l_255;
                uint16_t * **l_257;
                uint16_t * ***l_256[1];
                int i;
                l_255 = &g_252;
                l_257 = &g_253;
                for (i = 0; i < 1; i++)
                    l_256[i] = &l_257;
                g_258 = ((*l_255) = g_252);
                return (*l_238);
            }
            /* l_129 is set to 23, and 23 < -19 fails on entry. */
            for (l_129 = 23; (l_129 < (-19)); l_129--)
            { 
                uint32_t l_261;
                l_261 = 0xB24F8A20;
                l_132 = ((l_261 >= ((safe_div_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((safe_rshift_func_int16_t_s_u((~((~(l_272 = (**g_253))) ^ 0x88573A59)), (((~((((((safe_rshift_func_int16_t_s_u((l_132 | (((l_261 == 0x31FD) , g_131[2][2]) , 1)), (***g_252))) , 1) || 0xDE9F75FF) & (-1)) ^ 0xF0F951E7) || l_18)) >= (*l_239)) , (*g_254)))), l_18)), l_129)), l_18)) , l_18)) && 0);
                if (g_102)
                    goto lbl_276;
            }
            /* l_245 = 0 passes 0 > -19, so the first pass returns l_279[1][0]; as a uint8_t only
               its low byte 0xB7, 183, remains. */
            for (l_245 = 0; (l_245 > (-19)); l_245 = safe_sub_func_uint32_t_u_u(l_245, 2))
            { 
                uint32_t l_279[4][3];
                int i, j;
                l_279[0][0] = 4U;
                l_279[0][1] = 4U;
                l_279[0][2] = 0x6D722876;
                l_279[1][0] = 0xD0FC66B7;
                l_279[1][1] = 0xD0FC66B7;
                l_279[1][2] = 6U;
                l_279[2][0] = 0xDB9D46EC;
                l_279[2][1] = 0xDB9D46EC;
                l_279[2][2] = 4U;
                l_279[3][0] = 0x92318213;
                l_279[3][1] = 0x92318213;
                l_279[3][2] = 0xD0FC66B7;
                return l_279[1][0];
            }
        }
        /* Two passes, with g_75 = 1 and then 0; the loop ends with g_75 at -1. */
        for (g_75 = 1; (g_75 >= 0); g_75 -= 1)
        { 
            uint32_t *l_290;
            uint32_t *l_291;
            uint32_t *l_292;
            int32_t l_307[4];
            int32_t *l_309;
            int i;
            l_290 = &g_102;
            l_291 = (void*)0;
            l_292 = &g_293;
            l_307[0] = (-7);
            l_307[1] = (-7);
            l_307[2] = (-7);
            l_307[3] = (-7);
            l_309 = &l_18;
            (*g_81) = &l_244;
            /* On the way, g_102 is ORed with g_3[0], g_293 takes the result, g_24 is ANDed with a
               guarded sum and l_18 is overwritten; the final comparison with l_307[1] (-7) leaves
               0 or 1 in l_129. */
            l_129 = ((safe_mul_func_int16_t_s_s((safe_mod_func_int32_t_s_s((safe_sub_func_int32_t_s_s(((((*l_309) = ((safe_mul_func_uint16_t_u_u((0xE9C32DDD ^ (g_3[0] != (((((g_24 &= (safe_add_func_int32_t_s_s((((*l_292) = ((*l_290) |= (*l_238))) , ((safe_mul_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((safe_sub_func_int32_t_s_s((((safe_add_func_int16_t_s_s((safe_add_func_uint32_t_u_u(((safe_sub_func_uint32_t_u_u((!((1U & (l_133 , (*g_254))) >= 0)), 4294967295U)) >= 1U), l_129)), g_41)) , l_307[1]) == 0), 1)), l_132)), (*l_238))) || l_132)), (*l_238)))) <= g_131[2][3]) , (*l_238)) == 7) , l_132))), (*l_238))) < l_308)) , l_310) == l_310), l_307[3])), 0xEEE7737C)), (***g_258))) != l_307[1]);
            /* !0xE2EFF3B4 is 0, so the xor leaves g_3[0] as it is; l_133 is 0x155C, nonzero, so
               the loop breaks on its first pass. */
            for (g_122 = 0; (g_122 <= 1); g_122 += 1)
            { 
                (*l_238) ^= (!0xE2EFF3B4);
                if (l_133)
                    break;
            }
        }
        /* Puts g_314 back to &g_81, the value kx_set_globals gave it. */
        g_314 = &g_81;
    }
    else
    { 
        uint32_t *** * *l_324;
        int32_t l_328;
        int16_t l_329;
        int32_t *l_335[2][1];
        uint32_t l_338;
        int i, j;
        l_324 = (void*)0;
        l_328 = 3;
        l_329 = 0x076C;
        l_338 = 0xCBC03DAD;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_335[i][j] = &g_3[0];
        }
        /* A single pass with g_24 = 0; the loop leaves g_24 at 1. */
        for (g_24 = 0; (g_24 <= 0); g_24 += 1)
        { 
            uint32_t *****l_321[4][3];
            uint32_t l_330[1][4];
            int32_t *l_331;
            uint32_t *l_334;
            int i, j;
            l_321[0][0] = (void*)0;
            l_321[0][1] = (void*)0;
            l_321[0][2] = (void*)0;
            l_321[1][0] = &g_319;
            l_321[1][1] = &g_319;
            l_321[1][2] = &g_319;
            l_321[2][0] = (void*)0;
            l_321[2][1] = (void*)0;
            l_321[2][2] = (void*)0;
            l_321[3][0] = &g_319;
            l_321[3][1] = &g_319;
            l_321[3][2] = &g_319;
            l_330[0][0] = 0x57342A22;
            l_330[0][1] = 0x57342A22;
            l_330[0][2] = 0x57342A22;
            l_330[0][3] = 0x57342A22;
            l_331 = &g_3[0];
            l_334 = &g_102;
            (*l_331) = (safe_mod_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s((g_2[g_24] <= ((g_319 = g_319) == (((((l_324 = l_322[0][3]) == g_325) > ((safe_div_func_uint16_t_u_u((((((((***g_252) == g_2[g_24]) & 0) , l_328) , 0xE933A933) < l_328) <= 0xB317F358), l_329)) || l_330[0][3])) < l_133) , &g_320))), 10)), l_329));
            (**g_314) = func_26(((safe_rshift_func_int16_t_s_u(l_328, 0)) , ((*l_334) = 4294967294U)));
        }
        /* In the assignment that follows, the comma chain makes &l_129 the stored value; the sum
           and comparisons before it are evaluated only for their assignment to l_129. */
        l_335[1][0] = &l_129;
        (**g_314) = ((((safe_add_func_int16_t_s_s(1, (l_132 < (l_129 = ((l_338 && ((safe_rshift_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(((((safe_mod_func_uint32_t_u_u(0x156F8766, (safe_sub_func_uint32_t_u_u((l_308 == 0x5C83), l_308)))) ^ g_84) && l_18) >= 1), l_132)), l_18)) && (***g_252))) != g_347))))) > l_133) , g_105[1]) , &l_129);
    }
    /* As a uint8_t, l_308 returns its low byte 0x8F, 143. */
    return l_308;
}



/* Updates g_20, g_24, g_131[1][2] and the slot behind g_81 from its arguments, and returns an
   argument, a global or a local depending on the path taken. */
static int32_t  func_4(uint16_t  p_5, uint32_t  p_6, int32_t  p_7, int32_t  p_8, uint32_t  p_9)
{ 
    uint8_t l_138;
    uint16_t *l_143;
    uint16_t *l_144;
    int32_t l_145[3];
    int16_t *l_152;
    uint32_t *l_153[3];
    int32_t *l_154[4];
    uint16_t **l_200;
    uint32_t ***l_225;
    uint32_t l_230;
    int i;
    l_138 = 0x51;
    l_143 = &g_131[1][2];
    l_144 = &g_20;
    l_152 = &g_24;
    l_154[0] = &g_3[0];
    l_154[1] = &g_3[0];
    l_154[2] = &g_3[0];
    l_154[3] = &g_3[0];
    l_200 = &l_144;
    l_225 = (void*)0;
    l_230 = 0xB1D98B46;
    for (i = 0; i < 3; i++)
        l_145[i] = (-1);
    for (i = 0; i < 3; i++)
        l_153[i] = &g_41;
/* Target of the goto below: each jump recomputes g_131[1][2], g_20 and the pointer func_26 stores
   through g_81. */
lbl_155:
    (*g_81) = func_26((p_6 , (safe_rshift_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u(((((p_5 || l_138) == ((safe_mod_func_int32_t_s_s((((*l_144) = (((((*l_143) = (safe_sub_func_int32_t_s_s(l_138, 1))) || 0x95D0) , g_20) || g_105[1])) == p_5), l_138)) & l_145[1])) <= 0x1A3B) , p_8), 0xEAAB)), g_3[0]))));
    (*g_81) = (*g_81);
    /* p_6, g_24 and p_8 are all assigned inside the test, whose value is the new p_8; l_145[1] is
       -1 and cannot equal a 0-or-1 comparison, so p_8 becomes 0 and the else branch runs. */
    if ((p_8 = (l_145[1] == ((0x3D7E != p_8) < (p_6 = ((safe_div_func_uint16_t_u_u((((*l_152) = (0x5C805807 > (safe_add_func_int32_t_s_s((safe_sub_func_int32_t_s_s(p_9, p_7)), 0x110C5E2D)))) >= p_9), (-6))) , g_131[1][1]))))))
    { 
        uint16_t l_158;
        uint8_t l_159;
        l_158 = 0xFA8A;
        l_159 = 1U;
        for (p_5 = 0; (p_5 <= 2); p_5 += 1)
        { 
            /* A nonzero p_9 jumps back to lbl_155 before the inner return. */
            if (p_9)
                goto lbl_155;
            for (g_75 = 0; (g_75 >= 0); g_75 -= 1)
            { 
                int i, j;
                /* The first inner pass returns with p_5 = 0, giving g_131[0][0]. */
                return g_131[p_5][p_5];
            }
        }
        (*g_81) = func_26((g_102 = (safe_rshift_func_uint16_t_u_u(((*l_144) = l_158), 14))));
        p_8 = l_159;
    }
    else
    { 
        uint16_t * l_160;
        int32_t l_161[3];
        uint8_t l_207;
        int32_t **l_224;
        uint32_t ***l_226;
        int i;
        l_160 = (void*)0;
        l_207 = 255U;
        l_224 = &g_82[1][0];
        l_226 = &g_168[0][0];
        for (i = 0; i < 3; i++)
            l_161[i] = (-1);
        /* l_143 points at g_131[1][2], so l_143 != l_160 is 1, and 1 > -1 takes this branch. */
        if (((l_143 != l_160) > l_161[1]))
        { 
            uint8_t l_167[1];
            uint32_t ***l_183;
            uint16_t ***l_199;
            int i;
            l_167[0] = 0xE6;
            l_183 = (void*)0;
            l_199 = (void*)0;
            /* g_84 is set to 0, and 0 > 58 fails on entry, leaving g_84 at 0. */
            for (g_84 = 0; (g_84 > 58); ++g_84)
            { 
                uint8_t l_164[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_164[i] = 1U;
                if (p_9)
                    break;
                (*g_81) = (*g_81);
                if (p_7)
                    continue;
                l_164[0] &= l_161[0];
            }
            /* &p_5 is not null, so the left side is 0; the shift count 0xE6 exceeds 15, so 0x1C3D
               comes back unchanged, and 0 == 0x1C3D is false. */
            if (((&p_5 == (void*)0) == (safe_rshift_func_int16_t_s_u(0x1C3D, l_167[0]))))
            { 
                uint32_t ***l_170;
                int32_t l_181;
                int32_t l_182;
                l_170 = &g_168[0][0];
                l_181 = 1;
                l_182 = 0x45EB1093;
                (*g_81) = &p_7;
                (*l_170) = g_168[0][0];
                p_8 = (safe_div_func_uint32_t_u_u((p_5 <= ((((safe_rshift_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(p_9, ((safe_sub_func_uint32_t_u_u((*g_169), l_161[1])) == (safe_rshift_func_uint16_t_u_u(((((*l_152) = ((l_181 = (l_161[1] < l_181)) != 1U)) == l_161[1]) && g_102), 1))))), 4)) | l_182) == 0x474E) < p_5)), p_9));
                return p_8;
            }
            else
            { 
                uint32_t ****l_184;
                l_184 = &l_183;
                (*l_184) = l_183;
            }
            (*g_81) = func_26(g_41);
            /* The guarded difference is ANDed with -2, which clears bit 0, so l_161[1] ends even. */
            l_161[1] = ((safe_sub_func_uint16_t_u_u(((*l_144) = (safe_rshift_func_uint16_t_u_s(((safe_mod_func_uint16_t_u_u(p_6, 0xB9CE)) >= p_7), ((safe_mul_func_uint16_t_u_u(l_167[0], (safe_rshift_func_uint16_t_u_u(((l_200 = ((safe_rshift_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((p_9 || l_161[1]), 0xEA53)), 8)) , (void*)0)) == (void*)0), 10)))) > p_5)))), g_3[0])) & (-2));
        }
        else
        { 
            int32_t l_203;
            int32_t l_206[3][2];
            int i, j;
            l_203 = 0;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_206[i][j] = 0x7519BBCB;
            }
            /* p_7 counts down from -18 to -26, nine passes, each copying p_5 into l_203 and p_8. */
            for (p_7 = (-18); (p_7 != (-27)); p_7--)
            { 
                p_8 = (l_203 = p_5);
            }
            /* -5 stored in the unsigned p_6 becomes a large value above 4, so the loop is entered;
               a nonzero p_5 breaks at once. */
            for (p_6 = (-5); (p_6 > 4); p_6 = safe_add_func_int16_t_s_s(p_6, 2))
            { 
                if (p_5)
                    break;
            }
            /* l_207 starts at 255 and wraps to 0. */
            l_207++;
            /* l_224 holds &g_82[1][0], so the comparison is 0, and 0 modulo the nonzero divisor is
               0; the else branch then returns p_6. */
            if ((safe_mod_func_int32_t_s_s((&g_82[1][0] != ((safe_lshift_func_int16_t_s_u((((safe_add_func_int32_t_s_s((l_203 && (safe_mod_func_int16_t_s_s((safe_div_func_uint16_t_u_u(0xCEE9, (safe_add_func_uint32_t_u_u(((l_206[2][1] >= ((&g_20 == (void*)0) , l_161[1])) ^ 0U), 0xA8915DD1)))), l_206[1][0]))), 0xBB388EDF)) , g_2[0]) | 2U), 6)) , l_224)), 0xD1F882ED)))
            { 
                int32_t l_227;
                l_227 = 0x2EE98ABC;
                p_7 = (((l_226 = l_225) == (void*)0) > (g_105[1] & ((void*)0 != &p_7)));
                l_227 |= p_6;
                (*l_224) = func_26((safe_rshift_func_uint16_t_u_s((g_20 , (p_8 , g_131[0][0])), l_206[0][1])));
            }
            else
            { 
                return p_6;
            }
        }
    }
    return l_230;
}



/* Flips bits of g_2[0], passes it to func_26, then either copies g_20 into the returned target or
   runs up to 47 rounds driven by g_41; the result is that target read as a uint16_t. */
static uint16_t  func_12(int16_t  p_13, uint16_t  p_14, int32_t  p_15, uint32_t  p_16, int16_t  p_17)
{ 
    int32_t *l_25;
    int32_t **l_57;
    int32_t *l_58;
    int32_t *l_59[4][1];
    uint8_t l_60;
    int32_t l_64;
    int16_t l_66;
    uint32_t l_128[2];
    int i, j;
    l_25 = &g_2[0];
    l_57 = &l_25;
    l_58 = &g_3[0];
    l_60 = 0xB9;
    l_64 = 0xE5709715;
    l_66 = 0x5075;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_59[i][j] = &g_3[0];
    }
    for (i = 0; i < 2; i++)
        l_128[i] = 0xD022AC7D;
    (*l_25) ^= 0x7C7AB89B;
    (*l_57) = func_26((*l_25));
    ++l_60;
    /* g_24 here is the value func_1 assigned in the argument list of this call. */
    if (g_24)
    { 
        int16_t l_63;
        int32_t l_65;
        int32_t l_67;
        int32_t l_68;
        int32_t l_69;
        int32_t l_70;
        int32_t l_71;
        int32_t l_72;
        int32_t l_73[2];
        int32_t l_74;
        uint32_t l_76;
        int i;
        l_63 = 0x8915;
        l_65 = 0;
        l_67 = 0x909801C1;
        l_68 = 0xA9B16E5D;
        l_69 = (-1);
        l_70 = 0x636BC847;
        l_71 = 3;
        l_72 = 0x2A8E6F95;
        l_74 = 0;
        l_76 = 9U;
        for (i = 0; i < 2; i++)
            l_73[i] = 5;
        --l_76;
        (*l_25) = g_20;
    }
    else
    { 
        uint32_t l_89;
        uint8_t l_117[4][4];
        uint32_t l_121;
        int i, j;
        l_89 = 4294967295U;
        l_117[0][0] = 0xCD;
        l_117[0][1] = 255U;
        l_117[0][2] = 255U;
        l_117[0][3] = 0xCD;
        l_117[1][0] = 255U;
        l_117[1][1] = 0xCD;
        l_117[1][2] = 255U;
        l_117[1][3] = 255U;
        l_117[2][0] = 0xCD;
        l_117[2][1] = 0xCD;
        l_117[2][2] = 250U;
        l_117[2][3] = 0xCD;
        l_117[3][0] = 0xCD;
        l_117[3][1] = 255U;
        l_117[3][2] = 255U;
        l_117[3][3] = 0xCD;
        l_121 = 4294967295U;
        /* g_41 doubles as the round counter, so it leaves the loop holding the round at which it
           stopped, or 47. */
        for (g_41 = 0; (g_41 < 47); g_41++)
        { 
            int16_t l_94;
            int16_t *l_118;
            uint16_t *l_119;
            uint16_t *l_120;
            int32_t l_125[3];
            int i;
            l_94 = 1;
            l_118 = &l_94;
            l_119 = (void*)0;
            l_120 = &g_20;
            for (i = 0; i < 3; i++)
                l_125[i] = 0x4B569DAD;
            /* kx_set_globals points g_81 at g_82[1][0]; only a null g_81 leads to the else branch
               and its return. */
            if (((void*)0 != g_81))
            { 
                uint32_t *l_83;
                int16_t *l_101;
                int16_t *l_103;
                int16_t *l_104;
                int32_t l_106;
                l_83 = &g_84;
                l_101 = &g_24;
                l_103 = &l_66;
                l_104 = &g_105[1];
                l_106 = (-7);
                (*l_58) ^= ((((*l_83)++) > (((safe_sub_func_uint16_t_u_u((g_20 = (((l_89 <= (safe_lshift_func_int16_t_s_s(((*l_104) |= (safe_div_func_int16_t_s_s(l_94, (p_17 , ((*l_103) = (g_102 = ((*l_101) &= (safe_sub_func_int32_t_s_s((0x9EBF & ((safe_mul_func_uint16_t_u_u((g_2[0] > 4294967289U), g_75)) < l_94)), 0x5718CB29))))))))), 10))) , 0xAF9C) , g_75)), l_106)) >= p_17) , 0xD09B3387)) <= p_17);
                (*g_81) = (*l_57);
            }
            else
            { 
                if (p_16)
                    break;
                return g_2[0];
            }
            /* A comparison gives 0 or 1, and 1 & -7 is 1, so g_122 is ORed with 0 or 1. */
            g_122 |= (((p_14 >= ((safe_mul_func_int16_t_s_s((-7), ((g_84 > 0xDDD9) > (((*l_120) = (((safe_add_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((safe_sub_func_uint32_t_u_u(((safe_div_func_int16_t_s_s(((*l_118) = l_117[1][0]), p_14)) || l_89), p_17)), 0U)), 0x366B)) < 0) ^ g_24)) <= 65535U)))) && 4294967291U)) < l_121) & (-7));
            /* l_66 = 0 fails 0 > 9 on entry. */
            for (l_66 = 0; (l_66 > 9); l_66 = safe_add_func_uint16_t_u_u(l_66, 5))
            { 
                l_125[0] &= ((*l_58) = (-1));
            }
            /* p_16 || 0x8EBD is 1 for any p_16 and a zero shift keeps it, so bit 0 of l_128[0] is
               set and the test holds; the round then ends the loop if g_3[0] is nonzero. */
            if ((l_128[0] |= (safe_rshift_func_uint16_t_u_s((p_16 || 0x8EBD), 0))))
            { 
                if ((*l_58))
                    break;
            }
            else
            { 
                return p_16;
            }
        }
    }
    /* Reads through the pointer func_26 returned, converted to uint16_t. */
    return (**l_57);
}



/* Returns a pointer into the globals; on the else path it rewrites g_2[0] and hands back &g_3[0]. */
static int32_t * func_26(uint32_t  p_27)
{ 
    uint32_t l_37;
    int32_t *l_56;
    l_37 = 4294967295U;
    l_56 = &g_3[0];
    /* p_27 & 0U is 0 for every p_27, so the else branch is taken. */
    if ((p_27 & 0U))
    { 
        uint8_t l_34;
        int32_t *l_36[1][1];
        uint32_t *l_40[1][1];
        int i, j;
        l_34 = 0x42;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_36[i][j] = &g_3[0];
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_40[i][j] = &g_41;
        }
        /* p_27 is set to 0, and 0 == 34 fails on entry. */
        for (p_27 = 0; (p_27 == 34); p_27++)
        { 
            uint16_t *l_32;
            uint16_t **l_31[1][4];
            uint16_t ***l_33;
            int32_t * l_35;
            int i, j;
            l_32 = (void*)0;
            l_33 = &l_31[0][3];
            l_35 = &g_2[0];
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 4; j++)
                    l_31[i][j] = &l_32;
            }
            for (g_20 = 0; (g_20 <= 0); g_20 += 1)
            { 
                int32_t *l_30;
                l_30 = &g_3[0];
                return l_30;
            }
            (*l_33) = l_31[0][0];
            if (l_34)
                continue;
            l_36[0][0] = l_35;
        }
        g_3[0] = (l_37 != ((safe_sub_func_uint32_t_u_u(((g_41 ^= 0x53EA3A72) && p_27), g_3[0])) >= p_27));
        for (l_37 = 0; (l_37 == 58); l_37 = safe_add_func_int16_t_s_s(l_37, 1))
        { 
            int32_t *l_45;
            l_45 = &g_3[0];
            for (g_20 = 0; (g_20 <= 0); g_20 += 1)
            { 
                int32_t **l_44;
                int i, j;
                l_44 = &l_36[0][0];
                (*l_44) = l_40[g_20][g_20];
            }
            if (g_24)
            { 
                return l_45;
            }
            else
            { 
                return l_36[0][0];
            }
        }
    }
    else
    { 
        uint32_t l_52;
        int32_t *l_53;
        int32_t *l_54;
        int32_t l_55[2];
        int i;
        l_52 = 0xCD0AB83D;
        /* The store into g_2[0] below comes to 1: l_37 is nonzero so the || gives 1, ~1 is -2, the
           guarded shift returns a negative operand unchanged, and -2 <= 0xFEA4 holds. */
        l_53 = &g_2[0];
        l_54 = (void*)0;
        for (i = 0; i < 2; i++)
            l_55[i] = 1;
        (*l_53) = (((~g_3[0]) , (safe_rshift_func_int16_t_s_u((~(l_37 || ((p_27 & (g_3[0] && ((p_27 ^ 0) <= g_24))) & l_52))), g_20))) <= 0xFEA4);
        /* l_55[1], 1, ANDed with g_2[0] stays 1. */
        l_55[1] &= (*l_53);
    }
    return l_56;
}





/* Gives each global its starting value and wires the pointer chains; it must run before func_1,
   which dereferences g_81, g_169, g_252 and g_253. */
static void kx_set_globals(void)
{
    g_2[0] = (-3);
    g_3[0] = 0x0DA11525;
    g_20 = 65535U;
    g_24 = (-1);
    g_41 = 0x5F93BE41;
    g_75 = 0xC7FF4120;
    g_82[0][0] = &g_3[0];
    g_82[0][1] = (void*)0;
    g_82[0][2] = (void*)0;
    g_82[1][0] = &g_3[0];
    g_82[1][1] = (void*)0;
    g_82[1][2] = (void*)0;
    g_82[2][0] = &g_3[0];
    g_82[2][1] = (void*)0;
    g_82[2][2] = (void*)0;
    g_81 = &g_82[1][0];
    g_84 = 0x418DFC5A;
    g_102 = 0U;
    g_105[0] = (-5);
    g_105[1] = (-5);
    g_122 = 0xD46A;
    g_131[0][0] = 0xA463;
    g_131[0][1] = 0xA463;
    g_131[0][2] = 0xA463;
    g_131[0][3] = 0xA463;
    g_131[1][0] = 0xA463;
    g_131[1][1] = 0xA463;
    g_131[1][2] = 0xA463;
    g_131[1][3] = 0xA463;
    g_131[2][0] = 0xA463;
    g_131[2][1] = 0xA463;
    g_131[2][2] = 0xA463;
    g_131[2][3] = 0xA463;
    g_169 = &g_41;
    g_168[0][0] = &g_169;
    g_254 = &g_131[2][2];
    g_253 = &g_254;
    g_252 = &g_253;
    g_258 = &g_253;
    g_293 = 0x689AE391;
    g_314 = &g_81;
    g_320 = (void*)0;
    g_319 = &g_320;
    g_325 = (void*)0;
    g_347 = 0;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Must run before any transparent_crc call, since it fills the table and sets the starting
       context. */
    crc32_gentab();
    /* The return value is discarded; only the globals func_1 leaves behind reach the checksum. */
    func_1();
    /* Globals enter the CRC in declaration order, arrays element by element; signed 16-bit values
       such as g_24 are converted to uint32_t first, so -1 hashes as 0xFFFFFFFF. */
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_3[i], "g_3[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_75, "g_75", print_hash_value);
    transparent_crc(g_84, "g_84", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_105[i], "g_105[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_122, "g_122", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_131[i][j], "g_131[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_293, "g_293", print_hash_value);
    transparent_crc(g_347, "g_347", print_hash_value);
    /* Xoring with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
