/* csmith seed 30, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a fixed chain of integer and pointer operations on file-scope globals, then prints one
   CRC-32 checksum of their final values, so builds can be compared by a single output line. main
   sets every global in kx_set_globals, builds the CRC table, runs func_1, and passes each checked
   global to transparent_crc. transparent_crc updates the shared crc32_context; platform_main_end
   prints the inverted context. The safe_* helpers stand in for each arithmetic step: on signed
   overflow, a zero divisor or an out-of-range shift they return the first operand unchanged. On
   AVR, stdout goes byte by byte to the UART, and the chip sleeps after printing. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream built on kx_putc, which waits for the data register to empty before each
   byte; platform_main_begin points stdout at it so printf reaches the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host builds define the same type names from plain C types instead of including stdint.h. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds the CRC remainder for each possible low byte; crc32_gentab fills it and crc32_byte reads
   it. */
uint32_t crc32_tab[256];
/* Running CRC shared by crc32_byte and main; it starts at 0xFFFFFFFF, and main inverts it again
   before printing, as standard CRC-32 does. */
uint32_t crc32_context;

/* Must run before the first crc32_byte, since it both fills the table and resets the context. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Each entry is the byte i shifted right eight times, xoring in the reflected CRC-32
       polynomial whenever a set bit drops out; for i = 0 no bit is ever set, so crc32_tab[0] stays
       0. */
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

/* The low byte of the context xor b picks a table entry, and the upper 24 bits move down. Right
   after crc32_gentab, b = 0xFF picks entry 0, which is 0, so the context becomes 0x00FFFFFF. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val as four bytes, lowest first, so the checksum depends only on the value and not on how
   the host stores it in memory. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Call before any printf: on AVR it turns on the UART transmitter and redirects stdout to kx_out;
   on the host it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* On AVR, after printing it disables interrupts and sleeps; with interrupts off nothing can wake
   the core, so the run stops here. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Checks before adding: if the true sum would leave the 16-bit range, si1 comes back as is.
   Example: 30000 + 5000 meets 30000 > 32767 - 5000 = 27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned adds and subtracts just wrap; the result is reduced modulo the return type on
   conversion. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 unchanged for a zero divisor and for the one quotient that overflows, the minimum
   value divided by -1; the modulo helpers use the same two tests. */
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

/* Negative values, negative counts, counts of 16 or more, and shifts that would push bits past bit
   14 all return left. Example: left = 76, right = 13 gives 32767 >> 13 = 3, and 76 > 3, so 76 is
   returned. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The check against 65535U >> right refuses any shift that would drop set bits; the cast keeps the
   shift in unsigned int instead of a promoted signed int. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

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

/* Checks each sign pair by dividing a limit by one operand before multiplying; the last branch
   skips si1 = 0, which would divide by zero, and whose product always fits. */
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

/* Multiplies as unsigned int so promotion to signed int cannot overflow; the product is then cut
   to 16 bits on return. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative left values return unchanged, so no right shift of a negative signed value is ever
   done. */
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

/* si1 - si2 can overflow only when the signs differ; each test compares si1 with the limit moved
   by si2, a sum that cannot itself overflow. */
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

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* The minimum value has no positive counterpart, so it is returned unchanged. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps: 1 becomes 0xFFFFFFFF. */
uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* Every global gets its start value from kx_set_globals; their values after func_1 are what main
   hashes. */
static int32_t g_3;
static int32_t g_4;
static int32_t g_5;
/* Single-slot pointer that the functions repoint at different objects; main does not hash it. */
static int32_t *g_18[1];
static uint32_t g_26;
static int32_t g_55[4][4];
static int16_t g_56;
static uint16_t g_87;
static uint32_t g_99;
static int16_t g_101;
static uint32_t g_105;
static int32_t g_175[1][3];
static uint32_t g_212;
static int16_t g_263;
static uint32_t g_265;
/* Points at g_87 after kx_set_globals; func_1 reads a shift count through it. */
static uint16_t *g_281;



static uint8_t  func_1(void);
static int32_t * func_6(int32_t * p_7, int32_t  p_8, int32_t  p_9, int32_t * p_10);
static int32_t  func_12(uint32_t  p_13);
static int32_t * func_14(int16_t  p_15, int16_t  p_16, int32_t * p_17);




