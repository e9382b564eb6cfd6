/* csmith seed 1229, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits for UDRE0 in UCSR0A to report the transmit register empty, then sends c through UDR0. f is
   unused and the result is always 0. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream over kx_putc; platform_main_begin makes it stdout on AVR. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR these names are plain char, int and long, so their widths and unsigned wraparound follow
   the host. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* CRC-32 table, one entry per byte value, filled by crc32_gentab before any byte is hashed. */
uint32_t crc32_tab[256];
/* Running CRC state. It is preset to all ones, and its result depends on the order in which bytes
   arrive. */
uint32_t crc32_context;

/* Each entry is byte i run through eight conditional shift-and-XOR steps, lowest bit first; the
   state is then preset. It must precede transparent_crc. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Shifts right once per bit, XORing in the constant when the bit shifted out was set. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* The preset makes leading zero bytes count; main removes it with a final XOR. */
    crc32_context = 0xFFFFFFFFUL;
}

/* The low byte of state XOR b indexes the table, and the entry is XORed with the state shifted
   down a byte. For state 0xFFFFFFFF and b = 0x12, the index is 0xED. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes val as four bytes, lowest first; vname and flag are ignored. A negative global is
   converted to uint32_t first, so -1 adds four 0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, turns on the UART transmitter and routes stdout to kx_out, which has to happen before
   printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hex; flag is unused. On AVR, clearing interrupts before sleep_mode leaves
   nothing to wake the core, so execution stops there. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 when the sum would leave 16 bits; 32000 + 1000 exceeds 32767 - 1000 = 31767, so
   32000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* The same at 32 bits: 2147483647 + 1 returns 2147483647. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Wraps modulo uint16_t's range; no guard is needed for unsigned types. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

/* Wraps modulo uint32_t's range. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor or -32768 / -1 returns si1. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* A zero divisor or -2147483648 / -1 returns si1, so 9 / 0 is 9. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor is guarded; it returns si1. */
uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Falls back to left for a negative left, counts outside 0..15, or a left above 32767 >> right.
   Example: 1 << 4 passes (1 <= 2047) and gives 16. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The signed-left shift with an unsigned count; the same fallbacks apart from the negative-count
   test. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Counts outside 0..15 return left, as does a left above 65535 >> right. With right 15 the bound
   is 1, so any left above 1 comes back unchanged. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* The same without the negative-count test. A left of 65535 returns 65535 for every count, since
   counts 1..15 fail the bound and 0 shifts by nothing. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* A zero divisor or -32768 % -1 returns si1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* 32-bit remainder with the same two fallbacks. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* Only a zero divisor is guarded; it returns si1. */
uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Only a zero divisor is guarded; it returns si1. */
uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Checks each sign combination against the limit divided by the other factor and returns si1 on
   overflow. Example: 300 * 200 fails because 300 > 32767 / 200 = 163. */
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

/* Widening to unsigned int makes the product wrap rather than overflow a signed int. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned as is, avoiding an implementation-defined right shift; counts
   outside 0..15 also return left. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

/* The same with an unsigned count. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Counts outside 0..15 return left; otherwise a plain shift, so 1 >> 5 is 0. */
uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* Only counts of 16 or more are guarded. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Returns si1 when si1 - si2 would leave 16 bits. Example: -32000 - 1000 has -32768 + 1000 =
   -31768, and -32000 is below it, so -32000 comes back. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* The 32-bit form of the same check. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unguarded unsigned difference; it wraps. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* Unguarded unsigned difference; it wraps. */
uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -32768 has no 16-bit negation, so it is returned unchanged; 1 gives -1. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* -2147483648 is returned unchanged; any other value is negated. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* Globals shared by func_1, func_5, func_10 and func_29. kx_set_globals sets them, and main hashes
   the non-pointer ones. */
static uint8_t g_16;
static int32_t g_25[1];
static uint16_t g_27;
static int16_t g_50;
static uint32_t g_92[4][3];
static uint32_t g_94;
static int16_t g_155;
static int32_t g_178;
/* g_181 points at g_182, which starts null; func_5 copies g_181 into a local. */
static int32_t **g_182;
static int32_t ***g_181;
static uint32_t g_212;
static int32_t g_224;
static int32_t *g_236;
static int16_t *g_250;
static int32_t ***g_263;
static uint8_t g_266;
/* g_280 points at g_281, which points at g_92[0][0], so *g_281 reads that element; g_270 and g_318
   start null. */
