/* csmith seed 145, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits for the UDRE0 bit in UCSR0A so UDR0 is free, writes the character and returns 0 for
   success. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stream that main's output reaches once platform_main_begin sets stdout to it. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without <stdint.h> these names take the host's int and long widths. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Per-byte lookup table; it must be filled by crc32_gentab before crc32_byte reads it. */
uint32_t crc32_tab[256];
/* CRC register shared by all the checksum helpers and reset to all ones by crc32_gentab. */
uint32_t crc32_context;

/* Builds the table with eight shift steps per byte value, XORing the constant whenever a 1 bit
   drops out, and then restarts the checksum. */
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

/* Folds one byte in with a single lookup; the mask stops bits above 32 from surviving when
   unsigned long is wider. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Four calls of crc32_byte, low byte first, so byte order is part of the checksum. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* AVR only: enables the transmitter and redirects stdout before any printing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the result; on AVR interrupts are then turned off and the chip sleeps. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Refuses a sum outside -32768..32767 by returning si1, with the bound computed before adding:
   -30000 + -5000 returns -30000, since -30000 < -32768 + 5000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same check at the 32-bit limits. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unchecked; wraps within the unsigned type. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Zero divisor or -32768 / -1 returns the dividend. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* 32-bit version of the same two guards. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor is guarded. */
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

/* Refuses a negative value, a negative or too large count, or a result above 32767, returning
   left: 0x4000 << 1 returns 0x4000. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same limits with an unsigned count. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Unsigned value, signed count; values that would pass 65535 come back unchanged. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Unsigned value and count: 0x00FF << 8 gives 0xFF00, while 0x0100 << 8 is refused because 256 >
   65535 >> 8. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Remainder with the same guards as division; its sign follows si1. */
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

/* A zero divisor returns the dividend. */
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

/* The bound for each pair of signs comes from a division, so the multiplication only runs when it
   fits; otherwise si1 is returned. */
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

/* Computed in unsigned int, so it wraps instead of being refused. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values and bad counts are returned unchanged, so only nonnegative values are shifted:
   100 >> 3 gives 12. */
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

/* Unsigned value, so only the count is checked. */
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

/* Refuses a difference outside -32768..32767: -32763 - 10 returns -32763 because -32763 < -32768 +
   10. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* Same test at the 32-bit limits. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unchecked; 0 - 1 wraps to the type's maximum. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* The 32-bit minimum cannot be negated and is returned as is. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps, so 1 becomes the type's maximum and 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* Each global is set by kx_set_globals at run time. g_205 points at g_206[1][0], which points at
   g_164, which points at g_78, so ***g_205 names g_78 until a link changes; g_235 points at g_236
   and g_86 at g_87. */
static int32_t g_27;
static uint32_t g_51;
static int16_t g_55;
static int32_t g_77;
static int32_t g_78;
static uint16_t *g_87;
static uint16_t **g_86;
static uint16_t g_122[1][1];
static uint32_t g_160;
static int32_t *g_164;
static uint8_t g_173;
static int32_t **g_206[2][2];
static int32_t ***g_205;
static int16_t g_224;
static uint16_t g_228;
static uint32_t g_236;
static uint32_t *g_235;
static int32_t g_246;
static int32_t g_298;
static uint32_t g_305;
static int32_t **g_342;
static uint8_t g_389;
static int32_t **g_399;
static int32_t ***g_398;
/* g_397 points at g_398, which points at g_399, null at the start. */
static int32_t ****g_397;



static int32_t  func_1(void);
static int32_t * func_2(uint32_t  p_3, uint8_t  p_4);
static uint32_t  func_18(uint8_t  p_19, uint32_t  p_20);
static uint32_t  func_21(uint8_t  p_22, int32_t  p_23, int32_t * p_24, int32_t  p_25, uint32_t  p_26);




/* func_2's result is stored into the pointer that **g_205 names, g_164 after kx_set_globals. With
   the starting values, the first test holds, the inner test holds, and the call ends by returning
   g_246 after updating g_122[0][0], g_224, g_228, g_173 and g_305. */
