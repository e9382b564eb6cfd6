/* csmith seed 11, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 bit of UCSR0A shows the USART0 transmit buffer is free, then writes
   the character to UDR0. It ignores the stream argument and always returns 0, so stdio counts
   every character as sent. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream that sends each output character through kx_putc. platform_main_begin
   points stdout at it, so printf output goes out over USART0. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR these typedefs provide the fixed-width names that stdint.h gives on AVR. Their real
   widths follow the host's char, int and long, so uint16_t and uint32_t can be wider than their
   names say. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds one entry per byte value. crc32_gentab fills it, and crc32_byte indexes it with the low 8
   bits of the register xor the input byte, so it must be generated before any value is folded in. */
uint32_t crc32_tab[256];
/* The running CRC register shared by crc32_byte and main. crc32_gentab sets it to all ones, and
   main xors the final value with all ones before printing it. */
uint32_t crc32_context;

/* Builds the lookup table and resets the running register. It must run before the first
   transparent_crc call, and calling it again would restart the checksum. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Each entry starts as its own index and goes through eight shift steps. A step with the
           low bit set shifts right and xors in the constant; otherwise it only shifts. For
           example, index 0 never has a set bit, so entry 0 stays 0. */
        crc = i;
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* The register starts at all ones rather than zero, so leading zero bytes still change the
       checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

/* Folds one byte into the register: it shifts the register right by 8 and xors in the table entry
   chosen by the low byte of register ^ b. The 0x00FFFFFF mask clears any bits above 24 after the
   shift, which matters where uint32_t is an unsigned long wider than 32 bits. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the low 32 bits of val into the checksum, low byte first. For example, 0xF34F feeds 0x4F,
   0xF3, 0x00, 0x00. A signed value is converted to uint32_t first, so -1 feeds four 0xFF bytes.
   vname and flag are not read. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR it enables only the USART0 transmitter and redirects stdout to kx_out. It must run before
   any printf. On other hosts it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex. %lX expects an unsigned long. On AVR, interrupts are then
   disabled and the CPU sleeps, so the program stops there instead of returning from main. flag is
   not read. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when both operands share a sign and the sum would pass 32767 or -32768;
   otherwise it returns the sum. Operands of opposite sign cannot overflow, so they skip the test.
   Example: 0x7000 + 0x1000 has 28672 > 32767 - 4096 = 28671, so it returns 0x7000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same guard as the 16-bit version, against the 32-bit limits. The limit is computed as a
   subtraction from the bound so the test itself cannot overflow. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps instead of being guarded. With a 16-bit uint16_t, 0xFFFF + 2 is narrowed
   on return and gives 1. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 when the divisor is 0, and for -32768 / -1, whose quotient 32768 cannot be
   represented. Otherwise C division truncates toward zero: -7 / 2 gives -3. */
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

/* Unsigned division only needs the zero-divisor guard, which returns si1 unchanged. */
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

/* Negative values and shift counts of 16 or more come back unchanged. So does any left above 32767
   >> right, since shifting it would pass 32767. Example: left 3, right 14 gives 32767 >> 14 = 1,
   and 3 > 1, so it returns 3; left 1 gives 16384. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Rejects negative and too-large counts, and any left whose set bits would be shifted past 65535.
   The cast to unsigned int keeps the shift from running on a promoted signed int. */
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

/* The guard matches safe_div_func_int16_t_s_s, because -32768 % -1 overflows the same way.
   Otherwise the remainder takes the dividend's sign: -7 % 2 gives -1. */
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

/* Checks each of the four sign combinations by dividing the bound by one operand before
   multiplying, and returns si1 if the product would leave range. Example: 200 * 200 has 32767 /
   200 = 163 < 200, so it returns 200. When si1 is 0, the si1 != 0 test avoids a division by zero
   and the product is 0. */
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

/* Both operands are cast to unsigned int so the product wraps instead of overflowing a promoted
   signed int. With a 16-bit uint16_t, 0x100 * 0x100 = 0x10000 comes back as 0. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Only non-negative values with a count from 0 to 15 are shifted. Anything else returns left
   unchanged, so no implementation-defined shift of a negative number happens. */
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

/* An unsigned count cannot be negative, so only the upper bound is checked. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* A negative si2 raises the result and a positive one lowers it, so each sign is checked against
   the bound it could cross. Example: si1 = 2147483647, si2 = -1 has 2147483647 + (-1) = 2147483646
   < si1, so it returns si1. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wraps rather than being guarded. With a 16-bit uint16_t, 0 - 1 gives 0xFFFF. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negation happens after promotion and is narrowed on return. With a 16-bit uint16_t, 1 gives
   0xFFFF and 0 gives 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* No global has an initialiser. kx_set_globals gives each one its starting value at run time, and
   main checksums the integer ones after func_1 returns. */
static uint8_t g_22;
static uint16_t g_46;
static uint16_t g_55;
static uint8_t g_56;
static int32_t g_60;
static int32_t g_66[1][1];
static uint16_t g_118[2];
static uint32_t g_119;
static int32_t g_169[4][4];
static int16_t g_186;
/* kx_set_globals makes g_215 point at g_216 and g_216 point at g_55, so both **g_215 and *g_216
   read g_55. */
