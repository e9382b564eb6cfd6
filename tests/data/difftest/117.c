/* csmith seed 117, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Blocks until the transmit data register is empty, then hands one byte to the USART; it returns 0
   on each call so stdio treats every character as written. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream whose only output path is kx_putc; platform_main_begin installs it as
   stdout, so printf works only after that call. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Outside AVR builds these fixed-width names come from these typedefs rather than <stdint.h>, so
   their real widths follow the host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table and running register of a table-driven, bit-reflected CRC-32; crc32_gentab must
   fill the table and reset the register before any crc32_byte call. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* For each byte value, shifts right eight times and applies the polynomial whenever the dropped
   bit is 1; for i = 0 no bit is ever set, so crc32_tab[0] ends as 0. */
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
    /* Resets the running register to all ones, so the printed checksum covers only bytes fed after
       this call. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Shifts the register right by one byte and folds in the table entry picked by the low byte
       XOR the input; with context 0xFFFFFFFF and b = 0xFF the index is 0, tab[0] is 0, and the
       context becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val least-significant byte first; for 0x12345678 the bytes go in as 0x78, 0x56, 0x34,
   0x12, so the byte order decides the checksum. */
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
    /* Enables only the USART transmitter and routes stdout to kx_out; main calls this before
       anything prints. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* The value printed is whatever main passes in, which is the running register XOR all ones. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Disables interrupts and puts the core to sleep instead of returning to the runtime. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged whenever the true sum would leave the 16-bit range; for 30000 + 5000 the
   test 30000 > 32767 - 5000 = 27767 holds, so the result is 30000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same overflow rule as the 16-bit version, using the 32-bit limits; the operands only overflow
   when both have the same sign. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* No guard: the sum wraps modulo the range of the return type. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Division by zero and the one overflowing quotient, minimum value divided by -1, both return the
   dividend unchanged. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor needs a guard for unsigned operands; it returns the dividend, so 7 / 0 gives
   7. */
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

/* Returns left unshifted if it is negative, if the shift is 16 or more, or if bits would pass bit
   14; for left = 1000, right = 6, 32767 >> 6 = 511 < 1000, so 1000 comes back, while 500 << 6
   gives 32000. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The bound 65535U >> right is the largest value that survives the shift; for left = 3, right = 15
   the bound is 1, so 3 is returned unshifted. */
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

/* Mirrors the signed division guard: a zero divisor or minimum value % -1 returns the dividend. */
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

/* Checks the product against the limits by dividing a limit by one operand, split by the signs of
   both; 200 * 200 fails 200 > 32767 / 200 = 163, so 200 is returned. */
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

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Where uint16_t is 16 bits wide, as on AVR, the product is reduced modulo 65536 on return:
       300 * 300 = 90000 becomes 24464. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left operand or an out-of-range shift returns left unshifted, so only
       non-negative values are ever shifted right. */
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
    /* The limit is moved by si2 instead of computing si1 - si2 first; for -30000 - 5000 the bound
       is -32768 + 5000 = -27768, -30000 is below it, so -30000 is returned. */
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
    /* No guard: the difference wraps modulo the range of the return type. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* The minimum value has no positive counterpart, so it is returned as it is. */
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    /* Negation of an unsigned value wraps, giving 2^N - si. */
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* Every piece of state that the final checksum covers lives in these globals; they get their
   starting values only in kx_set_globals. */
static int16_t g_6[2];
static int32_t g_20;
static uint8_t g_26;
static int32_t g_55;
/* Shared pointer that func_1, func_21 and func_29 re-aim at different objects; kx_set_globals
   starts it at g_20. */
static int32_t *g_63;
static int16_t g_65[2];
static int32_t g_82;
static int16_t g_83;
static int16_t g_84;
static int32_t g_85;
static int32_t g_88;
static uint8_t g_89;
static uint32_t g_122;
static uint16_t g_124;
static int32_t g_200;
static uint16_t g_201;
static int32_t g_231;
static int32_t g_234;
static int16_t g_235;
static int32_t g_236;
static uint16_t g_266;
static uint16_t g_280;
static int32_t g_286;
static int32_t *g_285;
static uint32_t g_291;
static int32_t ***g_301;
static uint32_t **g_313;
static uint16_t *g_317;
static uint16_t **g_316;
static uint32_t *g_345;
static uint32_t g_356;
/* Assigned only in kx_set_globals, where it is set to &g_356, so each write through *g_388 changes
   the checksummed g_356. */
static uint32_t *g_388;
static uint16_t g_397;
static uint32_t g_399;
static uint32_t ***g_406;
static int32_t g_409;
static int32_t g_413;
static int32_t *g_412;
static int32_t *g_414;



/* The call chain is func_1 to func_10 to func_21 to func_29, each call sitting inside an
   expression of its caller. */
static int32_t  func_1(void);
static uint32_t  func_10(uint32_t  p_11, int32_t  p_12, uint16_t  p_13);
static uint16_t  func_21(int32_t  p_22);
static int32_t  func_29(int32_t  p_30, int32_t * p_31, int32_t * p_32, uint32_t  p_33);




