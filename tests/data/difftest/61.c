/* csmith seed 61, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a chain of generated functions (func_1 calling func_5, func_15 and func_25) that mix
   arithmetic, pointer aliasing and loops over the g_ globals, then prints a CRC-32 of those
   globals' final values. kx_set_globals gives every g_ global its starting value at run time, so
   main must call it before func_1. The safe_* helpers return an operand unchanged wherever the
   real operation would overflow, divide by zero or shift out of range. On AVR, output goes through
   kx_putc, which busy-waits until UDRE0 shows the transmit register empty, writes one character
   and returns 0. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream that sends each character through kx_putc; platform_main_begin points
   stdout at it. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Outside AVR these names are plain C types, so they have the widths their names give only where
   int is 16 bits and long is 32 bits, and a uint16_t sum wraps at the width of unsigned int. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* crc32_tab[n] holds the CRC of the single byte n; crc32_gentab must fill it before any crc32_byte
   call. */
uint32_t crc32_tab[256];
/* Running CRC register, set to 0xFFFFFFFF by crc32_gentab and XORed with 0xFFFFFFFF again when
   main hands it to platform_main_end. */
uint32_t crc32_context;

/* Builds each entry bit by bit: eight rounds shift right and, when the bit shifted out was 1, XOR
   in 0xEDB88320, the reflected CRC-32 polynomial, so entry 0 stays 0. It also resets the running
   register, so calling it again restarts the checksum. */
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

/* Table-driven step: the low byte of the register XOR b picks an entry, which is XORed with the
   register shifted right by 8. With the register at 0xFFFFFFFF and b = 0, the index is 0xFF. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val in least significant byte first. Narrow or signed values are converted to uint32_t on
   the way in, so a uint16_t global adds two zero high bytes and an int32_t holding -1 adds four
   0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Must run before the first printf: on AVR it turns on the USART transmitter and redirects stdout
   to kx_out; elsewhere it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hex. On AVR, interrupts are disabled before sleep_mode, so no interrupt
   can wake the core and execution stops there instead of returning to main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Tests for overflow without forming the sum: with 30000 and 5000, 30000 > 32767 - 5000 = 27767,
   so 30000 comes back unchanged. Operands of opposite sign cannot overflow and pass straight to
   the addition. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule as the 16-bit add, checked against the 32-bit limits. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned sums wrap modulo the width of the type, so no guard is needed. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 for a zero divisor and for the one quotient that overflows, -32768 / -1. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Same guard at 32 bits, where -2147483648 / -1 is the overflowing case. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor needs a guard for unsigned division; si1 is returned then. */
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

/* Returns left unchanged for a negative left or count, for counts of 16 or more, and when set bits
   would reach the sign bit: with left = 5 and right = 13, 32767 >> 13 is 3 and 5 > 3, so 5 is
   returned. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* As above, but the count is unsigned, so only its upper bound is checked. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The shift is done in unsigned int; comparing left with 65535U >> right keeps the result within
   16 bits. */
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

/* Remainder uses the same guards as division, since -32768 % -1 traps on many targets. */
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

/* Checks each sign combination by dividing a limit by one operand instead of multiplying: for 200
   * 200, 32767 / 200 = 163 < 200, so 200 is returned. When si1 is 0 the last test is skipped,
   which also avoids dividing by zero. */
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

/* Operands are multiplied in unsigned int and the product is truncated to the return type. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative left values and out-of-range counts come back unchanged, so only non-negative values
   are shifted. */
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

/* Overflow needs si2's sign to push si1 past a limit: a negative si2 risks passing 32767, a
   positive one risks passing -32768. */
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

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negating an unsigned value wraps: 1 becomes the type's maximum and 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* Globals shared by func_1 and its callees; their starting values come from kx_set_globals, and
   main checksums the scalar ones and g_117 afterwards. */
static uint16_t g_18;
static uint16_t g_40;
static uint16_t g_44;
static uint16_t g_49;
static int32_t g_52;
static uint32_t g_53;
/* After kx_set_globals, g_60 points at g_61[0][0], which points at g_40, so **g_60 reads and
   writes g_40. */
static uint16_t *g_61[2][2];
static uint16_t **g_60;
static uint16_t **g_63[3][3];
static uint8_t g_65;
static int32_t *g_83;
/* g_82 points at g_83, so a store through *g_82 changes g_83. */
static int32_t **g_82;
static uint32_t g_86;
static int16_t g_88;
static int16_t g_114;
static uint32_t g_117[3][4];
static int16_t *g_145[2][3];
static int32_t g_173;
static uint32_t g_218;
static uint32_t g_248;
static uint16_t g_280;
static int32_t ***g_285;
static int32_t *** *g_284[4];
static int32_t g_341;
static int32_t *g_340[4][1];
static uint32_t g_371;