/* Globals serve as loop counters, so each loop's exit value stays behind: g_3 ends at -1, g_4 and
   g_5 at 2, g_263 and g_87 at 1. It also clears g_175[0][0] and g_175[0][1]. The uint8_t return of
   -1 is 255. */
static uint8_t  func_1(void)
{ 
    uint8_t l_2[2][3];
    int32_t l_285;
    int32_t l_287;
    int32_t l_289;
    uint16_t l_290;
    int32_t *l_294;
    uint32_t l_305;
    uint32_t l_310;
    int32_t l_317;
    uint32_t l_320;
    int i, j;
    l_2[0][0] = 0xE3;
    l_2[0][1] = 0x4C;
    l_2[0][2] = 0x4C;
    l_2[1][0] = 0xE3;
    l_2[1][1] = 0x4C;
    l_2[1][2] = 0x4C;
    l_285 = (-3);
    l_287 = 0xB5D7710E;
    l_289 = 0xEF053EE6;
    l_290 = 0x6CBC;
    l_294 = &g_175[0][0];
    l_305 = 0x5CE1FE78;
    l_310 = 0x5683FCD8;
    l_317 = (-1);
    l_320 = 1U;
    /* Runs twice, g_3 = 1 then 0, and exits with g_3 = -1. */
    for (g_3 = 1; (g_3 >= 0); g_3 -= 1)
    { 
        int16_t l_286;
        int32_t l_288;
        int32_t l_318;
        int32_t l_319;
        uint16_t l_325;
        l_286 = 0xB819;
        l_288 = 1;
        l_318 = 0;
        l_319 = 0xA3DEA62C;
        l_325 = 0U;
        /* On each outer pass the g_4 and g_5 loops both finish at 2; their bodies only set locals
           and clear l_294. */
        for (g_4 = 0; (g_4 <= 1); g_4 += 1)
        { 
            int32_t *l_284[1][2];
            int32_t **l_293[1];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_284[i][j] = (void*)0;
            }
            for (i = 0; i < 1; i++)
                l_293[i] = &g_18[0];
            for (g_5 = 0; (g_5 <= 1); g_5 += 1)
            { 
                int32_t *l_11;
                int32_t **l_282;
                int32_t **l_283[1];
                int i, j;
                l_11 = &g_4;
                l_282 = (void*)0;
                for (i = 0; i < 1; i++)
                    l_283[i] = (void*)0;
            }
            l_294 = (void*)0;
        }
        /* The loop start sets l_289 to 0, which the later |= builds on. */
        for (l_289 = 0; (l_289 == (-2)); l_289--)
        { 
            int32_t **l_297;
            int32_t l_298[2];
            int32_t *l_299;
            int32_t *l_300;
            uint16_t l_309;
            int i;
            l_297 = &g_18[0];
            l_299 = (void*)0;
            l_300 = &g_4;
            l_309 = 0xA60A;
            for (i = 0; i < 2; i++)
                l_298[i] = 0x7DB3398E;
            (*l_297) = (void*)0;
            (*l_300) ^= l_298[0];
            if ((safe_sub_func_int16_t_s_s(((((safe_lshift_func_uint16_t_u_u(l_305, (*g_281))) , ((((safe_unary_minus_func_int16_t_s(((safe_rshift_func_uint16_t_u_u(((((l_286 < 0) || ((*l_300) = ((((&l_294 != (void*)0) , l_309) <= 0xA8B3D67D) || 0))) , (void*)0) != &l_288), 12)) , 0x15D8))) || 0x51C4) , l_288) > 0xE80CA302)) != g_5) || l_310), 0x72EB)))
            { 
                return g_87;
            }
            else
            { 
                uint8_t l_311;
                l_311 = 0xC4;
                if (l_310)
                    break;
                if (l_311)
                    break;
            }
            return l_286;
        }
        /* One pass with g_263 = 0; it exits with g_263 = 1. */
        for (g_263 = 0; (g_263 <= 0); g_263 += 1)
        { 
            int32_t *l_316[4][2];
            int32_t **l_323;
            int i, j;
            l_316[0][0] = (void*)0;
            l_316[0][1] = &l_289;
            l_316[1][0] = (void*)0;
            l_316[1][1] = (void*)0;
            l_316[2][0] = &l_289;
            l_316[2][1] = (void*)0;
            l_316[3][0] = (void*)0;
            l_316[3][1] = &l_289;
            l_323 = &g_18[0];
            /* l_2[g_3][2] is 76 in both rows, and safe_lshift_func_int16_t_s_s(76, 13) returns 76
               because 32767 >> 13 = 3. Distinct objects make &l_286 != &g_263 equal 1, so the mask
               is 76 > 1 = 1. g_175[0][g_3] starts at -10, which is even, so it becomes 0. */
            g_175[g_263][g_3] &= ((safe_lshift_func_int16_t_s_s(l_2[g_3][(g_263 + 2)], 13)) > (&l_286 != &g_263));
            /* l_320 starts at 1, so the first pass takes it to 0 and the second wraps it to
               0xFFFFFFFF; it is not hashed. */
            --l_320;
            l_289 |= 0xBB81689C;
            (*l_323) = &g_175[g_263][(g_263 + 1)];
            /* Runs once and leaves g_87 at 1, replacing its start value 0x643A before main hashes
               it. */
            for (g_87 = 0; (g_87 <= 0); g_87 += 1)
            { 
                int32_t l_324;
                l_324 = 0xEE661A0D;
                ++l_325;
            }
        }
    }
    /* g_3 is -1 here; conversion to uint8_t gives 255. */
    return g_3;
}