static int32_t  func_1(void)
{ 
    uint32_t l_5[3][2];
    int16_t *l_225;
    int32_t **l_243[2];
    uint8_t l_248[3];
    uint8_t l_269[1][1];
    uint32_t l_270;
    uint16_t **l_276[4];
    uint16_t **l_278;
    uint8_t l_308[2][2];
    int32_t l_313;
    uint32_t l_314;
    uint32_t l_315;
    uint16_t l_316[2];
    int32_t l_329;
    int32_t ****l_345;
    uint32_t l_349;
    uint32_t **l_367;
    uint32_t l_373;
    uint8_t l_387;
    int32_t l_404;
    uint16_t *l_405[3][2];
    uint32_t l_406;
    uint32_t l_407;
    int i, j;
    l_5[0][0] = 7U;
    l_5[0][1] = 0x0197F0A2;
    l_5[1][0] = 7U;
    l_5[1][1] = 7U;
    l_5[2][0] = 0x0197F0A2;
    l_5[2][1] = 7U;
    l_225 = (void*)0;
    l_270 = 0xCE848666;
    l_276[0] = &g_87;
    l_276[1] = &g_87;
    l_276[2] = &g_87;
    l_276[3] = &g_87;
    l_278 = (void*)0;
    l_308[0][0] = 252U;
    l_308[0][1] = 252U;
    l_308[1][0] = 252U;
    l_308[1][1] = 252U;
    l_313 = 9;
    l_314 = 0x8F1172DA;
    l_315 = 0x6CE0CBFE;
    l_329 = 0xDDEED181;
    l_345 = &g_205;
    l_349 = 0x5EBEA80B;
    l_367 = &g_235;
    l_373 = 9U;
    l_387 = 0x08;
    l_404 = 0xC15E1026;
    l_405[0][0] = &g_228;
    l_405[0][1] = &g_228;
    l_405[1][0] = &g_228;
    l_405[1][1] = &g_228;
    l_405[2][0] = &g_228;
    l_405[2][1] = &g_228;
    l_406 = 1U;
    l_407 = 4U;
    for (i = 0; i < 2; i++)
        l_243[i] = &g_164;
    for (i = 0; i < 3; i++)
        l_248[i] = 0xC7;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_269[i][j] = 251U;
    }
    for (i = 0; i < 2; i++)
        l_316[i] = 65528U;
    (**g_205) = func_2(l_5[1][0], l_5[2][0]);
    /* Before this, g_164 received func_2's result, null because func_2's loop is skipped. This
       body only sets locals, so the loop's lasting effect is g_27 ending at 29 after eight passes. */
    for (g_27 = 21; (g_27 < 29); g_27++)
    { 
        uint16_t *l_226;
        uint16_t *l_227;
        int32_t *l_240;
        int32_t l_272[4];
        uint32_t l_284[4][3];
        int i, j;
        l_226 = &g_122[0][0];
        l_227 = &g_228;
        l_240 = &g_27;
        l_272[0] = 0x9FCB4D80;
        l_272[1] = 0x9FCB4D80;
        l_272[2] = 0x9FCB4D80;
        l_272[3] = 0x9FCB4D80;
        l_284[0][0] = 0x09C824AA;
        l_284[0][1] = 0x09C824AA;
        l_284[0][2] = 8U;
        l_284[1][0] = 0x2A5A679E;
        l_284[1][1] = 8U;
        l_284[1][2] = 8U;
        l_284[2][0] = 8U;
        l_284[2][1] = 2U;
        l_284[2][2] = 0xC25BD6D6;
        l_284[3][0] = 0x2A5A679E;
        l_284[3][1] = 2U;
        l_284[3][2] = 0x2A5A679E;
    }
    /* g_305 is nonzero, so the shift runs. l_314 becomes 9, 9 != 1 is 1, 1 * 0 is 0, and 0 >=
       l_315 is 0. Shifting 0 by g_160, which is at least 16, returns 0; 252 & 0 is 0, and 0 ^
       65528 puts 65528 in g_122[0][0]. Shifting 65528 left by 2 is refused, since 65535 >> 2 =
       16383, so 65528 returns and the test holds. */
    if ((g_305 && (safe_lshift_func_uint16_t_u_s((g_27 , (g_122[0][0] = (((l_308[1][0] ^ 0U) & (safe_lshift_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s(((l_314 = l_313) != 1U), 0U)) >= l_315), g_160))) ^ l_316[1]))), 2))))
    { 
        int32_t * **l_320;
        int32_t * ***l_319[4];
        int32_t *l_328;
        int32_t **l_327;
        int16_t l_330;
        uint32_t l_338;
        uint16_t l_383;
        int32_t l_385;
        int i;
        l_320 = (void*)0;
        l_319[0] = (void*)0;
        l_319[1] = (void*)0;
        l_319[2] = (void*)0;
        l_319[3] = (void*)0;
        l_328 = &g_298;
        l_327 = &l_328;
        l_330 = (-1);
        l_338 = 4294967291U;
        l_383 = 1U;
        l_385 = 0xE686AA94;
        /* *l_327 = &g_298 leaves l_328 where it was. Whatever the division gives, the shifted
           operand is 0 or 1, so the shift yields 0 or 512. g_122[0][0] is 65528 XOR a value below
           256, at least 65280, so the first comparison is 1, and 1 <= 0x6B45 takes this branch. */
        if ((((safe_lshift_func_uint16_t_u_s(((l_319[0] == (void*)0) <= (safe_div_func_int32_t_s_s((safe_add_func_uint32_t_u_u((*g_235), ((safe_sub_func_uint32_t_u_u((((*l_327) = &g_298) == &g_298), l_329)) < g_51))), l_330))), 9)) <= g_122[0][0]) <= 0x6B45))
        { 
            int32_t l_331;
            int32_t l_332;
            int32_t l_333;
            int32_t l_334;
            int32_t l_335;
            int32_t l_336;
            int32_t l_337;
            int32_t ***l_341;
            int16_t *l_344[2];
            int32_t ****l_347;
            int i;
            l_331 = (-1);
            l_332 = 0x0E59279D;
            l_333 = 0xF8A0E35A;
            l_334 = 0xCCEF30CB;
            l_335 = 0x9174A039;
            l_336 = 0x0A6ACD23;
            l_337 = (-4);
            l_341 = &l_327;
            l_347 = &g_205;
            for (i = 0; i < 2; i++)
                l_344[i] = &l_330;
            ++l_338;
            /* Storing null through l_341 nulls l_327; g_342 is null from kx_set_globals, so l_337
               becomes 1. */
            l_337 = (((*l_341) = (void*)0) == g_342);
            /* g_224 takes g_27, 29 after the loop. 65528 != 29 is 1, and *g_235, that is g_236, is
               nonzero, so the right side is 1 and 1 <= 1 gives 1. Negating gives -1, which is
               true, so the first branch runs. */
            if ((safe_unary_minus_func_int32_t_s(((65528U != (g_224 = g_27)) <= (0x5742EE50 && (*g_235))))))
            { 
                int32_t *****l_346[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_346[i] = &l_345;
                /* Both already name g_205, so nothing read later changes. */
                l_347 = l_345;
            }
            else
            { 
                int32_t l_348;
                int16_t l_358;
                uint32_t l_359;
                int32_t l_366[1][4];
                int i, j;
                l_348 = (-3);
                l_358 = (-1);
                l_359 = 4294967295U;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_366[i][j] = 0x3147C789;
                }
                l_349 &= (l_348 | g_122[0][0]);
                l_359 ^= (!(((!(l_358 = (safe_mod_func_uint32_t_u_u(((((0x21D15DC8 != (safe_mod_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((0x37CFECE7 & (((void*)0 == (***l_345)) && 0x5FB48D22)), 1U)), g_224))) , l_348) && (*g_235)) , (*g_235)), l_348)))) , l_334) || 0));
                /* g_228 takes l_337 modulo g_55 shifted by 15; a refused shift gives g_55 back,
                   and a zero divisor returns l_337. */
                l_366[0][3] |= (safe_sub_func_uint16_t_u_u((g_228 = (safe_mod_func_uint16_t_u_u(l_337, (safe_lshift_func_int16_t_s_s(g_55, 15))))), g_305));
            }
            /* Two passes, g_305 = 0 and then 1, which index the two-entry l_316 and l_243. The
               loop leaves g_305 at 2 for the checksum. */
            for (g_305 = 0; (g_305 <= 1); g_305 += 1)
            { 
                uint32_t *l_374;
                uint32_t *l_375;
                int32_t l_384;
                uint8_t *l_386;
                int32_t l_388;
                int i;
                l_374 = (void*)0;
                l_375 = &g_160;
                l_384 = 0x3ECA1C97;
                l_386 = &g_173;
                l_388 = 0x108FF702;
                /* l_367 points at g_235, so the comparison with null is 0 and the OR leaves l_332
                   unchanged. */
                l_332 |= ((l_367 == (void*)0) > 9U);
                /* Stores, innermost first: g_228 gets a 0-or-1 comparison ORed with l_384, cut to
                   uint16_t; g_122[0][0] is ORed with whether g_246 differs from that; and g_160 is
                   ORed with (~l_316[g_305] && l_373), which is 1. g_160 starts odd, so that OR
                   leaves it as is. l_332 ends as 0 or 1. */
                l_332 = ((safe_mod_func_uint32_t_u_u(((((safe_add_func_uint32_t_u_u((((*l_375) |= ((~l_316[g_305]) && l_373)) , ((g_122[0][0] |= (g_246 != (g_228 = (((safe_lshift_func_uint16_t_u_s((safe_mod_func_int16_t_s_s(((l_243[g_305] == ((safe_rshift_func_uint16_t_u_u((!((void*)0 == (*l_345))), g_160)) , (*g_205))) & l_383), g_246)), l_316[g_305])) < l_333) | l_384)))) | g_27)), 4294967295U)) & l_384) == g_27) , 0U), (*g_235))) < 1);
                (***l_347) = (l_337 , (((*l_386) = l_385) , (***l_347)));
                /* The statement before this writes l_385's low byte into g_173 and stores g_164
                   back into itself through l_347. */
                l_388 |= l_387;
            }
        }
        else
        { 
            int32_t l_390;
            int32_t l_391[1];
            int i;
            l_390 = (-1);
            for (i = 0; i < 1; i++)
                l_391[i] = 2;
            /* g_389 is nonzero, so both locals get 1 before g_173 is returned. */
            l_391[0] = (l_390 = (g_389 || 0xD1508784));
            return g_173;
        }
        /* Ends the first branch, so the statements after this if run only through the else path. */
        return g_246;
    }
    else
    { 
        int32_t *l_395;
        int32_t **l_394;
        int32_t ***l_393;
        int32_t ****l_392[1];
        int32_t *****l_396[2];
        int i;
        l_395 = &l_313;
        l_394 = &l_395;
        l_393 = &l_394;
        for (i = 0; i < 1; i++)
            l_392[i] = &l_393;
        for (i = 0; i < 2; i++)
            l_396[i] = &l_392[0];
        (**l_345) = (**l_345);
        g_397 = l_392[0];
    }
    /* g_87 is aimed at g_122[0][0] and compared with l_405[2][1], which is &g_228, giving 0; l_404
       is set to g_51 | 0x4F3B along the way. The && makes the XOR into l_407 0 or 1. */
    l_407 ^= (((safe_add_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u(g_228, g_51)), ((g_87 = &g_122[0][0]) == ((l_404 = (g_51 | 0x4F3B)) , l_405[2][1])))) & 0x3614B37D) && l_406);
    return g_160;
}