static uint16_t *g_216;
static uint16_t **g_215;
static int32_t *g_220[1][3];
static int32_t g_228;
static uint32_t g_232[3][1];
static int32_t *g_256[3];
static int16_t g_269;
/* kx_set_globals builds the chain g_315 to g_316[0][0] to g_317 to g_118[1], so ***g_315 reads
   g_118[1]. */
static uint16_t *g_317;
static uint16_t * *g_316[1][4];
static uint16_t * **g_315;
static uint32_t g_358;
static uint8_t *g_374;
/* kx_set_globals makes g_373 point at g_374, which points at g_56. No function in this file
   reassigns g_373. */
static uint8_t * * g_373;



/* Prototypes let func_1 call the helpers defined after it. */
static uint8_t  func_1(void);
static int16_t  func_8(int32_t  p_9, int32_t  p_10, uint16_t  p_11);
static int32_t  func_13(int32_t  p_14, int32_t  p_15, uint8_t  p_16, uint8_t  p_17);
static int16_t  func_23(int32_t  p_24, int32_t  p_25, int16_t  p_26, uint16_t  p_27, uint32_t  p_28);




/* The only function main calls to change state. Its effect comes from the writes it and its
   helpers make to the globals; main discards the returned byte. */
static uint8_t  func_1(void)
{ 
    uint8_t l_12;
    uint32_t l_29;
    int32_t *l_227;
    uint16_t **l_331[2];
    uint16_t ** *l_330;
    int32_t l_334;
    int i;
    l_12 = 0xD2;
    l_29 = 3U;
    l_227 = &g_228;
    /* l_330 holds the address of l_331[1], which the loop below points at g_317. */
    l_330 = &l_331[1];
    l_334 = 0x4C1123FF;
    for (i = 0; i < 2; i++)
        l_331[i] = &g_317;
    /* Call arguments are evaluated before the call, so func_23 finishes first, then func_13, then
       func_8. The comma operator throws away func_13's result and stores g_169[3][1] into g_228
       through l_227. func_8 returns its p_11, here 3. safe_add gives 0x1F23, || turns that into 1
       without reading g_55, 1 % 3 is 1, and 1 / 3 is 0, so the else branch runs. */
    if ((safe_div_func_int16_t_s_s((safe_mod_func_int16_t_s_s(((safe_add_func_int16_t_s_s(0x1F20, func_8(l_12, ((*l_227) = (func_13(((safe_rshift_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s(g_22, func_23(((1U != ((0x753F <= g_22) <= g_22)) <= l_29), l_12, l_12, l_12, g_22))) || g_66[0][0]), 10)) , l_12), l_12, g_55, l_12) , g_169[3][1])), l_29))) || g_55), l_29)), l_29)))
    { 
        uint32_t l_326;
        int32_t l_332;
        int32_t l_335;
        uint32_t l_336;
        l_326 = 0U;
        l_332 = 0x660075FB;
        l_335 = 0x896339FD;
        l_336 = 0x526554AE;
        for (g_119 = 0; (g_119 < 8); g_119 = safe_add_func_uint32_t_u_u(g_119, 3))
        { 
            uint16_t * ***l_318[3];
            uint16_t * **l_322[1][3];
            uint32_t *l_323;
            int16_t *l_327;
            int32_t l_328;
            uint32_t *l_329;
            int32_t **l_341[1][3];
            int i, j;
            l_323 = &g_232[0][0];
            l_327 = &g_186;
            l_328 = 6;
            l_329 = &l_326;
            for (i = 0; i < 3; i++)
                l_318[i] = (void*)0;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_322[i][j] = &g_316[0][2];
            }
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_341[i][j] = &g_256[1];
            }
            if (((g_315 = g_315) == ((((!((((((((*l_323) = (safe_add_func_int16_t_s_s(((void*)0 == l_322[0][2]), g_269))) > ((*l_329) = (safe_mul_func_int16_t_s_s(((*l_327) &= (g_228 , l_326)), l_328)))) > 0x3F867796) >= 0x06B9E29A) && l_326) == 0x29E963DA) | l_328)) , (void*)0) != &g_316[0][0]) , l_330)))
            { 
                int32_t *l_333[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_333[i] = &g_169[1][0];
                ++l_336;
            }
            else
            { 
                int32_t *l_339;
                int32_t **l_340[3][3];
                int i, j;
                l_339 = &l_332;
                l_340[0][0] = &g_220[0][1];
                l_340[0][1] = &g_256[1];
                l_340[0][2] = &g_256[1];
                l_340[1][0] = &g_220[0][1];
                l_340[1][1] = &g_256[1];
                l_340[1][2] = &g_256[1];
                l_340[2][0] = &g_220[0][1];
                l_340[2][1] = &g_256[1];
                l_340[2][2] = &g_256[1];
                (*l_339) ^= (-1);
                if (l_326)
                    break;
                (*l_339) = l_336;
                g_220[0][2] = (void*)0;
            }
            g_220[0][1] = &l_332;
        }
        for (g_22 = (-17); (g_22 < 42); ++g_22)
        { 
            int32_t l_344[4];
            uint32_t l_356;
            uint8_t l_357[4];
            int i;
            l_344[0] = 0x70390666;
            l_344[1] = 0x70390666;
            l_344[2] = 0x70390666;
            l_344[3] = 0x70390666;
            l_356 = 4294967295U;
            l_357[0] = 0x5E;
            l_357[1] = 0x5E;
            l_357[2] = 0x5E;
            l_357[3] = 0x5E;
            if (l_344[1])
                break;
            if (l_344[0])
            { 
                uint32_t l_347;
                int32_t *l_348;
                l_347 = 4294967293U;
                l_348 = &g_169[1][0];
                (*l_348) |= (g_119 , (safe_div_func_int32_t_s_s(l_347, l_326)));
                (*l_348) = ((g_269 |= (safe_add_func_uint16_t_u_u((l_336 & g_118[0]), (g_186 , (safe_div_func_uint32_t_u_u((4294967295U < (safe_unary_minus_func_uint16_t_u((safe_mul_func_int16_t_s_s((((l_344[2] ^ l_356) >= g_186) , (-1)), (***g_315)))))), (*l_348))))))) , l_357[3]);
                if (g_358)
                    break;
                return g_118[1];
            }
            else
            { 
                int32_t **l_359[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_359[i] = &g_220[0][1];
                g_256[1] = &g_169[1][0];
            }
        }
    }
    else
    { 
        uint8_t *l_362;
        uint8_t **l_361;
        uint8_t ***l_360;
        int32_t l_368;
        int32_t *l_375;
        int16_t *l_376;
        uint8_t l_377;
        /* l_360 to l_361 to l_362 to g_22 is a three-level chain. Clearing *l_360 on the next line
           sets l_361 to null. */
        l_362 = &g_22;
        l_361 = &l_362;
        l_360 = &l_361;
        l_368 = 0x7420DEE2;
        l_375 = &l_368;
        l_376 = &g_186;
        l_377 = 1U;
        (*l_360) = (void*)0;
        /* &g_220[0][0] is never null, so the first operand of && is 1. safe_add(-1, 6) gives 5, so
           && yields 1, and l_368 becomes 0x7420DEE2 ^ 0x4FCF8040 = 0x3BEF5EA2. The next statement
           overwrites it. */
        l_368 ^= (safe_add_func_int32_t_s_s(0x4FCF803F, (((void*)0 != &g_220[0][0]) && (safe_add_func_int32_t_s_s((+(-1)), 6U)))));
        /* g_373 is not null, so (null == g_373) is 0 and 1U >= 0 stores 1 in l_368. g_269 is then
           masked with 1 & 3 = 1 and ORed into g_186. safe_rshift of 0 is 0 for any count, the
           product with g_66[0][0] is 0, and the comma stores l_12, 0xD2, into l_377. */
        l_377 = ((safe_mul_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(0, ((*l_376) |= (g_269 &= (((*l_375) = (1U >= ((void*)0 == g_373))) & 3))))), g_66[0][0])) , l_12);
        /* The body returns on its first pass with g_119 set to 0. l_29 is 3, which fits the
           uint8_t return value. */
        for (g_119 = 0; (g_119 <= 3); g_119 += 1)
        { 
            return l_29;
        }
    }
    return l_334;
}