static int32_t  func_1(void);
static uint16_t  func_5(int32_t  p_6, uint32_t  p_7, int16_t  p_8, uint32_t  p_9);
static int16_t  func_15(int32_t  p_16, uint8_t  p_17);
static uint16_t  func_25(uint16_t  p_26);




/* Builds its main test from func_5, whose argument calls func_15 (which calls func_25), then loops
   over g_18 mixing values into g_117[0][0], g_114 and g_52. main ignores its return value; only
   the globals it leaves behind reach the checksum. */
static int32_t  func_1(void)
{ 
    uint32_t l_10;
    int32_t l_19;
    uint32_t l_283;
    int32_t l_295[2];
    int32_t l_296;
    uint16_t **l_301;
    uint16_t ***l_300;
    uint8_t l_305;
    int16_t l_316;
    uint8_t l_327[3];
    int32_t l_355;
    int i;
    l_10 = 0xF8067E30;
    l_19 = 0xE7ED6F18;
    l_283 = 1U;
    l_296 = (-1);
    l_301 = (void*)0;
    l_300 = &l_301;
    l_305 = 0x17;
    l_316 = 0x014C;
    l_355 = 0;
    for (i = 0; i < 2; i++)
        l_295[i] = 4;
    for (i = 0; i < 3; i++)
        l_327[i] = 0x21;
    /* Evaluated inside out: l_19 takes g_18, func_15 runs with it, and func_5 returns its p_8
       argument, l_10 converted to int16_t. Whatever that gives, OR-ing l_283 (1) into its
       complement makes it odd, dividing by 1 leaves it, and & -1 keeps every bit, so the test is
       nonzero. */
    if (((safe_div_func_int32_t_s_s(((~func_5(l_10, (safe_mul_func_int16_t_s_s((-4), (safe_lshift_func_int16_t_s_u(func_15((l_19 = g_18), (safe_add_func_uint32_t_u_u(l_10, ((+g_18) & 0x60D2)))), l_10)))), l_10, l_283)) | l_283), l_283)) & (-1)))
    { 
        int32_t l_292;
        int32_t l_293[4];
        uint16_t l_297;
        int i;
        l_292 = 0xC160A19E;
        l_293[0] = (-5);
        l_293[1] = (-5);
        l_293[2] = (-5);
        l_293[3] = (-5);
        l_297 = 0xD4AB;
        /* -19 is stored in the unsigned l_10 as a value far above 34, so the first test passes;
           each step adds 2 through the uint16_t helper, and once the sum passes that type's
           maximum it wraps to 1, ending the loop after ten passes. */
        for (l_10 = (-19); (l_10 >= 34); l_10 = safe_add_func_uint16_t_u_u(l_10, 2))
        { 
            int32_t *l_289;
            int32_t *l_290;
            int32_t *l_291[4][1];
            int16_t l_294[4];
            int i, j;
            l_289 = &g_173;
            l_290 = &g_173;
            l_291[0][0] = (void*)0;
            l_291[1][0] = &g_52;
            l_291[2][0] = (void*)0;
            l_291[3][0] = &g_52;
            for (i = 0; i < 4; i++)
                l_294[i] = 1;
            l_297++;
        }
    }
    else
    { 
        int32_t *l_302;
        int32_t l_312;
        uint32_t *l_313;
        uint32_t *l_314;
        uint8_t l_315[1];
        uint16_t l_317;
        int32_t l_339;
        int32_t *l_342[2][4];
        uint8_t l_343[2][1];
        int i, j;
        /* Stores through l_302, l_313 and l_314 below change g_52, g_248 and g_86. */
        l_302 = &g_52;
        l_312 = 0xB80EB0E0;
        l_313 = &g_248;
        l_314 = &g_86;
        l_317 = 0x40DD;
        l_339 = 1;
        l_342[0][0] = &l_19;
        l_342[0][1] = &l_19;
        l_342[0][2] = &l_19;
        l_342[0][3] = &l_19;
        l_342[1][0] = &l_19;
        l_342[1][1] = &l_19;
        l_342[1][2] = &l_19;
        l_342[1][3] = &l_19;
        for (i = 0; i < 1; i++)
            l_315[i] = 1U;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_343[i][j] = 1U;
        }
        /* The comma operators discard their left results: the chain assigns g_248 and g_86 through
           l_313 and l_314, and XORs g_52 with whether &g_60 equals l_300, which points at a local
           and so never matches. */
        l_19 ^= (((((*l_302) ^= (&g_60 == l_300)) < (safe_mul_func_uint16_t_u_u((l_305 | ((safe_lshift_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s((((*l_314) = ((((((((((*l_313) = ((((safe_mul_func_int16_t_s_s(l_312, (0xDA7950DB || g_86))) > l_295[1]) ^ l_305) && l_10)) <= l_10) | l_283) != l_295[1]) < 0xA33E) || l_283) , l_302) == (void*)0) , 4U)) & l_305), l_315[0])) | l_316), 7)) , l_316)), l_10))) | l_317) && l_283);
        /* g_86 is reused as the counter, so it leaves this loop at 2 whatever the statement above
           stored in it. */
        for (g_86 = 0; (g_86 <= 1); g_86 += 1)
        { 
            int16_t l_323;
            int16_t *l_328;
            int32_t *l_329;
            uint16_t l_354;
            uint16_t l_358;
            l_323 = 0x5DAD;
            l_328 = &g_114;
            l_329 = &l_295[1];
            l_354 = 65527U;
            l_358 = 0xB733;
            (*l_329) |= ((safe_add_func_int16_t_s_s((safe_unary_minus_func_uint16_t_u((((*l_302) || (safe_lshift_func_int16_t_s_s(l_323, ((*l_328) |= (safe_mod_func_uint16_t_u_u((~((((**g_60) | ((l_323 && ((*l_302) < 3)) , l_327[2])) == 1U) ^ l_323)), 65535U)))))) && (**g_60)))), 0x9457)) | 3U);
            (*l_329) = (safe_mul_func_int16_t_s_s(((safe_rshift_func_int16_t_s_s(((((*l_328) = (*l_302)) || (((safe_sub_func_int32_t_s_s((&l_329 != &l_329), g_173)) >= (safe_sub_func_uint32_t_u_u((~(*l_302)), l_283))) > l_339)) , 0x00A3), 15)) , 1), 1U));
            /* One chained assignment clears both g_340[1][0] and the local slot l_342[0][2]. */
            l_342[0][2] = (g_340[1][0] = (void*)0);
            /* g_18 is reused as a counter here and ends at 2 when this loop finishes. */
            for (g_18 = 0; (g_18 <= 1); g_18 += 1)
            { 
                uint16_t *l_353;
                int32_t *l_356[3];
                int32_t **l_357;
                int i, j;
                l_353 = &g_280;
                l_357 = &l_302;
                for (i = 0; i < 3; i++)
                    l_356[i] = &l_19;
                l_343[0][0]++;
            }
        }
    }
    /* g_18 counts from 0 toward 59, so unless the inner return is taken it is left at 59 for the
       checksum. */
    for (g_18 = 0; (g_18 != 59); g_18++)
    { 
        uint32_t *l_365;
        int32_t l_366;
        int32_t *l_372[1][2];
        int i, j;
        l_365 = &g_117[0][0];
        l_366 = (-1);
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_372[i][j] = &l_295[1];
        }
        /* Each pass XORs g_117[0][0] with 0xE77CC95F. The outermost step divides a 0-or-1
           comparison by 0xD3DB, so l_295[1] becomes 0 and l_355 keeps its value. */
        l_355 |= (l_295[1] = (safe_div_func_uint16_t_u_u((((safe_div_func_uint32_t_u_u((((((*l_365) ^= 0xE77CC95F) <= ((0x3496 | l_366) == (safe_mod_func_int16_t_s_s(l_316, (safe_mod_func_int32_t_s_s(0xF556798B, l_366)))))) < (**g_60)) > 4294967288U), l_366)) || l_19) <= g_371), 0xD3DB)));
        /* l_316 is reused as the counter, replacing its starting value 0x014C. */
        for (l_316 = 0; (l_316 <= 1); l_316 += 1)
        { 
            int32_t *l_373;
            int16_t *l_380;
            int i, j;
            l_373 = &g_52;
            l_380 = &g_114;
            l_373 = l_373;
            /* The divisor is 0: an array element's address is never null, so the equality gives 0,
               0 is not above 0xDB0D1152, and || 0 keeps 0. safe_div then returns the dividend,
               whether the unsigned difference g_341 - l_295[0] is below 1; that lands in g_114,
               and l_19 is XORed with whether it is below g_52. */
            l_19 ^= (((*l_380) = (safe_div_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u(g_341, l_295[0])) < ((void*)0 != &g_63[l_316][(l_316 + 1)])), ((((void*)0 == &g_61[l_316][l_316]) > 0xDB0D1152) || 0)))) < (*l_373));
            /* Negating 0 gives 0 and negating 1 gives 0xFFFFFFFF, so the branch is taken exactly
               when g_52 is not 7, and it then sets g_52 to 0x21. */
            if ((safe_unary_minus_func_uint32_t_u((7U != g_52))))
            { 
                (*l_373) = l_327[0];
            }
            else
            { 
                /* Leaves func_1 early with the current l_295[1]. */
                return l_295[1];
            }
        }
    }
    /* Returns 0x17 when neither loop returned first. */
    return l_305;
}