static int32_t  func_1(void)
{ 
    int32_t l_7;
    int16_t l_288[2][1];
    int16_t l_289;
    uint32_t *l_290;
    int32_t **l_303[3];
    int32_t ***l_302;
    uint8_t l_304;
    int32_t l_321;
    int16_t l_323;
    int32_t l_347;
    uint16_t l_434;
    uint32_t l_444;
    uint32_t l_460;
    uint8_t l_467;
    uint16_t l_471;
    uint8_t l_478;
    int16_t *l_479;
    int16_t *l_480;
    int32_t *l_481[1][1];
    uint32_t l_482;
    int32_t l_483;
    int32_t l_485;
    int i, j;
    /* Each local gets its starting value here at run time. */
    l_7 = 0x5AF8B513;
    l_289 = 0xE8B5;
    l_290 = &g_291;
    l_302 = &l_303[1];
    l_304 = 0x83;
    l_321 = 0x1D0214D9;
    l_323 = (-8);
    l_347 = 3;
    l_434 = 0U;
    l_444 = 4294967292U;
    l_460 = 0xC7CDE399;
    l_467 = 0x9E;
    l_471 = 0x9E40;
    l_478 = 0x59;
    l_479 = &l_289;
    l_480 = &g_65[1];
    l_482 = 0xEB0A9258;
    l_483 = 2;
    l_485 = 7;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_288[i][j] = 0xDD63;
    }
    for (i = 0; i < 3; i++)
        l_303[i] = (void*)0;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_481[i][j] = &g_231;
    }
    /* func_10 runs while this test is evaluated, so all of func_10, func_21 and func_29 take
       effect, and g_291 is stored through l_290, before either branch. The outer comma gives the
       test the value l_289, which is still 0xE8B5 and so nonzero. */
    if (((safe_mod_func_uint16_t_u_u((((*l_290) = (((safe_mod_func_int32_t_s_s(g_6[0], ((l_7 == (g_6[0] , (safe_div_func_uint32_t_u_u(func_10(g_6[0], g_6[0], g_6[0]), l_7)))) , l_288[1][0]))) ^ l_288[1][0]) | l_289)) || g_235), l_288[1][0])) , l_289))
    { 
        int16_t l_300;
        uint16_t * l_305;
        int32_t l_311[3];
        int32_t *l_315[3];
        int16_t l_346[1];
        uint32_t l_398;
        int i;
        l_300 = 0x14A7;
        l_305 = (void*)0;
        l_398 = 0x69A33885;
        for (i = 0; i < 3; i++)
            l_311[i] = 0;
        for (i = 0; i < 3; i++)
            l_315[i] = &l_311[2];
        for (i = 0; i < 1; i++)
            l_346[i] = 0xC65E;
lbl_403:
        /* g_20 counts 1 then 0 and indexes the two-element g_6, g_65 and l_288, so every index
           stays in range; the goto to lbl_403 restarts this count. */
        for (g_20 = 1; (g_20 >= 0); g_20 -= 1)
        { 
            uint16_t *l_306;
            int32_t l_312;
            int16_t l_322;
            uint32_t *l_343[1][2];
            uint32_t **l_344[3][3];
            int32_t l_355;
            int i, j;
            l_306 = &g_280;
            l_312 = 1;
            l_322 = 0xB8BC;
            l_344[0][0] = &l_290;
            l_344[0][1] = &l_290;
            l_344[0][2] = &l_343[0][1];
            l_344[1][0] = &l_290;
            l_344[1][1] = &l_290;
            l_344[1][2] = &l_343[0][1];
            l_344[2][0] = &l_290;
            l_344[2][1] = &l_290;
            l_344[2][2] = &l_343[0][1];
            l_355 = 0x037DE91F;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_343[i][j] = &g_291;
            }
            /* Indexes g_65 and g_6 with g_20, which this loop holds at 1 or 0. */
            if (((((((safe_lshift_func_uint16_t_u_s((safe_mul_func_uint16_t_u_u(g_65[g_20], (safe_mod_func_uint16_t_u_u(g_6[g_20], 65527U)))), 15)) , g_6[g_20]) , ((((safe_sub_func_uint16_t_u_u(((g_6[g_20] == g_84) , 0xFEF3), g_286)) < 0U) > 0x1A66) < l_300)) , g_301) != l_302) < l_300))
            { 
                uint16_t **l_307;
                uint32_t *l_310;
                int i;
                l_307 = &l_306;
                l_310 = &g_291;
                g_88 = l_304;
                /* Stores into l_311[0], into g_65[g_20] and into l_306 through l_307, then masks
                   l_312 with the comparison result. */
                l_312 &= (l_311[0] = ((((l_305 != ((*l_307) = l_306)) , (g_65[g_20] = (safe_mod_func_uint32_t_u_u((((void*)0 != l_310) & g_55), 0xF6C02A4A)))) & 3U) != l_300));
            }
            else
            { 
                uint32_t ***l_314;
                uint16_t ***l_318;
                l_314 = &g_313;
                l_318 = &g_316;
                (*l_314) = g_313;
                l_315[0] = (g_63 = &l_311[1]);
                (*l_318) = g_316;
            }
            /* Every l_288 entry is 0xDD63, so the break is taken on the first pass and g_266 stays
               0 here. */
            for (g_266 = 0; (g_266 <= 0); g_266 += 1)
            { 
                int i, j;
                if (l_288[g_20][g_266])
                    break;
                l_312 = ((((void*)0 != &g_317) , (l_311[g_266] |= g_55)) != (g_65[g_20] ^ ((((((((((safe_sub_func_int16_t_s_s(((0x1A06 <= l_288[g_20][g_266]) > g_6[g_20]), 0x10E4)) || l_288[g_20][g_266]) && g_124) , l_321) || g_83) && 1U) == l_322) ^ 0x5A906740) && l_323) >= l_288[g_20][g_266])));
            }
            /* Evaluating this test decrements g_280 through l_306, XORs the result into g_266 and
               points g_345 at g_291. */
            if ((safe_rshift_func_int16_t_s_s((safe_div_func_int16_t_s_s((g_6[g_20] || (safe_mul_func_int16_t_s_s((((safe_mod_func_uint32_t_u_u((safe_unary_minus_func_uint32_t_u((safe_div_func_int32_t_s_s((((safe_add_func_int32_t_s_s(((g_266 ^= (--(*l_306))) >= (((((safe_add_func_uint32_t_u_u(0x2656E110, (safe_lshift_func_int16_t_s_u((l_343[0][1] == l_343[0][1]), ((((g_345 = l_343[0][1]) == l_290) >= l_346[0]) , 0x5B9E))))) , (void*)0) != (void*)0) || 2U) | g_65[g_20])), g_6[0])) ^ g_6[g_20]) , g_235), (-1))))), l_322)) , g_6[g_20]) <= g_83), l_347))), g_291)), l_312)))
            { 
                uint16_t l_352;
                int32_t l_353;
                l_352 = 0xDBD7;
                l_353 = 0x1B2F9461;
                l_353 = (g_6[g_20] != (safe_mod_func_uint32_t_u_u((((safe_add_func_uint32_t_u_u(4294967287U, l_352)) , (&l_315[2] == (void*)0)) != g_124), (*g_345))));
            }
            else
            { 
                int32_t *l_354;
                l_354 = &l_312;
                g_63 = l_354;
                /* Decrements g_356, one of the checksummed globals. */
                --g_356;
                if ((*g_63))
                    continue;
                (*l_354) = (safe_add_func_int32_t_s_s((((*l_302) = (*l_302)) != (g_82 , &l_354)), (safe_mul_func_uint16_t_u_u(((safe_div_func_uint32_t_u_u((safe_sub_func_int16_t_s_s((&l_354 != ((safe_sub_func_int16_t_s_s(g_84, g_6[g_20])) , &l_354)), g_84)), (*g_63))) , 0x8AB0), g_6[g_20]))));
            }
        }
        /* Reaching this loop ends func_1: its first pass returns g_88 and leaves g_84 at 2. */
        for (g_84 = 2; (g_84 >= 0); g_84 -= 1)
        { 
            return g_88;
        }
        for (l_289 = 0; (l_289 >= 0); l_289 -= 1)
        { 
            return g_124;
        }
        /* g_266 steps by 5 through the saturating add, 0, 5, 10, 15, 20, so there are at most five
           passes before it reaches 25. */
        for (g_266 = 0; (g_266 < 21); g_266 = safe_add_func_int32_t_s_s(g_266, 5))
        { 
            uint8_t l_389;
            int16_t *l_396;
            int32_t l_400;
            l_389 = 250U;
            l_396 = &g_6[1];
            l_400 = 1;
            /* Evaluating this test stores into g_6[1], g_20, g_83 and l_400 as well as reading
               g_356 through g_345. */
            if ((safe_add_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((((l_400 = ((((((((safe_unary_minus_func_int16_t_s((safe_div_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((((safe_mul_func_int16_t_s_s((safe_rshift_func_int16_t_s_u((((safe_add_func_int16_t_s_s(((*l_396) = (((safe_add_func_uint16_t_u_u((g_388 != l_315[1]), ((g_20 = (l_389 | (safe_mul_func_int16_t_s_s((safe_mul_func_int16_t_s_s((g_83 = ((safe_mul_func_int16_t_s_s((((*l_302) = (*l_302)) == (void*)0), l_389)) && 0xE68D)), g_291)), g_20)))) < g_88))) & l_389) < g_82)), l_389)) < 9) , 0x5557), l_389)), g_65[1])) | l_389) && l_389), g_356)), g_286)))) , (*g_345)) & g_397) ^ l_389) ^ l_398) , 0x2147A898) >= g_399) , l_389)) || 0x12354786) > 0x0707C7D6), 15)), (-8))))
            { 
                uint8_t l_401;
                int32_t l_402;
                l_401 = 0x0F;
                l_402 = 0x46C56D41;
                /* Stores 4294967291U into g_356 through g_388 before returning g_235. */
                l_402 = (((*g_388) = 4294967291U) >= l_401);
                return g_235;
            }
            else
            { 
                if (g_82)
                    break;
            }
            l_400 = l_400;
            /* A nonzero g_234 jumps back to lbl_403 and restarts the g_20 loop. */
            if (g_234)
                goto lbl_403;
            /* l_389 is set only to 250, so this break ends the loop after one pass when control
               gets here. */
            if (l_389)
                break;
        }
    }
    else
    { 
        uint32_t ***l_405;
        uint32_t ****l_404[2];
        int32_t *l_408;
        int32_t **l_407;
        int32_t *l_411[3];
        int32_t **l_410[3][3];
        uint16_t l_449;
        int32_t l_462;
        int i, j;
        l_405 = (void*)0;
        l_408 = &g_409;
        l_407 = &l_408;
        l_410[0][0] = &l_411[1];
        l_410[0][1] = (void*)0;
        l_410[0][2] = &l_411[1];
        l_410[1][0] = (void*)0;
        l_410[1][1] = (void*)0;
        l_410[1][2] = (void*)0;
        l_410[2][0] = &l_411[1];
        l_410[2][1] = (void*)0;
        l_410[2][2] = &l_411[1];
        l_449 = 0x8520;
        l_462 = 0x1EEC1BB3;
        for (i = 0; i < 2; i++)
            l_404[i] = &l_405;
        for (i = 0; i < 3; i++)
            l_411[i] = (void*)0;
        g_406 = &g_313;
        /* g_412, g_414 and l_408 (through l_407) all end up pointing at g_286. */
        g_414 = (g_412 = ((*l_407) = &g_286));
        if ((*g_412))
        { 
            uint16_t *l_430;
            int32_t l_433;
            l_430 = &g_201;
            l_433 = 1;
            /* 0 >= 5 is false, so the body never runs; the only effect is l_347 = 0. */
            for (l_347 = 0; (l_347 >= 5); ++l_347)
            { 
                return (**l_407);
            }
            g_55 ^= (safe_mod_func_uint16_t_u_u((safe_add_func_uint16_t_u_u(((((*g_412) , (safe_div_func_int16_t_s_s(((safe_mod_func_int16_t_s_s((safe_mod_func_int16_t_s_s(((1 >= ((+(safe_mod_func_uint16_t_u_u(((*l_430) = 65535U), ((safe_add_func_uint16_t_u_u(65534U, (l_433 , g_356))) & (*g_388))))) , 0xF425F754)) != (*g_414)), 0xD76D)), g_82)) || l_433), l_434))) > l_433) | (*g_412)), 65535U)), 8U));
            /* g_84 goes 0 then 6 through the saturating add, so the body runs once. */
            for (g_84 = 0; (g_84 <= 5); g_84 = safe_add_func_int16_t_s_s(g_84, 6))
            { 
                int32_t l_445;
                l_445 = 1;
                g_414 = ((safe_add_func_uint32_t_u_u(((((safe_div_func_uint16_t_u_u((~(l_433 , (*l_408))), (l_433 && (safe_sub_func_int32_t_s_s(((((4294967295U == (*g_414)) >= l_444) < 0xB7CC7ADC) ^ g_266), l_445))))) & l_445) != g_399) , (*g_388)), (*g_345))) , &l_433);
            }
        }
        else
        { 
            uint32_t l_454;
            int32_t *l_459;
            int16_t *l_461;
            int32_t l_463[2];
            int i;
            l_454 = 0x74CF1EF8;
            l_459 = &g_20;
            l_461 = &g_83;
            for (i = 0; i < 2; i++)
                l_463[i] = 5;
            l_462 = (safe_div_func_int16_t_s_s((+(l_449 == ((*l_461) &= ((safe_rshift_func_int16_t_s_s((&g_316 == (void*)0), l_454)) <= ((safe_mul_func_int16_t_s_s((((((safe_lshift_func_uint16_t_u_u(((l_454 | 0) || l_454), 3)) <= 0x1262438F) ^ 0xAA712878) , l_459) != (void*)0), l_460)) < 4294967295U))))), 1U));
            g_55 &= (*l_459);
            l_463[1] &= (*l_459);
            /* l_464 is nonzero, so the loop breaks on its first pass with g_89 at 0. */
            for (g_89 = 0; (g_89 <= 2); g_89 += 1)
            { 
                uint32_t l_464;
                l_464 = 0xC7C63CFC;
                if (l_464)
                    break;
            }
        }
    }
    /* The chained assignments store, in order, into g_82, g_20, g_6[0], l_289 (through l_479),
       g_65[1] (through l_480) and l_482. l_467 |= 0x21FA keeps only the low byte, 0x9E | 0xFA =
       0xFE. */
    g_88 = (safe_rshift_func_uint16_t_u_s(((l_467 |= 0x21FA) , ((!(9U < (((safe_lshift_func_int16_t_s_u((l_471 != (((l_482 = (((*l_480) = ((*l_479) |= (g_6[0] |= ((g_20 = ((g_82 = (safe_sub_func_uint32_t_u_u(4294967291U, (((safe_lshift_func_int16_t_s_u((((safe_sub_func_uint32_t_u_u((*g_388), 0x8004DF96)) != g_89) || g_88), l_478)) != g_235) == g_84)))) >= 0x0CBC8E65)) || 0x8DD98047)))) || g_65[1])) , l_483) <= (*g_412))), g_280)) == g_236) < 0x8136))) != g_286)), g_122));
    /* ~1 is -2, a nonzero value, so 1U && ~1 is 1 and l_485 becomes 7 ^ 1 = 6. */
    l_485 ^= (1U && (~1));
    /* g_20 = 0 differs from -7, so the first pass returns -3 and leaves g_20 at 0. */
    for (g_20 = 0; (g_20 != (-7)); g_20--)
    { 
        int16_t l_488;
        l_488 = (-3);
        return l_488;
    }
    return g_397;
}



