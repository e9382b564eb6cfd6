/* csmith seed 87, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UART data-register-empty flag UDRE0 is set, then writes the byte. It
   returns 0 for every character, so stdio never sees a write error. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream wrapped around kx_putc. platform_main_begin points stdout here, so
   printf output goes out of the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Other builds have no stdint.h, so the fixed-width names are typedefs of plain C types here. The
   bounds in every safe_ helper and the final checksum depend on these widths, so changing a
   typedef changes the printed result. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One entry per byte value, filled by crc32_gentab and read by crc32_byte. crc32_gentab must
   therefore run before any value is checksummed, or every lookup reads an unfilled entry. */
uint32_t crc32_tab[256];
/* Running checksum state. crc32_gentab sets it to all ones, each crc32_byte call advances it, and
   main complements it once before printing. */
uint32_t crc32_context;

/* Entry i is i pushed through eight single-bit steps. Each step shifts right by one and xors in
   the constant when the bit shifted out was 1. The function also resets crc32_context, so calling
   it again discards any checksum built so far. */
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
    /* Because the state starts at all ones rather than zero, leading zero bytes still change the
       state. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low byte of the state xored with b selects a table entry, which is xored into the state
       shifted right by 8. The 0x00FFFFFF mask keeps the top byte clear after the shift even if
       uint32_t is wider than 32 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val low byte first, in four crc32_byte steps. The checksum therefore depends on the byte
   order within each value and on the order of the calls in main. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables only the UART transmitter and redirects stdout to kx_out; on other builds
   stdio is left as it is. It must run before the first printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the checksum as hexadecimal. When print_hash_value is 0 this is the only line the
       program prints. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so nothing can wake the core and the part stays
       halted after the checksum line. */
    cli();
    sleep_mode();
#endif
}

/* On overflow the helper returns si1 unchanged instead of a wrapped sum. Example: 30000 + 5000
   gives 30000 > 32767 - 5000 = 27767, so 30000 comes back. Each bound is written as a subtraction
   whose operands have opposite signs, so the test itself cannot overflow. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Applies the same rule at 32 bits: when the true sum leaves the signed range, the first operand
   is returned. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* This add has no range check. The result is reduced to the return type when it is returned, so it
   wraps, for example 65535 + 1 gives 0. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 for a zero divisor and for INT32_MIN / -1, the one quotient that does not fit. For
   example, 7 / 0 yields 7. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* A zero divisor returns the dividend; any other divisor performs ordinary unsigned division. */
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

/* Returns left untouched when left is negative, when the count is negative or 16 or more, or when
   set bits would pass bit 14. Example: left=300, right=7 gives 32767>>7 = 255, which is below 300,
   so 300 is returned. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* A value above 65535>>right would lose high bits, so it is returned unshifted. The cast makes the
   shift happen in unsigned int rather than in a promoted signed int. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Mirrors the division guard: a zero divisor or INT16_MIN % -1 returns si1. */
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

/* Each sign pairing is tested against a bound made by division, so the test cannot overflow.
   Example: 200*200 gives 32767/200 = 163, and 200 > 163, so 200 is returned. A zero operand passes
   every test and yields 0. */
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
    /* Both operands are cast to unsigned int so the product wraps instead of overflowing a
       promoted signed int. It is cut back to 16 bits on return. */
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values and out-of-range counts return left, so a right shift never acts on a negative
   number. */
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

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Uses the same return-si1 rule as addition. The bounds add si2 to the limit on the side where si2
   moves back toward zero; for example, 32767 + si2 with si2 < 0 stays in range. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* Applies the 32-bit version of the same check, returning si1 when the difference would leave the
   signed range. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* The subtraction is unchecked, so 0 - 1 wraps to 65535 once the result is converted to the
       return type. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








/* No global is given a value at its declaration; kx_set_globals assigns every one of them and must
   run before func_1. */
static int32_t g_3;
static int32_t g_4;
static int32_t g_20;
static uint32_t g_40;
static uint16_t g_51;
static uint16_t g_53;
static int16_t g_68;
static int32_t g_91;
/* After kx_set_globals, g_95 points to g_96, g_96 to g_97, g_97 to g_98, and g_98 to g_91. So
   ****g_95, ***g_96, **g_97 and *g_98 all name g_91 until a write redirects a link. */
