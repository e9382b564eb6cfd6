/* csmith seed 39, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART data register is empty, then writes the byte; on AVR it is the put
   routine behind stdout. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On hosts uint16_t is unsigned int, so the unsigned helpers below wrap at the width of int, which
   may be more than 16 bits. */
typedef unsigned char uint8_t;
/* On hosts int16_t becomes int, yet the signed helpers still test against the 16-bit limits. */
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Builds the byte-indexed CRC-32 table and resets crc32_context to 0xFFFFFFFF; it must precede
   every transparent_crc call. */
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

/* The low byte of context xor b picks the entry that is xored into context shifted right by eight
   bits. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes val low byte first; vname and flag do not affect the result. */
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
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* On AVR, interrupts are disabled before sleeping, so no interrupt wakes the core. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 when two operands of the same sign would pass the int16 limits; operands of mixed
   sign cannot overflow and are added directly. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Has no guard: unsigned addition wraps, for example 65535 + 1 gives 0 where unsigned int is 16
   bits. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 for a zero divisor and for -32768 / -1, whose quotient 32768 does not fit. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Applies the same two guards over the 32-bit range. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* For unsigned operands only a zero divisor needs a guard, and it yields si1. */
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

/* Leaves left unchanged if it is negative, if the shift is outside 0..15, or if bits would reach
   the sign bit. For 5 << 13, 32767 >> 13 is 3 and 5 > 3, so 5 is returned. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Returns left when the shift is out of range or would push set bits past bit 15. For example,
   0x8000 << 1 is refused because 0x8000 > 65535 >> 1. */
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

/* Guards the same two cases as the int16 division; C truncation makes 7 % -2 equal 1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* A zero divisor yields si1; func_1 relies on this when its inner modulus leaves 0. */
uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Checks the product range by division before multiplying. For -200 * 200, -32768 / 200 is -163
   and -200 < -163, so -200 is returned. */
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

/* Multiplies as unsigned int, so the product wraps instead of overflowing a signed type. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned unshifted, as is any shift of 16 or more. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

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

/* Returns si1 when the difference would leave the int16 range: -30000 - 5000 is refused because
   -30000 < -32768 + 5000 = -27768. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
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
    return si1 - si2;
}

/* Unsigned subtraction means a smaller minuend wraps to a large value instead of going negative. */
uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -2147483648 has no positive counterpart, so it comes back unchanged. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps: 0 maps to 0 and 1 to the type's maximum value. */
uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








static int32_t g_2;
static uint16_t g_16;
static uint16_t g_21;
static uint16_t g_42[1][3];
static uint32_t g_61;
static uint32_t g_64;
static uint8_t g_67;
static uint16_t g_74;
static int32_t g_80;
static int32_t g_113;
static uint32_t g_127;
static uint8_t g_131;
static uint16_t g_147[1];
static uint16_t *g_146[1][3];
static int32_t **g_148;
static int16_t g_176[3];
static int32_t g_179[3];
static int16_t g_180;
static int32_t *g_204;
static int32_t g_222;
static uint16_t *g_244[3];
static uint16_t **g_243;
static uint16_t ***g_242;
static uint32_t g_278;
static uint16_t g_300[2];
static uint32_t g_304;



static uint16_t  func_1(void);
static int32_t  func_8(uint32_t  p_9, uint32_t  p_10, uint8_t  p_11, int32_t  p_12);
static uint16_t  func_30(uint16_t * p_31, uint16_t * p_32);
static uint16_t * func_33(uint8_t  p_34, int32_t  p_35, uint16_t * p_36, uint8_t  p_37);




/* Drives every other function through five passes of the g_2 loop, then fixes g_16 and g_304. It
   returns l_351 converted to uint16_t, which main ignores. */