/* Takes its three arguments from g_6[0] in func_1 and calls func_21 with the current g_20. */
static uint32_t  func_10(uint32_t  p_11, int32_t  p_12, uint16_t  p_13)
{ 
    uint32_t l_14[3][4];
    int i, j;
    l_14[0][0] = 6U;
    l_14[0][1] = 6U;
    l_14[0][2] = 6U;
    l_14[0][3] = 6U;
    l_14[1][0] = 6U;
    l_14[1][1] = 6U;
    l_14[1][2] = 6U;
    l_14[1][3] = 6U;
    l_14[2][0] = 6U;
    l_14[2][1] = 6U;
    l_14[2][2] = 6U;
    l_14[2][3] = 6U;
    for (p_11 = 0; (p_11 <= 2); p_11 += 1)
    { 
        int32_t *l_19;
        int16_t *l_284;
        int32_t **l_287;
        l_19 = &g_20;
        l_284 = &g_65[1];
        /* In the next statement, func_21 gets g_20's current value; because of &&, g_65[1] is set
           to 0xFBF6 only when func_21 returns nonzero, and g_20 then receives the saturating
           32-bit sum. */
        l_287 = &g_285;
        (*l_287) = ((((*l_19) = (safe_add_func_int32_t_s_s(((safe_add_func_int32_t_s_s(((void*)0 == l_19), ((((func_21(g_20) && ((*l_284) = 0xFBF6)) , (void*)0) != g_285) >= p_12))) ^ g_236), (*g_285)))) < g_84) , &p_12);
        (*l_19) &= (*g_285);
        /* Returns on the first pass, so the loop body runs once with p_11 = 0. */
        return (*l_19);
    }
    return g_83;
}