static int32_t *g_98;
static int32_t **g_97;
static int32_t ***g_96;
static int32_t **** g_95;
static int32_t g_122;
static int32_t g_124;
static int32_t g_125[2];
static int32_t g_160;
static int16_t g_200[3][4];
static int32_t ** *g_281[3];
static int16_t g_359[2][3];
static uint16_t g_448;
static uint16_t g_468[1][1];
/* Points at g_468[0][0]; func_1 reads through it on its final return. */
static uint16_t *g_508;
static uint16_t **g_507[4];
/* Points at g_507[3], which kx_set_globals leaves as a null pointer. */
static uint16_t ***g_506;



static uint16_t  func_1(void);
static int16_t  func_7(uint32_t  p_8, uint8_t  p_9, int32_t  p_10, int16_t  p_11, int32_t  p_12);
static int32_t  func_15(uint32_t  p_16, uint32_t  p_17, int32_t  p_18);
static uint16_t  func_28(int32_t ** p_29);




/* g_3 steps from 0 to 3 and g_4 from 3 down to 0. Both loop counters are globals, so their final
   values go into the checksum. func_15 and func_7 run inside the inner condition for their side
   effects on the globals. */
static uint16_t  func_1(void)
{ 
    uint32_t l_2[4];
    int32_t ****l_478;
    uint16_t **l_491[1];
    int i;
    l_2[0] = 0U;
    l_2[1] = 0U;
    l_2[2] = 0U;
    l_2[3] = 0U;
    l_478 = &g_96;
    for (i = 0; i < 1; i++)
        l_491[i] = (void*)0;
    for (g_3 = 0; (g_3 <= 3); g_3 += 1)
    { 
        uint16_t l_477[3][4];
        int32_t *l_490;
        int i, j;
        l_477[0][0] = 65531U;
        l_477[0][1] = 65531U;
        l_477[0][2] = 65531U;
        l_477[0][3] = 65531U;
        l_477[1][0] = 65531U;
        l_477[1][1] = 65531U;
        l_477[1][2] = 65531U;
        l_477[1][3] = 65531U;
        l_477[2][0] = 65531U;
        l_477[2][1] = 65531U;
        l_477[2][2] = 65531U;
        l_477[2][3] = 65531U;
        l_490 = &g_4;
        for (g_4 = 3; (g_4 >= 0); g_4 -= 1)
        { 
            uint32_t l_493;
            int16_t *l_511;
            int32_t *l_512;
            int i;
            l_493 = 0x63D782C5;
            l_511 = &g_68;
            l_512 = &g_122;
            /* The comma operator makes both the stored value and the test equal l_2[g_3]; the
               comparison before it is computed and thrown away. On the first pass l_2[0] is 0, so
               g_91 (through *g_98) becomes 0 and control takes the else branch. */
            if (((*g_98) = (((((safe_lshift_func_int16_t_s_s(func_7(l_2[g_3], l_2[g_3], l_2[g_3], ((safe_add_func_uint16_t_u_u((func_15((g_3 <= 0), g_3, l_2[g_3]) , l_2[0]), g_125[1])) ^ l_2[g_3]), g_122), 1)) ^ g_125[1]) | 65535U) == l_477[2][0]) , l_2[g_3])))
            { 
                int32_t *****l_479;
                uint16_t ***l_492;
                l_479 = &l_478;
                l_492 = &l_491[0];
                (*l_479) = l_478;
                (*g_98) = (((safe_mod_func_int16_t_s_s((g_200[1][1] , (safe_div_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u(((safe_sub_func_uint32_t_u_u(((g_3 == 0x2BC57881) > (((((safe_add_func_int32_t_s_s((((****l_478) && 0) >= (****l_478)), (**g_97))) ^ 0x0C826E05) , l_490) != (***l_478)) , (*****l_479))), (*****l_479))) || l_2[g_3]), g_468[0][0])), 4U))), g_359[0][1])) ^ 0xA2E19B98) , (-1));
                (*l_492) = l_491[0];
                /* l_493 is set nonzero above, so the true branch always leaves the g_4 loop here,
                   and the outer loop moves on to the next g_3. */
                if (l_493)
                    break;
            }
            else
            { 
                /* func_7 leaves g_124 at 12, because its loop adds 4 starting from 0 until the
                   value equals 12. So this returns 12. */
                return g_124;
            }
            for (g_68 = 1; (g_68 >= 0); g_68 -= 1)
            { 
                int i;
                /* g_68 indexes g_125, so it must stay at 1 or 0; the loop bounds keep it inside
                   the two-element array. */
                if (g_125[g_68])
                    break;
                return (****l_478);
            }
            (*l_512) ^= (safe_add_func_int32_t_s_s(((**g_97) > (*l_490)), (safe_mul_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u((((++l_2[g_4]) , ((void*)0 == g_506)) && ((*l_511) = (safe_mul_func_uint16_t_u_u(((*l_490) || g_20), g_125[1])))), (****l_478))), (****l_478))), g_51)), (*l_490)))));
            if ((****l_478))
            { 
                return (*l_512);
            }
            else
            { 
                return (*l_490);
            }
        }
    }
    /* Reached only when every g_3 pass left its inner loop through the break. It returns
       g_468[0][0] through g_508. */
    return (*g_508);
}