static uint32_t ***g_270;
static uint32_t *g_281;
static uint32_t **g_280;
static uint32_t ***g_318;
static uint16_t g_324;
static uint32_t g_325;
static uint8_t g_334;
/* Set by kx_set_globals and hashed by main without being used by any of the func_ functions. */
static uint32_t g_440;



static int32_t  func_1(void);
static int16_t  func_5(uint8_t  p_6, uint16_t  p_7, int16_t  p_8, uint8_t  p_9);
static uint8_t  func_10(uint16_t  p_11, int16_t  p_12, uint16_t  p_13, uint32_t  p_14, int32_t  p_15);
static int16_t  func_29(int32_t  p_30, uint32_t  p_31);




/* Runs the generated computation: the long if test drives func_10 and func_5, which write many
   globals, before a counting loop rewrites g_324, g_178 and g_25[0]. Returns g_325, which main
   discards. */
static int32_t  func_1(void)
{ 
    int32_t l_23;
    int32_t *l_24;
    uint16_t *l_26;
    int32_t ** * l_262;
    uint32_t l_264;
    uint32_t *l_275;
    uint32_t **l_274;
    uint32_t ***l_273;
    int32_t l_290;
    int32_t l_303;
    int32_t l_304;
    int16_t l_307;
    int32_t l_308;
    int32_t l_310;
    int32_t l_312;
    int32_t l_313[3];
    uint32_t l_315;
    int32_t l_330;
    uint8_t l_331;
    int32_t *l_335;
    int32_t l_336;
    int32_t *l_337;
    int32_t *l_338[2][2];
    uint32_t l_339;
    uint32_t l_357;
    int32_t ****l_405[1][4];
    int32_t * l_444[4][3];
    int32_t **l_445;
    int i, j;
    l_23 = 3;
    l_24 = &g_25[0];
    l_26 = &g_27;
    l_262 = &g_182;
    l_264 = 0xE45B5AED;
    l_275 = &l_264;
    l_274 = &l_275;
    l_273 = &l_274;
    l_290 = (-1);
    l_303 = 0xF5465FD2;
    l_304 = 1;
    l_307 = 0xB30C;
    l_308 = 0;
    l_310 = 0x2137F949;
    l_312 = 0xBB26B3C8;
    l_315 = 1U;
    l_330 = 0x16F114F8;
    l_331 = 0x8C;
    l_335 = &g_25[0];
    l_336 = 0xC7C2ADE9;
    l_337 = (void*)0;
    l_338[0][0] = (void*)0;
    l_338[0][1] = (void*)0;
    l_338[1][0] = (void*)0;
    l_338[1][1] = (void*)0;
    l_339 = 0U;
    l_357 = 0xDA681A5B;
    l_444[0][0] = &l_308;
    l_444[0][1] = &l_308;
    l_444[0][2] = &l_308;
    l_444[1][0] = &l_313[2];
    l_444[1][1] = &l_313[2];
    l_444[1][2] = &l_313[2];
    l_444[2][0] = &l_308;
    l_444[2][1] = &l_308;
    l_444[2][2] = &l_308;
    l_444[3][0] = &l_313[2];
    l_444[3][1] = &l_313[2];
    l_444[3][2] = &l_313[2];
    l_445 = &l_335;
    for (i = 0; i < 3; i++)
        l_313[i] = 0xA4E60599;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_405[i][j] = &g_181;
    }
    /* func_10 runs before func_5, since its result is func_5's first argument; building func_10's
       arguments stores g_25[0] = 3 and a new g_27. Whatever safe_mod returns, ANDing with
       4294967288U clears the low three bits and ~ sets them, so the test is always true. */
    if ((~((safe_mod_func_int16_t_s_s(func_5(func_10(g_16, (safe_add_func_uint16_t_u_u((g_16 == ((safe_div_func_uint16_t_u_u(((*l_26) = ((((0x38E8 && (safe_mul_func_int16_t_s_s(((((*l_24) = l_23) & (l_23 && g_16)) != 0), g_16))) || (*l_24)) < 0x043EEF7D) && g_25[0])), (-2))) , g_25[0])), 0U)), l_23, g_16, l_23), g_178, l_23, g_178), l_23)) & 4294967288U)))
    { 
        int16_t l_261;
        int32_t l_265;
        int32_t l_267[2][3];
        uint32_t **l_279;
        int32_t l_301;
        uint16_t *l_323;
        int32_t **l_326;
        int i, j;
        l_261 = 0x5696;
        l_265 = 1;
        l_267[0][0] = 0x4B1154DA;
        l_267[0][1] = 0xB44118C5;
        l_267[0][2] = 0xB44118C5;
        l_267[1][0] = 0x4B1154DA;
        l_267[1][1] = 0xB44118C5;
        l_267[1][2] = 0xB44118C5;
        l_279 = &l_275;
        l_301 = 1;
        l_323 = &g_324;
        l_326 = &l_24;
        /* l_262 and g_263 both hold &g_182, so *l_24 (g_25[0]) becomes 1 and the comma makes
           l_267[1][0] 1. Then 1 || ... is 1, which differs from 0x2EE6DEFC, so the first branch
           runs; l_265 becomes 1. */
        if ((((l_267[1][0] = ((safe_add_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_s(1, 4)) | ((l_265 = (l_261 >= (((*l_24) = (l_262 == g_263)) , ((l_264 | (*l_24)) == 0U)))) & g_266)), l_261)) , (*l_24))) || 0x3B1E9347) != 0x2EE6DEFC))
        { 
            /* g_212 is written only by kx_set_globals (to 0), so the shift gives 0. g_25[0]
               becomes 0 and the else branch runs. */
            if (((*l_24) &= (safe_lshift_func_uint16_t_u_u(g_212, 11))))
            { 
                uint32_t ****l_271;
                uint32_t ****l_272[2];
                int i;
                l_271 = (void*)0;
                for (i = 0; i < 2; i++)
                    l_272[i] = &g_270;
                l_273 = g_270;
            }
            else
            { 
                uint16_t l_276;
                l_276 = 0x7E3B;
                l_276++;
            }
        }
        else
        { 
            uint32_t l_284;
            int32_t l_289;
            int32_t l_302;
            int32_t l_305;
            int32_t l_306;
            int32_t l_309;
            int32_t l_311;
            int32_t l_314;
            l_284 = 4U;
            l_289 = 0x982D3B84;
            l_302 = (-2);
            l_305 = 1;
            l_306 = (-1);
            l_309 = (-3);
            l_311 = 7;
            l_314 = 0x2D4A1152;
            if ((((*l_273) = l_279) == g_280))
            { 
                int32_t **l_285;
                uint32_t **l_286;
                uint32_t ***l_287;
                uint32_t ***l_288;
                l_285 = &g_236;
                l_286 = (void*)0;
                l_287 = (void*)0;
                l_288 = &l_279;
                (*l_285) = (((safe_mod_func_uint32_t_u_u(0x36CD7EB5, 0xD3D8FC9C)) ^ l_284) , &g_25[0]);
                (*l_288) = ((*l_273) = l_286);
            }
            else
            { 
                int32_t *l_291;
                int32_t *l_292;
                int32_t *l_293;
                int32_t *l_294;
                int32_t *l_295;
                int32_t *l_296;
                int32_t *l_297;
                int32_t *l_298;
                int32_t *l_299;
                int32_t *l_300[4];
                int i;
                l_291 = (void*)0;
                l_292 = &l_267[1][0];
                l_293 = &l_267[1][0];
                l_294 = (void*)0;
                l_295 = (void*)0;
                l_296 = &g_178;
                l_297 = &l_265;
                l_298 = (void*)0;
                l_299 = &g_178;
                l_300[0] = &l_265;
                l_300[1] = &l_265;
                l_300[2] = &l_265;
                l_300[3] = &l_265;
                l_289 |= l_265;
                l_315--;
            }
        }
        /* The comma turns the outer test into (void*)0 == l_323, which is 0 because l_323 holds
           &g_324, so g_325 is ORed with 0. The expression still stores g_270, g_318 and g_27 and
           reads g_92[0][0] through g_281. */
        g_325 |= (((((g_270 = &g_280) != (g_318 = &l_274)) > (((*g_281) == (safe_lshift_func_uint16_t_u_s(((*l_26) &= 0xE07E), 15))) > (safe_lshift_func_uint16_t_u_s(l_301, 15)))) , (void*)0) == l_323);
        (*l_326) = &g_178;
    }
    else
    { 
        int32_t l_327;
        int32_t *l_328;
        int32_t *l_329[4];
        int i;
        l_327 = 0x6843E888;
        l_328 = (void*)0;
        l_329[0] = &l_308;
        l_329[1] = &l_308;
        l_329[2] = &l_308;
        l_329[3] = &l_308;
        l_331++;
        g_334 = (*l_24);
        (*l_24) = 0xD5245263;
    }
    ++l_339;
    /* -6 converts to a value near uint16_t's top, so the test passes at entry. Adding 7 wraps to 1
       when stored back, so the body runs once and g_324 ends at 1. */
    for (g_324 = (-6); (g_324 >= 21); g_324 = safe_add_func_uint32_t_u_u(g_324, 7))
    { 
        int32_t *l_344;
        uint16_t l_369;
        int32_t l_392;
        uint8_t l_421;
        int32_t l_429;
        int32_t l_436;
        int32_t l_437;
        l_344 = &g_25[0];
        l_369 = 0x26C4;
        l_392 = 0xA1302F32;
        l_421 = 0x50;
        l_429 = 1;
        l_436 = 0;
        l_437 = 7;
        l_337 = l_344;
        /* g_25[0] and g_178 both receive 0xC83E2762 converted to int32_t; nothing later in func_1
           changes them. */
        g_178 = ((*l_344) = 0xC83E2762);
        /* l_315 counts 2, 4, ..., 50 and stops on reaching 52: 25 passes, each only setting
           locals. */
        for (l_315 = 2; (l_315 != 52); l_315 = safe_add_func_uint16_t_u_u(l_315, 2))
        { 
            uint32_t l_349;
            int16_t l_365;
            uint32_t l_366;
            uint32_t l_368[3];
            int32_t l_391;
            int32_t l_393[1][1];
            uint32_t ****l_403;
            int16_t *l_404;
            uint8_t l_406;
            int16_t l_428;
            int32_t l_432[3][2];
            int16_t l_438;
            int i, j;
            l_349 = 0xF3BCAA90;
            l_365 = 0x75B9;
            l_366 = 1U;
            l_391 = (-1);
            l_403 = &g_318;
            l_404 = &l_365;
            l_406 = 0x91;
            l_428 = 9;
            l_432[0][0] = 0x05921445;
            l_432[0][1] = 0x05921445;
            l_432[1][0] = 0x05921445;
            l_432[1][1] = 0x05921445;
            l_432[2][0] = 0x05921445;
            l_432[2][1] = 0x05921445;
            l_438 = 0x484E;
            for (i = 0; i < 3; i++)
                l_368[i] = 4294967295U;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_393[i][j] = 0xA1EDDD83;
            }
        }
    }
    (*l_445) = l_444[0][1];
    return g_325;
}