static uint16_t  func_1(void)
{ 
    uint32_t l_7;
    uint16_t l_221[3];
    int32_t l_329;
    uint8_t *l_330;
    int32_t *l_337[3];
    uint32_t *l_346[4][4];
    uint32_t **l_345[2];
    int32_t l_351;
    int i, j;
    l_7 = 0x751C76D7;
    l_221[0] = 1U;
    l_221[1] = 1U;
    l_221[2] = 1U;
    l_329 = 0x09F1A7C9;
    l_330 = &g_67;
    l_351 = 0xCA21FA9E;
    for (i = 0; i < 3; i++)
        l_337[i] = (void*)0;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_346[i][j] = (void*)0;
    }
    for (i = 0; i < 2; i++)
        l_345[i] = &l_346[0][1];
    /* safe_sub steps g_2 by 9 through 14, 5, -4, -13 and -22; then -31 fails the test, so the body
       runs five times and g_2 is checksummed as -31. */
    for (g_2 = 14; (g_2 >= (-27)); g_2 = safe_sub_func_int32_t_s_s(g_2, 9))
    { 
        uint16_t *l_15;
        int32_t l_19;
        uint16_t *l_20;
        int32_t l_38;
        int32_t *l_331;
        /* l_15 and l_20 alias g_16 and g_21, so the &= and -- below change those globals on each
           pass. */
        l_15 = &g_16;
        l_19 = 4;
        l_20 = &g_21;
        l_38 = 0;
        l_331 = &l_19;
        /* The calls nest, so func_33 runs before func_30 and func_30 before func_8; none sits
           behind && or ||, so all three run on each pass. On the first pass g_16 &= 14 turns
           0x4346 into 6, and shifting right by 8 gives p_9 = 0. g_21 drops by one per pass and
           ends at 0x5150. safe_mod by l_221[1] (1) gives 0, so the outer safe_mod takes the
           zero-divisor path and returns l_7. The next statement xors g_179[1] with 0, because
           l_330 points at g_67. */
        l_329 = (safe_sub_func_uint32_t_u_u(l_7, func_8((safe_rshift_func_uint16_t_u_s(((*l_15) &= g_2), 8)), (safe_add_func_uint16_t_u_u((((--(*l_20)) > g_2) >= ((safe_mod_func_uint32_t_u_u(l_7, (safe_mod_func_uint32_t_u_u((safe_add_func_uint16_t_u_u(func_30(func_33(l_38, g_2, l_15, g_2), l_20), l_221[2])), l_221[1])))) & g_2)), l_221[2])), g_222, l_19)));
        (*l_331) = (g_179[1] ^= ((void*)0 == l_330));
    }
    /* g_16 is set to 0 here, and since 0 > 10 is false it is checksummed as 0. */
    for (g_16 = 0; (g_16 > 10); ++g_16)
    { 
        int16_t l_334;
        int32_t *l_335;
        int32_t **l_336[2];
        uint16_t *l_338;
        uint16_t *l_339[2][2];
        int i, j;
        l_334 = (-1);
        l_335 = &l_329;
        l_338 = &g_147[0];
        for (i = 0; i < 2; i++)
            l_336[i] = &g_204;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_339[i][j] = &g_300[1];
        }
        (*l_335) = l_334;
        if (((l_329 = ((*l_338) = (l_335 != (l_337[1] = &g_179[0])))) & l_221[1]))
        { 
            uint32_t l_340;
            l_340 = 0xCFBE4D44;
            return l_340;
        }
        else
        { 
            uint32_t *l_342;
            uint32_t **l_341;
            uint32_t ***l_343;
            uint32_t ***l_344;
            uint16_t **l_348;
            uint16_t ***l_347;
            l_342 = &g_64;
            l_341 = &l_342;
            l_343 = (void*)0;
            l_344 = (void*)0;
            l_348 = &l_338;
            l_347 = &l_348;
            l_345[0] = l_341;
            (*l_347) = &l_339[0][0];
        }
        if (g_300[0])
            break;
        for (g_278 = 0; (g_278 <= 2); g_278 += 1)
        { 
            uint32_t l_349;
            l_349 = 0U;
            return l_349;
        }
    }
    /* Runs with g_304 at 0 and 1 and leaves it at 2, with g_204 null after each pass. */
    for (g_304 = 0; (g_304 <= 1); g_304 += 1)
    { 
        int32_t **l_350;
        l_350 = &g_204;
        (*l_350) = &g_179[1];
        (*l_350) = (void*)0;
    }
    return l_351;
}