/* Returns p_8 converted to uint16_t, so -1 comes back as the type's maximum; the store through
   l_286 writes g_284[2] back into itself. */
static uint16_t  func_5(int32_t  p_6, uint32_t  p_7, int16_t  p_8, uint32_t  p_9)
{ 
    int32_t *** **l_286;
    l_286 = &g_284[2];
    (*l_286) = g_284[2];
    return p_8;
}



/* Sets g_40 from func_25's result and l_29[0] from a comparison, runs a loop over p_17 that
   branches on g_52 and g_117, then bumps g_280 and overwrites g_173. It returns p_17 converted to
   int16_t unless an earlier return is taken. */
static int16_t  func_15(int32_t  p_16, uint8_t  p_17)
{ 
    int32_t l_29[2];
    uint16_t *l_39;
    uint16_t l_41;
    uint8_t l_174[1][2];
    uint32_t l_175;
    int32_t *l_176;
    uint16_t l_184;
    int32_t l_211;
    int32_t l_231;
    int32_t *l_272;
    int32_t *l_273;
    int32_t *l_274;
    int32_t *l_275;
    int32_t *l_276;
    int32_t *l_277;
    int32_t *l_278;
    int32_t *l_279[3];
    int i, j;
    l_39 = &g_40;
    l_41 = 5U;
    l_175 = 4294967288U;
    l_176 = &l_29[0];
    l_184 = 0x3F46;
    l_211 = 0;
    l_231 = 0x90ACB3B0;
    l_272 = &g_52;
    l_273 = (void*)0;
    l_274 = &g_173;
    l_275 = &l_29[0];
    l_276 = &l_231;
    l_277 = (void*)0;
    l_278 = (void*)0;
    for (i = 0; i < 2; i++)
        l_29[i] = 0x968CB667;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_174[i][j] = 0x3D;
    }
    /* In the assignment below, p_16 is the g_18 value passed by func_1; when it is nonzero, ||
       stops after its left operand, so func_25 receives 1 and the ^= on g_40 is skipped. Masking
       with -10 gives an even value, never 7, so g_40 becomes 1; and a 0-or-1 comparison is never
       <= -1, so l_29[0] becomes 0. */
    for (i = 0; i < 3; i++)
        l_279[i] = &l_29[0];
    (*l_176) = ((((safe_mul_func_uint16_t_u_u(((*l_39) = ((func_25(((safe_add_func_int32_t_s_s(0, (l_29[0] , p_16))) || (((safe_unary_minus_func_uint32_t_u((safe_add_func_uint16_t_u_u((((safe_lshift_func_uint16_t_u_u(((*l_39) ^= (+(safe_rshift_func_int16_t_s_u(p_17, ((+(((1 == p_16) & 65530U) && l_29[0])) ^ g_18))))), l_29[1])) || l_29[1]) || p_17), l_41)))) | g_18) >= 0xAD11))) & (-10)) != 7U)), l_174[0][0])) , p_16) == l_175) <= (-1));