/* Branches on g_25[0], then computes a test that sets p_8, g_27 and g_250 and points g_236 at a
   local. It returns l_256 (65534 as int16_t) unless a loop return fires. */
static int16_t  func_5(uint8_t  p_6, uint16_t  p_7, int16_t  p_8, uint8_t  p_9)
{ 
    int32_t ***l_183;
    int32_t l_206;
    uint32_t *l_207;
    int32_t l_214;
    int32_t l_220;
    int32_t l_223[4][1];
    int16_t l_225;
    uint16_t l_226;
    int32_t *l_234;
    int32_t **l_235[2];
    int16_t *l_242[3];
    uint16_t *l_248;
    int16_t **l_249[4][2];
    uint16_t l_256;
    int i, j;
    l_183 = &g_182;
    l_206 = 5;
    l_207 = (void*)0;
    l_214 = 0;
    l_220 = 0xB1FE12C4;
    l_223[0][0] = 0;
    l_223[1][0] = (-4);
    l_223[2][0] = 0;
    l_223[3][0] = (-4);
    l_225 = 0x1F4F;
    l_226 = 0U;
    l_234 = &l_223[0][0];
    l_248 = &g_27;
    l_256 = 65534U;
    for (i = 0; i < 2; i++)
        l_235[i] = &l_234;
    for (i = 0; i < 3; i++)
        l_242[i] = &g_155;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_249[i][j] = (void*)0;
    }
