/* csmith seed 150, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART data register empty flag UDRE0 is set, then writes the byte to UDR0.
   Returning 0 tells the stdio stream the character was accepted. The stream argument is not read. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends each character through kx_putc. platform_main_begin points
   stdout at it so that printf reaches the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host names for the fixed-width types, with widths taken from the host compiler. The safe_*
   helpers below test against 16- and 32-bit limits written as constants, not against the width of
   these types. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Entry i holds the remainder of byte value i after eight shift-and-xor rounds. crc32_gentab fills
   it and only crc32_byte reads it. */
uint32_t crc32_tab[256];
/* Running CRC register shared by crc32_byte and transparent_crc. crc32_gentab resets it to all
   ones, and main inverts it once more before printing. */
uint32_t crc32_context;

/* Builds the lookup table for the reflected, right-shifting CRC-32 and restarts the running
   checksum. It has to run before the first transparent_crc call, and calling it again discards
   every byte folded so far. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight rounds, one per bit of the byte. Example: i = 128 shifts right seven times with no
           xor down to 1, then the eighth round xors, so crc32_tab[128] is 0xEDB88320. For i = 0
           the low bit is never set, so the entry stays 0. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* All-ones start value, undone by the final xor in main. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Folds in one byte: the low byte of the register xored with b picks the table entry, and the
       register shifted right by 8 supplies the rest. The mask keeps the register within 32 bits
       even where uint32_t is wider. Example: register 0xFFFFFFFF with b = 0xFF gives index 0,
       entry 0, result 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val low byte first, so the checksum depends on the value and not on the host's byte order.
   Signed values arrive converted to uint32_t, so -8 contributes the bytes F8, FF, FF, FF. */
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
    /* Turns on the USART transmitter and routes stdout to kx_out. This has to happen before any
       printf on AVR. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the value main passes, which is already inverted. %lX matches the unsigned long that
       uint32_t names on the host. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Disables interrupts and then sleeps, so on AVR the program parks here rather than returning
       from main. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the true sum would leave -32768..32767. Example: 30000 + 5000 gives
   30000 > 32767 - 5000 = 27767, so 30000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule with the 32-bit limits; the bounds are checked before adding, so no signed overflow
   takes place. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No range test here: the sum is converted to the unsigned return type and wraps, as unsigned
   conversion requires. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Division by zero and -32768 / -1, whose quotient has no 16-bit value, both return the dividend. */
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

/* Unsigned division only needs a guard against a zero divisor, which returns the dividend. */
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

/* Returns left unchanged for a negative left, a shift outside 0..15, or a result that would pass
   32767. Example: left 5, right 13 gives 32767 >> 13 = 3, and since 5 > 3 the 5 is returned. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The shift is done in unsigned int, and the bound 65535 >> right keeps the result within 16 bits.
   Example: 0xFE49 shifted by 10 meets the bound 65535 >> 10 = 63; 0xFE49 exceeds it, so 0xFE49
   comes back unchanged. */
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

/* Same guards as the 16-bit division. The remainder takes the sign of si1, as C's % does. */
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

/* Tests each sign combination against the 16-bit limits before multiplying and returns si1 when
   the product would not fit. Example: 200 * 200 meets 32767 / 200 = 163; since 200 > 163, 200 is
   returned. */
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

/* Multiplying as unsigned int wraps instead of overflowing a signed int if uint16_t promotes to
   int. The return type then cuts the product down. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative left values come back unshifted, so the result never depends on how right-shifting a
   negative number behaves. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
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

/* Checks the difference against the 16-bit bounds before subtracting. Example: -32000 - 1000 fails
   because -32000 < -32768 + 1000 = -31768, so -32000 is returned. */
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

/* -32768 has no positive 16-bit counterpart and is returned as it is. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* Uninitialised statics. kx_set_globals gives each one its start value, and after func_1 main
   folds every non-pointer global into the checksum, so any change to what these hold changes the
   printed value. */
static uint32_t g_10;
static uint32_t g_22;
static uint32_t *g_28;
static int32_t g_42[1];
static int32_t *g_48[1];
static int32_t g_86[4];
static uint32_t g_140;
static int32_t g_145;
static int16_t *g_166;
static int16_t g_169[3][1];
static int32_t g_207;
static int32_t g_243;
static uint16_t g_298;
static int32_t g_301;
static int16_t g_310;
static uint8_t g_361;
static uint8_t g_362;