/* Stores into g_91 through the pointer chain, runs g_124 up to 12, and returns g_68, which this
   function does not write. p_11 and p_12 are changed only as local copies. */
static int16_t  func_7(uint32_t  p_8, uint8_t  p_9, int32_t  p_10, int16_t  p_11, int32_t  p_12)
{ 
    uint16_t l_278[1];
    int16_t l_305;
    int32_t l_306;
    int32_t l_338;
    int32_t l_339;
    int32_t l_340;
    int32_t l_341;
    int32_t l_342;
    int32_t l_343;
    int32_t l_344;
    int32_t l_346;
    int32_t ****l_384;
    uint32_t *l_401[1][4];
    uint32_t **l_400[3][4];
    int32_t l_435;
    uint32_t l_438;
    int i, j;
    l_305 = 0x5D5D;
    l_306 = (-1);
    l_338 = 0;
    l_339 = 0x9C35432E;
    l_340 = 4;
    l_341 = (-6);
    l_342 = (-1);
    l_343 = 0x96CCB71E;
    l_344 = (-1);
    l_346 = 1;
    l_384 = &g_96;
    l_401[0][0] = &g_40;
    l_401[0][1] = &g_40;
    l_401[0][2] = &g_40;
    l_401[0][3] = &g_40;
    l_400[0][0] = (void*)0;
    l_400[0][1] = &l_401[0][3];
    l_400[0][2] = (void*)0;
    l_400[0][3] = &l_401[0][2];
    l_400[1][0] = (void*)0;
    l_400[1][1] = &l_401[0][2];
    l_400[1][2] = &l_401[0][2];
    l_400[1][3] = (void*)0;
    l_400[2][0] = &l_401[0][2];
    l_400[2][1] = &l_401[0][2];
    l_400[2][2] = &l_401[0][2];
    l_400[2][3] = &l_401[0][2];
    l_435 = 0x706DB85A;
    l_438 = 4294967295U;
    for (i = 0; i < 1; i++)
        l_278[i] = 0x1083;
    (****g_95) = ((safe_div_func_int32_t_s_s(0x812F930C, (*g_98))) , ((safe_lshift_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((p_11 ^= 1), l_278[0])), 1)) >= l_278[0]), l_278[0])) , p_10));
    for (p_12 = 0; (p_12 <= 0); p_12 += 1)
    { 
        int32_t ** **l_282;
        int16_t *l_332[1];
        uint16_t l_335;
        int32_t l_336;
        int32_t l_345;
        int i;
        l_282 = &g_281[2];
        l_335 = 0xD4BD;
        l_336 = 0xA8BE72EA;
        l_345 = (-1);
        for (i = 0; i < 1; i++)
            l_332[i] = &g_200[0][1];
    }
    /* g_124 takes the values 0, 4, 8 and 12, and the loop stops on equality with 12. A step that
       skipped 12 would never end the loop. */
    for (g_124 = 0; (g_124 != 12); g_124 = safe_add_func_uint32_t_u_u(g_124, 4))
    { 
        int32_t l_372;
        int32_t l_373;
        int32_t l_374;
        uint16_t *l_430;
        uint32_t l_436[1];
        int32_t l_437;
        uint8_t l_453;
        int16_t l_469;
        int i;
        l_372 = 0xEA0F0792;
        l_373 = 0x2F4A0A3B;
        l_374 = 1;
        l_430 = &g_53;
        l_437 = 0x8D8E78C5;
        l_453 = 250U;
        l_469 = 0xD359;
        for (i = 0; i < 1; i++)
            l_436[i] = 0x90B173EC;
    }
    for (p_8 = 0; (p_8 == 2); p_8 = safe_add_func_int16_t_s_s(p_8, 1))
    { 
        int32_t l_476;
        l_476 = 1;
        (****l_384) = (65534U != l_476);
    }
    /* The result is g_68 as it stood on entry, converted to int16_t. */
    return g_68;
}