/* Called once from func_1 with p_9 = 0xD2, the g_169[3][1] value stored into g_228 as p_10, and
   p_11 = 3. Its visible effects are writes to g_232[0][0], g_118[0] and g_56. It returns p_11
   unchanged. */
static int16_t  func_8(int32_t  p_9, int32_t  p_10, uint16_t  p_11)
{ 
    uint32_t *l_231;
    int32_t l_237[2][2];
    uint16_t *l_238;
    int32_t l_239[1];
    uint16_t l_274[2];
    uint16_t l_312;
    int i, j;
    l_231 = &g_232[0][0];
    l_237[0][0] = 0x3BF7B498;
    l_237[0][1] = 0x3BF7B498;
    l_237[1][0] = 0x3BF7B498;
    l_237[1][1] = 0x3BF7B498;
    l_238 = &g_118[0];
    l_312 = 65530U;
    for (i = 0; i < 1; i++)
        l_239[i] = 0xB0E268D7;
    for (i = 0; i < 2; i++)
        l_274[i] = 1U;
lbl_253:
    /* Because of ||, the second assignment to g_232[0][0] runs only when the &= with the shifted
       g_46 leaves it zero. The 0 or 1 result is ANDed with p_10 and stored in g_118[0]. That is
       masked with g_55 through *g_216, compared with p_10, and the 0 or 1 outcome is ORed into
       l_239[0]. */
    l_239[0] |= ((((*l_238) = ((((*l_231) &= (safe_lshift_func_int16_t_s_u(g_46, 14))) || ((*l_231) = (p_10 > (safe_rshift_func_uint16_t_u_s((p_11 | (safe_rshift_func_int16_t_s_u((((void*)0 == &p_9) != g_186), 8))), l_237[1][0]))))) & p_10)) & (*g_216)) != p_10);
    /* The loop's initialiser stores 7 into g_56 before the first test, and that write persists for
       the checksum. */
    for (g_56 = 7; (g_56 > 52); g_56 = safe_add_func_int32_t_s_s(g_56, 1))
    { 
        int32_t *l_250;
        int32_t *l_280;
        int32_t *l_281;
        int32_t *l_282;
        int32_t *l_283;
        int32_t *l_284;
        int32_t *l_285;
        int32_t l_286;
        int32_t *l_287;
        int32_t *l_288;
        int32_t *l_289;
        int32_t l_290;
        int32_t *l_291;
        int32_t *l_292;
        int32_t *l_293;
        int32_t *l_294;
        int32_t *l_295;
        int32_t *l_296;
        int32_t *l_297;
        int32_t *l_298;
        int32_t *l_299;
        int32_t *l_300;
        int32_t *l_301;
        int32_t *l_302[4];
        uint32_t l_303[3];
        int i;
        l_250 = &g_169[1][2];
        l_280 = &l_239[0];
        l_281 = &g_60;
        l_282 = (void*)0;
        l_283 = &g_60;
        l_284 = &l_239[0];
        l_285 = &g_66[0][0];
        l_286 = 0xF08412EB;
        l_287 = &l_239[0];
        l_288 = &g_60;
        l_289 = &g_66[0][0];
        l_290 = 1;
        l_291 = &g_169[1][2];
        l_292 = &l_239[0];
        l_293 = &g_169[1][0];
        l_294 = (void*)0;
        l_295 = &g_169[1][0];
        l_296 = (void*)0;
        l_297 = &l_239[0];
        l_298 = &l_286;
        l_299 = (void*)0;
        l_300 = (void*)0;
        l_301 = &l_286;
        l_302[0] = &g_169[3][1];
        l_302[1] = &g_169[3][1];
        l_302[2] = &g_169[3][1];
        l_302[3] = &g_169[3][1];
        for (i = 0; i < 3; i++)
            l_303[i] = 0x0F2FF5A3;
        if ((safe_sub_func_uint32_t_u_u((safe_div_func_uint16_t_u_u((**g_215), g_118[0])), (-8))))
        { 
            int32_t *l_265;
            int32_t l_266[3][2];
            int i, j;
            l_265 = &g_228;
            l_266[0][0] = (-1);
            l_266[0][1] = 0x31944FE8;
            l_266[1][0] = 0x31944FE8;
            l_266[1][1] = (-1);
            l_266[2][0] = 0x31944FE8;
            l_266[2][1] = 0x31944FE8;
            if (p_9)
            { 
                int32_t *l_246;
                int32_t *l_247;
                l_246 = (void*)0;
                l_247 = &g_169[3][0];
                (*l_247) = p_10;
                if (l_237[1][1])
                    break;
            }
            else
            { 
                int32_t **l_248;
                int32_t **l_249[3][2];
                int i, j;
                l_248 = (void*)0;
                l_249[0][0] = &g_220[0][2];
                l_249[0][1] = &g_220[0][2];
                l_249[1][0] = &g_220[0][2];
                l_249[1][1] = &g_220[0][2];
                l_249[2][0] = &g_220[0][2];
                l_249[2][1] = &g_220[0][2];
                l_250 = &g_169[0][3];
                return g_56;
            }
            for (g_228 = 0; (g_228 > 1); g_228++)
            { 
                if (p_10)
                    goto lbl_253;
            }
            for (g_60 = (-15); (g_60 != 28); g_60 = safe_add_func_uint32_t_u_u(g_60, 1))
            { 
                int16_t *l_267;
                int16_t *l_268;
                int32_t *l_275;
                l_267 = &g_186;
                l_268 = &g_269;
                l_275 = &l_239[0];
                g_256[1] = &p_9;
                p_9 = ((((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u((g_66[0][0] , ((**g_215) == (((*l_268) = ((*l_267) = ((safe_div_func_uint16_t_u_u(((*l_238) = (safe_rshift_func_int16_t_s_u((g_118[1] == (&g_228 != ((*l_250) , l_265))), 9))), (*g_216))) & l_266[2][1]))) != p_9))), l_266[2][1])), 12)) || (*g_216)) == p_11) ^ g_55);
                (*l_275) &= ((safe_rshift_func_uint16_t_u_s(p_9, ((*l_250) && (l_274[1] < p_10)))) , p_9);
            }
        }
        else
        { 
            if ((*l_250))
            { 
                return (*l_250);
            }
            else
            { 
                l_250 = &p_9;
                return p_9;
            }
        }
        for (g_228 = 0; (g_228 <= 2); g_228 += 1)
        { 
            int32_t * l_276[2];
            int32_t **l_277;
            int i;
            l_276[0] = &g_169[2][0];
            l_276[1] = &g_169[2][0];
            l_277 = &l_250;
            (*l_277) = l_276[0];
            for (g_60 = 2; (g_60 >= 0); g_60 -= 1)
            { 
                int i, j;
                g_169[g_228][g_228] = (safe_add_func_uint32_t_u_u(g_56, p_11));
            }
        }
        --l_303[2];
        (*l_281) ^= p_11;
    }
    /* The address of p_11 is never null, so || yields 1 without evaluating its right side. That 1
       is shifted left by g_55 (through *g_216) only when g_55 is below 16 and is otherwise left as
       1. */
    l_312 ^= (safe_lshift_func_uint16_t_u_u((((void*)0 != &p_11) || ((safe_rshift_func_uint16_t_u_s(6U, 1)) == (safe_lshift_func_int16_t_s_u(((((l_237[1][0] != (l_274[1] , (*g_216))) == g_66[0][0]) == l_274[1]) && l_239[0]), p_10)))), (*g_216)));
    return p_11;
}