/* From func_1's second pass on, p_11 holds the -16 that the previous call left in g_222, converted
   to uint8_t. Each call ends by storing 65527 into g_179[1] and returning g_21. */
static int32_t  func_8(uint32_t  p_9, uint32_t  p_10, uint8_t  p_11, int32_t  p_12)
{ 
    uint32_t l_228[3];
    int32_t l_246[2][4];
    uint32_t l_276;
    uint8_t *l_316[2];
    uint16_t l_328;
    int i, j;
    l_246[0][0] = (-1);
    l_246[0][1] = (-1);
    l_246[0][2] = (-1);
    l_246[0][3] = (-1);
    l_246[1][0] = (-1);
    l_246[1][1] = (-1);
    l_246[1][2] = (-1);
    l_246[1][3] = (-1);
    l_276 = 0U;
    l_328 = 65527U;
    for (i = 0; i < 3; i++)
        l_228[i] = 0U;
    for (i = 0; i < 2; i++)
        l_316[i] = &g_67;
    /* g_222 counts from 7 down to -15, which is 23 passes, and is -16 afterwards. */
    for (g_222 = 7; (g_222 >= (-15)); g_222--)
    { 
        int32_t *l_225;
        int32_t *l_226;
        int32_t *l_227[2];
        uint32_t *l_245;
        uint16_t l_323;
        uint32_t l_325;
        int i;
        l_225 = &g_179[1];
        l_226 = &g_179[1];
        /* l_245 aliases g_64, while l_225 and l_226 read g_179[1]. */
        l_245 = &g_64;
        l_323 = 65535U;
        l_325 = 0xE24D9FB8;
        for (i = 0; i < 2; i++)
            l_227[i] = &g_179[1];
        ++l_228[2];
        /* The write through l_245 changes g_64, which the inner loop below then restarts from 0.
           g_242 points at g_243, so g_242 != (void*)0 is 1. Both safe_div divisors are nonzero
           constants, so both calls divide. */
        l_246[1][2] &= (((safe_div_func_uint32_t_u_u(((safe_lshift_func_uint16_t_u_u(l_228[2], (((((((safe_div_func_uint32_t_u_u(((*l_245) = ((safe_sub_func_int32_t_s_s((((~(safe_mod_func_uint16_t_u_u(((((l_228[2] ^ (g_242 != (void*)0)) < ((*l_225) && (-1))) >= (*l_225)) , p_10), p_10))) && 0xF96F) > (-5)), p_12)) > (-1))), 0xE971FE1F)) >= 0xA735) <= (*l_226)) , p_11) || p_11) , g_176[1]) > 1U))) && g_42[0][2]), 4294967289U)) == 1U) | l_228[2]);
        /* Leaves g_64 at 49 after each outer pass. */
        for (g_64 = 0; (g_64 < 49); g_64++)
        { 
            uint32_t l_249;
            int32_t l_277;
            int32_t *l_295[3][1];
            uint16_t l_299;
            uint8_t *l_307;
            uint16_t *l_317;
            uint16_t *l_318;
            uint16_t *l_319;
            int16_t *l_322;
            uint16_t l_324;
            int i, j;
            l_249 = 7U;
            l_277 = 1;
            l_299 = 0xAFD4;
            l_307 = &g_67;
            l_317 = (void*)0;
            l_318 = (void*)0;
            l_319 = &g_21;
            l_322 = &g_176[0];
            l_324 = 0xF5AE;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_295[i][j] = &l_246[1][2];
            }
        }
    }
    /* g_179[1] ends each call at 65527, replacing whatever func_30 stored there, because func_1
       calls func_8 after func_30. */
    g_179[1] = l_328;
    p_12 = 1;
    /* The assignment to p_12 changes only the local copy; the result is g_21 as func_1 has just
       decremented it. */
    return g_21;
}