/* Jumping back here from the end of the loop body reruns the initialisation, resetting p_17 to 0. */
lbl_271:
    /* The step goes through the int16_t add helper and is stored back into the uint8_t p_17. */
    for (p_17 = 0; (p_17 >= 26); p_17 = safe_add_func_int16_t_s_s(p_17, 5))
    { 
        int32_t *l_179;
        uint16_t * l_244[3];
        int32_t l_247;
        uint8_t l_255;
        int i;
        l_179 = &g_52;
        l_244[0] = &g_40;
        l_244[1] = &g_40;
        l_244[2] = &g_40;
        l_247 = 0;
        l_255 = 0x63;
        /* l_179 is not null, so the right side compares g_117[1][1] with 1; the left side stores
           0x266F | l_29[0] into l_29[0] and ORs the same value into g_52. */
        if ((((*l_179) |= ((*l_176) = (0x266F | (*l_176)))) < (g_117[1][1] >= (l_179 != (void*)0))))
        { 
            int16_t l_182;
            uint16_t ** l_183;
            int16_t *l_185;
            int16_t *l_186;
            int32_t l_187;
            uint8_t l_188;
            int32_t *l_190[4];
            int32_t **l_189[2];
            int32_t l_217;
            int i;
            l_182 = 2;
            l_183 = &g_61[0][1];
            l_185 = (void*)0;
            l_186 = &g_114;
            l_187 = 0x16560234;
            l_188 = 0x3E;
            l_190[0] = &l_29[0];
            l_190[1] = &l_29[0];
            l_190[2] = &l_29[0];
            l_190[3] = &l_29[0];
            l_217 = 0x36CA5E96;
            for (i = 0; i < 2; i++)
                l_189[i] = &l_190[1];
            /* The stores before the final comma run for their effects on g_40 through g_61[0][1],
               g_114 and l_182; the comma then makes l_176 null. */
            l_176 = (((((((**l_183) = (safe_sub_func_uint16_t_u_u((p_16 & ((((((0x01E95282 <= (((*l_186) = (g_88 < ((((l_182 &= g_49) , &g_61[0][0]) == l_183) > l_184))) < 0x3408)) , l_182) & (*l_179)) == p_17) & 0) & l_187)), 0x9FD5))) ^ l_187) && l_188) >= (*l_176)) , 0xD864) , (void*)0);
            /* Decrements g_40 through g_61[0][1]; l_183 differs from &g_61[0][0], so l_187 is ORed
               with whether the new g_40 is at least 1. */
            l_187 |= ((--(**l_183)) >= (l_183 != &g_61[0][0]));
            if ((safe_sub_func_int32_t_s_s((safe_mul_func_uint16_t_u_u((p_16 && (safe_mod_func_int32_t_s_s(0xD0123A98, (safe_div_func_uint16_t_u_u(((safe_mod_func_uint32_t_u_u(((safe_mod_func_int32_t_s_s((g_88 && (l_211 = ((safe_div_func_uint32_t_u_u(((safe_mul_func_uint16_t_u_u((((*l_179) >= (safe_rshift_func_int16_t_s_u(((*l_186) = ((p_17 , (void*)0) == (void*)0)), 5))) , (*l_179)), p_16)) != 0x3E13), (-5))) ^ 4))), p_16)) ^ (*l_179)), 0x284F8C2A)) , 4U), 0xC901))))), (*l_179))), g_117[0][1])))
            { 
                int32_t *l_212;
                int32_t *l_213;
                int32_t *l_214;
                int32_t *l_215;
                int32_t *l_216[2];
                uint16_t l_221;
                int i;
                l_212 = &l_211;
                l_213 = (void*)0;
                l_214 = &l_29[1];
                l_215 = &g_52;
                l_221 = 0U;
                for (i = 0; i < 2; i++)
                    l_216[i] = &l_29[0];
                /* The loop's tail tests g_218 to decide whether to restart at lbl_271. */
                g_218--;
                /* A nonzero p_16 leaves the loop at once. */
                if (p_16)
                    break;
                --l_221;
            }
            else
            { 
                return (*l_179);
            }
            return p_17;
        }
        else
        { 
            uint32_t l_224;
            int32_t l_270[2][4];
            int i, j;
            l_224 = 0x1B2D74E9;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 4; j++)
                    l_270[i][j] = 0x3ABE0897;
            }
            (*l_179) &= l_224;
            /* l_184 is reused as the counter, so its 0x3F46 value is replaced by 0 here. */
            for (l_184 = 0; (l_184 == 6); l_184 = safe_add_func_uint16_t_u_u(l_184, 8))
            { 
                int16_t *l_242;
                int32_t l_243;
                int32_t *l_245;
                int32_t *l_246[1];
                int i;
                l_242 = &g_88;
                l_243 = 0x02CF8D8C;
                l_245 = (void*)0;
                for (i = 0; i < 1; i++)
                    l_246[i] = &g_52;
                (*l_179) = ((safe_div_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s((l_231 , ((safe_mul_func_uint16_t_u_u(((safe_div_func_int32_t_s_s((safe_div_func_int32_t_s_s((((l_224 != (safe_div_func_int32_t_s_s((safe_mul_func_int16_t_s_s(p_16, ((*l_242) = (*l_176)))), (p_16 , l_243)))) , l_244[0]) == (void*)0), p_17)), g_86)) ^ g_173), p_17)) || l_224)), l_224)) != 4294967295U), l_243)) | (*l_176));
                ++g_248;
                return p_16;
            }
            (*l_179) = ((safe_lshift_func_uint16_t_u_u(l_224, 0)) && p_17);
            if (((safe_div_func_uint16_t_u_u(l_255, l_224)) < p_16))
            { 
                (*l_176) = (p_17 ^ ((*l_179) = (((safe_rshift_func_int16_t_s_u((l_224 != (safe_div_func_uint16_t_u_u((&l_244[0] == (void*)0), ((**g_60) |= ((p_17 < 0x72D4) , p_17))))), 10)) , 0xF3CB) & p_16)));
            }
            else
            { 
                int16_t *l_268;
                int32_t l_269[2][4];
                int i, j;
                l_268 = (void*)0;
                l_269[0][0] = 1;
                l_269[0][1] = 1;
                l_269[0][2] = 1;
                l_269[0][3] = 1;
                l_269[1][0] = 1;
                l_269[1][1] = 1;
                l_269[1][2] = 1;
                l_269[1][3] = 1;
                (*l_179) &= (safe_div_func_int32_t_s_s((l_270[1][1] ^= ((l_224 && 0x898FDDD5) , (safe_rshift_func_int16_t_s_s(((*l_176) <= ((((safe_sub_func_uint16_t_u_u((((void*)0 != &l_184) ^ 0xE296E4B5), 0x70AA)) > p_17) , l_244[0]) != l_268)), l_269[0][3])))), p_17));
            }
        }
        /* A nonzero g_218 sends control back to lbl_271, restarting the loop with p_17 at 0. */
        if (g_218)
            goto lbl_271;
    }
    /* g_280 starts at 65535, so this increment wraps it to 0 on AVR, where uint16_t is 16 bits. */
    g_280++;
    /* g_173 is reused as the index, so it leaves this loop at 3, replacing whatever it held. */
    for (g_173 = 0; g_173 < 3; g_173 += 1)
    {
        l_279[g_173] = (void*)0;
    }
    return p_17;
}