/* p_3 starts at 14 and p_3 > 22 fails on entry, so the body is skipped. Storing l_216 into itself
   through l_217 changes nothing, and the null l_218 is returned; that is how g_164 becomes null in
   func_1. */
static int32_t * func_2(uint32_t  p_3, uint8_t  p_4)
{ 
    uint32_t *l_32;
    int32_t l_213;
    int32_t ****l_216;
    int32_t *****l_217;
    int32_t *l_218;
    l_32 = (void*)0;
    l_213 = 9;
    l_216 = &g_205;
    l_217 = &l_216;
    l_218 = (void*)0;
    for (p_3 = 14; (p_3 > 22); ++p_3)
    { 
        int32_t l_17;
        uint32_t *l_28[2][4];
        int32_t l_29;
        int32_t *l_214;
        int32_t l_215;
        int i, j;
        l_17 = 1;
        l_29 = 0;
        l_214 = (void*)0;
        l_215 = 1;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_28[i][j] = (void*)0;
        }
        if (p_4)
            break;
        /* l_29 takes g_27 inside the argument list; func_21's result is passed to func_18 as p_20. */
        l_215 = (safe_rshift_func_int16_t_s_u((safe_add_func_uint16_t_u_u((~((safe_add_func_int16_t_s_s(((safe_add_func_int16_t_s_s(l_17, (((((func_18(l_17, func_21(g_27, (((((l_29 = g_27) < ((safe_mul_func_uint16_t_u_u((l_32 != (void*)0), p_4)) , p_3)) , g_27) | p_3) == g_27), l_32, p_4, p_3)) , 65535U) == g_173) , l_17) ^ l_17) , g_77))) <= g_173), g_173)) , l_213)), 0xBEBF)), p_4));
        (**g_205) = &l_213;
    }
    (*l_217) = l_216;
    return l_218;
}