/* Xors g_3 into g_20, then branches on the new g_20. If it is nonzero, g_20 is rewritten four
   times through safe_mul and g_91 is returned; if it is zero, g_20 is returned. */
static int32_t  func_15(uint32_t  p_16, uint32_t  p_17, int32_t  p_18)
{ 
    int32_t *l_19;
    uint32_t l_21[4];
    int32_t l_163;
    int32_t l_166;
    int32_t l_168[1][3];
    int32_t l_169;
    int32_t l_199[2];
    uint16_t l_201;
    uint32_t l_253;
    int16_t l_265;
    int i, j;
    l_19 = &g_20;
    l_163 = 0x9F1796B5;
    l_166 = (-1);
    l_169 = 0xFB46097E;
    l_201 = 0x5520;
    l_253 = 0x69FE994F;
    l_265 = 0x5A2C;
    for (i = 0; i < 4; i++)
        l_21[i] = 0x9EA7EB8E;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_168[i][j] = 1;
    }
    for (i = 0; i < 2; i++)
        l_199[i] = 3;
    (*l_19) ^= g_3;
    /* The comma discards p_17, so only the updated g_20 chooses the branch. */
    if ((p_17 , (*l_19)))
    { 
        int32_t *l_27[1][3];
        int32_t l_161;
        uint32_t l_170[1];
        int i, j;
        l_161 = 0xFB321312;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_27[i][j] = &g_20;
        }
        for (i = 0; i < 1; i++)
            l_170[i] = 0x4559418F;
        /* p_16 is reused as the loop index, so the passed value is lost. Each pass sets g_20 to
           l_21[p_16] times ((-1)||p_16)^p_18; the || always gives 1, so the factor is 1 ^ p_18. */
        for (p_16 = 0; (p_16 <= 3); p_16 += 1)
        { 
            int32_t **l_26;
            int32_t ***l_30;
            int32_t **l_32[3];
            int32_t ***l_31;
            int32_t *l_159[2];
            int16_t l_167;
            int i;
            l_26 = &l_19;
            l_30 = (void*)0;
            l_31 = &l_32[2];
            l_167 = 0xEF2E;
            for (i = 0; i < 3; i++)
                l_32[i] = (void*)0;
            for (i = 0; i < 2; i++)
                l_159[i] = &g_160;
            (*l_19) = (safe_mul_func_int16_t_s_s(l_21[p_16], (((-1) || p_16) ^ p_18)));
        }
        l_201++;
        /* Returns g_91 through *g_98, not the g_20 just computed. */
        return (*g_98);
    }
    else
    { 
        uint32_t l_218;
        int32_t l_244;
        int32_t ****l_248;
        int16_t l_252;
        int32_t l_257[4];
        uint8_t l_258;
        int32_t l_262;
        int32_t l_266;
        int i;
        l_218 = 0U;
        l_244 = 1;
        l_248 = &g_96;
        l_252 = 0;
        l_257[0] = 0x907387EF;
        l_257[1] = 0x907387EF;
        l_257[2] = 0x907387EF;
        l_257[3] = 0x907387EF;
        l_258 = 255U;
        l_262 = 0x1BD6C52F;
        l_266 = 0xBF902DEF;
        for (l_166 = 0; (l_166 <= (-3)); l_166 = safe_sub_func_uint32_t_u_u(l_166, 3))
        { 
            uint32_t l_219;
            int32_t *l_220;
            int32_t *l_249;
            int32_t *l_250;
            int32_t *l_251[2][3];
            int32_t l_263;
            uint8_t l_267;
            int i, j;
            l_219 = 0x2B7B6112;
            l_220 = &g_122;
            l_249 = (void*)0;
            l_250 = &g_160;
            l_251[0][0] = &g_160;
            l_251[0][1] = &g_160;
            l_251[0][2] = &g_20;
            l_251[1][0] = &g_160;
            l_251[1][1] = &g_160;
            l_251[1][2] = &g_20;
            l_263 = (-4);
            l_267 = 0U;
        }
        /* l_257 is local, so this line only reads g_91 through the four-level chain and changes no
           global. */
        l_257[1] &= (****l_248);
    }
    /* On this path g_20 holds the value left by the xor with g_3. */
    return (*l_19);
}