/* Bumps g_40 and copies it into g_49, sets g_52 from that mix, decrements g_53, then runs a loop
   over g_44 whose body can return early. It returns p_26, or l_59 from one inner path. */
static uint16_t  func_25(uint16_t  p_26)
{ 
    uint16_t *l_45;
    uint16_t *l_48[3];
    int32_t *l_50;
    int32_t *l_51[4][1];
    uint32_t l_118;
    uint32_t l_171;
    int i, j;
    l_45 = &g_40;
    l_50 = (void*)0;
    l_118 = 0x4B258E78;
    l_171 = 0x9EAA1D09;
    for (i = 0; i < 3; i++)
        l_48[i] = &g_49;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_51[i][j] = &g_52;
    }
    /* Called from func_15 with g_40 still 1, ++ takes g_40 to 2 and g_49 receives 2 before g_52
       gets the sum of the mixed value and 65528U. */
    g_52 = (safe_add_func_uint16_t_u_u(((((&g_40 == &g_40) ^ g_18) != g_44) | ((g_49 = (++(*l_45))) ^ g_18)), 65528U));
    /* g_53 starts at 4294967291U, so one call leaves it at 4294967290U. */
    g_53--;
    /* (-20) converts to a large unsigned value in g_44, so g_44 < 20 is false at the first test
       and g_44 keeps that value for the checksum, 65516 where uint16_t is 16 bits. */
    for (g_44 = (-20); (g_44 < 20); g_44++)
    { 
        int32_t l_58;
        int32_t l_59;
        uint8_t l_84;
        uint32_t *l_85;
        int16_t *l_87;
        int32_t **l_147;
        uint32_t l_161;
        int16_t l_172;
        l_58 = (-1);
        l_59 = 4;
        l_84 = 6U;
        l_85 = &g_86;
        l_87 = &g_88;
        l_147 = &l_50;
        l_161 = 1U;
        l_172 = 0xA8B7;
        l_59 ^= l_58;
        /* g_18 is set to 0 here, and the body returns on its first pass. */
        for (g_18 = 0; (g_18 <= 0); g_18 += 1)
        { 
            int32_t **l_71;
            l_71 = &l_51[0][0];
            /* g_40 receives the 0-or-1 result of the comparison, and g_52 is XORed with that
               result ANDed with l_58. */
            if ((g_52 ^= (l_58 && (g_40 = (65527U > l_58)))))
            { 
                uint16_t ***l_62;
                l_62 = (void*)0;
                /* g_60 is assigned to itself and copied into g_63[0][0]. */
                g_63[0][0] = (g_60 = g_60);
            }
            else
            { 
                int32_t l_64;
                int i, j;
                l_64 = 0xB032F891;
                --g_65;
            }
            /* g_65 is reused as the counter, replacing the value left by the decrement above. */
            for (g_65 = 0; (g_65 == 51); g_65 = safe_add_func_int16_t_s_s(g_65, 8))
            { 
                int32_t **l_70;
                l_70 = &l_51[1][0];
                (*l_70) = &l_58;
                if ((**l_70))
                    continue;
            }
            (*l_71) = (void*)0;
            return p_26;
        }
        /* The first comma discards the shift; the test then compares whether &l_51[0][0] equals
           &l_50 (distinct objects, so 0) with a value stored in l_59, whose inner assignments set
           g_83 through *g_82, g_86 through l_85 and g_88 through l_87. */
        if (((safe_lshift_func_uint16_t_u_u(0xC0F6, 0)) , (((&l_51[0][0] == (g_49 , &l_50)) != ((l_59 = ((((((*l_87) &= (((!((*l_85) = (safe_add_func_uint32_t_u_u((safe_add_func_uint32_t_u_u((((*g_82) = (((safe_unary_minus_func_uint16_t_u(((((safe_lshift_func_uint16_t_u_u(((void*)0 == g_82), 13)) && p_26) | g_49) , p_26))) && l_84) , (void*)0)) == l_51[0][0]), p_26)), p_26)))) , (-9)) | g_44)) , (void*)0) == l_48[1]) <= p_26) , 0x239EB3E3)) && p_26)) == p_26)))
        { 
            uint8_t l_102[1];
            int32_t l_103;
            int32_t l_104;
            int16_t *l_113;
            uint32_t *l_115;
            uint32_t *l_116;
            uint32_t l_122[1];
            int i;
            l_103 = 0;
            l_104 = 0x39A86AC4;
            l_113 = &g_114;
            l_115 = (void*)0;
            l_116 = &g_117[0][1];
            for (i = 0; i < 1; i++)
                l_102[i] = 0U;
            for (i = 0; i < 1; i++)
                l_122[i] = 4294967289U;
            /* g_88 serves as the counter 0..2, replacing the value the test above stored through
               l_87. */
            for (g_88 = 0; (g_88 <= 2); g_88 += 1)
            { 
                uint32_t l_89;
                int i, j;
                l_89 = 0x0988C8CF;
                /* A nonzero p_26 leaves this loop before l_89 is touched. */
                if (p_26)
                    break;
                /* l_89 starts at 0x0988C8CF, so after the decrement it is nonzero and continue
                   skips the rest of the body. */
                --l_89;
                if (l_89)
                    continue;
                l_104 |= ((l_103 = (((safe_mod_func_int16_t_s_s(((safe_add_func_int16_t_s_s(((safe_mul_func_int16_t_s_s((((safe_mod_func_int16_t_s_s(l_58, p_26)) , (void*)0) != &l_89), (((safe_mul_func_uint16_t_u_u(65535U, l_102[0])) , p_26) , (**g_60)))) == 0), p_26)) , 0xCF74), 0xF3E0)) || 0x0882) ^ 0x73E4)) , 0x596AD702);
            }
            for (l_58 = (-20); (l_58 == 26); l_58++)
            { 
                return l_102[0];
            }
            (*g_82) = (void*)0;
            /* Stores into g_88, g_114, g_117[0][1] and g_86 (4294967295U) before the test; the
               final comma discards the safe_add result, so only p_26 decides the branch. */
            if (((safe_add_func_int16_t_s_s(((safe_mod_func_int16_t_s_s((((((l_103 > ((*l_113) &= ((*l_87) = (safe_add_func_int16_t_s_s(p_26, ((void*)0 == &l_51[1][0])))))) ^ ((*l_116) = (g_86 = 4294967295U))) , (*g_82)) == (void*)0) , 0x6B0D), g_18)) | l_118), l_58)) , p_26))
            { 
                int32_t l_146[4];
                int i;
                l_146[0] = 0x6610EE19;
                l_146[1] = 0x6610EE19;
                l_146[2] = 0x6610EE19;
                l_146[3] = 0x6610EE19;
                /* g_114 is set to -4 on the way, and l_122[0] is XORed with a 0 or 1. */
                l_104 = (((~(**g_60)) <= (l_122[0] ^= ((p_26 | (g_114 = (-4))) , (((p_26 , (p_26 < 4294967295U)) != 0U) && p_26)))) > l_59);
                l_104 &= l_103;
                /* The final comma discards the outer value, so only the inner stores matter: g_40
                   through **g_60, p_26, l_58, l_104 and g_114 through l_113, before g_52 receives
                   the new p_26. */
                g_52 = ((safe_sub_func_int16_t_s_s(((safe_add_func_int16_t_s_s(((*l_113) &= (safe_mul_func_uint16_t_u_u((p_26 = ((safe_sub_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s((safe_rshift_func_uint16_t_u_u(((**g_60) = ((void*)0 == l_115)), 8)), (safe_add_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((!((0 && (safe_add_func_int32_t_s_s(p_26, (+(l_58 ^= (l_104 = (safe_sub_func_int16_t_s_s(((((((g_145[0][0] != l_87) , l_146[2]) <= l_59) , p_26) != 65533U) || 0U), p_26)))))))) == l_122[0])), p_26)), 0x5EE9)))) , 65535U), l_122[0])) != 7)), l_84))), l_146[2])) > 0xA49C), 65529U)) , p_26);
                (*g_82) = (*g_82);
            }
            else
            { 
                int32_t ***l_148;
                l_148 = &g_82;
                (*l_148) = l_147;
            }
        }
        else
        { 
            uint16_t l_149;
            l_149 = 0x5635;
            /* Returns l_59 truncated to uint16_t. */
            l_149 = l_59;
            return l_149;
        }
        /* g_52 receives g_114 as the divisor and g_40 is incremented again through l_45; the value
           added to 0x3073 is 0x059B && p_26, so g_173 ends as 0x3073 or 0x3074. */
        g_173 = (safe_add_func_int16_t_s_s(((((l_59 = ((((((((+(safe_div_func_uint32_t_u_u(((safe_mul_func_uint16_t_u_u((safe_div_func_int32_t_s_s((-7), (g_52 = g_114))), (l_58 |= (safe_add_func_uint32_t_u_u((l_161 ^ ((safe_unary_minus_func_uint16_t_u((++(*l_45)))) | ((safe_mod_func_int32_t_s_s((safe_add_func_uint16_t_u_u((+p_26), (!((p_26 || p_26) || g_44)))), g_65)) >= 65528U))), g_114))))) , l_171), (-1)))) > p_26) , p_26) , p_26) < p_26) ^ g_18) != l_59) || l_172)) > p_26) , 0x059B) && p_26), 0x3073));
    }
    return p_26;
}