/* Forward declarations let func_1 call the functions defined after it. */
static uint32_t  func_1(void);
static uint16_t  func_4(int16_t  p_5, uint8_t  p_6, uint8_t  p_7);
static int32_t  func_16(uint32_t  p_17, uint32_t * p_18, uint8_t  p_19);
static int32_t  func_23(uint32_t * p_24, int32_t  p_25, uint32_t * p_26, int16_t  p_27);




/* Applies the mutations that the checksum records. Because l_3[0] is zero, the path taken writes
   g_207 to 0 and g_145 to 17 and returns 1, whatever the globals hold. */
static uint32_t  func_1(void)
{ 
    uint32_t l_3[2];
    uint32_t *l_9;
    uint16_t *l_307[2];
    int32_t l_308;
    int16_t *l_309[1];
    int16_t l_311;
    int32_t *l_313;
    int32_t l_352;
    int i;
    l_9 = &g_10;
    l_308 = (-3);
    l_311 = (-5);
    /* l_313 aliases g_207, so every write through *l_313 lands in that global. */
    l_313 = &g_207;
    l_352 = (-1);
    for (i = 0; i < 2; i++)
        l_3[i] = 0U;
    for (i = 0; i < 2; i++)
        l_307[i] = &g_298;
    for (i = 0; i < 1; i++)
        l_309[i] = &g_310;
    /* l_3[0] is 0, so && skips its right operand: the calls to func_4, func_16 and func_23 and the
       writes to g_10 and g_310 inside it are not evaluated. The negation of 0 is 0, 0 > 65526U is
       0, g_207 &= 0 leaves 0, and the else branch runs. */
    if (((*l_313) &= ((safe_unary_minus_func_int16_t_s((l_3[0] && func_4((g_310 &= (((~((l_308 = (((((*l_9)++) , g_10) != (safe_lshift_func_int16_t_s_u(((~func_16((safe_mul_func_uint16_t_u_u(g_22, (func_23(l_9, g_22, g_28, l_3[0]) != g_22))), l_9, g_22)) , l_3[0]), g_243))) ^ g_301)) && l_3[0])) < l_3[0]) , (-1))), l_311, g_301)))) > 65526U)))
    { 
        int16_t l_323;
        int32_t l_332;
        int32_t *l_336;
        int32_t *l_337;
        int32_t *l_338;
        int32_t *l_339[2][3];
        uint32_t l_340[3][3];
        int i, j;
        l_323 = 0x04EE;
        l_332 = (-3);
        l_336 = (void*)0;
        l_337 = &g_243;
        l_338 = &g_243;
        l_340[0][0] = 6U;
        l_340[0][1] = 3U;
        l_340[0][2] = 6U;
        l_340[1][0] = 6U;
        l_340[1][1] = 3U;
        l_340[1][2] = 6U;
        l_340[2][0] = 6U;
        l_340[2][1] = 3U;
        l_340[2][2] = 6U;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_339[i][j] = &l_332;
        }
        /* The body returns l_323 from func_1 on its first pass, before the safe_add step is
           reached. */
        for (l_311 = (-22); (l_311 != (-4)); l_311 = safe_add_func_uint16_t_u_u(l_311, 3))
        { 
            uint32_t l_322;
            int32_t l_335;
            l_322 = 1U;
            l_335 = 0x7A331CB6;
            (*l_313) = (((safe_sub_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s((*l_313), ((safe_rshift_func_uint16_t_u_u((g_301 , (((((-1) != ((&l_308 != (void*)0) , 0xF6116239)) & l_322) <= l_322) == l_322)), (*l_313))) & g_298))) != (*l_313)), (*l_313))) | 1U) , l_323);
            l_335 |= (safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_u(((safe_add_func_int16_t_s_s((l_332 &= (l_323 >= (safe_mul_func_uint16_t_u_u(l_322, g_207)))), ((safe_sub_func_uint16_t_u_u((((l_323 > (-6)) , g_10) & (-6)), g_298)) >= l_322))) > 1), 12)), (*l_313)));
            return l_323;
        }
        ++l_340[2][0];
        for (g_243 = (-19); (g_243 > 15); ++g_243)
        { 
            int32_t *l_345;
            int32_t **l_346;
            int32_t **l_347;
            l_345 = &g_42[0];
            l_346 = (void*)0;
            l_347 = &l_336;
            (*l_347) = l_345;
            (*l_347) = &l_308;
        }
        l_352 |= (safe_sub_func_int32_t_s_s(((*l_337) || 1U), (safe_lshift_func_int16_t_s_u((((((*l_313) && (((((g_42[0] && g_169[1][0]) > g_145) , &g_301) != l_313) && (*l_337))) | 0x55B2A7CC) | g_140) ^ 0x320C), 7))));
    }
    else
    { 
        uint8_t l_364;
        l_364 = 1U;
        /* The initial assignment stores 17 in g_145. Since 17 < 13 is false the body is skipped,
           and 17 is the value main folds into the checksum. */
        for (g_145 = 17; (g_145 < 13); g_145--)
        { 
            for (l_308 = 0; (l_308 <= 1); l_308 += 1)
            { 
                int32_t **l_359;
                uint8_t *l_360[3][3];
                int32_t *l_363;
                int i, j;
                l_359 = &l_313;
                l_360[0][0] = &g_361;
                l_360[0][1] = &g_361;
                l_360[0][2] = &g_361;
                l_360[1][0] = &g_361;
                l_360[1][1] = &g_361;
                l_360[1][2] = &g_361;
                l_360[2][0] = &g_361;
                l_360[2][1] = &g_361;
                l_360[2][2] = &g_361;
                l_363 = &g_86[2];
                (*l_363) |= ((safe_div_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u(((g_362 = (g_361 |= (&g_42[0] == ((*l_359) = &g_243)))) , 0U), ((&g_298 != l_307[0]) >= l_3[l_308]))), l_352)) >= 0x0EDE039B);
                (*l_359) = (*l_359);
            }
        }
        /* main ignores this value; only the globals feed the checksum. */
        return l_364;
    }
    return (*l_313);
}