/* Target of the goto lbl_253 in the final loop, taken while p_6 is nonzero, which repeats
   everything from this test. */
lbl_253:
    /* Nonzero exactly when g_25[0], as uint16_t, is nonzero: values above 65535 >> 5 = 2047 come
       back unchanged, and smaller ones are shifted left by 5. */
    if ((safe_lshift_func_uint16_t_u_s(g_25[0], 5)))
    { 
        uint32_t **l_208;
        uint32_t **l_209;
        uint32_t *l_211[4][4];
        uint32_t **l_210;
        int32_t l_213;
        int i, j;
        l_208 = (void*)0;
        l_209 = (void*)0;
        l_211[0][0] = &g_212;
        l_211[0][1] = &g_212;
        l_211[0][2] = &g_212;
        l_211[0][3] = &g_212;
        l_211[1][0] = &g_212;
        l_211[1][1] = &g_212;
        l_211[1][2] = &g_212;
        l_211[1][3] = &g_212;
        l_211[2][0] = &g_212;
        l_211[2][1] = &g_212;
        l_211[2][2] = &g_212;
        l_211[2][3] = &g_212;
        l_211[3][0] = &g_212;
        l_211[3][1] = &g_212;
        l_211[3][2] = &g_212;
        l_211[3][3] = &g_212;
        l_210 = &l_211[0][3];
        l_213 = 0xE4574D66;
        /* l_183 now equals g_181, that is &g_182. */
        l_183 = g_181;
        /* The initialisation stores -16, which converts to a value near uint32_t's top, in g_94.
           The < 55 test then fails at entry, so p_6 is not returned here but g_94 has changed. */
        for (g_94 = (-16); (g_94 < 55); ++g_94)
        { 
            return p_6;
        }
        /* The outer shift returns 65535 for every count, so l_206 becomes 65535. Evaluating the
           count still masks g_25[0] and points l_211[0][3] at g_94. */
        l_206 = (safe_lshift_func_uint16_t_u_u(65535U, (safe_lshift_func_uint16_t_u_u((((safe_add_func_int32_t_s_s((g_25[0] &= (safe_add_func_int32_t_s_s((safe_rshift_func_int16_t_s_s(((safe_add_func_int32_t_s_s((safe_sub_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((safe_add_func_int32_t_s_s((safe_rshift_func_uint16_t_u_s((2 > ((l_206 >= (l_207 != ((*l_210) = &g_94))) != p_8)), 15)), g_178)), l_213)), p_8)), l_213)) > p_8), 6)), l_213))), l_214)) == 0x69ED) , g_178), g_94))));
    }
    else
    { 
        uint16_t *l_217;
        int32_t *l_218;
        int32_t *l_219[1][2];
        int32_t l_221;
        int32_t l_222[2][3];
        int i, j;
        l_217 = &g_27;
        l_218 = &g_178;
        l_221 = 0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_219[i][j] = &g_25[0];
        }
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_222[i][j] = 1;
        }
        (*l_218) = (safe_lshift_func_uint16_t_u_s(((*l_217) &= p_8), g_50));
        l_226++;
        /* Stores 25 into g_27 even though 25 fails <= 17, so the body is skipped but g_27 changes. */
        for (g_27 = 25; (g_27 <= 17); --g_27)
        { 
            int32_t l_233;
            l_233 = 0x4996D6FC;
            if ((safe_lshift_func_int16_t_s_s(l_233, 13)))
            { 
                return l_233;
            }
            else
            { 
                (*l_218) = 0x650B3E28;
            }
        }
    }
    g_236 = l_234;
    /* ORing with the nonzero constant gives 1, so the unary minus yields -1 and l_223[0][0]
       becomes -1, taking the first branch. The left side still runs: it sets p_8, sets g_27 to 1
       (g_92[0][0] || 0x8A86 is 1), and sets g_250 to null through the comma. */
    if (((*l_234) = (safe_unary_minus_func_int16_t_s((((safe_mul_func_int16_t_s_s((p_8 = (safe_rshift_func_uint16_t_u_s(p_6, g_94))), (safe_sub_func_int32_t_s_s(0x6BEB1678, (p_6 & (((g_250 = ((safe_mul_func_int16_t_s_s((~((((*l_248) = (g_92[0][0] || 0x8A86)) & 0x74B0) , p_9)), g_92[3][1])) , (void*)0)) == (void*)0) , p_9)))))) <= (-3)) || 0xF5FCE747)))))
    { 
        int32_t *l_251;
        l_251 = &l_220;
        g_236 = l_251;
    }
    else
    { 
        int32_t *l_252;
        l_252 = &g_178;
        for (p_9 = 0; (p_9 <= 1); p_9 += 1)
        { 
            int i;
            l_252 = l_252;
            if (p_6)
                goto lbl_253;
            (*l_234) &= ((safe_rshift_func_uint16_t_u_u(65530U, 0)) ^ (-1));
        }
    }
    return l_256;
}