/* l_209 points at l_210, so the comparison with null is 0 and g_78 is first cleared and then set
   to p_19; p_20 is returned unchanged. */
static uint32_t  func_18(uint8_t  p_19, uint32_t  p_20)
{ 
    uint16_t l_208;
    int32_t *l_211;
    int32_t **l_210;
    int32_t ***l_209;
    int32_t *l_212;
    l_208 = 0xF0FE;
    l_211 = (void*)0;
    l_210 = &l_211;
    l_209 = &l_210;
    l_212 = &g_78;
    l_208 |= 0xBBA2D269;
    (*l_212) &= (l_209 == (void*)0);
    (*l_212) = p_19;
    return p_20;
}



/* Each of the three loops fails its test on entry: p_22 = 0 is not >= 7, p_25 = 5 is not <= 3, and
   l_100 = 0 is not 19. The call therefore only sets its own copies p_22 and p_25 and returns l_207
   whatever its arguments, writing no global. */
static uint32_t  func_21(uint8_t  p_22, int32_t  p_23, int32_t * p_24, int32_t  p_25, uint32_t  p_26)
{ 
    int32_t l_54;
    int32_t l_83;
    int32_t l_100;
    int32_t l_101;
    int16_t *l_124[3];
    uint16_t l_142;
    int32_t *l_155;
    int32_t ** l_154[1][2];
    uint32_t l_207;
    int i, j;
    l_54 = 0xF32651EF;
    l_83 = (-1);
    l_100 = (-1);
    l_101 = 0xCAC0D748;
    l_142 = 65529U;
    l_155 = &g_78;
    l_154[0][0] = &l_155;
    l_154[0][1] = &l_155;
    l_207 = 0xFC2C680C;
    for (i = 0; i < 3; i++)
        l_124[i] = &g_55;
    for (p_22 = 0; (p_22 >= 7); p_22++)
    { 
        int32_t l_49;
        uint32_t *l_50[4][2];
        int32_t l_52;
        uint16_t l_53;
        int i, j;
        l_49 = 0xADCFEC76;
        l_50[0][0] = &g_51;
        l_50[0][1] = &g_51;
        l_50[1][0] = &g_51;
        l_50[1][1] = &g_51;
        l_50[2][0] = &g_51;
        l_50[2][1] = &g_51;
        l_50[3][0] = &g_51;
        l_50[3][1] = &g_51;
        l_52 = 0x04E266BC;
        l_53 = 0xFE29;
        /* A refused shift returns 0xA26C as converted to int16_t, so g_27 depends on both its own
           old value and the width of int. */
        g_27 = (safe_lshift_func_int16_t_s_u(0xA26C, g_27));
        /* The test assigns g_51 a guarded sum, then g_27 a remainder by 0xD8EDCE5F, and compares
           the new g_27 with g_55. */
        if (((g_27 = (safe_mod_func_int32_t_s_s((safe_rshift_func_int16_t_s_s((0x31CD1AC8 != (g_51 = (safe_add_func_uint32_t_u_u(((((g_27 | (((((safe_div_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((-1), ((safe_mod_func_int16_t_s_s(g_27, ((((l_52 ^= (l_49 < 1)) || g_27) >= 0x930E88FE) || g_27))) || g_51))), l_49)) == 0xD2DC0978) , l_53) == g_51) ^ p_23)) || g_27) != l_49) > g_51), l_54)))), p_22)), 0xD8EDCE5F))) == g_55))
        { 
            int32_t *l_73[3][4];
            int16_t *l_74;
            uint16_t *l_75;
            uint16_t *l_76;
            int i, j;
            l_73[0][0] = &g_27;
            l_73[0][1] = &g_27;
            l_73[0][2] = &g_27;
            l_73[0][3] = &g_27;
            l_73[1][0] = &g_27;
            l_73[1][1] = &g_27;
            l_73[1][2] = &g_27;
            l_73[1][3] = &g_27;
            l_73[2][0] = &g_27;
            l_73[2][1] = &g_27;
            l_73[2][2] = &g_27;
            l_73[2][3] = &g_27;
            l_74 = &g_55;
            l_75 = (void*)0;
            l_76 = &l_53;
            /* The comma inside ! makes its operand g_55 as just updated through l_74, so g_78 is
               XORed with 1 exactly when that g_55 is 0. The rest of the expression matters only
               for its stores into g_55, l_53 and g_77. */
            g_78 ^= (!((safe_sub_func_uint32_t_u_u((safe_add_func_uint16_t_u_u(g_27, ((safe_sub_func_int32_t_s_s(((g_77 = ((*l_76) = (p_25 != ((safe_sub_func_uint32_t_u_u((safe_add_func_int16_t_s_s((safe_sub_func_int32_t_s_s((((safe_add_func_int16_t_s_s((safe_div_func_uint16_t_u_u(g_27, ((*l_74) |= ((((&l_52 == l_73[0][1]) && (-9)) ^ l_54) ^ p_23)))), g_27)) , p_24) != p_24), p_25)), g_27)), p_25)) , l_54)))) , g_27), g_51)) == l_52))), g_27)) , g_55));
        }
        else
        { 
            int32_t *l_82;
            uint16_t *l_85;
            uint16_t **l_84[3][1];
            int i, j;
            l_82 = (void*)0;
            l_85 = &l_53;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_84[i][j] = &l_85;
            }
            /* g_77 starts at 0, so 0 > 27 fails, the early return is skipped and g_77 stays 0. */
            for (g_77 = 0; (g_77 > 27); g_77++)
            { 
                return g_55;
            }
            g_27 = (l_83 = (+g_27));
            l_84[2][0] = (g_86 = l_84[2][0]);
        }
        /* Two passes, g_27 = 1 and then 0, unless g_55 is nonzero, which breaks the first with
           g_27 at 1; without a break g_27 leaves at -1. */
        for (g_27 = 1; (g_27 >= 0); g_27 -= 1)
        { 
            if (g_55)
                break;
        }
    }