/* Copies *p_7 into *p_10 and masks g_55[3][2] through l_222. It then returns &g_3 from the first
   pass of its nested loops, with g_87 = 0, g_56 = 17 and g_101 = 0 at that point. */
static int32_t * func_6(int32_t * p_7, int32_t  p_8, int32_t  p_9, int32_t * p_10)
{ 
    int16_t *l_219;
    uint16_t *l_220[3][2];
    int32_t l_221;
    int32_t *l_222;
    int32_t l_273[3][4];
    int32_t **l_279;
    uint16_t **l_280[4][3];
    int i, j;
    l_219 = (void*)0;
    l_220[0][0] = &g_87;
    l_220[0][1] = &g_87;
    l_220[1][0] = &g_87;
    l_220[1][1] = &g_87;
    l_220[2][0] = &g_87;
    l_220[2][1] = &g_87;
    l_221 = 7;
    l_222 = &g_55[3][2];
    l_273[0][0] = 0xA9BFCDB4;
    l_273[0][1] = 0xA9BFCDB4;
    l_273[0][2] = 0x9884C095;
    l_273[0][3] = 0xA9BFCDB4;
    l_273[1][0] = 0xA9BFCDB4;
    l_273[1][1] = 0xBAB80782;
    l_273[1][2] = 0x9884C095;
    l_273[1][3] = 0xBAB80782;
    l_273[2][0] = 0x9884C095;
    l_273[2][1] = 0xBAB80782;
    l_273[2][2] = 0x9884C095;
    l_273[2][3] = 0x9884C095;
    l_279 = &g_18[0];
    l_280[0][0] = &l_220[1][1];
    l_280[0][1] = &l_220[1][1];
    l_280[0][2] = &l_220[1][1];
    l_280[1][0] = &l_220[1][1];
    l_280[1][1] = &l_220[1][0];
    l_280[1][2] = &l_220[1][1];
    l_280[2][0] = &l_220[1][1];
    l_280[2][1] = &l_220[1][0];
    l_280[2][2] = &l_220[1][1];
    l_280[3][0] = &l_220[1][1];
    l_280[3][1] = &l_220[1][1];
    l_280[3][2] = &l_220[1][1];
    (*l_222) &= (((*p_10) = (*p_7)) && (0 | (l_221 = ((&g_101 == l_219) <= (1U == g_87)))));
    for (g_87 = 0; (g_87 < 11); g_87 = safe_add_func_int16_t_s_s(g_87, 6))
    { 
        for (g_56 = 17; (g_56 > (-29)); g_56 = safe_sub_func_uint32_t_u_u(g_56, 8))
        { 
            uint32_t *l_228[2][1];
            int32_t l_236[4][4];
            int16_t *l_239[4][1];
            uint8_t l_240;
            int i, j;
            l_236[0][0] = 0xB7F8A6E9;
            l_236[0][1] = 0xB7F8A6E9;
            l_236[0][2] = 0x4BEADCF6;
            l_236[0][3] = 0xB7F8A6E9;
            l_236[1][0] = 0xB7F8A6E9;
            l_236[1][1] = 0xFCDBAE38;
            l_236[1][2] = 0xFCDBAE38;
            l_236[1][3] = 0xB7F8A6E9;
            l_236[2][0] = 0xFCDBAE38;
            l_236[2][1] = 0xB7F8A6E9;
            l_236[2][2] = 0xFCDBAE38;
            l_236[2][3] = 0xFCDBAE38;
            l_236[3][0] = 0xB7F8A6E9;
            l_236[3][1] = 0xB7F8A6E9;
            l_236[3][2] = 0x4BEADCF6;
            l_236[3][3] = 0xB7F8A6E9;
            l_240 = 0xEB;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_228[i][j] = &g_99;
            }
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_239[i][j] = &g_56;
            }
            for (g_101 = 0; (g_101 >= 0); g_101 -= 1)
            { 
                uint32_t *l_227;
                int32_t **l_229;
                uint32_t l_241;
                int i, j;
                l_227 = &g_212;
                l_229 = &g_18[0];
                l_241 = 0x45B357F9;
                (*l_222) = (g_175[g_101][g_101] || (((65535U > (((void*)0 == l_227) < ((void*)0 == l_228[0][0]))) , l_229) != &g_18[0]));
                (*p_10) &= (safe_sub_func_uint32_t_u_u((safe_add_func_uint32_t_u_u((((safe_mod_func_int16_t_s_s(((l_236[2][1] & ((((g_55[0][0] <= ((-1) && (((l_240 = ((((*p_7) && ((l_239[0][0] == &g_101) != 3U)) || 0xE75C) ^ (*l_222))) > l_236[2][1]) , g_56))) , l_241) != 4) | (-8))) != 1), p_8)) >= 0x9AF7E88C) <= p_8), 0xC9ECBAF7)), p_8));
                return &g_3;
            }
        }
    }
    for (g_212 = 5; (g_212 == 31); ++g_212)
    { 
        int32_t *l_245;
        int32_t **l_246[3][3];
        int32_t *l_247;
        int16_t l_271;
        int i, j;
        l_245 = &g_5;
        l_247 = &g_55[3][2];
        l_271 = (-1);
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 3; j++)
                l_246[i][j] = &l_245;
        }
        l_247 = &l_221;
        for (g_87 = (-16); (g_87 < 8); ++g_87)
        { 
            int16_t *l_256;
            int16_t *l_258;
            int32_t l_268;
            int32_t l_269;
            int32_t l_270;
            int32_t l_272;
            int32_t l_274;
            int32_t l_275;
            uint32_t l_276;
            l_256 = (void*)0;
            l_258 = &g_101;
            l_268 = 0x598E06BF;
            l_269 = 0x39965D86;
            l_270 = 0x8C3727E3;
            l_272 = 0;
            l_274 = 0xF2F2A417;
            l_275 = (-2);
            l_276 = 0xF7037FAA;
            for (g_99 = 0; (g_99 < 54); g_99 = safe_add_func_int16_t_s_s(g_99, 5))
            { 
                int16_t **l_257;
                int16_t **l_259;
                int32_t l_262;
                int32_t l_264[3][1];
                int i, j;
                l_257 = &l_256;
                l_259 = &l_219;
                l_262 = (-1);
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_264[i][j] = 0x9773CC98;
                }
                g_18[0] = (void*)0;
                (*l_222) = ((((safe_div_func_uint32_t_u_u(((safe_rshift_func_int16_t_s_u(((((*l_257) = l_256) != ((*l_259) = l_258)) , (((safe_mul_func_uint16_t_u_u((((((g_265--) >= (g_99 && ((*l_222) , (l_268 , l_264[2][0])))) && 1U) , &p_9) != &g_3), p_9)) & (*p_7)) ^ g_263)), g_26)) , g_105), 1U)) && (*l_222)) < g_175[0][0]) & (*p_7));
            }
            --l_276;
        }
    }
    (*l_279) = &p_9;
    return &g_3;
}