/* func_1 passes the pointer returned by func_33 as p_31 and &g_21 as p_32. */
static uint16_t  func_30(uint16_t * p_31, uint16_t * p_32)
{ 
    int32_t l_97;
    uint8_t l_103[2];
    uint16_t *l_104;
    int32_t *l_105;
    int16_t l_151;
    uint16_t *l_157;
    uint16_t **l_156;
    uint16_t **l_195[3];
    int32_t *l_196[3];
    uint8_t l_197;
    int32_t **l_203[2];
    int32_t l_215;
    int16_t l_220[3][4];
    int i, j;
    l_97 = 0;
    l_104 = &g_42[0][2];
    l_105 = &l_97;
    l_151 = 0xEAAC;
    l_157 = &g_42[0][1];
    l_156 = &l_157;
    l_197 = 0U;
    l_215 = 0xAA0BB554;
    l_220[0][0] = 1;
    l_220[0][1] = 1;
    l_220[0][2] = 1;
    l_220[0][3] = 1;
    l_220[1][0] = 1;
    l_220[1][1] = 1;
    l_220[1][2] = 1;
    l_220[1][3] = 1;
    l_220[2][0] = 1;
    l_220[2][1] = 1;
    l_220[2][2] = 1;
    l_220[2][3] = 1;
    for (i = 0; i < 2; i++)
        l_103[i] = 0U;
    for (i = 0; i < 3; i++)
        l_195[i] = &l_104;
    for (i = 0; i < 3; i++)
        l_196[i] = &g_179[1];
    for (i = 0; i < 2; i++)
        l_203[i] = &l_196[2];
    /* The comma makes the left operand of != a null pointer, which never equals &g_2. So l_97
       becomes 1, the test always holds, and the call returns *p_31, which is g_42[0][2] when
       called from func_1. */
    if (((*l_105) = ((((*p_31) != ((((safe_rshift_func_uint16_t_u_s((safe_sub_func_uint16_t_u_u((l_97 >= (((safe_rshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_s((((4294967295U < (((l_97 , ((safe_unary_minus_func_uint32_t_u(l_97)) & 1U)) >= l_97) , l_97)) && g_61) != l_97), 0)), 2)) , l_97) != l_103[0])), l_97)), g_80)) , (void*)0) == l_104) , g_74)) , (void*)0) != &g_2)))
    { 
        return (*p_31);
    }
    else
    { 
        uint32_t l_109;
        int32_t l_126;
        uint32_t *l_149;
        uint32_t l_150[1];
        uint16_t **l_158[1][1];
        int32_t **l_159;
        int i, j;
        l_109 = 1U;
        l_126 = 0x1FE02729;
        l_149 = &g_64;
        l_159 = &l_105;
        for (i = 0; i < 1; i++)
            l_150[i] = 0x406E9E1E;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_158[i][j] = &l_157;
        }
        for (l_97 = (-6); (l_97 >= (-11)); l_97 = safe_sub_func_uint32_t_u_u(l_97, 3))
        { 
            uint32_t l_111;
            int32_t l_112;
            l_111 = 5U;
            l_112 = 0x6B21CEB8;
            g_113 = (!(((l_109 & (l_111 = (!((0xDD310FED || l_109) <= ((p_32 != (p_31 = (void*)0)) == 0x4D36))))) , g_74) < l_112));
        }
        for (g_80 = (-3); (g_80 >= (-9)); --g_80)
        { 
            int32_t *l_116;
            int32_t *l_117;
            int32_t *l_118;
            int32_t *l_119;
            int32_t *l_120;
            int32_t *l_121;
            int32_t *l_122;
            int32_t l_123;
            int32_t l_124;
            int32_t *l_125[4][4];
            int32_t **l_130;
            int i, j;
            l_116 = &l_97;
            l_117 = &l_97;
            l_118 = &l_97;
            l_119 = (void*)0;
            l_120 = &l_97;
            l_121 = &l_97;
            l_122 = (void*)0;
            l_123 = 0xCDA06E20;
            l_124 = (-5);
            l_125[0][0] = &l_97;
            l_125[0][1] = &l_97;
            l_125[0][2] = &l_97;
            l_125[0][3] = &l_97;
            l_125[1][0] = &l_97;
            l_125[1][1] = &l_97;
            l_125[1][2] = &l_97;
            l_125[1][3] = &l_97;
            l_125[2][0] = &l_97;
            l_125[2][1] = &l_97;
            l_125[2][2] = &l_97;
            l_125[2][3] = &l_97;
            l_125[3][0] = &l_97;
            l_125[3][1] = &l_97;
            l_125[3][2] = &l_97;
            l_125[3][3] = &l_97;
            l_130 = &l_125[2][3];
            g_127++;
            (*l_130) = &g_2;
            g_131++;
        }
        (*l_105) = ((-2) == (((safe_div_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u((0x7BD3 ^ ((safe_rshift_func_uint16_t_u_u((g_74 ^= (--(*l_104))), 13)) && l_126)), (safe_div_func_int32_t_s_s((safe_mul_func_int16_t_s_s((((*l_149) = ((g_146[0][1] = g_146[0][2]) != ((((g_147[0] |= 0U) , g_148) != (void*)0) , l_104))) < g_127), g_80)), l_150[0])))) , g_42[0][2]), (*l_105))) , 0x4B19) <= l_151));
        for (g_67 = 0; (g_67 <= 1); g_67 += 1)
        { 
            int32_t l_152;
            uint16_t **l_153;
            uint16_t **l_154;
            uint16_t ***l_155;
            int16_t l_170;
            uint16_t l_173[2][4];
            int32_t *l_177;
            int32_t *l_178;
            int i, j;
            l_152 = 0x348A9CFE;
            l_153 = (void*)0;
            l_154 = &l_104;
            l_155 = &l_153;
            l_170 = 0x262B;
            l_173[0][0] = 5U;
            l_173[0][1] = 5U;
            l_173[0][2] = 5U;
            l_173[0][3] = 5U;
            l_173[1][0] = 5U;
            l_173[1][1] = 5U;
            l_173[1][2] = 5U;
            l_173[1][3] = 5U;
            l_177 = &l_126;
            l_178 = &g_179[1];
            (*l_105) = l_152;
            (**l_159) |= (65528U && (((*l_154) = p_31) == ((((((*l_155) = (void*)0) == (l_158[0][0] = l_156)) , l_159) != l_159) , p_31)));
            g_180 = (safe_rshift_func_uint16_t_u_s((safe_div_func_uint16_t_u_u(((((*l_105) = ((**l_159) & (((safe_lshift_func_uint16_t_u_u((((*l_178) = (safe_mod_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u(l_170, ((safe_sub_func_int32_t_s_s((4 > (((*l_149) = l_173[1][1]) , ((*l_177) |= (g_176[1] = ((safe_mod_func_uint32_t_u_u((*l_105), l_173[1][1])) , 0xFC398B08))))), g_74)) ^ 65531U))), 0xD108))) & g_147[0]), 5)) != (**l_159)) <= (-10)))) , 0xCC94) ^ g_61), g_147[0])), g_147[0]));
            l_126 |= ((*l_178) , (**l_159));
            for (l_126 = 1; (l_126 >= 0); l_126 -= 1)
            { 
                uint8_t l_181;
                l_181 = 1U;
                if (g_67)
                    break;
                return l_181;
            }
        }
    }
    if (((*l_105) && ((l_197 = (((safe_mul_func_int16_t_s_s((safe_sub_func_int16_t_s_s(((safe_unary_minus_func_int32_t_s((g_179[0] = (((*l_105) = (((safe_mod_func_uint16_t_u_u((((safe_sub_func_int32_t_s_s(((safe_rshift_func_int16_t_s_u(((0x7597 ^ (((-2) >= (-9)) && ((safe_add_func_uint16_t_u_u(((g_146[0][2] = l_104) == &g_42[0][2]), g_67)) <= g_127))) == (*l_105)), 14)) | (*l_105)), (*l_105))) >= g_61) != g_147[0]), (*l_105))) , g_180) || g_74)) , g_2)))) , (*l_105)), g_147[0])), 1U)) < g_147[0]) < g_147[0])) > 4294967292U)))
    { 
        for (g_61 = 0; (g_61 != 52); g_61++)
        { 
            uint16_t l_200;
            l_200 = 65530U;
            return l_200;
        }
    }
    else
    { 
        int32_t *l_201;
        int32_t **l_202;
        l_201 = &g_179[1];
        l_202 = &l_196[2];
        (*l_202) = l_201;
    }
    g_204 = &l_97;
    (*g_204) = (safe_sub_func_int32_t_s_s((safe_lshift_func_uint16_t_u_u(((safe_div_func_int32_t_s_s(((*g_204) < (safe_sub_func_int32_t_s_s(((safe_div_func_uint16_t_u_u(((l_215 > (0x4B0332E8 == (0x3C25 <= (((safe_mod_func_int16_t_s_s(g_147[0], 0x4858)) > 0x45E21220) == g_179[2])))) < 0xD10B), g_147[0])) , (*g_204)), 0x4FB26F9E))), 1U)) && 0xB2EA050E), 7)), g_179[1]));
    return l_220[2][3];
}