/* Works on globals through both the chain and p_29. Its first loop returns on its first pass: g_40
   is incremented, then reset to 0 as the inner loop index, and l_33[0] is returned. */
static uint16_t  func_28(int32_t ** p_29)
{ 
    int32_t l_33[2];
    int32_t ***l_44;
    int32_t ****l_43;
    uint8_t l_49;
    uint16_t *l_50;
    uint16_t *l_52[3][3];
    int32_t l_139;
    uint32_t l_148;
    int i, j;
    l_44 = (void*)0;
    l_43 = &l_44;
    l_49 = 0U;
    l_50 = &g_51;
    l_52[0][0] = (void*)0;
    l_52[0][1] = (void*)0;
    l_52[0][2] = (void*)0;
    l_52[1][0] = &g_53;
    l_52[1][1] = &g_53;
    l_52[1][2] = &g_53;
    l_52[2][0] = (void*)0;
    l_52[2][1] = (void*)0;
    l_52[2][2] = (void*)0;
    l_139 = 0x0A685D56;
    l_148 = 4U;
    for (i = 0; i < 2; i++)
        l_33[i] = 0x0CEC5193;
    /* g_20 is the loop index, so the early return leaves it at 1. */
    for (g_20 = 1; (g_20 >= 0); g_20 -= 1)
    { 
        int32_t *l_34;
        int32_t l_35;
        int32_t *l_36;
        int32_t *l_37;
        int32_t *l_38;
        int32_t *l_39[2];
        int i;
        l_34 = &l_33[0];
        l_35 = 9;
        l_36 = &l_33[g_20];
        l_37 = &l_33[g_20];
        l_38 = &l_33[g_20];
        for (i = 0; i < 2; i++)
            l_39[i] = &l_33[1];
        ++g_40;
        for (g_40 = 0; (g_40 <= 1); g_40 += 1)
        { 
            int i;
            /* Returns l_33[0] converted to uint16_t, since g_40 is 0 at this point. */
            return l_33[g_40];
        }
        return l_33[g_20];
    }
/* Jump target for the goto inside the else branch below. */
lbl_118:
    (*l_43) = &p_29;
    /* The test also writes globals: g_51 takes l_33[1] cut to 16 bits, and the comma makes g_53 a
       copy of that new g_51. Only g_53 > g_20 enters the modulus. */
    if (((65535U < (safe_mul_func_int16_t_s_s(g_20, ((safe_mod_func_int16_t_s_s((l_33[1] & ((g_53 = ((l_49 < ((*l_50) = l_33[1])) , g_51)) > g_20)), g_40)) || g_51)))) > g_20))
    { 
        uint32_t l_54;
        uint32_t l_76;
        int32_t l_94;
        int32_t *****l_110[2][3];
        uint32_t l_128;
        int i, j;
        l_54 = 1U;
        l_76 = 0x64A9B53A;
        l_94 = (-3);
        l_110[0][0] = &l_43;
        l_110[0][1] = &l_43;
        l_110[0][2] = &l_43;
        l_110[1][0] = &l_43;
        l_110[1][1] = &l_43;
        l_110[1][2] = &l_43;
        l_128 = 0xE9B3F527;
        if (l_54)
        { 
            uint16_t l_65;
            int16_t *l_66;
            int16_t *l_67;
            int32_t * l_90;
            int32_t * *l_89;
            int32_t * **l_88[4][3];
            int32_t * ***l_87;
            int i, j;
            l_65 = 0x3CE9;
            l_66 = (void*)0;
            l_67 = &g_68;
            l_90 = &g_91;
            l_89 = &l_90;
            l_88[0][0] = &l_89;
            l_88[0][1] = &l_89;
            l_88[0][2] = &l_89;
            l_88[1][0] = (void*)0;
            l_88[1][1] = (void*)0;
            l_88[1][2] = (void*)0;
            l_88[2][0] = &l_89;
            l_88[2][1] = &l_89;
            l_88[2][2] = &l_89;
            l_88[3][0] = (void*)0;
            l_88[3][1] = (void*)0;
            l_88[3][2] = (void*)0;
            l_87 = &l_88[2][1];
            /* The inner assignments set g_68 to l_65 and set g_20 to a 0/1 comparison before the
               division is tested. */
            if ((safe_div_func_int32_t_s_s((safe_rshift_func_int16_t_s_s((safe_mod_func_uint16_t_u_u(((safe_add_func_int16_t_s_s(l_54, ((0x2A57D884 == ((safe_rshift_func_int16_t_s_u(((*l_67) = l_65), 1)) < (safe_div_func_uint32_t_u_u((+((safe_add_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u(((g_20 = ((l_76 & 0U) < g_3)) & g_53), l_65)), l_76)) , l_76)), g_51)))) , g_4))) == l_65), 0x8EE1)), 15)), l_54)))
            { 
                uint32_t l_82;
                int32_t * ***l_85;
                int32_t * ****l_86;
                int32_t l_93;
                l_82 = 4U;
                l_85 = (void*)0;
                l_86 = &l_85;
                l_93 = (-2);
                (**g_97) = (((*l_67) |= (+(((((safe_add_func_uint16_t_u_u((l_82++), ((l_87 = ((*l_86) = l_85)) != (void*)0))) < ((~65526U) , (((l_94 = (((*l_90) , l_93) == g_91)) , g_95) != &g_96))) && 0x487F) < (****g_95)) < (*l_90)))) | 0x8490);
            }
            else
            { 
                int32_t *****l_99;
                int32_t l_111;
                l_99 = &l_43;
                l_111 = 0xB3785809;
                (*l_99) = &l_44;
                l_111 ^= (safe_div_func_int32_t_s_s((safe_add_func_int32_t_s_s(((void*)0 != &l_94), (0xA470 < ((((g_53 , (((safe_sub_func_uint16_t_u_u((((safe_mul_func_uint16_t_u_u(((((((*l_50)--) | g_3) & l_54) ^ 0U) & 0xA4A7B592), (-7))) , g_20) , g_3), (-1))) > g_20) , (***g_96))) <= (*g_98)) , (void*)0) != l_110[0][1])))), g_53));
                (***g_96) ^= (((safe_sub_func_int16_t_s_s(((**g_96) != (void*)0), 2U)) ^ (safe_rshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(g_3, g_51)), g_4))) , 0x0792153B);
                (*g_97) = (void*)0;
            }
            (*g_97) = (*g_97);
        }
        else
        { 
            uint8_t l_120;
            int32_t l_121[3][1];
            uint32_t l_136;
            int i, j;
            l_120 = 3U;
            l_136 = 1U;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_121[i][j] = 0;
            }
            /* While g_3 is nonzero this jumps back to lbl_118, which rewrites g_51 and g_53 and
               retests. */
            if (g_3)
                goto lbl_118;
            for (g_53 = 0; (g_53 <= 1); g_53 += 1)
            { 
                uint8_t l_119;
                int32_t l_123;
                int32_t l_126;
                int32_t l_127;
                l_119 = 0xF1;
                l_123 = 1;
                l_126 = 0xD964AFFB;
                l_127 = 1;
                /* g_91 receives l_119 through ***g_96, and the same value is then anded into the
                   local l_120. */
                l_120 &= ((***g_96) = l_119);
                g_20 |= (**g_97);
                l_128++;
                (***g_95) = (***g_95);
            }
            for (g_122 = 0; (g_122 <= 0); g_122 += 1)
            { 
                int32_t *l_131;
                int32_t l_132;
                int32_t l_133;
                int32_t l_134;
                int32_t l_135;
                l_131 = &g_125[1];
                l_132 = 0x446CA203;
                l_133 = 0xBBB4AFCF;
                l_134 = 0x5AF5969A;
                l_135 = 1;
                (**g_96) = l_131;
                l_136--;
                (*g_98) &= (0x719B2E0B <= l_121[1][0]);
            }
        }
        /* Both inner branches return the local l_139, whatever they did to the globals. */
        return l_139;
    }
    else
    { 
        uint32_t *l_140;
        int32_t l_143[3][3];
        int32_t l_149;
        int32_t *l_158;
        int i, j;
        l_140 = &g_40;
        l_143[0][0] = 0x4B165B36;
        l_143[0][1] = 0x4B165B36;
        l_143[0][2] = 0x4B165B36;
        l_143[1][0] = 0xF9D14FDF;
        l_143[1][1] = 0xF9D14FDF;
        l_143[1][2] = 0xF9D14FDF;
        l_143[2][0] = 0x4B165B36;
        l_143[2][1] = 0x4B165B36;
        l_143[2][2] = 0x4B165B36;
        l_149 = (-2);
        l_158 = &g_122;
        /* ++(*l_140) increments g_40 before its value joins the expression. g_51 (via *l_50) and
           g_91 are also written inside it. */
        l_149 |= ((((++(*l_140)) | (((((*l_50) = ((l_143[2][1] | ((safe_sub_func_int32_t_s_s(((safe_add_func_int16_t_s_s((-7), 1U)) , (4294967295U & ((***g_96) = l_143[2][1]))), l_143[0][2])) > g_125[1])) > l_143[2][1])) ^ l_148) , l_143[0][0]) , 0x306CC1A3)) , l_143[2][1]) || 1U);
        /* g_91 (via ***g_96) and g_51 are assigned inside the expression before g_125[1] is or-ed
           with the result. */
        g_125[1] |= ((***g_96) = ((g_122 && (g_51 &= (!(8 | (((~((l_143[2][0] <= l_143[2][1]) || (g_91 <= (****g_95)))) ^ (*g_98)) < g_91))))) && l_148));
        (*l_158) = (safe_mul_func_uint16_t_u_u(((safe_div_func_uint16_t_u_u(1U, ((p_29 == (((*l_50) = 0x8CA5) , (*l_44))) ^ ((*g_98) = ((safe_add_func_uint32_t_u_u((((**g_95) = (**l_43)) != p_29), g_40)) <= 0x71D3))))) || g_51), l_143[1][1]));
    }
    /* g_125[0] is returned at the end of this branch. */
    return g_125[0];
}