/* Called once from func_1 with p_14, p_15 and p_17 equal to 0xD2 and p_16 equal to g_55. It
   rewrites g_169[1][0], g_56, g_186, g_55, g_60 and g_118[0]. The returned p_17 is discarded by
   the caller's comma operator. */
static int32_t  func_13(int32_t  p_14, int32_t  p_15, uint8_t  p_16, uint8_t  p_17)
{ 
    int32_t *l_170;
    int32_t l_188[3][4];
    uint8_t l_197;
    int32_t l_208;
    int32_t **l_221;
    int32_t **l_222;
    int32_t *l_223[3];
    uint16_t l_224;
    int i, j;
    l_170 = &g_169[1][0];
    l_188[0][0] = 2;
    l_188[0][1] = 2;
    l_188[0][2] = 2;
    l_188[0][3] = 2;
    l_188[1][0] = 2;
    l_188[1][1] = 2;
    l_188[1][2] = 2;
    l_188[1][3] = 2;
    l_188[2][0] = 2;
    l_188[2][1] = 2;
    l_188[2][2] = 2;
    l_188[2][3] = 2;
    l_197 = 1U;
    l_208 = 2;
    l_221 = (void*)0;
    l_222 = &l_170;
    l_224 = 65533U;
    for (i = 0; i < 3; i++)
        l_223[i] = &g_169[1][0];
    /* kx_set_globals sets g_118[0] to 0xC190 and func_23 never writes it, so on the call from
       func_1 this first branch runs. */
    if (g_118[0])
    { 
        int32_t **l_171;
        uint8_t *l_183;
        uint8_t *l_184;
        int16_t *l_185[4];
        uint8_t l_187;
        uint32_t l_202;
        uint16_t *l_207;
        int32_t *l_209;
        int i;
        /* l_171 points at l_170, so **l_171 reads and writes whatever l_170 currently addresses,
           first g_169[1][0]. */
        l_171 = &l_170;
        l_183 = (void*)0;
        l_184 = &g_56;
        l_187 = 1U;
        l_202 = 0x00201516;
        l_207 = &g_118[0];
        l_209 = &g_60;
        for (i = 0; i < 4; i++)
            l_185[i] = &g_186;
        (*l_171) = l_170;
        (**l_171) = (safe_mul_func_uint16_t_u_u(((g_118[1] && (((safe_sub_func_uint32_t_u_u(0U, ((+(((safe_lshift_func_uint16_t_u_s((safe_div_func_int16_t_s_s((((*l_170) != (((((safe_rshift_func_int16_t_s_u(((**l_171) , (g_186 = (((*l_184) ^= (g_118[1] | (*l_170))) , (-2)))), 4)) | 0x93FB) , l_187) > p_15) || l_188[0][2])) | 0x802E), (*l_170))), 14)) == 1U) , p_16)) == g_169[3][1]))) >= (*l_170)) , g_46)) && p_17), g_22));
        /* Runs four passes, for g_186 from 3 down to 0, and leaves g_186 at -1. */
        for (g_186 = 3; (g_186 >= 0); g_186 -= 1)
        { 
            /* With p_15 = 0xD2, the shift is rejected because 210 > 65535 >> 14 = 3, so it returns
               210. (g_119, -10) is -10, and -10 >= 210 is false, so g_169[1][0] becomes 0. g_60
               becomes 1 only when g_118[1] is even. */
            g_60 = (((*l_170) = ((g_119 , (-10)) >= (safe_lshift_func_uint16_t_u_u(p_15, 14)))) >= (1U & g_118[1]));
            /* After the loop g_169[1][0] holds g_118[1] and g_55 is left at 2. The later
               expression reads that value. */
            for (g_55 = 0; (g_55 <= 1); g_55 += 1)
            { 
                int i;
                (**l_171) = g_118[g_55];
            }
        }
        (*l_209) &= ((((safe_sub_func_uint32_t_u_u((((((safe_mod_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(((l_208 = (l_197 & ((safe_sub_func_uint16_t_u_u(((l_202 &= p_14) > (g_55 | (safe_add_func_uint16_t_u_u(((*l_207) = (((((safe_div_func_int32_t_s_s(((l_170 = &g_169[0][2]) == (void*)0), 0x8A4469B2)) ^ p_17) || 0x01B2) , &p_17) != &g_22)), g_66[0][0])))), l_188[1][0])) | 0))) , (*l_170)), g_169[1][0])), p_15)) > g_56) , g_56) & 0x54E4649D) && 0xEB13), 0U)) & p_15) || (**l_171)) | 0xE1E5);
    }
    else
    { 
        int32_t *l_218;
        int32_t **l_219[1];
        int i;
        l_218 = &g_169[1][0];
        for (i = 0; i < 1; i++)
            l_219[i] = &l_170;
        for (g_56 = 0; (g_56 != 20); g_56 = safe_add_func_int32_t_s_s(g_56, 5))
        { 
            int32_t *l_212[4];
            int i;
            l_212[0] = &g_169[1][0];
            l_212[1] = &g_169[1][0];
            l_212[2] = &g_169[1][0];
            l_212[3] = &g_169[1][0];
            g_66[0][0] ^= g_169[1][3];
            for (p_15 = 3; (p_15 >= 0); p_15 -= 1)
            { 
                uint16_t ***l_217;
                l_217 = &g_215;
                p_14 = (g_186 > (0xE2769096 != (safe_rshift_func_uint16_t_u_s((g_55 ^= (((*l_217) = g_215) != &g_216)), 1))));
            }
        }
        g_220[0][1] = l_218;
    }
    (*l_222) = &l_208;
    l_224++;
    return p_17;
}