/* Works on g_20 through l_23, l_24 and the l_25 entries, which all point at it; p_22 is a copy of
   g_20 taken by the caller. */
static uint16_t  func_21(int32_t  p_22)
{ 
    int32_t *l_23;
    int32_t *l_24;
    int32_t *l_25[3][2];
    uint8_t l_42;
    int32_t **l_283;
    int i, j;
    l_23 = &g_20;
    l_24 = &g_20;
    l_25[0][0] = &g_20;
    l_25[0][1] = &g_20;
    l_25[1][0] = &g_20;
    l_25[1][1] = &g_20;
    l_25[2][0] = &g_20;
    l_25[2][1] = &g_20;
    l_42 = 255U;
    l_283 = &g_63;
    /* g_26 is 8 bits, so an increment from 0xFF wraps to 0. */
    ++g_26;
    /* l_24 is passed for both pointer parameters, so func_29's p_31 and p_32 both alias g_20; the
       branch depends on whether func_29's result exceeds p_22. */
    if ((func_29((g_26 > (safe_mul_func_uint16_t_u_u(g_6[0], (((safe_sub_func_uint16_t_u_u((safe_lshift_func_int16_t_s_u(((safe_sub_func_uint32_t_u_u(p_22, (g_6[0] == ((0xB974 | g_20) ^ 0U)))) <= (*l_24)), 4)), p_22)) > 0x4015) <= p_22)))), l_24, l_24, l_42) > p_22))
    { 
        int16_t l_224;
        int32_t l_225;
        int32_t l_227[4][3];
        int i, j;
        l_224 = (-1);
        l_225 = 1;
        l_227[0][0] = 0xBB8A0660;
        l_227[0][1] = 0xBB8A0660;
        l_227[0][2] = 0xBB8A0660;
        l_227[1][0] = 5;
        l_227[1][1] = 5;
        l_227[1][2] = 5;
        l_227[2][0] = 0xBB8A0660;
        l_227[2][1] = 0xBB8A0660;
        l_227[2][2] = 0xBB8A0660;
        l_227[3][0] = 5;
        l_227[3][1] = 5;
        l_227[3][2] = 5;
        for (p_22 = 0; (p_22 <= 1); p_22 += 1)
        { 
            int32_t **l_215;
            int32_t **l_216;
            uint16_t *l_217;
            uint16_t *l_218;
            int32_t l_226;
            int32_t l_228;
            int32_t l_230;
            int32_t l_232;
            int32_t l_237;
            int32_t l_238;
            int i;
            l_215 = (void*)0;
            l_216 = &l_25[0][0];
            l_217 = (void*)0;
            l_218 = &g_124;
            l_226 = 0x5AD212CE;
            l_228 = 0x7C47B9E9;
            l_230 = 3;
            l_232 = 0x6CD6B3CA;
            l_237 = (-1);
            l_238 = 0x2794F4C6;
            /* Stores g_65[p_22] into g_124 through l_218 and points l_25[0][0] at p_22 through
               l_216; p_22 is 0 or 1 here, so g_65 is indexed in range. */
            l_224 ^= (((((safe_mul_func_uint16_t_u_u(((*l_218) = ((safe_rshift_func_int16_t_s_u((~(((*l_216) = &p_22) == (void*)0)), 2)) , g_65[p_22])), ((((g_65[p_22] | ((safe_lshift_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s((((safe_unary_minus_func_uint16_t_u(p_22)) >= 0x11B8) ^ p_22), g_65[1])) || (-1)), g_65[p_22])) , g_65[1])) , (void*)0) == &g_6[0]) > p_22))) , l_215) == &l_23) != p_22) || g_65[1]);
            /* l_225 is 1 at this point, so each pass takes the continue and the loop leaves g_124
               at 2. */
            for (g_124 = 0; (g_124 <= 1); g_124 += 1)
            { 
                int32_t l_229[4];
                int32_t l_233;
                uint16_t l_239;
                int i, j;
                l_233 = 0x2C76AACB;
                l_239 = 0xD7E9;
                for (i = 0; i < 4; i++)
                    l_229[i] = 0xFA6B09CD;
                l_239++;
                if (l_225)
                    continue;
            }
            /* Fills l_227; afterwards l_225 is 4 and l_42 is 3. */
            for (l_225 = 0; l_225 < 4; l_225 += 1)
            {
                for (l_42 = 0; l_42 < 3; l_42 += 1)
                {
                    l_227[l_225][l_42] = 0xFA64D3AA;
                }
            }
            /* The first pass returns l_225, which is 4, with g_122 at 0, so the enclosing p_22
               loop body runs only once. */
            for (g_122 = 0; (g_122 <= 1); g_122 += 1)
            { 
                return l_225;
            }
        }
    }
    else
    { 
        int32_t **l_245;
        uint16_t *l_265;
        int32_t *l_267;
        int32_t l_273[3][4];
        int i, j;
        l_245 = &l_25[1][0];
        l_265 = &g_266;
        l_267 = &g_55;
        l_273[0][0] = 3;
        l_273[0][1] = 3;
        l_273[0][2] = (-1);
        l_273[0][3] = 3;
        l_273[1][0] = 3;
        l_273[1][1] = 0x64302B8F;
        l_273[1][2] = 0x64302B8F;
        l_273[1][3] = 3;
        l_273[2][0] = 0x64302B8F;
        l_273[2][1] = 3;
        l_273[2][2] = 0x64302B8F;
        l_273[2][3] = 0x64302B8F;
        (*l_267) &= ((+((((safe_mod_func_uint32_t_u_u((((*l_265) ^= (((((*l_245) = (g_63 = &p_22)) != &g_88) | 0U) != (((safe_lshift_func_int16_t_s_u((0x68F0 > ((safe_unary_minus_func_uint32_t_u((safe_sub_func_int16_t_s_s((safe_mod_func_int16_t_s_s(((safe_rshift_func_int16_t_s_s((((safe_lshift_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(((((safe_lshift_func_uint16_t_u_u((((g_124 = (safe_mod_func_int16_t_s_s((((safe_mul_func_int16_t_s_s(0x2060, 65533U)) || 0x7CFB3C6D) > 0xADBB), p_22))) >= g_6[0]) != p_22), g_201)) && 0x323B) , 65529U) >= g_26), 4)), 11)) , g_89) >= 4), 13)) != g_20), 0x44AE)), 0x335C)))) | 0U)), 8)) , &l_23) != &l_23))) <= g_6[0]), 0x50694299)) & (*l_23)) , g_6[0]) != p_22)) || 1U);
        (*g_63) = ((*l_267) = (+(((((*l_23) & (safe_lshift_func_uint16_t_u_u(g_234, 1))) , (g_280 = (((*l_23) = p_22) | (safe_div_func_uint16_t_u_u(l_273[1][1], (safe_add_func_uint16_t_u_u((--(*l_265)), (safe_mod_func_uint16_t_u_u((g_6[0] & (*g_63)), g_201))))))))) < 0xA2A3C198) | p_22)));
        /* 0 > 12 is false, so the body never runs; the loop only leaves g_20 at 0. */
        for (g_20 = 0; (g_20 > 12); g_20++)
        { 
            (*l_245) = l_23;
            if (p_22)
                break;
        }
    }
    (*l_283) = l_24;
    /* On the paths that reach this point, the store through l_283 just above has pointed g_63 at
       g_20 again before g_6[0] is returned. */
    return g_6[0];
}