/* Target of the goto below. Jumping here re-runs the loop header, which resets p_25 to 5, fails 5
   <= 3, and falls through to the next loop. */
lbl_126:
    for (p_25 = 5; (p_25 <= 3); p_25--)
    { 
        int32_t *l_90;
        int32_t *l_91;
        int32_t *l_92;
        int32_t *l_93;
        int32_t *l_94;
        int32_t *l_95;
        int32_t *l_96;
        int32_t *l_97;
        int32_t *l_98;
        int32_t *l_99[1][1];
        uint32_t l_102;
        int i, j;
        l_90 = &l_83;
        l_91 = (void*)0;
        l_92 = &g_77;
        l_93 = &g_78;
        l_94 = &l_83;
        l_95 = &g_78;
        l_96 = &l_83;
        l_97 = &g_77;
        l_98 = &l_83;
        l_102 = 0xD6CF9813;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_99[i][j] = &l_83;
        }
        l_102++;
    }
    for (l_100 = 0; (l_100 == 19); l_100 = safe_add_func_int16_t_s_s(l_100, 8))
    { 
        uint32_t l_123;
        int32_t l_129;
        uint16_t *l_130;
        int32_t l_141;
        l_123 = 0xCB0868EC;
        l_129 = 0x7F9C6BD3;
        l_130 = &g_122[0][0];
        l_141 = 0xA2BB2775;
        /* g_51 = 0 fails 0 > 20, so the body is skipped and g_51 is left 0. */
        for (g_51 = 0; (g_51 > 20); g_51 = safe_add_func_uint16_t_u_u(g_51, 8))
        { 
            int32_t *l_110[3][2];
            int32_t **l_109[1][4];
            int i, j;
            l_110[0][0] = &l_83;
            l_110[0][1] = &l_83;
            l_110[1][0] = &l_100;
            l_110[1][1] = &l_83;
            l_110[2][0] = &l_83;
            l_110[2][1] = &l_100;
            l_109[0][0] = (void*)0;
            l_109[0][1] = (void*)0;
            l_109[0][2] = (void*)0;
            l_109[0][3] = (void*)0;
            p_24 = &p_25;
            /* g_77 is signed, so 27 < -3 is false and this body, including the goto, is skipped
               here. */
            for (g_77 = 27; (g_77 < (-3)); g_77 = safe_sub_func_uint32_t_u_u(g_77, 4))
            { 
                uint32_t *l_120;
                uint32_t **l_119;
                uint16_t *l_121;
                uint8_t l_125;
                l_120 = (void*)0;
                l_119 = &l_120;
                l_121 = &g_122[0][0];
                l_125 = 248U;
                /* p_24 was pointed at p_25, so comparing it with &g_51 gives 0; g_78 is then
                   overwritten with 248. */
                g_78 = (((+((safe_rshift_func_int16_t_s_u((((p_25 ^ g_27) , (safe_sub_func_uint16_t_u_u(p_25, ((*l_121) = ((p_26 || (!(((*l_119) = &g_51) == p_24))) | 1))))) | l_123), l_123)) != g_78)) , l_121) == l_124[0]);
                g_78 = l_125;
                if (g_55)
                    goto lbl_126;
            }
        }
        /* Before multiplying, this sets g_55 to 0x6E19, l_129 and g_122[0][0] to 9, and l_141 to a
           0-or-1 comparison; whether the branch runs depends on p_25 and the unsigned difference. */
        if ((safe_mul_func_uint16_t_u_u(p_25, (((*l_130) = (l_129 = 9U)) ^ (safe_sub_func_uint32_t_u_u((((((g_55 = 0x6E19) , ((l_141 = ((safe_mul_func_uint16_t_u_u(((((safe_add_func_int32_t_s_s((safe_lshift_func_int16_t_s_u((-4), 7)), (safe_rshift_func_int16_t_s_s((((65529U != p_22) <= l_100) , p_23), 11)))) && 0) > l_83) >= l_83), g_27)) != p_26)) & l_142)) , (-6)) > 0x21C1) , p_25), 0x067C9850))))))
        { 
            int32_t ***l_147;
            int32_t ***l_148;
            int32_t *l_151;
            int32_t **l_150;
            int32_t ***l_149;
            int32_t **l_153;
            int32_t ***l_152;
            uint8_t l_158;
            uint32_t *l_159;
            l_147 = (void*)0;
            l_148 = (void*)0;
            l_151 = &l_141;
            l_150 = &l_151;
            l_149 = &l_150;
            l_153 = &l_151;
            l_152 = &l_153;
            l_158 = 3U;
            l_159 = &g_160;
            /* The outer comma makes the stored value p_26 < 0, which is false for an unsigned
               p_26, so g_78 becomes 0. Before that, l_150 and l_153 are nulled through l_149 and
               l_152, and g_160 is XORed with a 0-or-1 comparison. */
            g_78 = (((safe_rshift_func_uint16_t_u_s((((*l_159) ^= (((safe_rshift_func_uint16_t_u_u((((*l_152) = ((*l_149) = (void*)0)) != l_154[0][1]), (safe_lshift_func_uint16_t_u_s((((&g_87 == &g_87) > (((l_129 = ((((g_77 != 4294967293U) , g_51) < g_122[0][0]) > l_141)) < l_158) & g_55)) != l_123), g_77)))) , g_27) < g_55)) & g_78), 8)) , p_26) < 0);
        }
        else
        { 
            int32_t *l_163[2];
            uint32_t *l_182;
            uint32_t **l_181;
            int i;
            l_182 = &g_160;
            l_181 = &l_182;
            for (i = 0; i < 2; i++)
                l_163[i] = (void*)0;
            /* Through the guarded subtraction g_77 steps 10, 4, -2, so the body runs twice. */
            for (g_77 = 10; (g_77 != (-2)); g_77 = safe_sub_func_int32_t_s_s(g_77, 6))
            { 
                uint16_t *l_172;
                int32_t l_174;
                uint32_t *l_178;
                l_172 = &g_122[0][0];
                l_174 = 1;
                l_178 = (void*)0;
                /* l_163[1] is null, so each pass starts with g_164 null. */
                g_164 = l_163[1];
                /* *l_155 is g_78, so g_78 is rewritten by the ^= inside. The outermost comparison
                   puts a 0-or-1 value against 0x653B, so g_27 ends as 0. */
                g_27 = (((g_122[0][0] && ((safe_unary_minus_func_uint16_t_u(((l_129 = (safe_add_func_uint32_t_u_u((((((p_25 <= (safe_div_func_int32_t_s_s((safe_mul_func_int16_t_s_s(((l_172 == l_172) , ((*l_155) ^= (((6U && 0x8297EED7) >= 0U) >= p_25))), 0xCEA8)), p_22))) < g_160) == l_141) == g_173) ^ 0U), p_26))) < l_174))) , (-1))) < g_160) > 0x653B);
                (*l_155) = (65535U || (((((((*l_155) | (safe_sub_func_int32_t_s_s(((g_51 = (+0U)) == 0x665C64D3), (((safe_mod_func_int16_t_s_s(((void*)0 == l_181), p_26)) ^ l_141) >= p_22)))) , 0x4F) , p_26) , l_141) && l_141) != l_129));
                g_164 = &p_25;
            }
            (***g_205) = (safe_mul_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_u((safe_div_func_int16_t_s_s(((((safe_div_func_int32_t_s_s((safe_lshift_func_uint16_t_u_u(g_160, ((*l_130) ^= (((safe_rshift_func_uint16_t_u_s((safe_mul_func_uint16_t_u_u(((safe_mod_func_int32_t_s_s((0x46CE & ((safe_rshift_func_uint16_t_u_u((p_26 & (((safe_div_func_int16_t_s_s((((*l_155) >= (((((safe_lshift_func_int16_t_s_s((-10), 12)) , (*g_164)) > 1) & p_23) , l_141)) < p_25), l_123)) , 4294967288U) > g_51)), 4)) && 0x8E686C56)), p_26)) >= p_22), l_141)), p_23)) >= 0x61A9) == 1U)))), (-1))) , (void*)0) == g_205) >= 0x9120889F), p_22)), p_25)) | 0x48B7478A), (*l_155)));
        }
    }
    /* l_207 keeps its first value, so every call that gets here returns 0xFC2C680C. */
    return l_207;
}