/* Tests against func_29, rewrites g_25[0] and g_16, and walks nested loops whose first l_72 pass
   returns g_25[0] as uint8_t. The goto lbl_170 branch reruns the middle section. */
static uint8_t  func_10(uint16_t  p_11, int16_t  p_12, uint16_t  p_13, uint32_t  p_14, int32_t  p_15)
{ 
    uint16_t l_28;
    uint8_t l_32;
    uint32_t l_41;
    int16_t l_51;
    int32_t *l_53;
    int32_t l_72;
    int32_t l_73[2][3];
    int32_t l_90;
    int32_t **l_138;
    int32_t ***l_137;
    int16_t l_144;
    uint32_t l_163;
    int i, j;
    l_28 = 0x1459;
    l_32 = 0U;
    l_41 = 0x1B4373C9;
    l_51 = (-4);
    l_53 = &g_25[0];
    l_72 = 0xD2B77DEE;
    l_73[0][0] = 0;
    l_73[0][1] = 0x497A14F8;
    l_73[0][2] = 0;
    l_73[1][0] = 0;
    l_73[1][1] = 0x497A14F8;
    l_73[1][2] = 0;
    l_90 = 0x5E52939A;
    l_138 = &l_53;
    l_137 = &l_138;
    l_144 = 6;
    l_163 = 0xFE09AD7C;
    /* func_29 returns its fixed value, so this compares a 0 or 1 against l_35 as int16_t; the
       comma discards g_16 >= l_28. */
    if (((g_27 < ((g_16 >= l_28) , p_14)) > func_29(g_27, l_32)))
    { 
        int32_t *l_38;
        l_38 = &g_25[0];
        (*l_38) |= (safe_lshift_func_uint16_t_u_s(65527U, ((void*)0 == &g_25[0])));
    }
    else
    { 
        uint16_t l_47;
        int16_t *l_48;
        int16_t *l_49;
        int32_t *l_52;
        l_47 = 1U;
        l_48 = (void*)0;
        l_49 = &g_50;
        l_52 = &g_25[0];
        (*l_52) = ((safe_rshift_func_uint16_t_u_s(l_41, (((0x60E56979 | (((p_12 & ((p_14 || ((*l_49) ^= ((safe_div_func_int32_t_s_s((!((safe_add_func_int32_t_s_s(0x01904383, l_28)) ^ l_32)), l_47)) > 1))) ^ g_25[0])) & g_25[0]) & 0)) | l_51) , (-1)))) & g_25[0]);
    }
/* Target of goto lbl_170. Each jump rewrites g_25[0] and reruns both loops that follow. */
lbl_170:
    (*l_53) = 0x85184BF4;
    /* The checksummed g_16 is the counter: 48 passes from 0 to 47 leave it at 48. */
    for (g_16 = 0; (g_16 <= 47); ++g_16)
    { 
        int16_t *l_67;
        int32_t l_68;
        int32_t *l_70;
        int32_t **l_69;
        int32_t *l_71[1];
        uint8_t l_74;
        uint32_t *l_91;
        uint32_t *l_93;
        int i;
        l_67 = &g_50;
        l_68 = (-1);
        l_70 = &l_68;
        l_69 = &l_70;
        l_74 = 0x39;
        l_91 = &g_92[2][0];
        l_93 = &g_94;
        for (i = 0; i < 1; i++)
            l_71[i] = &g_25[0];
        (*l_53) = (safe_div_func_int16_t_s_s(((safe_sub_func_int16_t_s_s((g_25[0] , ((((safe_unary_minus_func_int32_t_s((safe_sub_func_uint16_t_u_u((0xA897 > (((safe_add_func_uint32_t_u_u((((*l_67) = ((safe_lshift_func_uint16_t_u_s(((void*)0 != &l_51), 5)) < (&p_12 == &p_12))) <= l_68), 0x775BEB37)) != p_14) | 0x3B083FFB)), l_68)))) && g_27) <= 1U) > g_25[0])), 0xBAF6)) || p_14), l_68));
        (*l_69) = &l_68;
        l_74++;
        (*l_53) = ((!((*l_93) ^= (safe_mod_func_uint16_t_u_u(p_14, ((*l_67) = (safe_mod_func_uint16_t_u_u(((safe_add_func_int32_t_s_s((0xD2E77923 == ((((((*l_91) ^= ((safe_lshift_func_int16_t_s_s((-5), ((&p_13 == ((safe_lshift_func_int16_t_s_u((safe_div_func_uint16_t_u_u(0x16C4, (-8))), 9)) , l_67)) || 4))) <= l_90)) < g_16) ^ (*l_53)) , &l_71[0]) == &l_71[0])), g_50)) && 8), p_12))))))) > g_25[0]);
    }
    /* Counts l_32 down from 26 toward 4, but the first pass already returns through the l_72 loop
       below. */
    for (l_32 = 26; (l_32 != 4); l_32--)
    { 
        uint32_t l_118[3];
        uint16_t *l_132;
        int32_t **l_135;
        int32_t ***l_134;
        int32_t l_139;
        int32_t l_140;
        int32_t l_141;
        int32_t l_142[3];
        int32_t l_143[4];
        int32_t *l_156;
        int32_t *l_157;
        int32_t *l_158;
        int32_t *l_159;
        int32_t *l_160;
        int32_t *l_161[2][3];
        int32_t l_162[4][1];
        int i, j;
        l_132 = &l_28;
        l_135 = &l_53;
        l_134 = &l_135;
        l_139 = 0x57D46BBF;
        l_140 = 1;
        l_141 = 0x0E031660;
        l_156 = &l_143[1];
        l_157 = &l_90;
        l_158 = &l_73[0][0];
        l_159 = &l_72;
        l_160 = &l_73[0][2];
        l_162[0][0] = 0xEB5C15DE;
        l_162[1][0] = 0x997C5296;
        l_162[2][0] = 0xEB5C15DE;
        l_162[3][0] = 0x997C5296;
        for (i = 0; i < 3; i++)
            l_118[i] = 0x993E846A;
        for (i = 0; i < 3; i++)
            l_142[i] = 0;
        for (i = 0; i < 4; i++)
            l_143[i] = (-4);
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_161[i][j] = &l_142[0];
        }
        /* The initialisation stores 13 in g_94 even though 13 fails == 43, so the body is skipped
           but g_94 changes. */
        for (g_94 = 13; (g_94 == 43); g_94 = safe_add_func_uint16_t_u_u(g_94, 6))
        { 
            int16_t *l_115;
            int32_t **l_117;
            int32_t ***l_116;
            uint8_t l_119;
            uint16_t *l_131;
            uint16_t **l_130[2][1];
            uint32_t *l_133;
            int32_t ****l_136[4];
            uint16_t l_145[1][2];
            uint16_t l_154;
            int i, j;
            l_115 = &l_51;
            l_117 = &l_53;
            l_116 = &l_117;
            l_119 = 1U;
            l_131 = (void*)0;
            l_133 = &l_118[2];
            l_154 = 0xBD73;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_130[i][j] = &l_131;
            }
            for (i = 0; i < 4; i++)
                l_136[i] = &l_134;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_145[i][j] = 0xC140;
            }
            g_25[0] = ((safe_add_func_int16_t_s_s(((g_27 , g_94) | ((safe_mod_func_int32_t_s_s(((safe_lshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_s((safe_div_func_int16_t_s_s((safe_rshift_func_int16_t_s_u((safe_sub_func_uint16_t_u_u((((*l_116) = ((safe_sub_func_uint32_t_u_u((*l_53), ((void*)0 != l_115))) , &l_53)) != &l_53), 0xB88C)), 7)), 9U)), 5)), g_16)) < 0U), 0xD9818953)) == l_118[2])), l_118[1])) == l_119);
            (*l_53) = ((l_137 = ((safe_sub_func_uint32_t_u_u((g_92[2][0] = ((safe_rshift_func_int16_t_s_s(g_27, (safe_rshift_func_int16_t_s_s(((g_27 || (safe_sub_func_uint32_t_u_u((4294967295U ^ (safe_rshift_func_int16_t_s_u(p_13, 10))), ((*l_133) ^= ((l_132 = (void*)0) == &p_13))))) | 0), (**l_117))))) , 1U)), 0xA4504AE8)) , l_134)) == (void*)0);
            ++l_145[0][1];
            g_155 ^= (((safe_sub_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u(((((p_12 <= (safe_div_func_uint16_t_u_u((p_14 > g_50), 7U))) <= 1) != 0xE2AE) ^ 1U), (***l_134))), l_154)) >= 8) > 1);
        }
        /* l_163 starts at 0xFE09AD7C, so it stays nonzero after the decrement. */
        --l_163;
        /* l_72 takes 0 then 1, reading l_73[0][1] and l_73[1][2], both inside the 2 by 3 array. */
        for (l_72 = 0; (l_72 <= 1); l_72 += 1)
        { 
            int i, j;
            (*l_156) = ((*l_53) = l_73[l_72][(l_72 + 1)]);
            /* A non-null pointer tests as 1, and 1 >> 5 is 0, then 0 >> 14 is 0. The else branch
               runs on the first pass. */
            if ((safe_rshift_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s(((void*)0 != l_161[l_72][l_72]), 5)), 14)))
            { 
                if (l_163)
                    goto lbl_170;
            }
            else
            { 
                uint16_t *l_175;
                l_175 = &l_28;
                (*l_135) = &g_25[0];
                (*l_157) |= (safe_mul_func_int16_t_s_s((g_155 >= (safe_mul_func_uint16_t_u_u(((*l_175) = ((g_92[2][2] < p_14) , (g_27 |= (p_12 || 1)))), 0x1A33))), p_11));
                /* l_134 leads to l_135 and then to l_53, just pointed at g_25[0], so func_10
                   returns g_25[0] as uint8_t. */
                return (***l_134);
            }
        }
    }
    return p_13;
}