/* Sets the start value of every global. It must run before anything dereferences g_95, g_96, g_97,
   g_98 or g_508. */
static void kx_set_globals(void)
{
    g_3 = 0;
    g_4 = (-10);
    g_20 = 0xC5B1510A;
    g_40 = 0U;
    g_51 = 2U;
    g_53 = 0x4EE3;
    g_68 = 0xFE30;
    g_91 = 0;
    /* Only addresses are taken, so the links can be assigned in any order; all four must be set
       before func_1 runs. */
    g_98 = &g_91;
    g_97 = &g_98;
    g_96 = &g_97;
    g_95 = &g_96;
    g_122 = 0;
    g_124 = 9;
    g_125[0] = 7;
    g_125[1] = 7;
    g_160 = 0xF40EE7F3;
    g_200[0][0] = 0;
    g_200[0][1] = 0xD9BB;
    g_200[0][2] = 0xD9BB;
    g_200[0][3] = 0;
    g_200[1][0] = 0xD9BB;
    g_200[1][1] = 0;
    g_200[1][2] = 0xD9BB;
    g_200[1][3] = 0xD9BB;
    g_200[2][0] = 0;
    g_200[2][1] = 0;
    g_200[2][2] = 3;
    g_200[2][3] = 0;
    g_281[0] = (void*)0;
    g_281[1] = (void*)0;
    g_281[2] = (void*)0;
    g_359[0][0] = 2;
    g_359[0][1] = 2;
    g_359[0][2] = 2;
    g_359[1][0] = 0x9008;
    g_359[1][1] = 0x9008;
    g_359[1][2] = 0x9008;
    g_448 = 0x8C03;
    g_468[0][0] = 0x6404;
    g_508 = &g_468[0][0];
    g_507[0] = (void*)0;
    g_507[1] = (void*)0;
    g_507[2] = (void*)0;
    g_507[3] = (void*)0;
    g_506 = &g_507[3];
}

/* Sets the globals, prepares output, builds the table, runs func_1 once, then checksums the
   globals in a fixed order and prints the result. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Must come before the first transparent_crc, because it both fills the table and resets
       crc32_context. */
    crc32_gentab();
    /* The return value is discarded; only the changes func_1 makes to globals reach the checksum. */
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_122, "g_122", print_hash_value);
    transparent_crc(g_124, "g_124", print_hash_value);
    /* Arrays are fed element by element in row-major order. Reordering these loops changes the
       printed checksum even with identical values. */
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_125[i], "g_125[i]", print_hash_value);
        /* print_hash_value is 0, so no index lines are printed. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_160, "g_160", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_200[i][j], "g_200[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_359[i][j], "g_359[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_448, "g_448", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_468[i][j], "g_468[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* Complementing the final state completes the checksum that is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