/* Its parameters are not read. The constant is converted to uint16_t on return; where that type is
   16 bits, the low half 0xFFF7, which is 65527, remains. */
static uint16_t  func_4(int16_t  p_5, uint8_t  p_6, uint8_t  p_7)
{ 
    uint32_t l_312;
    l_312 = 4294967287U;
    return l_312;
}



/* Mixes its parameters with local state and several globals through the safe_* helpers. Control
   runs the p_19 loop at lbl_257, then a second p_19 loop that can jump back to lbl_257 or return
   p_19; otherwise it returns l_141. */
static int32_t  func_16(uint32_t  p_17, uint32_t * p_18, uint8_t  p_19)
{ 
    uint16_t l_45;
    int32_t l_98;
    int32_t l_107;
    uint32_t l_109;
    int32_t l_141;
    int32_t l_152;
    int16_t *l_168[1][3];
    int32_t l_200[3][1];
    uint8_t l_305[2][3];
    int i, j;
    l_45 = 2U;
    l_98 = 0;
    l_107 = 0x5B561D8F;
    l_109 = 0U;
    l_141 = 0xAB454EC5;
    l_152 = 0xD89ECE45;
    l_305[0][0] = 0x5A;
    l_305[0][1] = 0x5A;
    l_305[0][2] = 0x5A;
    l_305[1][0] = 0xE4;
    l_305[1][1] = 0xE4;
    l_305[1][2] = 0xE4;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_168[i][j] = &g_169[2][0];
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_200[i][j] = 1;
    }
/* Target of the goto further down. Re-entering here does not rerun the local initialisations
   above, so l_45, l_98, l_107, l_109 and the rest keep the values they reached. */