/* Returns l_35 converted to int16_t. The loop sets p_30 to 0, which fails == -18, so g_25 is not
   written. */
static int16_t  func_29(int32_t  p_30, uint32_t  p_31)
{ 
    int32_t l_35;
    l_35 = 0xCB2D505B;
    for (p_30 = 0; (p_30 == (-18)); --p_30)
    { 
        for (p_31 = 0; (p_31 <= 0); p_31 += 1)
        { 
            int i;
            if (g_25[p_31])
                break;
        }
        for (p_31 = 0; p_31 < 1; p_31 += 1)
        {
            g_25[p_31] = 0x6983C17A;
        }
    }
    return l_35;
}





/* Sets each global at run time and wires the pointer chains; main calls it before anything else. */
static void kx_set_globals(void)
{
    g_16 = 0x4C;
    g_25[0] = 0;
    g_27 = 1U;
    g_50 = 0x3A67;
    g_92[0][0] = 4294967295U;
    g_92[0][1] = 0x08A91624;
    g_92[0][2] = 0U;
    g_92[1][0] = 4294967295U;
    g_92[1][1] = 4294967295U;
    g_92[1][2] = 0x08A91624;
    g_92[2][0] = 0x4CD7CE17;
    g_92[2][1] = 0x08A91624;
    g_92[2][2] = 0x08A91624;
    g_92[3][0] = 0x08A91624;
    g_92[3][1] = 0x891F15DE;
    g_92[3][2] = 0U;
    g_94 = 0x37901A93;
    g_155 = 0xFC12;
    g_178 = 0x4EE24118;
    g_182 = (void*)0;
    /* g_263 also holds &g_182, which is what makes func_1's l_262 == g_263 test 1. */
    g_181 = &g_182;
    g_212 = 0U;
    g_224 = 0xBFF18D2C;
    g_236 = &g_25[0];
    g_250 = &g_50;
    g_263 = &g_182;
    g_266 = 1U;
    g_270 = (void*)0;
    /* g_280 to g_281 to g_92[0][0]: the element func_1 reads as *g_281. */
    g_281 = &g_92[0][0];
    g_280 = &g_281;
    g_318 = (void*)0;
    g_324 = 0x69AC;
    g_325 = 0x96216E67;
    g_334 = 6U;
    g_440 = 3U;
}

/* Hashes g_16, g_25, g_27, g_50, all twelve g_92 in row-major order, then the scalars. Pointers
   are not hashed, and changing this order changes the checksum. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_16, "g_16", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_25[i], "g_25[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_92[i][j], "g_92[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_155, "g_155", print_hash_value);
    transparent_crc(g_178, "g_178", print_hash_value);
    transparent_crc(g_212, "g_212", print_hash_value);
    transparent_crc(g_224, "g_224", print_hash_value);
    transparent_crc(g_266, "g_266", print_hash_value);
    transparent_crc(g_324, "g_324", print_hash_value);
    transparent_crc(g_325, "g_325", print_hash_value);
    transparent_crc(g_334, "g_334", print_hash_value);
    transparent_crc(g_440, "g_440", print_hash_value);
    /* XOR with all ones undoes the preset and completes the CRC-32 value that is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