/* Gives every g_ global its starting value at run time, including the pointer chains: g_60 to
   g_61[0][0] to g_40, g_82 to the null g_83, g_285 to g_82, and each g_340 entry to g_341. It must
   run before func_1, and running it again resets that state. */
static void kx_set_globals(void)
{
    g_18 = 0x1F2E;
    g_40 = 1U;
    g_44 = 65534U;
    g_49 = 0x1717;
    g_52 = (-1);
    g_53 = 4294967291U;
    g_61[0][0] = &g_40;
    g_61[0][1] = &g_40;
    g_61[1][0] = &g_40;
    g_61[1][1] = &g_40;
    g_60 = &g_61[0][0];
    g_63[0][0] = &g_61[0][0];
    g_63[0][1] = &g_61[0][0];
    g_63[0][2] = &g_61[0][0];
    g_63[1][0] = (void*)0;
    g_63[1][1] = (void*)0;
    g_63[1][2] = (void*)0;
    g_63[2][0] = &g_61[0][0];
    g_63[2][1] = &g_61[0][0];
    g_63[2][2] = &g_61[0][0];
    g_65 = 0U;
    g_83 = (void*)0;
    g_82 = &g_83;
    g_86 = 0U;
    g_88 = 0x1143;
    g_114 = 1;
    g_117[0][0] = 0x1CAE20C2;
    g_117[0][1] = 0x1CAE20C2;
    g_117[0][2] = 4294967295U;
    g_117[0][3] = 0x1CAE20C2;
    g_117[1][0] = 0x1CAE20C2;
    g_117[1][1] = 0xCE93EF34;
    g_117[1][2] = 0xCE93EF34;
    g_117[1][3] = 0x1CAE20C2;
    g_117[2][0] = 0xCE93EF34;
    g_117[2][1] = 0x1CAE20C2;
    g_117[2][2] = 0xCE93EF34;
    g_117[2][3] = 0xCE93EF34;
    g_145[0][0] = &g_114;
    g_145[0][1] = &g_114;
    g_145[0][2] = &g_114;
    g_145[1][0] = &g_114;
    g_145[1][1] = &g_114;
    g_145[1][2] = &g_114;
    g_173 = 0x5D7B44CA;
    g_218 = 0x5E214C64;
    g_248 = 0xB23E1FFD;
    g_280 = 65535U;
    g_285 = &g_82;
    g_284[0] = (void*)0;
    g_284[1] = (void*)0;
    g_284[2] = (void*)0;
    g_284[3] = (void*)0;
    g_341 = (-3);
    g_340[0][0] = &g_341;
    g_340[1][0] = &g_341;
    g_340[2][0] = &g_341;
    g_340[3][0] = &g_341;
    g_371 = 1U;
}

/* Order matters: globals are set, stdout is ready before any output, the CRC table and register
   exist before the first transparent_crc, and func_1 runs before the globals are folded in a fixed
   order. Pointer globals are not folded. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_86, "g_86", print_hash_value);
    transparent_crc(g_88, "g_88", print_hash_value);
    transparent_crc(g_114, "g_114", print_hash_value);
    /* g_117 is folded row by row; the index line prints only when print_hash_value is nonzero, and
       it is 0 here. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_117[i][j], "g_117[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_173, "g_173", print_hash_value);
    transparent_crc(g_218, "g_218", print_hash_value);
    transparent_crc(g_248, "g_248", print_hash_value);
    transparent_crc(g_280, "g_280", print_hash_value);
    transparent_crc(g_341, "g_341", print_hash_value);
    transparent_crc(g_371, "g_371", print_hash_value);
    /* XOR with 0xFFFFFFFF completes the CRC before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