lbl_257:
    /* The int32 sum is stored back into the uint8_t p_19. Starting at 0, p_19 >= 11 is false on
       entry, so control goes on to the second loop. */
    for (p_19 = 0; (p_19 >= 11); p_19 = safe_add_func_int32_t_s_s(p_19, 4))
    { 
        int16_t l_76;
        int32_t l_96;
        int32_t l_101;
        int32_t l_108;
        int32_t **l_147;
        int32_t l_155;
        int32_t l_159;
        int32_t l_160[1];
        int i;
        l_76 = 0x002B;
        l_96 = 0x0950C43C;
        l_101 = 4;
        l_108 = 0x1F678D19;
        l_147 = &g_48[0];
        l_155 = 0x26399712;
        l_159 = 0x81031E14;
        for (i = 0; i < 1; i++)
            l_160[i] = 0x77F6B348;
        /* l_45 is 2 on first entry. The l_45 loop further down sets it to 0, and that is the value
           this test sees after a goto. */
        if (l_45)
        { 
            int32_t *l_50;
            int32_t l_100;
            l_50 = &g_42[0];
            l_100 = (-8);
            for (p_17 = (-10); (p_17 >= 29); p_17 = safe_add_func_uint32_t_u_u(p_17, 1))
            { 
                int32_t *l_49;
                l_49 = &g_42[0];
                g_48[0] = &g_42[0];
                (*l_49) ^= 0xFF9752EE;
            }
            if (((*l_50) |= 0xA7B48FE2))
            { 
                uint32_t *l_57;
                int32_t *l_85;
                int16_t *l_97[1];
                int i;
                l_57 = &g_22;
                l_85 = &g_86[2];
                for (i = 0; i < 1; i++)
                    l_97[i] = &l_76;
                (*l_85) &= (((safe_div_func_int32_t_s_s(((safe_sub_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((++(*l_57)), (safe_lshift_func_int16_t_s_u((safe_rshift_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u(((safe_div_func_uint16_t_u_u(((((g_42[0] || (safe_div_func_uint16_t_u_u((safe_add_func_uint32_t_u_u(((safe_lshift_func_int16_t_s_s((safe_mod_func_int32_t_s_s(l_76, (safe_add_func_int16_t_s_s(g_42[0], (safe_lshift_func_uint16_t_u_s(0xFE49, 10)))))), 12)) > (safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(p_17, (-10))), g_42[0]))), g_42[0])), 1))) | 0xB7DF) != 0x37B1BDA2) != 0x4435), 0xE8E0)) , 7U), 0x7BFE)), p_19)), p_17)))), 6)) , l_45), l_45)) , p_18) != (void*)0);
                if ((*l_85))
                    continue;
                (*l_50) = (+(safe_mul_func_int16_t_s_s(((((safe_sub_func_int16_t_s_s((l_98 = ((p_18 == &g_22) >= (safe_add_func_int16_t_s_s((safe_add_func_int16_t_s_s((((l_96 = (p_19 , ((void*)0 != p_18))) != p_19) | p_19), 7U)), g_22)))), p_19)) >= (*l_50)) | p_17) , l_45), 0xA1AF)));
            }
            else
            { 
                int32_t *l_99;
                int32_t *l_102;
                int32_t *l_103;
                int32_t *l_104;
                int32_t *l_105;
                int32_t *l_106[4];
                int32_t **l_124;
                uint16_t l_125[4];
                int i;
                l_99 = &l_96;
                l_102 = &l_98;
                l_103 = &l_98;
                l_104 = &l_100;
                l_105 = &l_98;
                l_106[0] = (void*)0;
                l_106[1] = (void*)0;
                l_106[2] = (void*)0;
                l_106[3] = (void*)0;
                l_124 = &g_48[0];
                l_125[0] = 8U;
                l_125[1] = 8U;
                l_125[2] = 8U;
                l_125[3] = 8U;
                ++l_109;
                (*l_104) ^= (l_108 &= (((safe_mul_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_s((safe_mod_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((g_42[0] > (safe_rshift_func_uint16_t_u_u((g_86[2] | (safe_add_func_int16_t_s_s((*l_103), (l_76 ^ ((((((*l_124) = l_105) != (void*)0) == g_86[0]) && 0x8237) > 0xFC06BE8E))))), p_17))), l_98)), g_42[0])), 7)) ^ g_42[0]), p_19)) && l_125[3]) || g_86[2]));
                (*l_99) ^= (!g_42[0]);
            }
        }
        else
        { 
            uint16_t *l_142;
            int32_t *l_143;
            uint32_t **l_144;
            int32_t ***l_146;
            int32_t l_151;
            int32_t l_153;
            int32_t l_154;
            int32_t l_156;
            int32_t l_157;
            int32_t l_158[2];
            int i;
            l_142 = &l_45;
            l_143 = &l_107;
            l_144 = &g_28;
            l_146 = (void*)0;
            l_151 = (-1);
            l_153 = 0;
            l_154 = 0xD4CD4557;
            l_156 = 0x08E39048;
            l_157 = 0;
            for (i = 0; i < 2; i++)
                l_158[i] = 0;
            (*l_143) ^= (p_17 || (safe_mul_func_int16_t_s_s(g_22, ((*l_142) = (((safe_rshift_func_uint16_t_u_u((((((safe_div_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s((safe_mul_func_int16_t_s_s((g_140 |= (safe_lshift_func_uint16_t_u_s((l_45 == (((~(4294967294U && (l_96 , g_42[0]))) > p_19) ^ l_101)), l_109))), p_17)), 9)), g_86[2])) , 65531U) , g_140) , p_19) == 0), 6)) & l_141) || l_101)))));
            /* The comma discards the comparison chain, so l_147 becomes &l_143, and a write
               through **l_147 lands in l_107. Inside the chain 0x19C0 is nonzero, so || skips the
               g_28 assignment, while g_145 and l_45 are still written. */
            l_147 = (((((g_140 >= (l_101 | (g_145 = ((*l_142) |= ((0x19C0 || (&p_17 == ((*l_144) = (((&g_42[0] != &g_86[2]) | p_19) , (void*)0)))) > p_19))))) < p_19) <= g_22) > 0xC8AADDF9) , &l_143);
            /* continue still runs the step, so g_145 goes 0, 3, 6, 9 and is left at 9 when the
               test fails. */
            for (g_145 = 0; (g_145 < 9); g_145 = safe_add_func_uint16_t_u_u(g_145, 3))
            { 
                int32_t *l_150[2];
                uint8_t l_161;
                int i;
                l_161 = 0x83;
                for (i = 0; i < 2; i++)
                    l_150[i] = &g_86[2];
                ++l_161;
                if (l_141)
                    continue;
                if (p_17)
                    continue;
                (**l_147) = l_98;
            }
        }
        /* A nonzero p_17 leaves the first loop after one pass. */
        if (p_17)
            break;
    }
    /* p_19 walks from 0 to 49. The test is != 50, so the step must stay exactly 1 for the loop to
       end. */
    for (p_19 = 0; (p_19 != 50); p_19 = safe_add_func_int32_t_s_s(p_19, 1))
    { 
        int16_t *l_167;
        int16_t l_180;
        int32_t l_185;
        int32_t l_189;
        int32_t l_190;
        int32_t l_191;
        int32_t l_192;
        int32_t l_193;
        int32_t l_195;
        int32_t l_196;
        int32_t l_197;
        int32_t l_198;
        int32_t l_199;
        int32_t l_204;
        l_167 = (void*)0;
        l_180 = 0xD97D;
        l_185 = 0x2F43CA99;
        l_189 = 0x8E77CFBD;
        l_190 = 0xF41CA89C;
        l_191 = 0x482281F5;
        l_192 = 0;
        l_193 = (-4);
        l_195 = 3;
        l_196 = 0x8B315883;
        l_197 = 0x4A482743;
        l_198 = 0x2810AE63;
        l_199 = 1;
        l_204 = 2;
        /* Runs once with l_109 = 0, which keeps g_42[l_109] on the only element of g_42. l_109 is
           1 afterwards unless the break below is taken. */
        for (l_109 = 0; (l_109 <= 0); l_109 += 1)
        { 
            uint32_t *l_178;
            uint32_t *l_179;
            int32_t l_194;
            int32_t l_201;
            int32_t l_202;
            int32_t l_203;
            int32_t l_205;
            int32_t l_206[3][1];
            uint8_t l_208[1];
            uint32_t *l_217;
            int i, j;
            l_178 = (void*)0;
            l_179 = &g_22;
            l_194 = 0x3B10F1C4;
            l_201 = 0x0E512B8E;
            l_202 = 0;
            l_203 = 0x6E2BBFE0;
            l_205 = 0xB5C28C5A;
            l_217 = &g_22;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_206[i][j] = 0x6320521A;
            }
            for (i = 0; i < 1; i++)
                l_208[i] = 3U;
            /* Inside this test l_168[0][2] is set to null and g_22 is overwritten with 0 or 1 from
               p_17 > g_22. Both stores happen whichever branch follows. */
            if (((g_166 != (l_168[0][2] = l_167)) != (safe_mul_func_int16_t_s_s((g_42[l_109] == (safe_rshift_func_int16_t_s_s(((safe_div_func_int16_t_s_s(((0x95BF != (((safe_sub_func_uint32_t_u_u(((*l_179) = (p_17 > g_22)), l_109)) != p_19) , 65532U)) ^ 0x55E8), l_180)) || g_86[2]), g_42[l_109]))), p_19))))
            { 
                int32_t *l_181;
                int32_t *l_182;
                int32_t *l_183;
                int32_t *l_184;
                int32_t *l_186;
                int32_t *l_187;
                int32_t *l_188[1];
                int i;
                l_181 = &g_42[l_109];
                l_182 = &g_86[0];
                l_183 = &g_86[2];
                l_184 = &g_42[l_109];
                l_186 = &l_185;
                l_187 = &l_107;
                for (i = 0; i < 1; i++)
                    l_188[i] = &g_42[0];
                /* g_22 holds 0 or 1 from the test. The post-increment below hands that old value
                   to l_185 and then raises g_22 by 1; the subtrahend is 0 because &g_28 != &g_28
                   is false. */
                ++l_208[0];
                (*l_186) = (safe_sub_func_uint32_t_u_u(((*l_179)++), ((&g_28 != &g_28) && p_17)));
                (*l_181) = 0x25B55C4B;
                /* Breaking here skips the l_109 += 1 step, so l_109 stays 0 instead of ending at
                   1. That matters if control reaches ++l_109 after a goto. */
                if (p_17)
                    break;
            }
            else
            { 
                int32_t *l_218;
                int32_t l_219[2][2];
                int32_t *l_222;
                int32_t *l_235;
                int i, j;
                l_218 = &l_205;
                l_219[0][0] = 1;
                l_219[0][1] = 1;
                l_219[1][0] = 1;
                l_219[1][1] = 1;
                l_222 = &g_145;
                l_235 = &l_189;
                /* 1 | (…) is 1, so the stored value is the low bit of the remainder. safe_mod
                   returns the dividend when g_140 is 0. */
                l_219[1][0] = ((*l_218) = ((1 | (&l_180 != l_168[0][2])) & (safe_mod_func_uint16_t_u_u(((((((l_217 = &g_22) == p_18) >= 1U) | p_17) == 0x9073D22E) >= p_19), g_140))));
                l_199 ^= ((((*l_222) |= (((-10) & p_19) < (((l_190 <= (((-10) >= p_17) | g_22)) , &g_140) != p_18))) , (void*)0) == &l_180);
                (*l_235) &= ((safe_lshift_func_int16_t_s_u(((safe_lshift_func_int16_t_s_s((l_152 = (p_19 <= (((((safe_rshift_func_uint16_t_u_s(l_200[1][0], (safe_lshift_func_uint16_t_u_s(((g_169[2][0] = ((safe_lshift_func_uint16_t_u_u(((((safe_sub_func_uint16_t_u_u((((l_45 >= (*l_218)) == p_19) , p_17), p_17)) , g_42[0]) > p_17) | p_19), 7)) & l_198)) | g_140), 3)))) != p_17) , l_98) ^ 0x1FBC) , 4294967295U))), 4)) , (*l_218)), 1)) , 0);
            }
        }
        if ((safe_lshift_func_int16_t_s_s(((p_19 & (((0x9E11 ^ (safe_rshift_func_int16_t_s_s(((((!1) , ((l_200[0][0] > (l_98 = ((((((((((safe_add_func_uint16_t_u_u(((&g_145 == &g_145) <= 1U), 1U)) , p_19) > g_243) < l_192) <= g_42[0]) == p_17) ^ 4294967295U) > l_196) , p_19) & p_17))) <= p_17)) , l_200[0][0]) ^ p_19), g_169[1][0]))) , 0x4941) <= 0xC39E)) != 0xCAC7), 12)))
        { 
            int32_t *l_258;
            int32_t **l_259;
            l_258 = &g_42[0];
            l_259 = &g_48[0];
            /* l_198 starts at 0, and 0 > -22 holds, so the body runs whenever this branch is
               taken. */
            for (l_198 = 0; (l_198 > (-22)); l_198--)
            { 
                int32_t *l_246;
                int32_t *l_247;
                int32_t *l_248;
                int32_t *l_249;
                int32_t *l_250;
                int32_t *l_251;
                int32_t *l_252;
                int32_t *l_253[4][1];
                uint8_t l_254;
                int i, j;
                l_246 = &l_196;
                l_247 = &l_200[1][0];
                l_248 = &g_86[0];
                l_249 = &g_207;
                l_250 = &l_185;
                l_251 = &l_193;
                l_252 = &g_42[0];
                l_254 = 0xC1;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_253[i][j] = &l_191;
                }
                /* l_254 goes from 0xC1 to 0xC0, which is nonzero, so the goto is taken on the
                   first pass. Control jumps back to lbl_257 and p_19 restarts at 0 in both loops. */
                l_254--;
                if (l_254)
                    goto lbl_257;
                g_48[0] = &l_185;
            }
            (*l_259) = l_258;
        }
        else
        { 
            int32_t *l_260;
            int32_t *l_261;
            int32_t *l_262;
            int32_t *l_263;
            int32_t *l_264;
            int32_t *l_265;
            int32_t *l_266;
            int32_t *l_267;
            int32_t *l_268;
            int32_t *l_269;
            int32_t l_270;
            int32_t *l_271[3][2];
            uint16_t l_272[1][2];
            int32_t **l_275;
            int i, j;
            l_260 = &g_42[0];
            l_261 = (void*)0;
            l_262 = &l_190;
            l_263 = (void*)0;
            l_264 = &l_152;
            l_265 = &l_193;
            l_266 = (void*)0;
            l_267 = &l_200[1][0];
            l_268 = (void*)0;
            l_269 = &g_42[0];
            l_270 = 0x4F514575;
            l_275 = &l_267;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_271[i][j] = (void*)0;
            }
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_272[i][j] = 65528U;
            }
            l_272[0][1]--;
            (*l_275) = &l_200[2][0];
            /* g_140 is the loop counter here. The loop runs once for g_140 = 0 and leaves the
               global at 1, or at 0 if l_98 is nonzero and the break fires; main folds g_140 into
               the checksum. */
            for (g_140 = 0; (g_140 <= 0); g_140 += 1)
            { 
                int i;
                if (l_98)
                    break;
                (*l_264) &= ((l_185 |= g_86[2]) || (((-1) | ((**l_275) = p_19)) ^ ((p_19 && ((p_17 > p_19) == l_191)) != 0xAE06843F)));
                (*l_269) = p_19;
            }
        }
        /* The initial assignment sets l_45 to 0. Since 0 > 56 is false the body is skipped, but
           the 0 persists and is what the l_45 test in the first loop sees after a goto. */
        for (l_45 = 0; (l_45 > 56); l_45 = safe_add_func_uint32_t_u_u(l_45, 4))
        { 
            uint32_t *l_278;
            l_278 = &g_140;
            if ((((((++(*l_278)) , ((((p_19 | (((safe_rshift_func_int16_t_s_s((safe_lshift_func_int16_t_s_s((0x185A & l_192), g_169[0][0])), 2)) ^ (p_19 != g_42[0])) == l_204)) , 0x1CF3) != 0x7F13) , &g_48[0])) == (void*)0) | p_17) , l_98))
            { 
                uint32_t *l_288;
                uint32_t **l_287;
                int16_t **l_294;
                int16_t **l_295;
                int16_t **l_296;
                uint16_t *l_297;
                uint32_t *l_302[1];
                uint32_t **l_303;
                uint32_t **l_304;
                int i;
                l_288 = (void*)0;
                l_287 = &l_288;
                l_294 = &g_166;
                l_295 = (void*)0;
                l_296 = &l_168[0][2];
                l_297 = &g_298;
                l_303 = (void*)0;
                l_304 = &l_302[0];
                for (i = 0; i < 1; i++)
                    l_302[i] = (void*)0;
                l_152 = ((((*l_287) = p_18) == ((*l_304) = ((safe_mul_func_uint16_t_u_u(((+(safe_rshift_func_uint16_t_u_s(g_42[0], ((((*l_296) = ((*l_294) = &g_169[2][0])) == &g_169[0][0]) , ((((*l_297)--) < ((l_278 != (void*)0) <= g_301)) < 0x3A83))))) < l_204), 0xE01A)) , l_302[0]))) != 0);
                /* Returns the loop counter p_19 widened to int32_t. */
                return p_19;
            }
            else
            { 
                int32_t *l_306;
                l_306 = &l_107;
                (*l_306) = (l_305[0][1] & 0);
            }
        }
    }
    /* l_141 is only read after its initial assignment, so this returns that constant converted to
       int32_t. */
    return l_141;
}