static uint16_t * func_33(uint8_t  p_34, int32_t  p_35, uint16_t * p_36, uint8_t  p_37)
{ 
    uint16_t *l_41;
    uint32_t *l_58;
    uint32_t *l_59;
    uint32_t *l_60;
    int32_t l_62;
    uint32_t *l_63[4];
    int32_t l_65;
    int32_t l_66;
    int i;
    l_41 = &g_42[0][2];
    l_58 = (void*)0;
    l_59 = (void*)0;
    /* l_60 aliases g_61, so writes through it in the test below change g_61. */
    l_60 = &g_61;
    l_62 = 0x00273942;
    l_63[0] = &g_64;
    l_63[1] = &g_64;
    l_63[2] = &g_64;
    l_63[3] = &g_64;
    l_65 = (-1);
    l_66 = (-1);
    /* The divisor of the outer safe_mod is a comma expression worth p_34, which func_1 passes as
       0. The zero-divisor rule therefore returns the freshly decremented g_42[0][2], which starts
       at 0x9495 and stays above 0 across func_1's five calls. The test is false, and the else
       branch runs. The discarded operands still run: g_61 gets safe_add(0, -1) as uint32_t, its
       maximum value, and l_62 is overwritten. */
    if (((safe_mod_func_uint16_t_u_u((--(*l_41)), ((safe_mod_func_uint16_t_u_u(g_2, (safe_mul_func_int16_t_s_s((g_2 , ((safe_unary_minus_func_int32_t_s((((((void*)0 != l_41) == ((safe_mod_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s((((safe_lshift_func_uint16_t_u_u(((l_62 = (((*l_60) = (safe_add_func_int16_t_s_s(p_34, (-1)))) > l_62)) , g_2), l_65)) <= (-8)) | l_66), g_67)), (-6))) & g_64)) | g_2) <= 0xE2D0B182))) , g_64)), g_67)))) , p_34))) <= p_34))
    { 
        for (p_34 = 0; (p_34 <= 4); p_34 = safe_add_func_uint32_t_u_u(p_34, 4))
        { 
            int32_t l_72;
            l_72 = 0xCB87840E;
            for (g_67 = 1; (g_67 >= 54); g_67++)
            { 
                int32_t *l_73;
                l_73 = (void*)0;
                if (l_72)
                    break;
                --g_74;
            }
        }
    }
    else
    { 
        uint32_t * l_79;
        l_79 = &g_64;
        /* The comma operator makes g_80 equal to p_34, which is 0 from func_1. g_61 gets p_37 &
           -1, which is p_37, until the loop below overwrites it. */
        g_80 = ((((void*)0 != l_79) <= ((g_42[0][0] && g_64) == ((*l_60) = (p_37 & l_65)))) , p_34);
    }
    /* safe_add steps g_61 by 2 from 3 to 57 and exits at 59, the value each call leaves in g_61. */
    for (g_61 = 3; (g_61 <= 57); g_61 = safe_add_func_uint16_t_u_u(g_61, 2))
    { 
        int32_t *l_83;
        int32_t *l_84;
        int32_t *l_85;
        int32_t *l_86;
        int32_t *l_87;
        int32_t *l_88;
        int32_t *l_89[3][3];
        uint8_t l_90;
        int i, j;
        l_83 = &l_62;
        l_84 = &l_65;
        l_85 = &l_62;
        l_86 = &l_65;
        l_87 = &l_62;
        l_88 = (void*)0;
        l_89[0][0] = &l_62;
        l_89[0][1] = (void*)0;
        l_89[0][2] = &l_62;
        l_89[1][0] = &l_62;
        l_89[1][1] = (void*)0;
        l_89[1][2] = &l_62;
        l_89[2][0] = &l_62;
        l_89[2][1] = (void*)0;
        l_89[2][2] = &l_62;
        l_90 = 0x2C;
        l_90--;
    }
    /* Points at the g_42[0][2] that was decremented above; after func_1's five calls it holds
       0x9490, and func_30 reads it through this pointer. */
    return &g_42[0][2];
}