/* From func_21, p_31 and p_32 both point at g_20, and p_30, p_33 arrive by value and are reused as
   loop counters. */
static int32_t  func_29(int32_t  p_30, int32_t * p_31, int32_t * p_32, uint32_t  p_33)
{ 
    uint32_t l_68;
    int32_t l_81;
    int32_t l_86;
    int32_t l_87;
    int16_t *l_110;
    int32_t **l_116;
    int32_t l_143;
    uint32_t l_173;
    int32_t *l_174;
    uint8_t l_209;
    l_68 = 0U;
    l_81 = 0x7FAFEA3E;
    l_86 = 0x2F801B02;
    l_87 = 0x2D95A02E;
    l_110 = &g_6[0];
    l_116 = (void*)0;
    l_143 = 0x2D9781FC;
    l_173 = 1U;
    l_174 = (void*)0;
    l_209 = 0x16;
lbl_204:
    /* p_33 is unsigned, so -9 becomes 4294967287; ++ wraps through 0 and reaches 51 after 60
       passes. */
    for (p_33 = (-9); (p_33 == 51); ++p_33)
    { 
        /* g_26 is 8 bits, so -6 becomes 250; the loop runs 250 to 255 and stops when it wraps to
           0, six passes per outer pass. */
        for (g_26 = (-6); (g_26 > 18); g_26++)
        { 
            uint8_t l_53;
            int32_t *l_54;
            l_53 = 1U;
            l_54 = &g_55;
            (*l_54) ^= (p_30 > (safe_mul_func_int16_t_s_s((p_33 & ((((safe_add_func_int16_t_s_s(g_6[1], l_53)) != ((*p_31) = 3)) , g_6[1]) != (-7))), g_6[1])));
            (*p_32) ^= 0;
            /* After the first inner pass every write through p_31 lands in g_20. */
            p_31 = &g_20;
        }
        /* The inner g_26 loop starts at 11, which fails 11 >= 59, so this loop only sets g_26 to
           11 and ends with g_55 at 14. */
        for (g_55 = 0; (g_55 <= 13); g_55 = safe_add_func_uint32_t_u_u(g_55, 1))
        { 
            for (g_26 = 11; (g_26 >= 59); g_26 = safe_add_func_uint16_t_u_u(g_26, 6))
            { 
                (*p_31) = 0x2E653D3A;
            }
        }
    }
    /* The loop above stores 3 through p_31 and leaves p_31 at g_20, so this reads 3 and the first
       block runs. */
    if ((*p_31))
    { 
        uint16_t l_60[4][2];
        int32_t *l_61;
        int32_t **l_62;
        int16_t *l_64;
        uint16_t l_74;
        uint8_t l_94[3];
        int i, j;
        l_60[0][0] = 0x1580;
        l_60[0][1] = 0x1580;
        l_60[1][0] = 0x1580;
        l_60[1][1] = 0x1580;
        l_60[2][0] = 0x1580;
        l_60[2][1] = 0x1580;
        l_60[3][0] = 0x1580;
        l_60[3][1] = 0x1580;
        l_61 = (void*)0;
        l_62 = (void*)0;
        l_64 = &g_65[1];
        l_74 = 8U;
        for (i = 0; i < 3; i++)
            l_94[i] = 9U;
        (*p_31) = ((((*l_64) = (l_60[2][0] & (2 < ((g_63 = l_61) != &p_30)))) , (safe_lshift_func_int16_t_s_u((((l_68 , p_30) != 0x1FBF) , g_65[0]), 4))) , 0xA45C3C06);
        /* l_68 is 0 and unchanged before this point, so the negation is 0 and the else block runs. */
        if ((safe_unary_minus_func_int16_t_s(l_68)))
        { 
            int32_t *l_75;
            int32_t *l_76;
            int32_t *l_77;
            int32_t *l_78;
            int32_t *l_79;
            int32_t *l_80[2][1];
            int i, j;
            l_75 = &g_55;
            l_76 = &g_55;
            l_77 = &g_55;
            l_78 = &g_20;
            l_79 = (void*)0;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_80[i][j] = (void*)0;
            }
            (*p_31) = (g_55 |= (((void*)0 != &p_30) , (((safe_unary_minus_func_uint32_t_u(((safe_unary_minus_func_int32_t_s((0x0059 ^ (p_33 == ((((((safe_div_func_int16_t_s_s(((((0xE195 != g_65[1]) && g_65[1]) , l_68) > p_33), p_30)) , (*p_31)) , l_74) < l_68) || (*p_32)) , g_65[1]))))) < (-1)))) , l_68) , (-1))));
            --g_89;
            for (l_74 = 0; (l_74 >= 43); l_74++)
            { 
                return l_94[0];
            }
        }
        else
        { 
            int32_t l_97;
            int32_t ***l_117;
            l_97 = (-1);
            l_117 = &l_62;
            p_32 = &g_20;
            /* g_82 steps 0, 2, 4, 6, 8, 10 through the saturating add, six passes, and exits at
               12; each pass points g_63 at g_82. */
            for (g_82 = 0; (g_82 < 12); g_82 = safe_add_func_int16_t_s_s(g_82, 2))
            { 
                int32_t **l_98;
                int32_t *l_99;
                int16_t * l_111;
                uint16_t l_112;
                l_98 = &g_63;
                l_99 = &l_86;
                l_111 = &g_84;
                l_112 = 1U;
                (*l_98) = (l_97 , &g_82);
                (*l_99) |= (*p_32);
                (*l_99) = (*p_31);
                (*l_99) |= (safe_lshift_func_int16_t_s_u(g_83, ((safe_sub_func_uint16_t_u_u((((*l_64) |= g_6[0]) <= (safe_mul_func_int16_t_s_s(((((((((safe_mul_func_int16_t_s_s((6 || (l_87 = ((g_20 , (safe_sub_func_uint16_t_u_u((p_33 >= p_30), p_30))) == p_30))), g_89)) & (*g_63)) , l_110) != l_111) | 0x044C) , &g_63) != (void*)0) | 1), 0U))), l_112)) , g_85)));
            }
            (*p_32) = (safe_mul_func_uint16_t_u_u((0x3445DC91 <= (+p_33)), (l_64 != &g_6[0])));
            /* l_116 is null, so l_62 becomes null, which differs from &g_63, and g_20 is set to 1. */
            g_20 = (((*l_117) = l_116) != &g_63);
        }
    }
    else
    { 
        uint16_t *l_123;
        int32_t ***l_137;
        int32_t l_142;
        int32_t *l_149;
        int32_t l_199;
        l_123 = &g_124;
        l_137 = &l_116;
        l_142 = 0x512B1E0E;
        l_149 = (void*)0;
        l_199 = 0x9C20776F;
        (*p_31) &= (((((safe_rshift_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(g_89, (g_122 , g_84))), 6)) , 0xB4CE563F) || (((*l_123)--) < g_83)) > p_30) , 8);
        /* The test stores 0x5C42 << 7 only if it fits (it does not, so 0x5C42 stays), updates g_83
           and points l_116 at p_31 through l_137. */
        if ((safe_mul_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((((*l_123) = (safe_lshift_func_int16_t_s_u(0x5C42, 7))) <= (((g_83 &= (safe_sub_func_int16_t_s_s(((safe_mod_func_int32_t_s_s((((((*l_137) = &p_31) == (void*)0) >= (safe_mod_func_int32_t_s_s((65532U > (safe_sub_func_uint32_t_u_u(l_142, p_33))), l_68))) ^ 0x7E4E), g_6[0])) < g_6[0]), 0xF072))) ^ 9U) & l_143)), 0x2628837D)), p_30)))
        { 
            int32_t *l_150;
            int32_t l_177[1][2];
            int i, j;
            l_150 = &g_82;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_177[i][j] = 0xE1822EBE;
            }
            (***l_137) = (safe_unary_minus_func_int16_t_s(((safe_rshift_func_uint16_t_u_s((safe_mul_func_uint16_t_u_u(((*g_63) >= ((((*l_150) = (l_149 == l_150)) , &p_30) == &g_55)), 0xA80A)), 11)) > p_33)));
            if ((*g_63))
            { 
                (**l_116) ^= 0x92C45C1C;
            }
            else
            { 
                int16_t l_153;
                l_153 = 0x84B4;
                (*l_150) ^= ((safe_lshift_func_uint16_t_u_s(0x59AB, 10)) , ((l_153 & (l_153 >= (**l_116))) , (safe_sub_func_uint16_t_u_u((safe_div_func_int32_t_s_s((((~((g_124 = (0U < g_6[1])) | (**l_116))) <= 0x0BAF) > 2U), (*g_63))), 0xCBBC))));
            }
            /* l_143 steps 0, 4, 8, ... through the unsigned 16-bit subtract, and the loop runs
               until the result compares equal to -4. */
            for (l_143 = 0; (l_143 != (-4)); l_143 = safe_sub_func_uint16_t_u_u(l_143, 4))
            { 
                int32_t l_171;
                l_171 = (-1);
                l_174 = ((safe_div_func_int16_t_s_s(g_6[0], (safe_div_func_uint32_t_u_u((+(safe_add_func_uint32_t_u_u(((safe_mod_func_int16_t_s_s((!(l_171 > (((((((*l_150) |= (((*l_137) = &p_31) == (void*)0)) == (!(l_173 = l_86))) ^ (-1)) , (***l_137)) , (*g_63)) < p_33))), p_33)) && 0x766CF4E5), l_87))), l_86)))) , (void*)0);
            }
            for (g_88 = (-17); (g_88 < 17); ++g_88)
            { 
                int32_t *l_178;
                int32_t *l_179;
                int32_t *l_180;
                int32_t *l_181;
                int32_t *l_182;
                int32_t *l_183;
                int32_t *l_184;
                int32_t *l_185;
                int32_t *l_186;
                int32_t *l_187;
                int32_t *l_188;
                int32_t *l_189;
                int32_t *l_190;
                int32_t *l_191;
                int32_t *l_192;
                int32_t *l_193;
                int32_t *l_194;
                int32_t *l_195;
                int32_t *l_196;
                int32_t l_197[2][4];
                int32_t *l_198[4];
                int i, j;
                l_178 = &l_143;
                l_179 = &l_87;
                l_180 = (void*)0;
                l_181 = &l_87;
                l_182 = &l_87;
                l_183 = (void*)0;
                l_184 = &l_177[0][0];
                l_185 = &g_55;
                l_186 = &l_177[0][0];
                l_187 = &g_82;
                l_188 = &l_177[0][0];
                l_189 = (void*)0;
                l_190 = &l_86;
                l_191 = &g_20;
                l_192 = (void*)0;
                l_193 = &g_20;
                l_194 = &l_177[0][1];
                l_195 = &g_55;
                l_196 = &g_55;
                l_197[0][0] = 0xEE91EC5D;
                l_197[0][1] = 1;
                l_197[0][2] = 0xEE91EC5D;
                l_197[0][3] = 0xEE91EC5D;
                l_197[1][0] = 1;
                l_197[1][1] = 1;
                l_197[1][2] = 0x5AA9AF56;
                l_197[1][3] = 1;
                l_198[0] = &l_87;
                l_198[1] = &l_87;
                l_198[2] = &l_87;
                l_198[3] = &l_87;
                /* A nonzero g_82 jumps back to lbl_204 and reruns the whole counting prologue. */
                ++g_201;
                if (g_82)
                    goto lbl_204;
            }
        }
        else
        { 
            uint16_t l_207;
            uint32_t l_208;
            l_207 = 0x1574;
            l_208 = 4294967294U;
            /* The first pass either breaks or returns *p_32, so the body runs at most once. */
            for (l_143 = (-19); (l_143 <= 7); l_143 = safe_add_func_uint16_t_u_u(l_143, 7))
            { 
                if ((*g_63))
                    break;
                l_208 ^= (l_207 = (*p_31));
                return (*p_32);
            }
        }
    }
    /* Paths that fall through return l_209, which is 0x16 (22). */
    return l_209;
}