/* Calls func_14 with p_13 as its second argument and keeps the returned pointer in l_61. A long
   branch then rewrites g_55, g_26, g_87, g_56 and g_101 through l_61, l_112 and other pointers.
   goto lbl_107 restarts from the func_14 call, and goto lbl_216 repeats the test of *l_61. The
   value returned is p_13 after this reuse, as int32_t. */
static int32_t  func_12(uint32_t  p_13)
{ 
    int32_t l_24[2][3];
    uint32_t *l_25;
    int32_t *l_61;
    int32_t l_70;
    int32_t l_71;
    int32_t l_198;
    int32_t l_201;
    int32_t l_209[3];
    int i, j;
    l_24[0][0] = 5;
    l_24[0][1] = 6;
    l_24[0][2] = 6;
    l_24[1][0] = 5;
    l_24[1][1] = 6;
    l_24[1][2] = 6;
    l_25 = &g_26;
    l_61 = &g_55[3][2];
    l_70 = 1;
    l_71 = 0x865626A2;
    l_198 = 0x52A38B0D;
    l_201 = (-1);
    for (i = 0; i < 3; i++)
        l_209[i] = 0xC8BBCD9D;
lbl_107:
    /* The first argument is a comma expression that stores a 0 or 1 comparison result into g_26
       through l_25 and then passes g_3; each jump back to lbl_107 repeats both. */
    l_61 = func_14((((*l_25) = (((((void*)0 != g_18[0]) , (safe_rshift_func_int16_t_s_u(((((safe_div_func_int32_t_s_s((-6), (((~l_24[1][1]) < g_3) , p_13))) || g_5) && 0x4C7BA3F3) <= g_5), l_24[1][1]))) == g_4) == g_4)) , g_3), p_13, l_25);
    /* 65526 >> 10 is 63, which is nonzero, so this branch is taken. */
    if ((safe_rshift_func_uint16_t_u_s(65526U, 10)))
    { 
        int32_t l_69;
        int32_t l_72;
        int32_t **l_97;
        int32_t *l_112;
        uint16_t l_148;
        uint8_t l_167;
        int32_t l_200;
        int32_t l_202;
        int32_t l_203;
        int32_t l_206;
        int32_t l_207;
        int32_t l_210;
        int32_t l_211[4][1];
        int i, j;
        l_69 = 8;
        l_72 = 0xAA06974D;
        l_97 = (void*)0;
        l_112 = &g_55[3][2];
        l_148 = 65535U;
        l_167 = 0x98;
        l_200 = 0x7A6A314E;
        l_202 = 0;
        l_203 = 0;
        l_206 = 0x58D48762;
        l_207 = 1;
        l_210 = 0x99D2557C;
        l_211[0][0] = 1;
        l_211[1][0] = 0;
        l_211[2][0] = 1;
        l_211[3][0] = 0;
        /* p_13 is reused as a 0..1 counter, so the argument value no longer holds after this loop. */
        for (p_13 = 0; (p_13 <= 1); p_13 += 1)
        { 
            uint8_t l_73;
            uint32_t l_81;
            int32_t l_92;
            l_73 = 8U;
            l_81 = 0x4BC67B67;
            l_92 = 0x61AF4752;
            for (g_26 = 0; (g_26 <= 1); g_26 += 1)
            { 
                int32_t *l_64;
                int i, j;
                l_64 = &g_55[3][2];
                /* Each l_24 entry read here is 6, so the loop breaks at g_26 = 0. */
                if (l_24[g_26][(p_13 + 1)])
                    break;
                (*l_64) &= l_24[p_13][(p_13 + 1)];
            }
            for (g_26 = 0; (g_26 <= 1); g_26 += 1)
            { 
                int32_t *l_65;
                int32_t *l_66;
                int32_t *l_67;
                int32_t *l_68[2][2];
                uint16_t *l_86;
                uint32_t l_90;
                uint32_t l_91;
                int i, j;
                l_65 = &g_55[3][1];
                l_66 = &g_55[3][2];
                l_67 = &g_55[1][1];
                l_68[0][0] = &g_55[2][3];
                l_68[0][1] = &g_55[2][3];
                l_68[1][0] = &g_55[2][3];
                l_68[1][1] = &g_55[2][3];
                l_86 = &g_87;
                l_90 = 0xA3BAB648;
                l_91 = 0x2CCAF28F;
                /* l_73 is uint8_t, so it counts up from 8 and wraps after 255. */
                l_73++;
                (*l_67) = (g_5 != (safe_div_func_int16_t_s_s((((l_92 |= ((safe_lshift_func_int16_t_s_s((((!l_81) < ((((safe_rshift_func_uint16_t_u_u(l_72, ((safe_rshift_func_uint16_t_u_s((((++(*l_86)) , (g_3 , (p_13 | l_73))) <= 0x135235ED), 14)) , l_73))) && p_13) != l_90) & l_91)) || p_13), l_81)) < (*l_61))) < 4294967289U) , l_69), (-10))));
                if (l_69)
                    continue;
                if (l_69)
                    continue;
            }
            for (l_92 = 0; (l_92 <= 1); l_92 += 1)
            { 
                int16_t *l_98;
                int16_t *l_100;
                uint8_t l_102;
                uint32_t *l_103;
                uint32_t *l_104[1];
                int i, j;
                l_98 = &g_56;
                l_100 = &g_101;
                l_102 = 0xDD;
                l_103 = (void*)0;
                for (i = 0; i < 1; i++)
                    l_104[i] = &g_105;
                /* l_72 keeps its nonzero start value, so this loop breaks on its first pass. */
                if (l_72)
                    break;
                g_55[p_13][(p_13 + 2)] |= ((g_105 = ((safe_mod_func_uint16_t_u_u((0x48D4 & (safe_lshift_func_uint16_t_u_u(p_13, ((((*l_100) = (g_99 = ((*l_98) = (((void*)0 != l_97) || p_13)))) , g_3) >= l_102)))), l_73)) <= 0x5100589B)) >= 0U);
                g_18[0] = &g_55[p_13][(p_13 + 2)];
                if (p_13)
                    break;
            }
            for (g_26 = 0; (g_26 <= 1); g_26 += 1)
            { 
                int32_t *l_106;
                l_106 = &g_55[1][2];
                (*l_106) &= ((void*)0 == &g_18[0]);
                /* While g_3 is nonzero, this jumps back to lbl_107 and redoes the func_14 call and
                   all that follows, now with p_13 as a loop counter. */
                if (g_3)
                    goto lbl_107;
            }
        }
        /* safe_rshift_func_int16_t_s_s(5, 12) is 0, so the shift count applied to 1U is (0 >
           g_55[1][1]) xor p_13. */
        l_70 = ((&l_70 == &g_4) | ((safe_rshift_func_uint16_t_u_u(1U, (((safe_rshift_func_int16_t_s_s(5, 12)) > g_55[1][1]) ^ p_13))) , (*l_61)));
        (*l_112) = 0x591EAE96;
        if (((p_13 <= 4294967295U) & ((0xD10A && (g_99 , (g_87 |= ((g_99 ^ p_13) , 1U)))) <= p_13)))
        { 
            int32_t **l_115;
            l_115 = (void*)0;
            (*l_112) = (((safe_add_func_uint16_t_u_u(((&l_61 == l_115) & (safe_unary_minus_func_int32_t_s((safe_mul_func_uint16_t_u_u((safe_div_func_uint16_t_u_u(((safe_add_func_int16_t_s_s(0, (*l_61))) ^ p_13), p_13)), p_13))))), 65535U)) > p_13) & 0xDC407447);
        }
        else
        { 
            int32_t l_135;
            uint8_t l_157;
            int32_t l_199;
            int32_t l_204;
            int32_t l_205;
            int32_t l_208;
            l_135 = 0;
            l_157 = 0x65;
            l_199 = 0xA0EB5DC2;
            l_204 = 1;
            l_205 = 0x8F8D087C;
            l_208 = (-1);
lbl_216:
            if ((*l_61))
            { 
                int32_t *l_136;
                int32_t **l_139;
                uint32_t l_149;
                int16_t *l_150[1][2];
                int i, j;
                l_136 = &l_71;
                l_139 = &l_136;
                l_149 = 9U;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_150[i][j] = &g_101;
                }
                (*l_136) ^= (safe_rshift_func_int16_t_s_u((safe_rshift_func_uint16_t_u_u((((0x4573 || (((((safe_mul_func_int16_t_s_s(((safe_rshift_func_int16_t_s_u(((safe_mul_func_uint16_t_u_u(0x5258, (safe_add_func_int32_t_s_s((*l_61), (*l_61))))) && ((((((*l_61) <= g_55[0][2]) < (-9)) == l_135) , (*l_61)) , (*l_112))), 4)) < l_135), g_101)) != l_135) , (*l_61)) , g_105) >= p_13)) & p_13) , (*l_61)), 12)), 15));
                (*l_139) = func_14((((&l_70 != (void*)0) != 0x9E22) , g_55[3][3]), (safe_div_func_int32_t_s_s((*l_112), l_135)), &g_55[0][3]);
                /* 0U && ... short-circuits, so neither the division nor the store of p_13 into
                   *l_112 happens. The comma then yields 0xFE97C8AD, which differs from l_135 = 0,
                   so g_56, g_101 and l_70 all become 0. */
                l_70 = ((g_101 = (g_56 = (l_135 == ((0U && (safe_div_func_uint32_t_u_u((safe_add_func_uint16_t_u_u((safe_add_func_int32_t_s_s((p_13 || (safe_add_func_int32_t_s_s(((*l_112) = p_13), l_148))), l_149)), 0x847B)), 0x707698F8))) , 0xFE97C8AD)))) ^ l_135);
                /* A nonzero g_87 sends control back to lbl_216 to test *l_61 again. */
                if (g_87)
                    goto lbl_216;
            }
            else
            { 
                uint32_t *l_172;
                uint16_t *l_176;
                int32_t *l_179;
                int32_t *l_180;
                int32_t *l_181;
                int32_t *l_182;
                int32_t *l_183;
                int32_t l_184;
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
                int32_t *l_197[1][2];
                int32_t **l_215;
                int i, j;
                l_172 = (void*)0;
                l_176 = &l_148;
                l_179 = (void*)0;
                l_180 = &g_55[3][2];
                l_181 = (void*)0;
                l_182 = &l_71;
                l_183 = &g_175[0][0];
                l_184 = 0x1B42956F;
                l_185 = (void*)0;
                l_186 = (void*)0;
                l_187 = &l_71;
                l_188 = &g_175[0][0];
                l_189 = &g_175[0][0];
                l_190 = &g_55[3][2];
                l_191 = (void*)0;
                l_192 = &g_175[0][1];
                l_193 = &g_175[0][0];
                l_194 = &l_72;
                l_195 = (void*)0;
                l_196 = &l_184;
                l_215 = &l_197[0][0];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_197[i][j] = (void*)0;
                }
                (*l_112) = (safe_mod_func_int16_t_s_s((((safe_div_func_uint32_t_u_u(0xA58C66C5, p_13)) || (safe_sub_func_int32_t_s_s(((l_157 || (safe_rshift_func_uint16_t_u_s(0U, 10))) | (((safe_div_func_int16_t_s_s((safe_add_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u((safe_unary_minus_func_int16_t_s((p_13 > p_13))), (*l_61))), l_167)), p_13)) >= (-4)) , 0)), g_87))) , 0x901C), g_26));
                if (g_99)
                    goto lbl_216;
                (*l_112) = (safe_div_func_int16_t_s_s(g_4, ((safe_mod_func_int32_t_s_s(((g_87 , l_172) != l_25), (safe_mul_func_uint16_t_u_u((--(*l_176)), p_13)))) | g_175[0][1])));
                g_212++;
                (*l_215) = &l_209[0];
            }
            /* l_198 steps 23, 19, 15, so the body runs twice and the two xors with one constant
               cancel, leaving *l_112 as it was. */
            for (l_198 = 23; (l_198 > 15); l_198 = safe_sub_func_uint32_t_u_u(l_198, 4))
            { 
                (*l_112) ^= 0xEF234CEB;
            }
        }
    }
    else
    { 
        return p_13;
    }
    l_61 = &l_198;
    return p_13;
}