/* Clears g_42[0] and returns it. In the masking expression the safe_mod of 0 is 0, so 0 != 0x33EE
   is 1 and || skips its right operand, including the store to l_38. The outer comma then yields
   0U, so && gives 0 and g_42[0] &= 0, whatever the arguments are. */
static int32_t  func_23(uint32_t * p_24, int32_t  p_25, uint32_t * p_26, int16_t  p_27)
{ 
    int32_t l_38;
    uint8_t l_39[1][2];
    uint32_t *l_40[2][4];
    int32_t *l_41;
    int i, j;
    l_38 = 0xEC6EA3D8;
    l_41 = &g_42[0];
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_39[i][j] = 0x21;
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
            l_40[i][j] = (void*)0;
    }
    (*l_41) &= ((((~(((safe_mod_func_int32_t_s_s(0, p_25)) != 0x33EE) || ((safe_lshift_func_uint16_t_u_s(g_22, ((l_38 = (safe_rshift_func_int16_t_s_s(((((safe_div_func_int16_t_s_s(0xA9C5, p_25)) == p_25) , g_22) , l_38), l_39[0][0]))) >= (-3)))) , p_27))) >= (-1)) , 0U) && 0x918C6A86);
    /* Always 0 after the masking above. */
    return g_42[0];
}