/* Must run before func_1 and before the checksum, since these globals get their starting values
   only here; the pointer globals are aimed at g_20, g_286, g_317, g_291, g_356, g_413 and g_88. */
static void kx_set_globals(void)
{
    g_6[0] = 0x8654;
    g_6[1] = 0x8654;
    g_20 = 0;
    g_26 = 0x36;
    g_55 = (-8);
    g_63 = &g_20;
    g_65[0] = 7;
    g_65[1] = 7;
    g_82 = 0xE0BD005A;
    g_83 = 0x44E8;
    g_84 = 0x0D2B;
    g_85 = 0;
    g_88 = 0xA8206D70;
    g_89 = 0x97;
    g_122 = 5U;
    g_124 = 0xD32E;
    g_200 = 0;
    g_201 = 0xA253;
    g_231 = 0x62BCF667;
    g_234 = 0x52A70A10;
    g_235 = 0xFAAA;
    g_236 = 0x61A75924;
    g_266 = 0xC1A0;
    g_280 = 65529U;
    g_286 = 7;
    g_285 = &g_286;
    g_291 = 0x683E3D19;
    g_301 = (void*)0;
    g_313 = (void*)0;
    g_317 = (void*)0;
    g_316 = &g_317;
    g_345 = &g_291;
    g_356 = 0xA90629CA;
    g_388 = &g_356;
    g_397 = 3U;
    g_399 = 1U;
    g_406 = &g_313;
    g_409 = 0xE1B6C5D4;
    g_413 = (-9);
    g_412 = &g_413;
    g_414 = &g_88;
}