/* Inside one expression it writes *p_17 and g_18[0] and stores a checked int16_t product in l_41.
   It then returns &g_4 from the first pass of its last loop. */
static int32_t * func_14(int16_t  p_15, int16_t  p_16, int32_t * p_17)
{ 
    int32_t l_41;
    int32_t **l_42;
    int32_t **l_43;
    int32_t *l_44;
    int32_t l_57;
    l_41 = 0x560131B3;
    l_42 = (void*)0;
    l_43 = &g_18[0];
    l_44 = &l_41;
    l_57 = 0xFCB68B63;
    (*l_44) = (safe_mul_func_int16_t_s_s(((((safe_div_func_int16_t_s_s((((((safe_add_func_int32_t_s_s(((*p_17) = (g_4 & ((((safe_sub_func_int32_t_s_s((!p_15), ((*p_17) | 0U))) <= ((safe_unary_minus_func_uint32_t_u(((((*l_43) = (((safe_mod_func_uint32_t_u_u((safe_div_func_int16_t_s_s((l_41 , 0x333D), (-1))), g_26)) , g_26) , p_17)) == p_17) != 0U))) == (*p_17))) != g_5) == p_16))), 1)) , (**l_43)) , (-10)) , 0) | g_5), (-8))) == 9) & 1U) <= p_15), (-7)));
    for (g_26 = 0; (g_26 <= 0); g_26 += 1)
    { 
        int32_t l_45;
        uint16_t l_53;
        int i;
        l_45 = 0xF5427E55;
        l_53 = 1U;
        /* l_45 is nonzero, so the loop breaks at once and leaves g_26 at 0. */
        if (l_45)
            break;
        for (l_41 = 0; (l_41 <= 0); l_41 += 1)
        { 
            int32_t *l_54;
            l_54 = &g_55[3][2];
            l_57 ^= ((g_5 < (0U ^ (p_16 , ((*l_54) |= ((((safe_rshift_func_uint16_t_u_s((!0x794A), 12)) , (safe_div_func_uint16_t_u_u(((safe_add_func_uint16_t_u_u((g_5 <= p_16), (*l_44))) > g_3), 0x27C8))) || l_53) >= 65535U))))) <= g_56);
        }
    }
    /* The body returns on the first pass, with p_15 = -16, so &g_4 is the result. */
    for (p_15 = (-16); (p_15 != 27); p_15++)
    { 
        int32_t *l_60;
        l_60 = &g_4;
        return l_60;
    }
    return &g_55[3][2];
}