/* Called first, with g_22 still 0xD5. (1U != ((0x753F <= 213) <= 213)) is 0 and 0 <= 3 is 1, so
   p_24 = 1. p_25, p_26 and p_27 get 0xD2, and p_28 gets 0xD5. It returns g_22 or p_28. */
static int16_t  func_23(int32_t  p_24, int32_t  p_25, int16_t  p_26, uint16_t  p_27, uint32_t  p_28)
{ 
    uint16_t *l_45;
    int32_t l_51;
    uint16_t *l_54;
    uint16_t **l_53;
    int16_t l_57;
    int32_t *l_58;
    int32_t *l_59;
    int32_t l_81;
    int32_t l_82[3][1];
    int32_t l_88;
    int32_t **l_155;
    int32_t l_160;
    uint16_t l_167;
    int16_t *l_168[1];
    int i, j;
    l_45 = &g_46;
    l_51 = (-4);
    l_54 = &g_55;
    l_53 = &l_54;
    l_57 = 0xB890;
    l_58 = &l_51;
    l_59 = &g_60;
    l_81 = 4;
    l_88 = 0x911BFE60;
    l_155 = &l_59;
    l_160 = 0x3CE92AE7;
    l_167 = 0xF6C6;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_82[i][j] = (-2);
    }
    for (i = 0; i < 1; i++)
        l_168[i] = (void*)0;
    /* Nothing short-circuits on the way to the pre-decrement, so g_46 becomes 0xF34E. The shift
       count works out so that 0xF34E passes through unshifted, and 0xF34E - 0xF191 = 0x1BD is
       narrowed to 0xBD in g_56. Clearing *l_53 nulls l_54. l_51 and g_60 both receive the final 0
       or 1 comparison, which also picks the branch. */
    if (((*l_59) = ((*l_58) = ((((safe_add_func_int16_t_s_s((~(p_24 | ((safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((0x0783518F ^ ((safe_mod_func_int32_t_s_s((g_56 = (safe_sub_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_u((--(*l_45)), (safe_sub_func_uint16_t_u_u((l_51 | (!((p_27 , ((*l_53) = ((p_24 , p_26) , (void*)0))) != &p_27))), 65532U)))), g_55))), g_22)) | p_24)), 0x468E)), p_27)), l_51)) >= p_26))), 0U)) & l_57) ^ g_22) == (-1)))))
    { 
lbl_71:
        /* p_26 starts at 0, which differs from 14, so the first pass returns g_22. */
        for (p_26 = 0; (p_26 != 14); p_26 = safe_add_func_int16_t_s_s(p_26, 2))
        { 
            return g_22;
        }
    }
    else
    { 
        int32_t * l_65[3][1];
        uint32_t l_68[1];
        uint16_t **l_96;
        uint16_t *l_114;
        int32_t **l_123;
        uint32_t l_151;
        uint8_t l_154[3][3];
        int i, j;
        l_65[0][0] = &g_60;
        l_65[1][0] = &g_60;
        l_65[2][0] = &g_60;
        l_96 = &l_54;
        l_114 = &g_55;
        l_123 = &l_58;
        l_151 = 0U;
        l_154[0][0] = 0U;
        l_154[0][1] = 0U;
        l_154[0][2] = 0U;
        l_154[1][0] = 251U;
        l_154[1][1] = 251U;
        l_154[1][2] = 251U;
        l_154[2][0] = 0U;
        l_154[2][1] = 0U;
        l_154[2][2] = 0U;
        for (i = 0; i < 1; i++)
            l_68[i] = 1U;
        /* (p_25, &g_60) discards p_25. &g_60 equals l_65[0][0], so the comparison is 0, and the
           test reduces to whether g_56 (0xBD after the first condition) is nonzero. */
        if ((safe_add_func_uint32_t_u_u(g_56, ((p_25 , &g_60) != l_65[0][0]))))
        { 
            int16_t l_67[1][4];
            int i, j;
            l_67[0][0] = 0x58D4;
            l_67[0][1] = 0x58D4;
            l_67[0][2] = 0x58D4;
            l_67[0][3] = 0x58D4;
            l_68[0]--;
            if (l_51)
                goto lbl_71;
        }
        else
        { 
            int32_t l_72[4][3];
            uint16_t * *l_95[2];
            int i, j;
            l_72[0][0] = 0xD42A80B0;
            l_72[0][1] = 1;
            l_72[0][2] = 0xD42A80B0;
            l_72[1][0] = 8;
            l_72[1][1] = (-4);
            l_72[1][2] = 0xDE24E562;
            l_72[2][0] = 8;
            l_72[2][1] = 8;
            l_72[2][2] = (-4);
            l_72[3][0] = 0xD42A80B0;
            l_72[3][1] = (-4);
            l_72[3][2] = (-4);
            for (i = 0; i < 2; i++)
                l_95[i] = &l_54;
            (*l_59) = p_24;
            if (((g_55 | g_22) <= l_72[1][0]))
            { 
                int32_t l_79[2][3];
                int32_t l_80;
                int32_t l_83;
                int32_t l_84;
                int32_t l_85;
                int32_t l_86[3][1];
                int32_t l_87;
                uint8_t l_89;
                int i, j;
                l_79[0][0] = 0x2529581C;
                l_79[0][1] = 0x2529581C;
                l_79[0][2] = 1;
                l_79[1][0] = 0x2529581C;
                l_79[1][1] = 0x2529581C;
                l_79[1][2] = 1;
                l_80 = 0x00DC0F60;
                l_83 = 1;
                l_84 = 0;
                l_85 = 0xD79668BE;
                l_87 = 1;
                l_89 = 0U;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_86[i][j] = 0x8E545B7E;
                }
                (*l_58) &= ((*l_59) &= (safe_mul_func_int16_t_s_s((safe_mod_func_int32_t_s_s((p_24 != 1U), l_72[1][0])), (safe_add_func_int32_t_s_s((p_25 = (g_66[0][0] & (((g_66[0][0] , 0U) , g_66[0][0]) == g_46))), g_46)))));
                --l_89;
            }
            else
            { 
                int32_t **l_94;
                uint16_t ***l_97;
                l_94 = &l_59;
                l_97 = &l_53;
                g_66[0][0] = ((safe_mod_func_uint32_t_u_u((((*l_94) = (void*)0) == ((l_95[0] != ((*l_97) = l_96)) , (void*)0)), (g_56 , p_24))) == p_27);
                (*l_94) = &l_72[0][2];
                (*l_94) = &g_66[0][0];
            }
            if ((safe_mod_func_uint16_t_u_u(g_22, ((safe_mod_func_int32_t_s_s((((void*)0 != &g_60) , (safe_sub_func_uint32_t_u_u(p_28, (safe_add_func_uint16_t_u_u(((void*)0 != &l_59), 0x768A))))), p_25)) & p_26))))
            { 
                uint16_t ***l_106;
                uint16_t **l_113[1][2];
                int32_t l_117;
                int i, j;
                l_106 = &l_53;
                l_117 = (-1);
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_113[i][j] = &l_45;
                }
                (*l_106) = l_96;
                g_118[1] |= ((((&p_25 != &g_60) & (safe_div_func_int16_t_s_s(((safe_mul_func_int16_t_s_s((safe_rshift_func_int16_t_s_u(((*l_53) == (l_114 = (*l_96))), 11)), ((((*l_58) && (*l_59)) , 0x3206) < 0U))) , l_72[1][0]), l_117))) > l_72[1][0]) ^ (-10));
            }
            else
            { 
                uint32_t l_120;
                l_120 = 4294967295U;
                g_119 |= (((g_22 == (-1)) || ((p_28 == ((*l_59) = (-1))) == ((g_56 == p_26) >= (*l_58)))) <= 0U);
                --l_120;
            }
        }
        (*l_123) = (void*)0;
        /* p_28 counts from -17 in steps of 4, wrapping through the unsigned range. Since 19 -
           (-17) = 36, the body runs nine times and p_28 leaves the loop equal to 19. */
        for (p_28 = (-17); (p_28 != 19); p_28 = safe_add_func_uint16_t_u_u(p_28, 4))
        { 
            uint32_t l_126;
            int32_t **l_130;
            uint16_t *l_144;
            uint16_t ***l_146;
            l_126 = 0x2C455D1E;
            l_130 = &l_58;
            l_144 = &g_118[1];
            l_146 = &l_53;
            g_66[0][0] |= l_126;
            /* The loop starts at 0 and stops once the value drops below 0, so it runs exactly once
               with p_25 = 0. g_66[p_25][p_25] therefore reads g_66[0][0]. */
            for (p_25 = 0; (p_25 >= 0); p_25 -= 1)
            { 
                uint8_t l_127[1];
                int32_t ***l_131;
                int32_t l_145;
                int i, j;
                l_131 = &l_130;
                l_145 = 9;
                for (i = 0; i < 1; i++)
                    l_127[i] = 0xE8;
                ++l_127[0];
                (*l_131) = l_130;
                l_145 ^= (safe_lshift_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((0x7EAD ^ (l_131 == (void*)0)), (safe_mod_func_uint32_t_u_u(((safe_rshift_func_int16_t_s_u(g_66[p_25][p_25], (safe_sub_func_int32_t_s_s(((safe_sub_func_uint32_t_u_u((((*l_53) = l_144) == (void*)0), p_25)) <= 1), p_25)))) && 0xB031), g_66[0][0])))), 12));
            }
            for (p_24 = 0; (p_24 <= 0); p_24 += 1)
            { 
                int i;
                g_66[0][0] = (((void*)0 != l_146) & ((((p_26 ^ (65534U != (((p_25 &= (safe_sub_func_uint32_t_u_u((safe_div_func_int16_t_s_s(((l_68[p_24] = ((g_22 <= g_66[0][0]) , p_27)) & 0x0CE8AD49), p_26)), g_118[1]))) & g_60) & 1))) , &p_27) != (void*)0) , p_28));
                (*l_59) |= 3;
                (*l_130) = (*l_123);
                if (l_151)
                    break;
            }
            p_25 ^= ((p_28 ^ (((safe_mod_func_uint32_t_u_u((&l_53 == ((p_28 || 65535U) , &l_53)), 0x16365C24)) != l_154[0][0]) & 1)) && p_26);
        }
    }
    (*l_155) = &l_82[2][0];
    /* The outer comma makes the assigned value g_66[0][0] itself, so g_66[0][0] keeps its value.
       Its side effects remain: safe_mul by 0U yields 0, so && skips p_28 and g_169[1][0] ^= 0
       keeps its value. The inner comma sets p_26 to 0. */
    g_66[0][0] = ((safe_rshift_func_uint16_t_u_s(((safe_rshift_func_uint16_t_u_s(l_160, (p_26 = (((safe_mod_func_int32_t_s_s(((safe_add_func_int16_t_s_s(g_22, (g_169[1][0] ^= ((safe_mul_func_uint16_t_u_u((((*l_59) |= (g_118[1] , 0x15982DFF)) ^ l_167), 0U)) && p_28)))) , p_27), p_25)) < 0xF99F) , 0)))) != p_25), 14)) , g_66[0][0]);
    (*l_155) = &p_25;
    /* On this path p_28 is 19 from the loop above. */
    return p_28;
}