/* Has to run first in main, because it gives every global its start value. g_48[0] starts out
   pointing at g_42[0]. */
static void kx_set_globals(void)
{
    g_10 = 4294967288U;
    g_22 = 4294967295U;
    g_28 = (void*)0;
    g_42[0] = 0;
    g_48[0] = &g_42[0];
    g_86[0] = 0xA569FAA3;
    g_86[1] = 0xA569FAA3;
    g_86[2] = 0xA569FAA3;
    g_86[3] = 0xA569FAA3;
    g_140 = 8U;
    g_145 = (-8);
    g_166 = (void*)0;
    g_169[0][0] = 0xC8F4;
    g_169[1][0] = 0xC8F4;
    g_169[2][0] = 0xC8F4;
    g_207 = 0x10739542;
    g_243 = 0xAA79E077;
    g_298 = 65535U;
    g_301 = 1;
    g_310 = (-10);
    g_361 = 8U;
    g_362 = 7U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* Zero turns off the per-index lines, so the checksum line is the only output. */
    print_hash_value = 0;
    platform_main_begin();
    /* Must come before the first transparent_crc, since it also resets the register. */
    crc32_gentab();
    /* The return value is dropped; func_1's effect reaches the checksum only through the globals. */
    func_1();
    /* Globals are folded in this fixed order, four bytes each. Reordering, adding or removing a
       call changes the printed checksum. */
    transparent_crc(g_10, "g_10", print_hash_value);
    transparent_crc(g_22, "g_22", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_42[i], "g_42[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_86[i], "g_86[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_140, "g_140", print_hash_value);
    transparent_crc(g_145, "g_145", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_169[i][j], "g_169[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_207, "g_207", print_hash_value);
    transparent_crc(g_243, "g_243", print_hash_value);
    transparent_crc(g_298, "g_298", print_hash_value);
    transparent_crc(g_301, "g_301", print_hash_value);
    transparent_crc(g_310, "g_310", print_hash_value);
    transparent_crc(g_361, "g_361", print_hash_value);
    transparent_crc(g_362, "g_362", print_hash_value);
    /* The final xor inverts the register, the usual CRC-32 output step, and pairs with the
       all-ones start value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