/* main calls this before anything reads the globals; it also points g_18[0] at g_5 and g_281 at
   g_87. */
static void kx_set_globals(void)
{
    g_3 = 0x606DE713;
    g_4 = 1;
    g_5 = 0x26D2E858;
    g_18[0] = &g_5;
    g_26 = 4294967295U;
    /* Each row of g_55 alternates -1 and 0xACAFB12B. */
    g_55[0][0] = (-1);
    g_55[0][1] = 0xACAFB12B;
    g_55[0][2] = (-1);
    g_55[0][3] = 0xACAFB12B;
    g_55[1][0] = (-1);
    g_55[1][1] = 0xACAFB12B;
    g_55[1][2] = (-1);
    g_55[1][3] = 0xACAFB12B;
    g_55[2][0] = (-1);
    g_55[2][1] = 0xACAFB12B;
    g_55[2][2] = (-1);
    g_55[2][3] = 0xACAFB12B;
    g_55[3][0] = (-1);
    g_55[3][1] = 0xACAFB12B;
    g_55[3][2] = (-1);
    g_55[3][3] = 0xACAFB12B;
    g_56 = 0x3EEF;
    g_87 = 0x643A;
    g_99 = 0xE5C1CDF1;
    g_101 = 1;
    g_105 = 0U;
    g_175[0][0] = (-10);
    g_175[0][1] = (-10);
    g_175[0][2] = (-10);
    g_212 = 0xD2D848F5;
    g_263 = 0x4FB5;
    g_265 = 0U;
    g_281 = &g_87;
}

/* Order matters: globals are set, stdout is redirected, and the table is built, all before func_1
   runs and any value is hashed. Each transparent_crc adds four bytes, so g_55's 16 entries add 64
   bytes and g_175's 3 add 12. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* Zero keeps the per-index printf lines off, so the only output is the checksum line. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_55[i][j], "g_55[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_101, "g_101", print_hash_value);
    transparent_crc(g_105, "g_105", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_175[i][j], "g_175[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_212, "g_212", print_hash_value);
    transparent_crc(g_263, "g_263", print_hash_value);
    transparent_crc(g_265, "g_265", print_hash_value);
    /* Inverting the context is the closing step of CRC-32, giving the value printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