int main (void)
{
    int i;
    int print_hash_value;
    /* Order matters: globals first, then stdout setup, then the CRC table, then the test code,
       then the checksum. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* func_1's return value is discarded; only the globals it changes reach the output. */
    func_1();
    for (i = 0; i < 2; i++)
    {
        /* Signed 16-bit values are converted to uint32_t before hashing, so -1 is fed as
           0xFFFFFFFF. */
        transparent_crc(g_6[i], "g_6[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* The globals are fed in this fixed order; reordering or skipping any of them changes the
       checksum even when their values do not change. */
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_65[i], "g_65[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_83, "g_83", print_hash_value);
    transparent_crc(g_84, "g_84", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_88, "g_88", print_hash_value);
    transparent_crc(g_89, "g_89", print_hash_value);
    transparent_crc(g_122, "g_122", print_hash_value);
    transparent_crc(g_124, "g_124", print_hash_value);
    transparent_crc(g_200, "g_200", print_hash_value);
    transparent_crc(g_201, "g_201", print_hash_value);
    transparent_crc(g_231, "g_231", print_hash_value);
    transparent_crc(g_234, "g_234", print_hash_value);
    transparent_crc(g_235, "g_235", print_hash_value);
    transparent_crc(g_236, "g_236", print_hash_value);
    transparent_crc(g_266, "g_266", print_hash_value);
    transparent_crc(g_280, "g_280", print_hash_value);
    transparent_crc(g_286, "g_286", print_hash_value);
    transparent_crc(g_291, "g_291", print_hash_value);
    transparent_crc(g_356, "g_356", print_hash_value);
    transparent_crc(g_397, "g_397", print_hash_value);
    transparent_crc(g_399, "g_399", print_hash_value);
    transparent_crc(g_409, "g_409", print_hash_value);
    transparent_crc(g_413, "g_413", print_hash_value);
    /* XOR with all ones finishes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