/* Sets every global at run time and links the pointers: g_242 to g_243 to g_244[0] (null), each
   g_146 entry to g_147[0], and g_204 to g_179[1]. func_8 reads g_242, so main calls this first. */
static void kx_set_globals(void)
{
    g_2 = 0x1713B910;
    g_16 = 0x4346;
    g_21 = 0x5155;
    g_42[0][0] = 0x9495;
    g_42[0][1] = 0x9495;
    g_42[0][2] = 0x9495;
    g_61 = 0x5685E9D0;
    g_64 = 4294967295U;
    g_67 = 0xB3;
    g_74 = 65531U;
    g_80 = 0;
    g_113 = (-7);
    g_127 = 1U;
    g_131 = 0xE4;
    g_147[0] = 0U;
    g_146[0][0] = &g_147[0];
    g_146[0][1] = &g_147[0];
    g_146[0][2] = &g_147[0];
    g_148 = (void*)0;
    g_176[0] = 0x9B48;
    g_176[1] = 0x9B48;
    g_176[2] = 0x9B48;
    g_179[0] = 9;
    g_179[1] = 9;
    g_179[2] = 9;
    g_180 = 0xA04F;
    g_204 = &g_179[1];
    g_222 = 0x27C866F7;
    g_244[0] = (void*)0;
    g_244[1] = (void*)0;
    g_244[2] = (void*)0;
    g_243 = &g_244[0];
    g_242 = &g_243;
    g_278 = 0x4F28701D;
    g_300[0] = 65535U;
    g_300[1] = 65535U;
    g_304 = 0xF556A7E9;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* No global has an initialiser, so kx_set_globals comes first; crc32_gentab must precede the
       transparent_crc calls. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Hashing follows declaration order, arrays by index; the pointer globals g_146, g_148, g_204
       and g_242 to g_244 are skipped. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_42[i][j], "g_42[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_61, "g_61", print_hash_value);
    transparent_crc(g_64, "g_64", print_hash_value);
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_113, "g_113", print_hash_value);
    transparent_crc(g_127, "g_127", print_hash_value);
    transparent_crc(g_131, "g_131", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_147[i], "g_147[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_176[i], "g_176[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_179[i], "g_179[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_180, "g_180", print_hash_value);
    transparent_crc(g_222, "g_222", print_hash_value);
    transparent_crc(g_278, "g_278", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_300[i], "g_300[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_304, "g_304", print_hash_value);
    /* Xoring with 0xFFFFFFFF completes the CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