/* Gives every global its starting value, including the pointer chains that func_8 and func_13
   dereference through g_215, g_216 and g_315. main calls it before func_1 so every run starts from
   the same state. */
static void kx_set_globals(void)
{
    g_22 = 0xD5;
    g_46 = 0xF34F;
    g_55 = 0xF191;
    g_56 = 7U;
    g_60 = 0xBCE8D550;
    g_66[0][0] = 0;
    g_118[0] = 0xC190;
    g_118[1] = 0xC190;
    g_119 = 0xB7EC4DB3;
    g_169[0][0] = 0;
    g_169[0][1] = 0;
    g_169[0][2] = 0;
    g_169[0][3] = 0;
    g_169[1][0] = 0;
    g_169[1][1] = 0;
    g_169[1][2] = 0;
    g_169[1][3] = 0;
    g_169[2][0] = 0;
    g_169[2][1] = 0;
    g_169[2][2] = 0;
    g_169[2][3] = 0;
    g_169[3][0] = 0;
    g_169[3][1] = 0;
    g_169[3][2] = 0;
    g_169[3][3] = 0;
    g_186 = 0x7404;
    g_216 = &g_55;
    g_215 = &g_216;
    g_220[0][0] = &g_169[1][3];
    g_220[0][1] = &g_169[1][3];
    g_220[0][2] = &g_169[1][3];
    g_228 = 0x0CD12EFA;
    g_232[0][0] = 0xE818775B;
    g_232[1][0] = 0xE818775B;
    g_232[2][0] = 0xE818775B;
    g_256[0] = &g_66[0][0];
    g_256[1] = &g_66[0][0];
    g_256[2] = &g_66[0][0];
    g_269 = 1;
    g_317 = &g_118[1];
    g_316[0][0] = &g_317;
    g_316[0][1] = &g_317;
    g_316[0][2] = &g_317;
    g_316[0][3] = &g_317;
    g_315 = &g_316[0][0];
    g_358 = 0U;
    g_374 = &g_56;
    g_373 = &g_374;
}

/* Sets up globals, output and the CRC table before func_1 runs, then folds the integer globals
   into one checksum. The fold order is fixed, so reordering these calls changes the printed value.
   print_hash_value is 0, so no index line is printed. Pointer globals are not checksummed. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* g_22 is folded in as four bytes, the upper three zero, like every other value passed to
       transparent_crc. */
    transparent_crc(g_22, "g_22", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    /* g_60 is signed; a negative value is converted to uint32_t and feeds its two's-complement
       bytes. */
    transparent_crc(g_60, "g_60", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_66[i][j], "g_66[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_118[i], "g_118[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_119, "g_119", print_hash_value);
    /* Walks g_169 row by row, so element [i][j] is folded at position 4 * i + j among the sixteen. */
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_169[i][j], "g_169[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_228, "g_228", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_232[i][j], "g_232[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_269, "g_269", print_hash_value);
    transparent_crc(g_358, "g_358", print_hash_value);
    /* The xor with all ones undoes the all-ones starting value set by crc32_gentab, giving the
       conventional final CRC. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