/* Assigns each global without reading one; pointer globals are linked to their targets here, so
   this must run before func_1. */
static void kx_set_globals(void)
{
    g_27 = 0x2CC9105F;
    g_51 = 0xF916744F;
    g_55 = 0;
    g_77 = 0xB502D480;
    g_78 = 0;
    g_87 = (void*)0;
    g_86 = &g_87;
    g_122[0][0] = 0x0E3E;
    g_160 = 0x00C4EEBD;
    g_164 = &g_78;
    g_173 = 0x5A;
    g_206[0][0] = &g_164;
    g_206[0][1] = &g_164;
    g_206[1][0] = &g_164;
    g_206[1][1] = &g_164;
    g_205 = &g_206[1][0];
    g_224 = 0x2890;
    g_228 = 0x6759;
    g_236 = 0xA3C54B2A;
    g_235 = &g_236;
    g_246 = 0x92DC4D5C;
    g_298 = 0x00BC70BA;
    g_305 = 4294967295U;
    g_342 = (void*)0;
    g_389 = 9U;
    g_399 = (void*)0;
    g_398 = &g_399;
    g_397 = &g_398;
}

/* Sets globals, prepares output, builds the table, runs func_1, then folds the non-pointer globals
   into the register in this fixed order; any change to that order changes the printed checksum. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_122[i][j], "g_122[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_160, "g_160", print_hash_value);
    transparent_crc(g_173, "g_173", print_hash_value);
    transparent_crc(g_224, "g_224", print_hash_value);
    transparent_crc(g_228, "g_228", print_hash_value);
    transparent_crc(g_236, "g_236", print_hash_value);
    transparent_crc(g_246, "g_246", print_hash_value);
    transparent_crc(g_298, "g_298", print_hash_value);
    transparent_crc(g_305, "g_305", print_hash_value);
    transparent_crc(g_389, "g_389", print_hash_value);
    /* XOR with all ones inverts the register, the final CRC step, before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
